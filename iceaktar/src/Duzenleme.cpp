// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out a drawn diagram: its structure as the code generator recovers it from the links.
#include "Agac.h"

#include "Akis.h"

#include "model/Olculer.h"

#include <algorithm>

namespace orvanta {

using iceaktar::Blok;
using iceaktar::Yerlestir;

namespace {

// Turns the structure recovered from the links into the nested blocks that Yerlestir places. Bolge
// structures one region and hands its sequence to sira, which recurses into branches and loop
// bodies and goes back to Bolge for a counted loop, whose body is a region of its own. All of them
// share yerlesti_, so one object must serve the whole walk.
class Cevirici {
public:
    Cevirici(const Akis &a, int sekilSayisi) : akis_(a), yerlesti_(size_t(sekilSayisi), false) {}

    // On false, bloklar may already hold part of the walk, so the caller has to drop it.
    bool Bolge(int bolge, std::vector<Blok> &bloklar) {
        Sira sira;
        if (!BolgeyiYapilandir(akis_.bolgeler[size_t(bolge)], sira))
            return false;
        return this->sira(bolge, sira, bloklar);
    }
    const std::vector<bool> &Yerlesti() const { return yerlesti_; }
    // A shape two paths reach (a shared stop terminal) is placed where it is met first.
    bool Yeni(int sekil) {
        if (sekil < 0 || yerlesti_[size_t(sekil)])
            return false;
        yerlesti_[size_t(sekil)] = true;
        return true;
    }

private:
    // A break of the loop being walked, in a sequence or its branches.
    static bool kirVar(const Sira &s) {
        // Looks into decisions but not into inner loops, since a break there leaves the inner loop
        // and not this one.
        for (const Deyim &d : s)
            if (d.tur == Deyim::Kir || (d.tur == Deyim::Eger && (kirVar(d.a) || kirVar(d.b))))
                return true;
        return false;
    }

    const Akis &akis_;
    std::vector<bool> yerlesti_;

    bool sira(int bolge, const Sira &s, std::vector<Blok> &bloklar) {
        const auto &uclar = akis_.bolgeler[size_t(bolge)].uclar;
        for (const Deyim &d : s) {
            // A break or continue is only a link, with no shape to place.
            if (d.tur == Deyim::Kir || d.tur == Deyim::Surdur)
                continue;
            // An endless loop has no deciding shape, hence -1; its body still belongs to the same
            // region, so d.uc keeps indexing the same uclar.
            if (d.tur == Deyim::Sonsuz) {
                Blok b{Blok::Sonsuz, -1, {}, {}};
                if (!sira(bolge, d.a, b.a))
                    return false;
                bloklar.push_back(std::move(b));
                continue;
            }
            const Uc &u = uclar[size_t(d.uc)];
            if (d.tur == Deyim::Dugum) {
                if (u.tur == UcTuru::Dongu) {
                    // Marked before the body is walked, so a path in the body that leads back here
                    // cannot place the loop twice.
                    if (!Yeni(u.sekil))
                        continue;
                    Blok b{Blok::Sayacli, u.sekil, {}, {}};
                    if (u.govde >= 0 && !Bolge(u.govde, b.a))
                        return false;
                    bloklar.push_back(std::move(b));
                } else if ((u.tur == UcTuru::Eylem || u.tur == UcTuru::Son) && Yeni(u.sekil)) {
                    bloklar.push_back({Blok::Sekil, u.sekil, {}, {}});
                }
                continue;
            }
            if (!Yeni(u.sekil))
                continue;
            Blok b{d.tur == Deyim::Eger   ? Blok::Eger
                   : d.tur == Deyim::Onde ? Blok::Surece
                                          : Blok::YapSurece,
                   u.sekil,
                   {},
                   {}};
            if (!sira(bolge, d.a, b.a) || !sira(bolge, d.b, b.b))
                return false;
            // A branch that is nothing but a break puts no shape in its column, so the size must
            // exceed 1.
            b.kirar = d.b.size() > 1 && d.b.back().tur == Deyim::Kir;
            b.asagi = kirVar(d.b);
            bloklar.push_back(std::move(b));
        }
        return true;
    }
};

}  // namespace

bool DiyagramiDuzenle(Nesneler &nesneler, QString &neden) {
    const int n = SekilSayisi(nesneler);
    if (n == 0) {
        neden = QStringLiteral("Diyagram boş.");
        return false;
    }
    if (nesneler[0].Tip != BaslaDur) {
        neden = QStringLiteral("İlk şekil bir başlangıç şekli değil; akış çıkarılamadı.");
        return false;
    }
    const Akis akis = AkisKur(nesneler);
    Cevirici cevirici(akis, n);
    // The start terminal heads the first column; the walk begins after it.
    std::vector<Blok> bloklar;
    // Marking shape 0 keeps the walk from placing it again and keeps it out of the leftovers
    // below.
    cevirici.Yeni(0);
    bloklar.push_back({Blok::Sekil, 0, {}, {}});
    if (akis.cokBuyuk || !cevirici.Bolge(0, bloklar)) {
        neden = QStringLiteral("Bağlantılar iç içe bir yapı oluşturmuyor; diyagram düzenlenemedi.");
        return false;
    }
    // What no path reaches stays in the diagram, in a column of its own beside the rest.
    std::vector<Blok> kalanlar;
    for (int k = 0; k < n; ++k)
        if (!cevirici.Yerlesti()[size_t(k)])
            kalanlar.push_back({Blok::Sekil, k, {}, {}});
    // Placement works on a copy, so a failure in either call leaves the caller's diagram as it
    // was.
    Nesneler yeni = nesneler;
    int genislik = 0;
    // One column stays empty between the two: if the flow took 3 columns (0 to 2), the leftovers
    // start at column 4.
    if (!Yerlestir(yeni, bloklar, 0, &genislik) || (!kalanlar.empty() && !Yerlestir(yeni, kalanlar, genislik + 1))) {
        neden = QStringLiteral("Diyagram düzenlenince çizim alanına sığmıyor.");
        return false;
    }
    nesneler = std::move(yeni);
    return true;
}

}  // namespace orvanta
