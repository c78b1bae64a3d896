// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace orvanta {

enum class KodDili { C, Python };

// How the program follows the links. Yapili: the target language's loops and branches, where
// the links nest and the compiler takes the nesting; else, and always with DurumMakinesi, one
// state machine, every shape a state and the running loops kept at run time, which fits a
// diagram of any size and nesting.
enum class KodBicimi { Yapili, DurumMakinesi };

// The diagram as a program of the target language that runs as `orvanta-cli run` runs it in
// the given locale: its literals are read and its numbers read and written with that
// locale's decimal separator. The loop structure is recovered from the links; a part the
// links do not nest becomes labels and goto (C) or a small state machine (Python). Any
// diagram gives code, also one that cannot run.
QString KodUret(const Nesneler &nesneler, KodDili dil, const QLocale &yerel = QLocale(),
                KodBicimi bicim = KodBicimi::Yapili);

// KodUret's text, and where in it each shape's code stands, for a view that follows a run.
struct IzliKod {
    QString metin;  // exactly what KodUret gives
    // For each shape, by index, the lines (from 0) written for it, in order: its statement, a
    // decision's or loop's own lines around its branches or body, none for a shape that gives
    // no code. A body's lines are its own shapes'.
    std::vector<std::vector<int>> sekilSatirlari;
    int programSatiri = -1;  // the comment line the diagram's own program starts at
};
IzliKod IzliKodUret(const Nesneler &nesneler, KodDili dil, const QLocale &yerel = QLocale(),
                    KodBicimi bicim = KodBicimi::Yapili);

}  // namespace orvanta
