#include "watch/frmWatch.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QTableWidget>
#include <QTest>

using namespace orvanta;

class IzlemePenceresiTesti : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void izgaraTablodanDolar();
    void ctrlCSeciliHucreleriKopyalar();
    void digerTuslarAnaPencereyeGider();
};

void IzlemePenceresiTesti::izgaraTablodanDolar() {
    frmWatch pencere(nullptr);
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

    tablo = {{}};
    pencere.IzlemeDoldur();
    QCOMPARE(izgara->rowCount(), 0);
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
    QTest::keyClick(pencere.Izgara(), Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(tuslar, (QList<int>{Qt::Key_F8, Qt::Key_C}));  // each key once, not twice
}

QTEST_MAIN(IzlemePenceresiTesti)
#include "test_frmwatch.moc"
