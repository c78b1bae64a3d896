// SPDX-License-Identifier: GPL-3.0-or-later
// The window's writers on a real full disk: the save, the picture, the clear's snapshot and the
// recovery copy, each with a small and a large diagram. Run by dolu_disk_pencere.sh with
// ORVANTA_DOLU_DISK naming a small tmpfs of the test's own and XDG_DATA_HOME on it, so that the
// session files lie on the full disk too.
#include "AnaPencereOrtami.h"
#include "SekilKur.h"
#include "model/Dosya.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTest>
#include <optional>

using namespace orvanta;

namespace {

const QString kAcilmadi = QStringLiteral("Dosya açılmadı!");
const QString kKaydedildi = QStringLiteral("dosyasına kaydedildi");

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool yaz(const QString &yol, const QByteArray &b) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.flush();
}

QStringList girdiler(const QString &klasor) {
    return QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A chain of shapes on a grid.
Nesneler diyagram(int sekiller, const QString &metin) {
    Nesneler d;
    DiyagramiBosalt(d);
    for (int i = 0; i < sekiller; ++i)
        SekilEkle(d, SekilKur(i == 0 || i == sekiller - 1 ? BaslaDur : Islem, 10 + 120 * (i % 40), 10 + 60 * (i / 40),
                              i == 0 ? QStringLiteral("BAŞLA") : metin, i + 1 < sekiller ? i + 1 : -1));
    return d;
}

}  // namespace

class DoluDiskPencereTesti : public QObject {
    Q_OBJECT

    QString disk_;
    qint64 bos_ = 0;
    std::optional<Ortam> o_;

    QString dolgu() const { return disk_ + QStringLiteral("/.dolgu"); }
    qint64 bosBayt() const { return QStorageInfo(disk_).bytesAvailable(); }

    // Fills the disk so that at most bos_ KiB stay free.
    bool doldur() {
        QFile f(dolgu());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray blok(4096, '\0');
        while (f.write(blok) == blok.size()) {
        }
        return f.resize(std::max<qint64>(0, f.size() - bos_ * 1024)) && bosBayt() <= bos_ * 1024;
    }
    void bosalt() { QFile::remove(dolgu()); }

    // The new diagram, larger than what is left free.
    Nesneler yeniDiyagram() {
        const int sekiller = bos_ == 0 ? 3 : 1000;
        return diyagram(sekiller, QStringLiteral("yeni=%1").arg(sekiller));
    }

private slots:
    void initTestCase() {
        disk_ = qEnvironmentVariable("ORVANTA_DOLU_DISK");
        QVERIFY2(!disk_.isEmpty(), "ORVANTA_DOLU_DISK yok: dolu_disk_pencere.sh ile çalıştırılır");
    }
    void cleanup() {
        o_.reset();
        bosalt();
    }

    void kaydet_data() { satirlar(); }
    void kaydet();
    void resim_data() { satirlar(); }
    void resim();
    void temizle_data() { satirlar(); }
    void temizle();
    void kurtarma_data() { satirlar(); }
    void kurtarma();

private:
    void dosyaYaz(Qt::Key tus, const QString &ad);

    // A few shapes on a disk without a free block, and a thousand shapes with 24 KiB free, so
    // that the first blocks fit and the rest do not.
    static void satirlar() {
        QTest::addColumn<int>("bosKib");
        QTest::newRow("küçük") << 0;
        QTest::newRow("büyük") << 24;
    }
};

// A file the window writes where the student points it: Ctrl+S the diagram, Ctrl+X its
// picture. The dialog is answered with the path and Yes to the overwrite question.
void DoluDiskPencereTesti::dosyaYaz(Qt::Key tus, const QString &ad) {
    QFETCH(int, bosKib);
    bos_ = bosKib;
    const QString klasor = disk_ + QStringLiteral("/kayit");
    QVERIFY(QDir().mkpath(klasor));
    const QString hedef = klasor + u'/' + ad;
    const QByteArray eski = DiyagramBaytlari(diyagram(4, QStringLiteral("eski=1")), SurumMetniOlustur());
    QVERIFY(yaz(hedef, eski));

    o_.emplace(QStringList{hedef, QStringLiteral("Evet")});
    Ortam &o = *o_;
    o.durum.Nesneler = yeniDiyagram();
    o.durum.KaydedilmemisDegisiklik = true;
    o.pencere.HepsiniTekrarCiz();
    const QStringList once = girdiler(klasor);
    QVERIFY(doldur());
    const qint64 bos = bosBayt();
    o.tus(tus, Qt::ControlModifier);
    QCOMPARE(o.soruSayisi(QStringLiteral("Kaydet")), 1);
    QCOMPARE(o.diyaloglar.KalanYanit(), size_t(0));
    const QString gunluk = o.pencere.Gunluk()->Metin();
    QVERIFY2(gunluk.contains(kAcilmadi), qPrintable(gunluk));
    QVERIFY2(!gunluk.contains(kKaydedildi), qPrintable(gunluk));
    QCOMPARE(oku(hedef), eski);
    QCOMPARE(girdiler(klasor), once);
    QVERIFY(o.durum.KaydedilmemisDegisiklik);

    // With room the same command goes through, and writes more than was free.
    bosalt();
    o.diyaloglar.Ekle(hedef);
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    o.tus(tus, Qt::ControlModifier);
    QCOMPARE(o.pencere.Gunluk()->Metin().count(kKaydedildi), 1);
    QVERIFY(QFileInfo(hedef).size() > bos);
}

void DoluDiskPencereTesti::kaydet() {
    dosyaYaz(Qt::Key_S, QStringLiteral("odev.zev"));
    if (QTest::currentTestFailed())
        return;
    // The diagram counts as saved only once it is.
    QVERIFY(!o_->durum.KaydedilmemisDegisiklik);
    QCOMPARE(oku(disk_ + QStringLiteral("/kayit/odev.zev")),
             DiyagramBaytlari(o_->durum.Nesneler, o_->durum.SurumMetni));
}

void DoluDiskPencereTesti::resim() { dosyaYaz(Qt::Key_X, QStringLiteral("odev.emf")); }

void DoluDiskPencereTesti::temizle() {
    QFETCH(int, bosKib);
    bos_ = bosKib;
    Ortam o;
    const QString anlik = o.pencere.Oturum()->GeriAlmaDosyasi();
    QVERIFY2(anlik.startsWith(disk_), qPrintable(anlik));
    const QByteArray eski = DiyagramBaytlari(diyagram(4, QStringLiteral("eski=1")), SurumMetniOlustur());
    QVERIFY(yaz(anlik, eski));
    const Nesneler yeni = yeniDiyagram();
    o.durum.Nesneler = yeni;
    o.pencere.HepsiniTekrarCiz();
    const QString klasor = QFileInfo(anlik).path();
    const QStringList once = girdiler(klasor);
    QVERIFY(doldur());
    const qint64 bos = bosBayt();
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    o.tus(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(o.soruSayisi(QStringLiteral("EvetHayir")), 1);
    // Without its snapshot the clear could not be undone: the diagram stays.
    const QString gunluk = o.pencere.Gunluk()->Metin();
    QVERIFY2(gunluk.contains(kAcilmadi), qPrintable(gunluk));
    QVERIFY2(!gunluk.contains(QStringLiteral("temizlendi")), qPrintable(gunluk));
    QCOMPARE(o.durum.Nesneler, yeni);
    QCOMPARE(oku(anlik), eski);
    QCOMPARE(girdiler(klasor), once);

    bosalt();
    o.diyaloglar.Ekle(QStringLiteral("Evet"));
    o.tus(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(SekilSayisi(o.durum.Nesneler), 0);
    QCOMPARE(oku(anlik), DiyagramBaytlari(yeni, o.durum.SurumMetni));
    QVERIFY(QFileInfo(anlik).size() > bos);
}

void DoluDiskPencereTesti::kurtarma() {
    QFETCH(int, bosKib);
    bos_ = bosKib;
    Ortam o;
    OturumDosyalari &oturum = *o.pencere.Oturum();
    const QString kopya = oturum.KurtarmaDosyasi();
    QVERIFY2(kopya.startsWith(disk_), qPrintable(kopya));
    QVERIFY(oturum.KurtarmaYaz(diyagram(4, QStringLiteral("eski=1")), SurumMetniOlustur()));
    const QByteArray eski = oku(kopya);
    const QString klasor = QFileInfo(kopya).path();
    const QStringList once = girdiler(klasor);
    QVERIFY(doldur());
    const qint64 bos = bosBayt();
    const Nesneler yeni = yeniDiyagram();
    QVERIFY(!oturum.KurtarmaYaz(yeni, SurumMetniOlustur()));
    QCOMPARE(oku(kopya), eski);
    QCOMPARE(girdiler(klasor), once);

    bosalt();
    QVERIFY(oturum.KurtarmaYaz(yeni, SurumMetniOlustur()));
    QVERIFY(QFileInfo(kopya).size() > bos);
}

QTEST_MAIN(DoluDiskPencereTesti)
#include "dolu_disk_pencere.moc"
