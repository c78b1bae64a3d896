// SPDX-License-Identifier: GPL-3.0-or-later
#include "Akis.h"

#include <algorithm>
#include <map>

namespace orvanta {
namespace {

// Rebuilds a region's graph of linked nodes as nested statements: decisions, loops, breaks and
// continues. Calis marks what the entry reaches, collects predecessors, finds the loops and their
// nesting, computes where branches meet at each loop level, and lets yay write the statements. The
// steps depend on each other in that order, sharing the loop list and the innermost-loop table.
// The attempt fails when a loop has several entries or several places to go on, when a jump would
// have to cross a loop, or when the result would grow too large.
constexpr int kBatis = -2;  // the virtual node every way out of a region leads to

// Terminal nodes have no successors, a decision has two, and other nodes use the first link alone.
std::vector<int> ardillar(const Uc &u) {
    std::vector<int> v;
    if (UcSonMu(u.tur))
        return v;
    v.push_back(u.dogru);
    if (u.tur == UcTuru::Karar)
        v.push_back(u.yanlis);
    return v;
}

// Good for one run: the loops, the innermost-loop table and the step counter are not reset. It
// keeps a reference to the region, which must outlive it.
class Yapilandirici {
public:
    explicit Yapilandirici(const Bolge &b) : b_(b), n_(int(b.uclar.size())), enIc_(size_t(n_), -1) {}

    bool Calis(Sira &sira) {
        // Only what the entry reaches: a region may be entered past its first part.
        ulasilir_.assign(size_t(n_), 0);
        // A node can be on the stack several times before it is taken; the mark makes the later
        // copies drop out.
        for (std::vector<int> yigin{b_.giris}; !yigin.empty();) {
            const int u = yigin.back();
            yigin.pop_back();
            if (ulasilir_[size_t(u)])
                continue;
            ulasilir_[size_t(u)] = 1;
            for (int v : ardillar(b_.uclar[size_t(u)]))
                yigin.push_back(v);
        }
        // Links from unreached nodes are left out, since they would otherwise look like extra ways
        // into a loop.
        onceller_.assign(size_t(n_), {});
        for (int u = 0; u < n_; ++u)
            if (ulasilir_[size_t(u)])
                for (int v : ardillar(b_.uclar[size_t(u)]))
                    onceller_[size_t(v)].push_back(u);
        // The first -1 matches no node, so no link is dropped at the outermost level; the second
        // says there is no enclosing loop.
        if (!donguleriBul(ulasilir_, -1, -1))
            return false;
        // All loops must be known by now, because a nested loop counts as a single node at the
        // level around it.
        ipdom_.assign(size_t(n_), kBatis);
        ipdomHesapla(-1);
        for (int d = 0; d < int(donguler_.size()); ++d)
            ipdomHesapla(d);
        // The budget for steps of yay, which writes shared code again where branches do not meet:
        // 10 nodes allow 100 steps.
        sinir_ = 40 + 6 * n_;
        sira = yay(b_.giris, kBatis, -1, false);
        return !basarisiz_;
    }

private:
    // The head is the single node through which the loop is entered. The body is a flag per node
    // of the region and includes nested loops. The follower is the one non-terminal node control
    // reaches on leaving, or -1 when there is none; ust is the enclosing loop, or -1.
    struct Dongu {
        int baslik;
        std::vector<char> govde;
        int izleyen = -1;
        int ust = -1;
    };

    bool son(int u) const { return UcSonMu(b_.uclar[size_t(u)].tur); }
    bool icinde(int d, int u) const { return d < 0 || donguler_[size_t(d)].govde[size_t(u)]; }

    // Strongly connected parts with one way in are loops; the links inside one, without
    // those back to its head, are searched again for the loops nested in it.
    bool donguleriBul(const std::vector<char> &kume, int baslik, int ust) {
        // Tarjan's algorithm: sira holds discovery numbers, with -1 for unvisited, and dusuk the
        // lowest number reachable through nodes still on the stack. Without links to the current
        // head the outer cycle is broken, so the recursive call sees just the cycles inside it and
        // works on ever smaller sets.
        std::vector<int> sira(size_t(n_), -1), dusuk(size_t(n_), 0), yigin;
        std::vector<char> yiginda(size_t(n_), 0);
        std::vector<std::vector<int>> parcalar;
        int sayac = 0;
        const auto komsular = [&](int u) {
            std::vector<int> v;
            if (son(u))
                return v;
            for (int w : ardillar(b_.uclar[size_t(u)]))
                if (kume[size_t(w)] && w != baslik)
                    v.push_back(w);
            return v;
        };
        // Iterative, so that a long chain of shapes cannot exhaust the stack.
        for (int kok = 0; kok < n_; ++kok) {
            if (!kume[size_t(kok)] || sira[size_t(kok)] >= 0)
                continue;
            std::vector<std::pair<int, size_t>> cagri{{kok, 0}};
            sira[size_t(kok)] = dusuk[size_t(kok)] = sayac++;
            yigin.push_back(kok);
            yiginda[size_t(kok)] = 1;
            while (!cagri.empty()) {
                // These are references into the vector's last element, so neither may be used
                // after emplace_back, which can move the storage.
                auto &[u, i] = cagri.back();
                const std::vector<int> k = komsular(u);
                if (i < k.size()) {
                    const int w = k[i++];
                    if (sira[size_t(w)] < 0) {
                        sira[size_t(w)] = dusuk[size_t(w)] = sayac++;
                        yigin.push_back(w);
                        yiginda[size_t(w)] = 1;
                        cagri.emplace_back(w, 0);
                    } else if (yiginda[size_t(w)]) {
                        dusuk[size_t(u)] = std::min(dusuk[size_t(u)], sira[size_t(w)]);
                    }
                    continue;
                }
                // Copied because pop_back destroys the element u refers to.
                const int bitti = u;
                cagri.pop_back();
                if (!cagri.empty())
                    dusuk[size_t(cagri.back().first)] =
                        std::min(dusuk[size_t(cagri.back().first)], dusuk[size_t(bitti)]);
                // A node whose low number is its own closes a component, made up of everything
                // above it on the stack.
                if (dusuk[size_t(bitti)] == sira[size_t(bitti)]) {
                    std::vector<int> p;
                    int w;
                    do {
                        w = yigin.back();
                        yigin.pop_back();
                        yiginda[size_t(w)] = 0;
                        p.push_back(w);
                    } while (w != bitti);
                    parcalar.push_back(std::move(p));
                }
            }
        }
        for (const std::vector<int> &p : parcalar) {
            std::vector<char> govde(size_t(n_), 0);
            for (int u : p)
                govde[size_t(u)] = 1;
            // A single node is a loop only when it links to itself. The current head's own link
            // has been filtered out, so it is not found again.
            bool dongu = p.size() > 1;
            if (!dongu)
                for (int w : komsular(p[0]))
                    dongu = dongu || w == p[0];
            if (!dongu)
                continue;
            std::vector<int> girisler;
            for (int u : p) {
                // The region's entry counts as entered from outside even without a predecessor.
                // With body {2, 3}, a link 1→2 gives one entry; adding 1→3 gives two, and the
                // attempt fails.
                bool disaridan = u == b_.giris;
                for (int o : onceller_[size_t(u)])
                    disaridan = disaridan || !govde[size_t(o)];
                if (disaridan)
                    girisler.push_back(u);
            }
            if (girisler.size() != 1)
                return false;  // entered in the middle: no loop of the language says this
            Dongu d{girisler[0], govde};
            for (int u : p)
                for (int w : ardillar(b_.uclar[size_t(u)])) {
                    if (govde[size_t(w)])
                        continue;
                    const UcTuru t = b_.uclar[size_t(w)].tur;
                    if (t == UcTuru::Devam || t == UcTuru::Cik)
                        return false;  // would have to leave two loops at once
                    // Other terminals are written inside the loop where they are reached, so they
                    // do not count as a place to go on.
                    if (son(w))
                        continue;
                    if (d.izleyen >= 0 && d.izleyen != w)
                        return false;  // more than one place to go on after the loop
                    // For a nested loop this may be the parent's head or a node outside the
                    // parent; yay then writes a continue or a break of the parent.
                    d.izleyen = w;
                }
            d.ust = ust;
            const int id = int(donguler_.size());
            donguler_.push_back(d);
            // Set before the recursion so that nested loops overwrite it and the innermost one
            // remains. The recursion can also grow donguler_, which is why the local d is used
            // below.
            for (int u : p)
                enIc_[size_t(u)] = id;
            if (!donguleriBul(govde, d.baslik, id))
                return false;
        }
        return true;
    }

    // Where the node's level goes next: nested loops stand for their head, every way out of
    // the level is the virtual sink.
    int seviyede(int d, int w) const {
        // Outside every loop the branches that end the program at the same terminal meet there.
        if (w >= 0 && d < 0 && b_.uclar[size_t(w)].tur == UcTuru::Son)
            return w;
        // The -1 of a loop without a follower ends here too, along with terminals.
        if (w < 0 || son(w))
            return kBatis;
        if (d >= 0 && (w == donguler_[size_t(d)].baslik || !icinde(d, w)))
            return kBatis;
        return w;
    }
    std::vector<int> seviyeArdillari(int d, int u) const {
        std::vector<int> v;
        const int c = enIc_[size_t(u)];
        if (c != d) {
            // A nested loop acts as one node whose single successor is the place where it goes on.
            v.push_back(seviyede(d, donguler_[size_t(c)].izleyen));
        } else {
            for (int w : ardillar(b_.uclar[size_t(u)]))
                v.push_back(seviyede(d, w));
        }
        return v;
    }

    // Immediate post-dominators of the nodes at one loop level, a graph without cycles.
    void ipdomHesapla(int d) {
        std::vector<int> uyeler;
        for (int u = 0; u < n_; ++u) {
            if (son(u) || !icinde(d, u) || !ulasilir_[size_t(u)])
                continue;
            const int c = enIc_[size_t(u)];
            // The level consists of its own nodes plus the heads of the loops directly inside it.
            if (c == d || (donguler_[size_t(c)].ust == d && donguler_[size_t(c)].baslik == u))
                uyeler.push_back(u);
        }
        std::map<int, int> derinlik{{kBatis, 0}};
        std::map<int, int> ust{{kBatis, kBatis}};
        // Climbs from the deeper of the two nodes until both are the same, giving their nearest
        // common ancestor in the post-dominator tree.
        const auto ortak = [&](int a, int b) {
            while (a != b) {
                if (derinlik[a] >= derinlik[b])
                    a = ust[a];
                else
                    b = ust[b];
            }
            return a;
        };
        std::map<int, int> durum;
        for (int kok : uyeler) {
            // A depth-first walk that settles a node after its successors, so their parents and
            // depths are ready when ortak needs them.
            std::vector<std::pair<int, size_t>> cagri{{kok, 0}};
            if (durum[kok])
                continue;
            durum[kok] = 1;
            while (!cagri.empty()) {
                auto &[u, i] = cagri.back();
                const std::vector<int> a = seviyeArdillari(d, u);
                if (i < a.size()) {
                    const int w = a[i++];
                    if (w != kBatis && !durum[w]) {
                        durum[w] = 1;
                        cagri.emplace_back(w, 0);
                    }
                    continue;
                }
                // Terminals have no successors and hang from the sink. For a decision leading to 5
                // and 6, which both go on to 8, the parents of 5 and 6 are 8, so the result is 8,
                // the join.
                int p = a.empty() ? kBatis : a[0];
                for (size_t k = 1; k < a.size(); ++k)
                    p = ortak(p, a[k]);
                ust[u] = p;
                derinlik[u] = derinlik[p] + 1;
                // Heads of nested loops take part in the tree, but their entry belongs to their
                // own loop's level and must not be overwritten here.
                if (enIc_[size_t(u)] == d)
                    ipdom_[size_t(u)] = p;
                cagri.pop_back();
            }
        }
    }

    // Nested loops are not searched, because a continue in one belongs to that loop.
    static bool surdurVarMi(const Sira &s) {
        for (const Deyim &d : s) {
            if (d.tur == Deyim::Surdur)
                return true;
            if (d.tur == Deyim::Eger && (surdurVarMi(d.a) || surdurVarMi(d.b)))
                return true;
        }
        return false;
    }
    static bool yalniz(const Sira &s, Deyim::Tur t) { return s.size() == 1 && s[0].tur == t; }
    // A continue at the very end of a body changes nothing.
    static void sonSurduruAt(Sira &s) {
        if (!s.empty() && s.back().tur == Deyim::Surdur)
            s.pop_back();
    }

    // while (c), do ... while (c) and for (;;), whichever says the loop most plainly.
    static Deyim sadelestir(Sira govde) {
        sonSurduruAt(govde);
        Deyim d;
        d.tur = Deyim::Sonsuz;
        if (govde.size() == 1 && govde[0].tur == Deyim::Eger &&
            (yalniz(govde[0].b, Deyim::Kir) || yalniz(govde[0].a, Deyim::Kir))) {
            Deyim &e = govde[0];
            d.tur = Deyim::Onde;
            d.uc = e.uc;
            // When the true branch is the break, the loop runs while the condition fails: "if (c)
            // break; else x" becomes a loop over x with c negated.
            d.ters = yalniz(e.a, Deyim::Kir);
            d.a = d.ters ? e.b : e.a;
            sonSurduruAt(d.a);
            return d;
        }
        if (!govde.empty() && govde.back().tur == Deyim::Eger) {
            const Deyim &e = govde.back();
            const bool ileri = yalniz(e.a, Deyim::Surdur) && yalniz(e.b, Deyim::Kir);
            const bool geri = yalniz(e.a, Deyim::Kir) && yalniz(e.b, Deyim::Surdur);
            Sira onu(govde.begin(), govde.end() - 1);
            // An earlier continue rules this form out: in do ... while it would jump to the
            // condition, while here it goes straight back to the head.
            if ((ileri || geri) && !surdurVarMi(onu)) {
                d.tur = Deyim::Sonda;
                d.uc = e.uc;
                d.ters = geri;
                d.a = std::move(onu);
                return d;
            }
        }
        d.a = std::move(govde);
        return d;
    }

    // Writes from n up to but not including dur, at loop level d. With ilk set, the first node is
    // the loop's own head being entered and is not taken for a jump back.
    Sira yay(int n, int dur, int d, bool ilk) {
        Sira s;
        for (;;) {
            if (n == dur || basarisiz_)
                break;
            if (++sayac_ > sinir_) {
                basarisiz_ = true;  // the structure would copy too much: labels read better
                break;
            }
            const Uc &u = b_.uclar[size_t(n)];
            if (son(n)) {
                // Written inside a rebuilt loop, these jumps would act on that loop instead of the
                // one around the region.
                if ((u.tur == UcTuru::Devam || u.tur == UcTuru::Cik) && icDongu_ > 0)
                    basarisiz_ = true;
                s.push_back(Deyim(Deyim::Dugum, n));
                break;
            }
            if (d >= 0 && !ilk && n == donguler_[size_t(d)].baslik) {
                s.push_back(Deyim(Deyim::Surdur));
                break;
            }
            if (d >= 0 && !icinde(d, n)) {
                s.push_back(Deyim(Deyim::Kir));
                break;
            }
            ilk = false;
            const int c = enIc_[size_t(n)];
            if (c != d) {
                // A loop can be entered only at its head and from the level directly around it.
                if (donguler_[size_t(c)].ust != d || donguler_[size_t(c)].baslik != n) {
                    basarisiz_ = true;
                    break;
                }
                ++icDongu_;
                // No node equals kBatis, so the body runs until its paths end in a continue, a
                // break or a terminal.
                s.push_back(sadelestir(yay(n, kBatis, c, true)));
                --icDongu_;
                n = donguler_[size_t(c)].izleyen;
                if (n < 0)
                    break;
                continue;
            }
            if (u.tur == UcTuru::Karar) {
                // Both branches stop at the join, which is written once after the decision.
                // Without a join each branch runs to its own end, so nodes they share are written
                // twice, and nothing follows.
                const int p = ipdom_[size_t(n)];
                Deyim e(Deyim::Eger, n);
                e.a = yay(u.dogru, p, d, false);
                e.b = yay(u.yanlis, p, d, false);
                s.push_back(std::move(e));
                if (p == kBatis)
                    break;
                n = p;
                continue;
            }
            s.push_back(Deyim(Deyim::Dugum, n));
            n = u.dogru;
        }
        return s;
    }

    const Bolge &b_;
    const int n_;
    std::vector<char> ulasilir_;
    std::vector<std::vector<int>> onceller_;
    std::vector<Dongu> donguler_;
    std::vector<int> enIc_;
    std::vector<int> ipdom_;
    // Counts steps across all recursive calls, so the budget covers the whole region.
    int sayac_ = 0;
    int sinir_ = 0;
    int icDongu_ = 0;
    bool basarisiz_ = false;
};

}  // namespace

// On false the caller must not use sira, which may hold a partial result.
bool BolgeyiYapilandir(const Bolge &bolge, Sira &sira) { return Yapilandirici(bolge).Calis(sira); }

}  // namespace orvanta
