// Linked into every window test program: its session files (recovery copies, undo snapshots)
// go to a folder of its own that is removed when the program ends, never to the user's data
// directory, and no test program finds another's.
#include <QTemporaryDir>

namespace {

struct OturumKlasoru {
    QTemporaryDir klasor;
    OturumKlasoru() { qputenv("XDG_DATA_HOME", klasor.path().toLocal8Bit()); }
};
const OturumKlasoru kOturumKlasoru;

}  // namespace
