// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Diyagram.h"

#include <cmath>

namespace orvanta {

namespace {
// Links are int16_t: with this many shapes even the blank record at the end, index 32767, can
// still be named by one.
constexpr int kEnFazlaSekil = 32767;
}

// The last record is a blank that follows the shapes and is not counted.
int SekilSayisi(const Nesneler &nesneler) { return nesneler.empty() ? 0 : int(nesneler.size()) - 1; }

void DiyagramiBosalt(Nesneler &nesneler) { nesneler.assign(1, Nesne{}); }

// The new shape fills the blank record and another blank is added after it. A link that named the
// blank therefore names the new shape. Returns its index, or -1 when full.
int SekilEkle(Nesneler &nesneler, const Nesne &yeni) {
    if (nesneler.empty())
        nesneler.assign(1, Nesne{});
    const int n = SekilSayisi(nesneler);
    if (n >= kEnFazlaSekil)
        return -1;
    nesneler[size_t(n)] = yeni;
    nesneler.emplace_back();
    return n;
}

bool SekilSil(Nesneler &nesneler, int k) {
    if (k < 0 || k >= SekilSayisi(nesneler))
        return false;
    nesneler.erase(nesneler.begin() + k);
    // Links follow the shapes that moved down. After deleting 2, a link to 2 becomes -1, 5 becomes
    // 4 and 1 stays.
    const auto yeniBag = [k](int16_t bag) -> int16_t {
        if (bag == k)
            return -1;
        if (bag > k)
            return int16_t(bag - 1);
        return bag;
    };
    for (Nesne &n : nesneler) {
        n.Sonraki = yeniBag(n.Sonraki);
        n.Dal = yeniBag(n.Dal);
    }
    return true;
}

int BagHedefi(const Nesneler &nesneler, int bag) {
    // The blank record's index is accepted. The empty test is needed because SekilSayisi is 0
    // there too, and link 0 would pass.
    if (bag < 0 || bag > SekilSayisi(nesneler) || nesneler.empty())
        return -1;
    return bag;
}

int TuvaldenModele(int piksel, int olcek) {
    if (olcek <= 0)
        return piksel;
    const int bolum = piksel / olcek;
    const int kalan = piksel % olcek;
    // The remainder has the sign of piksel; compare twice its size with the divisor.
    const int iki = 2 * std::abs(kalan);
    if (iki < olcek)
        return bolum;
    const int yon = piksel < 0 ? -1 : 1;
    if (iki > olcek)
        return bolum + yon;
    // An exact half goes to the even neighbour: at scale 2, 5 gives 2, 7 gives 4 and -7 gives -4.
    return (bolum % 2 == 0) ? bolum : bolum + yon;
}

QString SekilTipiAdi(int32_t tip) {
    switch (tip) {
    case BaslaDur: return QStringLiteral("Başla / Dur");
    case VeriGirisi: return QStringLiteral("Veri girişi");
    case Islem: return QStringLiteral("İşlem");
    case Dongu: return QStringLiteral("Döngü");
    case Karar: return QStringLiteral("Karar");
    case Cikti: return QStringLiteral("Çıktı");
    default: return QString::number(tip);
    }
}

}  // namespace orvanta
