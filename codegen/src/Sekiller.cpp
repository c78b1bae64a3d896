// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's names and the statements of each kind of shape.
#include "Uretici.h"
#include "dil/Islecler.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

namespace orvanta {
namespace {

// Turns the parsed form of one shape into target-language lines: assignments, input, output, a
// decision's condition or a loop's bounds. Form positions become expression trees and targets
// first, then code, and the shape's number and text go into the trailing comment. Names get their
// identifiers on first use, so the order in which code is generated decides the suffixes. The flag
// cevrilemedi_ is shared state: sekleBasla clears it before expression code is generated, and it
// is read afterwards, when the notes are put together.
const QString kCevrilemediNotu = QStringLiteral("çevrilemedi: ifadenin okunuşu çok fazla, program burada durur");

// The Turkish letters as the nearest letters of ASCII, for names.
QChar turkceHarf(QChar c) {
    // The two strings run in parallel, so a letter and its replacement must keep the same index: ş
    // is at 8 in the first and s at 8 in the second.
    static const QString kTurkce = QStringLiteral("çÇğĞıİöÖşŞüÜ"), kAscii = QStringLiteral("cCgGiIoOsSuU");
    const qsizetype i = kTurkce.indexOf(c);
    return i < 0 ? c : kAscii[i];
}

}  // namespace

// ---- names ----

QString Uretici::kimlikYap(const QString &ad) {
    // Different names can reduce to one identifier, as "a b" and "a_b" do, so the cleaned name is
    // a starting point and the set of used identifiers settles the result. "Ağırlık 2" becomes
    // "Agirlik_2".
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
    // An identifier may not begin with a digit, so "1x" becomes "v1x". This runs before the
    // reserved-name test, which therefore sees the prefixed form.
    if (k[0].isDigit() || k.startsWith(u'_'))
        k.prepend(QStringLiteral("v"));
    // "_tablo" names an array's storage in C (OV_DIZI).
    if (yz_.Ayrilmis().contains(k) || k.startsWith(QStringLiteral("ov_")) || k.startsWith(QStringLiteral("OV_")) ||
        k.startsWith(QStringLiteral("FP_")) || k.endsWith(QStringLiteral("_tablo")))
        k += u'_';
    // Candidates are tested against everything handed out so far, numbered ones included: after
    // "a_b" come "a_b_2" and "a_b_3", skipping those already taken.
    QString aday = k;
    for (int i = 2; kullanilan_.contains(aday); ++i)
        aday = k + u'_' + QString::number(i);
    kullanilan_.insert(aday);
    return aday;
}
// The maps keep the bare identifier and the wrapping is applied at each use, so names registered
// before makine_ changes follow the new mode too.
QString Uretici::degiskenKodu(const QString &k) const { return makine_ ? yz_.y.makineDegiskeni.arg(k) : k; }
QString Uretici::skaler(const QString &ad) {
    auto it = skalerler_.find(ad);
    if (it == skalerler_.end())
        it = skalerler_.emplace(ad, kimlikYap(ad)).first;
    return degiskenKodu(it->second);
}
QString Uretici::dizi(const QString &ad) {
    // Arrays have a map of their own but share the used set with scalars, so a scalar and an array
    // both called A get two identifiers, A and A_2 in order of first use.
    auto it = diziler_.find(ad);
    if (it == diziler_.end())
        it = diziler_.emplace(ad, kimlikYap(ad)).first;
    return degiskenKodu(it->second);
}

// A name as the form reads it. A numeric index written as the number prints (A(3), not
// A(03) or A(3)x) names the array's element; any other numeric index is a name of its own.
Hedef Uretici::hedefOku(const SekilFormu &f, const AdFormu &a) {
    // The target starts as a scalar, which is what a plain name stays. An expression index is only
    // parsed into a tree here; no code is made from it yet.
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
        h.indeks = IfadeyiCozumle(f, a.index, yerel_);
        return h;
    case AdFormu::Tur::Sayisal: break;
    }
    const QString indeks = parca(f, a.indexYeri);
    // Text that is no number counts as 0 and then fails the comparison with the printed form, so
    // it ends up as a name of its own.
    const double sayi = MetniSayiyaCevir(indeks, yerel_).value_or(0);
    // The position just after the index's closing character. In "A(3)x" the index is at 2 with
    // length 1, so this is 4 and the leftover "x" keeps the name from being an element.
    const qsizetype sonra = a.indexYeri.bas + a.indexYeri.uzunluk + 1;
    const std::optional<int16_t> t = Tamsayi16(sayi);
    // The equality with the 16-bit value rejects fractions, and the printed form rejects spellings
    // such as "03". Spaces after the bracket are tolerated.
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

// ---- shapes ----

void Uretici::sekleBasla(int s) {
    // Must run before expression code of the shape is generated; otherwise a flag left by the
    // previous shape would put its note on this one.
    sekil_ = s;
    cevrilemedi_ = false;
}

QString Uretici::sekilYorumu(int s, const QString &metin, const QString &ek) const {
    QString m = QString::number(s) + QStringLiteral(": ") + metin;
    if (!ek.isEmpty())
        m += QStringLiteral(" — ") + ek;
    return yz_.Yorum(m);
}
QString Uretici::hataCagrisi(int s) const {
    return yz_.Son(yz_.Cagri(QStringLiteral("ov_hata"), {QString::number(s)}));
}

// The rules behind the language's grouping, where it is not the usual one, once each.
void Uretici::notEkle(QStringList &notlar, const SekilFormu &form, int32_t kok) {
    // The notes hold at most one entry with the rule prefix, so a second expression merges its
    // rules into that entry.
    const std::optional<GruplamaFarki> f = GruplamaFarkiBul(form, kok, yerel_);
    if (!f)
        return;
    const QString onek = QStringLiteral("dilin kuralı: ");
    QStringList kurallar = f->kural.split(QStringLiteral("; "));
    for (QString &n : notlar)
        if (n.startsWith(onek)) {
            // Older rules not in the new list go in front one at a time, which reverses them: old
            // "A; B" with new "C" gives "B; A; C".
            for (const QString &k : n.mid(onek.size()).split(QStringLiteral("; ")))
                if (!kurallar.contains(k))
                    kurallar.prepend(k);
            // Removing the entry changes the list being walked, so the loop has to end here.
            notlar.removeOne(n);
            break;
        }
    notlar.prepend(onek + kurallar.join(QStringLiteral("; ")));
}

void Uretici::atamaYaz(int s, int g) {
    const QString metin = sekil(s).Icerik;
    if (metin.isEmpty()) {
        yz_.Satir(g, yz_.Yorum(QString::number(s) + QStringLiteral(": boş işlem")));
        return;
    }
    const std::shared_ptr<const SekilFormu> f = form(s);
    for (const AtamaSatiri &as : f->satirlar) {
        const QString ln = parca(*f, as.yer);
        // A line that is no assignment becomes the error call and ends the shape; the lines after
        // it are not written.
        if (as.gecersiz) {
            yz_.Satir(g, hataCagrisi(s) + QStringLiteral("  ") + sekilYorumu(s, ln, QStringLiteral("atama değil")));
            return;
        }
        const IfadeAgaci a = IfadeyiCozumle(*f, as.ifade, yerel_);
        Hedef h = hedefOku(*f, as.hedef);
        sekleBasla(s);
        // An empty right side is written as the language's empty value. The value's code is
        // generated before the target's, which fixes the order in which names are met.
        const QString deger = a[a.kok].tur == DugumTuru::Bos ? yz_.y.bos : degerKodu(s, a);
        QStringList notlar;
        notEkle(notlar, *f, as.ifade);
        if (cevrilemedi_)
            notlar << kCevrilemediNotu;
        yz_.Satir(g, yz_.Son(yazKodu(s, h, deger)) + QStringLiteral("  ") + sekilYorumu(s, ln, notlar.join(u"; ")));
    }
}

void Uretici::girisYaz(int s, int g) {
    sekleBasla(s);
    const QString metin = sekil(s).Icerik;
    const std::shared_ptr<const SekilFormu> f = form(s);
    const std::vector<AdFormu> &adlar = f->adlar;
    // The read call gets the whole text and the number of names; the values are then fetched by
    // zero-based position. Two names in shape 4 give ov_girdi(4, 0) and ov_girdi(4, 1).
    const QString oku = yz_.Cagri(QStringLiteral("ov_girdi_oku"), {yz_.Dizgi(metin), QString::number(adlar.size())});
    yz_.Satir(g, yz_.Son(oku) + QStringLiteral("  ") + sekilYorumu(s, metin));
    for (size_t k = 0; k < adlar.size(); ++k) {
        Hedef h = hedefOku(*f, adlar[k]);
        const QString girdi = yz_.Cagri(QStringLiteral("ov_girdi"), {QString::number(s), QString::number(k)});
        yz_.Satir(g, yz_.Son(yazKodu(s, h, girdi)));
    }
}

// The items in the order they print: a text as it is, a value as text, and the separator
// after each item but the last.
void Uretici::ciktiYaz(int s, int g) {
    const QString metin = sekil(s).Icerik;
    std::vector<CiktiParcasi> parcalar;
    QStringList notlar;
    sekleBasla(s);
    const std::shared_ptr<const SekilFormu> f = form(s);
    const std::vector<CiktiOgesi> &ogeler = f->ogeler;
    for (size_t k = 0; k < ogeler.size(); ++k) {
        const QString ayrac = k + 1 < ogeler.size() ? QStringLiteral(", ") : QString();
        if (ogeler[k].yazi) {
            // The separator is joined to the literal, so a text item stays one piece.
            parcalar.push_back({true, ogeler[k].metin + ayrac});
            continue;
        }
        const IfadeAgaci a = IfadeyiCozumle(*f, ogeler[k].ifade, yerel_);
        notEkle(notlar, *f, ogeler[k].ifade);
        // An empty item prints no value but keeps its separator, so the commas in the output still
        // match the items.
        if (a[a.kok].tur != DugumTuru::Bos)
            parcalar.push_back({false, yz_.Cagri(QStringLiteral("ov_metin"), {ifadeKodu(a).metin})});
        if (!ayrac.isEmpty())
            parcalar.push_back({true, ayrac});
    }
    if (cevrilemedi_)
        notlar << kCevrilemediNotu;
    yz_.CiktiYaz(g, parcalar, QStringLiteral("  ") + sekilYorumu(s, metin, notlar.join(u"; ")));
}

// The condition of a decision as the language compares: both sides' values, exactly.
QString Uretici::kosulKodu(int s, bool ters, QStringList &notlar) {
    const std::shared_ptr<const SekilFormu> f = form(s);
    // A negative index means the text has no comparison; it is then either a number or a single
    // name.
    if (f->karsilastirma >= 0) {
        const IfadeAgaci sol = IfadeyiCozumle(*f, f->kosulSol, yerel_), sag = IfadeyiCozumle(*f, f->kosulSag, yerel_);
        notEkle(notlar, *f, f->kosulSol);
        notEkle(notlar, *f, f->kosulSag);
        // The right side first: the order the names are met in decides which of two alike gets
        // the suffix, and the temporaries are numbered in it.
        const QString sagKodu = degerKodu(s, sag);
        const QString solKodu = degerKodu(s, sol);
        return yz_.Islem(solKodu, yz_.Karsilastirma(kKarsilastirmalar[f->karsilastirma].isaret.toString(), ters),
                         sagKodu);
    }
    if (f->kosulSayisal)
        return (f->kosulSayi != 0) != ters ? yz_.y.dogru : yz_.y.yanlis;
    Hedef h = hedefOku(*f, f->kosulAdi);
    const QString deger = yz_.Cagri(QStringLiteral("ov_deger"), {QString::number(s), okuKodu(h)});
    // A lone name holds when its value is not zero; ters turns the test into equality with zero.
    return yz_.Islem(deger, yz_.Karsilastirma(QStringLiteral("<>"), ters), QStringLiteral("0"));
}
QString Uretici::kosul(int s, bool ters, QString &yorumu) {
    QStringList notlar;
    sekleBasla(s);
    const QString k = kosulKodu(s, ters, notlar);
    if (cevrilemedi_)
        notlar << kCevrilemediNotu;
    // Built after the condition, because generating that code is what can set the flag and add
    // notes.
    yorumu = sekilYorumu(s, sekil(s).Icerik, notlar.join(u"; "));
    return k;
}

std::optional<Uretici::DonguBasi> Uretici::donguBasi(int s, int g) {
    const QString metin = sekil(s).Icerik;
    const std::shared_ptr<const SekilFormu> f = form(s);
    // The failing line is written here, so a caller that gets an empty result has nothing more to
    // write for the bounds.
    if (f->esitYok || f->ucParcaYok) {
        yz_.Satir(g, hataCagrisi(s) + QStringLiteral("  ") +
                         sekilYorumu(s, metin, QStringLiteral("döngü ifadesinde hata var: ad=başlangıç,sınır,adım")));
        return std::nullopt;
    }
    const int32_t parcalar[] = {f->baslangic, f->sinir, f->adim};
    DonguBasi b{hedefOku(*f, f->donguAdi), {}, {}};
    QStringList notlar;
    QStringList sinirlar;
    sekleBasla(s);
    for (int k = 0; k < 3; ++k) {
        const IfadeAgaci a = IfadeyiCozumle(*f, parcalar[k], yerel_);
        notEkle(notlar, *f, parcalar[k]);
        sinirlar << ifadeKodu(a).metin;
    }
    if (cevrilemedi_)
        notlar << kCevrilemediNotu;
    // The call is returned, not written: the shape's number first, then start, limit and step in
    // that order.
    b.kur = yz_.Cagri(yz_.y.donguKur, QStringList{QString::number(s)} + sinirlar);
    b.yorumu = QStringLiteral("  ") + sekilYorumu(s, metin, notlar.join(u"; "));
    return b;
}

}  // namespace orvanta
