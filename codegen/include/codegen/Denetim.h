// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace orvanta {

// What a teacher would point at in a diagram, found without running it.
enum class UyariTuru {
    BaslangicYok,     // shape 0 is not a start terminal
    Ulasilamaz,       // no path from the start reaches the shape
    SonrakiYok,       // a shape other than a stop terminal has no next link
    YanlisDaliYok,    // a decision without its false branch
    DonguGovdesiz,    // a loop without a body
    DonguDonmuyor,    // a loop whose body never leads back to it
    BagDisarida,      // a link past the diagram
    DurYok,           // no stop terminal can be reached
    DegerVerilmemis,  // a name is read that no shape writes
    DonguMetni,       // a loop text without three parts, or with a zero step
    CiktiBoslugu,     // an output item with a blank before its quote
    Gruplama,         // the language's grouping gives another value than the usual one
};

struct Uyari {
    int sekil;  // -1 when the warning is about the diagram as a whole
    UyariTuru tur;
    QString aciklama;
};

std::vector<Uyari> DiyagramiDenetle(const Nesneler &nesneler, const QLocale &yerel = QLocale());

}  // namespace orvanta
