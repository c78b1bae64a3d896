// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMain.h"

#include "PencereSunucusu.h"

#include "dil/FormDeposu.h"
#include "editor/Diyaloglar.h"
#include "editor/Tuval.h"
#include "model/Birimler.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "model/DosyaAdi.h"
#include "render/Gorunum.h"
#include "render/QPainterYuzeyi.h"
#include "render/Yazitipleri.h"
#include "shell/Klavye.h"
#include "shell/OturumDosyalari.h"
#include "shell/Renkler.h"
#include "shell/Simgeler.h"
#include "shell/Yerlesim.h"
#include "shell/frmEnvironment.h"
#include "shell/frmHelp.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>
#include <utility>

namespace orvanta {
namespace {

// One button of the command bar. Its place in kKomutlar plus one is its Komut number, so entries
// cannot be moved without changing the enum.
struct KomutTanimi {
    const char16_t *ipucu;  // nullptr for a separator
    // ikiDurumlu makes the button checkable, and basili is the look it starts with.
    bool ikiDurumlu;
    bool basili;
};

// In button order. Buttons 5, 10 and 15 are separators; 9, 16 and 17 keep a pressed look.
constexpr std::array<KomutTanimi, kKomutDugmesiSayisi> kKomutlar = {{
    {u"Dosya aç", false, false},
    {u"Dosya kaydet", false, false},
    {u"Çalışma alanını resim olarak kaydet", false, false},
    {u"Ekranı temizle", false, false},
    {nullptr, false, false},
    {u"Çalıştır", false, false},
    {u"Adımlı ilerle", false, false},
    {u"Durdur", false, false},
    {u"Sürekli çalışma modu", true, false},
    {nullptr, false, false},
    {u"Sola kaydır", false, false},
    {u"Sağa kaydır", false, false},
    {u"Yukarı kaydır", false, false},
    {u"Aşağı kaydır", false, false},
    {nullptr, false, false},
    {u"İfadeleri göster/gizle", true, true},
    {u"Kaynak kodu göster/gizle", true, false},
    {u"Hakkında", false, false},
}};

// Focus that lands on a scroll bar, by click or tab, goes on to the canvas.
class OdakIletici final : public QObject {
    Q_OBJECT

public:
    // The target is borrowed, not owned; it must live as long as the filter receives events.
    OdakIletici(QWidget *hedef, QObject *ust) : QObject(ust), hedef_(hedef) {}

    // Returning false lets the scroll bar handle its own event as well, so a click that brings the
    // focus still scrolls.
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::FocusIn)
            hedef_->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QWidget *hedef_;
};

// Qt sizes a window by its inside; the layout speaks of outer sizes.
void disBoyutla(QWidget *pencere, int disGenislik, int disYukseklik) {
    // The border is the outer size minus the inner one. With a frame of 816 by 639 around 800 by
    // 600, an outer size of 1000 by 700 asks for 984 by 661. Before the frame is known the border
    // is zero and the inner size equals the outer one.
    const QSize kenar = pencere->frameGeometry().size() - pencere->size();
    pencere->resize(std::max(1, disGenislik - kenar.width()), std::max(1, disYukseklik - kenar.height()));
}

// A top-level window's move() places its frame, as far as the frame is known yet.
void cerceveyeYerlestir(QWidget *pencere, const QRect &cerceve) {
    disBoyutla(pencere, cerceve.width(), cerceve.height());
    pencere->move(cerceve.topLeft());
}

// Frame thickness on the left, top, right and bottom. Moving or resizing a window does not change
// these, which is what lets CerceveIzleyici tell a new frame from an ordinary move.
QMargins cerceveKenarlari(const QWidget *pencere) {
    const QRect ic = pencere->geometry();
    const QRect dis = pencere->frameGeometry();
    return {ic.left() - dis.left(), ic.top() - dis.top(), dis.right() - ic.right(), dis.bottom() - ic.bottom()};
}

// A window manager frames a window some time after it is shown, and again each time it is
// shown after being hidden; the frame's size is known only then. This reports each window
// whose frame changed, so the companion windows can be placed against the real frames.
class CerceveIzleyici final : public QObject {
    Q_OBJECT

public:
    CerceveIzleyici(std::function<void()> degisti, QObject *ust) : QObject(ust), degisti_(std::move(degisti)) {}

    // The present margins are stored first, so the callback waits for a real change instead of
    // firing on the first event.
    void Izle(QWidget *pencere) {
        kenarlar_[pencere] = cerceveKenarlari(pencere);
        pencere->installEventFilter(this);
    }

    bool eventFilter(QObject *nesne, QEvent *olay) override {
        const auto t = olay->type();
        if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) {
            // The cast holds because Izle, which takes widgets, is what installs this filter.
            auto *pencere = static_cast<QWidget *>(nesne);
            const QMargins simdi = cerceveKenarlari(pencere);
            QMargins &once = kenarlar_[pencere];
            if (simdi != once) {
                // Must be stored before the callback. The callback moves and resizes these same
                // windows, which sends new events through this filter; with the margins already up
                // to date they compare equal and the recursion stops.
                once = simdi;
                degisti_();
            }
        }
        return false;
    }

private:
    std::function<void()> degisti_;
    std::map<QObject *, QMargins> kenarlar_;
};

// A new range, then the position 0 and the remembered one cut down to the range. Only the
// two positions count as changes, so each runs the bar's change handling when it differs.
void cubuguAyarla(QScrollBar *cubuk, int enFazla, int eskiKonum) {
    {
        // Lowering the maximum can cut the value down and signal a change; the blocker keeps that
        // one silent.
        const QSignalBlocker sessiz(cubuk);
        cubuk->setMaximum(enFazla);
    }
    cubuk->setValue(0);
    // A remembered position of 40 with a new maximum of 25 ends at 25. If the bar stood at 0 and
    // stays there, no change handling runs at all.
    cubuk->setValue(std::min(enFazla, eskiKonum));
}

// The command line as one path. Quotes are a shell's way of holding a blank; they are taken
// out unless the text as given already names a file, whose name may hold a quote itself.
QString komutSatiriYolu(const QStringList &komutSatiri) {
    // A path with blanks that arrived as several arguments is put together again: "my" and
    // "file.zev" become "my file.zev". Runs of several blanks between arguments come back as one.
    QString yol = komutSatiri.join(u' ');
    if (!QFileInfo::exists(yol))
        yol.remove(u'"');
    return yol;
}

constexpr int kAnaGenislikTwip = 11250;
// Room for a window manager's title bar before the frame is known.
constexpr int kBaslikPayi = 32;
constexpr int kAnaYukseklikTwip = 8685;

}  // namespace

// Leaves the companion windows, session and timer to Form_Load. Events can arrive before that, so
// the handlers that use these test them for null.
frmMain::frmMain(Durum &durum, Diyaloglar &diyaloglar, QStringList komutSatiri)
    : durum_(durum), diyaloglar_(diyaloglar), komutSatiri_(std::move(komutSatiri)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramSimgesi());
    yerlesimiKur();
    resize(TwiptenPiksele(kAnaGenislikTwip), TwiptenPiksele(kAnaYukseklikTwip));
}

frmMain::~frmMain() {
    // No frame change may reach a half-destroyed window while its children go.
    delete cerceveIzleyici_;
}

void frmMain::yerlesimiKur() {
    auto *orta = new QWidget(this);
    orta->setObjectName(QStringLiteral("frmMainIc"));
    setCentralWidget(orta);

    const auto cubukKur = [orta](const QString &ad, const QString &erisimAdi) {
        auto *cubuk = new QToolBar(orta);
        cubuk->setObjectName(ad);
        cubuk->setAccessibleName(erisimAdi);
        cubuk->setIconSize(QSize(20, 20));
        cubuk->setMovable(false);
        cubuk->setFloatable(false);
        cubuk->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return cubuk;
    };

    debugToolCubugu_ = cubukKur(QStringLiteral("DebugTool"), QStringLiteral("Komutlar"));
    for (int i = 0; i < kKomutDugmesiSayisi; ++i) {
        const KomutTanimi &k = kKomutlar[size_t(i)];
        const Komut dugme = Komut(i + 1);
        QAction *eylem = nullptr;
        if (!k.ipucu) {
            eylem = debugToolCubugu_->addSeparator();
        } else {
            const QString ipucu = QString::fromUtf16(k.ipucu);
            eylem = debugToolCubugu_->addAction(KomutSimgesi(dugme), ipucu);
            eylem->setToolTip(ipucu);
            eylem->setCheckable(k.ikiDurumlu);
            eylem->setChecked(k.basili);
            connect(eylem, &QAction::triggered, this, [this, dugme] { DebugTool_ButtonClick(dugme); });
        }
        eylem->setObjectName(QStringLiteral("DebugTool_%1").arg(int(dugme)));
        debugTool_[size_t(i)] = eylem;
    }
    // Step and stop have nothing to act on until a run starts.
    DebugToolDugmesi(Komut::AdimAt)->setEnabled(false);
    DebugToolDugmesi(Komut::Durdur)->setEnabled(false);

    toolbar1Cubugu_ = cubukKur(QStringLiteral("Toolbar1"), QStringLiteral("Şekiller"));
    for (int i = 0; i < kAracDugmesiSayisi; ++i) {
        const Arac dugme = Arac(i + 1);
        // The palette's tools are the shape kinds, after the select tool.
        const QString ipucu = i == SecimAraci ? QStringLiteral("Seç") : SekilTipiAdi(i);
        QAction *eylem = toolbar1Cubugu_->addAction(PaletSimgesi(dugme), ipucu);
        eylem->setToolTip(ipucu);
        eylem->setObjectName(QStringLiteral("Toolbar1_%1").arg(int(dugme)));
        eylem->setCheckable(true);
        connect(eylem, &QAction::triggered, this, [this, dugme] { Toolbar1_ButtonClick(dugme); });
        toolbar1_[size_t(i)] = eylem;
    }

    pEkran_ = new Tuval(orta);
    pEkran_->TusBasildi = [this](QKeyEvent *olay) {
        const TusBasimi tus = SanalTus(*olay);
        if (!tuvalTusu(tus.Kod, tus.Shift))
            Form_KeyDown(tus.Kod, tus.Shift);
    };
    duzenleyiciyiKur();
    erisimiKur();

    vScroll1_ = new QScrollBar(Qt::Vertical, pEkran_);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    vScroll1_->setAccessibleName(QStringLiteral("Dikey kaydırma"));
    vScroll1_->setRange(0, 0);
    hScroll1_ = new QScrollBar(Qt::Horizontal, pEkran_);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setAccessibleName(QStringLiteral("Yatay kaydırma"));
    hScroll1_->setRange(0, 0);
    command1_ = new QPushButton(pEkran_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAccessibleName(QStringLiteral("Yeniden konumla"));
    command1_->setToolTip(QStringLiteral("Yeniden konumla"));
    command1_->setFocusPolicy(Qt::NoFocus);
    connect(command1_, &QPushButton::clicked, this, [this] { Resetle(); });
    // One step per click, on an arrow or in the trough alike.
    vScroll1_->setPageStep(1);
    hScroll1_->setPageStep(1);
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    auto *odak = new OdakIletici(pEkran_, this);
    vScroll1_->installEventFilter(odak);
    hScroll1_->installEventFilter(odak);

    frame1_ = new QFrame(orta);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    label1_ = new QLabel(QStringLiteral("x..0"), frame1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral("y..0"), frame1_);
    label2_->setObjectName(QStringLiteral("Label2"));
    QFont etiket = SistemYazitipiOlustur(SistemYazitipi::Arial);
    etiket.setPointSizeF(8.25);
    for (QLabel *l : {label1_, label2_}) {
        l->setFont(etiket);
        // A darker grey than the described one on a light background (which it would not
        // reach 4.5:1 on), a lighter one on a dark style's.
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(IkincilYaziRengi(palette().color(QPalette::Window)).name()));
        l->adjustSize();
    }
    label1_->move(TwiptenPiksele(30), TwiptenPiksele(90));
    label2_->move(TwiptenPiksele(30), TwiptenPiksele(270));

    hizDugmesiniKur();

    txtSourceCode_ = new QPlainTextEdit(orta);
    txtSourceCode_->setObjectName(QStringLiteral("txtSourceCode"));
    txtSourceCode_->setReadOnly(true);
    txtSourceCode_->hide();
    kaynakKoduKutusunuKur();
    ciktiBolmesiniKur();
    denetimiKur();
}

void frmMain::Form_Load() {
    durum_.SurumMetni = SurumMetniOlustur();
    durum_.PencerelerGizli = false;
    ciktiYeriniOku();

    // At a large scale or font size the designed size may be more than the screen holds.
    if (const QScreen *ekran = screen()) {
        const QSize alan = ekran->availableGeometry().size() - QSize(kEkranKenarPayi, kEkranKenarPayi + kBaslikPayi);
        resize(size().boundedTo(alan));
    }
    frmEnvironment_ = new frmEnvironment(this);
    frmEnvironment_->TusIlet = [this](QKeyEvent *olay) { tusOlayi(olay); };
    frmEnvironment_->AnaPencereninAltinaYerles(frameGeometry());
    frmEnvironment_->show();

    frmWatch_ = new frmWatch(this);
    frmWatch_->TusIlet = [this](QKeyEvent *olay) { tusOlayi(olay); };
    frmWatch_->TabloyuBagla(&durum_.Degiskenler);
    frmWatch_->AnaPencereyeYanas(frameGeometry());
    frmWatch_->show();
    auto *izleyici = new CerceveIzleyici(
        [this] {
            if (!isMinimized())
                yanPencereleriYerlestir();
        },
        this);
    for (QWidget *pencere :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(frmEnvironment_), static_cast<QWidget *>(frmWatch_)})
        izleyici->Izle(pencere);
    cerceveIzleyici_ = izleyici;

    durum_.Olcek = 1;
    durum_.IfadeGoster = false;
    DiyagramiBosalt(durum_.Nesneler);
    DegiskenleriSifirla(durum_);
    yazitipleri_ = YazitipleriOlustur();

    Toolbar1_ButtonClick(Arac::Sec);

    oturum_ = std::make_unique<OturumDosyalari>();
    kurtarmaZamanlayici_ = new QTimer(this);
    kurtarmaZamanlayici_->setSingleShot(true);
    kurtarmaZamanlayici_->setInterval(1000);
    connect(kurtarmaZamanlayici_, &QTimer::timeout, this, [this] { kurtarmaYaz(); });
    gecmis_.Degisti = [this] {
        sonDuzenleme_ = QDateTime::currentDateTime();
        kurtarmaPlanla();
    };
    kurtarilacaklariBul();

    const QString arguman = komutSatiriYolu(komutSatiri_);
    if (arguman.right(4).compare(QStringLiteral(".zev"), Qt::CaseInsensitive) == 0) {
        // Work found from a crash is offered first, once the window is on screen; the file
        // waits for the answer.
        if (kurtarmaTeklifleri_.empty())
            komutSatirindakiDosyayiAc(arguman);
        else
            bekleyenDosya_ = arguman;
    }

    setWindowTitle(QStringLiteral("Orvanta ") + durum_.SurumMetni);
    DebugTool_ButtonClick(Komut::IfadeGoster);
    MesajYaz(QStringLiteral("Orvanta ") + durum_.SurumMetni);
}

void frmMain::komutSatirindakiDosyayiAc(const QString &yol) {
    // Only a file that was read counts as opened.
    if (!DosyaYukle(durum_.Nesneler, yol, gunlugeYazici()))
        return;
    acildi(yol);
    Resetle();
    HepsiniTekrarCiz();
    MesajYaz(QStringLiteral("Açılan Dosya : ") + GorunurMetin(yol));
}

void frmMain::MesajYaz(const QString &metin) {
    if (!frmEnvironment_) {
        // Logging before start-up shows the window creates it, hidden.
        frmEnvironment_ = new frmEnvironment(this);
        frmEnvironment_->TusIlet = [this](QKeyEvent *olay) { tusOlayi(olay); };
    }
    frmEnvironment_->MesajYaz(metin);
}

void frmMain::HepsiniTekrarCiz() { tamYenidenCiz(TuvalAyari(durum_), nullptr); }

void frmMain::tamYenidenCiz(const CizimAyari &ayar, Yuzey *resim) {
    // Pens are made for every redraw; the last set stays for shapes drawn between redraws.
    kalemler_ = KalemleriOlustur();
    QPainterYuzeyi tuval(pEkran_->Resim(), {}, &metinOnbellegi_);
    CizimOrtami ortam{durum_.Nesneler, ayar, kalemler_, tuval, resim};
    orvanta::HepsiniTekrarCiz(ortam, yazitipleri_);
    pEkran_->update();
    imleciCiz();
    pEkran_->ErisimiBildir();
    kaynakKodunuGuncelle();
    denetimiPlanla();
}

// Fits the scroll ranges to the shapes and the canvas size, then returns to the old scroll
// position as far as the new range allows.
void frmMain::Resetle() {
    // Read before anything else, since cubuguAyarla sends each bar through 0.
    const int eskiDikey = vScroll1_->value();
    const int eskiYatay = hScroll1_->value();
    // The limits are measured before the shapes are moved on the next line, and both bars use this
    // one measurement.
    const Sinirlar sinirlar = SekilSinirlari(durum_.Nesneler);
    SolUsteYasla(durum_.Nesneler);
    const int o = durum_.Olcek;
    cubuguAyarla(vScroll1_, DikeyEnFazla(sinirlar, o, pEkran_->height(), vScroll1_->width()), eskiDikey);
    cubuguAyarla(hScroll1_, YatayEnFazla(sinirlar, o, pEkran_->width(), hScroll1_->height()), eskiYatay);
    // Needed even though the change handlers redraw: they do not run when neither bar's value
    // changes.
    HepsiniTekrarCiz();
}

// Runs for user scrolling and for the positions set by cubuguAyarla alike. Handing the focus back
// to the canvas keeps the arrow keys from driving the bar.
void frmMain::VScroll1_Change() {
    DikeyKonumaGetir(durum_.Nesneler, vScroll1_->value());
    HepsiniTekrarCiz();
    pEkran_->setFocus(Qt::OtherFocusReason);
}

void frmMain::HScroll1_Change() {
    YatayKonumaGetir(durum_.Nesneler, hScroll1_->value());
    HepsiniTekrarCiz();
    pEkran_->setFocus(Qt::OtherFocusReason);
}

// istikamet 0 moves sideways and 1 up or down; yon -1 is left or up and 1 is right or down.
void frmMain::Shift_Object(int16_t istikamet, int16_t yon) {
    {
        // The inner block ends this edit step before the redraw begins.
        DuzenlemeAdimi adim(durum_, gecmis_);
        orvanta::Shift_Object(durum_.Nesneler, istikamet, yon);
    }
    HepsiniTekrarCiz();
}

void frmMain::DebugTool_ButtonClick(Komut komut) {
    durum_.AdimIstegi = false;
    // During a run only the run selects a shape: the one it stands at, kept for the pause
    // this press may bring (F9 in a continuous run).
    if (calismaSuruyor_ && durum_.SeciliNesne >= 0)
        calismaninSekli_ = durum_.SeciliNesne;
    durum_.SeciliNesne = -1;
    switch (komut) {
    case Komut::DosyaAc: dosyaAc(); break;
    case Komut::DosyaKaydet: dosyaKaydet(); break;
    case Komut::ResimKaydet: resimKaydet(); break;
    case Komut::Temizle: temizle(); break;
    case Komut::Calistir: calistir(); break;
    case Komut::AdimAt: durum_.AdimIstegi = true; break;
    case Komut::Durdur:
        // The run sees this at its next check and unwinds; until then the buttons stay off.
        durum_.Calisiyor = false;
        if (sunucu_)
            sunucu_->GeriAlmayiBirak();
        DugmeleriAyarla();
        HepsiniTekrarCiz();
        break;
    case Komut::SurekliMod: surekliModuDegistir(); break;
    case Komut::SolaKaydir: Shift_Object(0, -1); break;
    case Komut::SagaKaydir: Shift_Object(0, 1); break;
    case Komut::YukariKaydir: Shift_Object(1, -1); break;
    case Komut::AsagiKaydir: Shift_Object(1, 1); break;
    case Komut::IfadeGoster:
        durum_.IfadeGoster = !durum_.IfadeGoster;
        HepsiniTekrarCiz();
        break;
    case Komut::KaynakKodu: kaynakKodunuGosterGizle(); break;
    case Komut::Hakkinda: {
        frmHelp hakkinda(this, durum_.SurumMetni);
        diyaloglar_.Modal(hakkinda);
        break;
    }
    }
    basiliGorunumleriEsitle();
}
void frmMain::basiliGorunumleriEsitle() {
    // A click toggles its button's look itself, a key does not; the flags decide either way.
    DebugToolDugmesi(Komut::SurekliMod)->setChecked(durum_.SurekliMod);
    DebugToolDugmesi(Komut::IfadeGoster)->setChecked(durum_.IfadeGoster);
}

// Tool numbers start at 0 for select while buttons start at 1, so button 3 selects tool 2, which
// is also shape kind 2.
void frmMain::Toolbar1_ButtonClick(Arac arac) {
    durum_.SeciliArac = int(arac) - 1;
    // Clears all, then marks one. Clicking the tool already in use would toggle its look off, and
    // this puts it back on.
    for (QAction *eylem : toolbar1_)
        eylem->setChecked(false);
    Toolbar1Dugmesi(arac)->setChecked(true);
}

void frmMain::tusOlayi(QKeyEvent *olay) {
    const TusBasimi tus = SanalTus(*olay);
    Form_KeyDown(tus.Kod, tus.Shift);
}

void frmMain::keyPressEvent(QKeyEvent *olay) { tusOlayi(olay); }

void frmMain::closeEvent(QCloseEvent *olay) {
    if (CalismaSuruyor()) {
        // The run sees this at its next check and unwinds; the question comes after it.
        durum_.Calisiyor = false;
        kapanisBekliyor_ = true;
        if (sunucu_)
            sunucu_->GeriAlmayiBirak();
        olay->ignore();
        return;
    }
    if (!degisiklikleriSor()) {
        olay->ignore();
        return;
    }
    if (kurtarmaZamanlayici_)
        kurtarmaZamanlayici_->stop();
    if (oturum_)
        oturum_->Kapat();
    olay->accept();
    if (frmEnvironment_)
        frmEnvironment_->close();
    if (frmWatch_)
        frmWatch_->close();
    QCoreApplication::quit();
}

// Maximizing and restoring change where the companion windows belong, even apart from the new
// size. Minimizing also lands here, and Form_Resize ignores it.
void frmMain::changeEvent(QEvent *olay) {
    QMainWindow::changeEvent(olay);
    if (olay->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void frmMain::showEvent(QShowEvent *olay) {
    QMainWindow::showEvent(olay);
    // The outer frame is known only once the window is on screen; lay out against it then.
    QMetaObject::invokeMethod(
        this, [this] { Form_Resize(); }, Qt::QueuedConnection);
    // The recovery question stands over the window it is about, laid out.
    if (std::exchange(kurtarmaSorulacak_, false))
        QMetaObject::invokeMethod(
            this, [this] { kurtarmayiSor(); }, Qt::QueuedConnection);
}

void frmMain::resizeEvent(QResizeEvent *olay) {
    QMainWindow::resizeEvent(olay);
    Form_Resize();
}

void frmMain::moveEvent(QMoveEvent *olay) {
    QMainWindow::moveEvent(olay);
    // The companion windows go along, and stay in sight.
    if (!isMinimized())
        yanPencereleriYerlestir();
}

void frmMain::Form_Resize() {
    if (isMinimized())
        return;
    const int enAzYukseklik = TwiptenPiksele(2000);
    if (frameGeometry().height() < enAzYukseklik)
        disBoyutla(this, frameGeometry().width(), enAzYukseklik);
    ciktiBolmesiniBoyutla();

    const AnaYerlesim y = AnaPencereYerlesimi(centralWidget()->size(), debugToolCubugu_->sizeHint().width(),
                                              toolbar1Cubugu_->sizeHint().width(), hiz_->sizeHint());
    debugToolCubugu_->setGeometry(y.DebugTool);
    toolbar1Cubugu_->setGeometry(y.Toolbar1);
    pEkran_->setGeometry(y.pEkran);
    vScroll1_->setGeometry(y.VScroll1);
    hScroll1_->setGeometry(y.HScroll1);
    command1_->setGeometry(y.Command1);
    txtSourceCode_->setGeometry(y.txtSourceCode);
    frame1_->setGeometry(y.Frame1);
    hiz_->setGeometry(y.Hiz);

    yanPencereleriYerlestir();
    Resetle();
    HepsiniTekrarCiz();
}

void frmMain::yanPencereleriYerlestir() {
    if (!frmWatch_ || !frmEnvironment_)
        return;
    const QRect alan = screen() ? screen()->availableGeometry() : QRect();
    const YanPencereler y =
        YanPencereYerlesimi(frameGeometry(), height(), isMaximized(), frmWatch_->frameGeometry().size(),
                            frmEnvironment_->frameGeometry().size(), alan);
    cerceveyeYerlestir(frmWatch_, y.Izleme);
    cerceveyeYerlestir(frmEnvironment_, y.Gunluk);
    // Maximised they stand over the main window, and off the screen's room over it: on top.
    frmWatch_->raise();
    frmEnvironment_->raise();
}

}  // namespace orvanta

#include "frmMain.moc"
