// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <vector>

namespace orvanta {

// The run's walk as a graph. A shape inside a loop body behaves by the loops that are running
// (reaching one of them ends a round or the loop), so each loop body is a region of its own,
// keyed by the stack of loops around it; within a region a shape is one node.
enum class UcTuru {
    Eylem,       // assignment, input, output, or a shape that does nothing
    Karar,       // dogru: the true branch, yanlis: the false branch
    Dongu,       // a loop shape: govde is its body's region (-1 when it has none), dogru follows it
    Son,         // a stop terminal: the run ends normally
    BagYok,      // a missing link outside every loop: the run ends normally after a message
    GovdeKopuk,  // a missing link in a loop body: the shape fails
    Devam,       // back at the region's own loop shape: its next round
    Cik,         // an enclosing loop's shape: this loop finishes
    Derin,       // loops nested deeper than the run allows: the loop shape fails
};

struct Uc {
    UcTuru tur = UcTuru::Eylem;
    int sekil = -1;
    int dogru = -1;
    int yanlis = -1;
    int govde = -1;
};

inline bool UcSonMu(UcTuru t) { return t != UcTuru::Eylem && t != UcTuru::Karar && t != UcTuru::Dongu; }

struct Bolge {
    int dongu = -1;  // the loop shape whose body this is; -1 for the program itself
    int giris = -1;
    std::vector<Uc> uclar;
};

struct Akis {
    std::vector<Bolge> bolgeler;  // 0 is the program itself
    bool cokBuyuk = false;        // too large to write as nested statements
};

// The graph of a diagram whose shape 0 is a start terminal.
Akis AkisKur(const Nesneler &nesneler);

// A region as statements: sequences, if/else and loops, or nothing when its links do not nest.
struct Deyim {
    enum Tur { Dugum, Eger, Sonsuz, Onde, Sonda, Kir, Surdur };
    explicit Deyim(Tur t = Dugum, int u = -1) : tur(t), uc(u) {}

    Tur tur;
    int uc;                   // Dugum: the node; Eger, Onde, Sonda: the decision
    bool ters = false;        // the loop condition is the decision's false branch
    std::vector<Deyim> a, b;  // Eger: the branches; loops: the body in a
};
using Sira = std::vector<Deyim>;

bool BolgeyiYapilandir(const Bolge &bolge, Sira &sira);

// A region from one of its nodes on, where its links do not nest: the plain steps it starts
// with, which nothing jumps back into; the part after them, its nodes in the order they are
// written (the true branch first, no way out among them); and the first node after which the
// part never comes back (-1 when there is none).
struct Bolum {
    std::vector<int> once;
    int bas = -1;  // the first node after the plain steps
    std::vector<int> sira;
    int cikis = -1;
};

Bolum BolumAyir(const Bolge &bolge, int giris);

}  // namespace orvanta
