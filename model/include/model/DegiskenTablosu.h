// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orvanta {

// One row of the variable table as anyone sees it: a name and its value, both text.
struct DegiskenSatiri {
    QString Ad;
    QString Deger;

    friend bool operator==(const DegiskenSatiri &, const DegiskenSatiri &) = default;
};

// A variable's value as the table keeps it: a number the interpreter computed, whose text is
// made only when someone looks (SayiyiMetneCevir with the separator it was written under), or
// a text (an answer typed in, an empty value). A number is kept as its text reads back, so
// reading it again needs no rounding.
struct DegiskenDegeri {
    enum class Tur : uint8_t { Metin, Sayi };
    Tur tur = Tur::Metin;
    QChar ayrac;      // Sayi
    double sayi = 0;  // Sayi
    QString metin;    // Metin
    QString Metni() const;
};

// The variable table: rows of name and value, the last one the spare, read like a vector of
// DegiskenSatiri. Each variable also has a slot that keeps its place for the table's life
// (Nesil), whatever the watch's sort does to the rows, so a run resolves a name once. Beside
// the rows it keeps what makes long runs fast: where each name stands, which rows changed and
// in what order, how many swaps it had, and what a watch that fills itself only when looked
// at needs (see YenilemeNoktasi). Every write goes through here.
class DegiskenTablosu {
public:
    DegiskenTablosu();
    DegiskenTablosu(std::initializer_list<DegiskenSatiri> satirlar);
    explicit DegiskenTablosu(std::vector<DegiskenSatiri> satirlar);
    // A copy is a table of its own: whoever followed the changes of the original starts over.
    DegiskenTablosu(const DegiskenTablosu &diger);
    DegiskenTablosu &operator=(const DegiskenTablosu &diger);
    DegiskenTablosu(DegiskenTablosu &&diger) noexcept;
    DegiskenTablosu &operator=(DegiskenTablosu &&diger) noexcept;

    // Rows: 0 to size() - 2 the variables in the watch's order, size() - 1 the spare.
    size_t size() const { return yuvalar_.size() + (yedekVar_ ? 1 : 0); }
    bool empty() const { return size() == 0; }
    const QString &Ad(qsizetype satir) const;
    QString Deger(qsizetype satir) const;
    // The same text written into hedef, reusing its buffer where no other text shares it.
    void DegerYaz(qsizetype satir, QString &hedef) const;
    DegiskenSatiri operator[](size_t satir) const { return {Ad(qsizetype(satir)), Deger(qsizetype(satir))}; }
    DegiskenSatiri back() const { return (*this)[size() - 1]; }
    std::vector<DegiskenSatiri> Satirlar() const;
    operator std::vector<DegiskenSatiri>() const { return Satirlar(); }
    friend bool operator==(const DegiskenTablosu &a, const DegiskenTablosu &b) { return a.Satirlar() == b.Satirlar(); }
    friend bool operator==(const DegiskenTablosu &a, const std::vector<DegiskenSatiri> &b) { return a.Satirlar() == b; }

    class Yineleyici {
    public:
        Yineleyici(const DegiskenTablosu *t, size_t i) : t_(t), i_(i) {}
        DegiskenSatiri operator*() const { return (*t_)[i_]; }
        Yineleyici &operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Yineleyici &o) const { return i_ != o.i_; }

    private:
        const DegiskenTablosu *t_;
        size_t i_;
    };
    Yineleyici begin() const { return {this, 0}; }
    Yineleyici end() const { return {this, size()}; }

    // The table replaced as a whole; Sifirla leaves the one spare row of an empty table.
    void Ata(std::vector<DegiskenSatiri> satirlar);
    void Sifirla();

    // The first row before the spare that holds the name, or -1.
    qsizetype Bul(const QString &ad) const;
    void DegerYaz(qsizetype satir, const QString &deger);
    // The new row takes the place of the spare, and a new spare follows it. A table that has
    // no rows at all gets its spare first.
    void Ekle(const QString &ad, const QString &deger);
    void Takas(qsizetype a, qsizetype b);

    // Slots, for the interpreter. A slot names the same variable until the table is replaced
    // (Nesil changes); while a name occurs twice (TekrarVar) the first row holding it can move,
    // so a slot found for it must not be kept.
    qsizetype YuvaBul(const QString &ad) const;
    bool TekrarVar() const { return tekrarVar_; }
    qsizetype YuvaEkle(const QString &ad, DegiskenDegeri deger);
    void YuvayaYaz(qsizetype yuva, DegiskenDegeri deger);
    // YuvayaYaz of a number, sparing the text's bookkeeping.
    void YuvayaSayiYaz(qsizetype yuva, double sayi, QChar ayrac) {
        Yuva &y = yuvalar_[size_t(yuva)];
        if (y.deger.tur != DegiskenDegeri::Tur::Sayi) {
            DegiskenDegeri d;
            d.tur = DegiskenDegeri::Tur::Sayi;
            d.sayi = sayi;
            d.ayrac = ayrac;
            YuvayaYaz(yuva, std::move(d));
            return;
        }
        if (y.donem != donem_) {
            y.onceki.tur = DegiskenDegeri::Tur::Sayi;
            y.onceki.sayi = y.deger.sayi;
            y.onceki.ayrac = y.deger.ayrac;
            if (!y.onceki.metin.isNull())
                y.onceki.metin = QString();
            y.donem = donem_;
        }
        y.deger.sayi = sayi;
        y.deger.ayrac = ayrac;
        degisti(yer_[size_t(yuva)]);
    }
    const DegiskenDegeri &YuvaDegeri(qsizetype yuva) const { return yuvalar_[size_t(yuva)].deger; }

    // Changes since a point, for whoever shows the rows. Nesil changes whenever the table is
    // replaced as a whole (and differs between any two tables); within one Nesil every row
    // write, addition and swap is counted.
    uint64_t Nesil() const { return nesil_; }
    uint64_t DegisiklikSayisi() const { return gunlukBasi_ + gunluk_.size(); }
    // The rows changed after the first `sira` changes (up to the first `son`), in order,
    // repeats included; false when the log no longer reaches back that far (it is kept about
    // as long as the table).
    bool DegisenSatirlar(uint64_t sira, std::vector<qsizetype> &satirlar) const {
        return DegisenSatirlar(sira, DegisiklikSayisi(), satirlar);
    }
    bool DegisenSatirlar(uint64_t sira, uint64_t son, std::vector<qsizetype> &satirlar) const;

    // For a watch that is filled only when looked at. A refresh of the run marks a point; the
    // table then keeps, for every slot written after it, the value it had at the point, so the
    // rows as they stood there can still be read (NoktadakiDeger) until the next point.
    void YenilemeNoktasi() {
        ++donem_;
        noktaSirasi_ = DegisiklikSayisi();
    }
    QString NoktadakiDeger(qsizetype satir) const;
    // How many changes came before the last refresh point.
    uint64_t NoktaSirasi() const { return noktaSirasi_; }
    // Counts everything but a number written over a number: rows added, swapped, replaced,
    // a value written as text. While it stands, the rows, their order and what the watch's
    // comma rule sees are as they were.
    uint64_t Yapi() const { return yapi_; }
    // A value that holds a comma may not read as a number, and then the watch keeps the cell's
    // previous text: such values make the cells depend on every refresh. How many rows hold
    // one now, and how many such values were ever written.
    qsizetype VirgulluSatirlar() const { return virgulluSayisi_; }
    uint64_t VirgulluYazimlar() const { return virgulluYazim_; }

    // How many swaps the table has had, so whoever knows the rows' order can tell it still
    // holds (with Nesil: a table replaced as a whole is a new one).
    uint64_t Takaslar() const { return takaslar_; }

private:
    struct Yuva {
        QString ad;
        DegiskenDegeri deger;
        DegiskenDegeri onceki;  // the value at the last refresh point, when donem is the table's
        uint64_t donem = 0;
        bool virgullu = false;
    };

    void yeniNesil();
    void dizinKur();
    void dizineEkle(const QString &ad, qsizetype yuva);
    // The log is dropped once it is longer than about twice the table, so a long run does not
    // keep every change; a reader left behind then reads the whole table again.
    void degisti(qsizetype satir) {
        if (gunluk_.size() >= gunlukSiniri_) {
            gunlukBasi_ += gunluk_.size();
            gunluk_.clear();
        }
        gunluk_.push_back(satir);
    }
    void virgulDurumu(Yuva &y);

    std::vector<Yuva> yuvalar_;
    std::vector<int32_t> sira_;  // row → slot
    std::vector<int32_t> yer_;   // slot → row
    bool yedekVar_ = false;
    DegiskenSatiri yedek_;  // the spare row's content (empty but for a table given whole)
    // A program's first variables are found by a walk along the slots: a hash table's set-up
    // and freeing cost more than the handful of names a run has. Past kDogrusal slots, dizin_
    // indexes them (it stays empty before).
    static constexpr size_t kDogrusal = 16;
    bool dogrusal() const { return yuvalar_.size() <= kDogrusal; }
    QHash<QString, qsizetype> dizin_;  // name → first slot holding it
    bool tekrarVar_ = false;           // a name occurs twice: the index is not trusted
    uint64_t nesil_ = 0;
    uint64_t gunlukBasi_ = 0;  // how many changes came before gunluk_[0]
    std::vector<qsizetype> gunluk_;
    size_t gunlukSiniri_ = 256;  // about twice the table, kept as the table grows
    void siniriKur() { gunlukSiniri_ = std::max<size_t>(256, 2 * (yuvalar_.size() + 1)); }
    uint64_t donem_ = 1;
    qsizetype virgulluSayisi_ = 0;
    uint64_t virgulluYazim_ = 0;
    uint64_t takaslar_ = 0;
    uint64_t noktaSirasi_ = 0;
    uint64_t yapi_ = 0;
};

}  // namespace orvanta
