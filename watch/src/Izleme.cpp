#include "watch/Izleme.h"

#include "model/Cp1254.h"
#include "model/Sayilar.h"

#include <charconv>
#include <algorithm>
#include <cmath>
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
    const auto sayi = MetniSayiyaCevir(ad.mid(p + 1, kapanis - p - 1));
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
    char buf[64];
    const auto sonuc = std::to_chars(buf, buf + sizeof buf, std::fabs(deger), std::chars_format::scientific, 14);
    const std::string_view s(buf, size_t(sonuc.ptr - buf));
    const size_t e = s.find('e');
    std::string rakamlar;
    for (size_t k = 0; k < e; ++k)
        if (s[k] != '.')
            rakamlar.push_back(s[k]);
    int us = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), us);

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

int16_t siraHesapla(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return int16_t(100 + (c - u'0'));
    for (int k = 0; k < 32; ++k) {
        if (c == kKucuk[k])
            return int16_t(2 * k + 1);
        if (c == kBuyuk[k])
            return int16_t(2 * k + 2);
    }
    const int kod = cp1254::KodDegeri(QChar(c));
    return int16_t(kod < 0 ? kSoruIsareti : kod);
}

// A name as the comparison sees it: the value at every position, and the first position
// whose value cannot be had (an index that is missing or does not convert), or -1.
struct AdDegerleri {
    std::vector<int> degerler;
    qsizetype hata = -1;
};

AdDegerleri adDegerleri(const QString &ad) {
    AdDegerleri d;
    d.degerler.resize(size_t(ad.size()));
    for (qsizetype p = 0; p < ad.size(); ++p) {
        const auto v = konumDegeri(ad, p);
        if (!v) {
            d.hata = p;
            d.degerler.resize(size_t(p));
            break;
        }
        d.degerler[size_t(p)] = *v;
    }
    return d;
}

// The comparison on precomputed values; nullopt where it reaches a position that fails.
std::optional<bool> onceMi(const AdDegerleri &a, qsizetype aUzunluk, const AdDegerleri &b, qsizetype bUzunluk) {
    const qsizetype m = std::min(aUzunluk, bUzunluk);
    for (qsizetype p = 0; p < m; ++p) {
        if (p == a.hata || p == b.hata)
            return std::nullopt;
        const int va = a.degerler[size_t(p)];
        const int vb = b.degerler[size_t(p)];
        if (va > vb)
            return false;
        if (va < vb)
            return true;
    }
    return aUzunluk <= bUzunluk;
}

}  // namespace

int16_t KarakterSirasi(QChar c) {
    // Only the code page's 256 characters have an order of their own; every other sorts as
    // '?'. Built from the code page, so a process start pays for 256 lookups, not 65,536.
    static const std::vector<int16_t> tablo = [] {
        std::vector<int16_t> t(0x10000, kSoruIsareti);
        for (int b = 0; b < 0x100; ++b) {
            const char16_t u = cp1254::Coz(QByteArray(1, char(b))).at(0).unicode();
            t[size_t(u)] = siraHesapla(u);
        }
        return t;
    }();
    return tablo[c.unicode()];
}

std::optional<bool> AdOnceMi(const QString &a, const QString &b) {
    return onceMi(adDegerleri(a), a.size(), adDegerleri(b), b.size());
}

void DegiskenleriSirala(std::vector<DegiskenSatiri> &degiskenler) {
    const int n = int(degiskenler.size()) - 1;
    if (n < 2)
        return;
    // Each name's values depend on that name alone, so they are worked out once per sort.
    std::vector<AdDegerleri> degerler(static_cast<size_t>(n));
    bool hataVar = false;
    for (int i = 0; i < n; ++i) {
        degerler[size_t(i)] = adDegerleri(degiskenler[size_t(i)].Ad);
        hataVar = hataVar || degerler[size_t(i)].hata >= 0;
    }
    const auto once = [&](int i, int j) {
        return onceMi(degerler[size_t(i)], degiskenler[size_t(i)].Ad.size(), degerler[size_t(j)],
                      degiskenler[size_t(j)].Ad.size());
    };

    // Without a failing name the comparison is a total preorder, so a table whose
    // neighbours are in order is sorted and the exchange sort would swap nothing. From the
    // second refresh of a run on that is the usual case.
    if (!hataVar) {
        bool sirali = true;
        for (int i = 0; i + 1 < n && sirali; ++i)
            sirali = *once(i, i + 1);
        if (sirali)
            return;
    }

    for (int i = 0; i <= n - 2; ++i) {
        for (int j = i + 1; j <= n - 1; ++j) {
            const auto sonuc = once(i, j);
            if (!sonuc)
                return;
            if (!*sonuc) {
                std::swap(degiskenler[size_t(i)], degiskenler[size_t(j)]);
                std::swap(degerler[size_t(i)], degerler[size_t(j)]);
            }
        }
    }
}

std::optional<QString> GorunenDeger(const QString &deger, const QLocale &yerel) {
    if (!deger.contains(u','))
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

void IzlemeIzgarasi::BoyutAyarla(int satir) { hucreler_.resize(size_t(std::max(0, satir))); }

void IzlemeIzgarasi::Doldur(const std::vector<DegiskenSatiri> &degiskenler, const QLocale &yerel) {
    const int n = int(degiskenler.size()) - 1;
    BoyutAyarla(n);
    for (int r = 0; r < n; ++r) {
        hucreler_[size_t(r)][0] = degiskenler[size_t(r)].Ad;
        if (auto gorunen = GorunenDeger(degiskenler[size_t(r)].Deger, yerel))
            hucreler_[size_t(r)][1] = std::move(*gorunen);
    }
}

}  // namespace orvanta
