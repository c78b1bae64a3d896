#include "dil/FormDeposu.h"

namespace orvanta {

EsitParcalari EsittenBol(QStringView metin) {
    EsitParcalari p;
    p.esit = metin.indexOf(u'=');
    if (p.esit < 0)
        return p;
    p.var = true;
    const qsizetype ikinci = metin.indexOf(u'=', p.esit + 1);
    p.ad = metin.left(p.esit);
    p.ifadeBas = p.esit + 1;
    p.ifade = metin.sliced(p.ifadeBas, (ikinci < 0 ? metin.size() : ikinci) - p.ifadeBas);
    return p;
}

int32_t FormDeposu::AdKimligi(const QString &ad) {
    const auto bulunan = adKimlikleri_.constFind(ad);
    if (bulunan != adKimlikleri_.cend())
        return *bulunan;
    const int32_t kimlik = int32_t(adlar_.size());
    adlar_.push_back(ad);
    adKimlikleri_.insert(ad, kimlik);
    return kimlik;
}

std::shared_ptr<const SekilFormu> FormDeposu::Form(int32_t tip, const QString &metin, QStringView ayrac) {
    // The key: kind, separator and text; a separator is one character in every locale Qt has,
    // but any length keeps the keys apart.
    QString anahtar;
    anahtar.reserve(metin.size() + ayrac.size() + 3);
    anahtar += QChar(char16_t(tip + 8));
    anahtar += QChar(char16_t(ayrac.size()));
    anahtar += ayrac;
    anahtar += metin;
    if (const auto bulunan = formlar_.constFind(anahtar); bulunan != formlar_.cend())
        return *bulunan;
    if (formlar_.size() >= kEnCokForm)
        formlar_.clear();
    auto form = std::make_shared<const SekilFormu>(Oku(tip, metin, ayrac, *this));
    formlar_.insert(anahtar, form);
    return form;
}

}  // namespace orvanta
