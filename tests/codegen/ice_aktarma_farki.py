#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The way back: generated teaching programs, each written in Python and in C, are imported by
`orvanta-cli import` in a Turkish and an English locale, and the diagram's run must print what
`python3 PROG.py` and the gcc-compiled PROG.c print for the same answers, and for every fifth
program so must the Python that `orvanta-cli code` writes from the diagram. Every imported
diagram is also checked for its layout: every shape on the placement grid, inside the 16-bit
coordinates of the file, no two shapes overlapping and no link drawn through a shape."""

import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

CLI = sys.argv[1]
SAYI = int(sys.argv[2]) if len(sys.argv) > 2 else 300
TOHUM = int(sys.argv[3]) if len(sys.argv) > 3 else 29
YERELLER = ["tr_TR.UTF-8", "en_US.UTF-8"]
ISCI = min(3, os.cpu_count() or 2)
SINIR = 10 ** 6  # a program whose values grow past this is drawn again: C's int must hold them


class Cok(Exception):
    pass


class Kir(Exception):
    pass


# ---- The programs, as trees both languages are written from ----
# Expressions: ("sayi", n) ("ad", v) ("dizi", i) ("ikili", op, a, b); op one of + - * // %.
# Statements: ("ata", hedef, e) ("arti", hedef, e) ("yaz", [oge]) ("eger", kosul, a, b)
# ("iken", sayac, sinir, govde) ("kir", kosul, onceki) ("yap", govde, kosul) ("icin", i, bas, son, adim, govde).

class Uretici:
    def __init__(self, r):
        self.r = r
        self.sayaclar = 0

    def ifade(self, adlar, derinlik=0):
        r = self.r.random()
        if derinlik > 2 or r < 0.3:
            return ("sayi", self.r.randint(0, 9)) if self.r.random() < 0.45 else ("ad", self.r.choice(adlar))
        if r < 0.4:
            return ("dizi", self.r.randint(0, 4))
        op = self.r.choice(["+", "-", "-", "+", "*"])
        if op == "*":
            return ("ikili", "*", self.ifade(adlar, derinlik + 1), ("sayi", self.r.randint(0, 3)))
        return ("ikili", op, self.ifade(adlar, derinlik + 1), self.ifade(adlar, derinlik + 1))

    def negatif_olmayan(self, sayaclar):
        # Python's // and % round down, C's and the diagram's toward zero: they meet only where
        # the left side is not negative, a loop counter or the count asked for.
        return ("ikili", self.r.choice(["//", "%"]), ("ad", self.r.choice(sayaclar + ["n"])),
                ("sayi", self.r.randint(1, 4)))

    def kosul(self, adlar):
        return (self.r.choice(["<", "<=", ">", ">=", "==", "!="]), self.ifade(adlar, 1), self.ifade(adlar, 1))

    def govde(self, adlar, sayaclar, derinlik, dongude):
        return [self.deyim(adlar, sayaclar, derinlik, dongude) for _ in range(self.r.randint(1, 3))]

    def deyim(self, adlar, sayaclar, derinlik, dongude=False):
        r = self.r.random()
        if dongude and r < 0.08:
            # A break deep in the branches of a while's body.
            onceki = ("arti", "c", ("sayi", 1)) if self.r.random() < 0.5 else None
            return ("kir", self.kosul(adlar), onceki)
        hedefler = ["a", "b", "c", "x", "y"]
        if derinlik >= 3 or r < 0.35:
            t = self.r.random()
            if t < 0.45:
                hedef = self.r.choice(hedefler) if self.r.random() < 0.8 else ("dizi", self.r.randint(0, 4))
                e = self.negatif_olmayan(sayaclar) if sayaclar and self.r.random() < 0.3 else self.ifade(adlar)
                return ("arti" if self.r.random() < 0.25 else "ata", hedef, e)
            return ("yaz", [self.ifade(adlar) if self.r.random() < 0.8 else ("metin", self.r.choice(
                ["Toplam:", "sonuç", "Değer =", "ğüşiöç"])) for _ in range(self.r.randint(1, 3))])
        if r < 0.55:
            return ("eger", self.kosul(adlar), self.govde(adlar, sayaclar, derinlik + 1, dongude),
                    self.govde(adlar, sayaclar, derinlik + 1, dongude) if self.r.random() < 0.6 else [])
        if r < 0.75:
            i = "ijk"[len(sayaclar)] if len(sayaclar) < 3 else None
            if i is None:
                return ("yaz", [self.ifade(adlar)])
            if self.r.random() < 0.7:
                bas, son, adim = self.r.randint(0, 2), self.r.choice([self.r.randint(0, 5), "n"]), self.r.choice([1, 1, 2])
            else:
                bas, son, adim = self.r.randint(3, 6), self.r.randint(-1, 1), -1
            return ("icin", i, bas, son, adim, self.govde(adlar + [i], sayaclar + [i], derinlik + 1, False))
        if r < 0.9:
            self.sayaclar += 1
            w = "w%d" % self.sayaclar
            kir = self.kosul(adlar) if self.r.random() < 0.4 else None
            # Sometimes the break comes after a statement of its own branch.
            onceki = ("arti", self.r.choice(["a", "b", "c", "y"]), ("sayi", self.r.randint(1, 3))) \
                if kir and self.r.random() < 0.5 else None
            govde = self.govde(adlar, sayaclar, derinlik + 1, True)
            if kir:
                # Anywhere in the body: what follows it must keep out of its link's way.
                govde.insert(self.r.randint(0, len(govde)), ("kir", kir, onceki))
            return ("iken", w, self.r.randint(0, 4), govde)
        return ("yap", self.govde(adlar, sayaclar, derinlik + 1, False), ("<", ("ad", "x"), ("sayi", self.r.randint(-20, 20))))

    def program(self):
        ikili = self.r.random() < 0.5
        adlar = ["a", "b", "c", "x", "y", "n"]
        return {"ikili": ikili, "govde": [self.deyim(adlar, [], 0) for _ in range(self.r.randint(2, 5))]}


# ---- Writing it out ----

def ifade_yaz(e, dil):
    t = e[0]
    if t == "sayi":
        return str(e[1])
    if t == "ad":
        return e[1]
    if t == "dizi":
        return "A[%d]" % e[1]
    op = e[1]
    if op == "//" and dil == "c":
        op = "/"
    sol, sag = ifade_yaz(e[2], dil), ifade_yaz(e[3], dil)
    # Written as the user would: parentheses only where the usual precedence needs them, so
    # that 10-3-2 stays as it is and the importer must group it.
    if e[2][0] == "ikili" and oncelik(e[2][1]) < oncelik(e[1]):
        sol = "(" + sol + ")"
    if e[3][0] == "ikili" and oncelik(e[3][1]) <= oncelik(e[1]):
        sag = "(" + sag + ")"
    return "%s %s %s" % (sol, op, sag)


def oncelik(op):
    return 1 if op in "+-" else 2


def kosul_yaz(k, dil):
    return "%s %s %s" % (ifade_yaz(k[1], dil), k[0], ifade_yaz(k[2], dil))


def hedef_yaz(h):
    return "A[%d]" % h[1] if isinstance(h, tuple) else h


def yaz(program, dil):
    satirlar = []
    girinti = "    " if dil == "c" else ""

    def s(g, metin):
        satirlar.append(girinti + "    " * g + metin)

    def blok(deyimler, g):
        for d in deyimler:
            deyim(d, g)

    def cikti(d, g):
        ogeler = d[1]
        if dil == "py":
            parcalar = [('"%s"' % o[1]) if o[0] == "metin" else ifade_yaz(o, dil) for o in ogeler]
            if len(ogeler) > 1 and all(o[0] == "ad" for o in ogeler):
                s(g, 'print(f"%s")' % ", ".join("{%s}" % o[1] for o in ogeler))
            else:
                s(g, "print(%s%s)" % (", ".join(parcalar), ', sep=", "' if len(parcalar) > 1 else ""))
        else:
            bicim = ", ".join(o[1] if o[0] == "metin" else "%d" for o in ogeler)
            degerler = "".join(", " + ifade_yaz(o, dil) for o in ogeler if o[0] != "metin")
            s(g, 'printf("%s\\n"%s);' % (bicim, degerler))

    def deyim(d, g):
        t = d[0]
        son = ";" if dil == "c" else ""
        if t == "ata":
            s(g, "%s = %s%s" % (hedef_yaz(d[1]), ifade_yaz(d[2], dil), son))
        elif t == "arti":
            s(g, "%s += %s%s" % (hedef_yaz(d[1]), ifade_yaz(d[2], dil), son))
        elif t == "yaz":
            cikti(d, g)
        elif t == "eger":
            if dil == "py":
                s(g, "if %s:" % kosul_yaz(d[1], dil))
                blok(d[2], g + 1)
                # An else that holds only an if reads as elif.
                if len(d[3]) == 1 and d[3][0][0] == "eger":
                    ic = d[3][0]
                    s(g, "elif %s:" % kosul_yaz(ic[1], dil))
                    blok(ic[2], g + 1)
                    if ic[3]:
                        s(g, "else:")
                        blok(ic[3], g + 1)
                elif d[3]:
                    s(g, "else:")
                    blok(d[3], g + 1)
            else:
                s(g, "if (%s) {" % kosul_yaz(d[1], dil))
                blok(d[2], g + 1)
                if d[3]:
                    s(g, "} else {")
                    blok(d[3], g + 1)
                s(g, "}")
        elif t == "icin":
            _, i, bas, sinir, adim, govde = d
            if dil == "py":
                s(g, "for %s in range(%s):" % (i, ", ".join(map(str, [bas, sinir] + ([adim] if adim != 1 else [])))))
            else:
                karsi = "<" if adim > 0 else ">"
                artis = "%s++" % i if adim == 1 else "%s--" % i if adim == -1 else "%s += %d" % (i, adim)
                s(g, "for (%s = %s; %s %s %s; %s) {" % (i, bas, i, karsi, sinir, artis))
            blok(govde, g + 1)
            if dil == "c":
                s(g, "}")
        elif t == "kir":
            _, k, onceki = d
            if dil == "py":
                s(g, "if %s:" % kosul_yaz(k, dil))
                if onceki:
                    deyim(onceki, g + 1)
                s(g + 1, "break")
            elif onceki:
                s(g, "if (%s) {" % kosul_yaz(k, dil))
                deyim(onceki, g + 1)
                s(g + 1, "break;")
                s(g, "}")
            else:
                s(g, "if (%s) break;" % kosul_yaz(k, dil))
        elif t == "iken":
            _, w, sinir, govde = d
            s(g, "%s = 0%s" % (w, son))
            if dil == "py":
                s(g, "while %s < %d:" % (w, sinir))
                blok(govde, g + 1)
                s(g + 1, "%s += 1" % w)
            else:
                s(g, "while (%s < %d) {" % (w, sinir))
                blok(govde, g + 1)
                s(g + 1, "%s++;" % w)
                s(g, "}")
        elif t == "yap":
            _, govde, k = d
            s(g, "x += 1" + son)
            if dil == "py":
                # Python has no do … while: the body once, then the loop.
                blok(govde, g)
                s(g, "x += 1")
                s(g, "while %s:" % kosul_yaz(k, dil))
                blok(govde, g + 1)
                s(g + 1, "x += 1")
            else:
                s(g, "do {")
                blok(govde, g + 1)
                s(g + 1, "x++;")
                s(g, "} while (%s);" % kosul_yaz(k, dil))

    if dil == "py":
        s(0, "n = int(input())")
        s(0, 'a, b = map(int, input().split(","))' if program["ikili"] else "a = int(input())")
        s(0, "c = 0")
        s(0, "x = 1")
        s(0, "y = 2")
        s(0, "A = [0] * 5")
    else:
        satirlar.append("#include <stdio.h>")
        satirlar.append("")
        satirlar.append("int main(void) {")
        s(0, "int n, a, b = 0, c = 0, x = 1, y = 2, i, j, k;")
        s(0, "int A[5] = {0};")
        sayaclar = sorted({w for w in sayac_adlari(program["govde"])})
        if sayaclar:
            s(0, "int %s;" % ", ".join(sayaclar))
        s(0, 'scanf("%d", &n);')
        s(0, 'scanf("%d,%d", &a, &b);' if program["ikili"] else 'scanf("%d", &a);')
    if dil == "py":
        if not program["ikili"]:
            s(0, "b = 0")
    blok(program["govde"], 0)
    if dil == "c":
        s(0, "return 0;")
        satirlar.append("}")
    return "\n".join(satirlar) + "\n"


def sayac_adlari(deyimler):
    for d in deyimler:
        if d[0] == "iken":
            yield d[1]
            yield from sayac_adlari(d[3])
        elif d[0] == "eger":
            yield from sayac_adlari(d[2])
            yield from sayac_adlari(d[3])
        elif d[0] == "icin":
            yield from sayac_adlari(d[5])
        elif d[0] == "yap":
            yield from sayac_adlari(d[1])


# ---- Keeping values where C's int holds them ----

def degerlendir(program, girdiler):
    """Runs the tree as Python would, only to refuse a program whose values grow too large or
    that runs too long; the outputs themselves come from the real programs."""
    v = {"n": girdiler[0], "a": girdiler[1], "b": girdiler[2] if program["ikili"] else 0,
         "c": 0, "x": 1, "y": 2}
    A = [0] * 5
    adim = [0]

    def e(x):
        t = x[0]
        if t == "sayi":
            return x[1]
        if t == "ad":
            return v[x[1]]
        if t == "dizi":
            return A[x[1]]
        a, b = e(x[2]), e(x[3])
        r = {"+": lambda: a + b, "-": lambda: a - b, "*": lambda: a * b, "//": lambda: a // b,
             "%": lambda: a % b}[x[1]]()
        if abs(r) > SINIR:
            raise Cok()
        return r

    def k(x):
        a, b = e(x[1]), e(x[2])
        return {"<": a < b, "<=": a <= b, ">": a > b, ">=": a >= b, "==": a == b, "!=": a != b}[x[0]]

    def ata(h, deger):
        if abs(deger) > SINIR:
            raise Cok()
        if isinstance(h, tuple):
            A[h[1]] = deger
        else:
            v[h] = deger

    def oku(h):
        return A[h[1]] if isinstance(h, tuple) else v[h]

    def blok(ds):
        for d in ds:
            adim[0] += 1
            if adim[0] > 20000:
                raise Cok()
            t = d[0]
            if t == "ata":
                ata(d[1], e(d[2]))
            elif t == "arti":
                ata(d[1], oku(d[1]) + e(d[2]))
            elif t == "yaz":
                for o in d[1]:
                    if o[0] != "metin":
                        e(o)
            elif t == "eger":
                blok(d[2] if k(d[1]) else d[3])
            elif t == "icin":
                for i in range(d[2], v["n"] if d[3] == "n" else d[3], d[4]):
                    v[d[1]] = i
                    blok(d[5])
            elif t == "kir":
                if k(d[1]):
                    if d[2]:
                        blok([d[2]])
                    raise Kir()
            elif t == "iken":
                v[d[1]] = 0
                try:
                    while v[d[1]] < d[2]:
                        blok(d[3])
                        v[d[1]] += 1
                except Kir:
                    pass
            elif t == "yap":
                v["x"] += 1
                blok(d[1])
                v["x"] += 1
                n = 0
                while k(d[2]):
                    blok(d[1])
                    v["x"] += 1
                    n += 1
                    if n > 50:
                        raise Cok()

    blok(program["govde"])


# ---- The layout of an imported diagram ----

def zev_oku(baytlar):
    satirlar = baytlar.decode("cp1254").split("\r\n")
    sayi = int(satirlar[1])
    sekiller = []
    for n in range(sayi):
        _, metin, dal, sonraki, tip, x, y = satirlar[2 + 7 * n: 9 + 7 * n]
        sekiller.append({"metin": metin, "dal": int(dal), "sonraki": int(sonraki), "tip": int(tip),
                         "x": int(x), "y": int(y)})
    return sekiller


def yukseklik(s):
    return 20 + 15 * s["metin"].count(" ;- ") if s["tip"] == 3 else 20


def baglar(sekiller):
    """The segments of every link, as the canvas draws them (all at zoom 1)."""
    for j, s in enumerate(sekiller):
        x1, y1 = s["x"], s["y"]
        if s["sonraki"] >= 0:
            t = sekiller[s["sonraki"]]
            x2, y2 = t["x"], t["y"]
            y1b = y1 + yukseklik(s) - 20
            if y1b < y2 and x1 == x2:
                yol = [(x1 + 50, y1b + 20), (x2 + 50, y2)]
            elif y1b < y2:
                yol = [(x1 + 50, y1b + 20), (x1 + 50, y2 - 3), (x2 + 50, y2 - 3), (x2 + 50, y2)]
            else:
                yan = x1 + 105 if x1 > x2 else x1 - 5
                yol = [(x1 + 50, y1b + 20), (x1 + 50, y1b + 23), (yan, y1b + 23), (yan, y2 - 3), (x2 + 50, y2 - 3),
                       (x2 + 50, y2)]
            yield j, s["sonraki"], yol
        if s["tip"] in (4, 5) and s["dal"] >= 0:
            t = sekiller[s["dal"]]
            x2, y2 = t["x"], t["y"]
            ters = 1 if s["tip"] == 4 and t["tip"] != 4 else 0
            if y1 < y2 and x1 > x2:
                yol = [(x1, y1 + 10), (x2 + 50, y1 + 10), (x2 + 50, y2)]
            elif y1 < y2 and x1 < x2:
                yol = [(x1 + 100, y1 + 10), (x2 + 50, y1 + 10), (x2 + 50, y2)]
            else:
                sag = (x1 > x2) != bool(ters)
                yan, p = (x1 + 105, (x1 + 100, y1 + 10)) if sag else (x1 - 5, (x1, y1 + 10))
                yol = [p, (yan, y1 + 10), (yan, y2 - 3), (x2 + 50, y2 - 3), (x2 + 50, y2)]
            yield j, s["dal"], yol


def yerlesim_hatalari(sekiller):
    hatalar = []
    for n, s in enumerate(sekiller):
        if (s["x"] - 10) % 110 or (s["y"] - 10) % 30:
            hatalar.append("nesne %d ızgarada değil (%d, %d)" % (n, s["x"], s["y"]))
        if s["x"] < 0 or s["y"] < 0 or s["x"] + 100 > 32767 or s["y"] + yukseklik(s) > 32767:
            hatalar.append("nesne %d sınırların dışında" % n)
    for n, s in enumerate(sekiller):
        for m in range(n + 1, len(sekiller)):
            t = sekiller[m]
            if s["x"] < t["x"] + 100 and t["x"] < s["x"] + 100 and \
                    s["y"] < t["y"] + yukseklik(t) and t["y"] < s["y"] + yukseklik(s):
                hatalar.append("nesne %d ile %d üst üste" % (n, m))
    for kaynak, hedef, yol in baglar(sekiller):
        for (ax, ay), (bx, by) in zip(yol, yol[1:]):
            for n, s in enumerate(sekiller):
                if n in (kaynak, hedef):
                    continue
                # Strictly inside the shape's box: a line along an edge or in a gap is fine.
                x0, x1, y0, y1 = s["x"], s["x"] + 100, s["y"], s["y"] + yukseklik(s)
                if min(ax, bx) < x1 and max(ax, bx) > x0 and min(ay, by) < y1 and max(ay, by) > y0:
                    hatalar.append("nesne %d→%d bağı nesne %d'in içinden geçiyor" % (kaynak, hedef, n))
    return hatalar


# ---- The comparison ----

def calistir(komut, girdi, yerel, klasor, bayt=False):
    ortam = dict(os.environ, LANG=yerel, LC_ALL=yerel, XDG_DATA_HOME=klasor, XDG_CONFIG_HOME=klasor)
    p = subprocess.run(komut, input=girdi.encode(), capture_output=True, env=ortam, timeout=60)
    return p.returncode, p.stdout if bayt else p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")


def dene(n, klasor):
    r = random.Random(TOHUM * 100003 + n)
    uretici = Uretici(r)
    while True:
        program = uretici.program()
        girdiler = [r.randint(0, 6), r.randint(-5, 9), r.randint(-5, 9)]
        try:
            degerlendir(program, girdiler)
            break
        except Cok:
            continue
    girdi = "%d\n%s\n" % (girdiler[0], ("%d,%d" % (girdiler[1], girdiler[2])) if program["ikili"] else str(girdiler[1]))
    ad = os.path.join(klasor, "p%d" % n)
    with open(ad + ".py", "w", encoding="utf-8") as f:
        f.write(yaz(program, "py"))
    with open(ad + ".c", "w", encoding="utf-8") as f:
        f.write(yaz(program, "c"))
    hatalar = []
    d = subprocess.run(["gcc", "-std=c11", "-O0", "-w", "-o", ad, ad + ".c"], capture_output=True)
    if d.returncode:
        return ["%s.c derlenmedi: %s" % (ad, d.stderr.decode())]
    rc, beklenen, _ = calistir(["python3", ad + ".py"], girdi, "en_US.UTF-8", klasor)
    if rc:
        return ["%s.py çalışmadı" % ad]
    rc, c_cikti, _ = calistir([ad], girdi, "en_US.UTF-8", klasor)
    if c_cikti != beklenen:
        return ["%s: C ile Python farklı yazdı (üreticinin hatası)" % ad]
    for yerel in YERELLER:
        for uzanti in (".py", ".c"):
            rc, zev, hata = calistir([CLI, "import", ad + uzanti, "-o", "-"], "", yerel, klasor, bayt=True)
            if rc:
                hatalar.append("%s%s [%s]: içe aktarılamadı: %s" % (ad, uzanti, yerel, hata.strip()))
                continue
            zev_adi = "%s_%s_%s.zev" % (ad, uzanti[1:], yerel[:2])
            with open(zev_adi, "wb") as f:
                f.write(zev)
            try:
                for h in yerlesim_hatalari(zev_oku(zev)):
                    hatalar.append("%s: %s" % (zev_adi, h))
            except (ValueError, IndexError) as e:
                hatalar.append("%s: okunamadı: %s" % (zev_adi, e))
            rc, cikti, hata = calistir([CLI, "run", zev_adi], girdi, yerel, klasor)
            if rc or cikti != beklenen:
                hatalar.append("%s [%s] çıkış %d\n--- beklenen\n%s--- diyagram\n%s%s" %
                               (zev_adi, yerel, rc, beklenen, cikti, hata[-2000:]))
            # And back again for some: the code generator's Python of the imported diagram.
            if n % 5 == 0 and uzanti == ".py":
                geri = zev_adi[:-4] + "_geri.py"
                rc, _, hata = calistir([CLI, "code", "--lang", "python", zev_adi, "-o", geri], "", yerel, klasor)
                rc, cikti, _ = calistir(["python3", geri], girdi, yerel, klasor) if rc == 0 else (rc, "", "")
                if rc or cikti != beklenen:
                    hatalar.append("%s [%s]: üretilen Python farklı yazdı" % (geri, yerel))
    return hatalar


def main():
    with tempfile.TemporaryDirectory() as klasor:
        with concurrent.futures.ThreadPoolExecutor(ISCI) as havuz:
            sonuclar = list(havuz.map(lambda n: dene(n, klasor), range(SAYI)))
    hatalar = [h for s in sonuclar for h in s]
    for h in hatalar[:20]:
        print(h)
    print("%d program, %d hata" % (SAYI, len(hatalar)))
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
