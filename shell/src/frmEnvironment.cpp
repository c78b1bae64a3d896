#include "shell/frmEnvironment.h"

#include "model/Birimler.h"
#include "watch/TusIletici.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace orvanta {
namespace {
constexpr int kYukseklikTwip = 1600;
constexpr int kEkGenislikTwip = 2400;
}  // namespace

frmEnvironment::frmEnvironment(QWidget *sahip)
    : QWidget(sahip, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      txtMESAJ_(new QPlainTextEdit(this)),
      tusIletici_(new TusIletici(txtMESAJ_, TusIlet, this)) {
    setObjectName(QStringLiteral("frmEnvironment"));
    setWindowTitle(QStringLiteral(" Bilgi ekranı"));
    txtMESAJ_->setObjectName(QStringLiteral("txtMESAJ"));
    txtMESAJ_->setAccessibleName(QStringLiteral("Bilgi ekranı"));
    txtMESAJ_->setReadOnly(true);
    txtMESAJ_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMESAJ_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: rgb(255,255,255); background: rgb(128,128,128); }"));
    txtMESAJ_->viewport()->setCursor(Qt::ArrowCursor);
    YazitipiBoyutu(12);
}

void frmEnvironment::YazitipiBoyutu(int punto) {
    QFont yazitipi = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    yazitipi.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), yazitipi.family()});
    yazitipi.setPointSize(punto);
    txtMESAJ_->setFont(yazitipi);
}

void frmEnvironment::MesajYaz(const QString &metin) {
    satirlar_.push_back(metin);
    QTextCursor imlec(txtMESAJ_->document());
    imlec.movePosition(QTextCursor::Start);
    imlec.insertText(QStringLiteral(">> ") + metin + u'\n');
    txtMESAJ_->moveCursor(QTextCursor::Start);
}

QString frmEnvironment::Metin() const {
    QString metin;
    for (auto it = satirlar_.rbegin(); it != satirlar_.rend(); ++it) {
        metin += QStringLiteral(">> ");
        metin += *it;
        metin += QStringLiteral("\r\n");
    }
    return metin;
}

void frmEnvironment::AnaPencereninAltinaYerles(const QRect &anaCerceve) {
    resize(anaCerceve.width() + TwiptenPiksele(kEkGenislikTwip), TwiptenPiksele(kYukseklikTwip));
    move(anaCerceve.x(), anaCerceve.y() + anaCerceve.height());
}

void frmEnvironment::keyPressEvent(QKeyEvent *olay) { tusIletici_->PencereTusu(olay); }

void frmEnvironment::resizeEvent(QResizeEvent *) { txtMESAJ_->setGeometry(0, 0, width(), height()); }

}  // namespace orvanta
