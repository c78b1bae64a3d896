// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli code: the diagram as a C or Python program, to a file or standard output.
#include "Komut.h"

#include "codegen/KodUretici.h"

namespace orvanta {

// Loads one diagram and writes the program generated from it to a file or standard output. The
// arguments are checked before the diagram is loaded, and the decimal separator is fixed early
// because the generator is given the default locale. That locale lasts until secenekler goes out
// of scope, which puts the old one back on every return.
int KodKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    const QCommandLineOption dilSecenegi(QStringLiteral("lang"), QStringLiteral("üretilecek dil: c ya da python"),
                                         QStringLiteral("DİL"), QStringLiteral("c"));
    const QCommandLineOption ciktiSecenegi(
        QStringLiteral("o"), QStringLiteral("kodu bu dosyaya yazar (-: standart çıktı)"), QStringLiteral("ÇIKTI"));
    const QCommandLineOption makineSecenegi(QStringLiteral("state-machine"),
                                            QStringLiteral("her şekli bir durum olarak yazar, iç içe yapı kurmadan"));
    secenekler.Ekle(dilSecenegi);
    secenekler.Ekle(ciktiSecenegi);
    secenekler.Ekle(makineSecenegi);
    secenekler.OndalikEkle();
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    if (const auto hata = secenekler.OndaligiSabitle())
        return *hata;
    const QStringList dosyalar = secenekler.Dosyalar();
    if (dosyalar.size() != 1)
        return secenekler.KullanimHatasi(QStringLiteral("code bir diyagram dosyası bekler"));
    const QString dilAdi = secenekler.Deger(dilSecenegi);
    KodDili dil;
    if (dilAdi == QStringLiteral("c"))
        dil = KodDili::C;
    else if (dilAdi == QStringLiteral("python"))
        dil = KodDili::Python;
    else
        return secenekler.KullanimHatasi(QStringLiteral("--lang c ya da python olmalı: ") + dilAdi);
    const QString hedef = secenekler.Deger(ciktiSecenegi);
    // The option has no default: without -o its value is empty, which is not "-", so Var must be
    // asked too or the command would try to save under an empty name.
    const bool dosyaya = secenekler.Var(ciktiSecenegi) && !StandartCiktiMi(hedef);
    if (dosyaya && DosyalardanBiri(hedef, dosyalar))
        return secenekler.KullanimHatasi(QStringLiteral("kod diyagramın üzerine yazılamaz: ") + hedef);
    if (dosyaya && !YazilabilirAd(b.hata, hedef))
        return kCikisKullanim;

    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    const MesajYazici mesajYaz = HataAkisinaYaz(b.hata);
    if (!DosyaYukle(nesneler, dosyalar[0], mesajYaz))
        return kCikisKullanim;
    // QLocale() is the default locale, so with --decimal comma the code is generated for Turkish
    // number forms; without the option it follows the locale in force.
    const QString kod = KodUret(nesneler, dil, QLocale(),
                                secenekler.Var(makineSecenegi) ? KodBicimi::DurumMakinesi : KodBicimi::Yapili);
    if (!dosyaya) {
        b.cikti << kod;
        b.cikti.flush();
        return kCikisTamam;
    }
    // The file is UTF-8 by this conversion, while standard output above takes the encoding of its
    // stream.
    if (!KayitYaz(hedef, kod.toUtf8())) {
        mesajYaz(kDosyaAcilmadi);
        return kCikisKullanim;
    }
    return kCikisTamam;
}

}  // namespace orvanta
