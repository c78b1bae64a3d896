// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli check: every diagram runs every case of a folder as `orvanta-cli run` would;
// one row per diagram, a total, and a report for the gradebook when asked.
#include "Denetim.h"
#include "Komut.h"

#include "model/DosyaAdi.h"

#include <QFile>
#include <QMap>

#include <memory>
#include <optional>
#include <variant>

#include <dirent.h>
#include <sys/stat.h>

namespace orvanta {
namespace {

QByteArray oku(const QString &yol) {
    QFile f;
    return OkumakIcinAc(f, yol) ? f.readAll() : QByteArray();
}

QString klasordeki(const QString &klasor, const QString &ad) {
    return klasor.endsWith(u'/') ? klasor + ad : klasor + u'/' + ad;
}

// The names of the folder's regular files (links followed), hidden ones left out, each
// read with its bytes: QDir would list a name that is not UTF-8 as one that opens nothing.
std::optional<QStringList> klasordekiDosyalar(const QString &klasor) {
    const std::unique_ptr<DIR, int (*)(DIR *)> dizin(::opendir(DosyaAdiBaytlari(klasor).constData()), ::closedir);
    if (!dizin)
        return std::nullopt;
    QStringList adlar;
    while (const dirent *girdi = ::readdir(dizin.get())) {
        const QString ad = DosyaAdiCoz(girdi->d_name);
        struct stat bilgi {};
        if (!ad.startsWith(u'.') && ::stat(DosyaAdiBaytlari(klasordeki(klasor, ad)).constData(), &bilgi) == 0 &&
            S_ISREG(bilgi.st_mode))
            adlar << ad;
    }
    return adlar;
}

// Cases are pairs NAME.in and NAME.out, taken in name order; the text says what is wrong
// with the folder otherwise.
std::variant<std::vector<DenetimDurumu>, QString> durumlariBul(const QString &klasor) {
    const std::optional<QStringList> dosyalar = klasordekiDosyalar(klasor);
    if (!dosyalar)
        return QStringLiteral("klasör bulunamadı: ") + klasor;
    QMap<QString, int> eslesme;  // bit 1: .in, bit 2: .out
    for (const QString &ad : *dosyalar) {
        const qsizetype nokta = ad.lastIndexOf(u'.');
        const QStringView uzanti = QStringView(ad).mid(nokta + 1);
        if (nokta > 0 && uzanti == u"in")
            eslesme[ad.left(nokta)] |= 1;
        else if (nokta > 0 && uzanti == u"out")
            eslesme[ad.left(nokta)] |= 2;
    }
    std::vector<DenetimDurumu> durumlar;
    for (auto it = eslesme.cbegin(); it != eslesme.cend(); ++it) {
        if (it.value() != 3)
            return QStringLiteral("%1 için %2 dosyası yok")
                .arg(it.key(), it.value() == 1 ? QStringLiteral(".out") : QStringLiteral(".in"));
        durumlar.push_back({it.key(), oku(klasordeki(klasor, it.key() + QStringLiteral(".in"))),
                            DenetimSatirlari(oku(klasordeki(klasor, it.key() + QStringLiteral(".out"))))});
    }
    if (durumlar.empty())
        return QStringLiteral("klasörde hiç durum yok (AD.in ve AD.out): ") + klasor;
    return durumlar;
}

// One row per diagram in the order given, then the total; true when every diagram passed.
bool ozetiYaz(QTextStream &cikti, const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
              const DenetimSonuclari &sonuclar) {
    int gecenDurum = 0;
    int tamDiyagram = 0;
    for (size_t d = 0; d < size_t(diyagramlar.size()); ++d) {
        int gecen = 0;
        const DenetimSonucu *ilkHata = nullptr;
        size_t ilkHataDurumu = 0;
        for (size_t k = 0; k < durumlar.size(); ++k) {
            const DenetimSonucu &s = sonuclar[d][k];
            if (s.gecti) {
                ++gecen;
            } else if (!ilkHata) {
                ilkHata = &s;
                ilkHataDurumu = k;
            }
        }
        gecenDurum += gecen;
        // The names and the reason are the students' (a file name may hold a line break).
        cikti << GorunurMetin(diyagramlar[qsizetype(d)]) << ": " << gecen << '/' << durumlar.size() << " durum geçti";
        if (ilkHata)
            cikti << "; ilk başarısız: " << GorunurMetin(durumlar[ilkHataDurumu].ad) << " ("
                  << GorunurMetin(ilkHata->neden) << ')';
        else
            ++tamDiyagram;
        cikti << '\n';
    }
    cikti << "Toplam: " << tamDiyagram << '/' << diyagramlar.size() << " diyagram tüm durumları geçti, " << gecenDurum
          << '/' << diyagramlar.size() * qsizetype(durumlar.size()) << " durum geçti\n";
    cikti.flush();
    return tamDiyagram == int(diyagramlar.size());
}

}  // namespace

int DenetimKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    const QCommandLineOption klasorSecenegi(
        QStringLiteral("cases"), QStringLiteral("durumların klasörü (AD.in, AD.out)"), QStringLiteral("KLASÖR"));
    const QCommandLineOption adimSecenegi(QStringLiteral("max-steps"),
                                          QStringLiteral("her durumda en çok N şekil (varsayılan 100000)"),
                                          QStringLiteral("N"));
    const QCommandLineOption zamanSecenegi(QStringLiteral("timeout"),
                                           QStringLiteral("her durum için en çok S saniye (varsayılan 10)"),
                                           QStringLiteral("S"));
    const QCommandLineOption raporSecenegi(QStringLiteral("report"),
                                           QStringLiteral("her diyagram ve durum için bir satırlık rapor yazar"),
                                           QStringLiteral("DOSYA.csv|DOSYA.json"));
    for (const QCommandLineOption &s : {klasorSecenegi, adimSecenegi, zamanSecenegi, raporSecenegi})
        secenekler.Ekle(s);
    if (const auto bitti = secenekler.Oku())
        return *bitti;

    DenetimAyarlari ayarlar;
    if (secenekler.Var(adimSecenegi)) {
        const auto n = AdimSiniriOku(secenekler.Deger(adimSecenegi));
        if (!n)
            return secenekler.KullanimHatasi(QStringLiteral("--max-steps 0 ya da daha büyük bir tamsayı olmalı"));
        ayarlar.adimSiniri = *n;
    }
    if (secenekler.Var(zamanSecenegi)) {
        bool sayi = false;
        ayarlar.zamanSiniri = secenekler.Deger(zamanSecenegi).toDouble(&sayi);
        if (!sayi || !(ayarlar.zamanSiniri > 0) || ayarlar.zamanSiniri > 86400)
            return secenekler.KullanimHatasi(QStringLiteral("--timeout 0'dan büyük, en çok 86400 saniye olmalı: ") +
                                             secenekler.Deger(zamanSecenegi));
    }
    const QString rapor = secenekler.Deger(raporSecenegi);
    if (secenekler.Var(raporSecenegi) && RaporBicimi(rapor).isEmpty())
        return secenekler.KullanimHatasi(QStringLiteral("rapor .csv ya da .json olmalı: ") + rapor);
    if (secenekler.Var(raporSecenegi) && !YazilabilirAd(b.hata, rapor))
        return kCikisKullanim;
    const QString klasor = secenekler.Deger(klasorSecenegi);
    if (klasor.isEmpty())
        return secenekler.KullanimHatasi(QStringLiteral("--cases KLASÖR gerekli"));
    const QStringList diyagramlar = secenekler.Dosyalar();
    if (diyagramlar.isEmpty())
        return secenekler.KullanimHatasi(QStringLiteral("en az bir diyagram dosyası gerekli"));
    auto bulunan = durumlariBul(klasor);
    if (const QString *neden = std::get_if<QString>(&bulunan))
        return secenekler.KullanimHatasi(*neden);
    const auto &durumlar = std::get<std::vector<DenetimDurumu>>(bulunan);
    QStringList girdiler = diyagramlar;
    for (const DenetimDurumu &d : durumlar)
        for (const char *uzanti : {".in", ".out"})
            girdiler << klasordeki(klasor, d.ad + QLatin1String(uzanti));
    if (secenekler.Var(raporSecenegi) && DosyalardanBiri(rapor, girdiler))
        return secenekler.KullanimHatasi(QStringLiteral("rapor bir diyagramın ya da durumun yerine yazılamaz: ") +
                                         rapor);

    const DenetimSonuclari sonuclar = DurumlariCalistir(diyagramlar, durumlar, ayarlar);
    const bool hepsiGecti = ozetiYaz(b.cikti, diyagramlar, durumlar, sonuclar);
    if (secenekler.Var(raporSecenegi) && !RaporYaz(rapor, diyagramlar, durumlar, sonuclar)) {
        HataSatiri(b.hata, QStringLiteral("rapor yazılamadı: ") + rapor);
        return kCikisKullanim;
    }
    return hepsiGecti ? kCikisTamam : kCikisBasarisiz;
}

}  // namespace orvanta
