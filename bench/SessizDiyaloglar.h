// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dialogs for the benchmarks of the window program: every question answered no, every box
// closed at once. The runs they time ask nothing.
#include "editor/Diyaloglar.h"

class SessizDiyaloglar final : public orvanta::Diyaloglar {
public:
    bool EvetHayir(QWidget *, const QString &, const QString &, bool) override { return false; }
    orvanta::UcluYanit EvetHayirIptal(QWidget *, const QString &, const QString &, bool) override {
        return orvanta::UcluYanit::Hayir;
    }
    void Tamam(QWidget *, const QString &, const QString &) override {}
    std::optional<QString> Girdi(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> AcilacakDosya(QWidget *, const orvanta::DosyaDiyalogu &) override { return {}; }
    std::optional<QString> KaydedilecekDosya(QWidget *, const orvanta::DosyaDiyalogu &) override { return {}; }
    QAction *Menu(QMenu &, const QPoint &) override { return nullptr; }
    void Modal(QDialog &) override {}
};
