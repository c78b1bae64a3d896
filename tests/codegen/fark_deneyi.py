#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs diagrams three ways and compares what they print: `orvanta-cli run`, the C that
`orvanta-cli code` writes (compiled by gcc) and the Python it writes (under python3), in a
Turkish and an English locale. The examples and a few hundred generated diagrams take part;
only diagrams that run to their normal end under orvanta-cli are compared, and then the
generated programs must end normally too and print the same lines."""

import concurrent.futures
import os
import random
import re
import subprocess
import sys
import tempfile
import time

CLI, KLASORLER = sys.argv[1], sys.argv[2].split(",")  # the examples and the generator's fixtures
SAYI = int(sys.argv[3]) if len(sys.argv) > 3 else 400
YERELLER = {"tr_TR.UTF-8": ",", "en_US.UTF-8": "."}
ISCI = min(3, os.cpu_count() or 2)  # the machine is shared with the build and other tests


# ---- Generated diagrams ----

class Diyagram:
    def __init__(self):
        self.sekiller = []  # [tip, metin, dal, sonraki]

    def ekle(self, tip, metin):
        self.sekiller.append([tip, metin, -1, -1])
        return len(self.sekiller) - 1

    def zev(self, ayrac):
        satirlar = ["v.9.3.1", str(len(self.sekiller))]
        for i, (tip, metin, dal, sonraki) in enumerate(self.sekiller):
            # Positions are 16-bit: a large diagram takes more columns.
            x, y = (i % 7, i // 7) if len(self.sekiller) < 7000 else (i % 256, i // 256)
            satirlar += [str(i), metin.replace("#", ayrac).replace("\r\n", " ;- "), str(dal), str(sonraki),
                         str(tip), str(10 + 110 * x), str(10 + 30 * y)]
        return ("\r\n".join(satirlar) + "\r\n").encode("cp1254")

    def sirayla(self, *sekiller):
        """Shapes one after the other from the start terminal (shape 0) to a stop terminal, each
        given as (tip, metin) or as the first and last shape of a piece already linked inside."""
        if not self.sekiller:
            self.ekle(BASLA, "BAŞLA")
        onceki = 0
        for s in sekiller:
            bas, son = s if isinstance(s[0], int) and isinstance(s[1], int) else [self.ekle(*s)] * 2
            self.sekiller[onceki][3] = bas
            onceki = son
        self.sekiller[onceki][3] = self.ekle(BASLA, "DUR")
        return self


BASLA, GIRIS, ISLEM, DONGU, KARAR, CIKTI = 1, 2, 3, 4, 5, 6
DEGISKENLER = ["a", "b", "c", "x", "y"]


class Uretici:
    """Builds a diagram from nested statements; each piece returns its first shape and the
    links still open at its end, which the next piece fills."""

    def __init__(self, r):
        self.r = r
        self.d = Diyagram()
        self.sayac = 0
        # One name takes the whole answer, several split it: a diagram asks one way only, so
        # that its answers fit every input shape it has.
        self.ad_sayisi = r.choice([1, 2])

    def bagla(self, aciklar, hedef):
        for sekil, alan in aciklar:
            self.d.sekiller[sekil][2 if alan == "dal" else 3] = hedef

    def sayi(self):
        r = self.r.random()
        if r < 0.6:
            return str(self.r.randint(0, 9))
        if r < 0.8:
            return "%d#%d" % (self.r.randint(0, 9), self.r.randint(1, 99))  # "#": the decimal separator
        return str(self.r.choice([10, 12, 100, 1000, 7]))

    def ifade(self, derinlik=0, degiskenler=None):
        degiskenler = degiskenler or DEGISKENLER
        if derinlik > 2 or self.r.random() < 0.3:
            return self.r.choice(degiskenler) if self.r.random() < 0.6 else self.sayi()
        op = self.r.choice("+-*/+-*^%\\")
        sol, sag = self.ifade(derinlik + 1, degiskenler), self.ifade(derinlik + 1, degiskenler)
        if op == "^":
            sag = str(self.r.randint(0, 3))
        if self.r.random() < 0.25:
            sol = "(" + sol + ")"
        if self.r.random() < 0.25:
            sag = "(" + sag + ")"
        return sol + op + sag

    def atama(self):
        satirlar = ["%s=%s" % (self.r.choice(DEGISKENLER), self.ifade()) for _ in range(self.r.randint(1, 3))]
        s = self.d.ekle(ISLEM, "\r\n".join(satirlar))
        return s, [(s, "sonraki")]

    def cikti(self):
        ogeler = ["'" + self.r.choice(["s", "Sonuç:", "x=", "%", "a b"]) + "'"] if self.r.random() < 0.5 else []
        ogeler += [self.ifade(1) for _ in range(self.r.randint(1, 3))]
        s = self.d.ekle(CIKTI, ",".join(ogeler))
        return s, [(s, "sonraki")]

    def giris(self):
        s = self.d.ekle(GIRIS, ",".join(self.r.sample(["a", "b", "c"], self.ad_sayisi)))
        return s, [(s, "sonraki")]

    def kosul(self):
        return self.ifade(1) + self.r.choice(["<", ">", "<=", ">=", "=", "<>"]) + self.ifade(1)

    def eger(self, derinlik, donguler):
        k = self.d.ekle(KARAR, self.kosul())
        e_bas, e_son = self.blok(derinlik + 1, donguler)
        self.d.sekiller[k][3] = e_bas
        if self.r.random() < 0.4:
            return k, e_son + [(k, "dal")]
        h_bas, h_son = self.blok(derinlik + 1, donguler)
        self.d.sekiller[k][2] = h_bas
        return k, e_son + h_son

    def sayac_adi(self):
        self.sayac += 1
        return "w%d" % self.sayac

    def iken(self, derinlik, donguler):
        # A decision that links back: counted, so that it ends.
        w = self.sayac_adi()
        bas = self.d.ekle(ISLEM, "%s=0" % w)
        k = self.d.ekle(KARAR, "%s<%d" % (w, self.r.randint(0, 3)) if self.r.random() < 0.5 else
                        "%d>%s" % (self.r.randint(0, 3), w))
        self.d.sekiller[bas][3] = k
        g_bas, g_son = self.blok(derinlik + 1, donguler)
        art = self.d.ekle(ISLEM, "%s=%s+1" % (w, w))
        self.bagla(g_son, art)
        self.d.sekiller[k][3] = g_bas
        self.d.sekiller[art][3] = k
        return bas, [(k, "dal")]

    def sonra_kosul(self, derinlik, donguler):
        # The body first, then the decision that goes back to it.
        w = self.sayac_adi()
        bas = self.d.ekle(ISLEM, "%s=0" % w)
        g_bas, g_son = self.blok(derinlik + 1, donguler)
        art = self.d.ekle(ISLEM, "%s=%s+1" % (w, w))
        k = self.d.ekle(KARAR, "%s<%d" % (w, self.r.randint(1, 3)))
        self.d.sekiller[bas][3] = g_bas
        self.bagla(g_son, art)
        self.d.sekiller[art][3] = k
        self.d.sekiller[k][3] = g_bas
        return bas, [(k, "dal")]

    def dongu(self, derinlik, donguler):
        v = self.r.choice(["i", "j", "k"])
        metin = self.r.choice(["%s=1,3,1", "%s=3,1,-1", "%s=0,4,2", "%s=1,n,1", "%s=2,1,1", "%s=0#5,2,0#5"]) % v
        d = self.d.ekle(DONGU, metin)
        g_bas, g_son = self.blok(derinlik + 1, donguler + [d])
        self.d.sekiller[d][2] = g_bas
        # Now and then a decision in the body leaves for an enclosing loop's shape.
        if donguler and self.r.random() < 0.3:
            k = self.d.ekle(KARAR, self.kosul())
            self.bagla(g_son, k)
            self.d.sekiller[k][3] = self.r.choice(donguler)
            self.d.sekiller[k][2] = d
        else:
            self.bagla(g_son, d)
        return d, [(d, "sonraki")]

    def dizi(self, derinlik, donguler):
        d = self.d.ekle(DONGU, "i=1,4,1")
        s = self.d.ekle(ISLEM, "A(i)=%s\r\nA(i+4)=A(i)*2" % self.ifade(2, ["i", "a", "b"]))
        self.d.sekiller[d][2] = s
        self.d.sekiller[s][3] = d
        o = self.d.ekle(CIKTI, "A(%d),A(%s+1)" % (self.r.randint(1, 8), self.r.choice(["1", "2", "a-a"])))
        self.d.sekiller[d][3] = o
        return d, [(o, "sonraki")]

    def deyim(self, derinlik, donguler):
        secenekler = [self.atama, self.atama, self.cikti, self.cikti]
        if derinlik < 3:
            secenekler += [lambda: self.eger(derinlik, donguler), lambda: self.dongu(derinlik, donguler),
                           lambda: self.iken(derinlik, donguler), lambda: self.sonra_kosul(derinlik, donguler),
                           lambda: self.dizi(derinlik, donguler)]
        if derinlik == 0:
            secenekler.append(self.giris)
        return self.r.choice(secenekler)()

    def blok(self, derinlik, donguler):
        bas, aciklar = self.deyim(derinlik, donguler)
        for _ in range(self.r.randint(0, 2 if derinlik else 4)):
            b, a = self.deyim(derinlik, donguler)
            self.bagla(aciklar, b)
            aciklar = a
        return bas, aciklar

    def diyagram(self):
        basla = self.d.ekle(BASLA, "BAŞLA")
        ilk = self.d.ekle(ISLEM, "a=3\r\nb=4#5\r\nc=0-2\r\nx=7\r\ny=1\r\nn=3")
        self.d.sekiller[basla][3] = ilk
        b, aciklar = self.blok(0, [])
        self.d.sekiller[ilk][3] = b
        if self.r.random() < 0.1:
            # A jump into the middle of a counted decision loop: the links form no loop of the language.
            w = self.sayac_adi()
            bas = self.d.ekle(ISLEM, "%s=0" % w)
            k = self.d.ekle(KARAR, "%s<2" % w)
            orta = self.d.ekle(CIKTI, "%s" % w)
            art = self.d.ekle(ISLEM, "%s=%s+1" % (w, w))
            self.bagla(aciklar, bas)
            self.d.sekiller[bas][3] = k
            self.d.sekiller[k][3] = orta
            self.d.sekiller[orta][3] = art
            self.d.sekiller[art][3] = k
            atla = self.d.ekle(KARAR, "a>1")
            self.d.sekiller[atla][3] = art
            self.d.sekiller[atla][2] = bas
            self.d.sekiller[ilk][3] = atla
            self.d.sekiller[atla][2] = b
            # What follows the loop is plain again.
            son = self.d.ekle(CIKTI, "'son',%s" % w)
            self.d.sekiller[k][2] = son
            b2, a2 = self.blok(1, [])
            self.d.sekiller[son][3] = b2
            aciklar = a2
        dur = self.d.ekle(BASLA, "DUR")
        self.bagla(aciklar, dur)
        return self.d


def karmasik(r):
    """Shapes linked at random, texts from a pool with broken ones: any link (none, the spare
    slot, past the diagram), jumps into loops, loop bodies that leave, hostile texts. The
    generated code must compile and, where orvanta-cli ends normally, print the same."""
    d = Diyagram()
    metinler = {
        GIRIS: ["a", "a", "b", "", "A(a)"],
        ISLEM: ["a=a+1", "b=a*2-1", "c=a-b-1", "A(a)=b", "b=A(a-1)", "x=", "a=b/0", "c=(a)-(b)-1",
                "a=a%3", "b=b\\2", "y=2^a", "A_tablo=A(1)", "*/ ??/ \"=1", "q=1\r\nr=q+1"],
        # Loops whose bounds always have a value: a loop that cannot start fails the run.
        DONGU: ["i=1,3,1", "i=3,1,-1", "j=0,2,1", "i=1,2,0#5"],
        KARAR: ["a>2", "b<=a", "a<>b", "c", "A(1)>0", "a=b"],
        CIKTI: ["a", "'x',a,b", "'%s */',c", "A(a),A(1)", "a-b-c", " 'boşluk'"],
    }
    n = r.randint(3, 12)
    for i in range(n):
        tip = BASLA if i == 0 or r.random() < 0.1 else r.choice([GIRIS, ISLEM, ISLEM, DONGU, KARAR, CIKTI])
        s = d.ekle(tip, "BAŞLA" if i == 0 else "DUR" if tip == BASLA else r.choice(metinler[tip]))
        hedefler = list(range(n)) * 3 + [-1, n, n + 5]
        d.sekiller[s][3] = r.choice(hedefler[1:] if i == 0 else hedefler)
        d.sekiller[s][2] = r.choice(hedefler)
    if r.random() < 0.2:
        d.sekiller[0][0] = ISLEM  # no start terminal
    return d


# ---- Diagrams at the bounds ----

def baslayan():
    d = Diyagram()
    d.ekle(BASLA, "BAŞLA")
    return d


def derin_ifadeler():
    """Expressions as deep as the language takes and one step past it, each in every place an
    expression stands: the generated code must print what run prints, and fail where it fails."""
    ifadeler = [
        ("zincir61", "+".join(["1"] * 61)),
        ("parantez60", "(" * 60 + "1" + ")" * 60),
        ("parantez999", "(" * 999 + "a" + ")" * 999),
        ("parantez1000", "(" * 1000 + "a" + ")" * 1000),
        ("zincir1000", "+".join(["a"] * 1000)),
        ("zincir1001", "+".join(["a"] * 1001)),
        ("bolum600", "/".join(["b"] * 600)),  # not whole: every step rounded
        ("gruplar600", "-".join(["(a)"] * 600)),  # a group before every "-"
    ]
    for ad, e in ifadeler:
        ilk = (ISLEM, "a=1\r\nb=0#5\r\nA(1)=1")
        yield ad + "_atama", Diyagram().sirayla(ilk, (ISLEM, "r=" + e), (CIKTI, "r"))
        yield ad + "_cikti", Diyagram().sirayla(ilk, (CIKTI, "'x'," + e))
        d = baslayan()
        k = d.ekle(KARAR, e + ">0")
        evet, hayir = d.ekle(CIKTI, "'evet'"), d.ekle(CIKTI, "'hayır'")
        d.sekiller[k][3], d.sekiller[k][2] = evet, hayir
        son = d.ekle(ISLEM, "")
        d.sekiller[evet][3] = d.sekiller[hayir][3] = son
        yield ad + "_karar", d.sirayla(ilk, (k, son))
        d = baslayan()
        dongu = d.ekle(DONGU, "i=1," + e + ",1")
        d.sekiller[dongu][2] = d.ekle(CIKTI, "i")
        d.sekiller[d.sekiller[dongu][2]][3] = dongu
        yield ad + "_dongu", d.sirayla(ilk, (dongu, dongu), (CIKTI, "'son',i"))
        yield ad + "_indeks", Diyagram().sirayla(ilk, (ISLEM, "B(" + e + ")=7"), (CIKTI, "B(1),B(" + e + ")"))


def ic_ice_donguler(n):
    """n counted loops, each the body of the one around it, an output in the innermost."""
    d = baslayan()
    donguler = [d.ekle(DONGU, "k%d=1,1,1" % i) for i in range(n)]
    for i, s in enumerate(donguler):
        d.sekiller[s][2] = donguler[i + 1] if i + 1 < n else d.ekle(CIKTI, "'iç',k0")
        d.sekiller[s][3] = donguler[i - 1] if i else -1
    d.sekiller[d.sekiller[donguler[-1]][2]][3] = donguler[-1]
    son = d.ekle(CIKTI, "'dış',k0")
    d.sekiller[donguler[0]][3] = son
    return d.sirayla((donguler[0], son))


def ic_ice_kararlar(n):
    """n decisions, each in the true branch of the one before."""
    d = baslayan()
    kararlar = [d.ekle(KARAR, "a>%d" % i) for i in range(n)]
    son = d.ekle(CIKTI, "'son'")
    for i, k in enumerate(kararlar):
        d.sekiller[k][3] = kararlar[i + 1] if i + 1 < n else son
        d.sekiller[k][2] = d.ekle(CIKTI, "'hayır',%d" % i)
        d.sekiller[d.sekiller[k][2]][3] = son
    return d.sirayla((ISLEM, "a=%d" % (n // 2)), (kararlar[0], son))


def halka(n):
    """n decisions in a ring, entered at its start or its middle: links that form no loop of
    the language, one part of 2n shapes for a state machine of the part."""
    d = baslayan()
    ilk = d.ekle(ISLEM, "w=0")
    kararlar = [d.ekle(KARAR, "w<%d" % (n // 2)) for _ in range(n)]
    artlar = [d.ekle(ISLEM, "w=w+1") for _ in range(n)]
    son = d.ekle(CIKTI, "w")
    for i, k in enumerate(kararlar):
        d.sekiller[k][3], d.sekiller[artlar[i]][3] = artlar[i], kararlar[(i + 1) % n]
        d.sekiller[k][2] = son if i % 2 else artlar[(i + 2) % n]
    atla = d.ekle(KARAR, "w=0")
    d.sekiller[atla][3], d.sekiller[atla][2] = kararlar[0], artlar[n // 2]
    d.sekiller[ilk][3] = atla
    return d.sirayla((ilk, son))


def buyuk_diyagram(n):
    """A diagram of n shapes, the most the file holds, of the pieces programs are made of:
    branches, counted loops, loops of decisions, arrays, a jump into a loop's middle. Every
    value stays small, so that it runs to its end."""
    d = baslayan()
    bas = d.ekle(ISLEM, "x=1\r\ny=2\r\nw=0")
    aciklar = [(bas, 3)]

    def bagla(hedef, yeni):
        for s, alan in aciklar:
            d.sekiller[s][alan] = hedef
        aciklar[:] = yeni

    k = 0
    while len(d.sekiller) < n - 30:
        k += 1
        t = k % 7
        if t == 0:
            s = d.ekle(ISLEM, "x=(x*3+%d)%%1000\r\ny=(y+x)%%9973" % (k % 7))
            bagla(s, [(s, 3)])
        elif t == 1:
            s = d.ekle(CIKTI, "'p',x,y")
            bagla(s, [(s, 3)])
        elif t == 2:
            s = d.ekle(KARAR, "x>%d" % (k % 900))
            e, h = d.ekle(ISLEM, "y=y-x"), d.ekle(ISLEM, "y=y+1")
            d.sekiller[s][3], d.sekiller[s][2] = e, h
            bagla(s, [(e, 3), (h, 3)])
        elif t == 3:
            s = d.ekle(DONGU, "i=1,3,1")
            g = d.ekle(ISLEM, "x=(x+i)%1000")
            d.sekiller[s][2], d.sekiller[g][3] = g, s
            bagla(s, [(s, 3)])
        elif t == 4:
            s = d.ekle(ISLEM, "w=0")
            kk = d.ekle(KARAR, "w<2")
            g = d.ekle(ISLEM, "w=w+1\r\ny=y+w")
            d.sekiller[s][3], d.sekiller[kk][3], d.sekiller[g][3] = kk, g, kk
            bagla(s, [(kk, 2)])
        elif t == 5:
            s = d.ekle(DONGU, "j=1,2,1")
            g = d.ekle(ISLEM, "A(j)=x+j")
            o = d.ekle(CIKTI, "A(1),A(2)")
            d.sekiller[s][2], d.sekiller[g][3], d.sekiller[s][3] = g, s, o
            bagla(s, [(o, 3)])
        else:
            # Into the middle of a loop of decisions: no loop of the language says this.
            s = d.ekle(ISLEM, "w=0")
            kk = d.ekle(KARAR, "w<2")
            orta = d.ekle(CIKTI, "w")
            art = d.ekle(ISLEM, "w=w+1")
            atla = d.ekle(KARAR, "x>500")
            d.sekiller[atla][3], d.sekiller[atla][2] = art, s
            d.sekiller[s][3], d.sekiller[kk][3], d.sekiller[orta][3], d.sekiller[art][3] = kk, orta, art, kk
            bagla(atla, [(kk, 2)])
    while len(d.sekiller) < n - 2:
        s = d.ekle(ISLEM, "y=y+1")
        bagla(s, [(s, 3)])
    son = d.ekle(CIKTI, "'son',x,y")
    bagla(son, [])
    d = d.sirayla((bas, son))
    assert len(d.sekiller) == n
    return d


# ---- Running ----

def calistir(komut, girdi, ortam, zaman=20):
    try:
        p = subprocess.run(komut, input=girdi, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=ortam,
                           timeout=zaman)
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired:
        return None, b""


def main():
    with tempfile.TemporaryDirectory(prefix="orvanta-kod-") as klasor:
        # The tool and the programs it writes get folders of their own for data and settings.
        for degisken, ad in (("XDG_DATA_HOME", "veri"), ("XDG_CONFIG_HOME", "ayar")):
            os.environ[degisken] = os.path.join(klasor, ad)
            os.mkdir(os.environ[degisken])
        return karsilastir(klasor)


def derle(kaynak, cikti, eniyi="-O1"):
    p = subprocess.run(["gcc", "-std=c11", "-Wall", "-Wextra", "-Werror", eniyi, "-o", cikti, kaynak, "-lm"],
                       stderr=subprocess.PIPE, text=True)
    if p.returncode != 0:
        raise SystemExit("gcc başarısız: %s\n%s" % (kaynak, p.stderr[:3000]))


def buyuk_dene(klasor):
    """The largest diagram the file holds, three ways, in one locale: run finishes it, and so
    must the generated programs, printing the same."""
    yerel = "tr_TR.UTF-8"
    ortam = dict(os.environ, LANG=yerel, LC_ALL=yerel)
    yol = os.path.join(klasor, "buyuk.zev")
    open(yol, "wb").write(buyuk_diyagram(32767).zev(YERELLER[yerel]))
    beklenen = calistir([CLI, "run", "--max-steps", "1000000", yol], b"", ortam, 60)
    if beklenen[0] != 0:
        return ["büyük diyagram run ile bitmedi: durum %s" % beklenen[0]]
    for dil, uzanti in (("c", ".c"), ("python", ".py")):
        subprocess.run([CLI, "code", yol, "--lang", dil, "-o", yol[:-4] + uzanti], env=ortam, check=True)
    bas = time.monotonic()
    derle(yol[:-4] + ".c", yol[:-4], "-O0")
    sure = time.monotonic() - bas
    sorun = []
    for dil, komut in (("C", [yol[:-4]]), ("Python", [sys.executable, yol[:-4] + ".py"])):
        d, o = calistir(komut, b"", ortam, 60)
        if (d, o) != beklenen:
            sorun.append("büyük diyagram %s: durum %s, %d bayt, beklenen %d bayt" % (dil, d, len(o), len(beklenen[1])))
    print("büyük diyagram: 32767 şekil, %d satır çıktı; gcc -O0 %.1f s" % (beklenen[1].count(b"\n"), sure))
    return sorun


def karsilastir(klasor):
    r = random.Random(18)
    durumlar = []  # (name, zev bytes per locale, input bytes)
    for ad, yol in sorted((a, os.path.join(k, a)) for k in KLASORLER for a in os.listdir(k)):
        if ad.endswith(".zev"):
            giris = yol[:-4] + ".in"
            veri = open(yol, "rb").read()
            durumlar.append((ad[:-4], {y: veri for y in YERELLER},
                             open(giris, "rb").read() if os.path.exists(giris) else b""))
    for k in range(SAYI):
        u = Uretici(r)
        d = u.diyagram()
        cevaplar = "\n".join(",".join(str(r.randint(-5, 9)) for _ in range(u.ad_sayisi)) for _ in range(10))
        durumlar.append(("uretilen_%03d" % k, {y: d.zev(a) for y, a in YERELLER.items()}, cevaplar.encode()))
    for k in range(SAYI // 4):
        d = karmasik(r)
        cevaplar = "\n".join(str(r.randint(-2, 4)) for _ in range(10))
        durumlar.append(("uretilen_karisik_%03d" % k, {y: d.zev(a) for y, a in YERELLER.items()}, cevaplar.encode()))

    # At the bounds: compared also where run fails, which the generated programs must then do too.
    tam = set()
    derin_a = "(" * 900 + "a" + ")" * 900
    sinirdakiler = list(derin_ifadeler()) + [
        ("donguler25", ic_ice_donguler(25)),  # more than Python nests
        ("donguler201", ic_ice_donguler(201)),  # more than the run nests: it fails
        ("kararlar120", ic_ice_kararlar(120)),  # deeper than Python indents
        ("halka1500", halka(1500)),  # more states in one part than Python's elifs
        # 7200 groups, none deeper than 900: each stays a group however many there are.
        ("gruplar7200", Diyagram().sirayla((ISLEM, "a=1"), (CIKTI, "'x'," + "*".join([derin_a] * 8)))),
    ]
    for ad, d in sinirdakiler:
        tam.add("uretilen_" + ad)
        durumlar.append(("uretilen_" + ad, {y: d.zev(a) for y, a in YERELLER.items()}, b""))
    # A NUL in texts: the C must still compile under -Werror and print it.
    d = baslayan().sirayla((ISLEM, "a=1"), (CIKTI, "'x\0y',a"), (GIRIS, "b\0c"), (CIKTI, "'\0',b\0c"))
    durumlar.append(("uretilen_nul", {y: d.zev(a) for y, a in YERELLER.items()}, b"5\n"))
    # Too many readings to write out: the program stops where the expression is, and prints no
    # value in its place.
    okunuslu = "(a)" + "".join(("-(a)", "*(a)")[k % 2] for k in range(24))
    d = baslayan().sirayla((ISLEM, "a=1"), (CIKTI, "'önce'"), (CIKTI, okunuslu))
    durur = {"uretilen_okunuslar"}
    durumlar.append(("uretilen_okunuslar", {y: d.zev(a) for y, a in YERELLER.items()}, b""))
    # The whole-diagram state machine, asked for, over a part of the generated diagrams: more
    # of those with links at random, the deep expressions of one kind (their temporaries
    # belong to a state there). The ring's Python is one already.
    def makine_ister(ad):
        sayi = re.search(r"(\d+)$", ad)
        if "halka" in ad or not ad.startswith("uretilen_"):
            return False
        if ad in tam and "_" in ad[9:]:
            return ad.startswith("uretilen_zincir1000_")
        if "karisik" in ad:
            return int(sayi.group(1)) % 2 == 0
        return not ad[9:12].isdigit() or int(sayi.group(1)) % 8 == 0
    makineli = {i for i, (ad, _, _) in enumerate(durumlar) if makine_ister(ad)}

    buyuk = concurrent.futures.ThreadPoolExecutor(1).submit(buyuk_dene, klasor)
    karsilastirilan = {y: 0 for y in YERELLER}
    hatalar = []
    for yerel in YERELLER:
        ortam = dict(os.environ, LANG=yerel, LC_ALL=yerel)
        yollar = []
        for ad, zevler, _ in durumlar:
            yol = os.path.join(klasor, "%s_%s.zev" % (ad, yerel[:2]))
            open(yol, "wb").write(zevler[yerel])
            yollar.append(yol)

        def hazirla(i):
            yol = yollar[i]
            kod = calistir([CLI, "run", "--max-steps", "5000", yol], durumlar[i][2], ortam)
            for dil, uzanti in (("c", ".c"), ("python", ".py")):
                for ek, secenek in (("", []), ("_m", ["--state-machine"])):
                    if ek and i not in makineli:
                        continue
                    p = subprocess.run([CLI, "code", yol, "--lang", dil, "-o", yol[:-4] + ek + uzanti] + secenek,
                                       env=ortam, stderr=subprocess.PIPE)
                    if p.returncode != 0:
                        raise SystemExit("code başarısız: %s %s" % (yol, p.stderr))
            return kod

        with concurrent.futures.ThreadPoolExecutor(ISCI) as havuz:
            beklenen = list(havuz.map(hazirla, range(len(yollar))))

        # Every example as the standalone file it is; the generated diagrams in one program,
        # each diagram's main renamed, so that gcc runs once (and once for the state machines,
        # whose file-level names get the diagram's number).
        ornekler = [i for i, (ad, _, _) in enumerate(durumlar) if not ad.startswith("uretilen")]
        # Every Python file must at least be valid, also for diagrams that never end normally.
        pyler = [y[:-4] + ".py" for y in yollar] + [yollar[i][:-4] + "_m.py" for i in sorted(makineli)]
        p = subprocess.run([sys.executable, "-m", "py_compile"] + pyler, stderr=subprocess.PIPE, text=True)
        if p.returncode != 0:
            raise SystemExit("python3 derleyemedi:\n%s" % p.stderr[:3000])
        with concurrent.futures.ThreadPoolExecutor(ISCI) as havuz:
            list(havuz.map(lambda i: derle(yollar[i][:-4] + ".c", yollar[i][:-4]), ornekler))
        uretilenler = [i for i in range(len(durumlar)) if i not in ornekler]
        toplular = {}
        for ek, secilen in (("", uretilenler), ("_m", sorted(makineli))):
            if not secilen:
                continue
            toplu = []
            for sira, i in enumerate(secilen):
                metin = open(yollar[i][:-4] + ek + ".c", encoding="utf-8").read()
                onsoz, govde = metin.split("/* ---- Diyagram ---- */")
                if sira == 0:
                    toplu.append(onsoz)
                govde = re.sub(r"\bov_(v|k\d+)\b", lambda m: "ov_%d_%s" % (sira, m.group(1)), govde)
                toplu.append(govde.replace("int main(void) {", "int ov_program_%d(void) {" % sira))
            toplu.append("int main(int argc, char **argv) {\n    switch (argc > 1 ? atoi(argv[1]) : -1) {\n")
            toplu += ["    case %d: return ov_program_%d();\n" % (s, s) for s in range(len(secilen))]
            toplu.append("    default: return 99;\n    }\n}\n")
            toplu_yol = os.path.join(klasor, "toplu%s_%s.c" % (ek, yerel[:2]))
            open(toplu_yol, "w", encoding="utf-8").write("".join(toplu))
            toplular[ek] = (toplu_yol[:-2], secilen)
        with concurrent.futures.ThreadPoolExecutor(2) as havuz:
            list(havuz.map(lambda t: derle(t[0] + ".c", t[0]), toplular.values()))

        def programlar(i):
            yield "", yollar[i][:-4]
            if i in makineli:
                yield " (durum makinesi)", yollar[i][:-4] + "_m"

        def denetle(i):
            durum, cikti = beklenen[i]
            ad, _, girdi = durumlar[i]
            if durum != 0 and ad not in tam:
                return None
            sorun = []
            for bicim, yol in programlar(i):
                ek = "_m" if bicim else ""
                if i in ornekler:
                    c = calistir([yol], girdi, ortam)
                else:
                    toplu, secilen = toplular[ek]
                    c = calistir([toplu, str(secilen.index(i))], girdi, ortam)
                py = calistir([sys.executable, yol + ".py"], girdi, ortam)
                for dil, (d, o) in (("C", c), ("Python", py)):
                    if ad in durur:
                        dogru = d == 1 and cikti.startswith(o) and o != cikti
                    else:
                        dogru = d == durum and o == cikti
                    if not dogru:
                        sorun.append("%s %s%s (%s): durum %s, beklenen %s\n  beklenen: %r\n  çıkan:    %r" %
                                     (ad, dil, bicim, yerel, d, durum, cikti[:400], o[:400]))
            return sorun

        with concurrent.futures.ThreadPoolExecutor(ISCI) as havuz:
            for i, sonuc in enumerate(havuz.map(denetle, range(len(durumlar)))):
                if sonuc is None:
                    continue
                karsilastirilan[yerel] += 1
                hatalar += sonuc

    hatalar += buyuk.result()
    for h in hatalar[:20]:
        print(h)
    print("karşılaştırılan diyagramlar: %s; ayrılan hatalar: %d" % (karsilastirilan, len(hatalar)))
    # Most generated diagrams must run to their end, or the comparison would prove little.
    az = [y for y, n in karsilastirilan.items() if n < (len(durumlar) * 40) // 100]
    if az:
        print("çok az diyagram normal bitti: %s" % az)
        return 1
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
