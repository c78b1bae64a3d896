// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Signals that end a command from outside: a grader's timeout (SIGTERM), Ctrl+C (SIGINT), a
// closed terminal (SIGHUP), a processor-time limit (SIGXCPU, `ulimit -St`).
#include <QIODevice>

#include <csignal>
#include <iterator>

namespace orvanta {

inline constexpr int kDurdurmaSinyalleri[] = {SIGTERM, SIGINT, SIGHUP, SIGXCPU};

// A handler for every one of those signals while it lives, but for one ignored from the
// start; the old handlers come back after. No SA_RESTART: a wait for input must come back
// with EINTR to see the signal.
class SinyalKorumasi {
public:
    explicit SinyalKorumasi(void (*isleyici)(int));
    ~SinyalKorumasi();
    SinyalKorumasi(const SinyalKorumasi &) = delete;
    SinyalKorumasi &operator=(const SinyalKorumasi &) = delete;

private:
    struct sigaction eski_[std::size(kDurdurmaSinyalleri)]{};
};

// The run's handler: it only notes the signal. The run looks at the note before every shape
// and while it waits for an answer, writes out what it buffered and exits 128 + the signal.
void DurdurmaIste(int sinyal);
// The noted signal; 0 while none came.
int DurdurmaSinyali();
// A run starts from no note.
void DurdurmaNotunuSil();

// Standard input for the answers of a run, read straight from its descriptor: unlike a
// QFile on stdin, which reads again after EINTR, a read here ends (as an error) once a
// signal has asked the run to stop, so that the stop does not wait for the next line.
class KesilebilirGirdi final : public QIODevice {
public:
    explicit KesilebilirGirdi(int tanimlayici);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *veri, qint64 enCok) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int fd_;
};

}  // namespace orvanta
