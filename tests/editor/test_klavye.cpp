// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas driven by keys alone, as a student who cannot use a mouse would: key events go
// to the canvas, the popup menu and the text editor answer from a script. And the canvas as
// a screen reader finds it.
#include "AnaPencereOrtami.h"
#include "BetikliDiyaloglar.h"
#include "SekilKur.h"
#include "editor/Duzenleme.h"
#include "editor/KlavyeImleci.h"
#include "editor/SekilMenusu.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "shell/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

using namespace orvanta;

class KlavyeTesti : public QObject {
    Q_OBJECT

private slots:
    void imlecVeInsertHerOlcekte_data();
    void imlecVeInsertHerOlcekte();
    void tabVeCtrlOklariSekilSecer();
    void menuTusuVeBaglama_data();
    void menuTusuVeBaglama();
    void altOklariBirerGeriAlmaAdimi();
    void erisilebilirSekiller();
    void calismadaAnlikSekilOdakta();
    void anlatimPanoyaVeTuvalAciklamasina();
};

void KlavyeTesti::imlecVeInsertHerOlcekte_data() {
    QTest::addColumn<int>("olcek");
    for (int o = 1; o <= 3; ++o)
        QTest::newRow(qPrintable(QStringLiteral("O%1").arg(o))) << o;
}

void KlavyeTesti::imlecVeInsertHerOlcekte() {
    QFETCH(int, olcek);
    Ortam o;
    o.yakinlastir(olcek - 1);
    QCOMPARE(int(o.durum.Olcek), olcek);
    // Nothing is drawn for the cursor until a key moves it.
    QVERIFY(!o.pencere.ImlecGorunur());
    QVERIFY(o.tuval()->ImlecKutusu().isEmpty());

    o.tus(Qt::Key_Right);
    o.tus(Qt::Key_Down);
    o.tus(Qt::Key_Down);
    o.tus(Qt::Key_Left);
    o.tus(Qt::Key_Left);  // stops at the first column
    o.tus(Qt::Key_Right);
    QCOMPARE(o.pencere.KlavyeImleci(), (Imlec{1, 2}));
    QVERIFY(o.pencere.ImlecGorunur());
    const QRect hucre((120 - 5) * olcek, (70 - 5) * olcek, 110 * olcek, 30 * olcek);
    QCOMPARE(o.tuval()->ImlecKutusu(), hucre);
    QCOMPARE(o.durum.SeciliNesne, int16_t(-1));

    // With the select tool Insert places nothing.
    o.tus(Qt::Key_Insert);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);

    // A click on the cursor's cell puts a shape where Insert will.
    o.yerlestir(4, {hucre.left() + 60 * olcek, hucre.top() + 20 * olcek});
    QVERIFY(!o.pencere.ImlecGorunur());  // the pointer needs no dashed cell
    const QPoint tiklanan(o.n(0).X, o.n(0).Y);
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
    o.tus(Qt::Key_Left);
    o.tus(Qt::Key_Right);
    QCOMPARE(o.pencere.KlavyeImleci(), (Imlec{1, 2}));
    QCOMPARE(o.tuval()->ImlecKutusu(), hucre);

    o.tus(Qt::Key_3, Qt::ControlModifier);  // İşlem
    o.tus(Qt::Key_Insert);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(120, 70));
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), tiklanan);
    QCOMPARE(o.n(0).Tip, int32_t(Islem));
    QCOMPARE(o.n(0).Icerik, QStringLiteral("X=Y+Z"));
    QCOMPARE(o.n(0).Sonraki, int16_t(-1));
    QCOMPARE(o.durum.SeciliArac, 0);
    QCOMPARE(o.durum.SeciliNesne, int16_t(0));  // under the cursor, so selected
    // One undo step takes it away.
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
    o.tus(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);

    // On a shape, Insert with a tool chosen only selects it, as a click would.
    o.tus(Qt::Key_Right);
    o.tus(Qt::Key_Left);
    o.tus(Qt::Key_6, Qt::ControlModifier);
    o.durum.SeciliNesne = -1;
    o.tus(Qt::Key_Insert);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
    QCOMPARE(o.durum.SeciliNesne, int16_t(0));

    // The cursor is over the picture, never in it.
    const QImage &resim = o.tuval()->Resim();
    for (int x = hucre.left(); x < hucre.right(); x += 3)
        QVERIFY(resim.pixelColor(x, hucre.top()) != QColor(0, 0, 128));
    const QImage ekran = o.tuval()->grab().toImage();
    bool cizgiVar = false;
    for (int x = hucre.left(); x < hucre.right(); ++x)
        cizgiVar |= ekran.pixelColor(x * ekran.width() / o.tuval()->width(),
                                     hucre.top() * ekran.height() / o.tuval()->height()) == QColor(0, 0, 128);
    QVERIFY(cizgiVar);
}

void KlavyeTesti::tabVeCtrlOklariSekilSecer() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Islem, 340, 10, QStringLiteral("a=1")),
                SekilKur(Cikti, 120, 100, QStringLiteral("a"))});
    o.tuval()->setFocus();
    const auto secili = [&o] { return int(o.durum.SeciliNesne); };
    o.tus(Qt::Key_Tab);
    QCOMPARE(secili(), 0);
    o.tus(Qt::Key_Tab);
    QCOMPARE(secili(), 1);
    QCOMPARE(o.pencere.KlavyeImleci(), (Imlec{3, 0}));
    o.tus(Qt::Key_Tab);
    o.tus(Qt::Key_Tab);
    QCOMPARE(secili(), 0);  // round again
    o.tus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(secili(), 2);
    // Tab stays on the canvas: the focus does not go on to the buttons.
    QTest::keyClick(o.tuval(), Qt::Key_Tab);
    QCOMPARE(secili(), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(o.tuval()));

    // Ctrl+arrows: the nearest shape that way, the distance across counting twice; none
    // keeps where it is.
    o.tus(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(secili(), 1);  // three columns on the same row beat one column and three rows
    o.tus(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(secili(), 2);
    o.tus(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(secili(), 0);
    o.tus(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(secili(), 0);
    // An arrow onto an empty cell leaves no shape selected.
    o.tus(Qt::Key_Down);
    QCOMPARE(secili(), -1);
    o.tus(Qt::Key_Up);
    QCOMPARE(secili(), 0);
}

void KlavyeTesti::menuTusuVeBaglama_data() {
    QTest::addColumn<int>("tus");
    QTest::addColumn<int>("degistirici");
    QTest::newRow("menü tuşu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void KlavyeTesti::menuTusuVeBaglama() {
    QFETCH(int, tus);
    QFETCH(int, degistirici);
    const auto menuTusu = [&](Ortam &o) { o.tus(Qt::Key(tus), Qt::KeyboardModifiers(degistirici)); };
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA")), SekilKur(Karar, 10, 70, QStringLiteral("a>1")),
                SekilKur(Cikti, 120, 70, QStringLiteral("a"))});
    // With nothing selected the key asks nothing.
    menuTusu(o);
    QCOMPARE(o.soruSayisi(QStringLiteral("Menu")), 0);

    o.tus(Qt::Key_Tab);
    o.diyaloglar.Ekle(QStringLiteral("Link"));
    menuTusu(o);
    QCOMPARE(o.soruSayisi(QStringLiteral("Menu")), 1);
    // At the shape: under its middle.
    QCOMPARE(o.diyaloglar.SonMenuKonumu(), o.tuval()->mapToGlobal(QPoint(60, 30)));
    QCOMPARE(o.isaretler(), (std::array<bool, 3>{true, false, false}));

    // The cursor picks the target; Enter links, and opens no editor.
    o.tus(Qt::Key_Down);
    o.tus(Qt::Key_Down);
    QCOMPARE(o.durum.SeciliNesne, int16_t(1));
    QCOMPARE(o.n(0).Sonraki, int16_t(-1));
    o.tus(Qt::Key_Return);
    QCOMPARE(o.n(0).Sonraki, int16_t(1));
    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 0);
    QCOMPARE(o.isaretler(), (std::array<bool, 3>{false, false, false}));

    // The decision's false branch, then Escape: nothing linked, nothing waits.
    o.diyaloglar.Ekle(QStringLiteral("FalseLink"));
    menuTusu(o);
    QCOMPARE(o.isaretler(), (std::array<bool, 3>{false, true, false}));
    o.tus(Qt::Key_Right);
    o.tus(Qt::Key_Escape);
    QCOMPARE(o.n(1).Dal, int16_t(-1));
    QCOMPARE(o.isaretler(), (std::array<bool, 3>{false, false, false}));
    QCOMPARE(o.durum.SeciliNesne, int16_t(2));  // still the shape under the cursor
    // And again, to the output this time.
    o.tus(Qt::Key_Left);
    o.diyaloglar.Ekle(QStringLiteral("FalseLink"));
    menuTusu(o);
    o.tus(Qt::Key_Right);
    o.tus(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(o.n(1).Dal, int16_t(2));
    // One undo step takes the link back.
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.n(1).Dal, int16_t(-1));
    QCOMPARE(o.n(0).Sonraki, int16_t(1));

    // With no link waiting, Enter edits as ever.
    o.tus(Qt::Key_Left);
    QCOMPARE(o.durum.SeciliNesne, int16_t(1));
    o.diyaloglar.IptalEkle();
    o.tus(Qt::Key_Return);
    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 1);
}

void KlavyeTesti::altOklariBirerGeriAlmaAdimi() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA")), SekilKur(Islem, 10, 40, QStringLiteral("a=1"))});
    o.tus(Qt::Key_Tab);
    o.tus(Qt::Key_Tab);
    o.tus(Qt::Key_Right, Qt::AltModifier);
    o.tus(Qt::Key_Right, Qt::AltModifier);
    o.tus(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(QPoint(o.n(1).X, o.n(1).Y), QPoint(230, 70));
    QCOMPARE(o.pencere.KlavyeImleci(), (Imlec{2, 2}));
    QCOMPARE(o.durum.SeciliNesne, int16_t(1));
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(10, 10));
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QPoint(o.n(1).X, o.n(1).Y), QPoint(230, 40));
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QPoint(o.n(1).X, o.n(1).Y), QPoint(120, 40));
    // Not past the first column or row.
    o.tus(Qt::Key_Tab);
    QCOMPARE(o.durum.SeciliNesne, int16_t(0));
    o.tus(Qt::Key_Left, Qt::AltModifier);
    o.tus(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(10, 10));
    o.tus(Qt::Key_Tab);
    // Nothing selected: nothing moves.
    o.tus(Qt::Key_Down);
    o.tus(Qt::Key_Down);
    QCOMPARE(o.durum.SeciliNesne, int16_t(-1));
    o.tus(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(QPoint(o.n(1).X, o.n(1).Y), QPoint(120, 40));
}

void KlavyeTesti::erisilebilirSekiller() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
                SekilKur(Dongu, 10, 40, QStringLiteral("i=1,3,1"), 3, 2),
                SekilKur(Islem, 10, 70, QStringLiteral("x=x+1\r\ny=2"), 1),
                SekilKur(Karar, 10, 100, QStringLiteral("x>2"), 4),
                SekilKur(BaslaDur, 10, 130, QStringLiteral("DUR"))});
    o.tuval()->setFocus();
    QAccessibleInterface *tuval = QAccessible::queryAccessibleInterface(o.tuval());
    QVERIFY(tuval);
    QCOMPARE(tuval->text(QAccessible::Name), QStringLiteral("Çalışma alanı"));
    QVERIFY(tuval->childCount() >= 6);
    const QStringList adlar = {QStringLiteral("Başla / Dur 0: BAŞLA"), QStringLiteral("Döngü 1: i=1,3,1"),
                               QStringLiteral("İşlem 2: x=x+1; y=2"), QStringLiteral("Karar 3: x>2"),
                               QStringLiteral("Başla / Dur 4: DUR")};
    for (int i = 0; i < adlar.size(); ++i) {
        QAccessibleInterface *c = tuval->child(i);
        QVERIFY(c);
        QCOMPARE(c->text(QAccessible::Name), adlar[i]);
        QCOMPARE(c->parent(), tuval);
        QCOMPARE(tuval->indexOfChild(c), i);
        QCOMPARE(c->rect().topLeft(), o.tuval()->mapToGlobal(QPoint(10, 10 + 30 * i)));
    }
    QCOMPARE(tuval->child(1)->text(QAccessible::Description),
             QStringLiteral("sonra: Karar 3 «x>2»\ndöngü içi: İşlem 2 «x=x+1; y=2»"));
    QCOMPARE(tuval->child(2)->text(QAccessible::Description), QStringLiteral("sonra: Döngü 1 «i=1,3,1»"));
    QCOMPARE(tuval->child(3)->text(QAccessible::Description),
             QStringLiteral("sonra: Başla / Dur 4 «DUR»\nyanlışsa: yok"));
    QCOMPARE(tuval->child(4)->text(QAccessible::Description), QString());

    // The selection has the focus and the selected state; on an empty cell the cursor has it.
    o.tus(Qt::Key_Tab);
    o.tus(Qt::Key_Tab);
    QCOMPARE(tuval->focusChild(), tuval->child(1));
    QVERIFY(tuval->child(1)->state().selected);
    QVERIFY(tuval->child(1)->state().focused);
    QVERIFY(!tuval->child(0)->state().selected);
    o.tus(Qt::Key_Right);
    QAccessibleInterface *imlec = tuval->child(5);
    QCOMPARE(tuval->focusChild(), imlec);
    QCOMPARE(imlec->text(QAccessible::Name), QStringLiteral("Boş hücre: sütun 2, satır 2"));
    QVERIFY(imlec->state().focused);
    QVERIFY(!tuval->child(1)->state().selected);

    // A shape added or deleted changes the children; the names follow edits.
    o.tus(Qt::Key_5, Qt::ControlModifier);
    o.tus(Qt::Key_Insert);
    QCOMPARE(tuval->child(5)->text(QAccessible::Name), QStringLiteral("Karar 5: X>Y+Z"));
    QCOMPARE(tuval->child(6)->text(QAccessible::Name), QStringLiteral("Boş hücre: sütun 2, satır 2"));
    QCOMPARE(tuval->focusChild(), tuval->child(5));
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    o.tus(Qt::Key_Delete);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 5);
    QCOMPARE(tuval->child(5)->text(QAccessible::Name), QStringLiteral("Boş hücre: sütun 2, satır 2"));
}

void KlavyeTesti::calismadaAnlikSekilOdakta() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
                SekilKur(Islem, 10, 40, QStringLiteral("a=1"), 2), SekilKur(Islem, 10, 70, QStringLiteral("b=2"), 3),
                SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR"))});
    o.tuval()->setFocus();
    QAccessibleInterface *tuval = QAccessible::queryAccessibleInterface(o.tuval());
    std::vector<int> odaktakiler;
    const auto odaktaki = [&] { return tuval->indexOfChild(tuval->focusChild()); };
    // Each pause of the step-mode run is seen once, from the event loop the run waits in.
    std::function<void()> bekle = [&] {
        if (!o.pencere.CalismaSuruyor())
            return;
        if (!o.pencere.AdimBekleniyor() || o.durum.AdimIstegi) {
            QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
            return;
        }
        odaktakiler.push_back(odaktaki());
        if (odaktakiler.size() < 2) {
            o.pencere.DebugTool_ButtonClick(Komut::AdimAt);
            QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
            return;
        }
        // During a run the keys leave the selection to the run.
        o.tus(Qt::Key_Tab);
        o.tus(Qt::Key_Up);
        odaktakiler.push_back(odaktaki());
        o.pencere.DebugTool_ButtonClick(Komut::Durdur);
    };
    QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    o.pencere.DebugTool_ButtonClick(Komut::Calistir);
    QVERIFY(!o.pencere.CalismaSuruyor());
    QCOMPARE(odaktakiler, (std::vector<int>{1, 2, 2}));
}

void KlavyeTesti::anlatimPanoyaVeTuvalAciklamasina() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
                SekilKur(VeriGirisi, 10, 40, QStringLiteral("n"), 2),
                SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR"))});
    const QString beklenen = QStringLiteral("1. Başla.\n2. Veri girişi: n.\n3. Dur.\n");
    QCOMPARE(o.pencere.DiyagramAnlatimi(), beklenen);
    QCOMPARE(QAccessible::queryAccessibleInterface(o.tuval())->text(QAccessible::Description), beklenen);
    QApplication::clipboard()->clear();
    o.tus(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), beklenen);
}

QTEST_MAIN(KlavyeTesti)
#include "test_klavye.moc"
