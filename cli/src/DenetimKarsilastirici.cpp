// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of `orvanta-cli check`: a run's output against the expected lines as the
// output arrives, with the verdict and reason comparing the whole output would give.
#include "Denetim.h"

namespace orvanta {
namespace {

// How far past the expected output a case may go before it is stopped.
constexpr qint64 kFazlaBayt = 1 << 20;
constexpr long long kFazlaSatir = 1000;
// How much of a line a reason shows.
constexpr qsizetype kGosterilenKarakter = 1000;
// How many of the output's lines from the first differing one are kept for the diff.
constexpr size_t kFarkIcinSatir = 20;

QString alintila(const QByteArray &satir, bool kesik) {
    QString s = QString::fromUtf8(satir);
    if (kesik || s.size() > kGosterilenKarakter)
        s = s.left(kGosterilenKarakter) + QStringLiteral("…");
    return QStringLiteral("«") + s + QStringLiteral("»");
}

}  // namespace

std::vector<QByteArray> DenetimSatirlari(const QByteArray &metin) {
    QByteArray s = metin;
    // Editors on Windows open a UTF-8 file with a byte order mark; it is no part of line 1.
    if (s.startsWith("\xEF\xBB\xBF"))
        s.remove(0, 3);
    s.replace("\r\n", "\n");
    if (s.endsWith('\n'))
        s.chop(1);
    if (s.isEmpty())
        return {};
    const QList<QByteArray> parcalar = s.split('\n');
    return {parcalar.begin(), parcalar.end()};
}

CiktiKarsilastirici::CiktiKarsilastirici(const std::vector<QByteArray> &beklenen) : beklenen_(beklenen) {
    for (const QByteArray &b : beklenen)
        beklenenBayt_ += b.size() + 1;
}

void CiktiKarsilastirici::farkli(long long satir, const QString &neden) {
    if (farkliSatir_ != 0)
        return;
    farkliSatir_ = satir;
    neden_ = neden;
}

void CiktiKarsilastirici::satirBitti(bool sonunda) {
    const bool kesik = simdikiUzunluk_ > simdiki_.size();
    // CR LF ends a line as LF does; an output's last line without LF keeps its CR.
    if (!sonunda && !kesik && simdiki_.endsWith('\r'))
        simdiki_.chop(1);
    if (ilkSatirBos_) {
        ilkSatirBos_ = false;
        if (beklenen_.empty())
            farkli(1, QStringLiteral("fazla çıktı: 1. satır «»"));
        else if (!beklenen_[0].isEmpty())
            farkli(1, QStringLiteral("1. satır farklı: beklenen %1, gelen «»").arg(alintila(beklenen_[0], false)));
        if (farkliSatir_ == 1)
            sonrakiler_.emplace_back();
    }
    const size_t i = size_t(satir_);
    if (i == 0 && !sonunda && !kesik && simdiki_.isEmpty()) {
        ilkSatirBos_ = true;
    } else if (farkliSatir_ == 0) {
        if (i >= beklenen_.size())
            farkli(satir_ + 1,
                   QStringLiteral("fazla çıktı: %1. satır %2").arg(satir_ + 1).arg(alintila(simdiki_, kesik)));
        else if (kesik || simdiki_ != beklenen_[i])
            farkli(satir_ + 1, QStringLiteral("%1. satır farklı: beklenen %2, gelen %3")
                                   .arg(satir_ + 1)
                                   .arg(alintila(beklenen_[i], false), alintila(simdiki_, kesik)));
    }
    if (farkliSatir_ != 0 && satir_ + 1 >= farkliSatir_ && sonrakiler_.size() < kFarkIcinSatir && !ilkSatirBos_)
        sonrakiler_.push_back(kesik ? simdiki_.left(kGosterilenKarakter) + "\xE2\x80\xA6" : simdiki_);
    ++satir_;
    simdiki_.clear();
    simdikiUzunluk_ = 0;
}

bool CiktiKarsilastirici::Ekle(const QByteArray &parca) {
    gelenBayt_ += parca.size();
    qsizetype bas = 0;
    while (bas < parca.size()) {
        const qsizetype son = parca.indexOf('\n', bas);
        const qsizetype bitis = son < 0 ? parca.size() : son;
        // Only what the comparison and the reason can use is kept of a line.
        if (farkliSatir_ == 0 || sonrakiler_.size() < kFarkIcinSatir) {
            const size_t i = size_t(satir_);
            const qsizetype sinir = farkliSatir_ != 0
                                        ? kGosterilenKarakter
                                        : (i < beklenen_.size() ? beklenen_[i].size() : 0) + 4 * kGosterilenKarakter;
            const qsizetype yer = std::max<qsizetype>(0, sinir - simdiki_.size());
            simdiki_.append(parca.constData() + bas, std::min(bitis - bas, yer));
        }
        simdikiUzunluk_ += bitis - bas;
        if (son < 0)
            break;
        satirBitti(false);
        bas = son + 1;
    }
    return gelenBayt_ <= beklenenBayt_ + kFazlaBayt && satir_ <= (long long)(beklenen_.size()) + kFazlaSatir;
}

void CiktiKarsilastirici::Bitir() {
    if (simdikiUzunluk_ > 0)
        satirBitti(true);
    if (ilkSatirBos_) {
        // An output of one empty line counts as none.
        ilkSatirBos_ = false;
        satir_ = 0;
    }
    if (satir_ < (long long)(beklenen_.size()))
        farkli(satir_ + 1, QStringLiteral("çıktı eksik: %1. satır %2 bekleniyordu")
                               .arg(satir_ + 1)
                               .arg(alintila(beklenen_[size_t(satir_)], false)));
}

QString CiktiKarsilastirici::Fark() const {
    return farkliSatir_ == 0 ? QString() : BirlesikFark(beklenen_, sonrakiler_, size_t(farkliSatir_ - 1));
}

}  // namespace orvanta
