#pragma once

#include "model/Diyagram.h"

#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

namespace orvanta {

// The files one running instance keeps in the per-user data directory: the recovery copy of
// its diagram and the undo snapshot "work~.tmp" of the clear command. Every instance has a
// folder of its own with a lock file beside it, taken before the folder is made, so a live
// instance's files are never taken by another and two instances never undo each other's clear.
class OturumDosyalari {
public:
    // A session whose program is gone: its lock was stale and is held here until Sil.
    struct Terkedilmis {
        QString Klasor;
        std::unique_ptr<QLockFile> Kilit;
        QString KurtarmaDosyasi() const;
    };

    // kok holds the session folders; empty means the default one, or one in the temporary
    // directory when that cannot be written.
    explicit OturumDosyalari(QString kok = {});
    // "oturumlar" in the per-user data directory.
    static QString VarsayilanKok();
    // An orderly end of the program removes the files, as a normal shutdown does.
    ~OturumDosyalari();
    OturumDosyalari(const OturumDosyalari &) = delete;
    OturumDosyalari &operator=(const OturumDosyalari &) = delete;

    // False when the lock could not be taken: nothing is written then.
    bool Kilitli() const { return kilit_ && kilit_->isLocked(); }
    QString Klasor() const { return klasor_; }
    QString GeriAlmaDosyasi() const;
    QString KurtarmaDosyasi() const;

    // Written through the diagram writer, so an interrupted write leaves the last copy whole.
    bool KurtarmaYaz(const Nesneler &nesneler, const QString &surumMetni);
    void KurtarmaSil();
    // Normal shutdown: the recovery file, the snapshot, the folder and the lock go.
    void Kapat();

    // Sessions of programs that are gone, the most recently written first.
    std::vector<Terkedilmis> TerkedilmisOturumlar();
    // Takes over the snapshot of an abandoned session when this one has none yet, so an undo
    // of clear still finds it after a crash; then removes the session.
    void Devral(Terkedilmis &oturum);
    static void Sil(Terkedilmis &oturum);

private:
    bool ac(const QString &kok);

    QString kok_;
    QString klasor_;
    std::unique_ptr<QLockFile> kilit_;
};

}  // namespace orvanta
