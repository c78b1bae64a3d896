// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Gecmis.h"

#include <QString>
#include <algorithm>
#include <iterator>
#include <limits>

namespace orvanta {

namespace {

// A text's heap block beyond its characters: header, terminator and the allocator's share.
constexpr size_t kMetinBasligi = 32;

int16_t kaydir(int deger, int fark) {
    return int16_t(
        std::clamp(deger + fark, int(std::numeric_limits<int16_t>::min()), int(std::numeric_limits<int16_t>::max())));
}

}  // namespace

Gecmis::Gecmis(size_t enFazlaAdim, size_t enFazlaBayt) : enFazlaAdim_(enFazlaAdim), enFazlaBayt_(enFazlaBayt) {}

void Gecmis::Baslat(const Nesneler &nesneler) {
    // Only the outermost call copies the list; the depth rises on each call so that nested pairs
    // balance.
    if (derinlik_++ == 0)
        once_ = nesneler;
}

bool Gecmis::Bitir(Durum &durum) {
    // A Bitir without a Baslat is ignored, and an inner one returns false even if the diagram has
    // already changed.
    if (derinlik_ == 0 || --derinlik_ > 0)
        return false;
    Nesneler once = std::move(once_);
    once_ = {};
    const Nesneler &sonra = durum.Nesneler;
    const size_t nb = once.size();
    const size_t na = sonra.size();
    size_t bas = 0;
    while (bas < nb && bas < na && once[bas] == sonra[bas])
        ++bas;
    if (bas == nb && bas == na)
        return false;
    // The tail may not reach into the equal head. From A B C to A B B C the head is 2 and the tail
    // stops at 1, so the step stores no records and a live run of 4 - 1 - 2 = 1. Unbounded, the
    // tail would count B a second time.
    size_t son = 0;
    while (son < nb - bas && son < na - bas && once[nb - 1 - son] == sonra[na - 1 - son])
        ++son;

    durum.KaydedilmemisDegisiklik = true;
    // The redo steps fit only the state that this edit has just replaced.
    for (const Adim &a : ileri_)
        bayt_ -= a.Bayt;
    ileri_.clear();

    Adim adim;
    adim.Bas = bas;
    adim.CanliAdet = na - son - bas;
    adim.Kayitlar.assign(std::make_move_iterator(once.begin() + std::ptrdiff_t(bas)),
                         std::make_move_iterator(once.begin() + std::ptrdiff_t(nb - son)));
    capayiKaydet(adim, sonra);
    adim.Bayt = adimBayti(adim);
    bayt_ += adim.Bayt;
    geri_.push_back(std::move(adim));
    // A step that alone exceeds the byte limit is dropped here too: the edit stands but cannot be
    // undone.
    sigdir();
    if (Degisti)
        Degisti();
    return true;
}

bool Gecmis::GeriAl(Nesneler &nesneler) { return aktar(geri_, ileri_, nesneler); }

bool Gecmis::Yinele(Nesneler &nesneler) { return aktar(ileri_, geri_, nesneler); }

// Undo and redo are the same swap; only the direction the step travels differs.
bool Gecmis::aktar(std::deque<Adim> &kaynak, std::deque<Adim> &hedef, Nesneler &nesneler) {
    if (kaynak.empty())
        return false;
    Adim adim = std::move(kaynak.back());
    kaynak.pop_back();
    // uygula changes what the step holds, so its old size is taken off first and the new one added
    // afterwards.
    bayt_ -= adim.Bayt;
    uygula(adim, nesneler);
    bayt_ += adim.Bayt;
    hedef.push_back(std::move(adim));
    sigdir();
    if (Degisti)
        Degisti();
    return true;
}

void Gecmis::Sifirla() {
    geri_.clear();
    ileri_.clear();
    bayt_ = 0;
}

// Between being kept and being applied again, a step sees the live diagram moved only by
// the view, every shape alike: shape 0 measures that move. A step that moves every shape (a
// shift) is measured the same way, so its undo takes back its own move and no other.
void Gecmis::capayiKaydet(Adim &adim, const Nesneler &canli) {
    adim.CapaVar = SekilSayisi(canli) > 0;
    if (adim.CapaVar) {
        adim.CapaX = canli[0].X;
        adim.CapaY = canli[0].Y;
    }
}

// Counts capacity rather than length, since that is what the memory holds; a null text has no heap
// block.
size_t Gecmis::adimBayti(const Adim &adim) {
    size_t bayt = sizeof(Adim) + adim.Kayitlar.capacity() * sizeof(Nesne);
    for (const Nesne &n : adim.Kayitlar)
        if (!n.Icerik.isNull())
            bayt += kMetinBasligi + size_t(n.Icerik.capacity()) * sizeof(QChar);
    return bayt;
}

void Gecmis::uygula(Adim &adim, Nesneler &canli) {
    if (adim.Bas + adim.CanliAdet > canli.size())
        return;
    int dx = 0, dy = 0;
    if (adim.CapaVar && SekilSayisi(canli) > 0) {
        dx = canli[0].X - adim.CapaX;
        dy = canli[0].Y - adim.CapaY;
    }
    const auto bas = canli.begin() + std::ptrdiff_t(adim.Bas);
    Nesneler alinan(std::make_move_iterator(bas), std::make_move_iterator(bas + std::ptrdiff_t(adim.CanliAdet)));
    canli.erase(bas, bas + std::ptrdiff_t(adim.CanliAdet));
    const size_t gelen = adim.Kayitlar.size();
    canli.insert(canli.begin() + std::ptrdiff_t(adim.Bas), std::make_move_iterator(adim.Kayitlar.begin()),
                 std::make_move_iterator(adim.Kayitlar.end()));
    // The spare slot is no shape: the view never moves it.
    const size_t yedek = canli.size() - 1;
    if (dx != 0 || dy != 0)
        for (size_t k = adim.Bas; k < adim.Bas + gelen && k < yedek; ++k) {
            canli[k].X = kaydir(canli[k].X, dx);
            canli[k].Y = kaydir(canli[k].Y, dy);
        }
    adim.CanliAdet = gelen;
    adim.Kayitlar = std::move(alinan);
    capayiKaydet(adim, canli);
    adim.Bayt = adimBayti(adim);
}

// Drops the oldest undo steps first, and only when none are left the redo step that would come
// last. The check for two empty deques ends the loop even with a limit of zero.
void Gecmis::sigdir() {
    while ((geri_.size() + ileri_.size() > enFazlaAdim_ || bayt_ > enFazlaBayt_) &&
           !(geri_.empty() && ileri_.empty())) {
        std::deque<Adim> &taraf = geri_.empty() ? ileri_ : geri_;
        bayt_ -= taraf.front().Bayt;
        taraf.pop_front();
    }
}

}  // namespace orvanta
