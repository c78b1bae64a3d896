// SPDX-License-Identifier: GPL-3.0-or-later
// Lint in the window: marks on the shapes with warnings, their messages in the tooltip and
// the accessible description, F4 and Shift+F4 from one to the next, the setting that hides
// the marks; checked through real events on a diagram with three warnings.
#include "BetikliDiyaloglar.h"
#include "codegen/Denetim.h"
#include "editor/SekilMenusu.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "model/Olculer.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace orvanta;

namespace {

Nesne sekil(int32_t tip, int16_t x, int16_t y, const QString &metin, int16_t sonraki, int16_t dal = -1) {
    Nesne n;
    n.Tip = tip;
    n.X = x;
    n.Y = y;
    n.Icerik = metin;
    n.Sonraki = sonraki;
    n.Dal = dal;
    return n;
}

// Shape 1: a blank before a sign; 2: both branches to 3; 3: y has no value anywhere.
Nesneler ucUyarili() {
    Nesneler n;
    DiyagramiBosalt(n);
    SekilEkle(n, sekil(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1));
    SekilEkle(n, sekil(Islem, 10, 40, QStringLiteral("x=2 * -3"), 2));
    SekilEkle(n, sekil(Karar, 10, 70, QStringLiteral("x>0"), 3, 3));
    SekilEkle(n, sekil(Cikti, 10, 100, QStringLiteral("y"), 4));
    SekilEkle(n, sekil(BaslaDur, 10, 130, QStringLiteral("DUR"), -1));
    return n;
}

const QString kIsaret = QStringLiteral("x=2 * -3");

}  // namespace

class DenetimPenceresiTesti : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings().clear();
        durum = std::make_unique<Durum>();
        diyaloglar = std::make_unique<BetikliDiyaloglar>();
        pencere = std::make_unique<frmMain>(*durum, *diyaloglar);
        pencere->Form_Load();
        pencere->show();
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        // Opened as a student would: through the open command.
        QVERIFY(dizin.isValid());
        const QString yol = dizin.filePath(QStringLiteral("uc.zev"));
        QVERIFY(DosyaKaydet(ucUyarili(), durum->SurumMetni, yol, {}));
        diyaloglar->Ekle(yol);
        pencere->DebugTool_ButtonClick(Komut::DosyaAc);
        QCOMPARE(SekilSayisi(durum->Nesneler), 5);
        beklenen.assign(5, {});
        for (const Uyari &u : DiyagramiDenetle(durum->Nesneler))
            beklenen[size_t(u.sekil)] << u.aciklama;
    }
    void cleanup() { pencere.reset(); }

    void isaretlerUyarilaraGore();
    void ipucuVeErisilebilirAciklama();
    void f4SonrakiShiftF4Onceki();
    void duzenlemeVeGeriAlmaIsaretleriYeniler();
    void ayarIsaretleriKapatir();
    void f4GorunmeyeniGetirir();

private:
    Tuval *ekran() const { return pencere->Ekran(); }
    QPoint orta(int i) const {
        const Nesne &n = durum->Nesneler[size_t(i)];
        return {(n.X + kSekilOrtasi) * durum->Olcek, (n.Y + kSekilYariYuksekligi) * durum->Olcek};
    }
    // The shapes whose marks the canvas shows, by the corner each mark stands at.
    std::vector<int> isaretliler() const {
        std::vector<int> v;
        for (const QRect &k : ekran()->UyariIsaretleri())
            for (int i = 0; i < SekilSayisi(durum->Nesneler); ++i) {
                const Nesne &n = durum->Nesneler[size_t(i)];
                if (k.left() == (n.X + kSekilGenisligi) * durum->Olcek + 1 && k.top() == n.Y * durum->Olcek)
                    v.push_back(i);
            }
        return v;
    }
    QString erisimAciklamasi(int sekil) const {
        return QAccessible::queryAccessibleInterface(ekran())->child(sekil)->text(QAccessible::Description);
    }
    QString ilkSatir() const { return pencere->Gunluk()->Metin().section(QStringLiteral("\r\n"), 0, 0); }
    QString ikinciSatir() const { return pencere->Gunluk()->Metin().section(QStringLiteral("\r\n"), 1, 1); }

    QTemporaryDir dizin;
    std::unique_ptr<Durum> durum;
    std::unique_ptr<BetikliDiyaloglar> diyaloglar;
    std::unique_ptr<frmMain> pencere;
    std::vector<QStringList> beklenen;
};

void DenetimPenceresiTesti::isaretlerUyarilaraGore() {
    QCOMPARE(beklenen[1].size() + beklenen[2].size() + beklenen[3].size(), 3);
    // After the open the check comes a moment later, not in the open itself.
    QTRY_COMPARE(isaretliler(), (std::vector<int>{1, 2, 3}));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(pencere->SekilUyarilari(i), beklenen[size_t(i)]);
    // Over the image, not in it: what a picture is taken from stays white there.
    const QImage &resim = ekran()->Resim();
    for (const QRect &k : ekran()->UyariIsaretleri())
        QCOMPARE(resim.pixelColor(k.center()), QColor(Qt::white));
    QImage gorunen = ekran()->grab().toImage();
    QVERIFY(gorunen.pixelColor(ekran()->UyariIsaretleri()[0].center().x(),
                               ekran()->UyariIsaretleri()[0].bottom() - 1) != QColor(Qt::white));

    // At zoom 2 the marks follow their shapes.
    QTest::mouseClick(ekran(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    QCOMPARE(durum->Olcek, uint8_t(2));
    QCOMPARE(isaretliler(), (std::vector<int>{1, 2, 3}));
}

void DenetimPenceresiTesti::ipucuVeErisilebilirAciklama() {
    QTRY_COMPARE(isaretliler().size(), size_t(3));
    QHelpEvent yardim(QEvent::ToolTip, orta(2), ekran()->mapToGlobal(orta(2)));
    QCoreApplication::sendEvent(ekran(), &yardim);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Uyarı: ") + beklenen[2].join(QStringLiteral("\nUyarı: ")));
    QCOMPARE(pencere->SekilAciklamasi(2), QToolTip::text());
    // A shape without warnings has no tooltip: the canvas leaves the event unanswered.
    QHelpEvent bos(QEvent::ToolTip, orta(4), ekran()->mapToGlobal(orta(4)));
    QCoreApplication::sendEvent(ekran(), &bos);
    QVERIFY(!bos.isAccepted());
    QVERIFY(yardim.isAccepted());

    // Each shape's accessible child tells its warnings after its links; one without says none.
    QCOMPARE(erisimAciklamasi(1).split(u'\n').mid(1), QStringList(QStringLiteral("Uyarı: ") + beklenen[1].first()));
    QVERIFY(!erisimAciklamasi(4).contains(QStringLiteral("Uyarı")));
}

void DenetimPenceresiTesti::f4SonrakiShiftF4Onceki() {
    // F4 does not wait for the check's moment.
    const auto gelen = [&](int i) {
        return QStringLiteral("Nesne %1 (%2): %3")
            .arg(i)
            .arg(SekilTipiAdi(durum->Nesneler[size_t(i)].Tip), beklenen[size_t(i)].first());
    };
    QTest::keyClick(ekran(), Qt::Key_F4);
    QCOMPARE(durum->SeciliNesne, int16_t(1));
    QCOMPARE(ilkSatir(), QStringLiteral(">> ") + gelen(1));
    QTest::keyClick(ekran(), Qt::Key_F4);
    QCOMPARE(durum->SeciliNesne, int16_t(2));
    QCOMPARE(ilkSatir(), QStringLiteral(">> ") + gelen(2));
    QTest::keyClick(ekran(), Qt::Key_F4);
    QCOMPARE(durum->SeciliNesne, int16_t(3));
    // Past the last one, round to the first.
    QTest::keyClick(ekran(), Qt::Key_F4);
    QCOMPARE(durum->SeciliNesne, int16_t(1));
    QTest::keyClick(ekran(), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(durum->SeciliNesne, int16_t(3));
    QCOMPARE(ilkSatir(), QStringLiteral(">> ") + gelen(3));
    QCOMPARE(ikinciSatir(), QStringLiteral(">> ") + gelen(1));
    QTest::keyClick(ekran(), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(durum->SeciliNesne, int16_t(2));
    // The shape F4 went to is the focused child a screen reader reads, warnings included.
    QAccessibleInterface *tuval = QAccessible::queryAccessibleInterface(ekran());
    QAccessibleInterface *odak = tuval->focusChild();
    QVERIFY(odak);
    QCOMPARE(tuval->indexOfChild(odak), 2);
    QVERIFY(odak->text(QAccessible::Description).endsWith(pencere->SekilAciklamasi(2)));
}

void DenetimPenceresiTesti::duzenlemeVeGeriAlmaIsaretleriYeniler() {
    QTRY_COMPARE(isaretliler(), (std::vector<int>{1, 2, 3}));
    // The blank taken out through the text editor: that mark goes.
    QTest::mouseClick(ekran(), Qt::LeftButton, Qt::NoModifier, orta(1));
    durum->GirilenIcerik.clear();
    diyaloglar->ModalEkle([this](QDialog &) { durum->GirilenIcerik = QStringLiteral("x=2*-3"); });
    QTest::keyClick(ekran(), Qt::Key_Return);
    QCOMPARE(durum->Nesneler[1].Icerik, QStringLiteral("x=2*-3"));
    QTRY_COMPARE(isaretliler(), (std::vector<int>{2, 3}));
    QTest::keyClick(ekran(), Qt::Key_F4);
    QCOMPARE(durum->SeciliNesne, int16_t(2));

    // Undone, it comes back.
    QTest::keyClick(ekran(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(durum->Nesneler[1].Icerik, kIsaret);
    QTRY_COMPARE(isaretliler(), (std::vector<int>{1, 2, 3}));
    QTest::keyClick(ekran(), Qt::Key_Y, Qt::ControlModifier);
    QTRY_COMPARE(isaretliler(), (std::vector<int>{2, 3}));
}

void DenetimPenceresiTesti::ayarIsaretleriKapatir() {
    QTRY_COMPARE(isaretliler().size(), size_t(3));
    // The toolbars' menu holds the check item, on at first.
    QAction *dugme = pencere->UyariIsaretleriDugmesi();
    {
        const std::unique_ptr<QMenu> menu(pencere->createPopupMenu());
        QVERIFY(menu->actions().contains(dugme));
    }
    QVERIFY(dugme->isCheckable() && dugme->isChecked());
    QCOMPARE(dugme->text(), QStringLiteral("Uyarı işaretlerini göster"));
    dugme->trigger();
    QVERIFY(ekran()->UyariIsaretleri().empty());
    // The warnings are still there for F4 and the tooltip; only the marks are off.
    QTest::keyClick(ekran(), Qt::Key_F4);
    QCOMPARE(durum->SeciliNesne, int16_t(1));
    QCOMPARE(QSettings().value(QStringLiteral("Denetim/UyariIsaretleri")).toBool(), false);

    // The next window starts with them off.
    pencere.reset();
    pencere = std::make_unique<frmMain>(*durum, *diyaloglar);
    pencere->Form_Load();
    QVERIFY(!pencere->UyariIsaretleriDugmesi()->isChecked());
    pencere->UyariIsaretleriDugmesi()->trigger();
    QCOMPARE(QSettings().value(QStringLiteral("Denetim/UyariIsaretleri")).toBool(), true);
}

void DenetimPenceresiTesti::f4GorunmeyeniGetirir() {
    // The output that reads y moved far below and right, out of the canvas.
    Nesneler uzak = ucUyarili();
    uzak[3].X = 10 + 110 * 40;
    uzak[3].Y = 10 + 30 * 200;
    const QString yol = dizin.filePath(QStringLiteral("uzak.zev"));
    QVERIFY(DosyaKaydet(uzak, durum->SurumMetni, yol, {}));
    diyaloglar->Ekle(yol);
    pencere->DebugTool_ButtonClick(Komut::DosyaAc);
    const auto gorunur = [this](int i) {
        const Nesne &n = durum->Nesneler[size_t(i)];
        return ekran()->rect().contains(QPoint(n.X * durum->Olcek, n.Y * durum->Olcek));
    };
    QVERIFY(!gorunur(3));
    QTest::keyClick(ekran(), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(durum->SeciliNesne, int16_t(3));
    QVERIFY(gorunur(3));
    QVERIFY(pencere->findChild<QScrollBar *>(QStringLiteral("VScroll1"))->value() > 0);
    // The marks follow the scroll, and back again.
    QCOMPARE(isaretliler(), (std::vector<int>{1, 2, 3}));
    QTest::keyClick(ekran(), Qt::Key_F4);
    QCOMPARE(durum->SeciliNesne, int16_t(1));
    QVERIFY(gorunur(1));
}

QTEST_MAIN(DenetimPenceresiTesti)
#include "test_denetim_penceresi.moc"
