// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main of a benchmark program: the Qt application it needs (App: QCoreApplication,
// QGuiApplication or QApplication), offscreen unless a platform is chosen, and the Turkish
// locale the students' programs are written in.
#include <QLocale>
#include <benchmark/benchmark.h>

template <typename App> int BenchAna(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
