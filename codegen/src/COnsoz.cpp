// SPDX-License-Identifier: GPL-3.0-or-later
#include "Onsoz.h"

namespace orvanta {

// Supplies the C text that stands before a generated program's own code and carries the language's
// run-time rules. Numbers are doubles in which NAN means "no value": the arithmetic helpers pass
// NAN on, and ov_deger turns it into an error that names the shape and exits with 1. Loops share
// ov_dongu: ov_dongu_kur fixes the bounds, ov_dongu_suruyor tests, ov_dongu_ilerle steps. State
// machines also keep running loops in ov_yigin, with ov_yn as the depth, which ov_git and ov_bag
// consult. ov_girdi_oku has to run before ov_girdi, which reads the pieces it left in ov_parca.
QString COnsozu() {
    // The raw string keeps C's backslashes as they are; @AYRAC@ and @EN_COK_DONGU@ are not C and
    // must be replaced before the text compiles. ov_y15 prints 15 digits and reads them back, so
    // 0.1 + 0.2 becomes 0.3. ov_metin_yaz trims the digits of 1.5e20 to "15" and, as exponent 20
    // is at least 15, writes 1, the separator, 5 and E+20. ov_tam32 takes 2.5 to 2 and 3.5 to 4.
    // Array index -32768 is slot 0 of the table; writing at 2.4 goes to ov_soru and reading there
    // gives NAN.
    return QStringLiteral(R"ONSOZ(#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* ---- Yardımcılar: dilin kurallarını C'de aynen uygular ---- */

/* Ondalık ayracı: sayılar orvanta-cli run'daki gibi okunur ve yazılır. */
const char OV_AYRAC[] = @AYRAC@;

/* Bir şekil hata verdi: program orvanta-cli run gibi 1 ile biter. */
_Noreturn void ov_hata(int sekil) {
    fflush(stdout);
    fprintf(stderr, "nesne %d: hata\n", sekil);
    exit(1);
}

/* Bu dile çevrilemeyen bir ifade: program bir değer uydurmak yerine durur. */
_Noreturn double ov_cevrilemedi(int sekil) {
    fflush(stdout);
    fprintf(stderr, "nesne %d: ifade bu dile çevrilemedi\n", sekil);
    exit(1);
}

/* Değeri olmayan (atanmamış ya da sayı olmayan) değişken NAN tutar; her işlem onu sürdürür. */
double ov_deger(int sekil, double v) {
    if (isnan(v))
        ov_hata(sekil);
    return v;
}

/* Her ara sonuç metne yazılıp geri okunur: en çok 15 anlamlı basamak kalır. */
double ov_y15(double v) {
    char m[40];
    if (!isfinite(v))
        return NAN;
    if (fabs(v) < 1e15 && trunc(v) == v)
        return v;
    snprintf(m, sizeof m, "%.14e", v);
    v = strtod(m, NULL);
    return isfinite(v) ? v : NAN;
}

double ov_bol(double a, double b) {
    if (isnan(a) || isnan(b) || b == 0)
        return NAN;
    return ov_y15(a / b);
}

/* Üs alma: sonucu gerçel bir sayı olmayan üs (negatif tabana kesirli üs gibi) hatadır. */
double ov_us(double a, double b) {
    if (isnan(a) || isnan(b))
        return NAN;
    return ov_y15(pow(a, b));
}

/* % ve \ iki tarafı en yakın 32 bitlik tamsayıya yuvarlar (yarımlar çifte). */
int ov_tam32(double v, long long *t) {
    double r;
    if (!isfinite(v))
        return 0;
    r = floor(v);
    if (v - r > 0.5 || (v - r == 0.5 && fmod(r, 2.0) != 0))
        r += 1;
    if (r < -2147483648.0 || r > 2147483647.0)
        return 0;
    *t = (long long)r;
    return 1;
}

double ov_kalan(double a, double b) {
    long long x, y;
    if (!ov_tam32(a, &x) || !ov_tam32(b, &y) || y == 0)
        return NAN;
    return (double)(x % y);
}

/* Tamsayı bölme sıfıra doğru keser: -7 \ 2 = -3. */
double ov_bolum(double a, double b) {
    long long x, y;
    if (!ov_tam32(a, &x) || !ov_tam32(b, &y) || y == 0)
        return NAN;
    if (x == -2147483648LL && y == -1)
        return NAN;
    return (double)(x / y);
}

/* Sayıyı orvanta-cli run gibi m'ye yazar: 15 anlamlı basamak, gerekirse üslü (1,5E+20). */
const char *ov_metin_yaz(char *m, double v) {
    char e[40], rakam[20];
    int n = 0, us, i, tam;
    const char *p;
    m[0] = 0;
    if (!isfinite(v))
        return m;
    if (v == 0)
        return strcpy(m, "0");
    if (fabs(v) < 1e15 && trunc(v) == v) {
        snprintf(m, 80, "%.0f", v);
        return m;
    }
    snprintf(e, sizeof e, "%.14e", v);
    for (p = e + (e[0] == '-'); *p != 'e'; ++p)
        if (*p != '.')
            rakam[n++] = *p;
    us = atoi(p + 1);
    while (n > 1 && rakam[n - 1] == '0')
        --n;
    rakam[n] = 0;
    if (v < 0)
        strcat(m, "-");
    if (us >= 15 || us < -4) {
        strncat(m, rakam, 1);
        if (n > 1) {
            strcat(m, OV_AYRAC);
            strcat(m, rakam + 1);
        }
        snprintf(m + strlen(m), 16, "E%c%02d", us < 0 ? '-' : '+', us < 0 ? -us : us);
    } else if (us >= 0) {
        tam = us + 1;
        strncat(m, rakam, (size_t)(n < tam ? n : tam));
        for (i = n; i < tam; ++i)
            strcat(m, "0");
        if (n > tam) {
            strcat(m, OV_AYRAC);
            strcat(m, rakam + tam);
        }
    } else {
        strcat(m, "0");
        strcat(m, OV_AYRAC);
        for (i = 0; i < -us - 1; ++i)
            strcat(m, "0");
        strcat(m, rakam);
    }
    return m;
}

/* Bir printf'in bağımsız değişkenleri için: son 64 metin birlikte geçerli kalır. */
const char *ov_metin(double v) {
    static char havuz[64][80];
    static int sira;
    return ov_metin_yaz(havuz[sira++ % 64], v);
}

/* Dil parantezin değerini metne yazıp öyle böler: değer 1E+20 ('+') ya da 1E-05 ('e') gibi
   yazılıyorsa ifade bölünemez ve hesaplanamaz. */
double ov_grup(double v, const char *yasak) {
    char m[80];
    ov_metin_yaz(m, v);
    if (isnan(v))
        return NAN;
    if (strchr(yasak, '+') && strchr(m, '+'))
        return NAN;
    if (strchr(yasak, 'e') && m[0] != '-' && strchr(m, '-'))
        return NAN;
    return v;
}

/* Metni sayıya çevirir: baştaki ve sondaki boşluklar, işaret, rakamlar, ondalık ayracı, üs. */
double ov_sayi(const char *s) {
    size_t n = strlen(s), a = strlen(OV_AYRAC), i = 0, k = 0;
    char *c = malloc(n + 3);
    int rakamlar = 0, ayrac = 0;
    double v;
    if (!c)
        return NAN;
    while (n > 0 && s[n - 1] == ' ')
        --n;
    while (i < n && s[i] == ' ')
        ++i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        c[k++] = s[i++];
    while (i < n) {
        if (s[i] >= '0' && s[i] <= '9') {
            c[k++] = s[i++];
            ++rakamlar;
        } else if (!ayrac && a > 0 && strncmp(s + i, OV_AYRAC, a) == 0) {
            c[k++] = '.';
            ayrac = 1;
            i += a;
        } else {
            break;
        }
    }
    if (rakamlar > 0 && i < n && (s[i] == 'e' || s[i] == 'E')) {
        int usRakami = 0;
        c[k++] = s[i++];
        if (i < n && (s[i] == '+' || s[i] == '-'))
            c[k++] = s[i++];
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            c[k++] = s[i++];
            ++usRakami;
        }
        if (usRakami == 0)
            rakamlar = 0;
    }
    c[k] = 0;
    v = rakamlar > 0 && i == n ? strtod(c, NULL) : NAN;
    free(c);
    return isfinite(v) ? ov_y15(v) : NAN;
}

/* Diziler: 16 bitlik her indeks için bir yer; indeks en yakın tamsayıya yuvarlanır. */
#define OV_DIZI(ad) static double ad##_tablo[65536]; double *ad = ov_dizi_hazirla(ad##_tablo)
double *ov_dizi_hazirla(double *tablo) {
    int i;
    for (i = 0; i < 65536; ++i)
        tablo[i] = NAN;
    return tablo + 32768;
}
double ov_soru = NAN; /* tamsayı olmayan bir indeksle yazılan değer buraya gider */

/* Yazılacak yer: indeks sayı değilse ya da 16 bite sığmıyorsa NULL. */
double *ov_yer(double *dizi, double indeks) {
    double r;
    if (!isfinite(indeks))
        return NULL;
    r = floor(indeks);
    if (indeks - r > 0.5 || (indeks - r == 0.5 && fmod(r, 2.0) != 0))
        r += 1;
    if (r < -32768 || r > 32767)
        return NULL;
    return r == indeks ? dizi + (int)r : &ov_soru;
}
double ov_oku(double *dizi, double indeks) {
    double *yer = ov_yer(dizi, indeks);
    return yer && yer != &ov_soru ? *yer : NAN;
}
void ov_ata(int sekil, double *yer, double v) {
    if (!yer)
        ov_hata(sekil);
    *yer = v;
}

/* Sayma döngüsü: sınırlar bir kez hesaplanır, değişken her turda yeniden okunur. */
typedef struct {
    double bas, son, adim;
    int bitti;
} ov_dongu;
ov_dongu ov_dongu_kur(int sekil, double bas, double son, double adim) {
    ov_dongu d;
    d.bas = ov_deger(sekil, bas);
    d.son = ov_deger(sekil, son);
    d.adim = ov_deger(sekil, adim);
    d.bitti = 0;
    if (adim == 0)
        ov_hata(sekil);
    return d;
}
int ov_disarida(const ov_dongu *d, double v) { return (v > d->son && d->adim > 0) || (v < d->son && d->adim < 0); }
int ov_dongu_suruyor(int sekil, ov_dongu *d, double v) { return !d->bitti && !ov_disarida(d, ov_deger(sekil, v)); }
/* Bir sonraki değer; sınır aşılacaksa döngü biter ve değişken son değerinde kalır. */
double ov_dongu_ilerle(int sekil, ov_dongu *d, double v) {
    if (ov_disarida(d, ov_deger(sekil, v) + d->adim)) {
        d->bitti = 1;
        return v;
    }
    return ov_y15(v + d->adim);
}

/* Durum makinesi olarak yazılan diyagramlar için: çalışan döngüler, en dıştaki önce. */
typedef struct {
    int sekil, sonu, bitis; /* döngünün şekli; turunun bittiği ve döngünün bittiği durumlar */
    ov_dongu d;
} ov_calisan;
ov_calisan ov_yigin[@EN_COK_DONGU@];
int ov_yn;
ov_dongu *ov_dongu_it(int sekil, int sonu, int bitis) {
    if (ov_yn >= @EN_COK_DONGU@)
        ov_hata(sekil); /* döngüler çok derin iç içe */
    ov_yigin[ov_yn].sekil = sekil;
    ov_yigin[ov_yn].sonu = sonu;
    ov_yigin[ov_yn].bitis = bitis;
    return &ov_yigin[ov_yn++].d;
}
ov_dongu *ov_ust(void) { return &ov_yigin[ov_yn - 1].d; }
/* Bir bağlantının götürdüğü şekil: çalışan bir döngünün şekliyse en içteki döngünün ya turu
   biter (kendi şekli) ya da kendisi biter (dıştaki bir döngünün şekli). */
int ov_git(int hedef) {
    int k;
    for (k = 0; k < ov_yn; ++k)
        if (ov_yigin[k].sekil == hedef)
            return k == ov_yn - 1 ? ov_yigin[k].sonu : ov_yigin[ov_yn - 1].bitis;
    return hedef;
}

/* Veri girişi: bir satır bir cevaptır; birden çok ad varsa cevap virgüllerden bölünür. */
char *ov_satir;
char *ov_parca[4096];
int ov_parca_sayisi;
void ov_girdi_oku(const char *adlar, int adSayisi) {
    for (;;) {
        size_t n = 0, boyut = 64;
        int c;
        char *p;
        free(ov_satir);
        ov_satir = malloc(boyut);
        if (!ov_satir)
            exit(4);
        fprintf(stderr, "Veri girişi formatına uygun şekilde giriş yapınız: %s\n", adlar);
        while ((c = getchar()) != EOF && c != '\n') {
            if (n + 1 >= boyut) {
                char *yeni = realloc(ov_satir, boyut *= 2);
                if (!yeni)
                    exit(4);
                ov_satir = yeni;
            }
            ov_satir[n++] = (char)c;
        }
        if (c == EOF && n == 0)
            exit(4); /* cevap kalmadı */
        for (int k = 0; k < 2 && n > 0 && ov_satir[n - 1] == '\r'; ++k)
            --n;
        ov_satir[n] = 0;
        ov_parca_sayisi = 0;
        if (n > 0) {
            ov_parca[ov_parca_sayisi++] = ov_satir;
            for (p = ov_satir; adSayisi > 1 && *p; ++p)
                if (*p == ',' && ov_parca_sayisi < 4096) {
                    *p = 0;
                    ov_parca[ov_parca_sayisi++] = p + 1;
                }
            if (adSayisi < 2 || ov_parca_sayisi <= adSayisi)
                return;
        }
        fprintf(stderr, "Veri girişi hatası!\n");
    }
}
double ov_girdi(int sekil, int k) {
    if (k >= ov_parca_sayisi) {
        fprintf(stderr, "Veri girişi formatında veya veride problem!\n");
        ov_hata(sekil);
    }
    return ov_sayi(ov_parca[k]);
}

int ov_bag_yok(void) {
    fprintf(stderr, "Akış diyagramı devam edecek nesne bağlantısı bulamadı!\n");
    return 0;
}
/* Bağlantısı olmayan bir şekil: döngü dışında program biter, bir döngünün gövdesinde hatadır. */
int ov_bag(int sekil) {
    if (ov_yn > 0)
        ov_hata(sekil);
    ov_bag_yok();
    return -1;
}
)ONSOZ");
}

}  // namespace orvanta
