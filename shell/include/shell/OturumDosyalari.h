// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace orvanta {

// What the recovery copy says of its work besides the diagram.
struct KurtarmaBilgisi {
    QString Dosya;           // the file the work was opened from or last saved to; empty for new work
    QDateTime SonDuzenleme;  // its last edit
};

// The work read back from the recovery copy of a session whose program is gone.
struct KurtarilanCalisma {
    Nesneler Sekiller;  // with their breakpoints
    KurtarmaBilgisi Bilgi;
    // The copy is not the one that was written (cut short): part of the work is missing.
    bool Eksik = false;
};

// The files one running instance keeps in the per-user data directory: the recovery copy of
// its diagram with a note beside it, and the undo snapshot "work~.tmp" of the clear command.
// Every instance has a folder of its own with a lock file beside it, taken before the folder
// is made, so a live instance's files are never taken by another and two instances never undo
// each other's clear.
class OturumDosyalari {
public:
    // A session whose program is gone: its lock was stale and is held here until Sil.
    struct Terkedilmis {
        QString Klasor;
        std::unique_ptr<QLockFile> Kilit;
        QString KurtarmaDosyasi() const;
        // Nothing when the copy cannot be read as a diagram. A copy written before notes were
        // kept beside it is taken as whole, with its file's time as the last edit.
        std::optional<KurtarilanCalisma> KurtarmaOku() const;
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

    // Each file is replaced whole, so an interrupted write leaves the last copy as it was.
    // The note goes first and names the copy written now and the one there before, so a copy
    // that is neither was cut.
    bool KurtarmaYaz(const Nesneler &nesneler, const QString &surumMetni, const KurtarmaBilgisi &bilgi = {});
    void KurtarmaSil();
    // Normal shutdown: the recovery file, the snapshot, the folder and the lock go.
    void Kapat();

    // Sessions of programs that are gone, the most recently written first. A lock file that
    // names no process (empty, or cut) is stale unless a live program holds it.
    std::vector<Terkedilmis> TerkedilmisOturumlar();
    // Takes over the snapshot of an abandoned session when this one has none yet, so an undo
    // of clear still finds it after a crash; then removes the session.
    void Devral(Terkedilmis &oturum);
    static void Sil(Terkedilmis &oturum);
    // The work of an abandoned session is now this one's: the session is kept, locked, until
    // this session's own copy is written or removed (the work saved or thrown away), so the
    // work is on disk all the while; then it is taken over. A normal shutdown removes it.
    void Ustlen(Terkedilmis oturum);

private:
    bool ac(const QString &kok);
    void ustlenileniDevral();

    QString kok_;
    QString klasor_;
    std::unique_ptr<QLockFile> kilit_;
    QByteArray yazilan_;  // length and checksum of the copy on disk; empty when there is none
    std::optional<Terkedilmis> ustlenilen_;
};

// An abandoned session and the work read from it, waiting to be offered.
struct KurtarmaTeklifi {
    OturumDosyalari::Terkedilmis Oturum;
    KurtarilanCalisma Calisma;
};

}  // namespace orvanta
