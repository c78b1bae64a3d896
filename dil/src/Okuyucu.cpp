// SPDX-License-Identifier: GPL-3.0-or-later
#include "dil/FormDeposu.h"
#include "dil/Islecler.h"
#include "model/Metin.h"
#include "model/Nesne.h"
#include "model/Sayilar.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace orvanta {
namespace {

qsizetype bastakiBosluk(QStringView metin) {
    qsizetype i = 0;
    while (i < metin.size() && metin[i] == u' ')
        ++i;
    return i;
}

// The row of kIslecler of an operator character, or -1; every operator is ASCII.
constexpr std::array<int8_t, 128> kIslecSiralari = [] {
    std::array<int8_t, 128> t{};
    t.fill(-1);
    for (int k = 0; k < kIslecSayisi; ++k)
        t[kIslecler[k].karakter] = int8_t(k);
    return t;
}();
inline int islecSirasi(char16_t c) { return c < 128 ? kIslecSiralari[c] : -1; }

// MetniSayiyaCevir, which reads a number only from a sign, a digit or the separator after the
// spaces; the texts a reader tries are mostly names and operations, turned away here first.
std::optional<double> sayiOku(QStringView metin, QStringView ayrac) {
    const qsizetype i = bastakiBosluk(metin);
    if (i == metin.size())
        return std::nullopt;
    const char16_t c = metin[i].unicode();
    if (c != u'+' && c != u'-' && (c < u'0' || c > u'9') && (ayrac.isEmpty() || c != ayrac.front().unicode()))
        return std::nullopt;
    return MetniSayiyaCevir(metin, ayrac);
}

// Calls f on each piece of the text between separators, as QStringView::split keeps them
// (an empty text is one empty piece), with where the piece starts.
template <typename F> void parcalar(QStringView metin, QStringView ayirici, F f) {
    for (qsizetype bas = 0;;) {
        qsizetype son = bas;
        while (
            (son = KarakterYeri(metin, ayirici.front().unicode(), son)) >= 0 &&
            !(metin.size() - son >= ayirici.size() && std::equal(ayirici.begin(), ayirici.end(), metin.begin() + son)))
            ++son;
        f(metin.sliced(bas, (son < 0 ? metin.size() : son) - bas), bas);
        if (son < 0)
            return;
        bas = son + ayirici.size();
    }
}

// Room for the nodes and templates a text needs, counted from its characters: at most two
// operands per operator, a node and a template per group and per piece: an upper bound, for
// the common case of a short text.
void yerAyir(SekilFormu &f, QStringView metin) {
    // A long text stops at the nesting bound long before its operators run out, and each
    // working text read anew would hold room for all of them.
    if (metin.size() > 512)
        return;
    qsizetype islecler = 0, gruplar = 0, parcaSayisi = 0;
    for (const QChar q : metin) {
        const char16_t c = q.unicode();
        if (c == u'(')
            ++gruplar;
        else if (c == u',' || c == u'\n' || c == u'<' || c == u'>' || c == u'=')
            ++parcaSayisi;
        else if (islecSirasi(c) >= 0)
            ++islecler;
    }
    f.dugumler.reserve(size_t(2 * islecler + gruplar + parcaSayisi + 3));
    f.sablonlar.reserve(size_t(gruplar + parcaSayisi + 3));
}

class Okuyucu {
public:
    Okuyucu(SekilFormu &form, QStringView ayrac, FormDeposu &depo) : f_(form), ayrac_(ayrac), depo_(depo) {}

    // A call on a text as written: its groups are evaluated first.
    int32_t Yazildigi(QStringView metin, qsizetype bas, int32_t derinlik) {
        const qsizetype bosluk = bastakiBosluk(metin);
        const QStringView w = BosluklariKirp(metin);
        const int32_t di = yeni(derinlik, {int32_t(bas + bosluk), int32_t(w.size())});
        if (w.isEmpty())
            return di;
        Sablon sablon;
        sablon.kaynakBas = int32_t(bas + bosluk);
        bool kapanmayan = false;
        if (derinlik > kEnCokEtkinCagri || w.size() > kEnUzunIfade) {
            sablon.metin = w.toString();
            const int32_t s = sablonEkle(std::move(sablon));
            FormDugumu &d = f_.dugumler[size_t(di)];
            d.tur = OkumaTuru::Derin;
            d.sablon = s;
            d.metinSon = int32_t(w.size());
            return di;
        }
        if (KarakterYeri(w, u'(') < 0) {
            sablon.metin = w.toString();
        } else {
            qsizetype acilisSayisi = 0;
            const std::vector<qsizetype> kapanmayan_ = KapanmayanParantezler(w, acilisSayisi);
            kapanmayan = !kapanmayan_.empty();
            if (qsizetype(kapanmayan_.size()) == acilisSayisi) {
                sablon.metin = w.toString();
            } else {
                // Each group's inside becomes one "0" ("()" grows by one), and there are at
                // most as many groups as closed "(": one block for the text and each list.
                // Only for a short text: the bound counts nested groups too, and each level of a
                // deep nesting would hold room for the whole.
                if (w.size() <= kKisaMetin) {
                    const qsizetype enCokGrup = acilisSayisi - qsizetype(kapanmayan_.size());
                    sablon.metin.reserve(w.size() + enCokGrup);
                    sablon.delikler.reserve(size_t(enCokGrup));
                    sablon.gruplar.reserve(size_t(enCokGrup));
                    sablon.icUzunluklari.reserve(size_t(enCokGrup));
                }
                // An unclosed "(" never lies inside a closed group, so skipping groups keeps
                // them in step.
                auto siradaki = kapanmayan_.cbegin();
                qsizetype i = 0;
                for (qsizetype acilis; (acilis = KarakterYeri(w, u'(', i)) >= 0;) {
                    sablon.metin += w.sliced(i, acilis - i + 1);
                    i = acilis + 1;
                    if (siradaki != kapanmayan_.cend() && *siradaki == acilis) {
                        ++siradaki;
                        continue;
                    }
                    const qsizetype kapanis = KapatanParantez(w, acilis);
                    const int32_t grup = Yazildigi(w.sliced(i, kapanis - i), bas + bosluk + i, derinlik + 1);
                    sablon.delikler.push_back(int32_t(sablon.metin.size()));
                    sablon.gruplar.push_back(grup);
                    sablon.icUzunluklari.push_back(int32_t(kapanis - i));
                    sablon.metin += QStringLiteral("0)");
                    i = kapanis + 1;
                }
                sablon.metin += w.sliced(i);
            }
        }
        const int32_t delikSayisi = int32_t(sablon.delikler.size());
        const int32_t uzunluk = int32_t(sablon.metin.size());
        const int32_t s = sablonEkle(std::move(sablon));
        {
            FormDugumu &d = f_.dugumler[size_t(di)];
            d.sablon = s;
            d.kapanmayan = kapanmayan;
            d.metinSon = uzunluk;
            d.grupSon = delikSayisi;
        }
        oku(di, 0, uzunluk, 0, delikSayisi);
        return di;
    }

    // A working text after its group pass, read as it stands (its groups hold values).
    int32_t Sonrasi(const QString &metin) {
        const int32_t di = yeni(1, {0, int32_t(metin.size())});
        Sablon sablon;
        sablon.metin = metin;
        const int32_t s = sablonEkle(std::move(sablon));
        FormDugumu &d = f_.dugumler[size_t(di)];
        d.sablon = s;
        d.metinSon = int32_t(metin.size());
        if (metin.isEmpty())
            return di;
        oku(di, 0, int32_t(metin.size()), 0, 0);
        return di;
    }

    // Call di of f read anew with its "-" a sign: its working text with its groups as holes.
    void EksiIsaretli(const SekilFormu &f, int32_t di) {
        const FormDugumu &k = f[di];
        const Sablon &ks = f.sablonlar[size_t(k.sablon)];
        Sablon sablon;
        sablon.metin = ks.metin.sliced(k.metinBas, k.metinSon - k.metinBas);
        sablon.kaynakBas = k.yer.bas;
        sablon.delikler.reserve(size_t(k.grupSon - k.grupBas));
        sablon.icUzunluklari.reserve(size_t(k.grupSon - k.grupBas));
        for (int32_t g = k.grupBas; g < k.grupSon; ++g) {
            sablon.delikler.push_back(ks.delikler[size_t(g)] - k.metinBas);
            sablon.icUzunluklari.push_back(ks.icUzunluklari[size_t(g)]);
        }
        const int32_t uzunluk = int32_t(sablon.metin.size());
        const int32_t delikSayisi = k.grupSon - k.grupBas;
        const int32_t s = sablonEkle(std::move(sablon));
        const int32_t kok = yeni(k.derinlik, k.yer);
        FormDugumu &d = f_.dugumler[size_t(kok)];
        d.degerli = true;
        d.kapanmayan = k.kapanmayan;
        d.grupVar = delikSayisi > 0;
        d.uzunlukHassas = k.uzunlukHassas;
        d.sablon = s;
        d.metinSon = uzunluk;
        d.grupSon = delikSayisi;
        eksiIsaret_ = kok;
        oku(kok, 0, uzunluk, 0, delikSayisi);
        eksiIsaret_ = -1;
    }

    AdFormu Ad(QStringView metin, qsizetype bas) {
        AdFormu a;
        a.metin = metin.toString();
        a.yer = {int32_t(bas), int32_t(metin.size())};
        const qsizetype acilis = KarakterYeri(metin, u'(');
        const qsizetype kapanis = KarakterYeri(metin, u')');
        if (acilis >= 0 && kapanis > acilis) {
            const QStringView index = metin.sliced(acilis + 1, kapanis - acilis - 1);
            a.onek = metin.left(acilis).toString();
            a.indexYeri = {int32_t(bas + acilis + 1), int32_t(index.size())};
            if (sayiOku(index, ayrac_)) {
                a.tur = AdFormu::Tur::Sayisal;
                a.ad = depo_.AdKimligi(BosluklariKirp(metin));
            } else {
                a.tur = AdFormu::Tur::Ifadeli;
                a.index = Yazildigi(index, bas + acilis + 1, 1);
            }
        } else if (acilis >= 0 || kapanis >= 0) {
            a.tur = AdFormu::Tur::Reddedilen;
            a.ad = depo_.AdKimligi(QStringView());
        } else {
            a.tur = AdFormu::Tur::Basit;
            a.ad = depo_.AdKimligi(BosluklariKirp(metin));
        }
        return a;
    }

private:
    int32_t yeni(int32_t derinlik, Yer yer) {
        FormDugumu d;
        d.derinlik = derinlik;
        d.yer = yer;
        f_.dugumler.push_back(d);
        return int32_t(f_.dugumler.size()) - 1;
    }
    int32_t sablonEkle(Sablon s) {
        f_.sablonlar.push_back(std::move(s));
        return int32_t(f_.sablonlar.size()) - 1;
    }

    // The groups of the template before position p, counted from g0.
    int32_t oncekiGruplar(int32_t s, int32_t g0, int32_t g1, qsizetype p) const {
        const std::vector<int32_t> &d = f_.sablonlar[size_t(s)].delikler;
        return int32_t(std::lower_bound(d.begin() + g0, d.begin() + g1, int32_t(p)) - d.begin());
    }

    // Where a position of the template stands in the shape's text.
    int32_t kaynakYeri(int32_t s, qsizetype p) const {
        const Sablon &sb = f_.sablonlar[size_t(s)];
        int32_t yer = sb.kaynakBas + int32_t(p);
        for (size_t h = 0; h < sb.delikler.size() && sb.delikler[h] < p; ++h)
            yer += sb.icUzunluklari[h] - 1;
        return yer;
    }

    // An operand: the piece [a, b) of template s, cut at an operator. The recursion through
    // operands goes as deep as the nesting bound, so its two steps keep small frames and do
    // their work in helpers.
    int32_t parca(int32_t s, qsizetype a, qsizetype b, int32_t derinlik) {
        const int32_t di = parcaKur(s, a, b, derinlik);
        const FormDugumu &d = f_.dugumler[size_t(di)];
        if (d.metinSon > d.metinBas && d.tur != OkumaTuru::Derin)
            oku(di, d.metinBas, d.metinSon, d.grupBas, d.grupSon);
        return di;
    }

    [[gnu::noinline]] int32_t parcaKur(int32_t s, qsizetype a, qsizetype b, int32_t derinlik) {
        const QStringView ham = QStringView(f_.sablonlar[size_t(s)].metin).sliced(a, b - a);
        const qsizetype bosluk = bastakiBosluk(ham);
        const qsizetype uzunluk = BosluklariKirp(ham).size();
        a += bosluk;
        b = a + uzunluk;
        const int32_t ka = kaynakYeri(s, a);
        const int32_t di = yeni(derinlik, {ka, kaynakYeri(s, b) - ka});
        FormDugumu &d = f_.dugumler[size_t(di)];
        d.degerli = true;
        d.sablon = s;
        d.metinBas = int32_t(a);
        d.metinSon = int32_t(b);
        const int32_t g0 = oncekiGruplar(s, 0, int32_t(f_.sablonlar[size_t(s)].delikler.size()), a);
        const int32_t g1 = oncekiGruplar(s, g0, int32_t(f_.sablonlar[size_t(s)].delikler.size()), b);
        d.grupBas = g0;
        d.grupSon = g1;
        if (uzunluk == 0)
            return di;
        // The longest text a value can take, "-1,23456789012346E-308", stands for each "0".
        constexpr int32_t kEnUzunDeger = 22;
        if (derinlik > kEnCokEtkinCagri || uzunluk > kEnUzunIfade) {
            d.tur = OkumaTuru::Derin;
            return di;
        }
        d.uzunlukHassas = uzunluk + qsizetype(g1 - g0) * (kEnUzunDeger - 1) > kEnUzunIfade;
        const QStringView t = QStringView(f_.sablonlar[size_t(s)].metin).sliced(a, uzunluk);
        if (KarakterYeri(t, u'(') >= 0) {
            qsizetype acilisSayisi = 0;
            const qsizetype acik = qsizetype(KapanmayanParantezler(t, acilisSayisi).size());
            d.kapanmayan = acik > 0;
            d.grupVar = acilisSayisi > acik;
        }
        return di;
    }

    // What the call does after its group pass, reading the working text [a, b) of its template
    // as if every group held a plain value (no sign, no exponent).
    void oku(int32_t di, qsizetype a, qsizetype b, int32_t g0, int32_t g1) {
        if (tekGrupVeyaSayi(di, a, b, g0, g1))
            return;
        qsizetype yer = -1;
        if (islecBul(di, a, b, g0, g1, yer)) {
            const int32_t s = f_.dugumler[size_t(di)].sablon;
            const int32_t derinlik = f_.dugumler[size_t(di)].derinlik;
            const int32_t sol = parca(s, a, a + yer, derinlik + 1);
            const int32_t sag = parca(s, a + yer + 1, b, derinlik + 1);
            islemBitir(di, sol, sag, g0, g1);
            return;
        }
        adOku(di, a, b, g0, g1);
    }

    // A single group such as (7) or (-5) becomes the plain number; a number is a number.
    [[gnu::noinline]] bool tekGrupVeyaSayi(int32_t di, qsizetype a, qsizetype b, int32_t g0, int32_t g1) {
        const QString &sm = f_.sablonlar[size_t(f_.dugumler[size_t(di)].sablon)].metin;
        const QStringView t = QStringView(sm).sliced(a, b - a);
        // The text the call then holds is the number's: a failing call quotes it.
        const auto sabit = [&](QStringView metin, double v) {
            FormDugumu &d = f_.dugumler[size_t(di)];
            d.metinBas = int32_t(metin.data() - sm.data());
            d.metinSon = d.metinBas + int32_t(metin.size());
            d.tur = OkumaTuru::Sabit;
            d.okunmaz = !GidisDonusAl(v, d.sayi);
            if (d.okunmaz)
                d.sayi = v;
            d.sade = !d.okunmaz && !d.kapanmayan && !d.uzunlukHassas;
            d.enDerin = d.derinlik;
        };
        if (t.size() > 2 && t.front() == u'(' && t.back() == u')') {
            if (g1 - g0 == 1 && b - a == 3) {
                f_.dugumler[size_t(di)].tur = OkumaTuru::Grup;
                return true;
            }
            const QStringView ic = BosluklariKirp(t.sliced(1, t.size() - 2));
            if (g1 != g0)
                return false;
            if (const std::optional<double> v = sayiOku(ic, ayrac_)) {
                sabit(ic, *v);
                return true;
            }
        }
        if (g1 != g0)
            return false;
        if (const std::optional<double> v = sayiOku(t, ayrac_)) {
            sabit(t, *v);
            return true;
        }
        return false;
    }

    // The first operator in the table's order whose first occurrence may split the text, and
    // where it stands; the groups before the first "+" and the first "-" on the way.
    [[gnu::noinline]] bool islecBul(int32_t di, qsizetype a, qsizetype b, int32_t g0, int32_t g1, qsizetype &yer) {
        FormDugumu &d = f_.dugumler[size_t(di)];
        const QStringView t = QStringView(f_.sablonlar[size_t(d.sablon)].metin).sliced(a, b - a);
        d.artiSon = g0;
        d.eksiSon = g0;
        // The first occurrence of every operator: in one pass over a short text; in a long one
        // by Qt's vector search, each only when the ones before it cannot split.
        const bool uzun = t.size() > kKisaMetin;
        qsizetype ilk[kIslecSayisi];
        if (!uzun) {
            std::fill(std::begin(ilk), std::end(ilk), qsizetype(-1));
            const char16_t *const harf = t.utf16();
            for (qsizetype i = t.size(); i-- > 0;)
                if (const int k = islecSirasi(harf[i]); k >= 0)
                    ilk[k] = i;
        }
        for (int k = 0; k < kIslecSayisi; ++k) {
            const qsizetype p = uzun ? t.indexOf(QChar(kIslecler[k].karakter)) : ilk[k];
            if (k == kArtiSirasi)
                d.artiSon = oncekiGruplar(d.sablon, g0, g1, p < 0 ? b : a + p);
            if (k == kEksiSirasi)
                d.eksiSon = oncekiGruplar(d.sablon, g0, g1, p < 0 ? b : a + p);
            if (!IslecGecerliYerde(t, p) || (k == kEksiSirasi && di == eksiIsaret_))
                continue;
            d.tur = OkumaTuru::Islem;
            d.islec = uint8_t(k);
            d.eksiSecildi = k == kEksiSirasi;
            yer = p;
            return true;
        }
        return false;
    }

    [[gnu::noinline]] void islemBitir(int32_t di, int32_t sol, int32_t sag, int32_t g0, int32_t g1) {
        FormDugumu &d = f_.dugumler[size_t(di)];
        d.sol = sol;
        d.sag = sag;
        const FormDugumu &l = f_.dugumler[size_t(sol)];
        const FormDugumu &r = f_.dugumler[size_t(sag)];
        d.sade = l.sade && r.sade && !d.kapanmayan && g1 == g0;
        d.enDerin = std::max(l.enDerin, r.enDerin);
    }

    // No operator: the text names a variable.
    [[gnu::noinline]] void adOku(int32_t di, qsizetype a, qsizetype b, int32_t g0, int32_t g1) {
        FormDugumu &d = f_.dugumler[size_t(di)];
        const int32_t s = d.sablon;
        const QStringView t = QStringView(f_.sablonlar[size_t(s)].metin).sliced(a, b - a);
        const qsizetype acilis = KarakterYeri(t, u'(');
        const qsizetype kapanis = KarakterYeri(t, u')');
        if (acilis < 0 && kapanis < 0) {
            d.tur = OkumaTuru::Degisken;
            d.ad = depo_.AdKimligi(t);
            d.sade = !d.kapanmayan && !d.uzunlukHassas;
            d.enDerin = d.derinlik;
        } else if (acilis >= 0 && kapanis > acilis) {
            const std::vector<int32_t> &delikler = f_.sablonlar[size_t(s)].delikler;
            const bool grupla =
                std::binary_search(delikler.begin() + g0, delikler.begin() + g1, int32_t(a + acilis + 1));
            if (grupla) {
                d.tur = OkumaTuru::Eleman;
            } else if (g1 == g0 && sayiOku(t.sliced(acilis + 1, kapanis - acilis - 1), ayrac_)) {
                d.tur = OkumaTuru::Degisken;  // an index kept as written
                d.ad = depo_.AdKimligi(t);
            } else {
                d.tur = OkumaTuru::AdMetni;
            }
        } else {
            d.tur = OkumaTuru::Reddedilen;
        }
    }

    SekilFormu &f_;
    QStringView ayrac_;
    FormDeposu &depo_;
    int32_t eksiIsaret_ = -1;  // the call whose "-" is a sign, not an operator
};

}  // namespace

SekilFormu EksiIsaretliOku(const SekilFormu &f, int32_t cagri, QStringView ayrac, FormDeposu &depo) {
    SekilFormu e;
    e.tip = f.tip;
    e.metin = f.metin;
    Okuyucu(e, ayrac, depo).EksiIsaretli(f, cagri);
    return e;
}

SekilFormu Oku(int32_t tip, const QString &metin, QStringView ayrac, FormDeposu &depo) {
    SekilFormu f;
    OkuIcine(f, tip, metin, ayrac, depo);
    return f;
}

void OkuIcine(SekilFormu &f, int32_t tip, const QString &metin, QStringView ayrac, FormDeposu &depo) {
    f.tip = tip;
    // A text that does not own its characters (a piece of a longer one) is copied: the form
    // outlives the call.
    f.metin = metin.isNull() || metin.data_ptr().isMutable() ? metin : QString(metin.constData(), metin.size());
    if (tip != kYalnizAd && tip != VeriGirisi)
        yerAyir(f, metin);
    Okuyucu o(f, ayrac, depo);
    switch (tip) {
    case kYalnizIfade: o.Yazildigi(metin, 0, 1); break;
    case kSonrasiIfade: o.Sonrasi(metin); break;
    case kYalnizAd: f.adlar.push_back(o.Ad(metin, 0)); break;
    case Islem: {
        if (metin.isEmpty())
            break;
        f.satirlar.reserve(size_t(metin.count(u'\n')) + 1);
        parcalar(metin, u"\r\n", [&](QStringView satir, qsizetype bas) {
            AtamaSatiri a;
            a.yer = {int32_t(bas), int32_t(satir.size())};
            const EsitParcalari p = EsittenBol(satir);
            a.gecersiz = satir.isEmpty() || !p.var;
            if (!a.gecersiz) {
                a.hedef = o.Ad(p.ad, bas);
                a.ifade = o.Yazildigi(p.ifade, bas + p.ifadeBas, 1);
            }
            f.satirlar.push_back(std::move(a));
        });
        break;
    }
    case Dongu: {
        const EsitParcalari p = EsittenBol(metin);
        f.esitYok = !p.var;
        if (!p.var)
            break;
        f.donguAdi = o.Ad(p.ad, 0);
        const QStringView kirpik = BosluklariKirp(p.ifade);
        const qsizetype kirpikBas = p.ifadeBas + bastakiBosluk(p.ifade);
        QStringView uc[3];
        int sayi = 0;
        qsizetype baslar[3] = {};
        parcalar(kirpik, u",", [&](QStringView parca, qsizetype bas) {
            if (sayi < 3) {
                uc[sayi] = parca;
                baslar[sayi] = bas;
            }
            ++sayi;
        });
        f.ucParcaYok = sayi < 3;
        if (f.ucParcaYok)
            break;
        int32_t *const hedefler[] = {&f.baslangic, &f.sinir, &f.adim};
        for (int k = 0; k < 3; ++k)
            *hedefler[k] = o.Yazildigi(uc[k], kirpikBas + baslar[k], 1);
        break;
    }
    case Karar: {
        for (int k = 0; k < int(std::size(kKarsilastirmalar)); ++k) {
            const qsizetype yer = metin.indexOf(kKarsilastirmalar[k].isaret);
            if (yer < 0)
                continue;
            const qsizetype sagBas = yer + kKarsilastirmalar[k].isaret.size();
            f.karsilastirma = k;
            f.kosulSag = o.Yazildigi(QStringView(metin).sliced(sagBas), sagBas, 1);
            f.kosulSol = o.Yazildigi(QStringView(metin).left(yer), 0, 1);
            return;
        }
        // Without a comparison there is no arithmetic: x+1 is looked up as a name.
        const QStringView t = BosluklariKirp(metin);
        if (const std::optional<double> sayi = sayiOku(t, ayrac)) {
            f.kosulSayisal = true;
            f.kosulSayi = *sayi;
        } else {
            f.kosulAdi = o.Ad(t, bastakiBosluk(metin));
        }
        break;
    }
    case Cikti: {
        f.ogeler.reserve(size_t(metin.count(u',')) + 1);
        parcalar(metin, u",", [&](QStringView oge, qsizetype bas) {
            CiktiOgesi c;
            c.yer = {int32_t(bas), int32_t(oge.size())};
            c.yazi = oge.startsWith(u'\'');
            if (c.yazi)
                c.metin = oge.toString().remove(u'\'');
            else
                c.ifade = o.Yazildigi(oge, bas, 1);
            f.ogeler.push_back(std::move(c));
        });
        break;
    }
    case VeriGirisi: {
        if (metin.isEmpty())
            break;
        f.adlar.reserve(size_t(metin.count(u',')) + 1);
        parcalar(metin, u",", [&](QStringView ad, qsizetype bas) { f.adlar.push_back(o.Ad(ad, bas)); });
        break;
    }
    default: break;
    }
}

}  // namespace orvanta
