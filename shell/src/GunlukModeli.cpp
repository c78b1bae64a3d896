// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GunlukModeli.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

const QString kOnEk = QStringLiteral(">> ");

// Lines up to this length are measured; longer ones, which would take milliseconds each,
// are reckoned by the fixed pitch of the log's face. Only the scroll range depends on it.
constexpr qsizetype kOlculenUzunluk = 1000;

bool satirSonuMu(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

}  // namespace

GunlukModeli::GunlukModeli(QObject *ust) : QAbstractListModel(ust) {}

void GunlukModeli::Ekle(const QString &metin) {
    // The message's lines, the first one first.
    std::vector<QString> parcalar;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        if (!satirSonuMu(metin[i]))
            continue;
        parcalar.push_back(metin.mid(bas, i - bas));
        if (metin[i] == u'\r' && i + 1 < metin.size() && metin[i + 1] == u'\n')
            ++i;
        bas = i + 1;
    }
    // A text without a line break is shared, not copied.
    parcalar.push_back(bas == 0 ? metin : metin.mid(bas));

    int enGenis = enGenis_;
    beginInsertRows({}, 0, int(parcalar.size()) - 1);
    for (size_t i = parcalar.size(); i-- > 0;) {
        satirlar_.push_back({parcalar[i], i == 0});
        enGenis = std::max(enGenis, genislik(satirlar_.back()));
    }
    endInsertRows();
    if (enGenis != enGenis_) {
        // Every row's size follows the widest line.
        emit layoutAboutToBeChanged();
        enGenis_ = enGenis;
        emit layoutChanged();
    }
}

void GunlukModeli::YazitipiAyarla(const QFont &yazitipi) {
    emit layoutAboutToBeChanged();
    yazitipi_ = yazitipi;
    const QFontMetricsF olcu(yazitipi);
    harfGenisligi_ = olcu.horizontalAdvance(u'M');
    yukseklik_ = int(std::ceil(olcu.lineSpacing()));
    enGenis_ = 0;
    for (const Satir &s : satirlar_)
        enGenis_ = std::max(enGenis_, genislik(s));
    emit layoutChanged();
}

int GunlukModeli::genislik(const Satir &satir) const {
    // Room for the item's own margins on both sides.
    constexpr int kKenar = 8;
    const QString metin = satir.ilk ? kOnEk + satir.metin : satir.metin;
    if (metin.size() <= kOlculenUzunluk)
        return int(std::ceil(QFontMetricsF(yazitipi_).horizontalAdvance(metin))) + kKenar;
    return int(std::ceil(harfGenisligi_ * qreal(metin.size()))) + kKenar;
}

int GunlukModeli::rowCount(const QModelIndex &ust) const { return ust.isValid() ? 0 : int(satirlar_.size()); }

QString GunlukModeli::SatirMetni(int satir) const {
    const Satir &s = satirlar_[satirlar_.size() - 1 - size_t(satir)];
    return s.ilk ? kOnEk + s.metin : s.metin;
}

QVariant GunlukModeli::data(const QModelIndex &indeks, int rol) const {
    if (!indeks.isValid() || indeks.row() < 0 || indeks.row() >= rowCount())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return SatirMetni(indeks.row());
    case Qt::SizeHintRole: return QSize(enGenis_, yukseklik_);
    default: return {};
    }
}

GunlukGorunumu::GunlukGorunumu(QWidget *ust) : QListView(ust), model_(new GunlukModeli(this)) {
    setModel(model_);
    // All rows have one size, so a layout needs no row's text; only the rows in sight are drawn.
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString GunlukGorunumu::SeciliSatirlar() const {
    QList<int> satirlar;
    for (const QModelIndex &i : selectionModel()->selectedIndexes())
        satirlar << i.row();
    std::sort(satirlar.begin(), satirlar.end());
    QStringList metin;
    for (const int s : satirlar)
        metin << model_->SatirMetni(s);
    return metin.join(u'\n');
}

void GunlukGorunumu::keyPressEvent(QKeyEvent *olay) {
    if (olay->matches(QKeySequence::Copy)) {
        if (selectionModel()->hasSelection())
            QApplication::clipboard()->setText(SeciliSatirlar());
        olay->accept();
        return;
    }
    QListView::keyPressEvent(olay);
}

}  // namespace orvanta
