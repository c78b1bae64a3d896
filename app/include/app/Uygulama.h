// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace orvanta {

// The reverse-DNS id: the desktop entry's file name and the AppStream id.
inline constexpr char kMasaustuKimligi[] = "org.orvanta.Orvanta";

// Application and organisation "Orvanta" (per-user data paths hang on them), the version and
// the desktop id, set once by both programs' mains.
void UygulamayiTanit(QCoreApplication &uygulama);

// The program version as the command lines print it: "9.3.1".
QString ProgramSurumu();

}  // namespace orvanta
