// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnaPencereOrtami.h"
#include "SekilKur.h"
#include "model/Dosya.h"
#include "shell/CiktiBolmesi.h"
#include "shell/Yerlesim.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <functional>

using namespace orvanta;

namespace {

// Two inputs, then an array filled and printed element by element.
std::vector<Nesne> diziDiyagrami() {
    return {SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
            SekilKur(VeriGirisi, 10, 40, QStringLiteral("n"), 2),
            SekilKur(VeriGirisi, 10, 70, QStringLiteral("k"), 3),
            SekilKur(Dongu, 10, 100, QStringLiteral("i=1,n,1"), 6, 4),
            SekilKur(Islem, 10, 130, QStringLiteral("A(i)=i*k"), 5),
            SekilKur(Cikti, 10, 160, QStringLiteral("'A',i,A(i)"), 3),
            SekilKur(BaslaDur, 10, 190, QStringLiteral("DUR"))};
}

// The lines of a text, without the empty one after a last line break.
QStringList satirlari(const QString &metin) {
    QStringList s = metin.split(u'\n');
    if (!s.isEmpty() && s.last().isEmpty())
        s.removeLast();
    return s;
}

// The program's settings file, in the test's own settings folder.
QString ayarDosyasi() { return QSettings().fileName(); }

}  // namespace

class CiktilarTesti : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ayarDosyasi().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/')); }
    void init() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QFile::remove(ayarDosyasi());
        ac();
    }
    void cleanup() { o.reset(); }

    void ikiAyardaDokum();
    void calismaBaslarkenTemizlenir();
    void sonSatirlarGorunur();
    void seciliSatirlarKopyalanir();
    void ayarYenidenBaslamadaKalir();
    void bolmeDugmeleriVeTuvaliOynatmaz();

private:
    // A start of the program: a new window, reading the settings afresh.
    void ac() {
        o = std::make_unique<Ortam>();
        pencere = &o->pencere;
        durum = &o->durum;
        diyaloglar = &o->diyaloglar;
    }
    CiktiBolmesi *bolme() const { return pencere->findChild<CiktiBolmesi *>(QStringLiteral("Ciktilar")); }
    // F5 on the canvas, in continuous mode; the answers come from the script.
    void calistir(const QStringList &cevaplar) {
        for (const QString &c : cevaplar)
            diyaloglar->Ekle(c);
        QTest::keyClick(pencere->Ekran(), Qt::Key_F5);
        QVERIFY(!pencere->CalismaSuruyor());
        // Back in the window's own event loop, as after every run.
        QCoreApplication::processEvents();
        QCOMPARE(diyaloglar->KalanYanit(), size_t(0));
    }
    QStringList sorulan(const QString &tur) const {
        QStringList s;
        for (const auto &soru : diyaloglar->Sorulanlar())
            if (soru.Tur == tur)
                s << soru.Baslik + u'|' + soru.Metin;
        return s;
    }
    // The pane's context menu, answered by the action's object name.
    void menudenSec(const QString &eylem) {
        diyaloglar->Ekle(eylem);
        QWidget *gorunum = bolme()->viewport();
        QContextMenuEvent olay(QContextMenuEvent::Mouse, QPoint(5, 5), gorunum->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(gorunum, &olay);
    }

    std::unique_ptr<Ortam> o;
    frmMain *pencere = nullptr;
    Durum *durum = nullptr;
    BetikliDiyaloglar *diyaloglar = nullptr;
};

void CiktilarTesti::ikiAyardaDokum() {
    o->diyagram(diziDiyagrami());
    QTest::keyClick(pencere->Ekran(), Qt::Key_F9);
    QVERIFY(durum->SurekliMod);
    QCOMPARE(bolme()->accessibleName(), QStringLiteral("Çıktılar"));
    const QStringList dokum{QStringLiteral("› 3"), QStringLiteral("› 5"), QStringLiteral("A, 1, 5"),
                            QStringLiteral("A, 2, 10"), QStringLiteral("A, 3, 15")};

    // The default: every output also in its box, the log as it always was.
    QCOMPARE(pencere->CiktilarNereye(), CiktiYeri::Kutu);
    calistir({QStringLiteral("3"), QStringLiteral("5")});
    QCOMPARE(satirlari(bolme()->Metin()), dokum);
    QCOMPARE(sorulan(QStringLiteral("Tamam")),
             (QStringList{QStringLiteral("Çıktı ekranı|A, 1, 5"), QStringLiteral("Çıktı ekranı|A, 2, 10"),
                          QStringLiteral("Çıktı ekranı|A, 3, 15")}));
    QCOMPARE(sorulan(QStringLiteral("Girdi")).size(), 2);
    const QString kutuluGunluk = pencere->Gunluk()->Metin();
    QVERIFY(kutuluGunluk.startsWith(QStringLiteral(">> Program akışı bitti...\r\n>> Sürekli çalışma modu aktif")));

    // The output lines are the headless tool's, for the same diagram and answers.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("dizi.zev"));
    QVERIFY(DosyaKaydet(durum->Nesneler, durum->SurumMetni, dosya, [](const QString &) {}));
    QProcess cli;
    cli.start(QStringLiteral(ORVANTA_CLI), {QStringLiteral("run"), dosya});
    cli.write("3\n5\n");
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(satirlari(QString::fromUtf8(cli.readAllStandardOutput())), dokum.mid(2));

    // F6 typed in the pane itself switches once: outputs go to the pane alone, answers too.
    bolme()->setFocus();
    QTest::keyClick(bolme(), Qt::Key_F6);
    QCOMPARE(pencere->CiktilarNereye(), CiktiYeri::Bolme);
    const size_t sorular = diyaloglar->Sorulanlar().size();
    calistir({QStringLiteral("3"), QStringLiteral("5")});
    QCOMPARE(satirlari(bolme()->Metin()), dokum);
    QCOMPARE(diyaloglar->Sorulanlar().size(), sorular + 2);  // the two inputs, no box
    QCOMPARE(sorulan(QStringLiteral("Tamam")).size(), 3);

    // The context menu shows the setting and switches back.
    menudenSec(QStringLiteral("CiktilarKutuda"));
    QCOMPARE(pencere->CiktilarNereye(), CiktiYeri::Kutu);
    QCOMPARE(diyaloglar->Sorulanlar().back().Metin, QStringLiteral("CiktilarMenusu"));
    calistir({QStringLiteral("1"), QStringLiteral("7")});
    QCOMPARE(satirlari(bolme()->Metin()),
             (QStringList{QStringLiteral("› 1"), QStringLiteral("› 7"), QStringLiteral("A, 1, 7")}));
    QCOMPARE(sorulan(QStringLiteral("Tamam")).size(), 4);
}

void CiktilarTesti::calismaBaslarkenTemizlenir() {
    o->diyagram(diziDiyagrami());
    QTest::keyClick(pencere->Ekran(), Qt::Key_F9);
    QTest::keyClick(pencere->Ekran(), Qt::Key_F6);
    calistir({QStringLiteral("2"), QStringLiteral("1")});
    QCOMPARE(satirlari(bolme()->Metin()).size(), 4);
    // A cancelled box echoes nothing; an empty answer, refused and asked again, is echoed as
    // given.
    diyaloglar->IptalEkle();
    calistir({QString(), QStringLiteral("1"), QStringLiteral("4")});
    QCOMPARE(satirlari(bolme()->Metin()), (QStringList{QStringLiteral("› "), QStringLiteral("› 1"),
                                                       QStringLiteral("› 4"), QStringLiteral("A, 1, 4")}));
}

void CiktilarTesti::sonSatirlarGorunur() {
    o->diyagram(diziDiyagrami());
    QTest::keyClick(pencere->Ekran(), Qt::Key_F9);
    QTest::keyClick(pencere->Ekran(), Qt::Key_F6);
    calistir({QStringLiteral("40"), QStringLiteral("2")});
    QScrollBar *cubuk = bolme()->verticalScrollBar();
    QVERIFY(cubuk->maximum() > 0);
    QCOMPARE(cubuk->value(), cubuk->maximum());

    // In step mode, scrolled up by the student during the run: the next line brings the
    // newest back into sight.
    QTest::keyClick(pencere->Ekran(), Qt::Key_F9);
    QVERIFY(!durum->SurekliMod);
    bool kaydirildi = false;
    std::function<void()> adim = [&] {
        if (!pencere->CalismaSuruyor())
            return;
        if (pencere->AdimBekleniyor()) {
            if (!kaydirildi && cubuk->maximum() > 0) {
                cubuk->setValue(0);
                kaydirildi = true;
            }
            QTest::keyClick(pencere->Ekran(), Qt::Key_F8);
        }
        QMetaObject::invokeMethod(pencere, adim, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(pencere, adim, Qt::QueuedConnection);
    calistir({QStringLiteral("20"), QStringLiteral("3")});
    QVERIFY(kaydirildi);
    QCOMPARE(cubuk->value(), cubuk->maximum());
    QCOMPARE(satirlari(bolme()->Metin()).last(), QStringLiteral("A, 20, 60"));
}

void CiktilarTesti::seciliSatirlarKopyalanir() {
    o->diyagram(diziDiyagrami());
    QTest::keyClick(pencere->Ekran(), Qt::Key_F9);
    QTest::keyClick(pencere->Ekran(), Qt::Key_F6);
    calistir({QStringLiteral("2"), QStringLiteral("4")});
    QTest::mouseClick(bolme()->viewport(), Qt::LeftButton);
    QVERIFY(bolme()->hasFocus());
    QTest::keyClick(bolme(), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(bolme(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("› 2\n› 4\nA, 1, 4\nA, 2, 8"));
    // Read-only: typing changes nothing.
    QTest::keyClicks(bolme(), QStringLiteral("xy"));
    QCOMPARE(satirlari(bolme()->Metin()).size(), 4);
}

void CiktilarTesti::ayarYenidenBaslamadaKalir() {
    QCOMPARE(pencere->CiktilarNereye(), CiktiYeri::Kutu);
    QTest::keyClick(pencere->Ekran(), Qt::Key_F6);
    QCOMPARE(pencere->CiktilarNereye(), CiktiYeri::Bolme);
    QVERIFY(pencere->Gunluk()->Metin().startsWith(
        QStringLiteral(">> Çıktılar yalnızca Çıktılar bölmesinde gösterilecek\r\n")));
    cleanup();
    QVERIFY(QFile::exists(ayarDosyasi()));

    ac();
    QCOMPARE(pencere->CiktilarNereye(), CiktiYeri::Bolme);
    o->diyagram(diziDiyagrami());
    QTest::keyClick(pencere->Ekran(), Qt::Key_F9);
    calistir({QStringLiteral("1"), QStringLiteral("2")});
    QCOMPARE(sorulan(QStringLiteral("Tamam")), QStringList{});
    // Chosen back from the menu, that survives too.
    menudenSec(QStringLiteral("CiktilarKutuda"));
    cleanup();
    ac();
    QCOMPARE(pencere->CiktilarNereye(), CiktiYeri::Kutu);
}

void CiktilarTesti::bolmeDugmeleriVeTuvaliOynatmaz() {
    // At a small, the default and a large size: the toolbars stand where the layout puts
    // them, the canvas ends above the pane, and the pane spans the window's width, six lines
    // high or a third of the window when that is less.
    const QToolBar *komutlar = pencere->findChild<QToolBar *>(QStringLiteral("DebugTool"));
    const QToolBar *palet = pencere->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    const QDockWidget *kap = pencere->findChild<QDockWidget *>(QStringLiteral("CiktilarBolmesi"));
    QVERIFY(komutlar && palet && kap);
    // The newest line of a long transcript stays in sight through the resizes.
    o->diyagram(diziDiyagrami());
    QTest::keyClick(pencere->Ekran(), Qt::Key_F9);
    QTest::keyClick(pencere->Ekran(), Qt::Key_F6);
    calistir({QStringLiteral("30"), QStringLiteral("1")});
    const QScrollBar *cubuk = bolme()->verticalScrollBar();
    const int tamYukseklik = kap->height();
    QVERIFY(tamYukseklik >= 6 * bolme()->fontMetrics().lineSpacing());
    for (const QSize boyut : {QSize(480, 260), pencere->size(), QSize(1200, 900)}) {
        pencere->resize(boyut);
        QTRY_COMPARE(pencere->size(), boyut);
        const AnaYerlesim y = AnaPencereYerlesimi(pencere->centralWidget()->size(), komutlar->sizeHint().width(),
                                                  palet->sizeHint().width());
        QCOMPARE(komutlar->mapTo(pencere, QPoint()), y.DebugTool.topLeft());
        QCOMPARE(palet->mapTo(pencere, QPoint()), y.Toolbar1.topLeft());
        const QRect tuval(pencere->Ekran()->mapTo(pencere, QPoint()), pencere->Ekran()->size());
        QVERIFY2(tuval.bottom() < kap->geometry().top(), qPrintable(QStringLiteral("%1").arg(boyut.height())));
        QVERIFY(tuval.height() > boyut.height() / 3);
        QCOMPARE(kap->width(), boyut.width());
        QCOMPARE(kap->height(), std::min(tamYukseklik, boyut.height() / 3));
        QVERIFY(bolme()->height() >= 2 * bolme()->fontMetrics().lineSpacing());
        QVERIFY(cubuk->maximum() > 0);
        QCOMPARE(cubuk->value(), cubuk->maximum());
    }
}

QTEST_MAIN(CiktilarTesti)
#include "test_ciktilar.moc"
