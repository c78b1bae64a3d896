// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SekilKur.h"
#include "model/Diyagram.h"
#include "model/Durum.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace orvanta {

// Diagrams that fail in one shape, each way a run can fail, with what the run says of it (in
// a Turkish locale). The interpreter's, the window's and run's tests read the same table.
struct HataDurumu {
    struct Sekil {
        int32_t tip;
        const char *metin;
    };
    std::vector<Sekil> sekiller;  // between BAŞLA and DUR
    QStringList girdiler;         // the answers to the input boxes
    int16_t nesne;                // the failing shape
    const char *aciklama;
    bool govdeBagli = true;  // a loop's body (the shape after it) leads back to it; false: to nowhere
};

inline const std::vector<HataDurumu> &HataDurumlari() {
    static const std::vector<HataDurumu> durumlar = {
        {{{Islem, "y=0\nx=1/y"}}, {}, 1, "y = 0: sıfıra bölme"},
        {{{Islem, "x=8/0"}}, {}, 1, "8/0: sıfıra bölme"},
        {{{Islem, "k=0\nx=7%k"}}, {}, 1, "k = 0: sıfıra bölme"},
        {{{Islem, "k=0,4\nx=7\\k"}}, {}, 1, "k = 0,4: sıfıra bölme"},
        {{{VeriGirisi, "a"}, {Islem, "x=a+1"}}, {QStringLiteral("abc")}, 2, "«abc» bir sayı değil"},
        {{{Dongu, "i=1,10,0"}}, {}, 1, "i=1,10,0: adım sıfır olamaz"},
        {{{Islem, "k=0"}, {Dongu, "i=1,10,k"}}, {}, 2, "i=1,10,0: adım sıfır olamaz"},
        {{{Islem, "i=2,5\nx=A(i)"}}, {}, 1, "A(2,5): dizin tam sayı olmalı"},
        {{{Islem, "x=n+1"}}, {}, 1, "n okunuyor ama değeri yok"},
        {{{Islem, "A(3)=1\nx=A(4)"}}, {}, 1, "A(4) okunuyor ama değeri yok"},
        {{{Karar, "q>1"}}, {}, 1, "q okunuyor ama değeri yok"},
        {{{Karar, "b"}}, {}, 1, "b okunuyor ama değeri yok"},
        {{{Karar, "1<"}}, {}, 1, "1<: karşılaştırmanın bir yanı boş"},
        {{{Islem, "x 5"}}, {}, 1, "«x 5» satırında = yok"},
        {{{Islem, "x=1\n"}}, {}, 1, "boş bir satır atama değil"},
        {{{VeriGirisi, "a,b"}}, {QStringLiteral("1")}, 1, "«a,b» için 2 değer gerekli, 1 verildi"},
        {{{Dongu, "i=1,10"}}, {}, 1, "döngü ad=başlangıç,sınır,adım biçiminde olmalı"},
        {{{Dongu, "i=1,,1"}}, {}, 1, "i=1,,1: sınır boş"},
        {{{Islem, "x=(1+2"}}, {}, 1, "«(1+2»: kapanmamış parantez"},
        {{{Islem, "x=3*"}}, {}, 1, "3*: işlemin bir yanı boş"},
        {{{Islem, "x=10^400"}}, {}, 1, "10^400: sonuç çok büyük"},
        {{{Islem, "x=(0-8)^0,5"}}, {}, 1, "(-8)^0,5: sonuç tanımsız"},
        {{{Islem, "x=4000000000%3"}}, {}, 1, "4000000000%3: sayılar tam sayı sınırını aşıyor"},
        {{{Islem, "i=40000\nA(i)=1"}}, {}, 1, "A(40000): dizin -32768 ile 32767 arasında olmalı"},
        {{{Islem, "y=x)"}}, {}, 1, "«x)» geçerli bir değişken adı değil"},
        // Inside a loop the loop is marked; the cause names the body's shape.
        {{{Dongu, "i=1,3,1"}, {Islem, "t=t/q"}}, {}, 1, "«t=t/q»: q okunuyor ama değeri yok"},
        {{{Dongu, "i=1,3,1"}, {Islem, "i="}}, {}, 1, "i okunuyor ama değeri yok"},
        {{{Dongu, "i=1,3,1"}, {Islem, "t=1"}}, {}, 1, "döngünün içindeki «t=1» şeklinden sonra bağlantı yok", false},
    };
    return durumlar;
}

// BAŞLA, the shapes in a row, DUR, far enough apart that no shape covers another; a loop's
// body is the shape after it, and the loop goes on to DUR.
inline Nesneler HataDiyagrami(const HataDurumu &t) {
    Nesneler d;
    DiyagramiBosalt(d);
    const auto ekle = [&d](int32_t tip, const QString &metin, int sonraki, int dal) {
        SekilEkle(d, SekilKur(tip, 10, 10 + 60 * SekilSayisi(d), metin, sonraki, dal));
    };
    const std::vector<HataDurumu::Sekil> &sekiller = t.sekiller;
    const int dur = int(sekiller.size()) + 1;
    ekle(BaslaDur, QStringLiteral("BAŞLA"), 1, -1);
    for (size_t k = 0; k < sekiller.size(); ++k) {
        const int i = int(k) + 1;
        const QString metin = QString::fromUtf8(sekiller[k].metin).replace(u'\n', QStringLiteral("\r\n"));
        if (sekiller[k].tip == Dongu)
            ekle(Dongu, metin, dur, k + 1 < sekiller.size() ? i + 1 : -1);
        else if (k > 0 && sekiller[k - 1].tip == Dongu)
            ekle(sekiller[k].tip, metin, t.govdeBagli ? i - 1 : -1, -1);
        else
            ekle(sekiller[k].tip, metin, i + 1, sekiller[k].tip == Karar ? i + 1 : -1);
    }
    ekle(BaslaDur, QStringLiteral("DUR"), -1, -1);
    return d;
}

}  // namespace orvanta
