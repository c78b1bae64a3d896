// SPDX-License-Identifier: GPL-3.0-or-later
#include "TuvalErisimi.h"

#include <utility>

namespace orvanta {

// One shape (or the cursor, at index == the shape count) of the canvas. It holds only its
// index and asks the canvas for everything else, so an edit never leaves it stale.
class SekilErisimi final : public QAccessibleInterface {
public:
    SekilErisimi(const TuvalErisimi *ust, int indeks) : ust_(ust), indeks_(indeks) {}

    // An index equal to the shape count is valid, being the cursor. When shapes are removed,
    // children beyond it turn invalid by themselves.
    bool isValid() const override { return ust_->isValid() && indeks_ <= ust_->sekilSayisi(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return ust_->window(); }
    QAccessibleInterface *parent() const override { return const_cast<TuvalErisimi *>(ust_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    // Decided by the current count, so a child can change its part: with 3 shapes index 3 is the
    // cursor, and after one more is added the same object is shape 3.
    bool imlec() const { return indeks_ >= ust_->sekilSayisi(); }

    QString text(QAccessible::Text tur) const override {
        const Tuval::ErisimBilgisi &e = ust_->tuval()->Erisim;
        if (tur == QAccessible::Name)
            return imlec() ? (e.ImlecAdi ? e.ImlecAdi() : QString()) : (e.Ad ? e.Ad(indeks_) : QString());
        if (tur == QAccessible::Description && !imlec())
            return e.Aciklama ? e.Aciklama(indeks_) : QString();
        return {};
    }

    QRect rect() const override {
        const Tuval *t = ust_->tuval();
        const QRect kutu = imlec() ? t->ImlecKutusu() : (t->Erisim.Kutu ? t->Erisim.Kutu(indeks_) : QRect());
        // The box is in canvas coordinates, while accessibility clients expect screen coordinates.
        return QRect(t->mapToGlobal(kutu.topLeft()), kutu.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = !imlec();
        // odaktaki gives the shape count when no shape is selected, which is the cursor's own
        // index, so this one comparison serves both kinds.
        const bool odakta = ust_->odaktaki() == indeks_;
        s.selected = odakta && !imlec();
        s.focused = odakta && ust_->tuval()->hasFocus();
        s.invisible = rect().isEmpty();
        return s;
    }

private:
    const TuvalErisimi *ust_;
    int indeks_;
};

TuvalErisimi::TuvalErisimi(Tuval *tuval) : QAccessibleWidget(tuval, QAccessible::List) {}

// With -1 every child goes, and no ObjectDestroyed events are sent.
TuvalErisimi::~TuvalErisimi() { kirp(-1); }

void TuvalErisimi::kirp(int sayi) {
    // Children 0 to sayi (the shapes and the cursor) stay.
    while (int(cocuklar_.size()) > sayi + 1) {
        // A slot is null if nobody has asked for that child yet.
        if (SekilErisimi *c = cocuklar_.back()) {
            if (sayi >= 0) {
                // The event refers to the child, so it must be sent before the interface is
                // deleted.
                QAccessibleEvent gitti(c, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&gitti);
            }
            // Registering handed the child to Qt's cache, so it is deleted through its id there
            // and not with delete.
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
        }
        cocuklar_.pop_back();
    }
}

int TuvalErisimi::sekilSayisi() const {
    const Tuval::ErisimBilgisi &e = tuval()->Erisim;
    return e.SekilSayisi ? std::max(0, e.SekilSayisi()) : 0;
}

// Children are made on first request and then kept, so a client sees the same object for an index
// until kirp drops it.
QAccessibleInterface *TuvalErisimi::ogeCocugu(int i) const {
    if (i < 0 || i > sekilSayisi())
        return nullptr;
    if (cocuklar_.size() <= size_t(i))
        cocuklar_.resize(size_t(i) + 1, nullptr);
    if (!cocuklar_[size_t(i)]) {
        auto *c = new SekilErisimi(this, i);
        QAccessible::registerAccessibleInterface(c);
        cocuklar_[size_t(i)] = c;
    }
    return cocuklar_[size_t(i)];
}

// Any Odak value outside the shapes, or no callback at all, means the cursor.
int TuvalErisimi::odaktaki() const {
    const int sayi = sekilSayisi();
    const Tuval::ErisimBilgisi &e = tuval()->Erisim;
    const int odak = e.Odak ? e.Odak() : -1;
    return odak >= 0 && odak < sayi ? odak : sayi;
}

int TuvalErisimi::childCount() const { return sekilSayisi() + 1 + QAccessibleWidget::childCount(); }

QAccessibleInterface *TuvalErisimi::child(int indeks) const {
    const int sayi = sekilSayisi();
    if (indeks <= sayi)
        return ogeCocugu(indeks);
    // Widgets follow the shapes and the cursor: with 3 shapes, 0 to 2 are shapes, 3 is the cursor
    // and 4 is widget 0. indexOfChild must use the same offset.
    return QAccessibleWidget::child(indeks - sayi - 1);
}

int TuvalErisimi::indexOfChild(const QAccessibleInterface *cocuk) const {
    const int sayi = sekilSayisi();
    // The bound on sayi leaves out children still in the list after the shape count has dropped.
    for (size_t i = 0; i < cocuklar_.size() && int(i) <= sayi; ++i)
        if (cocuklar_[i] == cocuk)
            return int(i);
    const int w = QAccessibleWidget::indexOfChild(cocuk);
    return w < 0 ? -1 : w + sayi + 1;
}

QAccessibleInterface *TuvalErisimi::focusChild() const {
    if (!tuval()->hasFocus())
        return QAccessibleWidget::focusChild();
    return ogeCocugu(odaktaki());
}

// Goes from the last shape down, so where boxes overlap the highest index wins, as in
// ImlectekiSekil.
QAccessibleInterface *TuvalErisimi::childAt(int x, int y) const {
    for (int i = sekilSayisi() - 1; i >= 0; --i)
        if (QAccessibleInterface *c = ogeCocugu(i); c && c->rect().contains(x, y))
            return c;
    return QAccessibleWidget::childAt(x, y);
}

QString TuvalErisimi::text(QAccessible::Text tur) const {
    if (tur == QAccessible::Description && tuval()->Erisim.Anlatim)
        return tuval()->Erisim.Anlatim();
    return QAccessibleWidget::text(tur);
}

void TuvalErisiminiKur() {
    static const bool kuruldu = [] {
        QAccessible::installFactory([](const QString &sinif, QObject *nesne) -> QAccessibleInterface * {
            // The name must match the class with its namespace. If it did not, Qt would use its
            // standard interface and the cast in ErisimiBildir would give null.
            if (sinif == QLatin1String("orvanta::Tuval") && nesne && nesne->isWidgetType())
                return new TuvalErisimi(static_cast<Tuval *>(nesne));
            return nullptr;
        });
        return true;
    }();
    (void)kuruldu;
}

// Compares the canvas with what was last reported and sends only the differences. The order
// matters: surplus children go first, then new and renamed ones are announced, and the focus comes
// last so that it names a child already known.
void Tuval::ErisimiBildir() {
    if (!QAccessible::isActive())
        return;
    auto *erisim = dynamic_cast<TuvalErisimi *>(QAccessible::queryAccessibleInterface(this));
    if (!erisim)
        return;
    const int sayi = erisim->sekilSayisi();
    QStringList adlar;
    adlar.reserve(sayi);
    for (int i = 0; i < sayi; ++i)
        adlar << (Erisim.Ad ? Erisim.Ad(i) : QString());
    const int onceki = int(bildirilenAdlar_.size());
    // Children are their index: when shapes go, those beyond the new cursor go with them.
    erisim->kirp(sayi);
    // Each report stores an index of 0 or more below, so -2 cannot follow one. While it stands,
    // all children are announced as created.
    const bool ilk = bildirilenOdak_ == -2;
    for (int i = 0; i <= sayi; ++i) {
        QAccessible::Event tur = QAccessible::ObjectCreated;
        // Children 0 to onceki were announced before, the last of them as the cursor. Going from 2
        // shapes to 3, names 0 and 1 are compared, 2 was the cursor and is now a shape, so it is
        // renamed, and 3 is created. Testing i >= onceki first also keeps the old list from being
        // read past its end.
        if (!ilk && i <= onceki)
            tur = i < sayi && (i >= onceki || adlar[i] != bildirilenAdlar_[i]) ? QAccessible::NameChanged
                                                                               : QAccessible::InvalidEvent;
        if (tur != QAccessible::InvalidEvent) {
            QAccessibleEvent olay(erisim->ogeCocugu(i), tur);
            QAccessible::updateAccessibility(&olay);
        }
    }
    bildirilenAdlar_ = adlar;
    const int odak = erisim->odaktaki();
    QAccessibleInterface *cocuk = erisim->ogeCocugu(odak);
    // The cursor's name says where it stands; it changes with every move.
    if (odak == sayi) {
        QAccessibleEvent ad(cocuk, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ad);
    }
    // Reads and clears the request in one step, so it forces a single announcement.
    const bool yeniden = std::exchange(odakYeniden_, false);
    if (odak != bildirilenOdak_ || odak == sayi || yeniden) {
        bildirilenOdak_ = odak;
        QAccessible::State degisen;
        // These flags say which states changed, not their new values; a client reads those from
        // state().
        degisen.selected = true;
        degisen.focused = true;
        QAccessibleStateChangeEvent durum(cocuk, degisen);
        QAccessible::updateAccessibility(&durum);
        // Without this check, an edit made while another widget has the focus would pull a screen
        // reader to the canvas.
        if (hasFocus()) {
            QAccessibleEvent olay(cocuk, QAccessible::Focus);
            QAccessible::updateAccessibility(&olay);
        }
    }
}

}  // namespace orvanta
