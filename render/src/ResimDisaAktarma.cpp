// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ResimDisaAktarma.h"

#include "model/Sayilar.h"
#include "render/Cizim.h"
#include "render/QPainterYuzeyi.h"
#include "render/Resim.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace orvanta {

namespace {

int32_t donustur(int32_t deger, int32_t mm, int32_t piksel) {
    const int64_t carpim = int64_t(deger) * (int64_t(mm) * 100);
    const double sonuc = CiftYuvarla(double(carpim) / double(piksel));
    return int32_t(
        std::clamp(sonuc, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

// The canvas of a headless export: the drawing goes to the picture only.
class BosTuval final : public Yuzey {
public:
    void Temizle() override {}
    void KalemSec(const QPen &) override {}
    void DolguRengi(const QColor &) override {}
    void YaziRengi(const QColor &) override {}
    void SeffafArkaPlan() override {}
    void YazitipiSec(const QFont &) override {}
    void YuvarlakDikdortgen(const Kutu &, int, int) override {}
    void Cokgen(std::span<const QPoint>) override {}
    void Dikdortgen(const Kutu &) override {}
    void Yol(std::span<const QPoint>, std::span<const YolNoktasi>) override {}
    void Cizgi(int, int, int, int) override {}
    void MetinYaz(const QString &, const Kutu &) override {}
};

// One full redraw of a diagram without a window: everything reaches the picture, nothing a
// canvas.
void yalnizResmeCiz(const Nesneler &nesneler, const CizimAyari &ayar, Yuzey *resim, const YazitipiDizisi &yazitipleri) {
    BosTuval tuval;
    const Kalemler kalemler = KalemleriOlustur();
    CizimOrtami ortam{nesneler, ayar, kalemler, tuval, resim};
    HepsiniTekrarCiz(ortam, yazitipleri);
}

// The canvas's pixels are the screen's device-independent ones, 96 to the inch.
constexpr int kPikselInc = 96;

// XMP as a PDF carries it: the title, the tool, and the description a screen reader offers.
QByteArray xmpMetadata(const QString &baslik, const QString &yapan, const QString &anlatim) {
    const auto x = [](const QString &s) { return s.toHtmlEscaped().toUtf8(); };
    return QByteArray(
               "<?xpacket begin='\xef\xbb\xbf' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
               "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>") +
           x(baslik) +
           "</rdf:li></rdf:Alt></dc:title>\n"
           "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" +
           x(anlatim) +
           "</rdf:li></rdf:Alt></dc:description>\n"
           "<xmp:CreatorTool>" +
           x(yapan) +
           "</xmp:CreatorTool>\n"
           "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
}

std::unique_ptr<QPaintDevice> vektorCihazi(VektorBicimi bicim, QIODevice &dosya, QSize boyut, const QString &baslik,
                                           const QString &anlatim) {
    const QString yapan = QStringLiteral("Orvanta ") + SurumMetniOlustur().mid(2);
    if (bicim == VektorBicimi::Svg) {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(&dosya);
        svg->setResolution(kPikselInc);
        svg->setSize(boyut);
        svg->setViewBox(QRect(QPoint(0, 0), boyut));
        svg->setTitle(baslik);
        // The generator writes the text as it is given: a condition's "<" would break the XML.
        svg->setDescription(anlatim.isEmpty() ? yapan : anlatim.toHtmlEscaped());
        return svg;
    }
    auto pdf = std::make_unique<QPdfWriter>(&dosya);
    pdf->setResolution(kPikselInc);
    pdf->setPageLayout(
        QPageLayout(QPageSize(QSizeF(boyut) / kPikselInc, QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
    pdf->setTitle(baslik);
    pdf->setCreator(yapan);
    if (!anlatim.isEmpty())
        pdf->setDocumentXmpMetadata(xmpMetadata(baslik, yapan, anlatim));
    return pdf;
}

}  // namespace

void CerceveDonustur(EmfCercevesiT &cerceve, const EkranOlcusu &ekran) {
    if (ekran.GenislikPiksel <= 0 || ekran.YukseklikPiksel <= 0)
        return;
    cerceve.Sol = donustur(cerceve.Sol, ekran.GenislikMm, ekran.GenislikPiksel);
    cerceve.Ust = donustur(cerceve.Ust, ekran.YukseklikMm, ekran.YukseklikPiksel);
    cerceve.Sag = donustur(cerceve.Sag, ekran.GenislikMm, ekran.GenislikPiksel);
    cerceve.Alt = donustur(cerceve.Alt, ekran.YukseklikMm, ekran.YukseklikPiksel);
}

EkranOlcusu EkranOlcusuAl(const QScreen *ekran) {
    if (!ekran)
        return kBasvuruEkrani;
    // Drawing is in the canvas's pixels, which are the screen's device-independent ones.
    const EkranOlcusu olcu{ekran->size().width(), ekran->size().height(), qRound(ekran->physicalSize().width()),
                           qRound(ekran->physicalSize().height())};
    if (olcu.GenislikPiksel <= 0 || olcu.YukseklikPiksel <= 0 || olcu.GenislikMm <= 0 || olcu.YukseklikMm <= 0)
        return kBasvuruEkrani;
    return olcu;
}

bool ResmiDisaAktar(const Nesneler &nesneler, const QString &yol, const EkranOlcusu &ekran, const ResimCizimi &ciz,
                    const MesajYazici &mesajYaz) {
    const EmfCercevesiT pikseller = ResimCercevesi(nesneler);
    EmfCercevesiT cerceve = pikseller;
    CerceveDonustur(cerceve, ekran);

    // The file is made before the redraw, so a place that cannot take it is known before
    // anything is recorded; it replaces an existing file only once it is complete.
    const std::unique_ptr<QSaveFile> dosya = KayitAc(yol);
    std::optional<EmfYazici> resim;
    if (dosya)
        resim.emplace(pikseller, cerceve, ekran);

    ciz(ResimAyari(1), resim ? &*resim : nullptr);

    const bool yazildi = resim && KayitBitir(*dosya, resim->Bitir());
    if (mesajYaz)
        mesajYaz(yazildi ? QStringLiteral("Çalışmanın görüntüsü ") + yol + QStringLiteral(" dosyasına kaydedildi")
                         : kDosyaAcilmadi);
    return yazildi;
}

bool DiyagramResmiYaz(const Nesneler &nesneler, const QString &yol, const YazitipiDizisi &yazitipleri,
                      const MesajYazici &mesajYaz) {
    const auto ciz = [&](const CizimAyari &ayar, Yuzey *resim) { yalnizResmeCiz(nesneler, ayar, resim, yazitipleri); };
    return ResmiDisaAktar(nesneler, yol, kBasvuruEkrani, ciz, mesajYaz);
}

bool DiyagramVektorResmiYaz(const Nesneler &nesneler, const QString &yol, VektorBicimi bicim, int olcek,
                            const YazitipiDizisi &yazitipleri, const MesajYazici &mesajYaz, const QString &anlatim) {
    const EmfCercevesiT cerceve = ResimCercevesi(nesneler);
    const std::unique_ptr<QSaveFile> dosya = KayitAc(yol);
    bool yazildi = dosya != nullptr;
    if (yazildi) {
        // Drawn in memory: the generators stream into their device and do not say when a
        // write failed, so the file gets only the whole picture.
        QBuffer bellek;
        bellek.open(QIODevice::WriteOnly);
        {
            const std::unique_ptr<QPaintDevice> cihaz =
                vektorCihazi(bicim, bellek, ResimBoyutu(cerceve, olcek), QFileInfo(yol).completeBaseName(), anlatim);
            // The picture is complete once its painter ends.
            // Drawn as the EMF recording is, so the shapes keep the picture's white fill.
            QPainterYuzeyi resim(*cihaz, QPoint(cerceve.Sol * olcek, cerceve.Ust * olcek));
            yalnizResmeCiz(nesneler, ResimAyari(olcek), &resim, yazitipleri);
        }
        yazildi = KayitBitir(*dosya, bellek.data());
    }
    if (!yazildi && mesajYaz)
        mesajYaz(kDosyaAcilmadi);
    return yazildi;
}

int BaskiCozunurlugu(const Nesneler &nesneler, const QPageLayout &sayfa) {
    const int genislik = ResimBoyutu(ResimCercevesi(nesneler), 1).width();
    const double inc = sayfa.paintRect(QPageLayout::Inch).width();
    if (inc <= 0)
        return kPikselInc;
    return std::max(1, int(std::ceil(genislik / inc)));
}

BaskiSonucu DiyagramiBas(const Nesneler &nesneler, QPagedPaintDevice &cihaz, const QString &dosyaAdi,
                         const YazitipiDizisi &yazitipleri) {
    const EmfCercevesiT cerceve = ResimCercevesi(nesneler);
    const QSize boyut = ResimBoyutu(cerceve, 1);
    QFont altYazi = yazitipleri[0];
    altYazi.setPointSizeF(8);
    // The footer is a line and a half of its text; the diagram takes the rest of the page.
    const int altBoy = int(std::ceil(QFontMetricsF(altYazi, &cihaz).height() * 1.5));
    const int bantBoyu = std::max(1, cihaz.height() - altBoy);
    const int sayfaSayisi = std::max(1, (boyut.height() + bantBoyu - 1) / bantBoyu);
    QPainterYuzeyi yuzey(cihaz);
    QPainter &ressam = yuzey.Ressam();
    if (!ressam.isActive())
        return {};
    for (int s = 0; s < sayfaSayisi; ++s) {
        if (s > 0 && !cihaz.newPage())
            return {};
        yuzey.BolgeSec(QPoint(cerceve.Sol, cerceve.Ust + s * bantBoyu), QRect(0, 0, cihaz.width(), bantBoyu));
        yalnizResmeCiz(nesneler, ResimAyari(1), &yuzey, yazitipleri);
        ressam.save();
        ressam.resetTransform();
        ressam.setClipping(false);
        ressam.setFont(altYazi);
        ressam.setPen(Qt::black);
        const QRect alt(0, bantBoyu, cihaz.width(), altBoy);
        ressam.drawText(alt, Qt::AlignLeft | Qt::AlignBottom, dosyaAdi);
        ressam.drawText(alt, Qt::AlignRight | Qt::AlignBottom,
                        QStringLiteral("Sayfa %1/%2").arg(s + 1).arg(sayfaSayisi));
        ressam.restore();
    }
    return {sayfaSayisi, bantBoyu};
}

}  // namespace orvanta
