/*
 * Keeps the variables as rows of name and value text, with one blank spare row at the end that
 * lookups skip. Beside the rows run an equally long array of cached numbers and an index from name
 * to row, and each change to the rows must keep all three in step. Single changes go into a log
 * that readers follow by position; replacing the whole contents empties the log and takes a new
 * generation number instead.
 */
#include "model/DegiskenTablosu.h"

#include "model/HizliYollar.h"
#include "model/Sayilar.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace orvanta {
namespace {

// Distinct across every table of the process, so that a table made where another one was
// never looks like it.
uint64_t siradakiNesil() {
    static std::atomic<uint64_t> sayac{0};
    return ++sayac;
}

// The log is dropped once it is longer than this, so a long run does not keep every change;
// a reader left behind then reads the whole table again.
size_t gunlukSiniri(size_t satirlar) { return std::max<size_t>(256, 2 * satirlar); }

}  // namespace

DegiskenTablosu::DegiskenTablosu() : nesil_(siradakiNesil()) {}

DegiskenTablosu::DegiskenTablosu(std::initializer_list<DegiskenSatiri> satirlar)
    : DegiskenTablosu(std::vector<DegiskenSatiri>(satirlar)) {}

DegiskenTablosu::DegiskenTablosu(std::vector<DegiskenSatiri> satirlar) : nesil_(siradakiNesil()) {
    Ata(std::move(satirlar));
}

// Only the rows are copied: the cached numbers start out empty, the index is built anew and no row
// counts as sorted.
DegiskenTablosu::DegiskenTablosu(const DegiskenTablosu &diger) : nesil_(siradakiNesil()) { Ata(diger.satirlar_); }

DegiskenTablosu &DegiskenTablosu::operator=(const DegiskenTablosu &diger) {
    if (this != &diger)
        Ata(diger.satirlar_);
    return *this;
}

// Unlike a copy, a move keeps the cached numbers, the index and the sorted mark. The log stays
// behind, and the source is left with no rows, not even the spare.
DegiskenTablosu::DegiskenTablosu(DegiskenTablosu &&diger) noexcept
    : satirlar_(std::move(diger.satirlar_)),
      sayilar_(std::move(diger.sayilar_)),
      dizin_(std::move(diger.dizin_)),
      tekrarVar_(diger.tekrarVar_),
      nesil_(siradakiNesil()),
      siraliSatir_(diger.siraliSatir_),
      siraAyraci_(std::move(diger.siraAyraci_)) {
    diger.Ata({});
}

DegiskenTablosu &DegiskenTablosu::operator=(DegiskenTablosu &&diger) noexcept {
    if (this != &diger) {
        satirlar_ = std::move(diger.satirlar_);
        sayilar_ = std::move(diger.sayilar_);
        dizin_ = std::move(diger.dizin_);
        tekrarVar_ = diger.tekrarVar_;
        siraliSatir_ = diger.siraliSatir_;
        siraAyraci_ = std::move(diger.siraAyraci_);
        yeniNesil();
        diger.Ata({});
    }
    return *this;
}

// Positions in the old log mean nothing once it is emptied, so the generation changes in the same
// step.
void DegiskenTablosu::yeniNesil() {
    nesil_ = siradakiNesil();
    gunlukBasi_ = 0;
    gunluk_.clear();
}

void DegiskenTablosu::dizinKur() {
    dizin_.clear();
    tekrarVar_ = false;
    for (qsizetype i = 0; i + 1 < qsizetype(satirlar_.size()); ++i)
        dizineEkle(satirlar_[size_t(i)].Ad, i);
}

// The first row with a name keeps the index entry; a repeat only sets tekrarVar_, which sends Bul
// to its scan until the index is rebuilt.
void DegiskenTablosu::dizineEkle(const QString &ad, qsizetype satir) {
    if (dizin_.contains(ad))
        tekrarVar_ = true;
    else
        dizin_.insert(ad, satir);
}

void DegiskenTablosu::Ata(std::vector<DegiskenSatiri> satirlar) {
    satirlar_ = std::move(satirlar);
    sayilar_.assign(satirlar_.size(), {});
    dizinKur();
    siraliSatir_ = 0;
    siraAyraci_.clear();
    yeniNesil();
}

void DegiskenTablosu::Sifirla() { Ata(std::vector<DegiskenSatiri>(1)); }

// gunlukBasi_ counts the dropped entries, so positions keep growing across a drop. With 10 rows
// the limit is 256: the 257th change sets gunlukBasi_ to 256 and becomes the log's first entry.
void DegiskenTablosu::degisti(qsizetype satir) {
    if (gunluk_.size() >= gunlukSiniri(satirlar_.size())) {
        gunlukBasi_ += gunluk_.size();
        gunluk_.clear();
    }
    gunluk_.push_back(satir);
}

qsizetype DegiskenTablosu::Bul(const QString &ad) const {
    if (HizliYollarAcik() && !tekrarVar_) {
        const auto bulunan = dizin_.constFind(ad);
        return bulunan == dizin_.cend() ? -1 : *bulunan;
    }
    for (qsizetype i = 0; i + 1 < qsizetype(satirlar_.size()); ++i)
        if (satirlar_[size_t(i)].Ad == ad)
            return i;
    return -1;
}

// Tries the row found last time before searching, and stores the new answer in ipucu, even -1,
// which the range check rejects next time. With repeated names a matching hint might not be the
// first such row, so it is not used then.
qsizetype DegiskenTablosu::ipucuylaBul(const QString &ad, qsizetype &ipucu) const {
    if (!tekrarVar_ && ipucu >= 0 && ipucu + 1 < qsizetype(satirlar_.size()) && HizliYollarAcik()) {
        const QString &satirAdi = satirlar_[size_t(ipucu)].Ad;
        if (satirAdi.size() == ad.size() &&
            (satirAdi.constData() == ad.constData() ||
             std::memcmp(satirAdi.constData(), ad.constData(), size_t(ad.size()) * sizeof(QChar)) == 0))
            return ipucu;
    }
    ipucu = Bul(ad);
    return ipucu;
}

void DegiskenTablosu::DegerYaz(qsizetype satir, const QString &deger) {
    satirlar_[size_t(satir)].Deger = deger;
    // The cached number belonged to the old text.
    sayilar_[size_t(satir)] = {};
    degisti(satir);
}

void DegiskenTablosu::DegerYaz(qsizetype satir, const QString &deger, double sayi, QChar ayrac) {
    satirlar_[size_t(satir)].Deger = deger;
    sayilar_[size_t(satir)] = {sayi, ayrac};
    degisti(satir);
}

void DegiskenTablosu::SayiYaz(qsizetype satir, double sayi, QChar ayrac, const QLocale &yerel) {
    SayiyiMetneYaz(sayi, yerel, satirlar_[size_t(satir)].Deger);
    sayilar_[size_t(satir)] = {sayi, ayrac};
    degisti(satir);
}

// The old spare becomes the new row and a fresh blank follows it: with 3 rows, the new one lands
// at 2 and the spare moves to 3.
void DegiskenTablosu::Ekle(const QString &ad, const QString &deger) {
    if (satirlar_.empty()) {
        satirlar_.emplace_back();
        sayilar_.emplace_back();
    }
    const qsizetype satir = qsizetype(satirlar_.size()) - 1;
    satirlar_.back() = {ad, deger};
    satirlar_.emplace_back();
    sayilar_.emplace_back();
    dizineEkle(ad, satir);
    degisti(satir);
}

void DegiskenTablosu::Ekle(const QString &ad, const QString &deger, double sayi, QChar ayrac) {
    Ekle(ad, deger);
    // Ekle has just put a spare at the end, so the new row is the last but one.
    const size_t satir = satirlar_.size() - 2;
    sayilar_[satir] = {sayi, ayrac};
}

void DegiskenTablosu::Takas(qsizetype a, qsizetype b) {
    if (a == b)
        return;
    DegiskenSatiri &sa = satirlar_[size_t(a)];
    DegiskenSatiri &sb = satirlar_[size_t(b)];
    std::swap(sa, sb);
    std::swap(sayilar_[size_t(a)], sayilar_[size_t(b)]);
    // The spare is never in the index; a swap with it (nothing the program does) rebuilds it.
    const qsizetype yedek = qsizetype(satirlar_.size()) - 1;
    // With repeated names a swap can change which row comes first, so the index is rebuilt then
    // too.
    if (a == yedek || b == yedek || tekrarVar_) {
        dizinKur();
    } else if (sa.Ad != sb.Ad) {
        // The references stay with their slots, so sa.Ad is now the name that came from b.
        dizin_[sa.Ad] = a;
        dizin_[sb.Ad] = b;
    }
    // Rows ahead of both swapped ones keep their order: with 10 sorted rows, swapping 4 and 7
    // leaves 4.
    siraliSatir_ = std::min(siraliSatir_, std::min(a, b));
    degisti(a);
    degisti(b);
}

// Gives the rows changed since position sira, oldest first and possibly repeated; false, with
// satirlar untouched, when the log no longer reaches back that far. With gunlukBasi_ 256 and 10
// entries, sira 260 gives the last 6. The caller must make sure sira belongs to the current
// generation.
bool DegiskenTablosu::DegisenSatirlar(uint64_t sira, std::vector<qsizetype> &satirlar) const {
    if (sira < gunlukBasi_ || sira > DegisiklikSayisi())
        return false;
    satirlar.assign(gunluk_.begin() + qsizetype(sira - gunlukBasi_), gunluk_.end());
    return true;
}

// The caller's word is stored unchecked; Takas lowers the mark and Ata clears it.
void DegiskenTablosu::SiraliOlarakBildir(qsizetype satirlar, const QString &ayrac) {
    siraliSatir_ = satirlar;
    siraAyraci_ = ayrac;
}

}  // namespace orvanta
