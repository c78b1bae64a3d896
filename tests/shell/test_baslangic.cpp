#include "BetikliDiyaloglar.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

namespace {
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");
}

class BaslangicTesti : public QObject {
    Q_OBJECT

private slots:
    void argumansizBaslangic();
    void komutSatirindakiDosyaAcilir_data();
    void komutSatirindakiDosyaAcilir();
    void okunamayanDosyaAcildiDenmez();
    void zevIleBitmeyenArgumanYokSayilir();
    void gunlukEnYeniSatirUstte();
    void gunlukTuslariBirKezIletir();
    void ifadeDugmesiIkiKezEskiHalineDoner();
    void hakkindaKutusu();
    void kapanistaGeriAlmaDosyasiSilinir();
};

void BaslangicTesti::argumansizBaslangic() {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    pencere.show();

    QCOMPARE(pencere.windowTitle(), QStringLiteral("Orvanta v.9.3.1"));
    QCOMPARE(durum.SurumMetni, QStringLiteral("v.9.3.1"));
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n"));
    QCOMPARE(pencere.Gunluk()->MetinKutusu()->toPlainText(), QStringLiteral(">> Orvanta v.9.3.1\n"));
    QCOMPARE(pencere.Gunluk()->windowTitle(), QStringLiteral(" Bilgi ekranı"));
    QCOMPARE(pencere.Izleme()->windowTitle(), QStringLiteral(" Bellek değişkenleri"));
    QVERIFY(pencere.Gunluk()->isVisible());
    QVERIFY(pencere.Izleme()->isVisible());

    QCOMPARE(durum.Nesneler.size(), size_t(1));
    QCOMPARE(durum.Degiskenler.size(), size_t(1));
    QCOMPARE(int(durum.Olcek), 1);
    QCOMPARE(durum.SeciliArac, 0);
    QCOMPARE(durum.SeciliNesne, int16_t(-1));
    QVERIFY(durum.IfadeGoster);
    QVERIFY(!durum.AdimIstegi);
    QVERIFY(!durum.EmfKayit);
    QVERIFY(!durum.PencerelerGizli);
    QVERIFY(durum.DosyaAdi.isEmpty());

    QVERIFY(pencere.DebugToolDugmesi(16)->isChecked());
    QVERIFY(!pencere.DebugToolDugmesi(9)->isChecked());
    QVERIFY(pencere.DebugToolDugmesi(5)->isSeparator());
    QCOMPARE(pencere.DebugToolDugmesi(6)->toolTip(), QStringLiteral("Çalıştır"));
    QCOMPARE(pencere.DebugToolDugmesi(3)->toolTip(), QStringLiteral("Çalışma alanını resim olarak kaydet"));
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(pencere.Toolbar1Dugmesi(i)->isChecked(), i == 1);

    // The watch window stands against the main window's right edge with its height.
    const QRect ana = pencere.frameGeometry();
    QTRY_COMPARE(pencere.Izleme()->x(), ana.x() + ana.width());
    QCOMPARE(pencere.Izleme()->y(), ana.y());
    QCOMPARE(pencere.Izleme()->frameGeometry().height(), ana.height());
    QCOMPARE(pencere.Gunluk()->x(), ana.x());
    QCOMPARE(pencere.Gunluk()->y(), ana.y() + ana.height());
}

void BaslangicTesti::komutSatirindakiDosyaAcilir_data() {
    QTest::addColumn<bool>("tirnakli");
    QTest::newRow("one argument in double quotes") << true;
    QTest::newRow("split at the blank, as a shell would") << false;
}

void BaslangicTesti::komutSatirindakiDosyaAcilir() {
    QFETCH(bool, tirnakli);
    QTemporaryDir gecici;
    QVERIFY(QDir(gecici.path()).mkdir(QStringLiteral("bir klasör")));
    const QString yol = gecici.filePath(QStringLiteral("bir klasör/ÖRNEK.ZEV"));
    QVERIFY(QFile::copy(kVeri + "ornek.zev", yol));

    QStringList argumanlar;
    if (tirnakli)
        argumanlar << u'"' + yol + u'"';
    else
        argumanlar = yol.split(u' ');

    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar, argumanlar);
    pencere.Form_Load();

    QCOMPARE(pencere.Gunluk()->Metin(),
             QStringLiteral(">> Orvanta v.9.3.1\r\n>> Açılan Dosya : ") + yol + QStringLiteral("\r\n"));
    QCOMPARE(SekilSayisi(durum.Nesneler), 2);
    QCOMPARE(durum.Nesneler[0].Icerik, QStringLiteral("BAŞLA"));
    QVERIFY(durum.DosyaAdi.isEmpty());
}

void BaslangicTesti::okunamayanDosyaAcildiDenmez() {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("yok.zev"));
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar, {yol});
    pencere.Form_Load();
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n>> Dosya açılamadı!\r\n"));
    QCOMPARE(durum.Nesneler.size(), size_t(1));
}

void BaslangicTesti::zevIleBitmeyenArgumanYokSayilir() {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("a.zev"));
    QVERIFY(QFile::copy(kVeri + "ornek.zev", yol));
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar, {yol + u' '});
    pencere.Form_Load();
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n"));
    QCOMPARE(durum.Nesneler.size(), size_t(1));
}

void BaslangicTesti::gunlukEnYeniSatirUstte() {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    // Logging before start-up creates the log window, hidden.
    pencere.MesajYaz(QStringLiteral("A"));
    QVERIFY(pencere.Gunluk() && !pencere.Gunluk()->isVisible());
    pencere.MesajYaz(QStringLiteral(" B "));
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">>  B \r\n>> A\r\n"));
    QCOMPARE(pencere.Gunluk()->MetinKutusu()->toPlainText(), QStringLiteral(">>  B \n>> A\n"));
}

void BaslangicTesti::gunlukTuslariBirKezIletir() {
    frmEnvironment gunluk(nullptr);
    gunluk.show();
    QList<int> tuslar;
    gunluk.TusIlet = [&tuslar](QKeyEvent *olay) {
        if (olay->key() != Qt::Key_Control)
            tuslar << olay->key();
    };
    QTest::keyClick(gunluk.MetinKutusu(), Qt::Key_F5);
    QTest::keyClick(gunluk.MetinKutusu(), Qt::Key_Down);
    QTest::keyClick(gunluk.MetinKutusu(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&gunluk, Qt::Key_F9);
    QCOMPARE(tuslar, (QList<int>{Qt::Key_F5, Qt::Key_Down, Qt::Key_O, Qt::Key_F9}));
}

void BaslangicTesti::ifadeDugmesiIkiKezEskiHalineDoner() {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    durum.SeciliNesne = 3;
    durum.AdimIstegi = true;
    pencere.DebugToolDugmesi(16)->trigger();
    QVERIFY(!durum.IfadeGoster);
    QVERIFY(!pencere.DebugToolDugmesi(16)->isChecked());
    QCOMPARE(durum.SeciliNesne, int16_t(-1));
    QVERIFY(!durum.AdimIstegi);
    pencere.DebugToolDugmesi(16)->trigger();
    QVERIFY(durum.IfadeGoster);
    QVERIFY(pencere.DebugToolDugmesi(16)->isChecked());

    // Button 17 only clears the selection and the step request.
    durum.SeciliNesne = 2;
    durum.AdimIstegi = true;
    pencere.DebugTool_ButtonClick(17);
    QCOMPARE(durum.SeciliNesne, int16_t(-1));
    QVERIFY(!durum.AdimIstegi);
    QVERIFY(durum.IfadeGoster);
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n"));
}

void BaslangicTesti::hakkindaKutusu() {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    QString gorulen;
    diyaloglar.ModalEkle([&gorulen](QDialog &kutu) {
        gorulen = kutu.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText();
    });
    pencere.DebugTool_ButtonClick(18);

    QCOMPARE(diyaloglar.Sorulanlar().size(), size_t(1));
    QCOMPARE(diyaloglar.Sorulanlar()[0].Baslik, QStringLiteral("ZEV Hakkında"));
    const QStringList paragraflar = gorulen.split(u'\n');
    QCOMPARE(paragraflar.size(), 3);
    QVERIFY(paragraflar[0].startsWith(QStringLiteral("  Bu program 'Programlamaya Giriş' derslerinde")));
    QVERIFY(paragraflar[0].endsWith(QStringLiteral(" tarafından hazırlanmıştır.")));
    QVERIFY(paragraflar[1].endsWith(QStringLiteral(" adresini kullanabilirsiniz.")));
    QCOMPARE(paragraflar[2], QStringLiteral("  versiyon v.9.3.1"));
    QCOMPARE(frmHelp::HakkindaMetni(QStringLiteral("v.9.3.1")).count(QStringLiteral("\r\n")), 2);
}

void BaslangicTesti::kapanistaGeriAlmaDosyasiSilinir() {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    pencere.show();
    const QString anlik = pencere.Oturum()->GeriAlmaDosyasi();
    {
        QFile f(anlik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("v.9.3.1\r\n0\r\n");
    }
    QVERIFY(pencere.close());
    QVERIFY(!QFile::exists(anlik));
    QVERIFY(!QDir(pencere.Oturum()->Klasor()).exists());
    QVERIFY(!pencere.Gunluk()->isVisible());
    QVERIFY(!pencere.Izleme()->isVisible());
}

QTEST_MAIN(BaslangicTesti)
#include "test_baslangic.moc"
