// SPDX-License-Identifier: GPL-3.0-or-later
#include "PencereSunucusu.h"

#include "editor/Diyaloglar.h"
#include "editor/Tuval.h"
#include "shell/frmMain.h"
#include "watch/Izleme.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace orvanta {

PencereSunucusu::PencereSunucusu(frmMain &pencere, Diyaloglar &diyaloglar)
    : pencere_(pencere),
      diyaloglar_(diyaloglar),
      sonBakis_(Saat::now()),
      sonOlaylar_(sonBakis_),
      sonGosterim_(sonBakis_) {}

void PencereSunucusu::MesajYaz(const QString &metin) {
    // Running again, the run's messages are in the log already.
    if (!sessizde())
        pencere_.MesajYaz(metin);
}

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
    bool surekli = d.SurekliMod;
    sessizleriSay();
    sessiz_.Geri();
    if (++adim_ < tekrarSonu_) [[unlikely]] {
        // As a granted step: the shape marked and the table's point, no more.
        if (indeks > 0)
            d.SeciliNesne = indeks;
        d.Degiskenler.YenilemeNoktasi();
        return;
    }
    // At a set speed every shape is shown as in step mode, and held for its time. A
    // continuous run as fast as it goes with no breakpoint asks nothing more.
    bool tam = !surekli;
    if (surekli && pencere_.SurekliOzel()) [[unlikely]] {
        if (pencere_.KesmeNoktasiVar() && indeks >= 0 && size_t(indeks) < d.Nesneler.size() &&
            d.Nesneler[size_t(indeks)].KesmeNoktasi) {
            pencere_.KesmeNoktasindaDur();
            surekli = d.SurekliMod;
        }
        tam = !surekli || pencere_.CalismaHizi() > 0;
    }
    if (indeks > 0) {
        d.SeciliNesne = indeks;
        if (tam)
            pencere_.HepsiniTekrarCiz();
    }
    frmWatch &izleme = *pencere_.Izleme();
    izleme.CalismaYenile(d.Degiskenler, !tam);
    // Only events change the three flags the wait tests, and in continuous mode it would
    // return at once: in between there is nothing to let through or wait for.
    const Zaman z = tam ? Zaman::Gosterim : zaman();
    if (z == Zaman::Yok) {
        // Until the next look at the clock nothing can let events through, so the shapes in
        // between may go by themselves while their refresh would only mark the table's point;
        // not while a breakpoint has to see each shape come.
        if (bakmayaKalan_ > 1 && !pencere_.SurekliOzel() && izleme.HizliYenilenir(d.Degiskenler))
            sessiz_.Ver(d.Degiskenler, bakmayaKalan_ - 1);
        return;
    }
    if (z == Zaman::Gosterim)
        izleme.Goster();

    // The step wait: events first, then the three flags in their order; between tests the
    // loop sleeps in the event loop until something arrives.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (surekli && tam)
        hizdaBekle(d);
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

void PencereSunucusu::hizdaBekle(const Durum &d) {
    // A timer wakes the event loop when the time is up; a stop, step mode or a new speed
    // arrives as an event and is seen at once. Nothing runs in between.
    QTimer saat;
    saat.setSingleShot(true);
    saat.setTimerType(Qt::PreciseTimer);
    bool doldu = false;
    QObject::connect(&saat, &QTimer::timeout, [&doldu] { doldu = true; });
    const Saat::time_point gosterildi = Saat::now();
    int hiz = 0;
    Saat::time_point hedef;
    while (d.Calisiyor && d.SurekliMod && !doldu) {
        const int simdiki = pencere_.CalismaHizi();
        if (simdiki <= 0)
            break;
        if (simdiki != hiz) {
            hiz = simdiki;
            const auto aralik = std::chrono::duration_cast<Saat::duration>(std::chrono::seconds(1)) / hiz;
            // Steady while the shapes keep up; a shape held up longer gets its whole time.
            hedef = (gosterildi - sonAdim_ < aralik ? sonAdim_ : gosterildi) + aralik;
            const auto kalan = hedef - Saat::now();
            if (kalan <= Saat::duration::zero()) {
                doldu = true;
                break;
            }
            saat.start(std::chrono::ceil<std::chrono::milliseconds>(kalan));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // Cut short, the next shape's time starts from now.
    sonAdim_ = doldu ? hedef : Saat::now();
}

Girdi PencereSunucusu::GirdiIste(const QString &istem, const QString &baslik) {
    sessiz_.Geri();
    if (!sessizde())
        pencere_.Izleme()->IzlemeDoldur(true);
    std::optional<QString> cevap;
    if (okunan_ < cevaplar_.size()) {
        // Run again, or forward again after a step back: the answer given the first time.
        cevap = cevaplar_[okunan_++];
    } else {
        cevap = diyaloglar_.Girdi(&pencere_, baslik, istem, QString());
        cevapBayti_ += sizeof(cevap) + (cevap ? size_t(cevap->size()) * sizeof(QChar) : 0);
        if (cevapBayti_ > kEnCokCevapBayti) {
            geriYok_ = true;
            cevaplar_ = {};
        } else if (!geriYok_) {
            cevaplar_.push_back(cevap);
            okunan_ = cevaplar_.size();
        }
    }
    if (cevap)
        pencere_.Ciktilar()->CevapEkle(*cevap);
    return {Girdi::Tur::Cevap, cevap.value_or(QString())};
}

void PencereSunucusu::CiktiGoster(const QString &metin, const QString &baslik) {
    sessiz_.Geri();
    // The line as orvanta-cli run prints it; the box shows the same text.
    pencere_.Ciktilar()->CiktiEkle(metin);
    if (pencere_.CiktilarNereye() == CiktiYeri::Bolme || sessizde())
        return;
    // The watch shows what the box is about before the run waits on it.
    pencere_.Izleme()->IzlemeDoldur(true);
    diyaloglar_.Tamam(&pencere_, baslik, metin);
}

void PencereSunucusu::AdimDugmesiEtkin(bool etkin) {
    if (!sessizde())
        pencere_.DebugToolDugmesi(Komut::AdimAt)->setEnabled(etkin);
}

void PencereSunucusu::TuvaleOdaklan() {
    if (!sessizde())
        pencere_.Ekran()->setFocus(Qt::OtherFocusReason);
}

void PencereSunucusu::OlaylariIsle() {
    sessizleriSay();
    if (sessizde())
        return;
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
    if (etkin && !sessizde())
        pencere_.Izleme()->IzlemeDoldur(true);  // the last refresh of a continuous run shows
}

void PencereSunucusu::HepsiniTekrarCiz() {
    if (!sessizde())
        pencere_.HepsiniTekrarCiz();
}

void PencereSunucusu::SekilIsaretle(int16_t indeks) {
    if (!sessizde())
        pencere_.SekilTipiCiz(indeks);
}

bool PencereSunucusu::GeriAl() {
    if (adim_ <= 1 || geriYok_ || adim_ - 1 > kEnCokTekrar || sessizde())
        return false;
    hedef_ = adim_ - 1;
    tekrarSonu_ = LLONG_MAX;
    return true;
}

bool PencereSunucusu::YenidenBaslat() {
    if (hedef_ == 0)
        return false;
    tekrarSonu_ = std::exchange(hedef_, 0);
    adim_ = 0;
    okunan_ = 0;
    sessiz_ = {};
    bakmaAraligi_ = bakmayaKalan_ = 1;
    return true;
}

}  // namespace orvanta
