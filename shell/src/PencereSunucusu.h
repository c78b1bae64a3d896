#pragma once

#include "interpreter/Calistirma.h"

#include <chrono>
#include <utility>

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
    void sessizleriSay() { bakmayaKalan_ -= int(std::exchange(sessiz_.alinan, 0)); }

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
};

}  // namespace orvanta
