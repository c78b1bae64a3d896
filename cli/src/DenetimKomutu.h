#pragma once

#include <QStringList>
#include <QTextStream>

namespace orvanta {

// orvanta-cli check --cases DIR [--max-steps N] [--timeout S] FILE.zev...: every diagram
// runs every case of DIR (NAME.in answers, NAME.out expected output lines) as
// `orvanta-cli run` would, each in its own process with a step budget and a time limit.
// Exit status: 0 when every diagram passes every case, 1 otherwise, 2 for usage errors.
int DenetimKomutu(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata);

}  // namespace orvanta
