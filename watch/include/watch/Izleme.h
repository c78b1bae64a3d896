// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Durum.h"
#include "model/Sayilar.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvanta {

// The watch window's collation: the Turkish alphabet with lower case before upper case
// letter by letter, digits after every letter, anything else by its code page value.
int16_t KarakterSirasi(QChar c);

// True when a sorts before b or equal to it. Where a name has "(" the index between it and
// the next ")" is compared as a number; an index that is missing or does not convert makes
// the comparison fail (nullopt).
std::optional<bool> AdOnceMi(const QString &a, const QString &b);

// What the watch's sort knows of one table between refreshes: how many leading rows it found
// in order, and the decimal separator it read their indices under (empty when none of them
// has an index: then the order holds under any). Additions after those rows and writes of
// values leave it standing; a swap it did not make, or the table replaced, makes it void.
class SiraBilgisi {
public:
    qsizetype SiraliSatirlar(const DegiskenTablosu &tablo) const { return gecerli(tablo) ? satirlar_ : 0; }
    QString Ayrac(const DegiskenTablosu &tablo) const { return gecerli(tablo) ? ayrac_ : QString(); }
    // The first n rows known in order under the separator ayrac.
    bool Sirali(const DegiskenTablosu &tablo, qsizetype n, const QString &ayrac) const {
        return satirlar_ >= n && gecerli(tablo) && (ayrac_.isEmpty() || ayrac_ == ayrac);
    }
    void Bildir(const DegiskenTablosu &tablo, qsizetype satirlar, const QString &ayrac) {
        nesil_ = tablo.Nesil();
        takaslar_ = tablo.Takaslar();
        satirlar_ = satirlar;
        ayrac_ = ayrac;
    }

private:
    bool gecerli(const DegiskenTablosu &tablo) const {
        return nesil_ == tablo.Nesil() && takaslar_ == tablo.Takaslar();
    }

    uint64_t nesil_ = 0;  // no table has it
    uint64_t takaslar_ = 0;
    qsizetype satirlar_ = 0;
    QString ayrac_;
};

// Exchange sort of the rows before the spare, swapping whole rows. A comparison that fails
// ends the sort where it stands. Given what the last sort of the same table found (bilgi), a
// refresh that finds nothing added since costs nothing, and an added row costs about the rows
// it passes; without it every row is compared.
void DegiskenleriSirala(DegiskenTablosu &tablo, SiraBilgisi &bilgi);
// The same with the default locale's decimal separator given (it does not change meanwhile).
void DegiskenleriSirala(DegiskenTablosu &tablo, SiraBilgisi &bilgi, const QString &ayrac);
void DegiskenleriSirala(DegiskenTablosu &tablo);
void DegiskenleriSirala(std::vector<DegiskenSatiri> &degiskenler);

// What the grid shows for a value: the text itself, or when it holds a comma the number with
// exactly three decimals in the locale's form (3,5 shows as 3,500). nullopt when a value
// with a comma does not read as a number; the cell then keeps its previous text.
std::optional<QString> GorunenDeger(const QString &deger, const QLocale &yerel = QLocale());

// The grid's content as the watch window shows it: row r is variable r of the table, name
// and displayed value. A cell whose value cannot be displayed keeps the text it had, so the
// content after a run depends on every refresh; the window and the headless runner both
// keep one of these.
class IzlemeIzgarasi {
public:
    void BoyutAyarla(int satir);
    void Doldur(const std::vector<DegiskenSatiri> &degiskenler, const QLocale &yerel = QLocale());
    // The same from the variable table; when it is the table filled from last time, only the
    // rows it changed since are written again, which gives the same cells.
    void Doldur(const DegiskenTablosu &tablo, const QLocale &yerel = QLocale());

    int SatirSayisi() const { return int(hucreler_.size()); }
    const QString &Hucre(int satir, int sutun) const { return hucreler_[size_t(satir)][size_t(sutun)]; }

    // The rows written since the last call, for a view that copies the cells; false when
    // every row may have changed.
    bool YazilanSatirlariAl(std::vector<int> &satirlar);

    // Doldur as the table stood at its last refresh point (YenilemeNoktasi): its first satirlar
    // rows and its first sira changes, with the values they held then.
    void NoktadanDoldur(const DegiskenTablosu &tablo, uint64_t sira, qsizetype satirlar, const QLocale &yerel);

    // This content made the same as another's, filled from the same table; the rows whose
    // cells differ count as written. Costs a comparison a cell where the two share their texts.
    void Esitle(const IzlemeIzgarasi &diger);

private:
    void satiriYaz(int satir, const QString &ad, const QString &deger, const QLocale &yerel);
    void yazildi(int satir);
    void boyutuDegistir(int satir);

    std::vector<std::array<QString, 2>> hucreler_;
    // Which table the cells were last filled from, how far into its changes, in which locale.
    const DegiskenTablosu *kaynak_ = nullptr;
    uint64_t kaynakNesli_ = 0;
    uint64_t kaynakSirasi_ = 0;
    QLocale kaynakYereli_;
    std::vector<qsizetype> degisenler_;
    std::vector<int> yazilanlar_;
    bool hepsiYazildi_ = true;
    QString yazi_;  // a value's text, its buffer reused from row to row
};

// The watch of a run that nobody sees until it is looked at (the headless runner): every
// refresh sorts the table as the window's does, but the content is made only when asked for,
// as the refreshes would have left it. A value with a comma that does not read as a number
// keeps a cell's previous text, which makes the content depend on each refresh; while the
// table holds such a value, or when one was written since the last refresh, the content is
// brought up to date at every refresh, from the values as they stood there.
class ErtelenenIzleme {
public:
    // yerel: the default locale while the run goes on, the one the sort reads indices in.
    explicit ErtelenenIzleme(const QLocale &yerel) : yerel_(yerel), ayrac_(OndalikAyraci(yerel)) {}

    void Yenile(DegiskenTablosu &tablo) {
        if (HizliYenilenir(tablo)) {
            tablo.YenilemeNoktasi();
            bekleyen_ = true;
            return;
        }
        yenile(tablo);
    }
    // The usual refresh: nothing added since the sort found the rows in order, no value that
    // could keep a cell's text; it only marks the table's refresh point, and the content is
    // made later from there. While the table's Yapi stands this stays true, so a refresh of
    // the run may then be the point marked alone.
    bool HizliYenilenir(const DegiskenTablosu &tablo) const {
        const qsizetype n = qsizetype(tablo.size()) - 1;
        return tablo_ == &tablo && n >= 1 && satirlar_ == n + 1 && siraBilgisi_.Sirali(tablo, n, ayrac_) &&
               tablo.VirgulluYazimlar() == virgulluYazimlar_ && tablo.VirgulluSatirlar() == 0;
    }
    // The content as the last refresh left it.
    const IzlemeIzgarasi &Izgara(const DegiskenTablosu &tablo);

private:
    void yenile(DegiskenTablosu &tablo);
    void doldur(const DegiskenTablosu &tablo);

    const QLocale yerel_;
    const QString ayrac_;
    IzlemeIzgarasi izgara_;
    bool bekleyen_ = false;  // a refresh whose content is not made yet
    const DegiskenTablosu *tablo_ = nullptr;
    qsizetype satirlar_ = 0;
    uint64_t virgulluYazimlar_ = 0;
    SiraBilgisi siraBilgisi_;
};

}  // namespace orvanta
