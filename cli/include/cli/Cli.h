#pragma once

#include <QStringList>
#include <QTextStream>

namespace orvanta {

// orvanta-cli without its process: the arguments after the program name and the three
// streams are handed in, the exit status comes back.
int CliCalistir(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata);

}  // namespace orvanta
