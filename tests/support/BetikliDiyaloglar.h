// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/Diyaloglar.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace orvanta {

// Answers every modal question from a script and records what was asked, so a window test
// never waits on a real modal window.
class BetikliDiyaloglar final : public Diyaloglar {
public:
    struct Soru {
        QString Tur;  // "EvetHayir", "EvetHayirIptal", "Tamam", "Girdi", "Ac", "Kaydet", "Menu", "Modal"
        QString Baslik;
        QString Metin;              // text, prompt, filter or the dialog's object name
        QString Oneri;              // default answer, proposed file name or default button ("Evet"/"Hayır")
        bool SahipGorunur = false;  // the window it was asked over was on screen
    };

    // One scripted answer. Metin: "Evet"/"Hayır" (or "İptal" for a three-way box), the input text, the file path, or
    // the object name of the menu action; nullopt cancels. Islem runs on a modal window.
    struct Yanit {
        std::optional<QString> Metin;
        std::function<void(QDialog &)> Islem;
    };

    void Ekle(const QString &metin) { yanitlar_.push_back({metin, {}}); }
    void IptalEkle() { yanitlar_.emplace_back(); }  // the question is cancelled
    void ModalEkle(std::function<void(QDialog &)> islem) { yanitlar_.push_back({std::nullopt, std::move(islem)}); }

    const std::vector<Soru> &Sorulanlar() const { return sorulanlar_; }
    size_t KalanYanit() const { return yanitlar_.size(); }
    // Where the last popup menu was asked to open, in global coordinates.
    QPoint SonMenuKonumu() const { return sonMenuKonumu_; }

    bool EvetHayir(QWidget *, const QString &baslik, const QString &metin, bool evetVarsayilan) override;
    // Without the Cancel button it is recorded as a Yes/No box; "İptal" then stands for
    // Escape or the close button.
    UcluYanit EvetHayirIptal(QWidget *, const QString &baslik, const QString &metin, bool iptalDugmesi) override;
    void Tamam(QWidget *, const QString &baslik, const QString &metin) override;
    std::optional<QString> Girdi(QWidget *, const QString &baslik, const QString &istem,
                                 const QString &varsayilan) override;
    std::optional<QString> AcilacakDosya(QWidget *, const DosyaDiyalogu &d) override;
    std::optional<QString> KaydedilecekDosya(QWidget *, const DosyaDiyalogu &d) override;
    QAction *Menu(QMenu &menu, const QPoint &konum) override;
    void Modal(QDialog &pencere) override;

private:
    Yanit sonraki();
    void kaydet(const QWidget *sahip, Soru soru);

    std::deque<Yanit> yanitlar_;
    std::vector<Soru> sorulanlar_;
    QPoint sonMenuKonumu_;
};

}  // namespace orvanta
