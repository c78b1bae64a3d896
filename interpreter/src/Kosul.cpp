#include "DilOrtak.h"
#include "interpreter/Degiskenler.h"
#include "model/Sayilar.h"

namespace orvanta {
namespace {

struct Karsilastirma {
    QStringView isaret;
    bool (*dogruMu)(double sol, double sag);
};

// The first of these that occurs anywhere in the condition is used, at its first occurrence.
// The two-character operators come first so that "<" or "=" never splits them; =< and => are
// not operators.
constexpr Karsilastirma kKarsilastirmalar[] = {
    {u"<=", [](double sol, double sag) { return sol <= sag; }},
    {u">=", [](double sol, double sag) { return sol >= sag; }},
    {u"<>", [](double sol, double sag) { return sol != sag; }},
    {u">", [](double sol, double sag) { return sol > sag; }},
    {u"<", [](double sol, double sag) { return sol < sag; }},
    {u"=", [](double sol, double sag) { return sol == sag; }},
};

int16_t SifirDegilMi(double deger) { return deger != 0 ? kKosulDogru : kKosulYanlis; }

}  // namespace

int16_t KosulHesapla(DilBaglami &baglam, const QString &kosul) {
    for (const Karsilastirma &k : kKarsilastirmalar) {
        const qsizetype yer = kosul.indexOf(k.isaret);
        if (yer < 0)
            continue;
        // The right side first, so its log lines come first.
        const std::optional<double> sag = IfadeyiSayiyaCevir(baglam, kosul.sliced(yer + k.isaret.size()));
        const std::optional<double> sol = IfadeyiSayiyaCevir(baglam, kosul.left(yer));
        if (!sol || !sag)
            return kKosulHatali;
        return k.dogruMu(*sol, *sag) ? kKosulDogru : kKosulYanlis;
    }

    // Without a comparison there is no arithmetic: x+1 is looked up as a name.
    const QString metin = BosluklariKirp(kosul).toString();
    if (const std::optional<double> sayi = MetniSayiyaCevir(metin, baglam.yerel))
        return SifirDegilMi(*sayi);
    const OkunanDeger okunan = DegiskenOku(baglam, metin);
    const std::optional<double> deger = okunan.basarili ? MetniSayiyaCevir(okunan.deger, baglam.yerel) : std::nullopt;
    return deger ? SifirDegilMi(*deger) : kKosulHatali;
}

}  // namespace orvanta
