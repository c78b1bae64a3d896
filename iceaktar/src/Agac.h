// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program as the two readers leave it: the statements of the subset, the expressions as
// trees, every node with the place it was read at.

#include "iceaktar/IceAktarma.h"

#include <QString>
#include <vector>

namespace orvanta::iceaktar {

struct Konum {
    int satir = 1;
    int sutun = 1;
};

// Leaving the subset: raised by the readers, caught at KoduIceAktar and turned into its result.
struct Desteklenmiyor {
    Konum konum;
    QString neden;
};
[[noreturn]] void Reddet(Konum k, const QString &neden);

struct Sozcuk {
    enum Tur { Ad, Sayi, Metin, FMetin, Isaret, SatirSonu, Girinti, Cikinti, Son };
    Tur tur = Son;
    QString metin;  // Metin, FMetin: the text with its escapes read
    Konum konum;
};

// Python: indentation as Girinti/Cikinti, one SatirSonu after each logical line. C: comments
// and #include lines dropped, no line tokens.
std::vector<Sozcuk> Sozcukle(const QString &kaynak, KaynakDili dil);

struct Ifade {
    enum Tur { Sayi, Ad, Eleman, Ikili, Eksi };
    Tur tur = Sayi;
    QString metin;  // Sayi: the literal as written ("2.5"); Ad, Eleman: the name
    QChar islec;    // Ikili: the diagram language's operator: + - * / \ % ^
    std::vector<Ifade> alt;
    bool ondalik = false;  // a value that need not be whole (the reader decides by the types)
    Konum konum;
    int derinlik = 1;  // the nesting below and with this node
};

// Deeper expressions and statements than any teaching program has are refused rather than
// walked: every step over them recurses.
inline constexpr int kEnDerinIfade = 200;
inline constexpr int kEnDerinDeyim = 100;
void DerinlikDenetle(Ifade &e);

struct Kosul {
    Ifade sol, sag;
    QString islec;  // the diagram language's comparison: < > <= >= = <>
};

struct CiktiOgesi {
    bool metinMi = false;
    QString metin;
    Ifade ifade;
};

struct Deyim {
    enum Tur { Atama, Girdi, Cikti, Eger, Surece, YapSurece, Sayacli, Kir };
    Tur tur = Atama;
    Konum konum;
    Ifade hedef;  // Atama; Sayacli: the counter
    Ifade deger;  // Atama
    std::vector<Ifade> hedefler;
    std::vector<CiktiOgesi> ogeler;
    Kosul kosul;                        // Eger, Surece, YapSurece: the condition that goes on
    Ifade baslangic, sinir, adim;       // Sayacli, the limit inclusive
    std::vector<Deyim> govde, degilse;  // Eger: the branches; loops: the body in govde
};
using Program = std::vector<Deyim>;

Program PythonOku(const std::vector<Sozcuk> &sozcukler);
Program COku(const std::vector<Sozcuk> &sozcukler);

// Shared by the readers.
Ifade SayiIfadesi(const QString &metin, Konum k);
Ifade IkiliIfade(QChar islec, Ifade sol, Ifade sag);
QString TersKarsilastirma(const QString &islec);
// A loop's limit moved by fark, as the inclusive limit of the diagram's loop.
Ifade SinirKaydir(Ifade sinir, int fark, Konum k);

// The program's shapes and, beside them, how they nest: what the layout places.
struct Blok {
    enum Tur { Sekil, Eger, Surece, YapSurece, Sayacli, Sonsuz };
    Tur tur = Sekil;
    int sekil = -1;          // Sekil; the decision or loop shape of the others (-1 for Sonsuz)
    std::vector<Blok> a, b;  // Eger: Sonraki's branch in a, Dal's in b; loops: the body in a
    // Eger: the false branch ends with a break, whose link runs down its column to the end of
    // the loop, so nothing after it in the loop may stand in that column.
    bool kirar = false;
    // Eger: the false branch starts below the true branch, not beside it: a break in it, or
    // in a loop at its end, has a link that runs left past where the true branch stands.
    bool asagi = false;
};

// Places every shape the blocks name from column sutun on, and tells how many columns they
// took; false when the diagram would leave the coordinates a file holds.
bool Yerlestir(Nesneler &nesneler, const std::vector<Blok> &sira, int sutun = 0, int *genislik = nullptr);

}  // namespace orvanta::iceaktar
