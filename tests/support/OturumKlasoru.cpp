// Linked into every window test program: its session files (recovery copies, undo snapshots)
// and its settings go to a folder of its own that is removed when the program ends, never to
// the user's data or settings, and no test program finds another's.
#include <QTemporaryDir>

namespace {

struct OturumKlasoru {
    QTemporaryDir klasor;
    OturumKlasoru() {
        qputenv("XDG_DATA_HOME", klasor.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (klasor.path() + QStringLiteral("/ayarlar")).toLocal8Bit());
    }
};
const OturumKlasoru kOturumKlasoru;

}  // namespace
