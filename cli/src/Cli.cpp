#include "cli/Cli.h"

#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "model/Durum.h"

namespace orvanta {
namespace {

constexpr int kBasarili = 0;
constexpr int kHata = 2;

const QString kKullanim = QStringLiteral(
    "kullanım: orvanta-cli convert GİRDİ.zev ÇIKTI.zev");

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

}  // namespace

int CliCalistir(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata) {
    (void)girdi;
    (void)cikti;
    if (argumanlar.isEmpty())
        return kullanimHatasi(hata, QStringLiteral("komut eksik"));
    const QString komut = argumanlar.first();
    if (komut == QStringLiteral("convert"))
        return donustur(argumanlar, hata);
    return kullanimHatasi(hata, QStringLiteral("bilinmeyen komut: ") + komut);
}

}  // namespace orvanta
