// SPDX-License-Identifier: GPL-3.0-or-later
// The picture export: the only command that draws, so the only one that needs Qt Gui. It
// runs in a program of its own (orvanta-cli hands it over) and in the tests' processes.
#include "Komut.h"

#include "render/Resim.h"
#include "render/ResimDisaAktarma.h"
#include "codegen/Anlatim.h"
#include "render/Yazitipleri.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace orvanta {
namespace {

// Larger pictures are refused rather than half made (and a PDF page may be at most 200
// inches, some 19,200 pixels).
constexpr int kEnBuyukKenar = 16384;

// The image format of an output name, by its extension in any letter case; empty when
// there is none for it.
QByteArray resimBicimi(const QString &yol) {
    const QString uzanti = QFileInfo(yol).suffix();
    if (uzanti.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        return "PNG";
    for (const char *bicim : {"EMF", "SVG", "PDF"})
        if (uzanti.compare(QLatin1String(bicim), Qt::CaseInsensitive) == 0)
            return bicim;
    return {};
}

}  // namespace

int DisaAktarKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    const QCommandLineOption olcekSecenegi(
        QStringLiteral("zoom"), QStringLiteral("PNG, SVG ve PDF için büyütme: 1, 2 ya da 3"), QStringLiteral("N"));
    secenekler.Ekle(olcekSecenegi);
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    int olcek = 1;
    const bool olcekVerildi = secenekler.Var(olcekSecenegi);
    if (olcekVerildi) {
        bool sayi = false;
        olcek = secenekler.Deger(olcekSecenegi).toInt(&sayi);
        if (!sayi || olcek < 1 || olcek > 3)
            return secenekler.KullanimHatasi(QStringLiteral("--zoom 1, 2 ya da 3 olmalı: ") +
                                             secenekler.Deger(olcekSecenegi));
    }
    const QStringList dosyalar = secenekler.Dosyalar();
    if (dosyalar.size() != 2)
        return secenekler.KullanimHatasi(QStringLiteral("export iki dosya adı bekler"));
    if (!YazilabilirAd(b.hata, dosyalar[1]))
        return kCikisKullanim;
    const QByteArray bicim = resimBicimi(dosyalar[1]);
    if (bicim.isEmpty())
        return secenekler.KullanimHatasi(QStringLiteral("desteklenmeyen resim biçimi: ") + dosyalar[1]);
    // An EMF picture is always at zoom level 1; asking for another is a mistake worth saying.
    if (bicim == "EMF" && olcekVerildi)
        return secenekler.KullanimHatasi(QStringLiteral("--zoom EMF için geçerli değil"));

    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    const MesajYazici mesajYaz = HataAkisinaYaz(b.hata);
    if (!DosyaYukle(nesneler, dosyalar[0], mesajYaz))
        return kCikisKullanim;
    if (bicim == "EMF")
        return DiyagramResmiYaz(nesneler, dosyalar[1], YazitipleriOlustur(), mesajYaz) ? kCikisTamam : kCikisKullanim;
    const QSize boyut = ResimBoyutu(ResimCercevesi(nesneler), olcek);
    if (boyut.width() > kEnBuyukKenar || boyut.height() > kEnBuyukKenar)
        return secenekler.KullanimHatasi(QStringLiteral("resim %1 × %2 piksel olurdu; bir kenar en çok %3 olabilir")
                                             .arg(boyut.width())
                                             .arg(boyut.height())
                                             .arg(kEnBuyukKenar));
    if (bicim == "SVG" || bicim == "PDF")
        return DiyagramVektorResmiYaz(nesneler, dosyalar[1], bicim == "SVG" ? VektorBicimi::Svg : VektorBicimi::Pdf,
                                      olcek, YazitipleriOlustur(), mesajYaz, DiyagramiAnlat(nesneler))
                   ? kCikisTamam
                   : kCikisKullanim;

    const QImage resim = DiyagramResmi(nesneler, olcek, YazitipleriOlustur());
    // Encoded in memory, so that a failed write cannot leave half a picture as the file.
    QBuffer bellek;
    bellek.open(QIODevice::WriteOnly);
    if (resim.isNull() || !resim.save(&bellek, bicim.constData()) || !KayitYaz(dosyalar[1], bellek.data())) {
        mesajYaz(kDosyaAcilmadi);
        return kCikisKullanim;
    }
    return kCikisTamam;
}

}  // namespace orvanta
