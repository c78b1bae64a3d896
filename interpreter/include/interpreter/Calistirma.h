// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interpreter/Ifade.h"
#include "model/Durum.h"

#include <QString>
#include <cstdint>

namespace orvanta {

// Result codes of a shape's execution.
inline constexpr int16_t kSonucTamam = 0;          // done; for a decision: false
inline constexpr int16_t kSonucDogruYaDaHata = 1;  // a decision: true; an assignment: failed
inline constexpr int16_t kSonucHata = 2;           // a condition or a loop failed
inline constexpr int16_t kSonucGirdiHatasi = 4;    // the input did not fit
inline constexpr int16_t kSonucGovdeBagYok = 9;    // a shape in a loop body has no outgoing link
inline constexpr int16_t kSonucNesneYok = 99;      // index -1
inline constexpr int16_t kSonucDurduruldu = 100;   // the user stopped the run

// How deep loops may nest on one path. A loop body that leads straight back into a running
// loop would otherwise recurse until the stack is gone.
inline constexpr int kEnCokIcIceDongu = 200;

struct Girdi {
    enum class Tur { Cevap, Bitti };  // Bitti: nothing more can be asked (the headless input ended)
    Tur tur = Tur::Cevap;
    QString metin;  // empty also when the box was cancelled
};

// Steps a host lets the run take by itself. A host whose step before a shape (AdimaIzinVar,
// then IzlemeGuncelle) would only count it, set SeciliNesne to the shape (when above 0) and
// mark the table's refresh point (YenilemeNoktasi), and would do just that while the table's
// Yapi stands, can grant that many steps: the run then takes them without calling it, each
// as exactly those effects, and the host counts them (alinan, son) when it is called next.
// A refresh that is not a step (the loop's own, between rounds) is taken the same way, without
// counting them as steps (yenilenen counts them apart), while the grant holds for the table.
struct SessizAdimlar {
    long long kalan = 0;  // steps the run may still take by itself
    const DegiskenTablosu *tablo = nullptr;
    uint64_t yapi = 0;        // the table's Yapi when they were granted
    long long alinan = 0;     // steps taken since the host counted them last
    long long yenilenen = 0;  // refreshes between rounds taken by themselves, likewise
    int16_t son = -1;         // the shape of the last of them

    bool Gecerli(const DegiskenTablosu &t) const { return tablo == &t && yapi == t.Yapi(); }
    // The grant renewed, or withdrawn (Ver with hak 0 still lets the refreshes between rounds go).
    void Ver(const DegiskenTablosu &t, long long hak) {
        kalan = hak;
        tablo = &t;
        yapi = t.Yapi();
    }
    void Geri() {
        kalan = 0;
        tablo = nullptr;
    }
};

// What a run needs from the program around it. The windows wait, draw and ask with dialogs;
// the headless runner reads answers from its input and never waits. The interpreter reaches
// nothing else.
class CalismaSunucusu {
public:
    virtual ~CalismaSunucusu() = default;

    virtual void MesajYaz(const QString &metin) = 0;
    // Marks the shape about to run, refreshes the watch and, in step mode, waits for a step.
    virtual void IzlemeGuncelle(int16_t indeks) = 0;
    virtual Girdi GirdiIste(const QString &istem, const QString &baslik) = 0;
    virtual void CiktiGoster(const QString &metin, const QString &baslik) = 0;
    // The step button while an input box is open.
    virtual void AdimDugmesiEtkin(bool etkin) = 0;
    virtual void TuvaleOdaklan() {}
    // Lets pending events through after each shape.
    virtual void OlaylariIsle() {}
    virtual void DugmeleriAyarla(bool etkin) = 0;
    virtual void HepsiniTekrarCiz() {}
    // Draws one shape alone on the canvas in the highlight colour (the failing shape).
    virtual void SekilIsaretle(int16_t indeks) { (void)indeks; }
    // False once the headless runner's step budget is spent.
    virtual bool AdimaIzinVar() { return true; }
    // The host's grant of steps the run takes by itself, or none; asked once per run.
    virtual SessizAdimlar *SessizAdimlari() { return nullptr; }
};

struct Calistirici {
    Durum &durum;
    CalismaSunucusu &sunucu;
    DilBaglami dil;
    SessizAdimlar *sessiz;
    // Why a shape failed, and the text of the shape it was found in (a loop's body shape, for a
    // failure inside the loop): made where the failure is found, only then.
    QString hataNedeni;
    QString hataSekli;

    Calistirici(Durum &d, CalismaSunucusu &s, const QLocale &yerel = QLocale());
};

int16_t NesneCalistir(Calistirici &c, int16_t &indeks);
int16_t IslemCalistir(Calistirici &c, const QString &metin);
int16_t VeriGirisiCalistir(Calistirici &c, const QString &metin);
int16_t KararCalistir(Calistirici &c, const QString &metin);
int16_t CiktiCalistir(Calistirici &c, const QString &metin);
int16_t DonguCalistir(Calistirici &c, int16_t &indeks, const QString &metin);

enum class AkisBitisi {
    BaslangicYok,  // shape 0 is not a terminal; nothing ran
    Normal,        // a stop terminal or a missing link ("Program akışı bitti...")
    NesneHatasi,   // a shape failed and is marked
    Durduruldu,    // stopped by the user, the step budget or the end of the input
};

struct AkisSonucu {
    AkisBitisi bitis = AkisBitisi::Normal;
    int16_t kod = 0;
    int16_t nesne = -1;  // the shape the run ended on
    // NesneHatasi: what went wrong, in the shape's text and the values at that moment
    // ("y = 0: sıfıra bölme"); a failure in a loop's body names that shape first.
    QString aciklama;
};

// The run command: follows the links from the start shape until a stop terminal, a missing
// link, a failing shape or a stop.
AkisSonucu AkisiCalistir(Calistirici &c);

// The step wait's test, in its order: false to keep waiting.
bool AdimBeklemesiBitti(Durum &durum);

}  // namespace orvanta
