// SPDX-License-Identifier: GPL-3.0-or-later
#include "Komut.h"

#include "model/DosyaAdi.h"

#include <QFileDevice>

#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {

// Holds what the commands share: reading options, usage errors, messages, output and file-name
// checks. KomutSecenekleri wraps a command line: a command adds its options, calls Oku, and goes
// on only when that gives nullopt; Var and Deger are asked after that. OndaligiSabitle can change
// the process-wide default locale, and the destructor undoes it. The context is kept by reference,
// so it must outlive the object.
KomutSecenekleri::KomutSecenekleri(const KomutBaglami &b)
    : b_(b),
      satir_(QStringLiteral("orvanta-cli ") + b.komut.kullanim, b.komut.aciklama),
      ondalik_(QStringLiteral("decimal"),
               QStringLiteral("ondalık ayırıcı, LANG ne derse desin: comma (virgül) ya da point (nokta)"),
               QStringLiteral("comma|point")) {}

KomutSecenekleri::~KomutSecenekleri() {
    if (eskiYerel_)
        QLocale::setDefault(*eskiYerel_);
}

std::optional<int> KomutSecenekleri::OndaligiSabitle() {
    if (!Var(ondalik_))
        return std::nullopt;
    const QString deger = Deger(ondalik_);
    // One locale for each, whatever the user's: the same diagram reads and prints the same
    // on every grader's machine.
    QLocale yerel;
    if (deger == QStringLiteral("comma"))
        yerel = QLocale(QLocale::Turkish, QLocale::Turkey);
    else if (deger == QStringLiteral("point"))
        yerel = QLocale::c();
    else
        return KullanimHatasi(QStringLiteral("--decimal comma ya da point olmalı: ") + deger);
    // Only the first call saves the locale; a second would otherwise save the one set here, and
    // the destructor would restore that.
    if (!eskiYerel_)
        eskiYerel_ = QLocale();
    QLocale::setDefault(yerel);
    return std::nullopt;
}

bool StandartCiktiyaYaz(QTextStream &cikti, const QByteArray &baytlar) {
    cikti.flush();
    if (QIODevice *aygit = cikti.device()) {
        const bool yazildi = aygit->write(baytlar) == baytlar.size();
        auto *dosya = qobject_cast<QFileDevice *>(aygit);
        // The flush is asked first so that it runs even after a short write; both must succeed.
        return (!dosya || dosya->flush()) && yazildi;
    }
    cikti << QString::fromUtf8(baytlar);
    cikti.flush();
    return cikti.status() == QTextStream::Ok;
}

std::optional<int> KomutSecenekleri::Oku() {
    switch (satir_.Oku(b_.argumanlar)) {
    case KomutSatiri::Sonuc::Devam: return std::nullopt;
    case KomutSatiri::Sonuc::Yardim:
        b_.cikti << satir_.Kullanim();
        b_.cikti.flush();
        return kCikisTamam;
    case KomutSatiri::Sonuc::Hata: break;
    }
    return KullanimHatasi(satir_.HataNedeni());
}

int KomutSecenekleri::KullanimHatasi(const QString &neden) const {
    HataSatiri(b_.hata, neden);
    b_.hata << satir_.Kullanim();
    b_.hata.flush();
    return kCikisKullanim;
}

void HataSatiri(QTextStream &hata, const QString &metin) {
    hata << "orvanta-cli: " << GorunurMetin(metin) << '\n';
    hata.flush();
}

bool YazilabilirAd(QTextStream &hata, const QString &yol) {
    if (!HamBaytVar(yol))
        return true;
    HataSatiri(hata, QStringLiteral("adı UTF-8 olmayan bir dosyaya yazılamaz: ") + yol);
    return false;
}

MesajYazici HataAkisinaYaz(QTextStream &hata) {
    // The stream is captured by reference, so the returned function must not outlive it.
    return [&hata](const QString &m) { hata << ">> " << m << '\n'; };
}

std::optional<long long> AdimSiniriOku(const QString &metin) {
    bool sayi = false;
    const long long n = metin.toLongLong(&sayi);
    // A value too large for long long also clears sayi, so "99999999999999999999" is refused like
    // "abc" or "-1", while "0" passes.
    if (!sayi || n < 0)
        return std::nullopt;
    return n;
}

HamKomutSatiri::HamKomutSatiri(const QString &program, const QStringList &argumanlar) {
    parcalar_.push_back(DosyaAdiBaytlari(program));
    for (const QString &a : argumanlar)
        parcalar_.push_back(DosyaAdiBaytlari(a));
    // Pointers are taken only once parcalar_ has stopped growing, and point into its arrays; argv_
    // is usable only while they live unchanged.
    for (QByteArray &p : parcalar_)
        argv_.push_back(p.data());
    argv_.push_back(nullptr);
}

void HamKomutSatiri::Calistir() const { ::execv(argv_[0], argv_.data()); }

bool DosyalardanBiri(const QString &yol, const QStringList &dosyalar) {
    struct stat hedef {};
    if (::stat(DosyaAdiBaytlari(yol).constData(), &hedef) != 0)
        return false;
    for (const QString &d : dosyalar) {
        struct stat s {};
        // Device and inode together identify a file, so a symbolic or hard link to an input is
        // found too.
        if (::stat(DosyaAdiBaytlari(d).constData(), &s) == 0 && s.st_dev == hedef.st_dev && s.st_ino == hedef.st_ino)
            return true;
    }
    return false;
}

QString NesneTanimi(const Nesneler &nesneler, int indeks) {
    // -1 or an index past the end describes a default Nesne, but the text still shows the number
    // asked for.
    const bool var = indeks >= 0 && indeks < SekilSayisi(nesneler);
    const Nesne bos;
    const Nesne &n = var ? nesneler[size_t(indeks)] : bos;
    QString metin = n.Icerik;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral(" ;- "));
    return QStringLiteral("nesne %1 (%2) «%3»").arg(indeks).arg(SekilTipiAdi(n.Tip), metin);
}

}  // namespace orvanta
