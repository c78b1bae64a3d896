// The picture export of the main window: the recording redraw against the window's screen.
#include "render/ResimDisaAktarma.h"
#include "shell/frmMain.h"

namespace orvanta {

void frmMain::ResmiKaydet(const QString &yol) {
    const auto yenidenCiz = [this](Yuzey *resim) {
        resim_ = resim;
        HepsiniTekrarCiz();
        resim_ = nullptr;
    };
    ResmiDisaAktar(durum_, yol, EkranOlcusuAl(screen()), yenidenCiz, [this](const QString &m) { MesajYaz(m); });
}

}  // namespace orvanta
