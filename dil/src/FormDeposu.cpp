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
    Kova *kova = nullptr;
    for (Kova &k : kovalar_)
        if (k.tip == tip && k.ayrac == ayrac)
            kova = &k;
    if (!kova)
        kova = &kovalar_.emplace_back(Kova{tip, ayrac.toString(), {}});
    if (const auto bulunan = kova->formlar.constFind(metin); bulunan != kova->formlar.cend())
        return *bulunan;
    if (formSayisi_ >= kEnCokForm) {
        for (Kova &k : kovalar_)
            k.formlar.clear();
        formSayisi_ = 0;
    }
    auto form = std::make_shared<const SekilFormu>(Oku(tip, metin, ayrac, *this));
    // A deep copy of the key: the text may be a piece of a longer one that does not outlive
    // the call.
    kova->formlar.insert(QString(metin.constData(), metin.size()), form);
    ++formSayisi_;
    return form;
}

}  // namespace orvanta
