// In orvanta-cli the picture export is handed to a small program of its own, so that running
// and checking diagrams never loads Qt Gui and its libraries.
#include "Komut.h"

#include <QCoreApplication>
#include <QDir>

namespace orvanta {

int DisaAktarKomutu(const KomutBaglami &b) {
    const QString program =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ORVANTA_RESIM_PROGRAMI));
    const HamKomutSatiri komut(program, QStringList{QStringLiteral("export")} + b.argumanlar);
    b.cikti.flush();
    b.hata.flush();
    komut.Calistir();
    HataSatiri(b.hata, QStringLiteral("resim programı çalıştırılamadı: ") + program);
    return kCikisKullanim;
}

}  // namespace orvanta
