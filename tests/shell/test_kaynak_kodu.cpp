#include "AnaPencereOrtami.h"
#include "BetikliDiyaloglar.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>

using namespace orvanta;

// Button 17 through real clicks: the box over the canvas, its pressed look, and the code
// following the diagram.
class KaynakKoduTesti : public QObject {
    Q_OBJECT

private slots:
    void init() {
        o = std::make_unique<Ortam>();
        kutu = o->pencere.findChild<QPlainTextEdit *>(QStringLiteral("txtSourceCode"));
        QVERIFY(kutu);
    }
    void cleanup() { o.reset(); }

    void gosterVeGizle() {
        QVERIFY(!kutu->isVisible());
        tikla17();
        QVERIFY(kutu->isVisible());
        QVERIFY(o->pencere.DebugToolDugmesi(17)->isChecked());
        QVERIFY(kutu->isReadOnly());
        QVERIFY(QFontInfo(kutu->font()).fixedPitch());
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("başlangıç nesnesi yok")));
        // A run sets the buttons back from the box, not from the last click.
        o->pencere.DugmeleriAyarla();
        QVERIFY(o->pencere.DebugToolDugmesi(17)->isChecked());
        tikla17();
        QVERIFY(!kutu->isVisible());
        QVERIFY(!o->pencere.DebugToolDugmesi(17)->isChecked());
        o->pencere.DugmeleriAyarla();
        QVERIFY(!o->pencere.DebugToolDugmesi(17)->isChecked());
    }

    void duzenlemeAcmaVeTemizlemeyiIzler() {
        tikla17();
        // Opening a diagram.
        o->diyaloglar.Ekle(QStringLiteral(ORVANTA_ORNEKLER "/01_toplam.zev"));
        o->pencere.DebugTool_ButtonClick(1);
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("toplam = ov_deger(4, ov_y15(toplam + i));")));
        // Clearing it.
        o->diyaloglar.Ekle(QStringLiteral("Evet"));
        o->pencere.DebugTool_ButtonClick(4);
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("başlangıç nesnesi yok")));
        // Placing the first shape with the mouse: a start terminal, not yet linked.
        o->pencere.Toolbar1_ButtonClick(2);
        QTest::mouseClick(o->pencere.Ekran(), Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(SekilSayisi(o->durum.Nesneler), 1);
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("bağlantı yok: program burada biter")));
        // Hidden, the box is left alone; shown again, it catches up.
        tikla17();
        o->diyaloglar.Ekle(QStringLiteral("Evet"));
        o->pencere.DebugTool_ButtonClick(4);
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("bağlantı yok")));
        tikla17();
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("başlangıç nesnesi yok")));
    }

    void hepsiniSecVeKopyala() {
        tikla17();
        kutu->setFocus();
        QTest::keyClick(kutu, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(kutu->textCursor().selectedText().size(), kutu->toPlainText().size());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(kutu, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kutu->toPlainText());
    }

private:
    void tikla17() {
        QToolBar *cubuk = o->pencere.findChild<QToolBar *>(QStringLiteral("DebugTool"));
        QVERIFY(cubuk);
        QWidget *dugme = cubuk->widgetForAction(o->pencere.DebugToolDugmesi(17));
        QVERIFY(dugme);
        QTest::mouseClick(dugme, Qt::LeftButton);
    }

    std::unique_ptr<Ortam> o;
    QPlainTextEdit *kutu = nullptr;
};

QTEST_MAIN(KaynakKoduTesti)
#include "test_kaynak_kodu.moc"
