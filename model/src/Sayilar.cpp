// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Sayilar.h"

#include "model/Metin.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace orvanta {
namespace {

bool rakam(QChar c) { return c >= u'0' && c <= u'9'; }

// strtod follows LC_NUMERIC, which QCoreApplication sets from the user's environment;
// the text handed to it is already in C form, so parse it under the C locale.
locale_t cYereli() {
    static const locale_t yerel = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return yerel;
}

}  // namespace

// Asking the system locale for it is slow enough to show in a run, so the answer for the
// locale asked last is kept.
const QString &OndalikAyraci(const QLocale &yerel) {
    thread_local QLocale sonYerel = QLocale::c();
    thread_local QString sonAyrac = QLocale::c().decimalPoint();
    if (!(yerel == sonYerel)) {
        sonYerel = yerel;
        sonAyrac = yerel.decimalPoint();
    }
    return sonAyrac;
}

namespace {

// Checks the form and rewrites the text in C form ("-12.5e+3"); empty when not numeric.
// Short numbers fit std::string's own buffer, so most conversions allocate nothing.
std::string cBicimi(QStringView metin, QStringView ayrac) {
    metin = BosluklariKirp(metin);
    const qsizetype son = metin.size();
    qsizetype i = 0;

    std::string c;
    c.reserve(size_t(son - i + 2));
    if (i < son && (metin[i] == u'+' || metin[i] == u'-'))
        c.push_back(metin[i++] == u'-' ? '-' : '+');

    int rakamSayisi = 0;
    bool ayracGoruldu = false;
    while (i < son) {
        if (rakam(metin[i])) {
            c.push_back(char(metin[i].unicode()));
            ++rakamSayisi;
            ++i;
        } else if (!ayracGoruldu && !ayrac.isEmpty() && metin.sliced(i).startsWith(ayrac)) {
            c.push_back('.');
            ayracGoruldu = true;
            i += ayrac.size();
        } else {
            break;
        }
    }
    if (rakamSayisi == 0)
        return {};

    if (i < son && (metin[i] == u'e' || metin[i] == u'E')) {
        c.push_back('e');
        ++i;
        if (i < son && (metin[i] == u'+' || metin[i] == u'-'))
            c.push_back(metin[i++] == u'-' ? '-' : '+');
        int usRakami = 0;
        while (i < son && rakam(metin[i])) {
            c.push_back(char(metin[i].unicode()));
            ++usRakami;
            ++i;
        }
        if (usRakami == 0)
            return {};
    }
    if (i != son)
        return {};
    return c;
}

// QString::number's digits, two at a time, without its trip through the locale machinery.
// Written into hedef, whose buffer is reused when no other text shares it: a value written
// again and again then allocates nothing.
void tamsayiMetniYaz(long long sayi, QString &hedef) {
    static constexpr char kIkiRakam[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char16_t buf[24];
    char16_t *const son = buf + std::size(buf);
    char16_t *p = son;
    unsigned long long kalan =
        sayi < 0 ? 0ULL - static_cast<unsigned long long>(sayi) : static_cast<unsigned long long>(sayi);
    while (kalan >= 100) {
        const unsigned iki = unsigned(kalan % 100) * 2;
        kalan /= 100;
        *--p = char16_t(kIkiRakam[iki + 1]);
        *--p = char16_t(kIkiRakam[iki]);
    }
    if (kalan >= 10) {
        *--p = char16_t(kIkiRakam[kalan * 2 + 1]);
        *--p = char16_t(kIkiRakam[kalan * 2]);
    } else {
        *--p = char16_t(u'0' + kalan);
    }
    if (sayi < 0)
        *--p = u'-';
    const qsizetype uzunluk = qsizetype(son - p);
    if (!hedef.isDetached()) {
        hedef = QString(reinterpret_cast<const QChar *>(p), uzunluk);
        return;
    }
    if (hedef.size() != uzunluk)
        hedef.resize(uzunluk);
    std::copy(p, son, reinterpret_cast<char16_t *>(hedef.data()));
}

QString kesirliMetin(double deger, QStringView ayrac);

}  // namespace

std::optional<double> MetniSayiyaCevir(const QString &metin, const QLocale &yerel) {
    return MetniSayiyaCevir(QStringView(metin), QStringView(OndalikAyraci(yerel)));
}

std::optional<double> MetniSayiyaCevir(QStringView metin, QStringView ayrac) {
    const std::string c = cBicimi(metin, ayrac);
    if (c.empty())
        return std::nullopt;
    // Whole numbers of up to 15 digits, the usual case, are exact without strtod.
    if (c.size() <= 16 && c.find_first_of(".e") == std::string::npos) {
        size_t k = (c[0] == '-' || c[0] == '+') ? 1 : 0;
        if (c.size() - k <= 15) {
            long long tam = 0;
            for (; k < c.size(); ++k)
                tam = tam * 10 + (c[k] - '0');
            return c[0] == '-' ? -double(tam) : double(tam);
        }
    }
    errno = 0;
    char *son = nullptr;
    const double deger = strtod_l(c.c_str(), &son, cYereli());
    if (son != c.c_str() + c.size() || !std::isfinite(deger))
        return std::nullopt;
    // ERANGE with a finite result is an underflow: a tiny number is still a number.
    return deger;
}

OnBesBasamak OnBesBasamagaAyir(double deger) {
    // to_chars is locale-independent and correctly rounded: -d.dddddddddddddde±X.
    char buf[64];
    const auto sonuc = std::to_chars(buf, buf + sizeof buf, deger, std::chars_format::scientific, 14);
    const std::string_view s(buf, size_t(sonuc.ptr - buf));
    OnBesBasamak b;
    b.eksi = s.front() == '-';
    const size_t e = s.find('e');
    for (size_t k = b.eksi ? 1 : 0; k < e; ++k)
        if (s[k] != '.')
            b.rakamlar.push_back(s[k]);
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), b.us);
    return b;
}

bool SayisalMi(const QString &metin, const QLocale &yerel) { return MetniSayiyaCevir(metin, yerel).has_value(); }

QString SayiyiMetneCevir(double deger, const QLocale &yerel) {
    return SayiyiMetneCevir(deger, QStringView(OndalikAyraci(yerel)));
}

QString SayiyiMetneCevir(double deger, QStringView ayrac) {
    if (!std::isfinite(deger))
        return {};
    if (deger == 0)
        return QStringLiteral("0");
    // A whole number below 10^15 has at most 15 digits: rounding cannot change it.
    if (std::fabs(deger) < 1e15 && std::trunc(deger) == deger) {
        QString metin;
        tamsayiMetniYaz(static_cast<long long>(deger), metin);
        return metin;
    }
    return kesirliMetin(deger, ayrac);
}

void SayiyiMetneYaz(double deger, const QLocale &yerel, QString &hedef) {
    SayiyiMetneYaz(deger, QStringView(OndalikAyraci(yerel)), hedef);
}

void SayiyiMetneYaz(double deger, QStringView ayrac, QString &hedef) {
    if (std::isfinite(deger) && deger != 0 && std::fabs(deger) < 1e15 && std::trunc(deger) == deger)
        tamsayiMetniYaz(static_cast<long long>(deger), hedef);
    else
        hedef = SayiyiMetneCevir(deger, ayrac);
}

namespace {

// SayiyiMetneCevir for a finite value that is not a whole number below 10^15.
QString kesirliMetin(double deger, QStringView ayrac) {
    const OnBesBasamak basamaklar = OnBesBasamagaAyir(deger);
    const bool eksi = basamaklar.eksi;
    const int us = basamaklar.us;
    std::string rakamlar = basamaklar.rakamlar;
    while (rakamlar.size() > 1 && rakamlar.back() == '0')
        rakamlar.pop_back();

    QString metin;
    if (eksi)
        metin += u'-';
    if (us >= 15 || us < -4) {
        metin += QChar(rakamlar[0]);
        if (rakamlar.size() > 1) {
            metin += ayrac;
            metin += QString::fromLatin1(rakamlar.data() + 1, qsizetype(rakamlar.size() - 1));
        }
        metin += u'E';
        metin += us < 0 ? u'-' : u'+';
        metin += QString::number(std::abs(us)).rightJustified(2, u'0');
    } else if (us >= 0) {
        const size_t tam = size_t(us) + 1;
        if (rakamlar.size() <= tam) {
            metin += QString::fromLatin1(rakamlar.data(), qsizetype(rakamlar.size()));
            metin += QString(qsizetype(tam - rakamlar.size()), u'0');
        } else {
            metin += QString::fromLatin1(rakamlar.data(), qsizetype(tam));
            metin += ayrac;
            metin += QString::fromLatin1(rakamlar.data() + tam, qsizetype(rakamlar.size() - tam));
        }
    } else {
        metin += u'0';
        metin += ayrac;
        metin += QString(qsizetype(-us - 1), u'0');
        metin += QString::fromLatin1(rakamlar.data(), qsizetype(rakamlar.size()));
    }
    return metin;
}

}  // namespace

std::optional<double> KesirliGidisDonus(double deger) {
    // The same 15 digits SayiyiMetneCevir writes, read back by the same strtod.
    char buf[64];
    const auto sonuc = std::to_chars(buf, buf + sizeof buf - 1, deger, std::chars_format::scientific, 14);
    *sonuc.ptr = '\0';
    const double geri = strtod_l(buf, nullptr, cYereli());
    if (!std::isfinite(geri))
        return std::nullopt;
    return geri;
}

double CiftYuvarla(double deger) {
    const double asagi = std::floor(deger);
    const double fark = deger - asagi;
    if (fark < 0.5)
        return asagi;
    if (fark > 0.5)
        return asagi + 1;
    return std::fmod(asagi, 2.0) == 0 ? asagi : asagi + 1;
}

}  // namespace orvanta
