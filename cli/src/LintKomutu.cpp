#include "LintKomutu.h"

#include "SecenekHatasi.h"

#include "codegen/Denetim.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <QCommandLineParser>

namespace orvanta {
namespace {

constexpr int kTemiz = 0;
constexpr int kUyariVar = 1;
constexpr int kHata = 2;

QString turAdi(int32_t tip) {
    switch (tip) {
    case BaslaDur: return QStringLiteral("Başla/Dur");
    case VeriGirisi: return QStringLiteral("Veri girişi");
    case Islem: return QStringLiteral("İşlem");
    case Dongu: return QStringLiteral("Döngü");
    case Karar: return QStringLiteral("Karar");
    case Cikti: return QStringLiteral("Çıktı");
    default: return QStringLiteral("Bilinmeyen");
    }
}

// "nesne N (Tür) «metin»", the text on one line.
QString sekilAdi(const Nesneler &n, int s) {
    QString metin = n[size_t(s)].Icerik;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral(" ;- "));
    return QStringLiteral("nesne %1 (%2) «%3»").arg(s).arg(turAdi(n[size_t(s)].Tip), metin);
}

}  // namespace

int LintKomutu(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata) {
    QCommandLineParser ayristirici;
    const bool ayrildi = ayristirici.parse(argumanlar);
    if (!ayrildi || ayristirici.positionalArguments().isEmpty()) {
        hata << "orvanta-cli: "
             << (ayrildi ? QStringLiteral("lint en az bir diyagram dosyası bekler") : SecenekHatasi(ayristirici))
             << "\norvanta-cli: kullanım: orvanta-cli lint DOSYA.zev...\n";
        hata.flush();
        return kHata;
    }
    int durum = kTemiz;
    for (const QString &dosya : ayristirici.positionalArguments()) {
        Nesneler nesneler;
        DiyagramiBosalt(nesneler);
        const bool okundu =
            DosyaYukle(nesneler, dosya, [&hata, &dosya](const QString &m) { hata << dosya << ": " << m << '\n'; });
        if (!okundu) {
            durum = kHata;
            continue;
        }
        for (const Uyari &u : DiyagramiDenetle(nesneler)) {
            cikti << dosya << ": ";
            if (u.sekil >= 0)
                cikti << sekilAdi(nesneler, u.sekil) << ": ";
            cikti << u.aciklama << '\n';
            if (durum == kTemiz)
                durum = kUyariVar;
        }
    }
    cikti.flush();
    hata.flush();
    return durum;
}

}  // namespace orvanta
