// SPDX-License-Identifier: GPL-3.0-or-later
#include "codegen/IfadeAgaci.h"
#include "dil/FormDeposu.h"
#include "model/Nesne.h"
#include "model/Sayilar.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

namespace orvanta {
namespace {

// A tree written out: [l op r], (group){its forbidden signs}, ?{deciding groups}<plain|negative>,
// A[index], ! for a failure, _ for nothing.
QString yaz(const IfadeAgaci &a, int k) {
    const IfadeDugumu &d = a[k];
    switch (d.tur) {
    case DugumTuru::Sayi: return SayiyiMetneCevir(d.sayi, QStringView(u","));
    case DugumTuru::Degisken: return d.ad;
    case DugumTuru::Eleman: return d.ad + u'[' + yaz(a, d.sol) + u']';
    case DugumTuru::Grup: return u'(' + yaz(a, d.sol) + u')' + (d.yasak.isEmpty() ? QString() : u'{' + d.yasak + u'}');
    case DugumTuru::Islem: return u'[' + yaz(a, d.sol) + d.islec + yaz(a, d.sag) + u']';
    case DugumTuru::Secim: {
        QStringList gruplar;
        for (const int g : d.gruplar)
            gruplar << yaz(a, g);
        return QStringLiteral("?{%1}<%2|%3>").arg(gruplar.join(u';'), yaz(a, d.sol), yaz(a, d.sag));
    }
    case DugumTuru::Bos: return QStringLiteral("_");
    case DugumTuru::Hata: break;
    }
    return QStringLiteral("!");
}
QString yaz(const IfadeAgaci &a) { return yaz(a, a.kok); }

// The tree the generated code computes, for the rules that depend on a group's value: a "+"
// or "-" in its text, and a negative group before the "-" the text splits at.
TEST(IfadeAgaci, DegereBagliKurallar) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    struct Durum {
        const char *ifade;
        const char *agac;
    } const durumlar[] = {
        {"10-3-2", "[10-[3-2]]"},
        {" 1,5 + x ", "[1,5+x]"},
        {"(x)+1", "[(x){+}+1]"},
        {"(x)*2", "[(x){+e}*2]"},
        {"2*(x)-1", "?{(x){+e}}<[[2*(x){+e}]-1]|[2*?{(x){+e}}<[(x){+e}-1]|!>]>"},
        {"(0-3)-2", "?{([0-3]){+e}}<[([0-3]){+e}-2]|!>"},
        // The negative reading splits at "*" and reads its operands as usual: the "-" of the
        // left one is decided by the same group again, that of the right one by its own.
        {"(a)-b*(c)-d",
         "?{(a){+e}}<[(a){+e}-?{(c){+e}}<[[b*(c){+e}]-d]|[b*?{(c){+e}}<[(c){+e}-d]|!>]>]|"
         "[?{(a){+e}}<[(a){+e}-b]|!>*?{(c){+e}}<[(c){+e}-d]|!>]>"},
        {"(a)-(b)-3", "?{(a){+e}}<[(a){+e}-?{(b){+e}}<[(b){+e}-3]|!>]|!>"},
        {"A((1)-2)", "A[(?{(1){+e}}<[(1){+e}-2]|!>){+e}]"},
        {"A (i)", "A [(i){+e}]"},
        {"x-A(i)", "[x-A[(i){+e}]]"},
        {"A(i)x", "!"},
        {"(1)(2)", "!"},
        {"()-1", "!"},
        {"((1)", "!"},
        {"1)-2", "!"},
        {"-x", "!"},
        {"", "_"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(yaz(IfadeyiCozumle(QString::fromUtf8(d.ifade), tr)).toStdString(), d.agac) << d.ifade;
}

// Each expression of a shape's form gives the tree of its text read alone.
TEST(IfadeAgaci, SeklinFormundan) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    FormDeposu depo;
    const QString ayrac = OndalikAyraci(tr);
    const SekilFormu islem = Oku(Islem, QStringLiteral("x = (a)-b*(c)-d\r\nA((i)-1)=2*(x)-1"), ayrac, depo);
    const SekilFormu dongu = Oku(Dongu, QStringLiteral("i=(a)-1, (b)-(c)-2 ,1"), ayrac, depo);
    const SekilFormu karar = Oku(Karar, QStringLiteral("(a)-1<(x)+1"), ayrac, depo);
    const SekilFormu cikti = Oku(Cikti, QStringLiteral("'t',(a)-1 , A(2*(x)-1)"), ayrac, depo);
    const std::pair<const SekilFormu *, int32_t> ifadeler[] = {
        {&islem, islem.satirlar[0].ifade},
        {&islem, islem.satirlar[1].hedef.index},
        {&islem, islem.satirlar[1].ifade},
        {&dongu, dongu.baslangic},
        {&dongu, dongu.sinir},
        {&dongu, dongu.adim},
        {&karar, karar.kosulSol},
        {&karar, karar.kosulSag},
        {&cikti, cikti.ogeler[1].ifade},
        {&cikti, cikti.ogeler[2].ifade},
    };
    for (const auto &[f, kok] : ifadeler) {
        const Yer &yer = (*f)[kok].yer;
        const QString metin = f->metin.sliced(yer.bas, yer.uzunluk);
        EXPECT_EQ(yaz(IfadeyiCozumle(*f, kok, tr)), yaz(IfadeyiCozumle(metin, tr))) << metin.toStdString();
        const std::optional<GruplamaFarki> formdan = GruplamaFarkiBul(*f, kok, tr),
                                           metinden = GruplamaFarkiBul(metin, tr);
        EXPECT_EQ(formdan.has_value(), metinden.has_value()) << metin.toStdString();
        if (formdan && metinden) {
            EXPECT_EQ(formdan->dilde, metinden->dilde) << metin.toStdString();
        }
    }
}

// However many groups an expression has, each is a group: a product of 8191 groups in pairs,
// 13 deep, is within every bound of the language.
TEST(IfadeAgaci, CokGrup) {
    QString ifade = QStringLiteral("(a)");
    for (int k = 0; k < 12; ++k)
        ifade = u'(' + ifade + u'*' + ifade + u')';
    const IfadeAgaci a = IfadeyiCozumle(ifade, QLocale::c());
    ASSERT_EQ(a[a.kok].tur, DugumTuru::Grup);
    EXPECT_EQ(a[a[a.kok].sol].tur, DugumTuru::Islem);
}

}  // namespace
}  // namespace orvanta
