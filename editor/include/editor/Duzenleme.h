// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>

namespace orvanta {

// The editing rules of the canvas as plain functions over the shared state, so that the
// window handlers only decide when to call them and what to redraw.

// The placement grid in canvas pixels at zoom olcek: columns 110·O wide, rows 30·O high,
// starting at 10·O. The pixel is rounded (halves to even) and the cell index truncated
// toward zero, so a point just left of or above the canvas still lands in cell 0.
int16_t IzgaraX(double x, int olcek);
int16_t IzgaraY(double y, int olcek);

// Whether canvas pixel (x, y) lies in the hit box of a shape: its 100-unit width and its
// drawn height, all four edges included, whatever the outline.
bool IsabetKutusunda(const Nesne &nesne, int olcek, int x, int y);
// The shape under (x, y); where boxes overlap the highest index wins. -1 for none.
int IsabetEdenSekil(const Nesneler &nesneler, int olcek, int x, int y);

// Whether the selection names a real shape (not -1, not the spare slot or beyond it).
bool SecimGecerli(const Durum &durum);

// Zoom by Control + press: button 1 zooms in up to 3, button 2 out down to 1. True when
// the level changed.
bool OlcekDegistir(Durum &durum, int dugme);
// Point size of the message log and the watch grid at a zoom level.
inline int GunlukPuntosu(int olcek) { return 10 + 2 * olcek; }

// The text a new shape of this kind starts with; the first shape of a diagram is the start.
QString VarsayilanIcerik(int tip, int yeniIndeks);
// Places a shape of the current tool at the last snapped press point into the spare slot.
// Returns its index, or -1 when the diagram is full.
int SekilYerlestir(Durum &durum);

// The drag ghost of a shape: its size in canvas pixels (one pixel wider and higher than the
// box, so the right and bottom edges show, and as tall as the line count for every kind),
// and the model corner a ghost at canvas pixel (x, y) stands for.
QSize SuruklemeBoyutu(const Nesne &nesne, int olcek);
QPoint SuruklemeKonumu(int x, int y, int olcek);

// The three link items of the popup, in the order a click completes them.
enum class BagOgesi { Link, FalseLink, LoopInLink };

// Which link items wait for their target; they share one source, BaglantiKaynagi.
struct BekleyenBaglar {
    bool Link = false;        // sets Sonraki
    bool FalseLink = false;   // sets Dal of a decision
    bool LoopInLink = false;  // sets Dal of a loop

    bool &operator[](BagOgesi oge) {
        return oge == BagOgesi::Link ? Link : oge == BagOgesi::FalseLink ? FalseLink : LoopInLink;
    }
};

// A link item was chosen on the selected shape: it waits, and every waiting item now starts
// from that shape.
void BaglantiBaslat(Durum &durum, BekleyenBaglar &bekleyen, BagOgesi oge);
// Completes the first waiting item in the order Link, FalseLink, LoopInLink with the selected
// shape as the target and stops it waiting. True when an item was waiting. The source is
// written as it stands, the spare slot included; a source beyond the spare writes nothing.
bool BaglantiTamamla(Durum &durum, BekleyenBaglar &bekleyen);
// A click on empty canvas drops every waiting item.
void BaglantilariIptal(Durum &durum, BekleyenBaglar &bekleyen);

// "Nesneyi Sil" after the confirmation: removes the selected shape and renumbers every link.
// The selection stays as it is. Nothing happens unless it names a real shape.
bool SeciliSekliSil(Durum &durum);
// "Tüm Bağlarını Temizle": the selected shape's own links; Dal only for a loop or decision.
bool SeciliBaglariTemizle(Durum &durum);

// The text of a shape as it is stored after editing: blank lines and runs of spaces
// collapsed, line breaks at both ends dropped, spaces at both ends trimmed.
QString IcerikTemizle(QString metin);

}  // namespace orvanta
