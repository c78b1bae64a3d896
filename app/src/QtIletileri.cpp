// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtIletileri.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace orvanta {
namespace {

const char *programAdi = "orvanta";
QtMessageHandler oncekiIsleyici = nullptr;

// Messages that explain a failure, by the start of their text, and our line for each.
struct Ceviri {
    const char *baslangic;
    const char *satir;
};
constexpr Ceviri kCeviriler[] = {
    {"libpng error: Write Error", "resim dosyaya yazılamadı (disk dolu ya da yazılamıyor)"},
    {"libpng error:", "PNG resmi yazılamadı"},
};

// Qt's abort when no platform plugin can start: there is no display.
constexpr char kEkranYok[] = "no Qt platform plugin could be initialized";

void satirYaz(const QString &metin) {
    const QByteArray satir = QStringLiteral("%1: %2\n").arg(QString::fromUtf8(programAdi), metin).toUtf8();
    std::fputs(satir.constData(), stderr);
    std::fflush(stderr);
}

void isleyici(QtMsgType tur, const QMessageLogContext &baglam, const QString &ileti) {
    if (tur == QtFatalMsg && ileti.contains(QLatin1String(kEkranYok))) {
        satirYaz(QStringLiteral("pencere açılamadı: ekran bulunamadı (DISPLAY ya da WAYLAND_DISPLAY)"));
        std::_Exit(2);
    }
    const QByteArray metin = ileti.toUtf8();
    for (const Ceviri &c : kCeviriler) {
        if (metin.startsWith(c.baslangic)) {
            satirYaz(QString::fromUtf8(c.satir));
            return;
        }
    }
    // A fatal message still aborts as Qt would, with its text for the bug report.
    if (tur == QtFatalMsg || qEnvironmentVariableIntValue("ORVANTA_QT_ILETILERI") == 1) {
        if (oncekiIsleyici)
            oncekiIsleyici(tur, baglam, ileti);
        else
            std::fputs((metin + '\n').constData(), stderr);
    }
}

}  // namespace

void QtIletileriniSuz(const char *program) {
    programAdi = program;
    oncekiIsleyici = qInstallMessageHandler(isleyici);
}

}  // namespace orvanta
