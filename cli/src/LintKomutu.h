#pragma once

#include <QStringList>
#include <QTextStream>

namespace orvanta {

// orvanta-cli lint FILE.zev...: 0 without warnings, 1 with warnings, 2 for an unreadable file
// or a usage error.
int LintKomutu(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata);

}  // namespace orvanta
