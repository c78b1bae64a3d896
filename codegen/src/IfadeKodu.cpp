// SPDX-License-Identifier: GPL-3.0-or-later
// The code of expressions and of the names they read and write.
#include "Uretici.h"
#include <cmath>
#include <utility>

namespace orvanta {
namespace {

// Brackets an expression's code may nest before a part of it goes into a temporary: Python
// refuses 200 nested parentheses and clang 256 nested brackets of any kind.
constexpr int kEnDerinKod = 32;

QString isleneni(const Kod &k) { return k.ek ? u'(' + k.metin + u')' : k.metin; }

}  // namespace

QString Uretici::okuKodu(Hedef &h) {
    switch (h.tur) {
    case Hedef::Skaler: return skaler(h.ad);
    case Hedef::Reddedildi: return yz_.y.bos;
    case Hedef::Eleman: break;
    }
    const QString d = dizi(h.ad);
    if (h.sabitIndeks)
        return yz_.y.sabitOku.arg(d).arg(*h.sabitIndeks);
    return yz_.Cagri(QStringLiteral("ov_oku"), {d, ifadeKodu(h.indeks).metin});
}

QString Uretici::yazKodu(int s, Hedef &h, const QString &deger) {
    switch (h.tur) {
    case Hedef::Skaler: return yz_.Atama(skaler(h.ad), deger);
    case Hedef::Reddedildi: return yz_.Atama(skaler(QString()), deger);
    case Hedef::Eleman: break;
    }
    const QString d = dizi(h.ad);
    if (h.sabitIndeks)
        return yz_.Atama(yz_.Eleman(d, *h.sabitIndeks), deger);
    const QString i = ifadeKodu(h.indeks).metin;
    return yz_.y.elemanAta.arg(s).arg(d, i, deger);
}

// The value of an expression of whole numbers whose every step stays a small whole number.
std::optional<long long> Uretici::sabitTam(const IfadeAgaci &a, int k) const {
    const IfadeDugumu &d = a[k];
    if (d.tur == DugumTuru::Sayi)
        return std::trunc(d.sayi) == d.sayi && std::fabs(d.sayi) < 2147483648.0
                   ? std::optional<long long>(static_cast<long long>(d.sayi))
                   : std::nullopt;
    if (d.tur == DugumTuru::Grup) {
        return sabitTam(a, d.sol);
    }
    if (d.tur != DugumTuru::Islem || (d.islec != u'+' && d.islec != u'-' && d.islec != u'*'))
        return std::nullopt;
    const std::optional<long long> x = sabitTam(a, d.sol), y = sabitTam(a, d.sag);
    if (!x || !y)
        return std::nullopt;
    const long long r = d.islec == u'+' ? *x + *y : d.islec == u'-' ? *x - *y : *x * *y;
    if (r <= -2147483648LL || r >= 2147483648LL)
        return std::nullopt;
    return r;
}

// A part of an expression too deeply nested to write inline: its value goes into a
// temporary first, and the temporary stands in its place.
Kod Uretici::sinirla(Kod k) {
    if (k.derinlik < kEnDerinKod)
        return k;
    const QString ad = QStringLiteral("ov_t%1").arg(++araSayisi_);
    aralar_ << ad + yz_.y.araAtama + k.metin;
    return {ad};
}
Kod Uretici::cagri(const QString &islev, const Kod &a, const Kod &b) {
    return sinirla({yz_.Cagri(islev, {a.metin, b.metin}), false, std::max(a.derinlik, b.derinlik) + 1});
}

Kod Uretici::dugumKodu(const IfadeAgaci &a, int k) {
    const IfadeDugumu &d = a[k];
    switch (d.tur) {
    case DugumTuru::Sayi: {
        const QString s = yz_.Sayi(d.sayi);
        return {s, false, s.startsWith(u'(') ? 1 : 0};
    }
    case DugumTuru::Degisken: return {skaler(d.ad)};
    case DugumTuru::Eleman: {
        // A value the flags refuse is never a 16-bit whole number: the read fails either way.
        const int indeks = a[d.sol].tur == DugumTuru::Grup ? a[d.sol].sol : d.sol;
        // The index's names before the array's: the order the names are met in decides
        // which of two alike gets the suffix.
        const Kod indeksKodu = dugumKodu(a, indeks);
        return cagri(QStringLiteral("ov_oku"), {dizi(d.ad)}, indeksKodu);
    }
    case DugumTuru::Grup: {
        const Kod ic = dugumKodu(a, d.sol);
        if (d.yasak.isEmpty() || (sabitTam(a, k)))
            return ic;
        return cagri(QStringLiteral("ov_grup"), ic, {yz_.Dizgi(d.yasak)});
    }
    case DugumTuru::Secim: {
        QStringList eksi;
        int derin = 0;
        for (int g : d.gruplar) {
            const Kod grup = dugumKodu(a, g);
            eksi << yz_.Islem(grup.metin, QStringLiteral("<"), QStringLiteral("0"));
            derin = std::max(derin, grup.derinlik);
        }
        const Kod ana = dugumKodu(a, d.sol), diger = dugumKodu(a, d.sag);
        derin = std::max({derin, ana.derinlik, diger.derinlik}) + 1;
        return sinirla({yz_.y.secim.arg(eksi.join(yz_.y.veya), diger.metin, ana.metin), false, derin});
    }
    case DugumTuru::Islem: break;
    case DugumTuru::Bos:
    case DugumTuru::Hata: return {yz_.y.bos};
    }
    const Kod sol = dugumKodu(a, d.sol), sag = dugumKodu(a, d.sag);
    switch (d.islec.unicode()) {
    case u'/': return cagri(QStringLiteral("ov_bol"), sol, sag);
    case u'^': return cagri(QStringLiteral("ov_us"), sol, sag);
    case u'%': return cagri(QStringLiteral("ov_kalan"), sol, sag);
    case u'\\': return cagri(QStringLiteral("ov_bolum"), sol, sag);
    default: break;
    }
    const QString ic = yz_.Islem(isleneni(sol), d.islec, isleneni(sag));
    const int derin = std::max(sol.derinlik + (sol.ek ? 1 : 0), sag.derinlik + (sag.ek ? 1 : 0));
    if (sabitTam(a, k))
        return sinirla({ic, true, derin});
    return sinirla({yz_.Cagri(QStringLiteral("ov_y15"), {ic}), false, derin + 1});
}

// The value of an expression where it must have one: the shape fails when it has none. A
// number always has one.
QString Uretici::degerKodu(int s, const IfadeAgaci &a) {
    if (a[a.kok].tur == DugumTuru::Sayi || sabitTam(a, a.kok))
        return ifadeKodu(a).metin;
    return yz_.Cagri(QStringLiteral("ov_deger"), {QString::number(s), ifadeKodu(a).metin});
}

// The temporaries an expression needs are set first, in the order they are needed, and its
// value is the last. Every part is free of side effects, so it does not matter that a part
// of an unchosen branch is computed too.
Kod Uretici::ifadeKodu(const IfadeAgaci &a) {
    if (a.cevrilemez) {
        cevrilemedi_ = true;
        return {yz_.Cagri(QStringLiteral("ov_cevrilemedi"), {QString::number(sekil_)})};
    }
    const QStringList disaridaki = std::exchange(aralar_, {});
    Kod k = dugumKodu(a, a.kok);
    if (!aralar_.isEmpty()) {
        aralar_ << k.metin;
        k = {u'(' + aralar_.join(QStringLiteral(", ")) + yz_.y.araSonu, false, kEnDerinKod + 1};
    }
    aralar_ = disaridaki;
    return k;
}

}  // namespace orvanta
