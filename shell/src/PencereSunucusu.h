// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interpreter/Calistirma.h"

#include <QString>
#include <chrono>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

namespace orvanta {

class Diyaloglar;
class frmMain;

// The run host of the windows: the watch window shows the state, step mode waits in the
// event loop without using the processor, input and output boxes go through the dialogs.
class PencereSunucusu final : public CalismaSunucusu {
public:
    PencereSunucusu(frmMain &pencere, Diyaloglar &diyaloglar);

    void MesajYaz(const QString &metin) override;
    void IzlemeGuncelle(int16_t indeks) override;
    Girdi GirdiIste(const QString &istem, const QString &baslik) override;
    void CiktiGoster(const QString &metin, const QString &baslik) override;
    void AdimDugmesiEtkin(bool etkin) override;
    void TuvaleOdaklan() override;
    void OlaylariIsle() override;
    void DugmeleriAyarla(bool etkin) override;
    void HepsiniTekrarCiz() override;
    void SekilIsaretle(int16_t indeks) override;
    SessizAdimlar *SessizAdimlari() override { return &sessiz_; }

    // The step back (Shift+F8) while the run waits for a step: false where there is none
    // (the first step, or beyond the bounds below). Otherwise the run is to stop, quietly,
    // and YenidenBaslat says it is to run again: from the start, each answer read as it was
    // given and nothing shown, up to the step before, where it waits as it did. The refreshes
    // are counted for that, the answers kept, and nothing else: a run never stepped back
    // goes as before.
    bool GeriAl();
    bool YenidenBaslat();
    // A stop or a close that came with the step back ends the run after all.
    void GeriAlmayiBirak() {
        hedef_ = 0;
        tekrarSonu_ = 0;
    }
    // Steps the run may be run again through, and bytes of answers kept: beyond them the
    // run has no step back.
    static constexpr long long kEnCokTekrar = 20'000'000;
    static constexpr size_t kEnCokCevapBayti = size_t(64) << 20;

    // A continuous run lets events through this often, so that a stop or a pause takes
    // effect at once, and shows the watch this often: a person cannot tell it from every
    // shape, and the run is not slowed by painting.
    static constexpr std::chrono::milliseconds kOlayAraligi{5};
    static constexpr std::chrono::milliseconds kGosterimAraligi{25};

private:
    using Saat = std::chrono::steady_clock;
    enum class Zaman { Yok, Olaylar, Gosterim };

    // At a set speed: the shape shown is held until its time has come.
    void hizdaBekle(const Durum &d);

    // In continuous mode: what the time has come for.
    Zaman zaman() { return --bakmayaKalan_ > 0 ? Zaman::Yok : saateBak(); }
    Zaman saateBak();
    // The steps the run took by itself since the last refresh count towards the next look at
    // the clock; a grant never outlives a moment events could go through.
    void sessizleriSay() {
        const long long alinan = std::exchange(sessiz_.alinan, 0);
        bakmayaKalan_ -= int(alinan);
        adim_ += alinan + std::exchange(sessiz_.yenilenen, 0);
    }
    // Running again up to a step, or stopping for a step back: nothing is shown or asked.
    bool sessizde() const { return adim_ < tekrarSonu_; }

    frmMain &pencere_;
    Diyaloglar &diyaloglar_;
    // Reading the clock costs as much as a shape of a quick loop, so it is read every so
    // many refreshes: about every millisecond, at least every kEnCokBakmaAraligi refreshes.
    static constexpr int kEnCokBakmaAraligi = 64;
    static constexpr std::chrono::microseconds kBakmaSuresi{1000};
    int bakmaAraligi_ = 1;
    int bakmayaKalan_ = 1;
    Saat::time_point sonBakis_;
    Saat::time_point sonOlaylar_;
    Saat::time_point sonGosterim_;
    // At a set speed: when the last shape's time ended. A shape's time runs from there, or
    // from its showing when the run was held up longer (a box, a step, another speed).
    Saat::time_point sonAdim_;
    SessizAdimlar sessiz_;

    // The refreshes of this run so far: a step-mode run waits at each, so the last is the step
    // it waits at.
    long long adim_ = 0;
    // While adim_ is below it the run goes quietly; LLONG_MAX while it stops for a step back.
    long long tekrarSonu_ = 0;
    long long hedef_ = 0;  // the step the stopped run is to run again up to
    // Every answer of the run in order (none for a cancelled box); okunan_ of them read.
    std::vector<std::optional<QString>> cevaplar_;
    size_t okunan_ = 0;
    size_t cevapBayti_ = 0;
    bool geriYok_ = false;  // the answers went beyond their bound
};

}  // namespace orvanta
