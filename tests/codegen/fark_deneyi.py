#!/usr/bin/env python3
"""Runs diagrams three ways and compares what they print: `orvanta-cli run`, the C that
`orvanta-cli code` writes (compiled by gcc) and the Python it writes (under python3), in a
Turkish and an English locale. The examples and a few hundred generated diagrams take part;
only diagrams that run to their normal end under orvanta-cli are compared, and then the
generated programs must end normally too and print the same lines."""

import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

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
            satirlar += [str(i), metin.replace("#", ayrac).replace("\r\n", " ;- "), str(dal), str(sonraki),
                         str(tip), str(10 + 110 * (i % 7)), str(10 + 30 * (i // 7))]
        return ("\r\n".join(satirlar) + "\r\n").encode("cp1254")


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
        return karsilastir(klasor)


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
                p = subprocess.run([CLI, "code", yol, "--lang", dil, "-o", yol[:-4] + uzanti], env=ortam,
                                   stderr=subprocess.PIPE)
                if p.returncode != 0:
                    raise SystemExit("code başarısız: %s %s" % (yol, p.stderr))
            return kod

        with concurrent.futures.ThreadPoolExecutor(ISCI) as havuz:
            beklenen = list(havuz.map(hazirla, range(len(yollar))))

        # Every example as the standalone file it is; the generated diagrams in one program,
        # each diagram's main renamed, so that gcc runs once.
        def derle(kaynak, cikti):
            p = subprocess.run(["gcc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-O1", "-o", cikti, kaynak, "-lm"],
                               stderr=subprocess.PIPE, text=True)
            if p.returncode != 0:
                raise SystemExit("gcc başarısız: %s\n%s" % (kaynak, p.stderr[:3000]))

        ornekler = [i for i, (ad, _, _) in enumerate(durumlar) if not ad.startswith("uretilen")]
        # Every Python file must at least be valid, also for diagrams that never end normally.
        p = subprocess.run([sys.executable, "-m", "py_compile"] + [y[:-4] + ".py" for y in yollar],
                           stderr=subprocess.PIPE, text=True)
        if p.returncode != 0:
            raise SystemExit("python3 derleyemedi:\n%s" % p.stderr[:3000])
        with concurrent.futures.ThreadPoolExecutor(ISCI) as havuz:
            list(havuz.map(lambda i: derle(yollar[i][:-4] + ".c", yollar[i][:-4]), ornekler))
        uretilenler = [i for i in range(len(durumlar)) if i not in ornekler]
        toplu = []
        for sira, i in enumerate(uretilenler):
            metin = open(yollar[i][:-4] + ".c", encoding="utf-8").read()
            onsoz, govde = metin.split("/* ---- Diyagram ---- */")
            if sira == 0:
                toplu.append(onsoz)
            toplu.append(govde.replace("int main(void) {", "int ov_program_%d(void) {" % sira))
        toplu.append("int main(int argc, char **argv) {\n    switch (argc > 1 ? atoi(argv[1]) : -1) {\n")
        toplu += ["    case %d: return ov_program_%d();\n" % (s, s) for s in range(len(uretilenler))]
        toplu.append("    default: return 99;\n    }\n}\n")
        toplu_yol = os.path.join(klasor, "toplu_%s.c" % yerel[:2])
        open(toplu_yol, "w", encoding="utf-8").write("".join(toplu))
        derle(toplu_yol, toplu_yol[:-2])

        def denetle(i):
            durum, cikti = beklenen[i]
            if durum != 0:
                return None
            ad, _, girdi = durumlar[i]
            if i in ornekler:
                c = calistir([yollar[i][:-4]], girdi, ortam)
            else:
                c = calistir([toplu_yol[:-2], str(uretilenler.index(i))], girdi, ortam)
            py = calistir([sys.executable, yollar[i][:-4] + ".py"], girdi, ortam)
            sorun = []
            for dil, (d, o) in (("C", c), ("Python", py)):
                if d != 0 or o != cikti:
                    sorun.append("%s %s (%s): durum %s\n  beklenen: %r\n  çıkan:    %r" %
                                 (ad, dil, yerel, d, cikti[:400], o[:400]))
            return sorun

        with concurrent.futures.ThreadPoolExecutor(ISCI) as havuz:
            for i, sonuc in enumerate(havuz.map(denetle, range(len(durumlar)))):
                if sonuc is None:
                    continue
                karsilastirilan[yerel] += 1
                hatalar += sonuc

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
