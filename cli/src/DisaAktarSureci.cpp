// In orvanta-cli the picture export is handed to a small program of its own, so that running
// and checking diagrams never loads Qt Gui and its libraries.
#include "Komut.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <vector>

namespace orvanta {

int DisaAktarKomutu(const KomutBaglami &b) {
    const QString program =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ORVANTA_RESIM_PROGRAMI));
    const QByteArray yol = QFile::encodeName(program);
    QList<QByteArray> argumanlar{yol, QByteArrayLiteral("export")};
    for (const QString &a : b.argumanlar)
        argumanlar << QFile::encodeName(a);
    std::vector<char *> argv;
    for (QByteArray &a : argumanlar)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    b.cikti.flush();
    b.hata.flush();
    ::execv(yol.constData(), argv.data());
    HataSatiri(b.hata, QStringLiteral("resim programı çalıştırılamadı: ") + program);
    return kCikisKullanim;
}

}  // namespace orvanta
