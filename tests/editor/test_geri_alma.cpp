// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of every kind of edit, driven through the real canvas, keys and buttons of
// the main window; the diagram is compared as the save command writes it, and, where the
// view matters, as it stands in memory: a save puts it back at the top left first.
#include "AnaPencereOrtami.h"
#include "SekilKur.h"
#include "editor/Gecmis.h"
#include "model/Dosya.h"
#include "render/Gorunum.h"
#include "shell/frmEnvironment.h"
#include "watch/frmWatch.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <map>

using namespace orvanta;

namespace {

using Isaretler = std::array<bool, 3>;

// Start, input, a decision to an assignment or the stop, and one free assignment.
std::vector<Nesne> ornek() {
    // Later code addresses these shapes by index, so their order is fixed: the decision is 2, its
    // target 3, the stop 4 and the free assignment 5. The last two arguments are Sonraki and Dal,
    // so the decision goes on to 3 and branches to 4.
    return {
        SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(VeriGirisi, 10, 40, QStringLiteral("x"), 2),
        SekilKur(Karar, 10, 70, QStringLiteral("x>1"), 3, 4),   SekilKur(Islem, 10, 100, QStringLiteral("y=1"), 4),
        SekilKur(BaslaDur, 10, 130, QStringLiteral("DUR")),     SekilKur(Islem, 230, 40, QStringLiteral("z=2"))};
}

// Adds named edits and a byte snapshot to the window fixture. Each test makes its own, so history,
// files and queued dialog answers are not carried from one to the next.
struct GeriAlmaOrtami : Ortam {
    QTemporaryDir gecici;
    int kayit = 0;

    // What the save command writes; with no shapes it writes nothing, so the writer's bytes.
    QByteArray baytlar() {
        if (SekilSayisi(durum.Nesneler) == 0)
            return DiyagramBaytlari(durum.Nesneler, durum.SurumMetni);
        // The counter gives each snapshot its own file, 1.zev, then 2.zev, so a save that wrote
        // nothing cannot be mistaken for an earlier one.
        const QString yol = gecici.filePath(QStringLiteral("%1.zev").arg(++kayit));
        // The path has to be waiting before Ctrl+S, because the save asks for it while the key is
        // being handled.
        diyaloglar.Ekle(yol);
        tus(Qt::Key_S, Qt::ControlModifier);
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    size_t adimlar() { return pencere.DuzenlemeGecmisi().GeriAlinabilir(); }

    // Makes one edit by its test-data name, on the shape indices of ornek(). An unknown name does
    // nothing, so the callers check that the diagram or the step count changed.
    void duzenle(const QString &tur) {
        if (tur == QStringLiteral("yerleştirme")) {
            yerlestir(4, {340, 200});
        } else if (tur == QStringLiteral("birkaç hücrelik sürükleme")) {
            // Press, three moves and release form one gesture and must end up as a single step;
            // the release is at the last move's point.
            bas(orta(5));
            for (const QPoint p : {QPoint(300, 100), QPoint(400, 160), QPoint(460, 190)})
                olay(QEvent::MouseMove, p, Qt::NoButton, Qt::NoModifier);
            birak({460, 190});
        } else if (tur == QStringLiteral("bağlantı")) {
            // A link takes two actions: the menu entry leaves it pending from shape 5, and the
            // click on shape 3 completes it.
            sagTiklaVeSec(5, QStringLiteral("Link"));
            tikla(orta(3));
        } else if (tur == QStringLiteral("yanlışsa bağlantısı")) {
            sagTiklaVeSec(2, QStringLiteral("FalseLink"));
            tikla(orta(5));
        } else if (tur == QStringLiteral("silme")) {
            // Delete acts on the selected shape, so the click comes first; the answer to its
            // confirmation is queued before the key.
            tikla(orta(2));
            diyaloglar.Ekle(QStringLiteral("Evet"));
            tus(Qt::Key_Delete);
        } else if (tur == QStringLiteral("bağları temizleme")) {
            sagTiklaVeSec(2, QStringLiteral("ClsLinks"));
        } else if (tur == QStringLiteral("metin düzenleme")) {
            // The handler is registered before the double click, since the modal dialog holds that
            // call until Return closes it.
            diyaloglar.ModalEkle([](QDialog &kutu) {
                auto *txtIslem = kutu.findChild<QLineEdit *>(QStringLiteral("txtIslem"));
                QTest::keyClicks(txtIslem, QStringLiteral("q=5"));
                QTest::keyClick(txtIslem, Qt::Key_Return);
            });
            ciftTikla(orta(3));
        } else if (tur.startsWith(QStringLiteral("kaydırma düğmesi "))) {
            // The last character of the name picks the button: "kaydırma düğmesi 4" gives 4 + 10 =
            // 14, the downward shift in kKaydirmalar.
            pencere.DebugToolDugmesi(tur.back().digitValue() + 10)->trigger();
        } else if (tur == QStringLiteral("temizleme")) {
            diyaloglar.Ekle(QStringLiteral("Evet"));
            tus(Qt::Key_Delete, Qt::ControlModifier);
        } else if (tur == QStringLiteral("temizlemeyi geri alma")) {
            // Brings back what an earlier clearing removed, so a "temizleme" must have run before;
            // no confirmation is queued for it.
            tus(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        }
    }
};

// Every shape's corner, in index order, as the failure message shows it.
QString konumlar(const Nesneler &n) {
    QStringList k;
    // Counts with SekilSayisi rather than size(), because the vector holds one more record after
    // the last shape.
    for (int i = 0; i < SekilSayisi(n); ++i)
        k << QStringLiteral("(%1,%2)").arg(n[size_t(i)].X).arg(n[size_t(i)].Y);
    return k.join(u' ');
}

// The shift buttons by the way they move the diagram.
const std::map<QString, std::pair<int, QPoint>> kKaydirmalar = {
    {QStringLiteral("sola"), {11, {-110, 0}}},
    {QStringLiteral("sağa"), {12, {110, 0}}},
    {QStringLiteral("yukarı"), {13, {0, -30}}},
    {QStringLiteral("aşağı"), {14, {0, 30}}},
};

}  // namespace

// Qt Test calls the private slots as tests, and a slot ending in _data fills the table for the
// test of the same name.
class GeriAlmaTesti : public QObject {
    Q_OBJECT

private slots:
    void konumlarAdimAdimGeriGelir_data();
    void konumlarAdimAdimGeriGelir();
    void herDuzenlemeGeriAlinirVeYinelenir_data();
    void herDuzenlemeGeriAlinirVeYinelenir();
    void yeniDuzenlemeYinelemeyiSiler();
    void secimVeBekleyenBagSifirlanir();
    void calismaSirasindaTuslarReddedilir();
    void acmaYeniGecmisBaslatir();
    void gunlukVeIzlemedeDeCalisir();
    void ikiYuzAdimSiniri();
    void buyukDiyagramdaBellekSiniri();
};

// Each row is a script of window actions separated by commas, so a step name must not contain a
// comma itself. A name that is neither a key, a shift nor the reposition button is passed to
// duzenle().
void GeriAlmaTesti::konumlarAdimAdimGeriGelir_data() {
    QTest::addColumn<QStringList>("adimlar");
    const auto satir = [](const char *ad, const char *adimlar) {
        QTest::newRow(ad) << QString::fromUtf8(adimlar).split(u',');
    };
    satir("sağa ve aşağı kaydır, yerleştir, geri al",
          "sağa,aşağı,yerleştirme,Ctrl+Z,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Y,Ctrl+Y");
    // Covers both redo shortcuts: the position goes 2, 1, 2, 1, 0, then 1 by Ctrl+Shift+Z and 2 by
    // Ctrl+Y.
    satir("iki kaydırma, bir geri alma, yineleme", "sağa,aşağı,Ctrl+Z,Ctrl+Y,Ctrl+Z,Ctrl+Z,Ctrl+Shift+Z,Ctrl+Y");
    // Six shifts, then the position goes down to 3, up to 4, down to 0 and up to 5, so one redo is
    // left unused at the end.
    satir("her yöne kaydırma tek tek",
          "sağa,sağa,aşağı,sola,yukarı,aşağı,Ctrl+Z,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Z,Ctrl+Z,"
          "Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Y,Ctrl+Y,Ctrl+Y,Ctrl+Y");
    satir("kaydırmadan sonra sürükleme",
          "sağa,aşağı,birkaç hücrelik sürükleme,Ctrl+Z,Ctrl+Y,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Y");
    satir("kaydırmadan sonra bağlantı", "aşağı,sağa,bağlantı,yanlışsa bağlantısı,Ctrl+Z,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Y");
    satir("kaydırmadan sonra silme", "sağa,aşağı,silme,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Y");
    satir("kaydırmadan sonra metin",
          "aşağı,aşağı,metin düzenleme,bağları temizleme,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Z,Ctrl+Z,"
          "Ctrl+Y,Ctrl+Y,Ctrl+Y");
    // The clearing leaves an empty diagram as state 2, and restoring it is a step of its own,
    // state 3. The three undos thus pass through the empty diagram and end at the start.
    satir("kaydırmadan sonra temizleme",
          "sağa,temizleme,Ctrl+Z,Ctrl+Y,temizlemeyi geri alma,Ctrl+Z,Ctrl+Z,Ctrl+Z,Ctrl+Y");
    // The view's own moves are no steps: the states of the history move with the diagram.
    satir("kaydırmalar ve yeniden konumlama",
          "sağa,sağa,aşağı,Yeniden konumla,Ctrl+Z,Ctrl+Z,Ctrl+Y,Yeniden konumla,"
          "Ctrl+Z,Ctrl+Y,Ctrl+Y");
    satir("yerleştirme ve yeniden konumlama",
          "sağa,yerleştirme,aşağı,Yeniden konumla,Ctrl+Z,Ctrl+Z,Ctrl+Z,Ctrl+Y,"
          "Yeniden konumla,Ctrl+Y,Ctrl+Y");
    // Two edits here follow undos. The link is made at position 2 and drops the right shift and
    // the drag; "yukarı" is made at position 4 and drops "sola". With the right shift gone, "sola"
    // takes the column at 10 to -100, so coordinates below zero have to survive undo and redo as
    // well.
    satir("karışık",
          "aşağı,yerleştirme,sağa,birkaç hücrelik sürükleme,Ctrl+Z,Ctrl+Z,bağlantı,metin düzenleme,sola,"
          "Ctrl+Z,Ctrl+Y,Ctrl+Z,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Y,yukarı,Ctrl+Z,Ctrl+Z,Ctrl+Z,Ctrl+Y,Ctrl+Y");
}

// Each step through the window, and after it every shape where the history says it was: an
// edit makes a new state, an undo goes back to the state before its step, a redo to the one
// after, and no key moves the rest of the diagram. "Yeniden konumla" moves the view only.
void GeriAlmaTesti::konumlarAdimAdimGeriGelir() {
    QFETCH(QStringList, adimlar);
    GeriAlmaOrtami o;
    o.diyagram(ornek());
    // A plain model of the history: whole copies of every reachable state, the start at index 0.
    // simdiki is the index of the live one and so also the number of steps that can be undone.
    std::vector<Nesneler> durumlar{o.durum.Nesneler};
    size_t simdiki = 0;
    for (qsizetype i = 0; i < adimlar.size(); ++i) {
        const QString &adim = adimlar[i];
        const QString nerede = QStringLiteral("%1. adım: %2").arg(i + 1).arg(adim);
        const Nesneler once = o.durum.Nesneler;
        if (adim == QStringLiteral("Ctrl+Z")) {
            o.tus(Qt::Key_Z, Qt::ControlModifier);
            // Subtracts the comparison's 0 or 1, so an undo at the start leaves the position at 0
            // instead of wrapping the unsigned value.
            simdiki -= simdiki > 0;
        } else if (adim == QStringLiteral("Ctrl+Y") || adim == QStringLiteral("Ctrl+Shift+Z")) {
            o.tus(adim == QStringLiteral("Ctrl+Y") ? Qt::Key_Y : Qt::Key_Z,
                  adim == QStringLiteral("Ctrl+Y") ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            // Moves on only while a later state exists; a redo at the newest one must change
            // nothing.
            simdiki += simdiki + 1 < durumlar.size();
        } else if (adim == QStringLiteral("Yeniden konumla")) {
            QTest::mouseClick(o.pencere.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
            // The view's move is measured on shape 0 instead of assumed, so this step needs at
            // least one shape in the diagram.
            const QPoint kayma(o.n(0).X - once[0].X, o.n(0).Y - once[0].Y);
            // A button that moved nothing would leave the following undos without a test of moved
            // states, so the script must put the diagram off its place first.
            QVERIFY2(!kayma.isNull(), qPrintable(nerede + QStringLiteral(": kaymadı")));
            // States ahead of the live one move too, since a redo after the reposition must land
            // in the moved view. A state without shapes has nothing to move.
            for (Nesneler &n : durumlar)
                QVERIFY(SekilSayisi(n) == 0 || SekilleriTasi(n, kayma.x(), kayma.y()));
        } else {
            const auto kaydirma = kKaydirmalar.find(adim);
            if (kaydirma != kKaydirmalar.end()) {
                // A click on the button itself, where the toolbar shows it.
                auto *cubuk = o.pencere.findChild<QToolBar *>(QStringLiteral("DebugTool"));
                QTest::mouseClick(cubuk->widgetForAction(o.pencere.DebugToolDugmesi(kaydirma->second.first)),
                                  Qt::LeftButton);
            } else
                o.duzenle(adim);
            // Catches a misspelt step name or an edit that missed its shape; otherwise the model
            // would gain a state for which the window made no step.
            QVERIFY2(o.durum.Nesneler != once, qPrintable(nerede + QStringLiteral(": değişmedi")));
            // For a shift the exact result is known, so the whole diagram is checked against the
            // earlier copy moved by the button's offset.
            if (kaydirma != kKaydirmalar.end()) {
                Nesneler beklenen = once;
                SekilleriTasi(beklenen, kaydirma->second.second.x(), kaydirma->second.second.y());
                QVERIFY2(o.durum.Nesneler == beklenen, qPrintable(nerede));
            }
            // Drops the states that could still be redone, as a new edit must. With five states
            // and position 2, three stay, the new one becomes index 3 and simdiki follows it.
            durumlar.resize(simdiki + 1);
            durumlar.push_back(o.durum.Nesneler);
            ++simdiki;
        }
        QCOMPARE(o.adimlar(), simdiki);
        // The corners are compared first because their text makes a readable failure; the full
        // comparison after it covers the rest of each shape.
        const QString bulunan = konumlar(o.durum.Nesneler);
        const QString beklenen = konumlar(durumlar[simdiki]);
        QVERIFY2(bulunan == beklenen, qPrintable(nerede + QStringLiteral("\n   bulunan: ") + bulunan +
                                                 QStringLiteral("\n  beklenen: ") + beklenen));
        QVERIFY2(o.durum.Nesneler == durumlar[simdiki], qPrintable(nerede));
    }
}

void GeriAlmaTesti::herDuzenlemeGeriAlinirVeYinelenir_data() {
    QTest::addColumn<QString>("tur");
    for (const char *tur : {"yerleştirme", "birkaç hücrelik sürükleme", "bağlantı", "yanlışsa bağlantısı", "silme",
                            "bağları temizleme", "metin düzenleme", "kaydırma düğmesi 1", "kaydırma düğmesi 2",
                            "kaydırma düğmesi 3", "kaydırma düğmesi 4", "temizleme", "temizlemeyi geri alma"})
        QTest::newRow(tur) << QString::fromUtf8(tur);
}

// Takes the saved bytes before and after one edit, then expects undo and both redo shortcuts to
// reproduce them. Each snapshot is a real save that may move the diagram, so the history also has
// to work across saves.
void GeriAlmaTesti::herDuzenlemeGeriAlinirVeYinelenir() {
    QFETCH(QString, tur);
    GeriAlmaOrtami o;
    o.diyagram(ornek());
    // The restore needs something cleared. That clearing is a step too, so the baseline count is
    // read after it: 1 here, 2 after the restore.
    if (tur == QStringLiteral("temizlemeyi geri alma"))
        o.duzenle(QStringLiteral("temizleme"));
    const size_t adimlar = o.adimlar();
    const QByteArray once = o.baytlar();
    const QString gunluk = o.pencere.Gunluk()->Metin();

    o.duzenle(tur);
    QCOMPARE(o.adimlar(), adimlar + 1);  // a drag too is one step
    // Clearing is the one edit in the table that leaves nothing unsaved.
    QCOMPARE(o.durum.KaydedilmemisDegisiklik, tur != QStringLiteral("temizleme"));
    const QByteArray sonra = o.baytlar();
    // The save puts the diagram back at the top left, so a shift alone writes the same file.
    QCOMPARE(sonra == once, tur.startsWith(QStringLiteral("kaydırma")));

    o.tus(Qt::Key_Z, Qt::ControlModifier);
    // The undo must set the flag itself: after a clearing it was false until now, and an empty
    // diagram's snapshot makes no save.
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
    QCOMPARE(o.baytlar(), once);
    o.tus(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(o.baytlar(), sonra);
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    o.tus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(o.baytlar(), sonra);
    QCOMPARE(o.adimlar(), adimlar + 1);
    // Nothing is logged beyond what the edit and the saves logged themselves.
    QVERIFY(!o.pencere.Gunluk()->Metin().contains(QStringLiteral("geri alınamaz")));
    // The text from before the edit must still stand unchanged at the end of the log, with newer
    // entries in front of it.
    QVERIFY(o.pencere.Gunluk()->Metin().endsWith(gunluk));
}

void GeriAlmaTesti::yeniDuzenlemeYinelemeyiSiler() {
    GeriAlmaOrtami o;
    o.diyagram(ornek());
    o.duzenle(QStringLiteral("yerleştirme"));
    o.duzenle(QStringLiteral("bağları temizleme"));
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.pencere.DuzenlemeGecmisi().Yinelenebilir(), size_t(1));
    o.duzenle(QStringLiteral("kaydırma düğmesi 4"));
    QCOMPARE(o.pencere.DuzenlemeGecmisi().Yinelenebilir(), size_t(0));
    const Nesneler simdi = o.durum.Nesneler;
    o.tus(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(o.durum.Nesneler, simdi);
    // Undo all there is, and one more: the diagram of the start, and nothing else happens.
    const QString gunluk = o.pencere.Gunluk()->Metin();
    // Two steps remain, the placement and the shift, so the third undo finds nothing; it must
    // neither change the diagram nor write to the log.
    for (int i = 0; i < 3; ++i)
        o.tus(Qt::Key_Z, Qt::ControlModifier);
    // The extra one is the record that follows the last shape.
    QCOMPARE(o.durum.Nesneler.size(), ornek().size() + 1);
    QCOMPARE(o.durum.Nesneler[2].Dal, int16_t(4));
    QCOMPARE(o.pencere.Gunluk()->Metin(), gunluk);
}

void GeriAlmaTesti::secimVeBekleyenBagSifirlanir() {
    GeriAlmaOrtami o;
    o.diyagram(ornek());
    o.duzenle(QStringLiteral("yerleştirme"));
    o.sagTiklaVeSec(3, QStringLiteral("Link"));
    o.tikla(o.orta(5));  // completes the link and selects 5
    o.sagTiklaVeSec(2, QStringLiteral("FalseLink"));
    QCOMPARE(o.durum.SeciliNesne, int16_t(2));
    QCOMPARE(o.isaretler(), (Isaretler{false, true, false}));
    // Counts the pure red pixels of the drawn canvas; each comparison adds 0 or 1.
    const auto kirmizi = [&o] {
        const QImage resim = o.tuval()->Resim();
        int k = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                k += resim.pixelColor(x, y) == QColor(255, 0, 0);
        return k;
    };
    // Red must be there before the undo, or finding none afterwards would prove nothing.
    QVERIFY(kirmizi() > 0);

    // The pending false link is not a step yet, so this undoes the finished link from 3 to 5, and
    // shape 3 leads to 4 again. The half-made link and the selection are dropped with it.
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.durum.SeciliNesne, int16_t(-1));
    QCOMPARE(o.durum.BaglantiKaynagi, int16_t(-1));
    QCOMPARE(o.isaretler(), (Isaretler{false, false, false}));
    QCOMPARE(o.n(3).Sonraki, int16_t(4));
    // No shape is painted as selected any more.
    QCOMPARE(kirmizi(), 0);
}

void GeriAlmaTesti::calismaSirasindaTuslarReddedilir() {
    GeriAlmaOrtami o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Islem, 10, 40, "x=1", 2),
                SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR"))});
    // Two shifts and one undo leave one step on each side, so every key pressed during the run
    // would have something to change.
    o.duzenle(QStringLiteral("kaydırma düğmesi 4"));
    o.duzenle(QStringLiteral("kaydırma düğmesi 2"));
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    Nesneler calisirken;
    // Puts itself back in the event queue until the window waits at a step, then presses the
    // history keys there and ends the run with Ctrl+F2.
    std::function<void()> bekle = [&] {
        if (!o.pencere.AdimBekleniyor()) {
            QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
            return;
        }
        const Nesneler once = o.durum.Nesneler;
        o.tus(Qt::Key_Z, Qt::ControlModifier);
        o.tus(Qt::Key_Y, Qt::ControlModifier);
        o.tus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        // An empty list marks failure. It stays empty too if the run never waits at a step, so the
        // one check after the run covers both cases.
        calisirken = once == o.durum.Nesneler ? once : Nesneler{};
        o.tus(Qt::Key_F2, Qt::ControlModifier);
    };
    // Must be queued before F5: the run is over by the time that key press returns, so the keys
    // can only be sent from the event loop inside it.
    QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    o.tus(Qt::Key_F5);
    QVERIFY(!calisirken.empty());
    QCOMPARE(o.pencere.DuzenlemeGecmisi().GeriAlinabilir(), size_t(1));
    QCOMPARE(o.pencere.DuzenlemeGecmisi().Yinelenebilir(), size_t(1));
    o.tus(Qt::Key_Y, Qt::ControlModifier);  // after the run the keys work again
    QCOMPARE(o.pencere.DuzenlemeGecmisi().GeriAlinabilir(), size_t(2));
}

void GeriAlmaTesti::acmaYeniGecmisBaslatir() {
    GeriAlmaOrtami o;
    o.diyagram(ornek());
    o.duzenle(QStringLiteral("yerleştirme"));
    const QString yol = o.gecici.filePath(QStringLiteral("a.zev"));
    // Writes the file directly, not through the window, so the edit stays unsaved and its step
    // stays in the history when the open command comes.
    QVERIFY(DosyaKaydet(o.durum.Nesneler, o.durum.SurumMetni, yol, {}));
    // Answers are used in the order they are queued: first the question, then the path of the file
    // to open.
    o.diyaloglar.Ekle(QStringLiteral("Hayır"));  // the unsaved-changes question
    o.diyaloglar.Ekle(yol);
    o.tus(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(o.adimlar(), size_t(0));
    const Nesneler acilan = o.durum.Nesneler;
    // The placement made before opening must not be undone on the opened diagram, and the useless
    // key must not mark it as changed.
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.durum.Nesneler, acilan);
    QVERIFY(!o.durum.KaydedilmemisDegisiklik);
}

void GeriAlmaTesti::gunlukVeIzlemedeDeCalisir() {
    GeriAlmaOrtami o;
    o.diyagram(ornek());
    o.duzenle(QStringLiteral("bağları temizleme"));
    // The keys go to the log's text box and the watch grid instead of the canvas, and still have
    // to reach the diagram's history: shape 2 gets its link to 3 back, then loses it again.
    QTest::keyClick(o.pencere.Gunluk()->MetinKutusu(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.n(2).Sonraki, int16_t(3));
    QTest::keyClick(o.pencere.Izleme()->Izgara(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(o.n(2).Sonraki, int16_t(-1));
}

void GeriAlmaTesti::ikiYuzAdimSiniri() {
    GeriAlmaOrtami o;
    o.diyagram({SekilKur(Islem, 10, 10, "x=1")});
    // Shifts right and back never leave the range and each is a step.
    for (int i = 0; i < 230; ++i)
        o.pencere.DebugToolDugmesi(i % 2 ? 11 : 12)->trigger();
    // Of the 230 steps the oldest 30 have been dropped.
    QCOMPARE(o.adimlar(), Gecmis::kEnFazlaAdim);
    int geriAlinan = 0;
    // The bound of 300 ends the loop even if an undo stops lowering the count.
    while (o.adimlar() > 0 && geriAlinan < 300) {
        o.tus(Qt::Key_Z, Qt::ControlModifier);
        ++geriAlinan;
    }
    QCOMPARE(geriAlinan, 200);
    // Undone steps move over to the redo side, so all 200 are still held there.
    QCOMPARE(o.pencere.DuzenlemeGecmisi().Yinelenebilir(), size_t(200));
}

// Each shift changes every shape and so makes a step as large as the diagram; the byte limit is
// reached long before the step limit.
void GeriAlmaTesti::buyukDiyagramdaBellekSiniri() {
    GeriAlmaOrtami o;
    std::vector<Nesne> sekiller;
    for (int i = 0; i < 32767; ++i)
        sekiller.push_back(SekilKur(Islem, 10 + 110 * (i % 100), 10 + 30 * (i / 100), QString::number(i) + "=1"));
    o.diyagram(std::move(sekiller));
    // A reference, so each check below reads the window's history as it is at that moment.
    const Gecmis &g = o.pencere.DuzenlemeGecmisi();
    int kaydirma = 0;
    for (; kaydirma < 40; ++kaydirma) {
        o.pencere.DebugToolDugmesi(14)->trigger();
        QVERIFY(g.Bayt() <= Gecmis::kEnFazlaBayt);
    }
    // Fewer steps than the 40 shifts shows that old ones were dropped, and more than none that the
    // newest were kept.
    QVERIFY(g.GeriAlinabilir() < size_t(kaydirma));
    QVERIFY(g.GeriAlinabilir() > 0);
    // Single edits on the same diagram cost one record each.
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    // The highest index, 32766, is deleted and brought back, and its text shows that the same
    // shape returned to its place.
    o.tikla(o.orta(32766));
    o.tus(Qt::Key_Delete);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 32766);
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 32767);
    QCOMPARE(o.n(32766).Icerik, QStringLiteral("32766=1"));
}

// Supplies main() with a Qt application for the window. The moc file is included after it because
// a Q_OBJECT class defined in a source file needs its generated code in that same file.
QTEST_MAIN(GeriAlmaTesti)
#include "test_geri_alma.moc"
