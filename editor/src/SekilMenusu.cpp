// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/SekilMenusu.h"

#include "model/Nesne.h"

#include <QAction>

namespace orvanta {

// Builds the popup menu for a shape, with three checkable link entries and two plain commands. The
// check marks are the only store of pending links here: Bekleyenler reads them and Isaretle sets
// them again. TipeGoreAyarla has to run for the shape's type before the two type-bound entries can
// be chosen, since they start disabled.
SekilMenusu::SekilMenusu(QWidget *ust) : QMenu(ust) {
    setObjectName(QStringLiteral("myPopUP"));
    const auto oge = [this](const char *ad, const QString &baslik, bool isaretli) {
        QAction *eylem = addAction(baslik);
        eylem->setObjectName(QString::fromLatin1(ad));
        eylem->setToolTip(baslik);
        // This only lets the entry carry a check mark; it starts unchecked.
        eylem->setCheckable(isaretli);
        return eylem;
    };
    link_ = oge("Link", QStringLiteral("Nesneyi Bağla"), true);
    falseLink_ = oge("FalseLink", QStringLiteral("Yanlışsa Bağla"), true);
    loopInLink_ = oge("LoopInLink", QStringLiteral("Döngü İçini Bağla"), true);
    addSeparator();
    delete_ = oge("Delete", QStringLiteral("Nesneyi Sil"), false);
    clsLinks_ = oge("ClsLinks", QStringLiteral("Tüm Bağlarını Temizle"), false);
    falseLink_->setEnabled(false);
    loopInLink_->setEnabled(false);
}

QAction *SekilMenusu::Eylem(BagOgesi oge) const {
    switch (oge) {
    case BagOgesi::Link: return link_;
    case BagOgesi::FalseLink: return falseLink_;
    case BagOgesi::LoopInLink: return loopInLink_;
    }
    // Reached only by a value outside the enumeration.
    return link_;
}

std::optional<BagOgesi> SekilMenusu::BagOgesiOlarak(const QAction *eylem) const {
    if (!eylem)
        return std::nullopt;
    // Searching through Eylem keeps the pairing of entry and action in one place. The delete and
    // clear actions match none and give nullopt.
    for (const BagOgesi oge : {BagOgesi::Link, BagOgesi::FalseLink, BagOgesi::LoopInLink})
        if (eylem == Eylem(oge))
            return oge;
    return std::nullopt;
}

// Changes only what can be chosen. A check mark on an entry that gets disabled stays and is still
// reported by Bekleyenler.
void SekilMenusu::TipeGoreAyarla(int tip) {
    loopInLink_->setEnabled(tip == Dongu);
    falseLink_->setEnabled(tip == Karar);
}

BekleyenBaglar SekilMenusu::Bekleyenler() const {
    return {link_->isChecked(), falseLink_->isChecked(), loopInLink_->isChecked()};
}

// setChecked emits toggled on a change but not triggered, so restoring marks does not look like a
// user's choice.
void SekilMenusu::Isaretle(const BekleyenBaglar &bekleyen) {
    link_->setChecked(bekleyen.Link);
    falseLink_->setChecked(bekleyen.FalseLink);
    loopInLink_->setChecked(bekleyen.LoopInLink);
}

}  // namespace orvanta
