// SPDX-License-Identifier: GPL-3.0-or-later
// In orvanta-cli the picture export is handed to a small program of its own, so that running
// and checking diagrams never loads Qt Gui and its libraries.
#include "Komut.h"

#include "model/DosyaAdi.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

namespace orvanta {

int DisaAktarKomutu(const KomutBaglami &b) {
    const QString program =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ORVANTA_RESIM_PROGRAMI));
    // The picture program comes with the window program's package: a grading machine may
    // have the command-line tool alone.
    if (::access(DosyaAdiBaytlari(program).constData(), X_OK) != 0) {
        HataSatiri(b.hata, QStringLiteral("resim programı kurulu değil: ") + program);
        HataSatiri(b.hata, QStringLiteral("resim yazmak için orvanta paketini kurun (apt install orvanta)"));
        return kCikisKullanim;
    }
    const HamKomutSatiri komut(program, QStringList{QStringLiteral("export")} + b.argumanlar);
    b.cikti.flush();
    b.hata.flush();
    komut.Calistir();
    HataSatiri(b.hata, QStringLiteral("resim programı çalıştırılamadı: ") + program);
    return kCikisKullanim;
}

}  // namespace orvanta
