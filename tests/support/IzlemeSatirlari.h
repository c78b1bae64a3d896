// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/frmWatch.h"

#include <QStringList>
#include <QTableWidget>

namespace orvanta {

// The watch grid's rows as the user reads them: "name=value".
inline QStringList IzlemeSatirlari(const frmWatch &izleme) {
    QStringList s;
    const QTableWidget *t = izleme.Izgara();
    for (int r = 0; r < t->rowCount(); ++r)
        s << t->item(r, 0)->text() + u'=' + t->item(r, 1)->text();
    return s;
}

}  // namespace orvanta
