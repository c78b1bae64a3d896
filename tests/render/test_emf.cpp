// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliDiyaloglar.h"
#include "CliDeneyi.h"
#include "SekilKur.h"
#include "editor/Tuslar.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "render/Cizim.h"
#include "render/EmfYazici.h"
#include "render/QPainterYuzeyi.h"
#include "render/Resim.h"
#include "render/ResimDisaAktarma.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace orvanta;

// QTest keeps the values of a data table in QVariants, so a type used with addColumn and QFETCH
// has to be known to the metatype system. The macro belongs at global scope, hence the qualified
// name.
Q_DECLARE_METATYPE(orvanta::EkranOlcusu)

namespace {

// Ends in a slash, so a file name can be appended directly.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/render/");

// Little-endian fields; what lies beyond the record reads as zero, so a short record fails
// the comparison instead of reading past the buffer.
uint32_t u32(const QByteArray &b, qsizetype yer) {
    uint32_t v = 0;
    // Runs from the highest byte down, so the first byte ends up lowest: 01 02 00 00 gives 0x0201,
    // 513. Only the upper end is checked; yer must not be negative.
    for (qsizetype i = 3; i >= 0; --i)
        v = (v << 8) | (yer + i < b.size() ? uchar(b.at(yer + i)) : 0u);
    return v;
}
// Same bits read as signed: 0xFFFFFF9C becomes -100. Coordinates left of or above the origin need
// this.
int32_t i32(const QByteArray &b, qsizetype yer) { return int32_t(u32(b, yer)); }
QString dortlu(const QByteArray &b, qsizetype yer) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(i32(b, yer))
        .arg(i32(b, yer + 4))
        .arg(i32(b, yer + 8))
        .arg(i32(b, yer + 12));
}
// Points lie 8 bytes apart, x before y. The count comes from the record itself; points past its
// end read as 0,0 and so spoil the comparison.
QString noktalar(const QByteArray &b, qsizetype yer, uint32_t sayi) {
    QStringList s;
    for (uint32_t i = 0; i < sayi; ++i)
        s << QStringLiteral("%1,%2").arg(i32(b, yer + 8 * i)).arg(i32(b, yer + 8 * i + 4));
    return s.join(u' ');
}
QString renk(const QByteArray &b, qsizetype yer) {
    const uint32_t r = u32(b, yer);
    // Red sits in the lowest byte, so the value 0x000000FF comes out as "#ff0000".
    return QColor(int(r & 0xFF), int(r >> 8 & 0xFF), int(r >> 16 & 0xFF)).name();
}

// The records of a file, each whole; empty when a size does not fit the file.
QList<QByteArray> kayitlar(const QByteArray &dosya) {
    QList<QByteArray> sonuc;
    qsizetype yer = 0;
    while (yer + 8 <= dosya.size()) {
        const uint32_t boyut = u32(dosya, yer + 4);
        // A size of 0 would keep the loop on the same spot for ever, and anything below 8 cannot
        // hold the type and size fields. One bad record discards the whole list, so callers never
        // compare a half-read file.
        if (boyut < 8 || boyut % 4 != 0 || yer + qsizetype(boyut) > dosya.size())
            return {};
        sonuc << dosya.mid(yer, boyut);
        yer += boyut;
    }
    // One to seven stray bytes after the last record end the loop too; they count as damage and
    // give an empty list.
    return yer == dosya.size() ? sonuc : QList<QByteArray>{};
}

QString metin(const QByteArray &k) {
    // The record holds the number of UTF-16 units at 44 and, at 48, where they start, counted in
    // bytes from the start of the record.
    const QByteArray birimler = k.mid(u32(k, 48), 2 * qsizetype(u32(k, 44)));
    QString s;
    for (qsizetype i = 0; i + 1 < birimler.size(); i += 2)
        s += QChar(char16_t(uchar(birimler.at(i)) | uchar(birimler.at(i + 1)) << 8));
    return s;
}

// One line per record, with the values that matter for the drawing.
QString ozet(const QByteArray &k) {
    // Type and size fill the first 8 bytes, so the fields proper begin at 8. The point lists start
    // at 28, after a rectangle that the summary leaves out and the point count at 24.
    switch (u32(k, 0)) {
    case 1: return QStringLiteral("HEADER");
    case 3: return QStringLiteral("POLYGON ") + noktalar(k, 28, u32(k, 24));
    case 5: return QStringLiteral("POLYBEZIERTO ") + noktalar(k, 28, u32(k, 24));
    case 14: return QStringLiteral("EOF");
    case 18: return QStringLiteral("SETBKMODE %1").arg(u32(k, 8));
    case 22: return QStringLiteral("SETTEXTALIGN %1").arg(u32(k, 8));
    case 24: return QStringLiteral("SETTEXTCOLOR ") + renk(k, 8);
    case 27: return QStringLiteral("MOVETO ") + noktalar(k, 8, 1);
    // Printed in hexadecimal, so a stock object stands out by its high bit, as in 80000000. The
    // create and delete lines print handles in decimal; the two agree up to 9.
    case 37: return QStringLiteral("SELECT %1").arg(u32(k, 8), 0, 16);
    case 38: return QStringLiteral("CREATEPEN %1 %2 %3 ").arg(u32(k, 8)).arg(u32(k, 12)).arg(i32(k, 16)) + renk(k, 24);
    case 39: return QStringLiteral("CREATEBRUSH %1 ").arg(u32(k, 8)) + renk(k, 16);
    case 40: return QStringLiteral("DELETE %1").arg(u32(k, 8));
    case 43: return QStringLiteral("RECTANGLE ") + dortlu(k, 8);
    case 44:
        return QStringLiteral("ROUNDRECT ") + dortlu(k, 8) + QStringLiteral(" %1x%2").arg(i32(k, 24)).arg(i32(k, 28));
    case 54: return QStringLiteral("LINETO ") + noktalar(k, 8, 1);
    case 59: return QStringLiteral("BEGINPATH");
    case 60: return QStringLiteral("ENDPATH");
    case 61: return QStringLiteral("CLOSEFIGURE");
    case 63: return QStringLiteral("STROKEANDFILLPATH ") + dortlu(k, 8);
    case 82: return QStringLiteral("FONT %1 %2").arg(u32(k, 8)).arg(i32(k, 12));
    case 84: return QStringLiteral("TEXT '%1' ").arg(metin(k)) + noktalar(k, 36, 1) + u' ' + dortlu(k, 56);
    // A type not listed still yields a line, so an unexpected record breaks a comparison instead
    // of vanishing from it.
    default: return QStringLiteral("? %1").arg(u32(k, 0));
    }
}

// Damaged or unreadable files give an empty list, which fails against any list of expected lines.
QStringList ozetler(const QByteArray &dosya) {
    QStringList s;
    for (const QByteArray &k : kayitlar(dosya))
        s << ozet(k);
    return s;
}

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// sonraki gives the linked shape by its position in the diagram, counted from 0; -1 means no link.
Nesne sekil(int32_t tip, int x, int y, const QString &icerik, int sonraki = -1, int dal = -1) {
    return SekilKur(tip, x, y, icerik, sonraki, dal);
}

Nesneler diyagram(std::initializer_list<Nesne> sekiller) {
    Nesneler n;
    // Emptied before the first shape goes in, so that positions follow the order of the list and
    // the link numbers given to sekil hold.
    DiyagramiBosalt(n);
    for (const Nesne &s : sekiller)
        SekilEkle(n, s);
    return n;
}

CliSonucu cli(const QStringList &argumanlar) { return CliIleCalistir(argumanlar); }

// A screen of 320 × 240 mm on 1024 × 768 pixels: 31.25 hundredths of a millimetre a pixel
// both ways.
constexpr EkranOlcusu kKucukEkran{1024, 768, 320, 240};

}  // namespace

// Each test produces a picture, either through the writer itself, the export functions, the
// command line or the main window, or checks the frame conversion they rely on. The bytes are then
// taken apart by the helpers above, which share no code with the writer, and compared as readable
// lines. A slot ending in _data fills the table for the slot of the same name, which QTest runs
// once per row. Files go to a fresh temporary folder each time, so the tests do not depend on
// their order.
class EmfTesti : public QObject {
    Q_OBJECT

private slots:
    void cerceveDonusur_data();
    void cerceveDonusur();
    void kayitSirasi();
    void baslikVeKalemler();
    void metinKaydi();
    void uzunMetin_data();
    void uzunMetin();
    void yuzeyinKalanCagrilari();
    void disaAktarmaResminAyariylaCizer();
    void disaAktarmaHatalari_data();
    void disaAktarmaHatalari();
    void komutSatiri_data();
    void komutSatiri();
    void pencereEkraniniKullanir();
    void pencereDisaAktarmasiOrtakDurumaDokunmaz_data();
    void pencereDisaAktarmasiOrtakDurumaDokunmaz();
};

void EmfTesti::cerceveDonusur_data() {
    // Column names and types must match the QFETCH lines of the test. The four numbers are left,
    // top, right and bottom.
    QTest::addColumn<EkranOlcusu>("ekran");
    QTest::addColumn<QList<int>>("piksel");
    QTest::addColumn<QList<int>>("beklenen");

    // 4 → 125; 2 → 62.5 and −6 → −187.5 go to the even neighbour; 10 → 312.5 likewise.
    QTest::newRow("31.25 per pixel, halves to even")
        << kKucukEkran << QList<int>{4, 2, -6, 10} << QList<int>{125, 62, -188, 312};
    // 32000 × 70000 overflows 32 bits.
    QTest::newRow("wide screen, 64-bit products")
        << EkranOlcusu{3840, 2160, 700, 400} << QList<int>{32000, 20000, 32767, -32768}
        << QList<int>{583333, 370370, 597315, -606815};
    // At 96 dots per inch a pixel is 2540 / 96 = 26.458 hundredths of a millimetre: 4 gives
    // 105.83, so 106, and 236 gives 6244.17, so 6244.
    QTest::newRow("reference screen, 96 dots per inch")
        << kBasvuruEkrani << QList<int>{4, 4, 236, 186} << QList<int>{106, 106, 6244, 4921};
    // With no pixels there is nothing to divide by, so the frame has to come back as it went in.
    QTest::newRow("a screen without pixels changes nothing")
        << EkranOlcusu{0, 0, 0, 0} << QList<int>{4, 2, -6, 10} << QList<int>{4, 2, -6, 10};
}

void EmfTesti::cerceveDonusur() {
    QFETCH(EkranOlcusu, ekran);
    QFETCH(QList<int>, piksel);
    QFETCH(QList<int>, beklenen);
    // Left and right scale with the screen's width, top and bottom with its height. On the wide
    // screen 20000 as a top edge gives 20000 × 40000 / 2160 = 370370.
    EmfCercevesiT c{piksel[0], piksel[1], piksel[2], piksel[3]};
    CerceveDonustur(c, ekran);
    // The extra parentheses keep the preprocessor from taking the commas in the braces as
    // separators of macro arguments.
    QCOMPARE((QList<int>{c.Sol, c.Ust, c.Sag, c.Alt}), beklenen);
}

void EmfTesti::kayitSirasi() {
    // Two shapes and one link: the whole picture, record by record, as a reader replays it.
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("a.emf"));
    const Nesneler n = diyagram({sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), sekil(Cikti, 10, 40, "Ç")});
    QVERIFY(DiyagramResmiYaz(n, yol, YazitipleriOlustur(), {}));

    // Taken from the canvas font instead of written as a number, so the list below follows a
    // change of the font's size.
    const int em = TuvalYazitipi(0).pixelSize();
    // The link comes before both shapes, so outlines lie over its ends. Handles count up from 1:
    // the font, then the pen. The pen is selected again before each outline, while the alignment
    // is recorded with the first text only. A text box starts 4 below the top of its shape and is
    // centred on it: the shape at 10,10 is 100 wide, so its text stands at 60,14.
    const QStringList beklenen = {
        "HEADER",
        "SELECT 80000000",  // the white brush, named
        QStringLiteral("FONT 1 %1").arg(-em),
        "SELECT 1",
        "CREATEPEN 2 0 1 #000000",
        "SELECT 2",
        "MOVETO 60,30",
        "LINETO 60,40",
        "SELECT 2",
        "ROUNDRECT 10,10,110,30 25x20",
        "SETBKMODE 1",
        "SETTEXTCOLOR #000000",
        "SETTEXTALIGN 6",
        "TEXT 'BAŞLA' 60,14 10,14,110,32",
        "SELECT 2",
        "BEGINPATH",
        "MOVETO 10,40",
        "LINETO 110,40",
        "LINETO 110,50",
        "POLYBEZIERTO 105,50 97,52 95,60",
        "LINETO 10,60",
        "CLOSEFIGURE",
        "ENDPATH",
        "STROKEANDFILLPATH 10,40,110,60",
        "SETBKMODE 1",
        "SETTEXTCOLOR #000000",
        "TEXT 'Ç' 60,44 10,44,110,62",
        "DELETE 2",
        "EOF",
    };
    QCOMPARE(ozetler(oku(yol)), beklenen);
}

void EmfTesti::baslikVeKalemler() {
    // Both kinds of second link and a selected shape: the header's totals and devices, the
    // three pens made once each and released at the end.
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("renkler.emf"));
    // Goes through the command line, so the devices expected below are the ones used when there is
    // no window to ask for a screen.
    QCOMPARE(cli({QStringLiteral("export"), kVeri + "renkler.zev", yol}).durum, 0);
    const QByteArray b = oku(yol);
    const QList<QByteArray> k = kayitlar(b);
    // Has to stop here on a damaged file, since first() and last() below need a list that is not
    // empty.
    QVERIFY(!k.isEmpty());

    const QByteArray &h = k.first();
    QCOMPARE(u32(h, 0), 1u);
    // 108 bytes is the header with both of its extensions; the last one holds the device size in
    // micrometres, at 100 and 104.
    QCOMPARE(h.size(), 108);
    QCOMPARE(dortlu(h, 8), QStringLiteral("4,4,236,186"));         // bounds: the frame in pixels
    QCOMPARE(dortlu(h, 24), QStringLiteral("106,106,6244,4921"));  // frame: the same, converted
    // The signature " EMF", its four bytes read as one little-endian number.
    QCOMPARE(u32(h, 40), 0x464D4520u);
    QCOMPARE(u32(h, 44), 0x10000u);
    QCOMPARE(u32(h, 48), uint32_t(b.size()));
    // The count takes in the header and the closing record.
    QCOMPARE(u32(h, 52), uint32_t(k.size()));
    QCOMPARE(u32(h, 56) & 0xFFFF, 5u);  // the font and three pens, and index 0
    QCOMPARE(u32(h, 60), 0u);           // no description
    QCOMPARE(u32(h, 64), 0u);
    QCOMPARE(dortlu(h, 72), QStringLiteral("1920,1440,508,381"));
    // The same size as in the millimetre fields, times 1000: 508 mm is 508000.
    QCOMPARE(u32(h, 100), 508000u);
    QCOMPARE(u32(h, 104), 381000u);
    QCOMPARE(u32(k.last(), 0), 14u);

    const QStringList s = ozetler(b);
    const QStringList kalemler = s.filter(QStringLiteral("CREATEPEN"));
    // Numbering starts at 2 because the font took handle 1. Three lines in all also means that no
    // pen was made twice for the same colour.
    QCOMPARE(kalemler, (QStringList{"CREATEPEN 2 0 1 #000000", "CREATEPEN 3 0 1 #ff0000", "CREATEPEN 4 0 1 #0000ff"}));
    QCOMPARE(s.mid(s.size() - 4), (QStringList{"DELETE 2", "DELETE 3", "DELETE 4", "EOF"}));
    // Nothing is drawn with an object that has been released.
    QCOMPARE(s.filter(QStringLiteral("DELETE")).size(), 3);
    // Every text black: the selection is cleared and the fill stays white.
    const QStringList renkler = s.filter(QStringLiteral("SETTEXTCOLOR"));
    // The set folds repeated lines into one, so this holds only if black was set at least once and
    // no other colour ever was.
    QCOMPARE(QSet<QString>(renkler.begin(), renkler.end()), QSet<QString>{"SETTEXTCOLOR #000000"});
    // The filter looks for the start of a stock handle. Only four handles are made here, so an
    // ordinary handle 8 cannot match.
    QCOMPARE(s.filter(QStringLiteral("SELECT 8")), QStringList{"SELECT 80000000"});
}

void EmfTesti::metinKaydi() {
    // Turkish letters as UTF-16, centred on the box's middle, clipped to the box, with
    // advances that add up to the line's width in the face the font record names.
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("m.emf"));
    const QString satir = QStringLiteral("İĞŞÖÜ çğıöşü");
    QVERIFY(DiyagramResmiYaz(diyagram({sekil(Islem, 30, 100, satir)}), yol, YazitipleriOlustur(), {}));
    const QList<QByteArray> k = kayitlar(oku(yol));

    const auto yazitipi = std::find_if(k.begin(), k.end(), [](const QByteArray &r) { return u32(r, 0) == 82; });
    QVERIFY(yazitipi != k.end());
    QCOMPARE(yazitipi->size(), 332);         // the extended form readers expect
    // The cast matters where char is signed: 162 would read as -94.
    QCOMPARE(uchar(yazitipi->at(35)), 162);  // Turkish character set
    QString yuz;
    // The face name has room for 32 UTF-16 units, bytes 40 to 103, and ends early at a zero. u32
    // reads two units at once, so the mask keeps the first.
    for (qsizetype i = 40; i < 104 && u32(*yazitipi, i) & 0xFFFF; i += 2)
        yuz += QChar(char16_t(u32(*yazitipi, i) & 0xFFFF));
    // A QRawFont stands for a single font and does not borrow glyphs from others as QFont does, so
    // a letter missing from the face shows up.
    const QRawFont ham = QRawFont::fromFont(QFont(yuz));
    for (const QChar c : QStringLiteral("çğıİöşüÇĞÖŞÜ"))
        QVERIFY2(ham.supportsCharacter(c), qPrintable(yuz + u' ' + c));

    const auto yazi = std::find_if(k.begin(), k.end(), [](const QByteArray &r) { return u32(r, 0) == 84; });
    QVERIFY(yazi != k.end());
    const QByteArray &t = *yazi;
    QCOMPARE(metin(t), satir);
    // The shape at 30,100 is 100 wide: its middle is 30 + 50 = 80, and the text starts 4 below its
    // top.
    QCOMPARE(noktalar(t, 36, 1), QStringLiteral("80,104"));
    QCOMPARE(u32(t, 52), 4u);  // clipped
    QCOMPARE(dortlu(t, 56), QStringLiteral("30,104,130,122"));
    const uint32_t araliklar = u32(t, 72);
    // The advances start on a 4-byte boundary behind the text, which itself starts no earlier than
    // 76. The next check has the record end right after the last advance.
    QVERIFY(araliklar % 4 == 0 && araliklar >= 76 + 2 * uint32_t(satir.size()));
    QCOMPARE(uint32_t(t.size()), araliklar + 4 * uint32_t(satir.size()));
    int toplam = 0;
    for (int i = 0; i < satir.size(); ++i) {
        const int dx = i32(t, araliklar + 4 * i);
        QVERIFY2(dx > 0, qPrintable(QString::number(i)));
        toplam += dx;
    }
    QFont dogal = TuvalYazitipi(0);
    // The recorded advances follow the natural width of the letters, so any stretch of the canvas
    // font is taken off before measuring.
    dogal.setStretch(QFont::Unstretched);
    // Advances are whole numbers; one unit is left for rounding over the entire line.
    QVERIFY(std::abs(toplam - QFontMetrics(dogal).horizontalAdvance(satir)) <= 1);
}

void EmfTesti::uzunMetin_data() {
    QTest::addColumn<QString>("parca");
    QTest::newRow("an assignment with blanks") << QStringLiteral("T = T + A(i) * 2 ");
    QTest::newRow("one run without a blank") << QStringLiteral("-");
    // A combining mark is a UTF-16 unit of its own and needs its own advance, though it normally
    // adds no width to its letter.
    QTest::newRow("letters with combining marks") << QStringLiteral("s\u0327i\u0307AV");
}

void EmfTesti::uzunMetin() {
    // 200,000 characters in one line, as a picture of a failing assignment holds: recorded in
    // a time that grows with the length (the bound is ten times the benchmark's goal of one
    // second), with one advance per character adding up to the line's width.
    QFETCH(QString, parca);
    // The division rounds down, so one more copy is added and the excess cut off: 17 characters go
    // 11764 times into 200000, and 11765 copies make 200005.
    const QString satir = parca.repeated(200000 / parca.size() + 1).left(200000);
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("u.emf"));
    QElapsedTimer sure;
    sure.start();
    QVERIFY(DiyagramResmiYaz(diyagram({sekil(Islem, 30, 100, satir)}), yol, YazitipleriOlustur(), {}));
    QVERIFY2(sure.elapsed() < 10000, qPrintable(QString::number(sure.elapsed())));

    const QList<QByteArray> k = kayitlar(oku(yol));
    const auto yazi = std::find_if(k.begin(), k.end(), [](const QByteArray &r) { return u32(r, 0) == 84; });
    QVERIFY(yazi != k.end());
    QCOMPARE(metin(*yazi), satir);
    const uint32_t araliklar = u32(*yazi, 72);
    QCOMPARE(uint32_t(yazi->size()), araliklar + 4 * uint32_t(satir.size()));
    qint64 toplam = 0;
    for (int i = 0; i < satir.size(); ++i)
        toplam += i32(*yazi, araliklar + 4 * i);
    QFont dogal = TuvalYazitipi(0);
    dogal.setStretch(QFont::Unstretched);
    const qreal genislik = QFontMetricsF(dogal).horizontalAdvance(satir);
    // The allowance grows with the line, since small roundings add up over 200,000 advances: a
    // width of 1,500,000 may be off by 150.
    QVERIFY2(std::abs(qreal(toplam) - genislik) <= genislik / 10000,
             qPrintable(QStringLiteral("%1 ~ %2").arg(toplam).arg(genislik)));
}

void EmfTesti::yuzeyinKalanCagrilari() {
    // What the redraw never asks of a picture still works as on any surface: a fill is a
    // brush released at the end, a text without a font gets the canvas font, and a wiped
    // picture starts again with nothing in it.
    EmfYazici resim({0, 0, 10, 10}, {0, 0, 265, 265}, kBasvuruEkrani);
    resim.Cizgi(1, 1, 5, 5);
    // The line drawn before this and its pen must both be gone: no pen appears in the list below,
    // and the brush gets handle 1.
    resim.Temizle();
    resim.DolguRengi(Qt::red);
    resim.MetinYaz(QStringLiteral("a"), {0, 0, 10, 10});
    const QPoint tek(1, 1);
    // A single point encloses nothing, so no polygon record may appear.
    resim.Cokgen(std::span<const QPoint>(&tek, 1));
    const QByteArray b = resim.Bitir();
    const int em = TuvalYazitipi(0).pixelSize();
    QCOMPARE(ozetler(b), (QStringList{"HEADER", "SELECT 80000000", "CREATEBRUSH 1 #ff0000", "SELECT 1",
                                      QStringLiteral("FONT 2 %1").arg(-em), "SELECT 2", "SETBKMODE 1", "SETTEXTALIGN 6",
                                      "TEXT 'a' 5,0 0,0,10,10", "DELETE 1", "EOF"}));
    QCOMPARE(u32(b, 52), 11u);
    // The brush, the font and the reserved index 0.
    QCOMPARE(u32(b, 56) & 0xFFFF, 3u);
    // Nothing more goes in once it has ended.
    resim.Cizgi(1, 1, 5, 5);
    // A second call must return the same bytes and not add another closing record.
    QCOMPARE(resim.Bitir(), b);
}

void EmfTesti::disaAktarmaResminAyariylaCizer() {
    // The recording redraw gets the picture's setting, whatever the canvas shows: zoom 1,
    // every text, nothing selected. Shapes left of and above the origin are framed.
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("d.emf"));
    const Nesneler nesneler =
        diyagram({sekil(Islem, -100, -50, QStringLiteral("A=1"), 1), sekil(Cikti, 10, 40, QStringLiteral("A"))});

    std::vector<std::pair<CizimAyari, bool>> cizimler;  // a picture given
    const Kalemler kalemler = KalemleriOlustur();
    const YazitipiDizisi yazitipleri = YazitipleriOlustur();
    QImage tuvalResmi(50, 50, QImage::Format_RGB32);
    // Stands in for the window's redraw: one pass draws on the canvas and, when a picture is
    // given, on that as well. Each call is noted with its setting for the checks below.
    const auto ciz = [&](const CizimAyari &ayar, Yuzey *resim) {
        cizimler.emplace_back(ayar, resim != nullptr);
        QPainterYuzeyi tuval(tuvalResmi);
        CizimOrtami ortam{nesneler, ayar, kalemler, tuval, resim};
        HepsiniTekrarCiz(ortam, yazitipleri);
    };
    QStringList gunluk;
    QVERIFY(ResmiDisaAktar(nesneler, yol, kKucukEkran, ciz, [&](const QString &m) { gunluk << m; }));

    QCOMPARE(cizimler.size(), size_t(1));
    const CizimAyari &a = cizimler[0].first;
    QVERIFY(a.Olcek == 1 && a.IfadeGoster && a.SeciliNesne == -1 && cizimler[0].second);
    QCOMPARE(gunluk,
             QStringList{QStringLiteral("Çalışmanın görüntüsü ") + yol + QStringLiteral(" dosyasına kaydedildi")});

    // Pixels (−106, −56) to (126, 66) at 31.25 hundredths of a millimetre each.
    const QByteArray b = oku(yol);
    // The shapes reach from (-100, -50) to (110, 60). The frame adds 6 at the left, top and bottom
    // and 16 at the right.
    QCOMPARE(dortlu(b, 8), QStringLiteral("-106,-56,126,66"));
    // Halves go to the even neighbour here too: -3312.5 becomes -3312, 3937.5 becomes 3938 and
    // 2062.5 becomes 2062.
    QCOMPARE(dortlu(b, 24), QStringLiteral("-3312,-1750,3938,2062"));
    QCOMPARE(dortlu(b, 72), QStringLiteral("1024,768,320,240"));
    const QStringList s = ozetler(b);
    QCOMPARE(s.filter(QStringLiteral("TEXT '")),
             (QStringList{"TEXT 'A=1' -50,-46 -100,-46,0,-28", "TEXT 'A' 60,44 10,44,110,62"}));
    QVERIFY(s.contains(QStringLiteral("RECTANGLE -100,-50,0,-30")));
}

void EmfTesti::disaAktarmaHatalari_data() {
    QTest::addColumn<QString>("ad");
    QTest::newRow("folder that does not exist") << QStringLiteral("yok/a.emf");
    QTest::newRow("a folder in the way") << QStringLiteral("klasor");
    // Opening a FIFO for writing normally waits until someone reads from it, so an export that
    // simply opened the path would hang.
    QTest::newRow("a FIFO in the way") << QStringLiteral("boru");
}

void EmfTesti::disaAktarmaHatalari() {
    // The canvas is still drawn; the log says the file was not made, and nothing is left
    // behind.
    QFETCH(QString, ad);
    QTemporaryDir gecici;
    QVERIFY(QDir(gecici.path()).mkdir(QStringLiteral("klasor")));
    // Folder and FIFO are made for every row, so the checks at the end are the same whichever
    // target is used.
    QCOMPARE(mkfifo(gecici.filePath(QStringLiteral("boru")).toLocal8Bit().constData(), 0600), 0);
    const QString yol = gecici.filePath(ad);
    const Nesneler nesneler = diyagram({sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA"))});
    std::vector<bool> cizimler;  // a picture given
    QStringList gunluk;
    QVERIFY(!ResmiDisaAktar(
        nesneler, yol, kKucukEkran, [&](const CizimAyari &, Yuzey *resim) { cizimler.push_back(resim != nullptr); },
        [&](const QString &m) { gunluk << m; }));
    QCOMPARE(gunluk, QStringList{kDosyaAcilmadi});
    // Exactly one redraw, and without a picture to record into.
    QCOMPARE(cizimler, std::vector<bool>{false});
    // QDir lists a FIFO only when asked for system files, so just the folder is expected here; the
    // FIFO is checked separately below.
    QCOMPARE(QDir(gecici.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"klasor"});
    QVERIFY(QDir(gecici.filePath(QStringLiteral("klasor"))).isEmpty());
    const QFileInfo boru(gecici.filePath(QStringLiteral("boru")));
    // The FIFO must still be one, not replaced by a regular file of the same name.
    QVERIFY(boru.exists() && !boru.isFile());
}

void EmfTesti::komutSatiri_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("hata");  // the whole of stderr, or its start for usage errors
    QTest::addColumn<bool>("dosyaVar");

    const QString renkler = kVeri + "renkler.zev";
    QTest::newRow("capital extension") << QStringList{renkler, "OUT.EMF"} << 0
                                       << QStringLiteral(">> Çalışmanın görüntüsü OUT.EMF dosyasına kaydedildi\n")
                                       << true;
    QTest::newRow("--zoom is for PNG only")
        << QStringList{renkler, "OUT.emf", "--zoom", "1"} << 2 << QStringLiteral("orvanta-cli: --zoom") << false;
    // This message and the one in the next row differ by a single syllable: one is for a diagram
    // that cannot be read, the other for a picture that cannot be written.
    QTest::newRow("unreadable diagram") << QStringList{kVeri + "yok.zev", "OUT.emf"} << 2
                                        << QStringLiteral(">> Dosya açılamadı!\n") << false;
    QTest::newRow("unwritable picture") << QStringList{renkler, "yok/OUT.emf"} << 2
                                        << QStringLiteral(">> Dosya açılmadı!\n") << false;
}

void EmfTesti::komutSatiri() {
    QFETCH(QStringList, argumanlar);
    QFETCH(int, durum);
    QFETCH(QString, hata);
    QFETCH(bool, dosyaVar);
    QTemporaryDir gecici;
    QString hedef;
    // Taken by reference, so the argument itself is changed. "yok/OUT.emf" becomes a path in a
    // subfolder that was never made.
    for (QString &a : argumanlar)
        if (a.contains(QStringLiteral("OUT")))
            hedef = a = gecici.filePath(a);
    hata.replace(QStringLiteral("OUT.EMF"), hedef);
    const CliSonucu s = cli(QStringList{QStringLiteral("export")} + argumanlar);
    QCOMPARE(s.durum, durum);
    QVERIFY2(s.hata.startsWith(hata), qPrintable(s.hata));
    // Usage errors are checked by their start only; messages beginning with ">>" have to match to
    // the last character, so nothing else may be on stderr.
    if (hata.startsWith(QStringLiteral(">>")))
        QCOMPARE(s.hata, hata);
    QCOMPARE(QFile::exists(hedef), dosyaVar);
    if (dosyaVar)
        QCOMPARE(u32(oku(hedef), 40), 0x464D4520u);
}

void EmfTesti::pencereEkraniniKullanir() {
    // From the main window: the header names the window's screen and the frame converted
    // with it, and the log says where the picture went.
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("p.emf"));
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar, {kVeri + "renkler.zev"});
    pencere.Form_Load();
    pencere.ResmiKaydet(yol);

    QVERIFY(pencere.Gunluk()->Metin().startsWith(QStringLiteral(">> Çalışmanın görüntüsü ") + yol +
                                                 QStringLiteral(" dosyasına kaydedildi\r\n")));
    const QScreen *ekran = pencere.screen();
    QVERIFY(ekran);
    const QByteArray b = oku(yol);
    // Fields past the end read as zero; this makes sure the ones below really come from a full
    // header.
    QVERIFY(b.size() > 108);
    QCOMPARE(i32(b, 72), ekran->size().width());
    QCOMPARE(i32(b, 76), ekran->size().height());
    QCOMPARE(i32(b, 80), qRound(ekran->physicalSize().width()));
    QCOMPARE(i32(b, 84), qRound(ekran->physicalSize().height()));
    // The expected frame is worked out with the program's own functions, so this shows which
    // screen was used. That the numbers are right is tested in cerceveDonusur.
    EmfCercevesiT c = ResimCercevesi(durum.Nesneler);
    CerceveDonustur(c, EkranOlcusuAl(ekran));
    QCOMPARE(dortlu(b, 24), QStringLiteral("%1,%2,%3,%4").arg(c.Sol).arg(c.Ust).arg(c.Sag).arg(c.Alt));
    QCOMPARE(ozetler(b).filter(QStringLiteral("TEXT '")).size(), 6);
}

void EmfTesti::pencereDisaAktarmasiOrtakDurumaDokunmaz_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("yazilir");
    QTest::newRow("written") << QStringLiteral("p.emf") << true;
    QTest::newRow("folder that does not exist") << QStringLiteral("yok/p.emf") << false;
    QTest::newRow("a folder in the way") << QStringLiteral("klasor") << false;
}

void EmfTesti::pencereDisaAktarmasiOrtakDurumaDokunmaz() {
    // At zoom 2 with texts hidden and a shape selected, written or not: the shared record
    // is as it was, the picture still has every text in black, and the canvas shows the
    // user's own view again, the selected shape red.
    QFETCH(QString, ad);
    QFETCH(bool, yazilir);
    QTemporaryDir gecici;
    QVERIFY(QDir(gecici.path()).mkdir(QStringLiteral("klasor")));
    const QString yol = gecici.filePath(ad);
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar, {kVeri + "renkler.zev"});
    pencere.Form_Load();
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QCoreApplication::processEvents();
    // The click switches the texts off and the one after it brings the zoom to 2; both are
    // verified below, since with the defaults still in force the test would show nothing.
    pencere.DebugTool_ButtonClick(Komut::IfadeGoster);
    pencere.pEkran_MouseDown(kSolDugme, kCtrl, 0, 0);
    durum.SeciliNesne = 2;
    durum.BaglantiKaynagi = 1;
    // The selection was set directly in the shared record, so the canvas has to be redrawn before
    // its image is kept for comparison.
    pencere.HepsiniTekrarCiz();
    QVERIFY(!durum.IfadeGoster);
    QCOMPARE(int(durum.Olcek), 2);
    const auto alanlar = [&durum] {
        // std::tuple built this way holds copies, not references; otherwise the earlier state
        // would change along with the record and always compare equal. Only fields listed here are
        // watched.
        return std::tuple(durum.Nesneler, int(durum.Olcek), durum.SeciliArac, durum.SeciliNesne, durum.BaglantiKaynagi,
                          durum.TiklamaX, durum.TiklamaY, durum.DonguYigini, durum.Calisiyor, durum.DosyaAdi,
                          durum.AdimIstegi, durum.SurekliMod, durum.IfadeGoster, durum.SurumMetni, durum.GirilenIcerik,
                          durum.PencerelerGizli, durum.KaydedilmemisDegisiklik);
    };
    const auto once = alanlar();
    const QImage tuvalOnce = pencere.Ekran()->Resim();

    pencere.ResmiKaydet(yol);

    QVERIFY(alanlar() == once);
    QCOMPARE(pencere.Ekran()->Resim(), tuvalOnce);
    const Nesne &secili = durum.Nesneler[2];
    // The canvas is at zoom 2, so diagram coordinates are doubled. The point is 50 to the right of
    // the shape's left edge and 4 below its top.
    QCOMPARE(pencere.Ekran()->Resim().pixel((secili.X + 50) * 2, (secili.Y + 4) * 2), qRgb(255, 0, 0));
    QCOMPARE(pencere.Gunluk()->Metin().startsWith(QStringLiteral(">> Çalışmanın görüntüsü ")), yazilir);
    // The folder in the way exists as well, so existence alone would not tell whether a picture
    // was written.
    QCOMPARE(QFile::exists(yol) && QFileInfo(yol).isFile(), yazilir);
    if (yazilir) {
        const QStringList s = ozetler(oku(yol));
        // All six texts are in the picture although the canvas hides them.
        QCOMPARE(s.filter(QStringLiteral("TEXT '")).size(), 6);
        const QStringList renkler = s.filter(QStringLiteral("SETTEXTCOLOR"));
        QCOMPARE(QSet<QString>(renkler.begin(), renkler.end()), QSet<QString>{"SETTEXTCOLOR #000000"});
    }
}

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included here, after the class.
QTEST_MAIN(EmfTesti)
#include "test_emf.moc"
