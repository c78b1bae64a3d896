// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace orvanta {

// The about box "ZEV Hakkında"; made afresh each time it is shown.
class frmHelp final : public QDialog {
    Q_OBJECT

public:
    frmHelp(QWidget *sahip, const QString &surumMetni);
    static QString HakkindaMetni(const QString &surumMetni);
};

}  // namespace orvanta
