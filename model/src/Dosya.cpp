// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Dosya.h"

#include "model/Cp1254.h"
#include "model/DosyaAdi.h"
#include "model/Sayilar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

namespace orvanta {
namespace {

const QString kAyirac = QStringLiteral(" ;- ");

// A line ends at CR LF or at a lone LF (files edited with Linux tools); a lone CR stays
// inside its line, and the last line may lack its end. The lines are views into the bytes,
// read one at a time: no list of them is made.
class SatirOkuyucu {
public:
    explicit SatirOkuyucu(const QByteArray &baytlar) : veri_(baytlar.constData()), n_(baytlar.size()) {}

    bool Kaldi() const { return bas_ < n_; }

    std::optional<QByteArrayView> Sonraki() {
        if (!Kaldi())
            return std::nullopt;
        const void *bulunan = std::memchr(veri_ + bas_, '\n', size_t(n_ - bas_));
        if (!bulunan) {
            const QByteArrayView satir(veri_ + bas_, n_ - bas_);
            bas_ = n_;
            return satir;
        }
        const qsizetype lf = static_cast<const char *>(bulunan) - veri_;
        const qsizetype son = (lf > bas_ && veri_[lf - 1] == '\r') ? lf - 1 : lf;
        const QByteArrayView satir(veri_ + bas_, son - bas_);
        bas_ = lf + 1;
        return satir;
    }

private:
    const char *veri_;
    qsizetype n_;
    qsizetype bas_ = 0;
};

// Whether a text line holds the separator of its lines. The separator is ASCII, and the code
// page writes every ASCII character as its own byte and no other character as one: the bytes
// hold it exactly where the decoded text does.
bool ayiracVar(QByteArrayView satir) {
    const char *const v = satir.data();
    const qsizetype n = satir.size();
    for (qsizetype i = 0; i < n;) {
        const void *bulunan = std::memchr(v + i, ';', size_t(n - i));
        if (!bulunan)
            return false;
        const qsizetype k = static_cast<const char *>(bulunan) - v;
        if (k >= 1 && k + 2 < n && v[k - 1] == ' ' && v[k + 1] == '-' && v[k + 2] == ' ')
            return true;
        i = k + 1;
    }
    return false;
}

std::optional<int16_t> alan16(const QString &satir, const QLocale &yerel) {
    const auto sayi = MetniSayiyaCevir(satir, yerel);
    if (!sayi)
        return std::nullopt;
    return Tamsayi16(*sayi);
}

// The same on a line as it stands in the file. The usual field, a few digits with or without
// a minus, reads as the same whole number in every locale.
std::optional<int16_t> alan16(QByteArrayView satir, const QLocale &yerel) {
    const bool eksi = !satir.isEmpty() && satir.front() == '-';
    const QByteArrayView rakamlar = satir.sliced(eksi ? 1 : 0);
    if (!rakamlar.isEmpty() && rakamlar.size() <= 9 &&
        std::all_of(rakamlar.begin(), rakamlar.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int deger = 0;
        for (const char c : rakamlar)
            deger = deger * 10 + (c - '0');
        if (eksi)
            deger = -deger;
        if (deger < -32768 || deger > 32767)
            return std::nullopt;
        return int16_t(deger);
    }
    return alan16(cp1254::Coz(satir), yerel);
}

// The old layout numbered the kinds differently.
int32_t eskiTipiCevir(int32_t k) {
    if (k >= 5)
        return k;
    const int32_t r = (k + 2) % 4;
    return r == 0 ? 4 : r;
}

QByteArray metniYazilacakHaleGetir(const QString &icerik) {
    QString satir = icerik;
    satir.replace(QStringLiteral("\r\n"), kAyirac);
    // A lone CR or LF would break the line structure of the file.
    satir.replace(u'\r', kAyirac);
    satir.replace(u'\n', kAyirac);
    return cp1254::Kodla(satir);
}

}  // namespace

QByteArray DiyagramBaytlari(const Nesneler &nesneler, const QString &surumMetni) {
    const int n = SekilSayisi(nesneler);
    QByteArray b;
    b.reserve(32 + qsizetype(n) * 48);
    const auto satir = [&b](const QByteArray &s) {
        b.append(s);
        b.append("\r\n", 2);
    };
    satir(cp1254::Kodla(surumMetni));
    satir(QByteArray::number(n));
    for (int i = 0; i < n; ++i) {
        const Nesne &s = nesneler[size_t(i)];
        satir(QByteArray::number(i));
        satir(metniYazilacakHaleGetir(s.Icerik));
        satir(QByteArray::number(s.Dal));
        satir(QByteArray::number(s.Sonraki));
        satir(QByteArray::number(s.Tip));
        satir(QByteArray::number(s.X));
        satir(QByteArray::number(s.Y));
    }
    return b;
}

std::unique_ptr<QSaveFile> KayitAc(const QString &yol) {
    // QSaveFile would write a name that keeps a byte of another encoding under another name.
    if (HamBaytVar(yol))
        return nullptr;
    // A FIFO, a device or a folder would be replaced by a regular file, or written into.
    const QFileInfo hedef(yol);
    if (hedef.exists() && !hedef.isFile())
        return nullptr;
    // No direct-write fallback: writing in place is what cuts a file when the disk fills
    // or the process dies midway.
    auto dosya = std::make_unique<QSaveFile>(yol);
    dosya->setDirectWriteFallback(false);
    if (!dosya->open(QIODevice::WriteOnly))
        return nullptr;
    return dosya;
}

bool KayitBitir(QSaveFile &dosya, const QByteArray &baytlar, const KayitAdimlari &adimlar) {
    // QSaveFile buffers: a full disk may show only in a later write's count or in the flush,
    // and commit() renames the cut file over the old one all the same.
    const char *kalan = baytlar.constData();
    qint64 kalanBayt = baytlar.size();
    bool tamam = true;
    while (tamam && kalanBayt > 0) {
        const qint64 yazilan = adimlar.Yaz ? adimlar.Yaz(dosya, kalan, kalanBayt) : dosya.write(kalan, kalanBayt);
        // No progress is a failure too, or the loop would never end.
        tamam = yazilan > 0 && yazilan <= kalanBayt;
        if (tamam) {
            kalan += yazilan;
            kalanBayt -= yazilan;
        }
    }
    tamam = tamam && (adimlar.Bosalt ? adimlar.Bosalt(dosya) : dosya.flush()) &&
            dosya.error() == QFileDevice::NoError && dosya.commit();
    if (!tamam && dosya.isOpen()) {
        // A cancelled commit removes the temporary file at once.
        dosya.cancelWriting();
        dosya.commit();
    }
    return tamam;
}

bool KayitYaz(const QString &yol, const QByteArray &baytlar) {
    const std::unique_ptr<QSaveFile> dosya = KayitAc(yol);
    return dosya && KayitBitir(*dosya, baytlar);
}

bool DosyaKaydet(const Nesneler &nesneler, const QString &surumMetni, const QString &yol, const MesajYazici &mesajYaz) {
    if (!KayitYaz(yol, DiyagramBaytlari(nesneler, surumMetni))) {
        if (mesajYaz)
            mesajYaz(kDosyaAcilmadi);
        return false;
    }
    return true;
}

bool DiyagramiCoz(Nesneler &nesneler, const QByteArray &baytlar, const QLocale &yerel) {
    SatirOkuyucu satirlar(baytlar);
    const auto sonraki = [&] { return satirlar.Sonraki(); };

    const auto ilk = sonraki();
    if (!ilk)
        return false;
    const bool eskiDuzen = SayisalMi(cp1254::Coz(*ilk), yerel);
    const auto sayiSatiri = eskiDuzen ? ilk : sonraki();
    if (!sayiSatiri)
        return false;
    const auto sayi = alan16(*sayiSatiri, yerel);
    if (!sayi || *sayi < 0)
        return false;

    Nesneler yeni(size_t(*sayi) + 1);
    for (int i = 0; i < *sayi && satirlar.Kaldi(); ++i) {
        Nesne &s = yeni[size_t(i)];
        sonraki();  // the index line is not checked against i
        if (const auto metin = sonraki()) {
            s.Icerik = cp1254::Coz(*metin);
            if (ayiracVar(*metin))
                s.Icerik.replace(kAyirac, QStringLiteral("\r\n"));
        }
        const auto oku = [&](auto &alan) {
            if (const auto satir = sonraki())
                if (const auto deger = alan16(*satir, yerel))
                    alan = *deger;
        };
        oku(s.Dal);
        oku(s.Sonraki);
        if (const auto satir = sonraki())
            if (const auto deger = alan16(*satir, yerel))
                s.Tip = eskiDuzen ? eskiTipiCevir(*deger) : int32_t(*deger);
        oku(s.X);
        oku(s.Y);
    }
    nesneler = std::move(yeni);
    return true;
}

namespace {

// The whole of an open file, or nullopt past the bound or on a read error. The buffer starts
// at the file's own size and grows only if the file grows while it is read, so an ordinary
// diagram never asks for the bound's worth of memory (which a process under an address-space
// limit does not get).
// The whole of an open file, read straight from its descriptor; nullopt when a read fails
// or the file grew past the bound while it was read.
std::optional<QByteArray> sinirliOku(int fd, qint64 boyut) {
    QByteArray baytlar(std::min(boyut, kEnBuyukDiyagramBaytlari) + 1, Qt::Uninitialized);
    qsizetype okunan = 0;
    for (;;) {
        const ssize_t n = ::read(fd, baytlar.data() + okunan, size_t(baytlar.size() - okunan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        okunan += qsizetype(n);
        if (okunan > kEnBuyukDiyagramBaytlari)
            return std::nullopt;
        if (okunan == baytlar.size())
            baytlar.resize(std::min(baytlar.size() * 2, qsizetype(kEnBuyukDiyagramBaytlari) + 1));
    }
    baytlar.truncate(okunan);
    return baytlar;
}

}  // namespace

bool DosyaYukle(Nesneler &nesneler, const QString &yol, const MesajYazici &mesajYaz, const QLocale &yerel) {
    // Only a regular file of a bounded size is read: a device or a FIFO may never end, and
    // a huge file would take all the memory along with the diagram in the window.
    qint64 boyut = 0;
    const int fd = OkumakIcinAc(yol, boyut);
    bool tamam = fd >= 0 && boyut <= kEnBuyukDiyagramBaytlari;
    if (tamam) {
        const std::optional<QByteArray> baytlar = sinirliOku(fd, boyut);
        tamam = baytlar && DiyagramiCoz(nesneler, *baytlar, yerel);
    }
    if (fd >= 0)
        ::close(fd);
    if (!tamam && mesajYaz)
        mesajYaz(kDosyaAcilamadi);
    return tamam;
}

}  // namespace orvanta
