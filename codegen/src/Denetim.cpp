/*
 * Checks a diagram without running it and returns the warnings sorted by shape. Denetci first
 * looks at the links alone: targets, reachability and whether loop bodies lead back. It then reads
 * each shape's text by its type, collecting the names that are read and written while reporting
 * problems in single expressions. Names are compared only after the last shape, so the order of
 * shapes and the paths between them play no part in that check.
 */
#include "codegen/Denetim.h"

#include "SekilMetni.h"
#include "codegen/IfadeAgaci.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace orvanta {
namespace {

class Denetci {
public:
    // Keeps a reference to the diagram, which must outlive the object.
    Denetci(const Nesneler &n, const QLocale &yerel) : n_(n), yerel_(yerel), sayi_(SekilSayisi(n)) {}

    std::vector<Uyari> Denetle() {
        // A wrong first shape is reported and the other checks still run. An empty diagram returns
        // right after, since the later checks index shape 0.
        if (sayi_ == 0 || n_[0].Tip != BaslaDur)
            ekle(sayi_ == 0 ? -1 : 0, UyariTuru::BaslangicYok,
                 QStringLiteral("başlangıç nesnesi yok: ilk yerleştirilen nesne (0) bir Başla/Dur şekli olmalı"));
        if (sayi_ == 0)
            return std::move(uyarilar_);
        baglantilar();
        ulasilabilirlik();
        donguler();
        metinler();
        // The stable sort keeps the order of the checks among the warnings of one shape.
        std::stable_sort(uyarilar_.begin(), uyarilar_.end(),
                         [](const Uyari &a, const Uyari &b) { return a.sekil < b.sekil; });
        return std::move(uyarilar_);
    }

private:
    void ekle(int sekil, UyariTuru tur, const QString &aciklama) { uyarilar_.push_back({sekil, tur, aciklama}); }

    // The shape a link names, -1 for none, -2 for a value past the diagram (the spare slot too).
    int hedef(int bag) const {
        // With 4 shapes, 3 stays 3, while 4 and -5 both give -2. Keeping -1 apart lets a missing
        // link and a bad one get different warnings.
        if (bag == -1)
            return -1;
        return bag >= 0 && bag < sayi_ ? bag : -2;
    }
    bool dalli(int s) const { return n_[size_t(s)].Tip == Karar || n_[size_t(s)].Tip == Dongu; }
    std::vector<int> ardillar(int s) const {
        std::vector<int> v;
        // Dal counts only for decisions and loops; on other shapes its value is ignored.
        for (int t : {hedef(n_[size_t(s)].Sonraki), dalli(s) ? hedef(n_[size_t(s)].Dal) : -1})
            if (t >= 0)
                v.push_back(t);
        return v;
    }
    // Marks what can be reached from bas, following both branches of a decision and both links of
    // a loop. bas itself is expanded even when it is a terminal.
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

    void baglantilar() {
        for (int s = 0; s < sayi_; ++s) {
            const Nesne &x = n_[size_t(s)];
            // Shape 0 is a terminal too but needs a next link, so it is not exempt.
            const bool dur = x.Tip == BaslaDur && s != 0;
            // One warning per shape, even when both links are bad.
            if (hedef(x.Sonraki) == -2 || (dalli(s) && hedef(x.Dal) == -2))
                ekle(s, UyariTuru::BagDisarida,
                     QStringLiteral("bir bağlantısı diyagramda olmayan bir nesneyi gösteriyor"));
            if (!dur && hedef(x.Sonraki) == -1)
                ekle(s, UyariTuru::SonrakiYok,
                     x.Tip == Dongu ? QStringLiteral("döngüden sonra gidilecek nesneye bağlı değil")
                                    : QStringLiteral("sonraki nesneye bağlı değil: program burada biter"));
            if (x.Tip == Karar && hedef(x.Dal) == -1)
                ekle(s, UyariTuru::YanlisDaliYok, QStringLiteral("koşul yanlış olduğunda gidilecek dal yok"));
        }
    }

    void ulasilabilirlik() {
        const std::vector<char> g = ulasilan(0);
        bool durVar = false;
        // Starts at 1 because the search begins at shape 0, which is therefore always reached.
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
        // Without a start terminal the missing start has already been reported.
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
            // A target past the diagram was already reported with the links.
            if (govde < 0)
                continue;
            // One path back is enough; other paths may leave the loop. The search stops at
            // terminals, and a Dal that names the loop itself counts as returning.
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

    // The name as the variable table keys it, for the written-before-read check: an array
    // by its name, anything else as written.
    static QString anahtar(const QString &ad) {
        const QString k = BosluklariKirp(ad).toString();
        // "A(3)" and "A(i+1)" both become "A()", so a write to one element covers reads of all of
        // them. A text that starts with "(" has no name before it and stays as it is.
        const qsizetype a = k.indexOf(u'(');
        return a > 0 && k.indexOf(u')') > a ? k.left(a) + QStringLiteral("()") : k;
    }

    // Visits both children of every node, so a group's inner expression and both readings of a
    // Secim are covered. Arrays get "()" to match anahtar.
    void adlariTopla(const IfadeAgaci &a, int k, int sekil) {
        if (k < 0)
            return;
        const IfadeDugumu &d = a[k];
        if (d.tur == DugumTuru::Degisken)
            okunan_.push_back({sekil, d.ad});
        if (d.tur == DugumTuru::Eleman)
            okunan_.push_back({sekil, d.ad + QStringLiteral("()")});
        adlariTopla(a, d.sol, sekil);
        adlariTopla(a, d.sag, sekil);
    }

    void ifadeOku(int sekil, const QString &ifade) {
        const IfadeAgaci a = IfadeyiCozumle(ifade, yerel_);
        // Names are collected before the grouping check, which returns early when both readings
        // agree.
        adlariTopla(a, a.kok, sekil);
        const std::optional<GruplamaFarki> f = GruplamaFarkiBul(ifade, yerel_);
        if (!f)
            return;
        const auto deger = [&](const std::optional<double> &v) {
            return v ? QStringLiteral(" = ") + SayiyiMetneCevir(*v, yerel_) : QString();
        };
        ekle(sekil, UyariTuru::Gruplama,
             QStringLiteral("%1 bu dilde %2%3 olarak hesaplanır; %4%5 için parantez kullanın")
                 .arg(BosluklariKirp(ifade).toString(), f->dilde, deger(f->dildeDeger), f->olagan,
                      deger(f->olaganDeger)));
    }
    // An array target writes the array but reads its index: "A(i)" records "A()" as written and i
    // as read.
    void adYaz(int sekil, const QString &ad) {
        yazilan_.insert(anahtar(ad));
        const qsizetype a = ad.indexOf(u'('), b = ad.indexOf(u')');
        if (a >= 0 && b > a)
            ifadeOku(sekil, ad.mid(a + 1, b - a - 1));
    }

    void metinler() {
        for (int s = 0; s < sayi_; ++s) {
            const QString &m = n_[size_t(s)].Icerik;
            switch (n_[size_t(s)].Tip) {
            case Islem:
                // Lines that AtamayiAyir cannot split are skipped.
                for (const QString &satir : m.split(QStringLiteral("\r\n")))
                    if (const std::optional<AtamaParcalari> a = AtamayiAyir(satir)) {
                        adYaz(s, a->ad);
                        ifadeOku(s, a->ifade);
                    }
                break;
            case VeriGirisi:
                // Splitting an empty text gives one empty item, which would be recorded as a
                // written name.
                if (!m.isEmpty())
                    for (const QString &ad : m.split(u','))
                        adYaz(s, ad);
                break;
            case Cikti:
                // An item that starts with a quote is text and reads no names. In "a, 'b" the
                // second item starts with a blank, so it gets the warning.
                for (const QString &oge : m.split(u',')) {
                    if (oge.startsWith(u'\''))
                        continue;
                    if (BosluklariKirp(oge).startsWith(u'\''))
                        ekle(s, UyariTuru::CiktiBoslugu,
                             QStringLiteral("«%1»: ' işaretinden önceki boşluk yüzünden metin değil, ifade olarak "
                                            "hesaplanır")
                                 .arg(oge));
                    else
                        ifadeOku(s, oge);
                }
                break;
            case Karar: kosulOku(s, m); break;
            case Dongu: donguOku(s, m); break;
            default: break;
            }
        }
        // One warning per shape and name, however often the shape reads it. The line break in the
        // key keeps shape 1 with "2x" apart from shape 12 with "x".
        QSet<QString> bildirilen;
        for (const auto &[s, ad] : okunan_)
            if (!yazilan_.contains(ad) && !bildirilen.contains(QString::number(s) + u'\n' + ad)) {
                bildirilen.insert(QString::number(s) + u'\n' + ad);
                QString gorunen = ad;
                if (gorunen.endsWith(QStringLiteral("()")))
                    gorunen.chop(2);
                ekle(s, UyariTuru::DegerVerilmemis,
                     QStringLiteral("«%1» okunuyor ama hiçbir nesne ona değer vermiyor").arg(gorunen));
            }
    }

    void kosulOku(int s, const QString &m) {
        if (const std::optional<KosulParcalari> k = KosuluAyir(m)) {
            ifadeOku(s, k->sol);
            ifadeOku(s, k->sag);
            return;
        }
        // Without a comparison the whole text is taken as one name, unless it is empty or a
        // number.
        const QString t = BosluklariKirp(m).toString();
        if (!t.isEmpty() && !MetniSayiyaCevir(t, yerel_))
            okunan_.push_back({s, anahtar(t)});
    }

    void donguOku(int s, const QString &m) {
        const std::optional<DonguParcalari> d = DonguyuAyir(m);
        if (!d) {
            ekle(s, UyariTuru::DonguMetni,
                 QStringLiteral("döngü ifadesi ad=başlangıç,sınır,adım biçiminde değil: döngü çalışmaz"));
            return;
        }
        const QStringList &parcalar = d->sinirlar;
        // The loop itself gives its variable a value, so reads of it elsewhere are covered.
        adYaz(s, d->ad);
        for (int k = 0; k < 3; ++k)
            ifadeOku(s, parcalar[k]);
        // Only a step that converts directly to a number is tested; an expression is not evaluated
        // here.
        const std::optional<double> adim = MetniSayiyaCevir(parcalar[2], yerel_);
        if (adim && *adim == 0)
            ekle(s, UyariTuru::DonguMetni, QStringLiteral("adım sıfır: döngü çalışmaz"));
    }

    const Nesneler &n_;
    const QLocale yerel_;
    const int sayi_;
    std::vector<Uyari> uyarilar_;
    // Shape and name of each read, repeats included, held until every write is known.
    std::vector<std::pair<int, QString>> okunan_;
    QSet<QString> yazilan_;
};

}  // namespace

std::vector<Uyari> DiyagramiDenetle(const Nesneler &nesneler, const QLocale &yerel) {
    return Denetci(nesneler, yerel).Denetle();
}

}  // namespace orvanta
