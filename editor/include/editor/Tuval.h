// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace orvanta {

// The canvas pEkran: drawing goes into a retained image and paint events only copy it.
// Mouse and key events are handed on with the button and shift sets of the system
// (editor/Tuslar.h). The warning marks lie over the image, drawn at each paint and never into
// it, so that no picture taken from the drawing holds them.
class Tuval final : public QWidget {
    Q_OBJECT

public:
    using FareIslevi = std::function<void(int dugme, int shift, int x, int y)>;
    using TusIslevi = std::function<void(QKeyEvent *)>;

    explicit Tuval(QWidget *ust = nullptr);

    QImage &Resim() { return resim_; }
    void Temizle();

    // Where the warning marks stand, in canvas pixels; none to take them away.
    void UyariIsaretleriniKoy(std::vector<QRect> kutular);
    const std::vector<QRect> &UyariIsaretleri() const { return uyariIsaretleri_; }
    // The tooltip at a canvas point; an empty text shows none.
    std::function<QString(QPoint)> IpucuMetni;

    FareIslevi FareBasildi, FareHareket, FareBirakildi, CiftTiklandi;
    TusIslevi TusBasildi;
    std::function<void()> BoyutDegisti;

    static int FareDugmeleri(Qt::MouseButtons dugmeler);
    static int ShiftDurumu(Qt::KeyboardModifiers degistiriciler);

    // The keyboard cursor's cell in canvas pixels, drawn dashed over the picture (never into
    // it); an empty rectangle hides it.
    void ImleciGoster(const QRect &kutu);
    QRect ImlecKutusu() const { return imlec_; }

    // What assistive technology reads of the canvas: one child per shape, then the cursor.
    struct ErisimBilgisi {
        std::function<int()> SekilSayisi;
        std::function<QString(int)> Ad;
        std::function<QString(int)> Aciklama;
        std::function<QRect(int)> Kutu;  // canvas pixels
        // The shape that has the focus (the selection), or -1: then the cursor has it.
        std::function<int()> Odak;
        std::function<QString()> ImlecAdi;
        std::function<QString()> Anlatim;  // the whole diagram in sentences
    };
    ErisimBilgisi Erisim;
    // After a change: tells assistive technology which child has the focus, and which
    // children came, went or were renamed. Cheap when no screen reader listens.
    void ErisimiBildir();

protected:
    bool event(QEvent *olay) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;

private:
    QImage resim_;
    std::vector<QRect> uyariIsaretleri_;
    QRect imlec_;
    QStringList bildirilenAdlar_;
    int bildirilenOdak_ = -2;
    bool odakYeniden_ = false;  // the canvas got the focus back: say again which child has it
};

}  // namespace orvanta
