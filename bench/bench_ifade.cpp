// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluations per second of typical student expressions, and the time one evaluation of a
// longest text of awkward shape takes.
#include "interpreter/Degiskenler.h"
#include "interpreter/Ifade.h"
#include "model/Durum.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <QLocale>
#include <QString>
#include <cstdlib>

namespace {

using namespace orvanta;

// A table with the variables the expressions use, and a log that only counts.
struct Ortam {
    Durum durum;
    long satirlar = 0;
    // The lambda holds this, so an Ortam must stay where it was built and not be copied. durum is
    // declared first because baglam is initialised from it.
    DilBaglami baglam{durum, [this](const QString &) { ++satirlar; }, QLocale(QLocale::Turkish, QLocale::Turkey)};

    Ortam() {
        DegiskenleriSifirla(durum);
        // A(8) and i = 7 belong together: the expression "A(i+1)*2" reads index 8, and the result
        // is 6.
        const char *degiskenler[][2] = {{"toplam", "120"}, {"i", "7"}, {"A(8)", "3"}, {"a", "4"},
                                        {"b", "6"},        {"x", "9"}, {"y", "5"}};
        for (const auto &d : degiskenler)
            if (!DegiskenYaz(baglam, QString::fromUtf8(d[0]), QString::fromUtf8(d[1])))
                std::abort();
    }
};

void Ifade(benchmark::State &state, const char *metin) {
    Ortam ortam;
    const QString ifade = QString::fromUtf8(metin);
    for (auto _ : state)
        benchmark::DoNotOptimize(IfadeHesapla(ortam.baglam, ifade));
    // A successful evaluation logs nothing, so any counted line means a failure. Checking after
    // the loop keeps the test out of the timing.
    if (ortam.satirlar != 0)
        state.SkipWithError("the expression failed");
    state.SetItemsProcessed(state.iterations());
}

void Kosul(benchmark::State &state, const char *metin) {
    Ortam ortam;
    const QString kosul = QString::fromUtf8(metin);
    for (auto _ : state)
        benchmark::DoNotOptimize(KosulHesapla(ortam.baglam, kosul));
    // A condition reports failure through its result, so it is evaluated once more, untimed, to
    // check it.
    if (KosulHesapla(ortam.baglam, kosul) == kKosulHatali)
        state.SkipWithError("the condition failed");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(Ifade, toplam_i, "toplam+i");
BENCHMARK_CAPTURE(Ifade, dizi, "A(i+1)*2");
BENCHMARK_CAPTURE(Ifade, ortalama, "(a+b)/2^2");
BENCHMARK_CAPTURE(Kosul, karsilastirma, "x>=y+1");

QString Tekrar(const char *parca, qsizetype kez) { return QString::fromUtf8(parca).repeated(kez); }

// Texts of the longest length, each in a shape that would be slow done naively.
QString UzunMetin(int64_t bicim) {
    // The integer divisions below keep each text within n. With n = 32767, case 2 has 16383 + 1 +
    // 16383 = 32767 characters, and case 9 has 8191 * 4 = 32764.
    const qsizetype n = kEnUzunIfade;
    switch (bicim) {
    case 0: return QString(n, u'(');
    case 1: return QString(n, u')');
    case 2: return Tekrar("(", n / 2) + u'1' + Tekrar(")", n / 2);
    case 3: return Tekrar("1+", n / 2) + u'1';
    case 4: return Tekrar("(1+", n / 3) + u'1';
    case 5: return Tekrar("(1/3)+", n / 6) + u'1';
    // Cases 6 and 9 end in an operator, and cases 0 and 1 are parentheses alone: unfinished texts
    // are measured on purpose beside complete ones.
    case 6: return Tekrar("2*-", n / 3);
    case 7: return Tekrar("()", n / 2);
    case 8: return Tekrar("1-", n / 2) + u'1';
    default: return Tekrar("(1)+", n / 4);
    }
}

// The labels follow the case numbers of UzunMetin; a new shape needs its entry at the same index
// and a wider range in the benchmark.
const char *const kUzunBicimler[] = {"32767 (",   "32767 )",         "16383 nested groups", "1+1+...",
                                     "(1+(1+...", "(1/3)+(1/3)+...", "2*-2*-...",           "()()...",
                                     "1-1-...",   "(1)+(1)+..."};

// There is no check of the log here, because several of the shapes are not valid expressions.
void UzunIfade(benchmark::State &state) {
    Ortam ortam;
    const QString ifade = UzunMetin(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(IfadeHesapla(ortam.baglam, ifade));
    state.SetLabel(kUzunBicimler[state.range(0)]);
}

// DenseRange includes both ends, giving the ten shapes 0 to 9; a larger number would read past the
// labels.
BENCHMARK(UzunIfade)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// The same texts the first time: read into their form, then evaluated (a text is read once and
// its form kept beside the diagram, so UzunIfade above is what every later evaluation costs).
void UzunIfadeIlkKez(benchmark::State &state) {
    const QString ifade = UzunMetin(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto ortam = std::make_unique<Ortam>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(IfadeHesapla(ortam->baglam, ifade));
        state.PauseTiming();
        ortam.reset();
        state.ResumeTiming();
    }
    state.SetLabel(kUzunBicimler[state.range(0)]);
}
BENCHMARK(UzunIfadeIlkKez)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// An expression of n terms, x+x+...+x: how evaluation grows with the length of a text.
void Terimler(benchmark::State &state) {
    Ortam ortam;
    // One term gives "x" alone, four give "x+x+x+x".
    const QString ifade = Tekrar("x+", state.range(0) - 1) + u'x';
    for (auto _ : state)
        benchmark::DoNotOptimize(IfadeHesapla(ortam.baglam, ifade));
    if (ortam.satirlar != 0)
        state.SkipWithError("the expression failed");
    // An item is one whole evaluation, not one term, so the rate falls as the text grows.
    state.SetItemsProcessed(state.iterations());
}
// Runs with 1, 4, 16, 64 and 256 terms.
BENCHMARK(Terimler)->RangeMultiplier(4)->Range(1, 256);

}  // namespace

BENCHMARK_MAIN();
