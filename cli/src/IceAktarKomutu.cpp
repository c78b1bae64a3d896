// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli import: a Python or C teaching program as a diagram, laid out.
#include "Komut.h"

#include "iceaktar/IceAktarma.h"
#include "model/Cp1254.h"
#include "model/Durum.h"

#include <QFile>
#include <QFileInfo>

namespace orvanta {

// Reads one source program, imports it as shapes and writes the diagram's bytes to a file or
// standard output. The arguments are settled first, so a wrong one ends the command before the
// source is opened. Both outputs take the same byte array.
int IceAktarKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    const QCommandLineOption ciktiSecenegi(QStringLiteral("o"),
                                           QStringLiteral("diyagramı bu dosyaya yazar (- standart çıktı)"),
                                           QStringLiteral("ÇIKTI.zev"), QStringLiteral("-"));
    secenekler.Ekle(ciktiSecenegi);
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    const QStringList dosyalar = secenekler.Dosyalar();
    if (dosyalar.size() != 1)
        return secenekler.KullanimHatasi(QStringLiteral("import bir .py ya da .c dosyası bekler"));
    KaynakDili dil;
    if (!KaynakDiliBul(dosyalar[0], dil))
        return secenekler.KullanimHatasi(QStringLiteral("dosyanın uzantısı .py ya da .c olmalı: ") + dosyalar[0]);
    // The option's default is "-", so leaving out -o means standard output and needs no test of
    // its own.
    const QString hedef = secenekler.Deger(ciktiSecenegi);
    const bool dosyaya = hedef != u'-';
    // Checked before anything is written: with `import a.c -o ./a.c` both names lead to one file,
    // and saving would destroy the source.
    if (dosyaya && DosyalardanBiri(hedef, dosyalar))
        return secenekler.KullanimHatasi(QStringLiteral("diyagram programın üzerine yazılamaz: ") + hedef);
    if (dosyaya && !YazilabilirAd(b.hata, hedef))
        return kCikisKullanim;

    QFile kaynak(dosyalar[0]);
    if (!QFileInfo(dosyalar[0]).isFile() || !kaynak.open(QIODevice::ReadOnly)) {
        HataSatiri(b.hata, QStringLiteral("dosya okunamadı: ") + dosyalar[0]);
        return kCikisKullanim;
    }
    const IceAktarmaSonucu sonuc = KoduIceAktar(KaynakMetni(kaynak.readAll()), dil);
    if (!sonuc.basarili) {
        HataSatiri(b.hata, IceAktarmaHatasi(dosyalar[0], sonuc));
        return kCikisKullanim;
    }
    const QByteArray baytlar = DiyagramBaytlari(sonuc.nesneler, SurumMetniOlustur());
    if (!dosyaya) {
        // Text still held by the stream goes out first, since the bytes below go to its device
        // directly and would overtake it.
        b.cikti.flush();
        // The file's own bytes (windows-1254); a stream without a device gets their text. A
        // write that does not go through whole is the failed standard output it is.
        if (QIODevice *aygit = b.cikti.device()) {
            bool yazildi = aygit->write(baytlar) == baytlar.size();
            // A file device can hold bytes in its own buffer, so only a flush shows whether they
            // went out; placed first, it runs after a short write too.
            if (auto *dosya = qobject_cast<QFileDevice *>(aygit))
                yazildi = dosya->flush() && yazildi;
            if (!yazildi)
                b.cikti.setStatus(QTextStream::WriteFailed);
        } else {
            b.cikti << cp1254::Coz(baytlar);
        }
        return kCikisTamam;
    }
    if (!KayitYaz(hedef, baytlar)) {
        HataAkisinaYaz(b.hata)(kDosyaAcilmadi);
        return kCikisKullanim;
    }
    return kCikisTamam;
}

}  // namespace orvanta
