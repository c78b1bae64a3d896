// SPDX-License-Identifier: GPL-3.0-or-later
// Breakpoints, the speed of continuous mode and the step back, driven by keys and clicks as a
// user gives them.
#include "AnaPencereOrtami.h"
#include "IzlemeSatirlari.h"
#include "SekilKur.h"
#include "app/Uygulama.h"
#include "model/Dosya.h"
#include "model/Olculer.h"
#include "render/Resim.h"
#include "render/ResimDisaAktarma.h"
#include "render/Sekiller.h"
#include "shell/OturumDosyalari.h"
#include "shell/Yerlesim.h"
#include "shell/frmEnvironment.h"
#include "watch/frmWatch.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

using namespace orvanta;

namespace {

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF without its creation time, which is all that tells two writes of one drawing apart.
QByteArray zamansiz(QByteArray pdf) {
    const qsizetype bas = pdf.indexOf("/CreationDate");
    if (bas >= 0)
        pdf.remove(bas, pdf.indexOf(')', bas) + 1 - bas);
    return pdf;
}

// BAŞLA, a loop of three rounds over t=i, DUR.
std::vector<Nesne> donguDiyagrami(const QString &dongu = QStringLiteral("i=1,3,1")) {
    return {SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Dongu, 10, 40, dongu, 3, 2),
            SekilKur(Islem, 10, 70, QStringLiteral("t=i"), 1), SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR"))};
}

// The centre of shape i's breakpoint dot on the canvas at zoom 1.
QPoint kesmeNoktasi(const Nesne &n) { return {n.X - 6, n.Y + 5}; }

// What the window showed whenever the run waited for a step.
struct Durak {
    int16_t secili;
    QStringList izleme;
    bool isaretli;  // the shape filled with the highlight colour
    bool operator==(const Durak &) const = default;
};

bool dolu(const Ortam &o, int i) {
    const Nesne &n = o.n(i);
    return o.pencere.Ekran()->Resim().pixel(n.X + 15, n.Y + 3) == qRgb(255, 0, 0);
}

// Runs the diagram (F5) and records every step wait; tus gives the key pressed at the wait
// that has just been recorded, by how many were recorded.
std::vector<Durak> duraklariKaydet(Ortam &o, const std::function<Qt::Key(size_t)> &tus) {
    std::vector<Durak> duraklar;
    std::function<void()> bekle = [&] {
        if (!o.pencere.CalismaSuruyor())
            return;
        if (o.pencere.AdimBekleniyor()) {
            const int16_t s = o.durum.SeciliNesne;
            duraklar.push_back({s, IzlemeSatirlari(*o.pencere.Izleme()), dolu(o, s)});
            o.tus(tus(duraklar.size()));
        }
        QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    o.tus(Qt::Key_F5);
    return duraklar;
}

}  // namespace

class KesmeHizTesti : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UygulamayiTanit(*qApp);
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void init() { QSettings().clear(); }

    void kesmeNoktasiHerTurdaDurur();
    void uzunDongudenSonraDurur();
    void isaretYaziyiOrtmezResmeGirmez();
    void kesmeNoktalariAcmaVeTemizlemeyleGider();
    void kesmeNoktalariKurtarmaKopyasindaKalir();
    void hizBesSekilBirSaniyede();
    void hizdaDurdurmaVeF9HemenEtkiler();
    void hizAyariKalir();
    void hizDugmesiCubuklaraDokunmaz();
    void herAdimdanGeriVeIleri();
    void surekliKosudanSonraGeri();
    void geriAdimlaDurdurmaBirlikte();
};

// A breakpoint on the loop's body, set with a click and F7; a continuous run stops there at
// every round, in step mode: F8 steps on to the loop, F9 runs on to the next round.
void KesmeHizTesti::kesmeNoktasiHerTurdaDurur() {
    Ortam o;
    o.diyagram(donguDiyagrami());
    o.tikla(o.orta(2));
    QCOMPARE(o.durum.SeciliNesne, int16_t(2));
    o.tus(Qt::Key_F7);
    QVERIFY(o.n(2).KesmeNoktasi);
    QCOMPARE(o.pencere.Ekran()->Resim().pixel(kesmeNoktasi(o.n(2))), qRgb(255, 0, 0));
    o.tus(Qt::Key_F9);
    QVERIFY(o.durum.SurekliMod);

    std::vector<Durak> duraklar = duraklariKaydet(o, [](size_t n) { return n == 1 ? Qt::Key_F8 : Qt::Key_F9; });

    QVERIFY(!o.pencere.CalismaSuruyor());
    const std::vector<Durak> beklenen = {
        {2, {QStringLiteral("i=1")}, true},
        {1, {QStringLiteral("i=1"), QStringLiteral("t=1")}, true},  // F8: step mode goes on
        {2, {QStringLiteral("i=2"), QStringLiteral("t=1")}, true},
        {2, {QStringLiteral("i=3"), QStringLiteral("t=2")}, true},
    };
    QCOMPARE(duraklar, beklenen);
    const QString gunluk = o.pencere.Gunluk()->Metin();
    QVERIFY(gunluk.startsWith(QStringLiteral(">> Program akışı bitti...\r\n")));
    QCOMPARE(gunluk.count(QStringLiteral("Kesme noktasında durdu")), 3);
    QVERIFY(o.durum.SurekliMod);  // the last F9 ran it on to the end
    QVERIFY(o.n(2).KesmeNoktasi);

    // F7 again clears it; the next continuous run goes through without a stop. The link that
    // runs up beside the body stays in sight beside the mark.
    const QPoint bag(o.n(2).X - kDonusPayi, o.n(2).Y + kSekilYariYuksekligi);
    QCOMPARE(o.pencere.Ekran()->Resim().pixel(bag), qRgb(0, 0, 0));
    o.tikla(o.orta(2));
    o.tus(Qt::Key_F7);
    QVERIFY(!o.n(2).KesmeNoktasi);
    QCOMPARE(o.pencere.Ekran()->Resim().pixel(kesmeNoktasi(o.n(2))), qRgb(255, 255, 255));
    QCOMPARE(o.pencere.Ekran()->Resim().pixel(bag), qRgb(0, 0, 0));
    duraklar = duraklariKaydet(o, [](size_t) { return Qt::Key_F9; });
    QVERIFY(duraklar.empty());
    QCOMPARE(IzlemeSatirlari(*o.pencere.Izleme()), (QStringList{QStringLiteral("i=3"), QStringLiteral("t=3")}));
}

// After a long quick loop, whose shapes a run at full speed may take by themselves, the run
// still stops at the breakpoint that follows it, with the watch as it stands there.
void KesmeHizTesti::uzunDongudenSonraDurur() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
                SekilKur(Dongu, 10, 40, QStringLiteral("j=1,20000,1"), 3, 2), SekilKur(Islem, 120, 40, "a=j", 1),
                SekilKur(Islem, 10, 70, "b=a+1", 4), SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR"))});
    o.tikla(o.orta(3));
    o.tus(Qt::Key_F7);
    o.tus(Qt::Key_F9);
    const std::vector<Durak> duraklar = duraklariKaydet(o, [](size_t) { return Qt::Key_F9; });
    const std::vector<Durak> beklenen = {{3, {QStringLiteral("a=20000"), QStringLiteral("j=20000")}, true}};
    QCOMPARE(duraklar, beklenen);
    QCOMPARE(IzlemeSatirlari(*o.pencere.Izleme()),
             (QStringList{QStringLiteral("a=20000"), QStringLiteral("b=20001"), QStringLiteral("j=20000")}));
}

// The mark lies beside each shape: every pixel of the shapes and their texts stays as it was,
// also on the highlighted shape. The pictures (EMF from the window, PNG, SVG, PDF) never
// show it.
void KesmeHizTesti::isaretYaziyiOrtmezResmeGirmez() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 120, 10, QStringLiteral("BAŞLA"), 1),
                SekilKur(VeriGirisi, 120, 40, QStringLiteral("a,b"), 2),
                SekilKur(Islem, 120, 70, QStringLiteral("x=a+b\r\ny=x*2"), 3),
                SekilKur(Dongu, 120, 115, QStringLiteral("i=1,10,1"), 5, 4),
                SekilKur(Karar, 10, 145, QStringLiteral("x>y"), 3, 3),
                SekilKur(Cikti, 120, 145, QStringLiteral("'x',x"), 6),
                SekilKur(BaslaDur, 120, 175, QStringLiteral("DUR"))});
    o.durum.SeciliNesne = 2;
    o.pencere.HepsiniTekrarCiz();
    const QImage once = o.pencere.Ekran()->Resim().copy();
    // The same names in two folders: an SVG's title is its file's name.
    QTemporaryDir onceKlasoru, sonraKlasoru;
    const auto resimler = [&](const QTemporaryDir &gecici) {
        const QString emf = gecici.filePath(QStringLiteral("resim.emf"));
        const QString svg = gecici.filePath(QStringLiteral("resim.svg"));
        o.pencere.ResmiKaydet(emf);
        DiyagramVektorResmiYaz(o.durum.Nesneler, svg, VektorBicimi::Svg, 2, o.pencere.Yazitipleri(), {});
        const QString pdf = gecici.filePath(QStringLiteral("resim.pdf"));
        DiyagramVektorResmiYaz(o.durum.Nesneler, pdf, VektorBicimi::Pdf, 1, o.pencere.Yazitipleri(), {});
        const QImage png = DiyagramResmi(o.durum.Nesneler, 1, o.pencere.Yazitipleri());
        return std::tuple{oku(emf), oku(svg), png, zamansiz(oku(pdf))};
    };
    const auto resimOnce = resimler(onceKlasoru);

    for (int i = 0; i < SekilSayisi(o.durum.Nesneler); ++i)
        o.durum.Nesneler[size_t(i)].KesmeNoktasi = true;
    o.durum.SeciliNesne = 2;
    o.pencere.HepsiniTekrarCiz();
    const QImage sonra = o.pencere.Ekran()->Resim();
    for (int i = 0; i < SekilSayisi(o.durum.Nesneler); ++i) {
        const Nesne &n = o.n(i);
        QCOMPARE(sonra.pixel(kesmeNoktasi(n)), qRgb(255, 0, 0));
        const QRect kutu(n.X, n.Y, kSekilGenisligi + 1, SekilYuksekligi(n) + 1);
        QCOMPARE(sonra.copy(kutu), once.copy(kutu));
    }
    QVERIFY(sonra != once);

    const auto resimSonra = resimler(sonraKlasoru);
    QVERIFY(!std::get<0>(resimSonra).isEmpty());
    QCOMPARE(std::get<0>(resimSonra), std::get<0>(resimOnce));
    QCOMPARE(std::get<1>(resimSonra), std::get<1>(resimOnce));
    QCOMPARE(std::get<2>(resimSonra), std::get<2>(resimOnce));
    QCOMPARE(std::get<3>(resimSonra), std::get<3>(resimOnce));
    // The canvas shows them again after the picture.
    QCOMPARE(o.pencere.Ekran()->Resim().pixel(kesmeNoktasi(o.n(0))), qRgb(255, 0, 0));
}

// Open and clear start without breakpoints (an undone clear brings the shapes back without
// them too), and a save writes the file as it was.
void KesmeHizTesti::kesmeNoktalariAcmaVeTemizlemeyleGider() {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("dongu.zev"));
    Ortam o({QStringLiteral("Evet"), yol, yol});
    o.diyagram(donguDiyagrami());
    const QByteArray isaretsiz = DiyagramBaytlari(o.durum.Nesneler, o.durum.SurumMetni);
    o.tikla(o.orta(2));
    o.tus(Qt::Key_F7);
    QVERIFY(o.n(2).KesmeNoktasi);

    o.tus(Qt::Key_Delete, Qt::ControlModifier);  // Evet
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
    o.tus(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 4);
    QVERIFY(!o.n(2).KesmeNoktasi);

    o.tikla(o.orta(2));
    o.tus(Qt::Key_F7);
    o.tus(Qt::Key_S, Qt::ControlModifier);  // to yol
    QCOMPARE(oku(yol), isaretsiz);
    QVERIFY(o.n(2).KesmeNoktasi);
    o.tus(Qt::Key_O, Qt::ControlModifier);  // no question: the work is saved; from yol
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!o.n(i).KesmeNoktasi);
}

// The breakpoints of unsaved work are in the recovery copy's note, not in the copy; after a
// crash they come back with the work. A copy with a note from before breakpoints opens as ever.
void KesmeHizTesti::kesmeNoktalariKurtarmaKopyasindaKalir() {
    QDir(OturumDosyalari::VarsayilanKok()).removeRecursively();
    const QString eski =
        QDir(OturumDosyalari::VarsayilanKok()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QByteArray kopya;
    {
        Ortam o;
        o.yerlestir(2, {30, 15});  // an edit: the work is unsaved
        o.yerlestir(4, {30, 45});
        o.tikla(o.orta(1));
        o.tus(Qt::Key_F7);
        const QString not_ = o.pencere.Oturum()->Klasor() + QStringLiteral("/kurtarma.bilgi");
        QTRY_VERIFY_WITH_TIMEOUT(oku(not_).contains("\nkesme 1\n"), 5000);
        kopya = oku(o.pencere.Oturum()->KurtarmaDosyasi());
        Nesneler isaretsiz = o.durum.Nesneler;
        isaretsiz[1].KesmeNoktasi = false;
        QCOMPARE(kopya, DiyagramBaytlari(isaretsiz, o.durum.SurumMetni));
        // The session as a crash would leave it: the files without a live lock.
        QDir().mkpath(eski);
        QVERIFY(QFile::copy(o.pencere.Oturum()->KurtarmaDosyasi(), eski + QStringLiteral("/kurtarma.zev")));
        QVERIFY(QFile::copy(not_, eski + QStringLiteral("/kurtarma.bilgi")));
    }
    {
        Ortam o({QStringLiteral("Evet")});
        QCOMPARE(SekilSayisi(o.durum.Nesneler), 2);
        QVERIFY(!o.n(0).KesmeNoktasi);
        QVERIFY(o.n(1).KesmeNoktasi);
        QCOMPARE(o.pencere.Ekran()->Resim().pixel(kesmeNoktasi(o.n(1))), qRgb(255, 0, 0));
    }
    // A note without the line, and one naming shapes the copy does not have.
    for (const QByteArray &satir : {QByteArray("duzenleme 2024-02-29T09:05:00.000Z\n"), QByteArray("kesme 7 -1 x\n")}) {
        QDir().mkpath(eski);
        QFile z(eski + QStringLiteral("/kurtarma.zev"));
        QVERIFY(z.open(QIODevice::WriteOnly));
        z.write(kopya);
        z.close();
        QFile b(eski + QStringLiteral("/kurtarma.bilgi"));
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write(satir);
        b.close();
        Ortam o({QStringLiteral("Evet")});
        QCOMPARE(SekilSayisi(o.durum.Nesneler), 2);
        QVERIFY(!o.n(0).KesmeNoktasi);
        QVERIFY(!o.n(1).KesmeNoktasi);
        o.durum.KaydedilmemisDegisiklik = false;  // no question at the end
    }
}

namespace {

// BAŞLA, four assignments, DUR: five shapes that a run shows.
std::vector<Nesne> dogrusalDiyagram() {
    return {SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
            SekilKur(Islem, 10, 40, "a=1", 2),
            SekilKur(Islem, 10, 70, "b=a+1", 3),
            SekilKur(Islem, 10, 100, "c=b+1", 4),
            SekilKur(Islem, 10, 130, "d=c+1", 5),
            SekilKur(BaslaDur, 10, 160, QStringLiteral("DUR"))};
}

// The speed chosen as a user does: a click on the button (or Ctrl+F9) opens its menu, the
// arrow keys go down to the speed and Enter takes it.
void hizSec(Ortam &o, int hiz, bool tusla = false) {
    bool secildi = false;
    QTimer::singleShot(0, &o.pencere, [hiz, &secildi] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        for (int i = 0; i <= hiz; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        secildi = true;
    });
    if (tusla)
        o.tus(Qt::Key_F9, Qt::ControlModifier);
    else
        QTest::mouseClick(o.pencere.HizDugmesi(), Qt::LeftButton);
    QTRY_VERIFY(secildi);
}

}  // namespace

// At five shapes a second the five shapes of the run take about a second; each is
// highlighted, with the watch showing exactly what the earlier shapes did, while it waits.
void KesmeHizTesti::hizBesSekilBirSaniyede() {
    Ortam o;
    QCOMPARE(o.pencere.HizDugmesi()->accessibleName(), QStringLiteral("Hız"));
    QCOMPARE(o.pencere.HizDugmesi()->toolTip(), QStringLiteral("Hız: En hızlı"));
    hizSec(o, 5);
    QCOMPARE(o.pencere.CalismaHizi(), 5);
    QCOMPARE(o.pencere.HizDugmesi()->toolTip(), QStringLiteral("Hız: 5 şekil/sn"));
    o.diyagram(dogrusalDiyagram());
    o.tus(Qt::Key_F9);

    std::vector<Durak> gorulen;
    QTimer bakici;
    bakici.setInterval(20);
    QObject::connect(&bakici, &QTimer::timeout, [&] {
        const int16_t s = o.durum.SeciliNesne;
        if (o.pencere.CalismaSuruyor() && s > 0 && (gorulen.empty() || gorulen.back().secili != s))
            gorulen.push_back({s, IzlemeSatirlari(*o.pencere.Izleme()), dolu(o, s)});
    });
    bakici.start();
    QElapsedTimer sure;
    sure.start();
    o.tus(Qt::Key_F5);
    const qint64 ms = sure.elapsed();
    bakici.stop();

    QVERIFY2(ms >= 950 && ms < 3000, qPrintable(QString::number(ms)));
    const std::vector<Durak> beklenen = {
        {1, {}, true},
        {2, {QStringLiteral("a=1")}, true},
        {3, {QStringLiteral("a=1"), QStringLiteral("b=2")}, true},
        {4, {QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3")}, true},
        {5, {QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3"), QStringLiteral("d=4")}, true},
    };
    QCOMPARE(gorulen, beklenen);
    QVERIFY(o.pencere.Gunluk()->Metin().startsWith(QStringLiteral(">> Program akışı bitti...\r\n")));
}

// A shape held at one a second: Ctrl+F2 ends the run at once, F9 turns to step mode at once
// and F9 again runs on at the pace.
void KesmeHizTesti::hizdaDurdurmaVeF9HemenEtkiler() {
    Ortam o;
    hizSec(o, 1);
    o.diyagram(donguDiyagrami(QStringLiteral("i=1,1000,1")));
    o.tus(Qt::Key_F9);

    QElapsedTimer sure;
    QTimer::singleShot(300, &o.pencere, [&] { o.tus(Qt::Key_F2, Qt::ControlModifier); });
    sure.start();
    o.tus(Qt::Key_F5);
    const qint64 durdurma = sure.elapsed();
    QVERIFY2(durdurma >= 300 && durdurma < 800, qPrintable(QString::number(durdurma)));
    QVERIFY(!o.pencere.CalismaSuruyor());

    qint64 adimli = -1;
    QTimer::singleShot(300, &o.pencere, [&] {
        o.tus(Qt::Key_F9);
        const std::function<void()> bekle = [&] {
            if (!o.pencere.AdimBekleniyor()) {
                QTimer::singleShot(5, &o.pencere, bekle);
                return;
            }
            adimli = sure.elapsed();
            o.tus(Qt::Key_F2, Qt::ControlModifier);
        };
        bekle();
    });
    sure.start();
    o.tus(Qt::Key_F5);
    QVERIFY2(adimli >= 300 && adimli < 800, qPrintable(QString::number(adimli)));
    QVERIFY(!o.durum.SurekliMod);
    QCOMPARE(IzlemeSatirlari(*o.pencere.Izleme()), QStringList{});  // the loop, the first shape, had not run
}

// The speed is the user's: a window made afterwards starts with it.
void KesmeHizTesti::hizAyariKalir() {
    {
        Ortam o;
        hizSec(o, 12);
        QCOMPARE(o.pencere.CalismaHizi(), 12);
    }
    Ortam o;
    QCOMPARE(o.pencere.CalismaHizi(), 12);
    QCOMPARE(o.pencere.HizDugmesi()->accessibleDescription(), QStringLiteral("12 şekil/sn"));
    QVERIFY(o.pencere.HizDugmesi()->menu()->actions().at(12)->isChecked());
    hizSec(o, 0, true);
    QCOMPARE(o.pencere.CalismaHizi(), 0);
    QVERIFY(!o.durum.SurekliMod);  // Ctrl+F9 is not F9
}

// At the designed size and a wide one the button sits in the top strip between the palette
// and the coordinate box; the toolbars stay where they are without it.
void KesmeHizTesti::hizDugmesiCubuklaraDokunmaz() {
    Ortam o;
    for (const QSize boyut : {o.pencere.size(), QSize(1200, 800)}) {
        o.pencere.resize(boyut);
        QCoreApplication::processEvents();
        const QWidget *palet = o.pencere.findChild<QWidget *>(QStringLiteral("Toolbar1"));
        const QWidget *koordinat = o.pencere.findChild<QWidget *>(QStringLiteral("Frame1"));
        const QRect hiz = o.pencere.HizDugmesi()->geometry();
        const AnaYerlesim y = AnaPencereYerlesimi(
            o.pencere.centralWidget()->size(),
            o.pencere.findChild<QWidget *>(QStringLiteral("DebugTool"))->sizeHint().width(), palet->sizeHint().width());
        QCOMPARE(palet->geometry(), y.Toolbar1);
        QVERIFY(hiz.left() > palet->geometry().right());
        QVERIFY(hiz.right() < koordinat->geometry().left());
        QVERIFY(hiz.top() >= 0 && hiz.bottom() < y.pEkran.top());
        QVERIFY(o.pencere.HizDugmesi()->isVisible());
    }
}

namespace {

// An input, a loop of two rounds over an assignment, a decision, its two outputs and an
// assignment after them.
std::vector<Nesne> karisikDiyagram() {
    return {SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
            SekilKur(VeriGirisi, 10, 40, QStringLiteral("n"), 2),
            SekilKur(Dongu, 10, 70, QStringLiteral("i=1,2,1"), 4, 3),
            SekilKur(Islem, 120, 70, QStringLiteral("t=i*n"), 2),
            SekilKur(Karar, 10, 100, QStringLiteral("t>3"), 5, 6),
            SekilKur(Cikti, 10, 130, QStringLiteral("'büyük',t"), 7),
            SekilKur(Cikti, 120, 130, QStringLiteral("'küçük',t"), 7),
            SekilKur(Islem, 10, 160, QStringLiteral("s=t+1"), 8),
            SekilKur(BaslaDur, 10, 190, QStringLiteral("DUR"))};
}

// What the window showed while the run waited for a step.
struct GeriDurak {
    int16_t secili;
    QStringList izleme;
    std::vector<int16_t> donguYigini;
    QString ciktilar;
    bool operator==(const GeriDurak &) const = default;
};

GeriDurak durak(Ortam &o) {
    return {o.durum.SeciliNesne, IzlemeSatirlari(*o.pencere.Izleme()), o.durum.DonguYigini,
            o.pencere.Ciktilar()->toPlainText()};
}

// Runs the diagram in step mode; at each wait eylem gets the state and presses the keys. A
// run that waits more often than it should is stopped.
void adimAdimCalistir(Ortam &o, const std::function<void(const GeriDurak &)> &eylem) {
    int sayi = 0;
    std::function<void()> bekle = [&] {
        if (!o.pencere.CalismaSuruyor())
            return;
        // A wait the run is leaving already (stopped) is not counted.
        if (o.pencere.AdimBekleniyor() && o.durum.Calisiyor) {
            if (++sayi > 100)
                o.tus(Qt::Key_F2, Qt::ControlModifier);
            else
                eylem(durak(o));
        }
        QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    o.tus(Qt::Key_F5);
    QVERIFY(!o.pencere.CalismaSuruyor());
    QVERIFY(sayi <= 100);
}

// The log's lines a run added, without those of the step backs.
QStringList eklenenGunluk(const Ortam &o, const QString &once) {
    QString metin = o.pencere.Gunluk()->Metin();
    metin.chop(once.size());
    QStringList satirlar = metin.split(QStringLiteral("\r\n"));
    satirlar.removeIf([](const QString &s) { return s.contains(QStringLiteral("Bir adım geri alındı")); });
    return satirlar;
}

}  // namespace

// Going forward, every wait is recorded. Then the same run again: at every wait Shift+F8
// brings back the wait before (at the first nothing happens) and F8 the wait itself, over the
// input without a question; the run ends as it did, its log with only the step backs added.
void KesmeHizTesti::herAdimdanGeriVeIleri() {
    std::vector<GeriDurak> ileri;
    QStringList ilkGunluk;
    {
        Ortam o({QStringLiteral("2")});
        o.diyagram(karisikDiyagram());
        const QString once = o.pencere.Gunluk()->Metin();
        adimAdimCalistir(o, [&](const GeriDurak &d) {
            ileri.push_back(d);
            o.tus(Qt::Key_F8);
        });
        ilkGunluk = eklenenGunluk(o, once);
        QCOMPARE(o.soruSayisi(QStringLiteral("Tamam")), 1);
    }
    // The input, the loop, its body and the round twice, the decision, an output, the last
    // assignment, the end.
    QCOMPARE(ileri.size(), size_t(10));
    QCOMPARE(ileri[0].secili, int16_t(1));
    QCOMPARE(ileri[1].izleme, QStringList{QStringLiteral("n=2")});
    QCOMPARE(ileri[2].donguYigini, (std::vector<int16_t>{2, 0}));
    QCOMPARE(ileri[3].secili, int16_t(2));
    QCOMPARE(ileri[9].ciktilar, QStringLiteral("› 2\nbüyük, 4"));

    // A question asked again would be answered otherwise.
    QStringList yanitlar(20, QStringLiteral("7"));
    yanitlar.prepend(QStringLiteral("2"));
    Ortam o(yanitlar);
    o.diyagram(karisikDiyagram());
    const QString once = o.pencere.Gunluk()->Metin();
    enum class Asama { Ileri, Geride, Yeniden } asama = Asama::Ileri;
    std::vector<GeriDurak> ikinci, geri, yeniden;
    GeriDurak ilkteGeri;
    adimAdimCalistir(o, [&](const GeriDurak &d) {
        switch (asama) {
        case Asama::Ileri:
            ikinci.push_back(d);
            o.tus(Qt::Key_F8, Qt::ShiftModifier);
            if (ikinci.size() == 1) {
                // The first step: nothing to go back to, the run waits as it was.
                ilkteGeri = o.pencere.AdimBekleniyor() ? durak(o) : GeriDurak{};
                o.tus(Qt::Key_F8);
            } else
                asama = Asama::Geride;
            break;
        case Asama::Geride:
            geri.push_back(d);
            asama = Asama::Yeniden;
            o.tus(Qt::Key_F8);
            break;
        case Asama::Yeniden:
            yeniden.push_back(d);
            asama = Asama::Ileri;
            o.tus(Qt::Key_F8);
            break;
        }
    });
    QCOMPARE(ikinci, ileri);
    QCOMPARE(ilkteGeri, ileri[0]);
    QCOMPARE(geri, std::vector<GeriDurak>(ileri.begin(), ileri.end() - 1));
    QCOMPARE(yeniden, std::vector<GeriDurak>(ileri.begin() + 1, ileri.end()));
    QCOMPARE(o.soruSayisi(QStringLiteral("Girdi")), 1);
    // The output's box once going forward and once forward again after the step back over
    // it; never while the run is run again.
    QCOMPARE(o.soruSayisi(QStringLiteral("Tamam")), 2);
    QCOMPARE(eklenenGunluk(o, once), ilkGunluk);
    QCOMPARE(o.pencere.Gunluk()->Metin().count(QStringLiteral("Bir adım geri alındı")), int(ileri.size()) - 1);
}

// A continuous run of a long quick loop, whose shapes and rounds the run takes largely by
// itself, switched to step mode by F9 midway: a step forward and one back land where the run
// stood, the loop's variable as it was.
void KesmeHizTesti::surekliKosudanSonraGeri() {
    Ortam o;
    o.diyagram({SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
                SekilKur(Dongu, 10, 40, QStringLiteral("j=1,2000000,1"), 3, 2), SekilKur(Islem, 120, 40, "a=j", 1),
                SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR"))});
    o.tus(Qt::Key_F9);
    QVERIFY(o.durum.SurekliMod);
    std::vector<GeriDurak> duraklar;
    bool durduruldu = false;
    std::function<void()> bekle = [&] {
        if (!o.pencere.CalismaSuruyor())
            return;
        if (!durduruldu) {
            durduruldu = true;
            o.tus(Qt::Key_F9);  // step mode at the next shape
        } else if (o.pencere.AdimBekleniyor()) {
            duraklar.push_back(durak(o));
            if (duraklar.size() == 1)
                o.tus(Qt::Key_F8);
            else if (duraklar.size() == 2)
                o.tus(Qt::Key_F8, Qt::ShiftModifier);
            else
                o.tus(Qt::Key_F2, Qt::ControlModifier);
        }
        QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&o.pencere, bekle, Qt::QueuedConnection);
    o.tus(Qt::Key_F5);
    QCOMPARE(duraklar.size(), size_t(3));
    // F9 midway leaves no shape selected at that first wait; the step back shows the shape
    // the run stands at, the body, its variable one behind the loop's.
    QCOMPARE(duraklar[0].secili, int16_t(-1));
    QCOMPARE(duraklar[2].secili, int16_t(2));
    duraklar[2].secili = -1;
    QCOMPARE(duraklar[2], duraklar[0]);
    const QStringList izleme = duraklar[0].izleme;
    QCOMPARE(izleme.size(), 2);
    QCOMPARE(izleme[0].mid(2).toInt() + 1, izleme[1].mid(2).toInt());
    QVERIFY(izleme[1] != QStringLiteral("j=2000000"));  // midway
    QVERIFY(duraklar[1].izleme != izleme);
}

// Shift+F8 and Ctrl+F2 in one batch of events: the stop wins, the run ends there.
void KesmeHizTesti::geriAdimlaDurdurmaBirlikte() {
    Ortam o({QStringLiteral("2")});
    o.diyagram(karisikDiyagram());
    int duraklar = 0;
    adimAdimCalistir(o, [&](const GeriDurak &) {
        if (++duraklar < 3) {
            o.tus(Qt::Key_F8);
        } else if (duraklar == 3) {
            QCoreApplication::postEvent(o.tuval(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F8, Qt::ShiftModifier));
            QCoreApplication::postEvent(o.tuval(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::ControlModifier));
        } else {
            o.tus(Qt::Key_F2, Qt::ControlModifier);
        }
    });
    QCOMPARE(duraklar, 3);
}

QTEST_MAIN(KesmeHizTesti)
#include "test_kesme_hiz.moc"
