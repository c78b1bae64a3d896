// SPDX-License-Identifier: GPL-3.0-or-later
#include "codegen/IfadeAgaci.h"

#include "dil/FormDeposu.h"
#include "dil/Islecler.h"
#include "model/Sayilar.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvanta {
namespace {

// Past this many nodes an expression has too many readings to write out: each negative group
// before a "-" doubles the readings below it.
constexpr size_t kEnCokDugum = 20000;

// The tree of an expression from its form: each call of the form becomes the node the
// generated code computes, a group's value and the rules on it included. Nothing here reads
// the text as the language does; where a rule depends on a group's value the form says
// where, and the reading for a negative group comes from the reader too.
class Kurucu {
public:
    Kurucu(IfadeAgaci &agac, const QLocale &yerel) : agac_(agac), ayrac_(OndalikAyraci(yerel)) {}

    // Call di of f. harita: the tree node of each group of the call's template, for an operand
    // (a call on a text as written makes its own). eksiIsaretli: the call's "-" is a sign.
    int Cagri(const SekilFormu &f, int32_t di, const std::vector<int> &harita, bool eksiIsaretli = false) {
        const FormDugumu &d = f[di];
        agac_.derinlik = std::max(agac_.derinlik, int(d.derinlik));
        if (d.tur == OkumaTuru::Bos)
            return ekle(IfadeDugumu(DugumTuru::Bos));
        if (d.tur == OkumaTuru::Derin)
            return hata();
        const Sablon &s = f.sablonlar[size_t(d.sablon)];
        const QStringView t = QStringView(s.metin).sliced(d.metinBas, d.metinSon - d.metinBas);
        std::vector<int> gruplar;
        const std::vector<int> *h = &harita;
        if (!d.degerli) {
            // The group pass: a "(" left open, or a group that fails or is empty, fails it all.
            if (d.kapanmayan)
                return hata();
            for (const int32_t g : s.gruplar) {
                const int ic = Cagri(f, g, {});
                if (basarisiz(ic))
                    return hata();
                IfadeDugumu grup(DugumTuru::Grup);
                grup.sol = ic;
                gruplar.push_back(ekle(grup));
            }
            h = &gruplar;
        } else if (d.derinlik >= kEnCokEtkinCagri && t.contains(u'(')) {
            return hata();  // at the bound the evaluator reads the groups again, and that call fails
        }
        switch (d.tur) {
        case OkumaTuru::Grup: return (*h)[size_t(d.grupBas)];
        case OkumaTuru::Sabit: {
            IfadeDugumu sayi(DugumTuru::Sayi);
            sayi.sayi = d.okunmaz ? std::nan("") : d.sayi;
            return ekle(sayi);
        }
        case OkumaTuru::Islem: return islem(f, di, *h, eksiIsaretli);
        default: break;
        }
        if (!eksiIsaretli)
            isaretle(d, *h);
        return ad(d, t, *h);
    }

private:
    int islem(const SekilFormu &f, int32_t di, const std::vector<int> &h, bool eksiIsaretli) {
        const FormDugumu &d = f[di];
        // A negative group before the "-" makes that "-" a sign: the evaluator then reads the
        // call without it. Both readings are kept; the groups' copies collect the flags of the
        // other reading's deeper calls.
        std::vector<int> asil, kopyalar;
        if (!eksiIsaretli) {
            isaretle(d, h);
            if (d.eksiSecildi)
                for (int32_t g = d.grupBas; g < d.eksiSon; ++g) {
                    asil.push_back(h[size_t(g)]);
                    const IfadeDugumu kopya = agac_[h[size_t(g)]];
                    kopyalar.push_back(ekle(kopya));
                }
        }
        const int sol = Cagri(f, d.sol, h);
        const int sag = Cagri(f, d.sag, h);
        int ana = -1;
        if (basarisiz(sol) || basarisiz(sag)) {
            ana = hata();
        } else {
            ana = ikili(DugumTuru::Islem, sol, sag);
            agac_.dugumler[size_t(ana)].islec = kIslecler[d.islec].karakter;
        }
        if (asil.empty())
            return ana;
        if (agac_.dugumler.size() > kEnCokDugum) {
            agac_.cevrilemez = true;
            return hata();
        }
        if (!depo_)
            depo_ = std::make_unique<FormDeposu>();
        const SekilFormu isaretli = EksiIsaretliOku(f, di, ayrac_, *depo_);
        std::vector<int> isaretliHarita(h.begin() + d.grupBas, h.begin() + d.grupSon);
        std::copy(kopyalar.begin(), kopyalar.end(), isaretliHarita.begin());
        const int diger = Cagri(isaretli, 0, isaretliHarita, true);
        if (basarisiz(ana) && basarisiz(diger))
            return hata();
        const int secim = ikili(DugumTuru::Secim, ana, diger);
        agac_.dugumler[size_t(secim)].gruplar = std::move(asil);
        return secim;
    }

    // Which groups of the call would change the evaluator's split if their value's text held
    // a "+" or a "-": those before its first "+", and those before its first "-".
    void isaretle(const FormDugumu &d, const std::vector<int> &h) {
        const auto yasakla = [&](int32_t son, QChar yasak) {
            for (int32_t g = d.grupBas; g < son; ++g) {
                QString &y = agac_.dugumler[size_t(h[size_t(g)])].yasak;
                if (!y.contains(yasak))
                    y += yasak;
            }
        };
        yasakla(d.artiSon, u'+');
        yasakla(d.eksiSon, u'e');
    }

    // No operator: the call names a variable, or an element the generated code reads as such.
    int ad(const FormDugumu &d, QStringView t, const std::vector<int> &h) {
        if (d.tur == OkumaTuru::Degisken && !t.contains(u'(')) {
            IfadeDugumu degisken(DugumTuru::Degisken);
            degisken.ad = t.toString();
            return ekle(degisken);
        }
        if (d.tur != OkumaTuru::Eleman || !ElemanOkunur(t))
            return hata();
        IfadeDugumu eleman(DugumTuru::Eleman);
        eleman.ad = t.left(t.indexOf(u'(')).toString();
        eleman.sol = h[size_t(d.grupBas)];
        return ekle(eleman);
    }

    int ekle(IfadeDugumu d) {
        agac_.dugumler.push_back(std::move(d));
        return int(agac_.dugumler.size()) - 1;
    }
    int hata() { return ekle(IfadeDugumu(DugumTuru::Hata)); }
    int ikili(DugumTuru tur, int sol, int sag) {
        IfadeDugumu d(tur);
        d.sol = sol;
        d.sag = sag;
        return ekle(d);
    }
    bool basarisiz(int d) const { return agac_[d].tur == DugumTuru::Hata || agac_[d].tur == DugumTuru::Bos; }

    IfadeAgaci &agac_;
    const QString ayrac_;
    std::unique_ptr<FormDeposu> depo_;  // the names of the readings made here
};

}  // namespace

bool ElemanOkunur(QStringView metin) {
    const qsizetype acilis = metin.indexOf(u'(');
    return acilis > 0 && acilis + 3 == metin.size() && !metin.left(acilis).contains(u')');
}

IfadeAgaci IfadeyiCozumle(const SekilFormu &form, int32_t dugum, const QLocale &yerel) {
    IfadeAgaci agac;
    agac.kok = Kurucu(agac, yerel).Cagri(form, dugum, {});
    return agac;
}

IfadeAgaci IfadeyiCozumle(const QString &ifade, const QLocale &yerel) {
    FormDeposu depo;
    const QString ayrac = OndalikAyraci(yerel);
    return IfadeyiCozumle(Oku(kYalnizIfade, ifade, ayrac, depo), 0, yerel);
}

}  // namespace orvanta
