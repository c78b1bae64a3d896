// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DegiskenTablosu.h"

#include "model/Sayilar.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace orvanta {
namespace {

// Distinct across every table of the process, so that a table made where another one was
// never looks like it.
uint64_t siradakiNesil() {
    // The increment comes before the read, so the first number given out is 1.
    static std::atomic<uint64_t> sayac{0};
    return ++sayac;
}

// Looks at text values alone: a number does not count here, even when its own ayrac is a comma.
bool virgullu(const DegiskenDegeri &d) {
    return d.tur == DegiskenDegeri::Tur::Metin && std::find(d.metin.cbegin(), d.metin.cend(), u',') != d.metin.cend();
}

}  // namespace

QString DegiskenDegeri::Metni() const {
    if (tur == Tur::Metin)
        return metin;
    return SayiyiMetneCevir(sayi, QStringView(&ayrac, 1));
}

// An empty table takes a number of its own too, so two empty tables still differ in nesil_.
DegiskenTablosu::DegiskenTablosu() : nesil_(siradakiNesil()) {}

DegiskenTablosu::DegiskenTablosu(std::initializer_list<DegiskenSatiri> satirlar)
    : DegiskenTablosu(std::vector<DegiskenSatiri>(satirlar)) {}

DegiskenTablosu::DegiskenTablosu(std::vector<DegiskenSatiri> satirlar) : nesil_(siradakiNesil()) {
    Ata(std::move(satirlar));
}

// The copy is rebuilt from rows: its slots are renumbered in row order, so a slot number taken
// from the source may mean another variable here. It gets its own nesil_ and an empty change log.
DegiskenTablosu::DegiskenTablosu(const DegiskenTablosu &diger) : nesil_(siradakiNesil()) { Ata(diger.Satirlar()); }

DegiskenTablosu &DegiskenTablosu::operator=(const DegiskenTablosu &diger) {
    if (this != &diger)
        Ata(diger.Satirlar());
    return *this;
}

DegiskenTablosu::DegiskenTablosu(DegiskenTablosu &&diger) noexcept : nesil_(siradakiNesil()) {
    *this = std::move(diger);
    yeniNesil();
}

// The slots move together with sira_, yer_ and dizin_, which hold indexes into them, and with
// donem_, against which each slot's own donem is compared. The source is left with no rows, not
// even a spare.
DegiskenTablosu &DegiskenTablosu::operator=(DegiskenTablosu &&diger) noexcept {
    if (this != &diger) {
        yuvalar_ = std::move(diger.yuvalar_);
        sira_ = std::move(diger.sira_);
        yer_ = std::move(diger.yer_);
        yedekVar_ = diger.yedekVar_;
        yedek_ = std::move(diger.yedek_);
        dizin_ = std::move(diger.dizin_);
        tekrarVar_ = diger.tekrarVar_;
        virgulluSayisi_ = diger.virgulluSayisi_;
        virgulluYazim_ = diger.virgulluYazim_;
        donem_ = diger.donem_;
        siniriKur();
        yeniNesil();
        diger.Ata({});
    }
    return *this;
}

// Positions in the log start again from 0, so one remembered from before means nothing now.
// DegisenSatirlar does not look at nesil_; a reader has to compare it before trusting an old
// position.
void DegiskenTablosu::yeniNesil() {
    nesil_ = siradakiNesil();
    ++yapi_;
    noktaSirasi_ = 0;
    gunlukBasi_ = 0;
    gunluk_.clear();
}

// A row number goes through sira_ to reach its slot. The cast makes a negative row huge, so it
// ends at the spare, as does a row past the variables.
const QString &DegiskenTablosu::Ad(qsizetype satir) const {
    if (size_t(satir) < yuvalar_.size())
        return yuvalar_[size_t(sira_[size_t(satir)])].ad;
    return yedek_.Ad;
}

QString DegiskenTablosu::Deger(qsizetype satir) const {
    if (size_t(satir) < yuvalar_.size())
        return yuvalar_[size_t(sira_[size_t(satir)])].deger.Metni();
    return yedek_.Deger;
}

void DegiskenTablosu::DegerYaz(qsizetype satir, QString &hedef) const {
    if (size_t(satir) >= yuvalar_.size()) {
        hedef = yedek_.Deger;
        return;
    }
    const DegiskenDegeri &d = yuvalar_[size_t(sira_[size_t(satir)])].deger;
    if (d.tur == DegiskenDegeri::Tur::Metin)
        hedef = d.metin;
    else
        SayiyiMetneYaz(d.sayi, QStringView(&d.ayrac, 1), hedef);
}

QString DegiskenTablosu::NoktadakiDeger(qsizetype satir) const {
    if (size_t(satir) >= yuvalar_.size())
        return yedek_.Deger;
    const Yuva &y = yuvalar_[size_t(sira_[size_t(satir)])];
    // A slot stamped with the current donem_ has been written in this period, so its earlier value
    // is in onceki; otherwise deger has not changed since. With donem_ at 4, a slot last written
    // in 3 gives deger and one written in 4 gives onceki.
    return (y.donem == donem_ ? y.onceki : y.deger).Metni();
}

std::vector<DegiskenSatiri> DegiskenTablosu::Satirlar() const {
    std::vector<DegiskenSatiri> satirlar;
    satirlar.reserve(size());
    for (size_t i = 0; i < size(); ++i)
        satirlar.push_back((*this)[i]);
    return satirlar;
}

void DegiskenTablosu::dizinKur() {
    dizin_.clear();
    tekrarVar_ = false;
    for (qsizetype y = 0; y < qsizetype(yuvalar_.size()); ++y)
        dizineEkle(yuvalar_[size_t(y)].ad, y);
}

void DegiskenTablosu::dizineEkle(const QString &ad, qsizetype yuva) {
    // The short table keeps no hash: the new name is compared with the slots before it, only to
    // learn whether names repeat.
    if (dogrusal()) {
        for (qsizetype y = 0; y < yuva && !tekrarVar_; ++y)
            tekrarVar_ = yuvalar_[size_t(y)].ad == ad;
        return;
    }
    if (dizin_.isEmpty() && yuva > 0) {
        // The table has just grown past the walk: the slots before this one are indexed first.
        for (qsizetype y = 0; y < yuva; ++y)
            dizineEkle(yuvalar_[size_t(y)].ad, y);
    }
    // operator[] inserts a missing name, so an unchanged size means the name was there already.
    // For A, B, A the third call leaves the size at 2: tekrarVar_ is set and A keeps slot 0.
    const qsizetype onceki = dizin_.size();
    qsizetype &yer = dizin_[ad];
    if (dizin_.size() == onceki)
        tekrarVar_ = true;
    else
        yer = yuva;
}

// Call after deger is set. virgulluYazim_ counts writes of text with a comma, virgulluSayisi_ the
// slots that hold one now. Writing "1,5", "2,5" and then "3" to one slot adds 2 to the first and
// leaves the second where it began.
void DegiskenTablosu::virgulDurumu(Yuva &y) {
    const bool simdi = virgullu(y.deger);
    if (simdi)
        ++virgulluYazim_;
    if (simdi != y.virgullu)
        virgulluSayisi_ += simdi ? 1 : -1;
    y.virgullu = simdi;
}

// The last row becomes the spare and the ones before it become slots, so three rows make two
// variables. With no rows there is no spare either.
void DegiskenTablosu::Ata(std::vector<DegiskenSatiri> satirlar) {
    yuvalar_.clear();
    sira_.clear();
    yer_.clear();
    virgulluSayisi_ = 0;
    yedekVar_ = !satirlar.empty();
    yedek_ = yedekVar_ ? std::move(satirlar.back()) : DegiskenSatiri();
    for (size_t i = 0; i + 1 < satirlar.size(); ++i) {
        Yuva y;
        y.ad = std::move(satirlar[i].Ad);
        y.deger.metin = std::move(satirlar[i].Deger);
        y.donem = donem_;
        virgulDurumu(y);
        yuvalar_.push_back(std::move(y));
        sira_.push_back(int32_t(i));
        yer_.push_back(int32_t(i));
    }
    dizinKur();
    siniriKur();
    yeniNesil();
}

// One blank row, so that the spare remains; an empty list would leave the table without it.
void DegiskenTablosu::Sifirla() { Ata(std::vector<DegiskenSatiri>(1)); }

qsizetype DegiskenTablosu::YuvaBul(const QString &ad) const {
    if (!tekrarVar_ && dogrusal()) {
        for (size_t y = 0; y < yuvalar_.size(); ++y)
            if (yuvalar_[y].ad == ad)
                return qsizetype(y);
        return -1;
    }
    // With no repeated name the hash has one slot for each, and row order does not matter.
    if (!tekrarVar_) {
        const auto bulunan = dizin_.constFind(ad);
        return bulunan == dizin_.cend() ? -1 : *bulunan;
    }
    // Among repeated names the first row wins, not the lowest slot. If slots 0 and 2 share a name
    // and their rows are swapped, row 0 leads to slot 2, and 2 is returned.
    for (size_t i = 0; i < sira_.size(); ++i)
        if (yuvalar_[size_t(sira_[i])].ad == ad)
            return sira_[i];
    return -1;
}

qsizetype DegiskenTablosu::Bul(const QString &ad) const {
    const qsizetype yuva = YuvaBul(ad);
    return yuva < 0 ? -1 : yer_[size_t(yuva)];
}

void DegiskenTablosu::YuvayaYaz(qsizetype yuva, DegiskenDegeri deger) {
    Yuva &y = yuvalar_[size_t(yuva)];
    // Only the first write of a period saves the old value. From 1, writing 2 and then 3 in the
    // same period must leave 1 in onceki, so the stamp is set at once.
    if (y.donem != donem_) {
        y.onceki = std::move(y.deger);
        y.donem = donem_;
    }
    y.deger = std::move(deger);
    virgulDurumu(y);
    ++yapi_;
    degisti(yer_[size_t(yuva)]);
}

void DegiskenTablosu::DegerYaz(qsizetype satir, const QString &deger) {
    if (size_t(satir) >= yuvalar_.size()) {  // the spare
        yedek_.Deger = deger;
        ++yapi_;
        degisti(satir);
        return;
    }
    DegiskenDegeri d;
    d.metin = deger;
    YuvayaYaz(sira_[size_t(satir)], std::move(d));
}

// Does not look for the name first: a repeated one gets a second slot and sets tekrarVar_. The
// spare is blanked, losing what was in it. Returns the slot number.
qsizetype DegiskenTablosu::YuvaEkle(const QString &ad, DegiskenDegeri deger) {
    yedekVar_ = true;
    yedek_ = DegiskenSatiri();
    const qsizetype yuva = qsizetype(yuvalar_.size());
    if (yuva == 0) {
        // Room for a program's first variables and changes at once, rather than each list
        // grown again and again at the start of every run.
        yuvalar_.reserve(16);
        sira_.reserve(16);
        yer_.reserve(16);
        gunluk_.reserve(64);
    }
    Yuva y;
    y.ad = ad;
    y.deger = std::move(deger);
    y.donem = donem_;
    virgulDurumu(y);
    yuvalar_.push_back(std::move(y));
    sira_.push_back(int32_t(yuva));
    yer_.push_back(int32_t(yuva));
    dizineEkle(ad, yuva);
    siniriKur();
    ++yapi_;
    // The new slot is also the last row, so its slot number serves as the row number.
    degisti(yuva);
    return yuva;
}

void DegiskenTablosu::Ekle(const QString &ad, const QString &deger) {
    DegiskenDegeri d;
    d.metin = deger;
    YuvaEkle(ad, std::move(d));
}

// Both rows must exist, the spare included. Between variables only the row mapping changes, so
// slot numbers stay good: from sira_ 0, 1, 2, swapping rows 0 and 2 gives 2, 1, 0, and yer_
// becomes its inverse.
void DegiskenTablosu::Takas(qsizetype a, qsizetype b) {
    if (a == b)
        return;
    const qsizetype n = qsizetype(yuvalar_.size());
    if (a >= n || b >= n) {
        // A swap with the spare (nothing the program does): the spare's content trades places
        // with a variable, so the table is rebuilt from its rows.
        std::vector<DegiskenSatiri> satirlar = Satirlar();
        std::swap(satirlar[size_t(a)], satirlar[size_t(b)]);
        // Ata starts a new generation and empties the log. Both are put back afterwards, so that a
        // reader sees two changed rows and not a new table.
        const uint64_t nesil = nesil_;
        const uint64_t bas = gunlukBasi_;
        const uint64_t nokta = noktaSirasi_;
        std::vector<qsizetype> gunluk = std::move(gunluk_);
        Ata(std::move(satirlar));
        nesil_ = nesil;
        gunlukBasi_ = bas;
        gunluk_ = std::move(gunluk);
        noktaSirasi_ = nokta;
    } else {
        std::swap(sira_[size_t(a)], sira_[size_t(b)]);
        yer_[size_t(sira_[size_t(a)])] = int32_t(a);
        yer_[size_t(sira_[size_t(b)])] = int32_t(b);
        if (tekrarVar_)
            dizinKur();
    }
    ++takaslar_;
    ++yapi_;
    degisti(a);
    degisti(b);
}

// Gives the changes from sira up to but not including son, or false, with satirlar untouched, when
// the log does not cover them. With gunlukBasi_ at 100, asking for 102 to 105 copies entries 2, 3
// and 4. A row changed twice appears twice.
bool DegiskenTablosu::DegisenSatirlar(uint64_t sira, uint64_t son, std::vector<qsizetype> &satirlar) const {
    if (sira < gunlukBasi_ || son > DegisiklikSayisi() || sira > son)
        return false;
    satirlar.assign(gunluk_.begin() + qsizetype(sira - gunlukBasi_), gunluk_.begin() + qsizetype(son - gunlukBasi_));
    return true;
}

}  // namespace orvanta
