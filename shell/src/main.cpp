#include "editor/Diyaloglar.h"
#include "model/Durum.h"
#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));

    orvanta::Durum durum;
    orvanta::QtDiyaloglar diyaloglar;
    QStringList komutSatiri = QApplication::arguments();
    komutSatiri.removeFirst();

    orvanta::frmMain anaPencere(durum, diyaloglar, komutSatiri);
    anaPencere.Form_Load();
    anaPencere.show();
    return QApplication::exec();
}
