// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the windows set themselves: the contrast they reach, and that they hold under
// a dark style, whose palette turns the text light and the backgrounds dark.
#include "AnaPencereOrtami.h"
#include "SekilKur.h"
#include "editor/Tuval.h"
#include "shell/Renkler.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QListView>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

using namespace orvanta;

class RenkTesti : public QObject {
    Q_OBJECT

private slots:
    void kontrastOrani_data();
    void kontrastOrani();
    void gunlukYazisiOkunur();
    void koyuStildeTuvalVeIsaretlerOkunur();
};

void RenkTesti::kontrastOrani_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("oran");
    QTest::newRow("siyah beyaz") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("aynı renk") << QColor(90, 20, 200) << QColor(90, 20, 200) << 1.0;
    QTest::newRow("sıra fark etmez") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // The grey the log had: short of 4.5:1.
    QTest::newRow("beyaz üstünde 128 gri") << QColor(Qt::white) << QColor(128, 128, 128) << 3.95;
    QTest::newRow("beyaz üstünde 112 gri") << QColor(Qt::white) << QColor(112, 112, 112) << 4.95;
    QTest::newRow("saf kırmızı beyazda") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void RenkTesti::kontrastOrani() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, oran);
    QVERIFY2(qAbs(KontrastOrani(a, b) - oran) < 0.01, qPrintable(QString::number(KontrastOrani(a, b))));
}

void RenkTesti::gunlukYazisiOkunur() {
    QVERIFY(KontrastOrani(QColor(kGunlukYazisi), QColor(kGunlukZemini)) >= kEnAzKontrast);
    QVERIFY(KontrastOrani(QColor(kKodIsaretYazisi), QColor(kKodIsaretZemini)) >= kEnAzKontrast);
    // The grey of the pointer's coordinates, on a light window and on a dark style's.
    for (const QColor zemin : {QColor(239, 239, 239), QColor(255, 255, 255), QColor(40, 40, 40), QColor(0, 0, 0)})
        QVERIFY2(KontrastOrani(IkincilYaziRengi(zemin), zemin) >= kEnAzKontrast, qPrintable(zemin.name()));
    // The log draws in those colours: its empty part shows the background.
    Ortam o;
    auto *liste = o.pencere.Gunluk()->findChild<QListView *>(QStringLiteral("txtMESAJ"));
    QVERIFY(liste);
    const QImage resim = liste->viewport()->grab().toImage();
    QCOMPARE(resim.pixelColor(resim.width() / 2, resim.height() - 2), QColor(kGunlukZemini));
}

void RenkTesti::koyuStildeTuvalVeIsaretlerOkunur() {
    const QPalette onceki = QApplication::palette();
    QPalette koyu;
    for (const auto rol : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        koyu.setColor(rol, QColor(40, 40, 40));
    for (const auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        koyu.setColor(rol, QColor(230, 230, 230));
    QApplication::setPalette(koyu);
    {
        Ortam o;
        o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
                    SekilKur(Islem, 10, 40, QStringLiteral("a=1"), 2),
                    SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR"))});
        // The canvas keeps its white and its black outlines.
        const QImage tuval = o.tuval()->grab().toImage();
        QCOMPARE(tuval.pixelColor(300, 200), QColor(Qt::white));
        QCOMPARE(tuval.pixelColor(10, 20), QColor(Qt::black));
        // The code box marks the run's shape in dark text on pale red, not in the style's light text.
        o.pencere.DebugTool_ButtonClick(Komut::KaynakKodu);
        auto *kod = o.pencere.findChild<QPlainTextEdit *>(QStringLiteral("txtSourceCode"));
        QVERIFY(kod && kod->isVisible());
        QList<QTextEdit::ExtraSelection> secimler;
        o.calisirken([&] { secimler = kod->extraSelections(); });
        QVERIFY(!secimler.isEmpty());
        for (const auto &s : secimler) {
            QVERIFY(s.format.hasProperty(QTextFormat::ForegroundBrush));
            QVERIFY(KontrastOrani(s.format.foreground().color(), s.format.background().color()) >= kEnAzKontrast);
        }
    }
    QApplication::setPalette(onceki);
}

QTEST_MAIN(RenkTesti)
#include "test_renkler.moc"
