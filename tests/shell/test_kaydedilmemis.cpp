// SPDX-License-Identifier: GPL-3.0-or-later
// The unsaved-changes question on closing the main window and on the open command, answered
// from a script.
#include "AnaPencereOrtami.h"
#include "SekilKur.h"
#include "model/Dosya.h"
#include "shell/frmEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace orvanta;

namespace {

// The title and text the window must ask with, compared word for word; gercekKutu shows the real
// box with the same two.
const QString kBaslik = QStringLiteral("Kaydedilmemiş Değişiklikler");
const QString kSoru = QStringLiteral("Çalışmada kaydedilmemiş değişiklikler var.\r\nKaydetmek istiyor musunuz?");
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");

// Counts only the three-way question. Confirming a delete or a clear, and the open and save
// dialogs, are recorded under other kinds and don't add to it.
int sorulma(const Ortam &o) {
    int k = 0;
    for (const auto &s : o.diyaloglar.Sorulanlar())
        k += s.Tur == QStringLiteral("EvetHayirIptal");
    return k;
}

}  // namespace

// Dialogs are answered from a queue, in the order they come up, so each case queues its answers
// before the action that asks. The window is then judged by three things: the questions recorded,
// the unsaved flag and whether it is still visible. Only gercekKutu leaves the script and drives a
// real message box.
class KaydedilmemisTesti : public QObject {
    Q_OBJECT

private slots:
    void soruVeYanitlari_data();
    void soruVeYanitlari();
    void sorulmayanlar();
    void basarisizKaydetmedenSonraSorar();
    void acmaVeTemizlemeSifirlar();
    void calismaSirasindaKapatmaSonraSorar();
    void gercekKutu_data();
    void gercekKutu();
};

// Three commands times five answers make 15 rows. An empty kayit with Yes means the save dialog is
// cancelled; "yok/a.zev" names a folder that doesn't exist, so the write itself fails. In both
// cases the command must not go on, or the work would be lost.
void KaydedilmemisTesti::soruVeYanitlari_data() {
    QTest::addColumn<QString>("komut");
    QTest::addColumn<QString>("yanit");
    QTest::addColumn<QString>("kayit");  // the save dialog's answer after Yes
    QTest::addColumn<bool>("devam");
    QTest::addColumn<bool>("kaydedildi");

    for (const QString &komut : {QStringLiteral("kapat"), QStringLiteral("aç düğmesi"), QStringLiteral("Ctrl+O")}) {
        // The command's name begins each row's name, which keeps the 15 names distinct.
        const QByteArray k = komut.toUtf8();
        QTest::newRow(k + ": Evet kaydeder, sonra devam eder") << komut << "Evet"
                                                               << "a.zev" << true << true;
        QTest::newRow(k + ": Evet, kaydetme iptal: kalır") << komut << "Evet"
                                                           << "" << false << false;
        QTest::newRow(k + ": Evet, kaydetme başarısız: kalır") << komut << "Evet"
                                                               << "yok/a.zev" << false << false;
        QTest::newRow(k + ": Hayır kaydetmeden devam eder") << komut << "Hayır"
                                                            << "" << true << false;
        QTest::newRow(k + ": İptal kalır") << komut << "İptal"
                                           << "" << false << false;
    }
}

void KaydedilmemisTesti::soruVeYanitlari() {
    QFETCH(QString, komut);
    QFETCH(QString, yanit);
    QFETCH(QString, kayit);
    QFETCH(bool, devam);
    QFETCH(bool, kaydedildi);
    QTemporaryDir gecici;
    Ortam o;
    o.yerlestir(4, {20, 15});
    QVERIFY(o.durum.KaydedilmemisDegisiklik);

    o.diyaloglar.Ekle(yanit);
    // Only Yes leads to a save dialog. An answer queued for it in the other rows would be taken by
    // the next dialog instead.
    if (yanit == QStringLiteral("Evet")) {
        if (kayit.isEmpty())
            o.diyaloglar.IptalEkle();
        else
            o.diyaloglar.Ekle(gecici.filePath(kayit));
    }
    o.diyaloglar.IptalEkle();  // the open dialog, if it comes
    if (komut == QStringLiteral("kapat"))
        o.pencere.close();
    else if (komut == QStringLiteral("Ctrl+O"))
        o.tus(Qt::Key_O, Qt::ControlModifier);
    else
        o.pencere.DebugToolDugmesi(1)->trigger();

    // The question must come before any file dialog, so it is the first entry recorded.
    const auto &ilk = o.diyaloglar.Sorulanlar().front();
    QCOMPARE(ilk.Tur, QStringLiteral("EvetHayirIptal"));
    QCOMPARE(ilk.Baslik, kBaslik);
    QCOMPARE(ilk.Metin, kSoru);
    QCOMPARE(ilk.Oneri, QStringLiteral("Evet"));
    QCOMPARE(sorulma(o), 1);
    // Going on means a hidden window for the close command, and for the other two an open dialog
    // as the last thing asked.
    if (komut == QStringLiteral("kapat"))
        QCOMPARE(o.pencere.isVisible(), !devam);
    else
        QCOMPARE(o.diyaloglar.Sorulanlar().back().Tur == QStringLiteral("Ac"), devam);
    QCOMPARE(QFile::exists(gecici.filePath(QStringLiteral("a.zev"))), kaydedildi);
    // Only a real save clears the flag. After No the command goes on with the flag still set,
    // since closing or a cancelled open changes nothing in the diagram.
    QCOMPARE(o.durum.KaydedilmemisDegisiklik, !kaydedildi);
    // The shape survives in every row, also where the open dialog came, because that dialog is
    // cancelled.
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
}

// The question needs both an unsaved edit and at least one shape; each block leaves out one of
// these.
void KaydedilmemisTesti::sorulmayanlar() {
    // Nothing edited since start-up.
    {
        Ortam o;
        QVERIFY(o.pencere.close());
        QCOMPARE(sorulma(o), 0);
    }
    // Saved after the last edit, then a click that changes nothing.
    {
        QTemporaryDir gecici;
        Ortam o;
        o.yerlestir(4, {20, 15});
        o.diyaloglar.Ekle(gecici.filePath(QStringLiteral("a.zev")));
        o.tus(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!o.durum.KaydedilmemisDegisiklik);
        // Selects the shape, which must not count as an edit.
        o.tikla(o.orta(0));
        o.tus(Qt::Key_O, Qt::ControlModifier);  // unanswered: the open dialog is cancelled
        QVERIFY(o.pencere.close());
        QCOMPARE(sorulma(o), 0);
    }
    // Edited, but no shape is left.
    {
        Ortam o;
        o.yerlestir(4, {20, 15});
        o.tikla(o.orta(0));
        // Confirms the delete; this question is not of the kind sorulma counts.
        o.diyaloglar.Ekle(QStringLiteral("Evet"));
        o.tus(Qt::Key_Delete);
        QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
        // The flag is still set, so it is the empty diagram alone that keeps the question away.
        QVERIFY(o.durum.KaydedilmemisDegisiklik);
        QVERIFY(o.pencere.close());
        QCOMPARE(sorulma(o), 0);
    }
}

// A failed save must leave the work marked as unsaved, or the next close would drop it without a
// word.
void KaydedilmemisTesti::basarisizKaydetmedenSonraSorar() {
    QTemporaryDir gecici;
    Ortam o;
    o.yerlestir(4, {20, 15});
    o.diyaloglar.Ekle(gecici.filePath(QStringLiteral("yok/a.zev")));
    o.tus(Qt::Key_S, Qt::ControlModifier);
    // The log puts its newest line first, hence startsWith.
    QVERIFY(o.pencere.Gunluk()->Metin().startsWith(QStringLiteral(">> Dosya açılmadı!\r\n")));
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
    o.diyaloglar.Ekle(QStringLiteral("İptal"));
    QVERIFY(!o.pencere.close());
    QCOMPARE(sorulma(o), 1);
}

void KaydedilmemisTesti::acmaVeTemizlemeSifirlar() {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("ornek.zev"));
    // Opened from a copy, so the shared test data can't be changed by this case.
    QVERIFY(QFile::copy(kVeri + "ornek.zev", yol));
    Ortam o;
    o.yerlestir(4, {20, 15});
    // Two answers for one key press: No to the question about the placed shape, then the path for
    // the open dialog.
    o.diyaloglar.Ekle(QStringLiteral("Hayır"));
    o.diyaloglar.Ekle(yol);
    o.tus(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 2);
    QVERIFY(!o.durum.KaydedilmemisDegisiklik);

    // A clear resets the state; its undo sets it again.
    o.pencere.DebugTool_ButtonClick(14);
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    o.tus(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
    QVERIFY(!o.durum.KaydedilmemisDegisiklik);
    // Takes the clear back. The two shapes return and are unsaved work again, so the close below
    // has to ask.
    o.tus(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 2);
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
    o.diyaloglar.Ekle(QStringLiteral("İptal"));
    QVERIFY(!o.pencere.close());
    // Once before the open and once at the close; the clear's own confirmation is not counted.
    QCOMPARE(sorulma(o), 2);
}

// Closing during a run first ends the run, and the question follows from the event loop. The close
// is made from inside the run, while it waits for a step.
void KaydedilmemisTesti::calismaSirasindaKapatmaSonraSorar() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Islem, 10, 40, "x=1", 2),
                SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR"))});
    o.pencere.DebugToolDugmesi(14)->trigger();  // one edit
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
    bool kapatildi = false;
    std::function<void()> bekle = [&] {
        if (!o.pencere.AdimBekleniyor()) {
            // Queues itself again instead of looping: the run can reach its wait only when control
            // goes back to the event loop.
            QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
            return;
        }
        kapatildi = true;
        o.pencere.close();
    };
    // Has to be queued before F5, because that key press returns only when the run is over. The
    // lambda's references to locals hold for the same reason: it is last run before tus returns.
    QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    o.diyaloglar.Ekle(QStringLiteral("Hayır"));
    o.tus(Qt::Key_F5);

    // The run has ended without the question; it comes next, and No closes the window.
    QVERIFY(kapatildi);
    QVERIFY(!o.pencere.CalismaSuruyor());
    QCOMPARE(sorulma(o), 0);
    // QTRY_VERIFY keeps the event loop turning, which lets the pending question come up and take
    // the queued No.
    QTRY_VERIFY(!o.pencere.isVisible());
    QCOMPARE(sorulma(o), 1);
    // The run was cut short, so the message of a normal end must not appear.
    QVERIFY(!o.pencere.Gunluk()->Metin().contains(QStringLiteral("Program akışı bitti...")));
}

void KaydedilmemisTesti::gercekKutu_data() {
    QTest::addColumn<bool>("iptalDugmesi");
    QTest::addColumn<QString>("eylem");
    QTest::addColumn<int>("beklenen");
    QTest::newRow("Enter varsayılanı, Evet'i seçer") << true << "Enter" << int(UcluYanit::Evet);
    QTest::newRow("Escape iptal eder") << true << "Escape" << int(UcluYanit::Iptal);
    QTest::newRow("kapatma düğmesi iptal eder") << true << "Kapat" << int(UcluYanit::Iptal);
    // Even without a cancel button, dismissing the box gives Iptal. Were it taken as No, pressing
    // Escape would discard the work.
    QTest::newRow("iki düğmeli: Escape Hayır değildir") << false << "Escape" << int(UcluYanit::Iptal);
    QTest::newRow("iki düğmeli: kapatma Hayır değildir") << false << "Kapat" << int(UcluYanit::Iptal);
    QTest::newRow("iki düğmeli: Enter Evet'i seçer") << false << "Enter" << int(UcluYanit::Evet);
}

// The program's own box, closed from inside its event loop as the user would.
void KaydedilmemisTesti::gercekKutu() {
    QFETCH(bool, iptalDugmesi);
    QFETCH(QString, eylem);
    QFETCH(int, beklenen);
    QStringList dugmeler;
    // The call that opens the box blocks until it is closed, so the timer is set first and fires
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(kutu);
        // Read before the box is closed, while its buttons are still visible; a button that exists
        // but is hidden is not listed.
        for (QAbstractButton *d : kutu->buttons())
            if (d->isVisible())
                dugmeler << d->text();
        if (eylem == QStringLiteral("Kapat"))
            kutu->close();
        else
            QTest::keyClick(kutu, eylem == QStringLiteral("Enter") ? Qt::Key_Return : Qt::Key_Escape);
    });
    QtDiyaloglar diyaloglar;
    QCOMPARE(int(diyaloglar.EvetHayirIptal(nullptr, kBaslik, kSoru, iptalDugmesi)), beklenen);
    // The order of buttons in a message box depends on the platform, so both lists are compared
    // sorted; by character code "İptal" comes after "Hayır".
    dugmeler.sort();
    const QStringList beklenenDugmeler =
        iptalDugmesi ? QStringList{"Evet", "Hayır", "İptal"} : QStringList{"Evet", "Hayır"};
    QCOMPARE(dugmeler, beklenenDugmeler);
}

// Makes the QApplication that the windows need and runs the slots in the order declared, each
// _data slot before its test.
QTEST_MAIN(KaydedilmemisTesti)
#include "test_kaydedilmemis.moc"
