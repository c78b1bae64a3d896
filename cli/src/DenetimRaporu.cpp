// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of `orvanta-cli check`: CSV as a spreadsheet opens it, JSON for a gradebook,
// and what graders read: JUnit XML, TAP, Gradescope's results.json. Numbers are written in the
// C locale everywhere.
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

// Both formats and both kinds of row take their verdict from these two words, so the CSV and the
// JSON agree.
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
    double puan;
    double enYuksekPuan;
    QString fark;
};

// What a hidden case shows: its result, and its message when it failed.
QString gorunenNeden(const DenetimDurumu &durum, const DenetimSonucu &s) {
    if (!durum.ayar.gizli)
        return s.neden;
    return s.gecti ? QString() : durum.ayar.mesaj;
}

std::vector<RaporSatiri> satirlar(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                                  const DenetimSonuclari &sonuclar) {
    std::vector<RaporSatiri> r;
    for (size_t d = 0; d < size_t(diyagramlar.size()); ++d) {
        // Every format is UTF-8 text: a byte of a name that is not is written as \xF6.
        const QString dosya = KacisliAd(diyagramlar[qsizetype(d)]);
        int gecen = 0;
        long long adimlar = 0;
        double saniye = 0, puan = 0, enYuksek = 0;
        for (size_t k = 0; k < durumlar.size(); ++k) {
            const DenetimSonucu &s = sonuclar[d][k];
            const DurumAyari &a = durumlar[k].ayar;
            r.push_back({dosya, KacisliAd(durumlar[k].ad), s.gecti, gorunenNeden(durumlar[k], s),
                         a.gizli ? 0 : s.farkliSatir, s.adimlar, s.saniye, s.gecti ? a.puan : 0, a.puan,
                         a.gizli ? QString() : s.fark});
            gecen += s.gecti;
            adimlar = (adimlar < 0 || s.adimlar < 0) ? -1 : adimlar + s.adimlar;
            saniye += s.saniye;
            puan += s.gecti ? a.puan : 0;
            enYuksek += a.puan;
        }
        r.push_back({dosya, QString(), gecen == int(durumlar.size()),
                     QStringLiteral("%1/%2 durum geçti").arg(gecen).arg(durumlar.size()), 0, adimlar, saniye, puan,
                     enYuksek, QString()});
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

// A number of points as the C locale writes it: "2", "1.5".
QString puanMetni(double puan) { return QString::number(puan, 'g', 15); }

QByteArray csv(const std::vector<RaporSatiri> &satirlar, bool puanli, bool farkli) {
    // Whole milliseconds: a spreadsheet in any locale reads the same number.
    QString metin = QStringLiteral("\uFEFFdosya,durum,sonuç,neden,ilk farklı satır,adım,milisaniye");
    if (puanli)
        metin += QStringLiteral(",puan,en yüksek puan");
    if (farkli)
        metin += QStringLiteral(",fark");
    metin += QStringLiteral("\r\n");
    for (const RaporSatiri &r : satirlar) {
        QStringList alanlar = {
            r.dosya,
            r.durum,
            r.gecti ? kGecti : kKaldi,
            r.neden,
            r.farkliSatir > 0 ? QString::number(r.farkliSatir) : QString(),
            r.adimlar >= 0 ? QString::number(r.adimlar) : QString(),
            QString::number(std::llround(r.saniye * 1000)),
        };
        if (puanli)
            alanlar << puanMetni(r.puan) << puanMetni(r.enYuksekPuan);
        if (farkli)
            alanlar << r.fark;
        QStringList yazilan;
        for (const QString &a : alanlar)
            yazilan << csvAlani(a);
        metin += yazilan.join(u',') + QStringLiteral("\r\n");
    }
    return metin.toUtf8();
}

QByteArray json(const std::vector<RaporSatiri> &satirlar, bool puanli, bool farkli) {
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
        if (puanli) {
            o[QStringLiteral("puan")] = r.puan;
            o[QStringLiteral("en_yuksek_puan")] = r.enYuksekPuan;
        }
        if (farkli)
            o[QStringLiteral("fark")] = r.fark.isEmpty() ? QJsonValue() : QJsonValue(r.fark);
        dizi.append(o);
    }
    return QJsonDocument(dizi).toJson();
}

// A control character as \x1B.
QString onaltilik(char16_t u) {
    return QStringLiteral("\\x") + QStringLiteral("%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
}

// The text with each character that yerine gives a text for replaced by it; a lone surrogate
// becomes U+FFFD, a pair stays as it is.
template <typename F> QString kacisla(const QString &metin, F yerine) {
    QString r;
    r.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c.isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate()) {
            r += c;
            r += metin[++i];
        } else if (c.isSurrogate()) {
            r += QChar(QChar::ReplacementCharacter);
        } else if (const QString yeni = yerine(c.unicode()); !yeni.isEmpty()) {
            r += yeni;
        } else {
            r += c;
        }
    }
    return r;
}

// Text for XML 1.0: the markup characters as references, and what XML cannot hold (the
// control characters but tab and line ends, U+FFFE, U+FFFF, a lone surrogate) shown as
// \x1B, \uFFFE, U+FFFD. In an attribute a tab or line end is a reference too, so that a
// reader keeps it.
QString xmlMetni(const QString &metin, bool nitelik) {
    return kacisla(metin, [nitelik](char16_t u) -> QString {
        switch (u) {
        case u'&': return QStringLiteral("&amp;");
        case u'<': return QStringLiteral("&lt;");
        case u'>': return QStringLiteral("&gt;");
        case u'\r': return QStringLiteral("&#13;");
        case u'"': return nitelik ? QStringLiteral("&quot;") : QString();
        case u'\n':
        case u'\t': return nitelik ? QStringLiteral("&#%1;").arg(int(u)) : QString();
        case 0xFFFE:
        case 0xFFFF: return QStringLiteral("\\u") + QString::number(int(u), 16).toUpper();
        default: return u < 0x20 ? onaltilik(u) : QString();
        }
    });
}

// Seconds with a point and milliseconds, as JUnit readers take them.
QString saniyeMetni(double saniye) { return QString::number(saniye, 'f', 3); }

// Every case of every diagram, a diagram's after another.
template <typename F> void herDurum(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                                    const DenetimSonuclari &sonuclar, F f) {
    for (size_t d = 0; d < size_t(diyagramlar.size()); ++d)
        for (size_t k = 0; k < durumlar.size(); ++k)
            f(KacisliAd(diyagramlar[qsizetype(d)]), durumlar[k], sonuclar[d][k]);
}

QByteArray junit(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                 const DenetimSonuclari &sonuclar, bool puanli) {
    int toplamHata = 0;
    double toplamSure = 0;
    QString govde;
    for (size_t d = 0; d < size_t(diyagramlar.size()); ++d) {
        const QString dosya = xmlMetni(KacisliAd(diyagramlar[qsizetype(d)]), true);
        int hata = 0;
        double sure = 0, puan = 0, enYuksek = 0;
        QString durumlarMetni;
        for (size_t k = 0; k < durumlar.size(); ++k) {
            const DenetimSonucu &s = sonuclar[d][k];
            const DenetimDurumu &durum = durumlar[k];
            sure += s.saniye;
            enYuksek += durum.ayar.puan;
            puan += s.gecti ? durum.ayar.puan : 0;
            durumlarMetni += QStringLiteral("    <testcase name=\"%1\" classname=\"%2\" time=\"%3\"")
                                 .arg(xmlMetni(KacisliAd(durum.ad), true), dosya, saniyeMetni(s.saniye));
            if (s.gecti) {
                durumlarMetni += QStringLiteral("/>\n");
                continue;
            }
            ++hata;
            const QString neden = gorunenNeden(durum, s);
            durumlarMetni +=
                QStringLiteral(">\n      <failure message=\"%1\" type=\"%2\">%3</failure>\n    </testcase>\n")
                    .arg(xmlMetni(neden.isEmpty() ? kKaldi : neden, true), kKaldi,
                         xmlMetni(BasarisizlikMetni(durum, s), false));
        }
        toplamHata += hata;
        toplamSure += sure;
        govde += QStringLiteral(
                     "  <testsuite name=\"%1\" tests=\"%2\" failures=\"%3\" errors=\"0\" skipped=\"0\" "
                     "time=\"%4\">\n")
                     .arg(dosya)
                     .arg(durumlar.size())
                     .arg(hata)
                     .arg(saniyeMetni(sure));
        if (puanli)
            govde += QStringLiteral(
                         "    <properties>\n      <property name=\"puan\" value=\"%1\"/>\n      <property "
                         "name=\"en_yuksek_puan\" value=\"%2\"/>\n    </properties>\n")
                         .arg(puanMetni(puan), puanMetni(enYuksek));
        govde += durumlarMetni + QStringLiteral("  </testsuite>\n");
    }
    const QString metin = QStringLiteral(
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"orvanta-cli check\" "
                              "tests=\"%1\" failures=\"%2\" errors=\"0\" time=\"%3\">\n")
                              .arg(diyagramlar.size() * qsizetype(durumlar.size()))
                              .arg(toplamHata)
                              .arg(saniyeMetni(toplamSure)) +
                          govde + QStringLiteral("</testsuites>\n");
    return metin.toUtf8();
}

// A YAML double-quoted scalar, quotes included, with only the escapes TAP readers know
// (\\ \" \n \t \r \xNN); the characters YAML takes for line breaks (U+0085, U+2028, U+2029)
// escaped as YAML writes them.
QString yamlMetni(const QString &metin) {
    return u'"' +
           kacisla(metin,
                   [](char16_t u) -> QString {
                       switch (u) {
                       case u'\\': return QStringLiteral("\\\\");
                       case u'"': return QStringLiteral("\\\"");
                       case u'\n': return QStringLiteral("\\n");
                       case u'\t': return QStringLiteral("\\t");
                       case u'\r': return QStringLiteral("\\r");
                       case 0x85: return QStringLiteral("\\N");
                       case 0x2028: return QStringLiteral("\\L");
                       case 0x2029: return QStringLiteral("\\P");
                       default: return u < 0x20 || u == 0x7F ? onaltilik(u) : QString();
                       }
                   }) +
           u'"';
}

// A test line's description: one line, and no # that would start a directive.
QString tapAciklamasi(const QString &metin) { return GorunurMetin(metin).replace(u'#', QStringLiteral("\\#")); }

QByteArray tap(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
               const DenetimSonuclari &sonuclar, bool puanli) {
    QString metin = QStringLiteral("TAP version 13\n1..%1\n").arg(diyagramlar.size() * qsizetype(durumlar.size()));
    int no = 0;
    herDurum(diyagramlar, durumlar, sonuclar,
             [&](const QString &dosya, const DenetimDurumu &durum, const DenetimSonucu &s) {
                 metin += QStringLiteral("%1 %2 - %3: %4\n")
                              .arg(s.gecti ? QStringLiteral("ok") : QStringLiteral("not ok"))
                              .arg(++no)
                              .arg(tapAciklamasi(dosya), tapAciklamasi(KacisliAd(durum.ad)));
                 if (s.gecti && !puanli)
                     return;
                 metin += QStringLiteral("  ---\n");
                 if (!s.gecti) {
                     const QString neden = gorunenNeden(durum, s);
                     metin += QStringLiteral("  message: %1\n").arg(yamlMetni(neden.isEmpty() ? kKaldi : neden));
                     if (!durum.ayar.gizli && !durum.ayar.mesaj.isEmpty())
                         metin += QStringLiteral("  hint: %1\n").arg(yamlMetni(durum.ayar.mesaj));
                     if (!durum.ayar.gizli && !s.fark.isEmpty())
                         metin += QStringLiteral("  diff: %1\n").arg(yamlMetni(s.fark));
                 }
                 if (puanli)
                     metin += QStringLiteral("  score: %1\n  max_score: %2\n")
                                  .arg(puanMetni(s.gecti ? durum.ayar.puan : 0), puanMetni(durum.ayar.puan));
                 metin += QStringLiteral("  ...\n");
             });
    return metin.toUtf8();
}

QByteArray gradescope(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                      const DenetimSonuclari &sonuclar) {
    QJsonArray testler;
    double puan = 0, enYuksek = 0;
    herDurum(diyagramlar, durumlar, sonuclar,
             [&](const QString &dosya, const DenetimDurumu &durum, const DenetimSonucu &s) {
                 const double p = s.gecti ? durum.ayar.puan : 0;
                 puan += p;
                 enYuksek += durum.ayar.puan;
                 const QString cikti = s.gecti ? kGecti : BasarisizlikMetni(durum, s);
                 testler.append(QJsonObject{
                     {QStringLiteral("name"), dosya + QStringLiteral(": ") + KacisliAd(durum.ad)},
                     {QStringLiteral("score"), p},
                     {QStringLiteral("max_score"), durum.ayar.puan},
                     {QStringLiteral("status"), s.gecti ? QStringLiteral("passed") : QStringLiteral("failed")},
                     {QStringLiteral("output"), cikti.isEmpty() ? kKaldi : cikti},
                     {QStringLiteral("visibility"), QStringLiteral("visible")},
                 });
             });
    const QJsonObject kok{
        {QStringLiteral("score"), puan},
        {QStringLiteral("max_score"), enYuksek},
        {QStringLiteral("visibility"), QStringLiteral("visible")},
        {QStringLiteral("tests"), testler},
    };
    return QJsonDocument(kok).toJson();
}

}  // namespace

bool RaporBicimiVar(const QString &bicim) {
    for (const char *ad : {"csv", "json", "junit", "tap", "gradescope"})
        if (bicim == QLatin1String(ad))
            return true;
    return false;
}

QString RaporBicimi(const QString &yol) {
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == QStringLiteral("xml"))
        return QStringLiteral("junit");
    return uzanti == QStringLiteral("csv") || uzanti == QStringLiteral("json") || uzanti == QStringLiteral("tap")
               ? uzanti
               : QString();
}

QString BasarisizlikMetni(const DenetimDurumu &durum, const DenetimSonucu &sonuc) {
    QStringList parcalar;
    if (!durum.ayar.gizli && !sonuc.neden.isEmpty())
        parcalar << sonuc.neden;
    if (!durum.ayar.mesaj.isEmpty())
        parcalar << durum.ayar.mesaj;
    if (!durum.ayar.gizli && !sonuc.fark.isEmpty())
        parcalar << sonuc.fark;
    return parcalar.join(u'\n');
}

QByteArray RaporBaytlari(const QString &bicim, const QStringList &diyagramlar,
                         const std::vector<DenetimDurumu> &durumlar, const DenetimSonuclari &sonuclar, bool puanli,
                         bool farkli) {
    if (bicim == QStringLiteral("junit"))
        return junit(diyagramlar, durumlar, sonuclar, puanli);
    if (bicim == QStringLiteral("tap"))
        return tap(diyagramlar, durumlar, sonuclar, puanli);
    if (bicim == QStringLiteral("gradescope"))
        return gradescope(diyagramlar, durumlar, sonuclar);
    const std::vector<RaporSatiri> r = satirlar(diyagramlar, durumlar, sonuclar);
    return bicim == QStringLiteral("csv") ? csv(r, puanli, farkli) : json(r, puanli, farkli);
}

}  // namespace orvanta
