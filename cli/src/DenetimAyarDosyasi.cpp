// SPDX-License-Identifier: GPL-3.0-or-later
// durumlar.json: the settings of a folder's cases, read and checked whole before any case
// runs, so that a slip in the file never grades a class by wrong rules.
#include "Denetim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace orvanta {
namespace {

// A key as JSON writes it, quotes included, to find it in the text.
QByteArray jsonAnahtari(const QString &anahtar) {
    // QJsonDocument writes only arrays and objects, so the key goes into an array of one element
    // and the brackets are cut off again: ["a_on"] becomes "a_on", with its quotes and any
    // escapes.
    const QByteArray dizi = QJsonDocument(QJsonArray{anahtar}).toJson(QJsonDocument::Compact);
    return dizi.mid(1, dizi.size() - 2);
}

// Where a key is written as one (followed by a colon), from the given offset; -1 if nowhere.
qsizetype anahtarYeri(const QByteArray &metin, const QByteArray &anahtar, qsizetype bas) {
    // The colon test passes over a string value with the same text. In {"a": "b", "b": {}} the
    // first "b" is followed by a comma, so the search moves on to the key.
    for (qsizetype i = metin.indexOf(anahtar, bas); i >= 0; i = metin.indexOf(anahtar, i + 1)) {
        qsizetype j = i + anahtar.size();
        while (j < metin.size() && (metin[j] == ' ' || metin[j] == '\t' || metin[j] == '\r' || metin[j] == '\n'))
            ++j;
        if (j < metin.size() && metin[j] == ':')
            return i;
    }
    return -1;
}

long long satirNo(const QByteArray &metin, qsizetype yer) { return yer < 0 ? 1 : metin.left(yer).count('\n') + 1; }

// Builds the error texts. It searches the raw text for the line because the parsed document keeps
// no positions. The text is held by reference and must outlive this object.
class Okuyucu {
public:
    Okuyucu(const QString &yol, const QByteArray &metin) : yol_(yol), metin_(metin) {}

    // "durumlar.json:3: a_on.points: ..." with the line of the case's key, or of its field.
    QString hata(const QString &durum, const QString &alan, const QString &neden) const {
        qsizetype yer = durum.isEmpty() ? -1 : anahtarYeri(metin_, jsonAnahtari(durum), 0);
        if (yer >= 0 && !alan.isEmpty()) {
            // The search starts at the case's own key, so the same field in an earlier case is not
            // taken. If the field isn't found, the case's line is used.
            const qsizetype alanYeri = anahtarYeri(metin_, jsonAnahtari(alan), yer);
            yer = alanYeri >= 0 ? alanYeri : yer;
        }
        QString ad = durum;
        if (!alan.isEmpty())
            ad += u'.' + alan;
        return QStringLiteral("%1:%2: %3%4")
            .arg(yol_)
            .arg(satirNo(metin_, yer))
            .arg(ad.isEmpty() ? QString() : ad + QStringLiteral(": "), neden);
    }

    const QString yol_;
    const QByteArray &metin_;
};

// The accepted fields. A new one needs an entry here as well as its own block in
// DurumAyarlariniOku, or it is refused as unknown.
const QString kAlanlar[] = {QStringLiteral("points"),  QStringLiteral("hidden"),    QStringLiteral("message"),
                            QStringLiteral("compare"), QStringLiteral("tolerance"), QStringLiteral("max_steps"),
                            QStringLiteral("timeout")};

}  // namespace

// Returns nothing on success and the text of the first error otherwise. Settings are written into
// durumlar along the way, so after an error some cases may already be changed and the list should
// not be used. Cases that the file doesn't name keep their defaults.
std::optional<QString> DurumAyarlariniOku(const QString &yol, const QByteArray &metin,
                                          std::vector<DenetimDurumu> &durumlar) {
    const Okuyucu o(yol, metin);
    QJsonParseError cozum;
    const QJsonDocument belge = QJsonDocument::fromJson(metin, &cozum);
    if (cozum.error != QJsonParseError::NoError)
        return QStringLiteral("%1:%2: geçerli bir JSON değil").arg(yol).arg(satirNo(metin, cozum.offset));
    if (!belge.isObject())
        return o.hata({}, {}, QStringLiteral("durum adlarından ayarlara bir JSON nesnesi olmalı"));
    const QJsonObject kok = belge.object();
    // QJsonObject goes through its keys in sorted order, so with several errors the one reported
    // first need not be the first in the file.
    for (auto it = kok.begin(); it != kok.end(); ++it) {
        const QString ad = it.key();
        const auto durum =
            std::find_if(durumlar.begin(), durumlar.end(), [&](const DenetimDurumu &d) { return d.ad == ad; });
        // A misspelt case name must be an error, since the case that was meant would otherwise run
        // with its defaults.
        if (durum == durumlar.end())
            return o.hata(ad, {}, QStringLiteral("klasörde böyle bir durum yok"));
        if (!it.value().isObject())
            return o.hata(ad, {}, QStringLiteral("ayarlar bir JSON nesnesi olmalı"));
        const QJsonObject ayarlar = it.value().toObject();
        DurumAyari &a = durum->ayar;
        // All field names are checked before the first setting of this case is stored.
        for (auto alan = ayarlar.begin(); alan != ayarlar.end(); ++alan)
            if (std::find(std::begin(kAlanlar), std::end(kAlanlar), alan.key()) == std::end(kAlanlar))
                return o.hata(ad, alan.key(), QStringLiteral("bilinmeyen alan"));
        const auto sayi = [&](const QString &alan) { return ayarlar[alan].toDouble(); };
        if (ayarlar.contains(QStringLiteral("points"))) {
            const QJsonValue v = ayarlar[QStringLiteral("points")];
            // Written as !(x >= 0) rather than x < 0, so that a NaN would fail as well.
            if (!v.isDouble() || !(v.toDouble() >= 0) || !std::isfinite(v.toDouble()))
                return o.hata(ad, QStringLiteral("points"), QStringLiteral("0 ya da daha büyük bir sayı olmalı"));
            a.puan = v.toDouble();
        }
        if (ayarlar.contains(QStringLiteral("hidden"))) {
            if (!ayarlar[QStringLiteral("hidden")].isBool())
                return o.hata(ad, QStringLiteral("hidden"), QStringLiteral("true ya da false olmalı"));
            a.gizli = ayarlar[QStringLiteral("hidden")].toBool();
        }
        if (ayarlar.contains(QStringLiteral("message"))) {
            if (!ayarlar[QStringLiteral("message")].isString())
                return o.hata(ad, QStringLiteral("message"), QStringLiteral("bir metin olmalı"));
            a.mesaj = ayarlar[QStringLiteral("message")].toString();
        }
        if (ayarlar.contains(QStringLiteral("compare"))) {
            // A value that is not a string reads as an empty one, matches no name and ends in the
            // error below.
            const QString k = ayarlar[QStringLiteral("compare")].toString();
            if (k == QStringLiteral("exact"))
                a.karsilastirma = Karsilastirma::Tam;
            else if (k == QStringLiteral("trim"))
                a.karsilastirma = Karsilastirma::Kirpik;
            else if (k == QStringLiteral("numbers"))
                a.karsilastirma = Karsilastirma::Sayilar;
            else if (k == QStringLiteral("regex"))
                a.karsilastirma = Karsilastirma::Duzenli;
            else
                return o.hata(ad, QStringLiteral("compare"), QStringLiteral("exact, trim, numbers ya da regex olmalı"));
        }
        if (ayarlar.contains(QStringLiteral("tolerance"))) {
            // This relies on compare having been read above; the order in the file doesn't matter.
            // A tolerance without compare is refused, because the default is Tam.
            if (a.karsilastirma != Karsilastirma::Sayilar)
                return o.hata(ad, QStringLiteral("tolerance"),
                              QStringLiteral("yalnız \"compare\": \"numbers\" ile verilir"));
            const QJsonValue v = ayarlar[QStringLiteral("tolerance")];
            if (!v.isDouble() || !(v.toDouble() >= 0) || !std::isfinite(v.toDouble()))
                return o.hata(ad, QStringLiteral("tolerance"), QStringLiteral("0 ya da daha büyük bir sayı olmalı"));
            a.tolerans = v.toDouble();
        }
        if (ayarlar.contains(QStringLiteral("max_steps"))) {
            const QJsonValue v = ayarlar[QStringLiteral("max_steps")];
            const double n = sayi(QStringLiteral("max_steps"));
            // The floor test refuses fractions such as 2.5. The upper bound stays below 2^53, up
            // to which a double holds every whole number exactly, so the cast to long long loses
            // nothing.
            if (!v.isDouble() || !(n >= 0) || n != std::floor(n) || n > 9e15)
                return o.hata(ad, QStringLiteral("max_steps"), QStringLiteral("0 ya da daha büyük bir tamsayı olmalı"));
            a.adimSiniri = (long long)n;
        }
        if (ayarlar.contains(QStringLiteral("timeout"))) {
            const QJsonValue v = ayarlar[QStringLiteral("timeout")];
            const double s = sayi(QStringLiteral("timeout"));
            // Unlike max_steps, 0 is refused here, while fractions such as 0.5 are accepted.
            if (!v.isDouble() || !(s > 0) || s > 86400)
                return o.hata(ad, QStringLiteral("timeout"), QStringLiteral("0'dan büyük, en çok 86400 saniye olmalı"));
            a.zamanSiniri = s;
        }
        // The pattern is compiled here, so an invalid one is reported while the settings are read.
        if (a.karsilastirma == Karsilastirma::Duzenli) {
            QByteArray desen;
            for (const QByteArray &s : durum->beklenen)
                desen += s + '\n';
            // Removes the line feed after the last line: the lines "a+" and "b" give "a+\nb". With
            // no expected lines there is nothing to remove and the pattern stays empty.
            desen.chop(1);
            // The group keeps alternatives inside the anchors: yes|no becomes \A(?:yes|no)\z,
            // where without it \A would bind to yes alone and \z to no alone. \z doesn't allow for
            // a final line feed as \Z would.
            a.desen = QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(QString::fromUtf8(desen)));
            if (!a.desen.isValid())
                return o.hata(
                    ad, QStringLiteral("compare"),
                    QStringLiteral("%1.out geçerli bir düzenli ifade değil: %2").arg(ad, a.desen.errorString()));
        }
    }
    return std::nullopt;
}

}  // namespace orvanta
