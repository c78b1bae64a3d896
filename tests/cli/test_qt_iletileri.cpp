// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's messages through the programs' handler: the ones that say nothing to the user are
// dropped, a libpng write error becomes our Turkish reason line, and nothing else of Qt's
// English reaches standard error.
#include "app/QtIletileri.h"

#include <QFile>
#include <QTemporaryFile>
#include <QtGlobal>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// What the messages write to standard error, caught in a file.
QByteArray hataAkisi(void (*yaz)()) {
    QTemporaryFile dosya;
    EXPECT_TRUE(dosya.open());
    std::fflush(stderr);
    const int eski = ::dup(STDERR_FILENO);
    ::dup2(dosya.handle(), STDERR_FILENO);
    yaz();
    std::fflush(stderr);
    ::dup2(eski, STDERR_FILENO);
    ::close(eski);
    QFile okunan(dosya.fileName());
    EXPECT_TRUE(okunan.open(QIODevice::ReadOnly));
    return okunan.readAll();
}

TEST(QtIletileri, YalnizKendiSatirlarimiz) {
    orvanta::QtIletileriniSuz("orvanta-cli");
    qunsetenv("ORVANTA_QT_ILETILERI");
    EXPECT_EQ(hataAkisi([] {
                  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'");
                  qWarning("libpng error: Write Error");
                  qWarning("qt.qpa.fonts: Populating font family aliases took 120 ms");
              }),
              QByteArray("orvanta-cli: resim dosyaya yazılamadı (disk dolu ya da yazılamıyor)\n"));
    // For whoever looks into Qt itself, the rest comes through when asked for.
    qputenv("ORVANTA_QT_ILETILERI", "1");
    EXPECT_TRUE(hataAkisi([] { qWarning("QStandardPaths: wrong permissions"); }).contains("QStandardPaths"));
    qunsetenv("ORVANTA_QT_ILETILERI");
}

}  // namespace
