/*
 * Cuts the text of assignments, counting loops and conditions into parts by plain searches for
 * separators, giving an empty optional when one is missing. Assignments and loops share one split
 * at "=". Empty names and expressions are passed on, so callers must check the parts themselves.
 */
#include "SekilMetni.h"

#include "model/Metin.h"

namespace orvanta {
namespace {

// The text between the first "=" and a second one (or the end).
std::optional<std::pair<QString, QString>> esittenBol(const QString &metin) {
    const qsizetype esit = metin.indexOf(u'=');
    if (esit < 0)
        return std::nullopt;
    const qsizetype ikinci = metin.indexOf(u'=', esit + 1);
    // For "x=1=2" the signs are at 1 and 3, so one character is taken and the value is "1"; a
    // length of -1 takes the rest. Spaces around both parts are kept.
    return std::make_pair(metin.left(esit), metin.mid(esit + 1, ikinci < 0 ? -1 : ikinci - esit - 1));
}

}  // namespace

std::optional<AtamaParcalari> AtamayiAyir(const QString &satir) {
    const auto p = esittenBol(satir);
    if (satir.isEmpty() || !p)
        return std::nullopt;
    return AtamaParcalari{p->first, p->second};
}

std::optional<DonguParcalari> DonguyuAyir(const QString &metin) {
    const auto p = esittenBol(metin);
    if (!p)
        return std::nullopt;
    // Splitting is by comma alone, and extra parts are dropped: "i=1,10,2,5" keeps 1, 10 and 2. An
    // empty bound still counts as a part.
    const QStringList parcalar = BosluklariKirp(p->second).toString().split(u',');
    if (parcalar.size() < 3)
        return std::nullopt;
    return DonguParcalari{p->first, parcalar.mid(0, 3)};
}

std::optional<KosulParcalari> KosuluAyir(const QString &metin) {
    // Two-character signs must come first, or "a<=b" would be cut at "<" and leave "=b" on the
    // right. This order outranks position: "a=b<c" is cut at "<", giving "a=b" and "c".
    for (QStringView isaret : {u"<=", u">=", u"<>", u">", u"<", u"="}) {
        const qsizetype yer = metin.indexOf(isaret);
        if (yer >= 0)
            return KosulParcalari{metin.left(yer), isaret.toString(), metin.mid(yer + isaret.size())};
    }
    return std::nullopt;
}

}  // namespace orvanta
