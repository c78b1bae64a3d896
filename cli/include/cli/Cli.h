// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace orvanta {

// orvanta-cli without its process: the arguments after the program name and the three
// streams are handed in, the exit status comes back.
int CliCalistir(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata);

// A program's main after it made its application object (which took its own options out
// of argc and argv): the identity, the UTF-8 standard streams and CliCalistir over the
// command line, every name in it with its bytes kept.
int CliProgrami(QCoreApplication &uygulama, int argc, const char *const argv[]);

}  // namespace orvanta
