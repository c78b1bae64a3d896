// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DosyaAdi.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {
namespace {

// The results are lone low surrogates, which valid UTF-8 cannot produce, so a kept byte is never
// confused with a decoded character.
constexpr char16_t kHamBayt = 0xDC00;  // + a byte from 0x80 on

// The length of the valid UTF-8 sequence that starts the bytes, or 0: no overlong forms,
// no surrogates, nothing past U+10FFFF.
int utf8Uzunlugu(const unsigned char *b, qsizetype kalan) {
    // Needs at least one byte left.
    const unsigned char c = b[0];
    if (c < 0x80)
        return 1;
    int n = 0;
    unsigned char alt = 0x80, ust = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // E0 followed by less than A0 would be an overlong form, and ED followed by more than 9F a
        // surrogate.
        if (c == 0xE0)
            alt = 0xA0;
        else if (c == 0xED)
            ust = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // Below 90 after F0 the value would fit in three bytes; above 8F after F4 it would pass
        // U+10FFFF.
        if (c == 0xF0)
            alt = 0x90;
        else if (c == 0xF4)
            ust = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so b[1] is not read past the end.
    if (kalan < n || b[1] < alt || b[1] > ust)
        return 0;
    for (int k = 2; k < n; ++k)
        if (b[k] < 0x80 || b[k] > 0xBF)
            return 0;
    return n;
}

// Code points as kodNoktalari gives them: a lone surrogate as itself, a pair as one point.
bool hamBaytMi(char32_t k) { return k >= kHamBayt + 0x80u && k <= kHamBayt + 0xFFu; }

// For U+011F the two-byte branch writes C4 (C0 with 4) and 9F (80 with 1F).
void utf8Ekle(QByteArray &b, char32_t k) {
    if (k < 0x80) {
        b.append(char(k));
    } else if (k < 0x800) {
        b.append(char(0xC0 | (k >> 6)));
        b.append(char(0x80 | (k & 0x3F)));
    } else if (k < 0x10000) {
        b.append(char(0xE0 | (k >> 12)));
        b.append(char(0x80 | ((k >> 6) & 0x3F)));
        b.append(char(0x80 | (k & 0x3F)));
    } else {
        b.append(char(0xF0 | (k >> 18)));
        b.append(char(0x80 | ((k >> 12) & 0x3F)));
        b.append(char(0x80 | ((k >> 6) & 0x3F)));
        b.append(char(0x80 | (k & 0x3F)));
    }
}

// Calls f for each code point; a kept byte and any other lone surrogate come as themselves.
template <typename F> void kodNoktalari(const QString &metin, F f) {
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < metin.size() && QChar::isLowSurrogate(metin[i + 1].unicode())) {
            f(QChar::surrogateToUcs4(c, metin[i + 1].unicode()));
            ++i;
        } else {
            f(char32_t(c));
        }
    }
}

QString onaltilik(char32_t k, int basamak) {
    return QString::number(uint(k), 16).toUpper().rightJustified(basamak, u'0');
}

// Kept bytes are lone surrogates, so they count as hidden too.
bool gizliMi(char32_t k) {
    switch (QChar::category(k)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate: return true;
    default: return false;
    }
}

}  // namespace

// DosyaAdiBaytlari turns the result back into the same bytes, valid UTF-8 or not.
QString DosyaAdiCoz(const QByteArray &baytlar) {
    QString ad;
    ad.reserve(baytlar.size());
    const auto *b = reinterpret_cast<const unsigned char *>(baytlar.constData());
    const qsizetype n = baytlar.size();
    for (qsizetype i = 0; i < n;) {
        const int u = utf8Uzunlugu(b + i, n - i);
        if (u == 0) {
            // Only one byte is kept before decoding is tried again, so a bad byte does not swallow
            // the good ones after it. FF becomes U+DCFF.
            ad.append(QChar(char16_t(kHamBayt + b[i])));
            ++i;
            continue;
        }
        // The mask drops the length bits of the first byte: 1F for two bytes, 0F for three, 07 for
        // four.
        char32_t k = u == 1 ? b[i] : b[i] & (0xFF >> (u + 1));
        for (int j = 1; j < u; ++j)
            k = (k << 6) | (b[i + j] & 0x3F);
        if (k >= 0x10000) {
            ad.append(QChar(QChar::highSurrogate(k)));
            ad.append(QChar(QChar::lowSurrogate(k)));
        } else {
            ad.append(QChar(char16_t(k)));
        }
        i += u;
    }
    return ad;
}

QByteArray DosyaAdiBaytlari(const QString &ad) {
    // A name of ASCII characters only is its own bytes.
    if (std::all_of(ad.cbegin(), ad.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return ad.toLatin1();
    QByteArray b;
    b.reserve(ad.size());
    kodNoktalari(ad, [&b](char32_t k) {
        // Kept bytes are surrogates as well, so they must be tested first, or they would be
        // written as U+FFFD like the other lone ones.
        if (hamBaytMi(k))
            b.append(char(k - kHamBayt));
        else if (QChar::isSurrogate(k))
            utf8Ekle(b, QChar::ReplacementCharacter);
        else
            utf8Ekle(b, k);
    });
    return b;
}

// Going by code points matters: U+1F480 is the pair D83D DC80, whose second half alone would look
// like a kept byte.
bool HamBaytVar(const QString &ad) {
    bool var = false;
    kodNoktalari(ad, [&var](char32_t k) { var = var || hamBaytMi(k); });
    return var;
}

// For display only: a real backslash is not escaped, so a name that holds the characters \xFF
// looks the same as one with the byte FF.
QString KacisliAd(const QString &ad) {
    if (!HamBaytVar(ad))
        return ad;
    QString metin;
    kodNoktalari(ad, [&metin](char32_t k) {
        if (hamBaytMi(k))
            metin += QStringLiteral("\\x") + onaltilik(k - kHamBayt, 2);
        else
            metin += QString::fromUcs4(&k, 1);
    });
    return metin;
}

QString GorunurMetin(const QString &metin) {
    QString sonuc;
    sonuc.reserve(metin.size());
    kodNoktalari(metin, [&sonuc](char32_t k) {
        if (!gizliMi(k))
            sonuc += QString::fromUcs4(&k, 1);
        else if (k == u'\n')
            sonuc += QStringLiteral("\\n");
        else if (k == u'\t')
            sonuc += QStringLiteral("\\t");
        else if (k == u'\r')
            sonuc += QStringLiteral("\\r");
        else if (k < 0x80)
            sonuc += QStringLiteral("\\x") + onaltilik(k, 2);
        else if (hamBaytMi(k))
            sonuc += QStringLiteral("\\x") + onaltilik(k - kHamBayt, 2);
        else if (k <= 0xFFFF)
            sonuc += QStringLiteral("\\u") + onaltilik(k, 4);
        else
            sonuc += QStringLiteral("\\U") + onaltilik(k, 8);
    });
    return sonuc;
}

// Returns a descriptor the caller must close, or -1 with boyut untouched.
int OkumakIcinAc(const QString &yol, qint64 &boyut) {
    const QByteArray ad = DosyaAdiBaytlari(yol);
    struct stat bilgi {};
    if (::stat(ad.constData(), &bilgi) != 0 || !S_ISREG(bilgi.st_mode))
        return -1;
    // Non-blocking: the name may have become a FIFO since it was looked at.
    const int fd = ::open(ad.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    // The open file itself is checked again, since the name may lead elsewhere by now. O_NONBLOCK
    // served only the open and is cleared for the reads.
    if (::fstat(fd, &bilgi) != 0 || !S_ISREG(bilgi.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    boyut = qint64(bilgi.st_size);
    return fd;
}

bool OkumakIcinAc(QFile &dosya, const QString &yol) {
    qint64 boyut = 0;
    const int fd = OkumakIcinAc(yol, boyut);
    if (fd < 0)
        return false;
    // Once opened, the QFile closes the descriptor; if opening fails it still belongs to this
    // function.
    if (!dosya.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace orvanta
