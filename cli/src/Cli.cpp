#include "cli/Cli.h"

#include "CalistirKomutu.h"
#include "DenetimKomutu.h"
#include "KodKomutu.h"
#include "LintKomutu.h"

#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "model/Durum.h"
#include "render/Resim.h"
#include "render/ResimDisaAktarma.h"
#include "render/Yazitipleri.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace orvanta {
namespace {

constexpr int kBasarili = 0;
constexpr int kHata = 2;

const QString kKullanim = QStringLiteral(
    "kullanım: orvanta-cli run DOSYA.zev [--watch] [--max-steps N] | check --cases KLASÖR DOSYA.zev... | convert "
    "GİRDİ.zev ÇIKTI.zev | export GİRDİ.zev ÇIKTI.png|ÇIKTI.emf [--zoom N]");

// Larger pictures are refused rather than half made.
constexpr int kEnBuyukKenar = 16384;

int kullanimHatasi(QTextStream &hata, const QString &neden) {
    hata << "orvanta-cli: " << neden << '\n' << "orvanta-cli: " << kKullanim << '\n';
    hata.flush();
    return kHata;
}

// Log lines reach standard error as the message log shows them.
MesajYazici hataAkisinaYaz(QTextStream &hata) {
    return [&hata](const QString &m) {
        hata << ">> " << m << '\n';
        hata.flush();
    };
}

int donustur(const QStringList &argumanlar, QTextStream &hata) {
    if (argumanlar.size() != 3)
        return kullanimHatasi(hata, QStringLiteral("convert iki dosya adı bekler"));
    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    const MesajYazici mesajYaz = hataAkisinaYaz(hata);
    if (!DosyaYukle(nesneler, argumanlar[1], mesajYaz))
        return kHata;
    if (!DosyaKaydet(nesneler, SurumMetniOlustur(), argumanlar[2], mesajYaz))
        return kHata;
    return kBasarili;
}

// The image format of an output name, by its extension in any letter case; empty when
// there is none for it.
QByteArray resimBicimi(const QString &yol) {
    const QString uzanti = QFileInfo(yol).suffix();
    if (uzanti.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        return "PNG";
    if (uzanti.compare(QStringLiteral("emf"), Qt::CaseInsensitive) == 0)
        return "EMF";
    return {};
}

int disaAktar(const QStringList &argumanlar, QTextStream &hata) {
    QStringList dosyalar;
    int olcek = 1;
    bool olcekVerildi = false;
    for (int i = 1; i < argumanlar.size(); ++i) {
        if (argumanlar[i] != QStringLiteral("--zoom")) {
            dosyalar << argumanlar[i];
            continue;
        }
        if (++i == argumanlar.size())
            return kullanimHatasi(hata, QStringLiteral("--zoom bir sayı bekler"));
        bool sayi = false;
        olcek = argumanlar[i].toInt(&sayi);
        if (!sayi || olcek < 1 || olcek > 3)
            return kullanimHatasi(hata, QStringLiteral("--zoom 1, 2 ya da 3 olmalı: ") + argumanlar[i]);
        olcekVerildi = true;
    }
    if (dosyalar.size() != 2)
        return kullanimHatasi(hata, QStringLiteral("export iki dosya adı bekler"));
    const QByteArray bicim = resimBicimi(dosyalar[1]);
    if (bicim.isEmpty())
        return kullanimHatasi(hata, QStringLiteral("desteklenmeyen resim biçimi: ") + dosyalar[1]);
    // An EMF picture is always at zoom level 1; asking for another is a mistake worth saying.
    if (bicim == "EMF" && olcekVerildi)
        return kullanimHatasi(hata, QStringLiteral("--zoom yalnız PNG için geçerli"));

    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    const MesajYazici mesajYaz = hataAkisinaYaz(hata);
    if (!DosyaYukle(nesneler, dosyalar[0], mesajYaz))
        return kHata;
    if (bicim == "EMF")
        return DiyagramResmiYaz(nesneler, dosyalar[1], YazitipleriOlustur(), mesajYaz) ? kBasarili : kHata;
    const QSize boyut = ResimBoyutu(ResimCercevesi(nesneler), olcek);
    if (boyut.width() > kEnBuyukKenar || boyut.height() > kEnBuyukKenar)
        return kullanimHatasi(hata, QStringLiteral("resim %1 × %2 piksel olurdu; bir kenar en çok %3 olabilir")
                                        .arg(boyut.width())
                                        .arg(boyut.height())
                                        .arg(kEnBuyukKenar));

    const QImage resim = DiyagramResmi(nesneler, olcek, YazitipleriOlustur());
    QSaveFile dosya(dosyalar[1]);
    if (resim.isNull() || !dosya.open(QIODevice::WriteOnly) || !resim.save(&dosya, bicim.constData()) ||
        !dosya.commit()) {
        mesajYaz(kDosyaAcilmadi);
        return kHata;
    }
    return kBasarili;
}

}  // namespace

int CliCalistir(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata) {
    if (argumanlar.isEmpty())
        return kullanimHatasi(hata, QStringLiteral("komut eksik"));
    const QString komut = argumanlar.first();
    if (komut == QStringLiteral("run"))
        return CalistirKomutu(argumanlar, girdi, cikti, hata);
    if (komut == QStringLiteral("check"))
        return DenetimKomutu(argumanlar, cikti, hata);
    if (komut == QStringLiteral("convert"))
        return donustur(argumanlar, hata);
    if (komut == QStringLiteral("export"))
        return disaAktar(argumanlar, hata);
    if (komut == QStringLiteral("code"))
        return KodKomutu(argumanlar, cikti, hata);
    if (komut == QStringLiteral("lint"))
        return LintKomutu(argumanlar, cikti, hata);
    return kullanimHatasi(hata, QStringLiteral("bilinmeyen komut: ") + komut);
}

}  // namespace orvanta
