// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/KomutSatiri.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace orvanta {

// The exit statuses of every command, one meaning each.
enum CikisDurumu : int {
    kCikisTamam = 0,       // done; check: every diagram passed every case
    kCikisBasarisiz = 1,   // run: a shape failed; check: a case failed; lint: a warning
    kCikisKullanim = 2,    // a usage error or a file that cannot be read or written; run: no start terminal
    kCikisAdimSiniri = 3,  // run: the step budget ran out
    kCikisGirdiBitti = 4,  // run: the input ended while an answer was needed
    kCikisSinyal = 128,    // run: + the signal that stopped it (143 for SIGTERM), as a shell reports a kill
};

struct Komut;

// What a command is handed: its row of the table, the arguments after its name, the streams.
struct KomutBaglami {
    const Komut &komut;
    QStringList argumanlar;
    QTextStream &girdi;
    QTextStream &cikti;
    QTextStream &hata;
};

// One row of the command table.
struct Komut {
    QString ad;        // "run"
    QString kullanim;  // what follows "orvanta-cli ": "run [seçenekler] DOSYA.zev"
    QString aciklama;  // one line for the general usage
    int (*islev)(const KomutBaglami &);
};

// Every command of orvanta-cli, in the order the usage lists them.
const std::vector<Komut> &Komutlar();

// The commands themselves, one file each.
int AnlatKomutu(const KomutBaglami &b);
int CalistirKomutu(const KomutBaglami &b);
int DenetimKomutu(const KomutBaglami &b);
int DonusturKomutu(const KomutBaglami &b);
int DisaAktarKomutu(const KomutBaglami &b);
int KodKomutu(const KomutBaglami &b);
int IceAktarKomutu(const KomutBaglami &b);
int LintKomutu(const KomutBaglami &b);

// A command's own options: --help prints the usage on standard output, a usage error names
// what was wrong and prints the usage on standard error.
class KomutSecenekleri {
public:
    explicit KomutSecenekleri(const KomutBaglami &b);

    void Ekle(const QCommandLineOption &secenek) { satir_.Ekle(secenek); }
    // nullopt when the command goes on; otherwise the status it ends with.
    std::optional<int> Oku();
    int KullanimHatasi(const QString &neden) const;

    bool Var(const QCommandLineOption &s) const { return satir_.Var(s); }
    QString Deger(const QCommandLineOption &s) const { return satir_.Deger(s); }
    QStringList Dosyalar() const { return satir_.Konumlular(); }

    // --decimal comma|point, added by OndalikEkle: the separator of the numbers read and
    // written stays the same whatever LANG says, for as long as the command runs. Nullopt
    // when the command goes on (the option absent or valid), else the usage error's status.
    void OndalikEkle() { Ekle(ondalik_); }
    std::optional<int> OndaligiSabitle();
    // "comma" or "point" as given; empty without the option.
    QString Ondalik() const { return Var(ondalik_) ? Deger(ondalik_) : QString(); }

    ~KomutSecenekleri();
    KomutSecenekleri(const KomutSecenekleri &) = delete;
    KomutSecenekleri &operator=(const KomutSecenekleri &) = delete;

private:
    const KomutBaglami &b_;
    KomutSatiri satir_;
    QCommandLineOption ondalik_;
    std::optional<QLocale> eskiYerel_;
};

// The name that stands for standard output where a command writes a file; a file of that
// name is written as ./-.
inline bool StandartCiktiMi(const QString &yol) { return yol == u'-'; }

// Bytes to standard output as they are (a diagram need not be UTF-8); false when they could
// not be written.
bool StandartCiktiyaYaz(QTextStream &cikti, const QByteArray &baytlar);

// "orvanta-cli: " + the text, a line of its own on standard error; names and shape texts in
// it are shown as GorunurMetin shows them.
void HataSatiri(QTextStream &hata, const QString &metin);

// False, with a line that says why, for an output name that keeps a byte that is not UTF-8:
// it is refused rather than written under another name.
bool YazilabilirAd(QTextStream &hata, const QString &yol);

// Log lines reach standard error as the message log shows them (">> " + text).
MesajYazici HataAkisinaYaz(QTextStream &hata);

// A step budget from the command line: a whole number from 0 up.
std::optional<long long> AdimSiniriOku(const QString &metin);

// A program's command line as bytes, each argument's name bytes kept (DosyaAdiBaytlari):
// QProcess and QFile::encodeName would pass a name that is not UTF-8 as another name. Made
// before a fork, so that the child only calls exec.
class HamKomutSatiri {
public:
    HamKomutSatiri(const QString &program, const QStringList &argumanlar);
    HamKomutSatiri(HamKomutSatiri &&) = default;

    // Replaces the process by the program; returns only when that failed.
    void Calistir() const;

private:
    std::vector<QByteArray> parcalar_;
    std::vector<char *> argv_;
};

// True when the path names one of the files (the same file by any name), so that an output
// never replaces an input.
bool DosyalardanBiri(const QString &yol, const QStringList &dosyalar);

// "nesne N (Tür) «metin»", the text's line breaks shown as " ;- ".
QString NesneTanimi(const Nesneler &nesneler, int indeks);

}  // namespace orvanta
