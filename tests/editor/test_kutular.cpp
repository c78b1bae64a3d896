// SPDX-License-Identifier: GPL-3.0-or-later
// The output and input boxes as the program shows them: wide enough for their title and
// their text, and never wider than the screen.
#include "editor/Diyaloglar.h"

#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace orvanta;

namespace {

// A line of about this many pixels in the font.
QString satirUzunlugunda(const QFont &yazitipi, int piksel) {
    QString metin;
    while (EnGenisSatir(yazitipi, metin) < piksel)
        metin += QStringLiteral("toplam ");
    return metin;
}

int kalinBaslik(const QWidget &pencere, const QString &baslik) {
    QFont kalin = pencere.font();
    kalin.setBold(true);
    return QFontMetrics(kalin).horizontalAdvance(baslik);
}

}  // namespace

class KutuTesti : public QObject {
    Q_OBJECT

private slots:
    void kutular_data();
    void kutular();
};

void KutuTesti::kutular_data() {
    QTest::addColumn<bool>("girdi");         // the input box, else the output box
    QTest::addColumn<double>("ekranOrani");  // the text's width as a share of the screen's
    QTest::addColumn<bool>("sarili");
    QTest::newRow("a short output: the title sets the width") << false << 0.0 << false;
    QTest::newRow("an output wider than half the screen, on one line") << false << 0.7 << false;
    QTest::newRow("an output wider than the screen wraps") << false << 1.5 << true;
    QTest::newRow("a short prompt") << true << 0.0 << false;
    QTest::newRow("a prompt wider than the screen wraps") << true << 1.5 << true;
}

void KutuTesti::kutular() {
    QFETCH(bool, girdi);
    QFETCH(double, ekranOrani);
    QFETCH(bool, sarili);
    const int ekran = QGuiApplication::primaryScreen()->availableGeometry().width();
    const QString baslik = girdi ? QStringLiteral("VERİ GİRİŞİ") : QStringLiteral("Çıktı ekranı");
    QDialog sinama;
    const QString metin =
        ekranOrani == 0 ? QStringLiteral("7") : satirUzunlugunda(sinama.font(), int(ekran * ekranOrani));

    const std::unique_ptr<QDialog> kutu = girdi
                                              ? std::unique_ptr<QDialog>(GirdiKutusu(nullptr, baslik, metin, QString()))
                                              : TamamKutusu(nullptr, baslik, metin);
    kutu->show();
    QVERIFY(QTest::qWaitForWindowExposed(kutu.get()));
    auto *etiket = kutu->findChild<QLabel *>();
    QVERIFY(etiket);
    QCOMPARE(etiket->text(), metin);
    QCOMPARE(etiket->wordWrap(), sarili);
    QVERIFY(kutu->width() <= ekran);
    // Room for the title beside the window manager's icon and three buttons.
    QVERIFY2(kutu->width() >= kalinBaslik(*kutu, baslik) + 90, qPrintable(QString::number(kutu->width())));
    if (sarili)
        QCOMPARE(kutu->width(), ekran - kEkranKenarPayi);
    else
        QVERIFY(etiket->width() >= EnGenisSatir(etiket->font(), metin));
    QVERIFY(etiket->height() >= etiket->heightForWidth(etiket->width()));  // no line cut off
}

QTEST_MAIN(KutuTesti)
#include "test_kutular.moc"
