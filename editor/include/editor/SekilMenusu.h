// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/Duzenleme.h"

#include <QMenu>
#include <optional>

namespace orvanta {

// myPopUP, the popup menu of a shape: three link items whose check marks are the links
// waiting for a target, then "Nesneyi Sil" and "Tüm Bağlarını Temizle". Built once and kept.
class SekilMenusu final : public QMenu {
    Q_OBJECT

public:
    explicit SekilMenusu(QWidget *ust);

    QAction *Link() const { return link_; }
    QAction *FalseLink() const { return falseLink_; }
    QAction *LoopInLink() const { return loopInLink_; }
    QAction *Delete() const { return delete_; }
    QAction *ClsLinks() const { return clsLinks_; }

    QAction *Eylem(BagOgesi oge) const;
    // Which link item an action is; nothing for the other items and for no choice.
    std::optional<BagOgesi> BagOgesiOlarak(const QAction *eylem) const;

    // The loop and decision items are offered only on a shape of their kind.
    void TipeGoreAyarla(int tip);

    // The check marks read as waiting links, and written back.
    BekleyenBaglar Bekleyenler() const;
    void Isaretle(const BekleyenBaglar &bekleyen);

private:
    QAction *link_;
    QAction *falseLink_;
    QAction *loopInLink_;
    QAction *delete_;
    QAction *clsLinks_;
};

}  // namespace orvanta
