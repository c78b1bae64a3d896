#include "interpreter/Ifade.h"

#include "DilOrtak.h"
#include "interpreter/Degiskenler.h"
#include "model/HizliYollar.h"
#include "model/Sayilar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace orvanta {
namespace {

using Islem = std::optional<double> (*)(double sol, double sag);

std::optional<double> Sonlu(double deger) {
    if (!std::isfinite(deger))
        return std::nullopt;
    return deger;
}

std::optional<double> Kalan(double sol, double sag) {
    const std::optional<int32_t> a = Tamsayi32(sol);
    const std::optional<int32_t> b = Tamsayi32(sag);
    if (!a || !b || *b == 0)
        return std::nullopt;
    // INT32_MIN % -1 traps on the processor; every remainder by -1 is 0.
    if (*b == -1)
        return 0.0;
    return double(*a % *b);
}

std::optional<double> TamsayiBolum(double sol, double sag) {
    const std::optional<int32_t> a = Tamsayi32(sol);
    const std::optional<int32_t> b = Tamsayi32(sag);
    if (!a || !b || *b == 0)
        return std::nullopt;
    // The one quotient that leaves 32 bits (and traps on the processor).
    if (*a == std::numeric_limits<int32_t>::min() && *b == -1)
        return std::nullopt;
    return double(*a / *b);
}

std::optional<double> Topla(double sol, double sag) { return Sonlu(sol + sag); }
std::optional<double> Cikar(double sol, double sag) { return Sonlu(sol - sag); }
std::optional<double> Carp(double sol, double sag) { return Sonlu(sol * sag); }
std::optional<double> Bol(double sol, double sag) {
    if (sag == 0)
        return std::nullopt;
    return Sonlu(sol / sag);
}
// A negative base with a non-integral exponent gives NaN, 0^-1 infinity: both fail. 0^0 is 1.
std::optional<double> UsAl(double sol, double sag) { return Sonlu(std::pow(sol, sag)); }

struct Islec {
    QChar karakter;
    bool solOnce;  // which operand is evaluated first, so which one logs first when both fail
    Islem hesapla;
};

// The binary operators in the order they are tried. The first one whose first occurrence may
// split the text wins, so the higher a row, the looser the operator binds. Because the split is
// always at the first occurrence, every operator groups to the right: 10-3-2 is 10-(3-2) = 9 and
// 8/2/2 is 8. "+" before "-" and "*" before "/" keep the usual results for 10-3+2 and 6/3*2.
// "%" and "\" bind looser than "+": 7+8\2 is (7+8)\2 = 7.
constexpr Islec kIslecler[] = {
    {u'%', true, Kalan},          // remainder, both operands rounded to 32-bit integers
    {u'\\', true, TamsayiBolum},  // quotient truncated toward zero, operands as for "%"
    {u'+', false, Topla},         // addition; for this and the four below, the right operand first
    {u'-', false, Cikar},         // subtraction
    {u'*', false, Carp},          // multiplication
    {u'/', false, Bol},           // division
    {u'^', false, UsAl},          // power, binds tightest
};

bool IslectenSonraGelemezMi(QChar c) { return c == u'*' || c == u'/' || c == u'\\' || c == u'%'; }

bool IsaretYapanMi(QChar c) {
    return c == u'*' || c == u'/' || c == u'-' || c == u'+' || c == u'\\' || c == u'%' || c == u'(';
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

std::optional<PlanSonucu> planlaHesapla(DilBaglami &baglam, const QString &ifade);

std::optional<double> SayiyaCevir(DilBaglami &baglam, const QString &ifade, Gruplar gruplar) {
    if (gruplar == Gruplar::Yazildigi)
        if (const std::optional<PlanSonucu> plan = planlaHesapla(baglam, ifade))
            return plan->bos ? std::nullopt : MetinGidisDonus(plan->deger);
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
    if (!sol || !sag)
        return std::nullopt;
    return islec.hesapla(*sol, *sag);
}

// --- plans -----------------------------------------------------------------------------------
//
// Without a group, every decision the evaluator takes about a text depends on the text alone:
// whether it is a number, where it splits, which name it reads. A plan takes those decisions
// once per text; evaluating it reads the variables and computes, with no log line and no
// other effect. Whenever the plain path would fail or write anything (an unknown variable, a
// value that is no number, an arithmetic check, a rejected name, the nesting bound), the plan
// gives up and the plain path runs from the start, so its lines come out as always.

// Longer texts are evaluated the plain way and kept nowhere.
constexpr qsizetype kEnUzunPlan = 1024;
constexpr qsizetype kEnCokPlan = 4096;

// The node for the text as one call of Hesapla receives it; -1 when the text cannot be
// planned at all (a group, or nesting past the bound).
int32_t planKur(IfadePlani &plan, QStringView metin, const QLocale &yerel, int derinlik) {
    if (derinlik >= kEnCokEtkinCagri)
        return -1;
    plan.derinlik = std::max(plan.derinlik, derinlik + 1);
    const QStringView calisma = BosluklariKirp(metin);
    PlanDugumu dugum;
    if (calisma.isEmpty()) {
        dugum.tur = PlanDugumu::Tur::Hata;  // an empty operand has no value
    } else if (const std::optional<double> sayi = MetniSayiyaCevir(calisma.toString(), yerel)) {
        dugum.tur = PlanDugumu::Tur::Sabit;
        dugum.sabit = *sayi;
    } else if (const Islec *islec = BolenIslec(calisma)) {
        const qsizetype yer = calisma.indexOf(islec->karakter);
        dugum.tur = PlanDugumu::Tur::Islem;
        dugum.hesapla = islec->hesapla;
        dugum.sol = planKur(plan, calisma.left(yer), yerel, derinlik + 1);
        dugum.sag = planKur(plan, calisma.sliced(yer + 1), yerel, derinlik + 1);
        if (dugum.sol < 0 || dugum.sag < 0)
            return -1;
    } else if (calisma.contains(u')')) {
        dugum.tur = PlanDugumu::Tur::Hata;  // a rejected name: the plain path logs it
    } else {
        dugum.tur = PlanDugumu::Tur::Degisken;
        dugum.anahtar = calisma.toString();
    }
    plan.dugumler.push_back(std::move(dugum));
    return int32_t(plan.dugumler.size()) - 1;
}

// What a number written as text reads back as; false where the reading fails.
inline bool geriOkunan(double deger, double &sonuc) { return GidisDonusAl(deger, sonuc); }

// The number the call of Hesapla for the node would write as its value; false wherever that
// call, or one inside it, would fail.
bool dugumDegeri(const DegiskenTablosu &tablo, const IfadeOnbellegi &o, const PlanDugumu *dugumler, int32_t i,
                 double &sonuc) {
    const PlanDugumu &d = dugumler[i];
    switch (d.tur) {
    case PlanDugumu::Tur::Sabit: sonuc = d.sabit; return true;
    case PlanDugumu::Tur::Degisken: {
        const qsizetype satir = IpucuylaBul(tablo, d.anahtar, d.ipucu);
        return satir >= 0 && SatirSayisiAl(tablo, satir, o, sonuc);
    }
    case PlanDugumu::Tur::Islem: {
        // Each operand reaches the operator as its value text read back.
        double sol = 0;
        double sag = 0;
        if (!dugumDegeri(tablo, o, dugumler, d.sol, sol) || !dugumDegeri(tablo, o, dugumler, d.sag, sag) ||
            !geriOkunan(sol, sol) || !geriOkunan(sag, sag))
            return false;
        const std::optional<double> deger = d.hesapla(sol, sag);
        if (!deger)
            return false;
        sonuc = *deger;
        return true;
    }
    case PlanDugumu::Tur::Hata: break;
    }
    return false;
}

// The expression through the plan kept for its text; nullopt when the plain path has to run.
std::optional<PlanSonucu> planlaHesapla(DilBaglami &baglam, const QString &ifade) {
    if (!HizliYollarAcik() || ifade.size() > kEnUzunPlan || ifade.contains(u'('))
        return std::nullopt;
    IfadeOnbellegi &o = Onbellek(baglam);
    if (o.ayrac.isNull())
        return std::nullopt;
    auto bulunan = o.planlar.constFind(ifade);
    if (bulunan == o.planlar.cend()) {
        if (o.planlar.size() >= kEnCokPlan)
            o.planlar.clear();
        // A deep copy: the text may be a piece of a longer one that does not outlive the call.
        bulunan = o.planlar.insert(QString(ifade.constData(), ifade.size()), IfadePlaniKur(ifade, o.yerel));
    }
    return PlanHesapla(baglam, o, *bulunan);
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

}  // namespace

bool IslecGecerli(QStringView metin, QChar islec) {
    const qsizetype yer = metin.indexOf(islec);
    if (yer < 0)
        return false;
    // The position comes from the untrimmed text and is applied to the trimmed one.
    const QStringView kirpik = BosluklariKirp(metin);
    const QStringView bas = kirpik.left(yer);
    const QStringView kalan = yer + 1 < kirpik.size() ? kirpik.sliced(yer + 1) : QStringView();
    if (!kalan.isEmpty() && IslectenSonraGelemezMi(kalan.front()))
        return false;
    if (!bas.isEmpty() && IsaretYapanMi(bas.back()))
        return false;
    return true;
}

IfadePlani IfadePlaniKur(QStringView ifade, const QLocale &yerel) {
    IfadePlani plan;
    if (ifade.size() > kEnUzunPlan || ifade.contains(u'('))
        return plan;
    if (BosluklariKirp(ifade).isEmpty())
        plan.bos = true;
    else if (planKur(plan, ifade, yerel, 0) < 0)
        plan.dugumler.clear();
    return plan;
}

std::optional<PlanSonucu> PlanHesapla(DilBaglami &baglam, const IfadeOnbellegi &o, const IfadePlani &plan) {
    if (!HizliYollarAcik())
        return std::nullopt;
    if (plan.bos)
        return PlanSonucu{true, 0};
    if (plan.dugumler.empty() || baglam.etkinCagri + plan.derinlik > kEnCokEtkinCagri)
        return std::nullopt;
    if (o.ayrac.isNull())
        return std::nullopt;
    double deger = 0;
    if (!dugumDegeri(baglam.durum.Degiskenler, o, plan.dugumler.data(), int32_t(plan.dugumler.size()) - 1, deger))
        return std::nullopt;
    return PlanSonucu{false, deger};
}

IfadeOnbellegi &Onbellek(DilBaglami &baglam) {
    if (!baglam.onbellek)
        baglam.onbellek = std::make_shared<IfadeOnbellegi>();
    IfadeOnbellegi &o = *baglam.onbellek;
    if (!o.kuruldu || !(o.yerel == baglam.yerel)) {
        o.kuruldu = true;
        o.planlar.clear();
        o.atamalar.clear();
        o.sonAtamaMetni.clear();
        o.sonAtama = nullptr;
        o.yerel = baglam.yerel;
        const QString ayrac = OndalikAyraci(o.yerel);
        o.ayrac = ayrac == QStringLiteral(",") || ayrac == QStringLiteral(".") ? ayrac.front() : QChar();
    }
    return o;
}

IfadeSonucu IfadeHesapla(DilBaglami &baglam, const QString &ifade, std::optional<double> &sayi) {
    sayi.reset();
    if (const std::optional<PlanSonucu> plan = planlaHesapla(baglam, ifade)) {
        if (plan->bos)
            return {};
        sayi = plan->deger;
        return {SayiyiMetneCevir(plan->deger, baglam.yerel), IfadeDurumu::Deger};
    }
    return Hesapla(baglam, ifade, Gruplar::Yazildigi);
}

IfadeSonucu IfadeHesapla(DilBaglami &baglam, const QString &ifade) {
    std::optional<double> sayi;
    return IfadeHesapla(baglam, ifade, sayi);
}

std::optional<double> IfadeyiSayiyaCevir(DilBaglami &baglam, const QString &ifade) {
    return SayiyaCevir(baglam, ifade, Gruplar::Yazildigi);
}

}  // namespace orvanta
