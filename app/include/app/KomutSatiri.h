// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta {

// The arguments after the program's name, straight from main's argv, each with its bytes
// kept (DosyaAdiCoz): a file name that is not UTF-8 still names its file.
// QCoreApplication::arguments() puts U+FFFD in place of such a byte.
QStringList KomutSatiriArgumanlari(int argc, const char *const argv[]);

// One program's or one command's command line: QCommandLineParser does the parsing (the
// "--name=value" form, "--" ending the options); the usage and the reasons are Turkish and
// ours, since the parser's own texts are English.
class KomutSatiri {
public:
    // kullanim: the line after "kullanım: ", such as "orvanta-cli run [seçenekler] DOSYA.zev".
    explicit KomutSatiri(QString kullanim, QString aciklama = {});

    // -h and --help are always there.
    void Ekle(const QCommandLineOption &secenek);
    // "-name" is one option, as Qt's own options of a window program are written.
    void TekTireliUzunAdlar() { ayristirici_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); }

    enum class Sonuc { Devam, Yardim, Hata };
    // The arguments without the program's name.
    Sonuc Oku(const QStringList &argumanlar);

    // After Hata: what was wrong, naming the option.
    const QString &HataNedeni() const { return hataNedeni_; }
    // The usage line, the description and one line per option.
    QString Kullanim() const;

    // After Devam: what the arguments set.
    bool Var(const QString &ad) const { return ayristirildi_ && ayristirici_.isSet(ad); }
    bool Var(const QCommandLineOption &s) const { return ayristirildi_ && ayristirici_.isSet(s); }
    // The last value given, or else the last default, as QCommandLineParser::value gives it.
    QString Deger(const QCommandLineOption &s) const {
        if (ayristirildi_)
            return ayristirici_.value(s);
        return s.defaultValues().isEmpty() ? QString() : s.defaultValues().last();
    }
    QStringList Konumlular() const { return ayristirildi_ ? ayristirici_.positionalArguments() : konumlular_; }

private:
    QString hataMetni(const QStringList &argumanlar) const;

    QCommandLineParser ayristirici_;
    QList<QCommandLineOption> secenekler_;
    // Arguments none of which starts with "-" are all positional, and the parser (its table of
    // option names made, filled and freed at each command) is not set up for them.
    bool ayristirildi_ = false;
    bool secenekliAyristirici_ = false;
    QStringList konumlular_;
    QString kullanim_;
    QString aciklama_;
    QString hataNedeni_;
};

}  // namespace orvanta
