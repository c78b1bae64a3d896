// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every window test program: its session files (recovery copies, undo snapshots)
// and its settings go to folders of its own that are removed when the program ends, never to
// the user's, and no test program finds another's.
#include <QTemporaryDir>

namespace {

struct OturumKlasoru {
    QTemporaryDir klasor;
    QTemporaryDir ayarlar;
    OturumKlasoru() {
        qputenv("XDG_DATA_HOME", klasor.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", ayarlar.path().toLocal8Bit());
    }
};
const OturumKlasoru kOturumKlasoru;

}  // namespace
