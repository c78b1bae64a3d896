// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KomutSatiri.h"

#include "model/DosyaAdi.h"

#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

// Collects a command's options, reads its arguments and words the usage and error texts. Options
// are only listed as they are added; they reach the Qt parser at the first read whose arguments
// include one starting with a dash, while a plain list of names bypasses the parser. When a parse
// fails, the arguments are walked again beside the option list to build a Turkish reason. Options
// therefore have to be added before reading.
QString yazilis(const QString &ad) { return (ad.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + ad; }

}  // namespace

QStringList KomutSatiriArgumanlari(int argc, const char *const argv[]) {
    QStringList argumanlar;
    // Starts past the program's name, so an argc of 0 or 1 gives an empty list.
    for (int i = 1; i < argc; ++i)
        argumanlar << DosyaAdiCoz(QByteArray(argv[i]));
    return argumanlar;
}

KomutSatiri::KomutSatiri(QString kullanim, QString aciklama)
    : kullanim_(std::move(kullanim)), aciklama_(std::move(aciklama)) {
    // Room for help and a command's few options, so the list is not grown at each.
    secenekler_.reserve(8);
    static const QCommandLineOption yardim({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("bu yardımı gösterir"));
    // Added before any option of the caller, so help heads the option list.
    Ekle(yardim);
}

void KomutSatiri::Ekle(const QCommandLineOption &secenek) { secenekler_ << secenek; }

KomutSatiri::Sonuc KomutSatiri::Oku(const QStringList &argumanlar) {
    // An empty list passes this test too and gives Devam with no positionals.
    if (std::none_of(argumanlar.cbegin(), argumanlar.cend(), [](const QString &a) { return a.startsWith(u'-'); })) {
        ayristirildi_ = false;
        konumlular_ = argumanlar;
        return Sonuc::Devam;
    }
    // The options are handed over once; a later read reuses the filled parser.
    if (!std::exchange(secenekliAyristirici_, true))
        for (const QCommandLineOption &s : secenekler_)
            ayristirici_.addOption(s);
    ayristirildi_ = true;
    // The parser takes the first element for the program's name.
    if (!ayristirici_.parse(QStringList{QString()} + argumanlar)) {
        hataNedeni_ = hataMetni(argumanlar);
        return Sonuc::Hata;
    }
    // Reached only after a clean parse: an unknown option beside --help gives Hata, not the usage.
    return ayristirici_.isSet(QStringLiteral("help")) ? Sonuc::Yardim : Sonuc::Devam;
}

QString KomutSatiri::hataMetni(const QStringList &argumanlar) const {
    const QStringList bilinmeyen = ayristirici_.unknownOptionNames();
    if (!bilinmeyen.isEmpty()) {
        // Named as it was typed where it stands alone: "--x" and "-x" are both "x" to the parser.
        QString yazilan = yazilis(bilinmeyen.first());
        for (const QString &a : argumanlar) {
            if (a == QStringLiteral("--"))
                break;
            // "--x=5" is cut to "--x" before the dashes are taken off for the comparison. In a
            // cluster such as "-xyz" the parser may report just "x", which matches no argument,
            // and the spelling built above stands.
            const QString ad = a.section(u'=', 0, 0);
            if (ad.startsWith(u'-') && ad.mid(ad.startsWith(QStringLiteral("--")) ? 2 : 1) == bilinmeyen.first()) {
                yazilan = ad;
                break;
            }
        }
        return QStringLiteral("bilinmeyen seçenek: ") + yazilan;
    }
    for (qsizetype i = 0; i < argumanlar.size() && argumanlar[i] != QStringLiteral("--"); ++i) {
        for (const QCommandLineOption &s : secenekler_) {
            for (const QString &ad : s.names()) {
                const QString a = yazilis(ad);
                // A value can be missing only at the end, since the parser takes whatever argument
                // follows as the value.
                if (!s.valueName().isEmpty() && argumanlar[i] == a && i + 1 == argumanlar.size())
                    return QStringLiteral("%1 bir değer bekler").arg(a);
                if (s.valueName().isEmpty() && argumanlar[i].startsWith(a + u'='))
                    return QStringLiteral("%1 bir değer almaz").arg(a);
            }
        }
    }
    return ayristirici_.errorText();
}

QString KomutSatiri::Kullanim() const {
    QStringList adlar;
    qsizetype genislik = 0;
    QList<const QCommandLineOption *> gorunen;
    for (const QCommandLineOption &s : secenekler_) {
        if (s.flags() & QCommandLineOption::HiddenFromHelp)
            continue;
        gorunen << &s;
        QStringList yazilislar;
        for (const QString &ad : s.names())
            yazilislar << yazilis(ad);
        QString satir = yazilislar.join(QStringLiteral(", "));
        if (!s.valueName().isEmpty())
            satir += u' ' + s.valueName();
        // The widest entry must be known before any line is padded: if "-h, --help" (10
        // characters) is the widest, each description starts after 2 + 10 + 2 = 14 characters.
        genislik = std::max(genislik, satir.size());
        adlar << satir;
    }
    QString metin = QStringLiteral("kullanım: ") + kullanim_ + u'\n';
    if (!aciklama_.isEmpty())
        metin += aciklama_ + u'\n';
    metin += QStringLiteral("\nSeçenekler:\n");
    for (qsizetype i = 0; i < adlar.size(); ++i)
        metin += QStringLiteral("  ") + adlar[i].leftJustified(genislik + 2) + gorunen[i]->description() + u'\n';
    return metin;
}

}  // namespace orvanta
