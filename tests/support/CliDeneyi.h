// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace orvanta {

struct CliSonucu {
    int durum;
    QString cikti;
    QString hata;
};

// orvanta-cli in the test's own process, its streams in strings.
inline CliSonucu CliIleCalistir(const QStringList &argumanlar, QString girdi = {}) {
    QString cikti, hata;
    QTextStream g(&girdi), c(&cikti), h(&hata);
    const int durum = CliCalistir(argumanlar, g, c, h);
    c.flush();
    h.flush();
    return {durum, cikti, hata};
}

}  // namespace orvanta
