#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace orvanta {

// orvanta-cli without its process: the arguments after the program name and the three
// streams are handed in, the exit status comes back.
int CliCalistir(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata);

// A program's main after it made its application object: the identity, the UTF-8 standard
// streams and CliCalistir over the command line.
int CliProgrami(QCoreApplication &uygulama);

}  // namespace orvanta
