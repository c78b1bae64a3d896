// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Dosya.h"
#include "render/Cizim.h"
#include "render/EmfYazici.h"
#include "render/Yazitipleri.h"
#include "render/Yuzey.h"

#include <QString>
#include <cstdint>
#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QScreen;

namespace orvanta {

// Converts a frame in place from pixels of the screen to hundredths of a millimetre. Each
// product is formed in 64 bits (a wide screen overflows 32), divided in double precision and
// rounded to the nearest whole number, halves to the even one. A screen without pixels
// leaves the frame as it is.
void CerceveDonustur(EmfCercevesiT &cerceve, const EkranOlcusu &ekran);

// A screen's size in pixels and millimetres; the reference screen when there is none or it
// does not know its size.
EkranOlcusu EkranOlcusuAl(const QScreen *ekran);

// One full redraw, shown as ayar says, that also records into the picture when one is given.
using ResimCizimi = std::function<void(const CizimAyari &ayar, Yuzey *resim)>;

// The picture export: one redraw with the picture's own setting (zoom 1, every text,
// nothing selected) records into the file, inside the frame fitted to the shapes converted
// to hundredths of a millimetre of the screen; the log gets "Çalışmanın görüntüsü <yol>
// dosyasına kaydedildi". Everything the picture needs goes to the drawing as parameters:
// the caller's state is not touched, and the caller shows its canvas as it wants afterwards.
//
// When the file cannot be made or written, or the target is not a regular file (see
// KayitAc), the redraw still runs with no picture, the log gets "Dosya açılmadı!" in
// place of the success line, an existing file stays as it was, and the result is false.
bool ResmiDisaAktar(const Nesneler &nesneler, const QString &yol, const EkranOlcusu &ekran, const ResimCizimi &ciz,
                    const MesajYazici &mesajYaz);

// The same for a diagram alone, without a window: the reference screen, and a canvas that
// keeps nothing.
bool DiyagramResmiYaz(const Nesneler &nesneler, const QString &yol, const YazitipiDizisi &yazitipleri,
                      const MesajYazici &mesajYaz);

enum class VektorBicimi : uint8_t { Svg, Pdf };

// The diagram as an SVG or PDF picture at a zoom level, drawn as the EMF export records it:
// the frame of ResimCercevesi, white shapes with black outlines on no background, the three
// connector colours and every text, one surface pixel to a pixel at 96 dots per inch. The
// file replaces an existing one only once it is complete; when it cannot be made or
// written the log gets "Dosya açılmadı!" and the result is false. The picture's title is the
// file's name; anlatim, the diagram told in sentences, is its description (SVG <desc>, the
// PDF's XMP dc:description), for a reader who cannot see it.
bool DiyagramVektorResmiYaz(const Nesneler &nesneler, const QString &yol, VektorBicimi bicim, int olcek,
                            const YazitipiDizisi &yazitipleri, const MesajYazici &mesajYaz,
                            const QString &anlatim = {});

// A print: the resolution (dots per inch) at which the diagram's width fills the page's
// printable width, one surface pixel to a dot. The printer is set to it before painting.
int BaskiCozunurlugu(const Nesneler &nesneler, const QPageLayout &sayfa);

struct BaskiSonucu {
    int sayfaSayisi = 0;  // 0 when the device could not be painted
    int bantBoyu = 0;     // the diagram's height each page holds, in its dots from the top
};

// The diagram onto the pages of a printer (or a PDF writer) set to BaskiCozunurlugu, drawn
// as the PDF picture is: as many pages as its height needs, each with a footer of the file
// name and "Sayfa N/M".
BaskiSonucu DiyagramiBas(const Nesneler &nesneler, QPagedPaintDevice &cihaz, const QString &dosyaAdi,
                         const YazitipiDizisi &yazitipleri);

}  // namespace orvanta
