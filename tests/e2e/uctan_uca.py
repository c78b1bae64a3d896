#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window program.

Builds a five-shape diagram with the mouse (start, input, assignment, output, stop), links
it through the shape popup menu, edits the texts in the content dialog, runs it in step mode
with F5 and F8, answers the input box, steps back over it with Shift+F8 and forward again
without a box, reads the output box, checks the message log and the watch (through Ctrl+C
and the clipboard), sets a breakpoint with F7 and runs in continuous mode to it, steps back
once and reads "Çıktılar", then stops a further run with Ctrl+F2. Last it
kills the program with SIGKILL and checks that the next start, with a diagram on the command
line, offers the unsaved diagram back ("Kurtarma") instead of opening that file, and that the
work survives a second SIGKILL.

Then the same again without the mouse, as a student who cannot use one: the canvas cleared
with Ctrl+Delete, five shapes (start, input, a loop with its body, stop) placed with the
keyboard cursor and Insert, their texts written, linked through the shape menu opened with
the menu key and Shift+F10, saved with Ctrl+S, and the file compared; every shape's name and
links read from the canvas's accessible children, and the focus on the current shape during
two steps of a run. No pointer event is sent in that part.

Started by calistir.sh, which provides the display, the D-Bus session and the accessibility
bus. Arguments: the program and a scratch folder. Keys and the mouse go through xdotool;
windows, buttons, texts and dialogs are read and pressed through AT-SPI, by the names the
program gives them (Debian 12's Qt does not put object names on the bus). The popup menu is
not on the bus at all, and what the canvas draws is read back from screenshots.
"""

import os
import re
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

KOK = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def surum_metni():
    with open(os.path.join(KOK, "CMakeLists.txt"), encoding="utf-8") as f:
        eslesme = re.search(r"project\(Orvanta VERSION (\d+\.\d+\.\d+)", f.read())
    return "v." + eslesme.group(1)


BASLIK = "Orvanta " + surum_metni()
GUNLUK_BASLIGI = " Bilgi ekranı"
IZLEME_BASLIGI = " Bellek değişkenleri"
ICERIK_BASLIGI = "Nesne İçeriğini Güncelleme"

# Palette buttons 1 to 7 and the run buttons 6 to 9 of the command toolbar, by tooltip.
PALET = ["Seç", "Başla / Dur", "Veri girişi", "İşlem", "Döngü", "Karar", "Çıktı"]
CALISTIR, ADIM, DURDUR, SUREKLI = "Çalıştır", "Adımlı ilerle", "Durdur", "Sürekli çalışma modu"

# The diagram, one shape every other grid row of the first column (model units, zoom 1, so
# one unit is one canvas pixel): placement snaps to 10 + 110·k, 10 + 30·m, and the free row
# between two shapes leaves room to see each connector.
SEKIL_Y = [10, 70, 130, 190, 250]
SEKIL_X, SEKIL_G, SEKIL_H = 10, 100, 20
# Where in its 110 × 30 cell each shape is placed from.
TIKLAMA_HUCREDE = [(5, 3), (104, 27), (40, 14), (77, 22), (60, 8)]
# Palette button of each shape, its default text and the text it gets.
SEKILLER = [
    ("Başla / Dur", "BAŞLA", None),
    ("Veri girişi", "X,Y,Z", "x"),
    ("İşlem", "X=Y+Z", "y=x*2"),
    ("Çıktı", "X,Y,Z", "'Sonuç:',y"),
    ("Başla / Dur", "DUR", None),
]


class Hata(Exception):
    pass


# --- processes and the X side ---------------------------------------------------------


def xdo(*argumanlar):
    subprocess.run(["xdotool", *map(str, argumanlar)], check=True, timeout=15)


def bekle(kosul, ne, sure=10.0):
    """Polls kosul until it gives a true value and returns that; fails after sure seconds."""
    son = time.monotonic() + sure
    while True:
        try:
            sonuc = kosul()
        except GLib.Error:  # an object that went away while it was read
            sonuc = None
        if sonuc:
            return sonuc
        if time.monotonic() > son:
            raise Hata(f"{ne}: {sure:g} s içinde olmadı")
        time.sleep(0.05)


def pencere_kimligi(baslik):
    """The X window whose title is exactly baslik. The display is ours alone."""
    cikti = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(baslik) + "$"],
        capture_output=True, text=True, timeout=15,
    ).stdout.split()
    return cikti[0] if cikti else None


def odakla(baslik):
    kimlik = bekle(lambda: pencere_kimligi(baslik), f"'{baslik}' penceresi")
    xdo("windowfocus", "--sync", kimlik)


def fareyi_gotur(x, y):
    # Not mousemove --sync: it can wait for ever for a motion event (it did, right after the
    # popup menu closed).
    xdo("mousemove", x, y)

    def yerinde():
        konum = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True, timeout=15)
        d = dict(satir.split("=", 1) for satir in konum.stdout.split())
        return (int(d["X"]), int(d["Y"])) == (x, y)

    bekle(yerinde, f"farenin ({x}, {y}) noktasına gitmesi", 5)


def tikla(x, y, dugme=1):
    fareyi_gotur(x, y)
    xdo("click", dugme)


def acilir_menu():
    """Geometry (x, y, w, h) of a visible window of ours that none of the known titles has."""
    bilinen = {BASLIK, GUNLUK_BASLIGI, IZLEME_BASLIGI}
    # A search by process would also give the root window.
    kimlikler = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--class", "^orvanta$"],
        capture_output=True, text=True, timeout=15,
    ).stdout.split()
    for kimlik in kimlikler:
        ad = subprocess.run(["xdotool", "getwindowname", kimlik], capture_output=True, text=True, timeout=15).stdout
        if ad.rstrip("\n") in bilinen:
            continue
        geo = subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", kimlik], capture_output=True, text=True, timeout=15
        ).stdout
        d = dict(satir.split("=", 1) for satir in geo.split())
        if int(d["WIDTH"]) > 50 and int(d["HEIGHT"]) > 50:
            return int(d["X"]), int(d["Y"]), int(d["WIDTH"]), int(d["HEIGHT"])
    return None


class Resim:
    """A screenshot of a screen rectangle, as RGB bytes."""

    def __init__(self, x, y, g, h):
        self.x, self.y, self.g, self.h = x, y, g, h
        ham = subprocess.run(
            ["import", "-window", "root", "-crop", f"{g}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
            capture_output=True, check=True, timeout=15,
        ).stdout
        if len(ham) != g * h * 3:
            raise Hata(f"ekran görüntüsü {len(ham)} bayt, {g * h * 3} bekleniyordu")
        self.ham = ham

    def noktalar(self, kosul, x, y, g, h):
        """Screen points within the rectangle whose colour meets kosul."""
        sonuc = []
        for yy in range(max(y, self.y), min(y + h, self.y + self.h)):
            satir = (yy - self.y) * self.g
            for xx in range(max(x, self.x), min(x + g, self.x + self.g)):
                i = (satir + xx - self.x) * 3
                if kosul(self.ham[i], self.ham[i + 1], self.ham[i + 2]):
                    sonuc.append((xx, yy))
        return sonuc


def koyu(r, g, b):
    return max(r, g, b) < 128


def kirmizi(r, g, b):
    return r > 200 and g < 80 and b < 80


# --- the accessibility side -----------------------------------------------------------


def cocuklar(nesne):
    nesne.clear_cache()
    return [c for c in (nesne.get_child_at_index(i) for i in range(nesne.get_child_count())) if c is not None]


def bul(kok, rol=None, ad=None):
    """The first descendant of kok (depth first) with that role and name, or None."""
    if kok is None:
        return None
    for c in cocuklar(kok):
        if (rol is None or c.get_role_name() == rol) and (ad is None or c.get_name() == ad):
            return c
        alt = bul(c, rol, ad)
        if alt is not None:
            return alt
    return None


def etiket_adlari(kok):
    adlar = []
    for c in cocuklar(kok):
        if c.get_role_name() == "label":
            adlar.append(c.get_name())
        adlar += etiket_adlari(c)
    return adlar


def uygulama():
    masa = Atspi.get_desktop(0)
    for a in cocuklar(masa):
        if a.get_process_id() == PROGRAM.pid:
            return a
    return None


def ust_pencere(baslik):
    a = uygulama()
    if a is None:
        return None
    for c in cocuklar(a):
        if c.get_name() == baslik:
            return c
    return None


def durumda(nesne, durum):
    nesne.clear_cache()
    return nesne.get_state_set().contains(durum)


def acik(nesne):
    return durumda(nesne, Atspi.StateType.ENABLED)


def basili(nesne):
    return durumda(nesne, Atspi.StateType.CHECKED)


def metni(nesne):
    nesne.clear_cache()
    return Atspi.Text.get_text(nesne, 0, Atspi.Text.get_character_count(nesne))


def kutu(nesne):
    e = nesne.get_extents(Atspi.CoordType.SCREEN)
    return e.x, e.y, e.width, e.height


def merkez(nesne):
    x, y, g, h = kutu(nesne)
    return x + g // 2, y + h // 2


def metin_bekle(nesne, beklenen, ne):
    try:
        bekle(lambda: metni(nesne) == beklenen, ne)
    except Hata as e:
        raise Hata(f"{e}; kutuda {metni(nesne)!r}") from None


def bas(nesne):
    """Runs an object's first action (Press for a push button)."""
    if not Atspi.Action.do_action(nesne, 0):
        raise Hata(f"'{nesne.get_name()}' basılamadı")


# --- the program under test -----------------------------------------------------------


class Orvanta:
    def __init__(self):
        ana = bekle(lambda: ust_pencere(BASLIK), f"ana pencere '{BASLIK}'", 15)
        self.ana = ana
        self.gunluk = bekle(lambda: bul(ust_pencere(GUNLUK_BASLIGI), "list", "Bilgi ekranı"), "ileti ekranı txtMESAJ")
        self.izgara = bekle(lambda: bul(ust_pencere(IZLEME_BASLIGI), "table"), "izleme ızgarası MSFlexGrid1")
        komutlar = bekle(lambda: bul(ana, "tool bar", "Komutlar"), "komut araç çubuğu DebugTool")
        sekiller = bekle(lambda: bul(ana, "tool bar", "Şekiller"), "şekil paleti Toolbar1")
        self.komut = {c.get_name(): c for c in cocuklar(komutlar) if c.get_name()}
        self.palet = {c.get_name(): c for c in cocuklar(sekiller) if c.get_name()}
        for ad in (CALISTIR, ADIM, DURDUR, SUREKLI):
            if ad not in self.komut:
                raise Hata(f"komut çubuğunda '{ad}' düğmesi yok: {sorted(self.komut)}")
        for ad in PALET:
            if ad not in self.palet:
                raise Hata(f"palette '{ad}' düğmesi yok: {sorted(self.palet)}")
        self.tuval = bekle(lambda: bul(ana, None, "Çalışma alanı"), "tuval pEkran")
        self.ciktilar = bekle(lambda: bul(ana, "text", "Çıktılar"), "çıktı bölmesi")
        self.tx, self.ty, self.tg, self.th = kutu(self.tuval)

    # Shapes on the screen.
    def sekil_kutusu(self, k):
        return self.tx + SEKIL_X, self.ty + SEKIL_Y[k], SEKIL_G + 1, SEKIL_H + 1

    def sekil_noktasi(self, k):
        return self.tx + SEKIL_X + SEKIL_G // 2, self.ty + SEKIL_Y[k] + SEKIL_H // 2

    def aralik_kutusu(self, k):
        """The free band between shape k and shape k + 1, where their connector runs."""
        ust = SEKIL_Y[k] + SEKIL_H + 1
        return self.tx + SEKIL_X, self.ty + ust, SEKIL_G + 1, SEKIL_Y[k + 1] - ust

    def tuval_aciklamalari(self):
        """Each shape's accessible description by its name, as lines."""
        sonuc = {}
        for c in cocuklar(self.tuval):
            if c.get_role_name() == "list item":
                c.clear_cache()
                aciklama = c.get_description() or ""
                sonuc[c.get_name()] = aciklama.split("\n") if aciklama else []
        return sonuc

    def resim(self):
        # The diagram's corner of the canvas, clear of the scroll bars.
        return Resim(self.tx, self.ty, 400, 300)

    def kirmizi_sekiller(self):
        r = self.resim()
        return [k for k in range(len(SEKIL_Y)) if len(r.noktalar(kirmizi, *self.sekil_kutusu(k))) > 300]

    # Log and watch.
    def gunluk_satirlari(self):
        # The log is a list, one row per line, the newest on top.
        return [c.get_name() for c in cocuklar(self.gunluk)]

    def son_ileti(self):
        satirlar = self.gunluk_satirlari()
        return satirlar[0] if satirlar else None

    def izleme_satir_sayisi(self):
        self.izgara.clear_cache()
        return Atspi.Table.get_n_rows(self.izgara)

    def hucre(self, satir, sutun):
        return Atspi.Table.get_accessible_at(self.izgara, satir, sutun)

    # Button states.
    def dugmeler(self):
        return {
            "çalıştır açık": acik(self.komut[CALISTIR]),
            "adım açık": acik(self.komut[ADIM]),
            "durdur açık": acik(self.komut[DURDUR]),
            "sürekli açık": acik(self.komut[SUREKLI]),
            "sürekli basılı": basili(self.komut[SUREKLI]),
            "palet açık": [acik(self.palet[ad]) for ad in PALET],
            "palet basılı": [basili(self.palet[ad]) for ad in PALET],
        }


BOSTA = {
    "çalıştır açık": True,
    "adım açık": False,
    "durdur açık": False,
    "sürekli açık": True,
    "sürekli basılı": False,
    "palet açık": [True] * 7,
    "palet basılı": [True] + [False] * 6,
}
CALISIRKEN = {
    "çalıştır açık": False,
    "adım açık": True,
    "durdur açık": True,
    "sürekli açık": True,
    "sürekli basılı": False,
    "palet açık": [False] * 7,
    "palet basılı": [False] * 7,
}


def dugmeler_bekle(o, beklenen, ne):
    son = {}

    def uyuyor():
        son.update(o.dugmeler())
        return son == beklenen

    try:
        bekle(uyuyor, ne)
    except Hata:
        farklar = {k: v for k, v in son.items() if beklenen.get(k) != v}
        raise Hata(f"{ne}: düğmeler {farklar} (beklenen {({k: beklenen[k] for k in farklar})})") from None


def adim_bekle(o, k):
    """Waits until the step-mode run shows shape k as the next one and waits for a step."""
    bekle(lambda: o.kirmizi_sekiller() == [k], f"{k}. şeklin işaretlenmesi")
    dugmeler_bekle(o, CALISIRKEN, f"{k}. şekilde adım beklerken")


def adim_at(o):
    odakla(BASLIK)
    xdo("key", "F8")


# --- the steps ------------------------------------------------------------------------


def baslangic(o):
    satirlar = o.gunluk_satirlari()
    if satirlar != [">> " + BASLIK]:
        raise Hata(f"başlangıçta ileti ekranı {satirlar!r}")
    dugmeler_bekle(o, BOSTA, "başlangıçta")
    if o.izleme_satir_sayisi() != 0:
        raise Hata("başlangıçta izleme ızgarası boş değil")
    if o.resim().noktalar(koyu, o.tx, o.ty, 400, 300):
        raise Hata("başlangıçta tuval boş değil")


def yerlestir(o):
    for k, (arac, metin, _) in enumerate(SEKILLER):
        tikla(*merkez(o.palet[arac]))
        bekle(lambda: basili(o.palet[arac]) and not basili(o.palet["Seç"]), f"'{arac}' aracının seçilmesi")
        # A click anywhere in a grid cell puts the shape on the cell's corner; each shape is
        # placed from another spot of its cell.
        dx, dy = TIKLAMA_HUCREDE[k]
        tikla(o.tx + SEKIL_X - 10 + dx, o.ty + SEKIL_Y[k] - 10 + dy)
        bekle(lambda: basili(o.palet["Seç"]) and not basili(o.palet[arac]), f"{k}. şekilden sonra seçme aracı")
        kutular = [o.sekil_kutusu(i) for i in range(k + 1)]
        son = {}

        def yerinde():
            r = o.resim()
            son["dışarıda"] = [
                (x - o.tx, y - o.ty)
                for x, y in r.noktalar(koyu, r.x, r.y, r.g, r.h)
                if not any(kx <= x < kx + kg and ky <= y < ky + kh for kx, ky, kg, kh in kutular)
            ]
            return len(r.noktalar(koyu, *kutular[k])) > 40 and not son["dışarıda"]

        try:
            bekle(yerinde, f"{k}. şekil ({metin})")
        except Hata:
            yer = son["dışarıda"][0] if son.get("dışarıda") else None
            raise Hata(
                f"{k}. şekil ({metin}) ({SEKIL_X}, {SEKIL_Y[k]}) noktasında değil; tuvalde çizim {yer}"
            ) from None


def bagla(o):
    for k in range(len(SEKIL_Y) - 1):
        aralik = o.aralik_kutusu(k)
        if o.resim().noktalar(koyu, *aralik):
            raise Hata(f"{k} → {k + 1} bağlanmadan önce arada çizgi var")
        fareyi_gotur(*o.sekil_noktasi(k))
        xdo("click", 3)
        mx, my, _, _ = bekle(acilir_menu, f"{k}. şeklin açılır menüsü")
        gx, gy = o.sekil_noktasi(k)
        if abs(mx - gx) > 2 or abs(my - gy) > 2:
            raise Hata(f"açılır menü ({mx}, {my}) noktasında, fare ({gx}, {gy}) noktasındaydı")
        # "Nesneyi Bağla" is the first item.
        tikla(mx + 40, my + 11)
        bekle(lambda: acilir_menu() is None, "açılır menünün kapanması")
        tikla(*o.sekil_noktasi(k + 1))
        bekle(lambda: len(o.resim().noktalar(koyu, *aralik)) >= 15, f"{k} → {k + 1} bağlantı çizgisi")


def duzenle(o):
    for k, (_, eski, yeni) in enumerate(SEKILLER):
        if yeni is None:
            continue
        fareyi_gotur(*o.sekil_noktasi(k))
        xdo("click", "--repeat", 2, "--delay", 80, 1)
        pencere = bekle(lambda: ust_pencere(ICERIK_BASLIGI), f"{k}. şeklin içerik penceresi")
        kutucuk = bul(pencere, "text", "Nesne içeriği")
        if kutucuk is None:
            raise Hata("içerik penceresinde txtIslem yok")
        if metni(kutucuk) != eski:
            raise Hata(f"içerik penceresi {metni(kutucuk)!r} gösteriyor, {eski!r} bekleniyordu")
        secim = Atspi.Text.get_selection(kutucuk, 0)
        if (secim.start_offset, secim.end_offset) != (0, len(eski)):
            raise Hata(f"içerik seçili değil: {(secim.start_offset, secim.end_offset)}")
        odakla(ICERIK_BASLIGI)
        xdo("type", "--delay", 40, yeni)
        metin_bekle(kutucuk, yeni, f"{yeni!r} yazılması")
        if k == 1:
            xdo("key", "Return")
        else:
            tikla(*merkez(bul(pencere, "push button", "Güncelle")))
        bekle(lambda: ust_pencere(ICERIK_BASLIGI) is None, "içerik penceresinin kapanması")
    dugmeler_bekle(o, BOSTA, "düzenlemeden sonra")


def adimli_calistir(o):
    odakla(BASLIK)
    xdo("key", "F5")
    adim_bekle(o, 1)

    adim_at(o)
    girdi = bekle(lambda: ust_pencere("VERİ GİRİŞİ"), "'VERİ GİRİŞİ' kutusu")
    istem = "Veri girişi formatına uygun şekilde giriş yapınız: x"
    if istem not in etiket_adlari(girdi):
        raise Hata(f"giriş kutusunda {istem!r} yok: {etiket_adlari(girdi)!r}")
    if acik(o.komut[ADIM]):
        raise Hata("giriş kutusu açıkken 'Adımlı ilerle' açık")
    alan = bul(girdi, "text")
    odakla("VERİ GİRİŞİ")
    xdo("type", "--delay", 40, "21")
    metin_bekle(alan, "21", "giriş kutusuna 21 yazılması")
    xdo("key", "Return")
    bekle(lambda: ust_pencere("VERİ GİRİŞİ") is None, "giriş kutusunun kapanması")
    adim_bekle(o, 2)
    metin_bekle(o.ciktilar, "› 21", "çıktı bölmesinde cevap")

    # Shift+F8 goes back over the input, the answer leaves the pane; F8 goes forward again
    # with the same answer, without a box.
    odakla(BASLIK)
    xdo("key", "shift+F8")
    adim_bekle(o, 1)
    metin_bekle(o.ciktilar, "", "geri adımdan sonra boş çıktı bölmesi")
    adim_at(o)
    adim_bekle(o, 2)
    if ust_pencere("VERİ GİRİŞİ") is not None:
        raise Hata("ileri adımda giriş kutusu yeniden açıldı")
    metin_bekle(o.ciktilar, "› 21", "ileri adımdan sonra çıktı bölmesinde cevap")

    adim_at(o)
    adim_bekle(o, 3)

    adim_at(o)
    cikti = bekle(lambda: ust_pencere("Çıktı ekranı"), "'Çıktı ekranı' kutusu")
    yazilar = [ad for ad in etiket_adlari(cikti) if ad]
    if yazilar != ["Sonuç:, 42"]:
        raise Hata(f"çıktı kutusu {yazilar!r} gösteriyor, 'Sonuç:, 42' bekleniyordu")
    bas(bul(cikti, "push button", "Tamam"))
    bekle(lambda: ust_pencere("Çıktı ekranı") is None, "çıktı kutusunun kapanması")
    # The stop terminal is shown and waited on once more before the run ends.
    adim_bekle(o, 4)
    if o.son_ileti() == ">> Program akışı bitti...":
        raise Hata("program son adımdan önce bitti")

    adim_at(o)
    bekle(lambda: o.son_ileti() == ">> Program akışı bitti...", "'Program akışı bitti...' iletisi")
    dugmeler_bekle(o, BOSTA, "çalışma bittikten sonra")
    # The pane keeps the run's transcript: the answer, marked, and the output line.
    metin_bekle(o.ciktilar, "› 21\nSonuç:, 42", "çıktı bölmesinde cevap ve çıktı")


def gunluk_denetle(o):
    satirlar = o.gunluk_satirlari()
    if satirlar != [">> Program akışı bitti...", ">> Bir adım geri alındı", ">> " + BASLIK]:
        raise Hata(f"ileti ekranı {satirlar!r}")


def izleme_denetle(o):
    if o.izleme_satir_sayisi() != 2:
        raise Hata(f"izleme ızgarasında {o.izleme_satir_sayisi()} satır var, 2 bekleniyordu")
    # A screen reader names the columns.
    sutunlar = [Atspi.Table.get_column_description(o.izgara, k) for k in range(2)]
    if sutunlar != ["Değişken", "Değer"]:
        raise Hata(f"izleme ızgarasının sütunları {sutunlar}, ['Değişken', 'Değer'] bekleniyordu")
    # Select both rows with the mouse, from the first name to the last value.
    tikla(*merkez(o.hucre(0, 0)))
    fareyi_gotur(*merkez(o.hucre(1, 1)))
    xdo("keydown", "shift", "click", 1, "keyup", "shift")
    odakla(IZLEME_BASLIGI)
    xdo("key", "ctrl+c")

    def pano():
        r = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
        return r.stdout.decode("utf-8") if r.returncode == 0 else None

    metin = bekle(pano, "panoya kopyalama")
    if metin != "x\t21\r\ny\t42":
        raise Hata(f"pano {metin!r}, 'x\\t21\\r\\ny\\t42' bekleniyordu")


def kesme_noktasi(o):
    """A breakpoint on the output shape: a continuous run stops before it in step mode, a step
    back returns to the assignment with the transcript as it was there, the run ends by steps,
    and the breakpoint is cleared again."""
    def kesmeyi_degistir(ileti):
        tikla(*o.sekil_noktasi(3))
        odakla(BASLIK)
        xdo("key", "F7")
        bekle(lambda: o.son_ileti() == ">> " + ileti, f"'{ileti}' iletisi")

    kesmeyi_degistir("Kesme noktası konuldu")
    xdo("key", "F9")
    bekle(lambda: basili(o.komut[SUREKLI]), "F9 ile sürekli çalışma modu")
    xdo("key", "F5")
    girdi = bekle(lambda: ust_pencere("VERİ GİRİŞİ"), "sürekli çalışmada 'VERİ GİRİŞİ' kutusu")
    alan = bul(girdi, "text")
    odakla("VERİ GİRİŞİ")
    xdo("type", "--delay", 40, "21")
    metin_bekle(alan, "21", "giriş kutusuna 21 yazılması")
    xdo("key", "Return")
    # The stop is logged, then the switch to step mode it makes.
    durdu = [">> Adımlı çalışma modu aktif, sürekli çalışma modu devre dışı", ">> Kesme noktasında durdu"]
    bekle(lambda: o.gunluk_satirlari()[:2] == durdu, "'Kesme noktasında durdu' iletisi")
    adim_bekle(o, 3)
    if basili(o.komut[SUREKLI]):
        raise Hata("kesme noktasında durunca sürekli çalışma modu açık kaldı")
    metin_bekle(o.ciktilar, "› 21", "kesme noktasında çıktı bölmesi")

    odakla(BASLIK)
    xdo("key", "shift+F8")
    adim_bekle(o, 2)
    bekle(lambda: o.son_ileti() == ">> Bir adım geri alındı", "'Bir adım geri alındı' iletisi")
    metin_bekle(o.ciktilar, "› 21", "geri adımdan sonra çıktı bölmesi")

    adim_at(o)
    adim_bekle(o, 3)
    adim_at(o)
    cikti = bekle(lambda: ust_pencere("Çıktı ekranı"), "kesmeden sonra 'Çıktı ekranı' kutusu")
    bas(bul(cikti, "push button", "Tamam"))
    bekle(lambda: ust_pencere("Çıktı ekranı") is None, "çıktı kutusunun kapanması")
    adim_bekle(o, 4)
    adim_at(o)
    bekle(lambda: o.son_ileti() == ">> Program akışı bitti...", "kesmeli çalışmanın bitmesi")
    dugmeler_bekle(o, BOSTA, "kesmeli çalışma bittikten sonra")
    metin_bekle(o.ciktilar, "› 21\nSonuç:, 42", "kesmeli çalışmanın çıktıları")
    kesmeyi_degistir("Kesme noktası kaldırıldı")


def durdur(o):
    onceki = o.gunluk_satirlari()
    odakla(BASLIK)
    xdo("key", "F5")
    adim_bekle(o, 1)
    bekle(lambda: o.izleme_satir_sayisi() == 0, "yeni çalışmada izleme ızgarasının boşalması")
    xdo("key", "ctrl+F2")
    dugmeler_bekle(o, BOSTA, "Ctrl+F2 ile durdurduktan sonra")
    bekle(lambda: o.kirmizi_sekiller() == [], "durdurunca işaretin kalkması")
    # The run ends after the stop, in its own event loop turn; give it time to log anything.
    time.sleep(0.5)
    sonraki = o.gunluk_satirlari()
    if sonraki != onceki:
        raise Hata(f"durdurulan çalışma ileti yazdı: {sonraki[: len(sonraki) - len(onceki)]!r}")
    dugmeler_bekle(o, BOSTA, "durdurduktan yarım saniye sonra")
    if PROGRAM.poll() is not None:
        raise Hata(f"program kapandı (çıkış kodu {PROGRAM.returncode})")


def kurtarma_sorusu(ne):
    """Waits for the "Kurtarma" question; it must stand over the main window, already shown."""
    soru = bekle(lambda: ust_pencere("Kurtarma"), f"{ne}: 'Kurtarma' sorusu", 15)
    ana = ust_pencere(BASLIK)
    if ana is None or not durumda(ana, Atspi.StateType.SHOWING):
        raise Hata(f"{ne}: 'Kurtarma' sorusu ana pencere görünmeden geldi")
    yazilar = etiket_adlari(soru)
    # The work was new: it names no file.
    for metin in (
        "Program beklenmedik biçimde kapanmış.\r\nKaydedilmemiş yeni bir çalışma bulundu.\r\nSon değişiklik: ",
        "\r\nAçılsın mı?",
    ):
        if not any(metin in ad for ad in yazilar):
            raise Hata(f"{ne}: kurtarma sorusunda {metin!r} yok: {yazilar!r}")
    return soru


def kurtarilani_denetle(o, ne):
    r = o.resim()
    for k in range(len(SEKIL_Y)):
        if len(r.noktalar(koyu, *o.sekil_kutusu(k))) <= 40:
            raise Hata(f"{ne}: kurtarılan çalışmada {k}. şekil yerinde değil")
        if k + 1 < len(SEKIL_Y) and len(r.noktalar(koyu, *o.aralik_kutusu(k))) < 15:
            raise Hata(f"{ne}: kurtarılan çalışmada {k} → {k + 1} bağlantısı yok")


def evet_de(soru, ne):
    bas(bul(soru, "push button", "Evet"))
    bekle(lambda: ust_pencere("Kurtarma") is None, f"{ne}: kurtarma sorusunun kapanması")
    # Nothing else may be asked: a question about unsaved changes would put the work at risk.
    time.sleep(0.5)
    if ust_pencere("Kaydedilmemiş Değişiklikler") is not None:
        raise Hata(f"{ne}: kurtarmadan sonra 'Kaydedilmemiş Değişiklikler' soruldu")


def kurtarma(o):
    """SIGKILL with the edited diagram unsaved, then a start with a diagram on the command line
    (a double-click on a .zev) offers the work back and leaves that file alone; a second
    SIGKILL right after still finds the work on disk."""
    global PROGRAM
    program, gecici = programi_baslat.argumanlar
    dosya = os.path.join(gecici, "çift tıklanan.zev")
    with open(os.path.join(KOK, "examples", "01_toplam.zev"), "rb") as kaynak, open(dosya, "wb") as hedef:
        hedef.write(kaynak.read())
    # The last edit is long past: the recovery copy is on disk.
    os.killpg(PROGRAM.pid, signal.SIGKILL)
    PROGRAM.wait(5)
    programi_baslat(dosya)
    ne = "dosyayla başlangıç"
    evet_de(kurtarma_sorusu(ne), ne)
    o.__init__()
    beklenen = [
        ">> Kurtarılan çalışma kaybolmasın diye açılmadı: " + dosya,
        ">> Kurtarılan çalışma yüklendi",
        ">> " + BASLIK,
    ]
    satirlar = o.gunluk_satirlari()
    if satirlar != beklenen:
        raise Hata(f"{ne}: kurtarmadan sonra ileti ekranı {satirlar!r}")
    kurtarilani_denetle(o, ne)

    # The new session holds the work in its own copy from the moment it was taken.
    os.killpg(PROGRAM.pid, signal.SIGKILL)
    PROGRAM.wait(5)
    programi_baslat()
    ne = "ikinci SIGKILL sonrası"
    evet_de(kurtarma_sorusu(ne), ne)
    o.__init__()
    satirlar = o.gunluk_satirlari()
    if satirlar != [">> Kurtarılan çalışma yüklendi", ">> " + BASLIK]:
        raise Hata(f"{ne}: ileti ekranı {satirlar!r}")
    kurtarilani_denetle(o, ne)



# --- the keyboard only ----------------------------------------------------------------

# The keyboard diagram: (grid column, row, palette key, text, kind); the links as the file
# has them (Dal, Sonraki).
KLAVYE_SEKILLERI = [
    (0, 0, "ctrl+1", "BAŞLA", 1),
    (0, 2, "ctrl+2", "n", 2),
    (0, 4, "ctrl+4", "i=1,n,1", 4),
    (1, 4, "ctrl+6", "i", 6),
    (0, 6, "ctrl+1", "DUR", 1),
]
KLAVYE_BAGLARI = [(-1, 1), (-1, 2), (3, 4), (-1, 2), (-1, -1)]
KLAVYE_ADLARI = ["Başla / Dur 0: BAŞLA", "Veri girişi 1: n", "Döngü 2: i=1,n,1", "Çıktı 3: i", "Başla / Dur 4: DUR"]
KLAVYE_BAGLARI_METNI = [
    "sonra: Veri girişi 1 «n»",
    "sonra: Döngü 2 «i=1,n,1»",
    "sonra: Başla / Dur 4 «DUR»\ndöngü içi: Çıktı 3 «i»",
    "sonra: Döngü 2 «i=1,n,1»",
    "",
]
KLAVYE_ANLATIMI = (
    "1. Başla.\n2. Veri girişi: n.\n3. Döngü i=1,n,1: içinde 4; bitince 5.\n"
    "4. Çıktı: i; sonra 3 numaralı döngüye döner.\n5. Dur.\n"
)


def tuslar(*adlar):
    xdo("key", "--delay", 40, *adlar)


def tuval_cocuklari(o):
    """The canvas's shapes and its cursor, as a screen reader finds them."""
    return [c for c in cocuklar(o.tuval) if c.get_role_name() == "list item"]


def sekil_adlari(o):
    # The last child is the keyboard cursor.
    return [c.get_name() for c in tuval_cocuklari(o)][:-1]


def odaktaki_ad(o):
    for c in tuval_cocuklari(o):
        if durumda(c, Atspi.StateType.FOCUSED):
            return c.get_name()
    return None


def klavyeyle_ciz(o):
    odakla(BASLIK)
    if not durumda(o.tuval, Atspi.StateType.FOCUSED):
        raise Hata("ana pencerede odak tuvalde değil")
    tuslar("ctrl+Delete")
    soru = bekle(lambda: ust_pencere("Temizleme Onayı"), "'Temizleme Onayı' sorusu")
    odakla("Temizleme Onayı")
    tuslar("Return")
    bekle(lambda: ust_pencere("Temizleme Onayı") is None and sekil_adlari(o) == [], "tuvalin temizlenmesi")
    del soru
    odakla(BASLIK)
    # To the first cell: the cursor stops at the canvas's edge.
    tuslar(*["Left"] * 4, *["Up"] * 12)
    bekle(lambda: odaktaki_ad(o) == "Boş hücre: sütun 1, satır 1", "imlecin ilk hücreye gelmesi")
    sutun, satir = 0, 0
    for k, (s, r, arac, metin, _) in enumerate(KLAVYE_SEKILLERI):
        yol = ["Right" if s > sutun else "Left"] * abs(s - sutun) + ["Down" if r > satir else "Up"] * abs(r - satir)
        if yol:
            tuslar(*yol)
        sutun, satir = s, r
        tuslar(arac, "Insert")
        bekle(lambda: len(sekil_adlari(o)) == k + 1, f"{k}. şeklin Insert ile yerleşmesi")
        if metin not in ("BAŞLA", "DUR"):
            tuslar("Return")
            pencere = bekle(lambda: ust_pencere(ICERIK_BASLIGI), f"{k}. şeklin içerik penceresi")
            kutucuk = bul(pencere, "text", "Nesne içeriği")
            odakla(ICERIK_BASLIGI)
            xdo("type", "--delay", 40, metin)
            metin_bekle(kutucuk, metin, f"{metin!r} yazılması")
            xdo("key", "Return")
            bekle(lambda: ust_pencere(ICERIK_BASLIGI) is None, "içerik penceresinin kapanması")
            odakla(BASLIK)
        bekle(lambda: sekil_adlari(o)[k] == KLAVYE_ADLARI[k], f"{k}. şeklin adı")
        bekle(lambda: odaktaki_ad(o) == KLAVYE_ADLARI[k], f"{k}. şeklin odakta olması")


def klavyeyle_bagla(o):
    odakla(BASLIK)
    # Each link: Tab keys from the source to the target, and the menu item's place.
    baglar = [
        ("Menu", ["Down"], ["Tab"]),  # 0 -> 1
        ("shift+F10", ["Down"], ["Tab"]),  # 1 -> 2
        ("Menu", ["Down", "Down"], ["Tab"]),  # 2 body -> 3 (the false branch item is off on a loop)
        ("Menu", ["Down"], ["shift+Tab"]),  # 3 -> 2
        ("shift+F10", ["Down"], ["Tab", "Tab"]),  # 2 -> 4
    ]
    tuslar("Tab")  # from the stop terminal round to the start
    bekle(lambda: odaktaki_ad(o) == KLAVYE_ADLARI[0], "Tab ile başla şekli")
    for menu_tusu, ogeye, hedefe in baglar:
        kaynak = odaktaki_ad(o)
        tuslar(menu_tusu)
        bekle(acilir_menu, f"'{kaynak}' şeklinin menüsü")
        tuslar(*ogeye, "Return")
        bekle(lambda: acilir_menu() is None, "menünün kapanması")
        tuslar(*hedefe)
        bekle(lambda: odaktaki_ad(o) != kaynak, f"'{kaynak}' bağının hedefi")
        hedef = odaktaki_ad(o)
        tuslar("Return")
        bekle(lambda: any(hedef.split(":")[0] in satir for satir in o.tuval_aciklamalari()[kaynak]),
              f"{kaynak} → {hedef} bağı")
    if ust_pencere(ICERIK_BASLIGI) is not None:
        raise Hata("bağı tamamlayan Enter içerik penceresini açtı")


def klavyeyle_kaydet(o):
    program, gecici = programi_baslat.argumanlar
    yol = os.path.join(gecici, "klavye.zev")
    odakla(BASLIK)
    tuslar("ctrl+s")
    bekle(lambda: ust_pencere("Çalışma Ortamını Kaydet"), "kaydetme penceresi")
    odakla("Çalışma Ortamını Kaydet")
    tuslar("ctrl+a")
    xdo("type", "--delay", 20, yol)
    tuslar("Return")
    bekle(lambda: os.path.exists(yol) and o.son_ileti() == ">> Çalışma klavye.zev dosyasına kaydedildi",
          "dosyanın kaydedilmesi")
    satirlar = [surum_metni(), str(len(KLAVYE_SEKILLERI))]
    for i, ((s, r, _, metin, tip), (dal, sonraki)) in enumerate(zip(KLAVYE_SEKILLERI, KLAVYE_BAGLARI)):
        satirlar += [str(i), metin, str(dal), str(sonraki), str(tip), str(10 + 110 * s), str(10 + 30 * r)]
    beklenen = "".join(satir + "\r\n" for satir in satirlar).encode("cp1254")
    with open(yol, "rb") as f:
        yazilan = f.read()
    if yazilan != beklenen:
        raise Hata(f"kaydedilen dosya {yazilan!r}, {beklenen!r} bekleniyordu")


def ekran_okuyucuyla(o):
    if sekil_adlari(o) != KLAVYE_ADLARI:
        raise Hata(f"şekillerin adları {sekil_adlari(o)!r}")
    aciklamalar = o.tuval_aciklamalari()
    for ad, beklenen in zip(KLAVYE_ADLARI, KLAVYE_BAGLARI_METNI):
        if "\n".join(aciklamalar[ad]) != beklenen:
            raise Hata(f"'{ad}' şeklinin bağları {aciklamalar[ad]!r}, {beklenen!r} bekleniyordu")
    o.tuval.clear_cache()
    if o.tuval.get_description() != KLAVYE_ANLATIMI:
        raise Hata(f"tuvalin açıklaması {o.tuval.get_description()!r}")
    # The run: each shape it waits at has the focus, so a screen reader says it; it hears of
    # it as a screen reader does, by the focus event.
    odaklananlar = []

    def odak_olayi(olay):
        if olay.detail1 == 1:
            odaklananlar.append(olay.source.get_name())

    dinleyici = Atspi.EventListener.new(odak_olayi)
    dinleyici.register("object:state-changed:focused")

    def odak_duyuldu(ad):
        while GLib.MainContext.default().iteration(False):
            pass
        return ad in odaklananlar

    odakla(BASLIK)
    tuslar("F5")
    bekle(lambda: odaktaki_ad(o) == KLAVYE_ADLARI[1], "çalışmada ilk adımda veri girişinin odakta olması")
    bekle(lambda: odak_duyuldu(KLAVYE_ADLARI[1]), "ilk adımda odak olayı")
    tuslar("F8")
    bekle(lambda: ust_pencere("VERİ GİRİŞİ"), "'VERİ GİRİŞİ' kutusu")
    odakla("VERİ GİRİŞİ")
    xdo("type", "--delay", 40, "2")
    tuslar("Return")
    bekle(lambda: ust_pencere("VERİ GİRİŞİ") is None, "giriş kutusunun kapanması")
    # Without a window manager nothing gives the main window the focus back.
    odakla(BASLIK)
    try:
        bekle(lambda: odaktaki_ad(o) == KLAVYE_ADLARI[2], "ikinci adımda döngünün odakta olması")
    except Hata as e:
        raise Hata(f"{e}; odakta {odaktaki_ad(o)!r}, tuval odakta: {durumda(o.tuval, Atspi.StateType.FOCUSED)}, "
                   f"seçili: {[c.get_name() for c in tuval_cocuklari(o) if durumda(c, Atspi.StateType.SELECTED)]}") from None
    bekle(lambda: odak_duyuldu(KLAVYE_ADLARI[2]), "ikinci adımda odak olayı")
    dinleyici.deregister("object:state-changed:focused")
    odakla(BASLIK)
    tuslar("ctrl+F2")
    dugmeler_bekle(o, BOSTA, "klavyeyle çalışma durdurulunca")

ADIMLAR = [
    ("boş program açıldı", baslangic),
    ("beş şekil fareyle yerleştirildi", yerlestir),
    ("şekiller açılır menüyle bağlandı", bagla),
    ("metinler içerik penceresiyle düzenlendi", duzenle),
    ("F5, F8 ve Shift+F8 ile adımlı çalıştı, giriş ve çıktı kutuları", adimli_calistir),
    ("ileti ekranı", gunluk_denetle),
    ("bellek değişkenleri Ctrl+C ile panoda", izleme_denetle),
    ("kesme noktasında durdu, geri adım, çıktı bölmesi", kesme_noktasi),
    ("ikinci çalışma Ctrl+F2 ile durdu", durdur),
    ("SIGKILL sonrası dosyayla başlangıçta çalışma kurtarıldı", kurtarma),
    ("klavyeyle beş şekil yerleştirildi ve yazıldı", klavyeyle_ciz),
    ("şekiller menü tuşu ve Shift+F10 ile bağlandı", klavyeyle_bagla),
    ("Ctrl+S ile kaydedilen dosya", klavyeyle_kaydet),
    ("ekran okuyucunun okuduğu adlar, bağlar ve çalışmada odak", ekran_okuyucuyla),
]

PROGRAM = None


def programi_baslat(*dosyalar):
    """Starts the program (again) with these command-line files, its output added to program.log."""
    global PROGRAM
    program, gecici = programi_baslat.argumanlar
    with open(os.path.join(gecici, "program.log"), "ab") as gunluk:
        PROGRAM = subprocess.Popen(
            [program, *dosyalar], stdout=gunluk, stderr=subprocess.STDOUT, start_new_session=True
        )
    with open(os.path.join(gecici, "program.pid"), "w") as f:
        f.write(str(PROGRAM.pid))


def main():
    global PROGRAM
    program, gecici = sys.argv[1], sys.argv[2]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("uçtan uca: süre doldu, durduruldu"))
    basla = time.monotonic()
    gecen = basarisiz = 0
    programi_baslat.argumanlar = (program, gecici)
    programi_baslat()
    o = None
    try:
        for i, (ad, adim) in enumerate(ADIMLAR):
            try:
                if o is None:
                    o = Orvanta()
                adim(o)
            except Exception as e:  # noqa: BLE001 - whatever broke, the step failed
                basarisiz += 1
                print(f"BAŞARISIZ: {ad}: {e}" if isinstance(e, Hata) else f"BAŞARISIZ: {ad}: {type(e).__name__}: {e}")
                ayrinti(o, gecici)
                kalan = len(ADIMLAR) - i - 1
                if kalan:
                    print(f"  (sonraki {kalan} adım bu duruma dayandığı için çalıştırılmadı)")
                break
            gecen += 1
            print(f"tamam: {ad}")
    finally:
        if PROGRAM.poll() is None:
            PROGRAM.terminate()
            try:
                PROGRAM.wait(5)
            except subprocess.TimeoutExpired:
                PROGRAM.kill()
                PROGRAM.wait(5)
    print(f"uçtan uca: {time.monotonic() - basla:.1f} s")
    print(f"{gecen} passed, {basarisiz} failed")
    return 1 if basarisiz or gecen != len(ADIMLAR) else 0


def ayrinti(o, gecici):
    """What helps to see why a step failed: the log, the program's output, a screenshot."""
    if o is not None:
        try:
            print("  ileti ekranı:", o.gunluk_satirlari())
        except Exception:  # the program may be gone; the rest still helps
            pass
    if PROGRAM.poll() is not None:
        print(f"  program çıkış kodu {PROGRAM.returncode}")
    with open(os.path.join(gecici, "program.log"), errors="replace") as f:
        son = f.read()[-2000:]
    if son.strip():
        print("  program çıktısı:\n" + son)
    yol = os.environ.get("ORVANTA_E2E_RESIM")
    if yol:
        subprocess.run(["import", "-window", "root", yol], timeout=15)
        print(f"  ekran görüntüsü: {yol}")


if __name__ == "__main__":
    sys.exit(main())
