// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Akis.h"
#include "Yazici.h"
#include "codegen/IfadeAgaci.h"
#include "codegen/KodUretici.h"
#include "dil/FormDeposu.h"

#include <QLocale>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace orvanta {

// A piece of an expression's code.
struct Kod {
    QString metin;
    bool ek = false;   // an infix expression: parenthesised when it is an operand
    int derinlik = 0;  // the brackets nested in metin
};

// A name as the variable table keys it.
struct Hedef {
    enum Tur { Skaler, Eleman, Reddedildi } tur = Skaler;
    QString ad;
    IfadeAgaci indeks;
    std::optional<int> sabitIndeks;
};

// The walk over a diagram: what comes next, the blocks, loops, jumps and states, the names
// and the expressions. Every piece of text it writes comes from the writer.
class Uretici {
public:
    Uretici(const Nesneler &n, Yazici &yz, const QLocale &yerel);
    QString Uret(KodBicimi bicim);

private:
    const Nesne &sekil(int i) const { return n_[size_t(i)]; }
    // The shape's text as the language reads it: lines, parts, sides and items are cut there.
    std::shared_ptr<const SekilFormu> form(int i) { return depo_.Form(sekil(i).Tip, sekil(i).Icerik, ayrac_); }
    static QString parca(const SekilFormu &f, Yer y) { return f.metin.mid(y.bas, y.uzunluk); }

    // The structured program and the parts whose links do not nest (KodUretici.cpp).
    void eylemYaz(const Uc &u, int g);
    void sonYaz(const Uc &u, int g);
    void donguYaz(const Uc &u, int g);
    bool devamMi(int bolge, const Deyim &d) const;
    bool bosMu(int bolge, const Sira &s) const;
    void siraYaz(int bolge, const Sira &sira, int g);
    void kosulluYaz(int bolge, const Deyim &d, int g);
    void blokYaz(int bolge, const Sira &sira, int g);
    void bolgeYaz(int bolge, int g);
    void bolgeYaz(int bolge, int giris, int g);
    void makineYaz(int bolge, int giris, int g);
    QString dosya();

    // Names and shapes (Sekiller.cpp).
    QString kimlikYap(const QString &ad);
    QString degiskenKodu(const QString &k) const;
    QString skaler(const QString &ad);
    QString dizi(const QString &ad);
    Hedef hedefOku(const SekilFormu &f, const AdFormu &a);
    void sekleBasla(int s);
    QString sekilYorumu(int s, const QString &metin, const QString &ek = {}) const;
    QString hataCagrisi(int s) const;
    void notEkle(QStringList &notlar, const SekilFormu &form, int32_t kok);
    void atamaYaz(int s, int g);
    void girisYaz(int s, int g);
    void ciktiYaz(int s, int g);
    QString kosulKodu(int s, bool ters, QStringList &notlar);
    QString kosul(int s, bool ters, QString &yorumu);
    // A loop shape's variable and the call that computes its bounds once; empty, with the
    // failing line written, when the text is no loop.
    struct DonguBasi {
        Hedef h;
        QString kur;     // the bounds
        QString yorumu;  // the comment of the line that computes them
    };
    std::optional<DonguBasi> donguBasi(int s, int g);

    // Expressions (IfadeKodu.cpp).
    std::optional<long long> sabitTam(const IfadeAgaci &a, int k) const;
    Kod sinirla(Kod k);
    Kod cagri(const QString &islev, const Kod &a, const Kod &b);
    Kod dugumKodu(const IfadeAgaci &a, int k);
    QString degerKodu(int s, const IfadeAgaci &a);
    Kod ifadeKodu(const IfadeAgaci &a);
    QString okuKodu(Hedef &h);
    QString yazKodu(int s, Hedef &h, const QString &deger);

    // The whole diagram as one state machine (Makine.cpp).
    void makineyeGec();
    void makineProgramiYaz(bool istendi);
    std::vector<int> makineSekilleri() const;
    void donguDurumlari(int s, int basi, std::vector<MakineDurumu> &durumlar);
    // The state's lines are the shape's (sekil), also a loop's extra states.
    MakineDurumu durum(int sekil, int no, const QString &ad, const std::function<void()> &yaz);
    QString gecis(int kaynak, int hedef) const;
    QString ilkGecis(int hedef) const;
    QString git(const QString &durum) const { return yz_.y.git.arg(durum); }

    const Nesneler &n_;
    Yazici &yz_;
    const QLocale yerel_;
    const QString ayrac_;
    FormDeposu depo_;
    Akis akis_;
    std::map<QString, QString> skalerler_;
    std::map<QString, QString> diziler_;
    QSet<QString> kullanilan_;
    bool cevrilemedi_ = false;  // an expression of the shape being written has too many readings
    int sekil_ = 0;             // the shape being written
    bool makine_ = false;       // the whole diagram is one state machine
    QStringList aralar_;        // the temporaries of the expression being written
    int araSayisi_ = 0;
};

}  // namespace orvanta
