// SPDX-License-Identifier: GPL-3.0-or-later
// The whole diagram as one state machine.
#include "Uretici.h"
#include "interpreter/Calistirma.h"

#include <algorithm>

namespace orvanta {

void Uretici::makineyeGec() {
    makine_ = true;
    yz_.satirlar.clear();
    skalerler_.clear();
    diziler_.clear();
    kullanilan_.clear();
    araSayisi_ = 0;
}

// Where the run goes from shape kaynak along a link to hedef: the running loops decide
// at run time whether hedef begins their next round or finishes them (ov_git).
QString Uretici::gecis(int kaynak, int hedef) const {
    if (hedef < 0)
        return yz_.Cagri(QStringLiteral("ov_bag"), {QString::number(kaynak)});
    if (sekil(hedef).Tip == BaslaDur)
        return QStringLiteral("-1");
    // Only loop shapes are ever on the stack.
    return sekil(hedef).Tip == Dongu ? yz_.Cagri(QStringLiteral("ov_git"), {QString::number(hedef)})
                                     : QString::number(hedef);
}
// The first shape of a round runs whatever it is.
QString Uretici::ilkGecis(int hedef) const {
    return sekil(hedef).Tip == BaslaDur ? QStringLiteral("-1") : QString::number(hedef);
}

// The shapes the start reaches, in the order of their numbers.
std::vector<int> Uretici::makineSekilleri() const {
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
    return sekiller;
}

// One state's code, indented from 0, with the temporaries it needs.
MakineDurumu Uretici::durum(int sekil, int no, const QString &ad, const std::function<void()> &yaz) {
    araSayisi_ = 0;
    yz_.satirlar.clear();
    {
        const SahipKapsami sahip(yz_, sekil);
        yaz();
    }
    MakineDurumu d{no, ad, yz_.satirlar};
    if (araSayisi_ > 0)
        d.satirlar = yz_.AraBildirimi(araSayisi_, 0) + d.satirlar;
    return d;
}

// A loop shape is four states: it starts (its bounds once), a round begins, a round ends
// (what a link back to the loop's shape does) and the loop finishes.
void Uretici::donguDurumlari(int s, int basi, std::vector<MakineDurumu> &durumlar) {
    const Nesne &x = sekil(s);
    const int sonu = basi + 1, bitis = basi + 2;
    const QString ad = QStringLiteral("şekil %1").arg(s);
    const Yazim &y = yz_.y;
    std::optional<DonguBasi> b;
    durumlar.push_back(durum(s, s, ad, [&] {
        b = donguBasi(s, 0);
        if (!b)
            return;
        yz_.Satir(0, y.donguIt.arg(s).arg(sonu).arg(bitis));
        yz_.Satir(0, y.donguAta.arg(b->kur) + b->yorumu);
        yz_.Satir(0, yz_.Son(yazKodu(s, b->h, y.donguBas)));
        yz_.Satir(0, git(QString::number(basi)));
    }));
    if (!b)
        return;
    const int govde = BagHedefi(n_, x.Dal);
    durumlar.push_back(durum(s, basi, ad + QStringLiteral(": tur başlar"), [&] {
        if (govde < 0) {
            yz_.Satir(0, git(QString::number(bitis)) + QStringLiteral("  ") +
                             yz_.Yorum(QStringLiteral("döngünün gövdesi yok")));
            return;
        }
        yz_.Satir(0, yz_.TurBasi(s, y.ust, okuKodu(b->h), ilkGecis(govde), bitis));
    }));
    durumlar.push_back(durum(s, sonu, ad + QStringLiteral(": tur biter"), [&] {
        const QString oku = okuKodu(b->h);
        yz_.Satir(0, yz_.Son(yazKodu(s, b->h, yz_.TurIlerle(s, y.ust, oku))));
        yz_.Satir(0, git(QString::number(basi)));
    }));
    durumlar.push_back(durum(s, bitis, ad + QStringLiteral(": döngü biter"), [&] {
        yz_.Satir(0, y.ustCikar);
        yz_.Satir(0, git(gecis(s, BagHedefi(n_, x.Sonraki))));
    }));
}

// Every shape is a state, and a loop shape has three more. The stack of running loops is
// kept at run time, as the run keeps it, so that any nesting and any jump into or out of a
// loop body is what the run does, at any size.
void Uretici::makineProgramiYaz(bool istendi) {
    const auto bag = [&](int b) { return BagHedefi(n_, b); };
    const std::vector<int> sekiller = makineSekilleri();
    std::vector<MakineDurumu> durumlar;
    int yeni = int(n_.size());  // a loop shape's first extra state; the other two follow it
    for (int s : sekiller) {
        const Nesne &x = sekil(s);
        const QString ad = QStringLiteral("şekil %1").arg(s);
        if (x.Tip == Karar) {
            durumlar.push_back(durum(s, s, ad, [&] {
                QString y;
                const QString k = kosul(s, false, y);
                const QString evet = gecis(s, bag(x.Sonraki)), hayir = gecis(s, bag(x.Dal));
                yz_.Satir(0, yz_.y.kosulluGit.arg(k, evet, hayir) + y);
            }));
        } else if (x.Tip != Dongu) {
            durumlar.push_back(durum(s, s, ad, [&] {
                Uc u;
                u.sekil = s;
                eylemYaz(u, 0);
                yz_.Satir(0, git(gecis(s, bag(x.Sonraki))));
            }));
        } else {
            donguDurumlari(s, yeni, durumlar);
            yeni += 3;
        }
    }
    std::sort(durumlar.begin(), durumlar.end(),
              [](const MakineDurumu &a, const MakineDurumu &b) { return a.no < b.no; });

    yz_.satirlar.clear();
    const QString ilk = gecis(0, bag(n_[0].Sonraki));
    const QString aciklama =
        (istendi ? QString()
                 : QStringLiteral("diyagram iç içe bir yapı olarak yazılamayacak kadar büyük ya da derin: ")) +
        QStringLiteral("her şekil bir durum, çalışan döngüler çalışma sırasında bir yığında tutulur");
    if (durumlar.empty()) {
        // The start leads nowhere: the run ends at once.
        yz_.Satir(1, yz_.Yorum(aciklama));
        if (ilk != QStringLiteral("-1"))
            yz_.Satir(1, yz_.Son(ilk));
        yz_.Satir(1, yz_.Son(yz_.y.programSonu));
        return;
    }
    yz_.MakineYaz(durumlar, ilk, aciklama, int(n_.size()));
}

}  // namespace orvanta
