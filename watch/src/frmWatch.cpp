#include "watch/frmWatch.h"

#include "model/Birimler.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace orvanta {
namespace {
constexpr int kGenislikTwip = 2400;
}

frmWatch::frmWatch(QWidget *sahip)
    : QWidget(sahip, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), izgara_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("frmWatch"));
    setWindowTitle(QStringLiteral(" Bellek değişkenleri"));
    izgara_->setObjectName(QStringLiteral("MSFlexGrid1"));
    izgara_->setAccessibleName(QStringLiteral("Bellek değişkenleri"));
    izgara_->setColumnCount(2);
    izgara_->setRowCount(0);
    izgara_->horizontalHeader()->hide();
    izgara_->verticalHeader()->hide();
    izgara_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont yazitipi = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    yazitipi.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), yazitipi.family()});
    yazitipi.setPointSize(12);
    izgara_->setFont(yazitipi);
    izgara_->installEventFilter(this);
}

void frmWatch::AnaPencereyeYanas(const QRect &anaCerceve) {
    resize(TwiptenPiksele(kGenislikTwip), anaCerceve.height());
    move(anaCerceve.x() + anaCerceve.width(), anaCerceve.y());
}

void frmWatch::keyPressEvent(QKeyEvent *olay) {
    // A key the grid did not take arrives here too; the filter has handed it on already.
    if (TusIlet && !izgara_->hasFocus())
        TusIlet(olay);
}

bool frmWatch::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == izgara_ && olay->type() == QEvent::KeyPress) {
        if (TusIlet)
            TusIlet(static_cast<QKeyEvent *>(olay));
        return false;
    }
    return QWidget::eventFilter(nesne, olay);
}

void frmWatch::resizeEvent(QResizeEvent *) {
    izgara_->setGeometry(0, 0, width(), height());
}

}  // namespace orvanta
