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
    EsitYok,          // an assignment line without "="
    IsaretBoslugu,    // a blank before a sign ("2 * -3"): the sign is read as an operator and the expression fails
    DonguKendisi,     // a loop whose body link is the loop itself
    AyniDal,          // a decision whose two branches go to the same shape
    BitmeyenDongu,    // a loop through a decision whose body changes nothing the condition reads
    SayacDegisiyor,   // a loop's variable assigned inside that loop's body
    DegerAlmadan,     // a name read on some path from the start before anything on it gives it a value
    DizinTamDegil,    // an array index known without running that is not a whole number
};

struct Uyari {
    int sekil;  // -1 when the warning is about the diagram as a whole
    UyariTuru tur;
    QString aciklama;
};

class FormDeposu;

std::vector<Uyari> DiyagramiDenetle(const Nesneler &nesneler, const QLocale &yerel = QLocale());
// The same with the forms kept in depo, for a caller that checks the same diagram again after
// each edit: only the texts that changed are read anew.
std::vector<Uyari> DiyagramiDenetle(const Nesneler &nesneler, const QLocale &yerel, FormDeposu &depo);

}  // namespace orvanta
