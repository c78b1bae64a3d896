// SPDX-License-Identifier: GPL-3.0-or-later
#include "codegen/Anlatim.h"

#include <QStringList>
#include <vector>

namespace orvanta {

namespace {

QString tekSatir(const QString &metin) {
    QString s = metin;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    return s;
}

// Which links a reader follows from a shape, in reading order: a loop's body before what
// follows it, a decision's true branch before its false one.
std::vector<int> izlenenler(const Nesneler &nesneler, int i) {
    const Nesne &n = nesneler[size_t(i)];
    const auto hedef = [&nesneler](int bag) {
        const int h = BagHedefi(nesneler, bag);
        return h < SekilSayisi(nesneler) ? h : -1;
    };
    switch (n.Tip) {
    case Dongu: return {hedef(n.Dal), hedef(n.Sonraki)};
    case Karar: return {hedef(n.Sonraki), hedef(n.Dal)};
    case BaslaDur:
        if (i != 0)
            return {};
        [[fallthrough]];
    default: return {hedef(n.Sonraki)};
    }
}

}  // namespace

QString DiyagramiAnlat(const Nesneler &nesneler) {
    const int sayi = SekilSayisi(nesneler);
    if (sayi == 0)
        return QStringLiteral("Diyagram boş.\n");

    // Numbers in reading order: a walk from the start, then from each shape left over.
    std::vector<int> numara(size_t(sayi), 0);
    std::vector<int> sira;
    sira.reserve(size_t(sayi));
    int ulasilan = 0;  // how many the start reaches
    const bool baslaVar = nesneler[0].Tip == BaslaDur;
    for (int kok = baslaVar ? 0 : -1; kok < sayi; ++kok) {
        if (kok < 0 || numara[size_t(kok)] != 0)
            continue;
        std::vector<int> yigin{kok};
        while (!yigin.empty()) {
            const int i = yigin.back();
            yigin.pop_back();
            if (i < 0 || numara[size_t(i)] != 0)
                continue;
            sira.push_back(i);
            numara[size_t(i)] = int(sira.size());
            const std::vector<int> sonrakiler = izlenenler(nesneler, i);
            for (auto it = sonrakiler.rbegin(); it != sonrakiler.rend(); ++it)
                yigin.push_back(*it);
        }
        if (kok == 0)
            ulasilan = int(sira.size());
    }

    // A link as its sentence names it: the number it goes to, and a way back as such.
    const auto bag = [&](int buNumara, int hedef) -> QString {
        if (hedef < 0)
            return QStringLiteral("bağ yok");
        const int m = numara[size_t(hedef)];
        if (m > buNumara)
            return QString::number(m);
        if (nesneler[size_t(hedef)].Tip == Dongu)
            return QStringLiteral("%1 numaralı döngüye döner").arg(m);
        return QStringLiteral("%1 numaraya geri döner").arg(m);
    };

    QString metin;
    if (!baslaVar)
        metin += QStringLiteral("Başla şekli yok; şekiller sırayla:\n");
    for (int k = 0; k < int(sira.size()); ++k) {
        if (baslaVar && k == ulasilan)
            metin += QStringLiteral("Başla'dan ulaşılmayan şekiller:\n");
        const int i = sira[size_t(k)];
        const int no = k + 1;
        const Nesne &n = nesneler[size_t(i)];
        const std::vector<int> hedefler = izlenenler(nesneler, i);
        const QString yazi = tekSatir(n.Icerik);
        QString cumle;
        switch (n.Tip) {
        case BaslaDur: cumle = i == 0 ? QStringLiteral("Başla") : QStringLiteral("Dur"); break;
        case Dongu:
            cumle = QStringLiteral("Döngü %1: içinde %2; bitince %3")
                        .arg(yazi, hedefler[0] < 0 ? QStringLiteral("şekil yok") : bag(no, hedefler[0]),
                             bag(no, hedefler[1]));
            break;
        case Karar:
            cumle =
                QStringLiteral("Karar %1: evetse %2, hayırsa %3").arg(yazi, bag(no, hedefler[0]), bag(no, hedefler[1]));
            break;
        default: cumle = SekilTipiAdi(n.Tip) + QStringLiteral(": ") + yazi; break;
        }
        // What follows a plain step is told only when it is not the next sentence.
        if (n.Tip != Dongu && n.Tip != Karar && !hedefler.empty()) {
            const int h = hedefler[0];
            if (h < 0)
                cumle += QStringLiteral("; sonrası bağlı değil");
            else if (numara[size_t(h)] != no + 1)
                cumle += QStringLiteral("; sonra ") + bag(no, h);
        }
        metin += QStringLiteral("%1. %2.\n").arg(no).arg(cumle);
    }
    return metin;
}

}  // namespace orvanta
