// SPDX-License-Identifier: GPL-3.0-or-later
#include "interpreter/Calistirma.h"

#include "DilOrtak.h"
#include "HataNedenleri.h"
#include "interpreter/Degiskenler.h"
#include "model/Diyagram.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

const QString kVeriGirisiIstemi = QStringLiteral("Veri girişi formatına uygun şekilde giriş yapınız: ");
const QString kVeriGirisiBasligi = QStringLiteral("VERİ GİRİŞİ");
const QString kVeriGirisiHatasi = QStringLiteral("Veri girişi hatası!");
const QString kVeriGirisiProblemi = QStringLiteral("Veri girişi formatında veya veride problem!");
const QString kCiktiBasligi = QStringLiteral("Çıktı ekranı");
const QString kDonguHatasi = QStringLiteral("Döngü ifadesinde hata var!");
const QString kBaslangicYok = QStringLiteral(
    "Başlangıç nesnesi (ekran boş iken ilk yerleştirdiğiniz nesne) olarak eliptik şekli kullanmalısınız.");
const QString kBagYok = QStringLiteral("Akış diyagramı devam edecek nesne bağlantısı bulamadı!");
const QString kAkisBitti = QStringLiteral("Program akışı bitti...");
const QString kNesneProblemi = QStringLiteral("İşaretli nesnede problem oluştu!");

// A shape by index, or an empty one for an index outside the diagram, so that nothing a
// damaged file holds can make the run read outside it.
const Nesne kBosSekil = [] {
    Nesne n;
    n.Sonraki = -1;
    n.Dal = -1;
    return n;
}();

inline const Nesne &sekil(const Durum &d, int indeks) {
    if (indeks < 0 || size_t(indeks) >= d.Nesneler.size())
        return kBosSekil;
    return d.Nesneler[size_t(indeks)];
}

// BagHedefi: a link from 0 to the count (the spare included) names that slot, anything else none.
inline int16_t bagHedefi(const Durum &d, int16_t bag) {
    return bag < 0 || size_t(bag) >= d.Nesneler.size() ? int16_t(-1) : bag;
}
inline int16_t sonraki(const Durum &d, int indeks) { return bagHedefi(d, sekil(d, indeks).Sonraki); }
inline int16_t dal(const Durum &d, int indeks) { return bagHedefi(d, sekil(d, indeks).Dal); }

void mesaj(Calistirici &c, const QString &metin) { c.sunucu.MesajYaz(metin); }

// A shape's text on one line, its lines joined as a file writes them.
QString tekSatir(QString metin) { return metin.replace(QStringLiteral("\r\n"), QStringLiteral(" ;- ")); }

// The cause of the run's failure, kept from where it was found first.
[[gnu::cold]] void nedenKoy(Calistirici &c, const SekilFormu &f, QString neden) {
    if (!c.hataNedeni.isNull())
        return;
    c.hataNedeni = std::move(neden);
    c.hataSekli = f.metin;
}

// A refresh as a host that granted steps would make it.
inline void sessizYenile(Durum &d, int16_t indeks) {
    if (indeks > 0)
        d.SeciliNesne = indeks;
    d.Degiskenler.YenilemeNoktasi();
}

// The refresh of a shape that is not a step of its own.
inline void yenile(Calistirici &c, int16_t indeks) {
    if (c.sessiz && c.sessiz->Gecerli(c.durum.Degiskenler)) {
        ++c.sessiz->yenilenen;
        sessizYenile(c.durum, indeks);
    } else
        c.sunucu.IzlemeGuncelle(indeks);
}

// The shape after one that returned r: a decision branches on r, a terminal stays put.
inline int16_t siradaki(const Durum &d, int16_t indeks, int16_t r) {
    switch (sekil(d, indeks).Tip) {
    case Karar: return r == kSonucDogruYaDaHata ? sonraki(d, indeks) : dal(d, indeks);
    case BaslaDur: return indeks;
    default: return sonraki(d, indeks);
    }
}

inline bool yuruyusuBitirir(const Durum &d, int16_t indeks, int16_t r) {
    return r > 0 && !(r == kSonucDogruYaDaHata && sekil(d, indeks).Tip == Karar);
}

// The loop variable, read and written every round: a name without an index expression is
// resolved to its slot once.
class DonguDegiskeni {
public:
    DonguDegiskeni(Calistirici &c, Yurutucu &y, const SekilFormu &f)
        : c_(c),
          y_(y),
          f_(f),
          ad_(f.donguAdi),
          basit_(ad_.tur == AdFormu::Tur::Basit || ad_.tur == AdFormu::Tur::Sayisal) {}

    // The variable as a number into sayi; false when it cannot be read as one.
    [[gnu::always_inline]] bool Oku(double &sayi) {
        const DegiskenTablosu &tablo = c_.durum.Degiskenler;
        if (yuva_ >= 0 && nesil_ == tablo.Nesil() && !tablo.TekrarVar()) {
            const DegiskenDegeri &d = tablo.YuvaDegeri(yuva_);
            if (d.tur == DegiskenDegeri::Tur::Sayi && d.ayrac == y_.ayrac) {
                sayi = d.sayi;
                return true;
            }
        }
        return okuTumu(sayi);
    }
    // Stores a number as its text would store it. When it went into the slot as a number,
    // okunan is what Oku would read back right after it.
    bool Yaz(double sayi, double *okunan = nullptr, bool *dogrudan = nullptr) {
        DegiskenTablosu &tablo = c_.durum.Degiskenler;
        double deger = 0;
        if (yuva_ >= 0 && nesil_ == tablo.Nesil() && !tablo.TekrarVar() && !y_.ayrac.isNull() &&
            GidisDonusAl(sayi, deger)) {
            tablo.YuvayaSayiYaz(yuva_, deger, y_.ayrac);
            if (okunan) {
                *okunan = deger;
                *dogrudan = true;
            }
            return true;
        }
        return yazTumu(sayi);
    }

private:
    [[gnu::noinline]] bool okuTumu(double &sayi) {
        if (basit_) {
            const qsizetype yuva = yuvasi();
            return yuva >= 0 && YuvaSayisi(y_, c_.durum.Degiskenler, yuva, sayi);
        }
        const Anahtar a = AnahtarBul(c_.dil, y_, f_, ad_, c_.dil.etkinCagri);
        if (a.durum == AdDurumu::Basarisiz)
            return false;
        const qsizetype yuva = a.durum == AdDurumu::Gecerli ? YuvaBul(c_.dil, y_, a) : -1;
        return yuva >= 0 && YuvaSayisi(y_, c_.durum.Degiskenler, yuva, sayi);
    }
    [[gnu::noinline]] bool yazTumu(double sayi) {
        const Sonuc s = SayiSonucu(sayi);
        if (basit_ && s.tur == SonucTuru::Sayi && !y_.ayrac.isNull())
            if (const qsizetype yuva = yuvasi(); yuva >= 0) {
                c_.durum.Degiskenler.YuvayaSayiYaz(yuva, s.sayi, y_.ayrac);
                return true;
            }
        return AnahtaraYaz(c_.dil, y_, AnahtarBul(c_.dil, y_, f_, ad_, c_.dil.etkinCagri), SonucDegeri(y_, s));
    }

    // The slot, kept while the table is the same one and no name occurs twice in it.
    qsizetype yuvasi() {
        const DegiskenTablosu &tablo = c_.durum.Degiskenler;
        if (yuva_ >= 0 && nesil_ == tablo.Nesil() && !tablo.TekrarVar())
            return yuva_;
        yuva_ = KimlikYuvasi(c_.dil, y_, ad_.ad);
        nesil_ = tablo.Nesil();
        return yuva_;
    }

    Calistirici &c_;
    Yurutucu &y_;
    const SekilFormu &f_;
    const AdFormu &ad_;
    const bool basit_;
    qsizetype yuva_ = -1;
    uint64_t nesil_ = 0;
};

// The form of a text of a kind, from the depot.
std::shared_ptr<const SekilFormu> formu(Yurutucu &y, int32_t tip, const QString &metin) {
    return y.depo->Form(tip, metin, QStringView(y.ayracMetni));
}

// The form of shape indeks, kept by its index while its text stays the same.
const SekilFormu &sekilFormu(Yurutucu &y, int16_t indeks, const Nesne &n) {
    if (size_t(indeks) >= y.sekiller.size())
        y.sekiller.resize(size_t(indeks) + 1);
    Yurutucu::SekilKaydi &k = y.sekiller[size_t(indeks)];
    if (k.tip != n.Tip || k.metin.constData() != n.Icerik.constData() || k.metin.size() != n.Icerik.size() || !k.form) {
        k.metin = n.Icerik;
        k.tip = n.Tip;
        k.form = formu(y, n.Tip, n.Icerik);
    }
    return *k.form;
}

int16_t islemFormu(Calistirici &c, Yurutucu &y, const SekilFormu &f);
int16_t veriGirisiFormu(Calistirici &c, Yurutucu &y, const SekilFormu &f);
int16_t ciktiFormu(Calistirici &c, Yurutucu &y, const SekilFormu &f);
int16_t donguFormu(Calistirici &c, Yurutucu &y, int16_t &indeks, const std::shared_ptr<const SekilFormu> &f);

}  // namespace

Calistirici::Calistirici(Durum &d, CalismaSunucusu &s, const QLocale &yerel)
    : durum(d), sunucu(s), dil{d, [&s](const QString &m) { s.MesajYaz(m); }, yerel, 0}, sessiz(s.SessizAdimlari()) {}

int16_t NesneCalistir(Calistirici &c, int16_t &indeks) {
    if (indeks == -1)
        return kSonucNesneYok;
    if (SessizAdimlar *s = c.sessiz; s && s->kalan > 0 && s->Gecerli(c.durum.Degiskenler)) {
        --s->kalan;
        ++s->alinan;
        s->son = indeks;
        sessizYenile(c.durum, indeks);
    } else {
        if (!c.sunucu.AdimaIzinVar())
            return kSonucDurduruldu;
        c.sunucu.IzlemeGuncelle(indeks);
    }
    if (!c.durum.Calisiyor)
        return kSonucDurduruldu;
    const Nesne &n = sekil(c.durum, indeks);
    switch (n.Tip) {
    case VeriGirisi:
    case Islem:
    case Karar:
    case Cikti: break;
    case Dongu: {
        Yurutucu &y = Hazirla(c.dil);
        // Held: the loop runs other shapes, whose forms may take this one's place.
        const std::shared_ptr<const SekilFormu> f = (sekilFormu(y, indeks, n), y.sekiller[size_t(indeks)].form);
        return donguFormu(c, y, indeks, f);
    }
    default: return kSonucTamam;
    }
    Yurutucu &y = Hazirla(c.dil);
    const SekilFormu &f = sekilFormu(y, indeks, n);
    switch (n.Tip) {
    case VeriGirisi: return veriGirisiFormu(c, y, f);
    case Islem: return islemFormu(c, y, f);
    case Karar: {
        const int16_t r = KosulFormuHesapla(c.dil, y, f);
        if (r == kKosulHatali) [[unlikely]]
            nedenKoy(c, f, KosulNedeni(c.dil, y, f));
        return r;
    }
    default: return ciktiFormu(c, y, f);
    }
}

int16_t IslemCalistir(Calistirici &c, const QString &metin) {
    Yurutucu &y = Hazirla(c.dil);
    return islemFormu(c, y, *formu(y, Islem, metin));
}

int16_t VeriGirisiCalistir(Calistirici &c, const QString &metin) {
    Yurutucu &y = Hazirla(c.dil);
    return veriGirisiFormu(c, y, *formu(y, VeriGirisi, metin));
}

int16_t KararCalistir(Calistirici &c, const QString &metin) {
    Yurutucu &y = Hazirla(c.dil);
    return KosulFormuHesapla(c.dil, y, *formu(y, Karar, metin));
}

int16_t CiktiCalistir(Calistirici &c, const QString &metin) {
    Yurutucu &y = Hazirla(c.dil);
    return ciktiFormu(c, y, *formu(y, Cikti, metin));
}

int16_t DonguCalistir(Calistirici &c, int16_t &indeks, const QString &metin) {
    Yurutucu &y = Hazirla(c.dil);
    return donguFormu(c, y, indeks, formu(y, Dongu, metin));
}

namespace {

// A line's value stored the full way (its name made into a key, with its log lines); false when
// the line fails.
[[gnu::noinline]] bool satirYaz(Calistirici &c, Yurutucu &y, const SekilFormu &f, const AtamaSatiri &satir,
                                const Sonuc &sonuc) {
    // The cause is found before the write, with the values the line read.
    if (sonuc.tur == SonucTuru::Hata) [[unlikely]]
        nedenKoy(c, f, IfadeNedeni(c.dil, y, f, satir.ifade, ParcaMetni(f, satir.yer), QStringLiteral("değer")));
    const Anahtar a = AnahtarBul(c.dil, y, f, satir.hedef, c.dil.etkinCagri);
    const bool yazildi = AnahtaraYaz(c.dil, y, a, SonucDegeri(y, sonuc));
    if (!yazildi) [[unlikely]]
        nedenKoy(c, f, YazmaNedeni(c.dil, y, f, satir.hedef));
    return sonuc.tur != SonucTuru::Hata && yazildi;
}

// A line that is no assignment: the shape fails there.
[[gnu::cold]] int16_t gecersizSatir(Calistirici &c, const SekilFormu &f, const AtamaSatiri &satir) {
    const QString metin = ParcaMetni(f, satir.yer);
    nedenKoy(c, f,
             metin.isEmpty() ? QStringLiteral("boş bir satır atama değil")
                             : QStringLiteral("«%1» satırında = yok").arg(metin));
    return kSonucDogruYaDaHata;
}

// A line's value stored; false when the line fails.
inline bool satirSonucu(Calistirici &c, Yurutucu &y, const SekilFormu &f, const AtamaSatiri &satir,
                        const Sonuc &sonuc) {
    // The usual line: a number into a plain name that already has its slot.
    if (sonuc.tur == SonucTuru::Sayi && !y.ayrac.isNull() &&
        (satir.hedef.tur == AdFormu::Tur::Basit || satir.hedef.tur == AdFormu::Tur::Sayisal))
        if (const qsizetype yuva = KimlikYuvasi(c.dil, y, satir.hedef.ad); yuva >= 0) {
            c.durum.Degiskenler.YuvayaSayiYaz(yuva, sonuc.sayi, y.ayrac);
            return true;
        }
    return satirYaz(c, y, f, satir, sonuc);
}

int16_t islemFormu(Calistirici &c, Yurutucu &y, const SekilFormu &f) {
    for (const AtamaSatiri &satir : f.satirlar) {
        if (satir.gecersiz)
            return gecersizSatir(c, f, satir);
        if (!satirSonucu(c, y, f, satir, IfadeDegeri(c.dil, y, f, satir.ifade, c.dil.etkinCagri)))
            return kSonucDogruYaDaHata;
    }
    return kSonucTamam;
}

// A loop body that is a chain of assignment shapes leading back to the loop, made ready once
// for the rounds of one run of the loop: each shape's form held, each line's expression as a
// program where it can be one. It is walked only while the host grants its steps (and then
// does not change the diagram), taking each step as NesneCalistir would.
class GovdePlani {
public:
    // False when the body is anything else: the rounds then walk it shape by shape.
    bool Kur(Calistirici &c, Yurutucu &y, int16_t dongu, int benimYerim) {
        const Durum &d = c.durum;
        for (int k = 0; k < int(d.DonguYigini.size()) - 1; ++k)
            if (d.DonguYigini[size_t(k)] == dongu && k != benimYerim)
                return false;
        for (int16_t g = dal(d, dongu); g != dongu;) {
            const Nesne &n = sekil(d, g);
            if (g == -1 || n.Tip != Islem || sekiller_.size() >= kEnCokSekil)
                return false;
            for (const Sekil &s : sekiller_)
                if (s.indeks == g)
                    return false;
            Sekil s;
            s.indeks = g;
            s.form = (sekilFormu(y, g, n), y.sekiller[size_t(g)].form);
            for (const AtamaSatiri &satir : s.form->satirlar) {
                Satir p;
                p.bas = uint32_t(adimlar_.size());
                p.hizli = !satir.gecersiz && SadeDerle(*s.form, satir.ifade, adimlar_);
                p.son = uint32_t(adimlar_.size());
                p.enDerin = p.hizli ? (*s.form)[satir.ifade].enDerin : 0;
                s.satirlar.push_back(p);
            }
            sekiller_.push_back(std::move(s));
            g = sonraki(d, g);
        }
        return !sekiller_.empty();
    }

    // One round of the body; kSonucTamam when it came back to the loop.
    int16_t Tur(Calistirici &c, Yurutucu &y) {
        for (const Sekil &s : sekiller_) {
            int16_t r = kSonucTamam;
            if (SessizAdimlar *sa = c.sessiz; sa && sa->kalan > 0 && sa->Gecerli(c.durum.Degiskenler)) {
                --sa->kalan;
                ++sa->alinan;
                sa->son = s.indeks;
                sessizYenile(c.durum, s.indeks);
                if (!c.durum.Calisiyor)
                    return kSonucDurduruldu;
                r = satirlar(c, y, s);
            } else {
                int16_t g = s.indeks;
                r = NesneCalistir(c, g);
            }
            if (r != kSonucTamam)
                return r;
        }
        return kSonucTamam;
    }

private:
    static constexpr size_t kEnCokSekil = 64;
    struct Satir {
        uint32_t bas = 0, son = 0;
        bool hizli = false;
        int32_t enDerin = 0;
    };
    struct Sekil {
        int16_t indeks = -1;
        std::shared_ptr<const SekilFormu> form;
        std::vector<Satir> satirlar;
    };

    int16_t satirlar(Calistirici &c, Yurutucu &y, const Sekil &s) {
        const SekilFormu &f = *s.form;
        for (size_t k = 0; k < f.satirlar.size(); ++k) {
            const AtamaSatiri &satir = f.satirlar[k];
            if (satir.gecersiz)
                return gecersizSatir(c, f, satir);
            const Satir &p = s.satirlar[k];
            Sonuc sonuc;
            if (p.hizli && c.dil.etkinCagri + p.enDerin <= kEnCokEtkinCagri &&
                SadeCalistir(c.dil, y, adimlar_.data() + p.bas, adimlar_.data() + p.son, sonuc.sayi))
                sonuc.tur = SonucTuru::Sayi;
            else
                sonuc = IfadeDegeri(c.dil, y, f, satir.ifade, c.dil.etkinCagri);
            if (!satirSonucu(c, y, f, satir, sonuc))
                return kSonucDogruYaDaHata;
        }
        return kSonucTamam;
    }

    std::vector<Sekil> sekiller_;
    std::vector<SadeAdim> adimlar_;
};

int16_t veriGirisiFormu(Calistirici &c, Yurutucu &y, const SekilFormu &f) {
    const QString &metin = f.metin;
    // An input shape without names asks all the same and stores nothing.
    const std::vector<AdFormu> &adlar = f.adlar;
    // One name takes the whole answer, so a decimal comma stays part of the number.
    const auto degerleriAyir = [&adlar](const QString &cevap) {
        return adlar.size() == 1 ? QStringList{cevap} : cevap.split(u',');
    };

    c.sunucu.AdimDugmesiEtkin(false);
    Girdi cevap;
    QStringList degerler;
    for (;;) {
        cevap = c.sunucu.GirdiIste(kVeriGirisiIstemi + metin, kVeriGirisiBasligi);
        if (cevap.tur == Girdi::Tur::Bitti)
            break;
        // More values than names is refused like an empty answer: asked again.
        if (!cevap.metin.isEmpty()) {
            degerler = degerleriAyir(cevap.metin);
            if (adlar.size() < 2 || size_t(degerler.size()) <= adlar.size())
                break;
        }
        mesaj(c, kVeriGirisiHatasi);
    }
    c.sunucu.AdimDugmesiEtkin(true);
    c.sunucu.TuvaleOdaklan();
    if (cevap.tur == Girdi::Tur::Bitti)
        return kSonucDurduruldu;

    bool sorun = false;
    for (size_t k = 0; k < adlar.size(); ++k) {
        if (qsizetype(k) >= degerler.size()) {
            if (!sorun)
                nedenKoy(c, f,
                         QStringLiteral("«%1» için %2 değer gerekli, %3 verildi")
                             .arg(BosluklariKirp(metin).toString())
                             .arg(adlar.size())
                             .arg(degerler.size()));
            sorun = true;
            continue;
        }
        DegiskenDegeri deger;
        deger.metin = degerler[qsizetype(k)];
        if (!AnahtaraYaz(c.dil, y, AnahtarBul(c.dil, y, f, adlar[k], c.dil.etkinCagri), std::move(deger))) {
            if (!sorun)
                nedenKoy(c, f, YazmaNedeni(c.dil, y, f, adlar[k]));
            sorun = true;
        }
    }
    if (sorun) {
        mesaj(c, kVeriGirisiProblemi);
        return kSonucGirdiHatasi;
    }
    return kSonucTamam;
}

int16_t ciktiFormu(Calistirici &c, Yurutucu &y, const SekilFormu &f) {
    // The line is written into a buffer the context keeps, its characters copied straight in,
    // so an output inside a loop does not make and grow a text for each item.
    QString &cikti = y.ciktiMetni;
    qsizetype uzunluk = 0;
    const auto ekle = [&cikti, &uzunluk](QStringView parca) {
        if (uzunluk + parca.size() > cikti.size())
            cikti.resize(std::max(2 * cikti.size(), uzunluk + parca.size() + 64));
        std::copy(parca.begin(), parca.end(), cikti.begin() + uzunluk);
        uzunluk += parca.size();
    };
    for (const CiktiOgesi &oge : f.ogeler) {
        if (oge.yazi) {
            ekle(oge.metin);
        } else {
            SonucMetniYaz(y, IfadeDegeri(c.dil, y, f, oge.ifade, c.dil.etkinCagri), y.degerMetni);
            ekle(y.degerMetni);
        }
        ekle(u", ");
    }
    cikti.truncate(std::max<qsizetype>(0, uzunluk - 2));
    c.sunucu.CiktiGoster(cikti, kCiktiBasligi);
    return kSonucTamam;
}

int16_t donguFormu(Calistirici &c, Yurutucu &y, int16_t &indeks, const std::shared_ptr<const SekilFormu> &form) {
    const SekilFormu &f = *form;
    Durum &d = c.durum;
    if (d.DonguYigini.empty())
        d.DonguYigini.assign(1, 0);
    if (int(d.DonguYigini.size()) - 1 >= kEnCokIcIceDongu) {
        nedenKoy(c, f, QStringLiteral("döngüler en çok %1 kat iç içe olabilir").arg(kEnCokIcIceDongu));
        return kSonucHata;
    }

    const std::vector<int16_t> kopya = d.DonguYigini;
    d.DonguYigini.back() = indeks;
    d.DonguYigini.push_back(0);
    const int benimYerim = int(d.DonguYigini.size()) - 2;
    // Finishing restores the stack and lets the run go on after the loop.
    const auto bitir = [&] {
        d.DonguYigini = kopya;
        return kSonucTamam;
    };
    // A loop that cannot run fails and ends the run; the stack stays as it is. Its cause is
    // made only then.
    const auto hata = [&](auto &&neden) {
        nedenKoy(c, f, neden());
        mesaj(c, kDonguHatasi);
        return kSonucHata;
    };
    const QString &metin = f.metin;
    const auto sinirNedeni = [&](int32_t kok, const char *ne) {
        return [&c, &y, &f, &metin, kok, ne] {
            return IfadeNedeni(c.dil, y, f, kok, BosluklariKirp(metin).toString(), QString::fromUtf8(ne));
        };
    };
    const auto okumaNedeni = [&] { return OkumaNedeni(c.dil, y, f, f.donguAdi); };
    const auto yazmaNedeni = [&] { return YazmaNedeni(c.dil, y, f, f.donguAdi); };

    if (f.esitYok || f.ucParcaYok)
        // The whole text is at fault, and the shape's own quote stands beside the reason.
        return hata([] { return QStringLiteral("döngü ad=başlangıç,sınır,adım biçiminde olmalı"); });
    DonguDegiskeni ad(c, y, f);

    // Bounds are evaluated once, in order; the first that fails fails the loop.
    double baslangic = 0, sinir = 0, adim = 0;
    if (!SonucSayisi(IfadeDegeri(c.dil, y, f, f.baslangic, c.dil.etkinCagri), baslangic))
        return hata(sinirNedeni(f.baslangic, "başlangıç"));
    if (!SonucSayisi(IfadeDegeri(c.dil, y, f, f.sinir, c.dil.etkinCagri), sinir))
        return hata(sinirNedeni(f.sinir, "sınır"));
    if (!SonucSayisi(IfadeDegeri(c.dil, y, f, f.adim, c.dil.etkinCagri), adim))
        return hata(sinirNedeni(f.adim, "adım"));
    if (!ad.Yaz(baslangic))
        return hata(yazmaNedeni);
    if (adim == 0)
        return hata([&] {
            // The loop as it stands, its bounds' values in place.
            const QString ayrac = QStringLiteral(",");
            return neden::AdimSifir(BosluklariKirp(f.donguAdi.metin).toString() + u'=' + SayiMetni(y, baslangic) +
                                    ayrac + SayiMetni(y, sinir) + ayrac + SayiMetni(y, adim));
        });

    const auto disarida = [&](double v) { return (v > sinir && adim > 0) || (v < sinir && adim < 0); };

    // Planned only for a host that grants steps: every other one is asked at every shape.
    GovdePlani plan;
    const bool planli = c.sessiz && plan.Kur(c, y, indeks, benimYerim);
    const DegiskenTablosu &tablo = d.Degiskenler;

    // The variable as the last round stored it, where that was straight into its slot.
    double yazilan = 0;
    bool yazildi = false;
    for (;;) {
        int16_t gecerli = dal(d, indeks);
        if (gecerli == -1)
            return bitir();
        double v = yazilan;
        if (!std::exchange(yazildi, false) && !ad.Oku(v))
            return hata(okumaNedeni);
        if (disarida(v))
            return bitir();

        if (planli) {
            // What NesneCalistir makes ready at every shape, only when it changed.
            if (y.tablo != &tablo || y.tabloNesli != tablo.Nesil())
                Hazirla(c.dil);
            if (const int16_t r = plan.Tur(c, y); r != kSonucTamam)
                return r;
        } else
            for (;;) {
                const int16_t r = NesneCalistir(c, gecerli);
                if (yuruyusuBitirir(d, gecerli, r))
                    return r;
                const int16_t onceki = gecerli;
                gecerli = siradaki(d, gecerli, r);
                if (gecerli == -1) [[unlikely]] {
                    nedenKoy(c, f,
                             QStringLiteral("döngünün içindeki «%1» şeklinden sonra bağlantı yok")
                                 .arg(tekSatir(sekil(d, onceki).Icerik)));
                    return kSonucGovdeBagYok;
                }
                if (sekil(d, gecerli).Tip == BaslaDur) {
                    indeks = gecerli;
                    return kSonucTamam;
                }
                int bulunan = -1;
                for (int k = 0; k < int(d.DonguYigini.size()) - 1; ++k)
                    if (d.DonguYigini[size_t(k)] == gecerli) {
                        bulunan = k;
                        break;
                    }
                if (bulunan == benimYerim)
                    break;  // back at this loop's own shape: next round
                if (bulunan >= 0)
                    return bitir();  // an enclosing loop's shape: that loop goes on
            }

        yenile(c, indeks);
        double simdiki = 0;
        if (!ad.Oku(simdiki))
            return hata(okumaNedeni);
        if (disarida(simdiki + adim))
            return bitir();
        if (!ad.Yaz(simdiki + adim, &yazilan, &yazildi))
            return hata(yazmaNedeni);
    }
}

// The cause of the failure at shape i, naming the shape it was found in when that is another
// one (a shape of a loop's body).
[[gnu::cold]] QString hataAciklamasi(const Calistirici &c, int16_t i) {
    if (c.hataNedeni.isNull())
        return QStringLiteral("bu şekil çalıştırılamadı");
    if (c.hataSekli == sekil(c.durum, i).Icerik)
        return c.hataNedeni;
    return QStringLiteral("«%1»: %2").arg(tekSatir(c.hataSekli), c.hataNedeni);
}

}  // namespace

AkisSonucu AkisiCalistir(Calistirici &c) {
    Durum &d = c.durum;
    AkisSonucu sonuc;
    c.sunucu.DugmeleriAyarla(false);
    d.Calisiyor = true;
    d.DonguYigini.assign(1, 0);
    DegiskenleriSifirla(d);
    c.hataNedeni.clear();
    c.hataSekli.clear();

    if (sekil(d, 0).Tip != BaslaDur) {
        mesaj(c, kBaslangicYok);
        c.sunucu.DugmeleriAyarla(true);
        sonuc.bitis = AkisBitisi::BaslangicYok;
        return sonuc;
    }

    int16_t i = sonraki(d, 0);
    int16_t r = kSonucTamam;
    for (;;) {
        if (i == -1) {
            mesaj(c, kBagYok);
            break;
        }
        r = NesneCalistir(c, i);
        c.sunucu.OlaylariIsle();
        if (yuruyusuBitirir(d, i, r))
            break;
        const bool karar = sekil(d, i).Tip == Karar;
        i = siradaki(d, i, r);
        if (karar)
            r = kSonucTamam;
        if (i == -1) {
            mesaj(c, kBagYok);
            break;
        }
        if (sekil(d, i).Tip == BaslaDur)
            break;
    }

    sonuc.kod = r;
    sonuc.nesne = i;
    if (r == kSonucTamam) {
        c.sunucu.IzlemeGuncelle(i);
        mesaj(c, kAkisBitti);
        c.sunucu.HepsiniTekrarCiz();
        sonuc.bitis = AkisBitisi::Normal;
    } else if (r < kSonucNesneYok) {
        d.SeciliNesne = i;
        c.sunucu.SekilIsaretle(i);
        mesaj(c, kNesneProblemi);
        sonuc.bitis = AkisBitisi::NesneHatasi;
        sonuc.aciklama = hataAciklamasi(c, i);
    } else {
        sonuc.bitis = AkisBitisi::Durduruldu;
    }
    c.sunucu.DugmeleriAyarla(true);
    return sonuc;
}

// Tells a waiting run whether it may go on. In step mode a request is used up by the call that
// sees it, so one request releases one wait; a stopped or continuous run leaves the request
// untouched.
bool AdimBeklemesiBitti(Durum &durum) {
    if (!durum.Calisiyor)
        return true;
    if (durum.SurekliMod)
        return true;
    if (!durum.AdimIstegi)
        return false;
    durum.AdimIstegi = false;
    return true;
}

}  // namespace orvanta
