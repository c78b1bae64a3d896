#include "shell/OturumDosyalari.h"

#include "model/Dosya.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <unistd.h>

namespace orvanta {

namespace {

const QString kGeriAlmaAdi = QStringLiteral("work~.tmp");
const QString kKurtarmaAdi = QStringLiteral("kurtarma.zev");

// A lock is stale only when its process is gone: an instance that has run for hours is as
// alive as one that started a second ago.
std::unique_ptr<QLockFile> kilitKur(const QString &klasor) {
    auto kilit = std::make_unique<QLockFile>(klasor + QStringLiteral(".lock"));
    kilit->setStaleLockTime(0);
    return kilit;
}

QDateTime yazilma(const QString &klasor) {
    const QFileInfo kurtarma(QDir(klasor).filePath(kKurtarmaAdi));
    return (kurtarma.exists() ? kurtarma : QFileInfo(klasor)).lastModified();
}

}  // namespace

QString OturumDosyalari::Terkedilmis::KurtarmaDosyasi() const { return QDir(Klasor).filePath(kKurtarmaAdi); }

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

bool OturumDosyalari::KurtarmaYaz(const Nesneler &nesneler, const QString &surumMetni) {
    return Kilitli() && DosyaKaydet(nesneler, surumMetni, KurtarmaDosyasi(), {});
}

void OturumDosyalari::KurtarmaSil() {
    if (Kilitli())
        QFile::remove(KurtarmaDosyasi());
}

void OturumDosyalari::Kapat() {
    if (!Kilitli())
        return;
    QDir(klasor_).removeRecursively();
    kilit_->unlock();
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
        if (kilit->tryLock(0))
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
