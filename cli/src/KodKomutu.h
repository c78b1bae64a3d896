#pragma once

#include <QStringList>
#include <QTextStream>

namespace orvanta {

// orvanta-cli code FILE.zev [--lang c|python] [-o OUT]
int KodKomutu(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata);

}  // namespace orvanta
