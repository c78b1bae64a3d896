#include "shell/frmMain.h"

#include "editor/Diyaloglar.h"
#include "editor/Tuval.h"
#include "model/Birimler.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "render/Gorunum.h"
#include "render/QPainterYuzeyi.h"
#include "shell/Klavye.h"
#include "shell/Simgeler.h"
#include "shell/frmEnvironment.h"
#include "shell/frmHelp.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>

namespace orvanta {
namespace {

struct KomutDugmesi {
    const char16_t *ipucu;  // nullptr for a separator
    bool ikiDurumlu;
    bool basili;
};

// Buttons 5, 10 and 15 are separators; 9, 16 and 17 keep a pressed look.
constexpr std::array<KomutDugmesi, 18> kKomutlar = {{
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

constexpr std::array<const char16_t *, 7> kPaletIpuclari = {
    u"Seç", u"Başla / Dur", u"Veri girişi", u"İşlem", u"Döngü", u"Karar", u"Çıktı",
};

// Focus that lands on a scroll bar, by click or tab, goes on to the canvas.
class OdakIletici final : public QObject {
public:
    OdakIletici(QWidget *hedef, QObject *ust) : QObject(ust), hedef_(hedef) {}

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
    const QSize kenar = pencere->frameGeometry().size() - pencere->size();
    pencere->resize(std::max(1, disGenislik - kenar.width()), std::max(1, disYukseklik - kenar.height()));
}

// A new range, then the position 0 and the remembered one cut down to the range. Only the
// two positions count as changes, so each runs the bar's change handling when it differs.
void cubuguAyarla(QScrollBar *cubuk, int enFazla, int eskiKonum) {
    {
        const QSignalBlocker sessiz(cubuk);
        cubuk->setMaximum(enFazla);
    }
    cubuk->setValue(0);
    cubuk->setValue(std::min(enFazla, eskiKonum));
}

constexpr int kAnaGenislikTwip = 11250;
constexpr int kAnaYukseklikTwip = 8685;
constexpr int kUstCubukTwip = 450;

}  // namespace

frmMain::frmMain(Durum &durum, Diyaloglar &diyaloglar, QStringList komutSatiri)
    : durum_(durum), diyaloglar_(diyaloglar), komutSatiri_(std::move(komutSatiri)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramSimgesi());
    yerlesimiKur();
    resize(TwiptenPiksele(kAnaGenislikTwip), TwiptenPiksele(kAnaYukseklikTwip));
}

frmMain::~frmMain() = default;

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
    for (int i = 0; i < 18; ++i) {
        const KomutDugmesi &k = kKomutlar[size_t(i)];
        const int dugme = i + 1;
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
        eylem->setObjectName(QStringLiteral("DebugTool_%1").arg(dugme));
        debugTool_[size_t(i)] = eylem;
    }
    // Step and stop have nothing to act on until a run starts.
    debugTool_[6]->setEnabled(false);
    debugTool_[7]->setEnabled(false);

    toolbar1Cubugu_ = cubukKur(QStringLiteral("Toolbar1"), QStringLiteral("Şekiller"));
    for (int i = 0; i < 7; ++i) {
        const int dugme = i + 1;
        const QString ipucu = QString::fromUtf16(kPaletIpuclari[size_t(i)]);
        QAction *eylem = toolbar1Cubugu_->addAction(PaletSimgesi(dugme), ipucu);
        eylem->setToolTip(ipucu);
        eylem->setObjectName(QStringLiteral("Toolbar1_%1").arg(dugme));
        eylem->setCheckable(true);
        connect(eylem, &QAction::triggered, this, [this, dugme] { Toolbar1_ButtonClick(dugme); });
        toolbar1_[size_t(i)] = eylem;
    }

    pEkran_ = new Tuval(orta);
    pEkran_->TusBasildi = [this](QKeyEvent *olay) { tusOlayi(olay); };
    duzenleyiciyiKur();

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
    QFont etiket(QStringLiteral("Arial"));
    etiket.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    etiket.setPointSizeF(8.25);
    for (QLabel *l : {label1_, label2_}) {
        l->setFont(etiket);
        l->setStyleSheet(QStringLiteral("color: grey; background: transparent;"));
        l->adjustSize();
    }
    label1_->move(TwiptenPiksele(30), TwiptenPiksele(90));
    label2_->move(TwiptenPiksele(30), TwiptenPiksele(270));

    txtSourceCode_ = new QPlainTextEdit(orta);
    txtSourceCode_->setObjectName(QStringLiteral("txtSourceCode"));
    txtSourceCode_->setReadOnly(true);
    txtSourceCode_->hide();
    kaynakKoduKutusunuKur();
}

void frmMain::Form_Load() {
    durum_.SurumMetni = SurumMetniOlustur();
    durum_.EmfKayit = false;
    durum_.PencerelerGizli = false;

    frmEnvironment_ = new frmEnvironment(this);
    frmEnvironment_->TusIlet = [this](QKeyEvent *olay) { tusOlayi(olay); };
    frmEnvironment_->AnaPencereninAltinaYerles(frameGeometry());
    frmEnvironment_->show();

    frmWatch_ = new frmWatch(this);
    frmWatch_->TusIlet = [this](QKeyEvent *olay) { tusOlayi(olay); };
    frmWatch_->TabloyuBagla(&durum_.Degiskenler);
    frmWatch_->AnaPencereyeYanas(frameGeometry());
    frmWatch_->show();

    durum_.Olcek = 1;
    durum_.IfadeGoster = false;
    DiyagramiBosalt(durum_.Nesneler);
    DegiskenleriSifirla(durum_);
    yazitipleri_ = YazitipleriOlustur();

    Toolbar1_ButtonClick(1);

    QString arguman = komutSatiri_.join(u' ');
    arguman.remove(u'"');
    if (arguman.right(4).compare(QStringLiteral(".zev"), Qt::CaseInsensitive) == 0) {
        // Only a file that was read counts as opened.
        if (DosyaYukle(durum_.Nesneler, arguman, [this](const QString &m) { MesajYaz(m); })) {
            Resetle();
            HepsiniTekrarCiz();
            MesajYaz(QStringLiteral("Açılan Dosya : ") + arguman);
        }
    }

    setWindowTitle(QStringLiteral("Orvanta ") + durum_.SurumMetni);
    DebugTool_ButtonClick(16);
    MesajYaz(QStringLiteral("Orvanta ") + durum_.SurumMetni);
}

void frmMain::MesajYaz(const QString &metin) {
    if (!frmEnvironment_) {
        // Logging before start-up shows the window creates it, hidden.
        frmEnvironment_ = new frmEnvironment(this);
        frmEnvironment_->TusIlet = [this](QKeyEvent *olay) { tusOlayi(olay); };
    }
    frmEnvironment_->MesajYaz(metin);
}

void frmMain::HepsiniTekrarCiz() {
    // Pens are made for every redraw; the last set stays for shapes drawn between redraws.
    kalemler_ = KalemleriOlustur();
    QPainterYuzeyi tuval(pEkran_->Resim(), {}, &metinOnbellegi_);
    CizimOrtami ortam{durum_, kalemler_, tuval, resim_};
    orvanta::HepsiniTekrarCiz(ortam, yazitipleri_);
    pEkran_->update();
    kaynakKodunuGuncelle();
}

void frmMain::Resetle() {
    const int eskiDikey = vScroll1_->value();
    const int eskiYatay = hScroll1_->value();
    const Sinirlar sinirlar = SekilSinirlari(durum_.Nesneler);
    SolUsteYasla(durum_.Nesneler);
    const int o = durum_.Olcek;
    cubuguAyarla(vScroll1_, DikeyEnFazla(sinirlar, o, pEkran_->height(), vScroll1_->width()), eskiDikey);
    cubuguAyarla(hScroll1_, YatayEnFazla(sinirlar, o, pEkran_->width(), hScroll1_->height()), eskiYatay);
    HepsiniTekrarCiz();
}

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

void frmMain::Shift_Object(int16_t istikamet, int16_t yon) {
    orvanta::Shift_Object(durum_.Nesneler, istikamet, yon);
    HepsiniTekrarCiz();
}

void frmMain::DebugTool_ButtonClick(int dugme) {
    durum_.AdimIstegi = false;
    durum_.SeciliNesne = -1;
    switch (dugme - 1) {
    case 0: dosyaAc(); break;
    case 1: dosyaKaydet(); break;
    case 2: resimKaydet(); break;
    case 3: temizle(); break;
    case 5: calistir(); break;
    case 6: durum_.AdimIstegi = true; break;
    case 7:
        durum_.Calisiyor = false;
        DugmeleriAyarla(true);
        HepsiniTekrarCiz();
        break;
    case 8: surekliModuDegistir(); break;
    case 10: Shift_Object(0, -1); break;
    case 11: Shift_Object(0, 1); break;
    case 12: Shift_Object(1, -1); break;
    case 13: Shift_Object(1, 1); break;
    case 15:
        durum_.IfadeGoster = !durum_.IfadeGoster;
        HepsiniTekrarCiz();
        break;
    case 16: kaynakKodunuGosterGizle(); break;
    case 17: {
        frmHelp hakkinda(this, durum_.SurumMetni);
        diyaloglar_.Modal(hakkinda);
        break;
    }
    default: break;
    }
}

void frmMain::Toolbar1_ButtonClick(int dugme) {
    durum_.SeciliArac = dugme - 1;
    for (QAction *eylem : toolbar1_)
        eylem->setChecked(false);
    toolbar1_.at(size_t(dugme - 1))->setChecked(true);
}

void frmMain::tusOlayi(QKeyEvent *olay) {
    const TusBasimi tus = SanalTus(*olay);
    Form_KeyDown(tus.Kod, tus.Shift);
}

void frmMain::keyPressEvent(QKeyEvent *olay) { tusOlayi(olay); }

void frmMain::closeEvent(QCloseEvent *olay) {
    // A run in progress sees this at its next check and unwinds; the process then ends.
    durum_.Calisiyor = false;
    const QString anlik = GeriAlmaDosyasiYolu();
    if (QFile::exists(anlik))
        QFile::remove(anlik);
    olay->accept();
    if (frmEnvironment_)
        frmEnvironment_->close();
    if (frmWatch_)
        frmWatch_->close();
    QCoreApplication::quit();
}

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
}

void frmMain::resizeEvent(QResizeEvent *olay) {
    QMainWindow::resizeEvent(olay);
    Form_Resize();
}

void frmMain::Form_Resize() {
    if (isMinimized())
        return;
    const int enAzYukseklik = TwiptenPiksele(2000);
    if (frameGeometry().height() < enAzYukseklik)
        disBoyutla(this, frameGeometry().width(), enAzYukseklik);

    const QWidget *orta = centralWidget();
    const int icGenislik = PikseldenTwipe(orta->width());
    const int icYukseklik = PikseldenTwipe(orta->height());
    const int ust = TwiptenPiksele(kUstCubukTwip);

    debugToolCubugu_->setGeometry(0, 0, std::max(TwiptenPiksele(6495), debugToolCubugu_->sizeHint().width()), ust);
    toolbar1Cubugu_->setGeometry(debugToolCubugu_->width(), 0,
                                 std::max(TwiptenPiksele(2880), toolbar1Cubugu_->sizeHint().width()), ust);

    pEkran_->setGeometry(0, ust, std::max(1, TwiptenPiksele(icGenislik - 5)),
                         std::max(1, TwiptenPiksele(icYukseklik - 450)));
    const int tuvalG = pEkran_->width();
    const int tuvalY = pEkran_->height();
    const int cubukKalinligi = TwiptenPiksele(255);
    vScroll1_->setGeometry(tuvalG - 16, 0, cubukKalinligi, std::max(0, tuvalY - 15));
    hScroll1_->setGeometry(0, tuvalY - 16, std::max(0, tuvalG - 15), cubukKalinligi);
    command1_->setGeometry(hScroll1_->width(), vScroll1_->height(), cubukKalinligi, cubukKalinligi);

    txtSourceCode_->setGeometry(TwiptenPiksele(60), TwiptenPiksele(5160), std::max(0, TwiptenPiksele(icGenislik - 75)),
                                std::max(0, TwiptenPiksele(icYukseklik - 810)));
    frame1_->setGeometry(TwiptenPiksele(icGenislik - 600), TwiptenPiksele(-90), TwiptenPiksele(585),
                         TwiptenPiksele(525));

    if (frmWatch_ && frmEnvironment_) {
        const QRect ana = frameGeometry();
        const QRect izleme = frmWatch_->frameGeometry();
        const QRect gunluk = frmEnvironment_->frameGeometry();
        if (isMaximized()) {
            disBoyutla(frmWatch_, izleme.width(), ana.height() / 2);
            frmWatch_->move(ana.width() - izleme.width() - TwiptenPiksele(600),
                            ana.height() - orta->height() + TwiptenPiksele(300));
            disBoyutla(frmEnvironment_, ana.width() - TwiptenPiksele(1000), gunluk.height());
            frmEnvironment_->move(ana.x() + TwiptenPiksele(400), ana.height() - gunluk.height() - TwiptenPiksele(600));
        } else {
            // The watch window stands against the right edge, the log below both.
            disBoyutla(frmWatch_, izleme.width(), ana.height());
            frmWatch_->move(ana.x() + ana.width(), ana.y());
            disBoyutla(frmEnvironment_, izleme.width() + ana.width(), gunluk.height());
            frmEnvironment_->move(ana.x(), ana.y() + ana.height());
        }
    }

    Resetle();
    HepsiniTekrarCiz();
}

}  // namespace orvanta
