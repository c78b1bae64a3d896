// SPDX-License-Identifier: GPL-3.0-or-later
#include "dil/Islecler.h"

#include "model/Metin.h"

#include <algorithm>

namespace orvanta {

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

bool IslecGecerli(QStringView metin, QChar islec) {
    return IslecGecerliYerde(metin, KarakterYeri(metin, islec.unicode()));
}

bool IslecGecerliYerde(QStringView metin, qsizetype yer) {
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

}  // namespace orvanta
