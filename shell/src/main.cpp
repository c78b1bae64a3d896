#include "editor/Diyaloglar.h"
#include "model/Durum.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));

    // Every text the program shows is Turkish, the file dialogs' own words included.
    QTranslator qtCevirisi;
    if (qtCevirisi.load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtCevirisi);

    orvanta::Durum durum;
    orvanta::QtDiyaloglar diyaloglar;
    QStringList komutSatiri = QApplication::arguments();
    komutSatiri.removeFirst();

    orvanta::frmMain anaPencere(durum, diyaloglar, komutSatiri);
    anaPencere.Form_Load();
    anaPencere.show();
    return QApplication::exec();
}
