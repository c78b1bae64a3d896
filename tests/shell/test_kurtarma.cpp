// SPDX-License-Identifier: GPL-3.0-or-later
// Crash recovery and the per-instance session files. The crash is a SIGKILL of the window
// program (with scripted dialogs, see orvanta_betikli.cpp) after edits made by real events;
// the questions at start-up are also tried in this process on sessions made by hand.
#include "AnaPencereOrtami.h"
#include "SekilKur.h"
#include "app/Uygulama.h"
#include "model/Dosya.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <unistd.h>

using namespace orvanta;

namespace {

const QString kKurtarmaBasligi = QStringLiteral("Kurtarma");

// The recovery question: the lines after its first, and the last.
QString kurtarmaSorusu(const QStringList &satirlar) {
    return (QStringList{QStringLiteral("Program beklenmedik biçimde kapanmış.")} + satirlar +
            QStringList{QStringLiteral("Açılsın mı?")})
        .join(QStringLiteral("\r\n"));
}

QString dakikasi(const QDateTime &zaman) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(zaman, QStringLiteral("d MMMM yyyy HH:mm"));
}

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the program answers to a command.
struct Bilgi {
    bool Degisti = false;
    QByteArray Diyagram;
    QString Gunluk;
    QStringList Sorular;  // kind:title
};

// The window program in a process of its own, its per-user data directory given.
class Program {
public:
    Program(const QString &veri, const QStringList &yanitlar, const QStringList &argumanlar = {}) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("XDG_DATA_HOME"), veri);
        ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ayar_.path());
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ortam.insert(QStringLiteral("ORVANTA_YANITLAR"), yanitlar.join(u'|'));
        surec_.setProcessEnvironment(ortam);
        surec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        surec_.start(QStringLiteral(ORVANTA_BETIKLI), argumanlar);
        const QList<QByteArray> hazir = satir().split(' ');
        if (hazir.value(0) == "HAZIR") {
            Kurtarma = QString::fromUtf8(QByteArray::fromHex(hazir.value(1)));
            Anlik = QString::fromUtf8(QByteArray::fromHex(hazir.value(2)));
        }
    }
    ~Program() {
        if (surec_.state() != QProcess::NotRunning) {
            surec_.kill();
            surec_.waitForFinished();
        }
    }

    Bilgi Komut(const QString &komut) {
        surec_.write(komut.toUtf8() + '\n');
        const QList<QByteArray> p = satir().split(' ');
        Bilgi b;
        b.Degisti = p.value(1) == "1";
        b.Diyagram = QByteArray::fromHex(p.value(2));
        b.Gunluk = QString::fromUtf8(QByteArray::fromHex(p.value(3)));
        b.Sorular = QString::fromUtf8(QByteArray::fromHex(p.value(4))).split(u'\n', Qt::SkipEmptyParts);
        return b;
    }
    Bilgi Yerlestir(int arac, int x, int y) {
        return Komut(QStringLiteral("yerlestir %1 %2 %3").arg(arac).arg(x).arg(y));
    }
    Bilgi Tus(Qt::Key tus, Qt::KeyboardModifiers d = {}) {
        return Komut(QStringLiteral("tus %1 %2").arg(int(tus)).arg(int(d.toInt())));
    }
    void Oldur() {
        surec_.kill();  // SIGKILL: no handler, no destructor, the files stay as they are
        surec_.waitForFinished();
    }
    bool Kapat() {
        surec_.write("kapat\n");
        return surec_.waitForFinished(10000) && surec_.exitStatus() == QProcess::NormalExit;
    }

    QString Kurtarma;
    QString Anlik;
    QString Klasor() const { return QFileInfo(Kurtarma).path(); }

private:
    QTemporaryDir ayar_;

    QByteArray satir() {
        while (!surec_.canReadLine())
            if (!surec_.waitForReadyRead(10000))
                return {};
        return surec_.readLine().trimmed();
    }

    QProcess surec_;
};

QString oturumKoku(const QString &veri) { return veri + QStringLiteral("/Orvanta/Orvanta/oturumlar"); }

// The folders and lock files left in the session root.
QStringList kalanlar(const QString &kok) {
    return QDir(kok).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A session of a program that is gone: a folder without a live lock, with this recovery file.
QString terkedilmisOturum(const QByteArray &kurtarma) {
    const QString klasor =
        QDir(OturumDosyalari::VarsayilanKok()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QDir().mkpath(klasor);
    QFile f(klasor + QStringLiteral("/kurtarma.zev"));
    f.open(QIODevice::WriteOnly);
    f.write(kurtarma);
    return klasor;
}

// This test program's own data folder, so that a window made here finds a killed program's session.
QString buProgramVerisi() { return qEnvironmentVariable("XDG_DATA_HOME"); }

QByteArray ikiSekil() {
    Nesneler n{SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Islem, 10, 40, "a=1"), Nesne{}};
    return DiyagramBaytlari(n, SurumMetniOlustur());
}

}  // namespace

class KurtarmaTesti : public QObject {
    Q_OBJECT

private slots:
    // The window program's names, so that sessions made here and by a killed program lie together.
    void initTestCase() { UygulamayiTanit(*qApp); }
    void init() { QDir(OturumDosyalari::VarsayilanKok()).removeRecursively(); }

    void oldurulenProgramKurtarilir();
    void hayirKurtarmaDosyasiniSiler();
    void ikiProgramIkiOturum();
    void okunamayanKurtarmaSilinir();
    void yanitsizKapananSoruYenidenSorulur();
    void canliOturumaDokunulmaz();
    void yazilamayanVeriKlasoru();
    void komutSatirindakiDosyaKurtarilaniEzmez();
    void komutSatirindakiDosyaYanittanSonra_data();
    void komutSatirindakiDosyaYanittanSonra();
    void kesilenKopyaEksikDenir();
    void kopyaninButunlugu_data();
    void kopyaninButunlugu();
    void yazilamayanKopyadaEskiOturumKalir();
    void adsizKilitEskimistir_data();
    void adsizKilitEskimistir();
    void canliProgramAdsizKilidiAlinmaz();
    void kurtarmaDosyasiGecikmeliYazilirKapanistaSilinir();
};

void KurtarmaTesti::oldurulenProgramKurtarilir() {
    QTemporaryDir veri;
    Bilgi son;
    {
        Program a(veri.path(), {});
        QVERIFY(!a.Kurtarma.isEmpty());
        a.Yerlestir(2, 20, 15);
        a.Yerlestir(4, 20, 45);
        son = a.Yerlestir(7, 130, 45);
        QTRY_COMPARE_WITH_TIMEOUT(oku(a.Kurtarma), son.Diyagram, 5000);
        // One more edit, then the crash before a second has passed: that edit is lost.
        QElapsedTimer sure;
        sure.start();
        const Bilgi yeni = a.Yerlestir(3, 20, 75);
        a.Oldur();
        if (sure.elapsed() < 900)
            QCOMPARE(oku(a.Kurtarma), son.Diyagram);
        QVERIFY(yeni.Diyagram != son.Diyagram);
        QVERIFY(QFile::exists(a.Kurtarma));
    }

    Program b(veri.path(), {QStringLiteral("Evet"), QStringLiteral("Hayır")});
    const Bilgi acilis = b.Komut(QStringLiteral("bilgi"));
    QCOMPARE(acilis.Sorular, QStringList{QStringLiteral("EvetHayir:") + kKurtarmaBasligi});
    QCOMPARE(acilis.Diyagram, son.Diyagram);
    QVERIFY(acilis.Degisti);
    // The question comes once the window is up, after start-up's own lines.
    QCOMPARE(acilis.Gunluk, QStringLiteral(">> Kurtarılan çalışma yüklendi\r\n>> Orvanta v.9.3.1\r\n"));
    // The work is safe in the new session's own file before the old session goes.
    QCOMPARE(oku(b.Kurtarma), son.Diyagram);
    QCOMPARE(kalanlar(oturumKoku(veri.path())).size(), 2);  // the new folder and its lock
    // Undo has nothing from before the crash.
    QCOMPARE(b.Tus(Qt::Key_Z, Qt::ControlModifier).Diyagram, son.Diyagram);

    // A normal end asks about the unsaved work and then removes every file.
    QVERIFY(b.Kapat());
    QVERIFY(kalanlar(oturumKoku(veri.path())).isEmpty());
}

void KurtarmaTesti::hayirKurtarmaDosyasiniSiler() {
    QTemporaryDir veri;
    {
        Program a(veri.path(), {});
        const Bilgi b = a.Yerlestir(4, 20, 15);
        QTRY_COMPARE_WITH_TIMEOUT(oku(a.Kurtarma), b.Diyagram, 5000);
        a.Oldur();
    }
    Program c(veri.path(), {QStringLiteral("Hayır")});
    const Bilgi acilis = c.Komut(QStringLiteral("bilgi"));
    QCOMPARE(acilis.Sorular, QStringList{QStringLiteral("EvetHayir:") + kKurtarmaBasligi});
    QCOMPARE(acilis.Diyagram, QByteArray("v.9.3.1\r\n0\r\n"));
    QVERIFY(!acilis.Degisti);
    QCOMPARE(kalanlar(oturumKoku(veri.path())).size(), 2);  // only the new session
    QVERIFY(c.Kapat());
    QVERIFY(kalanlar(oturumKoku(veri.path())).isEmpty());
}

void KurtarmaTesti::ikiProgramIkiOturum() {
    QTemporaryDir veri;
    const QStringList yanitlar{QStringLiteral("Evet"), QStringLiteral("Hayır")};  // the clear, the close
    Program a(veri.path(), yanitlar);
    Program b(veri.path(), yanitlar);
    QVERIFY(a.Kurtarma != b.Kurtarma);
    QVERIFY(a.Anlik != b.Anlik);

    a.Yerlestir(2, 20, 15);
    const Bilgi aOnce = a.Yerlestir(4, 20, 45);
    b.Yerlestir(6, 240, 105);
    const Bilgi bOnce = b.Komut(QStringLiteral("bilgi"));
    a.Tus(Qt::Key_Delete, Qt::ControlModifier);
    b.Tus(Qt::Key_Delete, Qt::ControlModifier);
    const Bilgi aSonra = a.Yerlestir(7, 130, 15);
    const Bilgi bSonra = b.Yerlestir(5, 20, 15);

    // Two recovery files and two snapshots, each with its own program's work.
    QTRY_COMPARE_WITH_TIMEOUT(oku(a.Kurtarma), aSonra.Diyagram, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(oku(b.Kurtarma), bSonra.Diyagram, 5000);
    QCOMPARE(oku(a.Anlik), aOnce.Diyagram);
    QCOMPARE(oku(b.Anlik), bOnce.Diyagram);
    // Each undoes its own clear.
    QCOMPARE(b.Tus(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier).Diyagram, bOnce.Diyagram);
    QCOMPARE(a.Tus(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier).Diyagram, aOnce.Diyagram);

    QVERIFY(a.Kapat());
    QVERIFY(QFile::exists(b.Kurtarma));  // the other program's files stay
    QVERIFY(QFile::exists(b.Anlik));
    QVERIFY(b.Kapat());
    QVERIFY(kalanlar(oturumKoku(veri.path())).isEmpty());
}

void KurtarmaTesti::okunamayanKurtarmaSilinir() {
    const QString klasor = terkedilmisOturum(QByteArray());
    Ortam o;
    QVERIFY(o.diyaloglar.Sorulanlar().empty());
    QCOMPARE(o.pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n>> Dosya açılamadı!\r\n"));
    QVERIFY(!QDir(klasor).exists());
}

void KurtarmaTesti::yanitsizKapananSoruYenidenSorulur() {
    const QString klasor = terkedilmisOturum(ikiSekil());
    {
        Ortam o({QStringLiteral("İptal")});  // Escape or the box's close button
        QCOMPARE(o.diyaloglar.Sorulanlar().size(), size_t(1));
        QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
        QVERIFY(QFile::exists(klasor + QStringLiteral("/kurtarma.zev")));
    }
    Ortam o({QStringLiteral("Evet")});
    QCOMPARE(DiyagramBaytlari(o.durum.Nesneler, o.durum.SurumMetni), ikiSekil());
    QVERIFY(!QDir(klasor).exists());
}

void KurtarmaTesti::canliOturumaDokunulmaz() {
    OturumDosyalari canli;
    QVERIFY(canli.Kilitli());
    QVERIFY(canli.KurtarmaYaz(Nesneler{SekilKur(Islem, 10, 10, "a=1"), Nesne{}}, SurumMetniOlustur()));
    Ortam o;
    QVERIFY(o.diyaloglar.Sorulanlar().empty());
    QVERIFY(QFile::exists(canli.KurtarmaDosyasi()));
    QVERIFY(o.pencere.Oturum()->Klasor() != canli.Klasor());
}

void KurtarmaTesti::yazilamayanVeriKlasoru() {
    // A data folder that is a file cannot hold session folders.
    QTemporaryDir gecici;
    const QString dosya = gecici.filePath(QStringLiteral("veri"));
    QFile(dosya).open(QIODevice::WriteOnly);
    const QByteArray eski = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dosya.toLocal8Bit());
    {
        Ortam o({QStringLiteral("Evet")});
        QVERIFY(o.pencere.Oturum()->Kilitli());
        QVERIFY(o.pencere.Oturum()->Klasor().startsWith(QDir::tempPath()));
        // The clear can still be undone.
        o.diyagram({SekilKur(Islem, 10, 10, "a=1")});
        o.tus(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
        o.tus(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(SekilSayisi(o.durum.Nesneler), 1);
    }
    qputenv("XDG_DATA_HOME", eski);
}

void KurtarmaTesti::komutSatirindakiDosyaKurtarilaniEzmez() {
    // A double-click on a diagram after a crash: the work of the killed program comes back and
    // the double-clicked file waits, whatever the student would answer about unsaved changes.
    QTemporaryDir gecici;
    const QString odev = gecici.filePath(QStringLiteral("ödev.zev"));
    const QString baska = gecici.filePath(QStringLiteral("başka.zev"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTA_TEST_DATA "/model/ornek.zev"), odev));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTA_TEST_DATA "/model/ornek.zev"), baska));
    const QDateTime once = QDateTime::currentDateTime();
    Bilgi son;
    {
        Program a(buProgramVerisi(), {}, {odev});
        son = a.Yerlestir(4, 20, 75);
        QCOMPARE(son.Gunluk.count(QStringLiteral("Açılan Dosya : ") + odev), 1);
        QTRY_COMPARE_WITH_TIMEOUT(oku(a.Kurtarma), son.Diyagram, 5000);
        a.Oldur();
    }
    const QDateTime sonra = QDateTime::currentDateTime();

    Ortam o({QStringLiteral("Evet"), QStringLiteral("Hayır")}, {baska});
    const auto &s = o.diyaloglar.Sorulanlar();
    QCOMPARE(s.size(), size_t(1));
    QCOMPARE(s[0].Baslik, kKurtarmaBasligi);
    QVERIFY(s[0].SahipGorunur);
    QCOMPARE(s[0].Oneri, QStringLiteral("Evet"));
    // The edit was made between the two readings of the clock.
    const QString dosyaSatiri = QStringLiteral("Kaydedilmemiş çalışma: ") + odev;
    QVERIFY2(s[0].Metin == kurtarmaSorusu({dosyaSatiri, QStringLiteral("Son değişiklik: ") + dakikasi(once)}) ||
                 s[0].Metin == kurtarmaSorusu({dosyaSatiri, QStringLiteral("Son değişiklik: ") + dakikasi(sonra)}),
             qPrintable(s[0].Metin));

    QCOMPARE(DiyagramBaytlari(o.durum.Nesneler, o.durum.SurumMetni), son.Diyagram);
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
    QCOMPARE(o.durum.DosyaAdi, odev);
    QCOMPARE(o.pencere.Gunluk()->Metin(),
             QStringLiteral(">> Kurtarılan çalışma kaybolmasın diye açılmadı: ") + baska +
                 QStringLiteral("\r\n>> Kurtarılan çalışma yüklendi\r\n>> Orvanta v.9.3.1\r\n"));
    // The work is in this session's own copy, which still names its file; the old session is gone.
    const QString kopya = o.pencere.Oturum()->KurtarmaDosyasi();
    QCOMPARE(oku(kopya), son.Diyagram);
    QCOMPARE(kalanlar(OturumDosyalari::VarsayilanKok()).size(), 2);
    const auto okunan = OturumDosyalari::Terkedilmis{o.pencere.Oturum()->Klasor(), {}}.KurtarmaOku();
    QVERIFY(okunan && !okunan->Eksik);
    QCOMPARE(okunan->Bilgi.Dosya, odev);

    // Declining it at the close is what throws it away.
    QVERIFY(o.pencere.close());
    QCOMPARE(s.back().Baslik, QStringLiteral("Kaydedilmemiş Değişiklikler"));
    QVERIFY(!QFile::exists(kopya));
    QVERIFY(kalanlar(OturumDosyalari::VarsayilanKok()).isEmpty());
}

void KurtarmaTesti::komutSatirindakiDosyaYanittanSonra_data() {
    QTest::addColumn<QString>("yanit");
    QTest::addColumn<bool>("eskiOturumKalir");
    QTest::newRow("No throws the work away") << QStringLiteral("Hayır") << false;
    QTest::newRow("a box closed without an answer asks again next time") << QStringLiteral("İptal") << true;
}

void KurtarmaTesti::komutSatirindakiDosyaYanittanSonra() {
    QFETCH(QString, yanit);
    QFETCH(bool, eskiOturumKalir);
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("ornek.zev"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTA_TEST_DATA "/model/ornek.zev"), yol));
    // A copy from before notes were kept beside it: offered as whole, with its file's time.
    const QString klasor = terkedilmisOturum(ikiSekil());
    {
        QFile kopya(klasor + QStringLiteral("/kurtarma.zev"));
        QVERIFY(kopya.open(QIODevice::ReadWrite));
        QVERIFY(kopya.setFileTime(QDateTime(QDate(2024, 2, 29), QTime(9, 5)), QFileDevice::FileModificationTime));
    }

    Ortam o({yanit}, {yol});
    const auto &s = o.diyaloglar.Sorulanlar();
    QCOMPARE(s.size(), size_t(1));
    QVERIFY(s[0].SahipGorunur);
    QCOMPARE(s[0].Metin, kurtarmaSorusu({QStringLiteral("Kaydedilmemiş yeni bir çalışma bulundu."),
                                         QStringLiteral("Son değişiklik: 29 Şubat 2024 09:05")}));
    QCOMPARE(o.pencere.Gunluk()->Metin(),
             QStringLiteral(">> Açılan Dosya : ") + yol + QStringLiteral("\r\n>> Orvanta v.9.3.1\r\n"));
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 2);
    QCOMPARE(o.durum.Nesneler[0].Icerik, QStringLiteral("BAŞLA"));
    QVERIFY(!o.durum.KaydedilmemisDegisiklik);
    QCOMPARE(QDir(klasor).exists(), eskiOturumKalir);
}

void KurtarmaTesti::kesilenKopyaEksikDenir() {
    QString kopya;
    {
        Program a(buProgramVerisi(), {});
        a.Yerlestir(2, 20, 15);
        a.Yerlestir(4, 20, 45);
        const Bilgi son = a.Yerlestir(7, 130, 45);
        QTRY_COMPARE_WITH_TIMEOUT(oku(a.Kurtarma), son.Diyagram, 5000);
        a.Oldur();
        kopya = a.Kurtarma;
    }
    // Cut in the middle of the second shape, as a full disk used to leave it.
    const QByteArray butun = oku(kopya);
    QFile f(kopya);
    QVERIFY(f.resize(butun.indexOf("a=1") > 0 ? butun.indexOf("a=1") : butun.size() / 2));

    Ortam o({QStringLiteral("Evet")});
    const auto &s = o.diyaloglar.Sorulanlar();
    QCOMPARE(s.size(), size_t(1));
    QVERIFY2(s[0].Metin.endsWith(QStringLiteral("\r\nKopya eksik: çalışmanın bir kısmı kaybolmuş olabilir.\r\n"
                                                "Açılsın mı?")),
             qPrintable(s[0].Metin));
    QVERIFY(s[0].Metin.contains(QStringLiteral("\r\nKaydedilmemiş yeni bir çalışma bulundu.\r\n")));
    // What could be read is there to be saved, as unsaved work.
    QVERIFY(SekilSayisi(o.durum.Nesneler) > 0);
    QVERIFY(o.durum.KaydedilmemisDegisiklik);
}

void KurtarmaTesti::kopyaninButunlugu_data() {
    QTest::addColumn<QString>("kopya");      // what lies where the copy is
    QTest::addColumn<QString>("notDurumu");  // what lies where the note is
    QTest::addColumn<bool>("eksik");
    const auto satir = [](const char *ad, const char *kopya, const char *notDurumu, bool eksik) {
        QTest::newRow(ad) << QString::fromUtf8(kopya) << QString::fromUtf8(notDurumu) << eksik;
    };
    satir("the last copy", "son", "yazılan", false);
    satir("the copy before it: a crash between note and copy", "önceki", "yazılan", false);
    satir("cut in a line", "son, kesik", "yazılan", true);
    satir("cut at a line's end", "son, satır sonunda kesik", "yazılan", true);
    satir("one byte changed", "son, bir bayt değişik", "yazılan", true);
    satir("no note: a copy from before notes", "son, kesik", "yok", false);
    satir("an empty note cannot tell", "son, kesik", "boş", false);
}

void KurtarmaTesti::kopyaninButunlugu() {
    QFETCH(QString, kopya);
    QFETCH(QString, notDurumu);
    QFETCH(bool, eksik);
    QTemporaryDir kok;
    OturumDosyalari oturum(kok.path());
    QVERIFY(oturum.Kilitli());
    const Nesneler ilk{SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Islem, 10, 40, "a=1"), Nesne{}};
    Nesneler ikinci = ilk;
    ikinci.insert(ikinci.end() - 1, SekilKur(Cikti, 10, 70, "a"));
    const QDateTime zaman(QDate(2025, 3, 14), QTime(10, 42, 7));
    QVERIFY(oturum.KurtarmaYaz(ilk, SurumMetniOlustur(), {QStringLiteral("/ders/ilk.zev"), zaman.addSecs(-60)}));
    QVERIFY(oturum.KurtarmaYaz(ikinci, SurumMetniOlustur(), {QStringLiteral("/ders/ödev 1.zev"), zaman}));

    QByteArray baytlar =
        DiyagramBaytlari(kopya.startsWith(QStringLiteral("önceki")) ? ilk : ikinci, SurumMetniOlustur());
    if (kopya.endsWith(QStringLiteral(", kesik")))
        baytlar.chop(3);
    else if (kopya.endsWith(QStringLiteral("satır sonunda kesik")))
        baytlar.truncate(baytlar.lastIndexOf("\r\n", baytlar.size() - 3) + 2);
    else if (kopya.endsWith(QStringLiteral("değişik")))
        baytlar[baytlar.size() - 3] = '9';
    const QString klasor = oturum.Klasor();
    {
        QFile f(oturum.KurtarmaDosyasi());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(baytlar);
    }
    const QString notYolu = klasor + QStringLiteral("/kurtarma.bilgi");
    QVERIFY(QFile::exists(notYolu));
    if (notDurumu == QStringLiteral("yok"))
        QVERIFY(QFile::remove(notYolu));
    else if (notDurumu == QStringLiteral("boş"))
        QVERIFY(QFile(notYolu).resize(0));

    const auto okunan = OturumDosyalari::Terkedilmis{klasor, {}}.KurtarmaOku();
    QVERIFY(okunan);
    QCOMPARE(okunan->Eksik, eksik);
    if (notDurumu == QStringLiteral("yazılan")) {
        QCOMPARE(okunan->Bilgi.Dosya, QStringLiteral("/ders/ödev 1.zev"));
        QCOMPARE(okunan->Bilgi.SonDuzenleme, zaman);
    } else {
        QVERIFY(okunan->Bilgi.Dosya.isEmpty());
        QCOMPARE(okunan->Bilgi.SonDuzenleme, QFileInfo(oturum.KurtarmaDosyasi()).lastModified());
    }
}

void KurtarmaTesti::yazilamayanKopyadaEskiOturumKalir() {
    // This session's own copy cannot be written (a folder stands in its way, as a full disk
    // would refuse it): the old session keeps the work until the new copy exists.
    const QString eski = terkedilmisOturum(ikiSekil());
    Durum durum;
    BetikliDiyaloglar diyaloglar;
    diyaloglar.Ekle(QStringLiteral("Evet"));
    frmMain pencere(durum, diyaloglar);
    pencere.Form_Load();
    const QString kopya = pencere.Oturum()->KurtarmaDosyasi();
    QVERIFY(QDir().mkdir(kopya));
    pencere.show();
    QTRY_COMPARE(diyaloglar.Sorulanlar().size(), size_t(1));
    QCOMPARE(DiyagramBaytlari(durum.Nesneler, durum.SurumMetni), ikiSekil());
    QVERIFY(QFile::exists(eski + QStringLiteral("/kurtarma.zev")));
    // Held by this program, it is offered to no other started meanwhile.
    {
        OturumDosyalari baska;
        QVERIFY(baska.TerkedilmisOturumlar().empty());
    }

    QVERIFY(QDir().rmdir(kopya));
    pencere.Shift_Object(0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kopya), 5000);
    QVERIFY(!QDir(eski).exists());
    QVERIFY(!QFile::exists(eski + QStringLiteral(".lock")));
}

void KurtarmaTesti::adsizKilitEskimistir_data() {
    QTest::addColumn<QByteArray>("kilit");
    QTest::addColumn<bool>("okunamaz");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not a lock") << QByteArray("\x01\x02 bozuk") << false;
    QTest::newRow("no read permission") << QByteArray("4242\n\norvanta\n") << true;
}

void KurtarmaTesti::adsizKilitEskimistir() {
    // A crash right after the lock file was made (its bytes never reached the disk).
    QFETCH(QByteArray, kilit);
    QFETCH(bool, okunamaz);
    if (okunamaz && ::geteuid() == 0)
        QSKIP("root reads every file");
    const QString klasor = terkedilmisOturum(ikiSekil());
    {
        QFile f(klasor + QStringLiteral(".lock"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kilit);
        if (okunamaz)
            QVERIFY(f.setPermissions({}));
    }
    Ortam o({QStringLiteral("Hayır")});
    QCOMPARE(o.diyaloglar.Sorulanlar().size(), size_t(1));
    QCOMPARE(o.diyaloglar.Sorulanlar()[0].Baslik, kKurtarmaBasligi);
    QVERIFY(!QDir(klasor).exists());
    QVERIFY(!QFile::exists(klasor + QStringLiteral(".lock")));
}

void KurtarmaTesti::canliProgramAdsizKilidiAlinmaz() {
    // A live program still holds its lock, whatever the file now says.
    Program a(buProgramVerisi(), {QStringLiteral("Hayır")});
    const Bilgi b = a.Yerlestir(4, 20, 15);
    QTRY_COMPARE_WITH_TIMEOUT(oku(a.Kurtarma), b.Diyagram, 5000);
    QVERIFY(QFile(a.Klasor() + QStringLiteral(".lock")).resize(0));
    {
        Ortam o;
        QVERIFY(o.diyaloglar.Sorulanlar().empty());
    }
    QCOMPARE(oku(a.Kurtarma), b.Diyagram);
    QVERIFY(a.Kapat());
}

void KurtarmaTesti::kurtarmaDosyasiGecikmeliYazilirKapanistaSilinir() {
    QTemporaryDir gecici;
    Ortam o;
    const QString kurtarma = o.pencere.Oturum()->KurtarmaDosyasi();
    o.yerlestir(4, {20, 15});
    QVERIFY(!QFile::exists(kurtarma));  // not at once: at most one write a second
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kurtarma), 5000);
    QCOMPARE(oku(kurtarma), DiyagramBaytlari(o.durum.Nesneler, o.durum.SurumMetni));

    // Saved work needs no recovery.
    o.diyaloglar.Ekle(gecici.filePath(QStringLiteral("a.zev")));
    o.tus(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(kurtarma), 5000);

    // Cancelling the close keeps the file; closing without saving removes it.
    o.yerlestir(4, {20, 45});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kurtarma), 5000);
    o.diyaloglar.Ekle(QStringLiteral("İptal"));
    QVERIFY(!o.pencere.close());
    QVERIFY(QFile::exists(kurtarma));
    o.diyaloglar.Ekle(QStringLiteral("Hayır"));
    QVERIFY(o.pencere.close());
    QVERIFY(!QFile::exists(kurtarma));
    QVERIFY(!QDir(o.pencere.Oturum()->Klasor()).exists());
}

QTEST_MAIN(KurtarmaTesti)
#include "test_kurtarma.moc"
