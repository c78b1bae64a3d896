// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanta {

// Qt's own messages on standard error are English and mostly say nothing to the user
// ("QStandardPaths: XDG_RUNTIME_DIR not set…"): these are dropped. Those that explain a
// failure become a Turkish reason line "PROGRAM: …", and Qt's abort when no display can be
// reached ends the program with status 2 and a line that says so. Other messages are shown
// only with ORVANTA_QT_ILETILERI=1 set, for whoever looks into Qt itself. Installed first
// thing by each program's main; program is the name the lines start with.
void QtIletileriniSuz(const char *program);

}  // namespace orvanta
