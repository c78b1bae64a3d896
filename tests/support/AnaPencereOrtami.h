// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window after start-up for window tests, with helpers that press on its canvas
// and type on it as the window system would.
#include "BetikliDiyaloglar.h"
#include "editor/SekilMenusu.h"
#include "editor/SuruklemeResmi.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace orvanta {

// The main window after start-up, shown and laid out, with helpers that press on its canvas.
struct Ortam {
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    frmMain pencere;

    // The answers are there before start-up, for the questions it may ask itself.
    explicit Ortam(const QStringList &yanitlar = {}, const QStringList &komutSatiri = {})
        : pencere(durum, diyaloglar, komutSatiri) {
        for (const QString &y : yanitlar)
            diyaloglar.Ekle(y);
        pencere.Form_Load();
        pencere.show();
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&pencere));
        // The layout after showing runs queued and recomputes the view; let it pass first.
        QCoreApplication::processEvents();
    }

    Tuval *tuval() const { return pencere.Ekran(); }
    SekilMenusu *menu() const { return pencere.myPopUP(); }
    SuruklemeResmi *hayalet() const { return pencere.Picture1(); }

    void diyagram(std::vector<Nesne> sekiller) {
        durum.Nesneler = std::move(sekiller);
        durum.Nesneler.emplace_back();
        pencere.HepsiniTekrarCiz();
    }
    const Nesne &n(int i) const { return durum.Nesneler.at(size_t(i)); }

    // Mouse events go straight to the canvas, as the window system delivers them while the
    // canvas holds the pointer. (QTest would take the point (0, 0) for the middle.)
    Qt::MouseButtons basili;
    void olay(QEvent::Type tur, QPoint p, Qt::MouseButton d, Qt::KeyboardModifiers k) {
        QMouseEvent e(tur, p, tuval()->mapToGlobal(p), d, basili, k);
        QCoreApplication::sendEvent(tuval(), &e);
    }
    void bas(QPoint p, Qt::MouseButton d = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier) {
        basili |= d;
        olay(QEvent::MouseButtonPress, p, d, k);
    }
    void birak(QPoint p, Qt::MouseButton d = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier) {
        basili &= ~Qt::MouseButtons(d);
        olay(QEvent::MouseButtonRelease, p, d, k);
    }
    void gezin(QPoint p) { olay(QEvent::MouseMove, p, Qt::NoButton, Qt::NoModifier); }
    void tikla(QPoint p, Qt::MouseButton d = Qt::LeftButton, Qt::KeyboardModifiers k = Qt::NoModifier) {
        bas(p, d, k);
        birak(p, d, k);
    }
    // A left click in the middle of shape i's box at the current zoom.
    QPoint orta(int i) const {
        const int o = durum.Olcek;
        return {(n(i).X + 50) * o, (n(i).Y + 10) * o};
    }
    void sagTiklaVeSec(int i, std::optional<QString> oge) {
        if (oge)
            diyaloglar.Ekle(*oge);
        else
            diyaloglar.IptalEkle();
        tikla(orta(i), Qt::RightButton);
    }
    // The second press of a double-click arrives as the double-click itself.
    void ciftTikla(QPoint p) {
        tikla(p);
        basili |= Qt::LeftButton;
        olay(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::NoModifier);
        birak(p);
    }
    // A key as the main window's handler sees it, sent to the canvas as a real key event.
    void tus(Qt::Key tusu, Qt::KeyboardModifiers degistirici = Qt::NoModifier) {
        QKeyEvent basis(QEvent::KeyPress, tusu, degistirici);
        QCoreApplication::sendEvent(tuval(), &basis);
    }
    // A shape of palette button arac placed by a click at canvas pixel p.
    void yerlestir(int arac, QPoint p) {
        pencere.Toolbar1Dugmesi(arac)->trigger();
        tikla(p);
    }
    void yakinlastir(int kez, Qt::MouseButton d = Qt::LeftButton) {
        for (int i = 0; i < kez; ++i)
            tikla({5, 5}, d, Qt::ControlModifier);
    }
    // Runs the diagram (shape 0 a start terminal) in step mode, calls eylem once while the
    // run waits for its first step, and stops the run.
    void calisirken(const std::function<void()> &eylem) {
        std::function<void()> bekle = [&] {
            if (!pencere.AdimBekleniyor()) {
                QMetaObject::invokeMethod(&pencere, bekle, Qt::QueuedConnection);
                return;
            }
            eylem();
            pencere.DebugTool_ButtonClick(Komut::Durdur);
        };
        QMetaObject::invokeMethod(&pencere, bekle, Qt::QueuedConnection);
        pencere.DebugTool_ButtonClick(Komut::Calistir);
        QTEST_ASSERT(!pencere.CalismaSuruyor());
    }
    int soruSayisi(const QString &tur) const {
        int k = 0;
        for (const auto &s : diyaloglar.Sorulanlar())
            k += s.Tur == tur;
        return k;
    }
    std::array<bool, 3> isaretler() const {
        return {menu()->Link()->isChecked(), menu()->FalseLink()->isChecked(), menu()->LoopInLink()->isChecked()};
    }
};

}  // namespace orvanta
