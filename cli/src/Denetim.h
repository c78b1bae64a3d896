// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of `orvanta-cli check`: the command reads its options and finds the cases
// (DenetimKomutu.cpp), the pool runs every diagram against every case in processes of its
// own (DenetimHavuzu.cpp) and compares their output as it comes (DenetimKarsilastirici.cpp),
// the report writes the results for a gradebook (DenetimRaporu.cpp).
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace orvanta {

// How a case's output is compared with its NAME.out.
enum class Karsilastirma {
    Tam,      // line by line, exactly
    Kirpik,   // blanks at line ends and empty lines left out
    Sayilar,  // only the numbers, in order, each within the tolerance
    Duzenli,  // NAME.out is a regular expression the whole output must match
};

// A case's settings from durumlar.json; these defaults without one.
struct DurumAyari {
    double puan = 1;
    bool gizli = false;  // the student sees passed or failed only
    QString mesaj;       // shown to the student when the case fails
    Karsilastirma karsilastirma = Karsilastirma::Tam;
    double tolerans = 0;
    QRegularExpression desen;  // Duzenli
    std::optional<long long> adimSiniri;
    std::optional<double> zamanSiniri;
};

// One case: NAME.in gives the answers, NAME.out the expected output lines.
struct DenetimDurumu {
    QString ad;
    QByteArray girdi;
    std::vector<QByteArray> beklenen;  // UTF-8, without their line ends
    DurumAyari ayar;
};

struct DenetimSonucu {
    bool gecti = false;
    QString neden;
    long long farkliSatir = 0;  // the first differing output line, from 1; 0 when there is none
    long long adimlar = -1;     // shapes executed; -1 when the run did not say
    double saniye = 0;
    QString fark;  // a unified diff of the output when it differed; empty otherwise
};

struct DenetimAyarlari {
    long long adimSiniri = 100000;
    double zamanSiniri = 10;  // seconds
    int esZamanli = 0;        // children at a time; 0: one per core the check may run on
    QString ondalik;          // handed to the runs as --decimal when set
    // Called in the event loop: each diagram once all its cases are done, in the order
    // given; and after every case with the count of cases done.
    std::function<void(size_t diyagram, const std::vector<DenetimSonucu> &)> diyagramBitti;
    std::function<void(size_t biten, size_t toplam)> ilerleme;
};

// The cores this process may run on (its affinity mask), at least 1.
int KullanilabilirCekirdek();

// Reads durumlar.json into the cases' settings; the text of what is wrong ("YOL:SATIR: ...")
// when the file is not valid.
std::optional<QString> DurumAyarlariniOku(const QString &yol, const QByteArray &metin,
                                          std::vector<DenetimDurumu> &durumlar);

// The failing case's output against the expected lines as a unified diff labelled
// "beklenen" and "bulunan", at most 20 lines around the first difference. bulunan holds
// the output's lines from line bulunanBasi (from 0) on; the lines before it equal the
// expected ones. Empty when there is no difference in what is known.
QString BirlesikFark(const std::vector<QByteArray> &beklenen, const std::vector<QByteArray> &bulunan,
                     size_t bulunanBasi = 0);

// The verdict of a whole output under a comparison other than Tam; fark is filled too.
void CiktiyiDegerlendir(const DenetimDurumu &durum, const QByteArray &cikti, DenetimSonucu &sonuc);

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
    // After Bitir: the diff of the output around its first differing line.
    QString Fark() const;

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
    std::vector<QByteArray> sonrakiler_;  // the output's lines from the first differing one
};

DenetimSonuclari DurumlariCalistir(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                                   const DenetimAyarlari &ayarlar);

// The report formats by name: csv, json, junit, tap, gradescope.
bool RaporBicimiVar(const QString &bicim);
// The report's format by its extension: csv, json, xml (junit), tap; empty for any other.
QString RaporBicimi(const QString &yol);

// The report's bytes. puanli: durumlar.json was there, so the CSV and JSON rows carry the
// points too; farkli: the CSV and JSON rows carry the diff.
QByteArray RaporBaytlari(const QString &bicim, const QStringList &diyagramlar,
                         const std::vector<DenetimDurumu> &durumlar, const DenetimSonuclari &sonuclar, bool puanli,
                         bool farkli);

// What the student may see of a failing case: the reason and the diff unless the case is
// hidden, its message if it has one.
QString BasarisizlikMetni(const DenetimDurumu &durum, const DenetimSonucu &sonuc);

}  // namespace orvanta
