#include "codegen/KodUretici.h"

#include "Akis.h"
#include "Onsoz.h"
#include "Yazim.h"
#include "codegen/IfadeAgaci.h"
#include "dil/FormDeposu.h"
#include "dil/Islecler.h"
#include "interpreter/Calistirma.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace orvanta {
namespace {

// Brackets an expression's code may nest before a part of it goes into a temporary: Python
// refuses 200 nested parentheses and clang 256 nested brackets of any kind.
constexpr int kEnDerinKod = 32;
// What the compilers take: clang nests at most 256 brackets (blocks and an expression's
// own), Python 100 levels of indentation and 20 loops.
constexpr int kCEnDerinBlok = 200;
constexpr int kPythonEnDerinGirinti = 90;
constexpr int kPythonEnDerinDongu = 20;
// Python's compiler nests each elif in the one before and stops near 3,000 of them.
constexpr int kPythonEnUzunElif = 1000;
// The states of a C state machine, a function for each this many.
constexpr int kKumeBoyu = 64;

const QString kCevrilemediNotu = QStringLiteral("çevrilemedi: ifadenin okunuşu çok fazla, program burada durur");

const QStringList kCAyrilmis = {
    u"auto"_qs,         u"break"_qs,
    u"case"_qs,         u"char"_qs,
    u"const"_qs,        u"continue"_qs,
    u"default"_qs,      u"do"_qs,
    u"double"_qs,       u"else"_qs,
    u"enum"_qs,         u"extern"_qs,
    u"float"_qs,        u"for"_qs,
    u"goto"_qs,         u"if"_qs,
    u"inline"_qs,       u"int"_qs,
    u"long"_qs,         u"register"_qs,
    u"restrict"_qs,     u"return"_qs,
    u"short"_qs,        u"signed"_qs,
    u"sizeof"_qs,       u"static"_qs,
    u"struct"_qs,       u"switch"_qs,
    u"typedef"_qs,      u"union"_qs,
    u"unsigned"_qs,     u"void"_qs,
    u"volatile"_qs,     u"while"_qs,
    u"main"_qs,         u"NAN"_qs,
    u"INFINITY"_qs,     u"NULL"_qs,
    u"EOF"_qs,          u"BUFSIZ"_qs,
    u"FILENAME_MAX"_qs, u"FOPEN_MAX"_qs,
    u"L_tmpnam"_qs,     u"TMP_MAX"_qs,
    u"SEEK_CUR"_qs,     u"SEEK_END"_qs,
    u"SEEK_SET"_qs,     u"stdin"_qs,
    u"stdout"_qs,       u"stderr"_qs,
    u"EXIT_FAILURE"_qs, u"EXIT_SUCCESS"_qs,
    u"RAND_MAX"_qs,     u"MB_CUR_MAX"_qs,
    u"HUGE_VAL"_qs,     u"HUGE_VALF"_qs,
    u"HUGE_VALL"_qs,    u"math_errhandling"_qs,
    u"MATH_ERRNO"_qs,   u"MATH_ERREXCEPT"_qs,
    u"OV_AYRAC"_qs,     u"OV_DIZI"_qs,
    u"OV_SORU"_qs,      u"printf"_qs,
    u"fprintf"_qs,      u"fputs"_qs,
    u"putchar"_qs,
};
const QStringList kPythonAyrilmis = {
    u"False"_qs,  u"None"_qs,   u"True"_qs,    u"and"_qs,      u"as"_qs,       u"assert"_qs, u"async"_qs,
    u"await"_qs,  u"break"_qs,  u"class"_qs,   u"continue"_qs, u"def"_qs,      u"del"_qs,    u"elif"_qs,
    u"else"_qs,   u"except"_qs, u"finally"_qs, u"for"_qs,      u"from"_qs,     u"global"_qs, u"if"_qs,
    u"import"_qs, u"in"_qs,     u"is"_qs,      u"lambda"_qs,   u"nonlocal"_qs, u"not"_qs,    u"or"_qs,
    u"pass"_qs,   u"raise"_qs,  u"return"_qs,  u"try"_qs,      u"while"_qs,    u"with"_qs,   u"yield"_qs,
    u"math"_qs,   u"sys"_qs,    u"main"_qs,    u"OV_AYRAC"_qs, u"OV_SORU"_qs,
};

QChar turkceHarf(QChar c) {
    switch (c.unicode()) {
    case u'ç': return u'c';
    case u'Ç': return u'C';
    case u'ğ': return u'g';
    case u'Ğ': return u'G';
    case u'ı': return u'i';
    case u'İ': return u'I';
    case u'ö': return u'o';
    case u'Ö': return u'O';
    case u'ş': return u's';
    case u'Ş': return u'S';
    case u'ü': return u'u';
    case u'Ü': return u'U';
    default: return c;
    }
}

// A shape's text inside a comment: one line, nothing that could end or nest the comment.
QString yorumMetni(const QString &metin, KodDili dil) {
    QString s = metin;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" ;- "));
    for (QChar &c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    if (dil == KodDili::C) {
        s.replace(QStringLiteral("*/"), QStringLiteral("* /"));
        s.replace(QStringLiteral("/*"), QStringLiteral("/ *"));
        s.replace(QStringLiteral("??"), QStringLiteral("? ?"));
        while (s.endsWith(u'\\'))
            s.chop(1);
    }
    return s;
}

// A string literal that holds exactly the text, in either language; text beyond ASCII stays
// as it is (both compilers read UTF-8 source).
QString dizgi(const QString &metin, KodDili dil) {
    QString s = QStringLiteral("\"");
    for (const QChar ch : metin) {
        const char16_t c = ch.unicode();
        if (c == u'"' || c == u'\\') {
            s += u'\\';
            s += ch;
        } else if (c == u'?' && dil == KodDili::C) {
            s += QStringLiteral("\\?");  // never part of a trigraph
        } else if (c == u'\n' || c == u'\r' || c == u'\t') {
            s += c == u'\n' ? QStringLiteral("\\n") : c == u'\r' ? QStringLiteral("\\r") : QStringLiteral("\\t");
        } else if (c < 0x20 || c == 0x7f) {
            s += dil == KodDili::C ? QStringLiteral("\\%1").arg(int(c), 3, 8, QChar(u'0'))
                                   : QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
        } else if (ch.isSurrogate() || c == 0x2028 || c == 0x2029) {
            s += dil == KodDili::C ? QStringLiteral("?") : QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar(u'0'));
        } else {
            s += ch;
        }
    }
    return s + u'"';
}

struct Kod {
    QString metin;
    bool ek = false;   // an infix expression: parenthesised when it is an operand
    int derinlik = 0;  // the brackets nested in metin
};

// A name as the variable table keys it.
struct Hedef {
    enum Tur { Skaler, Eleman, Reddedildi } tur = Skaler;
    QString ad;
    IfadeAgaci indeks;
    std::optional<int> sabitIndeks;
};

class Uretici {
public:
    Uretici(const Nesneler &n, KodDili dil, const QLocale &yerel)
        : n_(n), dil_(dil), yerel_(yerel), ayrac_(OndalikAyraci(yerel)), y_(YazimTablosu(dil)) {
        ayrilmis_ = dil == KodDili::C ? kCAyrilmis : kPythonAyrilmis;
    }

    QString Uret(KodBicimi bicim) {
        QString govde;
        const bool baslangic = n_.size() > 1 && n_[0].Tip == BaslaDur;
        if (!baslangic) {
            satir(1, yorum(QStringLiteral("başlangıç nesnesi yok: 0 numaralı nesne bir Başla/Dur şekli değil; "
                                          "program çalışmaz")));
            satir(1, y_.baslangicYok);
            satir(1, y_.cikis2);
        } else {
            if (bicim == KodBicimi::Yapili) {
                akis_ = AkisKur(n_);
                if (!akis_.cokBuyuk)
                    bolgeYaz(0, 1);
            }
            if (bicim == KodBicimi::DurumMakinesi || akis_.cokBuyuk || derinlikAsildi()) {
                makineyeGec();
                makineProgramiYaz(bicim == KodBicimi::DurumMakinesi);
            } else if (c() &&
                       (satirlar_.isEmpty() || !satirlar_.back().trimmed().startsWith(QStringLiteral("return")))) {
                satir(1, QStringLiteral("return 0;"));
            }
        }
        return dosya();
    }

private:
    bool c() const { return dil_ == KodDili::C; }
    const Nesne &sekil(int i) const { return n_[size_t(i)]; }
    // The shape's text as the language reads it: lines, parts, sides and items are cut there.
    std::shared_ptr<const SekilFormu> form(int i) { return depo_.Form(sekil(i).Tip, sekil(i).Icerik, ayrac_); }
    static QString parca(const SekilFormu &f, Yer y) { return f.metin.mid(y.bas, y.uzunluk); }
    static QString ifadeMetni(const SekilFormu &f, int32_t kok) { return parca(f, f[kok].yer); }

    void satir(int girinti, const QString &s) { satirlar_ << QString(girinti * 4, u' ') + s; }
    QString yorum(const QString &metin) const {
        const QString m = yorumMetni(metin, dil_);
        return y_.yorumBasi + m + y_.yorumSonu;
    }
    QString sekilYorumu(int s, const QString &metin, const QString &ek = {}) const {
        QString m = QString::number(s) + QStringLiteral(": ") + metin;
        if (!ek.isEmpty())
            m += QStringLiteral(" — ") + ek;
        return yorum(m);
    }
    QString hataCagrisi(int s) const { return son(QStringLiteral("ov_hata(%1)").arg(s)); }
    QString son(const QString &s) const { return s + y_.deyimSonu; }

    // ---- names ----

    QString kimlikYap(const QString &ad) {
        QString k;
        for (QChar ch : ad) {
            const QChar t = turkceHarf(ch);
            if ((t >= u'a' && t <= u'z') || (t >= u'A' && t <= u'Z') || (t >= u'0' && t <= u'9') || t == u'_')
                k += t;
            else
                k += u'_';
        }
        if (k.isEmpty())
            k = QStringLiteral("adsiz");
        if (k[0].isDigit() || k.startsWith(u'_'))
            k.prepend(QStringLiteral("v"));
        // "_tablo" names an array's storage in C (OV_DIZI).
        if (ayrilmis_.contains(k) || k.startsWith(QStringLiteral("ov_")) || k.startsWith(QStringLiteral("OV_")) ||
            k.startsWith(QStringLiteral("FP_")) || k.endsWith(QStringLiteral("_tablo")))
            k += u'_';
        QString aday = k;
        for (int i = 2; kullanilan_.contains(aday); ++i)
            aday = k + u'_' + QString::number(i);
        kullanilan_.insert(aday);
        return aday;
    }
    // In C a state machine's variables are one structure's members, shared by its functions.
    QString degiskenKodu(const QString &k) const { return c() && makine_ ? QStringLiteral("ov_v.") + k : k; }
    QString skaler(const QString &ad) {
        auto it = skalerler_.find(ad);
        if (it == skalerler_.end())
            it = skalerler_.emplace(ad, kimlikYap(ad)).first;
        return degiskenKodu(it->second);
    }
    QString dizi(const QString &ad) {
        auto it = diziler_.find(ad);
        if (it == diziler_.end())
            it = diziler_.emplace(ad, kimlikYap(ad)).first;
        return degiskenKodu(it->second);
    }

    // The key of a name as the variable table makes it: an index written as a number keeps
    // its spelling, any other index is an expression.
    // A name as the form reads it. A numeric index written as the number prints (A(3), not
    // A(03) or A(3)x) names the array's element; any other numeric index is a name of its own.
    Hedef hedefOku(const SekilFormu &f, const AdFormu &a) {
        Hedef h;
        QString ad = a.onek;
        while (ad.startsWith(u' '))
            ad.remove(0, 1);
        switch (a.tur) {
        case AdFormu::Tur::Basit: h.ad = depo_.Ad(a.ad); return h;
        case AdFormu::Tur::Reddedilen: h.tur = Hedef::Reddedildi; return h;
        case AdFormu::Tur::Ifadeli:
            h.tur = Hedef::Eleman;
            h.ad = ad;
            h.indeks = IfadeyiCozumle(parca(f, a.indexYeri), yerel_);
            return h;
        case AdFormu::Tur::Sayisal: break;
        }
        const QString indeks = parca(f, a.indexYeri);
        const double sayi = MetniSayiyaCevir(indeks, yerel_).value_or(0);
        const qsizetype sonra = a.indexYeri.bas + a.indexYeri.uzunluk + 1;
        const std::optional<int16_t> t = Tamsayi16(sayi);
        if (t && double(*t) == sayi && indeks == SayiyiMetneCevir(sayi, yerel_) &&
            BosluklariKirp(QStringView(f.metin).sliced(sonra, a.yer.bas + a.yer.uzunluk - sonra)).isEmpty() &&
            !ad.isEmpty()) {
            h.tur = Hedef::Eleman;
            h.ad = ad;
            h.sabitIndeks = *t;
        } else {
            h.ad = depo_.Ad(a.ad);
        }
        return h;
    }

    QString okuKodu(Hedef &h) {
        switch (h.tur) {
        case Hedef::Skaler: return skaler(h.ad);
        case Hedef::Reddedildi: return nan();
        case Hedef::Eleman: break;
        }
        const QString d = dizi(h.ad);
        if (h.sabitIndeks)
            return y_.sabitOku.arg(d).arg(*h.sabitIndeks);
        return QStringLiteral("ov_oku(%1, %2)").arg(d, ifadeKodu(h.indeks).metin);
    }
    QString yazKodu(int s, Hedef &h, const QString &deger) {
        switch (h.tur) {
        case Hedef::Skaler: return skaler(h.ad) + QStringLiteral(" = ") + deger;
        case Hedef::Reddedildi: return skaler(QString()) + QStringLiteral(" = ") + deger;
        case Hedef::Eleman: break;
        }
        const QString d = dizi(h.ad);
        if (h.sabitIndeks)
            return QStringLiteral("%1[%2] = %3").arg(d).arg(*h.sabitIndeks).arg(deger);
        const QString i = ifadeKodu(h.indeks).metin;
        return y_.elemanAta.arg(s).arg(d, i, deger);
    }

    // ---- expressions ----

    QString nan() const { return y_.bos; }

    QString sayiKodu(double v) const {
        if (std::trunc(v) == v && std::fabs(v) < 2147483648.0) {
            const QString s = QString::number(static_cast<long long>(v));
            return v < 0 ? u'(' + s + u')' : s;
        }
        QString s = SayiyiMetneCevir(v, QLocale::c());
        if (!s.contains(u'.') && !s.contains(u'E'))
            s += QStringLiteral(".0");
        return v < 0 ? u'(' + s + u')' : s;
    }

    // The value of an expression of whole numbers whose every step stays a small whole number.
    std::optional<long long> sabitTam(const IfadeAgaci &a, int k) const {
        const IfadeDugumu &d = a[k];
        if (d.tur == DugumTuru::Sayi)
            return std::trunc(d.sayi) == d.sayi && std::fabs(d.sayi) < 2147483648.0
                       ? std::optional<long long>(static_cast<long long>(d.sayi))
                       : std::nullopt;
        if (d.tur == DugumTuru::Grup) {
            return sabitTam(a, d.sol);
        }
        if (d.tur != DugumTuru::Islem || (d.islec != u'+' && d.islec != u'-' && d.islec != u'*'))
            return std::nullopt;
        const std::optional<long long> x = sabitTam(a, d.sol), y = sabitTam(a, d.sag);
        if (!x || !y)
            return std::nullopt;
        const long long r = d.islec == u'+' ? *x + *y : d.islec == u'-' ? *x - *y : *x * *y;
        if (r <= -2147483648LL || r >= 2147483648LL)
            return std::nullopt;
        return r;
    }

    static QString isleneni(const Kod &k) { return k.ek ? u'(' + k.metin + u')' : k.metin; }

    // A part of an expression too deeply nested to write inline: its value goes into a
    // temporary first, and the temporary stands in its place.
    Kod sinirla(Kod k) {
        if (k.derinlik < kEnDerinKod)
            return k;
        const QString ad = QStringLiteral("ov_t%1").arg(++araSayisi_);
        aralar_ << ad + y_.araAtama + k.metin;
        return {ad};
    }
    Kod cagri(const QString &islev, const Kod &a, const Kod &b) {
        return sinirla(
            {QStringLiteral("%1(%2, %3)").arg(islev, a.metin, b.metin), false, std::max(a.derinlik, b.derinlik) + 1});
    }

    Kod dugumKodu(const IfadeAgaci &a, int k) {
        const IfadeDugumu &d = a[k];
        switch (d.tur) {
        case DugumTuru::Sayi: {
            const QString s = sayiKodu(d.sayi);
            return {s, false, s.startsWith(u'(') ? 1 : 0};
        }
        case DugumTuru::Degisken: return {skaler(d.ad)};
        case DugumTuru::Eleman: {
            // A value the flags refuse is never a 16-bit whole number: the read fails either way.
            const int indeks = a[d.sol].tur == DugumTuru::Grup ? a[d.sol].sol : d.sol;
            return cagri(QStringLiteral("ov_oku"), {dizi(d.ad)}, dugumKodu(a, indeks));
        }
        case DugumTuru::Grup: {
            const Kod ic = dugumKodu(a, d.sol);
            if (d.yasak.isEmpty() || (sabitTam(a, k)))
                return ic;
            return cagri(QStringLiteral("ov_grup"), ic, {u'"' + d.yasak + u'"'});
        }
        case DugumTuru::Secim: {
            QStringList eksi;
            int derin = 0;
            for (int g : d.gruplar) {
                const Kod grup = dugumKodu(a, g);
                eksi << grup.metin + QStringLiteral(" < 0");
                derin = std::max(derin, grup.derinlik);
            }
            const Kod ana = dugumKodu(a, d.sol), diger = dugumKodu(a, d.sag);
            derin = std::max({derin, ana.derinlik, diger.derinlik}) + 1;
            if (c())
                return sinirla(
                    {QStringLiteral("(%1 ? %2 : %3)").arg(eksi.join(QStringLiteral(" || ")), diger.metin, ana.metin),
                     false, derin});
            return sinirla(
                {QStringLiteral("(%1 if %2 else %3)").arg(diger.metin, eksi.join(QStringLiteral(" or ")), ana.metin),
                 false, derin});
        }
        case DugumTuru::Islem: break;
        case DugumTuru::Bos:
        case DugumTuru::Hata: return {nan()};
        }
        const Kod sol = dugumKodu(a, d.sol), sag = dugumKodu(a, d.sag);
        switch (d.islec.unicode()) {
        case u'/': return cagri(QStringLiteral("ov_bol"), sol, sag);
        case u'^': return cagri(QStringLiteral("ov_us"), sol, sag);
        case u'%': return cagri(QStringLiteral("ov_kalan"), sol, sag);
        case u'\\': return cagri(QStringLiteral("ov_bolum"), sol, sag);
        default: break;
        }
        const QString ic = isleneni(sol) + u' ' + d.islec + u' ' + isleneni(sag);
        const int derin = std::max(sol.derinlik + (sol.ek ? 1 : 0), sag.derinlik + (sag.ek ? 1 : 0));
        if (sabitTam(a, k))
            return sinirla({ic, true, derin});
        return sinirla({QStringLiteral("ov_y15(%1)").arg(ic), false, derin + 1});
    }

    // The value of an expression where it must have one: the shape fails when it has none. A
    // number always has one.
    QString degerKodu(int s, const IfadeAgaci &a) {
        if (a[a.kok].tur == DugumTuru::Sayi || sabitTam(a, a.kok))
            return ifadeKodu(a).metin;
        return QStringLiteral("ov_deger(%1, %2)").arg(s).arg(ifadeKodu(a).metin);
    }

    // The temporaries an expression needs are set first, in the order they are needed: a comma
    // expression in C, a tuple of assignment expressions in Python. Every part is free of side
    // effects, so it does not matter that a part of an unchosen branch is computed too.
    Kod ifadeKodu(const IfadeAgaci &a) {
        if (a.cevrilemez) {
            cevrilemedi_ = true;
            return {QStringLiteral("ov_cevrilemedi(%1)").arg(sekil_)};
        }
        const QStringList disaridaki = std::exchange(aralar_, {});
        Kod k = dugumKodu(a, a.kok);
        if (!aralar_.isEmpty()) {
            aralar_ << k.metin;
            k = {u'(' + aralar_.join(QStringLiteral(", ")) + y_.araSonu, false, kEnDerinKod + 1};
        }
        aralar_ = disaridaki;
        return k;
    }

    // The rules behind the language's grouping, where it is not the usual one, once each.
    void notEkle(QStringList &notlar, const QString &ifade) {
        const std::optional<GruplamaFarki> f = GruplamaFarkiBul(ifade, yerel_);
        if (!f)
            return;
        const QString onek = QStringLiteral("dilin kuralı: ");
        QStringList kurallar = f->kural.split(QStringLiteral("; "));
        for (QString &n : notlar)
            if (n.startsWith(onek)) {
                for (const QString &k : n.mid(onek.size()).split(QStringLiteral("; ")))
                    if (!kurallar.contains(k))
                        kurallar.prepend(k);
                notlar.removeOne(n);
                break;
            }
        notlar.prepend(onek + kurallar.join(QStringLiteral("; ")));
    }

    // ---- shapes ----

    void sekleBasla(int s) {
        sekil_ = s;
        cevrilemedi_ = false;
    }

    QString dongucuAdi(int s) const { return QStringLiteral("ov_d%1").arg(s); }

    void atamaYaz(int s, int g) {
        const QString metin = sekil(s).Icerik;
        if (metin.isEmpty()) {
            satir(g, yorum(QString::number(s) + QStringLiteral(": boş işlem")));
            return;
        }
        const std::shared_ptr<const SekilFormu> f = form(s);
        for (const AtamaSatiri &as : f->satirlar) {
            const QString ln = parca(*f, as.yer);
            if (as.gecersiz) {
                satir(g, hataCagrisi(s) + QStringLiteral("  ") + sekilYorumu(s, ln, QStringLiteral("atama değil")));
                return;
            }
            const QString ifade = ifadeMetni(*f, as.ifade);
            const IfadeAgaci a = IfadeyiCozumle(ifade, yerel_);
            Hedef h = hedefOku(*f, as.hedef);
            sekleBasla(s);
            const QString deger = a[a.kok].tur == DugumTuru::Bos ? nan() : degerKodu(s, a);
            QStringList notlar;
            notEkle(notlar, ifade);
            if (cevrilemedi_)
                notlar << kCevrilemediNotu;
            satir(g, son(yazKodu(s, h, deger)) + QStringLiteral("  ") + sekilYorumu(s, ln, notlar.join(u"; ")));
        }
    }

    void girisYaz(int s, int g) {
        sekleBasla(s);
        const QString metin = sekil(s).Icerik;
        const std::shared_ptr<const SekilFormu> f = form(s);
        const std::vector<AdFormu> &adlar = f->adlar;
        satir(g, son(QStringLiteral("ov_girdi_oku(%1, %2)").arg(dizgi(metin, dil_)).arg(adlar.size())) +
                     QStringLiteral("  ") + sekilYorumu(s, metin));
        for (size_t k = 0; k < adlar.size(); ++k) {
            Hedef h = hedefOku(*f, adlar[k]);
            satir(g, son(yazKodu(s, h, QStringLiteral("ov_girdi(%1, %2)").arg(s).arg(k))));
        }
    }

    void ciktiYaz(int s, int g) {
        const QString metin = sekil(s).Icerik;
        QString bicim;
        QStringList parcalar;
        QStringList argumanlar;
        QStringList notlar;
        sekleBasla(s);
        const std::shared_ptr<const SekilFormu> f = form(s);
        const std::vector<CiktiOgesi> &ogeler = f->ogeler;
        for (size_t k = 0; k < ogeler.size(); ++k) {
            const QString ayrac = k + 1 < ogeler.size() ? QStringLiteral(", ") : QString();
            if (ogeler[k].yazi) {
                const QString duz = ogeler[k].metin + ayrac;
                bicim += QString(duz).replace(QStringLiteral("%"), QStringLiteral("%%"));
                parcalar << dizgi(duz, dil_);
                continue;
            }
            const QString oge = ifadeMetni(*f, ogeler[k].ifade);
            const IfadeAgaci a = IfadeyiCozumle(oge, yerel_);
            notEkle(notlar, oge);
            if (a[a.kok].tur != DugumTuru::Bos) {
                const QString m = QStringLiteral("ov_metin(%1)").arg(ifadeKodu(a).metin);
                bicim += QStringLiteral("%s");
                argumanlar << m;
                parcalar << m;
            }
            bicim += ayrac;
            if (!ayrac.isEmpty())
                parcalar << dizgi(ayrac, dil_);
        }
        if (cevrilemedi_)
            notlar << kCevrilemediNotu;
        const QString y = QStringLiteral("  ") + sekilYorumu(s, metin, notlar.join(u"; "));
        if (c()) {
            // The pool of ov_metin holds 64 texts: one call of printf never needs more. A NUL
            // character cannot be part of a format, nor of what fputs writes.
            if (argumanlar.size() > 32 || bicim.contains(QChar(0))) {
                for (const QString &p : parcalar)
                    satir(g, p.startsWith(u'"') && p.contains(QStringLiteral("\\000"))
                                 ? QStringLiteral("fwrite(%1, 1, sizeof %1 - 1, stdout);").arg(p)
                                 : QStringLiteral("fputs(%1, stdout);").arg(p));
                satir(g, QStringLiteral("putchar('\\n');") + y);
                return;
            }
            QString arg;
            for (const QString &a : argumanlar)
                arg += QStringLiteral(", ") + a;
            satir(g, QStringLiteral("printf(%1%2);").arg(dizgi(bicim + u'\n', dil_), arg) + y);
            return;
        }
        satir(g, QStringLiteral("ov_yaz(%1)").arg(parcalar.isEmpty() ? QStringLiteral("\"\"") : parcalar.join(u" + ")) +
                     y);
    }

    // The condition of a decision as the language compares: both sides' values, exactly.
    QString kosulKodu(int s, bool ters, QStringList &notlar) {
        const QString metin = sekil(s).Icerik;
        const std::shared_ptr<const SekilFormu> f = form(s);
        if (f->karsilastirma >= 0) {
            const QString solMetin = ifadeMetni(*f, f->kosulSol), sagMetin = ifadeMetni(*f, f->kosulSag);
            const IfadeAgaci sol = IfadeyiCozumle(solMetin, yerel_), sag = IfadeyiCozumle(sagMetin, yerel_);
            notEkle(notlar, solMetin);
            notEkle(notlar, sagMetin);
            // Both sides are numbers by then, so the opposite comparison is the negation.
            static const std::map<QString, std::pair<QString, QString>> kKarsiliklar = {
                {u"<="_qs, {u"<="_qs, u">"_qs}}, {u">="_qs, {u">="_qs, u"<"_qs}}, {u"<>"_qs, {u"!="_qs, u"=="_qs}},
                {u">"_qs, {u">"_qs, u"<="_qs}},  {u"<"_qs, {u"<"_qs, u">="_qs}},  {u"="_qs, {u"=="_qs, u"!="_qs}},
            };
            const auto &karsilik = kKarsiliklar.at(kKarsilastirmalar[f->karsilastirma].isaret.toString());
            const QString op = ters ? karsilik.second : karsilik.first;
            return degerKodu(s, sol) + u' ' + op + u' ' + degerKodu(s, sag);
        }
        if (f->kosulSayisal)
            return (f->kosulSayi != 0) != ters ? y_.dogru : y_.yanlis;
        Hedef h = hedefOku(*f, f->kosulAdi);
        return QStringLiteral("ov_deger(%1, %2) %3 0").arg(s).arg(okuKodu(h), ters ? u"=="_qs : u"!="_qs);
    }
    QString kosul(int s, bool ters, QString &yorumu) {
        QStringList notlar;
        sekleBasla(s);
        const QString k = kosulKodu(s, ters, notlar);
        if (cevrilemedi_)
            notlar << kCevrilemediNotu;
        yorumu = sekilYorumu(s, sekil(s).Icerik, notlar.join(u"; "));
        return k;
    }

    // A loop shape's variable and the call that computes its bounds once; empty, with the
    // failing line written, when the text is no loop.
    struct DonguBasi {
        Hedef h;
        QString kur;     // the bounds
        QString yorumu;  // the comment of the line that computes them
    };
    std::optional<DonguBasi> donguBasi(int s, int g) {
        const QString metin = sekil(s).Icerik;
        const std::shared_ptr<const SekilFormu> f = form(s);
        if (f->esitYok || f->ucParcaYok) {
            satir(g, hataCagrisi(s) + QStringLiteral("  ") +
                         sekilYorumu(s, metin, QStringLiteral("döngü ifadesinde hata var: ad=başlangıç,sınır,adım")));
            return std::nullopt;
        }
        const QString parcalar[] = {ifadeMetni(*f, f->baslangic), ifadeMetni(*f, f->sinir), ifadeMetni(*f, f->adim)};
        DonguBasi b{hedefOku(*f, f->donguAdi), {}, {}};
        QStringList notlar;
        QStringList sinirlar;
        sekleBasla(s);
        for (int k = 0; k < 3; ++k) {
            const IfadeAgaci a = IfadeyiCozumle(parcalar[k], yerel_);
            notEkle(notlar, parcalar[k]);
            sinirlar << ifadeKodu(a).metin;
        }
        if (cevrilemedi_)
            notlar << kCevrilemediNotu;
        b.kur = QStringLiteral("%1(%2, %3, %4, %5)").arg(y_.donguKur).arg(s).arg(sinirlar[0], sinirlar[1], sinirlar[2]);
        b.yorumu = QStringLiteral("  ") + sekilYorumu(s, metin, notlar.join(u"; "));
        return b;
    }

    // A loop shape: its bounds once, then rounds while the variable is inside them.
    void donguYaz(int bolge, const Uc &u, int g) {
        const int s = u.sekil;
        std::optional<DonguBasi> b = donguBasi(s, g);
        if (!b)
            return;
        Hedef &h = b->h;
        const QString &kur = b->kur;
        const QString &y = b->yorumu;
        const QString d = dongucuAdi(s);
        const QString oku = okuKodu(h);
        if (c()) {
            satir(g, QStringLiteral("{"));
            satir(g + 1, QStringLiteral("ov_dongu %1 = %2;").arg(d, kur) + y);
            if (u.govde < 0) {
                satir(g + 1, son(yazKodu(s, h, d + QStringLiteral(".bas"))) + QStringLiteral("  ") +
                                 yorum(QStringLiteral("döngünün gövdesi yok")));
            } else {
                satir(
                    g + 1,
                    QStringLiteral("for (%1; ov_dongu_suruyor(%2, &%3, %4); %5) {")
                        .arg(yazKodu(s, h, d + QStringLiteral(".bas")))
                        .arg(s)
                        .arg(d, oku, yazKodu(s, h, QStringLiteral("ov_dongu_ilerle(%1, &%2, %3)").arg(s).arg(d, oku))));
                bolgeYaz(u.govde, g + 2);
                satir(g + 1, QStringLiteral("}"));
            }
            satir(g, QStringLiteral("}"));
            return;
        }
        satir(g, QStringLiteral("%1 = %2").arg(d, kur) + y);
        satir(g, yazKodu(s, h, d + QStringLiteral(".bas")));
        if (u.govde < 0) {
            satir(g, yorum(QStringLiteral("döngünün gövdesi yok")));
            return;
        }
        satir(g, QStringLiteral("while %1.suruyor(%2):").arg(d, oku));
        const int once = satirlar_.size();
        bolgeYaz(u.govde, g + 1);
        if (satirlar_.size() == once)
            satir(g + 1, QStringLiteral("pass"));
        satir(g + 1, yazKodu(s, h, QStringLiteral("%1.ilerle(%2)").arg(d, oku)));
        (void)bolge;
    }

    // The way out a terminal node stands for.
    void sonYaz(const Uc &u, int g) {
        switch (u.tur) {
        case UcTuru::Son: satir(g, son(y_.programSonu)); break;
        case UcTuru::BagYok:
            satir(g, yorum(QStringLiteral("bağlantı yok: program burada biter (nesne %1)").arg(u.sekil)));
            if (c()) {
                satir(g, QStringLiteral("return ov_bag_yok();"));
            } else {
                satir(g, QStringLiteral("ov_bag_yok()"));
                satir(g, QStringLiteral("return"));
            }
            break;
        case UcTuru::GovdeKopuk:
            satir(g, hataCagrisi(u.sekil) + QStringLiteral("  ") +
                         yorum(QStringLiteral("bağlantı yok: döngünün gövdesi nesne %1 ile kopuyor").arg(u.sekil)));
            break;
        case UcTuru::Derin:
            satir(g, hataCagrisi(u.sekil) + QStringLiteral("  ") +
                         yorum(QStringLiteral("%1: döngüler çok derin iç içe").arg(u.sekil)));
            break;
        case UcTuru::Devam:
            // Only ever the last thing a round does, so Python needs no jump to reach the step.
            satir(g, y_.bosDeyim + yorum(QStringLiteral("döngünün (nesne %1) sonraki turu").arg(u.sekil)));
            break;
        case UcTuru::Cik:
            satir(g, son(QStringLiteral("break")) + QStringLiteral("  ") +
                         yorum(QStringLiteral("nesne %1 dıştaki bir döngünün: bu döngü biter").arg(u.sekil)));
            break;
        case UcTuru::Eylem:
        case UcTuru::Karar:
        case UcTuru::Dongu: break;
        }
    }

    void eylemYaz(int bolge, const Uc &u, int g) {
        if (u.tur == UcTuru::Dongu) {
            donguYaz(bolge, u, g);
            return;
        }
        if (UcSonMu(u.tur)) {
            sonYaz(u, g);
            return;
        }
        switch (sekil(u.sekil).Tip) {
        case Islem: atamaYaz(u.sekil, g); break;
        case VeriGirisi: girisYaz(u.sekil, g); break;
        case Cikti: ciktiYaz(u.sekil, g); break;
        default:
            satir(g, yorum(QString::number(u.sekil) + QStringLiteral(": hiçbir şey yapmayan nesne")));
            if (!c())
                satir(g, QStringLiteral("pass"));
            break;
        }
    }

    // In a structured region the next round is only ever what a round ends with: nothing to write.
    bool devamMi(int bolge, const Deyim &d) const {
        return d.tur == Deyim::Dugum && akis_.bolgeler[size_t(bolge)].uclar[size_t(d.uc)].tur == UcTuru::Devam;
    }
    bool bosMu(int bolge, const Sira &s) const { return s.empty() || (s.size() == 1 && devamMi(bolge, s[0])); }

    void siraYaz(int bolge, const Sira &sira, int g) {
        const Bolge &b = akis_.bolgeler[size_t(bolge)];
        for (const Deyim &d : sira) {
            if (devamMi(bolge, d))
                continue;
            switch (d.tur) {
            case Deyim::Dugum: eylemYaz(bolge, b.uclar[size_t(d.uc)], g); break;
            case Deyim::Kir: satir(g, son(QStringLiteral("break"))); break;
            case Deyim::Surdur: satir(g, son(QStringLiteral("continue"))); break;
            case Deyim::Eger: {
                QString y;
                const int s = b.uclar[size_t(d.uc)].sekil;
                QString k = kosul(s, false, y);
                Sira evet = bosMu(bolge, d.a) ? Sira() : d.a, hayir = bosMu(bolge, d.b) ? Sira() : d.b;
                if (evet.empty() && !hayir.empty()) {
                    k = kosul(s, true, y);
                    std::swap(evet, hayir);
                }
                satir(g, blokBasi(QStringLiteral("if"), k, y));
                blokYaz(bolge, evet, g + 1);
                if (!hayir.empty()) {
                    satir(g, y_.degilse);
                    blokYaz(bolge, hayir, g + 1);
                }
                blokSonu(g);
                break;
            }
            case Deyim::Onde: {
                QString y;
                const QString k = kosul(b.uclar[size_t(d.uc)].sekil, d.ters, y);
                satir(g, blokBasi(QStringLiteral("while"), k, y));
                blokYaz(bolge, d.a, g + 1);
                blokSonu(g);
                break;
            }
            case Deyim::Sonda: {
                QString y;
                const QString k = kosul(b.uclar[size_t(d.uc)].sekil, d.ters, y);
                if (c()) {
                    satir(g, QStringLiteral("do {"));
                    blokYaz(bolge, d.a, g + 1);
                    satir(g, QStringLiteral("} while (%1);  ").arg(k) + y);
                } else {
                    satir(g, QStringLiteral("while True:"));
                    blokYaz(bolge, d.a, g + 1);
                    satir(g + 1, QStringLiteral("if %1:  ").arg(kosul(b.uclar[size_t(d.uc)].sekil, !d.ters, y)) + y);
                    satir(g + 2, QStringLiteral("break"));
                }
                break;
            }
            case Deyim::Sonsuz:
                satir(g, y_.sonsuz);
                blokYaz(bolge, d.a, g + 1);
                blokSonu(g);
                break;
            }
        }
    }
    QString blokBasi(const QString &anahtar, const QString &kosulu, const QString &yorumu) const {
        return y_.blokBasi.arg(anahtar, kosulu) + yorumu;
    }
    void blokSonu(int g) {
        if (!y_.blokSonu.isEmpty())
            satir(g, y_.blokSonu);
    }
    void blokYaz(int bolge, const Sira &sira, int g) {
        const int once = satirlar_.size();
        siraYaz(bolge, sira, g);
        if (!c() && satirlar_.size() == once)
            satir(g, QStringLiteral("pass"));
    }

    void bolgeYaz(int bolge, int g) { bolgeYaz(bolge, akis_.bolgeler[size_t(bolge)].giris, g); }
    // The region from one of its nodes on: structured when its links nest, else the part
    // that does not nest as labels or states and the rest after it as it comes.
    void bolgeYaz(int bolge, int giris, int g) {
        Bolge b = akis_.bolgeler[size_t(bolge)];
        b.giris = giris;
        Sira sira;
        if (BolgeyiYapilandir(b, sira)) {
            siraYaz(bolge, sira, g);
            return;
        }
        makineYaz(bolge, giris, g);
    }

    // The nodes a walk from bas meets without passing haric, the true branch first.
    static std::vector<int> yuru(const Bolge &b, int bas, int haric) {
        std::vector<int> sira;
        std::vector<char> gorulen(b.uclar.size(), 0);
        for (std::vector<int> yigin{bas}; !yigin.empty();) {
            const int u = yigin.back();
            yigin.pop_back();
            if (u == haric || gorulen[size_t(u)])
                continue;
            gorulen[size_t(u)] = 1;
            sira.push_back(u);
            const Uc &x = b.uclar[size_t(u)];
            if (UcSonMu(x.tur))
                continue;
            if (x.tur == UcTuru::Karar)
                yigin.push_back(x.yanlis);
            yigin.push_back(x.dogru);
        }
        return sira;
    }
    static std::vector<char> ulasilan(const Bolge &b, int bas, int haric) {
        std::vector<char> g(b.uclar.size(), 0);
        for (int u : yuru(b, bas, haric))
            g[size_t(u)] = 1;
        return g;
    }
    // The first node after which the part from bas never comes back: every way out of the
    // part before it leads to it or ends the program or the round. -1 when there is none.
    static int cikisBul(const Bolge &b, int bas) {
        const std::vector<char> hepsi = ulasilan(b, bas, -1);
        for (int p = 0; p < int(b.uclar.size()); ++p) {
            if (p == bas || !hepsi[size_t(p)] || UcSonMu(b.uclar[size_t(p)].tur))
                continue;
            const std::vector<char> once = ulasilan(b, bas, p), sonra = ulasilan(b, p, -1);
            bool ayri = true;
            for (size_t u = 0; u < once.size() && ayri; ++u)
                ayri = !(once[u] && sonra[u] && !UcSonMu(b.uclar[u].tur));
            if (ayri)
                return p;
        }
        return -1;
    }

    // Links that form no loop of the language: labels and goto in C, a state machine in Python.
    // Shapes are labelled (and numbered as states) by their index; a jump to a way out is
    // written as that way out.
    void makineYaz(int bolge, int giris, int g) {
        const Bolge &b = akis_.bolgeler[size_t(bolge)];
        // The plain steps the region starts with stay plain: nothing jumps back into them.
        std::vector<int> onceki(b.uclar.size(), 0);
        const std::vector<char> bolumde = ulasilan(b, giris, -1);
        for (size_t u = 0; u < b.uclar.size(); ++u) {
            const Uc &x = b.uclar[u];
            if (!bolumde[u] || UcSonMu(x.tur))
                continue;
            ++onceki[size_t(x.dogru)];
            if (x.tur == UcTuru::Karar)
                ++onceki[size_t(x.yanlis)];
        }
        int bas = giris;
        for (bool ilk = true;; ilk = false) {
            const Uc &x = b.uclar[size_t(bas)];
            if (x.tur == UcTuru::Karar || UcSonMu(x.tur) || onceki[size_t(bas)] != (ilk ? 0 : 1))
                break;
            eylemYaz(bolge, x, g);
            bas = x.dogru;
        }
        const int cikis = UcSonMu(b.uclar[size_t(bas)].tur) ? -1 : cikisBul(b, bas);
        std::vector<int> sira;
        for (int u : yuru(b, bas, cikis))
            if (!UcSonMu(b.uclar[size_t(u)].tur))
                sira.push_back(u);
        satir(g, yorum(QStringLiteral("bu bölümün bağlantıları iç içe bir yapı kurmuyor: ") + y_.makineAdi));
        if (sira.empty()) {
            sonYaz(b.uclar[size_t(bas)], g);
            return;
        }
        if (c()) {
            if (gotoYaz(bolge, sira, cikis, g))
                satirlar_ << QStringLiteral("s%1_sonra:;").arg(b.uclar[size_t(cikis)].sekil);
            if (cikis >= 0)
                bolgeYaz(bolge, cikis, g);
            return;
        }
        if (!durumMakinesiYaz(bolge, sira, cikis, g) || cikis < 0)
            return;
        // Outside loops every other way out ends the program.
        if (b.dongu < 0) {
            bolgeYaz(bolge, cikis, g);
            return;
        }
        // Only a way on to the rest goes on; a next round or a finished loop skips it.
        satir(g, QStringLiteral("if ov_durum == -3:"));
        const int once = satirlar_.size();
        bolgeYaz(bolge, cikis, g + 1);
        if (satirlar_.size() == once)
            satir(g + 1, QStringLiteral("pass"));
    }

    // True when the part jumps to what follows it (cikis), so that its label is needed.
    bool gotoYaz(int bolge, const std::vector<int> &sira, int cikis, int g) {
        const Bolge &b = akis_.bolgeler[size_t(bolge)];
        std::map<int, QString> etiket;
        for (int u : sira) {
            const QString e = QStringLiteral("s%1").arg(b.uclar[size_t(u)].sekil);
            QString aday = e;
            for (int i = 2; etiketler_.contains(aday); ++i)
                aday = e + u'_' + QString::number(i);
            etiketler_.insert(aday);
            etiket[u] = aday;
        }
        // Only labels that are jumped to are written, so that none is unused; the next block
        // is reached by falling through.
        std::set<int> hedefler;
        bool cikisaGider = false;
        // sonraki: what the code reaches by falling through (cikis after the last block).
        const auto git = [&](int sonraki, int hedef, int girinti) {
            if (hedef == sonraki)
                return;
            if (hedef == cikis) {
                cikisaGider = true;
                satir(girinti, QStringLiteral("goto s%1_sonra;").arg(b.uclar[size_t(cikis)].sekil));
            } else if (UcSonMu(b.uclar[size_t(hedef)].tur)) {
                sonYaz(b.uclar[size_t(hedef)], girinti);
            } else {
                hedefler.insert(hedef);
                satir(girinti, QStringLiteral("goto %1;").arg(etiket[hedef]));
            }
        };
        std::vector<QStringList> bloklar(sira.size());
        for (size_t i = 0; i < sira.size(); ++i) {
            const Uc &x = b.uclar[size_t(sira[i])];
            const QStringList onceki = std::exchange(satirlar_, {});
            const int sonraki = i + 1 < sira.size() ? sira[i + 1] : cikis;
            if (x.tur == UcTuru::Karar) {
                QString y;
                satir(g, blokBasi(QStringLiteral("if"), kosul(x.sekil, false, y), y));
                git(-4, x.dogru, g + 1);  // the if's block falls through to nothing
                satir(g, QStringLiteral("}"));
                git(sonraki, x.yanlis, g);
            } else {
                eylemYaz(bolge, x, g);
                git(sonraki, x.dogru, g);
            }
            bloklar[i] = std::exchange(satirlar_, onceki);
        }
        for (size_t i = 0; i < sira.size(); ++i) {
            if (hedefler.count(sira[i]))
                satirlar_ << etiket[sira[i]] + QStringLiteral(":;");
            satirlar_ << bloklar[i];
        }
        return cikisaGider;
    }

    // -1: the loop's next round, -2: the loop finishes, -3: on to what follows the part.
    // True when the part can end with -3.
    bool durumMakinesiYaz(int bolge, const std::vector<int> &sira, int cikis, int g) {
        const Bolge &b = akis_.bolgeler[size_t(bolge)];
        bool cikVar = false;
        bool sonrayaVar = false;
        const auto gec = [&](int hedef, int girinti) {
            const Uc &x = b.uclar[size_t(hedef)];
            if (hedef == cikis) {
                sonrayaVar = true;
                satir(girinti, QStringLiteral("ov_durum = -3"));
            } else if (x.tur == UcTuru::Devam) {
                satir(girinti, QStringLiteral("ov_durum = -1  ") + yorum(QStringLiteral("döngünün sonraki turu")));
            } else if (x.tur == UcTuru::Cik) {
                cikVar = true;
                satir(girinti, QStringLiteral("ov_durum = -2  ") + yorum(QStringLiteral("bu döngü biter")));
            } else if (UcSonMu(x.tur)) {
                sonYaz(x, girinti);
            } else {
                satir(girinti, QStringLiteral("ov_durum = %1").arg(x.sekil));
            }
        };
        satir(g, QStringLiteral("ov_durum = %1").arg(b.uclar[size_t(sira[0])].sekil));
        satir(g, QStringLiteral("while ov_durum >= 0:"));
        for (size_t i = 0; i < sira.size(); ++i) {
            const Uc &x = b.uclar[size_t(sira[i])];
            satir(g + 1, QStringLiteral("%1 ov_durum == %2:").arg(i == 0 ? u"if"_qs : u"elif"_qs).arg(x.sekil));
            if (x.tur == UcTuru::Karar) {
                QString y;
                satir(g + 2, blokBasi(QStringLiteral("if"), kosul(x.sekil, false, y), y));
                gec(x.dogru, g + 3);
                satir(g + 2, QStringLiteral("else:"));
                gec(x.yanlis, g + 3);
                continue;
            }
            eylemYaz(bolge, x, g + 2);
            gec(x.dogru, g + 2);
        }
        if (cikVar) {
            satir(g, QStringLiteral("if ov_durum == -2:"));
            satir(g + 1, QStringLiteral("break"));
        }
        return sonrayaVar;
    }

    // ---- the whole diagram as one state machine ----

    // True when the structured code nests deeper than the compiler takes.
    bool derinlikAsildi() const {
        int enDerin = 0, dongu = 0, enUzunElif = 0;
        std::vector<int> donguler;   // the indentation of each enclosing Python loop
        std::map<int, int> elifler;  // the elifs in a row at an indentation
        for (const QString &s : satirlar_) {
            int bosluk = 0;
            while (bosluk < s.size() && s[bosluk] == u' ')
                ++bosluk;
            if (bosluk == s.size())
                continue;
            const int g = bosluk / 4;
            enDerin = std::max(enDerin, g);
            if (c())
                continue;
            while (!donguler.empty() && donguler.back() >= g)
                donguler.pop_back();
            const QStringView deyim = QStringView(s).sliced(bosluk);
            if (deyim.startsWith(u"while ")) {
                donguler.push_back(g);
                dongu = std::max(dongu, int(donguler.size()));
            }
            int &elif = elifler[g];
            elif = deyim.startsWith(u"elif ") ? elif + 1 : 0;
            enUzunElif = std::max(enUzunElif, elif);
        }
        return c() ? enDerin > kCEnDerinBlok
                   : enDerin > kPythonEnDerinGirinti || dongu > kPythonEnDerinDongu || enUzunElif > kPythonEnUzunElif;
    }

    void makineyeGec() {
        makine_ = true;
        satirlar_.clear();
        skalerler_.clear();
        diziler_.clear();
        kullanilan_.clear();
        araSayisi_ = 0;
    }

    // Where the run goes from shape kaynak along a link to hedef: the running loops decide
    // at run time whether hedef begins their next round or finishes them (ov_git).
    QString gecis(int kaynak, int hedef) const {
        if (hedef < 0)
            return QStringLiteral("ov_bag(%1)").arg(kaynak);
        if (sekil(hedef).Tip == BaslaDur)
            return QStringLiteral("-1");
        // Only loop shapes are ever on the stack.
        return sekil(hedef).Tip == Dongu ? QStringLiteral("ov_git(%1)").arg(hedef) : QString::number(hedef);
    }
    // The first shape of a round runs whatever it is.
    QString ilkGecis(int hedef) const {
        return sekil(hedef).Tip == BaslaDur ? QStringLiteral("-1") : QString::number(hedef);
    }
    QString git(const QString &durum) const { return y_.git.arg(durum); }

    // One state's code, indented from 0; C states end with a return of the next state.
    struct Durum {
        int no;
        QString ad;  // for the comments
        QStringList satirlar;
    };

    // Every shape is a state, and a loop shape has three more: a round begins, a round ends
    // (what a link back to the loop's shape does) and the loop finishes. The stack of running
    // loops is kept at run time, as the run keeps it, so that any nesting and any jump into
    // or out of a loop body is what the run does, at any size.
    void makineProgramiYaz(bool istendi) {
        const auto bag = [&](int b) { return BagHedefi(n_, b); };
        std::vector<char> gorulen(n_.size(), 0);
        std::vector<int> sekiller;
        for (std::vector<int> yigin{bag(n_[0].Sonraki)}; !yigin.empty();) {
            const int s = yigin.back();
            yigin.pop_back();
            if (s < 0 || gorulen[size_t(s)] || sekil(s).Tip == BaslaDur)
                continue;
            gorulen[size_t(s)] = 1;
            sekiller.push_back(s);
            yigin.push_back(bag(sekil(s).Sonraki));
            if (sekil(s).Tip == Karar || sekil(s).Tip == Dongu)
                yigin.push_back(bag(sekil(s).Dal));
        }
        std::sort(sekiller.begin(), sekiller.end());
        int yeni = int(n_.size());
        std::map<int, int> turBasi;  // a loop shape's first extra state; the other two follow it
        for (int s : sekiller)
            if (sekil(s).Tip == Dongu) {
                turBasi[s] = yeni;
                yeni += 3;
            }

        std::vector<Durum> durumlar;
        const auto durumYaz = [&](int no, const QString &ad, const auto &yaz) {
            araSayisi_ = 0;
            satirlar_.clear();
            yaz();
            Durum d{no, ad, satirlar_};
            if (c() && araSayisi_ > 0)
                d.satirlar = araBildirimi(araSayisi_, 0) + d.satirlar;
            durumlar.push_back(std::move(d));
        };
        for (int s : sekiller) {
            const Nesne &x = sekil(s);
            const QString ad = QStringLiteral("şekil %1").arg(s);
            if (x.Tip == Karar) {
                durumYaz(s, ad, [&] {
                    QString y;
                    const QString k = kosul(s, false, y);
                    const QString evet = gecis(s, bag(x.Sonraki)), hayir = gecis(s, bag(x.Dal));
                    satir(0, y_.kosulluGit.arg(k, evet, hayir) + y);
                });
                continue;
            }
            if (x.Tip != Dongu) {
                durumYaz(s, ad, [&] {
                    Uc u;
                    u.sekil = s;
                    eylemYaz(0, u, 0);
                    satir(0, git(gecis(s, bag(x.Sonraki))));
                });
                continue;
            }
            const int basi = turBasi[s], sonu = basi + 1, bitis = basi + 2;
            std::optional<DonguBasi> b;
            durumYaz(s, ad, [&] {
                b = donguBasi(s, 0);
                if (!b)
                    return;
                if (c()) {
                    satir(0, QStringLiteral("ov_dongu *ov_d = ov_dongu_it(%1, %2, %3);").arg(s).arg(sonu).arg(bitis));
                    satir(0, QStringLiteral("*ov_d = %1;").arg(b->kur) + b->yorumu);
                    satir(0, son(yazKodu(s, b->h, QStringLiteral("ov_d->bas"))));
                } else {
                    satir(0, QStringLiteral("ov_dongu_it(%1, %2, %3)").arg(s).arg(sonu).arg(bitis));
                    satir(0, QStringLiteral("ov_yigin[-1][3] = %1").arg(b->kur) + b->yorumu);
                    satir(0, yazKodu(s, b->h, QStringLiteral("ov_yigin[-1][3].bas")));
                }
                satir(0, git(QString::number(basi)));
            });
            if (!b)
                continue;
            const QString &ust = y_.ust;
            const int govde = bag(x.Dal);
            durumYaz(basi, ad + QStringLiteral(": tur başlar"), [&] {
                if (govde < 0) {
                    satir(0, git(QString::number(bitis)) + QStringLiteral("  ") +
                                 yorum(QStringLiteral("döngünün gövdesi yok")));
                    return;
                }
                const QString oku = okuKodu(b->h);
                if (c()) {
                    satir(0, QStringLiteral("return ov_dongu_suruyor(%1, %2, %3) ? %4 : %5;")
                                 .arg(s)
                                 .arg(ust, oku, ilkGecis(govde))
                                 .arg(bitis));
                } else {
                    satir(0, QStringLiteral("ov_i = %1 if %2.suruyor(%3) else %4")
                                 .arg(ilkGecis(govde), ust, oku)
                                 .arg(bitis));
                }
            });
            durumYaz(sonu, ad + QStringLiteral(": tur biter"), [&] {
                const QString oku = okuKodu(b->h);
                const QString ilerle = c() ? QStringLiteral("ov_dongu_ilerle(%1, %2, %3)").arg(s).arg(ust, oku)
                                           : QStringLiteral("%1.ilerle(%2)").arg(ust, oku);
                satir(0, son(yazKodu(s, b->h, ilerle)));
                satir(0, git(QString::number(basi)));
            });
            durumYaz(bitis, ad + QStringLiteral(": döngü biter"), [&] {
                satir(0, y_.ustCikar);
                satir(0, git(gecis(s, bag(x.Sonraki))));
            });
        }
        std::sort(durumlar.begin(), durumlar.end(), [](const Durum &a, const Durum &b) { return a.no < b.no; });

        satirlar_.clear();
        const QString ilk = gecis(0, bag(n_[0].Sonraki));
        const QString aciklama =
            (istendi ? QString()
                     : QStringLiteral("diyagram iç içe bir yapı olarak yazılamayacak kadar büyük ya da derin: ")) +
            QStringLiteral("her şekil bir durum, çalışan döngüler çalışma sırasında bir yığında tutulur");
        if (durumlar.empty()) {
            // The start leads nowhere: the run ends at once.
            satir(1, yorum(aciklama));
            if (ilk != QStringLiteral("-1"))
                satir(1, son(ilk));
            satir(1, son(y_.programSonu));
            return;
        }
        if (c()) {
            // A function for each group of states keeps gcc fast: neither one huge function
            // nor tens of thousands of small ones.
            makineIslevleri_ << yorum(aciklama);
            std::set<int> kumeler;
            for (size_t i = 0; i < durumlar.size();) {
                const int kume = durumlar[i].no / kKumeBoyu;
                kumeler.insert(kume);
                makineIslevleri_ << QString() << QStringLiteral("static int ov_k%1(int ov_i) {").arg(kume)
                                 << QStringLiteral("    switch (ov_i) {");
                for (; i < durumlar.size() && durumlar[i].no / kKumeBoyu == kume; ++i) {
                    // A state on one line: gcc's -Wmisleading-indentation (in -Wall) slows down
                    // with the square of a file's lines. A declaration needs a block after a label.
                    const Durum &d = durumlar[i];
                    bool blok = false;
                    QStringList deyimler;
                    for (const QString &x : d.satirlar) {
                        blok = blok || x.startsWith(QStringLiteral("double ")) ||
                               x.startsWith(QStringLiteral("ov_dongu *"));
                        deyimler << x.trimmed();
                    }
                    if (deyimler.isEmpty() || !deyimler.back().startsWith(QStringLiteral("return")))
                        deyimler << QStringLiteral("return -1;");
                    QString m = deyimler.join(u' ');
                    if (blok)
                        m = QStringLiteral("{ ") + m + QStringLiteral(" }");
                    if (d.no >= int(n_.size()))
                        m += QStringLiteral("  ") + yorum(d.ad);
                    makineIslevleri_ << QStringLiteral("    case %1: ").arg(d.no) + m;
                }
                makineIslevleri_ << QStringLiteral("    }") << QStringLiteral("    return -1;") << QStringLiteral("}");
            }
            satir(1, QStringLiteral("static int (*const kumeler[])(int) = {"));
            for (int k : kumeler)
                satir(2, QStringLiteral("[%1] = ov_k%1,").arg(k));
            satir(1, QStringLiteral("};"));
            satir(1, QStringLiteral("int ov_i = %1;").arg(ilk));
            satir(1, QStringLiteral("while (ov_i >= 0)"));
            satir(2, QStringLiteral("ov_i = kumeler[ov_i / %1](ov_i);").arg(kKumeBoyu));
            satir(1, QStringLiteral("return 0;"));
            return;
        }
        satir(1, yorum(aciklama));
        satir(1, QStringLiteral("ov_i = %1").arg(ilk));
        satir(1, QStringLiteral("while ov_i >= 0:"));
        agacYaz(durumlar, 0, int(durumlar.size()), 2);
    }

    // Python: the states found by halving, so that a step compares a few times only.
    void agacYaz(const std::vector<Durum> &durumlar, int bas, int son, int g) {
        if (son - bas == 1) {
            satir(g, yorum(durumlar[size_t(bas)].ad));
            for (const QString &s : durumlar[size_t(bas)].satirlar)
                satir(g, s);
            return;
        }
        const int orta = (bas + son) / 2;
        satir(g, QStringLiteral("if ov_i < %1:").arg(durumlar[size_t(orta)].no));
        agacYaz(durumlar, bas, orta, g + 1);
        satir(g, QStringLiteral("else:"));
        agacYaz(durumlar, orta, son, g + 1);
    }

    // C: the temporaries of deeply nested expressions, ten a line.
    static QStringList araBildirimi(int sayi, int girinti = 1) {
        QStringList satirlar;
        for (int i = 1; i <= sayi; i += 10) {
            QStringList adlar;
            for (int k = i; k < i + 10 && k <= sayi; ++k)
                adlar << QStringLiteral("ov_t%1").arg(k);
            satirlar << QString(girinti * 4, u' ') + QStringLiteral("double %1;").arg(adlar.join(QStringLiteral(", ")));
        }
        return satirlar;
    }

    // The name a variable has in the diagram, where the code had to spell it otherwise.
    QString adYorumu(const QString &ad, const QString &k) const {
        if (ad == k)
            return {};
        return QStringLiteral("  ") + yorum(ad.isEmpty() ? QStringLiteral("adı hatalı yazılanlar") : ad);
    }

    // C: the variables as one structure's members, the states as functions, main a loop
    // that runs one state after the other.
    QStringList makineDosyasi() const {
        QStringList cikti;
        if (!diziler_.empty() || !skalerler_.empty()) {
            cikti << QStringLiteral("static struct {");
            for (const auto &[ad, k] : diziler_)
                cikti << QStringLiteral("    double *%1;  ").arg(k) + yorum(ad + QStringLiteral("(...)"));
            for (const auto &[ad, k] : skalerler_)
                cikti << QStringLiteral("    double %1;").arg(k) + adYorumu(ad, k);
            cikti << QStringLiteral("} ov_v;");
        }
        cikti << makineIslevleri_ << QString() << QStringLiteral("int main(void) {");
        for (const auto &[ad, k] : diziler_) {
            cikti << QStringLiteral("    {");
            cikti << QStringLiteral("        static double tablo[65536];");
            cikti << QStringLiteral("        ov_v.%1 = ov_dizi_hazirla(tablo);").arg(k);
            cikti << QStringLiteral("    }");
        }
        for (const auto &[ad, k] : skalerler_)
            cikti << QStringLiteral("    ov_v.%1 = NAN;").arg(k);
        cikti << satirlar_ << QStringLiteral("}");
        return cikti;
    }

    QString dosya() {
        QStringList cikti;
        const QString ayrac = dizgi(yerel_.decimalPoint(), dil_);
        const QString baslik =
            QStringLiteral(
                "Orvanta akış diyagramından üretildi. Her satırın yorumundaki sayı, o satırı veren şeklin "
                "numarasıdır. Sayılar \"%1\" ondalık ayracıyla ve 15 anlamlı basamakla okunup yazılır, "
                "orvanta-cli run gibi.")
                .arg(yerel_.decimalPoint());
        QString onsoz = c() ? COnsozu() : PythonOnsozu();
        onsoz.replace(QStringLiteral("@AYRAC@"), ayrac);
        onsoz.replace(QStringLiteral("@EN_COK_DONGU@"), QString::number(kEnCokIcIceDongu));
        if (c()) {
            cikti << QStringLiteral("/* ") + yorumMetni(baslik, dil_) + QStringLiteral(" */") << QString();
            cikti << onsoz.split(u'\n');
            cikti << QStringLiteral("/* ---- Diyagram ---- */") << QString();
            if (makine_) {
                cikti << makineDosyasi();
                return cikti.join(u'\n') + u'\n';
            }
            cikti << QStringLiteral("int main(void) {");
            for (const auto &[ad, k] : diziler_)
                cikti << QStringLiteral("    OV_DIZI(%1);  ").arg(k) + yorum(ad + QStringLiteral("(...)"));
            for (const auto &[ad, k] : skalerler_)
                cikti << QStringLiteral("    double %1 = NAN;").arg(k) + adYorumu(ad, k);
            cikti << araBildirimi(araSayisi_);
            QStringList kullan;
            for (const auto &[ad, k] : skalerler_)
                kullan << QStringLiteral("(void)%1;").arg(k);
            if (!kullan.isEmpty())
                cikti << QStringLiteral("    ") + kullan.join(u' ') +
                             QStringLiteral("  /* yalnız yazılanlar da kullanılmış sayılsın */");
            cikti << satirlar_;
            cikti << QStringLiteral("}");
        } else {
            cikti << QStringLiteral("# ") + yorumMetni(baslik, dil_) << QString();
            cikti << onsoz.split(u'\n');
            cikti << QString() << QStringLiteral("# ---- Diyagram ----") << QString() << QStringLiteral("def main():");
            for (const auto &[ad, k] : diziler_)
                cikti << QStringLiteral("    %1 = {}  ").arg(k) + yorum(ad + QStringLiteral("(...)"));
            for (const auto &[ad, k] : skalerler_)
                cikti << QStringLiteral("    %1 = ov_bos").arg(k) + adYorumu(ad, k);
            cikti << satirlar_;
            cikti << QString() << QString() << QStringLiteral("main()");
        }
        return cikti.join(u'\n') + u'\n';
    }

    const Nesneler &n_;
    const KodDili dil_;
    const QLocale yerel_;
    const QString ayrac_;
    const Yazim &y_;
    FormDeposu depo_;
    QStringList ayrilmis_;
    Akis akis_;
    QStringList satirlar_;
    std::map<QString, QString> skalerler_;
    std::map<QString, QString> diziler_;
    QSet<QString> kullanilan_;
    QSet<QString> etiketler_;
    bool cevrilemedi_ = false;  // an expression of the shape being written has too many readings
    int sekil_ = 0;             // the shape being written
    bool makine_ = false;       // the whole diagram is one state machine
    QStringList makineIslevleri_;
    QStringList aralar_;  // the temporaries of the expression being written
    int araSayisi_ = 0;
};

}  // namespace

QString KodUret(const Nesneler &nesneler, KodDili dil, const QLocale &yerel, KodBicimi bicim) {
    return Uretici(nesneler, dil, yerel).Uret(bicim);
}

}  // namespace orvanta
