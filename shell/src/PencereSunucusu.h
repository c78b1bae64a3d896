#pragma once

#include "interpreter/Calistirma.h"
#include "watch/Izleme.h"

#include <QElapsedTimer>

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

    // A continuous run lets events through and repaints the watch this often, not after
    // every shape: a person cannot tell, and the run is not slowed by painting.
    static constexpr int kGosterimAraligiMs = 15;

private:
    bool gosterimZamani();

    frmMain &pencere_;
    Diyaloglar &diyaloglar_;
    QElapsedTimer sonGosterim_;
    SiraBilgisi siraBilgisi_;
};

}  // namespace orvanta
