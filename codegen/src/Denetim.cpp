// SPDX-License-Identifier: GPL-3.0-or-later
#include "codegen/Denetim.h"

#include "codegen/IfadeAgaci.h"
#include "dil/FormDeposu.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace orvanta {
namespace {

class Denetci {
public:
    Denetci(const Nesneler &n, const QLocale &yerel)
        : n_(n), yerel_(yerel), ayrac_(OndalikAyraci(yerel)), sayi_(SekilSayisi(n)) {}

    std::vector<Uyari> Denetle() {
        if (sayi_ == 0 || n_[0].Tip != BaslaDur)
            ekle(sayi_ == 0 ? -1 : 0, UyariTuru::BaslangicYok,
                 QStringLiteral("başlangıç nesnesi yok: ilk yerleştirilen nesne (0) bir Başla/Dur şekli olmalı"));
        if (sayi_ == 0)
            return std::move(uyarilar_);
        baglantilar();
        ulasilabilirlik();
        donguler();
        metinler();
        std::stable_sort(uyarilar_.begin(), uyarilar_.end(),
                         [](const Uyari &a, const Uyari &b) { return a.sekil < b.sekil; });
        return std::move(uyarilar_);
    }

private:
    void ekle(int sekil, UyariTuru tur, const QString &aciklama) { uyarilar_.push_back({sekil, tur, aciklama}); }

    // The shape a link names, -1 for none, -2 for a value past the diagram (the spare slot too).
    int hedef(int bag) const {
        if (bag == -1)
            return -1;
        return bag >= 0 && bag < sayi_ ? bag : -2;
    }
    bool dalli(int s) const { return n_[size_t(s)].Tip == Karar || n_[size_t(s)].Tip == Dongu; }
    std::vector<int> ardillar(int s) const {
        std::vector<int> v;
        for (int t : {hedef(n_[size_t(s)].Sonraki), dalli(s) ? hedef(n_[size_t(s)].Dal) : -1})
            if (t >= 0)
                v.push_back(t);
        return v;
    }
    std::vector<char> ulasilan(int bas) const {
        std::vector<char> g(size_t(sayi_), 0);
        std::vector<int> yigin{bas};
        while (!yigin.empty()) {
            const int s = yigin.back();
            yigin.pop_back();
            if (s < 0 || g[size_t(s)])
                continue;
            g[size_t(s)] = 1;
            // A terminal reached by a link ends the run: nothing after it.
            if (s != bas && n_[size_t(s)].Tip == BaslaDur)
                continue;
            for (int t : ardillar(s))
                yigin.push_back(t);
        }
        return g;
    }

    void baglantilar() {
        for (int s = 0; s < sayi_; ++s) {
            const Nesne &x = n_[size_t(s)];
            const bool dur = x.Tip == BaslaDur && s != 0;
            if (hedef(x.Sonraki) == -2 || (dalli(s) && hedef(x.Dal) == -2))
                ekle(s, UyariTuru::BagDisarida,
                     QStringLiteral("bir bağlantısı diyagramda olmayan bir nesneyi gösteriyor"));
            if (!dur && hedef(x.Sonraki) == -1)
                ekle(s, UyariTuru::SonrakiYok,
                     x.Tip == Dongu ? QStringLiteral("döngüden sonra gidilecek nesneye bağlı değil")
                                    : QStringLiteral("sonraki nesneye bağlı değil: program burada biter"));
            if (x.Tip == Karar && hedef(x.Dal) == -1)
                ekle(s, UyariTuru::YanlisDaliYok, QStringLiteral("koşul yanlış olduğunda gidilecek dal yok"));
        }
    }

    void ulasilabilirlik() {
        const std::vector<char> g = ulasilan(0);
        bool durVar = false;
        for (int s = 1; s < sayi_; ++s) {
            if (!g[size_t(s)])
                ekle(s, UyariTuru::Ulasilamaz, QStringLiteral("başlangıçtan hiçbir yol bu nesneye ulaşmıyor"));
            else if (n_[size_t(s)].Tip == BaslaDur)
                durVar = true;
        }
        // A link back to the start terminal ends the run as well.
        for (int s = 0; s < sayi_; ++s)
            if (g[size_t(s)])
                for (int t : ardillar(s))
                    durVar = durVar || t == 0;
        if (n_[0].Tip == BaslaDur && !durVar)
            ekle(0, UyariTuru::DurYok,
                 QStringLiteral("başlangıçtan hiçbir yol bir Başla/Dur şekline (programın sonuna) varmıyor"));
    }

    void donguler() {
        for (int s = 0; s < sayi_; ++s) {
            if (n_[size_t(s)].Tip != Dongu)
                continue;
            const int govde = hedef(n_[size_t(s)].Dal);
            if (govde == -1) {
                ekle(s, UyariTuru::DonguGovdesiz, QStringLiteral("döngünün gövdesi yok (Dal bağlantısı eksik)"));
                continue;
            }
            if (govde < 0)
                continue;
            bool doner = false;
            std::vector<char> g(size_t(sayi_), 0);
            std::vector<int> yigin{govde};
            while (!yigin.empty() && !doner) {
                const int t = yigin.back();
                yigin.pop_back();
                if (t == s)
                    doner = true;
                if (t < 0 || g[size_t(t)] || n_[size_t(t)].Tip == BaslaDur)
                    continue;
                g[size_t(t)] = 1;
                for (int u : ardillar(t))
                    yigin.push_back(u);
            }
            if (!doner)
                ekle(s, UyariTuru::DonguDonmuyor, QStringLiteral("döngünün gövdesi döngüye geri dönmüyor"));
        }
    }

    // ---- texts ----

    // The name as the variable table keys it, for the written-before-read check: an array
    // by its name, anything else as written.
    static QString anahtar(const QString &ad) {
        const QString k = BosluklariKirp(ad).toString();
        const qsizetype a = k.indexOf(u'(');
        return a > 0 && k.indexOf(u')') > a ? k.left(a) + QStringLiteral("()") : k;
    }

    // The names an expression reads, in the order of its text: a plain name as it is, an
    // element by its array's name.
    void adlariTopla(const SekilFormu &f, int32_t k, int sekil) {
        if (k < 0)
            return;
        const FormDugumu &d = f[k];
        if (d.sablon < 0)
            return;
        const Sablon &s = f.sablonlar[size_t(d.sablon)];
        const auto grup = [&](int32_t g) { adlariTopla(f, s.gruplar[size_t(g)], sekil); };
        switch (d.tur) {
        case OkumaTuru::Degisken: okunan_.push_back({sekil, depo_.Ad(d.ad)}); break;
        case OkumaTuru::Eleman: {
            const QStringView t = QStringView(s.metin).sliced(d.metinBas, d.metinSon - d.metinBas);
            okunan_.push_back({sekil, BosluklariKirp(t.left(t.indexOf(u'('))).toString() + QStringLiteral("()")});
            grup(d.grupBas);
            break;
        }
        case OkumaTuru::Grup: grup(d.grupBas); break;
        case OkumaTuru::Islem:
            adlariTopla(f, d.sol, sekil);
            adlariTopla(f, d.sag, sekil);
            break;
        default: break;
        }
    }

    // Whether the expression reads the same whatever its names hold: a call that fails by its
    // text alone (an empty operand, a stray parenthesis, a "(" left open, an index followed
    // by more text, the nesting bound) makes the whole expression fail, and it reads nothing.
    bool okunur(const SekilFormu &f, int32_t k) const {
        const FormDugumu &d = f[k];
        if (d.kapanmayan || d.sablon < 0)
            return false;
        const Sablon &s = f.sablonlar[size_t(d.sablon)];
        if (!d.degerli)
            for (const int32_t g : s.gruplar)
                if (!okunur(f, g))
                    return false;
        switch (d.tur) {
        case OkumaTuru::Sabit:
        case OkumaTuru::Degisken:
        case OkumaTuru::Grup: return true;
        case OkumaTuru::Islem: return okunur(f, d.sol) && okunur(f, d.sag);
        case OkumaTuru::Eleman: return ElemanOkunur(QStringView(s.metin).sliced(d.metinBas, d.metinSon - d.metinBas));
        default: return false;
        }
    }

    void ifadeOku(int sekil, const SekilFormu &f, int32_t kok) {
        if (okunur(f, kok))
            adlariTopla(f, kok, sekil);
        const Yer &yer = f[kok].yer;
        const QString ifade = f.metin.sliced(yer.bas, yer.uzunluk);
        const std::optional<GruplamaFarki> fark = GruplamaFarkiBul(f, kok, yerel_);
        if (!fark)
            return;
        const auto deger = [&](const std::optional<double> &v) {
            return v ? QStringLiteral(" = ") + SayiyiMetneCevir(*v, yerel_) : QString();
        };
        ekle(sekil, UyariTuru::Gruplama,
             QStringLiteral("%1 bu dilde %2%3 olarak hesaplanır; %4%5 için parantez kullanın")
                 .arg(ifade, fark->dilde, deger(fark->dildeDeger), fark->olagan, deger(fark->olaganDeger)));
    }
    void adYaz(int sekil, const SekilFormu &f, const AdFormu &ad) {
        yazilan_.insert(anahtar(ad.metin));
        if (ad.tur == AdFormu::Tur::Ifadeli)
            ifadeOku(sekil, f, ad.index);
    }

    void metinler() {
        for (int s = 0; s < sayi_; ++s) {
            const Nesne &n = n_[size_t(s)];
            const std::shared_ptr<const SekilFormu> form = depo_.Form(n.Tip, n.Icerik, ayrac_);
            const SekilFormu &f = *form;
            switch (n.Tip) {
            case Islem:
                for (const AtamaSatiri &satir : f.satirlar)
                    if (!satir.gecersiz) {
                        adYaz(s, f, satir.hedef);
                        ifadeOku(s, f, satir.ifade);
                    }
                break;
            case VeriGirisi:
                for (const AdFormu &ad : f.adlar)
                    adYaz(s, f, ad);
                break;
            case Cikti:
                for (const CiktiOgesi &oge : f.ogeler) {
                    if (oge.yazi)
                        continue;
                    const QString metin = f.metin.sliced(oge.yer.bas, oge.yer.uzunluk);
                    if (BosluklariKirp(metin).startsWith(u'\''))
                        ekle(s, UyariTuru::CiktiBoslugu,
                             QStringLiteral("«%1»: ' işaretinden önceki boşluk yüzünden metin değil, ifade olarak "
                                            "hesaplanır")
                                 .arg(metin));
                    else
                        ifadeOku(s, f, oge.ifade);
                }
                break;
            case Karar: kosulOku(s, f); break;
            case Dongu: donguOku(s, f); break;
            default: break;
            }
        }
        QSet<QString> bildirilen;
        for (const auto &[s, ad] : okunan_)
            if (!yazilan_.contains(ad) && !bildirilen.contains(QString::number(s) + u'\n' + ad)) {
                bildirilen.insert(QString::number(s) + u'\n' + ad);
                QString gorunen = ad;
                if (gorunen.endsWith(QStringLiteral("()")))
                    gorunen.chop(2);
                ekle(s, UyariTuru::DegerVerilmemis,
                     QStringLiteral("«%1» okunuyor ama hiçbir nesne ona değer vermiyor").arg(gorunen));
            }
    }

    void kosulOku(int s, const SekilFormu &f) {
        if (f.karsilastirma >= 0) {
            ifadeOku(s, f, f.kosulSol);
            ifadeOku(s, f, f.kosulSag);
            return;
        }
        if (!f.kosulSayisal && !f.kosulAdi.metin.isEmpty())
            okunan_.push_back({s, anahtar(f.kosulAdi.metin)});
    }

    void donguOku(int s, const SekilFormu &f) {
        if (f.esitYok || f.ucParcaYok) {
            ekle(s, UyariTuru::DonguMetni,
                 QStringLiteral("döngü ifadesi ad=başlangıç,sınır,adım biçiminde değil: döngü çalışmaz"));
            return;
        }
        adYaz(s, f, f.donguAdi);
        for (const int32_t sinir : {f.baslangic, f.sinir, f.adim})
            ifadeOku(s, f, sinir);
        const Yer &adim = f[f.adim].yer;
        const std::optional<double> deger = MetniSayiyaCevir(f.metin.sliced(adim.bas, adim.uzunluk), yerel_);
        if (deger && *deger == 0)
            ekle(s, UyariTuru::DonguMetni, QStringLiteral("adım sıfır: döngü çalışmaz"));
    }

    const Nesneler &n_;
    const QLocale yerel_;
    const QString ayrac_;
    FormDeposu depo_;
    const int sayi_;
    std::vector<Uyari> uyarilar_;
    std::vector<std::pair<int, QString>> okunan_;
    QSet<QString> yazilan_;
};

}  // namespace

std::vector<Uyari> DiyagramiDenetle(const Nesneler &nesneler, const QLocale &yerel) {
    return Denetci(nesneler, yerel).Denetle();
}

}  // namespace orvanta
