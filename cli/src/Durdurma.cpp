// SPDX-License-Identifier: GPL-3.0-or-later
#include "Durdurma.h"

#include <atomic>
#include <cerrno>

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace orvanta {
namespace {

std::atomic<int> durdurmaSinyali{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free atomic");

}  // namespace

SinyalKorumasi::SinyalKorumasi(void (*isleyici)(int)) {
    struct sigaction yeni {};
    yeni.sa_handler = isleyici;
    sigemptyset(&yeni.sa_mask);
    // A signal ignored when the command started stays ignored: under nohup a closed terminal
    // does not end the command.
    for (size_t i = 0; i < std::size(kDurdurmaSinyalleri); ++i)
        if (::sigaction(kDurdurmaSinyalleri[i], nullptr, &eski_[i]) == 0 && eski_[i].sa_handler != SIG_IGN)
            ::sigaction(kDurdurmaSinyalleri[i], &yeni, nullptr);
}

SinyalKorumasi::~SinyalKorumasi() {
    for (size_t i = 0; i < std::size(kDurdurmaSinyalleri); ++i)
        ::sigaction(kDurdurmaSinyalleri[i], &eski_[i], nullptr);
}

// The first signal is the one the run reports.
void DurdurmaIste(int sinyal) {
    int yok = 0;
    durdurmaSinyali.compare_exchange_strong(yok, sinyal, std::memory_order_relaxed);
}

int DurdurmaSinyali() { return durdurmaSinyali.load(std::memory_order_relaxed); }

void DurdurmaNotunuSil() { durdurmaSinyali.store(0, std::memory_order_relaxed); }

KesilebilirGirdi::KesilebilirGirdi(int tanimlayici) : fd_(tanimlayici) {
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 KesilebilirGirdi::readData(char *veri, qint64 enCok) {
    // The stop signals stay blocked from the look at the note to the wait, and ppoll lets
    // them in only while it waits: a signal just before the wait is not slept through.
    sigset_t durdurma, eski;
    sigemptyset(&durdurma);
    for (const int s : kDurdurmaSinyalleri)
        sigaddset(&durdurma, s);
    for (;;) {
        ::pthread_sigmask(SIG_BLOCK, &durdurma, &eski);
        if (DurdurmaSinyali() != 0) {
            ::pthread_sigmask(SIG_SETMASK, &eski, nullptr);
            return -1;
        }
        pollfd p{fd_, POLLIN, 0};
        const int hazir = ::ppoll(&p, 1, nullptr, &eski);
        const int hata = errno;
        ::pthread_sigmask(SIG_SETMASK, &eski, nullptr);
        if (hazir < 0) {
            if (hata == EINTR)
                continue;
            return -1;
        }
        const ssize_t n = ::read(fd_, veri, size_t(enCok));
        if (n >= 0)
            return n;
        if (errno != EINTR && errno != EAGAIN)
            return -1;
    }
}

}  // namespace orvanta
