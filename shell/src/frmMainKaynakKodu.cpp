// The source code box: button 17 shows the current diagram as C over the canvas.
#include "codegen/KodUretici.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace orvanta {

void frmMain::kaynakKoduKutusunuKur() {
    txtSourceCode_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtSourceCode_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSourceCode_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtSourceCode_->setAccessibleName(QStringLiteral("Kaynak kodu"));
}

void frmMain::kaynakKodunuGosterGizle() {
    txtSourceCode_->setVisible(txtSourceCode_->isHidden());
    if (!txtSourceCode_->isHidden()) {
        txtSourceCode_->raise();
        kaynakKoduAnahtari_.clear();
        kaynakKodunuGuncelle();
        // The student's own program first; the helpers above it are a scroll away.
        const QTextBlock program = txtSourceCode_->document()->find(QStringLiteral("---- Diyagram ----")).block();
        if (program.isValid())
            txtSourceCode_->verticalScrollBar()->setValue(program.blockNumber());
    }
    DebugToolDugmesi(17)->setChecked(!txtSourceCode_->isHidden());
}

void frmMain::kaynakKodunuGuncelle() {
    // During a run the text stays as the run started; nothing can change the diagram then.
    if (txtSourceCode_->isHidden() || CalismaSuruyor())
        return;
    // Redraws come at every drag step; only what the code is made of asks for new code.
    QString anahtar;
    for (const Nesne &n : durum_.Nesneler)
        anahtar += QStringLiteral("%1\x1f%2\x1f%3\x1f").arg(n.Tip).arg(n.Sonraki).arg(n.Dal) + n.Icerik + u'\x1e';
    if (anahtar == kaynakKoduAnahtari_)
        return;
    kaynakKoduAnahtari_ = anahtar;
    const int dikey = txtSourceCode_->verticalScrollBar()->value();
    txtSourceCode_->setPlainText(KodUret(durum_.Nesneler, KodDili::C));
    txtSourceCode_->verticalScrollBar()->setValue(dikey);
}

}  // namespace orvanta
