// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliDiyaloglar.h"
#include "HataTablosu.h"
#include "IzlemeSatirlari.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "model/Olculer.h"
#include "render/Sekiller.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAccessible>
#include <QAction>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <deque>
#include <functional>

using namespace orvanta;

namespace {

// sonraki and dal are indices into the diagram's list, with -1 for none; dal leads into a loop's
// body. X is fixed, so the shapes stand in one column.
Nesne sekil(int32_t tip, const QString &metin, int16_t sonraki, int16_t y, int16_t dal = -1) {
    Nesne n;
    n.Tip = tip;
    n.Icerik = metin;
    n.Sonraki = sonraki;
    n.Dal = dal;
    n.X = 10;
    n.Y = y;
    return n;
}

QStringList satirlar(const frmWatch &izleme) { return IzlemeSatirlari(izleme); }

// The variables as a fill of the watch shows them now, for values that show as they are.
QStringList tablodakiler(const DegiskenTablosu &tablo) {
    QStringList s;
    for (size_t r = 0; r + 1 < tablo.size(); ++r)
        s << tablo.Ad(qsizetype(r)) + u'=' + tablo.Deger(qsizetype(r));
    return s;
}

// Answers the input boxes in turn and keeps what the watch showed whenever a box came up.
class KutuDiyaloglari final : public Diyaloglar {
public:
    std::deque<QString> cevaplar;
    std::function<QStringList()> izleme;
    std::vector<QStringList> gorulen;

    bool EvetHayir(QWidget *, const QString &, const QString &, bool) override { return false; }
    UcluYanit EvetHayirIptal(QWidget *, const QString &, const QString &, bool) override { return UcluYanit::Hayir; }
    void Tamam(QWidget *, const QString &, const QString &) override { gorulen.push_back(izleme()); }
    std::optional<QString> Girdi(QWidget *, const QString &, const QString &, const QString &) override {
        gorulen.push_back(izleme());
        if (cevaplar.empty())
            return std::nullopt;
        const QString cevap = cevaplar.front();
        cevaplar.pop_front();
        return cevap;
    }
    std::optional<QString> AcilacakDosya(QWidget *, const DosyaDiyalogu &) override { return std::nullopt; }
    std::optional<QString> KaydedilecekDosya(QWidget *, const DosyaDiyalogu &) override { return std::nullopt; }
    QAction *Menu(QMenu &, const QPoint &) override { return nullptr; }
    void Modal(QDialog &) override {}
};

// What the window showed at one step wait.
struct Gorunum {
    int16_t secili;
    QStringList izleme;
    QRgb dolgu;  // a pixel inside the highlighted shape
};

}  // namespace

class CalismaPenceresiTesti : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        durum = std::make_unique<Durum>();
        diyaloglar = std::make_unique<BetikliDiyaloglar>();
        pencere = std::make_unique<frmMain>(*durum, *diyaloglar);
        pencere->Form_Load();
        pencere->show();
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
    }
    void cleanup() {
        pencere.reset();
        diyaloglar.reset();
        durum.reset();
    }
    void adimAdimCalisir();
    void surekliModdaDurdurulur();
    void kapatmaCalismayiBitirir();
    void calismaDurumunuHerYerAyniGorur();
    void hataliSekilBeyazYaziylaIsaretlenir();
    void hataAciklamasiSekildeVeYeniCalismaIzleriSiler();
    void herHataninAciklamasiIpucunda_data();
    void herHataninAciklamasiIpucunda();
    void surekliCalismaHerDuraktaTamGosterir();
    void surekliCalismaAdimliGibiDoldurur();
    void kutudaAdimliyaGecenCalismaHemenBekler_data();
    void kutudaAdimliyaGecenCalismaHemenBekler();

private:
    // The canvas's tooltip at a point, through a real help event.
    QString ipucu(QPoint yer) const {
        QHelpEvent olay(QEvent::ToolTip, yer, pencere->Ekran()->mapToGlobal(yer));
        QCoreApplication::sendEvent(pencere->Ekran(), &olay);
        // A tooltip hidden fades out: an ignored event shows none.
        return olay.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // What a screen reader reads of shape i: its links, then what there is to say of it.
    QString erisimAciklamasi(int sekil) const {
        return QAccessible::queryAccessibleInterface(pencere->Ekran())->child(sekil)->text(QAccessible::Description);
    }

    // The shapes filled with the highlight colour on the canvas (at zoom level 1).
    std::vector<int16_t> isaretliSekiller() const {
        const QImage &resim = pencere->Ekran()->Resim();
        std::vector<int16_t> isaretli;
        for (int i = 0; i < SekilSayisi(durum->Nesneler); ++i) {
            const Nesne &n = durum->Nesneler[size_t(i)];
            int kirmizi = 0;
            for (int y = n.Y; y < n.Y + SekilYuksekligi(n); ++y)
                for (int x = n.X; x < n.X + kSekilGenisligi; ++x)
                    kirmizi += resim.pixel(x, y) == qRgb(255, 0, 0);
            if (kirmizi > 500)
                isaretli.push_back(int16_t(i));
        }
        return isaretli;
    }
    // The first of them, or -1.
    int16_t isaretliSekil() const {
        const std::vector<int16_t> isaretli = isaretliSekiller();
        return isaretli.empty() ? int16_t(-1) : isaretli.front();
    }

    // The shapes get indices 0 to 4 in the order they are added, and each names the next one: 0 to
    // 1, on to 4, where -1 ends the chain.
    void dogrusalDiyagram() {
        DiyagramiBosalt(durum->Nesneler);
        SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("BAŞLA"), 1, 10));
        SekilEkle(durum->Nesneler, sekil(Islem, QStringLiteral("x=5"), 2, 40));
        SekilEkle(durum->Nesneler, sekil(Islem, QStringLiteral("y=x*2"), 3, 70));
        SekilEkle(durum->Nesneler, sekil(Cikti, QStringLiteral("'y=',y"), 4, 100));
        SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("DUR"), -1, 130));
        pencere->HepsiniTekrarCiz();
    }

    // Posted before the run starts: the run's own event loop delivers it. It clicks only while
    // the run waits for a step and otherwise posts itself again, so every wait sees one click.
    void adimlariSirala(std::vector<Gorunum> &gorulen) {
        QMetaObject::invokeMethod(
            pencere.get(),
            [this, &gorulen] {
                // This ends the chain of calls. One may still be queued when the run finishes; it
                // returns here without touching gorulen, which may be out of scope by then. It
                // also means a first call delivered before the run starts would stop everything.
                if (!pencere->CalismaSuruyor())
                    return;
                if (!pencere->AdimBekleniyor()) {
                    adimlariSirala(gorulen);
                    return;
                }
                const int16_t s = durum->SeciliNesne;
                // With nothing selected s is -1, and the lower bound of 0 keeps the index valid.
                const Nesne &n = durum->Nesneler[size_t(std::max<int16_t>(0, s))];
                // Recorded before the step button is pressed, since the run then moves on. For the
                // shape at (10, 40) the pixel is (14, 44), just inside its corner.
                gorulen.push_back({s, satirlar(*pencere->Izleme()), pencere->Ekran()->Resim().pixel(n.X + 4, n.Y + 4)});
                pencere->DebugToolDugmesi(7)->trigger();
                adimlariSirala(gorulen);
            },
            Qt::QueuedConnection);
    }

    std::unique_ptr<Durum> durum;
    std::unique_ptr<BetikliDiyaloglar> diyaloglar;
    std::unique_ptr<frmMain> pencere;
};

void CalismaPenceresiTesti::adimAdimCalisir() {
    dogrusalDiyagram();
    std::vector<Gorunum> gorulen;
    bool calisirkenDugmeler = false;
    // Calls queued for one object are delivered in order, so this one looks at the buttons before
    // the first step is pressed.
    QMetaObject::invokeMethod(
        pencere.get(),
        [this, &calisirkenDugmeler] {
            calisirkenDugmeler =
                !pencere->DebugToolDugmesi(6)->isEnabled() && pencere->DebugToolDugmesi(7)->isEnabled() &&
                pencere->DebugToolDugmesi(8)->isEnabled() && !pencere->DebugToolDugmesi(1)->isEnabled() &&
                !pencere->Toolbar1Dugmesi(1)->isEnabled() && !pencere->Toolbar1Dugmesi(1)->isChecked();
        },
        Qt::QueuedConnection);
    adimlariSirala(gorulen);
    pencere->DebugToolDugmesi(6)->trigger();

    QVERIFY(calisirkenDugmeler);
    const QRgb kirmizi = qRgb(255, 0, 0);
    // The start terminal does not wait, which leaves four waits for five shapes. Each comes before
    // its shape is carried out: the table is empty at "x=5", shows x at "y=x*2", and has y = 5 * 2
    // = 10 only at the output shape.
    QCOMPARE(gorulen.size(), size_t(4));
    QCOMPARE(gorulen[0].secili, int16_t(1));
    QCOMPARE(gorulen[0].izleme, QStringList{});
    QCOMPARE(gorulen[0].dolgu, kirmizi);
    QCOMPARE(gorulen[1].secili, int16_t(2));
    QCOMPARE(gorulen[1].izleme, QStringList{QStringLiteral("x=5")});
    QCOMPARE(gorulen[1].dolgu, kirmizi);
    QCOMPARE(gorulen[2].secili, int16_t(3));
    QCOMPARE(gorulen[2].izleme, (QStringList{QStringLiteral("x=5"), QStringLiteral("y=10")}));
    QCOMPARE(gorulen[3].secili, int16_t(4));  // the stop terminal waits once more

    QCOMPARE(diyaloglar->Sorulanlar().size(), size_t(1));
    QCOMPARE(diyaloglar->Sorulanlar()[0].Baslik, QStringLiteral("Çıktı ekranı"));
    // The output shape joins its parts with ", ": the quoted text y= and then the value of y.
    QCOMPARE(diyaloglar->Sorulanlar()[0].Metin, QStringLiteral("y=, 10"));
    QCOMPARE(pencere->Gunluk()->Metin(), QStringLiteral(">> Program akışı bitti...\r\n>> Orvanta v.9.3.1\r\n"));

    // Afterwards: every button but step and stop enabled, the select tool shown pressed, the
    // variables still listed.
    QVERIFY(pencere->DebugToolDugmesi(6)->isEnabled());
    QVERIFY(!pencere->DebugToolDugmesi(7)->isEnabled());
    QVERIFY(!pencere->DebugToolDugmesi(8)->isEnabled());
    QVERIFY(pencere->DebugToolDugmesi(16)->isChecked());
    QVERIFY(pencere->Toolbar1Dugmesi(1)->isChecked());
    QCOMPARE(satirlar(*pencere->Izleme()), (QStringList{QStringLiteral("x=5"), QStringLiteral("y=10")}));
}

void CalismaPenceresiTesti::surekliModdaDurdurulur() {
    DiyagramiBosalt(durum->Nesneler);
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("BAŞLA"), 1, 10));
    // The loop at 1 enters its body at 2, which leads back to 1; shape 3 follows when the count is
    // used up. A hundred million turns keep it going until the stop arrives.
    SekilEkle(durum->Nesneler, sekil(Dongu, QStringLiteral("i=1,100000000,1"), 3, 40, 2));
    SekilEkle(durum->Nesneler, sekil(Islem, QStringLiteral("t=i"), 1, 70));
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("DUR"), -1, 100));

    pencere->DebugTool_ButtonClick(9);
    QVERIFY(durum->SurekliMod);
    // The stop arrives through the run's own event loop while the loop is going round.
    QMetaObject::invokeMethod(
        pencere.get(), [this] { pencere->DebugToolDugmesi(8)->trigger(); }, Qt::QueuedConnection);
    pencere->DebugToolDugmesi(6)->trigger();

    // A stopped run does not log "Program akışı bitti...", so only the mode message and the
    // greeting are there.
    QCOMPARE(pencere->Gunluk()->Metin(),
             QStringLiteral(">> Sürekli çalışma modu aktif, adımlı çalışma modu devre dışı\r\n>> Orvanta v.9.3.1\r\n"));
    QVERIFY(!durum->Calisiyor);
    QVERIFY(pencere->DebugToolDugmesi(6)->isEnabled());
    QVERIFY(pencere->DebugToolDugmesi(9)->isChecked());  // continuous mode survives the run
    // How far i got depends on timing, so only the name is compared.
    QVERIFY(satirlar(*pencere->Izleme()).first().startsWith(QStringLiteral("i=")));

    pencere->DebugTool_ButtonClick(9);
    QVERIFY(pencere->Gunluk()->Metin().startsWith(
        QStringLiteral(">> Adımlı çalışma modu aktif, sürekli çalışma modu devre dışı\r\n")));
}

void CalismaPenceresiTesti::kapatmaCalismayiBitirir() {
    dogrusalDiyagram();
    QMetaObject::invokeMethod(
        pencere.get(), [this] { pencere->close(); }, Qt::QueuedConnection);
    // The queued close is delivered while the run stands at its first wait, and this call returns
    // after the run has ended.
    pencere->DebugToolDugmesi(6)->trigger();
    QVERIFY(!pencere->CalismaSuruyor());
    // The window closes once the run has unwound.
    QTRY_VERIFY(!pencere->isVisible());
    // The output shape at index 3 was never reached, so its box did not open.
    QVERIFY(diyaloglar->Sorulanlar().empty());  // it stopped at the first wait
    QVERIFY(!pencere->Gunluk()->Metin().contains(QStringLiteral("Program akışı bitti...")));
}

void CalismaPenceresiTesti::calismaDurumunuHerYerAyniGorur() {
    // Before the run, at a step wait, right after the stop while the run still has to unwind,
    // and after it: the command buttons, the palette and a key refused during a run all say
    // what CalismaSuruyor() says.
    dogrusalDiyagram();
    const auto uyumlu = [this] {
        const bool calisiyor = pencere->CalismaSuruyor();
        bool ayni = pencere->DebugToolDugmesi(Komut::Durdur)->isEnabled() == calisiyor;
        for (Komut k : {Komut::DosyaAc, Komut::DosyaKaydet, Komut::ResimKaydet, Komut::Temizle, Komut::Calistir,
                        Komut::SolaKaydir, Komut::AsagiKaydir, Komut::IfadeGoster, Komut::KaynakKodu, Komut::Hakkinda})
            ayni = ayni && pencere->DebugToolDugmesi(k)->isEnabled() != calisiyor;
        for (int arac = 1; arac <= kAracDugmesiSayisi; ++arac)
            ayni = ayni && pencere->Toolbar1Dugmesi(arac)->isEnabled() != calisiyor;
        // The undo of a clear, with nothing to undo, only logs that it cannot.
        const auto reddedilen = [this] { return pencere->Gunluk()->Metin().count(QStringLiteral("geri alınamaz")); };
        const qsizetype once = reddedilen();
        QTest::keyClick(pencere->Ekran(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        return ayni && (reddedilen() > once) != calisiyor;
    };
    std::vector<std::pair<bool, bool>> gorulen;  // a run going, everything agreeing
    const auto gor = [&] { gorulen.emplace_back(pencere->CalismaSuruyor(), uyumlu()); };

    gor();
    int bekleme = 0;
    std::function<void()> bekle = [&] {
        if (!pencere->AdimBekleniyor()) {
            QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
            return;
        }
        if (++bekleme == 1) {
            gor();
            pencere->DebugToolDugmesi(Komut::AdimAt)->trigger();
            QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
            return;
        }
        pencere->DebugToolDugmesi(Komut::Durdur)->trigger();
        gor();
    };
    QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
    pencere->DebugToolDugmesi(Komut::Calistir)->trigger();
    gor();

    QCOMPARE(gorulen, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}, {true, true}, {false, true}}));
}

void CalismaPenceresiTesti::hataliSekilBeyazYaziylaIsaretlenir() {
    DiyagramiBosalt(durum->Nesneler);
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("BAŞLA"), 1, 10));
    SekilEkle(durum->Nesneler, sekil(Islem, QStringLiteral("yy=qq"), 2, 40));  // no variable qq
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("DUR"), -1, 70));
    pencere->DebugTool_ButtonClick(9);
    pencere->HepsiniTekrarCiz();
    pencere->DebugToolDugmesi(6)->trigger();
    // What went wrong comes on top of the run's own lines.
    QVERIFY(pencere->Gunluk()->Metin().startsWith(
        QStringLiteral(">> qq okunuyor ama değeri yok\r\n>> İşaretli nesnede problem oluştu!\r\n")));

    // Straight after the error, with no redraw since: a red box with white text in it.
    const QImage &resim = pencere->Ekran()->Resim();
    int kirmizi = 0, beyaz = 0, koyu = 0;
    for (int y = 42; y < 58; ++y)
        for (int x = 12; x < 108; ++x) {
            const QColor c = resim.pixelColor(x, y);
            kirmizi += c == QColor(255, 0, 0);
            beyaz += c.red() > 220 && c.green() > 220 && c.blue() > 220;
            koyu += c.red() < 100;
        }
    QVERIFY2(kirmizi > 800, qPrintable(QString::number(kirmizi)));
    QVERIFY2(beyaz >= 10, qPrintable(QString::number(beyaz)));
    QCOMPARE(koyu, 0);  // no black text left under the fill
}

// A run that ends well leaves its stop shape marked; the next one, failing, marks its failing
// shape alone. That shape's tooltip, through a real help event, and the canvas's description
// say what went wrong; the run after clears both.
void CalismaPenceresiTesti::hataAciklamasiSekildeVeYeniCalismaIzleriSiler() {
    DiyagramiBosalt(durum->Nesneler);
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("BAŞLA"), 1, 10));
    SekilEkle(durum->Nesneler, sekil(Islem, QStringLiteral("y=0"), 2, 40));
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("DUR"), -1, 100));
    pencere->DebugTool_ButtonClick(9);
    pencere->HepsiniTekrarCiz();
    pencere->DebugToolDugmesi(6)->trigger();
    QCOMPARE(isaretliSekiller(), std::vector<int16_t>{2});

    durum->Nesneler[1].Icerik = QStringLiteral("y=0\r\nx=1/y");
    pencere->DebugToolDugmesi(6)->trigger();
    QCOMPARE(isaretliSekiller(), std::vector<int16_t>{1});
    const QString aciklama = QStringLiteral("y = 0: sıfıra bölme");
    QCOMPARE(pencere->SonCalismaHatasi().sekil, 1);
    QCOMPARE(pencere->SonCalismaHatasi().aciklama, aciklama);
    QCOMPARE(erisimAciklamasi(1).split(u'\n').last(), QStringLiteral("Hata: ") + aciklama);
    QCOMPARE(ipucu(QPoint(60, 50)), aciklama);
    QCOMPARE(ipucu(QPoint(60, 110)), QString());  // the stop shape has nothing to say
    QCOMPARE(ipucu(QPoint(60, 50)), aciklama);

    durum->Nesneler[1].Icerik = QStringLiteral("y=1\r\nx=1/y");
    pencere->DebugToolDugmesi(6)->trigger();
    QCOMPARE(isaretliSekiller(), std::vector<int16_t>{2});
    QCOMPARE(pencere->SonCalismaHatasi().sekil, -1);
    QVERIFY(!erisimAciklamasi(1).contains(QStringLiteral("Hata")));
    QCOMPARE(ipucu(QPoint(60, 50)), QString());
}

// Each way a shape fails: its tooltip in the window says what the run says of it.
void CalismaPenceresiTesti::herHataninAciklamasiIpucunda_data() {
    QTest::addColumn<int>("sira");
    for (size_t k = 0; k < HataDurumlari().size(); ++k)
        QTest::newRow(HataDurumlari()[k].aciklama) << int(k);
}

void CalismaPenceresiTesti::herHataninAciklamasiIpucunda() {
    QFETCH(int, sira);
    const HataDurumu &t = HataDurumlari()[size_t(sira)];
    durum->Nesneler = HataDiyagrami(t);
    for (const QString &cevap : t.girdiler)
        diyaloglar->Ekle(cevap);
    pencere->DebugTool_ButtonClick(9);
    pencere->HepsiniTekrarCiz();
    pencere->DebugToolDugmesi(6)->trigger();
    QCOMPARE(isaretliSekiller(), std::vector<int16_t>{t.nesne});
    const Nesne &n = durum->Nesneler[size_t(t.nesne)];
    // What went wrong comes first; lint's warnings of the shape, if any, follow.
    QCOMPARE(ipucu(QPoint(n.X + kSekilGenisligi / 2, n.Y + SekilYuksekligi(n) / 2)).section(u'\n', 0, 0),
             QString::fromUtf8(t.aciklama));
}

// A continuous run of a long loop, shown at the screen's pace: paused with F9 while it goes,
// stepped with F8, run on with F9 and stopped with Ctrl+F2, all as keys arriving through the
// run's own event loop. At the pause, every step and the end the watch shows exactly the
// variables as they stand; the canvas marks the shape about to run in step mode only.
void CalismaPenceresiTesti::surekliCalismaHerDuraktaTamGosterir() {
    DiyagramiBosalt(durum->Nesneler);
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("BAŞLA"), 1, 10));
    SekilEkle(durum->Nesneler, sekil(Islem, QStringLiteral("t=0"), 2, 40));
    SekilEkle(durum->Nesneler, sekil(Dongu, QStringLiteral("i=1,100000000,1"), 4, 70, 3));
    SekilEkle(durum->Nesneler, sekil(Islem, QStringLiteral("t=i\r\nu=t*2"), 2, 100));
    SekilEkle(durum->Nesneler, sekil(BaslaDur, QStringLiteral("DUR"), -1, 130));
    durum->SeciliNesne = -1;
    pencere->HepsiniTekrarCiz();
    QTest::keyClick(pencere.get(), Qt::Key_F9);
    QVERIFY(durum->SurekliMod);

    struct An {
        QString ne;
        int16_t secili;
        int16_t isaretli;
        QStringList izleme;
        QStringList tablo;
    };
    std::vector<An> anlar;
    const auto kaydet = [&](const QString &ne) {
        anlar.push_back(
            {ne, durum->SeciliNesne, isaretliSekil(), satirlar(*pencere->Izleme()), tablodakiler(durum->Degiskenler)});
    };
    const auto sonra = [this](int ms, std::function<void()> is) { QTimer::singleShot(ms, pencere.get(), is); };
    int adimlar = 0;
    std::function<void()> bekle = [&] {
        if (!pencere->AdimBekleniyor()) {
            QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
            return;
        }
        kaydet(adimlar == 0 ? QStringLiteral("duraklama") : QStringLiteral("adım"));
        if (adimlar++ < 3) {
            QTest::keyClick(pencere.get(), Qt::Key_F8);
            QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
            return;
        }
        QTest::keyClick(pencere.get(), Qt::Key_F9);
        sonra(60, [&] {
            kaydet(QStringLiteral("durdurma"));
            QTest::keyClick(pencere.get(), Qt::Key_F2, Qt::ControlModifier);
        });
    };
    sonra(60, [&] {
        kaydet(QStringLiteral("sürerken"));
        QTest::keyClick(pencere.get(), Qt::Key_F9);
        QMetaObject::invokeMethod(pencere.get(), bekle, Qt::QueuedConnection);
    });
    QTest::keyClick(pencere.get(), Qt::Key_F5);
    QVERIFY(!pencere->CalismaSuruyor());
    kaydet(QStringLiteral("son"));

    QCOMPARE(anlar.size(), size_t(7));
    for (const An &an : anlar) {
        QCOMPARE(an.izleme.size(), 3);
        QVERIFY2(an.izleme[0].startsWith(QStringLiteral("i=")), qPrintable(an.ne));
        // Whatever the moment, the rows are those of one refresh: u is twice t.
        const auto deger = [&an](int r) { return an.izleme[r].section(u'=', 1).toLongLong(); };
        QCOMPARE(deger(2), 2 * deger(1));
        // A pause, a step and the end show the variables exactly; while the run goes on the
        // watch may be up to one show behind.
        if (an.ne != QStringLiteral("sürerken") && an.ne != QStringLiteral("durdurma"))
            QCOMPARE(an.izleme, an.tablo);
    }
    // Shown while the loop was going round, not only at its start.
    QVERIFY(anlar[0].izleme[0] != QStringLiteral("i=1"));
    QCOMPARE(anlar[0].isaretli, int16_t(-1));
    // F9 clears the mark; the step wait starts at the shape the run had reached.
    QCOMPARE(anlar[1].secili, int16_t(-1));
    QCOMPARE(anlar[1].isaretli, int16_t(-1));
    for (size_t k = 2; k <= 4; ++k) {
        QVERIFY(anlar[k].secili == 2 || anlar[k].secili == 3);
        QCOMPARE(anlar[k].isaretli, anlar[k].secili);
        QVERIFY(anlar[k].izleme != anlar[k - 1].izleme);
    }
    // Continuous mode does not redraw: the last step's mark stays until the stop redraws.
    QCOMPARE(anlar[5].isaretli, anlar[4].secili);
    QCOMPARE(anlar[6].isaretli, int16_t(-1));  // the stop clears the mark and redraws
    QCOMPARE(pencere->Gunluk()->Metin(),
             QStringLiteral(">> Sürekli çalışma modu aktif, adımlı çalışma modu devre dışı\r\n"
                            ">> Adımlı çalışma modu aktif, sürekli çalışma modu devre dışı\r\n"
                            ">> Sürekli çalışma modu aktif, adımlı çalışma modu devre dışı\r\n"
                            ">> Orvanta v.9.3.1\r\n"));
}

// The watch of a continuous run, compared with the same run in step mode, where every
// refresh fills the grid: at every input box and at the end. Numbers with decimals, answers
// whose comma does not read as a number (their cell keeps the text it had), and boxes inside
// a loop that refreshes many times between them.
void CalismaPenceresiTesti::surekliCalismaAdimliGibiDoldurur() {
    const auto calistir = [](bool surekli) {
        Durum d;
        KutuDiyaloglari kutular;
        kutular.cevaplar = {QStringLiteral("1,5"), QStringLiteral("x,y"), QStringLiteral("7"), QStringLiteral("x,y"),
                            QStringLiteral("2")};
        frmMain p(d, kutular);
        kutular.izleme = [&p] { return satirlar(*p.Izleme()); };
        p.Form_Load();
        p.show();
        DiyagramiBosalt(d.Nesneler);
        SekilEkle(d.Nesneler, sekil(BaslaDur, QStringLiteral("BAŞLA"), 1, 10));
        SekilEkle(d.Nesneler, sekil(Islem, QStringLiteral("t=0,5"), 2, 40));
        SekilEkle(d.Nesneler, sekil(Dongu, QStringLiteral("j=1,5,1"), 6, 70, 3));
        SekilEkle(d.Nesneler, sekil(VeriGirisi, QStringLiteral("a"), 4, 100));
        SekilEkle(d.Nesneler, sekil(Dongu, QStringLiteral("i=1,150,1"), 2, 130, 5));
        SekilEkle(d.Nesneler, sekil(Islem, QStringLiteral("t=t+0,5\r\nk=i+j"), 4, 160));
        SekilEkle(d.Nesneler, sekil(Cikti, QStringLiteral("t,a"), 7, 190));
        SekilEkle(d.Nesneler, sekil(BaslaDur, QStringLiteral("DUR"), -1, 220));
        d.SurekliMod = surekli;
        std::function<void()> adimla = [&] {
            if (!p.CalismaSuruyor())
                return;
            if (p.AdimBekleniyor())
                p.DebugToolDugmesi(Komut::AdimAt)->trigger();
            QMetaObject::invokeMethod(&p, adimla, Qt::QueuedConnection);
        };
        if (!surekli)
            QMetaObject::invokeMethod(&p, adimla, Qt::QueuedConnection);
        p.DebugToolDugmesi(Komut::Calistir)->trigger();
        kutular.gorulen.push_back(satirlar(*p.Izleme()));
        return kutular.gorulen;
    };
    const std::vector<QStringList> surekli = calistir(true);
    const std::vector<QStringList> adimli = calistir(false);
    QCOMPARE(surekli.size(), size_t(7));  // five input boxes, the output box, the end
    QCOMPARE(surekli, adimli);
    // The answer "x,y" leaves a's cell as the box before it showed it.
    QCOMPARE(surekli[2][0], QStringLiteral("a=1,500"));
    QCOMPARE(surekli[4][0], QStringLiteral("a=7"));
    QCOMPARE(surekli[6], (QStringList{QStringLiteral("a=2"), QStringLiteral("i=150"), QStringLiteral("j=5"),
                                      QStringLiteral("k=155"), QStringLiteral("t=375,500")}));
}

// F9 pressed while a box of a quick continuous run is open: the run waits before the very
// next shape. The quick part goes shape after shape on its own, and a box lets events through;
// the box stands inside a loop's body, where nothing else lets events through before the
// next shape.
void CalismaPenceresiTesti::kutudaAdimliyaGecenCalismaHemenBekler_data() {
    QTest::addColumn<int>("tip");
    QTest::newRow("girdi kutusu") << int(VeriGirisi);
    QTest::newRow("çıktı kutusu") << int(Cikti);
}
void CalismaPenceresiTesti::kutudaAdimliyaGecenCalismaHemenBekler() {
    QFETCH(int, tip);
    Durum d;
    KutuDiyaloglari kutular;
    kutular.cevaplar = {QStringLiteral("5")};
    frmMain p(d, kutular);
    kutular.izleme = [&p] {
        QTest::keyClick(&p, Qt::Key_F9);
        return QStringList();
    };
    p.Form_Load();
    p.show();
    DiyagramiBosalt(d.Nesneler);
    SekilEkle(d.Nesneler, sekil(BaslaDur, QStringLiteral("BAŞLA"), 1, 10));
    SekilEkle(d.Nesneler, sekil(Islem, QStringLiteral("x=0\r\ny=0"), 2, 40));
    SekilEkle(d.Nesneler, sekil(Dongu, QStringLiteral("i=1,20000,1"), 4, 70, 3));
    SekilEkle(d.Nesneler, sekil(Islem, QStringLiteral("x=i"), 2, 100));
    SekilEkle(d.Nesneler, sekil(Dongu, QStringLiteral("k=1,1,1"), 8, 130, 5));
    SekilEkle(d.Nesneler, sekil(tip, QStringLiteral("x"), 6, 160));
    SekilEkle(d.Nesneler, sekil(Islem, QStringLiteral("y=1"), 7, 190));
    SekilEkle(d.Nesneler, sekil(Islem, QStringLiteral("y=2"), 4, 220));
    SekilEkle(d.Nesneler, sekil(BaslaDur, QStringLiteral("DUR"), -1, 250));
    d.SurekliMod = true;
    std::vector<int16_t> bekleyenler;
    std::vector<QString> yler;
    std::function<void()> adimla = [&] {
        if (!p.CalismaSuruyor())
            return;
        if (p.AdimBekleniyor()) {
            bekleyenler.push_back(d.SeciliNesne);
            yler.push_back(d.Degiskenler.Deger(d.Degiskenler.Bul(QStringLiteral("y"))));
            p.DebugToolDugmesi(Komut::AdimAt)->trigger();
        }
        QMetaObject::invokeMethod(&p, adimla, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&p, adimla, Qt::QueuedConnection);
    p.DebugToolDugmesi(Komut::Calistir)->trigger();
    QVERIFY(!p.CalismaSuruyor());
    QVERIFY(bekleyenler.size() >= 2);
    QCOMPARE(bekleyenler[0], int16_t(6));
    QCOMPARE(yler[0], QStringLiteral("0"));
    QCOMPARE(bekleyenler[1], int16_t(7));
    QCOMPARE(yler[1], QStringLiteral("1"));
}

QTEST_MAIN(CalismaPenceresiTesti)
#include "test_calisma_penceresi.moc"
