// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OturumDosyalari.h"

#include "model/Dosya.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <unistd.h>

namespace orvanta {

namespace {

const QString kGeriAlmaAdi = QStringLiteral("work~.tmp");
const QString kKurtarmaAdi = QStringLiteral("kurtarma.zev");
const QString kNotAdi = QStringLiteral("kurtarma.bilgi");

// A lock is stale only when its process is gone: an instance that has run for hours is as
// alive as one that started a second ago.
std::unique_ptr<QLockFile> kilitKur(const QString &klasor) {
    auto kilit = std::make_unique<QLockFile>(klasor + QStringLiteral(".lock"));
    kilit->setStaleLockTime(0);
    return kilit;
}

// A lock file that names no process was never finished (a crash or a power cut right after it
// was made) or was damaged since, and is stale; Qt's own rule would keep it for ever. Qt
// removes it only when no live program holds it; one this user cannot even open, no program
// of this user holds. A lock being taken right now has no folder yet, so it is not asked.
bool kilidiAl(QLockFile &kilit) {
    if (kilit.tryLock(0))
        return true;
    qint64 pid = 0;
    QString makine, uygulama;
    if (kilit.error() != QLockFile::LockFailedError || kilit.getLockInfo(&pid, &makine, &uygulama))
        return false;
    QFile dosya(kilit.fileName());
    const bool kalkti = kilit.removeStaleLockFile() || (!dosya.open(QIODevice::ReadOnly) && dosya.remove());
    return kalkti && kilit.tryLock(0);
}

QByteArray imza(const QByteArray &baytlar) {
    return QByteArray::number(baytlar.size()) + ' ' +
           QCryptographicHash::hash(baytlar, QCryptographicHash::Sha1).toHex();
}

bool yaz(const QString &yol, const QByteArray &baytlar) {
    const std::unique_ptr<QSaveFile> dosya = KayitAc(yol);
    return dosya && KayitBitir(*dosya, baytlar);
}

QDateTime yazilma(const QString &klasor) {
    const QFileInfo kurtarma(QDir(klasor).filePath(kKurtarmaAdi));
    return (kurtarma.exists() ? kurtarma : QFileInfo(klasor)).lastModified();
}

}  // namespace

QString OturumDosyalari::Terkedilmis::KurtarmaDosyasi() const { return QDir(Klasor).filePath(kKurtarmaAdi); }

std::optional<KurtarilanCalisma> OturumDosyalari::Terkedilmis::KurtarmaOku() const {
    const QFileInfo bilgi(KurtarmaDosyasi());
    QFile dosya(bilgi.filePath());
    if (!bilgi.isFile() || bilgi.size() > kEnBuyukDiyagramBaytlari || !dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray baytlar = dosya.readAll();
    KurtarilanCalisma calisma;
    if (dosya.error() != QFileDevice::NoError || baytlar.size() > kEnBuyukDiyagramBaytlari ||
        !DiyagramiCoz(calisma.Sekiller, baytlar))
        return std::nullopt;
    calisma.Bilgi.SonDuzenleme = bilgi.lastModified();

    QFile not_(QDir(Klasor).filePath(kNotAdi));
    if (!not_.open(QIODevice::ReadOnly))
        return calisma;
    QByteArrayList yazilanlar;
    for (const QByteArray &satir : not_.read(1 << 20).split('\n')) {
        const qsizetype bosluk = satir.indexOf(' ');
        const QByteArray anahtar = satir.left(bosluk);
        const QByteArray deger = satir.mid(bosluk + 1);
        if (anahtar == "kopya") {
            yazilanlar << deger;
        } else if (anahtar == "dosya") {
            calisma.Bilgi.Dosya = QString::fromUtf8(QByteArray::fromPercentEncoding(deger));
        } else if (anahtar == "kesme") {
            // The breakpoints' shapes; a number the copy has no shape for is left out.
            const int sayi = SekilSayisi(calisma.Sekiller);
            for (const QByteArray &sira : deger.split(' ')) {
                bool tamam = false;
                const int k = sira.toInt(&tamam);
                if (tamam && k >= 0 && k < sayi)
                    calisma.Sekiller[size_t(k)].KesmeNoktasi = true;
            }
        } else if (anahtar == "duzenleme") {
            const QDateTime zaman = QDateTime::fromString(QString::fromLatin1(deger), Qt::ISODateWithMs);
            if (zaman.isValid())
                calisma.Bilgi.SonDuzenleme = zaman.toLocalTime();
        }
    }
    calisma.Eksik = !yazilanlar.isEmpty() && !yazilanlar.contains(imza(baytlar));
    return calisma;
}

QString OturumDosyalari::VarsayilanKok() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("oturumlar"));
}

OturumDosyalari::OturumDosyalari(QString kok) {
    // A data folder that cannot be written (a locked-down lab profile) leaves a folder of this
    // user's own in the temporary directory, so that a clear can still be undone.
    const QStringList adaylar =
        kok.isEmpty()
            ? QStringList{VarsayilanKok(),
                          QDir(QDir::tempPath()).filePath(QStringLiteral("orvanta-%1/oturumlar").arg(::getuid()))}
            : QStringList{kok};
    for (const QString &aday : adaylar)
        if (ac(aday))
            return;
}

bool OturumDosyalari::ac(const QString &kok) {
    kok_ = kok;
    klasor_ = QDir(kok_).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The lock comes before the folder: a folder without a live lock is an abandoned one.
    kilit_ = kilitKur(klasor_);
    if (!QDir().mkpath(kok_) || !kilit_->tryLock(0))
        return false;
    if (QDir().mkpath(klasor_))
        return true;
    kilit_->unlock();
    return false;
}

OturumDosyalari::~OturumDosyalari() { Kapat(); }

QString OturumDosyalari::GeriAlmaDosyasi() const { return QDir(klasor_).filePath(kGeriAlmaAdi); }

QString OturumDosyalari::KurtarmaDosyasi() const { return QDir(klasor_).filePath(kKurtarmaAdi); }

bool OturumDosyalari::KurtarmaYaz(const Nesneler &nesneler, const QString &surumMetni, const KurtarmaBilgisi &bilgi) {
    if (!Kilitli())
        return false;
    const QByteArray baytlar = DiyagramBaytlari(nesneler, surumMetni);
    const QByteArray yeni = imza(baytlar);
    // A crash between the two writes leaves the copy from before, which the note names too.
    QByteArray not_ = "kopya " + yeni + '\n';
    if (!yazilan_.isEmpty() && yazilan_ != yeni)
        not_ += "kopya " + yazilan_ + '\n';
    if (!bilgi.Dosya.isEmpty())
        not_ += "dosya " + bilgi.Dosya.toUtf8().toPercentEncoding() + '\n';
    if (bilgi.SonDuzenleme.isValid())
        not_ += "duzenleme " + bilgi.SonDuzenleme.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    // The breakpoints go with the note: the copy is a diagram file, which has no place for them.
    QByteArray kesmeler;
    for (int k = 0; k < SekilSayisi(nesneler); ++k)
        if (nesneler[size_t(k)].KesmeNoktasi)
            kesmeler += ' ' + QByteArray::number(k);
    if (!kesmeler.isEmpty())
        not_ += "kesme" + kesmeler + '\n';
    if (!yaz(QDir(klasor_).filePath(kNotAdi), not_) || !yaz(KurtarmaDosyasi(), baytlar))
        return false;
    yazilan_ = yeni;
    ustlenileniDevral();
    return true;
}

void OturumDosyalari::KurtarmaSil() {
    if (!Kilitli())
        return;
    // The copy first: a note without a copy is nothing to offer.
    QFile::remove(KurtarmaDosyasi());
    QFile::remove(QDir(klasor_).filePath(kNotAdi));
    yazilan_.clear();
    ustlenileniDevral();
}

void OturumDosyalari::Kapat() {
    if (ustlenilen_) {
        Sil(*ustlenilen_);
        ustlenilen_.reset();
    }
    if (!Kilitli())
        return;
    QDir(klasor_).removeRecursively();
    kilit_->unlock();
}

void OturumDosyalari::Ustlen(Terkedilmis oturum) {
    ustlenileniDevral();
    ustlenilen_ = std::move(oturum);
}

void OturumDosyalari::ustlenileniDevral() {
    if (!ustlenilen_)
        return;
    Devral(*ustlenilen_);
    ustlenilen_.reset();
}

std::vector<OturumDosyalari::Terkedilmis> OturumDosyalari::TerkedilmisOturumlar() {
    std::vector<Terkedilmis> bulunan;
    const QDir kok(kok_);
    for (const QString &ad : kok.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString klasor = kok.filePath(ad);
        if (klasor == klasor_)
            continue;
        auto kilit = kilitKur(klasor);
        // A live instance holds its lock; only a stale one can be taken.
        if (kilidiAl(*kilit))
            bulunan.push_back({klasor, std::move(kilit)});
    }
    std::sort(bulunan.begin(), bulunan.end(),
              [](const Terkedilmis &a, const Terkedilmis &b) { return yazilma(a.Klasor) > yazilma(b.Klasor); });
    return bulunan;
}

void OturumDosyalari::Devral(Terkedilmis &oturum) {
    const QString onceki = QDir(oturum.Klasor).filePath(kGeriAlmaAdi);
    if (Kilitli() && QFile::exists(onceki) && !QFile::exists(GeriAlmaDosyasi()))
        QFile::rename(onceki, GeriAlmaDosyasi());
    Sil(oturum);
}

void OturumDosyalari::Sil(Terkedilmis &oturum) {
    QDir(oturum.Klasor).removeRecursively();
    if (oturum.Kilit)
        oturum.Kilit->unlock();
}

}  // namespace orvanta
