// SPDX-License-Identifier: GPL-3.0-or-later
// The core of a headless run, in the process: a counted loop executed shape by shape with the
// watch refresh orvanta-cli makes before every shape (sort the table, keep what the grid's
// content needs; ErtelenenIzleme), over tables of growing size. Each figure is per round of the loop, except the
// array fill, which is per whole fill.
#include "BenchAna.h"
#include "interpreter/Calistirma.h"
#include "interpreter/Degiskenler.h"
#include "SekilKur.h"
#include "model/Diyagram.h"
#include "watch/Izleme.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using namespace orvanta;

// The headless host's refresh, without output or waiting: like orvanta-cli without a trace it
// lets the run take the steps between its looks at the signal note (every 64 shapes) by itself.
class IzleyenSunucu final : public CalismaSunucusu {
public:
    explicit IzleyenSunucu(Durum &durum) : durum_(durum) {}

    void MesajYaz(const QString &) override { ++satirlar; }
    void IzlemeGuncelle(int16_t indeks) override {
        sessiz_.alinan = 0;
        if (indeks > 0)
            durum_.SeciliNesne = indeks;
        izleme.Yenile(durum_.Degiskenler);
        if (izleme.HizliYenilenir(durum_.Degiskenler))
            sessiz_.Ver(durum_.Degiskenler, 63);
        else
            sessiz_.Geri();
    }
    SessizAdimlar *SessizAdimlari() override { return &sessiz_; }
    Girdi GirdiIste(const QString &, const QString &) override { return {Girdi::Tur::Bitti, {}}; }
    void CiktiGoster(const QString &, const QString &) override {}
    void AdimDugmesiEtkin(bool) override {}
    void DugmeleriAyarla(bool) override {}

    ErtelenenIzleme izleme{QLocale()};
    long satirlar = 0;

private:
    Durum &durum_;
    SessizAdimlar sessiz_;
};

// 0 start → 1 the loop (body 2, then 3); 2 the body → back to 1; 3 stop.
Durum donguDurumu(const QString &dongu, const QString &govde) {
    Durum d = CalismaDurumu();
    SekilEkle(d.Nesneler, SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1));
    SekilEkle(d.Nesneler, SekilKur(Dongu, 10, 40, dongu, 3, 2));
    SekilEkle(d.Nesneler, SekilKur(Islem, 10, 70, govde, 1));
    SekilEkle(d.Nesneler, SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR")));
    return d;
}

// Runs the loop shape of the diagram on the table as it stands, as a run reaches it.
void donguyuCalistir(benchmark::State &durum, Durum &d, IzleyenSunucu &sunucu) {
    const QLocale yerel(QLocale::Turkish, QLocale::Turkey);
    Calistirici c(d, sunucu, yerel);
    d.Calisiyor = true;
    d.DonguYigini.assign(1, 0);
    int16_t dongu = 1;
    if (NesneCalistir(c, dongu) != kSonucTamam || sunucu.satirlar != 0)
        durum.SkipWithError("the loop failed");
}

// A table as the first refresh of a run leaves it: n variables written, then one more, then
// sorted by the watch that follows the run.
void tabloyuDoldur(Durum &d, IzleyenSunucu &sunucu, int n, const QString &bicim, const QString &deger,
                   const QString &ekAd, const QString &ekDeger) {
    DilBaglami dil{d, {}, QLocale(QLocale::Turkish, QLocale::Turkey)};
    for (int k = 1; k <= n; ++k)
        if (!DegiskenYaz(dil, bicim.arg(k), deger))
            std::abort();
    if (!DegiskenYaz(dil, ekAd, ekDeger))
        std::abort();
    sunucu.izleme.Yenile(d.Degiskenler);
}

// Rounds of the loop around the body, with a table filled as tabloyuDoldur fills it.
void TurlariOlc(benchmark::State &durum, int turlar, const QString &govde, int n, const QString &bicim,
                const QString &deger, const QString &ekAd, const QString &ekDeger) {
    for (auto _ : durum) {
        durum.PauseTiming();
        // Made and, after the rounds, destroyed outside the timing: a table of 10,000 rows
        // takes longer to free than 2,000 rounds take to run.
        auto d = std::make_unique<Durum>(donguDurumu(QStringLiteral("i=1,%1,1").arg(turlar), govde));
        auto sunucu = std::make_unique<IzleyenSunucu>(*d);
        tabloyuDoldur(*d, *sunucu, n, bicim, deger, ekAd, ekDeger);
        durum.ResumeTiming();
        donguyuCalistir(durum, *d, *sunucu);
        durum.PauseTiming();
        sunucu.reset();
        d.reset();
        durum.ResumeTiming();
    }
    durum.SetItemsProcessed(durum.iterations() * turlar);
}

// The loop of the run benchmarks, t=t+i and u=t*2, for a number of rounds.
void IkiSatirlikDongu(benchmark::State &durum) {
    TurlariOlc(durum, int(durum.range(0)), QStringLiteral("t=t+i\r\nu=t*2"), 0, {}, {}, QStringLiteral("t"),
               QStringLiteral("0"));
}
BENCHMARK(IkiSatirlikDongu)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Rounds enough to time, few enough that the slowest case stays within a minute.
int turSayisi(int degiskenler) { return std::clamp(2000000 / std::max(1, degiskenler), 2000, 200000); }

// The same loop with n other scalars in the watch.
void SkalerlerleDongu(benchmark::State &durum) {
    const int n = int(durum.range(0));
    TurlariOlc(durum, turSayisi(n), QStringLiteral("t=t+i\r\nu=t*2"), n, QStringLiteral("v%1"), QStringLiteral("1"),
               QStringLiteral("t"), QStringLiteral("0"));
}
BENCHMARK(SkalerlerleDongu)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// s=A(c) read from an array of n elements, c = n: the element the table finds last.
void DiziOkuma(benchmark::State &durum) {
    const int n = int(durum.range(0));
    TurlariOlc(durum, turSayisi(n), QStringLiteral("s=A(c)"), n, QStringLiteral("A(%1)"), QStringLiteral("7"),
               QStringLiteral("c"), QString::number(n));
}
BENCHMARK(DiziOkuma)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A(i)=i for i up to n, from an empty table: every round adds one element.
void DiziDoldurma(benchmark::State &durum) {
    const int n = int(durum.range(0));
    for (auto _ : durum) {
        durum.PauseTiming();
        auto d = std::make_unique<Durum>(donguDurumu(QStringLiteral("i=1,%1,1").arg(n), QStringLiteral("A(i)=i")));
        auto sunucu = std::make_unique<IzleyenSunucu>(*d);
        durum.ResumeTiming();
        donguyuCalistir(durum, *d, *sunucu);
        durum.PauseTiming();
        if (d->Degiskenler.size() != size_t(n) + 2)
            durum.SkipWithError("the array is not whole");
        sunucu.reset();
        d.reset();
        durum.ResumeTiming();
    }
}
BENCHMARK(DiziDoldurma)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QCoreApplication>(argc, argv); }
