// SPDX-License-Identifier: GPL-3.0-or-later
#include "Akis.h"

#include "interpreter/Calistirma.h"

#include <algorithm>
#include <map>

namespace orvanta {
namespace {

// Past this many nodes the diagram is written as one state machine: gcc then takes longer over
// the structured code (10 s at -O1 for 8,000 shapes against 7 s), and the search for the
// structure grows with the square of the nodes.
constexpr int kEnCokUc = 4000;

class Kurucu {
public:
    explicit Kurucu(const Nesneler &n) : n_(n) {}

    Akis Kur() {
        bolgeKur({}, -1);
        return std::move(akis_);
    }

private:
    // Any index outside the diagram reads as a blank shape without links, so callers need no range
    // check of their own.
    const Nesne &sekil(int i) const {
        static const Nesne bos = [] {
            Nesne x;
            x.Sonraki = -1;
            x.Dal = -1;
            return x;
        }();
        return i < 0 || size_t(i) >= n_.size() ? bos : n_[size_t(i)];
    }
    int bag(int deger) const { return BagHedefi(n_, deger); }

    // The region of a loop body (dongu >= 0, entered at its shape's Dal) or of the program.
    int bolgeKur(const std::vector<int> &baglam, int dongu) {
        const int id = int(akis_.bolgeler.size());
        akis_.bolgeler.emplace_back();
        akis_.bolgeler[size_t(id)].dongu = dongu;

        std::map<int, int> sekilUcu;
        std::map<std::pair<int, int>, int> sonlar;
        std::vector<int> bekleyen;
        const auto ekle = [&](Uc u) {
            std::vector<Uc> &v = akis_.bolgeler[size_t(id)].uclar;
            v.push_back(u);
            ++toplam_;
            return int(v.size()) - 1;
        };
        const auto son = [&](UcTuru t, int s) {
            const auto anahtar = std::make_pair(int(t), t == UcTuru::GovdeKopuk ? s : -1);
            if (auto it = sonlar.find(anahtar); it != sonlar.end())
                return it->second;
            Uc u;
            u.tur = t;
            u.sekil = s;
            return sonlar[anahtar] = ekle(u);
        };
        const auto ucAl = [&](int s) {
            if (auto it = sekilUcu.find(s); it != sekilUcu.end())
                return it->second;
            if (toplam_ > kEnCokUc) {
                akis_.cokBuyuk = true;
                return son(UcTuru::Derin, s);
            }
            Uc u;
            u.sekil = s;
            const int k = ekle(u);
            sekilUcu[s] = k;
            bekleyen.push_back(k);
            return k;
        };
        const auto hedef = [&](int baglanti, int kaynak) {
            const int t = bag(baglanti);
            if (t < 0)
                return dongu >= 0 ? son(UcTuru::GovdeKopuk, kaynak) : son(UcTuru::BagYok, kaynak);
            if (sekil(t).Tip == BaslaDur)
                return son(UcTuru::Son, t);
            // The run looks the shape up from the outermost loop inwards.
            const auto bulunan = std::find(baglam.begin(), baglam.end(), t);
            if (bulunan != baglam.end())
                return bulunan + 1 == baglam.end() ? son(UcTuru::Devam, t) : son(UcTuru::Cik, t);
            return ucAl(t);
        };

        // The first shape of a body runs whatever it is; only the shapes after it are looked up.
        int giris;
        if (dongu < 0) {
            giris = hedef(sekil(0).Sonraki, 0);
        } else {
            const int t = bag(sekil(dongu).Dal);
            giris = sekil(t).Tip == BaslaDur ? son(UcTuru::Son, t) : ucAl(t);
        }
        akis_.bolgeler[size_t(id)].giris = giris;

        while (!bekleyen.empty()) {
            const int k = bekleyen.back();
            bekleyen.pop_back();
            const int s = akis_.bolgeler[size_t(id)].uclar[size_t(k)].sekil;
            const Nesne &ns = sekil(s);
            Uc u = akis_.bolgeler[size_t(id)].uclar[size_t(k)];
            if (ns.Tip == Karar) {
                u.tur = UcTuru::Karar;
                u.dogru = hedef(ns.Sonraki, s);
                u.yanlis = hedef(ns.Dal, s);
            } else if (ns.Tip == Dongu) {
                if (int(baglam.size()) >= kEnCokIcIceDongu || akis_.cokBuyuk) {
                    u.tur = UcTuru::Derin;
                } else {
                    u.tur = UcTuru::Dongu;
                    if (bag(ns.Dal) >= 0) {
                        std::vector<int> ic = baglam;
                        ic.push_back(s);
                        u.govde = bolgeKur(ic, s);
                    }
                    u.dogru = hedef(ns.Sonraki, s);
                }
            } else {
                u.tur = UcTuru::Eylem;
                u.dogru = hedef(ns.Sonraki, s);
            }
            akis_.bolgeler[size_t(id)].uclar[size_t(k)] = u;
        }
        return id;
    }

    const Nesneler &n_;
    Akis akis_;
    int toplam_ = 0;
};

// The nodes a walk from bas meets without passing haric, the true branch first.
std::vector<int> yuru(const Bolge &b, int bas, int haric) {
    std::vector<int> sira;
    std::vector<char> gorulen(b.uclar.size(), 0);
    for (std::vector<int> yigin{bas}; !yigin.empty();) {
        const int u = yigin.back();
        yigin.pop_back();
        if (u == haric || gorulen[size_t(u)])
            continue;
        gorulen[size_t(u)] = 1;
        sira.push_back(u);
        const Uc &x = b.uclar[size_t(u)];
        if (UcSonMu(x.tur))
            continue;
        if (x.tur == UcTuru::Karar)
            yigin.push_back(x.yanlis);
        yigin.push_back(x.dogru);
    }
    return sira;
}
std::vector<char> ulasilan(const Bolge &b, int bas, int haric) {
    std::vector<char> g(b.uclar.size(), 0);
    for (int u : yuru(b, bas, haric))
        g[size_t(u)] = 1;
    return g;
}
// The first node after which the part from bas never comes back: every way out of the
// part before it leads to it or ends the program or the round. -1 when there is none.
int cikisBul(const Bolge &b, int bas) {
    const std::vector<char> hepsi = ulasilan(b, bas, -1);
    for (int p = 0; p < int(b.uclar.size()); ++p) {
        if (p == bas || !hepsi[size_t(p)] || UcSonMu(b.uclar[size_t(p)].tur))
            continue;
        const std::vector<char> once = ulasilan(b, bas, p), sonra = ulasilan(b, p, -1);
        bool ayri = true;
        for (size_t u = 0; u < once.size() && ayri; ++u)
            ayri = !(once[u] && sonra[u] && !UcSonMu(b.uclar[u].tur));
        if (ayri)
            return p;
    }
    return -1;
}

}  // namespace

Bolum BolumAyir(const Bolge &b, int giris) {
    std::vector<int> onceki(b.uclar.size(), 0);
    const std::vector<char> bolumde = ulasilan(b, giris, -1);
    for (size_t u = 0; u < b.uclar.size(); ++u) {
        const Uc &x = b.uclar[u];
        if (!bolumde[u] || UcSonMu(x.tur))
            continue;
        ++onceki[size_t(x.dogru)];
        if (x.tur == UcTuru::Karar)
            ++onceki[size_t(x.yanlis)];
    }
    Bolum bolum;
    int bas = giris;
    for (bool ilk = true;; ilk = false) {
        const Uc &x = b.uclar[size_t(bas)];
        if (x.tur == UcTuru::Karar || UcSonMu(x.tur) || onceki[size_t(bas)] != (ilk ? 0 : 1))
            break;
        bolum.once.push_back(bas);
        bas = x.dogru;
    }
    bolum.bas = bas;
    bolum.cikis = UcSonMu(b.uclar[size_t(bas)].tur) ? -1 : cikisBul(b, bas);
    for (int u : yuru(b, bas, bolum.cikis))
        if (!UcSonMu(b.uclar[size_t(u)].tur))
            bolum.sira.push_back(u);
    return bolum;
}

Akis AkisKur(const Nesneler &nesneler) { return Kurucu(nesneler).Kur(); }

}  // namespace orvanta
