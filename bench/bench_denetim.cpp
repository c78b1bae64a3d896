// SPDX-License-Identifier: GPL-3.0-or-later
// Lint as the window runs it after an edit: one shape's text changed, the forms of the others
// kept in the window's depot, on a diagram of a thousand shapes with loops, decisions and
// arrays; and the same check from nothing, as orvanta-cli lint makes it.
#include "codegen/Denetim.h"
#include "dil/FormDeposu.h"
#include "model/Diyagram.h"

#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>
#include <cstdlib>

namespace {

using namespace orvanta;

// A start, then blocks of five shapes each: a counted loop over an assignment to an array, a
// decision, an output on one branch, an assignment after both; an output, an assignment and a
// stop at the end.
Nesneler binSekil() {
    constexpr int kBlok = 5;
    constexpr int kBlokSayisi = 199;
    Nesneler n;
    DiyagramiBosalt(n);
    const auto ekle = [&](int tip, const QString &metin, int sonraki, int dal) {
        Nesne s;
        const int i = SekilSayisi(n);
        s.X = int16_t(10 + 110 * (i % 20));
        s.Y = int16_t(10 + 30 * (i / 20));
        s.Tip = tip;
        s.Icerik = metin;
        s.Sonraki = int16_t(sonraki);
        s.Dal = int16_t(dal);
        SekilEkle(n, s);
    };
    ekle(BaslaDur, QStringLiteral("BAŞLA"), 1, -1);
    ekle(VeriGirisi, QStringLiteral("n,t0"), 2, -1);
    for (int b = 0; b < kBlokSayisi; ++b) {
        const int bas = 2 + b * kBlok;
        const QString k = QString::number(b);
        ekle(Dongu, QStringLiteral("i%1=1,n,1").arg(k), bas + 2, bas + 1);
        ekle(Islem, QStringLiteral("A(i%1)=t%1+i%1*2\r\nt%2=t%1+A(i%1)").arg(k, QString::number(b + 1)), bas, -1);
        ekle(Karar, QStringLiteral("t%1>A(n)").arg(QString::number(b + 1)), bas + 3, bas + 4);
        ekle(Cikti, QStringLiteral("'toplam:',t%1").arg(QString::number(b + 1)), bas + 4, -1);
        ekle(Islem, QStringLiteral("x=x+t%1/2").arg(QString::number(b + 1)), bas + kBlok, -1);
    }
    const int son = 2 + kBlokSayisi * kBlok;
    ekle(Cikti, QStringLiteral("x"), son + 1, -1);
    ekle(Islem, QStringLiteral("y=x*2"), son + 2, -1);
    ekle(BaslaDur, QStringLiteral("DUR"), -1, -1);
    return n;
}

const Nesneler kBin = binSekil();
const QLocale kTurkce(QLocale::Turkish, QLocale::Turkey);

void DuzenlemedenSonra(benchmark::State &state) {
    Nesneler n = kBin;
    if (SekilSayisi(n) != 1000)
        std::abort();
    FormDeposu depo;
    DiyagramiDenetle(n, kTurkce, depo);
    // The student types in one assignment: each check sees a text it has not read yet.
    Nesne &duzenlenen = n[500];
    const QString ilk = duzenlenen.Icerik;
    int tus = 0;
    size_t uyari = 0;
    for (auto _ : state) {
        duzenlenen.Icerik = ilk + QString::number(++tus);
        uyari = DiyagramiDenetle(n, kTurkce, depo).size();
        benchmark::DoNotOptimize(uyari);
    }
    state.counters["uyari"] = double(uyari);
}
BENCHMARK(DuzenlemedenSonra)->Unit(benchmark::kMillisecond);

void Bastan(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DiyagramiDenetle(kBin, kTurkce).size());
}
BENCHMARK(Bastan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
