// SPDX-License-Identifier: GPL-3.0-or-later
// The read program as shapes and links, its expressions in the diagram's language.
#include "Agac.h"

#include "model/Cp1254.h"

#include <QLocale>
#include <QStringDecoder>
#include <QRegularExpression>

namespace orvanta {

using namespace iceaktar;

namespace {

// How tightly each operator of the diagram binds: the evaluator tries them loosest first and
// splits at the first occurrence, so each groups to the right.
int islecDuzeyi(QChar islec) {
    switch (islec.unicode()) {
    case '%': return 1;
    case '\\': return 2;
    case '+': return 3;
    case '-': return 4;
    case '*': return 5;
    case '/': return 6;
    default: return 7;  // ^
    }
}
constexpr int kAtom = 99;

struct Yazim {
    QString metin;
    int duzey = kAtom;
    bool grup = false;  // holds a parenthesised group whose value may be negative
};

class DilYazici {
public:
    explicit DilYazici(const QLocale &yerel) : yerel_(yerel) {}

    // virgulsuz: the text goes where "," separates items (a loop, an input, an output).
    QString Yaz(const Ifade &e, bool virgulsuz) {
        virgulsuz_ = virgulsuz;
        if (e.tur == Ifade::Eksi && e.alt[0].tur == Ifade::Sayi)
            return QStringLiteral("-") + sayi(e.alt[0].metin);
        return yaz(e).metin;
    }
    QString Hedef(const Ifade &e) {
        virgulsuz_ = true;
        if (e.tur == Ifade::Eleman)
            return e.metin + u'(' + yaz(e.alt[0]).metin + u')';
        return e.metin;
    }

private:
    const QLocale &yerel_;
    bool virgulsuz_ = false;

    QString sayi(const QString &yazilan) const {
        const qsizetype nokta = yazilan.indexOf(u'.');
        if (nokta < 0)
            return yazilan;
        QString tam = yazilan.left(nokta), kesir = yazilan.mid(nokta + 1);
        while (kesir.endsWith(u'0'))
            kesir.chop(1);
        if (tam.isEmpty())
            tam = QStringLiteral("0");
        if (kesir.isEmpty())
            return tam;
        const QString ayrac = yerel_.decimalPoint();
        if (ayrac != u',' || !virgulsuz_)
            return tam + ayrac + kesir;
        // A decimal comma would split the item: the same number as a quotient, which the
        // division rounds exactly as reading the literal does.
        QString pay = tam + kesir;
        while (pay.size() > 1 && pay.startsWith(u'0'))
            pay.remove(0, 1);
        return u'(' + pay + u'/' + u'1' + QString(kesir.size(), u'0') + u')';
    }

    Yazim yaz(const Ifade &e) {
        switch (e.tur) {
        case Ifade::Sayi: {
            return {sayi(e.metin), kAtom, false};
        }
        case Ifade::Ad: return {e.metin, kAtom, false};
        case Ifade::Eleman: return {e.metin + u'(' + yaz(e.alt[0]).metin + u')', kAtom, false};
        case Ifade::Eksi: {
            if (e.alt[0].tur == Ifade::Sayi)
                return {QStringLiteral("(-") + sayi(e.alt[0].metin) + u')', kAtom, true};
            // "-x" alone reads as a split with an empty left side: the language writes 0-x.
            const Yazim ic = yaz(e.alt[0]);
            const QString sag = ic.duzey < islecDuzeyi(u'-') ? u'(' + ic.metin + u')' : ic.metin;
            return {QStringLiteral("(0-") + sag + u')', kAtom, true};
        }
        case Ifade::Ikili: break;
        }
        // (x-a)-b of whole numbers is x-(a+b): the same value without a group before the "-".
        if (e.islec == u'-' && !e.ondalik && e.alt[0].tur == Ifade::Ikili && e.alt[0].islec == u'-' &&
            !sabitNegatifDegil(e.alt[0]))
            return yaz(IkiliIfade(u'-', e.alt[0].alt[0], IkiliIfade(u'+', e.alt[0].alt[1], e.alt[1])));
        const int p = islecDuzeyi(e.islec);
        Yazim sol = yaz(e.alt[0]), sag = yaz(e.alt[1]);
        if (sol.duzey <= p)
            sol = {u'(' + sol.metin + u')', kAtom, true};
        if (sag.duzey < p)
            sag = {u'(' + sag.metin + u')', kAtom, true};
        // A group before the "-" that turns out negative makes that "-" read as a sign
        // ((-5)-1 is a name to the evaluator), so such a difference is written as a sum.
        if (e.islec == u'-' && sol.grup && !sabitNegatifDegil(e.alt[0])) {
            return {QStringLiteral("(0-") + sag.metin + QStringLiteral(")+") + sol.metin, islecDuzeyi(u'+'), true};
        }
        return {sol.metin + e.islec + sag.metin, p, sol.grup || sag.grup};
    }

    // Whether an expression without names has no negative part: then none of its groups can
    // turn into a sign, and a group of it can stand before a "-" as it is, as in (10-3)-2.
    static bool sabitNegatifDegil(const Ifade &e) {
        double v = 0;
        if (!sabitDeger(e, v) || v < 0 || e.tur == Ifade::Eksi)
            return false;
        for (const Ifade &a : e.alt)
            if (!sabitNegatifDegil(a))
                return false;
        return true;
    }
    static bool sabitDeger(const Ifade &e, double &v) {
        switch (e.tur) {
        case Ifade::Sayi: v = e.metin.toDouble(); return true;
        case Ifade::Ad:
        case Ifade::Eleman: return false;
        case Ifade::Eksi:
            if (!sabitDeger(e.alt[0], v))
                return false;
            v = -v;
            return true;
        case Ifade::Ikili: break;
        }
        double a = 0, b = 0;
        if (!sabitDeger(e.alt[0], a) || !sabitDeger(e.alt[1], b))
            return false;
        switch (e.islec.unicode()) {
        case '+': v = a + b; return true;
        case '-': v = a - b; return true;
        case '*': v = a * b; return true;
        default: return false;
        }
    }
};

// One shape and the place in the code it comes from.
class Kurucu {
public:
    explicit Kurucu(const QLocale &yerel) : yazici_(yerel) {}

    Nesneler Kur(const Program &p, std::vector<Blok> &bloklar) {
        DiyagramiBosalt(n_);
        const int basla = ekle(BaslaDur, QStringLiteral("BAŞLA"));
        bloklar.push_back({Blok::Sekil, basla, {}, {}});
        std::vector<Bag> acik{{basla, false}};
        sira(p, acik, bloklar);
        const int dur = ekle(BaslaDur, QStringLiteral("DUR"));
        bagla(acik, dur);
        bloklar.push_back({Blok::Sekil, dur, {}, {}});
        return n_;
    }

private:
    // A link still to be made: from a shape's Sonraki (dal false) or Dal to what comes next.
    struct Bag {
        int sekil;
        bool dal;
    };
    struct DonguCikisi {
        std::vector<Bag> cikislar;
    };

    Nesneler n_;
    DilYazici yazici_;
    std::vector<DonguCikisi *> donguler_;
    // The assignment shape that the next assignment may join, while nothing came between.
    int sonIslem_ = -1;
    static constexpr int kEnCokSatir = 4;

    int ekle(int tip, const QString &metin) {
        Nesne y;
        y.Tip = tip;
        y.Icerik = metin;
        y.Sonraki = -1;
        y.Dal = -1;
        return SekilEkle(n_, y);
    }
    void bagla(std::vector<Bag> &acik, int hedef) {
        for (const Bag &b : acik)
            (b.dal ? n_[size_t(b.sekil)].Dal : n_[size_t(b.sekil)].Sonraki) = int16_t(hedef);
        acik.clear();
    }
    QString kosul(const Kosul &k, bool ters) {
        return yazici_.Yaz(k.sol, false) + (ters ? TersKarsilastirma(k.islec) : k.islec) + yazici_.Yaz(k.sag, false);
    }

    // Whether a sequence ends with a loop that a break leaves.
    static bool kirVar(const std::vector<Deyim> &deyimler) {
        for (const Deyim &d : deyimler)
            if (d.tur == Deyim::Kir || (d.tur == Deyim::Eger && (kirVar(d.govde) || kirVar(d.degilse))))
                return true;
        return false;
    }
    static bool sonuKirli(const std::vector<Deyim> &deyimler) {
        if (deyimler.empty())
            return false;
        const Deyim &d = deyimler.back();
        if (d.tur == Deyim::Surece || d.tur == Deyim::YapSurece)
            return kirVar(d.govde);
        return d.tur == Deyim::Eger && (sonuKirli(d.govde) || sonuKirli(d.degilse));
    }

    // solda: what follows the sequence stands to the left of it (after a false branch).
    void sira(const std::vector<Deyim> &deyimler, std::vector<Bag> &acik, std::vector<Blok> &bloklar,
              bool solda = false) {
        sonIslem_ = -1;
        for (size_t n = 0; n < deyimler.size(); ++n) {
            const Deyim &d = deyimler[n];
            if (acik.empty())
                Reddet(d.konum, desteklenmiyor(QStringLiteral("«break»ten sonra gelen deyim")));
            deyim(d, acik, bloklar, solda && n + 1 == deyimler.size());
        }
        sonIslem_ = -1;
    }
    static QString desteklenmiyor(const QString &ne) { return ne + QStringLiteral(" desteklenmiyor"); }

    void basit(int tip, const QString &metin, std::vector<Bag> &acik, std::vector<Blok> &bloklar) {
        const int s = ekle(tip, metin);
        bagla(acik, s);
        acik.push_back({s, false});
        bloklar.push_back({Blok::Sekil, s, {}, {}});
    }

    void deyim(const Deyim &d, std::vector<Bag> &acik, std::vector<Blok> &bloklar, bool solda) {
        switch (d.tur) {
        case Deyim::Atama: {
            const QString satir = yazici_.Hedef(d.hedef) + u'=' + yazici_.Yaz(d.deger, false);
            Nesne *onceki = sonIslem_ >= 0 ? &n_[size_t(sonIslem_)] : nullptr;
            if (onceki && onceki->Icerik.count(QStringLiteral("\r\n")) + 1 < kEnCokSatir) {
                onceki->Icerik += QStringLiteral("\r\n") + satir;
                return;
            }
            basit(Islem, satir, acik, bloklar);
            sonIslem_ = acik.back().sekil;
            return;
        }
        case Deyim::Girdi: {
            QStringList adlar;
            for (const Ifade &h : d.hedefler)
                adlar << yazici_.Hedef(h);
            basit(VeriGirisi, adlar.join(u','), acik, bloklar);
            break;
        }
        case Deyim::Cikti: {
            QStringList ogeler;
            for (const CiktiOgesi &o : d.ogeler)
                ogeler << (o.metinMi ? u'\'' + o.metin + u'\'' : yazici_.Yaz(o.ifade, true));
            basit(Cikti, ogeler.join(u','), acik, bloklar);
            break;
        }
        case Deyim::Eger: {
            // "if c: …; break" turns round: the loop goes on straight below, and the way out
            // leaves by the side, where nothing of the body stands in its way.
            // An if without else whose next shape stands to the left turns round too: its false
            // branch would cross the shapes between, its true branch goes down beside them.
            // A loop left by a break goes below as well: the break's link runs down the column
            // under the loop, which is free there and not beside a branch.
            const auto kirlaBiter = [](const std::vector<Deyim> &s) {
                return !s.empty() && s.back().tur == Deyim::Kir;
            };
            const bool cevir = (kirlaBiter(d.govde) && !kirlaBiter(d.degilse)) || (solda && d.degilse.empty()) ||
                               (sonuKirli(d.degilse) && !sonuKirli(d.govde));
            const int k = ekle(Karar, kosul(d.kosul, cevir));
            bagla(acik, k);
            Blok b{Blok::Eger, k, {}, {}};
            std::vector<Bag> evet{{k, false}}, hayir{{k, true}};
            sira(cevir ? d.degilse : d.govde, evet, b.a, solda);
            const std::vector<Deyim> &sag = cevir ? d.govde : d.degilse;
            sira(sag, hayir, b.b, true);
            b.kirar = sag.size() > 1 && sag.back().tur == Deyim::Kir;
            b.asagi = sonuKirli(sag) || kirVar(sag);
            acik = evet;
            acik.insert(acik.end(), hayir.begin(), hayir.end());
            bloklar.push_back(std::move(b));
            break;
        }
        case Deyim::Surece: {
            // The decision goes on below when the loop ends; its false branch is the body, to
            // the right, and the body comes back to it.
            const int k = ekle(Karar, kosul(d.kosul, true));
            bagla(acik, k);
            Blok b{Blok::Surece, k, {}, {}};
            DonguCikisi dongu;
            donguler_.push_back(&dongu);
            std::vector<Bag> govde{{k, true}};
            sira(d.govde, govde, b.a);
            donguler_.pop_back();
            bagla(govde, k);
            acik = {{k, false}};
            acik.insert(acik.end(), dongu.cikislar.begin(), dongu.cikislar.end());
            bloklar.push_back(std::move(b));
            break;
        }
        case Deyim::YapSurece: {
            const int ilk = SekilSayisi(n_);
            Blok b{Blok::YapSurece, -1, {}, {}};
            DonguCikisi dongu;
            donguler_.push_back(&dongu);
            sira(d.govde, acik, b.a);
            donguler_.pop_back();
            const int k = ekle(Karar, kosul(d.kosul, true));
            bagla(acik, k);
            n_[size_t(k)].Dal = int16_t(ilk);
            b.sekil = k;
            acik = {{k, false}};
            acik.insert(acik.end(), dongu.cikislar.begin(), dongu.cikislar.end());
            bloklar.push_back(std::move(b));
            break;
        }
        case Deyim::Sayacli: {
            const QString metin = yazici_.Hedef(d.hedef) + u'=' + yazici_.Yaz(d.baslangic, true) + u',' +
                                  yazici_.Yaz(d.sinir, true) + u',' + yazici_.Yaz(d.adim, true);
            const int s = ekle(Dongu, metin);
            bagla(acik, s);
            Blok b{Blok::Sayacli, s, {}, {}};
            std::vector<Bag> govde{{s, true}};
            sira(d.govde, govde, b.a);
            bagla(govde, s);
            acik = {{s, false}};
            bloklar.push_back(std::move(b));
            break;
        }
        case Deyim::Kir:
            donguler_.back()->cikislar.insert(donguler_.back()->cikislar.end(), acik.begin(), acik.end());
            acik.clear();
            break;
        }
        sonIslem_ = -1;
    }
};

}  // namespace

bool KaynakDiliBul(const QString &dosyaAdi, KaynakDili &dil) {
    if (dosyaAdi.endsWith(QStringLiteral(".py"), Qt::CaseInsensitive)) {
        dil = KaynakDili::Python;
        return true;
    }
    if (dosyaAdi.endsWith(QStringLiteral(".c"), Qt::CaseInsensitive)) {
        dil = KaynakDili::C;
        return true;
    }
    return false;
}

QString KaynakMetni(const QByteArray &baytlar) {
    QByteArrayView v(baytlar);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = utf8(v);
    if (utf8.hasError())
        return cp1254::Coz(v);
    return metin;
}

IceAktarmaSonucu KoduIceAktar(const QString &kaynak, KaynakDili dil) {
    IceAktarmaSonucu sonuc;
    try {
        const std::vector<Sozcuk> sozcukler = Sozcukle(kaynak, dil);
        const Program program = dil == KaynakDili::Python ? PythonOku(sozcukler) : COku(sozcukler);
        std::vector<Blok> bloklar;
        const QLocale yerel;
        sonuc.nesneler = Kurucu(yerel).Kur(program, bloklar);
        if (!Yerlestir(sonuc.nesneler, bloklar))
            Reddet({1, 1}, QStringLiteral("program diyagramın çizim alanına sığmıyor"));
        sonuc.basarili = true;
    } catch (const Desteklenmiyor &d) {
        sonuc.nesneler.clear();
        sonuc.satir = d.konum.satir;
        sonuc.sutun = d.konum.sutun;
        sonuc.neden = d.neden;
    }
    return sonuc;
}

QString IceAktarmaHatasi(const QString &dosyaAdi, const IceAktarmaSonucu &sonuc) {
    return QStringLiteral("%1:%2:%3: %4").arg(dosyaAdi).arg(sonuc.satir).arg(sonuc.sutun).arg(sonuc.neden);
}

}  // namespace orvanta
