// SPDX-License-Identifier: GPL-3.0-or-later
#include "dil/FormDeposu.h"
#include "dil/Islecler.h"

namespace orvanta {

// Splits text at "=" and keeps a store that numbers names and shares parsed forms, so a text is
// parsed once while its form stays stored. AdKimligi and Form scan a short list until it outgrows
// kDogrusal, then use an index; an empty index means scanning still applies. Form passes the store
// to OkuIcine, which takes name ids from AdKimligi.
EsitParcalari EsittenBol(QStringView metin) {
    EsitParcalari p;
    p.esit = KarakterYeri(metin, u'=');
    if (p.esit < 0)
        return p;
    p.var = true;
    const qsizetype ikinci = KarakterYeri(metin, u'=', p.esit + 1);
    p.ad = metin.left(p.esit);
    p.ifadeBas = p.esit + 1;
    // A second "=" ends the expression: "a=b=c" gives ad "a", ifadeBas 2 and ifade "b".
    p.ifade = metin.sliced(p.ifadeBas, (ikinci < 0 ? metin.size() : ikinci) - p.ifadeBas);
    return p;
}

int32_t FormDeposu::AdKimligi(QStringView ad) {
    if (adKimlikleri_.isEmpty()) {
        for (size_t i = 0; i < adlar_.size(); ++i)
            if (QStringView(adlar_[i]) == ad)
                return int32_t(i);
    } else if (const auto bulunan = adKimlikleri_.constFind(ad); bulunan != adKimlikleri_.cend()) {
        return *bulunan;
    }
    const int32_t kimlik = int32_t(adlar_.size());
    if (adlar_.empty())
        adlar_.reserve(kDogrusal);
    adlar_.push_back(ad.toString());
    if (!adKimlikleri_.isEmpty()) {
        // The key views the stored copy, since the caller's text may not outlive the call.
        adKimlikleri_.insert(QStringView(adlar_.back()), kimlik);
    } else if (adlar_.size() > kDogrusal) {
        for (size_t i = 0; i < adlar_.size(); ++i)
            adKimlikleri_.insert(QStringView(adlar_[i]), int32_t(i));
    }
    return kimlik;
}

std::shared_ptr<const SekilFormu> FormDeposu::Form(int32_t tip, const QString &metin, QStringView ayrac) {
    int32_t a = 0;
    while (size_t(a) < ayraclar_.size() && QStringView(ayraclar_[size_t(a)]) != ayrac)
        ++a;
    if (size_t(a) == ayraclar_.size())
        ayraclar_.push_back(ayrac.toString());
    if (formDizini_.isEmpty()) {
        for (const Kayit &k : formlar_)
            if (k.tip == tip && k.ayrac == a && k.form->metin == metin)
                return k.form;
    } else if (const auto bulunan = formDizini_.constFind(Anahtar{tip, a, metin}); bulunan != formDizini_.cend()) {
        return formlar_[size_t(*bulunan)].form;
    }
    // A full store is emptied whole; callers' shared pointers keep their forms alive, and adlar_
    // stays, so the name ids inside them remain valid.
    if (qsizetype(formlar_.size()) >= kEnCokForm) {
        formlar_.clear();
        formDizini_.clear();
    }
    if (formlar_.empty())
        formlar_.reserve(kDogrusal);
    std::shared_ptr<SekilFormu> form = std::make_shared<SekilFormu>();
    OkuIcine(*form, tip, metin, ayrac, *this);
    formlar_.push_back(Kayit{tip, a, std::move(form)});
    const auto dizine = [this](size_t i) {
        const Kayit &k = formlar_[i];
        formDizini_.insert(Anahtar{k.tip, k.ayrac, k.form->metin}, int32_t(i));
    };
    if (!formDizini_.isEmpty()) {
        dizine(formlar_.size() - 1);
    } else if (formlar_.size() > kDogrusal) {
        // Index the earlier forms too, because later lookups no longer scan the list.
        for (size_t i = 0; i < formlar_.size(); ++i)
            dizine(i);
    }
    return formlar_.back().form;
}

}  // namespace orvanta
