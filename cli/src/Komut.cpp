/*
 * Gives the commands their shared handling of options, error messages, input protection and shape
 * descriptions. A command builds KomutSecenekleri, adds its options and calls Oku() before reading
 * any value. An empty result means go on; otherwise the text is already printed and the result is
 * the exit status.
 */
#include "Komut.h"

#include <QFileInfo>

namespace orvanta {

// Keeps a reference to the context, which must outlive this object.
KomutSecenekleri::KomutSecenekleri(const KomutBaglami &b)
    : b_(b), satir_(QStringLiteral("orvanta-cli ") + b.komut.kullanim, b.komut.aciklama) {}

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
    hata << "orvanta-cli: " << metin << '\n';
    hata.flush();
}

MesajYazici HataAkisinaYaz(QTextStream &hata) {
    // The stream is captured by reference and must outlive the returned writer.
    return [&hata](const QString &m) { hata << ">> " << m << '\n'; };
}

std::optional<long long> AdimSiniriOku(const QString &metin) {
    bool sayi = false;
    const long long n = metin.toLongLong(&sayi);
    if (!sayi || n < 0)
        return std::nullopt;
    return n;
}

bool DosyalardanBiri(const QString &yol, const QStringList &dosyalar) {
    // canonicalFilePath() resolves links and relative parts, so two spellings of one file match.
    // It is empty for a file that does not exist, and a new output cannot replace an input.
    const QString hedef = QFileInfo(yol).canonicalFilePath();
    if (hedef.isEmpty())
        return false;
    for (const QString &d : dosyalar)
        if (QFileInfo(d).canonicalFilePath() == hedef)
            return true;
    return false;
}

QString NesneTanimi(const Nesneler &nesneler, int indeks) {
    const bool var = indeks >= 0 && indeks < SekilSayisi(nesneler);
    // Stands in for an index out of range, so the description never reads outside the diagram.
    const Nesne bos;
    const Nesne &n = var ? nesneler[size_t(indeks)] : bos;
    QString metin = n.Icerik;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral(" ;- "));
    return QStringLiteral("nesne %1 (%2) «%3»").arg(indeks).arg(SekilTipiAdi(n.Tip), metin);
}

}  // namespace orvanta
