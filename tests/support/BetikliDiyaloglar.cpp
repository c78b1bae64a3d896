// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliDiyaloglar.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QWidget>

namespace orvanta {

// Each question is first appended to a record, then the front entry of a queue of scripted answers
// is taken and turned into the caller's return type. The queue is strictly first in, first out and
// entries carry no question kind, so a test must add answers in the order the questions will come.
// One question more or less than planned shifts every later answer.
BetikliDiyaloglar::Yanit BetikliDiyaloglar::sonraki() {
    // A question nobody scripted is answered as if cancelled; the record shows it was asked.
    if (yanitlar_.empty())
        return {};
    Yanit y = std::move(yanitlar_.front());
    yanitlar_.pop_front();
    return y;
}

void BetikliDiyaloglar::kaydet(const QWidget *sahip, Soru soru) {
    // Visibility is sampled when the question is asked; a null owner counts as not visible.
    soru.SahipGorunur = sahip && sahip->isVisible();
    sorulanlar_.push_back(std::move(soru));
}

bool BetikliDiyaloglar::EvetHayir(QWidget *sahip, const QString &baslik, const QString &metin, bool evetVarsayilan) {
    kaydet(sahip, {QStringLiteral("EvetHayir"), baslik, metin,
                   evetVarsayilan ? QStringLiteral("Evet") : QStringLiteral("Hayır")});
    const Yanit y = sonraki();
    // Cancelled, "Hayır" and any other text all give false; evetVarsayilan is recorded but never
    // decides the result.
    return y.Metin && *y.Metin == QStringLiteral("Evet");
}

UcluYanit BetikliDiyaloglar::EvetHayirIptal(QWidget *sahip, const QString &baslik, const QString &metin,
                                            bool iptalDugmesi) {
    kaydet(sahip, {iptalDugmesi ? QStringLiteral("EvetHayirIptal") : QStringLiteral("EvetHayir"), baslik, metin,
                   QStringLiteral("Evet")});
    const Yanit y = sonraki();
    // An empty optional compares unequal to any string, so a cancelled answer falls through to
    // Iptal.
    if (y.Metin == QStringLiteral("Evet"))
        return UcluYanit::Evet;
    if (y.Metin == QStringLiteral("Hayır"))
        return UcluYanit::Hayir;
    return UcluYanit::Iptal;
}

void BetikliDiyaloglar::Tamam(QWidget *sahip, const QString &baslik, const QString &metin) {
    // Takes no answer from the queue: one scripted for this box would go to the next question.
    kaydet(sahip, {QStringLiteral("Tamam"), baslik, metin, {}});
}

std::optional<QString> BetikliDiyaloglar::Girdi(QWidget *sahip, const QString &baslik, const QString &istem,
                                                const QString &varsayilan) {
    kaydet(sahip, {QStringLiteral("Girdi"), baslik, istem, varsayilan});
    return sonraki().Metin;
}

std::optional<QString> BetikliDiyaloglar::AcilacakDosya(QWidget *sahip, const DosyaDiyalogu &d) {
    kaydet(sahip, {QStringLiteral("Ac"), d.Baslik, d.Suzgec, d.DosyaAdi});
    return sonraki().Metin;
}

std::optional<QString> BetikliDiyaloglar::KaydedilecekDosya(QWidget *sahip, const DosyaDiyalogu &d) {
    kaydet(sahip, {QStringLiteral("Kaydet"), d.Baslik, d.Suzgec, d.DosyaAdi});
    return sonraki().Metin;
}

QAction *BetikliDiyaloglar::Menu(QMenu &menu, const QPoint &konum) {
    sonMenuKonumu_ = konum;
    // Bypasses kaydet, so SahipGorunur stays false here.
    sorulanlar_.push_back({QStringLiteral("Menu"), menu.title(), menu.objectName(), {}});
    const Yanit y = sonraki();
    if (!y.Metin)
        return nullptr;
    // Searches only the menu's own actions, not those inside submenus.
    for (QAction *eylem : menu.actions())
        if (eylem->objectName() == *y.Metin)
            return eylem->isEnabled() ? eylem : nullptr;  // a real menu cannot choose a disabled item
    return nullptr;
}

void BetikliDiyaloglar::Modal(QDialog &pencere) {
    sorulanlar_.push_back({QStringLiteral("Modal"), pencere.windowTitle(), pencere.objectName(), {}});
    const Yanit y = sonraki();
    // An answer added with Ekle has no Islem; it is used up and the window stays untouched.
    if (y.Islem)
        y.Islem(pencere);
}

}  // namespace orvanta
