// SPDX-License-Identifier: GPL-3.0-or-later
#include "HataNedenleri.h"

#include "interpreter/Degiskenler.h"
#include "model/Metin.h"

#include <utility>

namespace orvanta {
namespace {

// An evaluation again, with no log line, that keeps the first cause it meets.
class SessizDeneme {
public:
    // Takes the log writer out of the context and points its cause slot at this object's own text,
    // so whatever is evaluated while the object lives logs nothing and reports here.
    explicit SessizDeneme(DilBaglami &b)
        : b_(b), yazici_(std::exchange(b.mesajYaz, {})), onceki_(std::exchange(b.neden, &neden)) {}
    // Puts back the previous slot rather than null, so one attempt may run inside another as long
    // as they end in reverse order.
    ~SessizDeneme() {
        b_.mesajYaz = std::move(yazici_);
        b_.neden = onceki_;
    }
    // A copy would restore the context twice, the second time with a writer already moved away.
    SessizDeneme(const SessizDeneme &) = delete;
    SessizDeneme &operator=(const SessizDeneme &) = delete;

    // Null means no cause yet. NedenYaz writes only while it is null, so a failing operand's cause
    // is kept over that of the operator above it.
    QString neden;

private:
    DilBaglami &b_;
    MesajYazici yazici_;
    QString *onceki_;
};

// The cause when node kok gives no number; a null text when it gives one.
QString sayiDegilse(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, int32_t kok, const QString &yer,
                    const QString &ne) {
    // Must come before f[kok] is touched: a negative root stands for an empty part and has no
    // node.
    if (kok < 0)
        return neden::Bos(yer, ne);
    // A "(" that nothing closes makes the pieces around it fail too: it is the cause.
    const QString metin = ParcaMetni(f, f[kok].yer);
    qsizetype acilis = 0;
    if (!KapanmayanParantezler(metin, acilis).empty())
        return neden::Kapanmamis(metin);
    Sonuc s;
    QString bulunan;
    {
        // The scope ends the quiet attempt, so its text is moved out before the destructor runs.
        SessizDeneme deneme(baglam);
        s = IfadeDegeri(baglam, y, f, kok, baglam.etkinCagri);
        bulunan = std::move(deneme.neden);
    }
    if (s.tur == SonucTuru::Sayi)
        return {};
    if (!bulunan.isNull())
        return bulunan;
    // Reached only without a recorded cause, so the kind of result has to choose the text.
    switch (s.tur) {
    case SonucTuru::Bos: return neden::Bos(yer, ne);
    case SonucTuru::Okunmaz: return neden::Okunmaz(metin);
    default: return neden::Hesaplanamadi(metin);
    }
}

}  // namespace

QString ParcaMetni(const SekilFormu &f, const Yer &yer) {
    // The sum is made in qsizetype, and sliced needs a range inside the text: with 5 characters,
    // start 3 and length 2 pass, length 3 gives an empty text.
    if (yer.bas < 0 || yer.uzunluk < 0 || qsizetype(yer.bas) + yer.uzunluk > f.metin.size())
        return {};
    return BosluklariKirp(QStringView(f.metin).sliced(yer.bas, yer.uzunluk)).toString();
}

QString IfadeNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, int32_t kok, const QString &yer,
                    const QString &ne) {
    QString bulunan = sayiDegilse(baglam, y, f, kok, yer, ne);
    // Null means the second evaluation did give a number. f[kok] is valid here, since a negative
    // kok has already returned a non-null text.
    return bulunan.isNull() ? neden::Hesaplanamadi(ParcaMetni(f, f[kok].yer)) : bulunan;
}

QString YazmaNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, const AdFormu &ad) {
    SessizDeneme deneme(baglam);
    const Anahtar a = AnahtarBul(baglam, y, f, ad, baglam.etkinCagri);
    // A cause found while the name's index was evaluated says more than the general texts below.
    if (!deneme.neden.isNull())
        return deneme.neden;
    // One entry is left out of the count, so a table of kEnCokDegisken entries still passes and
    // one more is full.
    if (a.durum == AdDurumu::Gecerli && qsizetype(baglam.durum.Degiskenler.size()) - 1 >= kEnCokDegisken)
        return QStringLiteral("en çok %1 değişken olabilir").arg(kEnCokDegisken);
    return neden::Hesaplanamadi(ad.metin);
}

QString OkumaNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, const AdFormu &ad) {
    SessizDeneme deneme(baglam);
    const Anahtar a = AnahtarBul(baglam, y, f, ad, baglam.etkinCagri);
    if (!deneme.neden.isNull())
        return deneme.neden;
    if (a.durum != AdDurumu::Gecerli)
        return neden::Hesaplanamadi(ad.metin);
    return YuvaNedeni(baglam.durum.Degiskenler, a.metin, YuvaBul(baglam, y, a));
}

QString KosulNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f) {
    // Without a comparison the condition is a single operand, so there are no two sides to
    // evaluate.
    if (f.karsilastirma < 0)
        return f.kosulSayisal ? neden::Hesaplanamadi(f.metin) : OkumaNedeni(baglam, y, f, f.kosulAdi);
    const QString kosul = BosluklariKirp(f.metin).toString();
    const QString yan = QStringLiteral("karşılaştırmanın bir yanı");
    // The right side first, as the run evaluates them.
    for (const int32_t kok : {f.kosulSag, f.kosulSol})
        if (QString bulunan = sayiDegilse(baglam, y, f, kok, kosul, yan); !bulunan.isNull())
            return bulunan;
    return neden::Hesaplanamadi(kosul);
}

}  // namespace orvanta
