// SPDX-License-Identifier: GPL-3.0-or-later
// The layout: blocks on the placement grid, each a rectangle of columns and rows of its own.
#include "Agac.h"

#include "model/Olculer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvanta::iceaktar {

namespace {

struct Olcu {
    int sutun;  // columns taken, from the block's own column on
    int satir;  // the first free row below the block
};

class Yerlestirici {
public:
    explicit Yerlestirici(Nesneler &n) : n_(n) {}

    bool Yerlestir(const std::vector<Blok> &sira, int sutun, int *genislik) {
        sigdi_ = true;
        const Olcu o = siraYerlestir(sira, sutun, 0);
        if (genislik)
            *genislik = o.sutun;
        return sigdi_;
    }

private:
    Nesneler &n_;
    bool sigdi_ = true;
    // The rightmost column a break's link runs down in, until the end of its loop: the loops
    // inside keep out of it too, and a loop's own breaks end where it ends.
    int engel_ = -1;

    // Where a part that stands to the right may start: past a break's column.
    int sagSutun(int sutun) const { return std::max(sutun, engel_ + 1); }

    // Rows a shape takes with the gap below it: an assignment grows by its lines, so a tall
    // one pushes what follows further down instead of running into it.
    int satirlar(int sekil) const {
        const Nesne &s = n_[size_t(sekil)];
        const int satirSayisi = s.Tip == Islem ? 1 + int(s.Icerik.count(QStringLiteral("\r\n"))) : 1;
        const int yukseklik = SatirliYukseklik(satirSayisi);
        const int bosluk = kIzgaraSatiri - kSekilYuksekligi;
        return (yukseklik + bosluk + kIzgaraSatiri - 1) / kIzgaraSatiri;
    }

    void koy(int sekil, int sutun, int satir) {
        const long long x = kIzgaraKenari + (long long)kIzgaraSutunu * sutun;
        const long long y = kIzgaraKenari + (long long)kIzgaraSatiri * satir;
        const long long sinir = std::numeric_limits<int16_t>::max();
        if (x + kSekilGenisligi > sinir || y + SatirliYukseklik(satirlar(sekil)) > sinir) {
            sigdi_ = false;
            return;
        }
        n_[size_t(sekil)].X = int16_t(x);
        n_[size_t(sekil)].Y = int16_t(y);
    }

    Olcu siraYerlestir(const std::vector<Blok> &sira, int sutun, int satir) {
        int genislik = 0;
        for (const Blok &b : sira) {
            const Olcu o = yerlestir(b, sutun, satir);
            genislik = std::max(genislik, o.sutun);
            satir = o.satir;
        }
        return {genislik, satir};
    }

    Olcu yerlestir(const Blok &b, int sutun, int satir) {
        switch (b.tur) {
        case Blok::Sekil: koy(b.sekil, sutun, satir); return {1, satir + satirlar(b.sekil)};
        case Blok::Eger: {
            // The true branch below the decision, the false branch beside it on the right;
            // both come together again under the wider of the two.
            koy(b.sekil, sutun, satir);
            const int alt = satir + satirlar(b.sekil);
            const Olcu evet = siraYerlestir(b.a, sutun, alt);
            const int sag = sagSutun(sutun + std::max(1, evet.sutun));
            const Olcu hayir = siraYerlestir(b.b, sag, b.asagi ? std::max(alt, evet.satir) : alt);
            if (b.kirar)
                engel_ = std::max(engel_, sag);
            const int son = std::max({evet.satir, hayir.satir, alt});
            return {sag - sutun + hayir.sutun, son};
        }
        case Blok::Surece:
        case Blok::Sayacli:
        case Blok::Sonsuz: {
            // The body to the right, one row lower, so that its link leaves the loop's side
            // and comes back up its own right side; the loop goes on straight below.
            int alt = satir;
            if (b.sekil >= 0) {
                koy(b.sekil, sutun, satir);
                alt = satir + satirlar(b.sekil);
            }
            const int ic = b.sekil >= 0 ? sagSutun(sutun + 1) : sutun;
            const int disEngel = engel_;
            const Olcu govde = siraYerlestir(b.a, ic, alt);
            engel_ = disEngel;
            return {ic - sutun + govde.sutun, std::max(govde.satir, alt + (b.sekil >= 0 ? 0 : 1))};
        }
        case Blok::YapSurece: {
            const int disEngel = engel_;
            const Olcu govde = siraYerlestir(b.a, sutun, satir);
            engel_ = disEngel;
            koy(b.sekil, sutun, govde.satir);
            return {std::max(1, govde.sutun), govde.satir + satirlar(b.sekil)};
        }
        }
        return {1, satir};
    }
};

}  // namespace

bool Yerlestir(Nesneler &nesneler, const std::vector<Blok> &sira, int sutun, int *genislik) {
    return Yerlestirici(nesneler).Yerlestir(sira, sutun, genislik);
}

}  // namespace orvanta::iceaktar
