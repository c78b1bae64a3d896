// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DegiskenTablosu.h"
#include "model/Nesne.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class FormDeposu;

// All state that more than one subsystem reads or writes. Created once by start-up and
// handed by reference to whoever needs it; tests make a fresh one per case.
//
// Nesneler, Degiskenler and DonguYigini keep one spare slot at their end: the count of
// entries is size() - 1, and loops over them stop before the spare.
struct Durum {
    std::vector<Nesne> Nesneler;
    uint8_t Olcek = 0;
    int32_t SeciliArac = 0;
    int16_t SeciliNesne = 0;
    int16_t BaglantiKaynagi = 0;
    int16_t TiklamaX = 0;
    int16_t TiklamaY = 0;
    std::vector<int16_t> DonguYigini;
    bool Calisiyor = false;
    QString DosyaAdi;
    DegiskenTablosu Degiskenler;
    bool AdimIstegi = false;
    bool SurekliMod = false;
    bool IfadeGoster = false;
    QString SurumMetni;
    QString GirilenIcerik;
    bool PencerelerGizli = false;
    // The diagram changed since it was last opened, saved or cleared.
    bool KaydedilmemisDegisiklik = false;
    // The parsed forms of the shapes' texts (dil/), made by whoever reads them first and kept
    // beside the diagram; keyed by text, so no edit can make one stale.
    std::shared_ptr<FormDeposu> Formlar;
};

// "v." + major + "." + minor + "." + revision of the program version.
QString SurumMetniOlustur();

// The variable table reset to its one spare row.
void DegiskenleriSifirla(Durum &durum);

}  // namespace orvanta
