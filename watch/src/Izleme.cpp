// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/Izleme.h"

#include "model/Cp1254.h"
#include "model/Sayilar.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace orvanta {
namespace {

// Lower case at 2k - 1, upper case at 2k, k the letter's place; dotless ı pairs with I and
// dotted i with İ, as Turkish writes them.
constexpr char16_t kKucuk[32] = {u'a', u'b', u'c', u'ç', u'd', u'e', u'f', u'g', u'ğ', u'h', u'ı',
                                 u'i', u'j', u'k', u'l', u'm', u'n', u'o', u'ö', u'p', u'q', u'r',
                                 u's', u'ş', u't', u'u', u'ü', u'v', u'w', u'x', u'y', u'z'};
constexpr char16_t kBuyuk[32] = {u'A', u'B', u'C', u'Ç', u'D', u'E', u'F', u'G', u'Ğ', u'H', u'I',
                                 u'İ', u'J', u'K', u'L', u'M', u'N', u'O', u'Ö', u'P', u'Q', u'R',
                                 u'S', u'Ş', u'T', u'U', u'Ü', u'V', u'W', u'X', u'Y', u'Z'};

constexpr int kSoruIsareti = 63;

// The value at position p of a name: an index after "(", or the character's rank.
std::optional<int> konumDegeri(const QString &ad, qsizetype p) {
    if (ad[p] != u'(')
        return KarakterSirasi(ad[p]);
    const qsizetype kapanis = ad.indexOf(u')', p + 1);
    if (kapanis < 0)
        return std::nullopt;
    // The usual index, a few digits with or without a minus, reads the same in every locale.
    const QStringView metin = QStringView(ad).sliced(p + 1, kapanis - p - 1);
    const bool eksi = !metin.isEmpty() && metin.front() == u'-';
    if (const qsizetype basamak = metin.size() - (eksi ? 1 : 0); basamak >= 1 && basamak <= 9) {
        int deger = 0;
        bool rakamlar = true;
        for (const QChar c : metin.sliced(eksi ? 1 : 0)) {
            if (c < u'0' || c > u'9') {
                rakamlar = false;
                break;
            }
            deger = deger * 10 + (c.unicode() - u'0');
        }
        if (rakamlar) {
            if (eksi)
                deger = -deger;
            if (deger < -32768 || deger > 32767)
                return std::nullopt;
            return deger;
        }
    }
    const auto sayi = MetniSayiyaCevir(metin.toString());
    if (!sayi)
        return std::nullopt;
    const auto indeks = Tamsayi16(*sayi);
    if (!indeks)
        return std::nullopt;
    return *indeks;
}

// The 15 significant digits of a value rounded half away from zero to three decimals, as
// digit text (no sign) with the three decimals last.
std::string ucOndalik(double deger) {
    const OnBesBasamak basamaklar = OnBesBasamagaAyir(deger);
    const std::string &rakamlar = basamaklar.rakamlar;
    const int us = basamaklar.us;

    // Place the digits so that the value is rakamlar × 10^(us - 14), then keep three decimals.
    const int kaydir = us - 14 + 3;  // digits × 10^kaydir thousandths
    std::string binde;
    bool yukari = false;
    if (kaydir >= 0) {
        binde = rakamlar + std::string(size_t(kaydir), '0');
    } else {
        const size_t at = size_t(-kaydir);
        if (at > rakamlar.size()) {
            binde.assign(1, '0');
        } else {
            binde = rakamlar.substr(0, rakamlar.size() - at);
            yukari = rakamlar[rakamlar.size() - at] >= '5';
        }
        if (binde.empty())
            binde.assign(1, '0');
    }
    if (yukari) {
        int i = int(binde.size()) - 1;
        while (i >= 0 && binde[size_t(i)] == '9')
            binde[size_t(i--)] = '0';
        if (i < 0)
            binde = '1' + binde;
        else
            ++binde[size_t(i)];
    }
    if (binde.size() < 4)
        binde = std::string(4 - binde.size(), '0') + binde;
    return binde;
}

}  // namespace

namespace {

// A name as the comparison sees it: the value at every position, and the first position
// whose value cannot be had (an index that is missing or does not convert), or -1.
struct AdDegerleri {
    // Names are short: their values are kept without a block of their own.
    QVarLengthArray<int, 24> degerler;
    qsizetype hata = -1;
    qsizetype uzunluk = 0;  // of the name
};
// The names a sort step works out: mostly a row or two added, kept without a block of their own.
using AdDegerListesi = QVarLengthArray<AdDegerleri, 8>;

AdDegerleri adDegerleri(const QString &ad) {
    AdDegerleri d;
    d.uzunluk = ad.size();
    d.degerler.resize(ad.size());
    for (qsizetype p = 0; p < ad.size(); ++p) {
        const auto v = konumDegeri(ad, p);
        if (!v) {
            d.hata = p;
            d.degerler.resize(p);
            break;
        }
        d.degerler[p] = *v;
    }
    return d;
}

// The comparison on precomputed values; nullopt where it reaches a position that fails.
std::optional<bool> onceMi(const AdDegerleri &a, const AdDegerleri &b) {
    const qsizetype aUzunluk = a.uzunluk;
    const qsizetype bUzunluk = b.uzunluk;
    const qsizetype m = std::min(aUzunluk, bUzunluk);
    for (qsizetype p = 0; p < m; ++p) {
        if (p == a.hata || p == b.hata)
            return std::nullopt;
        const int va = a.degerler[p];
        const int vb = b.degerler[p];
        if (va > vb)
            return false;
        if (va < vb)
            return true;
    }
    return aUzunluk <= bUzunluk;
}

}  // namespace

namespace {

// The order of the code page's characters: a letter by its place, a digit after every letter,
// any other by its code page value. Those below U+0100 by the character, the few above it
// (the Turkish letters, the punctuation of 80..9F) in a short list; every other sorts as '?'.
struct SiraTablosu {
    std::array<int16_t, 0x100> alt{};
    std::array<std::pair<char16_t, int16_t>, 64> ust{};
    size_t ustSayisi = 0;

    SiraTablosu() {
        alt.fill(kSoruIsareti);
        for (int b = 0; b < 0x100; ++b)
            ayarla(cp1254::Karakter(static_cast<unsigned char>(b)), int16_t(b));
        for (char16_t c = u'0'; c <= u'9'; ++c)
            ayarla(c, int16_t(100 + (c - u'0')));
        for (int k = 0; k < 32; ++k) {
            ayarla(kKucuk[k], int16_t(2 * k + 1));
            ayarla(kBuyuk[k], int16_t(2 * k + 2));
        }
    }
    void ayarla(char16_t c, int16_t sira) {
        if (c < 0x100) {
            alt[c] = sira;
            return;
        }
        for (size_t i = 0; i < ustSayisi; ++i)
            if (ust[i].first == c) {
                ust[i].second = sira;
                return;
            }
        ust[ustSayisi++] = {c, sira};
    }
};

}  // namespace

int16_t KarakterSirasi(QChar c) {
    static const SiraTablosu tablo;
    const char16_t u = c.unicode();
    if (u < 0x100)
        return tablo.alt[u];
    for (size_t i = 0; i < tablo.ustSayisi; ++i)
        if (tablo.ust[i].first == u)
            return tablo.ust[i].second;
    return kSoruIsareti;
}

std::optional<bool> AdOnceMi(const QString &a, const QString &b) { return onceMi(adDegerleri(a), adDegerleri(b)); }

namespace {

// The exchange sort as described, every pair compared as AdOnceMi compares them, with each
// name's values worked out once per sort. With kisayol, a table whose neighbours are in order
// is left as it is: without a failing name the comparison is a total preorder, so such a
// table is sorted and the exchange sort would swap nothing. True when no name fails.
template <typename AdAl, typename TakasEt> bool onHesapliSirala(int n, AdAl ad, TakasEt takas, bool kisayol) {
    std::vector<AdDegerleri> degerler(static_cast<size_t>(std::max(0, n)));
    bool hataVar = false;
    for (int i = 0; i < n; ++i) {
        degerler[size_t(i)] = adDegerleri(ad(i));
        hataVar = hataVar || degerler[size_t(i)].hata >= 0;
    }
    if (n < 2)
        return !hataVar;
    const auto once = [&](int i, int j) { return onceMi(degerler[size_t(i)], degerler[size_t(j)]); };
    if (kisayol && !hataVar) {
        bool sirali = true;
        for (int i = 0; i + 1 < n && sirali; ++i)
            sirali = *once(i, i + 1);
        if (sirali)
            return true;
    }
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = i + 1; j <= n - 1; ++j) {
            const auto sonuc = once(i, j);
            if (!sonuc)
                return false;
            if (!*sonuc) {
                takas(i, j);
                std::swap(degerler[size_t(i)], degerler[size_t(j)]);
            }
        }
    }
    return !hataVar;
}

// a sorts strictly before b (no name of the two fails).
bool kesinOnce(const AdDegerleri &a, const AdDegerleri &b) { return !*onceMi(b, a); }

// The same against a name of the table that does not fail, its values worked out only as far
// as the comparison reads them.
bool kesinOnce(const AdDegerleri &a, const QString &b) {
    const qsizetype m = std::min(a.uzunluk, b.size());
    for (qsizetype p = 0; p < m; ++p) {
        const int va = a.degerler[p];
        const int vb = *konumDegeri(b, p);
        if (vb != va)
            return vb > va;
    }
    return !(b.size() <= a.uzunluk);
}

// Above this many rows added since the last sort, the order is worked out by sorting when
// no two names compare equal: the exchange sort can only end in that one order then.
constexpr int kCokYeniSatir = 32;

// Rows [0, k) were found in order and none of the table's names fails; the rows from k on
// were added since. Does exactly what the exchange sort does to such a table, without the
// passes that would compare and swap nothing. A pass i compares row i with every later row
// and swaps whenever the later one sorts strictly before; the rows between i and k still
// hold their sorted names then, so only the added rows can be swapped in. A pass before the
// first row that some added row sorts strictly before swaps nothing at all.
void eklenenleriYerlestir(DegiskenTablosu &tablo, int n, int k, AdDegerListesi &eklenen) {
    const auto satirDegeri = [&tablo](int i) { return adDegerleri(tablo.Ad(i)); };
    qsizetype enKucuk = 0;
    for (qsizetype e = 1; e < eklenen.size(); ++e)
        if (kesinOnce(eklenen[e], eklenen[enKucuk]))
            enKucuk = e;
    // The first sorted row the smallest added one sorts strictly before. Rows are mostly added
    // near the end of the order, so the search steps back from the end in doubling steps
    // before it halves.
    const auto onunde = [&](int satir) { return kesinOnce(eklenen[enKucuk], tablo.Ad(satir)); };
    int bas = 0;
    int son = k;
    for (int adim = 1; son - adim >= 0; adim *= 2) {
        if (!onunde(son - adim)) {
            bas = son - adim + 1;
            break;
        }
        son -= adim;
    }
    while (bas < son) {
        const int orta = bas + (son - bas) / 2;
        if (onunde(orta))
            son = orta;
        else
            bas = orta + 1;
    }
    const int ilkGecis = bas;

    // The values of rows ilkGecis .. n - 1, kept in step with the swaps.
    AdDegerListesi degerler(n - ilkGecis);
    for (int i = ilkGecis; i < k; ++i)
        degerler[size_t(i - ilkGecis)] = satirDegeri(i);
    std::move(eklenen.begin(), eklenen.end(), degerler.begin() + (k - ilkGecis));
    const auto deger = [&](int i) -> AdDegerleri & { return degerler[size_t(i - ilkGecis)]; };
    for (int i = ilkGecis; i <= n - 2; ++i)
        for (int j = std::max(i + 1, k); j <= n - 1; ++j)
            if (kesinOnce(deger(j), deger(i))) {
                tablo.Takas(i, j);
                std::swap(deger(i), deger(j));
            }
}

// With no two names equal in the comparison, the one order the exchange sort can end in:
// computed by sorting and put in place by swaps. False (nothing changed) when two are equal.
bool esitsizseSirala(DegiskenTablosu &tablo, int n) {
    std::vector<AdDegerleri> degerler(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        degerler[size_t(i)] = adDegerleri(tablo.Ad(i));
    std::vector<int> sira(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        sira[size_t(i)] = i;
    std::stable_sort(sira.begin(), sira.end(),
                     [&](int a, int b) { return kesinOnce(degerler[size_t(a)], degerler[size_t(b)]); });
    for (int p = 0; p + 1 < n; ++p)
        if (!kesinOnce(degerler[size_t(sira[size_t(p)])], degerler[size_t(sira[size_t(p + 1)])]))
            return false;
    // Row sira[p] goes to place p; nerede follows where each original row stands now.
    std::vector<int> nerede(static_cast<size_t>(n));
    std::vector<int> kimde(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        nerede[size_t(i)] = kimde[size_t(i)] = i;
    for (int p = 0; p < n; ++p) {
        const int q = nerede[size_t(sira[size_t(p)])];
        if (q == p)
            continue;
        tablo.Takas(p, q);
        const int simdiP = kimde[size_t(p)];
        kimde[size_t(p)] = sira[size_t(p)];
        kimde[size_t(q)] = simdiP;
        nerede[size_t(sira[size_t(p)])] = p;
        nerede[size_t(simdiP)] = q;
    }
    return true;
}

}  // namespace

void DegiskenleriSirala(std::vector<DegiskenSatiri> &degiskenler) {
    const int n = int(degiskenler.size()) - 1;
    const auto ad = [&](int i) -> const QString & { return degiskenler[size_t(i)].Ad; };
    const auto takas = [&](int i, int j) { std::swap(degiskenler[size_t(i)], degiskenler[size_t(j)]); };
    onHesapliSirala(n, ad, takas, true);
}

void DegiskenleriSirala(DegiskenTablosu &tablo, SiraBilgisi &bilgi) {
    DegiskenleriSirala(tablo, bilgi, OndalikAyraci(QLocale()));
}

void DegiskenleriSirala(DegiskenTablosu &tablo, SiraBilgisi &bilgi, const QString &ayrac) {
    const int n = int(tablo.size()) - 1;
    const auto ad = [&](int i) -> const QString & { return tablo.Ad(i); };
    const auto takas = [&](int i, int j) { tablo.Takas(i, j); };
    if (n < 1)
        return;
    // Indices in names are read in the default locale, so an order found among names with an
    // index holds for its decimal separator only.
    int k = int(std::min<qsizetype>(bilgi.SiraliSatirlar(tablo), n));
    const QString bilinenAyrac = bilgi.Ayrac(tablo);
    if (k == n && bilinenAyrac.isEmpty())
        return;  // nothing added since the rows were found in order
    if (!bilinenAyrac.isEmpty() && bilinenAyrac != ayrac)
        k = 0;
    if (k == n)
        return;

    bool indeksVar = k > 0 && !bilinenAyrac.isEmpty();
    AdDegerListesi eklenen(n - k);
    for (int i = k; i < n; ++i) {
        eklenen[size_t(i - k)] = adDegerleri(tablo.Ad(i));
        if (eklenen[size_t(i - k)].hata >= 0) {
            // A failing name ends the sort somewhere; the next one starts over.
            onHesapliSirala(n, ad, takas, true);
            bilgi.Bildir(tablo, 0, QString());
            return;
        }
        indeksVar = indeksVar || tablo.Ad(i).contains(u'(');
    }
    if (n - k <= kCokYeniSatir || !esitsizseSirala(tablo, n))
        eklenenleriYerlestir(tablo, n, k, eklenen);
    bilgi.Bildir(tablo, n, indeksVar ? ayrac : QString());
}

void DegiskenleriSirala(DegiskenTablosu &tablo) {
    SiraBilgisi bilgi;
    DegiskenleriSirala(tablo, bilgi);
}

std::optional<QString> GorunenDeger(const QString &deger, const QLocale &yerel) {
    // Values are short: a plain scan beats the library's search here.
    if (std::find(deger.cbegin(), deger.cend(), u',') == deger.cend())
        return deger;
    const auto sayi = MetniSayiyaCevir(deger, yerel);
    if (!sayi)
        return std::nullopt;
    const std::string binde = ucOndalik(*sayi);
    const std::string tam = binde.substr(0, binde.size() - 3);
    const std::string ondalik = binde.substr(binde.size() - 3);

    QString metin;
    const bool sifir = binde.find_first_not_of('0') == std::string::npos;
    if (*sayi < 0 && !sifir)
        metin += yerel.negativeSign();
    const QString grup = yerel.groupSeparator();
    for (size_t i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            metin += grup;
        metin += QChar(tam[i]);
    }
    metin += yerel.decimalPoint();
    metin += QString::fromLatin1(ondalik.data(), qsizetype(ondalik.size()));
    return metin;
}

void IzlemeIzgarasi::boyutuDegistir(int satir) { hucreler_.resize(size_t(std::max(0, satir))); }

void IzlemeIzgarasi::BoyutAyarla(int satir) {
    boyutuDegistir(satir);
    kaynak_ = nullptr;
    hepsiYazildi_ = true;
    yazilanlar_.clear();
}

bool IzlemeIzgarasi::YazilanSatirlariAl(std::vector<int> &satirlar) {
    const bool tek = !hepsiYazildi_;
    satirlar.swap(yazilanlar_);
    yazilanlar_.clear();
    hepsiYazildi_ = false;
    return tek;
}

void IzlemeIzgarasi::yazildi(int satir) {
    if (!hepsiYazildi_) {
        if (yazilanlar_.size() < hucreler_.size())
            yazilanlar_.push_back(satir);
        else
            hepsiYazildi_ = true;
    }
}

void IzlemeIzgarasi::Esitle(const IzlemeIzgarasi &diger) {
    // Texts that share their characters are equal without reading them.
    const auto ayni = [](const QString &a, const QString &b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    const size_t eski = hucreler_.size();
    boyutuDegistir(diger.SatirSayisi());
    for (size_t r = 0; r < hucreler_.size(); ++r) {
        std::array<QString, 2> &hucre = hucreler_[r];
        const std::array<QString, 2> &yeni = diger.hucreler_[r];
        if (r < eski && ayni(hucre[0], yeni[0]) && ayni(hucre[1], yeni[1]))
            continue;
        hucre = yeni;
        yazildi(int(r));
    }
    kaynak_ = diger.kaynak_;
    kaynakNesli_ = diger.kaynakNesli_;
    kaynakSirasi_ = diger.kaynakSirasi_;
    kaynakYereli_ = diger.kaynakYereli_;
}

void IzlemeIzgarasi::satiriYaz(int satir, const QString &ad, const QString &deger, const QLocale &yerel) {
    yazildi(satir);
    std::array<QString, 2> &hucre = hucreler_[size_t(satir)];
    if (hucre[0].constData() != ad.constData() || hucre[0].size() != ad.size())
        hucre[0] = ad;
    QString &hucreDegeri = hucre[1];
    if (std::find(deger.cbegin(), deger.cend(), u',') == deger.cend()) {
        // Shows as it is. Its characters go into the cell's own buffer rather than sharing
        // the value's, so that the next write of the value can reuse that buffer.
        if (hucreDegeri.isDetached() && !deger.isEmpty()) {
            if (hucreDegeri.size() != deger.size())
                hucreDegeri.resize(deger.size());
            std::copy(deger.cbegin(), deger.cend(), hucreDegeri.begin());
        } else {
            hucreDegeri = deger;
        }
    } else if (auto gorunen = GorunenDeger(deger, yerel))
        hucreDegeri = std::move(*gorunen);
}

void IzlemeIzgarasi::Doldur(const std::vector<DegiskenSatiri> &degiskenler, const QLocale &yerel) {
    const int n = int(degiskenler.size()) - 1;
    BoyutAyarla(n);
    for (int r = 0; r < n; ++r)
        satiriYaz(r, degiskenler[size_t(r)].Ad, degiskenler[size_t(r)].Deger, yerel);
}

void IzlemeIzgarasi::NoktadanDoldur(const DegiskenTablosu &tablo, uint64_t sira, qsizetype satirlar,
                                    const QLocale &yerel) {
    const int n = int(satirlar) - 1;
    if (kaynak_ == &tablo && kaynakNesli_ == tablo.Nesil() && kaynakYereli_ == yerel &&
        tablo.DegisenSatirlar(kaynakSirasi_, sira, degisenler_)) {
        boyutuDegistir(n);
        for (const qsizetype r : degisenler_)
            if (r < n)
                satiriYaz(int(r), tablo.Ad(r), tablo.NoktadakiDeger(r), yerel);
    } else {
        std::vector<DegiskenSatiri> satirlar_(size_t(std::max(0, n + 1)));
        for (int r = 0; r < n; ++r)
            satirlar_[size_t(r)] = {tablo.Ad(r), tablo.NoktadakiDeger(r)};
        Doldur(satirlar_, yerel);
    }
    kaynak_ = &tablo;
    kaynakNesli_ = tablo.Nesil();
    kaynakSirasi_ = sira;
    kaynakYereli_ = yerel;
}

void ErtelenenIzleme::doldur(const DegiskenTablosu &tablo) {
    if (bekleyen_ && tablo_ == &tablo)
        izgara_.NoktadanDoldur(tablo, tablo.NoktaSirasi(), satirlar_, yerel_);
    bekleyen_ = false;
}

void ErtelenenIzleme::yenile(DegiskenTablosu &tablo) {
    // A value that may keep a cell's text was written since the last refresh: the content
    // that refresh left is made now, from the values it saw.
    if (tablo.VirgulluYazimlar() != virgulluYazimlar_)
        doldur(tablo);
    DegiskenleriSirala(tablo, siraBilgisi_, ayrac_);
    tablo.YenilemeNoktasi();
    bekleyen_ = true;
    tablo_ = &tablo;
    satirlar_ = qsizetype(tablo.size());
    virgulluYazimlar_ = tablo.VirgulluYazimlar();
    if (tablo.VirgulluSatirlar() > 0)
        doldur(tablo);
}

const IzlemeIzgarasi &ErtelenenIzleme::Izgara(const DegiskenTablosu &tablo) {
    doldur(tablo);
    return izgara_;
}

void IzlemeIzgarasi::Doldur(const DegiskenTablosu &tablo, const QLocale &yerel) {
    // A row nothing wrote to since it was filled would be filled with the same cells again.
    const bool ayniYerel = kaynakYereli_ == yerel;
    if (kaynak_ == &tablo && kaynakNesli_ == tablo.Nesil() && ayniYerel &&
        tablo.DegisenSatirlar(kaynakSirasi_, degisenler_)) {
        const int n = int(tablo.size()) - 1;
        boyutuDegistir(n);
        for (const qsizetype r : degisenler_)
            if (r < n) {
                tablo.DegerYaz(r, yazi_);
                satiriYaz(int(r), tablo.Ad(r), yazi_, yerel);
            }
    } else {
        Doldur(tablo.Satirlar(), yerel);
    }
    kaynak_ = &tablo;
    kaynakNesli_ = tablo.Nesil();
    kaynakSirasi_ = tablo.DegisiklikSayisi();
    if (!ayniYerel)
        kaynakYereli_ = yerel;
}

}  // namespace orvanta
