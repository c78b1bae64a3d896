#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a report of `orvanta-cli check` back as a grader would, with the standard library's
# readers only, and prints one JSON list of its cases: diagram, case, passed, score, max score
# (None where the format has none) and the text a failure shows.
# usage: rapor_oku.py FORMAT FILE
import csv
import json
import re
import sys
import xml.etree.ElementTree as ET

bicim, yol = sys.argv[1], sys.argv[2]
durumlar = []


def ekle(d, k, gecti, puan=None, en=None, metin=""):
    durumlar.append({"d": d, "k": k, "gecti": gecti, "puan": puan, "en": en, "metin": metin})


if bicim == "junit":
    kok = ET.parse(yol).getroot()
    assert kok.tag == "testsuites", kok.tag
    toplam = 0
    for suite in kok.findall("testsuite"):
        testler = suite.findall("testcase")
        assert int(suite.get("tests")) == len(testler)
        assert int(suite.get("failures")) == sum(1 for t in testler if t.find("failure") is not None)
        assert re.fullmatch(r"\d+\.\d{3}", suite.get("time")), suite.get("time")
        for t in testler:
            assert t.get("classname") == suite.get("name")
            assert re.fullmatch(r"\d+\.\d{3}", t.get("time")), t.get("time")
            f = t.find("failure")
            metin = "" if f is None else f.get("message") + "\n" + (f.text or "")
            ekle(suite.get("name"), t.get("name"), f is None, metin=metin)
            toplam += 1
    assert int(kok.get("tests")) == toplam
elif bicim == "tap":
    with open(yol, encoding="utf-8") as f:
        satirlar = f.read().split("\n")
    assert satirlar[0] == "TAP version 13", satirlar[0]
    plan = re.fullmatch(r"1\.\.(\d+)", satirlar[1])
    assert plan, satirlar[1]
    yaml = None
    for s in satirlar[2:]:
        m = re.fullmatch(r"(ok|not ok) (\d+) - (.*): (.*)", s)
        if m:
            assert int(m.group(2)) == len(durumlar) + 1
            ekle(m.group(3).replace("\\#", "#"), m.group(4).replace("\\#", "#"), m.group(1) == "ok")
        elif s == "  ---":
            yaml = {}
        elif s == "  ...":
            son = durumlar[-1]
            son["metin"] = "\n".join(str(yaml.get(a, "")) for a in ("message", "hint", "diff"))
            son["puan"], son["en"] = yaml.get("score"), yaml.get("max_score")
            yaml = None
        elif yaml is not None:
            anahtar, deger = s.strip().split(": ", 1)
            # YAML's double-quoted escapes beyond JSON's, as TAP readers know them.
            deger = re.sub(r"\\x([0-9A-Fa-f]{2})", r"\\u00\1", deger)
            yaml[anahtar] = json.loads(deger)
        else:
            assert s == "", s
    assert int(plan.group(1)) == len(durumlar)
elif bicim == "gradescope":
    with open(yol, encoding="utf-8") as f:
        kok = json.load(f)
    assert kok["visibility"] == "visible"
    for t in kok["tests"]:
        d, k = t["name"].rsplit(": ", 1)
        assert t["status"] in ("passed", "failed")
        assert t["visibility"] == "visible"
        ekle(d, k, t["status"] == "passed", t["score"], t["max_score"], t["output"])
    assert abs(kok["score"] - sum(t["score"] for t in kok["tests"])) < 1e-9
    assert abs(kok["max_score"] - sum(t["max_score"] for t in kok["tests"])) < 1e-9
elif bicim == "csv":
    with open(yol, encoding="utf-8-sig", newline="") as f:
        satirlar = list(csv.reader(f))
    baslik = satirlar[0]
    for r in satirlar[1:]:
        a = dict(zip(baslik, r))
        if a["durum"]:
            puan = float(a["puan"]) if "puan" in a else None
            en = float(a["en yüksek puan"]) if "en yüksek puan" in a else None
            ekle(a["dosya"], a["durum"], a["sonuç"] == "geçti", puan, en, a["neden"] + "\n" + a.get("fark", ""))
elif bicim == "json":
    with open(yol, encoding="utf-8") as f:
        for a in json.load(f):
            if a["durum"] is not None:
                ekle(a["dosya"], a["durum"], a["sonuc"] == "geçti", a.get("puan"), a.get("en_yuksek_puan"),
                     a["neden"] + "\n" + (a.get("fark") or ""))
print(json.dumps(durumlar, ensure_ascii=True))
