/*
 * Runs a flowchart shape by shape until it reaches a terminal shape, finds no link, fails or is
 * stopped. AkisiCalistir resets the run state and walks from shape 0. NesneCalistir asks the
 * server for leave and hands the shape's text to the executor for its type, whose result code goes
 * to yuruyusuBitirir (stop here?) and siradaki (where next?). A loop walks its own body through
 * the same three functions, so loops nest by recursion, with DonguYigini recording which loop
 * shapes are active. Variables live in Durum and are reached through the context dil, whose cache
 * keeps split assignment texts between executions.
 */
#include "interpreter/Calistirma.h"

#include "DilOrtak.h"
#include "interpreter/Degiskenler.h"
#include "model/Diyagram.h"
#include "model/HizliYollar.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QStringList>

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
const Nesne &sekil(const Durum &d, int indeks) {
    // Both links are -1, so a walk that lands on this shape finds no way onward.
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
    // For a decision Sonraki is the branch taken on kSonucDogruYaDaHata and Dal the one for any
    // other code that lets the walk go on. For a loop Dal leads into the body, so its Sonraki,
    // taken here, is the shape after the loop.
    switch (sekil(d, indeks).Tip) {
    case Karar: return r == kSonucDogruYaDaHata ? sonraki(d, indeks) : dal(d, indeks);
    case BaslaDur: return indeks;
    default: return sonraki(d, indeks);
    }
}

// Positive codes end a walk. The exception is kSonucDogruYaDaHata from a decision, where it picks
// a branch; from an assignment the same code is a failure.
bool yuruyusuBitirir(const Durum &d, int16_t indeks, int16_t r) {
    return r > 0 && !(r == kSonucDogruYaDaHata && sekil(d, indeks).Tip == Karar);
}

// The loop variable, read and written every round: a name without parentheses is made
// into its key once.
struct DonguDegiskeni {
    // Kept as written: a name with an index is evaluated again at every read and write, so if the
    // loop variable is A(k) and the body changes k, the next round works on another element.
    QString ad;
    bool basit = false;
    QString anahtar;
    // The row the key was last found in; -1 while none is known.
    qsizetype ipucu = -1;

    explicit DonguDegiskeni(const QString &metin) : ad(metin), basit(BasitAd(metin)) {
        if (basit)
            anahtar = Kirpilmis(metin);
    }
};

// The loop variable as a number into sayi; false when it cannot be read as one.
bool degiskenSayisi(Calistirici &c, DonguDegiskeni &d, double &sayi) {
    // The fast read goes straight to the row by key and hint. An unknown variable fails on both
    // routes: here for want of a row, below because its empty text has to convert to a number.
    if (d.basit && HizliYollarAcik())
        return AnahtarSayisiAl(c.dil, Onbellek(c.dil), d.anahtar, d.ipucu, sayi);
    const OkunanDeger okunan = DegiskenOku(c.dil, d.ad);
    if (!okunan.basarili)
        return false;
    const std::optional<double> deger = MetniSayiyaCevir(okunan.deger, c.dil.yerel);
    if (!deger)
        return false;
    sayi = *deger;
    return true;
}

// Stores a number as its text, keeping the number beside it for the next read.
bool sayiYaz(Calistirici &c, DonguDegiskeni &d, double sayi) {
    if (d.basit && HizliYollarAcik())
        return AnahtaraSayiYaz(c.dil, Onbellek(c.dil), d.anahtar, d.ipucu, sayi);
    return DegiskenYaz(c.dil, d.ad, SayiyiMetneCevir(sayi, c.dil.yerel));
}

}  // namespace

// The logging lambda and dil hold the server and Durum by reference, so both must outlive this
// object.
Calistirici::Calistirici(Durum &d, CalismaSunucusu &s, const QLocale &yerel)
    : durum(d), sunucu(s), dil{d, [&s](const QString &m) { s.MesajYaz(m); }, yerel, 0} {}

int16_t NesneCalistir(Calistirici &c, int16_t &indeks) {
    if (indeks == -1)
        return kSonucNesneYok;
    if (!c.sunucu.AdimaIzinVar())
        return kSonucDurduruldu;
    // Calisiyor is read after both server calls, so a stop set during either one takes effect
    // before the shape does anything.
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

namespace {

// The lines of an assignment text split once and kept with their plans; lines past the first
// that cannot be executed are never reached. Nothing an assignment evaluates empties the
// cache of plans, so the plan stays while its lines run.
const AtamaPlani &atamaPlani(IfadeOnbellegi &o, const QString &metin) {
    // Equal data pointer and length mean the same text without comparing characters. A text with
    // equal content in another buffer is found by the hash lookup below.
    if (o.sonAtama && o.sonAtamaMetni.constData() == metin.constData() && o.sonAtamaMetni.size() == metin.size())
        return *o.sonAtama;
    if (const auto bulunan = o.atamalar.constFind(metin); bulunan != o.atamalar.cend()) {
        o.sonAtamaMetni = metin;
        o.sonAtama = bulunan->get();
        return **bulunan;
    }
    auto plan = std::make_shared<AtamaPlani>();
    for (const QString &satir : metin.split(QStringLiteral("\r\n"))) {
        AtamaSatiri s;
        const qsizetype esit = satir.indexOf(u'=');
        s.gecersiz = satir.isEmpty() || esit < 0;
        if (!s.gecersiz) {
            // A second "=" ends the expression and the rest is ignored: "a=b=3" gives the name "a"
            // and the expression "b". Without one, the length -1 takes everything to the end of
            // the line.
            const qsizetype ikinci = satir.indexOf(u'=', esit + 1);
            s.ad = satir.left(esit);
            s.ifade = satir.mid(esit + 1, ikinci < 0 ? -1 : ikinci - esit - 1);
            s.basitAd = BasitAd(s.ad);
            if (s.basitAd)
                s.anahtar = Kirpilmis(s.ad);
            s.plan = IfadePlaniKur(s.ifade, o.yerel);
        }
        plan->satirlar.push_back(std::move(s));
        if (plan->satirlar.back().gecersiz)
            break;
    }
    // Clearing frees the plan sonAtama points to, so the pointer is stale until it is set again
    // below; nothing may use it in between.
    if (o.atamalar.size() >= 1024)
        o.atamalar.clear();
    o.atamalar.insert(metin, plan);
    o.sonAtamaMetni = metin;
    o.sonAtama = plan.get();
    return *plan;
}

}  // namespace

int16_t IslemCalistir(Calistirici &c, const QString &metin) {
    if (metin.isEmpty())
        return kSonucTamam;
    // This branch has to match the plain loop below in results, stored values and log lines; a
    // change to one needs the same change in the other.
    if (HizliYollarAcik() && metin.size() <= 4096) {
        IfadeOnbellegi &o = Onbellek(c.dil);
        const AtamaPlani &plan = atamaPlani(o, metin);
        for (const AtamaSatiri &satir : plan.satirlar) {
            // The lines before the invalid one have already run and stored their values: "x=1", an
            // empty line, "y=2" sets x, fails, and never reaches y.
            if (satir.gecersiz)
                return kSonucDogruYaDaHata;
            std::optional<double> sayi;
            IfadeSonucu sonuc;
            // No result means the plan gave up without logging anything; IfadeHesapla below then
            // evaluates the line and writes any messages.
            if (const std::optional<PlanSonucu> hizli = PlanHesapla(c.dil, o, satir.plan)) {
                // The number goes straight to the row. A name with an index takes the longer way,
                // because its key has to be worked out first.
                if (!hizli->bos && satir.basitAd) {
                    if (!AnahtaraSayiYaz(c.dil, o, satir.anahtar, satir.ipucu, hizli->deger))
                        return kSonucDogruYaDaHata;
                    continue;
                }
                if (!hizli->bos) {
                    sayi = hizli->deger;
                    sonuc = {SayiyiMetneCevir(hizli->deger, c.dil.yerel), IfadeDurumu::Deger};
                }
            } else {
                sonuc = IfadeHesapla(c.dil, satir.ifade, sayi);
            }
            // The store comes before the failure check, so a failed expression leaves its variable
            // with an empty text. A blank expression, as in "x=", also stores an empty text, but
            // is no failure and the next line runs.
            const bool yazildi = satir.basitAd ? AnahtaraYaz(c.dil, o, satir.anahtar, satir.ipucu, sonuc.metin, sayi)
                                               : DegiskenYaz(c.dil, satir.ad, sonuc.metin, sayi);
            if (sonuc.durum == IfadeDurumu::Hata || !yazildi)
                return kSonucDogruYaDaHata;
        }
        return kSonucTamam;
    }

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

    // Disabled while the question is open; the loop has no return inside it, so the button is
    // enabled again on every way out.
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
            // Too few values are let through here and dealt with below. With fewer than two names
            // the count does not matter, so any non-empty answer is taken.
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
    // The values that exist are stored even when some are missing: names "a,b,c" with the answer
    // "1,2" set a and b, leave c alone, and then end in kSonucGirdiHatasi.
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

// The condition codes 0, 1 and 2 are passed on unchanged as result codes, and siradaki and
// yuruyusuBitirir compare them with kSonucDogruYaDaHata. Neither set of constants can be
// renumbered alone.
int16_t KararCalistir(Calistirici &c, const QString &metin) { return KosulHesapla(c.dil, metin); }

int16_t CiktiCalistir(Calistirici &c, const QString &metin) {
    QString cikti;
    // An item starting with a quote is literal text with its quotes removed; others are evaluated.
    // With x = 5, the text 'Toplam: ',x shows "Toplam: , 5". An expression that fails adds an
    // empty text and the output is still shown. Even an empty shape text yields one item, so there
    // is a trailing separator to chop.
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

    // The last entry is a free slot: the loop writes its index there and pushes a new one. From
    // [0], a loop at shape 3 makes [3, 0] and a loop at shape 5 inside it makes [3, 5, 0], with
    // benimYerim 0 and 1. The copy is taken first, so restoring it also brings the free slot back.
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
    DonguDegiskeni ad(metin.left(esit));
    const qsizetype ikinci = metin.indexOf(u'=', esit + 1);
    // Start, limit and step are split at commas, so a bound cannot contain a decimal comma. Parts
    // after the third are ignored.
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
    // The start value is stored before the step and the limit are checked, so the variable is set
    // even when the body never runs: "i=11,10,1" ends at once with i = 11.
    if (!sayiYaz(c, ad, *baslangic))
        return hata();
    if (*adim == 0)
        return hata();

    // The limit itself is still inside: "i=1,10,3" runs for 1, 4, 7 and 10, and "i=5,1,-2" for 5,
    // 3 and 1.
    const auto disarida = [&](double v) { return (v > *sinir && *adim > 0) || (v < *sinir && *adim < 0); };

    for (;;) {
        // A loop without a body link counts as finished, not as failed.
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
            // A terminal inside the body ends the whole program. Handing its index back through
            // indeks makes each enclosing walk see a terminal as its current shape and stop as
            // well.
            if (sekil(d, gecerli).Tip == BaslaDur) {
                indeks = gecerli;
                return kSonucTamam;
            }
            // Looks for the shape just reached among the active loops. The free slot at the end is
            // left out, since its 0 would otherwise match shape 0.
            int bulunan = -1;
            for (int k = 0; k < int(d.DonguYigini.size()) - 1; ++k)
                if (d.DonguYigini[size_t(k)] == gecerli) {
                    bulunan = k;
                    break;
                }
            if (bulunan == benimYerim)
                break;  // back at this loop's own shape: next round
            // The inner loop ends as if finished, so its caller goes on from the inner loop's own
            // Sonraki, not from the shape found here.
            if (bulunan >= 0)
                return bitir();  // an enclosing loop's shape: that loop goes on
        }

        c.sunucu.IzlemeGuncelle(indeks);
        // Read again because the body may have assigned it: if the body sets i to 5 and the step
        // is 1, the next round has 6. The next value is tested before it is stored, so after
        // "i=1,10,3" the variable stays at 10, not 13.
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
        // Passed by reference: a loop that met a terminal in its body changes i to that terminal,
        // siradaki leaves it there, and the check at the end of the round stops the run.
        r = NesneCalistir(c, i);
        c.sunucu.OlaylariIsle();
        if (yuruyusuBitirir(d, i, r))
            break;
        const bool karar = sekil(d, i).Tip == Karar;
        i = siradaki(d, i, r);
        // The code has served to choose the branch. Left in r, a true decision leading straight to
        // a terminal would be reported below as a shape error.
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
    // A run that stopped for want of a link also arrives here with kSonucTamam, so it ends as
    // Normal with i = -1, after logging kBagYok.
    if (r == kSonucTamam) {
        c.sunucu.IzlemeGuncelle(i);
        mesaj(c, kAkisBitti);
        c.sunucu.HepsiniTekrarCiz();
        sonuc.bitis = AkisBitisi::Normal;
    } else if (r < kSonucNesneYok) {
        // For a failure inside a loop body, i is the outermost loop's shape, because DonguCalistir
        // passes on the code but not the index of the body shape.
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
