#include "cli/Cli.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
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
