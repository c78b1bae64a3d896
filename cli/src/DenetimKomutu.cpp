// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli check: every diagram runs every case of a folder as `orvanta-cli run` would;
// one row per diagram, a total, and a report for the gradebook when asked.
#include "Denetim.h"
#include "Komut.h"

#include "model/DosyaAdi.h"

#include <QFile>
#include <QFileDevice>
#include <QLocale>
#include <QMap>

#include <memory>
#include <optional>
#include <variant>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The pointer closes the folder on every way out. No value means the folder could not be
    // opened, which durumlariBul tells apart from a folder without files.
    const std::unique_ptr<DIR, int (*)(DIR *)> dizin(::opendir(DosyaAdiBaytlari(klasor).constData()), ::closedir);
    if (!dizin)
        return std::nullopt;
    QStringList adlar;
    while (const dirent *girdi = ::readdir(dizin.get())) {
        const QString ad = DosyaAdiCoz(girdi->d_name);
        struct stat bilgi {};
        // The name is turned back into bytes for stat, which follows links; the dot test also
        // drops "." and "..".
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
    // The map keeps its keys sorted, so the order of the cases does not hang on the order readdir
    // gives. a.in and a.out together make 1 | 2 = 3.
    QMap<QString, int> eslesme;  // bit 1: .in, bit 2: .out
    for (const QString &ad : *dosyalar) {
        const qsizetype nokta = ad.lastIndexOf(u'.');
        // Without a dot nokta is -1 and the whole name is taken, so a file called "in" would look
        // like an extension; nokta > 0 below keeps it out. "a.b.in" belongs to case "a.b".
        const QStringView uzanti = QStringView(ad).mid(nokta + 1);
        if (nokta > 0 && uzanti == u"in")
            eslesme[ad.left(nokta)] |= 1;
        else if (nokta > 0 && uzanti == u"out")
            eslesme[ad.left(nokta)] |= 2;
    }
    std::vector<DenetimDurumu> durumlar;
    for (auto it = eslesme.cbegin(); it != eslesme.cend(); ++it) {
        // A half pair fails the whole folder, the first in name order being named: 1 lacks its
        // .out, 2 its .in.
        if (it.value() != 3)
            return QStringLiteral("%1 için %2 dosyası yok")
                .arg(it.key(), it.value() == 1 ? QStringLiteral(".out") : QStringLiteral(".in"));
        // The settings stay at their defaults here; DenetimKomutu lets DurumAyarlariniOku fill
        // them in if durumlar.json exists.
        durumlar.push_back({it.key(),
                            oku(klasordeki(klasor, it.key() + QStringLiteral(".in"))),
                            DenetimSatirlari(oku(klasordeki(klasor, it.key() + QStringLiteral(".out")))),
                            {}});
    }
    if (durumlar.empty())
        return QStringLiteral("klasörde hiç durum yok (AD.in ve AD.out): ") + klasor;
    return durumlar;
}

// The text summary: a row per diagram as soon as its cases are done, in the order given, then
// the total. With durumlar.json the rows count the points too; with --diff each failing
// diagram's row is followed by the diff of its first failing visible case.
class Ozet {
public:
    // Keeps references to the stream and both lists, so these must outlive the object.
    Ozet(QTextStream &cikti, const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar, bool puanli,
         bool farkli)
        : cikti_(cikti), diyagramlar_(diyagramlar), durumlar_(durumlar), puanli_(puanli), farkli_(farkli) {}

    // Adds the diagram to the running totals, so it must be called once for each diagram;
    // sonuclar[k] must be the result of durumlar_[k].
    void Satir(size_t d, const std::vector<DenetimSonucu> &sonuclar) {
        int gecen = 0;
        double puan = 0, enYuksek = 0;
        const DenetimSonucu *ilkHata = nullptr;
        size_t ilkHataDurumu = 0;
        for (size_t k = 0; k < durumlar_.size(); ++k) {
            const DenetimSonucu &s = sonuclar[k];
            enYuksek += durumlar_[k].ayar.puan;
            if (s.gecti) {
                ++gecen;
                puan += durumlar_[k].ayar.puan;
            } else if (!ilkHata) {
                ilkHata = &s;
                ilkHataDurumu = k;
            }
        }
        gecenDurum_ += gecen;
        puan_ += puan;
        enYuksekPuan_ += enYuksek;
        // The names and the reason are the students' (a file name may hold a line break).
        cikti_ << GorunurMetin(diyagramlar_[qsizetype(d)]) << ": " << gecen << '/' << durumlar_.size()
               << " durum geçti";
        if (puanli_)
            cikti_ << ", " << puanMetni(puan) << '/' << puanMetni(enYuksek) << " puan";
        if (ilkHata) {
            // A hidden case (gizli) keeps its reason back, but its name and its mesaj are still
            // shown.
            const DurumAyari &a = durumlar_[ilkHataDurumu].ayar;
            QStringList neden;
            if (!a.gizli)
                neden << ilkHata->neden;
            if (!a.mesaj.isEmpty())
                neden << a.mesaj;
            cikti_ << "; ilk başarısız: " << GorunurMetin(durumlar_[ilkHataDurumu].ad);
            if (!neden.isEmpty())
                cikti_ << " (" << GorunurMetin(neden.join(QStringLiteral("; "))) << ')';
        } else {
            ++tamDiyagram_;
        }
        cikti_ << '\n';
        // Hidden cases and those without a diff, such as a timeout, are passed over, so the diff
        // can belong to a later case than the one named in the row.
        if (farkli_)
            for (size_t k = 0; k < durumlar_.size(); ++k)
                if (!sonuclar[k].gecti && !durumlar_[k].ayar.gizli && !sonuclar[k].fark.isEmpty()) {
                    // Splitting leaves an empty part after the final '\n', which is skipped; an
                    // empty line of the diff still has its marker and stays.
                    for (const QString &satir : sonuclar[k].fark.split(u'\n', Qt::SkipEmptyParts))
                        cikti_ << "    " << GorunurMetin(satir) << '\n';
                    break;
                }
        cikti_.flush();
    }

    // True when every diagram passed.
    bool Toplam() {
        const qsizetype n = diyagramlar_.size();
        cikti_ << "Toplam: " << tamDiyagram_ << '/' << n << " diyagram tüm durumları geçti, " << gecenDurum_ << '/'
               << n * qsizetype(durumlar_.size()) << " durum geçti";
        if (puanli_)
            cikti_ << ", " << puanMetni(puan_) << '/' << puanMetni(enYuksekPuan_) << " puan";
        cikti_ << '\n';
        cikti_.flush();
        return tamDiyagram_ == int(n);
    }

private:
    // Fifteen significant digits hide the rounding of sums: 0.1 + 0.2 prints as 0.3, with the
    // locale's decimal sign.
    static QString puanMetni(double puan) { return QLocale().toString(puan, 'g', 15); }

    QTextStream &cikti_;
    const QStringList &diyagramlar_;
    const std::vector<DenetimDurumu> &durumlar_;
    const bool puanli_;
    const bool farkli_;
    // Totals over the Satir calls so far, which Toplam prints; it must therefore come after the
    // last of them.
    int gecenDurum_ = 0;
    int tamDiyagram_ = 0;
    double puan_ = 0;
    double enYuksekPuan_ = 0;
};

bool terminalMi(QTextStream &akis) {
    // A stream into a string has no file device and gives null here; handle() is -1 for a file
    // that is not open.
    const auto *dosya = qobject_cast<const QFileDevice *>(akis.device());
    return dosya && dosya->handle() >= 0 && ::isatty(dosya->handle()) == 1;
}

// "12/300" on a terminal's standard error, written over itself; cleared before a row of the
// summary goes out, so that the two never share a line.
class Sayac {
public:
    // Only where the stream is a terminal's: a stream into a string (the tests' own) is none.
    explicit Sayac(QTextStream &hata) : hata_(hata), acik_(terminalMi(hata)) {}
    void Goster(size_t biten, size_t toplam) {
        if (!acik_)
            return;
        // '\r' goes back to the start of the line, and the escape sequence clears what is left to
        // its right.
        hata_ << '\r' << biten << '/' << toplam << "\x1B[K";
        hata_.flush();
        yazili_ = true;
    }
    // Does nothing unless a count is on the line, so it can be called before each row.
    void Sil() {
        if (!yazili_)
            return;
        hata_ << "\r\x1B[K";
        hata_.flush();
        yazili_ = false;
    }

private:
    QTextStream &hata_;
    const bool acik_;
    bool yazili_ = false;
};

}  // namespace

// The options, the folder, the settings and the report's target are checked before a case runs, so
// a refusal costs no run. After the runs the verdict sets the exit code, unless the report cannot
// be written.
int DenetimKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    const QCommandLineOption klasorSecenegi(
        QStringLiteral("cases"), QStringLiteral("durumların klasörü (AD.in, AD.out, isteğe bağlı durumlar.json)"),
        QStringLiteral("KLASÖR"));
    const QCommandLineOption adimSecenegi(QStringLiteral("max-steps"),
                                          QStringLiteral("her durumda en çok N şekil (varsayılan 100000)"),
                                          QStringLiteral("N"));
    const QCommandLineOption zamanSecenegi(QStringLiteral("timeout"),
                                           QStringLiteral("her durum için en çok S saniye (varsayılan 10)"),
                                           QStringLiteral("S"));
    const QCommandLineOption raporSecenegi(
        QStringLiteral("report"), QStringLiteral("her diyagram ve durum için bir rapor yazar (-: standart çıktı)"),
        QStringLiteral("DOSYA.csv|DOSYA.json|.xml|.tap"));
    const QCommandLineOption bicimSecenegi(QStringLiteral("format"),
                                           QStringLiteral("raporun biçimi: junit, tap, gradescope, csv ya da json"),
                                           QStringLiteral("BİÇİM"));
    const QCommandLineOption isSecenegi(
        QStringLiteral("jobs"), QStringLiteral("aynı anda en çok N durum (varsayılan: kullanılabilir çekirdekler)"),
        QStringLiteral("N"));
    const QCommandLineOption farkSecenegi(QStringLiteral("diff"),
                                          QStringLiteral("ilk başarısız durumun farkını da yazar"));
    for (const QCommandLineOption &s :
         {klasorSecenegi, adimSecenegi, zamanSecenegi, raporSecenegi, bicimSecenegi, isSecenegi, farkSecenegi})
        secenekler.Ekle(s);
    secenekler.OndalikEkle();
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    if (const auto hata = secenekler.OndaligiSabitle())
        return *hata;

    DenetimAyarlari ayarlar;
    // The pool passes it to each child as --decimal unless it is empty.
    ayarlar.ondalik = secenekler.Ondalik();
    if (secenekler.Var(adimSecenegi)) {
        const auto n = AdimSiniriOku(secenekler.Deger(adimSecenegi));
        if (!n)
            return secenekler.KullanimHatasi(QStringLiteral("--max-steps 0 ya da daha büyük bir tamsayı olmalı"));
        ayarlar.adimSiniri = *n;
    }
    if (secenekler.Var(zamanSecenegi)) {
        bool sayi = false;
        ayarlar.zamanSiniri = secenekler.Deger(zamanSecenegi).toDouble(&sayi);
        // Written as !(x > 0) so that NaN is refused too. The upper bound keeps the pool's
        // milliseconds in an int: 86400 * 1000 = 86 400 000.
        if (!sayi || !(ayarlar.zamanSiniri > 0) || ayarlar.zamanSiniri > 86400)
            return secenekler.KullanimHatasi(QStringLiteral("--timeout 0'dan büyük, en çok 86400 saniye olmalı: ") +
                                             secenekler.Deger(zamanSecenegi));
    }
    if (secenekler.Var(isSecenegi)) {
        bool sayi = false;
        ayarlar.esZamanli = secenekler.Deger(isSecenegi).toInt(&sayi);
        // Zero is refused because the pool takes a value not above 0 as a request to use the
        // available cores; above 256 it clamps the number itself.
        if (!sayi || ayarlar.esZamanli < 1)
            return secenekler.KullanimHatasi(QStringLiteral("--jobs 1 ya da daha büyük bir tamsayı olmalı: ") +
                                             secenekler.Deger(isSecenegi));
    }
    // --format alone asks for a report too.
    const bool raporlu = secenekler.Var(raporSecenegi) || secenekler.Var(bicimSecenegi);
    // Without --report the report goes to standard output, as with --report -.
    const QString rapor = secenekler.Var(raporSecenegi) ? secenekler.Deger(raporSecenegi) : QStringLiteral("-");
    const bool standarda = StandartCiktiMi(rapor);
    QString bicim = secenekler.Deger(bicimSecenegi);
    if (secenekler.Var(bicimSecenegi) && !RaporBicimiVar(bicim))
        return secenekler.KullanimHatasi(QStringLiteral("--format junit, tap, gradescope, csv ya da json olmalı: ") +
                                         bicim);
    if (raporlu && bicim.isEmpty()) {
        // Standard output has no name to read a format from, so bicim stays empty and the error
        // below asks for --format.
        bicim = standarda ? QString() : RaporBicimi(rapor);
        if (bicim.isEmpty())
            return secenekler.KullanimHatasi(
                standarda ? QStringLiteral("--report - için --format gerekli")
                          : QStringLiteral("rapor .csv ya da .json olmalı: ") + rapor +
                                QStringLiteral(" (ya da .xml, .tap; başka bir ad için --format)"));
    }
    if (raporlu && !standarda && !YazilabilirAd(b.hata, rapor))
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
    // A reference into bulunan, so the settings read below change these same cases, which the pool
    // and the summary then use.
    auto &durumlar = std::get<std::vector<DenetimDurumu>>(bulunan);
    // The files the report must not overwrite: the diagrams, each case's pair and, if present,
    // durumlar.json.
    QStringList girdiler = diyagramlar;
    for (const DenetimDurumu &d : durumlar)
        for (const char *uzanti : {".in", ".out"})
            girdiler << klasordeki(klasor, d.ad + QLatin1String(uzanti));
    const QString ayarYolu = klasordeki(klasor, QStringLiteral("durumlar.json"));
    struct stat ayarBilgisi {};
    // The file's mere presence turns the points on. stat is asked first so that a file that exists
    // but cannot be opened is an error and not taken as absent.
    const bool puanli = ::stat(DosyaAdiBaytlari(ayarYolu).constData(), &ayarBilgisi) == 0;
    if (puanli) {
        girdiler << ayarYolu;
        QFile f;
        if (!OkumakIcinAc(f, ayarYolu)) {
            HataSatiri(b.hata, QStringLiteral("okunamadı: ") + ayarYolu);
            return kCikisKullanim;
        }
        // Must come before the pool starts, which reads each case's limits and comparison from
        // these settings.
        if (const auto hata = DurumAyarlariniOku(ayarYolu, f.readAll(), durumlar)) {
            HataSatiri(b.hata, *hata);
            return kCikisKullanim;
        }
    }
    // Waits until girdiler is complete, and comes before the run, as the write would otherwise
    // replace an input.
    if (raporlu && !standarda && DosyalardanBiri(rapor, girdiler))
        return secenekler.KullanimHatasi(QStringLiteral("rapor bir diyagramın ya da durumun yerine yazılamaz: ") +
                                         rapor);

    // A report on standard output has it to itself: the summary goes to standard error.
    QTextStream &ozetAkisi = raporlu && standarda ? b.hata : b.cikti;
    Ozet ozet(ozetAkisi, diyagramlar, durumlar, puanli, secenekler.Var(farkSecenegi));
    Sayac sayac(b.hata);
    // For a finished case the pool calls ilerleme before diyagramBitti, so a count may be on the
    // terminal when a row is due; it is cleared first.
    ayarlar.diyagramBitti = [&](size_t d, const std::vector<DenetimSonucu> &sonuclar) {
        sayac.Sil();
        ozet.Satir(d, sonuclar);
    };
    ayarlar.ilerleme = [&](size_t biten, size_t toplam) { sayac.Goster(biten, toplam); };
    // Returns when no child is left; the results are indexed by diagram, then by case. The
    // callbacks above run inside this call and hold references to locals declared before it. A
    // stop signal ends the process in there, so neither total nor report follows.
    const DenetimSonuclari sonuclar = DurumlariCalistir(diyagramlar, durumlar, ayarlar);
    sayac.Sil();
    const bool hepsiGecti = ozet.Toplam();
    if (raporlu) {
        const QByteArray baytlar =
            RaporBaytlari(bicim, diyagramlar, durumlar, sonuclar, puanli, secenekler.Var(farkSecenegi));
        // A failed write outweighs the verdict: the exit code is kCikisKullanim even if all
        // diagrams passed.
        if (!(standarda ? StandartCiktiyaYaz(b.cikti, baytlar) : KayitYaz(rapor, baytlar))) {
            HataSatiri(b.hata, QStringLiteral("rapor yazılamadı: ") + rapor);
            return kCikisKullanim;
        }
    }
    return hepsiGecti ? kCikisTamam : kCikisBasarisiz;
}

}  // namespace orvanta
