// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <functional>

class QContextMenuEvent;
class QKeyEvent;
class QResizeEvent;

namespace orvanta {

class Diyaloglar;

// Where a run's outputs go: the output box as well as the pane, or the pane alone.
enum class CiktiYeri { Kutu, Bolme };

// The run's transcript under the canvas: each output line as orvanta-cli run prints it and
// each answer given to an input box, marked so it is told from output. Read-only and
// selectable; the newest line stays in view. Its context menu also chooses where outputs go.
class CiktiBolmesi final : public QPlainTextEdit {
    Q_OBJECT

public:
    // A transcript longer than this loses its oldest lines, so a long run's memory stays bounded.
    static constexpr int kEnCokSatir = 100000;
    // The mark before an answer.
    static inline const QString kCevapIsareti = QStringLiteral("› ");

    CiktiBolmesi(Diyaloglar &diyaloglar, QWidget *ust);

    void Temizle();
    void CiktiEkle(const QString &satir) { ekle(satir); }
    void CevapEkle(const QString &cevap) { ekle(kCevapIsareti + cevap); }
    // The transcript, one line for each output or answer, the lines not yet shown included.
    QString Metin();

    // Keys typed here work as in the main window, as in the log.
    std::function<void(QKeyEvent *)> TusIlet;
    // The setting the context menu shows, and its choice there.
    std::function<CiktiYeri()> Yer;
    std::function<void(CiktiYeri)> YerSecildi;

    // Six lines high.
    QSize sizeHint() const override;

protected:
    void contextMenuEvent(QContextMenuEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ekle(const QString &satir);
    void goster();

    Diyaloglar &diyaloglar_;
    // Lines wait here until the run lets events through, and are added together: one line
    // at a time would cost a run that prints much more than its shapes.
    QStringList bekleyen_;
};

}  // namespace orvanta
