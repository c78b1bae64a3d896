// SPDX-License-Identifier: GPL-3.0-or-later
// A large scale on a small screen: the offscreen screen of 800 × 600 pixels at a scale of
// 1.6 holds 500 × 375, less than the main window's designed size. Every window stays on the
// screen and the toolbars inside the main window.
#include "AnaPencereOrtami.h"
#include "editor/frmInputBox.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace orvanta;

class OlcekTesti : public QObject {
    Q_OBJECT

private slots:
    void pencerelerEkranda();
};

void OlcekTesti::pencerelerEkranda() {
    QVERIFY(qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.6));
    const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(alan.width() < 750 && alan.height() < 579);

    Ortam o;
    QVERIFY2(
        alan.contains(o.pencere.frameGeometry()),
        qPrintable(
            QStringLiteral("%1×%2").arg(o.pencere.frameGeometry().width()).arg(o.pencere.frameGeometry().height())));
    // Both toolbars and every one of their buttons inside the window: the palette in a
    // second row under the commands.
    const QWidget *ic = o.pencere.centralWidget();
    for (const char *ad : {"DebugTool", "Toolbar1"}) {
        auto *cubuk = o.pencere.findChild<QToolBar *>(QLatin1String(ad));
        QVERIFY(cubuk);
        QVERIFY2(ic->rect().contains(cubuk->geometry()), ad);
        for (QAction *eylem : cubuk->actions())
            if (QWidget *d = cubuk->widgetForAction(eylem); d && !eylem->isSeparator())
                QVERIFY2(d->isVisible() && cubuk->rect().contains(d->geometry()), qPrintable(eylem->toolTip()));
    }
    QVERIFY(o.pencere.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->y() > 0);
    QVERIFY(ic->rect().contains(o.pencere.HizDugmesi()->geometry()));

    // The about box: on the screen, with its text whole.
    frmHelp hakkinda(&o.pencere, o.durum.SurumMetni);
    hakkinda.show();
    QVERIFY(alan.contains(hakkinda.geometry()));
    auto *metin = hakkinda.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(metin->isEnabled());
    QCOMPARE(metin->verticalScrollBar()->maximum(), 0);
    hakkinda.hide();

    frmInputBox icerik(o.durum, &o.pencere);
    icerik.show();
    QVERIFY(alan.contains(icerik.geometry()));
}

int main(int argc, char **argv) {
    qputenv("QT_SCALE_FACTOR", "1.6");
    QApplication uygulama(argc, argv);
    OlcekTesti test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_olcek.moc"
