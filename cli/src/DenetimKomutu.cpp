#include "DenetimKomutu.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <memory>
#include <vector>

namespace orvanta {
namespace {

constexpr int kHepsiGecti = 0;
constexpr int kBasarisizVar = 1;
constexpr int kKullanim = 2;

// The exit statuses of `orvanta-cli run`.
constexpr int kRunNormal = 0, kRunNesneHatasi = 1, kRunOkunamadi = 2, kRunAdimlar = 3, kRunGirdi = 4;

struct Durum {
    QString ad;
    QByteArray girdi;
    QStringList beklenen;
};

struct Sonuc {
    bool gecti = false;
    QString neden;
};

struct Is {
    int diyagram;
    int durum;
};

int kullanimHatasi(QTextStream &hata, const QString &neden) {
    hata << "orvanta-cli: " << neden << '\n'
         << "orvanta-cli: kullanım: orvanta-cli check --cases KLASÖR [--max-steps N] [--timeout S] DOSYA.zev...\n";
    hata.flush();
    return kKullanim;
}

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lines of a text with LF or CR LF ends; a last line end adds no empty line.
QStringList satirlar(const QByteArray &metin) {
    QString s = QString::fromUtf8(metin);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (s.endsWith(u'\n'))
        s.chop(1);
    if (s.isEmpty())
        return {};
    return s.split(u'\n');
}

QString alintila(const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); }

Sonuc degerlendir(int cikisKodu, const QByteArray &cikti, const QByteArray &hataAkisi, const Durum &d) {
    switch (cikisKodu) {
    case kRunNormal: break;
    case kRunNesneHatasi: return {false, QStringLiteral("bir şekilde hata oluştu")};
    case kRunAdimlar: return {false, QStringLiteral("adım sınırı aşıldı (sonsuz döngü olabilir)")};
    case kRunGirdi: return {false, QStringLiteral("verilen girdiden fazlası istendi")};
    case kRunOkunamadi:
        if (hataAkisi.contains(QStringLiteral("Dosya açılamadı!").toUtf8()))
            return {false, QStringLiteral("dosya okunamadı")};
        return {false, QStringLiteral("başlangıç şekli yok")};
    default: return {false, QStringLiteral("çalışma beklenmedik biçimde bitti (%1)").arg(cikisKodu)};
    }
    const QStringList gelen = satirlar(cikti);
    for (qsizetype i = 0; i < std::max(gelen.size(), d.beklenen.size()); ++i) {
        if (i >= gelen.size())
            return {false,
                    QStringLiteral("çıktı eksik: %1. satır %2 bekleniyordu").arg(i + 1).arg(alintila(d.beklenen[i]))};
        if (i >= d.beklenen.size())
            return {false, QStringLiteral("fazla çıktı: %1. satır %2").arg(i + 1).arg(alintila(gelen[i]))};
        if (gelen[i] != d.beklenen[i])
            return {false, QStringLiteral("%1. satır farklı: beklenen %2, gelen %3")
                               .arg(i + 1)
                               .arg(alintila(d.beklenen[i]), alintila(gelen[i]))};
    }
    return {true, {}};
}

}  // namespace

int DenetimKomutu(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata) {
    QString klasor;
    long long adimSiniri = 100000;
    double zamanSiniri = 10;
    QStringList diyagramlar;
    for (int i = 1; i < argumanlar.size(); ++i) {
        const QString &a = argumanlar[i];
        const auto deger = [&]() -> std::optional<QString> {
            if (++i == argumanlar.size())
                return std::nullopt;
            return argumanlar[i];
        };
        if (a == QStringLiteral("--cases")) {
            const auto d = deger();
            if (!d)
                return kullanimHatasi(hata, QStringLiteral("--cases bir klasör bekler"));
            klasor = *d;
        } else if (a == QStringLiteral("--max-steps")) {
            const auto d = deger();
            bool sayi = false;
            adimSiniri = d ? d->toLongLong(&sayi) : -1;
            if (!sayi || adimSiniri < 0)
                return kullanimHatasi(hata, QStringLiteral("--max-steps 0 ya da daha büyük bir tamsayı olmalı"));
        } else if (a == QStringLiteral("--timeout")) {
            const auto d = deger();
            bool sayi = false;
            zamanSiniri = d ? d->toDouble(&sayi) : -1;
            if (!sayi || !(zamanSiniri > 0) || zamanSiniri > 86400)
                return kullanimHatasi(hata, QStringLiteral("--timeout 0'dan büyük bir saniye sayısı olmalı"));
        } else if (a.startsWith(QStringLiteral("--"))) {
            return kullanimHatasi(hata, QStringLiteral("bilinmeyen seçenek: ") + a);
        } else {
            diyagramlar << a;
        }
    }
    if (klasor.isEmpty())
        return kullanimHatasi(hata, QStringLiteral("--cases KLASÖR gerekli"));
    if (diyagramlar.isEmpty())
        return kullanimHatasi(hata, QStringLiteral("en az bir diyagram dosyası gerekli"));
    const QDir dizin(klasor);
    if (!dizin.exists())
        return kullanimHatasi(hata, QStringLiteral("klasör bulunamadı: ") + klasor);

    // Cases are pairs NAME.in and NAME.out, taken in name order.
    QMap<QString, int> eslesme;  // bit 1: .in, bit 2: .out
    for (const QFileInfo &f : dizin.entryInfoList(QDir::Files)) {
        if (f.suffix() == QStringLiteral("in"))
            eslesme[f.completeBaseName()] |= 1;
        else if (f.suffix() == QStringLiteral("out"))
            eslesme[f.completeBaseName()] |= 2;
    }
    std::vector<Durum> durumlar;
    for (auto it = eslesme.cbegin(); it != eslesme.cend(); ++it) {
        if (it.value() != 3)
            return kullanimHatasi(hata,
                                  QStringLiteral("%1 için %2 dosyası yok")
                                      .arg(it.key(), it.value() == 1 ? QStringLiteral(".out") : QStringLiteral(".in")));
        durumlar.push_back({it.key(), oku(dizin.filePath(it.key() + QStringLiteral(".in"))),
                            satirlar(oku(dizin.filePath(it.key() + QStringLiteral(".out"))))});
    }
    if (durumlar.empty())
        return kullanimHatasi(hata, QStringLiteral("klasörde hiç durum yok (AD.in ve AD.out): ") + klasor);

    // Every case runs in a process of its own, as many at a time as there are cores, so a
    // diagram that never ends costs its time limit and nothing more.
    std::vector<Is> isler;
    for (int d = 0; d < int(diyagramlar.size()); ++d)
        for (int k = 0; k < int(durumlar.size()); ++k)
            isler.push_back({d, k});
    std::vector<std::vector<Sonuc>> sonuclar(size_t(diyagramlar.size()), std::vector<Sonuc>(durumlar.size()));
    const QString program = QCoreApplication::applicationFilePath();
    const int esZamanli = std::max(1, QThread::idealThreadCount());
    size_t siradaki = 0;
    int suren = 0;
    QEventLoop dongu;

    std::function<void()> baslat = [&] {
        while (suren < esZamanli && siradaki < isler.size()) {
            const Is is = isler[siradaki++];
            auto *surec = new QProcess(&dongu);
            auto *zaman = new QTimer(surec);
            auto zamanAsimi = std::make_shared<bool>(false);
            zaman->setSingleShot(true);
            QObject::connect(zaman, &QTimer::timeout, surec, [surec, zamanAsimi] {
                *zamanAsimi = true;
                surec->kill();
            });
            const auto bitti = [&, surec, is, zamanAsimi](bool basladi) {
                Sonuc &s = sonuclar[size_t(is.diyagram)][size_t(is.durum)];
                if (!basladi)
                    s = {false, QStringLiteral("çalıştırılamadı")};
                else if (*zamanAsimi)
                    s = {false, QStringLiteral("zaman sınırı aşıldı (%1 sn)").arg(QLocale().toString(zamanSiniri))};
                else if (surec->exitStatus() != QProcess::NormalExit)
                    s = {false, QStringLiteral("çalışma çöktü")};
                else
                    s = degerlendir(surec->exitCode(), surec->readAllStandardOutput(), surec->readAllStandardError(),
                                    durumlar[size_t(is.durum)]);
                surec->deleteLater();
                --suren;
                if (siradaki < isler.size())
                    baslat();
                else if (suren == 0)
                    dongu.quit();
            };
            QObject::connect(surec, &QProcess::finished, surec, [bitti] { bitti(true); });
            QObject::connect(surec, &QProcess::errorOccurred, surec, [surec, bitti](QProcess::ProcessError hataTuru) {
                if (hataTuru == QProcess::FailedToStart)
                    bitti(false);
                (void)surec;
            });
            ++suren;
            surec->start(program, {QStringLiteral("run"), diyagramlar[is.diyagram], QStringLiteral("--max-steps"),
                                   QString::number(adimSiniri)});
            surec->write(durumlar[size_t(is.durum)].girdi);
            surec->closeWriteChannel();
            zaman->start(int(zamanSiniri * 1000));
        }
    };
    baslat();
    if (suren > 0)
        dongu.exec();

    int gecenDurum = 0;
    int tamDiyagram = 0;
    for (int d = 0; d < int(diyagramlar.size()); ++d) {
        int gecen = 0;
        const Sonuc *ilkHata = nullptr;
        int ilkHataDurumu = -1;
        for (int k = 0; k < int(durumlar.size()); ++k) {
            const Sonuc &s = sonuclar[size_t(d)][size_t(k)];
            if (s.gecti) {
                ++gecen;
            } else if (!ilkHata) {
                ilkHata = &s;
                ilkHataDurumu = k;
            }
        }
        gecenDurum += gecen;
        cikti << diyagramlar[d] << ": " << gecen << '/' << durumlar.size() << " durum geçti";
        if (ilkHata)
            cikti << "; ilk başarısız: " << durumlar[size_t(ilkHataDurumu)].ad << " (" << ilkHata->neden << ')';
        else
            ++tamDiyagram;
        cikti << '\n';
    }
    cikti << "Toplam: " << tamDiyagram << '/' << diyagramlar.size() << " diyagram tüm durumları geçti, " << gecenDurum
          << '/' << diyagramlar.size() * qsizetype(durumlar.size()) << " durum geçti\n";
    cikti.flush();
    return tamDiyagram == int(diyagramlar.size()) ? kHepsiGecti : kBasarisizVar;
}

}  // namespace orvanta
