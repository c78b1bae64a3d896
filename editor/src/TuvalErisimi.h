// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/Tuval.h"

#include <QAccessibleWidget>
#include <vector>

namespace orvanta {

class SekilErisimi;

// The canvas on the accessibility bus: its shapes, then the keyboard cursor, as children of
// their own (they are no widgets), then its real child widgets (the scroll bars).
class TuvalErisimi final : public QAccessibleWidget {
public:
    explicit TuvalErisimi(Tuval *tuval);
    ~TuvalErisimi() override;

    int childCount() const override;
    QAccessibleInterface *child(int indeks) const override;
    int indexOfChild(const QAccessibleInterface *cocuk) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text tur) const override;

    Tuval *tuval() const { return static_cast<Tuval *>(widget()); }
    int sekilSayisi() const;
    // Shape i's child, or the cursor's for i equal to the shape count.
    QAccessibleInterface *ogeCocugu(int i) const;
    // The shape's or cursor's child that has the focus.
    int odaktaki() const;
    // Children beyond the shape count are dropped.
    void kirp(int sayi);

private:
    mutable std::vector<SekilErisimi *> cocuklar_;
};

// Installs the factory that gives a Tuval its TuvalErisimi; once per program.
void TuvalErisiminiKur();

}  // namespace orvanta
