// SPDX-License-Identifier: GPL-3.0-or-later
// The window program as the recovery tests run it in a process of its own, so that it can be
// killed: the real main window with its start-up, session files and timers, the dialogs
// answered from ORVANTA_YANITLAR ("Evet|Hayır|…", in order) and the edits made by real
// mouse and key events on the canvas, one command a line on standard input:
//   yerlestir ARAC X Y     palette button ARAC, then a click at canvas pixel (X, Y)
//   tus KOD DEGISTIRICI    a key press: Qt key code and modifier bits, in decimal
//   bilgi                  only the answer
//   kapat                  close the main window as the user would
// Every command is answered by one line "BILGI <unsaved 0/1> <diagram hex> <log hex>
// <questions hex>"; the program starts with "HAZIR <recovery file> <snapshot>".
#include "AnaPencereOrtami.h"
#include "app/Uygulama.h"
#include "model/Dosya.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

using namespace orvanta;

namespace {

void yaz(const QByteArray &satir) {
    std::fwrite(satir.constData(), 1, size_t(satir.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray bilgi(Ortam &o) {
    QStringList sorular;
    for (const auto &s : o.diyaloglar.Sorulanlar())
        sorular << s.Tur + u':' + s.Baslik;
    return "BILGI " + QByteArray::number(o.durum.KaydedilmemisDegisiklik) + ' ' +
           DiyagramBaytlari(o.durum.Nesneler, o.durum.SurumMetni).toHex() + ' ' +
           o.pencere.Gunluk()->Metin().toUtf8().toHex() + ' ' + sorular.join(u'\n').toUtf8().toHex();
}

void calistir(Ortam &o, const QByteArray &satir) {
    const QList<QByteArray> p = satir.trimmed().split(' ');
    if (p.value(0) == "yerlestir") {
        o.yerlestir(p.value(1).toInt(), {p.value(2).toInt(), p.value(3).toInt()});
    } else if (p.value(0) == "tus") {
        o.tus(Qt::Key(p.value(1).toInt()), Qt::KeyboardModifiers(p.value(2).toInt()));
    } else if (p.value(0) == "kapat") {
        if (o.pencere.close())
            return;  // the program ends; the test sees the process finish
    }
    yaz(bilgi(o));
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    // The names the window program gives itself, so the session files lie where its lie.
    UygulamayiTanit(uygulama);
    const QStringList yanitlar = qEnvironmentVariable("ORVANTA_YANITLAR").split(u'|', Qt::SkipEmptyParts);
    QStringList komutSatiri = QApplication::arguments();
    komutSatiri.removeFirst();

    Ortam o(yanitlar, komutSatiri);
    yaz("HAZIR " + o.pencere.Oturum()->KurtarmaDosyasi().toUtf8().toHex() + ' ' +
        o.pencere.Oturum()->GeriAlmaDosyasi().toUtf8().toHex());

    QByteArray tampon;
    QSocketNotifier girdi(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&girdi, &QSocketNotifier::activated, [&] {
        char parca[4096];
        const ssize_t n = ::read(STDIN_FILENO, parca, sizeof parca);
        if (n <= 0) {
            girdi.setEnabled(false);
            return;
        }
        tampon.append(parca, n);
        for (qsizetype son; (son = tampon.indexOf('\n')) >= 0;) {
            const QByteArray satir = tampon.left(son);
            tampon.remove(0, son + 1);
            calistir(o, satir);
        }
    });
    return QApplication::exec();
}
