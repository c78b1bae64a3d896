// SPDX-License-Identifier: GPL-3.0-or-later
#include "codegen/Denetim.h"

#include "codegen/IfadeAgaci.h"
#include "dil/FormDeposu.h"
#include "dil/Islecler.h"
#include "interpreter/Ifade.h"
#include "model/Durum.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace orvanta {
namespace {

class Denetci {
public:
    Denetci(const Nesneler &n, const QLocale &yerel, FormDeposu &depo)
        : n_(n), yerel_(yerel), ayrac_(OndalikAyraci(yerel)), depo_(depo), sayi_(SekilSayisi(n)) {}

    std::vector<Uyari> Denetle() {
        if (sayi_ == 0 || n_[0].Tip != BaslaDur)
            ekle(sayi_ == 0 ? -1 : 0, UyariTuru::BaslangicYok,
                 QStringLiteral("başlangıç nesnesi yok: ilk yerleştirilen nesne (0) bir Başla/Dur şekli olmalı"));
        if (sayi_ == 0)
            return std::move(uyarilar_);
        baglantilar();
        ulasilabilirlik();
        grafigiKur();
        donguler();
        metinler();
        kararDongulari();
        sayaclar();
        yollar();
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
    // The shapes a shape links to, at most two, without a list of their own.
    struct Ardillar {
        std::array<int, 2> v{};
        int sayi = 0;
        const int *begin() const { return v.data(); }
        const int *end() const { return v.data() + sayi; }
    };
    Ardillar ardillar(int s) const {
        Ardillar a;
        for (int t : {hedef(n_[size_t(s)].Sonraki), dalli(s) ? hedef(n_[size_t(s)].Dal) : -1})
            if (t >= 0)
                a.v[size_t(a.sayi++)] = t;
        return a;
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

    // Whether the run goes on from s: a terminal reached by a link ends it.
    bool gecer(int s) const { return s == 0 || n_[size_t(s)].Tip != BaslaDur; }
    // The links a run follows, backwards, and the strongly connected parts of the graph of
    // the links between shapes that are not terminals: a loop's body lies within its part.
    void grafigiKur() {
        onceki_.assign(size_t(sayi_), {});
        for (int s = 0; s < sayi_; ++s)
            if (gecer(s))
                for (int t : ardillar(s))
                    onceki_[size_t(t)].push_back(s);
        // Tarjan's walk, without recursion.
        parca_.assign(size_t(sayi_), -1);
        std::vector<int> sira(size_t(sayi_), -1), enAz(size_t(sayi_), 0), yigin;
        std::vector<char> yiginda(size_t(sayi_), 0);
        std::vector<std::pair<int, int>> cagri;  // a shape and how many of its links are done
        int sayac = 0, parcaSayisi = 0;
        // Link k of s: -2 past the last, -1 for one that leaves the graph.
        const auto kenar = [&](int s, int k) {
            const Ardillar a = ardillar(s);
            if (n_[size_t(s)].Tip == BaslaDur || k >= a.sayi)
                return -2;
            const int t = a.v[size_t(k)];
            return n_[size_t(t)].Tip == BaslaDur ? -1 : t;
        };
        for (int kok = 0; kok < sayi_; ++kok) {
            if (sira[size_t(kok)] >= 0)
                continue;
            cagri.push_back({kok, 0});
            sira[size_t(kok)] = enAz[size_t(kok)] = sayac++;
            yigin.push_back(kok);
            yiginda[size_t(kok)] = 1;
            while (!cagri.empty()) {
                auto &[s, k] = cagri.back();
                const int t = kenar(s, k);
                if (t != -2) {
                    ++k;
                    if (t < 0)
                        continue;
                    if (sira[size_t(t)] < 0) {
                        sira[size_t(t)] = enAz[size_t(t)] = sayac++;
                        yigin.push_back(t);
                        yiginda[size_t(t)] = 1;
                        cagri.push_back({t, 0});
                    } else if (yiginda[size_t(t)]) {
                        enAz[size_t(s)] = std::min(enAz[size_t(s)], sira[size_t(t)]);
                    }
                    continue;
                }
                const int biten = s;
                cagri.pop_back();
                if (!cagri.empty())
                    enAz[size_t(cagri.back().first)] = std::min(enAz[size_t(cagri.back().first)], enAz[size_t(biten)]);
                if (enAz[size_t(biten)] == sira[size_t(biten)]) {
                    int u = -1;
                    do {
                        u = yigin.back();
                        yigin.pop_back();
                        yiginda[size_t(u)] = 0;
                        parca_[size_t(u)] = parcaSayisi;
                    } while (u != biten);
                    ++parcaSayisi;
                }
            }
        }
        govdede_.assign(size_t(sayi_), 0);
    }

    // The body of a loop whose way in is bas and which comes back to dugum: the shapes a run
    // from bas passes before it is at dugum again (none of them a terminal, dugum not among
    // them). Empty when bas is dugum itself or never leads back to it. Until the next call,
    // govdede(s) says whether s is in it.
    std::vector<int> govde(int bas, int dugum) {
        ++damga_;
        std::vector<int> g;
        if (bas < 0 || bas == dugum || parca_[size_t(bas)] != parca_[size_t(dugum)] || n_[size_t(bas)].Tip == BaslaDur)
            return g;
        // Within its part every shape reached from bas leads back to dugum.
        const int parca = parca_[size_t(dugum)];
        std::vector<int> yigin{bas};
        while (!yigin.empty()) {
            const int s = yigin.back();
            yigin.pop_back();
            if (s == dugum || govdede_[size_t(s)] == damga_ || parca_[size_t(s)] != parca ||
                n_[size_t(s)].Tip == BaslaDur)
                continue;
            govdede_[size_t(s)] = damga_;
            g.push_back(s);
            for (int t : ardillar(s))
                yigin.push_back(t);
        }
        return g;
    }
    bool govdede(int s) const { return govdede_[size_t(s)] == damga_; }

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
            if (x.Tip == Karar && hedef(x.Dal) >= 0 && hedef(x.Dal) == hedef(x.Sonraki))
                ekle(s, UyariTuru::AyniDal,
                     QStringLiteral("koşulun iki dalı da aynı nesneye gidiyor: koşul hiçbir şeyi değiştirmez"));
        }
    }

    void ulasilabilirlik() {
        ulasilan_ = ulasilan(0);
        const std::vector<char> &g = ulasilan_;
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
            if (govde == s) {
                ekle(s, UyariTuru::DonguKendisi,
                     QStringLiteral("döngünün gövde bağlantısı döngünün kendisine gidiyor: döngü hiçbir şey yapmaz"));
                continue;
            }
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

    // The name as the variable table keys it, for the written-before-read checks: an array
    // by its name and "()", anything else as written.
    static QString anahtar(const QString &ad) {
        const QString k = BosluklariKirp(ad).toString();
        const qsizetype a = k.indexOf(u'(');
        return a > 0 && k.indexOf(u')') > a ? k.left(a) + QStringLiteral("()") : k;
    }
    // How a message names it: an array with its parentheses, «ş(…)».
    static QString gorunenAd(const QString &anahtar) {
        return anahtar.endsWith(QStringLiteral("()")) ? anahtar.chopped(1) + QStringLiteral("…)") : anahtar;
    }
    int adNo(const QString &anahtar) {
        const auto it = adNolari_.constFind(anahtar);
        if (it != adNolari_.cend())
            return *it;
        adNolari_.insert(anahtar, int(adlar_.size()));
        adlar_.push_back(anahtar);
        return int(adlar_.size()) - 1;
    }
    void oku(int sekil, const QString &anahtar) { olaylar_[size_t(sekil)].push_back({adNo(anahtar), false}); }
    void yaz(int sekil, const QString &anahtar) { olaylar_[size_t(sekil)].push_back({adNo(anahtar), true}); }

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
        case OkumaTuru::Degisken: oku(sekil, depo_.Ad(d.ad)); break;
        case OkumaTuru::Eleman: {
            const QStringView t = QStringView(s.metin).sliced(d.metinBas, d.metinSon - d.metinBas);
            oku(sekil, BosluklariKirp(t.left(t.indexOf(u'('))).toString() + QStringLiteral("()"));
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

    // Whether the call is made of numbers and operators alone, so its value is known without
    // running.
    bool sabit(const SekilFormu &f, int32_t k) const {
        if (k < 0)
            return false;
        const FormDugumu &d = f[k];
        switch (d.tur) {
        case OkumaTuru::Sabit: return true;
        case OkumaTuru::Islem: return sabit(f, d.sol) && sabit(f, d.sag);
        case OkumaTuru::Grup:
            return d.sablon >= 0 && sabit(f, f.sablonlar[size_t(d.sablon)].gruplar[size_t(d.grupBas)]);
        default: return false;
        }
    }
    QString parca(const SekilFormu &f, const Yer &yer) const { return f.metin.sliced(yer.bas, yer.uzunluk); }

    // An index computed from numbers alone whose value is not whole: written to, the name has
    // no key; read, it names an element nothing can write. A number written as it is names a
    // variable of its own (M(1,5)) and is left alone.
    void dizinDenetle(int sekil, const SekilFormu &f, int32_t dizin, const Yer &adYeri) {
        if (f[dizin].tur == OkumaTuru::Sabit || !sabit(f, dizin))
            return;
        Durum durum;
        DegiskenleriSifirla(durum);
        DilBaglami baglam{durum, {}, yerel_, 0};
        const std::optional<double> v = IfadeyiSayiyaCevir(baglam, parca(f, f[dizin].yer));
        if (v && std::abs(*v) <= 32767 && std::nearbyint(*v) != *v)
            ekle(sekil, UyariTuru::DizinTamDegil,
                 QStringLiteral("«%1»: dizin %2 olur, oysa tam sayı olmalı")
                     .arg(parca(f, adYeri), SayiyiMetneCevir(*v, yerel_)));
    }

    // Each call of the tree under k, its groups and operands before it.
    template <class Ziyaret> static void cagrilariGez(const SekilFormu &f, int32_t k, Ziyaret &&ziyaret) {
        if (k < 0)
            return;
        const FormDugumu &d = f[k];
        if (d.sablon < 0)
            return;
        const Sablon &s = f.sablonlar[size_t(d.sablon)];
        if (!d.degerli)
            for (const int32_t g : s.gruplar)
                cagrilariGez(f, g, ziyaret);
        if (d.tur == OkumaTuru::Islem) {
            cagrilariGez(f, d.sol, ziyaret);
            cagrilariGez(f, d.sag, ziyaret);
        }
        ziyaret(d, s);
    }

    // The calls below k that split at a "+" or "-" with a blank before it and an operator
    // before the blank: written as a sign ("2 * -3"), it splits there, and what stands before
    // it ends in an operator without its right side, so the expression fails.
    void isaretBosluklari(int sekil, const SekilFormu &f, int32_t k, const QString &ifade) {
        cagrilariGez(f, k, [&](const FormDugumu &d, const Sablon &s) {
            if (isaretBildirildi_ || d.tur != OkumaTuru::Islem)
                return;
            const char16_t islec = kIslecler[d.islec].karakter;
            if (islec != u'+' && islec != u'-')
                return;
            const QStringView w = QStringView(s.metin).sliced(d.metinBas, d.metinSon - d.metinBas);
            const qsizetype yer = KarakterYeri(w, islec);
            if (yer < 1 || !w[yer - 1].isSpace())
                return;
            const QStringView once = BosluklariKirp(w.left(yer));
            if (once.isEmpty() || once.back() == u'(' || !IsaretYapanMi(once.back()) || !bosIsleneniVar(f, d.sol))
                return;
            isaretBildirildi_ = true;
            ekle(sekil, UyariTuru::IsaretBoslugu,
                 QStringLiteral("«%1»: %2 işaretinden önceki boşluk yüzünden işaret değil, işlem olarak okunur; ifade "
                                "hesaplanamaz (boşluğu silin)")
                     .arg(ifade, QChar(islec)));
        });
    }
    // Whether a call at or below k has an empty operand: it fails by its text alone.
    bool bosIsleneniVar(const SekilFormu &f, int32_t k) const {
        if (k < 0)
            return false;
        const FormDugumu &d = f[k];
        if (d.tur != OkumaTuru::Islem)
            return false;
        for (const int32_t o : {d.sol, d.sag})
            if (o < 0 || f[o].tur == OkumaTuru::Bos || bosIsleneniVar(f, o))
                return true;
        return false;
    }

    // Every element read in the call's tree whose index is known and not whole.
    void elemanlar(int sekil, const SekilFormu &f, int32_t k) {
        cagrilariGez(f, k, [&](const FormDugumu &d, const Sablon &s) {
            if (d.tur == OkumaTuru::Eleman)
                dizinDenetle(sekil, f, s.gruplar[size_t(d.grupBas)], d.yer);
        });
    }

    void ifadeOku(int sekil, const SekilFormu &f, int32_t kok) {
        if (okunur(f, kok))
            adlariTopla(f, kok, sekil);
        const Yer &yer = f[kok].yer;
        const QString ifade = f.metin.sliced(yer.bas, yer.uzunluk);
        elemanlar(sekil, f, kok);
        isaretBildirildi_ = false;  // one warning an expression
        isaretBosluklari(sekil, f, kok, ifade);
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
    // A name written: its index is read first, then the name gets its value.
    void adYaz(int sekil, const SekilFormu &f, const AdFormu &ad) {
        if (ad.tur == AdFormu::Tur::Ifadeli) {
            ifadeOku(sekil, f, ad.index);
            dizinDenetle(sekil, f, ad.index, ad.yer);
        }
        yaz(sekil, anahtar(ad.metin));
    }

    void metinler() {
        olaylar_.assign(size_t(sayi_), {});
        for (int s = 0; s < sayi_; ++s) {
            const Nesne &n = n_[size_t(s)];
            const std::shared_ptr<const SekilFormu> form = depo_.Form(n.Tip, n.Icerik, ayrac_);
            const SekilFormu &f = *form;
            switch (n.Tip) {
            case Islem:
                for (size_t k = 0; k < f.satirlar.size(); ++k) {
                    const AtamaSatiri &satir = f.satirlar[k];
                    const QString metin = parca(f, satir.yer);
                    // A blank line has no "=" either, and fails alike.
                    if (satir.gecersiz) {
                        ekle(s, UyariTuru::EsitYok,
                             BosluklariKirp(metin).isEmpty()
                                 ? QStringLiteral("%1. satır boş: atama çalışırken hata verir").arg(k + 1)
                                 : QStringLiteral("«%1»: satırda = yok, atama çalışırken hata verir").arg(metin));
                        continue;
                    }
                    ifadeOku(s, f, satir.ifade);
                    adYaz(s, f, satir.hedef);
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
                    const QString metin = parca(f, oge.yer);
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
        yazilan_.assign(adlar_.size(), 0);
        for (const auto &olaylar : olaylar_)
            for (const auto &[ad, yazma] : olaylar)
                if (yazma)
                    yazilan_[size_t(ad)] = 1;
        for (int s = 0; s < sayi_; ++s) {
            QSet<int> bildirilen;
            for (const auto &[ad, yazma] : olaylar_[size_t(s)])
                if (!yazma && !yazilan_[size_t(ad)] && !bildirilen.contains(ad)) {
                    bildirilen.insert(ad);
                    ekle(s, UyariTuru::DegerVerilmemis,
                         QStringLiteral("«%1» okunuyor ama hiçbir nesne ona değer vermiyor")
                             .arg(gorunenAd(adlar_[size_t(ad)])));
                }
        }
    }

    void kosulOku(int s, const SekilFormu &f) {
        if (f.karsilastirma >= 0) {
            ifadeOku(s, f, f.kosulSol);
            ifadeOku(s, f, f.kosulSag);
            return;
        }
        if (!f.kosulSayisal && !f.kosulAdi.metin.isEmpty())
            oku(s, anahtar(f.kosulAdi.metin));
    }

    void donguOku(int s, const SekilFormu &f) {
        if (f.esitYok || f.ucParcaYok) {
            ekle(s, UyariTuru::DonguMetni,
                 QStringLiteral("döngü ifadesi ad=başlangıç,sınır,adım biçiminde değil: döngü çalışmaz"));
            return;
        }
        for (const int32_t sinir : {f.baslangic, f.sinir, f.adim})
            ifadeOku(s, f, sinir);
        adYaz(s, f, f.donguAdi);
        if (f.donguAdi.tur == AdFormu::Tur::Basit)
            sayac_[s] = adNo(anahtar(f.donguAdi.metin));
        const Yer &adim = f[f.adim].yer;
        const std::optional<double> deger = MetniSayiyaCevir(f.metin.sliced(adim.bas, adim.uzunluk), yerel_);
        if (deger && *deger == 0)
            ekle(s, UyariTuru::DonguMetni, QStringLiteral("adım sıfır: döngü çalışmaz"));
    }

    bool yazar(int s, int ad) const {
        return std::any_of(olaylar_[size_t(s)].cbegin(), olaylar_[size_t(s)].cend(),
                           [ad](const std::pair<int, bool> &o) { return o.second && o.first == ad; });
    }

    // A loop made of a decision and a link back to it, whose body has no other way out and
    // gives none of the condition's names a value: once in, the condition never changes.
    void kararDongulari() {
        for (int d = 0; d < sayi_; ++d) {
            if (n_[size_t(d)].Tip != Karar || !ulasilan_[size_t(d)])
                continue;
            std::vector<int> okunan;
            for (const auto &[ad, yazma] : olaylar_[size_t(d)])
                if (!yazma)
                    okunan.push_back(ad);
            if (okunan.empty())
                continue;
            for (const int bas : {hedef(n_[size_t(d)].Sonraki), hedef(n_[size_t(d)].Dal)}) {
                if (bas < 0)
                    continue;
                const std::vector<int> g = govde(bas, d);
                if (bas != d && g.empty())
                    continue;
                bool bitebilir = false;
                for (const int s : g) {
                    for (int t : ardillar(s))
                        bitebilir = bitebilir || (t != d && !govdede(t));
                    for (int ad : okunan)
                        bitebilir = bitebilir || yazar(s, ad);
                    // A shape that cannot go on ends the run there.
                    bitebilir =
                        bitebilir || hedef(n_[size_t(s)].Sonraki) < 0 || (dalli(s) && hedef(n_[size_t(s)].Dal) < 0);
                    if (bitebilir)
                        break;
                }
                if (!bitebilir) {
                    ekle(d, UyariTuru::BitmeyenDongu,
                         QStringLiteral("döngünün içinde koşulun okuduğu adların hiçbiri değişmiyor: döngü bitmez"));
                    break;
                }
            }
        }
    }

    // A shape in a loop's body that gives the loop's own variable a value.
    void sayaclar() {
        for (const auto &[dongu, ad] : sayac_) {
            const int bas = hedef(n_[size_t(dongu)].Dal);
            if (bas < 0 || bas == dongu)
                continue;
            for (const int s : govde(bas, dongu))
                if (yazar(s, ad))
                    ekle(s, UyariTuru::SayacDegisiyor,
                         QStringLiteral(
                             "«%1» %2 numaralı döngünün sayacı; döngünün içinde ona değer vermek döngüyü bozar")
                             .arg(adlar_[size_t(ad)])
                             .arg(dongu));
        }
    }

    // The names that have a value on every path from the start to each shape, and the
    // names read before that. A counted loop is taken to run its body at least once: what
    // every way through the body gives a value has one after the loop (a loop up to a count
    // the student types in would otherwise leave every array it fills unknown).
    void yollar() {
        const size_t kelime = (adlar_.size() + 63) / 64;
        if (kelime == 0)
            return;
        using Kume = std::vector<uint64_t>;
        // For each loop whose body comes back: the body's shapes that link back to it.
        std::vector<std::vector<int>> geri(static_cast<size_t>(sayi_));
        for (int d = 0; d < sayi_; ++d) {
            const int bas = hedef(n_[size_t(d)].Dal);
            if (n_[size_t(d)].Tip != Dongu || !ulasilan_[size_t(d)] || bas < 0 || bas == d)
                continue;
            govde(bas, d);
            for (int p : onceki_[size_t(d)])
                if (govdede(p))
                    geri[size_t(d)].push_back(p);
        }
        std::vector<Kume> cikis(size_t(sayi_), Kume(kelime, ~uint64_t(0)));
        const auto kesis = [&](Kume &k, int q) {
            for (size_t i = 0; i < kelime; ++i)
                k[i] &= cikis[size_t(q)][i];
        };
        const auto gir = [&](int s, Kume &k) {
            k.assign(kelime, s == 0 ? 0 : ~uint64_t(0));
            if (s == 0)
                return;
            for (int p : onceki_[size_t(s)]) {
                if (!ulasilan_[size_t(p)])
                    continue;
                if (!geri[size_t(p)].empty() && hedef(n_[size_t(p)].Sonraki) == s && hedef(n_[size_t(p)].Dal) != s)
                    for (int q : geri[size_t(p)])
                        kesis(k, q);
                else
                    kesis(k, p);
            }
        };
        Kume k;
        const auto yazmalar = [&](int s, Kume &k) {
            for (const auto &[ad, yazma] : olaylar_[size_t(s)])
                if (yazma)
                    k[size_t(ad) / 64] |= uint64_t(1) << (ad % 64);
        };
        // The sets only shrink from "every name", so the passes come to an end.
        for (bool degisti = true; degisti;) {
            degisti = false;
            for (int s = 0; s < sayi_; ++s) {
                if (!ulasilan_[size_t(s)])
                    continue;
                gir(s, k);
                yazmalar(s, k);
                if (k != cikis[size_t(s)]) {
                    std::swap(cikis[size_t(s)], k);
                    degisti = true;
                }
            }
        }
        for (int s = 0; s < sayi_; ++s) {
            if (!ulasilan_[size_t(s)])
                continue;
            gir(s, k);
            QSet<int> bildirilen;
            for (const auto &[ad, yazma] : olaylar_[size_t(s)]) {
                const uint64_t bit = uint64_t(1) << (ad % 64);
                if (yazma)
                    k[size_t(ad) / 64] |= bit;
                else if (yazilan_[size_t(ad)] && !(k[size_t(ad) / 64] & bit) && !bildirilen.contains(ad)) {
                    bildirilen.insert(ad);
                    ekle(s, UyariTuru::DegerAlmadan,
                         QStringLiteral("«%1» başlangıçtan gelen bir yolda değer almadan okunuyor")
                             .arg(gorunenAd(adlar_[size_t(ad)])));
                }
            }
        }
    }

    const Nesneler &n_;
    const QLocale yerel_;
    const QString ayrac_;
    FormDeposu &depo_;
    const int sayi_;
    std::vector<Uyari> uyarilar_;
    std::vector<std::vector<int>> onceki_;
    std::vector<int> parca_;    // by shape: its strongly connected part
    std::vector<int> govdede_;  // by shape: the last govde call that took it in
    int damga_ = 0;
    std::vector<char> ulasilan_;
    // Each shape's reads and writes in the order a run makes them: a name's number, true for a write.
    std::vector<std::vector<std::pair<int, bool>>> olaylar_;
    QHash<QString, int> adNolari_;
    std::vector<QString> adlar_;
    std::vector<char> yazilan_;  // by name: some shape writes it
    std::map<int, int> sayac_;   // a loop with a plain name: the name
    bool isaretBildirildi_ = false;
};

}  // namespace

std::vector<Uyari> DiyagramiDenetle(const Nesneler &nesneler, const QLocale &yerel) {
    FormDeposu depo;
    return DiyagramiDenetle(nesneler, yerel, depo);
}

std::vector<Uyari> DiyagramiDenetle(const Nesneler &nesneler, const QLocale &yerel, FormDeposu &depo) {
    return Denetci(nesneler, yerel, depo).Denetle();
}

}  // namespace orvanta
