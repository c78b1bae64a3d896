// SPDX-License-Identifier: GPL-3.0-or-later
// The picture export of orvanta-cli as a program of its own: orvanta-cli hands `export` over
// to it, so that only pictures load Qt Gui.
#include "app/QtIletileri.h"
#include "cli/Cli.h"

#include <QGuiApplication>

int main(int argc, char *argv[]) {
    // Pictures are drawn without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // It speaks for orvanta-cli, which handed it the command.
    orvanta::QtIletileriniSuz("orvanta-cli");
    QGuiApplication uygulama(argc, argv);
    return orvanta::CliProgrami(uygulama, argc, argv);
}
