// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG and PDF pictures of orvanta-cli, read back by independent programs (rsvg-convert
// and pdftoppm) and compared probe by probe with the PNG export of the same diagram.

#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "render/Resim.h"
#include "render/ResimDisaAktarma.h"
#include "render/Sekiller.h"
#include "render/Yazitipleri.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <array>
#include <vector>
#include <gtest/gtest.h>

// Readable failures: texts as UTF-8.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace orvanta {
namespace {

const QString kGaleri = QStringLiteral(ORVANTA_ORNEKLER "/tum_sekiller.zev");

// Runs a program to its end; its standard error when it fails.
QString calistir(const QString &program, const QStringList &argumanlar) {
    QProcess p;
    p.start(program, argumanlar);
    if (!p.waitForFinished(60000))
        return program + QStringLiteral(" bitmedi");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError());
    return {};
}

// The kinds of pixel of the PNG export, and what the vector picture must show there.
enum Sinif { Mavi, Kirmizi, Siyah, Dolgu, Zemin, kSinifSayisi };
const std::array<const char *, kSinifSayisi> kSinifAdlari = {"mavi", "kırmızı", "siyah", "beyaz dolgu", "zemin"};

struct Yoklama {
    std::array<int, kSinifSayisi> toplam{};
    std::array<int, kSinifSayisi> uyan{};
};

// Where each text line of a shape stands in the picture: inside the outline, clear of it.
struct YaziKutusu {
    QString satir;
    QRect kutu;
};

std::vector<YaziKutusu> yaziKutulari(const Nesneler &nesneler, int o) {
    const EmfCercevesiT cerceve = ResimCercevesi(nesneler);
    std::vector<YaziKutusu> sonuc;
    for (int i = 0; i < SekilSayisi(nesneler); ++i) {
        const Nesne &n = nesneler[size_t(i)];
        const QStringList satirlar = IcerikSatirlari(n.Icerik);
        for (int k = 0; k < satirlar.size(); ++k)
            sonuc.push_back({satirlar[k], QRect((n.X - cerceve.Sol) * o + 2,
                                                (n.Y - cerceve.Ust) * o + 2 * o + 2 + 15 * o * k, 98 * o - 3, 15 * o)});
    }
    return sonuc;
}

// Whether a test holds for a pixel or one of its eight neighbours, or for all of them.
template <typename Kosul> bool yakindaBiri(const QImage &r, int x, int y, Kosul kosul) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (r.valid(x + dx, y + dy) && kosul(r.pixel(x + dx, y + dy)))
                return true;
    return false;
}
template <typename Kosul> bool yakindaHepsi(const QImage &r, int x, int y, Kosul kosul) {
    return !yakindaBiri(r, x, y, [&](QRgb p) { return !kosul(p); });
}

bool mavi(QRgb v) { return qAlpha(v) > 250 && qBlue(v) > 180 && qRed(v) < 90 && qGreen(v) < 90; }
bool kirmizi(QRgb v) { return qAlpha(v) > 250 && qRed(v) > 180 && qGreen(v) < 90 && qBlue(v) < 90; }
bool siyah(QRgb v) { return qAlpha(v) > 250 && qRed(v) < 110 && qGreen(v) < 110 && qBlue(v) < 110; }
bool beyaz(QRgb v) { return qAlpha(v) > 250 && qRed(v) > 250 && qGreen(v) > 250 && qBlue(v) > 250; }

// Every pixel of the PNG outside the texts that is a pure connector or outline colour, the
// canvas's shape fill or the white around the shapes, checked at the same place of the
// vector picture. The readers smooth edges, so a line counts when its colour is found
// within one pixel, and only fill and ground with no edge beside them are probed. The SVG
// has no background: around the shapes it is transparent, inside them opaque white.
Yoklama yokla(const QImage &png, const QImage &vektor, const std::vector<YaziKutusu> &yazilar, bool seffafZemin) {
    // Lines are judged as they show on white paper; smoothed edges are partly transparent.
    QImage kagit(vektor.size(), QImage::Format_ARGB32);
    kagit.fill(Qt::white);
    QPainter(&kagit).drawImage(0, 0, vektor);
    // The texts are probed on their own.
    QImage yaziAlani(png.size(), QImage::Format_Grayscale8);
    yaziAlani.fill(0);
    {
        QPainter r(&yaziAlani);
        for (const YaziKutusu &k : yazilar)
            r.fillRect(k.kutu, Qt::white);
    }
    Yoklama y;
    const auto zemin = [&](QRgb v) { return seffafZemin ? qAlpha(v) < 5 : v == qRgb(255, 255, 255); };
    for (int py = 0; py < png.height() && py < vektor.height(); ++py)
        for (int px = 0; px < png.width() && px < vektor.width(); ++px) {
            if (qGray(yaziAlani.pixel(px, py)) != 0)
                continue;
            const QRgb p = png.pixel(px, py);
            const auto ayni = [p](QRgb q) { return q == p; };
            int sinif = -1;
            bool uyar = false;
            if (p == qRgb(0, 0, 255)) {
                sinif = Mavi;
                uyar = yakindaBiri(kagit, px, py, mavi);
            } else if (p == qRgb(255, 0, 0)) {
                sinif = Kirmizi;
                uyar = yakindaBiri(kagit, px, py, kirmizi);
            } else if (p == qRgb(0, 0, 0)) {
                sinif = Siyah;
                uyar = yakindaBiri(kagit, px, py, siyah);
            } else if (p == qRgb(252, 252, 252) && yakindaHepsi(png, px, py, ayni)) {
                sinif = Dolgu;
                uyar = beyaz(vektor.pixel(px, py));
            } else if (p == qRgb(255, 255, 255) && yakindaHepsi(png, px, py, ayni)) {
                sinif = Zemin;
                uyar = zemin(vektor.pixel(px, py));
            }
            if (sinif < 0)
                continue;
            ++y.toplam[size_t(sinif)];
            y.uyan[size_t(sinif)] += uyar ? 1 : 0;
        }
    return y;
}

// The kinds some of whose pixels the vector picture does not show where the PNG has them.
QStringList eksikler(const Yoklama &y) {
    QStringList sonuc;
    for (size_t s = 0; s < kSinifSayisi; ++s)
        if (y.toplam[s] == 0 || y.uyan[s] < y.toplam[s])
            sonuc << QString::fromUtf8(kSinifAdlari[s]) + QStringLiteral(" %1/%2").arg(y.uyan[s]).arg(y.toplam[s]);
    return sonuc;
}

// The ink of a box: how much darker than white it is, summed over its pixels, so that
// letters smoothed differently still weigh the same.
double murekkep(const QImage &r, QRect kutu) {
    double toplam = 0;
    for (int y = kutu.top(); y <= kutu.bottom(); ++y)
        for (int x = kutu.left(); x <= kutu.right(); ++x) {
            const QRgb p = r.pixel(x, y);
            toplam += (255 - qGray(p)) * qAlpha(p) / 255.0;
        }
    return toplam;
}

// The text lines the vector picture does not show with about the ink the PNG has for them.
// The ink of a line is what its box holds beyond the same box of the picture without texts,
// so outlines crossing the box weigh nothing.
QStringList eksikYazilar(const std::vector<YaziKutusu> &yazilar, const QImage &png, const QImage &pngYazisiz,
                         const QImage &vektor, const QImage &vektorYazisiz) {
    QStringList sonuc;
    for (const YaziKutusu &k : yazilar) {
        const double pngde = murekkep(png, k.kutu) - murekkep(pngYazisiz, k.kutu);
        const double vektorde = murekkep(vektor, k.kutu) - murekkep(vektorYazisiz, k.kutu);
        if (pngde <= 0 || vektorde < pngde * 0.7 || vektorde > pngde * 1.4)
            sonuc << k.satir + QStringLiteral(" %1/%2").arg(vektorde).arg(pngde);
    }
    return sonuc;
}

class VektorResim : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gecici_.isValid());
        DiyagramiBosalt(nesneler_);
        ASSERT_TRUE(DosyaYukle(nesneler_, kGaleri, {}));
        // The gallery with its texts blanked; an assignment keeps its height.
        Nesneler yazisiz = nesneler_;
        for (Nesne &n : yazisiz)
            n.Icerik = QStringLiteral("\r\n").repeated(SatirSayisi(n.Icerik) - 1);
        ASSERT_TRUE(DosyaKaydet(yazisiz, SurumMetniOlustur(), yazisiz_, {}));
    }

    QString yol(const QString &ad) const { return gecici_.filePath(ad); }

    // The gallery (or another diagram) exported by orvanta-cli at a zoom level.
    QString disaAktar(const QString &ad, int olcek, const QString &kaynak = kGaleri) {
        const QString hedef = yol(ad);
        const QString hata = calistir(QStringLiteral(ORVANTA_CLI), {QStringLiteral("export"), kaynak, hedef,
                                                                    QStringLiteral("--zoom"), QString::number(olcek)});
        EXPECT_EQ(hata, QString());
        return hedef;
    }

    // The picture as the independent reader draws it, one picture pixel to a pixel.
    QImage oku(const QString &dosya) {
        const QString png = dosya + QStringLiteral(".okunan");
        QString hata;
        if (dosya.endsWith(QStringLiteral(".svg")))
            hata = calistir(QStringLiteral(ORVANTA_RSVG), {dosya, QStringLiteral("-o"), png + ".png"});
        else
            hata = calistir(QStringLiteral(ORVANTA_PDFTOPPM),
                            {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), dosya, png});
        EXPECT_EQ(hata, QString());
        return QImage(png + ".png").convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir gecici_;
    Nesneler nesneler_;
    const QString yazisiz_ = yol(QStringLiteral("yazisiz.zev"));
};

TEST_F(VektorResim, OkuyucularPngIleAyniResmiGosterir) {
    struct Durum {
        const char *uzanti;
        int olcek;
    };
    for (const Durum d : {Durum{"svg", 1}, Durum{"svg", 3}, Durum{"pdf", 1}, Durum{"pdf", 2}}) {
        const QString ad = QStringLiteral("galeri%1.").arg(d.olcek) + QLatin1String(d.uzanti);
        SCOPED_TRACE(ad.toStdString());
        const QImage png(disaAktar(ad + QStringLiteral(".png"), d.olcek));
        const QImage vektor = oku(disaAktar(ad, d.olcek));
        ASSERT_FALSE(png.isNull());
        ASSERT_FALSE(vektor.isNull());
        // The frame of the picture. A PDF page is a whole number of points, so its height
        // may round up by less than a pixel.
        EXPECT_EQ(vektor.width(), png.width());
        EXPECT_GE(vektor.height(), png.height());
        EXPECT_LE(vektor.height(), png.height() + 1);
        const bool svg = QLatin1String(d.uzanti) == QLatin1String("svg");
        const std::vector<YaziKutusu> yazilar = yaziKutulari(nesneler_, d.olcek);
        EXPECT_EQ(eksikler(yokla(png, vektor, yazilar, svg)), QStringList());
        const QImage pngYazisiz(disaAktar(QStringLiteral("yazisiz.png"), d.olcek, yazisiz_));
        const QImage vektorYazisiz =
            oku(disaAktar(QStringLiteral("yazisiz.") + QLatin1String(d.uzanti), d.olcek, yazisiz_));
        EXPECT_EQ(eksikYazilar(yazilar, png, pngYazisiz, vektor, vektorYazisiz), QStringList());
    }
}

TEST_F(VektorResim, PdfYazilariMetinOlarakTasir) {
    const QString pdf = disaAktar(QStringLiteral("galeri.pdf"), 1);
    QProcess p;
    p.start(QStringLiteral(ORVANTA_PDFTOTEXT), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    for (int i = 0; i < SekilSayisi(nesneler_); ++i)
        for (const QString &satir : IcerikSatirlari(nesneler_[size_t(i)].Icerik))
            EXPECT_TRUE(metin.contains(satir)) << satir.toStdString();
}

TEST_F(VektorResim, MaviCizgileriSilinmisResimYakalanir) {
    // The probes must see a picture that lost the blue lines of the decisions, and only
    // those.
    const QString svg = disaAktar(QStringLiteral("galeri.svg"), 1);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString metin = QString::fromUtf8(f.readAll());
    f.close();
    static const QRegularExpression mavi(
        QStringLiteral(R"(<g [^>]*stroke="#0000ff"[^>]*>(\s*<polyline[^>]*/>)*\s*</g>)"));
    const qsizetype once = metin.size();
    metin.remove(mavi);
    ASSERT_LT(metin.size(), once);
    const QString bozuk = yol(QStringLiteral("mavisiz.svg"));
    QFile b(bozuk);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(metin.toUtf8());
    b.close();

    const QImage png(disaAktar(QStringLiteral("galeri.png"), 1));
    const QStringList eksik = eksikler(yokla(png, oku(bozuk), yaziKutulari(nesneler_, 1), true));
    ASSERT_EQ(eksik.size(), 1) << eksik.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(eksik[0].startsWith(QStringLiteral("mavi "))) << eksik[0].toStdString();
}

// The print of Ctrl+P, made through QPrinter into a PDF file as a print preview or a printer
// gets it, shows page by page what the PDF export shows. The paper is as wide as the gallery
// at 96 dots to the inch and a third as high, so the gallery needs several pages.
TEST_F(VektorResim, BaskiDisaAktarilanResmiSayfaSayfaGosterir) {
    const QString pdf = yol(QStringLiteral("baski.pdf"));
    const QSize boyut = ResimBoyutu(ResimCercevesi(nesneler_), 1);
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(pdf);
    ASSERT_TRUE(yazici.setPageLayout(QPageLayout(
        QPageSize(QSizeF(boyut.width(), boyut.height() / 3.0 + 30) / 96.0, QPageSize::Inch, {}, QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF())));
    const int cozunurluk = BaskiCozunurlugu(nesneler_, yazici.pageLayout());
    yazici.setResolution(cozunurluk);
    ASSERT_EQ(yazici.resolution(), cozunurluk);
    const BaskiSonucu baski = DiyagramiBas(nesneler_, yazici, QStringLiteral("tum_sekiller.zev"), YazitipleriOlustur());
    ASSERT_EQ(baski.sayfaSayisi, (boyut.height() + baski.bantBoyu - 1) / baski.bantBoyu);
    ASSERT_GE(baski.sayfaSayisi, 3);

    // Each page's band against the same rows of the PNG export, the classes summed over
    // the pages (a band may hold no red line).
    const QImage png(disaAktar(QStringLiteral("galeri.png"), 1));
    ASSERT_FALSE(png.isNull());
    Yoklama toplam;
    for (int s = 0; s < baski.sayfaSayisi; ++s) {
        SCOPED_TRACE(s + 1);
        const QString sayfa = yol(QStringLiteral("sayfa%1").arg(s + 1));
        ASSERT_EQ(calistir(QStringLiteral(ORVANTA_PDFTOPPM),
                           {QStringLiteral("-r"), QString::number(cozunurluk), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(s + 1),
                            QStringLiteral("-l"), QString::number(s + 1), pdf, sayfa}),
                  QString());
        const QImage basilan = QImage(sayfa + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
        ASSERT_GE(basilan.width(), boyut.width());
        // The last page holds what is left.
        const QRect bant = QRect(0, s * baski.bantBoyu, boyut.width(), baski.bantBoyu) & png.rect();
        std::vector<YaziKutusu> yazilar = yaziKutulari(nesneler_, 1);
        for (YaziKutusu &k : yazilar)
            k.kutu.translate(0, -bant.top());
        const Yoklama y = yokla(png.copy(bant), basilan.copy(QRect(QPoint(0, 0), bant.size())), yazilar, false);
        for (size_t k = 0; k < kSinifSayisi; ++k) {
            toplam.toplam[k] += y.toplam[k];
            toplam.uyan[k] += y.uyan[k];
        }
    }
    EXPECT_EQ(eksikler(toplam), QStringList());

    // The footer of every page, as text in the PDF.
    QProcess p;
    p.start(QStringLiteral(ORVANTA_PDFTOTEXT), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(metin.count(QStringLiteral("tum_sekiller.zev")), baski.sayfaSayisi);
    for (int s = 1; s <= baski.sayfaSayisi; ++s)
        EXPECT_TRUE(metin.contains(QStringLiteral("Sayfa %1/%2").arg(s).arg(baski.sayfaSayisi))) << s;
}

// A reader who cannot see the picture gets the diagram told in sentences: the SVG's <desc>
// and the PDF's XMP description hold the text of orvanta-cli describe. Example 05 has a "<"
// in a condition, which the XML must keep as text.
TEST_F(VektorResim, AnlatimResminAciklamasinda) {
    const QString kaynak = QStringLiteral(ORVANTA_ORNEKLER "/05_asal.zev");
    QFile altin(QStringLiteral(ORVANTA_TEST_DATA "/anlat/05_asal.txt"));
    ASSERT_TRUE(altin.open(QIODevice::ReadOnly));
    const QString anlatim = QString::fromUtf8(altin.readAll());
    ASSERT_TRUE(anlatim.contains(u'<'));

    QFile svg(disaAktar(QStringLiteral("asal.svg"), 1, kaynak));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QString baslik, aciklama;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("title"))
            baslik = xml.readElementText();
        else if (xml.name() == QLatin1String("desc"))
            aciklama = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(baslik, QStringLiteral("asal"));
    EXPECT_EQ(aciklama, anlatim);

    const QString pdf = disaAktar(QStringLiteral("asal.pdf"), 1, kaynak);
    QProcess p;
    p.start(QStringLiteral(ORVANTA_PDFINFO), {QStringLiteral("-meta"), pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString meta = QString::fromUtf8(p.readAllStandardOutput());
    QXmlStreamReader xmp(meta.mid(meta.indexOf(QStringLiteral("<x:xmpmeta"))));
    QString xmpAciklama;
    while (!xmp.atEnd()) {
        if (xmp.readNext() == QXmlStreamReader::StartElement && xmp.name() == QLatin1String("description") &&
            xmp.namespaceUri() == QLatin1String("http://purl.org/dc/elements/1.1/")) {
            while (xmp.readNextStartElement())
                if (xmp.name() == QLatin1String("Alt"))
                    while (xmp.readNextStartElement())
                        xmpAciklama = xmp.readElementText();
        }
    }
    EXPECT_EQ(xmpAciklama, anlatim) << meta.toStdString();
}

}  // namespace
}  // namespace orvanta
