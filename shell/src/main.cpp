// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KomutSatiri.h"
#include "app/QtIletileri.h"
#include "app/Uygulama.h"
#include "editor/Diyaloglar.h"
#include "model/DosyaAdi.h"
#include "model/Durum.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace {

// --help and --version are answered before the application object exists, so they need no
// display and open no window. Returns the exit status when the program is already done.
std::optional<int> komutSatiriniOku(int argc, char *argv[], QStringList &dosyalar) {
    orvanta::KomutSatiri satir(QStringLiteral("orvanta [seçenekler] [--] [DOSYA.zev]"),
                               QStringLiteral("Akış diyagramı çizip adım adım çalıştırır; DOSYA.zev açılarak başlar."));
    satir.Ekle(QCommandLineOption(QStringLiteral("version"), QStringLiteral("sürümü gösterir")));
    // Qt's own options (a session manager restores with -session) stay QApplication's.
    satir.TekTireliUzunAdlar();
    const struct {
        const char *ad;
        bool degerli;
    } qtSecenekleri[] = {
        {"platform", true},        {"platformpluginpath", true},
        {"platformtheme", true},   {"plugin", true},
        {"qwindowgeometry", true}, {"qwindowicon", true},
        {"qwindowtitle", true},    {"session", true},
        {"display", true},         {"name", true},
        {"geometry", true},        {"style", true},
        {"stylesheet", true},      {"reverse", false},
        {"widgetcount", false},    {"nograb", false},
        {"dograb", false},         {"sync", false},
    };
    for (const auto &q : qtSecenekleri) {
        QCommandLineOption secenek(QString::fromLatin1(q.ad), QString(),
                                   q.degerli ? QStringLiteral("DEĞER") : QString());
        secenek.setFlags(QCommandLineOption::HiddenFromHelp);
        satir.Ekle(secenek);
    }
    // A file name that is not UTF-8 keeps its bytes, so it opens.
    const QStringList argumanlar = orvanta::KomutSatiriArgumanlari(argc, argv);
    const auto yaz = [](std::FILE *akis, const QString &metin) { std::fputs(metin.toUtf8().constData(), akis); };
    switch (satir.Oku(argumanlar)) {
    case orvanta::KomutSatiri::Sonuc::Yardim: yaz(stdout, satir.Kullanim()); return 0;
    case orvanta::KomutSatiri::Sonuc::Hata:
        yaz(stderr, QStringLiteral("orvanta: ") + orvanta::GorunurMetin(satir.HataNedeni()) + u'\n' + satir.Kullanim());
        return 2;
    case orvanta::KomutSatiri::Sonuc::Devam: break;
    }
    if (satir.Var(QStringLiteral("version"))) {
        yaz(stdout, QStringLiteral("orvanta ") + orvanta::ProgramSurumu() + u'\n');
        return 0;
    }
    dosyalar = satir.Konumlular();
    return std::nullopt;
}

}  // namespace

int main(int argc, char *argv[]) {
    QStringList komutSatiri;
    if (const auto bitti = komutSatiriniOku(argc, argv, komutSatiri))
        return *bitti;

    // Without a display Qt would abort in English; the handler says so and exits 2.
    orvanta::QtIletileriniSuz("orvanta");
    QApplication uygulama(argc, argv);
    orvanta::UygulamayiTanit(uygulama);

    // Every text the program shows is Turkish, the file dialogs' own words included.
    QTranslator qtCevirisi;
    if (qtCevirisi.load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtCevirisi);

    orvanta::Durum durum;
    orvanta::QtDiyaloglar diyaloglar;
    orvanta::frmMain anaPencere(durum, diyaloglar, komutSatiri);
    anaPencere.Form_Load();
    anaPencere.show();
    return QApplication::exec();
}
