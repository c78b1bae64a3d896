// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QString>

namespace orvanta {

enum class KaynakDili { Python, C };

// The language a source file's name says it holds: ".py" Python, ".c" C (any letter case).
// False for any other name.
bool KaynakDiliBul(const QString &dosyaAdi, KaynakDili &dil);

// What an import gives: the diagram, laid out, or where and why the source leaves the subset
// the importer reads. satir and sutun count from 1; sutun counts characters.
struct IceAktarmaSonucu {
    bool basarili = false;
    Nesneler nesneler;
    int satir = 0;
    int sutun = 0;
    QString neden;  // "… desteklenmiyor" and the like
};

// A source file's text: UTF-8 (a byte order mark dropped), or windows-1254 when the bytes are
// not UTF-8, as a file saved by an editor on Turkish Windows is.
QString KaynakMetni(const QByteArray &baytlar);

// A teaching program as a diagram: each statement the matching shape, the loops and branches
// linked as the program runs, the shapes laid out by DiyagramiYerlestir's rules.
IceAktarmaSonucu KoduIceAktar(const QString &kaynak, KaynakDili dil);

// "DOSYA:SATIR:SÜTUN: neden", the line a failed import reports.
QString IceAktarmaHatasi(const QString &dosyaAdi, const IceAktarmaSonucu &sonuc);

// Lays out a diagram whose structure the links give (sequences, branches, loops): each
// sequence downward on the grid, a decision's false branch and a loop's body to the right,
// no two shapes on the same place. False, with the reason and the diagram unchanged, when
// the links do not nest or the diagram is empty.
bool DiyagramiDuzenle(Nesneler &nesneler, QString &neden);

}  // namespace orvanta
