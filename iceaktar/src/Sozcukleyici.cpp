// SPDX-License-Identifier: GPL-3.0-or-later
// Source text to tokens, for both languages, with the line and column of each.
#include "Agac.h"

namespace orvanta::iceaktar {

// Turns a whole source text into one token list, or stops at the first thing it can't read by
// throwing Desteklenmiyor with its position. Sozcukle builds a reader for a single call, and Oku
// picks the loop for the language. Each loop handles what is special to its language first and
// leaves the rest to ortakOku, which returns false for a character it doesn't know. They all move
// the same cursor and line counters, so a token's position has to be taken before its characters
// are consumed. Code after a Reddet call relies on it not returning.
void Reddet(Konum k, const QString &neden) { throw Desteklenmiyor{k, neden}; }

namespace {

// Longest first, so that "**=" is not read as "**" and "=".
const QStringList kIsaretler = {
    QStringLiteral("**="), QStringLiteral("//="), QStringLiteral("<<="), QStringLiteral(">>="), QStringLiteral("**"),
    QStringLiteral("//"),  QStringLiteral("=="),  QStringLiteral("!="),  QStringLiteral("<="),  QStringLiteral(">="),
    QStringLiteral("+="),  QStringLiteral("-="),  QStringLiteral("*="),  QStringLiteral("/="),  QStringLiteral("%="),
    QStringLiteral("++"),  QStringLiteral("--"),  QStringLiteral("&&"),  QStringLiteral("||"),  QStringLiteral("->"),
    QStringLiteral("<<"),  QStringLiteral(">>"),  QStringLiteral("&="),  QStringLiteral("|="),  QStringLiteral("^="),
};

class Okuyucu {
public:
    Okuyucu(const QString &k, KaynakDili d) : m_(k), dil_(d) {}

    // Meant for one call per object, since the cursor and the list are not reset. Son closes the
    // list even for an empty source.
    std::vector<Sozcuk> Oku() {
        if (dil_ == KaynakDili::Python)
            pythonOku();
        else
            cOku();
        ekle(Sozcuk::Son, QString(), konum());
        return s_;
    }

private:
    // A reference, so the source text must outlive the reader.
    const QString &m_;
    KaynakDili dil_;
    qsizetype i_ = 0;
    int satir_ = 1;
    qsizetype satirBasi_ = 0;
    // Depth of open brackets; pythonOku ends a logical line only at depth 0.
    int parantez_ = 0;
    std::vector<Sozcuk> s_;

    // Columns count from 1 in UTF-16 units: with satirBasi_ 10 and i_ 14 the column is 5.
    Konum konum() const { return {satir_, int(i_ - satirBasi_) + 1}; }
    // Past the end this gives a null character, which matches no test for a sign, letter or digit,
    // so lookahead needs no bounds check of its own.
    QChar c(qsizetype ileri = 0) const { return i_ + ileri < m_.size() ? m_[i_ + ileri] : QChar(); }
    void ekle(Sozcuk::Tur t, const QString &metin, Konum k) { s_.push_back({t, metin, k}); }
    // Call only with the cursor on the line feed; stepping over one any other way leaves later
    // positions wrong.
    void yeniSatir() {
        ++i_;
        ++satir_;
        satirBasi_ = i_;
    }

    void pythonOku() {
        // Widths of the open blocks, strictly increasing. The 0 at the bottom is never popped,
        // because no width is below it.
        std::vector<int> girintiler{0};
        bool satirBasinda = true;
        while (i_ < m_.size()) {
            if (satirBasinda) {
                int g = 0;
                while (c() == u' ' || c() == u'\t') {
                    if (c() == u'\t')
                        Reddet(konum(), QStringLiteral("girintide sekme karakteri desteklenmiyor"));
                    ++g;
                    ++i_;
                }
                // Blank and comment-only lines go no further than this part, so their indentation
                // opens or closes no block.
                if (c() == u'#')
                    while (i_ < m_.size() && c() != u'\n')
                        ++i_;
                if (c() == u'\r')
                    ++i_;
                if (c() == u'\n') {
                    yeniSatir();
                    continue;
                }
                if (i_ >= m_.size())
                    break;
                satirBasinda = false;
                if (g > girintiler.back()) {
                    girintiler.push_back(g);
                    ekle(Sozcuk::Girinti, QString(), konum());
                }
                // With 0, 4, 8 open, a width of 4 pops 8 and adds one Cikinti. A width of 6 also
                // pops 8 but then meets 4, and the check below refuses it.
                while (g < girintiler.back()) {
                    girintiler.pop_back();
                    ekle(Sozcuk::Cikinti, QString(), konum());
                }
                if (g != girintiler.back())
                    Reddet(konum(), QStringLiteral("girinti önceki satırlardan hiçbirine uymuyor"));
            }
            const QChar h = c();
            if (h == u'\n') {
                if (parantez_ == 0) {
                    // Added before yeniSatir, so the token's position is still on the line it
                    // ends.
                    ekle(Sozcuk::SatirSonu, QString(), konum());
                    satirBasinda = true;
                }
                yeniSatir();
            } else if (h == u'#') {
                while (i_ < m_.size() && c() != u'\n')
                    ++i_;
            } else if (h == u'\\' && (c(1) == u'\n' || (c(1) == u'\r' && c(2) == u'\n'))) {
                // Moves onto the line feed, past a carriage return if there is one. No SatirSonu
                // is added and satirBasinda stays false, so the next line's leading blanks are not
                // measured as indentation.
                i_ += c(1) == u'\r' ? 1 : 0;
                ++i_;
                yeniSatir();
            } else if ((h == u'f' || h == u'F') && (c(1) == u'"' || c(1) == u'\'')) {
                const Konum k = konum();
                ++i_;
                ekle(Sozcuk::FMetin, metinOku(), k);
            } else if (!ortakOku()) {
                Reddet(konum(), QStringLiteral("«%1» karakteri desteklenmiyor").arg(h));
            }
        }
        // The last line may lack a line feed; after a finished or blank line satirBasinda is true
        // and nothing is added.
        if (!satirBasinda)
            ekle(Sozcuk::SatirSonu, QString(), konum());
        // Closes the blocks still open: widths 0, 4, 8 give two Cikinti.
        for (size_t n = girintiler.size(); n > 1; --n)
            ekle(Sozcuk::Cikinti, QString(), konum());
    }

    void cOku() {
        while (i_ < m_.size()) {
            const QChar h = c();
            if (h == u'\n') {
                yeniSatir();
            } else if (h == u'/' && c(1) == u'/') {
                while (i_ < m_.size() && c() != u'\n')
                    ++i_;
            } else if (h == u'/' && c(1) == u'*') {
                const Konum k = konum();
                i_ += 2;
                while (!(c() == u'*' && c(1) == u'/')) {
                    if (i_ >= m_.size())
                        Reddet(k, QStringLiteral("kapanmayan açıklama"));
                    if (c() == u'\n')
                        yeniSatir();
                    else
                        ++i_;
                }
                i_ += 2;
            } else if (h == u'#') {
                const Konum k = konum();
                const qsizetype bas = i_;
                while (i_ < m_.size() && c() != u'\n')
                    ++i_;
                // An include line is dropped without a token; any other directive is refused.
                const QString satir = m_.mid(bas, i_ - bas).simplified();
                if (!satir.startsWith(QStringLiteral("#include")))
                    Reddet(k, QStringLiteral("önişlemci yönergesi desteklenmiyor: ") + satir);
            } else if (h == u'\'') {
                Reddet(konum(), QStringLiteral("karakter sabitleri desteklenmiyor"));
            } else if (!ortakOku()) {
                Reddet(konum(), QStringLiteral("«%1» karakteri desteklenmiyor").arg(h));
            }
        }
    }

    // Blanks, names, numbers, strings and signs, the same in both languages.
    bool ortakOku() {
        const QChar h = c();
        const Konum k = konum();
        if (h == u' ' || h == u'\t' || h == u'\r') {
            ++i_;
        } else if (h.isLetter() || h == u'_') {
            const qsizetype bas = i_;
            while (c().isLetterOrNumber() || c() == u'_')
                ++i_;
            ekle(Sozcuk::Ad, m_.mid(bas, i_ - bas), k);
        } else if (h.isDigit() || (h == u'.' && c(1).isDigit())) {
            const qsizetype bas = i_;
            while (c().isDigit())
                ++i_;
            if (c() == u'.') {
                ++i_;
                while (c().isDigit())
                    ++i_;
            }
            // "12.5", ".5" and "5." pass, while "0x1F" stops at the x and "1e5" at the e.
            if (c().isLetter() || c() == u'_')
                Reddet(konum(), QStringLiteral("bu sayı yazımı desteklenmiyor (yalnız onluk tamsayı ve ondalık sayı)"));
            ekle(Sozcuk::Sayi, m_.mid(bas, i_ - bas), k);
        } else if (h == u'"' || (h == u'\'' && dil_ == KaynakDili::Python)) {
            ekle(Sozcuk::Metin, metinOku(), k);
        } else {
            for (const QString &isaret : kIsaretler)
                if (QStringView(m_).mid(i_).startsWith(isaret)) {
                    i_ += isaret.size();
                    ekle(Sozcuk::Isaret, isaret, k);
                    return true;
                }
            if (!QStringLiteral("+-*/%<>=()[]{},;:.!&|^~?").contains(h))
                return false;
            // The depth never drops below 0: a stray closing bracket would otherwise make it
            // negative, and pythonOku would then see no line ends.
            if (h == u'(' || h == u'[' || h == u'{')
                ++parantez_;
            else if ((h == u')' || h == u']' || h == u'}') && parantez_ > 0)
                --parantez_;
            ++i_;
            ekle(Sozcuk::Isaret, QString(h), k);
        }
        return true;
    }

    QString metinOku() {
        const Konum k = konum();
        const QChar tirnak = c();
        // An empty text has only two quotes in a row, so it passes and yields an empty token.
        if (c(1) == tirnak && c(2) == tirnak && dil_ == KaynakDili::Python)
            Reddet(k, QStringLiteral("üç tırnaklı metin desteklenmiyor"));
        ++i_;
        QString metin;
        while (c() != tirnak) {
            // At the end of the source c() is null and differs from the quote, so the loop is
            // entered and ends here.
            if (i_ >= m_.size() || c() == u'\n')
                Reddet(k, QStringLiteral("kapanmayan metin"));
            if (c() == u'\\') {
                const QChar e = c(1);
                if (e == u'n')
                    metin += u'\n';
                else if (e == u't')
                    metin += u'\t';
                else if (e == u'\\' || e == u'"' || e == u'\'')
                    metin += e;
                else
                    Reddet(konum(), QStringLiteral("metindeki «\\%1» kaçışı desteklenmiyor").arg(e));
                i_ += 2;
            } else {
                metin += c();
                ++i_;
            }
        }
        ++i_;
        return metin;
    }
};

}  // namespace

std::vector<Sozcuk> Sozcukle(const QString &kaynak, KaynakDili dil) { return Okuyucu(kaynak, dil).Oku(); }

}  // namespace orvanta::iceaktar
