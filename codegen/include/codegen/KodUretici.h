#pragma once

#include "model/Diyagram.h"

#include <QLocale>
#include <QString>

namespace orvanta {

enum class KodDili { C, Python };

// The diagram as a program of the target language that runs as `orvanta-cli run` runs it in
// the given locale: its literals are read and its numbers read and written with that
// locale's decimal separator. The loop structure is recovered from the links; a part the
// links do not nest becomes labels and goto (C) or a small state machine (Python). Any
// diagram gives code, also one that cannot run.
QString KodUret(const Nesneler &nesneler, KodDili dil, const QLocale &yerel = QLocale());

}  // namespace orvanta
