// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>
// Tests that draw or print themselves need the Gui application; built so for them.
#ifdef ORVANTA_GTEST_GUI
#include <QGuiApplication>
using TestUygulamasi = QGuiApplication;
#else
using TestUygulamasi = QCoreApplication;
#endif

int main(int argc, char **argv) {
    TestUygulamasi uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
