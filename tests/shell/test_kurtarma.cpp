// Crash recovery and the per-instance session files. The crash is a SIGKILL of the window
// program (with scripted dialogs, see orvanta_betikli.cpp) after edits made by real events;
// the questions at start-up are also tried in this process on sessions made by hand.
#include "AnaPencereOrtami.h"
#include "SekilKur.h"
#include "model/Dosya.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

using namespace orvanta;

namespace {

const QString kKurtarmaBasligi = QStringLiteral("Kurtarma");
const QString kKurtarmaSorusu =
    QStringLiteral("Beklenmedik biçimde kapanan bir oturumdan kaydedilmemiş bir çalışma bulundu.\r\nAçılsın mı?");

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

private:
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

QByteArray ikiSekil() {
    Nesneler n{SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Islem, 10, 40, "a=1"), Nesne{}};
    return DiyagramBaytlari(n, SurumMetniOlustur());
}

}  // namespace

class KurtarmaTesti : public QObject {
    Q_OBJECT

private slots:
    void init() { QDir(OturumDosyalari::VarsayilanKok()).removeRecursively(); }

    void oldurulenProgramKurtarilir();
    void hayirKurtarmaDosyasiniSiler();
    void ikiProgramIkiOturum();
    void okunamayanKurtarmaSilinir();
    void yanitsizKapananSoruYenidenSorulur();
    void canliOturumaDokunulmaz();
    void yazilamayanVeriKlasoru();
    void komutSatirindakiDosyaSorudanSonra();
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
    QCOMPARE(acilis.Gunluk, QStringLiteral(">> Orvanta v.9.3.1\r\n>> Kurtarılan çalışma yüklendi\r\n"));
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

void KurtarmaTesti::komutSatirindakiDosyaSorudanSonra() {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("ornek.zev"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTA_TEST_DATA "/model/ornek.zev"), yol));
    terkedilmisOturum(ikiSekil());
    // Yes to the recovery, then the recovered work is asked about before the file replaces
    // it: No.
    Ortam o({QStringLiteral("Evet"), QStringLiteral("Hayır")}, {yol});
    const auto &s = o.diyaloglar.Sorulanlar();
    QCOMPARE(s.size(), size_t(2));
    QCOMPARE(s[0].Baslik, kKurtarmaBasligi);
    QCOMPARE(s[0].Metin, kKurtarmaSorusu);
    QCOMPARE(s[0].Oneri, QStringLiteral("Evet"));
    QCOMPARE(s[1].Baslik, QStringLiteral("Kaydedilmemiş Değişiklikler"));
    QCOMPARE(o.pencere.Gunluk()->Metin(), QStringLiteral(">> Orvanta v.9.3.1\r\n>> Açılan Dosya : ") + yol +
                                              QStringLiteral("\r\n>> Kurtarılan çalışma yüklendi\r\n"));
    QVERIFY(!o.durum.KaydedilmemisDegisiklik);

    // Cancel keeps the recovered diagram and opens nothing.
    terkedilmisOturum(ikiSekil());
    Ortam iptal({QStringLiteral("Evet"), QStringLiteral("İptal")}, {yol});
    QCOMPARE(DiyagramBaytlari(iptal.durum.Nesneler, iptal.durum.SurumMetni), ikiSekil());
    QVERIFY(iptal.durum.KaydedilmemisDegisiklik);
    QVERIFY(iptal.durum.DosyaAdi.isEmpty());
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
