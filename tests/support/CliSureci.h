// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace orvanta {

struct SurecSonucu {
    int kod;
    QProcess::ExitStatus bitis;
    QByteArray cikti;
    QByteArray hata;
};

// The environment of a real program under test: a Turkish locale, no display, folders of
// its own for its runtime files, data and settings.
inline QProcessEnvironment ProgramOrtami() {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
    for (const char *ad : {"LC_ALL", "LC_NUMERIC", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ortam.remove(QString::fromLatin1(ad));
    // Qt Gui warns on standard error without a runtime folder of the user's own.
    static const QTemporaryDir calismaKlasoru, veriKlasoru, ayarKlasoru;
    ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), calismaKlasoru.path());
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), veriKlasoru.path());
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ayarKlasoru.path());
    return ortam;
}

// One of the real programs in ProgramOrtami, with the given answers on its standard input.
inline SurecSonucu SureciCalistir(const QString &program, const QStringList &argumanlar, const QByteArray &girdi = {},
                                  const QString &klasor = {}) {
    QProcess p;
    p.setProcessEnvironment(ProgramOrtami());
    if (!klasor.isEmpty())
        p.setWorkingDirectory(klasor);
    p.start(program, argumanlar);
    p.write(girdi);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return {-1, QProcess::CrashExit, {}, {}};
    return {p.exitCode(), p.exitStatus(), p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace orvanta
