// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include "Durdurma.h"
#include "Komut.h"

#include "app/Uygulama.h"
#include "model/Durum.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace orvanta {

// Adding a command is one row here and a function of its own file.
const std::vector<Komut> &Komutlar() {
    // The table is built on the first call and lives until the program ends, so the references
    // handed out by this function stay valid. The row order is also the order of the commands in
    // the general usage text.
    static const std::vector<Komut> komutlar = {
        {QStringLiteral("run"), QStringLiteral("run [seçenekler] [--] DOSYA.zev"),
         QStringLiteral("Diyagramı pencere açmadan, sürekli çalışma modunda çalıştırır."), CalistirKomutu},
        {QStringLiteral("check"), QStringLiteral("check --cases KLASÖR [seçenekler] [--] DOSYA.zev..."),
         QStringLiteral("Her diyagramı klasördeki her durumla (AD.in, AD.out) denetler."), DenetimKomutu},
        {QStringLiteral("convert"), QStringLiteral("convert [--] GİRDİ.zev ÇIKTI.zev"),
         QStringLiteral("Diyagramı güncel düzende yeniden yazar."), DonusturKomutu},
        {QStringLiteral("export"), QStringLiteral("export [seçenekler] [--] GİRDİ.zev ÇIKTI.png|.svg|.pdf|.emf"),
         QStringLiteral("Diyagramın resmini yazar."), DisaAktarKomutu},
        {QStringLiteral("code"), QStringLiteral("code [seçenekler] [--] DOSYA.zev"),
         QStringLiteral("Diyagramı C ya da Python programı olarak yazar."), KodKomutu},
        {QStringLiteral("lint"), QStringLiteral("lint [--] DOSYA.zev..."),
         QStringLiteral("Diyagramları çalıştırmadan denetler; öğretmenin göstereceği yerleri yazar."), LintKomutu},
        {QStringLiteral("describe"), QStringLiteral("describe [--] DOSYA.zev"),
         QStringLiteral("Diyagramın akışını okunduğu sırayla Türkçe cümlelerle yazar."), AnlatKomutu},
        {QStringLiteral("import"), QStringLiteral("import [seçenekler] [--] PROGRAM.py|PROGRAM.c"),
         QStringLiteral("Python ya da C programını düzenli yerleştirilmiş bir diyagrama çevirir."), IceAktarKomutu},
    };
    return komutlar;
}

namespace {

// Only the text depends on the version option added here: CliCalistir recognises --version by
// comparing the argument itself. The command list comes from Komutlar(), so a new row shows up
// without a change here.
QString genelKullanim() {
    KomutSatiri satir(QStringLiteral("orvanta-cli KOMUT [seçenekler] [--] DOSYA..."));
    satir.Ekle(QCommandLineOption(QStringLiteral("version"), QStringLiteral("sürümü gösterir")));
    QString metin = satir.Kullanim() + QStringLiteral("\nKomutlar:\n");
    for (const Komut &k : Komutlar())
        metin += QStringLiteral("  orvanta-cli ") + k.kullanim + QStringLiteral("\n      ") + k.aciklama + u'\n';
    return metin + QStringLiteral("\nBir komutun seçenekleri: orvanta-cli KOMUT --help\n");
}

// The reason and the usage both go to the error stream, so the output stream carries nothing when
// no command ran.
int genelKullanimHatasi(QTextStream &hata, const QString &neden) {
    HataSatiri(hata, neden);
    hata << genelKullanim();
    hata.flush();
    return kCikisKullanim;
}

}  // namespace

int DonusturKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    // A value from Oku is the finished exit status and ends the command; an empty one means that
    // the run goes on.
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    const QStringList dosyalar = secenekler.Dosyalar();
    if (dosyalar.size() != 2)
        return secenekler.KullanimHatasi(QStringLiteral("convert iki dosya adı bekler"));
    // The target name is checked before the diagram is loaded, so a bad name ends the command
    // before any reading or writing.
    if (!YazilabilirAd(b.hata, dosyalar[1]))
        return kCikisKullanim;
    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    const MesajYazici mesajYaz = HataAkisinaYaz(b.hata);
    if (!DosyaYukle(nesneler, dosyalar[0], mesajYaz))
        return kCikisKullanim;
    // Standard output gets the diagram's bytes through the command's own stream, because
    // DosyaKaydet writes to a path. Both ways pass the same version text.
    if (StandartCiktiMi(dosyalar[1]))
        return StandartCiktiyaYaz(b.cikti, DiyagramBaytlari(nesneler, SurumMetniOlustur())) ? kCikisTamam
                                                                                            : kCikisKullanim;
    if (!DosyaKaydet(nesneler, SurumMetniOlustur(), dosyalar[1], mesajYaz))
        return kCikisKullanim;
    return kCikisTamam;
}

// Picks the command by the first argument and returns its exit status. Command names are tried
// first, then the general options, and what is left is an error whose wording depends on a leading
// dash. It uses only the streams it is given.
int CliCalistir(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata) {
    if (argumanlar.isEmpty())
        return genelKullanimHatasi(hata, QStringLiteral("komut eksik"));
    const QString &ilk = argumanlar.first();
    const auto surumuYaz = [&cikti] {
        cikti << "orvanta-cli " << ProgramSurumu() << '\n';
        cikti.flush();
        return kCikisTamam;
    };
    for (const Komut &k : Komutlar()) {
        if (k.ad != ilk)
            continue;
        // "orvanta-cli CMD --version" answers as "orvanta-cli --version" does, before the
        // command reads its options (export's picture program may not be installed).
        const qsizetype son = argumanlar.indexOf(QStringLiteral("--"));
        // Only the arguments before "--" count as options. In "export --version -- a.zev" son is
        // 2, so mid(1, 1) holds just --version; in "run -- --version" son is 1 and the list is
        // empty, so that --version is a file name. The command name sits at 0, so son - 1 is never
        // negative here.
        const QStringList secenekler = son < 0 ? argumanlar.mid(1) : argumanlar.mid(1, son - 1);
        if (secenekler.contains(QStringLiteral("--version")))
            return surumuYaz();
        // The command sees its arguments without its own name.
        return k.islev({k, argumanlar.mid(1), girdi, cikti, hata});
    }
    if (ilk == QStringLiteral("-h") || ilk == QStringLiteral("--help")) {
        cikti << genelKullanim();
        cikti.flush();
        return kCikisTamam;
    }
    if (ilk == QStringLiteral("--version"))
        return surumuYaz();
    if (ilk.startsWith(u'-'))
        return genelKullanimHatasi(hata, QStringLiteral("bilinmeyen seçenek: ") + ilk);
    return genelKullanimHatasi(hata, QStringLiteral("bilinmeyen komut: ") + ilk);
}

int CliProgrami(QCoreApplication &uygulama, int argc, const char *const argv[]) {
    UygulamayiTanit(uygulama);
    const QStringList argumanlar = KomutSatiriArgumanlari(argc, argv);
    // The text stream below keeps a pointer to this device, so the device must be declared first
    // and destroyed last.
    KesilebilirGirdi standartGirdi(STDIN_FILENO);
    QTextStream girdi(&standartGirdi);
    QTextStream cikti(stdout);
    QTextStream hata(stderr);
    for (QTextStream *akis : {&girdi, &cikti, &hata})
        akis->setEncoding(QStringConverter::Utf8);
    int durum = CliCalistir(argumanlar, girdi, cikti, hata);
    // Output passes two buffers: this flush moves the stream's text into stdout, and the fflush
    // below moves it on to the descriptor. The order matters, and ferror also catches a write that
    // failed earlier.
    cikti.flush();
    // Output that never reached its file (a full disk, /dev/full) is not a success: a
    // grader would read a cut answer as the student's.
    if (cikti.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        HataSatiri(hata, QStringLiteral("standart çıktı yazılamadı"));
        // The status is only ever raised: a 0 or 1 becomes the usage status, while a higher one,
        // such as the 3 of a run whose step budget ran out, is kept.
        if (durum < kCikisKullanim)
            durum = kCikisKullanim;
    }
    hata.flush();
    return durum;
}

}  // namespace orvanta
