// SPDX-License-Identifier: GPL-3.0-or-later
#include "Yazici.h"

#include "interpreter/Calistirma.h"
#include "model/Sayilar.h"

#include <cmath>
#include <map>

namespace orvanta {

// Builds the small pieces of text the generated program is made of: comments, string literals,
// comparisons, numbers, blocks and the opening lines. What differs between target languages comes
// in through helpers such as Kacis and YorumuKoru and the table y. Lines gather in satirlar, whose
// growth tells Blok whether a body wrote anything.
QString Yazici::YorumMetni(const QString &metin) const {
    QString s = metin;
    // Replaced before the control characters, or a line break would become two plain spaces.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" ;- "));
    for (QChar &c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    YorumuKoru(s);
    return s;
}

QString Yazici::Dizgi(const QString &metin) const {
    QString s = QStringLiteral("\"");
    for (const QChar ch : metin) {
        const char16_t c = ch.unicode();
        if (c == u'"' || c == u'\\') {
            s += u'\\';
            s += ch;
        } else if (c == u'\n' || c == u'\r' || c == u'\t') {
            s += c == u'\n' ? QStringLiteral("\\n") : c == u'\r' ? QStringLiteral("\\r") : QStringLiteral("\\t");
        } else if (const QString k = Kacis(ch); !k.isEmpty()) {
            // An empty result from Kacis means the character can stand as it is.
            s += k;
        } else {
            s += ch;
        }
    }
    return s + u'"';
}

QString Yazici::Karsilastirma(const QString &isaret, bool ters) const {
    // Both sides are numbers by then, so the opposite comparison is the negation.
    static const std::map<QString, std::pair<QString, QString>> kKarsiliklar = {
        {u"<="_qs, {u"<="_qs, u">"_qs}}, {u">="_qs, {u">="_qs, u"<"_qs}}, {u"<>"_qs, {u"!="_qs, u"=="_qs}},
        {u">"_qs, {u">"_qs, u"<="_qs}},  {u"<"_qs, {u"<"_qs, u">="_qs}},  {u"="_qs, {u"=="_qs, u"!="_qs}},
    };
    // A sign missing from the table makes at() throw.
    const auto &karsilik = kKarsiliklar.at(isaret);
    return ters ? karsilik.second : karsilik.first;
}

QString Yazici::Sayi(double v) const {
    if (std::trunc(v) == v && std::fabs(v) < 2147483648.0) {
        const QString s = QString::number(static_cast<long long>(v));
        // The brackets keep the minus apart from an operator before it, as in a-(-3).
        return v < 0 ? u'(' + s + u')' : s;
    }
    QString s = SayiyiMetneCevir(v, QLocale::c());
    // A large whole number printed as bare digits, such as 3000000000, gets ".0" to stay a
    // floating-point literal.
    if (!s.contains(u'.') && !s.contains(u'E'))
        s += QStringLiteral(".0");
    return v < 0 ? u'(' + s + u')' : s;
}

void Yazici::BlokSonu(int girinti) {
    if (!y.blokSonu.isEmpty())
        Satir(girinti, y.blokSonu);
}

void Yazici::Blok(int girinti, const Govde &govde) {
    // An unchanged line count means an empty body, which gets the empty statement.
    const qsizetype once = satirlar.size();
    govde(girinti);
    if (satirlar.size() == once)
        BosDeyim(girinti);
}

QString Yazici::AdYorumu(const QString &ad, const QString &kimlik) const {
    if (ad == kimlik)
        return {};
    return QStringLiteral("  ") + Yorum(ad.isEmpty() ? QStringLiteral("adı hatalı yazılanlar") : ad);
}

QStringList Yazici::Bas(const Program &p, QString onsoz) const {
    onsoz.replace(QStringLiteral("@AYRAC@"), Dizgi(p.ayrac));
    onsoz.replace(QStringLiteral("@EN_COK_DONGU@"), QString::number(kEnCokIcIceDongu));
    return QStringList{Yorum(p.baslik), QString()} + onsoz.split(u'\n');
}

int Yazici::Girinti(const QString &s) {
    // Only spaces count, so a line of four spaces and "x" gives 4; an empty or all-space line
    // gives -1.
    int bosluk = 0;
    while (bosluk < s.size() && s[bosluk] == u' ')
        ++bosluk;
    return bosluk == s.size() ? -1 : bosluk;
}

}  // namespace orvanta
