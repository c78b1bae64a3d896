#include "cli/Cli.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[]) {
    // Only pictures need the graphics platform; the other commands stay on Qt Core, so
    // nothing of a display is looked for or reported on.
    std::unique_ptr<QCoreApplication> uygulama;
    if (argc > 1 && std::strcmp(argv[1], "export") == 0) {
        // Pictures are drawn without a display unless the caller chose a platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        uygulama = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        uygulama = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList argumanlar = QCoreApplication::arguments();
    argumanlar.removeFirst();

    QTextStream girdi(stdin);
    QTextStream cikti(stdout);
    QTextStream hata(stderr);
    for (QTextStream *akis : {&girdi, &cikti, &hata})
        akis->setEncoding(QStringConverter::Utf8);
    const int durum = orvanta::CliCalistir(argumanlar, girdi, cikti, hata);
    cikti.flush();
    hata.flush();
    return durum;
}
