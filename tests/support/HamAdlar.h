// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files whose names are not UTF-8, for the tests: Qt's own classes can neither make nor
// remove them, so these go by the names' bytes.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

namespace orvanta {

// A temporary folder, removed with everything in it by bytes.
class HamGeciciKlasor {
public:
    HamGeciciKlasor() { klasor_.setAutoRemove(false); }
    ~HamGeciciKlasor() {
        ::nftw(
            Yol("").constData(), [](const char *yol, const struct stat *, int, FTW *) { return ::remove(yol); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    HamGeciciKlasor(const HamGeciciKlasor &) = delete;
    HamGeciciKlasor &operator=(const HamGeciciKlasor &) = delete;

    QString Yolu() const { return klasor_.path(); }
    // The path of a name in the folder, as bytes.
    QByteArray Yol(const QByteArray &ad) const { return QFile::encodeName(klasor_.path()) + '/' + ad; }

    bool Yaz(const QByteArray &ad, const QByteArray &icerik) const {
        const int fd = ::open(Yol(ad).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool tamam = fd >= 0 && ::write(fd, icerik.constData(), size_t(icerik.size())) == icerik.size();
        if (fd >= 0)
            ::close(fd);
        return tamam;
    }

private:
    QTemporaryDir klasor_;
};

}  // namespace orvanta
