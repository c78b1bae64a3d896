#pragma once

#include "model/HizliYollar.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace orvanta {

// One row of the variable table: a name and its value, both text.
struct DegiskenSatiri {
    QString Ad;
    QString Deger;

    friend bool operator==(const DegiskenSatiri &, const DegiskenSatiri &) = default;
};

// The variable table: rows of name and value, the last one the spare, read like a vector.
// Beside the rows it keeps what makes long runs fast: where each name stands, which rows
// changed and in what order, and how far the watch's sort knows the rows to be in order.
// Every write goes through here, so none of that can go stale.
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

    const std::vector<DegiskenSatiri> &Satirlar() const { return satirlar_; }
    operator const std::vector<DegiskenSatiri> &() const { return satirlar_; }
    size_t size() const { return satirlar_.size(); }
    bool empty() const { return satirlar_.empty(); }
    const DegiskenSatiri &operator[](size_t i) const { return satirlar_[i]; }
    const DegiskenSatiri &back() const { return satirlar_.back(); }
    auto begin() const { return satirlar_.begin(); }
    auto end() const { return satirlar_.end(); }
    friend bool operator==(const DegiskenTablosu &a, const DegiskenTablosu &b) { return a.satirlar_ == b.satirlar_; }
    friend bool operator==(const DegiskenTablosu &a, const std::vector<DegiskenSatiri> &b) { return a.satirlar_ == b; }

    // The table replaced as a whole; Sifirla leaves the one spare row of an empty table.
    void Ata(std::vector<DegiskenSatiri> satirlar);
    void Sifirla();

    // The first row before the spare that holds the name, or -1. With a hint, the row the
    // name stood in last time is tried first, and the hint follows the name.
    qsizetype Bul(const QString &ad) const;
    qsizetype Bul(const QString &ad, qsizetype &ipucu) const {
        if (ipucu >= 0 && ipucu + 1 < qsizetype(satirlar_.size()) && !tekrarVar_ && HizliYollarAcik()) {
            const QString &satirAdi = satirlar_[size_t(ipucu)].Ad;
            if (satirAdi.constData() == ad.constData() && satirAdi.size() == ad.size())
                return ipucu;
        }
        return ipucuylaBul(ad, ipucu);
    }
    void DegerYaz(qsizetype satir, const QString &deger);
    // The new row takes the place of the spare, and a new spare follows it. A table that has
    // no rows at all gets its spare first.
    void Ekle(const QString &ad, const QString &deger);
    void Takas(qsizetype a, qsizetype b);

    // The same writes for a value the interpreter made from a number with SayiyiMetneCevir
    // and this decimal separator: until the row's value is written again, YazildigiSayi gives
    // the number back, so reading the value needs no parsing.
    void DegerYaz(qsizetype satir, const QString &deger, double sayi, QChar ayrac);
    void Ekle(const QString &ad, const QString &deger, double sayi, QChar ayrac);
    // DegerYaz of SayiyiMetneCevir(sayi, yerel), written into the row's own text where no
    // other text shares it.
    void SayiYaz(qsizetype satir, double sayi, QChar ayrac, const QLocale &yerel);
    std::optional<double> YazildigiSayi(qsizetype satir, QChar ayrac) const {
        double sayi = 0;
        if (!YazildigiSayiAl(satir, ayrac, sayi))
            return std::nullopt;
        return sayi;
    }
    // The same into sayi (see GidisDonusAl for why).
    bool YazildigiSayiAl(qsizetype satir, QChar ayrac, double &sayi) const {
        const YazilanSayi &s = sayilar_[size_t(satir)];
        if (s.ayrac.isNull() || s.ayrac != ayrac)
            return false;
        sayi = s.sayi;
        return true;
    }

    // Changes since a point, for whoever shows the rows. Nesil changes whenever the table is
    // replaced as a whole (and differs between any two tables); within one Nesil every row
    // write, addition and swap is counted.
    uint64_t Nesil() const { return nesil_; }
    uint64_t DegisiklikSayisi() const { return gunlukBasi_ + gunluk_.size(); }
    // The rows changed after the first `sira` changes, in order, repeats included; false when
    // the log no longer reaches back that far (it is kept about as long as the table).
    bool DegisenSatirlar(uint64_t sira, std::vector<qsizetype> &satirlar) const;

    // How many leading rows the watch's sort has found in order, and the decimal separator it
    // read their indices under (empty when none of them has an index: then the order holds
    // under any). Kept here because every write that could spoil it passes through this
    // class; additions after those rows leave it standing, a swap among them cuts it back.
    qsizetype SiraliSatirlar() const { return siraliSatir_; }
    const QString &SiraAyraci() const { return siraAyraci_; }
    void SiraliOlarakBildir(qsizetype satirlar, const QString &ayrac);

private:
    // Every write to a row's value passes through here and sets or clears its entry, so an
    // entry always belongs to the text the row holds.
    struct YazilanSayi {
        double sayi = 0;
        QChar ayrac;  // null: no number
    };

    qsizetype ipucuylaBul(const QString &ad, qsizetype &ipucu) const;
    void yeniNesil();
    void dizinKur();
    void dizineEkle(const QString &ad, qsizetype satir);
    void degisti(qsizetype satir);

    std::vector<DegiskenSatiri> satirlar_;
    std::vector<YazilanSayi> sayilar_;  // beside each row
    QHash<QString, qsizetype> dizin_;   // name → first row holding it
    bool tekrarVar_ = false;            // a name occurs twice: the index is not trusted
    uint64_t nesil_ = 0;
    uint64_t gunlukBasi_ = 0;  // how many changes came before gunluk_[0]
    std::vector<qsizetype> gunluk_;
    qsizetype siraliSatir_ = 0;
    QString siraAyraci_;
};

}  // namespace orvanta
