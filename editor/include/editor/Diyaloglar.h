// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QFont;
class QInputDialog;
class QMenu;
class QAction;
class QWidget;

namespace orvanta {

// What a file dialog shows: the filter in the "Ad|*.uzn|Ad|*.*" form, the title and the
// name it proposes.
struct DosyaDiyalogu {
    QString Suzgec;
    QString Baslik;
    QString DosyaAdi;
};

// The answer to a Yes/No/Cancel box.
enum class UcluYanit { Evet, Hayir, Iptal };

// Every modal question goes through here, so the program asks with Qt and tests answer
// from a script without a real modal window.
class Diyaloglar {
public:
    virtual ~Diyaloglar() = default;

    // A Yes/No box; true for Yes.
    virtual bool EvetHayir(QWidget *sahip, const QString &baslik, const QString &metin, bool evetVarsayilan) = 0;
    // A box with Yes the default; Escape and the box's close button cancel. Without the
    // Cancel button it shows only Yes and No, and cancelling still answers neither.
    virtual UcluYanit EvetHayirIptal(QWidget *sahip, const QString &baslik, const QString &metin,
                                     bool iptalDugmesi) = 0;
    // An information box with one OK button.
    virtual void Tamam(QWidget *sahip, const QString &baslik, const QString &metin) = 0;
    // An input box; empty optional when cancelled.
    virtual std::optional<QString> Girdi(QWidget *sahip, const QString &baslik, const QString &istem,
                                         const QString &varsayilan) = 0;
    // Open and save dialogs; empty optional when cancelled.
    virtual std::optional<QString> AcilacakDosya(QWidget *sahip, const DosyaDiyalogu &d) = 0;
    virtual std::optional<QString> KaydedilecekDosya(QWidget *sahip, const DosyaDiyalogu &d) = 0;
    // A popup menu at a global position; the chosen action or nullptr.
    virtual QAction *Menu(QMenu &menu, const QPoint &konum) = 0;
    // One of our own modal windows (the about box, the content editor).
    virtual void Modal(QDialog &pencere) = 0;
};

// "Ad|*.zev|Tüm Dosyalar|*.*" as Qt writes it: "Ad (*.zev);;Tüm Dosyalar (*.*)".
QString QtSuzgeci(const QString &suzgec);

// A window manager writes a window's title beside an icon and three buttons, usually in a
// bold face; narrower than this, the title is cut short.
inline constexpr int kBaslikCubuguPayi = 110;
// Room left for a window manager's frame when a box is as wide as the screen.
inline constexpr int kEkranKenarPayi = 16;
int BaslikIcinGenislik(const QWidget &pencere, const QString &baslik);
// The widest of the text's lines in this font.
int EnGenisSatir(const QFont &yazitipi, const QString &metin);

// The output box and the input box as the program shows them: wide enough for their whole
// title and text, up to the screen's width.
std::unique_ptr<QDialog> TamamKutusu(QWidget *sahip, const QString &baslik, const QString &metin);
std::unique_ptr<QInputDialog> GirdiKutusu(QWidget *sahip, const QString &baslik, const QString &istem,
                                          const QString &varsayilan);

class QtDiyaloglar final : public Diyaloglar {
public:
    bool EvetHayir(QWidget *sahip, const QString &baslik, const QString &metin, bool evetVarsayilan) override;
    UcluYanit EvetHayirIptal(QWidget *sahip, const QString &baslik, const QString &metin, bool iptalDugmesi) override;
    void Tamam(QWidget *sahip, const QString &baslik, const QString &metin) override;
    std::optional<QString> Girdi(QWidget *sahip, const QString &baslik, const QString &istem,
                                 const QString &varsayilan) override;
    std::optional<QString> AcilacakDosya(QWidget *sahip, const DosyaDiyalogu &d) override;
    std::optional<QString> KaydedilecekDosya(QWidget *sahip, const DosyaDiyalogu &d) override;
    QAction *Menu(QMenu &menu, const QPoint &konum) override;
    void Modal(QDialog &pencere) override;
};

}  // namespace orvanta
