#pragma once

#include "model/Durum.h"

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

// Exchange sort of the rows before the spare, swapping whole rows. A comparison that fails
// ends the sort where it stands. On the variable table of a run, a refresh that finds nothing
// added since the last one costs nothing, and an added row costs about the rows it passes.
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

private:
    void satiriYaz(int satir, const QString &ad, const QString &deger, const QLocale &yerel);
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
};

}  // namespace orvanta
