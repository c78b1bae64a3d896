// SPDX-License-Identifier: GPL-3.0-or-later
#include "interpreter/Ifade.h"

#include "DilOrtak.h"
#include "HataNedenleri.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <cmath>

namespace orvanta {

Yurutucu &Hazirla(DilBaglami &baglam) {
    if (!baglam.yurutucu)
        baglam.yurutucu = std::make_shared<Yurutucu>();
    Yurutucu &y = *baglam.yurutucu;
    if (!y.kuruldu || !(y.yerel == baglam.yerel)) {
        y.kuruldu = true;
        y.yerel = baglam.yerel;
        y.ayracMetni = OndalikAyraci(y.yerel);
        y.ayrac = y.ayracMetni.size() == 1 ? y.ayracMetni.front() : QChar();
        y.sekiller.clear();
        y.tablo = nullptr;
    }
    if (!baglam.durum.Formlar)
        baglam.durum.Formlar = std::make_shared<FormDeposu>();
    if (y.depo != baglam.durum.Formlar) {
        y.depo = baglam.durum.Formlar;
        y.sekiller.clear();
        y.tablo = nullptr;
    }
    const DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    if (y.tablo != &tablo || y.tabloNesli != tablo.Nesil()) {
        y.tablo = &tablo;
        y.tabloNesli = tablo.Nesil();
        y.yuvalar.assign(size_t(y.depo->AdSayisi()), -1);
        y.metinSayilari.clear();
    }
    return y;
}

QString SonucMetni(const Yurutucu &y, const Sonuc &s) {
    QString metin;
    SonucMetniYaz(y, s, metin);
    return metin;
}

void SonucMetniYaz(const Yurutucu &y, const Sonuc &s, QString &hedef) {
    if (s.tur == SonucTuru::Sayi || s.tur == SonucTuru::Okunmaz)
        SayiyiMetneYaz(s.sayi, QStringView(y.ayracMetni), hedef);
    else
        hedef.truncate(0);
}

namespace {

constexpr Sonuc kHata{0, SonucTuru::Hata};

class Degerlendirici {
public:
    Degerlendirici(DilBaglami &b, Yurutucu &y) : b_(b), y_(y) {}

    Sonuc Dugum(const SekilFormu &f, int32_t di, const double *cerceve, int taban) {
        const FormDugumu &d = f[di];
        // Numbers, names and operators only, within the nesting bound: computed straight,
        // and when anything would fail or log, the full walk does it all again.
        if (d.sade && taban + d.enDerin <= kEnCokEtkinCagri) {
            Sonuc s;
            if (sade(f, d, s.sayi)) {
                s.tur = SonucTuru::Sayi;
                return s;
            }
        }
        return tumu(f, di, cerceve, taban);
    }

private:
    [[gnu::noinline]] Sonuc tumu(const SekilFormu &f, int32_t di, const double *cerceve, int taban) {
        const FormDugumu &d = f[di];
        if (d.tur == OkumaTuru::Bos)
            return {};
        if (d.tur == OkumaTuru::Derin || taban + d.derinlik - 1 >= kEnCokEtkinCagri ||
            (d.uzunlukHassas && uzunluk(d, cerceve) > kEnUzunIfade))
            return sinirdaBasarisiz(f, d, cerceve);
        bool hata = d.kapanmayan;
        if (!d.degerli) {
            const Sablon &s = f.sablonlar[size_t(d.sablon)];
            const size_t n = s.gruplar.size();
            if (n > 0) {
                // The group pass: each group's value, 0 for one that failed.
                double kucuk[8];
                std::vector<double> buyuk;
                double *degerler = kucuk;
                if (n > std::size(kucuk)) {
                    buyuk.resize(n);
                    degerler = buyuk.data();
                }
                for (size_t k = 0; k < n; ++k) {
                    const Sonuc g = Dugum(f, s.gruplar[k], nullptr, taban);
                    if (!SonucSayisi(g, degerler[k])) {
                        hata = true;
                        degerler[k] = 0;
                    }
                }
                // A long text with many groups: how much each value's text adds, summed once,
                // for the length bound of the operands cut from it.
                std::vector<qsizetype> ekler;
                const double *const oncekiCerceve = ekCerceve_;
                const qsizetype *const oncekiEkler = ekler_;
                QString oncekiMetin;
                oncekiMetin.swap(tamMetin_);
                if (d.metinSon + qsizetype(n) * 21 > kEnUzunIfade) {
                    ekler.assign(n + 1, 0);
                    QString deger;
                    for (size_t k = 0; k < n; ++k) {
                        SayiyiMetneYaz(degerler[k], QStringView(y_.ayracMetni), deger);
                        ekler[k + 1] = ekler[k] + deger.size() - 1;
                    }
                    ekCerceve_ = degerler;
                    ekler_ = ekler.data();
                }
                const Sonuc sonuc = gruplardanSonra(f, d, degerler, taban, hata);
                ekCerceve_ = oncekiCerceve;
                ekler_ = oncekiEkler;
                tamMetin_.swap(oncekiMetin);
                return sonuc;
            }
        } else if (d.grupVar && taban + d.derinlik == kEnCokEtkinCagri) {
            return sinirda(f, d, cerceve, taban);
        }
        return gruplardanSonra(f, d, cerceve, taban, hata);
    }

    // The value of a sade call into sayi (as its text reads back); false wherever the call,
    // or one below it, would fail or the value would not read back.
    bool sade(const SekilFormu &f, const FormDugumu &d, double &sayi) {
        switch (d.tur) {
        case OkumaTuru::Sabit: sayi = d.sayi; return true;
        case OkumaTuru::Degisken: return SadeAdDegeri(b_, y_, d.ad, sayi);
        case OkumaTuru::Islem: {
            double sol = 0, sag = 0;
            return sade(f, f[d.sol], sol) && sade(f, f[d.sag], sag) && SadeIslemi(d.islec, sol, sag, sayi);
        }
        default: return false;
        }
    }

    // An element whose text is name(index) with a whole index: its prefix and the index.
    static bool elemanParcalari(const SekilFormu &f, const FormDugumu &d, const double *cerceve, QStringView &onek,
                                int64_t &index) {
        if (d.grupSon - d.grupBas != 1)
            return false;
        const Sablon &s = f.sablonlar[size_t(d.sablon)];
        if (s.delikler[size_t(d.grupBas)] != d.metinSon - 2)
            return false;
        const double v = cerceve[d.grupBas];
        if (!(std::fabs(v) < 1e15) || std::trunc(v) != v)
            return false;
        onek = QStringView(s.metin).sliced(d.metinBas, d.metinSon - 3 - d.metinBas);
        index = static_cast<int64_t>(v);
        return true;
    }
    Yurutucu::Eleman *elemanYeri(QStringView onek, int64_t index) {
        if (y_.elemanlar.empty())
            y_.elemanlar.resize(kIlkElemanYeri);
        const size_t h = (qHash(onek) ^ (size_t(index) * 0x9E3779B97F4A7C15ULL)) & (y_.elemanlar.size() - 1);
        return &y_.elemanlar[h];
    }
    // The places start few, since most runs read a handful of elements and each place is made
    // and freed with the run; they grow, emptied (it is only a cache), as they fill up.
    static constexpr size_t kIlkElemanYeri = 64;
    static constexpr size_t kEnCokElemanYeri = 1024;
    // The slot of an element found before, or -1.
    qsizetype elemanYuvasi(const SekilFormu &f, const FormDugumu &d, const double *cerceve) {
        QStringView onek;
        int64_t index = 0;
        if (!elemanParcalari(f, d, cerceve, onek, index))
            return -1;
        const Yurutucu::Eleman &e = *elemanYeri(onek, index);
        const DegiskenTablosu &tablo = b_.durum.Degiskenler;
        if (e.yuva < 0 || e.index != index || e.nesil != tablo.Nesil() || tablo.TekrarVar() || e.onek != onek)
            return -1;
        return e.yuva;
    }
    void elemanKaydet(const SekilFormu &f, const FormDugumu &d, const double *cerceve, bool bulundu) {
        QStringView onek;
        int64_t index = 0;
        const DegiskenTablosu &tablo = b_.durum.Degiskenler;
        if (!bulundu || tablo.TekrarVar() || !elemanParcalari(f, d, cerceve, onek, index))
            return;
        const QString anahtar = metin(f, d, cerceve);
        const qsizetype yuva = tablo.YuvaBul(anahtar);
        if (yuva < 0)
            return;
        Yurutucu::Eleman *yer = elemanYeri(onek, index);
        if (yer->yuva < 0 && ++y_.doluElemanYeri * 2 > y_.elemanlar.size() && y_.elemanlar.size() < kEnCokElemanYeri) {
            const size_t yeni = y_.elemanlar.size() * 2;
            y_.elemanlar.clear();
            y_.elemanlar.resize(yeni);
            y_.doluElemanYeri = 1;
            yer = elemanYeri(onek, index);
        }
        Yurutucu::Eleman &e = *yer;
        e.onek = onek.toString();
        e.index = index;
        e.yuva = int32_t(yuva);
        e.nesil = tablo.Nesil();
    }

    // The length of the working text with the groups' values written in.
    qsizetype uzunluk(const FormDugumu &d, const double *cerceve) const {
        if (cerceve && cerceve == ekCerceve_)
            return d.metinSon - d.metinBas + ekler_[d.grupSon] - ekler_[d.grupBas];
        qsizetype n = d.metinSon - d.metinBas;
        QString deger;
        for (int32_t k = d.grupBas; k < d.grupSon; ++k) {
            SayiyiMetneYaz(cerceve[k], QStringView(y_.ayracMetni), deger);
            n += deger.size() - 1;
        }
        return n;
    }

    // The working text with the groups' values written in.
    QString metin(const SekilFormu &f, const FormDugumu &d, const double *cerceve) {
        const Sablon &s = f.sablonlar[size_t(d.sablon)];
        if (d.grupSon == d.grupBas)
            return s.metin.sliced(d.metinBas, d.metinSon - d.metinBas);
        if (cerceve && cerceve == ekCerceve_) {
            // Many operands of one long text quote pieces of it: it is written out once.
            if (tamMetin_.isNull()) {
                FormDugumu tum;
                tum.sablon = d.sablon;
                tum.metinSon = int32_t(s.metin.size());
                tum.grupSon = int32_t(s.delikler.size());
                ekCerceve_ = nullptr;
                tamMetin_ = metin(f, tum, cerceve);
                ekCerceve_ = cerceve;
            }
            const qsizetype bas = d.metinBas + ekler_[d.grupBas];
            return tamMetin_.sliced(bas, d.metinSon + ekler_[d.grupSon] - bas);
        }
        QString m;
        m.reserve(d.metinSon - d.metinBas + 24 * (d.grupSon - d.grupBas));
        qsizetype i = d.metinBas;
        QString sayi;
        for (int32_t k = d.grupBas; k < d.grupSon; ++k) {
            const qsizetype delik = s.delikler[size_t(k)];
            m += QStringView(s.metin).sliced(i, delik - i);
            SayiyiMetneYaz(cerceve[k], QStringView(y_.ayracMetni), sayi);
            m += sayi;
            i = delik + 1;
        }
        m += QStringView(s.metin).sliced(i, d.metinSon - i);
        return m;
    }

    Sonuc basarisiz(const QString &calisma) const {
        GunlugeYaz(b_, calisma + kKullanimHatasi);
        return kHata;
    }

    // Whether a group's value breaks the reading of the template: its text holds the first
    // "+" or "-" of the working text, or a negative value hides the "-" the call splits at.
    static bool okumaBozulur(const FormDugumu &d, const double *cerceve) {
        for (int32_t k = d.grupBas; k < d.artiSon; ++k)
            if (std::fabs(cerceve[k]) >= 1e15)
                return true;
        for (int32_t k = d.grupBas; k < d.eksiSon; ++k) {
            const double v = cerceve[k];
            if (v < 0 ? d.eksiSecildi : (v > 0 && v < 1e-4))
                return true;
        }
        return false;
    }

    Sonuc gruplardanSonra(const SekilFormu &f, const FormDugumu &d, const double *cerceve, int taban, bool hata) {
        if (d.grupSon > d.grupBas && okumaBozulur(d, cerceve))
            return yenidenOku(metin(f, d, cerceve), d, taban, hata);
        // A "(" that nothing closes fails the call after all its steps: the cause, unless one
        // below it failed first.
        const auto kapanmamis = [this, &f, &d, cerceve] {
            if (d.kapanmayan && b_.neden)
                kapanmamisNedeni(f, d, cerceve);
        };
        switch (d.tur) {
        case OkumaTuru::Sabit:
            if (hata) {
                kapanmamis();
                return basarisiz(metin(f, d, cerceve));
            }
            return {d.sayi, d.okunmaz ? SonucTuru::Okunmaz : SonucTuru::Sayi};
        case OkumaTuru::Grup:
            if (hata) {
                kapanmamis();
                return basarisiz(SayiMetni(y_, cerceve[d.grupBas]));
            }
            return {cerceve[d.grupBas], SonucTuru::Sayi};
        case OkumaTuru::Islem: {
            const Islec &islec = kIslecler[d.islec];
            Sonuc sol, sag;
            if (islec.solOnce) {
                sol = Dugum(f, d.sol, cerceve, taban);
                sag = Dugum(f, d.sag, cerceve, taban);
            } else {
                sag = Dugum(f, d.sag, cerceve, taban);
                sol = Dugum(f, d.sol, cerceve, taban);
            }
            double v = 0;
            if (!hata && sol.tur == SonucTuru::Sayi && sag.tur == SonucTuru::Sayi &&
                islec.hesapla(sol.sayi, sag.sayi, v))
                return SayiSonucu(v);
            if (b_.neden)
                islemNedeni(f, d, cerceve, hata, sol, sag);
            return basarisiz(metin(f, d, cerceve));
        }
        case OkumaTuru::Degisken: {
            Sonuc s = kHata;
            const qsizetype yuva = KimlikYuvasi(b_, y_, d.ad);
            if (yuva >= 0)
                s = YuvaSonucu(y_, b_.durum.Degiskenler, yuva);
            if (hata || s.tur == SonucTuru::Hata) {
                if (!hata && b_.neden)
                    okumaNedeni(y_.depo->Ad(d.ad), yuva);
                kapanmamis();
                return basarisiz(y_.depo->Ad(d.ad));
            }
            return s;
        }
        case OkumaTuru::Eleman:
            if (!hata)
                if (const qsizetype yuva = elemanYuvasi(f, d, cerceve); yuva >= 0) {
                    const Sonuc s = YuvaSonucu(y_, b_.durum.Degiskenler, yuva);
                    if (s.tur != SonucTuru::Hata)
                        return s;
                }
            [[fallthrough]];
        case OkumaTuru::AdMetni:
        case OkumaTuru::Reddedilen: {
            const QString w = metin(f, d, cerceve);
            Sonuc s = kHata;
            if (d.tur == OkumaTuru::Eleman) {
                const Anahtar a{w, -1, AdDurumu::Gecerli};
                const qsizetype yuva = YuvaBul(b_, y_, a);
                if (yuva >= 0)
                    s = YuvaSonucu(y_, b_.durum.Degiskenler, yuva);
                elemanKaydet(f, d, cerceve, s.tur != SonucTuru::Hata);
                if (s.tur == SonucTuru::Hata && !hata && b_.neden)
                    elemanNedeni(d, cerceve, w, yuva);
            } else {
                // The naming rule runs inside this call.
                const Anahtar a = MetinAnahtari(b_, y_, w, taban + d.derinlik);
                s = AnahtarSonucu(b_, y_, a);
                if (s.tur == SonucTuru::Hata && !hata && a.durum == AdDurumu::Gecerli && b_.neden)
                    okumaNedeni(a.metin, YuvaBul(b_, y_, a));
            }
            if (hata || s.tur == SonucTuru::Hata) {
                kapanmamis();
                return basarisiz(w);
            }
            return s;
        }
        case OkumaTuru::Bos:
        case OkumaTuru::Derin: break;
        }
        return basarisiz(metin(f, d, cerceve));
    }

    // The working text read anew with the values written in, from where the group pass left it.
    Sonuc yenidenOku(const QString &w, const FormDugumu &d, int taban, bool hata) {
        const SekilFormu f = Oku(kSonrasiIfade, w, QStringView(y_.ayracMetni), *y_.depo);
        return gruplardanSonra(f, f[0], nullptr, taban + d.derinlik - 1, hata);
    }

    // An operand at the nesting bound: its groups are evaluated again, each call for them is
    // one too many and fails, and each group then stands as 0.
    Sonuc sinirda(const SekilFormu &f, const FormDugumu &d, const double *cerceve, int taban) {
        NedenYaz(b_, [] { return neden::CokDerin(); });
        const QString w = metin(f, d, cerceve);
        QString sifirli;
        qsizetype i = 0;
        // The closed groups, paired as the reader pairs them.
        std::vector<std::pair<qsizetype, qsizetype>> ciftler;
        qsizetype acilisSayisi = 0;
        const std::vector<qsizetype> kapanmayan = KapanmayanParantezler(w, acilisSayisi);
        auto siradaki = kapanmayan.cbegin();
        for (qsizetype acilis; (acilis = w.indexOf(u'(', i)) >= 0;) {
            i = acilis + 1;
            if (siradaki != kapanmayan.cend() && *siradaki == acilis) {
                ++siradaki;
                continue;
            }
            const qsizetype kapanis = KapatanParantez(w, acilis);
            ciftler.emplace_back(acilis, kapanis);
            i = kapanis + 1;
        }
        i = 0;
        for (const auto &[acilis, kapanis] : ciftler) {
            const QStringView ic = BosluklariKirp(QStringView(w).sliced(acilis + 1, kapanis - acilis - 1));
            if (!ic.isEmpty())
                GunlugeYaz(b_, ic.toString() + kKullanimHatasi);
            sifirli += QStringView(w).sliced(i, acilis + 1 - i);
            sifirli += u'0';
            i = kapanis;
        }
        sifirli += QStringView(w).sliced(i);
        return yenidenOku(sifirli, d, taban, true);
    }

    // The causes are written apart from the walk, so that its recursive frames stay as small
    // as they were: a deep nesting reaches the bound with the stack a sanitizer build has.

    // A call past the nesting or length bound; it quotes its text as written, groups and all.
    [[gnu::noinline, gnu::cold]] Sonuc sinirdaBasarisiz(const SekilFormu &f, const FormDugumu &d,
                                                        const double *cerceve) {
        const QString w = d.degerli ? metin(f, d, cerceve) : f.metin.sliced(d.yer.bas, d.yer.uzunluk);
        NedenYaz(b_, [&] { return w.size() > kEnUzunIfade ? neden::CokUzun() : neden::CokDerin(); });
        return basarisiz(w);
    }

    [[gnu::noinline, gnu::cold]] void kapanmamisNedeni(const SekilFormu &f, const FormDugumu &d,
                                                       const double *cerceve) {
        NedenYaz(b_, [&] { return neden::Kapanmamis(metin(f, d, cerceve)); });
    }

    // An element that failed to read: a whole index is looked up as written; any other one
    // names no element.
    [[gnu::noinline, gnu::cold]] void elemanNedeni(const FormDugumu &d, const double *cerceve, const QString &w,
                                                   qsizetype yuva) {
        const bool tek = d.grupSon - d.grupBas == 1;
        if (tek && yuva < 0 && std::trunc(cerceve[d.grupBas]) != cerceve[d.grupBas])
            NedenYaz(b_, [&] { return neden::DizinTamSayi(w); });
        okumaNedeni(w, yuva);
    }

    // A name that failed to read: no value under it, or one that is no number.
    [[gnu::noinline, gnu::cold]] void okumaNedeni(const QString &ad, qsizetype yuva) {
        NedenYaz(b_, [&] { return YuvaNedeni(b_.durum.Degiskenler, ad, yuva); });
    }

    // An operator that failed: its own arithmetic with two numbers, or an operand that is a
    // number whose text does not read back. One whose operand failed has its cause below.
    [[gnu::noinline, gnu::cold]] void islemNedeni(const SekilFormu &f, const FormDugumu &d, const double *cerceve,
                                                  bool hata, const Sonuc &sol, const Sonuc &sag) {
        if (sol.tur == SonucTuru::Hata || sag.tur == SonucTuru::Hata)
            return;
        if (sol.tur == SonucTuru::Bos || sag.tur == SonucTuru::Bos) {
            NedenYaz(b_, [&] { return neden::Bos(metin(f, d, cerceve), QStringLiteral("işlemin bir yanı")); });
            return;
        }
        if (hata) {
            if (d.kapanmayan)
                NedenYaz(b_, [&] { return neden::Kapanmamis(metin(f, d, cerceve)); });
            return;
        }
        NedenYaz(b_, [&] {
            const QString w = metin(f, d, cerceve);
            if (sol.tur != SonucTuru::Sayi || sag.tur != SonucTuru::Sayi)
                return neden::Okunmaz(w);
            const char16_t isaret = kIslecler[d.islec].karakter;
            const bool tamsayili = isaret == u'%' || isaret == u'\\';
            if (tamsayili && (!Tamsayi32(sol.sayi) || !Tamsayi32(sag.sayi)))
                return neden::TamSayiSiniri(w);
            if ((isaret == u'/' && sag.sayi == 0) || (tamsayili && Tamsayi32(sag.sayi) == 0)) {
                // A divisor that is a name is said with its value; one as written is the text.
                const FormDugumu &bolen = f[d.sag];
                const bool ad = bolen.tur == OkumaTuru::Degisken || bolen.tur == OkumaTuru::Eleman ||
                                bolen.tur == OkumaTuru::AdMetni;
                return neden::SifiraBolme(
                    ad ? metin(f, bolen, cerceve) + QStringLiteral(" = ") + SayiMetni(y_, sag.sayi) : w);
            }
            if (isaret == u'^' && std::isnan(std::pow(sol.sayi, sag.sayi)))
                return neden::Tanimsiz(w);
            return neden::CokBuyuk(w);
        });
    }

    DilBaglami &b_;
    Yurutucu &y_;
    // The frame whose values' added lengths are summed, and the sums.
    const double *ekCerceve_ = nullptr;
    const qsizetype *ekler_ = nullptr;
    QString tamMetin_;  // that frame's whole working text, once written
};

}  // namespace

namespace {

// Postfix order, sol before sag as sade reads them (neither has an effect); derinlik counts the
// values the program holds at once.
bool sadeDerle(const SekilFormu &f, int32_t di, std::vector<SadeAdim> &adimlar, int derinlik) {
    if (derinlik > kSadeYigin)
        return false;
    const FormDugumu &d = f[di];
    SadeAdim a;
    switch (d.tur) {
    case OkumaTuru::Sabit: a.sayi = d.sayi; break;
    case OkumaTuru::Degisken:
        a.tur = SadeAdim::Tur::Ad;
        a.ad = d.ad;
        break;
    case OkumaTuru::Islem:
        if (!sadeDerle(f, d.sol, adimlar, derinlik) || !sadeDerle(f, d.sag, adimlar, derinlik + 1))
            return false;
        a.tur = SadeAdim::Tur::Islec;
        a.islec = d.islec;
        break;
    default: return false;
    }
    adimlar.push_back(a);
    return true;
}

}  // namespace

bool SadeDerle(const SekilFormu &f, int32_t kok, std::vector<SadeAdim> &adimlar) {
    if (kok < 0 || !f[kok].sade)
        return false;
    const size_t bas = adimlar.size();
    if (sadeDerle(f, kok, adimlar, 1))
        return true;
    adimlar.resize(bas);
    return false;
}

bool SadeYiginla(DilBaglami &baglam, Yurutucu &y, const SadeAdim *bas, const SadeAdim *son, double &sayi) {
    double yigin[kSadeYigin];
    int n = 0;
    for (const SadeAdim *a = bas; a != son; ++a) {
        if (a->tur != SadeAdim::Tur::Islec) {
            if (!SadeDegeri(baglam, y, *a, yigin[n++]))
                return false;
            continue;
        }
        --n;
        if (!SadeIslemi(a->islec, yigin[n - 1], yigin[n], yigin[n - 1]))
            return false;
    }
    sayi = yigin[0];
    return true;
}

Sonuc IfadeDegeri(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, int32_t kok, int taban) {
    return Degerlendirici(baglam, y).Dugum(f, kok, nullptr, taban);
}

IfadeSonucu IfadeHesapla(DilBaglami &baglam, const QString &ifade) {
    Yurutucu &y = Hazirla(baglam);
    const std::shared_ptr<const SekilFormu> f = y.depo->Form(kYalnizIfade, ifade, QStringView(y.ayracMetni));
    const Sonuc s = IfadeDegeri(baglam, y, *f, 0, baglam.etkinCagri);
    switch (s.tur) {
    case SonucTuru::Bos: return {};
    case SonucTuru::Hata: return {QString(), IfadeDurumu::Hata};
    default: return {SonucMetni(y, s), IfadeDurumu::Deger};
    }
}

std::optional<double> IfadeyiSayiyaCevir(DilBaglami &baglam, const QString &ifade) {
    Yurutucu &y = Hazirla(baglam);
    const std::shared_ptr<const SekilFormu> f = y.depo->Form(kYalnizIfade, ifade, QStringView(y.ayracMetni));
    double sayi = 0;
    if (!SonucSayisi(IfadeDegeri(baglam, y, *f, 0, baglam.etkinCagri), sayi))
        return std::nullopt;
    return sayi;
}

}  // namespace orvanta
