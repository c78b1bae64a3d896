// SPDX-License-Identifier: GPL-3.0-or-later
// A diagram read from arbitrary bytes and run: the interpreter with a step budget and a
// headless host that, like orvanta-cli run, sorts the watch table and fills its grid at
// every refresh and answers input boxes from a short list. The run must end, leave the
// diagram as it was and keep the spare slots of the tables.
#include "FuzzDiyagrami.h"
#include "interpreter/Calistirma.h"
#include "interpreter/Degiskenler.h"
#include "watch/Izleme.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace orvanta;

constexpr long kAdimButcesi = 200;
constexpr int kCevapSayisi = 20;

class FuzzSunucusu final : public CalismaSunucusu {
public:
    explicit FuzzSunucusu(Durum &durum) : durum_(durum) {}

    void MesajYaz(const QString &) override {}
    void IzlemeGuncelle(int16_t indeks) override {
        if (indeks > 0)
            durum_.SeciliNesne = indeks;
        DegiskenleriSirala(durum_.Degiskenler, sira_);
        izgara_.Doldur(durum_.Degiskenler);
        if (durum_.Degiskenler.empty() || izgara_.SatirSayisi() != int(durum_.Degiskenler.size()) - 1)
            std::abort();
    }
    Girdi GirdiIste(const QString &, const QString &) override {
        static const QString cevaplar[] = {QStringLiteral("3"), QStringLiteral("-2,5"), QStringLiteral("abc"),
                                           QString(),           QStringLiteral("1e3"),  QStringLiteral("'x'")};
        if (sorulan_ >= kCevapSayisi)
            return {Girdi::Tur::Bitti, {}};
        return {Girdi::Tur::Cevap, cevaplar[sorulan_++ % std::size(cevaplar)]};
    }
    void CiktiGoster(const QString &, const QString &) override {}
    void AdimDugmesiEtkin(bool) override {}
    void DugmeleriAyarla(bool) override {}
    bool AdimaIzinVar() override {
        if (kalan_ == 0)
            return false;
        --kalan_;
        return true;
    }

private:
    Durum &durum_;
    IzlemeIzgarasi izgara_;
    SiraBilgisi sira_;
    long kalan_ = kAdimButcesi;
    int sorulan_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    const std::optional<Nesneler> nesneler = FuzzDiyagrami(data, size);
    if (!nesneler)
        return 0;
    Durum durum;
    durum.Nesneler = *nesneler;
    DegiskenleriSifirla(durum);
    durum.SurekliMod = true;
    FuzzSunucusu sunucu(durum);
    Calistirici c(durum, sunucu, turkce);
    AkisiCalistir(c);
    if (durum.Nesneler != *nesneler || durum.Degiskenler.empty() || c.dil.etkinCagri != 0)
        std::abort();
    return 0;
}
