// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliDiyaloglar.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "shell/Klavye.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

namespace {

// Drives the main window in-process and checks what each command leaves behind: the diagram and
// flags in the shared Durum, the log text, the files on disk and the questions asked. Commands
// enter as toolbar numbers, triggered actions or key events, and the scripted dialogs answer in
// place of a user. Answers are therefore queued before the command that asks for them, in the
// order of the questions. The log puts its newest line first, so an expected text reads backwards
// in time and ends with the version line from start-up.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");
// The only line in the log after start-up. A log equal to this means the command under test
// reported nothing.
const QString kSurum = QStringLiteral(">> Orvanta v.9.3.1\r\n");

// Builds an unlinked shape: Sonraki and Dal are -1, no successor and no branch. A test that runs
// the diagram has to set Sonraki itself.
Nesne sekil(int32_t tip, int16_t x, int16_t y, const QString &metin = QStringLiteral("x=1")) {
    Nesne n;
    n.Tip = tip;
    n.X = x;
    n.Y = y;
    n.Icerik = metin;
    n.Sonraki = -1;
    n.Dal = -1;
    return n;
}

// Gives an empty array when the file can't be opened, so a missing file and an empty one look
// alike here. Tests that care use QFile::exists.
QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A key as the main window's handler sees it, sent to a widget as a real key event.
void tus(QWidget *hedef, Qt::Key tusu, Qt::KeyboardModifiers degistirici = Qt::NoModifier) {
    // The event can live on the stack because sendEvent delivers it before returning and takes no
    // ownership. So the command has finished when tus returns, and for F5 that means the whole
    // run.
    QKeyEvent basis(QEvent::KeyPress, tusu, degistirici);
    QCoreApplication::sendEvent(hedef, &basis);
}

}  // namespace

// Qt Test calls each private slot as a test, with init and cleanup around every one and around
// every data row. No test sees the window, log or diagram of another.
class KomutTesti : public QObject {
    Q_OBJECT

private slots:
    // State and dialogs come first because the window is built on them. Form_Load runs before
    // show, and its version line is already in the log when a test starts.
    void init() {
        durum = std::make_unique<Durum>();
        diyaloglar = std::make_unique<BetikliDiyaloglar>();
        pencere = std::make_unique<frmMain>(*durum, *diyaloglar);
        pencere->Form_Load();
        pencere->show();
    }
    // The window must go before the state and dialogs it works on. Otherwise the next init would
    // replace durum while the old window still used it.
    void cleanup() { pencere.reset(); }

    void acmaDiyalogu();
    void acmaIptalVeOkunamayan();
    void kaydetme();
    void kaydetmeUzerineYazmaSorusu();
    void kaydetmeBosDiyagramdaSormaz();
    void resimKaydetme();
    void temizleVeGeriAl();
    void temizlemeIptal();
    void geriAlinacakYok();
    void kaydirmaDugmeleri();
    void f12IkiKez();
    void altEnterIkiKural();
    void tuslarCalismaDurumunaBagli();
    void paletTuslari();
    void sanalTusKodlari_data();
    void sanalTusKodlari();
    void gunlukVeIzlemeTuslari();
    void basiliGorunumBayraklariIzler();

private:
    // Puts the shapes at indices 0 and 1, with no link between them.
    void ikiSekil() {
        SekilEkle(durum->Nesneler, sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA")));
        SekilEkle(durum->Nesneler, sekil(Islem, 120, 40));
    }
    QString gunluk() const { return pencere->Gunluk()->Metin(); }
    // Path of the snapshot that clearing writes and undo reads. It is asked of the window's
    // session, so the window object must still exist.
    QString anlik() const { return pencere->Oturum()->GeriAlmaDosyasi(); }

    // Members are destroyed in reverse order, so keep pencere last: it then goes first even
    // without cleanup.
    std::unique_ptr<Durum> durum;
    std::unique_ptr<BetikliDiyaloglar> diyaloglar;
    std::unique_ptr<frmMain> pencere;
};

void KomutTesti::acmaDiyalogu() {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("örnek.zev"));
    QVERIFY(QFile::copy(kVeri + "ornek.zev", yol));
    // A selection set beforehand, so that the -1 checked below shows that loading resets it.
    durum->SeciliNesne = 0;
    diyaloglar->Ekle(yol);
    pencere->DebugTool_ButtonClick(1);

    QCOMPARE(diyaloglar->Sorulanlar().size(), size_t(1));
    const auto &soru = diyaloglar->Sorulanlar()[0];
    QCOMPARE(soru.Tur, QStringLiteral("Ac"));
    QCOMPARE(soru.Baslik, QStringLiteral("Çalışma Dosyasını Aç"));
    // The filter is a chain of label and pattern pairs divided by bars, with several patterns in
    // one pair divided by semicolons.
    QCOMPARE(soru.Metin, QStringLiteral("Orvanta|*.zev|Python ya da C programı|*.py;*.c|Tüm Dosyalar|*.*"));
    QCOMPARE(soru.Oneri, QString());
    QCOMPARE(durum->DosyaAdi, yol);
    QCOMPARE(SekilSayisi(durum->Nesneler), 2);
    QCOMPARE(durum->SeciliNesne, int16_t(-1));
    // The log names the file without its folder, although DosyaAdi holds the full path.
    QCOMPARE(gunluk(), QStringLiteral(">> örnek.zev yüklendi\r\n") + kSurum);
}

// Neither a cancelled dialog nor a file that can't be opened may cost the user the current
// diagram, so two shapes are placed first and counted at the end.
void KomutTesti::acmaIptalVeOkunamayan() {
    ikiSekil();
    diyaloglar->IptalEkle();
    pencere->DebugTool_ButtonClick(1);
    QCOMPARE(gunluk(), kSurum);
    QVERIFY(durum->DosyaAdi.isEmpty());

    QTemporaryDir gecici;
    diyaloglar->Ekle(gecici.filePath(QStringLiteral("yok.zev")));
    pencere->DebugTool_ButtonClick(1);
    QCOMPARE(gunluk(), QStringLiteral(">> Dosya açılamadı!\r\n") + kSurum);  // no success line
    QCOMPARE(SekilSayisi(durum->Nesneler), 2);
}

void KomutTesti::kaydetme() {
    ikiSekil();
    // A name known before the save shows two things: the dialog proposes it, and saving under
    // another name doesn't replace it.
    durum->DosyaAdi = QStringLiteral("onceki.zev");
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("b.zev"));
    diyaloglar->Ekle(yol);
    pencere->DebugTool_ButtonClick(2);

    // One question only: b.zev doesn't exist yet, so there is nothing to ask about overwriting.
    QCOMPARE(diyaloglar->Sorulanlar().size(), size_t(1));
    QCOMPARE(diyaloglar->Sorulanlar()[0].Baslik, QStringLiteral("Çalışma Ortamını Kaydet"));
    QCOMPARE(diyaloglar->Sorulanlar()[0].Oneri, QStringLiteral("onceki.zev"));
    QCOMPARE(gunluk(), QStringLiteral(">> Çalışma b.zev dosyasına kaydedildi\r\n") + kSurum);
    QCOMPARE(durum->DosyaAdi, QStringLiteral("onceki.zev"));
    // Reads the file back through the loader and compares the complete lists, so a field lost in
    // writing or reading fails here.
    Nesneler okunan;
    QVERIFY(DosyaYukle(okunan, yol, {}));
    QCOMPARE(okunan, durum->Nesneler);

    // A file that cannot be written reports only that.
    diyaloglar->Ekle(gecici.filePath(QStringLiteral("yok/c.zev")));
    pencere->DebugTool_ButtonClick(2);
    // The failure line sits directly above the first save's line. A success line for the second
    // save would come between or before them and break the match.
    QVERIFY(gunluk().startsWith(QStringLiteral(">> Dosya açılmadı!\r\n>> Çalışma b.zev")));
}

void KomutTesti::kaydetmeUzerineYazmaSorusu() {
    ikiSekil();
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("var.zev"));
    QVERIFY(QFile::copy(kVeri + "ornek.zev", yol));
    // The old bytes are kept to tell a refused save, which must leave them identical, from an
    // accepted one.
    const QByteArray eski = oku(yol);

    diyaloglar->Ekle(yol);
    // The second answer is for the overwrite question, which comes after the file dialog has
    // returned its path.
    diyaloglar->Ekle(QStringLiteral("Hayır"));
    pencere->DebugTool_ButtonClick(2);
    QCOMPARE(diyaloglar->Sorulanlar().size(), size_t(2));
    QCOMPARE(diyaloglar->Sorulanlar()[1].Tur, QStringLiteral("EvetHayir"));
    QCOMPARE(diyaloglar->Sorulanlar()[1].Metin,
             QStringLiteral("Varolan bir dosyanın üstüne yazıyorsunuz. Veri kaybı yaşanabilir. Eminmisiniz?"));
    QCOMPARE(oku(yol), eski);
    QCOMPARE(gunluk(), kSurum);

    diyaloglar->Ekle(yol);
    diyaloglar->Ekle(QStringLiteral("Evet"));
    pencere->DebugTool_ButtonClick(2);
    QVERIFY(oku(yol) != eski);
    QCOMPARE(gunluk(), QStringLiteral(">> Çalışma var.zev dosyasına kaydedildi\r\n") + kSurum);
}

// Tries the button and Ctrl+S. With no shapes both must stop before the file dialog, so no answer
// is queued.
void KomutTesti::kaydetmeBosDiyagramdaSormaz() {
    pencere->DebugTool_ButtonClick(2);
    tus(pencere->Ekran(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(diyaloglar->Sorulanlar().empty());
    QCOMPARE(gunluk(), kSurum);
}

void KomutTesti::resimKaydetme() {
    ikiSekil();
    // Values that must survive the export; they are checked again after the picture is written.
    durum->Olcek = 2;
    durum->IfadeGoster = false;
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("resim.emf"));

    // The cancelled dialog is recorded too. It takes index 0, so the next save dialog is at index
    // 1.
    diyaloglar->IptalEkle();
    pencere->DebugTool_ButtonClick(3);
    QCOMPARE(gunluk(), kSurum);

    diyaloglar->Ekle(yol);
    pencere->DebugTool_ButtonClick(3);
    QCOMPARE(diyaloglar->Sorulanlar()[1].Baslik, QStringLiteral("Çalışmayı EMF Formatında Kaydet"));
    QCOMPARE(diyaloglar->Sorulanlar()[1].Metin, QStringLiteral("EMF resim formatı|*.emf"));
    // Unlike the line for a saved diagram, this one gives the full path.
    QCOMPARE(gunluk(),
             QStringLiteral(">> Çalışmanın görüntüsü ") + yol + QStringLiteral(" dosyasına kaydedildi\r\n") + kSurum);
    const QByteArray emf = oku(yol);
    // Also guards the index below: a picture that wasn't written reads as an empty array.
    QVERIFY(emf.size() > 100);
    // An EMF record starts with its type as a 32-bit little-endian number, and the header's type
    // is 1, so the first byte is 1.
    QCOMPARE(int(uchar(emf[0])), 1);  // the header record comes first
    QCOMPARE(int(durum->Olcek), 2);   // zoom and text setting come back
    QVERIFY(!durum->IfadeGoster);

    // The dialog proposes the last picture; an existing file is asked about, No writes nothing.
    diyaloglar->Ekle(yol);
    diyaloglar->Ekle(QStringLiteral("Hayır"));
    pencere->DebugTool_ButtonClick(3);
    // Counting from the start: 0 is the cancelled dialog, 1 the save, 2 this dialog and 3 the
    // overwrite question.
    QCOMPARE(diyaloglar->Sorulanlar()[2].Oneri, yol);
    QCOMPARE(diyaloglar->Sorulanlar()[3].Tur, QStringLiteral("EvetHayir"));
    QCOMPARE(oku(yol), emf);
    QCOMPARE(gunluk().count(QStringLiteral("görüntüsü")), 1);
}

void KomutTesti::temizleVeGeriAl() {
    ikiSekil();
    const Nesneler once = durum->Nesneler;
    durum->DosyaAdi = QStringLiteral("a.zev");
    diyaloglar->Ekle(QStringLiteral("Evet"));
    pencere->DebugTool_ButtonClick(4);

    QCOMPARE(diyaloglar->Sorulanlar()[0].Baslik, QStringLiteral("Temizleme Onayı"));
    QCOMPARE(diyaloglar->Sorulanlar()[0].Metin,
             QStringLiteral("Ekranı temizlemek istediniz. Ekrandaki çalışmalar kaybolacak.\r\nEmin misiniz?"));
    // An emptied list still holds one closing element, so its size is 1 while the number of shapes
    // is 0.
    QCOMPARE(durum->Nesneler.size(), size_t(1));
    QVERIFY(durum->DosyaAdi.isEmpty());
    QCOMPARE(pencere->Izleme()->Izgara()->rowCount(), 1);
    QCOMPARE(gunluk(), QStringLiteral(">> Çalışma ortamı temizlendi\r\n") + kSurum);
    QVERIFY(QFile::exists(anlik()));

    // Three new shapes, then the undo key twice: the diagram before the clear each time.
    for (int16_t k = 0; k < 3; ++k)
        SekilEkle(durum->Nesneler, sekil(Cikti, int16_t(10 + 110 * k), 100));
    // Selects one of the new shapes, so the -1 expected after undo isn't just the old value.
    durum->SeciliNesne = 2;
    // The second pass shows that undo reads the snapshot without using it up or swapping it with
    // the current diagram.
    for (int kez = 0; kez < 2; ++kez) {
        tus(pencere->Ekran(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(durum->Nesneler, once);
        QCOMPARE(durum->SeciliNesne, int16_t(-1));
    }
    // A successful undo adds no line of its own.
    QCOMPARE(gunluk(), QStringLiteral(">> Çalışma ortamı temizlendi\r\n") + kSurum);

    // Clearing an empty diagram still asks and writes an empty snapshot.
    pencere->DebugTool_ButtonClick(4);  // unanswered: No
    // Only the second of these two clears gets a Yes. With the first clear of the test that makes
    // three questions in all.
    diyaloglar->Ekle(QStringLiteral("Evet"));
    DiyagramiBosalt(durum->Nesneler);
    pencere->DebugTool_ButtonClick(4);
    QCOMPARE(diyaloglar->Sorulanlar().size(), size_t(3));
    // An empty snapshot is the version line and a shape count of 0, each ended by CR LF. It has
    // replaced the earlier snapshot with two shapes.
    QCOMPARE(oku(anlik()), QByteArray("v.9.3.1\r\n0\r\n"));

    // Closing the window removes the snapshot.
    QVERIFY(pencere->close());
    QVERIFY(!QFile::exists(anlik()));
}

void KomutTesti::temizlemeIptal() {
    ikiSekil();
    const Nesneler once = durum->Nesneler;
    diyaloglar->Ekle(QStringLiteral("Hayır"));
    pencere->DebugTool_ButtonClick(4);
    QCOMPARE(durum->Nesneler, once);
    // The snapshot is written only after a Yes, so a refused clear leaves nothing to undo.
    QVERIFY(!QFile::exists(anlik()));
    QCOMPARE(gunluk(), kSurum);
}

// Nothing has been cleared in this new window, so there is no snapshot. Undo must say so and keep
// the diagram rather than load an empty one.
void KomutTesti::geriAlinacakYok() {
    ikiSekil();
    tus(pencere->Ekran(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(gunluk(), QStringLiteral(">> İşlem, geri alınamaz!\r\n") + kSurum);
    QCOMPARE(SekilSayisi(durum->Nesneler), 2);
}

void KomutTesti::kaydirmaDugmeleri() {
    ikiSekil();
    // Each button moves every shape by one fixed step: 110 sideways or 30 up and down.
    const struct {
        int dugme;
        int dx, dy;
    } durumlar[] = {{11, -110, 0}, {12, 110, 0}, {13, 0, -30}, {14, 0, 30}};
    for (const auto &d : durumlar) {
        // Copied anew for each button because the moves add up. The first shape's X goes from 10
        // to -100 with button 11 and back to 10 with button 12, so negative positions have to
        // work.
        const Nesneler once = durum->Nesneler;
        pencere->DebugToolDugmesi(d.dugme)->trigger();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(durum->Nesneler[size_t(i)].X, int16_t(once[size_t(i)].X + d.dx));
            QCOMPARE(durum->Nesneler[size_t(i)].Y, int16_t(once[size_t(i)].Y + d.dy));
        }
    }
}

// F12 hides the log and watch windows together and shows them again. Focus must end on the canvas,
// or the next key would go to a window just shown.
void KomutTesti::f12IkiKez() {
    tus(pencere->Ekran(), Qt::Key_F12);
    QVERIFY(durum->PencerelerGizli);
    QVERIFY(!pencere->Gunluk()->isVisible());
    QVERIFY(!pencere->Izleme()->isVisible());
    tus(pencere->Ekran(), Qt::Key_F12);
    QVERIFY(!durum->PencerelerGizli);
    QVERIFY(pencere->Gunluk()->isVisible());
    QVERIFY(pencere->Izleme()->isVisible());
    QCOMPARE(pencere->focusWidget(), static_cast<QWidget *>(pencere->Ekran()));
    QCOMPARE(gunluk(), kSurum);
}

// One key press serves two rules: it toggles the maximized state, and it opens the editor if a
// shape is selected. Both must happen on the second press.
void KomutTesti::altEnterIkiKural() {
    ikiSekil();
    QVERIFY(!pencere->isMaximized());
    tus(pencere->Ekran(), Qt::Key_Return, Qt::AltModifier);
    // Retried because the window system may apply a state change only after events have been
    // processed.
    QTRY_VERIFY(pencere->isMaximized());
    QVERIFY(diyaloglar->Sorulanlar().empty());  // no shape selected: the editor does nothing

    durum->SeciliNesne = 1;
    // The script for the editor: a modal dialog that is opened and left untouched.
    diyaloglar->ModalEkle([](QDialog &) {});
    tus(pencere->Ekran(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY(!pencere->isMaximized());
    QCOMPARE(diyaloglar->Sorulanlar().size(), size_t(1));
    QCOMPARE(diyaloglar->Sorulanlar()[0].Tur, QStringLiteral("Modal"));
}

void KomutTesti::tuslarCalismaDurumunaBagli() {
    // Outside a run: Ctrl+F2 does nothing, F9 toggles continuous mode.
    tus(pencere->Ekran(), Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(gunluk(), kSurum);
    tus(pencere->Ekran(), Qt::Key_F9);
    QVERIFY(durum->SurekliMod);
    tus(pencere->Ekran(), Qt::Key_F9);
    QVERIFY(!durum->SurekliMod);

    // During a step-mode run: F5, open, clear, delete and undo do nothing; Ctrl+F2 stops it.
    SekilEkle(durum->Nesneler, sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA")));
    SekilEkle(durum->Nesneler, sekil(Islem, 10, 40));
    // Links the start to the second shape, giving the run somewhere to go.
    durum->Nesneler[0].Sonraki = 1;
    const Nesneler diyagram = durum->Nesneler;
    bool denendi = false;
    // F5 returns only when the run is over, so the keys for a running program must come from
    // inside its event loop. This function queues itself again until the run waits for a step.
    // Capturing itself by reference works because the test function stays on the stack for the
    // whole run.
    std::function<void()> bekle = [&] {
        if (!pencere->AdimBekleniyor()) {
            QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
            return;
        }
        // Gives the delete keys a target; without a selection they would do nothing anyway.
        durum->SeciliNesne = 1;
        tus(pencere->Ekran(), Qt::Key_F5);
        tus(pencere->Ekran(), Qt::Key_O, Qt::ControlModifier);
        tus(pencere->Ekran(), Qt::Key_Delete, Qt::ControlModifier);
        tus(pencere->Ekran(), Qt::Key_Delete);
        tus(pencere->Ekran(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        denendi = true;
        // Must come last: it ends the run, and with it the F5 call below.
        tus(pencere->Ekran(), Qt::Key_F2, Qt::ControlModifier);
    };
    // Queued before F5, since nothing after that call executes until the run has ended.
    QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
    tus(pencere->Ekran(), Qt::Key_F5);

    // Without this, the checks below could pass although no key was ever tried.
    QVERIFY(denendi);
    QVERIFY(!durum->Calisiyor);
    QVERIFY(diyaloglar->Sorulanlar().empty());
    QCOMPARE(durum->Nesneler, diyagram);
    // Just the two F9 lines from before the run, newest first. The run, its stop and the ignored
    // keys add none.
    QCOMPARE(gunluk(), QStringLiteral(">> Adımlı çalışma modu aktif, sürekli çalışma modu devre dışı\r\n"
                                      ">> Sürekli çalışma modu aktif, adımlı çalışma modu devre dışı\r\n") +
                           kSurum);
}

// Toolbar positions are one ahead of tool numbers: tool 1 is button 2 and tool 6 is button 7.
// Ctrl+7 has no tool, so the choice stays at 6.
void KomutTesti::paletTuslari() {
    tus(pencere->Ekran(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(durum->SeciliArac, 1);
    QVERIFY(pencere->Toolbar1Dugmesi(2)->isChecked());
    tus(pencere->Ekran(), Qt::Key_6, Qt::ControlModifier);
    QCOMPARE(durum->SeciliArac, 6);
    tus(pencere->Ekran(), Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(durum->SeciliArac, 6);
    QVERIFY(pencere->Toolbar1Dugmesi(7)->isChecked());
}

void KomutTesti::sanalTusKodlari_data() {
    // The codes as the key rules are written: Windows virtual-key codes, shift 1 / Ctrl 2 / Alt 4.
    QTest::addColumn<int>("tusu");
    QTest::addColumn<int>("degistirici");
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("shift");
    // Plain ints, so they can be combined with | and stored in the int columns.
    const int ctrl = Qt::ControlModifier, tt = Qt::KeypadModifier;
    // Function keys run without a gap from 112: F5 is 112 + 4 = 116 and F24 is 112 + 23 = 135.
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112 << 0;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << 113 << 2;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 116 << 0;
    QTest::newRow("F8") << int(Qt::Key_F8) << 0 << 119 << 0;
    QTest::newRow("F9") << int(Qt::Key_F9) << 0 << 120 << 0;
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123 << 0;
    QTest::newRow("F24") << int(Qt::Key_F24) << 0 << 135 << 0;
    // Qt reports the same key for both plus signs. Only the keypad modifier tells 107 here from
    // 187 in the main row.
    QTest::newRow("Ctrl+keypad +") << int(Qt::Key_Plus) << (ctrl | tt) << 107 << 2;
    QTest::newRow("Ctrl+keypad -") << int(Qt::Key_Minus) << (ctrl | tt) << 109 << 2;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << tt << 106 << 0;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << tt << 110 << 0;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << tt << 111 << 0;
    // Keypad digits start at 96, so 7 gives 103, while digits of the main row keep their character
    // codes, such as 49 for 1.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << tt << 103 << 0;
    QTest::newRow("main +") << int(Qt::Key_Plus) << 0 << 187 << 0;
    QTest::newRow("main -") << int(Qt::Key_Minus) << 0 << 189 << 0;
    QTest::newRow("main ,") << int(Qt::Key_Comma) << 0 << 188 << 0;
    QTest::newRow("Ctrl+.") << int(Qt::Key_Period) << ctrl << 190 << 2;
    QTest::newRow("main /") << int(Qt::Key_Slash) << 0 << 191 << 0;
    QTest::newRow("main * has none") << int(Qt::Key_Asterisk) << 0 << 0 << 0;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 49 << 2;
    QTest::newRow("Ctrl+6") << int(Qt::Key_6) << ctrl << 54 << 2;
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << 79 << 2;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << 83 << 2;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << 88 << 2;
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << ctrl << 89 << 2;
    // The modifier values add up: shift 1 and Ctrl 2 make 3.
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (ctrl | int(Qt::ShiftModifier)) << 90 << 3;
    QTest::newRow("Ctrl+Shift+Delete") << int(Qt::Key_Delete) << (ctrl | int(Qt::ShiftModifier)) << 46 << 3;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << 13 << 4;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << tt << 13 << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27 << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8 << 0;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << 9 << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 32 << 0;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 33 << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 36 << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40 << 0;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << 45 << 0;
    // The event itself carries no modifier, yet 2 is expected: the pressed key has to be counted
    // from its own code.
    QTest::newRow("Ctrl alone: a press of it counts it held") << int(Qt::Key_Control) << 0 << 17 << 2;
    // Code 0 means no match, but the modifiers are still reported.
    QTest::newRow("a key without a code") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 0 << 1;
}

// Both fields are cast to int because QCOMPARE needs the same type on both sides.
void KomutTesti::sanalTusKodlari() {
    QFETCH(int, tusu);
    QFETCH(int, degistirici);
    QFETCH(int, kod);
    QFETCH(int, shift);
    const QKeyEvent olay(QEvent::KeyPress, tusu, Qt::KeyboardModifiers(degistirici));
    const TusBasimi t = SanalTus(olay);
    QCOMPARE(int(t.Kod), kod);
    QCOMPARE(int(t.Shift), shift);
}

// Keys pressed in the log's text box and in the watch grid must reach the main window's commands
// too, so F9 from one undoes F9 from the other.
void KomutTesti::gunlukVeIzlemeTuslari() {
    QTest::keyClick(pencere->Gunluk()->MetinKutusu(), Qt::Key_F9);
    QVERIFY(durum->SurekliMod);
    QTest::keyClick(pencere->Izleme()->Izgara(), Qt::Key_F9);
    QVERIFY(!durum->SurekliMod);
    QTest::keyClick(pencere->Izleme()->Izgara(), Qt::Key_C, Qt::ControlModifier);
    // Three line ends: the version line and one line for each F9.
    QCOMPARE(gunluk().count(QStringLiteral("\r\n")), 3);  // Ctrl+C copied and ran nothing
}

void KomutTesti::basiliGorunumBayraklariIzler() {
    QAction *surekli = pencere->DebugToolDugmesi(9);
    QAction *ifadeler = pencere->DebugToolDugmesi(16);
    // The rule under test: a button looks pressed exactly when its flag is set, whichever way the
    // flag was changed.
    const auto ayni = [&] {
        return surekli->isChecked() == durum->SurekliMod && ifadeler->isChecked() == durum->IfadeGoster;
    };
    // Typed and clicked in turn, so each way starts from the state the other left.
    const std::function<void()> yollar[] = {
        [&] { tus(pencere->Ekran(), Qt::Key_F9); },
        [&] { surekli->trigger(); },
        [&] { tus(pencere->Ekran(), Qt::Key_Period, Qt::ControlModifier); },
        [&] { ifadeler->trigger(); },
        [&] { tus(pencere->Gunluk()->MetinKutusu(), Qt::Key_F9); },
        [&] { tus(pencere->Gunluk()->MetinKutusu(), Qt::Key_Period, Qt::ControlModifier); },
        [&] { QTest::keyClick(pencere->Izleme()->Izgara(), Qt::Key_F9); },
    };
    for (const auto &yol : yollar) {
        const bool surekliOnce = durum->SurekliMod, ifadeOnce = durum->IfadeGoster;
        yol();
        // At least one flag must have changed. A key that was ignored would otherwise pass, since
        // buttons and flags would still agree.
        QVERIFY(durum->SurekliMod != surekliOnce || durum->IfadeGoster != ifadeOnce);
        QVERIFY(ayni());
    }

    // During a step-mode run F9 shows at once, not only when the run ends.
    SekilEkle(durum->Nesneler, sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA")));
    SekilEkle(durum->Nesneler, sekil(Islem, 10, 40));
    durum->Nesneler[0].Sonraki = 1;
    // The list above toggles continuous mode four times, which brings it back to off. The run
    // below has to start in step mode, or it would never wait for a step.
    QVERIFY(!durum->SurekliMod);
    bool calisirkenBasili = false;
    std::function<void()> bekle = [&] {
        if (!pencere->AdimBekleniyor()) {
            QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
            return;
        }
        // Switching to continuous mode also lets the run finish by itself, so F5 returns without a
        // stop key.
        tus(pencere->Ekran(), Qt::Key_F9);
        // Both are read during the run and kept for later, because after F5 returns the button
        // could have been updated by the end of the run.
        calisirkenBasili = pencere->CalismaSuruyor() && surekli->isChecked();
    };
    QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
    tus(pencere->Ekran(), Qt::Key_F5);
    QVERIFY(calisirkenBasili);
    QVERIFY(ayni());
}

QTEST_MAIN(KomutTesti)
#include "test_komutlar.moc"
