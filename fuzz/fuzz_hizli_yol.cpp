// SPDX-License-Identifier: GPL-3.0-or-later
// The run of the parsed forms against the plain reading of the language (fuzz/duz): a diagram
// and its answers, read from the input, run both ways, in a comma and in a point locale.
// Everything a user could see must come out the same, byte for byte: the output boxes, the
// log, the watch rows at the end and how the run ended; the watch rows of every refresh on
// the way must agree in their 64-bit digest. The forms run a third time with the watch the
// headless runner keeps (ErtelenenIzleme), whose content at the end must be the one every
// refresh filled, and a fourth time with that watch and the host granting steps the run takes
// by itself (SessizAdimlar): everything but the refreshes it no longer sees must be the same,
// and the refreshes it counts (seen, and taken by the run: alinan, yenilenen) as many as the
// others saw, which is what a window's step back counts on.
//
// The input is lines. A line starting with "?" is an answer to the next input box. Any other
// line is a shape: its kind as a digit 1 to 6 (terminal, input, assignment, loop, decision,
// output), its next and its branch link as letters ("a" is shape 0, "-" none), then its text,
// where "|" stands for a line break. Shape 0 is the start.
#include "interpreter/Calistirma.h"
#include "model/Diyagram.h"
#include "DuzOkuma.h"
#include "watch/Izleme.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

namespace {

using namespace orvanta;

// More steps and variables than any seed needs. The plain sort is quadratic, so the budget
// and the bound on the table keep each input within a fraction of a second; both end the
// run the same way on both paths.
constexpr long kAdimButcesi = 500;
constexpr size_t kEnCokSatir = 200;

// Everything the run shows, written down as it happens.
class KayitSunucusu final : public CalismaSunucusu {
public:
    KayitSunucusu(Durum &durum, std::deque<QString> cevaplar, bool ertele, bool sessiz = false)
        : ertele_(ertele), sessiz_(sessiz), durum_(durum), cevaplar_(std::move(cevaplar)) {}

    void MesajYaz(const QString &metin) override { kayit << QStringLiteral("log ") + metin; }
    void IzlemeGuncelle(int16_t indeks) override {
        say();
        ++yenilemeler_;
        if (indeks > 0)
            durum_.SeciliNesne = indeks;
        if (ertele_) {
            ertelenen.Yenile(durum_.Degiskenler);
            if (!sessiz_) {
                kayit << QStringLiteral("watch %1").arg(indeks);
                return;
            }
            // Grants of 1 to 7 steps, so that the run's own steps and the host's interleave
            // at every place of a loop body.
            if (ertelenen.HizliYenilenir(durum_.Degiskenler) && durum_.Degiskenler.size() <= kEnCokSatir)
                izin_.Ver(durum_.Degiskenler, std::min<long>(kalanAdim_, 1 + (++izinler_ % 7)));
            else
                izin_.Geri();
            return;
        }
        DegiskenleriSirala(durum_.Degiskenler, sira);
        izgara.Doldur(durum_.Degiskenler);
        // Every row of every refresh goes into one digest; the rows at the end are kept whole.
        izle(QString::number(indeks));
        for (int r = 0; r < izgara.SatirSayisi(); ++r) {
            izle(izgara.Hucre(r, 0));
            izle(izgara.Hucre(r, 1));
        }
        kayit << QStringLiteral("watch %1 %2").arg(indeks).arg(ozet, 0, 16);
    }
    Girdi GirdiIste(const QString &istem, const QString &) override {
        say();
        kayit << QStringLiteral("ask ") + istem;
        if (cevaplar_.empty())
            return {Girdi::Tur::Bitti, {}};
        Girdi g{Girdi::Tur::Cevap, cevaplar_.front()};
        cevaplar_.pop_front();
        return g;
    }
    void CiktiGoster(const QString &metin, const QString &) override { kayit << QStringLiteral("out ") + metin; }
    void AdimDugmesiEtkin(bool) override {}
    void DugmeleriAyarla(bool) override {}
    bool AdimaIzinVar() override {
        say();
        return kalanAdim_-- > 0 && durum_.Degiskenler.size() <= kEnCokSatir;
    }
    SessizAdimlar *SessizAdimlari() override { return sessiz_ ? &izin_ : nullptr; }
    long long Yenilemeler() {
        say();
        return yenilemeler_;
    }

    QStringList kayit;
    IzlemeIzgarasi izgara;
    SiraBilgisi sira;
    ErtelenenIzleme ertelenen{QLocale()};
    const bool ertele_;
    const bool sessiz_;

private:
    // The steps the run took by itself, counted against the budget.
    void say() {
        const long long alinan = std::exchange(izin_.alinan, 0);
        kalanAdim_ -= long(alinan);
        yenilemeler_ += alinan + std::exchange(izin_.yenilenen, 0);
    }

    // FNV-1a over the cells, each closed by a character no cell holds.
    void izle(const QString &metin) {
        for (const QChar c : metin)
            ozet = (ozet ^ c.unicode()) * 0x100000001b3ULL;
        ozet = (ozet ^ 0xffffU) * 0x100000001b3ULL;
    }
    quint64 ozet = 0xcbf29ce484222325ULL;
    Durum &durum_;
    std::deque<QString> cevaplar_;
    long kalanAdim_ = kAdimButcesi;
    SessizAdimlar izin_;
    long izinler_ = 0;
    long long yenilemeler_ = 0;
};

int16_t bag(QChar c) { return c >= u'a' && c <= u'z' ? int16_t(c.unicode() - u'a') : int16_t(-1); }

struct Girdiler {
    Nesneler nesneler;
    std::deque<QString> cevaplar;
};

Girdiler oku(const QString &metin) {
    Girdiler g;
    DiyagramiBosalt(g.nesneler);
    int16_t y = 10;
    for (const QString &satir : metin.split(u'\n')) {
        if (satir.startsWith(u'?')) {
            g.cevaplar.push_back(satir.mid(1));
            continue;
        }
        if (satir.size() < 3 || satir[0] < u'1' || satir[0] > u'6' || SekilSayisi(g.nesneler) >= 26)
            continue;
        Nesne n;
        n.Tip = satir[0].unicode() - u'0';
        n.Sonraki = bag(satir[1]);
        n.Dal = bag(satir[2]);
        n.Icerik = satir.mid(3).replace(u'|', QStringLiteral("\r\n"));
        n.X = 10;
        n.Y = y;
        y = int16_t(y + 30);
        SekilEkle(g.nesneler, n);
    }
    return g;
}

// Sessiz: the deferred watch with the run taking the steps it is granted by itself, so its
// refreshes are not all seen.
enum class Yol { Formlar, Ertelenen, Sessiz, Duz };

QStringList calistir(const Girdiler &g, const QLocale &yerel, Yol yol) {
    const bool hizli = yol != Yol::Duz;
    QLocale::setDefault(yerel);  // the watch reads indices and shows values in it
    Durum d;
    d.Olcek = 1;
    d.SeciliNesne = -1;
    d.SurekliMod = true;
    d.Nesneler = g.nesneler;
    DegiskenleriSifirla(d);
    KayitSunucusu sunucu(d, g.cevaplar, yol == Yol::Ertelenen || yol == Yol::Sessiz, yol == Yol::Sessiz);
    AkisSonucu sonuc;
    if (hizli) {
        Calistirici c(d, sunucu, yerel);
        sonuc = AkisiCalistir(c);
    } else {
        duz::Calistirici c(d, sunucu, yerel);
        sonuc = duz::AkisiCalistir(c);
    }
    sunucu.kayit << QStringLiteral("end %1 %2 %3 selected %4 loops %5")
                        .arg(int(sonuc.bitis))
                        .arg(sonuc.kod)
                        .arg(sonuc.nesne)
                        .arg(d.SeciliNesne)
                        .arg(d.DonguYigini.size());
    sunucu.kayit << QStringLiteral("refreshes %1").arg(sunucu.Yenilemeler());
    for (const DegiskenSatiri &s : d.Degiskenler)
        sunucu.kayit << QStringLiteral("row ") + s.Ad + u'=' + s.Deger;
    const IzlemeIzgarasi &izgara =
        yol == Yol::Ertelenen || yol == Yol::Sessiz ? sunucu.ertelenen.Izgara(d.Degiskenler) : sunucu.izgara;
    for (int r = 0; r < izgara.SatirSayisi(); ++r)
        sunucu.kayit << QStringLiteral("cell ") + izgara.Hucre(r, 0) + u'=' + izgara.Hucre(r, 1);
    return sunucu.kayit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const Girdiler g = oku(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QLocale varsayilan;
    for (const QLocale &yerel :
         {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QStringList hizli = calistir(g, yerel, Yol::Formlar);
        const QStringList duz = calistir(g, yerel, Yol::Duz);
        QStringList ozetsiz = hizli;
        for (QString &satir : ozetsiz)
            if (satir.startsWith(QStringLiteral("watch ")))
                satir = satir.section(u' ', 0, 1);
        if (calistir(g, yerel, Yol::Ertelenen) != ozetsiz) {
            std::fprintf(stderr, "the deferred watch differs\n");
            std::abort();
        }
        QStringList izsiz;
        for (const QString &satir : ozetsiz)
            if (!satir.startsWith(QStringLiteral("watch ")))
                izsiz << satir;
        if (calistir(g, yerel, Yol::Sessiz) != izsiz) {
            std::fprintf(stderr, "the run's own steps differ\n");
            std::abort();
        }
        if (hizli != duz) {
            for (qsizetype i = 0; i < std::max(hizli.size(), duz.size()); ++i) {
                const QString a = i < hizli.size() ? hizli[i] : QString();
                const QString b = i < duz.size() ? duz[i] : QString();
                if (a != b) {
                    std::fprintf(stderr, "forms: %s\nplain: %s\n", qPrintable(a), qPrintable(b));
                    break;
                }
            }
            std::abort();
        }
    }
    QLocale::setDefault(varsayilan);
    return 0;
}
