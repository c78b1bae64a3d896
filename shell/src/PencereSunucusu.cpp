#include "PencereSunucusu.h"

#include "editor/Diyaloglar.h"
#include "editor/Tuval.h"
#include "shell/frmMain.h"
#include "watch/Izleme.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QCoreApplication>
#include <algorithm>

namespace orvanta {

PencereSunucusu::PencereSunucusu(frmMain &pencere, Diyaloglar &diyaloglar)
    : pencere_(pencere),
      diyaloglar_(diyaloglar),
      sonBakis_(Saat::now()),
      sonOlaylar_(sonBakis_),
      sonGosterim_(sonBakis_) {}

void PencereSunucusu::MesajYaz(const QString &metin) { pencere_.MesajYaz(metin); }

PencereSunucusu::Zaman PencereSunucusu::saateBak() {
    const Saat::time_point simdi = Saat::now();
    const Saat::duration gecen = simdi - sonBakis_;
    sonBakis_ = simdi;
    // Slow shapes bring the reads back to every refresh at once; quick ones space them out.
    if (gecen > 2 * kBakmaSuresi)
        bakmaAraligi_ = 1;
    else if (gecen > kBakmaSuresi)
        bakmaAraligi_ = std::max(1, bakmaAraligi_ / 2);
    else if (gecen < kBakmaSuresi / 2)
        bakmaAraligi_ = std::min(kEnCokBakmaAraligi, 2 * bakmaAraligi_);
    bakmayaKalan_ = bakmaAraligi_;
    if (simdi - sonOlaylar_ < kOlayAraligi)
        return Zaman::Yok;
    sonOlaylar_ = simdi;
    if (simdi - sonGosterim_ < kGosterimAraligi)
        return Zaman::Olaylar;
    sonGosterim_ = simdi;
    return Zaman::Gosterim;
}

void PencereSunucusu::IzlemeGuncelle(int16_t indeks) {
    Durum &d = pencere_.OrtakDurum();
    const bool surekli = d.SurekliMod;
    sessizleriSay();
    sessiz_.Geri();
    if (indeks > 0) {
        d.SeciliNesne = indeks;
        if (!surekli)
            pencere_.HepsiniTekrarCiz();
    }
    frmWatch &izleme = *pencere_.Izleme();
    izleme.CalismaYenile(d.Degiskenler, surekli);
    // Only events change the three flags the wait tests, and in continuous mode it would
    // return at once: in between there is nothing to let through or wait for.
    const Zaman z = surekli ? zaman() : Zaman::Gosterim;
    if (z == Zaman::Yok) {
        // Until the next look at the clock nothing can let events through, so the shapes in
        // between may go by themselves while their refresh would only mark the table's point.
        if (bakmayaKalan_ > 1 && izleme.HizliYenilenir(d.Degiskenler))
            sessiz_.Ver(d.Degiskenler, bakmayaKalan_ - 1);
        return;
    }
    if (z == Zaman::Gosterim)
        izleme.Goster();

    // The step wait: events first, then the three flags in their order; between tests the
    // loop sleeps in the event loop until something arrives.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (AdimBeklemesiBitti(d))
        return;
    // Continuous mode was switched off just now: the run waits here, showing this refresh.
    if (z != Zaman::Gosterim)
        izleme.Goster();
    pencere_.AdimBeklemesiniBildir(true);
    while (!AdimBeklemesiBitti(d))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    pencere_.AdimBeklemesiniBildir(false);
}

Girdi PencereSunucusu::GirdiIste(const QString &istem, const QString &baslik) {
    sessiz_.Geri();
    pencere_.Izleme()->IzlemeDoldur(true);
    const auto cevap = diyaloglar_.Girdi(&pencere_, baslik, istem, QString());
    if (cevap)
        pencere_.Ciktilar()->CevapEkle(*cevap);
    return {Girdi::Tur::Cevap, cevap.value_or(QString())};
}

void PencereSunucusu::CiktiGoster(const QString &metin, const QString &baslik) {
    sessiz_.Geri();
    // The line as orvanta-cli run prints it; the box shows the same text.
    pencere_.Ciktilar()->CiktiEkle(metin);
    if (pencere_.CiktilarNereye() == CiktiYeri::Bolme)
        return;
    // The watch shows what the box is about before the run waits on it.
    pencere_.Izleme()->IzlemeDoldur(true);
    diyaloglar_.Tamam(&pencere_, baslik, metin);
}

void PencereSunucusu::AdimDugmesiEtkin(bool etkin) { pencere_.DebugToolDugmesi(Komut::AdimAt)->setEnabled(etkin); }

void PencereSunucusu::TuvaleOdaklan() { pencere_.Ekran()->setFocus(Qt::OtherFocusReason); }

void PencereSunucusu::OlaylariIsle() {
    sessizleriSay();
    // Step mode shows the state after every shape; a continuous run shows the last refresh.
    if (!pencere_.OrtakDurum().SurekliMod) {
        pencere_.Izleme()->IzlemeDoldur(true);
    } else {
        const Zaman z = zaman();
        if (z == Zaman::Yok)
            return;
        if (z == Zaman::Gosterim)
            pencere_.Izleme()->Goster();
    }
    sessiz_.Geri();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PencereSunucusu::DugmeleriAyarla(bool etkin) {
    sessizleriSay();
    sessiz_.Geri();  // a grant belongs to the run it was given in
    // The window sets its buttons itself at both ends of the run, from its own run state.
    if (etkin)
        pencere_.Izleme()->IzlemeDoldur(true);  // the last refresh of a continuous run shows
}

void PencereSunucusu::HepsiniTekrarCiz() { pencere_.HepsiniTekrarCiz(); }

void PencereSunucusu::SekilIsaretle(int16_t indeks) { pencere_.SekilTipiCiz(indeks); }

}  // namespace orvanta
