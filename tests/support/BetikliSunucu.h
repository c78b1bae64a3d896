// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interpreter/Calistirma.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace orvanta {

// A run host for tests: answers input boxes from a list, records log lines, output boxes,
// watch refreshes and the state of the step button, and never waits.
class BetikliSunucu final : public CalismaSunucusu {
public:
    explicit BetikliSunucu(Durum &durum) : durum_(durum) {}

    QStringList gunluk;
    QStringList ciktilar;
    std::vector<int16_t> izlenen;                // every IzlemeGuncelle, in order
    std::vector<std::vector<int16_t>> yiginlar;  // DonguYigini at each refresh
    std::deque<QString> girdiler;                // answers; when they run out the input has ended
    QStringList sorulanlar;                      // prompts of the input boxes
    std::vector<bool> sorarkenAdimEtkin;         // the step button while each box was open
    std::vector<bool> dugmeler;                  // DugmeleriAyarla calls
    std::vector<int16_t> isaretlenen;
    int yenidenCizim = 0;
    long adimButcesi = -1;                  // -1: no budget
    std::function<void(int16_t)> izlemede;  // runs inside IzlemeGuncelle

    void MesajYaz(const QString &metin) override { gunluk << metin; }
    void IzlemeGuncelle(int16_t indeks) override {
        izlenen.push_back(indeks);
        std::vector<int16_t> yigin(durum_.DonguYigini.begin(),
                                   durum_.DonguYigini.end() - (durum_.DonguYigini.empty() ? 0 : 1));
        yiginlar.push_back(std::move(yigin));
        if (izlemede)
            izlemede(indeks);
    }
    Girdi GirdiIste(const QString &istem, const QString &baslik) override {
        sorulanlar << baslik + u'|' + istem;
        sorarkenAdimEtkin.push_back(adimEtkin_);
        if (girdiler.empty())
            return {Girdi::Tur::Bitti, {}};
        Girdi g{Girdi::Tur::Cevap, girdiler.front()};
        girdiler.pop_front();
        return g;
    }
    void CiktiGoster(const QString &metin, const QString &baslik) override { ciktilar << baslik + u'|' + metin; }
    void AdimDugmesiEtkin(bool etkin) override { adimEtkin_ = etkin; }
    void DugmeleriAyarla(bool etkin) override { dugmeler.push_back(etkin); }
    void HepsiniTekrarCiz() override { ++yenidenCizim; }
    void SekilIsaretle(int16_t indeks) override { isaretlenen.push_back(indeks); }
    bool AdimaIzinVar() override {
        if (adimButcesi < 0)
            return true;
        if (adimButcesi == 0)
            return false;
        --adimButcesi;
        return true;
    }

    bool AdimDugmesiSimdiEtkin() const { return adimEtkin_; }

private:
    Durum &durum_;
    bool adimEtkin_ = true;
};

}  // namespace orvanta
