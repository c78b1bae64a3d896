// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QListView>
#include <QString>
#include <vector>

namespace orvanta {

// The message log's lines as a list model, row 0 the newest. A message of several lines
// (split at CR LF, a lone CR or LF, as a text box shows it) takes one row for each, the
// first carrying ">> ". Adding costs time for the new rows only: they are kept oldest
// first and counted from the end, and every row shares its text with the message.
class GunlukModeli final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit GunlukModeli(QObject *ust);

    void Ekle(const QString &metin);

    // Every row is as wide as the widest line, measured in this font, and one line high.
    void YazitipiAyarla(const QFont &yazitipi);

    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;

    // The row as it is shown.
    QString SatirMetni(int satir) const;

private:
    struct Satir {
        QString metin;
        bool ilk;  // the first line of its message
    };
    int genislik(const Satir &satir) const;

    std::vector<Satir> satirlar_;  // oldest first
    QFont yazitipi_;
    qreal harfGenisligi_ = 0;
    int yukseklik_ = 0;
    int enGenis_ = 0;
};

// The view of the log: only the rows in sight are drawn, rows are selected whole, and
// Ctrl+C copies the selected ones.
class GunlukGorunumu final : public QListView {
    Q_OBJECT

public:
    explicit GunlukGorunumu(QWidget *ust);
    GunlukModeli *Model() const { return model_; }

    // The selected rows in their order, one per line, as the clipboard gets them.
    QString SeciliSatirlar() const;

    // Typed letters are commands of the main window here, not a search in the list.
    void keyboardSearch(const QString &) override {}

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    GunlukModeli *model_;
};

}  // namespace orvanta
