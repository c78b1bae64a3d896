// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/EmfYazici.h"

#include "render/Yazitipleri.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <limits>

namespace orvanta {

namespace {

// Record types of the format.
enum : uint32_t {
    kEmrHeader = 1,
    kEmrPolygon = 3,
    kEmrPolyBezierTo = 5,
    kEmrEof = 14,
    kEmrSetBkMode = 18,
    kEmrSetTextAlign = 22,
    kEmrSetTextColor = 24,
    kEmrMoveToEx = 27,
    kEmrSelectObject = 37,
    kEmrCreatePen = 38,
    kEmrCreateBrushIndirect = 39,
    kEmrDeleteObject = 40,
    kEmrRectangle = 43,
    kEmrRoundRect = 44,
    kEmrLineTo = 54,
    kEmrBeginPath = 59,
    kEmrEndPath = 60,
    kEmrCloseFigure = 61,
    kEmrStrokeAndFillPath = 63,
    kEmrExtCreateFontIndirectW = 82,
    kEmrExtTextOutW = 84,
};

constexpr uint32_t kImza = 0x464D4520;        // " EMF"
constexpr uint32_t kBeyazFirca = 0x80000000;  // the stock WHITE_BRUSH
constexpr uint32_t kSurum = 0x00010000;
constexpr uint32_t kSeffaf = 1;
constexpr uint32_t kOrtayaHizali = 6;  // TA_CENTER | TA_TOP
constexpr uint32_t kKirpilmis = 4;     // ETO_CLIPPED
constexpr uint32_t kUyumluGrafik = 1;  // GM_COMPATIBLE
constexpr uint8_t kTurkceKarakterKumesi = 162;
constexpr uint8_t kDegiskenAralikliSans = 0x22;  // VARIABLE_PITCH | FF_SWISS
constexpr int kYuzAdiUzunlugu = 32;              // UTF-16 units, the terminating zero included

// Where the header keeps its totals.
constexpr qsizetype kBaytlarYeri = 48;
constexpr qsizetype kKayitlarYeri = 52;
constexpr qsizetype kNesnelerYeri = 56;

// One record being appended: type and size first, the size filled in and the record padded
// to whole 32-bit words when it goes out of scope.
class Kayit {
public:
    Kayit(QByteArray &baytlar, uint32_t &sayac, uint32_t tur) : b_(baytlar), bas_(baytlar.size()) {
        u32(tur);
        u32(0);
        ++sayac;
    }
    ~Kayit() {
        while ((b_.size() - bas_) % 4 != 0)
            b_.append('\0');
        qToLittleEndian(uint32_t(b_.size() - bas_), b_.data() + bas_ + 4);
    }
    Kayit(const Kayit &) = delete;
    Kayit &operator=(const Kayit &) = delete;

    void u8(uint8_t v) { b_.append(char(v)); }
    void u16(uint16_t v) {
        char d[2];
        qToLittleEndian(v, d);
        b_.append(d, 2);
    }
    void u32(uint32_t v) {
        char d[4];
        qToLittleEndian(v, d);
        b_.append(d, 4);
    }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
    void nokta(int x, int y) {
        i32(x);
        i32(y);
    }
    void dortlu(int32_t a, int32_t b, int32_t c, int32_t d) {
        i32(a);
        i32(b);
        i32(c);
        i32(d);
    }
    void renk(const QColor &r) {
        u8(uint8_t(r.red()));
        u8(uint8_t(r.green()));
        u8(uint8_t(r.blue()));
        u8(0);
    }
    void bos(int bayt) { b_.append(bayt, '\0'); }
    // Bytes written so far, from the record's start.
    uint32_t uzunluk() const { return uint32_t(b_.size() - bas_); }

private:
    QByteArray &b_;
    qsizetype bas_;
};

// The box given to a figure: its defining points, right and bottom included in the record's sense.
void kutuYaz(Kayit &k, const Kutu &kutu) { k.dortlu(kutu.Sol, kutu.Ust, kutu.Sag, kutu.Alt); }

// The smallest box holding every point, edges included.
void sinirYaz(Kayit &k, std::span<const QPoint> noktalar) {
    int sol = std::numeric_limits<int>::max(), ust = sol;
    int sag = std::numeric_limits<int>::min(), alt = sag;
    for (const QPoint &p : noktalar) {
        sol = std::min(sol, p.x());
        ust = std::min(ust, p.y());
        sag = std::max(sag, p.x());
        alt = std::max(alt, p.y());
    }
    k.dortlu(sol, ust, sag, alt);
}

uint32_t kalemStili(Qt::PenStyle stil) {
    switch (stil) {
    case Qt::NoPen: return 5;
    case Qt::DashLine: return 1;
    case Qt::DotLine: return 2;
    case Qt::DashDotLine: return 3;
    case Qt::DashDotDotLine: return 4;
    default: return 0;
    }
}

// Liberation Sans has Arial's metrics, so naming Arial keeps the advances right and finds
// a face with the Turkish letters on Windows as well as on systems that alias it.
QString yuzAdi(const QFont &yazitipi) {
    const QString aile = yazitipi.family();
    return aile == QStringLiteral("Liberation Sans") ? QStringLiteral("Arial") : aile;
}

// The font as a reader draws it from the record: the face at its natural width. The
// advances are measured in it, so that they are real wherever the picture is shown.
QFont olcuYazitipi(const QFont &yazitipi) {
    QFont f = yazitipi;
    f.setStretch(QFont::Unstretched);
    return f;
}

// A long text is measured in pieces of at most this many characters.
constexpr qsizetype kParca = 64;

// Where the piece that starts at bas ends: at the last character boundary that fits, so
// that no letter is split from its marks.
qsizetype parcaSonu(const QString &metin, qsizetype bas, QTextBoundaryFinder &harfler) {
    if (metin.size() - bas <= kParca)
        return metin.size();
    harfler.setPosition(bas + kParca);
    if (harfler.isAtBoundary())
        return bas + kParca;
    const qsizetype once = harfler.toPreviousBoundary();
    if (once > bas)
        return once;
    // One character longer than a piece.
    harfler.setPosition(bas + kParca);
    const qsizetype sonra = harfler.toNextBoundary();
    return sonra < 0 ? metin.size() : sonra;
}

// Where each character starts, and the end of the line. cursorToX walks its line from the
// start at every call, so each piece gets a layout of its own, laid out once: the cost grows
// with the text's length, not with its square. A piece is laid out with its neighbours on
// both sides, so the kerning across its edges counts as in one line.
std::vector<int> karakterKonumlari(const QString &metin, const QFont &yazitipi) {
    const QFont olcu = olcuYazitipi(yazitipi);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::NoWrap);
    QTextBoundaryFinder harfler(QTextBoundaryFinder::Grapheme, metin);
    std::vector<int> konumlar(size_t(metin.size()) + 1, 0);
    qreal x = 0;
    for (qsizetype bas = 0; bas < metin.size();) {
        const qsizetype son = parcaSonu(metin, bas, harfler);
        const qsizetype solda = bas > 0 ? 1 : 0;
        const qsizetype sagda = son < metin.size() ? 1 : 0;
        QTextLayout dizgi(metin.mid(bas - solda, son - bas + solda + sagda), olcu);
        dizgi.setTextOption(secenek);
        dizgi.beginLayout();
        const QTextLine satir = dizgi.createLine();
        dizgi.endLayout();
        const auto yer = [&](qsizetype i) {
            return satir.isValid() ? satir.cursorToX(int(i - bas + solda)) - satir.cursorToX(int(solda)) : 0;
        };
        for (qsizetype i = bas; i <= son; ++i)
            konumlar[size_t(i)] = qRound(x + yer(i));
        x += yer(son);
        bas = son;
    }
    return konumlar;
}

}  // namespace

EmfYazici::EmfYazici(const EmfCercevesiT &sinirlar, const EmfCercevesiT &cerceve, const EkranOlcusu &ekran)
    : sinirlar_(sinirlar), cerceve_(cerceve), ekran_(ekran) {
    basla();
}

void EmfYazici::basla() {
    baytlar_.clear();
    kayitSayisi_ = 0;
    nesneSayisi_ = 0;
    kalemler_.clear();
    fircalar_.clear();
    yazitipleri_.clear();
    yazitipiSecili_ = false;
    hizaYazildi_ = false;
    seffaf_ = false;
    basligiYaz();
    // The device starts with the white brush, but readers fill with black or nothing unless
    // it is named.
    nesneSec(kBeyazFirca);
}

void EmfYazici::basligiYaz() {
    Kayit k(baytlar_, kayitSayisi_, kEmrHeader);
    k.dortlu(sinirlar_.Sol, sinirlar_.Ust, sinirlar_.Sag, sinirlar_.Alt);
    k.dortlu(cerceve_.Sol, cerceve_.Ust, cerceve_.Sag, cerceve_.Alt);
    k.u32(kImza);
    k.u32(kSurum);
    k.u32(0);  // bytes, records and handles: filled in by Bitir
    k.u32(0);
    k.u16(0);
    k.u16(0);
    k.u32(0);  // no description
    k.u32(0);
    k.u32(0);  // no palette
    k.nokta(ekran_.GenislikPiksel, ekran_.YukseklikPiksel);
    k.nokta(ekran_.GenislikMm, ekran_.YukseklikMm);
    k.u32(0);  // no pixel format
    k.u32(0);
    k.u32(0);  // no OpenGL
    k.u32(uint32_t(ekran_.GenislikMm) * 1000);
    k.u32(uint32_t(ekran_.YukseklikMm) * 1000);
}

QByteArray EmfYazici::Bitir() {
    if (bitti_)
        return baytlar_;
    for (const auto &[kalem, indeks] : kalemler_) {
        Kayit k(baytlar_, kayitSayisi_, kEmrDeleteObject);
        k.u32(indeks);
    }
    for (const auto &[renk, indeks] : fircalar_) {
        Kayit k(baytlar_, kayitSayisi_, kEmrDeleteObject);
        k.u32(indeks);
    }
    {
        Kayit k(baytlar_, kayitSayisi_, kEmrEof);
        k.u32(0);   // no palette entries
        k.u32(16);  // where they would start
        k.u32(20);  // this record's size, repeated at its end
    }
    qToLittleEndian(uint32_t(baytlar_.size()), baytlar_.data() + kBaytlarYeri);
    qToLittleEndian(kayitSayisi_, baytlar_.data() + kKayitlarYeri);
    // The table's size counts the unused index 0.
    qToLittleEndian(uint16_t(std::min<uint32_t>(nesneSayisi_ + 1, 0xFFFF)), baytlar_.data() + kNesnelerYeri);
    bitti_ = true;
    return baytlar_;
}

template <typename Anahtar, typename Yaz>
uint32_t EmfYazici::nesne(std::vector<std::pair<Anahtar, uint32_t>> &tablo, const Anahtar &anahtar, Yaz yaz) {
    for (const auto &[a, indeks] : tablo)
        if (a == anahtar)
            return indeks;
    const uint32_t indeks = ++nesneSayisi_;
    tablo.emplace_back(anahtar, indeks);
    yaz(indeks);
    return indeks;
}

void EmfYazici::nesneSec(uint32_t indeks) {
    Kayit k(baytlar_, kayitSayisi_, kEmrSelectObject);
    k.u32(indeks);
}

void EmfYazici::Temizle() {
    if (!bitti_)
        basla();
}

void EmfYazici::KalemSec(const QPen &kalem) {
    if (bitti_)
        return;
    nesneSec(nesne(kalemler_, kalem, [&](uint32_t indeks) {
        Kayit k(baytlar_, kayitSayisi_, kEmrCreatePen);
        k.u32(indeks);
        k.u32(kalemStili(kalem.style()));
        k.nokta(std::max(1, kalem.width()), 0);
        k.renk(kalem.color());
    }));
}

void EmfYazici::DolguRengi(const QColor &renk) {
    if (bitti_)
        return;
    nesneSec(nesne(fircalar_, renk, [&](uint32_t indeks) {
        Kayit k(baytlar_, kayitSayisi_, kEmrCreateBrushIndirect);
        k.u32(indeks);
        k.u32(0);  // solid
        k.renk(renk);
        k.u32(0);
    }));
}

void EmfYazici::YaziRengi(const QColor &renk) {
    if (bitti_)
        return;
    Kayit k(baytlar_, kayitSayisi_, kEmrSetTextColor);
    k.renk(renk);
}

void EmfYazici::SeffafArkaPlan() {
    if (bitti_)
        return;
    Kayit k(baytlar_, kayitSayisi_, kEmrSetBkMode);
    k.u32(kSeffaf);
    seffaf_ = true;
}

void EmfYazici::YazitipiSec(const QFont &yazitipi) {
    if (bitti_)
        return;
    yazitipi_ = yazitipi;
    yazitipiSecili_ = true;
    nesneSec(nesne(yazitipleri_, yazitipi, [&](uint32_t indeks) {
        Kayit k(baytlar_, kayitSayisi_, kEmrExtCreateFontIndirectW);
        k.u32(indeks);
        // A negative height is the em size: the canvas asks its font by pixel size, and every
        // reader agrees on what an em is.
        k.i32(yazitipi.pixelSize() > 0 ? -yazitipi.pixelSize() : QFontMetrics(yazitipi).height());
        // The face's own width: readers differ in what they make of a width, so the text
        // is the same everywhere only when none is asked (see olcuYazitipi).
        k.i32(0);
        k.i32(0);  // escapement
        k.i32(0);  // orientation
        k.i32(yazitipi.weight());
        k.u8(yazitipi.italic() ? 1 : 0);
        k.u8(yazitipi.underline() ? 1 : 0);
        k.u8(yazitipi.strikeOut() ? 1 : 0);
        k.u8(kTurkceKarakterKumesi);
        k.u8(0);  // output precision, clip precision, quality: the defaults
        k.u8(0);
        k.u8(0);
        k.u8(kDegiskenAralikliSans);
        const QString ad = yuzAdi(yazitipi).left(kYuzAdiUzunlugu - 1);
        for (const QChar c : ad)
            k.u16(c.unicode());
        k.bos(2 * int(kYuzAdiUzunlugu - ad.size()));
        // The rest of the extended form: full name, style, version, style size, match,
        // reserved, vendor, culture, panose and padding, all unused.
        k.bos(128 + 64 + 6 * 4 + 10 + 2);
    }));
}

void EmfYazici::YuvarlakDikdortgen(const Kutu &kutu, int elipsGenislik, int elipsYukseklik) {
    if (bitti_)
        return;
    Kayit k(baytlar_, kayitSayisi_, kEmrRoundRect);
    kutuYaz(k, kutu);
    k.nokta(elipsGenislik, elipsYukseklik);
}

void EmfYazici::Cokgen(std::span<const QPoint> noktalar) {
    if (bitti_ || noktalar.size() < 2)
        return;
    Kayit k(baytlar_, kayitSayisi_, kEmrPolygon);
    sinirYaz(k, noktalar);
    k.u32(uint32_t(noktalar.size()));
    for (const QPoint &p : noktalar)
        k.nokta(p.x(), p.y());
}

void EmfYazici::Dikdortgen(const Kutu &kutu) {
    if (bitti_)
        return;
    Kayit k(baytlar_, kayitSayisi_, kEmrRectangle);
    kutuYaz(k, kutu);
}

void EmfYazici::Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) {
    const size_t n = std::min(noktalar.size(), turler.size());
    if (bitti_ || n == 0)
        return;
    noktalar = noktalar.first(n);
    // The path is spelt out point by point rather than as one PolyDraw record, which common
    // readers skip; the figure is the same.
    const auto yalin = [this](uint32_t tur) { Kayit k(baytlar_, kayitSayisi_, tur); };
    yalin(kEmrBeginPath);
    for (size_t i = 0; i < n; ++i) {
        const QPoint &p = noktalar[i];
        switch (turler[i]) {
        case YolNoktasi::Tasi: {
            Kayit k(baytlar_, kayitSayisi_, kEmrMoveToEx);
            k.nokta(p.x(), p.y());
            break;
        }
        case YolNoktasi::Dogru:
        case YolNoktasi::DogruVeKapat: {
            {
                Kayit k(baytlar_, kayitSayisi_, kEmrLineTo);
                k.nokta(p.x(), p.y());
            }
            if (turler[i] == YolNoktasi::DogruVeKapat)
                yalin(kEmrCloseFigure);
            break;
        }
        case YolNoktasi::Bezier: {
            // Whole curves of three points each; an incomplete one is dropped.
            size_t son = i;
            while (son < n && turler[son] == YolNoktasi::Bezier)
                ++son;
            const size_t egriler = (son - i) / 3;
            if (egriler > 0) {
                const std::span<const QPoint> egri = noktalar.subspan(i, egriler * 3);
                Kayit k(baytlar_, kayitSayisi_, kEmrPolyBezierTo);
                sinirYaz(k, egri);
                k.u32(uint32_t(egri.size()));
                for (const QPoint &q : egri)
                    k.nokta(q.x(), q.y());
            }
            i = son - 1;
            break;
        }
        }
    }
    yalin(kEmrEndPath);
    Kayit k(baytlar_, kayitSayisi_, kEmrStrokeAndFillPath);
    sinirYaz(k, noktalar);
}

void EmfYazici::Cizgi(int x1, int y1, int x2, int y2) {
    if (bitti_)
        return;
    {
        Kayit k(baytlar_, kayitSayisi_, kEmrMoveToEx);
        k.nokta(x1, y1);
    }
    Kayit k(baytlar_, kayitSayisi_, kEmrLineTo);
    k.nokta(x2, y2);
}

void EmfYazici::MetinYaz(const QString &metin, const Kutu &kutu) {
    if (bitti_ || metin.isEmpty())
        return;
    // The advances below are measured in the font the picture holds, so it must hold one.
    if (!yazitipiSecili_)
        YazitipiSec(TuvalYazitipi(0));
    if (!seffaf_)
        SeffafArkaPlan();
    if (!hizaYazildi_) {
        // The reader centres the line on the box's middle, in whatever face it finds.
        Kayit k(baytlar_, kayitSayisi_, kEmrSetTextAlign);
        k.u32(kOrtayaHizali);
        hizaYazildi_ = true;
    }
    const std::vector<int> konumlar = karakterKonumlari(metin, yazitipi_);
    const uint32_t karakterler = uint32_t(metin.size());
    constexpr uint32_t kMetinYeri = 76;  // the fixed part of the record ends here
    const uint32_t araliklarYeri = kMetinYeri + (2 * karakterler + 3) / 4 * 4;
    const float olcekX =
        ekran_.GenislikPiksel > 0 ? 100.0f * float(ekran_.GenislikMm) / float(ekran_.GenislikPiksel) : 0;
    const float olcekY =
        ekran_.YukseklikPiksel > 0 ? 100.0f * float(ekran_.YukseklikMm) / float(ekran_.YukseklikPiksel) : 0;

    Kayit k(baytlar_, kayitSayisi_, kEmrExtTextOutW);
    k.dortlu(kutu.Sol, kutu.Ust, kutu.Sag - 1, kutu.Alt - 1);
    k.u32(kUyumluGrafik);
    k.f32(olcekX);
    k.f32(olcekY);
    k.nokta(int((int64_t(kutu.Sol) + kutu.Sag) / 2), kutu.Ust);
    k.u32(karakterler);
    k.u32(kMetinYeri);
    k.u32(kKirpilmis);
    kutuYaz(k, kutu);
    k.u32(araliklarYeri);
    for (const QChar c : metin)
        k.u16(c.unicode());
    k.bos(int(araliklarYeri - k.uzunluk()));
    for (uint32_t i = 0; i < karakterler; ++i)
        k.i32(std::max(0, konumlar[i + 1] - konumlar[i]));
}

}  // namespace orvanta
