// SPDX-License-Identifier: GPL-3.0-or-later
#include "Onsoz.h"

namespace orvanta {

// Supplies the run-time helpers, as Python source text, that the generated main() calls. Numbers
// are floats and NaN means "no value": the arithmetic helpers pass it on, and it becomes an error
// where ov_deger or a loop bound needs a real number, ending the run through ov_hata with code 1.
// Two module globals carry state between calls: ov_yigin, pushed by ov_dongu_it and read by ov_git
// and ov_bag, and ov_parcalar, which ov_girdi_oku must fill before ov_girdi reads from it. @AYRAC@
// and @EN_COK_DONGU@ are placeholders that have to be replaced before the text is valid Python.
QString PythonOnsozu() {
    // The raw literal hands backslashes and quotes to Python untouched, so "\n" below is still an
    // escape there. Some traced cases: ov_metin(1234.5) has digits 12345 and exponent 3, so the
    // separator goes after four digits; 0.00001 has exponent -5 and becomes 1E-05. ov_indeks(2.5)
    // rounds to 2, which differs, so a write lands under the OV_SORU key and ov_oku still answers
    // NaN. For 1 to 10 step 4, ilerle(9) finds 13 outside, sets bitti and keeps 9. With loops 3
    // and 7 stacked, ov_git(7) ends a round of 7, while ov_git(3) finishes 7.
    return QStringLiteral(R"ONSOZ(import math
import sys

# ---- Yardımcılar: dilin kurallarını Python'da aynen uygular ----

# Ondalık ayracı: sayılar orvanta-cli run'daki gibi okunur ve yazılır.
OV_AYRAC = @AYRAC@

# Değeri olmayan (atanmamış ya da sayı olmayan) değişken NaN tutar; her işlem onu sürdürür.
ov_bos = math.nan


def ov_hata(sekil):
    """Bir şekil hata verdi: program orvanta-cli run gibi 1 ile biter."""
    sys.stdout.flush()
    sys.stderr.write("nesne %d: hata\n" % sekil)
    sys.exit(1)


def ov_cevrilemedi(sekil):
    """Bu dile çevrilemeyen bir ifade: program bir değer uydurmak yerine durur."""
    sys.stdout.flush()
    sys.stderr.write("nesne %d: ifade bu dile çevrilemedi\n" % sekil)
    sys.exit(1)


def ov_deger(sekil, v):
    if math.isnan(v):
        ov_hata(sekil)
    return v


def ov_y15(v):
    """Her ara sonuç metne yazılıp geri okunur: en çok 15 anlamlı basamak kalır."""
    if not math.isfinite(v):
        return ov_bos
    if abs(v) < 1e15 and v == math.trunc(v):
        return v
    v = float("%.14e" % v)
    return v if math.isfinite(v) else ov_bos


def ov_bol(a, b):
    if math.isnan(a) or math.isnan(b) or b == 0:
        return ov_bos
    return ov_y15(a / b)


def ov_us(a, b):
    """Üs alma: sonucu gerçel bir sayı olmayan üs (negatif tabana kesirli üs gibi) hatadır."""
    if math.isnan(a) or math.isnan(b):
        return ov_bos
    try:
        r = math.pow(a, b)
    except (OverflowError, ValueError, ZeroDivisionError):
        return ov_bos
    return ov_y15(r)


def ov_tam(v, alt, ust):
    """En yakın tamsayı (yarımlar çifte); aralık dışında None."""
    if not math.isfinite(v):
        return None
    r = round(v)
    return r if alt <= r <= ust else None


def ov_kalan(a, b):
    """% iki tarafı 32 bitlik tamsayıya yuvarlar; kalan soldakinin işaretini alır."""
    x, y = ov_tam(a, -2**31, 2**31 - 1), ov_tam(b, -2**31, 2**31 - 1)
    if x is None or y is None or y == 0:
        return ov_bos
    return float(abs(x) % abs(y) * (-1 if x < 0 else 1))


def ov_bolum(a, b):
    """Tamsayı bölme sıfıra doğru keser: -7 \\ 2 = -3."""
    x, y = ov_tam(a, -2**31, 2**31 - 1), ov_tam(b, -2**31, 2**31 - 1)
    if x is None or y is None or y == 0 or (x == -2**31 and y == -1):
        return ov_bos
    q = abs(x) // abs(y)
    return float(q if (x < 0) == (y < 0) else -q)


def ov_metin(v):
    """Sayıyı orvanta-cli run gibi yazar: 15 anlamlı basamak, gerekirse üslü (1,5E+20)."""
    if not math.isfinite(v):
        return ""
    if v == 0:
        return "0"
    if abs(v) < 1e15 and v == math.trunc(v):
        return str(int(v))
    e = "%.14e" % abs(v)
    rakam = e[:e.index("e")].replace(".", "").rstrip("0") or "0"
    us = int(e[e.index("e") + 1:])
    m = "-" if v < 0 else ""
    if us >= 15 or us < -4:
        m += rakam[0] + (OV_AYRAC + rakam[1:] if len(rakam) > 1 else "")
        return m + "E%s%02d" % ("-" if us < 0 else "+", abs(us))
    if us >= 0:
        tam = us + 1
        if len(rakam) <= tam:
            return m + rakam + "0" * (tam - len(rakam))
        return m + rakam[:tam] + OV_AYRAC + rakam[tam:]
    return m + "0" + OV_AYRAC + "0" * (-us - 1) + rakam


def ov_grup(v, yasak):
    """Dil parantezin değerini metne yazıp öyle böler: değer 1E+20 ('+') ya da 1E-05 ('e') gibi
    yazılıyorsa ifade bölünemez ve hesaplanamaz."""
    m = ov_metin(v)
    if math.isnan(v):
        return ov_bos
    if "+" in yasak and "+" in m:
        return ov_bos
    if "e" in yasak and not m.startswith("-") and "-" in m:
        return ov_bos
    return v


def ov_sayi(s):
    """Metni sayıya çevirir: baştaki ve sondaki boşluklar, işaret, rakamlar, ondalık ayracı, üs."""
    s = s.strip(" ")
    i, c, rakamlar, ayrac = 0, "", 0, False
    if i < len(s) and s[i] in "+-":
        c, i = s[i], 1
    while i < len(s):
        if "0" <= s[i] <= "9":
            c, i, rakamlar = c + s[i], i + 1, rakamlar + 1
        elif not ayrac and OV_AYRAC and s.startswith(OV_AYRAC, i):
            c, i, ayrac = c + ".", i + len(OV_AYRAC), True
        else:
            break
    if rakamlar and i < len(s) and s[i] in "eE":
        c, i = c + "e", i + 1
        if i < len(s) and s[i] in "+-":
            c, i = c + s[i], i + 1
        usRakami = 0
        while i < len(s) and "0" <= s[i] <= "9":
            c, i, usRakami = c + s[i], i + 1, usRakami + 1
        if not usRakami:
            rakamlar = 0
    if not rakamlar or i != len(s):
        return ov_bos
    v = float(c)
    return ov_y15(v) if math.isfinite(v) else ov_bos


# Diziler sözlüktür: 16 bitlik indeks en yakın tamsayıya yuvarlanır.
OV_SORU = object()  # tamsayı olmayan bir indeks


def ov_indeks(indeks):
    r = ov_tam(indeks, -32768, 32767)
    if r is None:
        return None
    return r if r == indeks else OV_SORU


def ov_oku(dizi, indeks):
    k = ov_indeks(indeks)
    return dizi.get(k, ov_bos) if k is not None and k is not OV_SORU else ov_bos


def ov_ata(sekil, dizi, indeks, v):
    k = ov_indeks(indeks)
    if k is None:
        ov_hata(sekil)
    dizi[k] = v


class ov_dongu:
    """Sayma döngüsü: sınırlar bir kez hesaplanır, değişken her turda yeniden okunur."""

    def __init__(self, sekil, bas, son, adim):
        self.sekil = sekil
        self.bas, self.son, self.adim = ov_deger(sekil, bas), ov_deger(sekil, son), ov_deger(sekil, adim)
        self.bitti = False
        if adim == 0:
            ov_hata(sekil)

    def disarida(self, v):
        return (v > self.son and self.adim > 0) or (v < self.son and self.adim < 0)

    def suruyor(self, v):
        return not self.bitti and not self.disarida(ov_deger(self.sekil, v))

    def ilerle(self, v):
        """Bir sonraki değer; sınır aşılacaksa döngü biter ve değişken son değerinde kalır."""
        if self.disarida(ov_deger(self.sekil, v) + self.adim):
            self.bitti = True
            return v
        return ov_y15(v + self.adim)


# Durum makinesi olarak yazılan diyagramlar için: çalışan döngüler, en dıştaki önce;
# her biri [şekil, turunun bittiği durum, döngünün bittiği durum, ov_dongu].
ov_yigin = []


def ov_dongu_it(sekil, sonu, bitis):
    if len(ov_yigin) >= @EN_COK_DONGU@:
        ov_hata(sekil)  # döngüler çok derin iç içe
    ov_yigin.append([sekil, sonu, bitis, None])


def ov_git(hedef):
    """Bir bağlantının götürdüğü şekil: çalışan bir döngünün şekliyse en içteki döngünün ya
    turu biter (kendi şekli) ya da kendisi biter (dıştaki bir döngünün şekli)."""
    for k, d in enumerate(ov_yigin):
        if d[0] == hedef:
            return d[1] if k == len(ov_yigin) - 1 else ov_yigin[-1][2]
    return hedef


ov_parcalar = []


def ov_girdi_oku(adlar, ad_sayisi):
    """Veri girişi: bir satır bir cevaptır; birden çok ad varsa cevap virgüllerden bölünür."""
    global ov_parcalar
    while True:
        sys.stderr.write("Veri girişi formatına uygun şekilde giriş yapınız: %s\n" % adlar)
        satir = sys.stdin.buffer.readline()
        if not satir:
            sys.stdout.flush()
            sys.exit(4)  # cevap kalmadı
        satir = satir.decode("utf-8", "replace")
        if satir.endswith("\n"):
            satir = satir[:-1]
        for _ in range(2):
            if satir.endswith("\r"):
                satir = satir[:-1]
        if satir:
            ov_parcalar = satir.split(",") if ad_sayisi > 1 else [satir]
            if ad_sayisi < 2 or len(ov_parcalar) <= ad_sayisi:
                return
        sys.stderr.write("Veri girişi hatası!\n")


def ov_girdi(sekil, k):
    if k >= len(ov_parcalar):
        sys.stderr.write("Veri girişi formatında veya veride problem!\n")
        ov_hata(sekil)
    return ov_sayi(ov_parcalar[k])


def ov_yaz(metin):
    sys.stdout.buffer.write((metin + "\n").encode("utf-8", "replace"))


def ov_bag_yok():
    sys.stderr.write("Akış diyagramı devam edecek nesne bağlantısı bulamadı!\n")


def ov_bag(sekil):
    """Bağlantısı olmayan bir şekil: döngü dışında program biter, bir döngünün gövdesinde hatadır."""
    if ov_yigin:
        ov_hata(sekil)
    ov_bag_yok()
    return -1
)ONSOZ");
}

}  // namespace orvanta
