#pragma once

#include <QStringList>
#include <QTextStream>

namespace orvanta {

// orvanta-cli run FILE.zev [--watch] [--max-steps N]: one continuous run without windows.
// Exit status: 0 normal end, 1 a shape failed, 2 unreadable file, no start terminal or a
// usage error, 3 the step budget ran out, 4 the input ended while an answer was needed.
int CalistirKomutu(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata);

}  // namespace orvanta
