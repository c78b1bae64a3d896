// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/frmWatch.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

using namespace orvanta;

class IzlemePenceresiTesti : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void izgaraTablodanDolar();
    void degiskenTablosundanDegisenSatirlarAktarilir();
    void ertelenenIcerikHerYenilemedeDolanlaAyni();
    void ctrlCSeciliHucreleriKopyalar();
    void digerTuslarAnaPencereyeGider();
    void sutunlarinAdiVar();
};

// An assistive tool reads the columns by name, not as "1" and "2", also after the grid was
// made narrower and wider again; the header stays hidden.
void IzlemePenceresiTesti::sutunlarinAdiVar() {
    frmWatch pencere(nullptr);
    std::vector<DegiskenSatiri> tablo = {{QStringLiteral("x"), QStringLiteral("12")}, {}};
    pencere.TabloyuBagla(&tablo);
    pencere.IzlemeDoldur();
    QTableWidget *izgara = pencere.Izgara();
    const auto adlar = [izgara] {
        QAccessibleInterface *erisim = QAccessible::queryAccessibleInterface(izgara);
        QAccessibleTableInterface *tablo = erisim ? erisim->tableInterface() : nullptr;
        QStringList s;
        for (int k = 0; tablo && k < tablo->columnCount(); ++k)
            s << tablo->columnDescription(k);
        return s;
    };
    const QStringList beklenen{QStringLiteral("Değişken"), QStringLiteral("Değer")};
    QCOMPARE(adlar(), beklenen);
    pencere.IzgaraBoyutu(1, 1);
    pencere.IzgaraBoyutu(2, 1);
    pencere.IzlemeDoldur();
    QCOMPARE(adlar(), beklenen);
    QVERIFY(izgara->horizontalHeader()->isHidden());
}

void IzlemePenceresiTesti::izgaraTablodanDolar() {
    frmWatch pencere(nullptr);
    // The empty last row is the spare, which a fill leaves out, so four rows here give a grid of
    // three.
    std::vector<DegiskenSatiri> tablo = {{QStringLiteral("x"), QStringLiteral("12")},
                                         {QStringLiteral("y"), QStringLiteral("3,5")},
                                         {QStringLiteral("s"), QStringLiteral("ali")},
                                         {}};
    pencere.TabloyuBagla(&tablo);
    pencere.IzlemeDoldur();
    QTableWidget *izgara = pencere.Izgara();
    QCOMPARE(izgara->rowCount(), 3);
    QCOMPARE(izgara->columnCount(), 2);
    QCOMPARE(izgara->item(1, 0)->text(), QStringLiteral("y"));
    QCOMPARE(izgara->item(1, 1)->text(), QStringLiteral("3,500"));
    QCOMPARE(izgara->item(2, 1)->text(), QStringLiteral("ali"));
    QCOMPARE(izgara->currentRow(), 2);
    QCOMPARE(izgara->currentColumn(), 1);

    // A value with a comma that does not read as a number leaves its cell as it was.
    tablo[1].Deger = QStringLiteral("a,b");
    pencere.IzlemeDoldur();
    QCOMPARE(izgara->item(1, 1)->text(), QStringLiteral("3,500"));

    // Assigned into the same vector, so the bound pointer still holds; only the spare is left and
    // the grid gets 1 - 1 = 0 rows.
    tablo = {{}};
    pencere.IzlemeDoldur();
    QCOMPARE(izgara->rowCount(), 0);
}

// Bound to the variable table, a fill copies only the rows that changed into the widget; the
// widget still shows exactly the content, through growth, a new run and the clear command.
void IzlemePenceresiTesti::degiskenTablosundanDegisenSatirlarAktarilir() {
    frmWatch pencere(nullptr);
    DegiskenTablosu tablo;
    tablo.Sifirla();
    pencere.TabloyuBagla(&tablo);
    QTableWidget *izgara = pencere.Izgara();
    const auto ayniMi = [&] {
        const IzlemeIzgarasi &icerik = pencere.Icerik();
        if (izgara->rowCount() != icerik.SatirSayisi())
            return false;
        for (int r = 0; r < icerik.SatirSayisi(); ++r)
            for (int s = 0; s < 2; ++s)
                if (!izgara->item(r, s) || izgara->item(r, s)->text() != icerik.Hucre(r, s))
                    return false;
        return true;
    };
    for (int i = 0; i < 30; ++i) {
        tablo.Ekle(QStringLiteral("v%1").arg(i), QString::number(i));
        // Row r is written at i = 2r and 2r + 1, so row 3 gets 6,5 and then 7,5, and older rows
        // change while new ones arrive.
        tablo.DegerYaz(i / 2, QStringLiteral("%1,5").arg(i));
        pencere.IzlemeDoldur(i % 3 == 0);  // content only, now and then, as a continuous run does
    }
    // The loop's last pass, i = 29, updated the content only (29 % 3 = 2), so this call must also
    // bring over what the widget missed since i = 27.
    pencere.IzlemeDoldur();
    QVERIFY(ayniMi());
    QCOMPARE(izgara->item(3, 1)->text(), QStringLiteral("7,500"));

    pencere.IzgaraBoyutu(2, 1);  // the clear command
    tablo.Sifirla();             // and a new run
    tablo.Ekle(QStringLiteral("x"), QStringLiteral("1"));
    tablo.Ekle(QStringLiteral("y"), QStringLiteral("2"));
    pencere.IzlemeDoldur();
    QVERIFY(ayniMi());
    tablo.DegerYaz(1, QStringLiteral("3"));
    pencere.IzlemeDoldur();
    QVERIFY(ayniMi());
    QCOMPARE(izgara->rowCount(), 2);
    QCOMPARE(izgara->item(1, 1)->text(), QStringLiteral("3"));
}

// A continuous run's refreshes against step mode's, which fill the grid every time: the same
// writes to two tables, the same fills between refreshes (a box, the end of a run), and at
// every show the same cells in the widget. Values that show with three decimals, values whose
// comma does not read as a number (their cell keeps its text), names added out of order and
// indices; seeded, so a failure repeats.
void IzlemePenceresiTesti::ertelenenIcerikHerYenilemedeDolanlaAyni() {
    const auto widget = [](const frmWatch &p) {
        const auto hucre = [&p](int r, int s) {
            const QTableWidgetItem *oge = p.Izgara()->item(r, s);
            return oge ? oge->text() : QStringLiteral("(boş)");
        };
        QStringList s;
        for (int r = 0; r < p.Izgara()->rowCount(); ++r)
            s << hucre(r, 0) + u'=' + hucre(r, 1);
        return s;
    };
    const QStringList adlar = {QStringLiteral("t"),    QStringLiteral("a"), QStringLiteral("A(10)"),
                               QStringLiteral("A(2)"), QStringLiteral("ç"), QStringLiteral("B"),
                               QStringLiteral("A(x)"), QStringLiteral("k")};
    const QStringList degerler = {QStringLiteral("1"),     QStringLiteral("3,5"), QStringLiteral("x,y"),
                                  QStringLiteral("-2,25"), QStringLiteral("ali"), QStringLiteral("1,2,3")};
    for (const quint32 tohum : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        QRandomGenerator rastgele(tohum);
        DegiskenTablosu adimli, surekli;
        adimli.Sifirla();
        surekli.Sifirla();
        frmWatch a(nullptr), b(nullptr);
        a.TabloyuBagla(&adimli);
        b.TabloyuBagla(&surekli);
        int gosterimler = 0;
        for (int yenileme = 0; yenileme < 3000; ++yenileme) {
            const int yazim = int(rastgele.bounded(4));
            for (int k = 0; k < yazim; ++k) {
                const QString &ad = adlar[int(rastgele.bounded(qsizetype(adlar.size())))];
                // Mostly numbers, now and then anything else, so that runs without a comma
                // in the table come and go.
                const QString deger = rastgele.bounded(4) == 0
                                          ? degerler[int(rastgele.bounded(qsizetype(degerler.size())))]
                                          : QString::number(rastgele.bounded(100));
                for (DegiskenTablosu *t : {&adimli, &surekli}) {
                    const qsizetype r = t->Bul(ad);
                    if (r < 0)
                        t->Ekle(ad, deger);
                    else
                        t->DegerYaz(r, deger);
                }
            }
            a.CalismaYenile(adimli, false);
            b.CalismaYenile(surekli, true);
            switch (rastgele.bounded(40)) {
            case 0:  // a box or the end: a fill as the table stands
                a.IzlemeDoldur();
                b.IzlemeDoldur();
                break;
            case 1:
            case 2:
            case 3:
                a.Goster();
                b.Goster();
                ++gosterimler;
                QCOMPARE(widget(b), widget(a));
                break;
            default: break;
            }
        }
        a.IzlemeDoldur();
        b.IzlemeDoldur();
        QCOMPARE(widget(b), widget(a));
        QVERIFY(gosterimler > 100);
        QCOMPARE(adimli.Satirlar(), surekli.Satirlar());
    }
}

void IzlemePenceresiTesti::ctrlCSeciliHucreleriKopyalar() {
    frmWatch pencere(nullptr);
    std::vector<DegiskenSatiri> tablo = {{QStringLiteral("a"), QStringLiteral("1")},
                                         {QStringLiteral("b"), QStringLiteral("2")},
                                         {QStringLiteral("c"), QStringLiteral("3")},
                                         {}};
    pencere.TabloyuBagla(&tablo);
    pencere.show();
    pencere.IzlemeDoldur();
    int iletilen = 0;
    // QTest also sends a press of the Ctrl key itself, so only C is counted.
    pencere.TusIlet = [&iletilen](QKeyEvent *olay) { iletilen += olay->key() == Qt::Key_C; };

    QTableWidget *izgara = pencere.Izgara();
    izgara->setFocus();
    izgara->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    QTest::keyClick(izgara, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\t1\r\nb\t2"));
    QCOMPARE(iletilen, 0);
}

void IzlemePenceresiTesti::digerTuslarAnaPencereyeGider() {
    frmWatch pencere(nullptr);
    std::vector<DegiskenSatiri> tablo = {{}};
    pencere.TabloyuBagla(&tablo);
    pencere.show();
    QList<int> tuslar;
    pencere.TusIlet = [&tuslar](QKeyEvent *olay) {
        if (olay->key() != Qt::Key_Control && olay->key() != Qt::Key_Shift)
            tuslar << olay->key();
    };
    pencere.Izgara()->setFocus();
    QTest::keyClick(pencere.Izgara(), Qt::Key_F8);
    // With Shift held this is not the copy shortcut, so C is expected in the handler's list.
    QTest::keyClick(pencere.Izgara(), Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(tuslar, (QList<int>{Qt::Key_F8, Qt::Key_C}));  // each key once, not twice
}

// Creates the QApplication the widgets need and runs initTestCase before the tests.
QTEST_MAIN(IzlemePenceresiTesti)
#include "test_frmwatch.moc"
