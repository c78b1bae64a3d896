// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliDiyaloglar.h"
#include "editor/frmInputBox.h"
#include "app/Uygulama.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

using namespace orvanta;

namespace {
// The macro must expand to a string literal, because it is joined to "/model/" at compile time;
// the closing slash lets a file name be appended directly.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");

// The last part of a qualified class name; moc and the compiler spell namespaces differently.
QString sonAd(const QString &ad) { return ad.section(QStringLiteral("::"), -1); }

// typeid on a reference to a polymorphic object gives its run-time class, whether or not that
// class has a meta object of its own. When demangling fails the result is an empty string, which a
// caller testing for a namespace prefix simply skips.
QString dinamikSinif(const QObject &nesne) {
    int durum = 0;
    char *ad = abi::__cxa_demangle(typeid(nesne).name(), nullptr, nullptr, &durum);
    const QString sonuc = durum == 0 ? QString::fromLatin1(ad) : QString();
    // The demangler allocates with malloc, so free is the matching release; the text has been
    // copied by then, and a null pointer after a failure is harmless.
    std::free(ad);
    return sonuc;
}

// The rows the log's view shows, top first.
QStringList gorunenSatirlar(const frmEnvironment *gunluk) {
    const QAbstractItemModel *model = gunluk->MetinKutusu()->model();
    QStringList satirlar;
    for (int r = 0; r < model->rowCount(); ++r)
        satirlar << model->index(r, 0).data().toString();
    return satirlar;
}
}  // namespace

class BaslangicTesti : public QObject {
    Q_OBJECT

private slots:
    void uygulamaKimligi();
    void argumansizBaslangic();
    void komutSatirindakiDosyaAcilir_data();
    void komutSatirindakiDosyaAcilir();
    void okunamayanDosyaAcildiDenmez();
    void zevIleBitmeyenArgumanYokSayilir();
    void gunlukEnYeniSatirUstte();
    void gunlukSatirlariGosterir();
    void gunlukTuslariBirKezIletir();
    void ifadeDugmesiIkiKezEskiHalineDoner();
    void hakkindaKutusu();
    void kapanistaGeriAlmaDosyasiSilinir();
    void kendiSiniflarimizMetaNesneli();
};

// The identity both programs' mains set: names that per-user paths hang on, and the
// desktop id the window system matches the desktop entry by.
void BaslangicTesti::uygulamaKimligi() {
    UygulamayiTanit(*qApp);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Orvanta"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Orvanta"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("9.3.1"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.orvanta.Orvanta"));
}

void BaslangicTesti::argumansizBaslangic() {
    // The window works on this state and these dialogs by reference, so they are declared before
    // it and outlive it. The other tests here keep the same order.
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    pencere.show();

    QCOMPARE(pencere.windowTitle(), QStringLiteral("Orvanta v.9.3.1"));
    QCOMPARE(durum.SurumMetni, QStringLiteral("v.9.3.1"));
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n"));
    QCOMPARE(gorunenSatirlar(pencere.Gunluk()), QStringList{QStringLiteral(">> Orvanta v.9.3.1")});
    QCOMPARE(pencere.Gunluk()->windowTitle(), QStringLiteral(" Bilgi ekranı"));
    QCOMPARE(pencere.Izleme()->windowTitle(), QStringLiteral(" Bellek değişkenleri"));
    QVERIFY(pencere.Gunluk()->isVisible());
    QVERIFY(pencere.Izleme()->isVisible());

    // Size 1, not 0, is the empty state of both the diagram and the variable table.
    QCOMPARE(durum.Nesneler.size(), size_t(1));
    QCOMPARE(durum.Degiskenler.size(), size_t(1));
    QCOMPARE(int(durum.Olcek), 1);
    QCOMPARE(durum.SeciliArac, 0);
    // No selection is -1, since 0 is a valid shape index. The cast gives both sides of QCOMPARE
    // the same type.
    QCOMPARE(durum.SeciliNesne, int16_t(-1));
    QVERIFY(durum.IfadeGoster);
    QVERIFY(!durum.AdimIstegi);
    QVERIFY(!durum.PencerelerGizli);
    QVERIFY(durum.DosyaAdi.isEmpty());

    // Button 16 must agree with IfadeGoster, checked above, and separators count in the numbering,
    // as button 5 shows.
    QVERIFY(pencere.DebugToolDugmesi(16)->isChecked());
    QVERIFY(!pencere.DebugToolDugmesi(9)->isChecked());
    QVERIFY(pencere.DebugToolDugmesi(5)->isSeparator());
    QCOMPARE(pencere.DebugToolDugmesi(6)->toolTip(), QStringLiteral("Çalıştır"));
    QCOMPARE(pencere.DebugToolDugmesi(3)->toolTip(), QStringLiteral("Çalışma alanını resim olarak kaydet"));
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(pencere.Toolbar1Dugmesi(i)->isChecked(), i == 1);

    // The watch window stands against the main window's right edge with its height.
    const QRect ana = pencere.frameGeometry();
    // Window positions may settle only after events have been processed, so this check retries.
    // The sum x + width is used because QRect::right() is one less: x 100 and width 800 give 900,
    // not 899.
    QTRY_COMPARE(pencere.Izleme()->x(), ana.x() + ana.width());
    QCOMPARE(pencere.Izleme()->y(), ana.y());
    QCOMPARE(pencere.Izleme()->frameGeometry().height(), ana.height());
    QCOMPARE(pencere.Gunluk()->x(), ana.x());
    QCOMPARE(pencere.Gunluk()->y(), ana.y() + ana.height());
}

void BaslangicTesti::komutSatirindakiDosyaAcilir_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("bicim");
    // The blank in the folder name is what makes the split form fall into two arguments, and the
    // upper-case ending shows that the suffix test ignores case.
    const QString ad = QStringLiteral("bir klasör/ÖRNEK.ZEV");
    QTest::newRow("one argument in double quotes") << ad << QStringLiteral("tırnaklı");
    QTest::newRow("split at the blank, as a shell would") << ad << QStringLiteral("bölünmüş");
    QTest::newRow("a quote in the name, given as it is") << QStringLiteral("a\"b.zev") << QStringLiteral("yalın");
}

void BaslangicTesti::komutSatirindakiDosyaAcilir() {
    QFETCH(QString, ad);
    QFETCH(QString, bicim);
    QTemporaryDir gecici;
    QVERIFY(QDir(gecici.path()).mkdir(QStringLiteral("bir klasör")));
    const QString yol = gecici.filePath(ad);
    QVERIFY(QFile::copy(kVeri + "ornek.zev", yol));

    // The third form passes the path untouched, so a quote inside the name has to survive; only a
    // pair around the whole argument may be taken off.
    QStringList argumanlar{yol};
    if (bicim == QStringLiteral("tırnaklı"))
        argumanlar = {u'"' + yol + u'"'};
    else if (bicim == QStringLiteral("bölünmüş"))
        argumanlar = yol.split(u' ');

    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar, argumanlar);
    pencere.Form_Load();

    // The log puts its newest line first, so this text also fixes the order of start-up: the file
    // is opened and reported before the version line is written.
    QCOMPARE(pencere.Gunluk()->Metin(),
             QStringLiteral(">> Orvanta v.9.3.1\r\n>> Açılan Dosya : ") + yol + QStringLiteral("\r\n"));
    QCOMPARE(SekilSayisi(durum.Nesneler), 2);
    QCOMPARE(durum.Nesneler[0].Icerik, QStringLiteral("BAŞLA"));
    // Opening from the command line fills the diagram but leaves DosyaAdi empty.
    QVERIFY(durum.DosyaAdi.isEmpty());
}

void BaslangicTesti::okunamayanDosyaAcildiDenmez() {
    QTemporaryDir gecici;
    // The file is never created; a fresh temporary folder guarantees that the name does not exist.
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
    // The file itself exists, so a window that trimmed the blank would open it. The log without
    // either an opened or a failed line shows that the argument was passed over before any attempt
    // to read.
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
    // Messages are not trimmed: " B " keeps both blanks, so two stand after the ">>". There is no
    // version line because Form_Load was not called.
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">>  B \r\n>> A\r\n"));
    QCOMPARE(gorunenSatirlar(pencere.Gunluk()), (QStringList{QStringLiteral(">>  B "), QStringLiteral(">> A")}));
}

void BaslangicTesti::gunlukSatirlariGosterir() {
    // A message of several lines takes a row for each, as a text box shows it; the content
    // keeps the message as it was.
    frmEnvironment gunluk(nullptr);
    // Attached before the first message, so that it watches every row insertion and reports a
    // broken model signal as a test failure.
    QAbstractItemModelTester denetci(gunluk.MetinKutusu()->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    gunluk.resize(400, 100);
    gunluk.show();
    gunluk.MesajYaz(QStringLiteral("ilk"));
    // One message with all three kinds of line break gives four rows, and only the first carries
    // the ">> " mark. With one row for each of the other three messages the view has seven.
    gunluk.MesajYaz(QStringLiteral("a\r\nb\rc\nd"));
    gunluk.MesajYaz(QString(5000, u'-'));
    // Even a null string takes a row, holding the mark alone.
    gunluk.MesajYaz(QString());
    QCOMPARE(gorunenSatirlar(&gunluk),
             (QStringList{QStringLiteral(">> "), QStringLiteral(">> ") + QString(5000, u'-'), QStringLiteral(">> a"),
                          QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral(">> ilk")}));
    QCOMPARE(gunluk.Metin(),
             QStringLiteral(">> \r\n>> ") + QString(5000, u'-') + QStringLiteral("\r\n>> a\r\nb\rc\nd\r\n>> ilk\r\n"));

    // The newest line is in sight from its start, and the longest one can be scrolled to its end.
    GunlukGorunumu *gorunum = gunluk.MetinKutusu();
    // The view may work out its width only once events run, hence the retry. The bound of 25000
    // asks for more than five units of scroll range for each of the 5000 dashes.
    QTRY_VERIFY(gorunum->horizontalScrollBar()->maximum() > 5000 * 5);
    QCOMPARE(gorunum->horizontalScrollBar()->value(), 0);
    QCOMPARE(gorunum->verticalScrollBar()->value(), 0);
    QCOMPARE(gorunum->indexAt(QPoint(5, 2)).row(), 0);
}

void BaslangicTesti::gunlukTuslariBirKezIletir() {
    frmEnvironment gunluk(nullptr);
    gunluk.show();
    QList<int> tuslar;
    gunluk.TusIlet = [&tuslar](QKeyEvent *olay) {
        // keyClick with a modifier also sends a press of the modifier key itself; leaving out
        // Control keeps the list to the keys under test.
        if (olay->key() != Qt::Key_Control)
            tuslar << olay->key();
    };
    // Keys go to the inner view and, for F9, to the window itself. A key handled by the view and
    // again by its parent would appear twice, so the exact list below proves a single delivery.
    QTest::keyClick(gunluk.MetinKutusu(), Qt::Key_F5);
    QTest::keyClick(gunluk.MetinKutusu(), Qt::Key_Down);
    QTest::keyClick(gunluk.MetinKutusu(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&gunluk, Qt::Key_F9);
    QCOMPARE(tuslar, (QList<int>{Qt::Key_F5, Qt::Key_Down, Qt::Key_O, Qt::Key_F9}));

    // Ctrl+C is handed on too and copies the selected rows, top first.
    gunluk.MesajYaz(QStringLiteral("A"));
    gunluk.MesajYaz(QStringLiteral("B\r\nC"));
    gunluk.MesajYaz(QStringLiteral("D"));
    QAbstractItemView *gorunum = gunluk.MetinKutusu();
    // The rows are now 0 ">> D", 1 ">> B", 2 "C" and 3 ">> A. Selecting 3 before 1 shows that the
    // copy follows row order, not selection order, and leaving out row 2 shows that it works by
    // row, not by message.
    gorunum->selectionModel()->select(gorunum->model()->index(3, 0), QItemSelectionModel::Select);
    gorunum->selectionModel()->select(gorunum->model()->index(1, 0), QItemSelectionModel::Select);
    // Emptied so that text from an earlier copy cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    tuslar.clear();
    QTest::keyClick(gorunum, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(tuslar, QList<int>{Qt::Key_C});
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(">> B\n>> A"));
}

void BaslangicTesti::ifadeDugmesiIkiKezEskiHalineDoner() {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    // The diagram is empty, so 3 points at no shape; it only has to differ from -1 for the reset
    // to be visible.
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
    // Neither the two switches nor button 17 writes to the log.
    QCOMPARE(pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n"));
}

void BaslangicTesti::hakkindaKutusu() {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    QString gorulen;
    // Queued before the click, because the box is answered while button 18 is still being handled.
    // The text is copied out there, as the box need not outlive the call.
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
    // The source text separates its three paragraphs with two "\r\n" pairs, while the text box
    // returns plain "\n", which is why the split above uses that.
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
        // The inner block closes the file, so its content is on disk before the window closes.
        // Opening for writing creates no folders, so the session folder must already exist here.
        QFile f(anlik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("v.9.3.1\r\n0\r\n");
    }
    QVERIFY(pencere.close());
    QVERIFY(!QFile::exists(anlik));
    // The folder has to go as well as the snapshot, so nothing of the session may be left in it.
    QVERIFY(!QDir(pencere.Oturum()->Klasor()).exists());
    QVERIFY(!pencere.Gunluk()->isVisible());
    QVERIFY(!pencere.Izleme()->isVisible());
}

void BaslangicTesti::kendiSiniflarimizMetaNesneli() {
    // A QObject subclass without Q_OBJECT reports its Qt base class: qobject_cast, style
    // sheets and accessibility tools then cannot tell it apart.
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    // Both get the window as parent, so the search below finds them. Being declared after it they
    // are destroyed first and detach themselves; otherwise the parent would try to delete objects
    // on the stack.
    frmHelp hakkinda(&pencere, durum.SurumMetni);
    frmInputBox icerik(durum, &pencere);

    QObjectList nesneler = pencere.findChildren<QObject *>();
    // findChildren leaves out the object it is called on.
    nesneler << &pencere;
    int bizim = 0;
    for (const QObject *nesne : nesneler) {
        const QString sinif = dinamikSinif(*nesne);
        if (!sinif.startsWith(QStringLiteral("orvanta::")))
            continue;
        ++bizim;
        // For the about box both sides give "frmHelp"; without the macro the left side would name
        // a Qt base class and the comparison would fail.
        QCOMPARE(sonAd(QString::fromLatin1(nesne->metaObject()->className())), sonAd(sinif));
    }
    // The window, canvas, drag ghost, popup, focus relay, log, watch, about box and editor.
    QVERIFY2(bizim >= 9, qPrintable(QString::number(bizim)));
}

QTEST_MAIN(BaslangicTesti)
#include "test_baslangic.moc"
