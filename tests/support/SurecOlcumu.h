// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

namespace orvanta {

struct SurecOlcumu {
    int kod;                 // the exit status, -1 after a signal
    double islemciSaniyesi;  // user and system time
    long enBuyukKb;          // peak resident memory
};

// Runs a program (its path first) with standard input from one file and standard output to
// another, and measures it together with the children it waited for (wait4).
inline SurecOlcumu SureciOlc(const QStringList &komut, const QString &girdi = QStringLiteral("/dev/null"),
                             const QString &cikti = QStringLiteral("/dev/null")) {
    std::vector<QByteArray> baytlar;
    for (const QString &a : komut)
        baytlar.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : baytlar)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray girdiYolu = QFile::encodeName(girdi);
    const QByteArray ciktiYolu = QFile::encodeName(cikti);
    posix_spawn_file_actions_t dosyalar;
    posix_spawn_file_actions_init(&dosyalar);
    posix_spawn_file_actions_addopen(&dosyalar, 0, girdiYolu.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&dosyalar, 1, ciktiYolu.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&dosyalar, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int basladi = posix_spawn(&pid, argv[0], &dosyalar, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&dosyalar);
    if (basladi != 0)
        return {-1, 0, 0};
    int durum = 0;
    rusage r{};
    wait4(pid, &durum, 0, &r);
    const auto saniye = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {WIFEXITED(durum) ? WEXITSTATUS(durum) : -1, saniye(r.ru_utime) + saniye(r.ru_stime), r.ru_maxrss};
}

// The processes whose parent is the given one, running or zombies.
inline QList<pid_t> Cocuklari(pid_t ebeveyn) {
    QList<pid_t> cocuklar;
    for (const QString &ad : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile durum(QStringLiteral("/proc/") + ad + QStringLiteral("/stat"));
        if (ad.toInt() <= 0 || !durum.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray satir = durum.readAll();
        const QList<QByteArray> alanlar = satir.mid(satir.lastIndexOf(')') + 2).split(' ');
        if (alanlar.size() > 1 && alanlar[1].toInt() == ebeveyn)
            cocuklar << ad.toInt();
    }
    return cocuklar;
}

}  // namespace orvanta
