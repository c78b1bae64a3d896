// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Uygulama.h"

#include <QVariant>

namespace orvanta {

QString ProgramSurumu() { return QStringLiteral(ORVANTA_SURUM); }

void UygulamayiTanit(QCoreApplication &uygulama) {
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationVersion(ProgramSurumu());
    // The desktop file name belongs to QGuiApplication; setting it as a property reaches its
    // setter in the window program and costs the headless one no link to Qt Gui.
    uygulama.setProperty("desktopFileName", QString::fromLatin1(kMasaustuKimligi));
}

}  // namespace orvanta
