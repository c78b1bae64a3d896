// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <cstring>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

// The macro must be a string literal, as it is joined to the next one at compile time. The closing
// slash lets tests append a bare file name.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");

// EXPECT is used because ASSERT needs a function returning void. When the open fails, the test is
// marked as failed but goes on with empty bytes.
QByteArray oku(const QString &yol) {
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

// Opening with WriteOnly empties an existing file, so a test can call this again to put the old
// content back. A failed ASSERT leaves only this helper, not the calling test.
void yaz(const QString &yol, const QByteArray &b) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
}

// Collects the messages of a load or save. The callback holds a pointer to this object, so the
// object must stay in place for as long as the callback may be called.
struct Gunluk {
    QStringList satirlar;
    MesajYazici yazici() {
        return [this](const QString &m) { satirlar << m; };
    }
};

// For files that must load: a failed load fails the test. Without a log from the caller, messages
// go to a local one that lives until the load has returned.
Nesneler yukle(const QString &ad, Gunluk *gunluk = nullptr) {
    Nesneler d;
    DiyagramiBosalt(d);
    Gunluk yerel;
    EXPECT_TRUE(DosyaYukle(d, kVeri + ad, (gunluk ? gunluk : &yerel)->yazici())) << ad.toStdString();
    return d;
}

// The arguments run position, kind, text, then Sonraki before Dal. The two links have the same
// type, so swapping them compiles without a warning.
Nesne kayit(int16_t x, int16_t y, int32_t tip, const QString &icerik, int16_t sonraki, int16_t dal) {
    Nesne n;
    n.X = x;
    n.Y = y;
    n.Tip = tip;
    n.Icerik = icerik;
    n.Sonraki = sonraki;
    n.Dal = dal;
    return n;
}

// Root may write anywhere; for a test of a folder that refuses new files the process acts
// as an ordinary user in file access for a while.
class SiradanKullaniciOlarak {
public:
    // On Linux, moving the file system user id away from 0 also takes away the capabilities that
    // bypass file permissions, which is what makes the folder modes count. The effective user id
    // stays 0, so the destructor can switch back. Without root nothing changes, as the process is
    // an ordinary user already.
    SiradanKullaniciOlarak() : root_(geteuid() == 0) {
        if (root_) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    // Must run before the test needs root's access again, so tests keep the object in an inner
    // block around the save alone.
    ~SiradanKullaniciOlarak() {
        if (root_) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    // A copy would restore root's access when it is destroyed, while the first object is still
    // meant to hold it back.
    SiradanKullaniciOlarak(const SiradanKullaniciOlarak &) = delete;
    SiradanKullaniciOlarak &operator=(const SiradanKullaniciOlarak &) = delete;

private:
    bool root_;
};

// Files may not grow past a size in this process for a while, so a write past it fails as
// on a full disk.
class BoyutSiniri {
public:
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit returns
    // an error instead, which the code under test can handle.
    explicit BoyutSiniri(rlim_t bayt) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &once_);
        rlimit sinir = once_;
        // Only the soft limit changes. The hard limit is copied from the old values, so an
        // ordinary user can raise the soft one again in the destructor.
        sinir.rlim_cur = bayt;
        setrlimit(RLIMIT_FSIZE, &sinir);
    }
    // Puts back the size limit alone; SIGXFSZ stays ignored for the rest of the process.
    ~BoyutSiniri() { setrlimit(RLIMIT_FSIZE, &once_); }
    BoyutSiniri(const BoyutSiniri &) = delete;
    BoyutSiniri &operator=(const BoyutSiniri &) = delete;

private:
    rlimit once_{};
};

// Builds unlinked shapes whose texts differ, so the saved size grows with the count. Each record
// has seven lines ending in two bytes, so 2000 shapes take at least 28000 bytes, far past the 4096
// byte limit used below.
Nesneler buyukDiyagram(int sekiller) {
    Nesneler d;
    DiyagramiBosalt(d);
    for (int i = 0; i < sekiller; ++i)
        SekilEkle(d, kayit(10, int16_t(10 + i), Islem, QStringLiteral("X=%1").arg(i), -1, -1));
    return d;
}

// A folder that takes no new file, holding a file anyone may write: the old diagram.
QString saltOkunurKlasordeDosya(const QString &ust, const QByteArray &eski) {
    const QString klasor = ust + QStringLiteral("/salt");
    QDir().mkpath(klasor);
    const QString hedef = klasor + QStringLiteral("/hedef.zev");
    // The file has to be written before the folder loses its write permission further down.
    yaz(hedef, eski);
    // Others may write the file itself, so saving in place would be possible. A refused save then
    // shows that the code does not fall back to it.
    QFile::setPermissions(
        hedef, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther);
    // A temporary folder is open to its owner alone. Without the execute bit for others, the
    // switched user could not even reach the file, and the save would fail for the wrong reason.
    QFile::setPermissions(ust, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                   QFileDevice::ReadOther | QFileDevice::ExeOther);
    // No write bit for anyone, the owner included, so the test also holds when it is not run as
    // root.
    QFile::setPermissions(
        klasor, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    return hedef;
}

// Each test gets its own temporary folder, which is removed with the fixture. Checks that list the
// folder rely on it starting empty.
class DosyaTesti : public ::testing::Test {
protected:
    QTemporaryDir gecici;
    QString yol(const QString &ad) const { return gecici.filePath(ad); }
};

TEST_F(DosyaTesti, OrnekDosyaBaytBaytGeriYazilir) {
    const Nesneler d = yukle(QStringLiteral("ornek.zev"));
    ASSERT_EQ(SekilSayisi(d), 2);
    EXPECT_EQ(d[0], kayit(10, 10, BaslaDur, QStringLiteral("BAŞLA"), 1, -1));
    EXPECT_EQ(d[1], kayit(10, 40, BaslaDur, QStringLiteral("DUR"), -1, -1));
    EXPECT_EQ(d[2], Nesne{});

    Gunluk g;
    // The version text is supplied by the caller and becomes the first line, so it has to match
    // the sample's for the bytes to be equal.
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("geri.zev"), g.yazici()));
    EXPECT_TRUE(g.satirlar.isEmpty());
    const QByteArray yazilan = oku(yol("geri.zev"));
    EXPECT_EQ(yazilan, oku(kVeri + "ornek.zev"));
    EXPECT_TRUE(
        yazilan.contains(QByteArray("\r\nBA\xDE"
                                    "LA\r\n")));
}

TEST_F(DosyaTesti, BosDiyagramIkiSatir) {
    Nesneler d;
    DiyagramiBosalt(d);
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("bos.zev"), {}));
    EXPECT_EQ(oku(yol("bos.zev")), QByteArray("v.9.3.1\r\n0\r\n"));
    // Starting with five slots shows that a load replaces the old content rather than adding to
    // it; the spare alone remains.
    Nesneler geri(5);
    ASSERT_TRUE(DosyaYukle(geri, yol("bos.zev"), {}));
    EXPECT_EQ(geri, Nesneler(1));
}

TEST_F(DosyaTesti, CokSatirliMetinAyiracIleYazilir) {
    Nesneler d;
    DiyagramiBosalt(d);
    SekilEkle(d, kayit(10, 10, Islem, QStringLiteral("A\r\nB\r\nC"), -1, -1));
    // Lone line breaks would split the record; they take the separator too.
    SekilEkle(d, kayit(10, 40, Islem, QStringLiteral("X\rY\nZ"), -1, -1));
    SekilEkle(d, kayit(10, 70, Cikti, QStringLiteral("ŞĞİ Ω"), -1, -1));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("m.zev"), {}));
    const QByteArray b = oku(yol("m.zev"));
    // Two header lines and seven for each of three shapes make 23. The same count of bare line
    // feeds on the next line proves that none stands without its carriage return.
    EXPECT_EQ(b.count("\r\n"), 2 + 7 * 3);
    EXPECT_EQ(b.count('\n'), 2 + 7 * 3);
    EXPECT_TRUE(b.contains("\r\nA ;- B ;- C\r\n"));
    EXPECT_TRUE(b.contains("\r\nX ;- Y ;- Z\r\n"));
    EXPECT_TRUE(b.contains("\r\n\xDE\xD0\xDD ?\r\n"));

    Nesneler geri;
    ASSERT_TRUE(DosyaYukle(geri, yol("m.zev"), {}));
    EXPECT_EQ(geri[0].Icerik, QStringLiteral("A\r\nB\r\nC"));
    // The kind of line break is not kept: a lone CR or LF comes back as CRLF, since all of them
    // are saved as the same separator.
    EXPECT_EQ(geri[1].Icerik, QStringLiteral("X\r\nY\r\nZ"));
    EXPECT_EQ(geri[2].Icerik, QStringLiteral("ŞĞİ ?"));
}

TEST_F(DosyaTesti, KaydetYukleHerAlaniKorur) {
    Nesneler d;
    DiyagramiBosalt(d);
    // The coordinates are the two ends of int16_t, so a reader that drops the sign or narrows the
    // range fails here.
    SekilEkle(d, kayit(-32768, 32767, BaslaDur, QStringLiteral("BAŞLA"), 1, -1));
    SekilEkle(d, kayit(120, 40, Dongu, QStringLiteral("i=1,10,1"), 2, 3));
    SekilEkle(d, kayit(0, 0, 99, QString(), -1, 900));  // unknown kind and far link kept as they are
    SekilEkle(d, kayit(230, 70, Karar, QStringLiteral("a ;- b"), 0, 1));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("h.zev"), {}));
    Nesneler geri;
    ASSERT_TRUE(DosyaYukle(geri, yol("h.zev"), {}));
    Nesneler beklenen = d;
    beklenen[3].Icerik = QStringLiteral("a\r\nb");  // a stored separator comes back as a line break
    EXPECT_EQ(geri, beklenen);
}

TEST_F(DosyaTesti, AyiracSatirSonunaDonusur) {
    const Nesneler d = yukle(QStringLiteral("ayirac.zev"));
    EXPECT_EQ(d[0].Icerik, QStringLiteral("X=1\r\nY=2\r\nZ=3"));
}

TEST_F(DosyaTesti, EskiDuzenTipTablosu) {
    const Nesneler d = yukle(QStringLiteral("eski.zev"));
    ASSERT_EQ(SekilSayisi(d), 6);
    // The old layout numbers its kinds differently, so the loader has to translate them. The order
    // here is that of the records in the file.
    const int32_t beklenen[] = {BaslaDur, VeriGirisi, Islem, Dongu, Karar, Cikti};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d[size_t(i)].Tip, beklenen[i]) << i;
        EXPECT_EQ(d[size_t(i)].Icerik, QStringLiteral("S%1").arg(i));
        EXPECT_EQ(d[size_t(i)].Y, 10 + 30 * i);
    }
    // Saved again, the file has the current layout.
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("yeni.zev"), {}));
    // After the version and the count come the first record's index, text and next fields. The
    // version written is the one passed in, not the one that was loaded.
    EXPECT_TRUE(oku(yol("yeni.zev")).startsWith("v.9.3.1\r\n6\r\n0\r\nS0\r\n-1\r\n1\r\n1\r\n"));
}

// A kind that cannot be translated costs only itself: the record stays, and the fields after it
// are still read, as the Y of 40 shows.
TEST_F(DosyaTesti, EskiDuzendeCevrilemeyenTipSifirKalir) {
    const Nesneler d = yukle(QStringLiteral("eski_bozuk_tip.zev"));
    ASSERT_EQ(SekilSayisi(d), 2);
    EXPECT_EQ(d[0].Tip, Dongu);
    EXPECT_EQ(d[1].Tip, 0);
    EXPECT_EQ(d[1].Y, 40);
}

// Records are placed by their order in the file and the index line is skipped over, so wrong
// numbers there move nothing.
TEST_F(DosyaTesti, IndeksSatirlariDenetlenmez) {
    const Nesneler d = yukle(QStringLiteral("yanlis_indeks.zev"));
    ASSERT_EQ(SekilSayisi(d), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d[size_t(i)].Icerik, QStringLiteral("T%1").arg(i));
        EXPECT_EQ(d[size_t(i)].X, 10 + 110 * i);
    }
}

TEST_F(DosyaTesti, KesikDosyaTazeYuvalarlaTamamlanir) {
    const Nesneler d = yukle(QStringLiteral("kesik.zev"));
    // The count line decides the number of shapes, even when the file ends earlier. The third
    // record stops after its links, so its kind and position stay 0, and the two after it are
    // fresh slots.
    ASSERT_EQ(SekilSayisi(d), 5);
    EXPECT_EQ(d[0], kayit(10, 10, Islem, QStringLiteral("K0"), 1, -1));
    EXPECT_EQ(d[1], kayit(10, 40, Islem, QStringLiteral("K1"), 2, -1));
    EXPECT_EQ(d[2], kayit(0, 0, 0, QStringLiteral("K2"), -1, 5));
    EXPECT_EQ(d[3], Nesne{});
    EXPECT_EQ(d[4], Nesne{});
    EXPECT_EQ(d[5], Nesne{});
}

TEST_F(DosyaTesti, UzakBaglarOlduguGibiSaklanir) {
    const Nesneler d = yukle(QStringLiteral("uzak_bag.zev"));
    EXPECT_EQ(d[0].Sonraki, 900);
    EXPECT_EQ(d[1].Dal, -32768);
    EXPECT_EQ(d[1].Sonraki, 32767);
    // Loading does not repair links. Whoever follows one has to go through BagHedefi, which turns
    // 900 into -1 here.
    EXPECT_EQ(BagHedefi(d, d[0].Sonraki), -1);
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("u.zev"), {}));
    EXPECT_EQ(oku(yol("u.zev")), oku(kVeri + "uzak_bag.zev"));
}

// Fields that cannot be read do not make the load fail; each keeps the 0 of a fresh slot while its
// neighbours are still read.
TEST_F(DosyaTesti, CevrilemeyenAlanTazeDegerdeKalir) {
    const Nesneler d = yukle(QStringLiteral("alan_hatalari.zev"));
    ASSERT_EQ(SekilSayisi(d), 1);
    EXPECT_EQ(d[0].Dal, 0);      // blank line
    EXPECT_EQ(d[0].Sonraki, 0);  // text
    EXPECT_EQ(d[0].Tip, 0);      // beyond 16 bits
    EXPECT_EQ(d[0].X, 2);        // 1,5 rounds to the even 2
    EXPECT_EQ(d[0].Y, 2);        // 2,5 rounds to the even 2
}

TEST_F(DosyaTesti, SatirSonlari) {
    // LF alone ends a line, a lone CR stays in its line, the last line needs no end.
    const Nesneler d = yukle(QStringLiteral("lf.zev"));
    ASSERT_EQ(SekilSayisi(d), 1);
    // The CR survives loading only. A later save would write it as the separator, and it would
    // then come back as CRLF.
    EXPECT_EQ(d[0].Icerik, QStringLiteral("A\rB"));
    EXPECT_EQ(d[0].Y, 10);
}

TEST_F(DosyaTesti, TanimsizBaytlarAyniDonuyor) {
    const Nesneler d = yukle(QStringLiteral("tanimsiz_bayt.zev"));
    // These are the seven bytes windows-1254 leaves undefined. Each is read as the character of
    // the same number, which lets the save write the same byte back.
    EXPECT_EQ(d[0].Icerik, QString::fromUtf16(u"\u0081\u008D\u008E\u008F\u0090\u009D\u009E"));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("t.zev"), {}));
    EXPECT_EQ(oku(yol("t.zev")), oku(kVeri + "tanimsiz_bayt.zev"));
}

// The count has to be checked before the diagram is touched, because a refused file must leave the
// old shapes in place and log exactly one message.
TEST_F(DosyaTesti, KullanilamayanSayiSatiriDiyagramiBirakir) {
    const char *dosyalar[] = {"bad_bos.zev",       "bad_sadece_surum.zev", "bad_sayi_metin.zev",
                              "bad_sayi_eksi.zev", "bad_sayi_buyuk.zev",   "bad_sayi_bos.zev"};
    for (const char *ad : dosyalar) {
        Nesneler d;
        DiyagramiBosalt(d);
        SekilEkle(d, kayit(10, 10, BaslaDur, QStringLiteral("BAŞLA"), -1, -1));
        const Nesneler once = d;
        Gunluk g;
        EXPECT_FALSE(DosyaYukle(d, kVeri + QString::fromLatin1(ad), g.yazici())) << ad;
        EXPECT_EQ(d, once) << ad;
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılamadı!")}) << ad;
    }
}

TEST_F(DosyaTesti, AcilamayanDosya) {
    // One path does not exist and the other is a folder; both must end in the same message and
    // leave the three slots alone.
    for (const QString &p : {yol("yok.zev"), gecici.path()}) {
        Nesneler d(3);
        Gunluk g;
        EXPECT_FALSE(DosyaYukle(d, p, g.yazici()));
        EXPECT_EQ(d.size(), 3u);
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılamadı!")});
    }
}

TEST_F(DosyaTesti, YazilamayanDosya) {
    Nesneler d;
    DiyagramiBosalt(d);
    // Missing parent folders are not created. The message differs from the one for loading by a
    // few letters, so the two are easily mixed up.
    for (const QString &p : {yol("yok/klasor/a.zev"), gecici.path()}) {
        Gunluk g;
        EXPECT_FALSE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), p, g.yazici()));
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
    }
}

TEST_F(DosyaTesti, YarimKalanYazmaEskiDosyayiBozmaz) {
    const QByteArray eski = oku(kVeri + "ornek.zev");
    yaz(yol("hedef.zev"), eski);

    Nesneler d;
    DiyagramiBosalt(d);
    for (int i = 0; i < 2000; ++i)
        SekilEkle(d, kayit(10, int16_t(10 + i), Islem, QStringLiteral("X=%1").arg(i), -1, -1));

    // Files may not grow past 4 KiB in this process for a moment, so the write fails midway.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit once{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &once), 0);
    rlimit sinir = once;
    sinir.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sinir), 0);
    Gunluk g;
    const bool sonuc = DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("hedef.zev"), g.yazici());
    // The limit goes back before any check, since it covers every file the process writes, the
    // test's own output included.
    setrlimit(RLIMIT_FSIZE, &once);

    EXPECT_FALSE(sonuc);
    EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
    EXPECT_EQ(oku(yol("hedef.zev")), eski);
    // The one remaining entry shows that the half-written temporary file was removed.
    EXPECT_EQ(QDir(gecici.path()).entryList(QDir::Files), QStringList{QStringLiteral("hedef.zev")});
}

// A write QSaveFile keeps in its buffer fails only in the flush: with files held at 0 bytes,
// a diagram smaller than the buffer meets the same failure a full disk gives.
TEST_F(DosyaTesti, TampondakiYazmaninHatasiEskiDosyayiBozmaz) {
    const QByteArray eski = oku(kVeri + "ornek.zev");
    yaz(yol("hedef.zev"), eski);
    const Nesneler kucuk = buyukDiyagram(3);
    Gunluk g;
    bool sonuc = true;
    {
        // The limit ends with this block, before the checks. The result starts as true so that
        // only the save itself can make it false.
        const BoyutSiniri sinir(0);
        sonuc = DosyaKaydet(kucuk, QStringLiteral("v.9.3.1"), yol("hedef.zev"), g.yazici());
    }
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
    EXPECT_EQ(oku(yol("hedef.zev")), eski);
    EXPECT_EQ(QDir(gecici.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hedef.zev")});
}

// Every way a write or the flush can fail, made to happen on demand, with a small and a large
// replacement: the old file stays byte for byte and no temporary file is left.
TEST_F(DosyaTesti, KayitBitirHicbirYazmaHatasiniGecmez) {
    // The real write, for cases where only the flush is meant to fail.
    const auto gercekYaz = [](QSaveFile &d, const char *p, qint64 n) { return d.write(p, n); };
    struct Durum {
        const char *ad;
        KayitAdimlari adimlar;
    };
    // Two of the cases guard the write loop itself: a write that returns 0 would make it spin
    // forever if taken as progress, and one that claims n + 1 bytes would carry it past the end of
    // the data.
    const std::vector<Durum> durumlar{
        {"ilk yazma başarısız", {[](QSaveFile &, const char *, qint64) { return qint64(-1); }, {}}},
        {"yarısı yazılır, sonra başarısız",
         {[gercekYaz, ilk = std::make_shared<bool>(true)](QSaveFile &d, const char *p, qint64 n) {
              return std::exchange(*ilk, false) ? gercekYaz(d, p, (n + 1) / 2) : qint64(-1);
          },
          {}}},
        {"yazma ilerlemez", {[](QSaveFile &, const char *, qint64) { return qint64(0); }, {}}},
        {"istenenden çok yazıldı der", {[](QSaveFile &, const char *, qint64 n) { return n + 1; }, {}}},
        {"boşaltma başarısız", {gercekYaz, [](QSaveFile &) { return false; }}},
    };
    const QByteArray eski = oku(kVeri + "ornek.zev");
    // 100 bytes fit in the buffer of QSaveFile, so the disk is first touched by the flush; 200000
    // bytes do not fit.
    for (const qsizetype boyut : {qsizetype(100), qsizetype(200000)}) {
        const QByteArray yeni(boyut, 'y');
        for (const Durum &d : durumlar) {
            SCOPED_TRACE(std::string(d.ad) + ", " + std::to_string(boyut) + " bayt");
            yaz(yol("hedef.zev"), eski);
            const std::unique_ptr<QSaveFile> dosya = KayitAc(yol("hedef.zev"));
            ASSERT_TRUE(dosya);
            EXPECT_FALSE(KayitBitir(*dosya, yeni, d.adimlar));
            EXPECT_EQ(oku(yol("hedef.zev")), eski);
            // The QSaveFile is still alive here, so the temporary file must have been removed by
            // KayitBitir and not by the destructor.
            EXPECT_EQ(QDir(gecici.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("hedef.zev")});
        }
    }
}

// A write may take fewer bytes than it was given; the rest follows.
TEST_F(DosyaTesti, KisaYazmalarSurdurulur) {
    // The running numbers make a lost, repeated or misplaced piece visible in the comparison.
    // Together they are 23890 bytes.
    QByteArray yeni;
    for (int i = 0; i < 5000; ++i)
        yeni += QByteArray::number(i) + ' ';
    yaz(yol("hedef.zev"), "eski");
    const std::unique_ptr<QSaveFile> dosya = KayitAc(yol("hedef.zev"));
    ASSERT_TRUE(dosya);
    int cagri = 0;
    // Takes at most seven bytes a call and reports the true count, so the caller has to move its
    // pointer on by what was returned, not by what it asked for.
    const KayitAdimlari yediserBayt{[&cagri](QSaveFile &d, const char *p, qint64 n) {
                                        ++cagri;
                                        return d.write(p, std::min<qint64>(n, 7));
                                    },
                                    {}};
    EXPECT_TRUE(KayitBitir(*dosya, yeni, yediserBayt));
    EXPECT_EQ(oku(yol("hedef.zev")), yeni);
    // Rounded up: 23890 bytes in sevens are 3413 calls. More would mean that bytes were offered
    // again after being taken.
    EXPECT_EQ(cagri, (yeni.size() + 6) / 7);
}

TEST_F(DosyaTesti, SaltOkunurKlasordeDosyaYerindeYazilmaz) {
    const QByteArray eski = oku(kVeri + "ornek.zev");
    const QString hedef = saltOkunurKlasordeDosya(gecici.path(), eski);
    const Nesneler d = buyukDiyagram(2000);
    // With room to spare, and with the writes stopped at 4 KiB as on a full disk: the
    // temporary file cannot be made, so nothing may be written at all.
    for (const rlim_t sinir : {RLIM_INFINITY, rlim_t(4096)}) {
        Gunluk g;
        bool sonuc = true;
        {
            // Both guards end with this block, in reverse order, so the file is read back with the
            // normal rights and limit.
            const SiradanKullaniciOlarak siradan;
            const BoyutSiniri boyut(sinir);
            sonuc = DosyaKaydet(d, QStringLiteral("v.9.3.1"), hedef, g.yazici());
        }
        EXPECT_FALSE(sonuc) << sinir;
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
        EXPECT_EQ(oku(hedef), eski) << sinir;
    }
    // The owner gets the write permission back, as otherwise the temporary folder could not delete
    // the file inside.
    QFile::setPermissions(QFileInfo(hedef).path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A real full disk: a small tmpfs, which only root may mount.
TEST_F(DosyaTesti, DoluKucukDiskteEskiDosyaKalir) {
    const QString disk = yol(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // The mount lies inside the temporary folder, so the switched user needs to pass through it as
    // well.
    QFile::setPermissions(gecici.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "küçük bir tmpfs bağlanamadı (root gerekir): " << std::strerror(errno);
    // Unmounts when the test ends, also when an ASSERT leaves it early, and before the fixture
    // deletes its folder. MNT_DETACH lets this work even if something on the disk is still open.
    struct Ayir {
        QString yol;
        ~Ayir() { umount2(yol.toLocal8Bit().constData(), MNT_DETACH); }
    } ayir{disk};

    // Both old files are made from the same bytes before the disk is filled, as they need room on
    // it themselves.
    const QByteArray eski = DiyagramBaytlari(buyukDiyagram(600), QStringLiteral("v.9.3.1"));
    const QString salt = saltOkunurKlasordeDosya(disk, eski);
    yaz(disk + QStringLiteral("/hedef.zev"), eski);
    {
        // Fill the disk to its last block.
        QFile dolgu(disk + QStringLiteral("/dolgu"));
        ASSERT_TRUE(dolgu.open(QIODevice::WriteOnly));
        const QByteArray blok(4096, 'x');
        // The flush matters: a write may only reach the buffer and succeed although no block is
        // free. The filler file stays after closing and keeps the space taken.
        while (dolgu.write(blok) == blok.size() && dolgu.flush()) {
        }
    }
    // Into the folder that takes no new file, and beside it where the temporary file can be
    // made but not filled.
    const Nesneler yeni = buyukDiyagram(3000);
    // The flag says whether to switch users. Root ignores the folder's permissions, so the first
    // case needs the switch; the second runs with the rights of the test, so its temporary file
    // can be made.
    for (const auto &[hedef, siradan] :
         {std::pair{salt, true}, std::pair{disk + QStringLiteral("/hedef.zev"), false}}) {
        Gunluk g;
        bool sonuc = true;
        if (siradan) {
            const SiradanKullaniciOlarak siradanKullanici;
            sonuc = DosyaKaydet(yeni, QStringLiteral("v.9.3.1"), hedef, g.yazici());
        } else {
            sonuc = DosyaKaydet(yeni, QStringLiteral("v.9.3.1"), hedef, g.yazici());
        }
        EXPECT_FALSE(sonuc) << hedef.toStdString();
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
        EXPECT_EQ(oku(hedef), eski) << hedef.toStdString();
    }
}

TEST_F(DosyaTesti, DuzenliDosyaOlmayanHedefReddedilir) {
    const QString fifo = yol("fifo.zev");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // The link leads to the fifo, so the save has to look at what a link points to and may replace
    // neither of them.
    const QString bag = yol("bag.zev");
    ASSERT_TRUE(QFile::link(fifo, bag));
    QStringList hedefler{fifo, bag, gecici.path()};
    const QString aygit = yol("null.zev");
    // Making a device node needs privileges, so this target is tested only where the call
    // succeeds.
    if (mknod(aygit.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        hedefler << aygit;

    Nesneler d;
    DiyagramiBosalt(d);
    for (const QString &hedef : hedefler) {
        struct stat once {};
        // lstat describes the link itself rather than its target, so a link swapped for a regular
        // file shows up as another mode or inode.
        ASSERT_EQ(lstat(hedef.toLocal8Bit().constData(), &once), 0);
        Gunluk g;
        EXPECT_FALSE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), hedef, g.yazici())) << hedef.toStdString();
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
        struct stat sonra {};
        ASSERT_EQ(lstat(hedef.toLocal8Bit().constData(), &sonra), 0);
        EXPECT_EQ(sonra.st_mode, once.st_mode) << hedef.toStdString();
        EXPECT_EQ(sonra.st_ino, once.st_ino) << hedef.toStdString();
    }
    // No temporary file left behind either.
    const auto girdiler = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    // The temporary folder is itself one of the targets but not an entry of its own, hence the
    // minus one: three targets leave two entries. QDir::System is needed to list fifos and
    // devices.
    EXPECT_EQ(QDir(gecici.path()).entryList(girdiler).size(), hedefler.size() - 1);
}

TEST_F(DosyaTesti, DuzenliOlmayanVeCokBuyukDosyaOkunmaz) {
    // Nothing ever writes to this fifo, so a plain blocking open for reading would hang the test
    // instead of failing it.
    const QString fifo = yol("fifo.zev");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // A valid diagram, one byte past the bound (sparse, so it takes no room).
    const QString buyuk = yol("buyuk.zev");
    {
        QFile f(buyuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("v.9.3.1\r\n0\r\n");
        ASSERT_TRUE(f.resize(kEnBuyukDiyagramBaytlari + 1));
    }
    for (const QString &p : {QStringLiteral("/dev/zero"), fifo, buyuk}) {
        // Starts from a loaded diagram, so that a loader which clears it before refusing the file
        // is caught.
        Nesneler d = yukle(QStringLiteral("ornek.zev"));
        const Nesneler once = d;
        Gunluk g;
        EXPECT_FALSE(DosyaYukle(d, p, g.yazici())) << p.toStdString();
        EXPECT_EQ(d, once) << p.toStdString();
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılamadı!")});
    }
}

TEST_F(DosyaTesti, OtuzIkiBinSekilGidipGelir) {
    Nesneler d;
    DiyagramiBosalt(d);
    // The largest diagram allowed. Columns reach X = 10 + 110 * 49 = 5400 and rows Y = 10 + 30 *
    // 655 = 19660, so the casts to int16_t lose nothing. Each shape links to the next, up to
    // 32766, and the last has no link.
    for (int i = 0; i < 32767; ++i)
        SekilEkle(d, kayit(int16_t(10 + 110 * (i % 50)), int16_t(10 + 30 * (i / 50)), 1 + i % 6,
                           QStringLiteral("X=%1").arg(i), int16_t(i + 1 < 32767 ? i + 1 : -1), -1));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("b.zev"), {}));
    Nesneler geri;
    ASSERT_TRUE(DosyaYukle(geri, yol("b.zev"), {}));
    EXPECT_EQ(geri, d);
}

}  // namespace
}  // namespace orvanta
