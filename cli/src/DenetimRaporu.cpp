// SPDX-License-Identifier: GPL-3.0-or-later
// The gradebook report of `orvanta-cli check`: CSV as a spreadsheet opens it, or JSON.
#include "Denetim.h"

#include "model/Dosya.h"
#include "model/DosyaAdi.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace orvanta {
namespace {

const QString kGecti = QStringLiteral("geçti");
const QString kKaldi = QStringLiteral("kaldı");

// One row of the report; a summary row has no case.
struct RaporSatiri {
    QString dosya;
    QString durum;
    bool gecti;
    QString neden;
    long long farkliSatir;  // 0: none
    long long adimlar;      // -1: unknown
    double saniye;
};

std::vector<RaporSatiri> satirlar(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                                  const DenetimSonuclari &sonuclar) {
    std::vector<RaporSatiri> r;
    for (size_t d = 0; d < size_t(diyagramlar.size()); ++d) {
        // Both formats are UTF-8 text: a byte of a name that is not is written as \xF6.
        const QString dosya = KacisliAd(diyagramlar[qsizetype(d)]);
        int gecen = 0;
        long long adimlar = 0;
        double saniye = 0;
        for (size_t k = 0; k < durumlar.size(); ++k) {
            const DenetimSonucu &s = sonuclar[d][k];
            r.push_back({dosya, KacisliAd(durumlar[k].ad), s.gecti, s.neden, s.farkliSatir, s.adimlar, s.saniye});
            gecen += s.gecti;
            adimlar = (adimlar < 0 || s.adimlar < 0) ? -1 : adimlar + s.adimlar;
            saniye += s.saniye;
        }
        r.push_back({dosya, QString(), gecen == int(durumlar.size()),
                     QStringLiteral("%1/%2 durum geçti").arg(gecen).arg(durumlar.size()), 0, adimlar, saniye});
    }
    return r;
}

// A spreadsheet takes a cell that starts with = + - or @, after any blanks, for a formula: a
// student's file name "=HYPERLINK(...)" would become one. A leading tab or carriage return
// counts too, whatever follows.
bool formulGibi(const QString &alan) {
    if (alan.startsWith(u'\t') || alan.startsWith(u'\r'))
        return true;
    for (const QChar c : alan) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        return c == u'=' || c == u'+' || c == u'-' || c == u'@';
    }
    return false;
}

// A CSV field: a leading quote mark where it would read as a formula (the spreadsheet then
// shows it as text), and quoted when it holds a comma, a quote or a line break, its quotes
// doubled.
QString csvAlani(const QString &alan) {
    QString s = formulGibi(alan) ? u'\'' + alan : alan;
    if (!s.contains(u',') && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r'))
        return s;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

QByteArray csv(const std::vector<RaporSatiri> &satirlar) {
    // Seconds in the user's locale, as a spreadsheet there reads numbers.
    const QLocale yerel;
    QString metin = QStringLiteral("\uFEFFdosya,durum,sonuç,neden,ilk farklı satır,adım,saniye\r\n");
    for (const RaporSatiri &r : satirlar) {
        const QStringList alanlar = {
            r.dosya,
            r.durum,
            r.gecti ? kGecti : kKaldi,
            r.neden,
            r.farkliSatir > 0 ? QString::number(r.farkliSatir) : QString(),
            r.adimlar >= 0 ? QString::number(r.adimlar) : QString(),
            yerel.toString(r.saniye, 'f', 3),
        };
        QStringList yazilan;
        for (const QString &a : alanlar)
            yazilan << csvAlani(a);
        metin += yazilan.join(u',') + QStringLiteral("\r\n");
    }
    return metin.toUtf8();
}

QByteArray json(const std::vector<RaporSatiri> &satirlar) {
    QJsonArray dizi;
    for (const RaporSatiri &r : satirlar) {
        QJsonObject o;
        o[QStringLiteral("dosya")] = r.dosya;
        o[QStringLiteral("durum")] = r.durum.isEmpty() ? QJsonValue() : QJsonValue(r.durum);
        o[QStringLiteral("sonuc")] = r.gecti ? kGecti : kKaldi;
        o[QStringLiteral("neden")] = r.neden;
        o[QStringLiteral("ilk_farkli_satir")] = r.farkliSatir > 0 ? QJsonValue(double(r.farkliSatir)) : QJsonValue();
        o[QStringLiteral("adim")] = r.adimlar >= 0 ? QJsonValue(double(r.adimlar)) : QJsonValue();
        // Milliseconds, as the CSV shows them.
        o[QStringLiteral("saniye")] = std::round(r.saniye * 1000) / 1000;
        dizi.append(o);
    }
    return QJsonDocument(dizi).toJson();
}

}  // namespace

QString RaporBicimi(const QString &yol) {
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    return uzanti == QStringLiteral("csv") || uzanti == QStringLiteral("json") ? uzanti : QString();
}

bool RaporYaz(const QString &yol, const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
              const DenetimSonuclari &sonuclar) {
    const std::vector<RaporSatiri> r = satirlar(diyagramlar, durumlar, sonuclar);
    const QByteArray baytlar = RaporBicimi(yol) == QStringLiteral("csv") ? csv(r) : json(r);
    return KayitYaz(yol, baytlar);
}

}  // namespace orvanta
