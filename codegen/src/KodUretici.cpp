// SPDX-License-Identifier: GPL-3.0-or-later
#include "codegen/KodUretici.h"

#include "Uretici.h"
#include "model/Sayilar.h"

namespace orvanta {

// Turns a flow chart into the text of a C or Python program. Uret builds the flow graph akis_,
// walks its regions and sends lines to the writer yz_, which supplies the syntax of the target
// language; dosya then assembles the file from what was gathered on the way. A region whose links
// nest becomes ifs and loops, and makineYaz takes the part that does not nest. The whole program
// becomes a state machine on request, or when the graph is too big or the code too deep.
Uretici::Uretici(const Nesneler &n, Yazici &yz, const QLocale &yerel)
    : n_(n), yz_(yz), yerel_(yerel), ayrac_(OndalikAyraci(yerel)) {}

QString Uretici::Uret(KodBicimi bicim) {
    const bool baslangic = n_.size() > 1 && n_[0].Tip == BaslaDur;
    if (!baslangic) {
        yz_.Satir(1, yz_.Yorum(QStringLiteral("başlangıç nesnesi yok: 0 numaralı nesne bir Başla/Dur şekli değil; "
                                              "program çalışmaz")));
        yz_.Satir(1, yz_.y.baslangicYok);
        yz_.Satir(1, yz_.y.cikis2);
    } else {
        if (bicim == KodBicimi::Yapili) {
            akis_ = AkisKur(n_);
            if (!akis_.cokBuyuk)
                bolgeYaz(0, 1);
        }
        // CokDerin can be answered only after the structured attempt has been written, so this
        // test follows it. The argument of makineProgramiYaz tells a requested state machine from
        // one used as a fallback.
        if (bicim == KodBicimi::DurumMakinesi || akis_.cokBuyuk || yz_.CokDerin()) {
            makineyeGec();
            makineProgramiYaz(bicim == KodBicimi::DurumMakinesi);
        } else {
            yz_.YapiliBitir();
        }
    }
    return dosya();
}

// A loop shape: its bounds once, then rounds while the variable is inside them.
void Uretici::donguYaz(const Uc &u, int g) {
    const int s = u.sekil;
    std::optional<DonguBasi> b = donguBasi(s, g);
    if (!b)
        return;
    DonguKodu d{s, QStringLiteral("ov_d%1").arg(s), b->kur, b->yorumu, okuKodu(b->h), {}, u.govde >= 0};
    // Both callbacks hold references to locals of this call, b among them, so DonguYaz has to use
    // them before it returns.
    d.ata = [&](const QString &deger) { return yazKodu(s, b->h, deger); };
    yz_.DonguYaz(g, d, [&](int girinti) {
        const SahipKapsami govde(yz_, -1);
        // Uses u.govde as an index into akis_.bolgeler, so the body must not be run when it is
        // negative; the last field of d tells the writer which case it has.
        bolgeYaz(u.govde, girinti);
    });
}

// The way out a terminal node stands for.
void Uretici::sonYaz(const Uc &u, int g) {
    const SahipKapsami sahip(yz_, u.sekil);
    const Yazim &y = yz_.y;
    switch (u.tur) {
    case UcTuru::Son: yz_.Satir(g, yz_.Son(y.programSonu)); break;
    case UcTuru::BagYok:
        yz_.Satir(g, yz_.Yorum(QStringLiteral("bağlantı yok: program burada biter (nesne %1)").arg(u.sekil)));
        yz_.BagYok(g);
        break;
    case UcTuru::GovdeKopuk:
        yz_.Satir(g, hataCagrisi(u.sekil) + QStringLiteral("  ") +
                         yz_.Yorum(QStringLiteral("bağlantı yok: döngünün gövdesi nesne %1 ile kopuyor").arg(u.sekil)));
        break;
    case UcTuru::Derin:
        yz_.Satir(g, hataCagrisi(u.sekil) + QStringLiteral("  ") +
                         yz_.Yorum(QStringLiteral("%1: döngüler çok derin iç içe").arg(u.sekil)));
        break;
    case UcTuru::Devam:
        // Only ever the last thing a round does, so no jump is needed to reach the step.
        yz_.Satir(g, y.bosDeyim + yz_.Yorum(QStringLiteral("döngünün (nesne %1) sonraki turu").arg(u.sekil)));
        break;
    case UcTuru::Cik:
        yz_.Satir(g, yz_.Kir() + QStringLiteral("  ") +
                         yz_.Yorum(QStringLiteral("nesne %1 dıştaki bir döngünün: bu döngü biter").arg(u.sekil)));
        break;
    case UcTuru::Eylem:
    case UcTuru::Karar:
    case UcTuru::Dongu: break;
    }
}

void Uretici::eylemYaz(const Uc &u, int g) {
    const SahipKapsami sahip(yz_, u.sekil);
    if (u.tur == UcTuru::Dongu) {
        donguYaz(u, g);
        return;
    }
    // The kind of node is settled before the shape's Tip is looked at: loops and ways out have
    // their own writers, and only the rest are told apart by Tip.
    if (UcSonMu(u.tur)) {
        sonYaz(u, g);
        return;
    }
    switch (sekil(u.sekil).Tip) {
    case Islem: atamaYaz(u.sekil, g); break;
    case VeriGirisi: girisYaz(u.sekil, g); break;
    case Cikti: ciktiYaz(u.sekil, g); break;
    default:
        yz_.Satir(g, yz_.Yorum(QString::number(u.sekil) + QStringLiteral(": hiçbir şey yapmayan nesne")));
        // A comment alone does not make a block in Python, so a statement that does nothing goes
        // with it.
        yz_.BosDeyim(g);
        break;
    }
}

// In a structured region the next round is only ever what a round ends with: nothing to write.
bool Uretici::devamMi(int bolge, const Deyim &d) const {
    return d.tur == Deyim::Dugum && akis_.bolgeler[size_t(bolge)].uclar[size_t(d.uc)].tur == UcTuru::Devam;
}
// A branch holding just the step to the next round counts as empty, because siraYaz would write
// nothing for it.
bool Uretici::bosMu(int bolge, const Sira &s) const { return s.empty() || (s.size() == 1 && devamMi(bolge, s[0])); }

void Uretici::siraYaz(int bolge, const Sira &sira, int g) {
    const Bolge &b = akis_.bolgeler[size_t(bolge)];
    for (const Deyim &d : sira) {
        if (devamMi(bolge, d))
            continue;
        switch (d.tur) {
        case Deyim::Dugum: eylemYaz(b.uclar[size_t(d.uc)], g); break;
        case Deyim::Kir: yz_.Satir(g, yz_.Kir()); break;
        case Deyim::Surdur: yz_.Satir(g, yz_.Surdur()); break;
        case Deyim::Eger:
        case Deyim::Onde:
        case Deyim::Sonda: kosulluYaz(bolge, d, g); break;
        case Deyim::Sonsuz:
            yz_.Satir(g, yz_.y.sonsuz);
            blokYaz(bolge, d.a, g + 1);
            yz_.BlokSonu(g);
            break;
        }
    }
}

// An if, or a loop whose condition is a decision's.
void Uretici::kosulluYaz(int bolge, const Deyim &d, int g) {
    const int s = akis_.bolgeler[size_t(bolge)].uclar[size_t(d.uc)].sekil;
    const SahipKapsami sahip(yz_, s);
    QString y;
    if (d.tur == Deyim::Sonda) {
        const QString k = kosul(s, d.ters, y);
        // The test is offered in both senses, the opposite one built only if the writer asks. C
        // can end a do-while with the first, while Python has no such loop and needs a test to
        // break out.
        yz_.SondaYaz(
            g, k, y, [&](QString &yorum) { return kosul(s, !d.ters, yorum); },
            [&](int girinti) { blokYaz(bolge, d.a, girinti); });
        return;
    }
    if (d.tur == Deyim::Onde) {
        const QString k = kosul(s, d.ters, y);
        yz_.Satir(g, yz_.IkenBasi(k, y));
        blokYaz(bolge, d.a, g + 1);
        yz_.BlokSonu(g);
        return;
    }
    QString k = kosul(s, false, y);
    Sira evet = bosMu(bolge, d.a) ? Sira() : d.a, hayir = bosMu(bolge, d.b) ? Sira() : d.b;
    // With code on the "no" side alone, the condition is negated and the sides swapped: "if k,
    // nothing, else X" becomes "if not k, X" and no else is written. When both sides are empty the
    // condition stays as it is.
    if (evet.empty() && !hayir.empty()) {
        k = kosul(s, true, y);
        std::swap(evet, hayir);
    }
    yz_.Satir(g, yz_.EgerBasi(k, y));
    blokYaz(bolge, evet, g + 1);
    if (!hayir.empty()) {
        yz_.Satir(g, yz_.y.degilse);
        blokYaz(bolge, hayir, g + 1);
    }
    yz_.BlokSonu(g);
}

void Uretici::blokYaz(int bolge, const Sira &sira, int g) {
    const SahipKapsami govde(yz_, -1);
    yz_.Blok(g, [&](int girinti) { siraYaz(bolge, sira, girinti); });
}

void Uretici::bolgeYaz(int bolge, int g) { bolgeYaz(bolge, akis_.bolgeler[size_t(bolge)].giris, g); }
// The region from one of its nodes on: structured when its links nest, else the part
// that does not nest as labels or states and the rest after it as it comes.
void Uretici::bolgeYaz(int bolge, int giris, int g) {
    // A copy, since giris is changed for this attempt while akis_ has to keep the region as built:
    // makineYaz reads it again, and later calls may enter it elsewhere.
    Bolge b = akis_.bolgeler[size_t(bolge)];
    b.giris = giris;
    Sira sira;
    if (BolgeyiYapilandir(b, sira)) {
        siraYaz(bolge, sira, g);
        return;
    }
    makineYaz(bolge, giris, g);
}

// Links that form no loop of the language. Shapes are labelled (and numbered as states) by
// their index; a jump to a way out is written as that way out.
void Uretici::makineYaz(int bolge, int giris, int g) {
    const Bolge &b = akis_.bolgeler[size_t(bolge)];
    const Bolum bolum = BolumAyir(b, giris);
    // These nodes come before the tangled part and are written straight, in order. If no tangled
    // part follows, bolum.bas is a way out and ends the region.
    for (int u : bolum.once)
        eylemYaz(b.uclar[size_t(u)], g);
    yz_.Satir(g, yz_.Yorum(QStringLiteral("bu bölümün bağlantıları iç içe bir yapı kurmuyor: ") + yz_.y.makineAdi));
    if (bolum.sira.empty()) {
        sonYaz(b.uclar[size_t(bolum.bas)], g);
        return;
    }
    // The last callback goes back to bolgeYaz from bolum.cikis on, so what follows the tangled
    // part gets its own chance to be structured. The callbacks refer to bolum and must be used
    // during this call.
    yz_.ParcaYaz(g, {b, bolum.sira, bolum.cikis, [&](const Uc &u, int girinti) { eylemYaz(u, girinti); },
                     [&](int s, QString &yorum) { return kosul(s, false, yorum); },
                     [&](const Uc &u, int girinti) { sonYaz(u, girinti); },
                     [&](int girinti) { bolgeYaz(bolge, bolum.cikis, girinti); }});
}

QString Uretici::dosya() {
    const QString baslik =
        QStringLiteral(
            "Orvanta akış diyagramından üretildi. Her satırın yorumundaki sayı, o satırı veren şeklin "
            "numarasıdır. Sayılar \"%1\" ondalık ayracıyla ve 15 anlamlı basamakla okunup yazılır, "
            "orvanta-cli run gibi.")
            .arg(yerel_.decimalPoint());
    // The names and the count of temporaries grow while the code is written, so this comes last.
    return yz_.DosyaYaz({skalerler_, diziler_, baslik, yerel_.decimalPoint(), araSayisi_, makine_});
}

namespace {

std::unique_ptr<Yazici> yaziciYap(KodDili dil) { return dil == KodDili::C ? CYaziciYap() : PythonYaziciYap(); }

// The marks taken out of the file, each line's shapes noted.
IzliKod isaretleriAyikla(const QString &isaretli, size_t sekilSayisi, const QString &programBasligi) {
    // Copies the text without its marks and notes, per shape, the zero-based lines where its mark
    // stood. A mark is a start character, the shape's number and an end character; with 3 between
    // them on the second line, sekilSatirlari[3] gets 1.
    IzliKod k;
    k.sekilSatirlari.resize(sekilSayisi);
    k.metin.reserve(isaretli.size());
    int no = 0;
    for (const QStringView satir : QStringView(isaretli).tokenize(u'\n')) {
        // The line break goes before a line and not after it, so the result ends with one exactly
        // when the input did.
        if (no > 0)
            k.metin += u'\n';
        const qsizetype bas = k.metin.size();
        qsizetype i = 0;
        for (qsizetype isaret; (isaret = satir.indexOf(kIsaretBasi, i)) >= 0;) {
            const qsizetype son = satir.indexOf(kIsaretSonu, isaret);
            bool sayi = false;
            const int sekil = son > isaret ? satir.sliced(isaret + 1, son - isaret - 1).toInt(&sayi) : -1;
            // No end character, no number, or a number outside the shapes: the start character is
            // kept as ordinary text and the search goes on right after it.
            if (!sayi || sekil < 0 || size_t(sekil) >= sekilSayisi) {
                k.metin += satir.sliced(i, isaret + 1 - i);
                i = isaret + 1;
                continue;
            }
            k.metin += satir.sliced(i, isaret - i);
            std::vector<int> &sekilinki = k.sekilSatirlari[size_t(sekil)];
            // Line numbers only grow, so a look at the last entry is enough to keep a line with
            // two marks of one shape from being listed twice.
            if (sekilinki.empty() || sekilinki.back() != no)
                sekilinki.push_back(no);
            i = son + 1;
        }
        k.metin += satir.sliced(i);
        // Compared after the marks are gone, as a mark in the line would spoil the match. The
        // first matching line wins.
        if (k.programSatiri < 0 && QStringView(k.metin).sliced(bas) == programBasligi)
            k.programSatiri = no;
        ++no;
    }
    return k;
}

}  // namespace

QString KodUret(const Nesneler &nesneler, KodDili dil, const QLocale &yerel, KodBicimi bicim) {
    // Uretici keeps a reference to the writer, so the writer is made first and outlives it.
    const std::unique_ptr<Yazici> yazici = yaziciYap(dil);
    return Uretici(nesneler, *yazici, yerel).Uret(bicim);
}

IzliKod IzliKodUret(const Nesneler &nesneler, KodDili dil, const QLocale &yerel, KodBicimi bicim) {
    const std::unique_ptr<Yazici> yazici = yaziciYap(dil);
    // Has to be set before Uret runs, since the marks are part of the text that it returns.
    yazici->izle = true;
    const QString isaretli = Uretici(nesneler, *yazici, yerel).Uret(bicim);
    // The heading is passed through the same writer's Yorum, so that it has the comment form of
    // the chosen language and can equal a line of the file.
    return isaretleriAyikla(isaretli, nesneler.size(), yazici->Yorum(Yazici::ProgramBasligi()));
}

}  // namespace orvanta
