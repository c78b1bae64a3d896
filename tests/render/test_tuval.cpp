// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliDiyaloglar.h"
#include "CliDeneyi.h"
#include "editor/Tuval.h"
#include "model/Birimler.h"
#include "model/Diyagram.h"
#include "render/Cizim.h"
#include "render/Gorunum.h"
#include "render/QPainterYuzeyi.h"
#include "render/Yazitipleri.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace orvanta;

namespace {

// The macro is a string literal, so the folder is joined to it at compile time; the trailing slash
// lets tests append a bare file name.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/render/");

// The main window as the program starts it with a diagram on the command line, on screen
// and laid out.
struct AnaPencere {
    // Declaration order matters: the window is built from the state and the dialogs, so both must
    // exist before it, and being destroyed in reverse order they also outlive it. Tests change
    // this state directly and the window draws from it.
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere;

    // Loading comes before the resize and the show, so the diagram is already in place when the
    // window first lays itself out. Nothing is guaranteed to be on screen yet when the constructor
    // returns; Hazir waits for that.
    explicit AnaPencere(const QString &dosya, QSize boyut = {750, 579}) : pencere(durum, diyaloglar, {kVeri + dosya}) {
        pencere.Form_Load();
        pencere.resize(boyut);
        pencere.show();
        pencere.activateWindow();
    }
    // Must succeed before a test reads pixels or scroll bars. Both waits run the event loop, which
    // delivers the pending resize and paint, and either one gives false when it times out.
    bool Hazir() {
        if (!QTest::qWaitForWindowActive(&pencere))
            return false;
        Tuval *ekran = pencere.Ekran();
        // The picture has the size of the canvas only once the layout has reached it; until then a
        // probe could fall outside the image.
        return QTest::qWaitFor([ekran] { return ekran->Resim().size() == ekran->size(); });
    }
    QScrollBar *Dikey() { return pencere.findChild<QScrollBar *>(QStringLiteral("VScroll1")); }
    QScrollBar *Yatay() { return pencere.findChild<QScrollBar *>(QStringLiteral("HScroll1")); }
    QImage Resim() { return pencere.Ekran()->Resim(); }
    // Computed afresh from the shapes at each call, so the smallest X and Y tell how far scrolling
    // or shifting has moved the diagram from its corner at (10, 10).
    Sinirlar Kose() { return SekilSinirlari(durum.Nesneler); }
};

// Pixels in a box of a picture (right and bottom included) that satisfy a test.
template <typename Kosul> int say(const QImage &resim, QRect kutu, Kosul kosul) {
    int n = 0;
    // The bottom of a QRect is top + height - 1, hence the inclusive comparison. The box must lie
    // within the image, since the pixels are read without a bounds check.
    for (int y = kutu.top(); y <= kutu.bottom(); ++y)
        for (int x = kutu.left(); x <= kutu.right(); ++x)
            n += kosul(QColor(resim.pixel(x, y))) ? 1 : 0;
    return n;
}
// Exact match: the fill of an unselected shape is (252, 252, 252) and does not count, so this
// picks out pure white only.
bool beyaz(const QColor &r) { return r == QColor(Qt::white); }
// Light on red: anti-aliased white text.
bool acik(const QColor &r) { return r.green() > 150 && r.blue() > 150; }
// All three channels must be low, so pure red (255, 0, 0) and pure blue (0, 0, 255) do not count
// as dark, while black text and its darker smoothed edges do.
bool koyu(const QColor &r) { return r.red() < 100 && r.green() < 100 && r.blue() < 100; }

// Scales the corner and the size, not the two corners: {121, 71, 99, 19} at 3 becomes {363, 213,
// 297, 57}. Multiplying the inclusive right and bottom edges would lose the last pixels.
QRect olcekle(QRect kutu, int o) { return {kutu.topLeft() * o, kutu.size() * o}; }

CliSonucu cli(const QStringList &argumanlar) { return CliIleCalistir(argumanlar); }

}  // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data fills a
// table for the slot of the same name, which then runs once per row. The window tests build their
// own AnaPencere, so no state passes between them.
class TuvalTesti : public QObject {
    Q_OBJECT

private slots:
    void renklerVeSecim_data();
    void renklerVeSecim();
    void ifadelerGizliykenYaziYok();
    void resetleKonumlariKorurVeKeser();
    void kaydirmaYenidenTabanlarVeOdakTuvale();
    void shiftObjectCubuklaraDokunmaz();
    void pencereBoyutuVeYanPencereler();
    void kucultulunceHicbirSeyDegismez();

    void yuzeyKesipKirpar();
    void damgalarDogrudanCizimleAyni_data();
    void damgalarDogrudanCizimleAyni();

    void disaAktarimResmi_data();
    void disaAktarimResmi();
    void bosDiyagramYedekYuvaninCercevesi();
    void disaAktarimHatalari_data();
    void disaAktarimHatalari();
    void ekransizCalisir();
};

void TuvalTesti::renklerVeSecim_data() {
    QTest::addColumn<int>("olcek");
    QTest::newRow("zoom 1") << 1;
    QTest::newRow("zoom 3") << 3;
}

void TuvalTesti::renklerVeSecim() {
    QFETCH(int, olcek);
    // Larger than the default because zoom 3 also triples the probe positions: the lower box, {11,
    // 161, 73, 19}, becomes {33, 483, 219, 57} and reaches down to row 539.
    AnaPencere a(QStringLiteral("renkler.zev"), {1000, 800});
    QVERIFY(a.Hazir());
    a.durum.Olcek = uint8_t(olcek);
    a.durum.SeciliNesne = 2;
    // Writing to the state does not redraw by itself; without this call the picture would still
    // show the old zoom and selection.
    a.pencere.HepsiniTekrarCiz();
    const QImage r = a.Resim();
    // Takes model points and converts them to pixels, so the same coordinates serve both zooms:
    // (60, 35) is read at (180, 105) at zoom 3.
    const auto renk = [&](int x, int y) { return QColor(r.pixel(x * olcek, y * olcek)); };

    // Connectors: first link black, loop body red, false branch blue (model points).
    QCOMPARE(renk(60, 35), QColor(0, 0, 0));
    QCOMPARE(renk(140, 50), QColor(255, 0, 0));
    QCOMPARE(renk(170, 60), QColor(255, 0, 0));
    QCOMPARE(renk(140, 110), QColor(0, 0, 255));
    QCOMPARE(renk(170, 140), QColor(0, 0, 255));

    // The selected Islem at (120, 70): red, its text white; the Cikti at (10, 160) is not.
    const QRect secili = olcekle({121, 71, 99, 19}, olcek);
    const QRect diger = olcekle({11, 161, 73, 19}, olcek);
    QCOMPARE(renk(125, 88), QColor(255, 0, 0));
    QVERIFY(say(r, secili, acik) > 5 * olcek);
    // The red fill is not dark, so any dark pixel found here would be text still drawn in black.
    QCOMPARE(say(r, secili, koyu), 0);
    QCOMPARE(renk(20, 176), QColor(252, 252, 252));
    // The fill is 252 and not 255, so a pure white pixel here would mean that this shape's text
    // was drawn as if selected.
    QCOMPARE(say(r, diger, beyaz), 0);
    QVERIFY(say(r, diger, koyu) > 5 * olcek);

    // An index of -1 selects nothing, and shape 2 must then go back to the ordinary fill.
    a.durum.SeciliNesne = -1;
    a.pencere.HepsiniTekrarCiz();
    QCOMPARE(QColor(a.Resim().pixel(125 * olcek, 88 * olcek)), QColor(252, 252, 252));
    QCOMPARE(say(a.Resim(), secili, beyaz), 0);
}

void TuvalTesti::ifadelerGizliykenYaziYok() {
    AnaPencere a(QStringLiteral("renkler.zev"));
    QVERIFY(a.Hazir());
    const QRect cikti(11, 161, 73, 19);
    QVERIFY(say(a.Resim(), cikti, koyu) > 0);
    a.durum.IfadeGoster = false;
    a.pencere.HepsiniTekrarCiz();
    QCOMPARE(say(a.Resim(), cikti, koyu), 0);
    // X = 10 is one pixel left of the box counted above, on the shape's left edge.
    QCOMPARE(QColor(a.Resim().pixel(10, 170)), QColor(0, 0, 0));  // the outline stays
}

void TuvalTesti::resetleKonumlariKorurVeKeser() {
    AnaPencere a(QStringLiteral("uzun.zev"));
    QVERIFY(a.Hazir());
    // Opening re-based the diagram to the corner.
    QCOMPARE(a.Kose().EnAzX, 10);
    QCOMPARE(a.Kose().EnAzY, 10);
    Tuval *ekran = a.pencere.Ekran();
    // The expected ranges come from the program's own formulas, fed with the bounds, zoom 1, the
    // canvas size and the thickness of the bar.
    QCOMPARE(a.Dikey()->maximum(), DikeyEnFazla(a.Kose(), 1, ekran->height(), a.Dikey()->width()));
    QCOMPARE(a.Yatay()->maximum(), YatayEnFazla(a.Kose(), 1, ekran->width(), a.Yatay()->height()));
    // A scroll bar silently clamps setValue to its maximum, so the positions 2 and 1 used below
    // need a range beyond them.
    QVERIFY(a.Dikey()->maximum() > 2);
    QVERIFY(a.Yatay()->maximum() > 2);

    // A remembered position within the new range is restored.
    a.Dikey()->setValue(2);
    a.Yatay()->setValue(1);
    a.pencere.Resetle();
    QCOMPARE(a.Dikey()->value(), 2);
    QCOMPARE(a.Yatay()->value(), 1);
    // One vertical step is 30 units and one horizontal step 110, so positions 2 and 1 put the
    // corner at (-100, -50).
    QCOMPARE(a.Kose().EnAzY, 10 - 60);
    QCOMPARE(a.Kose().EnAzX, 10 - 110);

    // One past the new range is cut down to it.
    const int eski = a.Dikey()->maximum();
    a.Dikey()->setValue(eski);
    // Keeps the first ten elements and the last one. The bars know nothing of this until Resetle
    // works out the new range.
    a.durum.Nesneler.erase(a.durum.Nesneler.begin() + 10, a.durum.Nesneler.end() - 1);
    a.pencere.Resetle();
    QVERIFY(a.Dikey()->maximum() > 0);
    QVERIFY(a.Dikey()->maximum() < eski);
    QCOMPARE(a.Dikey()->value(), a.Dikey()->maximum());
    // The shapes must follow the position after it was cut, not the one remembered.
    QCOMPARE(a.Kose().EnAzY, 10 - 30 * a.Dikey()->value());

    // A diagram that fits gets no range at all.
    a.durum.Nesneler.erase(a.durum.Nesneler.begin() + 2, a.durum.Nesneler.end() - 1);
    a.pencere.Resetle();
    QCOMPARE(a.Dikey()->maximum(), 0);
    QCOMPARE(a.Yatay()->maximum(), 0);
    QCOMPARE(a.Kose().EnAzX, 10);
    QCOMPARE(a.Kose().EnAzY, 10);
}

void TuvalTesti::kaydirmaYenidenTabanlarVeOdakTuvale() {
    AnaPencere a(QStringLiteral("uzun.zev"));
    QVERIFY(a.Hazir());
    // Focus starts in the log, so that finding it on the canvas afterwards proves that scrolling
    // moved it.
    a.pencere.Gunluk()->MetinKutusu()->setFocus();
    a.Yatay()->setValue(3);
    // Three steps of 110. The corner is compared without waiting, so the shapes must have moved by
    // the time setValue returns, whereas focus is polled for.
    QCOMPARE(a.Kose().EnAzX, 10 - 330);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(a.pencere.Ekran()));
    // The canvas shows the new layout: shape 0 has left the corner, shape 3 is at X = 10.
    QCOMPARE(QColor(a.Resim().pixel(10, 20)), QColor(Qt::white));
    QCOMPARE(QColor(a.Resim().pixel(10, 200)), QColor(Qt::black));

    // Giving a bar the focus directly must also hand it on to the canvas, whether by keyboard or
    // by mouse.
    a.Dikey()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(a.pencere.Ekran()));
    a.Yatay()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(a.pencere.Ekran()));
}

void TuvalTesti::shiftObjectCubuklaraDokunmaz() {
    AnaPencere a(QStringLiteral("uzun.zev"));
    QVERIFY(a.Hazir());
    a.Yatay()->setValue(1);
    const int enFazla = a.Yatay()->maximum();
    // The first argument chooses the axis (0 for X, 1 for Y) and the second the direction. Three
    // calls add 330 to X, from -100 to 230, and the call after the loop takes 30 from Y, from 10
    // to -20.
    for (int i = 0; i < 3; ++i)
        a.pencere.Shift_Object(0, +1);
    a.pencere.Shift_Object(1, -1);
    QCOMPARE(a.Kose().EnAzX, 10 - 110 + 330);
    QCOMPARE(a.Kose().EnAzY, 10 - 30);
    QCOMPARE(a.Yatay()->value(), 1);
    QCOMPARE(a.Yatay()->maximum(), enFazla);

    // X is set from the position of the bar and not moved by the difference: it becomes 10 - 220 =
    // -210, where one more step from the shifted 230 would have given 120.
    a.Yatay()->setValue(2);
    QCOMPARE(a.Kose().EnAzX, 10 - 220);
    QCOMPARE(a.Kose().EnAzY, 10 - 30);  // the other axis keeps its shift

    // The corner button re-bases at the remembered positions.
    a.Yatay()->setValue(0);
    a.pencere.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QCOMPARE(a.Kose().EnAzX, 10);
    QCOMPARE(a.Kose().EnAzY, 10);
}

void TuvalTesti::pencereBoyutuVeYanPencereler() {
    AnaPencere a(QStringLiteral("renkler.zev"));
    QVERIFY(a.Hazir());
    // Far too low on purpose: the outer height must settle at 2000 twips, converted to pixels.
    a.pencere.resize(700, 40);
    QTRY_COMPARE(a.pencere.frameGeometry().height(), TwiptenPiksele(2000));

    a.pencere.resize(720, 500);
    // The neighbours are placed against the final size, so the geometry is read only after the new
    // height has arrived.
    QTRY_COMPARE(a.pencere.height(), 500);
    // The watch window stands against the right edge with the same top and outer height; the
    // log spans both widths directly below.
    const QRect ana = a.pencere.frameGeometry();
    const QRect izleme = a.pencere.Izleme()->frameGeometry();
    const QRect gunluk = a.pencere.Gunluk()->frameGeometry();
    // QRect's right and bottom edges are inclusive: a frame 720 wide at 0 has its right at 719,
    // and the neighbour begins at 720.
    QCOMPARE(izleme.topLeft(), ana.topRight() + QPoint(1, 0));
    QCOMPARE(izleme.height(), ana.height());
    QCOMPARE(gunluk.topLeft(), ana.bottomLeft() + QPoint(0, 1));
    QCOMPARE(gunluk.width(), ana.width() + izleme.width());
}

void TuvalTesti::kucultulunceHicbirSeyDegismez() {
    AnaPencere a(QStringLiteral("renkler.zev"));
    QVERIFY(a.Hazir());
    // Moves the corner from 10 to 120 as a marker: a layout run while minimised would re-base the
    // diagram and bring it back to 10.
    a.pencere.Shift_Object(0, +1);
    const QRect tuval = a.pencere.Ekran()->geometry();
    a.pencere.showMinimized();
    QTRY_VERIFY(a.pencere.isMinimized());
    QCOMPARE(a.Kose().EnAzX, 120);
    QCOMPARE(a.pencere.Ekran()->geometry(), tuval);

    // Restoring lays out and re-bases again.
    a.pencere.showNormal();
    QTRY_COMPARE(a.Kose().EnAzX, 10);
}

void TuvalTesti::yuzeyKesipKirpar() {
    QImage r(200, 60, QImage::Format_RGB32);
    MetinOnbellegi onbellek;
    {
        // The surface has a block of its own so that it is gone before the image is read; the text
        // cache is declared outside because it must outlive the pointer held here.
        QPainterYuzeyi y(r, {}, &onbellek);
        y.Temizle();
        y.YazitipiSec(TuvalYazitipi(0));
        // A line far wider than its box is cut off at both ends of the box.
        y.MetinYaz(QString(60, u'W'), {50, 10, 150, 28});
        // A figure mostly left of the image still shows its visible part.
        const std::array<QPoint, 4> karar = {{{-40, 30}, {10, 40}, {-40, 50}, {-90, 40}}};
        y.DolguRengi(Qt::red);
        y.Cokgen(karar);
    }
    QVERIFY(say(r, {50, 10, 100, 18}, koyu) > 100);
    QCOMPARE(say(r, {0, 0, 49, 30}, koyu), 0);
    QCOMPARE(say(r, {150, 0, 50, 30}, koyu), 0);
    QCOMPARE(QColor(r.pixel(10, 40)), QColor(Qt::black));
    QCOMPARE(QColor(r.pixel(2, 40)), QColor(Qt::red));
}

void TuvalTesti::damgalarDogrudanCizimleAyni_data() {
    QTest::addColumn<int>("olcek");
    QTest::addColumn<QPoint>("koken");
    QTest::newRow("zoom 1") << 1 << QPoint();
    QTest::newRow("zoom 2") << 2 << QPoint();
    QTest::newRow("zoom 3") << 3 << QPoint();
    QTest::newRow("zoom 2, image corner off the origin") << 2 << QPoint(13, -7);
}

// Figures stamped from the images they were drawn into once leave exactly the pixels that
// drawing each one directly leaves: every kind, at odd and even corners, across the edges of
// the canvas, selected and not, with texts of one to three lines and their connectors, drawn
// twice so that the second redraw uses the stamps of the first.
void TuvalTesti::damgalarDogrudanCizimleAyni() {
    QFETCH(int, olcek);
    QFETCH(QPoint, koken);
    Durum d;
    d.Olcek = uint8_t(olcek);
    d.IfadeGoster = true;
    d.SeciliNesne = 7;
    DiyagramiBosalt(d.Nesneler);
    for (int i = 0; i < 60; ++i) {
        Nesne n;
        n.Tip = 1 + i % 6;
        // Twelve columns 53 apart, starting left of the canvas at -37. Adding the row number moves
        // each row by one, so a column holds both odd and even corners; the last shape stands at
        // (550, 159), which zoom 2 puts beyond the right and bottom edges.
        n.X = int16_t(-37 + 53 * (i % 12) + i / 12);
        n.Y = int16_t(-9 + 41 * (i / 12) + i % 5);
        n.Icerik = i % 4 == 0 ? QStringLiteral("a=1\r\nb=a+%1\r\nc=2").arg(i) : QStringLiteral("x>%1").arg(i);
        n.Sonraki = int16_t(i + 1 < 60 ? i + 1 : -1);
        // Kind 4 branches to the next shape and kind 5 to the one a row below, as from 4 to 16; -1
        // means no link. Near the end the bound applies: 52 + 12 = 64 is past the last shape, so
        // 52 gets none.
        n.Dal = int16_t(i % 6 == 3 && i + 1 < 60 ? i + 1 : i % 6 == 4 && i + 12 < 60 ? i + 12 : -1);
        SekilEkle(d.Nesneler, n);
    }
    const YazitipiDizisi yazitipleri = YazitipleriOlustur();
    const auto ciz = [&](bool hizli) {
        QImage tuval(700, 300, QImage::Format_RGB32);
        // New for each call, so the direct drawing cannot pick up anything from the stamped one,
        // yet shared by both passes, so the second finds what the first left.
        MetinOnbellegi onbellek;
        for (int kez = 0; kez < 2; ++kez) {
            const Kalemler kalemler = KalemleriOlustur();
            QPainterYuzeyi yuzey(tuval, koken, &onbellek);
            if (!hizli)
                yuzey.DamgalariKapat();
            CizimOrtami ortam{d, kalemler, yuzey};
            HepsiniTekrarCiz(ortam, yazitipleri);
        }
        return tuval;
    };
    const QImage damgali = ciz(true);
    const QImage dogrudan = ciz(false);
    QCOMPARE(damgali.size(), dogrudan.size());
    // Counting the differing pixels, rather than comparing the images whole, makes a failure show
    // how far apart they are.
    int farkli = 0;
    for (int y = 0; y < damgali.height(); ++y)
        for (int x = 0; x < damgali.width(); ++x)
            farkli += damgali.pixel(x, y) != dogrudan.pixel(x, y);
    QCOMPARE(farkli, 0);
    // Two blank pictures would also be equal.
    QVERIFY(say(damgali, damgali.rect(), koyu) > 1000);  // something was drawn
}

void TuvalTesti::disaAktarimResmi_data() {
    QTest::addColumn<int>("olcek");
    QTest::addColumn<QString>("ad");
    // Zoom 0 stands for leaving --zoom out; the picture is then expected at zoom 1.
    QTest::newRow("default zoom") << 0 << QStringLiteral("r.png");
    QTest::newRow("zoom 3, capital extension") << 3 << QStringLiteral("R.PNG");
}

void TuvalTesti::disaAktarimResmi() {
    QFETCH(int, olcek);
    QFETCH(QString, ad);
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(ad);
    QStringList argumanlar = {QStringLiteral("export"), kVeri + "renkler.zev", hedef};
    if (olcek)
        argumanlar << QStringLiteral("--zoom") << QString::number(olcek);
    const CliSonucu s = cli(argumanlar);
    QCOMPARE(s.durum, 0);
    QCOMPARE(s.hata, QString());
    const int o = olcek ? olcek : 1;

    QImageReader okuyucu(hedef);
    QCOMPARE(okuyucu.format(), QByteArray("png"));
    const QImage r = okuyucu.read();
    // Shapes from (10, 10) to (120, 160): the frame runs from (4, 4) to (236, 186).
    QCOMPARE(r.size(), QSize(232, 182) * o);
    // The picture begins at the frame's corner, so 4 is taken off before scaling: (60, 35) is
    // pixel (56, 31) at zoom 1 and (168, 93) at zoom 3.
    const auto renk = [&](int x, int y) { return QColor(r.pixel((x - 4) * o, (y - 4) * o)); };
    QCOMPARE(renk(4, 4), QColor(Qt::white));
    QCOMPARE(renk(60, 35), QColor(0, 0, 0));
    QCOMPARE(renk(140, 50), QColor(255, 0, 0));
    QCOMPARE(renk(140, 110), QColor(0, 0, 255));
    QCOMPARE(renk(125, 88), QColor(252, 252, 252));                    // nothing is selected
    QVERIFY(say(r, olcekle({11 - 4, 161 - 4, 73, 19}, o), koyu) > 0);  // texts are shown
}

void TuvalTesti::bosDiyagramYedekYuvaninCercevesi() {
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(QStringLiteral("bos.png"));
    QCOMPARE(
        cli({QStringLiteral("export"), kVeri + "bos.zev", hedef, QStringLiteral("--zoom"), QStringLiteral("2")}).durum,
        0);
    const QImage r(hedef);
    QCOMPARE(r.size(), QSize(122 * 2, 32 * 2));
    // Every one of the 244 × 64 pixels must be pure white, so no outline or fill of any kind is
    // drawn.
    QCOMPARE(say(r, r.rect(), beyaz), r.width() * r.height());
}

void TuvalTesti::disaAktarimHatalari_data() {
    // Two markers in the names steer the test: a name containing OUT is moved into the temporary
    // folder, and one containing .boru. is first created there as a FIFO.
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("hata");  // the whole of stderr, or its start for usage errors

    const QString renkler = kVeri + "renkler.zev";
    const QString kullanim = QStringLiteral("orvanta-cli: ");
    QTest::newRow("no file names") << QStringList{} << kullanim;
    QTest::newRow("one file name") << QStringList{renkler} << kullanim;
    QTest::newRow("three file names") << QStringList{renkler, "OUT.png", "b.png"} << kullanim;
    QTest::newRow("another extension") << QStringList{renkler, "OUT.jpg"} << kullanim;
    QTest::newRow("no extension") << QStringList{renkler, "OUT"} << kullanim;
    QTest::newRow("zoom 0") << QStringList{renkler, "OUT.png", "--zoom", "0"} << kullanim;
    QTest::newRow("zoom 4") << QStringList{renkler, "OUT.png", "--zoom", "4"} << kullanim;
    QTest::newRow("zoom not a number") << QStringList{renkler, "OUT.png", "--zoom", "iki"} << kullanim;
    QTest::newRow("zoom without a value") << QStringList{renkler, "OUT.png", "--zoom"} << kullanim;
    // The diagram is exactly 16,384 pixels wide at zoom 1, so zoom 2 would need 32,768.
    QTest::newRow("wider than 16,384 pixels") << QStringList{kVeri + "sinir.zev", "OUT.png", "--zoom", "2"} << kullanim;
    QTest::newRow("unreadable diagram") << QStringList{kVeri + "yok.zev", "OUT.png"}
                                        << QStringLiteral(">> Dosya açılamadı!\n");
    // The folder yok is never created, so the file cannot be opened there. The message for a
    // failed write differs from the one for an unreadable diagram by a single syllable.
    QTest::newRow("unwritable picture") << QStringList{renkler, "yok/OUT.png"}
                                        << QStringLiteral(">> Dosya açılmadı!\n");
    QTest::newRow("a FIFO in the way") << QStringList{renkler, "OUT.boru.png"}
                                       << QStringLiteral(">> Dosya açılmadı!\n");
    QTest::newRow("a FIFO in the way of an SVG")
        << QStringList{renkler, "OUT.boru.svg"} << QStringLiteral(">> Dosya açılmadı!\n");
    QTest::newRow("a FIFO in the way of a PDF")
        << QStringList{renkler, "OUT.boru.pdf"} << QStringLiteral(">> Dosya açılmadı!\n");
    QTest::newRow("unwritable SVG") << QStringList{renkler, "yok/OUT.svg"} << QStringLiteral(">> Dosya açılmadı!\n");
    QTest::newRow("unwritable PDF") << QStringList{renkler, "yok/OUT.PDF"} << QStringLiteral(">> Dosya açılmadı!\n");
    QTest::newRow("PDF page wider than 16,384 pixels")
        << QStringList{kVeri + "sinir.zev", "OUT.pdf", "--zoom", "2"} << kullanim;
}

void TuvalTesti::disaAktarimHatalari() {
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, hata);
    QTemporaryDir gecici;
    QString boru;
    for (QString &a : argumanlar)
        if (a.contains(QStringLiteral("OUT")))
            a = gecici.filePath(a);
    // A second pass, because it needs the full path that the loop above has just put in.
    for (const QString &a : argumanlar)
        if (a.contains(QStringLiteral(".boru.")))
            boru = a;
    // The FIFO has to stand in the way before the program starts.
    if (!boru.isEmpty())
        QCOMPARE(mkfifo(boru.toLocal8Bit().constData(), 0600), 0);
    const CliSonucu s = cli(QStringList{QStringLiteral("export")} + argumanlar);
    // Usage errors and file errors share this exit status; only the text of stderr tells them
    // apart.
    QCOMPARE(s.durum, 2);
    // A FIFO stays a FIFO; QDir does not list it.
    if (!boru.isEmpty())
        QVERIFY(QFileInfo(boru).exists() && !QFileInfo(boru).isFile());
    if (hata.startsWith(QStringLiteral(">>")))
        QCOMPARE(s.hata, hata);
    else
        QVERIFY2(s.hata.startsWith(hata), qPrintable(s.hata));
    // A refused export must leave nothing behind, neither a partial picture nor a temporary file.
    QVERIFY(QDir(gecici.path()).isEmpty());
}

void TuvalTesti::ekransizCalisir() {
    // The edge of the size limit, from the real program with no platform or display chosen.
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(QStringLiteral("sinir.png"));
    // Starts from the full environment and takes out only the display variables, so the program
    // still finds what else it needs.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.remove(QStringLiteral("QT_QPA_PLATFORM"));
    ortam.remove(QStringLiteral("DISPLAY"));
    ortam.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(ORVANTA_CLI), {QStringLiteral("export"), kVeri + "sinir.zev", hedef});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    // Exactly 16,384 is accepted, the other side of the limit from the rows above that ask for
    // zoom 2.
    QCOMPARE(QImageReader(hedef).size(), QSize(16384, 32));
}

// Creates the application object that the widgets need before any test runs. The class is declared
// in a .cpp file, so its moc output has to be included here.
QTEST_MAIN(TuvalTesti)
#include "test_tuval.moc"
