// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Duzenleme.h"

#include "editor/Tuslar.h"
#include "model/Metin.h"
#include "model/Olculer.h"
#include "model/Sayilar.h"
#include "render/Sekiller.h"

#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

// Turns canvas pixels into grid points and model coordinates, finds the shape under a pixel, and
// applies the edits to the diagram. The functions keep no state between calls: selection, zoom,
// press point and link source live in Durum, the waiting link items in BekleyenBaglar. Linking
// takes two steps, BaglantiBaslat storing the source and BaglantiTamamla writing whatever is
// selected by then as the target. Computed positions are held at the 16-bit limits instead of
// wrapping round.
int16_t onAltiBite(int deger) {
    return int16_t(std::clamp<int>(deger, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Far beyond any canvas; keeps the cell arithmetic inside int for any input.
constexpr double kEnUzakPiksel = 1e6;

// With a step of 110 at zoom 2, pixel 250 falls in cell 250 / 220 = 1 and snaps to 20 + 220 = 240.
// Pixel -50 gives cell 0 and snaps to 20.
int16_t izgara(double piksel, int olcek, int adim) {
    // A zoom below 1 counts as 1, which keeps the division from meeting zero.
    const int o = std::max(1, olcek);
    const double yuvarlak = std::clamp(CiftYuvarla(piksel), -kEnUzakPiksel, kEnUzakPiksel);
    const int hucre = int(yuvarlak) / (adim * o);  // truncates toward zero
    return onAltiBite(kIzgaraKenari * o + hucre * adim * o);
}

const QString kCiftSatirSonu = QStringLiteral("\r\n\r\n");
const QString kSatirSonu = QStringLiteral("\r\n");
const QString kCiftBosluk = QStringLiteral("  ");
const QString kBosluk = QStringLiteral(" ");

}  // namespace

int16_t IzgaraX(double x, int olcek) { return izgara(x, olcek, kIzgaraSutunu); }
int16_t IzgaraY(double y, int olcek) { return izgara(y, olcek, kIzgaraSatiri); }

bool IsabetKutusunda(const Nesne &nesne, int olcek, int x, int y) {
    const int sol = nesne.X * olcek;
    const int ust = nesne.Y * olcek;
    const int sag = (nesne.X + kSekilGenisligi) * olcek;
    const int alt = (nesne.Y + SekilYuksekligi(nesne)) * olcek;
    return x >= sol && x <= sag && y >= ust && y <= alt;
}

int IsabetEdenSekil(const Nesneler &nesneler, int olcek, int x, int y) {
    // Runs from the highest index down, so the first hit is the answer; the spare slot is not
    // searched.
    for (int i = SekilSayisi(nesneler) - 1; i >= 0; --i)
        if (IsabetKutusunda(nesneler[size_t(i)], olcek, x, y))
            return i;
    return -1;
}

bool SecimGecerli(const Durum &durum) {
    return durum.SeciliNesne >= 0 && durum.SeciliNesne < SekilSayisi(durum.Nesneler);
}

bool OlcekDegistir(Durum &durum, int dugme) {
    // The button set is compared as a whole, so 3, both buttons at once, changes nothing.
    if (dugme == kSolDugme && durum.Olcek < kEnBuyukOlcek) {
        ++durum.Olcek;
        return true;
    }
    if (dugme == kSagDugme && durum.Olcek > kEnKucukOlcek) {
        --durum.Olcek;
        return true;
    }
    return false;
}

QString VarsayilanIcerik(int tip, int yeniIndeks) {
    switch (tip) {
    case BaslaDur: return yeniIndeks == 0 ? QStringLiteral("BAŞLA") : QStringLiteral("DUR");
    case VeriGirisi:
    case Cikti: return QStringLiteral("X,Y,Z");
    case Islem: return QStringLiteral("X=Y+Z");
    case Dongu: return QStringLiteral("i=1,10,1");
    case Karar: return QStringLiteral("X>Y+Z");
    default: return {};
    }
}

int SekilYerlestir(Durum &durum) {
    Nesne yeni;
    // The press point is in canvas pixels, already snapped; 240 at zoom 2 is model 120, the second
    // column.
    yeni.X = onAltiBite(TuvaldenModele(durum.TiklamaX, durum.Olcek));
    yeni.Y = onAltiBite(TuvaldenModele(durum.TiklamaY, durum.Olcek));
    yeni.Sonraki = -1;
    yeni.Dal = -1;
    yeni.Tip = durum.SeciliArac;
    // Taken before the shape is added, the count equals the index it will get.
    yeni.Icerik = VarsayilanIcerik(durum.SeciliArac, SekilSayisi(durum.Nesneler));
    return SekilEkle(durum.Nesneler, yeni);
}

QSize SuruklemeBoyutu(const Nesne &nesne, int olcek) {
    // At zoom 2 the width is 100 * 2 + 1 = 201.
    return {kSekilGenisligi * olcek + 1, SatirliYukseklik(SatirSayisi(nesne.Icerik)) * olcek + 1};
}

QPoint SuruklemeKonumu(int x, int y, int olcek) {
    return {onAltiBite(TuvaldenModele(x, olcek)), onAltiBite(TuvaldenModele(y, olcek))};
}

void BaglantiBaslat(Durum &durum, BekleyenBaglar &bekleyen, BagOgesi oge) {
    bekleyen[oge] = true;
    // The source is shared: if Link waits from shape 2 and FalseLink is then chosen on shape 5,
    // both start from 5.
    durum.BaglantiKaynagi = durum.SeciliNesne;
}

bool BaglantiTamamla(Durum &durum, BekleyenBaglar &bekleyen) {
    // One call completes one item; with two waiting, the next target goes to the second.
    for (const BagOgesi oge : {BagOgesi::Link, BagOgesi::FalseLink, BagOgesi::LoopInLink}) {
        if (!bekleyen[oge])
            continue;
        const int kaynak = durum.BaglantiKaynagi;
        // The source is not checked against the diagram: after a deletion or an open it may
        // name another shape or the spare, and is written there; only the array's end stops it.
        if (kaynak >= 0 && size_t(kaynak) < durum.Nesneler.size()) {
            // FalseLink and LoopInLink both write Dal, so if both wait on one source the later one
            // replaces the earlier.
            Nesne &n = durum.Nesneler[size_t(kaynak)];
            (oge == BagOgesi::Link ? n.Sonraki : n.Dal) = durum.SeciliNesne;
        }
        // Cleared even when the source was out of range and nothing was written.
        bekleyen[oge] = false;
        return true;
    }
    return false;
}

void BaglantilariIptal(Durum &durum, BekleyenBaglar &bekleyen) {
    durum.SeciliNesne = -1;
    durum.BaglantiKaynagi = -1;
    bekleyen = {};
}

bool SeciliSekliSil(Durum &durum) {
    if (!SecimGecerli(durum))
        return false;
    // When the last shape is removed, the untouched selection equals the new count and
    // SecimGecerli turns false.
    return SekilSil(durum.Nesneler, durum.SeciliNesne);
}

bool SeciliBaglariTemizle(Durum &durum) {
    if (!SecimGecerli(durum))
        return false;
    Nesne &n = durum.Nesneler[size_t(durum.SeciliNesne)];
    n.Sonraki = -1;
    if (n.Tip == Dongu || n.Tip == Karar)
        n.Dal = -1;
    // True for a valid selection, even if its links were already -1.
    return true;
}

QString IcerikTemizle(QString metin) {
    // QString::replace scans once from the left without overlap, which is the rule here:
    // three line breaks in a row take two rounds to become one.
    do {
        metin.replace(kCiftSatirSonu, kSatirSonu);
        // Four spaces inside the text become two in the first round and one in the second.
        metin.replace(kCiftBosluk, kBosluk);
        metin = BosluklariKirp(metin).toString();
    } while (metin.contains(kCiftSatirSonu) || metin.contains(kCiftBosluk));
    while (metin.startsWith(kSatirSonu))
        metin.remove(0, 2);
    while (metin.endsWith(kSatirSonu))
        metin.chop(2);
    // Dropping a line break can bring a space to the edge: CR LF, space, "abc" leaves " abc" until
    // this trim.
    return BosluklariKirp(metin).toString();
}

}  // namespace orvanta
