#include "KodKomutu.h"

#include "SecenekHatasi.h"

#include "codegen/KodUretici.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <QCommandLineParser>
#include <QSaveFile>

namespace orvanta {
namespace {

constexpr int kBasarili = 0;
constexpr int kHata = 2;

const QString kKullanim = QStringLiteral("kullanım: orvanta-cli code DOSYA.zev [--lang c|python] [-o ÇIKTI]");

int kullanimHatasi(QTextStream &hata, const QString &neden) {
    hata << "orvanta-cli: " << neden << '\n' << "orvanta-cli: " << kKullanim << '\n';
    hata.flush();
    return kHata;
}

}  // namespace

int KodKomutu(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata) {
    QCommandLineParser ayristirici;
    ayristirici.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption dilSecenegi(QStringLiteral("lang"), QStringLiteral("c ya da python"),
                                         QStringLiteral("DİL"), QStringLiteral("c"));
    const QCommandLineOption ciktiSecenegi(QStringLiteral("o"), QStringLiteral("çıktı dosyası"),
                                           QStringLiteral("ÇIKTI"));
    ayristirici.addOption(dilSecenegi);
    ayristirici.addOption(ciktiSecenegi);
    // The parser takes the program name first; the command word stands in for it.
    if (!ayristirici.parse(argumanlar))
        return kullanimHatasi(hata, SecenekHatasi(ayristirici));
    const QStringList dosyalar = ayristirici.positionalArguments();
    if (dosyalar.size() != 1)
        return kullanimHatasi(hata, QStringLiteral("code bir diyagram dosyası bekler"));
    const QString dilAdi = ayristirici.value(dilSecenegi);
    KodDili dil;
    if (dilAdi == QStringLiteral("c"))
        dil = KodDili::C;
    else if (dilAdi == QStringLiteral("python"))
        dil = KodDili::Python;
    else
        return kullanimHatasi(hata, QStringLiteral("--lang c ya da python olmalı: ") + dilAdi);

    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    const MesajYazici mesajYaz = [&hata](const QString &m) {
        hata << ">> " << m << '\n';
        hata.flush();
    };
    if (!DosyaYukle(nesneler, dosyalar[0], mesajYaz))
        return kHata;
    const QString kod = KodUret(nesneler, dil);
    if (!ayristirici.isSet(ciktiSecenegi)) {
        cikti << kod;
        cikti.flush();
        return kBasarili;
    }
    QSaveFile dosya(ayristirici.value(ciktiSecenegi));
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(kod.toUtf8()) < 0 || !dosya.commit()) {
        mesajYaz(kDosyaAcilmadi);
        return kHata;
    }
    return kBasarili;
}

}  // namespace orvanta
