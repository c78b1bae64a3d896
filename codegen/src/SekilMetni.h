#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvanta {

// The parts of a shape's text as the executors cut them, for the generator and lint alike.

// name "=" expression, the expression ending at a second "=".
struct AtamaParcalari {
    QString ad;
    QString ifade;
};
std::optional<AtamaParcalari> AtamayiAyir(const QString &satir);

// name "=" start "," limit "," step; empty unless there are three bounds.
struct DonguParcalari {
    QString ad;
    QStringList sinirlar;  // the first three parts
};
std::optional<DonguParcalari> DonguyuAyir(const QString &metin);

// The first comparison of the fixed order that occurs, at its first occurrence.
struct KosulParcalari {
    QString sol;
    QString isaret;
    QString sag;
};
std::optional<KosulParcalari> KosuluAyir(const QString &metin);

}  // namespace orvanta
