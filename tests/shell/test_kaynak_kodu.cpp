// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <QTest>
#include <QToolBar>

using namespace orvanta;

// Button 17 through real clicks: the box over the canvas, its pressed look, and the code
// following the diagram.
class KaynakKoduTesti : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Each case starts with the language of a first start.
        QSettings().remove(QStringLiteral("KaynakKodu/Dil"));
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
        // The diagram is still empty here, so the path is the only answer needed.
        o->pencere.DebugTool_ButtonClick(1);
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("toplam = ov_deger(4, ov_y15(toplam + i));")));
        // Clearing it.
        o->diyaloglar.Ekle(QStringLiteral("Evet"));
        o->pencere.DebugTool_ButtonClick(4);
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("başlangıç nesnesi yok")));
        // Placing the first shape with the mouse: a start terminal, not yet linked.
        o->pencere.Toolbar1_ButtonClick(2);
        QTest::mouseClick(o->pencere.Ekran(), Qt::LeftButton, {}, QPoint(200, 200));
        // The message checked next depends on this shape: with a start shape present, the text
        // changes from a missing start to a missing link.
        QCOMPARE(SekilSayisi(o->durum.Nesneler), 1);
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("bağlantı yok: program burada biter")));
        // Hidden, the box is left alone; shown again, it catches up.
        tikla17();
        o->diyaloglar.Ekle(QStringLiteral("Evet"));
        o->pencere.DebugTool_ButtonClick(4);
        // The diagram is already empty, yet the box still holds the text from before the clear.
        // This is how the test sees that a hidden box isn't rewritten.
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("bağlantı yok")));
        tikla17();
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("başlangıç nesnesi yok")));
    }

    void hepsiniSecVeKopyala() {
        tikla17();
        kutu->setFocus();
        QTest::keyClick(kutu, Qt::Key_A, Qt::ControlModifier);
        // Only the lengths are compared, because selectedText() separates lines with U+2029 where
        // toPlainText() uses a newline. Both are one character, so the sizes match when all is
        // selected.
        QCOMPARE(kutu->textCursor().selectedText().size(), kutu->toPlainText().size());
        // Emptied first, so text left from earlier can't make the comparison pass.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(kutu, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kutu->toPlainText());
    }

    // The box, its scroll bars and the student's program inside the window at three sizes;
    // Ctrl+End brings the file's end into view, inside the window too.
    void pencereninIcindeUcBoyutta() {
        ac(QStringLiteral("08_kabarcik_siralama.zev"));
        tikla17();
        const QStringList satirlar = kutu->toPlainText().split(u'\n');
        const int program = int(satirlar.indexOf(QStringLiteral("/* ---- Diyagram ---- */")));
        const int main = int(satirlar.indexOf(QStringLiteral("int main(void) {")));
        QVERIFY(program > 100);  // the helpers come first
        QCOMPARE(ilkGorunenSatir(), program);
        const int enUzun =
            int(std::max_element(satirlar.begin() + program, satirlar.end(),
                                 [](const QString &a, const QString &b) { return a.size() < b.size(); }) -
                satirlar.begin());
        for (const QSize boyut : {QSize(520, 300), QSize(750, 550), QSize(1200, 900)}) {
            const QByteArray ne = QByteArray::number(boyut.width()) + 'x' + QByteArray::number(boyut.height());
            o->pencere.resize(boyut);
            QTRY_COMPARE(o->pencere.size(), boyut);
            QCoreApplication::processEvents();
            QWidget *ic = o->pencere.centralWidget();
            QVERIFY2(ic->rect().contains(kutu->geometry()), ne);
            QVERIFY2(kutu->height() > ic->height() / 3, ne);
            // A long file, and lines longer than all but the widest box: a bar wherever it is
            // needed, each whole inside the window.
            QVERIFY2(kutu->verticalScrollBar()->maximum() > 0, ne);
            for (QScrollBar *cubuk : {kutu->horizontalScrollBar(), kutu->verticalScrollBar()}) {
                QCOMPARE(cubuk->isVisible(), cubuk->maximum() > 0);
                if (!cubuk->isVisible())
                    continue;
                QVERIFY2(ic->rect().contains(QRect(cubuk->mapTo(ic, QPoint(0, 0)), cubuk->size())), ne);
            }
            QVERIFY2(satirGorunur(program) && satirGorunur(main), ne);
            // The view measures only the lines it has shown: the program's longest is brought
            // into view.
            const int ilk = kutu->verticalScrollBar()->value();
            kutu->verticalScrollBar()->setValue(enUzun);
            QCOMPARE(kutu->horizontalScrollBar()->maximum() > 0, boyut.width() < 1000);
            kutu->verticalScrollBar()->setValue(ilk);
        }
        o->pencere.resize(600, 320);
        QTRY_COMPARE(o->pencere.size(), QSize(600, 320));
        kutu->setFocus();
        QTest::keyClick(kutu, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(satirGorunur(int(satirlar.size()) - 2));  // "}", before the empty line after the last newline
        QVERIFY(!satirGorunur(main));
    }

    // A step-mode run marks the current shape's lines and brings them into view, also after
    // the language is changed in the box's menu; a continuous run's end marks its last shape.
    void adimliCalismaSekliIsaretler() {
        ac(QStringLiteral("01_toplam.zev"));
        o->pencere.resize(600, 320);
        QTRY_COMPARE(o->pencere.size(), QSize(600, 320));
        tikla17();
        kutu->verticalScrollBar()->setValue(0);  // far from the program: marking must scroll
        QVERIFY(isaretliSatirlar().isEmpty());
        o->diyaloglar.Ekle(QStringLiteral("3"));  // n
        // Checked after the run: a failure inside a step would leave the run waiting.
        QStringList gorulen;
        QList<bool> gorunur;
        const auto kaydet = [&] {
            gorulen << isaretliSatirlar().join(u'|');
            gorunur << isaretliGorunur();
        };
        adimlar({
            [&] {
                kaydet();
                o->tus(Qt::Key_F8);
            },
            [&] {
                kaydet();
                o->tus(Qt::Key_F8);
            },
            [&] {
                kaydet();
                kutu->verticalScrollBar()->setValue(0);
                dilSec(QStringLiteral("KaynakKodu_Python"));
                kaydet();
                o->tus(Qt::Key_F8);
            },
            [&] {
                kaydet();
                o->tus(Qt::Key_F9);  // on to the end without stopping
            },
        });
        QCOMPARE(gorunur, QList<bool>(5, true));
        QCOMPARE(gorulen, QStringList({
                              u"ov_girdi_oku(\"n\", 1);  /* 1: n */|n = ov_girdi(1, 0);"_qs,
                              u"toplam = 0;  /* 2: toplam=0 */"_qs,
                              u"{|ov_dongu ov_d3 = ov_dongu_kur(3, 1, n, 1);  /* 3: i=1,n,1 */|"
                              u"for (i = ov_d3.bas; ov_dongu_suruyor(3, &ov_d3, i); i = ov_dongu_ilerle(3, &ov_d3, "
                              u"i)) {|}|}"_qs,
                              u"ov_d3 = ov_dongu(3, 1, n, 1)  # 3: i=1,n,1|i = ov_d3.bas|while ov_d3.suruyor(i):|"
                              u"i = ov_d3.ilerle(i)"_qs,
                              u"toplam = ov_deger(4, ov_y15(toplam + i))  # 4: toplam=toplam+i"_qs,
                          }));
        QVERIFY(!o->pencere.CalismaSuruyor());
        QCOMPARE(isaretliSatirlar(), QStringList({QStringLiteral("return")}));
        QVERIFY(isaretliGorunur());
        // An edit makes new code, without the run's mark.
        o->diyaloglar.Ekle(QStringLiteral("Evet"));
        o->pencere.DebugTool_ButtonClick(4);
        QVERIFY(isaretliSatirlar().isEmpty());
    }

    // A continuous run marks nothing on its way; switched to step mode in its course, it
    // pauses at a shape it has not redrawn, and the pause marks it all the same.
    void surekliCalismaDuraklayincaIsaretler() {
        ac(QStringLiteral("01_toplam.zev"));
        tikla17();
        o->tus(Qt::Key_F9);
        QVERIFY(o->durum.SurekliMod);
        o->diyaloglar.Ekle(QStringLiteral("1000000"));  // n: a loop that outlasts the test
        QStringList isaretli;
        std::optional<QStringList> yolda;
        std::function<void()> bekle = [&] {
            if (o->durum.SurekliMod) {
                yolda = isaretliSatirlar();
                o->tus(Qt::Key_F9);  // the press clears the selected shape, as every button does
            }
            if (!o->pencere.AdimBekleniyor()) {
                QMetaObject::invokeMethod(&o->pencere, bekle, Qt::QueuedConnection);
                return;
            }
            isaretli = isaretliSatirlar();
            o->pencere.DebugTool_ButtonClick(Komut::Durdur);
        };
        QMetaObject::invokeMethod(&o->pencere, bekle, Qt::QueuedConnection);
        o->tus(Qt::Key_F5);
        QVERIFY(!o->pencere.CalismaSuruyor());
        QVERIFY(yolda);
        QCOMPARE(*yolda, QStringList());
        // Deep in the loop: its shape or its body's.
        const QString ne = isaretli.join(u'|');
        QVERIFY2(ne.contains(QStringLiteral("/* 3: i=1,n,1 */")) || ne.contains(QStringLiteral("/* 4: ")),
                 qPrintable(ne));
        // The stop leaves the mark where the run stood.
        QCOMPARE(isaretliSatirlar(), isaretli);
    }

    // The language is chosen in the box's own menu, opened by a right click, and is kept for
    // the next start.
    void dilMenudenSecilirVeKalir() {
        ac(QStringLiteral("01_toplam.zev"));
        tikla17();
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("int main(void) {")));
        dilSec(QStringLiteral("KaynakKodu_Python"));
        const auto &sorular = o->diyaloglar.Sorulanlar();
        QCOMPARE(sorular.back().Tur, QStringLiteral("Menu"));
        QCOMPARE(sorular.back().Metin, QStringLiteral("KaynakKoduMenusu"));
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("def main():")));
        QVERIFY(!kutu->toPlainText().contains(QStringLiteral("int main(void) {")));
        QCOMPARE(ilkGorunenSatir(), int(kutu->toPlainText().split(u'\n').indexOf(u"# ---- Diyagram ----"_qs)));

        // A new start shows Python; choosing C is kept in turn.
        o.reset();
        o = std::make_unique<Ortam>();
        kutu = o->pencere.findChild<QPlainTextEdit *>(QStringLiteral("txtSourceCode"));
        ac(QStringLiteral("01_toplam.zev"));
        tikla17();
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("def main():")));
        dilSec(QStringLiteral("KaynakKodu_C"));
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("int main(void) {")));
        o.reset();
        o = std::make_unique<Ortam>();
        kutu = o->pencere.findChild<QPlainTextEdit *>(QStringLiteral("txtSourceCode"));
        tikla17();
        QVERIFY(kutu->toPlainText().contains(QStringLiteral("int main(void) {")));
    }

private:
    void ac(const QString &ad) {
        o->diyaloglar.Ekle(QStringLiteral(ORVANTA_ORNEKLER "/") + ad);
        o->pencere.DebugTool_ButtonClick(1);
    }

    // A right click on the box as the window system delivers it, the item chosen from the
    // menu it opens.
    void dilSec(const QString &oge) {
        o->diyaloglar.Ekle(oge);
        const size_t once = o->diyaloglar.Sorulanlar().size();
        const QPoint yer = kutu->viewport()->mapTo(&o->pencere, QPoint(40, 20));
        QTest::mouseClick(o->pencere.windowHandle(), Qt::RightButton, {}, yer);
        QTRY_COMPARE(o->diyaloglar.Sorulanlar().size(), once + 1);
    }

    // Runs in step mode; each action runs once the run waits for a step, the last one's press
    // lets the run go on to its end.
    void adimlar(const std::vector<std::function<void()>> &eylemler) {
        size_t sira = 0;
        std::function<void()> bekle = [&] {
            if (!o->pencere.AdimBekleniyor() || o->durum.AdimIstegi || o->durum.SurekliMod) {
                if (sira < eylemler.size())
                    QMetaObject::invokeMethod(&o->pencere, bekle, Qt::QueuedConnection);
                return;
            }
            eylemler[sira++]();
            if (sira < eylemler.size())
                QMetaObject::invokeMethod(&o->pencere, bekle, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(&o->pencere, bekle, Qt::QueuedConnection);
        o->tus(Qt::Key_F5);
        QCOMPARE(sira, eylemler.size());
    }

    QStringList isaretliSatirlar() const {
        QStringList satirlar;
        for (const QTextEdit::ExtraSelection &s : kutu->extraSelections())
            satirlar << s.cursor.block().text().trimmed();
        return satirlar;
    }
    bool satirGorunur(int satir) const {
        const QTextCursor imlec(kutu->document()->findBlockByNumber(satir));
        return kutu->viewport()->rect().contains(kutu->cursorRect(imlec));
    }
    bool isaretliGorunur() const {
        const auto secimler = kutu->extraSelections();
        return !secimler.isEmpty() && satirGorunur(secimler.front().cursor.blockNumber());
    }
    int ilkGorunenSatir() const { return kutu->cursorForPosition(QPoint(2, 2)).blockNumber(); }

    // Clicks the toolbar's own widget for the action, so the checked state changes as it would for
    // a user. It is kept out of the private slots, or Qt Test would run it as a test.
    void tikla17() {
        QToolBar *cubuk = o->pencere.findChild<QToolBar *>(QStringLiteral("DebugTool"));
        QVERIFY(cubuk);
        QWidget *dugme = cubuk->widgetForAction(o->pencere.DebugToolDugmesi(17));
        QVERIFY(dugme);
        QTest::mouseClick(dugme, Qt::LeftButton);
    }

    std::unique_ptr<Ortam> o;
    // Owned by the window, so it is valid only between init and cleanup.
    QPlainTextEdit *kutu = nullptr;
};

QTEST_MAIN(KaynakKoduTesti)
#include "test_kaynak_kodu.moc"
