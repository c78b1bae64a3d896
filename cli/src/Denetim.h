// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of `orvanta-cli check`: the command reads its options and finds the cases
// (DenetimKomutu.cpp), the pool runs every diagram against every case in processes of its
// own (DenetimHavuzu.cpp) and compares their output as it comes (DenetimKarsilastirici.cpp),
// the report writes the results for a gradebook (DenetimRaporu.cpp).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvanta {

// One case: NAME.in gives the answers, NAME.out the expected output lines.
struct DenetimDurumu {
    QString ad;
    QByteArray girdi;
    std::vector<QByteArray> beklenen;  // UTF-8, without their line ends
};

struct DenetimSonucu {
    bool gecti = false;
    QString neden;
    long long farkliSatir = 0;  // the first differing output line, from 1; 0 when there is none
    long long adimlar = -1;     // shapes executed; -1 when the run did not say
    double saniye = 0;
};

struct DenetimAyarlari {
    long long adimSiniri = 100000;
    double zamanSiniri = 10;  // seconds
};

// sonuclar[diyagram][durum]
using DenetimSonuclari = std::vector<std::vector<DenetimSonucu>>;

// The lines of a text with LF or CR LF ends, without a leading UTF-8 byte order mark; a last
// line end adds no empty line.
std::vector<QByteArray> DenetimSatirlari(const QByteArray &metin);

// Compares a run's output with the expected lines as it arrives, keeping only the line
// being read (and that only as long as the comparison needs it).
class CiktiKarsilastirici {
public:
    explicit CiktiKarsilastirici(const std::vector<QByteArray> &beklenen);

    // False once the output has gone far past the expected: the case should be stopped.
    bool Ekle(const QByteArray &parca);
    // The output ended.
    void Bitir();

    bool Esit() const { return farkliSatir_ == 0; }
    long long FarkliSatir() const { return farkliSatir_; }
    const QString &Neden() const { return neden_; }

private:
    void satirBitti(bool sonunda);
    void farkli(long long satir, const QString &neden);

    const std::vector<QByteArray> &beklenen_;
    qint64 beklenenBayt_ = 0;
    qint64 gelenBayt_ = 0;
    long long satir_ = 0;  // complete lines so far
    QByteArray simdiki_;   // the start of the line being read
    qint64 simdikiUzunluk_ = 0;
    bool ilkSatirBos_ = false;  // a first empty line waits: an output of only that counts as none
    long long farkliSatir_ = 0;
    QString neden_;
};

DenetimSonuclari DurumlariCalistir(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                                   const DenetimAyarlari &ayarlar);

// The report's format by its extension, "csv" or "json"; empty for any other.
QString RaporBicimi(const QString &yol);

// One row per diagram and case and one summary row per diagram, through QSaveFile.
bool RaporYaz(const QString &yol, const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
              const DenetimSonuclari &sonuclar);

}  // namespace orvanta
