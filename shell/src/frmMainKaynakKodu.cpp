// SPDX-License-Identifier: GPL-3.0-or-later
// The source code box: button 17 shows the current diagram as C or Python over the canvas,
// and a step-mode run marks the lines of the shape it stands at.
#include "codegen/KodUretici.h"
#include "editor/Diyaloglar.h"
#include "shell/Renkler.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>
#include <utility>

namespace orvanta {
namespace {

const QString kDilAyari = QStringLiteral("KaynakKodu/Dil");
const QString kPython = QStringLiteral("Python");

}  // namespace

void frmMain::kaynakKoduKutusunuKur() {
    txtSourceCode_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtSourceCode_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSourceCode_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtSourceCode_->setAccessibleName(QStringLiteral("Kaynak kodu"));
    txtSourceCode_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtSourceCode_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &konum) { kaynakKoduMenusu(konum); });
    kaynakKoduPython_ = QSettings().value(kDilAyari).toString() == kPython;
}

void frmMain::kaynakKodunuGosterGizle() {
    txtSourceCode_->setVisible(txtSourceCode_->isHidden());
    if (!txtSourceCode_->isHidden()) {
        txtSourceCode_->raise();
        kaynakKoduAnahtari_.clear();
        kaynakKodunuGuncelle();
        if (kaynakKoduIsaretli_ < 0)
            programaKaydir();
    }
    DebugToolDugmesi(17)->setChecked(!txtSourceCode_->isHidden());
}

// The student's own program first; the helpers above it are a scroll away.
void frmMain::programaKaydir() {
    if (kaynakKoduProgrami_ >= 0)
        txtSourceCode_->verticalScrollBar()->setValue(kaynakKoduProgrami_);
}

void frmMain::kaynakKodunuGuncelle() {
    if (txtSourceCode_->isHidden())
        return;
    // During a run nothing can change the diagram: the code is made once, when the box is
    // shown or its language chosen. The run's shapes are marked where it waits for a step
    // and where it ends, never on its way in continuous mode.
    if (!CalismaSuruyor() || kaynakKoduAnahtari_.isEmpty())
        kaynakKodunuUret();
}

void frmMain::kaynakKodunuUret() {
    // Redraws come at every drag step; only what the code is made of asks for new code.
    QString anahtar = kaynakKoduPython_ ? kPython : QStringLiteral("C");
    anahtar += u'\x1d';
    for (const Nesne &n : durum_.Nesneler)
        anahtar += QStringLiteral("%1\x1f%2\x1f%3\x1f").arg(n.Tip).arg(n.Sonraki).arg(n.Dal) + n.Icerik + u'\x1e';
    if (anahtar == kaynakKoduAnahtari_)
        return;
    kaynakKoduAnahtari_ = anahtar;
    IzliKod kod = IzliKodUret(durum_.Nesneler, kaynakKoduPython_ ? KodDili::Python : KodDili::C);
    const int dikey = txtSourceCode_->verticalScrollBar()->value();
    txtSourceCode_->setExtraSelections({});
    txtSourceCode_->setPlainText(kod.metin);
    txtSourceCode_->verticalScrollBar()->setValue(dikey);
    kaynakKoduSatirlari_ = std::move(kod.sekilSatirlari);
    kaynakKoduProgrami_ = kod.programSatiri;
    const int isaretli = std::exchange(kaynakKoduIsaretli_, -1);
    if (CalismaSuruyor())
        kaynakKodundaIsaretle(isaretli);
}

void frmMain::kaynakKodundaIsaretle(int sekil) {
    // A shape that gives no code, or none at all (the stop button clears the selected shape):
    // the last mark stays, so that the box shows where the run stood.
    if (txtSourceCode_->isHidden() || sekil < 0 || size_t(sekil) >= kaynakKoduSatirlari_.size() ||
        kaynakKoduSatirlari_[size_t(sekil)].empty())
        return;
    const std::vector<int> &satirlar = kaynakKoduSatirlari_[size_t(sekil)];
    kaynakKoduIsaretli_ = sekil;
    QList<QTextEdit::ExtraSelection> secimler;
    QTextDocument *belge = txtSourceCode_->document();
    for (int satir : satirlar) {
        QTextEdit::ExtraSelection secim;
        secim.cursor = QTextCursor(belge->findBlockByNumber(satir));
        // The canvas fills the current shape red; its lines get a pale red, with dark text
        // on it under any style.
        secim.format.setBackground(QColor(kKodIsaretZemini));
        secim.format.setForeground(QColor(kKodIsaretYazisi));
        secim.format.setProperty(QTextFormat::FullWidthSelection, true);
        secimler << secim;
    }
    txtSourceCode_->setExtraSelections(secimler);
    // The shape's first line into view, a third down the box, unless it is in view already;
    // without wrapping, the box scrolls by lines.
    QScrollBar *dikey = txtSourceCode_->verticalScrollBar();
    const int gorunen = std::max(1, txtSourceCode_->viewport()->height() / txtSourceCode_->fontMetrics().lineSpacing());
    const int ilk = satirlar.front();
    if (ilk < dikey->value() || ilk >= dikey->value() + gorunen)
        dikey->setValue(ilk - gorunen / 3);
}

void frmMain::kaynakKoduIsaretiniKaldir() {
    kaynakKoduIsaretli_ = -1;
    txtSourceCode_->setExtraSelections({});
}

void frmMain::kaynakKoduMenusu(const QPoint &konum) {
    const std::unique_ptr<QMenu> menu(txtSourceCode_->createStandardContextMenu(konum));
    menu->setObjectName(QStringLiteral("KaynakKoduMenusu"));
    menu->addSeparator();
    auto *diller = new QActionGroup(menu.get());
    const auto dil = [&](const QString &metin, const QString &ad, bool secili) {
        QAction *eylem = menu->addAction(metin);
        eylem->setObjectName(ad);
        eylem->setCheckable(true);
        eylem->setChecked(secili);
        diller->addAction(eylem);
        return eylem;
    };
    QAction *c = dil(QStringLiteral("C olarak göster"), QStringLiteral("KaynakKodu_C"), !kaynakKoduPython_);
    QAction *python =
        dil(QStringLiteral("Python olarak göster"), QStringLiteral("KaynakKodu_Python"), kaynakKoduPython_);
    QAction *secilen = diyaloglar_.Menu(*menu, txtSourceCode_->viewport()->mapToGlobal(konum));
    if ((secilen != c && secilen != python) || (secilen == python) == kaynakKoduPython_)
        return;
    kaynakKoduPython_ = secilen == python;
    QSettings().setValue(kDilAyari, kaynakKoduPython_ ? kPython : QStringLiteral("C"));
    kaynakKoduAnahtari_.clear();
    kaynakKodunuUret();
    if (kaynakKoduIsaretli_ < 0)
        programaKaydir();
}

}  // namespace orvanta
