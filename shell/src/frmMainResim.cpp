// The picture export of the main window: the recording redraw against the window's screen.
#include "render/ResimDisaAktarma.h"
#include "shell/frmMain.h"

namespace orvanta {

void frmMain::ResmiKaydet(const QString &yol) {
    // The canvas shows the picture while it is recorded, then its own zoom and texts again.
    const auto ciz = [this](const CizimAyari &ayar, Yuzey *resim) { tamYenidenCiz(ayar, resim); };
    ResmiDisaAktar(durum_.Nesneler, yol, EkranOlcusuAl(screen()), ciz, gunlugeYazici());
    HepsiniTekrarCiz();
}

}  // namespace orvanta
