// SPDX-License-Identifier: GPL-3.0-or-later
// The plain reading of the language: the evaluator as it worked on text before the parsed
// forms, kept only as the oracle of the differential fuzz target and of tests. It is built
// into no program. Every value is text, every call reads its text anew.
#include "DuzOkuma.h"

#include "dil/Islecler.h"
#include "interpreter/Degiskenler.h"
#include "model/Diyagram.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace orvanta::duz {
namespace {

void GunlugeYaz(const DilBaglami &baglam, const QString &satir) {
    if (baglam.mesajYaz)
        baglam.mesajYaz(satir);
}

// What the parenthesis pass of a text has to do.
enum class Gruplar {
    Yazildigi,  // the groups are as written: each is evaluated
    // The text is an operand cut from a working text after its pass, so every group in it holds
    // a value that evaluating again would give back unchanged. Doing so anyway at every level of
    // a long chain such as (1)+(1)+... would cost the number of groups times the depth.
    Degerli,
};

IfadeSonucu Hesapla(DilBaglami &baglam, const QString &ifade, Gruplar gruplar);

std::optional<double> SayiyaCevir(DilBaglami &baglam, const QString &ifade, Gruplar gruplar) {
    const IfadeSonucu sonuc = Hesapla(baglam, ifade, gruplar);
    if (sonuc.durum != IfadeDurumu::Deger)
        return std::nullopt;
    return MetniSayiyaCevir(sonuc.metin, baglam.yerel);
}

// Counts the active evaluations for the length of one call.
class EtkinCagri {
public:
    explicit EtkinCagri(int &sayac) : sayac_(sayac) { ++sayac_; }
    ~EtkinCagri() { --sayac_; }
    EtkinCagri(const EtkinCagri &) = delete;
    EtkinCagri &operator=(const EtkinCagri &) = delete;

private:
    int &sayac_;
};

IfadeSonucu Basarisiz(const DilBaglami &baglam, const QString &calisma) {
    GunlugeYaz(baglam, calisma + kKullanimHatasi);
    return {QString(), IfadeDurumu::Hata};
}

// The ")" that closes the "(" at acilis, or -1.
qsizetype KapatanParantez(QStringView metin, qsizetype acilis) {
    qsizetype derinlik = 0;
    for (qsizetype i = acilis; i < metin.size(); ++i) {
        if (metin[i] == u'(')
            ++derinlik;
        else if (metin[i] == u')' && --derinlik == 0)
            return i;
    }
    return -1;
}

// The positions of the "(" that no ")" closes, ascending, and how many "(" there are. Pairing
// each "(" from the right with the nearest free ")" after it gives the same pairs as looking
// for the ")" that closes each one, without a stack as deep as the nesting.
std::vector<qsizetype> KapanmayanParantezler(QStringView metin, qsizetype &acilisSayisi) {
    std::vector<qsizetype> kapanmayan;
    qsizetype bosKapanis = 0;
    acilisSayisi = 0;
    for (qsizetype i = metin.size(); i-- > 0;) {
        if (metin[i] == u')') {
            ++bosKapanis;
        } else if (metin[i] == u'(') {
            ++acilisSayisi;
            if (bosKapanis > 0)
                --bosKapanis;
            else
                kapanmayan.push_back(i);
        }
    }
    std::reverse(kapanmayan.begin(), kapanmayan.end());
    return kapanmayan;
}

// A piece of the working text without copying it, for the recursive calls: the working text
// outlives them. Copies at every level would cost the square of the length at deep nesting.
QString Parca(QStringView parca) { return QString::fromRawData(parca.data(), parca.size()); }

// Replaces the inside of every closed group by its value, left to right; the groups nested in
// one are left to the call that evaluates it. A group that fails, or is empty, becomes 0 and a
// "(" that nothing closes stays as it is; both make the call fail.
QString GruplariDegerlendir(DilBaglami &baglam, const QString &calisma, Gruplar gruplar, bool &hata) {
    // Found up front, so that thousands of unclosed "(" do not each scan to the end.
    qsizetype acilisSayisi = 0;
    const std::vector<qsizetype> kapanmayan = KapanmayanParantezler(calisma, acilisSayisi);
    if (!kapanmayan.empty())
        hata = true;
    if (qsizetype(kapanmayan.size()) == acilisSayisi)
        return calisma;
    // Each group would give back its own value, unless the bound refuses the call for it.
    if (gruplar == Gruplar::Degerli && baglam.etkinCagri < kEnCokEtkinCagri)
        return calisma;

    // An unclosed "(" never lies inside a closed group, so skipping groups keeps them in step.
    auto siradaki = kapanmayan.cbegin();
    QString sonuc;
    qsizetype i = 0;
    for (qsizetype acilis; (acilis = calisma.indexOf(u'(', i)) >= 0;) {
        sonuc += QStringView(calisma).sliced(i, acilis - i + 1);
        i = acilis + 1;
        if (siradaki != kapanmayan.cend() && *siradaki == acilis) {
            ++siradaki;
            continue;
        }
        const qsizetype kapanis = KapatanParantez(calisma, acilis);
        if (kapanis < 0) {  // cannot happen: the pairing above found one
            hata = true;
            continue;
        }
        const std::optional<double> deger =
            SayiyaCevir(baglam, Parca(QStringView(calisma).sliced(i, kapanis - i)), Gruplar::Yazildigi);
        if (!deger)
            hata = true;
        sonuc += SayiyiMetneCevir(deger.value_or(0.0), baglam.yerel);
        sonuc += u')';
        i = kapanis + 1;
    }
    sonuc += QStringView(calisma).sliced(i);
    return sonuc;
}

// A single group such as (7) or (-5) becomes the plain number.
void TekGrubuAc(QString &calisma, const QLocale &yerel) {
    if (calisma.size() <= 2 || calisma.front() != u'(' || calisma.back() != u')')
        return;
    const QStringView ic = BosluklariKirp(QStringView(calisma).sliced(1, calisma.size() - 2));
    const QString icMetin = ic.toString();
    if (SayisalMi(icMetin, yerel))
        calisma = icMetin;
}

const Islec *BolenIslec(QStringView calisma) {
    for (const Islec &islec : kIslecler)
        if (IslecGecerli(calisma, islec.karakter))
            return &islec;
    return nullptr;
}

// Both operands are evaluated even when one fails, so each writes its own log lines.
std::optional<double> IkiyeBolerekHesapla(DilBaglami &baglam, const QString &calisma, const Islec &islec) {
    const qsizetype yer = calisma.indexOf(islec.karakter);
    const QString solMetin = Parca(QStringView(calisma).left(yer));
    const QString sagMetin = Parca(QStringView(calisma).sliced(yer + 1));
    std::optional<double> sol;
    std::optional<double> sag;
    if (islec.solOnce) {
        sol = SayiyaCevir(baglam, solMetin, Gruplar::Degerli);
        sag = SayiyaCevir(baglam, sagMetin, Gruplar::Degerli);
    } else {
        sag = SayiyaCevir(baglam, sagMetin, Gruplar::Degerli);
        sol = SayiyaCevir(baglam, solMetin, Gruplar::Degerli);
    }
    double sonuc = 0;
    if (!sol || !sag || !islec.hesapla(*sol, *sag, sonuc))
        return std::nullopt;
    return sonuc;
}

IfadeSonucu Hesapla(DilBaglami &baglam, const QString &ifade, Gruplar gruplar) {
    const QString sahip = ifade;  // keeps the text alive for its pieces, whatever the log does
    QString calisma = Parca(BosluklariKirp(sahip));
    if (calisma.isEmpty())
        return {};
    if (baglam.etkinCagri >= kEnCokEtkinCagri || calisma.size() > kEnUzunIfade)
        return Basarisiz(baglam, calisma);
    const EtkinCagri cagri(baglam.etkinCagri);

    // A failing step marks the call failed, but the later steps still run and log.
    bool hata = false;
    if (calisma.contains(u'('))
        calisma = GruplariDegerlendir(baglam, calisma, gruplar, hata);
    TekGrubuAc(calisma, baglam.yerel);

    std::optional<double> deger = MetniSayiyaCevir(calisma, baglam.yerel);
    if (!deger) {
        if (const Islec *islec = BolenIslec(calisma)) {
            deger = IkiyeBolerekHesapla(baglam, calisma, *islec);
        } else {
            const OkunanDeger okunan = DegiskenOku(baglam, calisma);
            if (okunan.basarili)
                deger = MetniSayiyaCevir(okunan.deger, baglam.yerel);
        }
    }
    if (hata || !deger)
        return Basarisiz(baglam, calisma);
    return {SayiyiMetneCevir(*deger, baglam.yerel), IfadeDurumu::Deger};
}

// The key for a name whose index lies between the "(" at acilis and the ")" at kapanis.
DegiskenAnahtari IndexliAnahtar(DilBaglami &baglam, const QString &ad, qsizetype acilis, qsizetype kapanis) {
    const QString index = ad.sliced(acilis + 1, kapanis - acilis - 1);
    // A numeric index is kept as written, so A(3), A( 3 ) and A(03) are three variables.
    if (SayisalMi(index, baglam.yerel))
        return {ad, AdDurumu::Gecerli};

    const IfadeSonucu deger = IfadeHesapla(baglam, index);
    const std::optional<double> sayi =
        deger.durum == IfadeDurumu::Deger ? MetniSayiyaCevir(deger.metin, baglam.yerel) : std::nullopt;
    const std::optional<int16_t> tamsayi = sayi ? Tamsayi16(*sayi) : std::nullopt;
    if (!tamsayi)
        return {QString(), AdDurumu::Basarisiz};
    if (*tamsayi != *sayi) {
        GunlugeYaz(baglam, kIndexTamsayiOlmali);
        return {kTamsayiOlmayanIndex, AdDurumu::Reddedildi};
    }
    // Whatever followed the ")" is dropped.
    return {ad.left(acilis) + u'(' + deger.metin + u')', AdDurumu::Gecerli};
}

// The text without blanks at either end; the text itself, not a copy, when it has none.
QString Kirpilmis(const QString &metin) {
    const QStringView kirpik = BosluklariKirp(metin);
    return kirpik.size() == metin.size() ? metin : kirpik.toString();
}

int16_t SifirDegilMi(double deger) { return deger != 0 ? kKosulDogru : kKosulYanlis; }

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
const Nesne &sekil(const Durum &d, int indeks) {
    static const Nesne bos = [] {
        Nesne n;
        n.Sonraki = -1;
        n.Dal = -1;
        return n;
    }();
    if (indeks < 0 || size_t(indeks) >= d.Nesneler.size())
        return bos;
    return d.Nesneler[size_t(indeks)];
}

int16_t sonraki(const Durum &d, int indeks) { return int16_t(BagHedefi(d.Nesneler, sekil(d, indeks).Sonraki)); }
int16_t dal(const Durum &d, int indeks) { return int16_t(BagHedefi(d.Nesneler, sekil(d, indeks).Dal)); }

void mesaj(Calistirici &c, const QString &metin) { c.sunucu.MesajYaz(metin); }

// The shape after one that returned r: a decision branches on r, a terminal stays put.
int16_t siradaki(const Durum &d, int16_t indeks, int16_t r) {
    switch (sekil(d, indeks).Tip) {
    case Karar: return r == kSonucDogruYaDaHata ? sonraki(d, indeks) : dal(d, indeks);
    case BaslaDur: return indeks;
    default: return sonraki(d, indeks);
    }
}

bool yuruyusuBitirir(const Durum &d, int16_t indeks, int16_t r) {
    return r > 0 && !(r == kSonucDogruYaDaHata && sekil(d, indeks).Tip == Karar);
}

// The loop variable as a number into sayi; false when it cannot be read as one.
bool degiskenSayisi(Calistirici &c, const QString &ad, double &sayi);
// Stores a number as its text.
bool sayiYaz(Calistirici &c, const QString &ad, double sayi);

}  // namespace

IfadeSonucu IfadeHesapla(DilBaglami &baglam, const QString &ifade) {
    return Hesapla(baglam, ifade, Gruplar::Yazildigi);
}

std::optional<double> IfadeyiSayiyaCevir(DilBaglami &baglam, const QString &ifade) {
    return SayiyaCevir(baglam, ifade, Gruplar::Yazildigi);
}

DegiskenAnahtari AdiAnahtaraCevir(DilBaglami &baglam, const QString &ad) {
    const qsizetype acilis = ad.indexOf(u'(');
    const qsizetype kapanis = ad.indexOf(u')');
    DegiskenAnahtari sonuc{ad, AdDurumu::Gecerli};
    if (acilis >= 0 && kapanis > acilis) {
        sonuc = IndexliAnahtar(baglam, ad, acilis, kapanis);
    } else if (acilis >= 0 || kapanis >= 0) {
        GunlugeYaz(baglam, kDegiskenAdiHatali + ad);
        sonuc = {QString(), AdDurumu::Reddedildi};
    }
    sonuc.anahtar = Kirpilmis(sonuc.anahtar);
    return sonuc;
}

bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger) {
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(baglam, ad);
    if (anahtar.durum == AdDurumu::Basarisiz)
        return false;
    DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    if (const qsizetype satir = tablo.Bul(anahtar.anahtar); satir >= 0) {
        tablo.DegerYaz(satir, deger);
        return true;
    }
    if (qsizetype(tablo.size()) - 1 >= kEnCokDegisken)
        return false;
    tablo.Ekle(anahtar.anahtar, Kirpilmis(deger));
    return true;
}

OkunanDeger DegiskenOku(DilBaglami &baglam, const QString &ad) {
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(baglam, ad);
    switch (anahtar.durum) {
    case AdDurumu::Basarisiz: return {QString(), false};
    case AdDurumu::Reddedildi: return {};
    case AdDurumu::Gecerli: break;
    }
    const DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    const qsizetype satir = tablo.Bul(anahtar.anahtar);
    return {satir >= 0 ? tablo[size_t(satir)].Deger : QString()};
}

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

Calistirici::Calistirici(Durum &d, CalismaSunucusu &s, const QLocale &yerel)
    : durum(d), sunucu(s), dil{d, [&s](const QString &m) { s.MesajYaz(m); }, yerel, 0} {}

int16_t NesneCalistir(Calistirici &c, int16_t &indeks) {
    if (indeks == -1)
        return kSonucNesneYok;
    if (!c.sunucu.AdimaIzinVar())
        return kSonucDurduruldu;
    c.sunucu.IzlemeGuncelle(indeks);
    if (!c.durum.Calisiyor)
        return kSonucDurduruldu;
    const Nesne &n = sekil(c.durum, indeks);
    // A copy: the text must not change under the executor even if the diagram does.
    const QString metin = n.Icerik;
    switch (n.Tip) {
    case VeriGirisi: return VeriGirisiCalistir(c, metin);
    case Islem: return IslemCalistir(c, metin);
    case Dongu: return DonguCalistir(c, indeks, metin);
    case Karar: return KararCalistir(c, metin);
    case Cikti: return CiktiCalistir(c, metin);
    default: return kSonucTamam;
    }
}

int16_t IslemCalistir(Calistirici &c, const QString &metin) {
    if (metin.isEmpty())
        return kSonucTamam;
    const QStringList satirlar = metin.split(QStringLiteral("\r\n"));
    for (const QString &satir : satirlar) {
        const qsizetype esit = satir.indexOf(u'=');
        if (satir.isEmpty() || esit < 0)
            return kSonucDogruYaDaHata;
        const qsizetype ikinci = satir.indexOf(u'=', esit + 1);
        const QString ifade = satir.mid(esit + 1, ikinci < 0 ? -1 : ikinci - esit - 1);
        const IfadeSonucu sonuc = IfadeHesapla(c.dil, ifade);
        const bool yazildi = DegiskenYaz(c.dil, satir.left(esit), sonuc.metin);
        if (sonuc.durum == IfadeDurumu::Hata || !yazildi)
            return kSonucDogruYaDaHata;
    }
    return kSonucTamam;
}

int16_t VeriGirisiCalistir(Calistirici &c, const QString &metin) {
    // An input shape without names asks all the same and stores nothing.
    const QStringList adlar = metin.isEmpty() ? QStringList() : metin.split(u',');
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
            if (adlar.size() < 2 || degerler.size() <= adlar.size())
                break;
        }
        mesaj(c, kVeriGirisiHatasi);
    }
    c.sunucu.AdimDugmesiEtkin(true);
    c.sunucu.TuvaleOdaklan();
    if (cevap.tur == Girdi::Tur::Bitti)
        return kSonucDurduruldu;

    bool sorun = false;
    for (qsizetype k = 0; k < adlar.size(); ++k) {
        if (k >= degerler.size())
            sorun = true;
        else if (!DegiskenYaz(c.dil, adlar[k], degerler[k]))
            sorun = true;
    }
    if (sorun) {
        mesaj(c, kVeriGirisiProblemi);
        return kSonucGirdiHatasi;
    }
    return kSonucTamam;
}

int16_t KararCalistir(Calistirici &c, const QString &metin) { return KosulHesapla(c.dil, metin); }

int16_t CiktiCalistir(Calistirici &c, const QString &metin) {
    QString cikti;
    for (const QString &oge : metin.split(u',')) {
        if (oge.startsWith(u'\''))
            cikti += QString(oge).remove(u'\'');
        else
            cikti += IfadeHesapla(c.dil, oge).metin;
        cikti += QStringLiteral(", ");
    }
    cikti.chop(2);
    c.sunucu.CiktiGoster(cikti, kCiktiBasligi);
    return kSonucTamam;
}

int16_t DonguCalistir(Calistirici &c, int16_t &indeks, const QString &metin) {
    Durum &d = c.durum;
    if (d.DonguYigini.empty())
        d.DonguYigini.assign(1, 0);
    if (int(d.DonguYigini.size()) - 1 >= kEnCokIcIceDongu)
        return kSonucHata;

    const std::vector<int16_t> kopya = d.DonguYigini;
    d.DonguYigini.back() = indeks;
    d.DonguYigini.push_back(0);
    const int benimYerim = int(d.DonguYigini.size()) - 2;
    // Finishing restores the stack and lets the run go on after the loop.
    const auto bitir = [&] {
        d.DonguYigini = kopya;
        return kSonucTamam;
    };
    // A loop that cannot run fails and ends the run; the stack stays as it is.
    const auto hata = [&] {
        mesaj(c, kDonguHatasi);
        return kSonucHata;
    };

    const qsizetype esit = metin.indexOf(u'=');
    if (esit < 0)
        return hata();
    const QString ad = metin.left(esit);
    const qsizetype ikinci = metin.indexOf(u'=', esit + 1);
    const QStringList parcalar =
        BosluklariKirp(QStringView(metin).mid(esit + 1, ikinci < 0 ? -1 : ikinci - esit - 1)).toString().split(u',');
    if (parcalar.size() < 3)
        return hata();

    // Bounds are evaluated once, in order; the first that fails fails the loop.
    const auto baslangic = IfadeyiSayiyaCevir(c.dil, parcalar[0]);
    if (!baslangic)
        return hata();
    const auto sinir = IfadeyiSayiyaCevir(c.dil, parcalar[1]);
    if (!sinir)
        return hata();
    const auto adim = IfadeyiSayiyaCevir(c.dil, parcalar[2]);
    if (!adim)
        return hata();
    if (!sayiYaz(c, ad, *baslangic))
        return hata();
    if (*adim == 0)
        return hata();

    const auto disarida = [&](double v) { return (v > *sinir && *adim > 0) || (v < *sinir && *adim < 0); };

    for (;;) {
        int16_t gecerli = dal(d, indeks);
        if (gecerli == -1)
            return bitir();
        double v = 0;
        if (!degiskenSayisi(c, ad, v))
            return hata();
        if (disarida(v))
            return bitir();

        for (;;) {
            const int16_t r = NesneCalistir(c, gecerli);
            if (yuruyusuBitirir(d, gecerli, r))
                return r;
            gecerli = siradaki(d, gecerli, r);
            if (gecerli == -1)
                return kSonucGovdeBagYok;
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

        c.sunucu.IzlemeGuncelle(indeks);
        double simdiki = 0;
        if (!degiskenSayisi(c, ad, simdiki))
            return hata();
        if (disarida(simdiki + *adim))
            return bitir();
        if (!sayiYaz(c, ad, simdiki + *adim))
            return hata();
    }
}

AkisSonucu AkisiCalistir(Calistirici &c) {
    Durum &d = c.durum;
    AkisSonucu sonuc;
    c.sunucu.DugmeleriAyarla(false);
    d.Calisiyor = true;
    d.DonguYigini.assign(1, 0);
    DegiskenleriSifirla(d);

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
    } else {
        sonuc.bitis = AkisBitisi::Durduruldu;
    }
    c.sunucu.DugmeleriAyarla(true);
    return sonuc;
}

namespace {

bool degiskenSayisi(Calistirici &c, const QString &ad, double &sayi) {
    const OkunanDeger okunan = DegiskenOku(c.dil, ad);
    if (!okunan.basarili)
        return false;
    const std::optional<double> deger = MetniSayiyaCevir(okunan.deger, c.dil.yerel);
    if (!deger)
        return false;
    sayi = *deger;
    return true;
}

bool sayiYaz(Calistirici &c, const QString &ad, double sayi) {
    return DegiskenYaz(c.dil, ad, SayiyiMetneCevir(sayi, c.dil.yerel));
}

}  // namespace

}  // namespace orvanta::duz
