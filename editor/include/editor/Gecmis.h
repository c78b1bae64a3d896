// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace orvanta {

// The edit history of the diagram: every change the user makes is one step that Ctrl+Z
// undoes and Ctrl+Y redoes. A step keeps only the run of records in which the diagram before
// and after it differ, and undo and redo swap that run with the live one, so one moved shape
// costs one record however large the diagram is.
//
// Scrolling and the view recomputation move every shape outside the history. A step
// therefore also remembers where the first shape stood when it was last applied, and places
// the records it brings back by the distance that shape has moved since: an undo or redo
// takes back or makes again its own change and nothing else, a shift included.
class Gecmis {
public:
    static constexpr size_t kEnFazlaAdim = 200;
    static constexpr size_t kEnFazlaBayt = size_t(64) << 20;

    explicit Gecmis(size_t enFazlaAdim = kEnFazlaAdim, size_t enFazlaBayt = kEnFazlaBayt);

    // One edit runs from Baslat to the matching Bitir; nested pairs make one step. The last
    // Bitir compares the diagram with the one Baslat saw: if it changed, the unsaved state is
    // set, the redo steps go, the step is kept (oldest steps dropped to stay in bounds) and
    // Degisti is called. True when the diagram changed.
    void Baslat(const Nesneler &nesneler);
    bool Bitir(Durum &durum);

    // Undo or redo one step on the live diagram; false, and nothing touched, when there is none.
    bool GeriAl(Nesneler &nesneler);
    bool Yinele(Nesneler &nesneler);

    // A new, empty history (a diagram was opened).
    void Sifirla();

    size_t GeriAlinabilir() const { return geri_.size(); }
    size_t Yinelenebilir() const { return ileri_.size(); }
    // What the kept steps hold, counted generously: records, texts and bookkeeping.
    size_t Bayt() const { return bayt_; }

    // Called after every change of the diagram through the history (a step, undo, redo).
    std::function<void()> Degisti;

private:
    struct Adim {
        size_t Bas = 0;        // first index of the run
        size_t CanliAdet = 0;  // how long the run is in the live diagram
        Nesneler Kayitlar;     // the run as the other side of the step has it
        bool CapaVar = false;  // the live diagram had a shape to measure the view by
        int CapaX = 0;
        int CapaY = 0;
        size_t Bayt = 0;
    };

    static void capayiKaydet(Adim &adim, const Nesneler &canli);
    static size_t adimBayti(const Adim &adim);
    static void uygula(Adim &adim, Nesneler &canli);
    bool aktar(std::deque<Adim> &kaynak, std::deque<Adim> &hedef, Nesneler &nesneler);
    void sigdir();

    size_t enFazlaAdim_;
    size_t enFazlaBayt_;
    std::deque<Adim> geri_;   // oldest first
    std::deque<Adim> ileri_;  // the next to redo last
    size_t bayt_ = 0;
    int derinlik_ = 0;
    Nesneler once_;
};

// One edit of the user as one step, from construction to destruction.
class DuzenlemeAdimi {
public:
    DuzenlemeAdimi(Durum &durum, Gecmis &gecmis) : durum_(durum), gecmis_(gecmis) { gecmis_.Baslat(durum.Nesneler); }
    ~DuzenlemeAdimi() { gecmis_.Bitir(durum_); }
    DuzenlemeAdimi(const DuzenlemeAdimi &) = delete;
    DuzenlemeAdimi &operator=(const DuzenlemeAdimi &) = delete;

private:
    Durum &durum_;
    Gecmis &gecmis_;
};

}  // namespace orvanta
