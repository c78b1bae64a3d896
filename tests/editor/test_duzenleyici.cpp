// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram editor driven through the real canvas of the main window: mouse events go to
// the canvas, the popup menu, the confirmation and the text editor answer from a script.
#include "AnaPencereOrtami.h"
#include "BetikliDiyaloglar.h"
#include "SekilKur.h"
#include "editor/Duzenleme.h"
#include "editor/SekilMenusu.h"
#include "editor/SuruklemeResmi.h"
#include "editor/Tuslar.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace orvanta;

namespace {

// Without a text a shape gets the one placement would give it.
Nesne sekil(int tip, int x, int y, const QString &icerik = {}, int16_t sonraki = -1, int16_t dal = -1) {
    // isNull rather than isEmpty: an omitted text or {} gives a null QString and takes the
    // default, while a text that is empty but not null stays empty. Callers pass {} to skip the
    // text and still give links, as in sekil(Karar, 10, 40, {}, 4, 0).
    return SekilKur(tip, x, y, icerik.isNull() ? VarsayilanIcerik(tip, 1) : icerik, sonraki, dal);
}

using Isaretler = std::array<bool, 3>;

}  // namespace

// Qt Test calls the private slots one after another and runs a slot once per row of the slot with
// the same name plus _data, so such a pair must be renamed together. A test builds its own Ortam
// (window, state and dialog script), so nothing carries over from one to the next. Tests act
// through the canvas, the toolbar or the handlers the keys call, then read o.durum. A dialog
// answer has to be queued before the action that opens the dialog, because that action returns
// only once the dialog is answered.
class DuzenleyiciTesti : public QObject {
    Q_OBJECT

private slots:
    void yerlestirmeIzgarayaOturur_data();
    void yerlestirmeIzgarayaOturur();
    void varsayilanMetinlerVeBaslangicSekli();
    void aracVarkenSekleBasmakSecer();
    void isabetKutusu_data();
    void isabetKutusu();
    void ustUsteBinenlerdeSonrakiKazanir();
    void surukleme_data();
    void surukleme();
    void hayaletSekliCizerVeCubuklarinArkasindaKalir();
    void dugmesizHareketSuruklemeyiBitirir();
    void olcekSinirlariVeYazitipleri();
    void sekilAraciylaYakinlastirmaYerlestirmez();
    void calismaSirasindaYalnizEtiketlerVeOlcek();
    void durdurulanCalismaBitmedenDuzenlenmez();
    void menuOgeleriTipeGore_data();
    void menuOgeleriTipeGore();
    void bekleyenBaglarSirayla();
    void bagKendineIptalVeYerlestirme();
    void silmeBaglariYenidenNumaralar();
    void silmeHayirVeSonSekil();
    void baglariTemizle();
    void icerikDuzenleme_data();
    void icerikDuzenleme();
    void cokSatirliMetinGidipGelir();
    void icerikDuzenleyiciAcilmayanlar();
};

// A cell is 110 by 30 model units, and that times the scale in pixels. The pixel's cell is found
// by truncating division, and the model corner is the cell start plus 10.
void DuzenleyiciTesti::yerlestirmeIzgarayaOturur_data() {
    QTest::addColumn<int>("olcek");
    QTest::addColumn<QPoint>("basilan");
    QTest::addColumn<QPoint>("model");

    QTest::newRow("O1 köşe ilk hücre") << 1 << QPoint(0, 0) << QPoint(10, 10);
    QTest::newRow("O1 ilk hücrenin son pikseli") << 1 << QPoint(109, 29) << QPoint(10, 10);
    QTest::newRow("O1 ikinci hücre") << 1 << QPoint(110, 30) << QPoint(120, 40);
    QTest::newRow("O2 ilk hücrenin son pikseli") << 2 << QPoint(219, 59) << QPoint(10, 10);
    QTest::newRow("O2 ikinci hücre") << 2 << QPoint(220, 60) << QPoint(120, 40);
    // 700 / 220 gives column 3 and 3 * 110 + 10 = 340; 500 / 60 gives row 8 and 8 * 30 + 10 = 250.
    QTest::newRow("O2 uzak hücre") << 2 << QPoint(700, 500) << QPoint(340, 250);
}

void DuzenleyiciTesti::yerlestirmeIzgarayaOturur() {
    QFETCH(int, olcek);
    QFETCH(QPoint, basilan);
    QFETCH(QPoint, model);
    Ortam o;
    // The scale starts at 1, so olcek - 1 steps reach the wanted one and the O1 rows do not zoom.
    // Going through the zoom handler leaves the rest of the view state as a user would have it.
    o.yakinlastir(olcek - 1);
    QCOMPARE(int(o.durum.Olcek), olcek);

    // Toolbar buttons count from 1 and tools from 0, with 0 the select tool. Button 4 therefore
    // gives tool 3, and the tool number is also the Tip of the shape it places.
    o.pencere.Toolbar1Dugmesi(4)->trigger();  // Islem
    QCOMPARE(o.durum.SeciliArac, 3);
    o.tikla(basilan);

    // SekilSayisi leaves out the spare record that ends the list. One shape therefore means two
    // records, and n(1) below is the spare.
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), model);
    // The click position is stored in pixels after snapping, not as the raw pointer position: a
    // press at (700, 500) in scale 2 stores 340 * 2 = 680 and 250 * 2 = 500.
    QCOMPARE(o.durum.TiklamaX, int16_t(model.x() * olcek));
    QCOMPARE(o.durum.TiklamaY, int16_t(model.y() * olcek));
    QCOMPARE(o.n(0).Tip, int32_t(Islem));
    QCOMPARE(o.n(0).Icerik, QStringLiteral("X=Y+Z"));
    QCOMPARE(o.n(0).Sonraki, int16_t(-1));
    QCOMPARE(o.n(0).Dal, int16_t(-1));
    QCOMPARE(o.n(1), Nesne{});  // the new spare is fresh: links 0
    // Back to the select tool, and the new shape is not selected.
    QCOMPARE(o.durum.SeciliArac, 0);
    // The buttons act as one exclusive group, so the placement has to check button 1 and also
    // release button 4.
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(o.pencere.Toolbar1Dugmesi(i)->isChecked(), i == 1);
    QCOMPARE(o.durum.SeciliNesne, int16_t(-1));
    // A second click with the select tool places nothing.
    o.tikla(basilan + QPoint(0, 200 * olcek));
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
}

void DuzenleyiciTesti::varsayilanMetinlerVeBaslangicSekli() {
    Ortam o;
    const QStringList beklenen = {QStringLiteral("BAŞLA"),    QStringLiteral("X,Y,Z"), QStringLiteral("X=Y+Z"),
                                  QStringLiteral("i=1,10,1"), QStringLiteral("X>Y+Z"), QStringLiteral("X,Y,Z"),
                                  QStringLiteral("DUR")};
    // The terminal tool comes first and last: the first terminal gets BAŞLA, the one placed when
    // shapes already exist gets DUR.
    const int araclar[] = {2, 3, 4, 5, 6, 7, 2};
    for (int i = 0; i < 7; ++i) {
        // A placement falls back to the select tool, so the tool has to be picked again in each
        // round.
        o.pencere.Toolbar1Dugmesi(araclar[i])->trigger();
        // Row i starts at pixel 30 * i, so y = 15 + 30 * i lands in row i and snaps to 10 + 30 *
        // i. The shape above ends at 30 * i, which keeps the click off it; a click on it would
        // select instead of placing.
        o.tikla({20, 15 + 30 * i});
    }
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 7);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(o.n(i).Tip, int32_t(araclar[i] - 1));
        QCOMPARE(o.n(i).Icerik, beklenen[i]);
        QCOMPARE(o.n(i).Y, int16_t(10 + 30 * i));
    }

    // Deleting the start shape does not make the next terminal a start again.
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    // NesneyiSil works on the selection, so the start shape is clicked first. The selection stays
    // at index 0 after the deletion and then names the next shape.
    o.tikla(o.orta(0));
    o.pencere.NesneyiSil();
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 6);
    o.tikla({600, 15});  // nothing there: clears the selection
    o.pencere.Toolbar1Dugmesi(2)->trigger();
    o.tikla({600, 15});
    // Six shapes were left, so the new terminal has index 6.
    QCOMPARE(o.n(6).Icerik, QStringLiteral("DUR"));
}

void DuzenleyiciTesti::aracVarkenSekleBasmakSecer() {
    Ortam o;
    o.diyagram({sekil(Islem, 10, 10), sekil(Cikti, 120, 10)});
    // Button 3 arms tool 2. A press that hits a shape takes precedence over the armed tool, so the
    // click selects shape 1 and the count stays at two.
    o.pencere.Toolbar1Dugmesi(3)->trigger();
    o.tikla(o.orta(1));
    QCOMPARE(o.durum.SeciliNesne, int16_t(1));
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 2);
    QCOMPARE(o.durum.SeciliArac, 2);  // the tool stays until a shape is placed with it
    QVERIFY(o.pencere.Toolbar1Dugmesi(3)->isChecked());
}

// The box is 100 units wide and 20 high for one line, with both edges inside. At model (120, 40)
// and scale 1 it therefore takes x from 120 to 220 and y from 40 to 60.
void DuzenleyiciTesti::isabetKutusu_data() {
    QTest::addColumn<int>("tip");
    QTest::addColumn<QString>("icerik");
    QTest::addColumn<int>("olcek");
    QTest::addColumn<QPoint>("basilan");
    QTest::addColumn<bool>("isabet");

    // The shape sits at model (120, 40).
    const QString tek = QStringLiteral("X=1");
    const QString uc = QStringLiteral("A\r\nB\r\nC");
    QTest::newRow("O1 sol kenar") << int(Islem) << tek << 1 << QPoint(120, 45) << true;
    QTest::newRow("O1 sol kenarın bir solu") << int(Islem) << tek << 1 << QPoint(119, 45) << false;
    QTest::newRow("O1 üst kenar") << int(Islem) << tek << 1 << QPoint(150, 40) << true;
    QTest::newRow("O1 üst kenarın bir üstü") << int(Islem) << tek << 1 << QPoint(150, 39) << false;
    QTest::newRow("O1 sağ kenar") << int(Islem) << tek << 1 << QPoint(220, 45) << true;
    QTest::newRow("O1 sağ kenarın bir sağı") << int(Islem) << tek << 1 << QPoint(221, 45) << false;
    QTest::newRow("O1 alt kenar") << int(Islem) << tek << 1 << QPoint(150, 60) << true;
    QTest::newRow("O1 alt kenarın bir altı") << int(Islem) << tek << 1 << QPoint(150, 61) << false;
    QTest::newRow("O2 sağ kenar") << int(Islem) << tek << 2 << QPoint(440, 90) << true;
    // The edge at scale 2 is (120 + 100) * 2 = 440, so 441 misses. Dividing the pixel by the scale
    // in whole numbers would give 220 and count as a hit; this row and the one for pixel 121 below
    // catch that.
    QTest::newRow("O2 sağ kenarın bir sağı") << int(Islem) << tek << 2 << QPoint(441, 90) << false;
    QTest::newRow("O2 alt kenar") << int(Islem) << tek << 2 << QPoint(300, 120) << true;
    QTest::newRow("O2 alt kenarın bir altı") << int(Islem) << tek << 2 << QPoint(300, 121) << false;
    // Three lines make an assignment 50 units high, so its hit box ends at 40 + 50 = 90.
    QTest::newRow("üç satırlı işlem Y+50") << int(Islem) << uc << 1 << QPoint(150, 90) << true;
    QTest::newRow("üç satırlı işlem Y+51") << int(Islem) << uc << 1 << QPoint(150, 91) << false;
    // An output keeps a hit height of 20 whatever its number of lines, although its drag ghost
    // grows with them.
    QTest::newRow("üç satırlı çıktı Y+20") << int(Cikti) << uc << 1 << QPoint(150, 60) << true;
    QTest::newRow("üç satırlı çıktı Y+21") << int(Cikti) << uc << 1 << QPoint(150, 61) << false;
    // One unit inside the corner still counts for a decision: the hit test goes by the bounding
    // box, not by the drawn figure.
    QTest::newRow("karar köşesi kutunun içinde") << int(Karar) << tek << 1 << QPoint(121, 41) << true;
}

void DuzenleyiciTesti::isabetKutusu() {
    QFETCH(int, tip);
    QFETCH(QString, icerik);
    QFETCH(int, olcek);
    QFETCH(QPoint, basilan);
    QFETCH(bool, isabet);
    Ortam o;
    // The scale is written straight into the state because the zoom handler also recomputes the
    // view, which would move a loaded shape away from (120, 40).
    o.durum.Olcek = uint8_t(olcek);
    o.diyagram({sekil(tip, 120, 40, icerik)});
    o.tikla(basilan);
    QCOMPARE(o.durum.SeciliNesne, int16_t(isabet ? 0 : -1));
    // A press and release in place must not move the shape, whether it was hit or missed.
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(120, 40));
}

void DuzenleyiciTesti::ustUsteBinenlerdeSonrakiKazanir() {
    Ortam o;
    // The first box covers x 10 to 110 and y 10 to 30, the second x 60 to 160 and y 15 to 35. The
    // point (80, 25) lies in both, and the higher index has to win.
    o.diyagram({sekil(Islem, 10, 10), sekil(Karar, 60, 15), sekil(Islem, 300, 10)});
    o.tikla({80, 25});  // in both boxes
    QCOMPARE(o.durum.SeciliNesne, int16_t(1));
    o.tikla({20, 12});  // only in the first
    QCOMPARE(o.durum.SeciliNesne, int16_t(0));
}

void DuzenleyiciTesti::surukleme_data() {
    QTest::addColumn<int>("olcek");
    QTest::addColumn<QPoint>("basilan");
    QTest::addColumn<QList<QPoint>>("hareketler");
    QTest::addColumn<QPoint>("model");

    // The shape starts off the grid at model (125, 47), as a scrolled or loaded one may.
    QTest::newRow("yerinde tıklama kıpırdatmaz") << 1 << QPoint(150, 50) << QList<QPoint>{} << QPoint(125, 47);
    // One pixel is enough to count as a move. Pixel (151, 50) is in column 1, row 1, so the shape
    // lands on (120, 40), up and to the left of where it was.
    QTest::newRow("bir piksel kaydırma ızgaraya oturtur")
        << 1 << QPoint(150, 50) << QList<QPoint>{{151, 50}} << QPoint(120, 40);
    // Only the last point counts: 365 / 110 gives column 3 and x 340, 130 / 30 gives row 4 and y
    // 130.
    QTest::newRow("işaretçinin hücresine iner")
        << 1 << QPoint(150, 50) << QList<QPoint>{{300, 100}, {365, 130}} << QPoint(340, 130);
    QTest::newRow("O2 yerinde tıklama") << 2 << QPoint(260, 100) << QList<QPoint>{} << QPoint(125, 47);
    // The release at (700, 200) is in column 700 / 220 = 3 and row 200 / 60 = 3, which is model
    // (340, 100).
    QTest::newRow("O2 işaretçinin hücresine iner")
        << 2 << QPoint(260, 100) << QList<QPoint>{{500, 150}, {700, 200}} << QPoint(340, 100);
}

void DuzenleyiciTesti::surukleme() {
    QFETCH(int, olcek);
    QFETCH(QPoint, basilan);
    QFETCH(QList<QPoint>, hareketler);
    QFETCH(QPoint, model);
    Ortam o;
    o.durum.Olcek = uint8_t(olcek);
    // The dragged shape is at index 1, and shape 0 is a witness: code that moved index 0 by
    // mistake would show in the check of (300, 300).
    o.diyagram({sekil(Islem, 300, 300), sekil(Islem, 125, 47)});

    o.bas(basilan);
    QCOMPARE(o.durum.SeciliNesne, int16_t(1));
    QVERIFY(!o.hayalet()->isHidden());
    // The press puts the ghost on the shape's own corner in pixels, unsnapped. The first move is
    // what brings it to the grid.
    QCOMPARE(o.hayalet()->pos(), QPoint(125 * olcek, 47 * olcek));
    for (const QPoint &p : hareketler) {
        o.gezin(p);
        // The ghost shows the grid point of the pointer's cell, not the grab offset.
        QCOMPARE(o.hayalet()->pos(), QPoint(IzgaraX(p.x(), olcek), IzgaraY(p.y(), olcek)));
        QCOMPARE(QPoint(o.n(1).X, o.n(1).Y), QPoint(125, 47));  // nothing moves before the release
    }
    // Without moves the release is at the pressed point, which makes the whole gesture a plain
    // click.
    o.birak(hareketler.isEmpty() ? basilan : hareketler.back());

    QVERIFY(o.hayalet()->isHidden());
    QCOMPARE(QPoint(o.n(1).X, o.n(1).Y), model);
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(300, 300));
    QCOMPARE(o.durum.SeciliNesne, int16_t(1));
}

void DuzenleyiciTesti::hayaletSekliCizerVeCubuklarinArkasindaKalir() {
    Ortam o;
    o.durum.Olcek = 2;
    // An output of three lines is hit only on its first 20 units, but its ghost is as tall as
    // three lines; the shape reaches under the vertical scroll bar.
    const int x = o.tuval()->width() / 2 - 60;
    o.diyagram({sekil(Cikti, x, 20, QStringLiteral("A\r\nB\r\nC"))});
    o.bas({(x + 10) * 2, 50});
    SuruklemeResmi *h = o.hayalet();
    QVERIFY(!h->isHidden());
    // 100 * 2 + 1 by 50 * 2 + 1: the extra pixel holds the right and bottom edge, which belong to
    // the outline.
    QCOMPARE(h->size(), QSize(201, 101));
    QCOMPARE(h->Resim().pixelColor(0, 0), QColor(Qt::black));     // the outline's corner
    QCOMPARE(h->Resim().pixelColor(100, 20), QColor(Qt::white));  // no fill, no text
    QCOMPARE(h->Resim().pixelColor(100, 80), QColor(Qt::white));  // below the figure
    QCOMPARE(h->Resim().pixelColor(200, 10), QColor(Qt::black));  // right edge included

    auto *vScroll = o.tuval()->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    QVERIFY(vScroll);
    const QPoint cubukUstunde(vScroll->geometry().center().x(), 60);
    QVERIFY(h->geometry().contains(cubukUstunde));
    // childAt returns the frontmost child at a point. The ghost covers this point too, so getting
    // the scroll bar shows that the ghost is stacked behind it.
    QCOMPARE(o.tuval()->childAt(cubukUstunde), vScroll);
    o.birak({(x + 10) * 2, 50});
    QVERIFY(h->isHidden());
}

void DuzenleyiciTesti::dugmesizHareketSuruklemeyiBitirir() {
    Ortam o;
    o.diyagram({sekil(Islem, 125, 47)});
    o.bas({150, 50});
    QVERIFY(!o.hayalet()->isHidden());
    // The release went to another window: the next move without a button finishes the drag.
    o.basili = Qt::NoButton;
    o.gezin({370, 100});
    QVERIFY(o.hayalet()->isHidden());
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(340, 100));
    // The drag is already over, so a late release must change nothing. Pixel (370, 100) was in
    // column 3, row 3, hence (340, 100) both before and after.
    o.birak({370, 100});
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(340, 100));
}

void DuzenleyiciTesti::olcekSinirlariVeYazitipleri() {
    Ortam o;
    // The log and the watch table follow the scale in point size: 12 at scale 1, 14 at 2 and 16 at
    // 3.
    const auto puntolar = [&o] {
        return QPair<int, int>(o.pencere.Gunluk()->MetinKutusu()->font().pointSize(),
                               o.pencere.Izleme()->Izgara()->font().pointSize());
    };
    // Moves the shape away from the corner behind the handler's back. Without this the later
    // checks for (10, 10) would pass even if the view had not been recomputed.
    const auto kaydir = [&o] {
        o.durum.Nesneler[0].X = 250;
        o.durum.Nesneler[0].Y = 130;
    };
    o.diyagram({sekil(Islem, 250, 130)});

    o.yakinlastir(1);
    QCOMPARE(int(o.durum.Olcek), 2);
    QCOMPARE(puntolar(), qMakePair(14, 14));
    // The view is recomputed: the diagram is back at the top left.
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(10, 10));

    // Three steps from scale 2 would give 5; the scale stops at 3.
    o.yakinlastir(3);
    QCOMPARE(int(o.durum.Olcek), 3);
    QCOMPARE(puntolar(), qMakePair(16, 16));
    kaydir();
    o.yakinlastir(1);  // at the limit: no change, but the view is still recomputed
    QCOMPARE(int(o.durum.Olcek), 3);
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(10, 10));

    kaydir();
    // The middle button with Control does not change the scale but recomputes the view like the
    // other two.
    o.yakinlastir(1, Qt::MiddleButton);
    QCOMPARE(int(o.durum.Olcek), 3);
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(10, 10));

    // The zoom keys call the press handler directly.
    o.pencere.pEkran_MouseDown(kSagDugme, kCtrl, 0, 0);
    o.pencere.pEkran_MouseDown(kSagDugme, kCtrl, 0, 0);
    QCOMPARE(int(o.durum.Olcek), 1);
    QCOMPARE(puntolar(), qMakePair(12, 12));
    kaydir();
    // The lower limit behaves like the upper one: the scale stays at 1 and the view is still
    // recomputed.
    o.pencere.pEkran_MouseDown(kSagDugme, kCtrl, 0, 0);
    QCOMPARE(int(o.durum.Olcek), 1);
    QCOMPARE(QPoint(o.n(0).X, o.n(0).Y), QPoint(10, 10));
    // None of the zoom presses counted as a click that places a shape.
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
}

void DuzenleyiciTesti::sekilAraciylaYakinlastirmaYerlestirmez() {
    Ortam o;
    o.pencere.Toolbar1Dugmesi(7)->trigger();
    // The left button zooms in and the right button below zooms back out, so the test goes on at
    // scale 1 with the tool still armed.
    o.yakinlastir(1);
    QCOMPARE(int(o.durum.Olcek), 2);
    o.yakinlastir(1, Qt::RightButton);
    QCOMPARE(int(o.durum.Olcek), 1);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
    QCOMPARE(o.durum.SeciliArac, 6);  // the tool waits for a click of its own
    QVERIFY(o.pencere.Toolbar1Dugmesi(7)->isChecked());

    // Control let go before the button: the press zoomed, so the release still places nothing.
    o.bas({5, 5}, Qt::LeftButton, Qt::ControlModifier);
    o.birak({5, 5});
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);

    // A press without Control starts a click of its own, which places the shape and uses up the
    // tool.
    o.tikla({5, 5});
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
    QCOMPARE(o.n(0).Tip, int32_t(Cikti));
    QCOMPARE(o.durum.SeciliArac, 0);
}

void DuzenleyiciTesti::calismaSirasindaYalnizEtiketlerVeOlcek() {
    Ortam o;
    o.diyagram({sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), sekil(Islem, 10, 40), sekil(Islem, 10, 130)});
    o.tikla(o.orta(1));
    // The run must be entered with a selection, a waiting link and an armed tool. Each of the
    // attempts below then has something it could act on, and an unchanged diagram means the run
    // blocked it.
    o.diyaloglar.Ekle(QStringLiteral("Link"));
    o.tikla(o.orta(1), Qt::RightButton);
    QCOMPARE(o.isaretler(), (Isaretler{true, false, false}));
    o.pencere.Toolbar1Dugmesi(4)->trigger();
    const Nesneler once = o.durum.Nesneler;

    // -2 is neither an index nor the -1 of no selection, so the check below also fails if the body
    // was not executed.
    int16_t seciliCalisirken = -2;
    o.calisirken([&] {
        o.tikla({400, 300});  // would place a shape
        o.bas(o.orta(2));     // would select and drag
        o.gezin({377, 251});
        o.birak({377, 251});                  // would complete the link
        o.tikla(o.orta(2), Qt::RightButton);  // would open the popup
        o.ciftTikla(o.orta(2));               // would open the editor
        seciliCalisirken = o.durum.SeciliNesne;
        // Forces a valid target. Otherwise the Delete key and BaglariTemizle could be tested on a
        // selection the run itself had chosen.
        o.durum.SeciliNesne = 2;
        o.pencere.NesneyiSil();  // the Delete key
        o.pencere.BaglariTemizle();
        o.yakinlastir(1);
    });

    QCOMPARE(seciliCalisirken, int16_t(1));  // the run's shape: no press selected another
    QCOMPARE(o.durum.Nesneler, once);
    QVERIFY(o.hayalet()->isHidden());
    QCOMPARE(o.isaretler(), (Isaretler{true, false, false}));
    QCOMPARE(o.diyaloglar.Sorulanlar().size(), size_t(1));  // only the popup before the run
    auto *label1 = o.pencere.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *label2 = o.pencere.findChild<QLabel *>(QStringLiteral("Label2"));
    // The coordinate labels follow the pointer during a run as well; they show the move to (377,
    // 251).
    QCOMPARE(label1->text(), QStringLiteral("x..377"));
    QCOMPARE(label2->text(), QStringLiteral("y..251"));
    QCOMPARE(int(o.durum.Olcek), 2);  // zooming works during a run
}

void DuzenleyiciTesti::durdurulanCalismaBitmedenDuzenlenmez() {
    Ortam o;
    o.diyagram({sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), sekil(Islem, 10, 40, QStringLiteral("A=1"), 2),
                sekil(BaslaDur, 10, 70, QStringLiteral("DUR"))});
    // Queued although no question is expected: if the Delete key did ask during the run, this
    // would confirm the deletion and the count of three below would fail.
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    // Posted before the run, delivered in one round by the run's own event loop: the stop,
    // then a placement, the Delete key and the editor before the run has unwound. The run
    // still holds shape indices: the buttons, the palette and the canvas all wait for it.
    bool calisiyor = false, dugmelerKapali = false;
    // Both calls are queued to the same receiver, and Qt delivers those in posting order, so the
    // stop is handled before the edits.
    QMetaObject::invokeMethod(
        &o.pencere, [&o] { o.pencere.DebugTool_ButtonClick(Komut::Durdur); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &o.pencere,
        [&] {
            // The states are stored in flags and checked after the run, since a failing QVERIFY in
            // here would leave the lambda and not the test.
            calisiyor = o.pencere.CalismaSuruyor();
            dugmelerKapali = !o.pencere.DebugToolDugmesi(Komut::Calistir)->isEnabled() &&
                             !o.pencere.DebugToolDugmesi(Komut::DosyaAc)->isEnabled() &&
                             !o.pencere.Toolbar1Dugmesi(Arac::Islem)->isEnabled();
            o.pencere.Toolbar1_ButtonClick(Arac::Islem);  // Ctrl+3, which works during a run
            o.tikla({300, 200});
            // A real shape is selected, so NesneyiSil and pEkran_DblClick cannot return merely for
            // want of a selection.
            o.durum.SeciliNesne = 1;
            o.pencere.NesneyiSil();
            o.pencere.pEkran_DblClick();  // the Enter key
        },
        Qt::QueuedConnection);
    // Starts the run and returns only after it has ended; the two queued calls are delivered
    // inside it. The checks below therefore see the state after the run has unwound.
    o.pencere.DebugTool_ButtonClick(Komut::Calistir);

    QVERIFY(calisiyor);
    QVERIFY(dugmelerKapali);
    QVERIFY(!o.pencere.CalismaSuruyor());
    QVERIFY(o.pencere.DebugToolDugmesi(Komut::Calistir)->isEnabled());
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 3);
    QCOMPARE(o.soruSayisi(QStringLiteral("EvetHayir")), 0);
    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 0);
}

void DuzenleyiciTesti::menuOgeleriTipeGore_data() {
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("yanlissa");
    QTest::addColumn<bool>("donguIci");
    QTest::newRow("başla/dur") << int(BaslaDur) << false << false;
    QTest::newRow("veri girişi") << int(VeriGirisi) << false << false;
    QTest::newRow("işlem") << int(Islem) << false << false;
    QTest::newRow("döngü") << int(Dongu) << false << true;
    QTest::newRow("karar") << int(Karar) << true << false;
    QTest::newRow("çıktı") << int(Cikti) << false << false;
}

void DuzenleyiciTesti::menuOgeleriTipeGore() {
    QFETCH(int, tip);
    QFETCH(bool, yanlissa);
    QFETCH(bool, donguIci);
    Ortam o;
    SekilMenusu *menu = o.menu();
    // Both special links start disabled, before a popup has been opened for any shape.
    QVERIFY(!menu->FalseLink()->isEnabled());
    QVERIFY(!menu->LoopInLink()->isEnabled());
    // A decision and a loop first, so every row shows the states set from its own kind.
    o.diyagram({sekil(Karar, 10, 10), sekil(Dongu, 10, 40), sekil(tip, 10, 70)});
    // The popup for the decision enables FalseLink, the one for the loop must disable it again and
    // enable LoopInLink, and the one for the row's own kind must set both anew. nullopt closes the
    // popup without a choice.
    for (int i : {0, 1, 2})
        o.sagTiklaVeSec(i, std::nullopt);

    QCOMPARE(o.soruSayisi(QStringLiteral("Menu")), 3);
    QCOMPARE(o.diyaloglar.Sorulanlar().back().Metin, QStringLiteral("myPopUP"));
    // Three popups and still a single menu object: it is reused, so item states left by one shape
    // have to be overwritten for the next.
    QCOMPARE(o.pencere.findChildren<QMenu *>(QStringLiteral("myPopUP")).size(), 1);
    QCOMPARE(o.pencere.findChild<QMenu *>(QStringLiteral("myPopUP")), menu);
    QCOMPARE(menu->FalseLink()->isEnabled(), yanlissa);
    QCOMPARE(menu->LoopInLink()->isEnabled(), donguIci);
    QVERIFY(menu->Link()->isEnabled());
    QVERIFY(menu->Delete()->isEnabled());
    QVERIFY(menu->ClsLinks()->isEnabled());
    QCOMPARE(o.isaretler(), (Isaretler{false, false, false}));

    QStringList adlar, basliklar;
    // The object names are the words the tests queue as menu answers. The separator has neither
    // name nor text, hence the empty entries at index 3.
    for (QAction *a : menu->actions()) {
        adlar << a->objectName();
        basliklar << a->text();
    }
    QCOMPARE(adlar, (QStringList{"Link", "FalseLink", "LoopInLink", "", "Delete", "ClsLinks"}));
    QCOMPARE(basliklar, (QStringList{"Nesneyi Bağla", "Yanlışsa Bağla", "Döngü İçini Bağla", "", "Nesneyi Sil",
                                     "Tüm Bağlarını Temizle"}));
    QVERIFY(menu->actions().at(3)->isSeparator());
}

void DuzenleyiciTesti::bekleyenBaglarSirayla() {
    Ortam o;
    std::vector<Nesne> sekiller;
    // Two rows of four: shape 4, the decision, is at (10, 70), and shape 5 is at (120, 70).
    for (int i = 0; i < 8; ++i)
        sekiller.push_back(sekil(i == 4 ? Karar : Islem, 10 + 110 * (i % 4), 10 + 60 * (i / 4)));
    o.diyagram(sekiller);

    o.sagTiklaVeSec(1, QStringLiteral("Link"));
    QCOMPARE(o.durum.BaglantiKaynagi, int16_t(1));
    // Waiting kinds have a flag each but share one source, so this choice replaces source 1 by 4
    // for the plain link as well. The flags are in the order Link, FalseLink, LoopInLink.
    o.sagTiklaVeSec(4, QStringLiteral("FalseLink"));
    QCOMPARE(o.isaretler(), (Isaretler{true, true, false}));
    QCOMPARE(o.durum.BaglantiKaynagi, int16_t(4));

    // One click completes one waiting link, the plain one before the false branch. The flag of the
    // second stays up for the next click.
    o.tikla(o.orta(6));
    QCOMPARE(o.n(4).Sonraki, int16_t(6));  // the shared source is 4, not 1
    QCOMPARE(o.n(1).Sonraki, int16_t(-1));
    QCOMPARE(o.n(4).Dal, int16_t(-1));
    QCOMPARE(o.isaretler(), (Isaretler{false, true, false}));

    o.tikla(o.orta(7));
    QCOMPARE(o.n(4).Dal, int16_t(7));
    QCOMPARE(o.n(4).Sonraki, int16_t(6));
    QCOMPARE(o.isaretler(), (Isaretler{false, false, false}));

    const Nesneler once = o.durum.Nesneler;
    o.tikla(o.orta(5));  // nothing waits any more
    QCOMPARE(o.durum.Nesneler, once);
}

void DuzenleyiciTesti::bagKendineIptalVeYerlestirme() {
    Ortam o;
    o.diyagram({sekil(Islem, 10, 10), sekil(Islem, 10, 40), sekil(Dongu, 10, 70), sekil(Karar, 10, 100)});

    // A shape may link to itself.
    o.sagTiklaVeSec(1, QStringLiteral("Link"));
    // The right click and the left click are on the same shape, so source and target are both 1.
    o.tikla(o.orta(1));
    QCOMPARE(o.n(1).Sonraki, int16_t(1));

    // A click on empty canvas drops every waiting link.
    o.sagTiklaVeSec(3, QStringLiteral("FalseLink"));
    o.sagTiklaVeSec(2, QStringLiteral("LoopInLink"));
    QCOMPARE(o.isaretler(), (Isaretler{false, true, true}));
    o.tikla({500, 300});
    QCOMPARE(o.isaretler(), (Isaretler{false, false, false}));
    QCOMPARE(o.durum.BaglantiKaynagi, int16_t(-1));
    QCOMPARE(o.durum.SeciliNesne, int16_t(-1));
    // Clicks a shape after the cancellation: a flag left standing would now write 0 into one of
    // the two Dal fields checked below.
    o.tikla(o.orta(0));
    QCOMPARE(o.n(2).Dal, int16_t(-1));
    QCOMPARE(o.n(3).Dal, int16_t(-1));

    // Placing a shape on empty canvas keeps the waiting link; a right click on the target
    // opens its popup and keeps it too.
    o.sagTiklaVeSec(2, QStringLiteral("LoopInLink"));
    o.pencere.Toolbar1Dugmesi(4)->trigger();
    // Pixel (500, 300) is empty, so the armed tool places shape 4 there. The same click with the
    // select tool cancelled the links above.
    o.tikla({500, 300});
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 5);
    QCOMPARE(o.isaretler(), (Isaretler{false, false, true}));
    o.sagTiklaVeSec(4, std::nullopt);
    QCOMPARE(o.isaretler(), (Isaretler{false, false, true}));
    QCOMPARE(o.n(2).Dal, int16_t(-1));
    // The left click completes the loop's inner link, which is stored in Dal; Sonraki is for the
    // plain link.
    o.tikla(o.orta(4));
    QCOMPARE(o.n(2).Dal, int16_t(4));

    // Choosing a waiting item again keeps it waiting.
    o.sagTiklaVeSec(0, QStringLiteral("Link"));
    // The item sets the flag and does not toggle it.
    o.sagTiklaVeSec(0, QStringLiteral("Link"));
    QCOMPARE(o.isaretler(), (Isaretler{true, false, false}));
}

void DuzenleyiciTesti::silmeBaglariYenidenNumaralar() {
    Ortam o;
    // Deleting index 2 turns links to 2 into -1, lowers links above 2 by one and keeps those
    // below. So 0 -> 2 becomes -1, 1 -> 4 becomes 3, its Dal 0 stays, S3 -> 1 stays, and S4 -> 3
    // becomes 2.
    o.diyagram({sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 2), sekil(Karar, 10, 40, {}, 4, 0),
                sekil(Islem, 10, 70, QStringLiteral("S2")), sekil(Islem, 10, 100, QStringLiteral("S3"), 1),
                sekil(Islem, 10, 130, QStringLiteral("S4"), 3)});
    // Answers are used in the order they are queued: the first picks the popup item, the second
    // confirms the question that item raises.
    o.diyaloglar.Ekle(QStringLiteral("Delete"));
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    o.tikla(o.orta(2), Qt::RightButton);

    const auto &soru = o.diyaloglar.Sorulanlar().back();
    QCOMPARE(soru.Tur, QStringLiteral("EvetHayir"));
    QCOMPARE(soru.Baslik, QStringLiteral("Silme Onay"));
    QCOMPARE(soru.Metin, QStringLiteral("Bu nesne ile ilgili tüm bağlantılar da silinecek!\r\n"
                                        "Silmek istediğinizden emin misiniz?"));
    QCOMPARE(soru.Oneri, QStringLiteral("Evet"));

    QCOMPARE(SekilSayisi(o.durum.Nesneler), 4);
    QCOMPARE(o.n(0).Sonraki, int16_t(-1));
    QCOMPARE(o.n(1).Sonraki, int16_t(3));
    QCOMPARE(o.n(1).Dal, int16_t(0));
    QCOMPARE(o.n(2).Icerik, QStringLiteral("S3"));
    QCOMPARE(o.n(2).Sonraki, int16_t(1));
    QCOMPARE(o.n(3).Icerik, QStringLiteral("S4"));
    QCOMPARE(o.n(3).Sonraki, int16_t(2));
    // Renumbering changes indices and links but not positions.
    QCOMPARE(QPoint(o.n(3).X, o.n(3).Y), QPoint(10, 130));
    // The selection stays at 2 and now paints the shape that moved into that place.
    QCOMPARE(o.durum.SeciliNesne, int16_t(2));
    // S3 is still at y 100 to 120 and is now index 2, so it is painted red as selected; the place
    // of the deleted S2, y 70 to 90, is blank again.
    QCOMPARE(o.tuval()->Resim().pixelColor(15, 115), QColor(255, 0, 0));
    QCOMPARE(o.tuval()->Resim().pixelColor(15, 85), QColor(Qt::white));
}

void DuzenleyiciTesti::silmeHayirVeSonSekil() {
    Ortam o;
    // Both shapes link to index 1, so B links to itself. Refusing the deletion must leave these
    // links as they are.
    o.diyagram({sekil(Islem, 10, 10, QStringLiteral("A"), 1), sekil(Islem, 10, 40, QStringLiteral("B"), 1)});
    const Nesneler once = o.durum.Nesneler;
    o.tikla(o.orta(1));
    o.diyaloglar.Ekle(QStringLiteral("Hayır"));
    o.pencere.NesneyiSil();
    QCOMPARE(o.soruSayisi(QStringLiteral("EvetHayir")), 1);
    QCOMPARE(o.durum.Nesneler, once);

    // The self-link of B follows it down to index 0.
    o.tikla(o.orta(0));
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    o.pencere.NesneyiSil();
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
    QCOMPARE(o.n(0).Icerik, QStringLiteral("B"));
    QCOMPARE(o.n(0).Sonraki, int16_t(0));

    // Deleting the only shape leaves the empty diagram, its selection naming the spare.
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    // The selection is still 0 from the last deletion and now names B, so no click is needed.
    o.pencere.NesneyiSil();
    QCOMPARE(o.durum.Nesneler.size(), size_t(1));
    QCOMPARE(o.durum.SeciliNesne, int16_t(0));

    // That selection is no selection: no question, no popup, and the spare stays.
    o.pencere.NesneyiSil();
    o.tikla({200, 200}, Qt::RightButton);
    o.pencere.BaglariTemizle();
    o.ciftTikla({200, 200});
    // One refusal and two confirmations make three; the calls made with the leftover selection
    // added no question.
    QCOMPARE(o.soruSayisi(QStringLiteral("EvetHayir")), 3);
    QCOMPARE(o.soruSayisi(QStringLiteral("Menu")), 0);
    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 0);
    QCOMPARE(o.durum.Nesneler.size(), size_t(1));

    // A press on the empty canvas drops the leftover selection, so a new shape can be placed.
    QCOMPARE(o.durum.SeciliNesne, int16_t(-1));
    o.pencere.Toolbar1_ButtonClick(2);
    o.tikla({200, 200});
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
    // The diagram is empty again, so the first terminal is a start once more.
    QCOMPARE(o.n(0).Icerik, QStringLiteral("BAŞLA"));
}

void DuzenleyiciTesti::baglariTemizle() {
    Ortam o;
    // Shape 1 is an assignment with a value in Dal, which shows that clearing depends on the kind
    // of shape. Shape 3 is not cleared and links to shape 1, which is.
    o.diyagram({sekil(Karar, 10, 10, {}, 1, 2), sekil(Islem, 10, 40, {}, 0, 2), sekil(Dongu, 10, 70, {}, 0, 1),
                sekil(Islem, 10, 100, {}, 1)});
    for (int i : {0, 1, 2}) {
        o.diyaloglar.Ekle(QStringLiteral("ClsLinks"));
        o.tikla(o.orta(i), Qt::RightButton);
    }
    QCOMPARE(o.soruSayisi(QStringLiteral("EvetHayir")), 0);  // no confirmation
    QCOMPARE(o.n(0).Sonraki, int16_t(-1));
    QCOMPARE(o.n(0).Dal, int16_t(-1));
    QCOMPARE(o.n(1).Sonraki, int16_t(-1));
    QCOMPARE(o.n(1).Dal, int16_t(2));  // Dal belongs to loops and decisions only
    QCOMPARE(o.n(2).Sonraki, int16_t(-1));
    QCOMPARE(o.n(2).Dal, int16_t(-1));
    QCOMPARE(o.n(3).Sonraki, int16_t(1));  // links into a cleared shape stay
}

void DuzenleyiciTesti::icerikDuzenleme_data() {
    QTest::addColumn<QString>("yazilan");  // empty: the text is left as loaded
    QTest::addColumn<QString>("kapanis");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("Enter yeni metni yazar") << "A=1"
                                            << "Enter"
                                            << "A=1";
    QTest::newRow("Güncelle düğmesi") << "A=1"
                                      << "Güncelle"
                                      << "A=1";
    QTest::newRow("boşluklar temizlenir") << "  A   =  1 "
                                          << "Enter"
                                          << "A = 1";
    QTest::newRow("Escape değiştirmez") << "A=1"
                                        << "Escape"
                                        << "X=Y+Z";
    QTest::newRow("pencereyi kapatmak değiştirmez") << "A=1"
                                                    << "Kapat"
                                                    << "X=Y+Z";
    // An empty box keeps the old text, but the row with blanks stores an empty one. The empty
    // check therefore looks at the text as typed, before the blanks are cleaned away.
    QTest::newRow("boş kutu değiştirmez") << ""
                                          << "Sil ve Enter"
                                          << "X=Y+Z";
    QTest::newRow("yalnız boşluklar boş metin olur") << "   "
                                                     << "Enter"
                                                     << "";
}

void DuzenleyiciTesti::icerikDuzenleme() {
    QFETCH(QString, yazilan);
    QFETCH(QString, kapanis);
    QFETCH(QString, beklenen);
    Ortam o;
    o.diyagram({sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA")), sekil(Islem, 10, 40, QStringLiteral("X=Y+Z"))});
    QString gosterilen, secili, baslik;
    // The handler runs while the dialog is open, inside the double-click below. What it reads is
    // copied into locals of the test so it can be compared after the dialog has closed.
    o.diyaloglar.ModalEkle([&](QDialog &kutu) {
        auto *txtIslem = kutu.findChild<QLineEdit *>(QStringLiteral("txtIslem"));
        auto *btnUpdate = kutu.findChild<QPushButton *>(QStringLiteral("btnUpdate"));
        QVERIFY(txtIslem && btnUpdate);
        QCOMPARE(btnUpdate->text(), QStringLiteral("Güncelle"));
        // The multi-line box exists but stays hidden; an assignment is edited in the one-line box.
        // isVisibleTo asks about the box relative to the dialog.
        QVERIFY(!kutu.findChild<QPlainTextEdit *>(QStringLiteral("txtContent"))->isVisibleTo(&kutu));
        gosterilen = txtIslem->text();
        secili = txtIslem->selectedText();
        baslik = kutu.windowTitle();
        // The whole text is selected when the dialog opens, so a single Delete empties the box.
        if (kapanis == QStringLiteral("Sil ve Enter")) {
            QTest::keyClick(txtIslem, Qt::Key_Delete);
            QTest::keyClick(txtIslem, Qt::Key_Return);
            return;
        }
        QTest::keyClicks(txtIslem, yazilan);  // typing replaces the selected text
        if (kapanis == QStringLiteral("Enter"))
            QTest::keyClick(txtIslem, Qt::Key_Return);
        else if (kapanis == QStringLiteral("Güncelle"))
            QTest::mouseClick(btnUpdate, Qt::LeftButton);
        else if (kapanis == QStringLiteral("Escape"))
            QTest::keyClick(txtIslem, Qt::Key_Escape);
        else
            kutu.close();
    });
    o.ciftTikla(o.orta(1));

    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 1);
    // The queued handler was used, so the checks inside it did run.
    QCOMPARE(o.diyaloglar.KalanYanit(), size_t(0));
    QCOMPARE(baslik, QStringLiteral("Nesne İçeriğini Güncelleme"));
    QCOMPARE(gosterilen, QStringLiteral("X=Y+Z"));
    QCOMPARE(secili, QStringLiteral("X=Y+Z"));
    QCOMPARE(o.n(1).Icerik, beklenen);
    QCOMPARE(o.n(0).Icerik, QStringLiteral("BAŞLA"));
}

void DuzenleyiciTesti::cokSatirliMetinGidipGelir() {
    Ortam o;
    o.diyagram({sekil(Islem, 10, 10, QStringLiteral("A=1\r\n\r\n\r\nB=2"))});
    QString gosterilen;
    o.diyaloglar.ModalEkle([&](QDialog &kutu) {
        auto *txtIslem = kutu.findChild<QLineEdit *>(QStringLiteral("txtIslem"));
        gosterilen = txtIslem->text();
        QCOMPARE(txtIslem->selectedText(), gosterilen);
        // Confirming without an edit still cleans the text: three line ends in a row are shown as
        // three arrows and stored as one.
        QTest::keyClick(txtIslem, Qt::Key_Enter);  // confirmed as loaded
    });
    o.ciftTikla({30, 15});
    QCOMPARE(gosterilen, QStringLiteral("A=1\u21B5\u21B5\u21B5B=2"));
    QCOMPARE(o.n(0).Icerik, QStringLiteral("A=1\r\nB=2"));

    // A break typed as the arrow is stored as CR LF and makes the shape taller.
    o.diyaloglar.ModalEkle([](QDialog &kutu) {
        auto *txtIslem = kutu.findChild<QLineEdit *>(QStringLiteral("txtIslem"));
        // Moves the cursor to the end and drops the selection; otherwise the typed text would
        // replace the content.
        txtIslem->end(false);
        // The arrow has no key code of its own, so the event carries key 0 and the characters as
        // its text.
        QKeyEvent ok(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u21B5C=3"));
        QCoreApplication::sendEvent(txtIslem, &ok);
        QTest::keyClick(txtIslem, Qt::Key_Return);
    });
    o.ciftTikla({30, 15});
    QCOMPARE(o.n(0).Icerik, QStringLiteral("A=1\r\nB=2\r\nC=3"));
    // The shape starts at y 10, and three lines reach to 10 + 50 = 60, so 49 hits.
    o.tikla({30, 49});  // Y + 39: inside only with three lines
    QCOMPARE(o.durum.SeciliNesne, int16_t(0));
}

void DuzenleyiciTesti::icerikDuzenleyiciAcilmayanlar() {
    Ortam o;
    o.diyagram({sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA")), sekil(BaslaDur, 10, 40, QStringLiteral("DUR")),
                sekil(Islem, 10, 70)});
    // Start and stop terminals have no editable content; their double-click selects them but opens
    // no editor.
    o.ciftTikla(o.orta(0));
    o.ciftTikla(o.orta(1));
    o.ciftTikla({400, 300});  // the press cleared the selection
    QCOMPARE(o.durum.SeciliNesne, int16_t(-1));
    o.pencere.pEkran_DblClick();  // the Enter key with nothing selected
    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 0);

    // During a run neither the double-click nor the Enter key opens it; afterwards both do.
    o.durum.Nesneler[0].Sonraki = 2;
    o.calisirken([&] {
        o.ciftTikla(o.orta(2));
        // Selects an editable shape, so the Enter key is refused because of the run and not for
        // want of a selection.
        o.durum.SeciliNesne = 2;
        o.pencere.pEkran_DblClick();
    });
    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 0);
    o.ciftTikla(o.orta(2));
    // The selection made by the double-click is still there, so the Enter key opens the editor a
    // second time.
    o.pencere.pEkran_DblClick();
    QCOMPARE(o.soruSayisi(QStringLiteral("Modal")), 2);
}

// Supplies main, which creates the application object and runs the slots. The moc output is
// included after it because a class with Q_OBJECT defined in a .cpp file needs its meta-object
// code compiled in the same file.
QTEST_MAIN(DuzenleyiciTesti)
#include "test_duzenleyici.moc"
