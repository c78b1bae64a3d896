#include "PencereSunucusu.h"

#include "editor/Diyaloglar.h"
#include "editor/Tuval.h"
#include "shell/frmMain.h"
#include "watch/Izleme.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QCoreApplication>

namespace orvanta {

PencereSunucusu::PencereSunucusu(frmMain &pencere, Diyaloglar &diyaloglar)
    : pencere_(pencere), diyaloglar_(diyaloglar) {
    sonGosterim_.start();
}

void PencereSunucusu::MesajYaz(const QString &metin) { pencere_.MesajYaz(metin); }

bool PencereSunucusu::gosterimZamani() {
    if (!pencere_.OrtakDurum().SurekliMod || sonGosterim_.elapsed() >= kGosterimAraligiMs) {
        sonGosterim_.restart();
        return true;
    }
    return false;
}

void PencereSunucusu::IzlemeGuncelle(int16_t indeks) {
    Durum &d = pencere_.OrtakDurum();
    if (indeks > 0) {
        d.SeciliNesne = indeks;
        if (!d.SurekliMod)
            pencere_.HepsiniTekrarCiz();
    }
    DegiskenleriSirala(d.Degiskenler, siraBilgisi_);
    const bool goster = gosterimZamani();
    pencere_.Izleme()->IzlemeDoldur(goster);

    // The step wait: events first, then the three flags in their order; between tests the
    // loop sleeps in the event loop until something arrives.
    if (goster)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    pencere_.AdimBeklemesiniBildir(true);
    while (!AdimBeklemesiBitti(d))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    pencere_.AdimBeklemesiniBildir(false);
}

Girdi PencereSunucusu::GirdiIste(const QString &istem, const QString &baslik) {
    pencere_.Izleme()->IzlemeDoldur(true);
    const auto cevap = diyaloglar_.Girdi(&pencere_, baslik, istem, QString());
    return {Girdi::Tur::Cevap, cevap.value_or(QString())};
}

void PencereSunucusu::CiktiGoster(const QString &metin, const QString &baslik) {
    // The watch shows what the box is about before the run waits on it.
    pencere_.Izleme()->IzlemeDoldur(true);
    diyaloglar_.Tamam(&pencere_, baslik, metin);
}

void PencereSunucusu::AdimDugmesiEtkin(bool etkin) { pencere_.DebugToolDugmesi(Komut::AdimAt)->setEnabled(etkin); }

void PencereSunucusu::TuvaleOdaklan() { pencere_.Ekran()->setFocus(Qt::OtherFocusReason); }

void PencereSunucusu::OlaylariIsle() {
    if (gosterimZamani()) {
        pencere_.Izleme()->IzlemeDoldur(true);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void PencereSunucusu::DugmeleriAyarla(bool etkin) {
    // The window sets its buttons itself at both ends of the run, from its own run state.
    if (etkin)
        pencere_.Izleme()->IzlemeDoldur(true);  // the last refresh of a continuous run shows
}

void PencereSunucusu::HepsiniTekrarCiz() { pencere_.HepsiniTekrarCiz(); }

void PencereSunucusu::SekilIsaretle(int16_t indeks) { pencere_.SekilTipiCiz(indeks); }

}  // namespace orvanta
