// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window, as the user waits for it: from main() through the
// application object, start-up and the first paint of the canvas. Prints milliseconds.
#include "editor/Diyaloglar.h"
#include "editor/Tuval.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

class IlkBoyamaBekcisi final : public QObject {
    Q_OBJECT

public:
    explicit IlkBoyamaBekcisi(const QElapsedTimer &saat) : saat_(saat) {}
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Paint && !bitti_) {
            bitti_ = true;
            std::printf("ilk boyama: %.1f ms\n", double(saat_.nsecsElapsed()) / 1e6);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer &saat_;
    bool bitti_ = false;
};

}  // namespace

int main(int argc, char *argv[]) {
    QElapsedTimer saat;
    saat.start();
    QApplication uygulama(argc, argv);
    orvanta::Durum durum;
    orvanta::QtDiyaloglar diyaloglar;
    QStringList komutSatiri = QApplication::arguments();
    komutSatiri.removeFirst();
    orvanta::frmMain pencere(durum, diyaloglar, komutSatiri);
    IlkBoyamaBekcisi bekci(saat);
    pencere.Ekran()->installEventFilter(&bekci);
    pencere.Form_Load();
    pencere.show();
    return QApplication::exec();
}

#include "bench_baslangic.moc"
