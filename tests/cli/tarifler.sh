#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every recipe of docs/grading.md as it stands on a small class (a passing student, a
# failing one, one failing a hidden case, one whose diagram never ends) and reads what each
# system would read: JUnit by Python's XML parser, TAP by prove, Gradescope's results.json by
# its fields, VPL's lines.
# usage: tarifler.sh ORVANTA-CLI REPO
set -euo pipefail
cli=$1
depo=$2
command -v prove >/dev/null || { echo "prove yok"; exit 77; }
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
export PATH="$(dirname "$cli"):$PATH"
export LANG=C.UTF-8 XDG_DATA_HOME="$gecici/veri" XDG_CONFIG_HOME="$gecici/ayar"
unset LC_ALL LC_NUMERIC

# The recipes, each block after its "<!-- tarif: NAME -->" line, into tarif/NAME.
mkdir "$gecici/tarif"
python3 - "$depo/docs/grading.md" "$gecici/tarif" <<'PY'
import re, sys
metin = open(sys.argv[1], encoding="utf-8").read()
bulunan = re.findall(r"<!-- tarif: (\S+) -->\n```\w*\n(.*?)\n```", metin, re.S)
assert len(bulunan) == 6, [b[0] for b in bulunan]
for ad, govde in bulunan:
    open(sys.argv[2] + "/" + ad, "w", encoding="utf-8").write(govde + "\n")
PY

# The shell recipes are valid scripts (setup.sh itself installs a package: only read here).
for betik in setup.sh run_autograder vpl_evaluate.sh; do
  bash -n "$gecici/tarif/$betik" || { echo "HATA: $betik"; exit 1; }
done

# The class: the cases, their settings, the students.
sinif="$gecici/sinif"
mkdir -p "$sinif/durumlar" "$sinif/ogrenciler"
cp "$depo"/tests/data/check/durumlar/* "$sinif/durumlar/"
cat > "$sinif/durumlar/durumlar.json" <<'JSON'
{
  "a_on": {"points": 2, "message": "Döngünün sınırına bak.", "timeout": 0.5, "max_steps": 1000000000},
  "b_uc": {"points": 1, "hidden": true, "timeout": 0.5, "max_steps": 1000000000}
}
JSON
cp "$depo/examples/01_toplam.zev" "$sinif/ogrenciler/ali.zev"
cp "$depo/examples/02_faktoriyel.zev" "$sinif/ogrenciler/veli.zev"
cp "$depo/tests/data/check/sabit_on.zev" "$sinif/ogrenciler/ayse.zev"
cp "$depo/tests/data/check/sonsuz.zev" "$sinif/ogrenciler/can.zev"
ogrenciler=(ali ayse can veli)

hata() { echo "HATA: $*" >&2; exit 1; }

# GitHub Actions: the check step's command, in a checkout holding the students' diagrams.
komut=$(sed -n 's/^ *- run: \(orvanta-cli check .*\)$/\1/p' "$gecici/tarif/github")
[ -n "$komut" ] || hata "workflow'da check adımı yok"
depom="$gecici/depo"
mkdir "$depom"
cp -r "$sinif/durumlar" "$depom/"
cp "$sinif"/ogrenciler/*.zev "$depom/"
(cd "$depom" && eval "$komut") >/dev/null && hata "kalan öğrenciler varken check 0 ile bitti"
python3 - "$depom/sonuc.xml" <<'PY'
import re, sys
import xml.etree.ElementTree as ET
kok = ET.parse(sys.argv[1]).getroot()
assert kok.tag == "testsuites" and kok.get("tests") == "8" and kok.get("failures") == "5", kok.attrib
suitler = {s.get("name"): s for s in kok.findall("testsuite")}
assert sorted(suitler) == ["ali.zev", "ayse.zev", "can.zev", "veli.zev"], sorted(suitler)
beklenen = {"ali.zev": 0, "ayse.zev": 1, "can.zev": 2, "veli.zev": 2}
for ad, s in suitler.items():
    assert s.get("tests") == "2" and s.get("failures") == str(beklenen[ad]), (ad, s.attrib)
    assert re.fullmatch(r"\d+\.\d{3}", s.get("time")), s.get("time")
    for t in s.findall("testcase"):
        assert t.get("classname") == ad and t.get("name") in ("a_on", "b_uc")
        assert re.fullmatch(r"\d+\.\d{3}", t.get("time")), t.get("time")
def failure(ogrenci, durum):
    return suitler[ogrenci].find(f"testcase[@name='{durum}']/failure")
veli = failure("veli.zev", "a_on")
assert veli.get("message").startswith("1. satır farklı: beklenen «Toplam:, 55»"), veli.get("message")
assert "Döngünün sınırına bak." in veli.text and "--- beklenen\n+++ bulunan\n" in veli.text, veli.text
gizli = failure("ayse.zev", "b_uc")
assert "Toplam" not in gizli.get("message") + (gizli.text or ""), gizli.text
assert failure("can.zev", "a_on").get("message") == "zaman sınırı aşıldı (0,5 sn)"
PY
echo "github: tamam"

# prove: one test file per student; only ali's passes.
(cd "$sinif" && eval "$(cat "$gecici/tarif/prove")") > "$gecici/prove.txt" 2>&1 && hata "prove başarılı dedi"
grep -q '^ogrenciler/ali.zev \.*\s*ok$' "$gecici/prove.txt" || hata "prove: ali geçmedi: $(cat "$gecici/prove.txt")"
grep -q '^Files=4, Tests=8,' "$gecici/prove.txt" || hata "prove: $(cat "$gecici/prove.txt")"
for o in ayse:1 can:2 veli:2; do
  grep -q "^ogrenciler/${o%:*}.zev (Wstat: .* Tests: 2 Failed: ${o#*:})$" "$gecici/prove.txt" ||
    hata "prove: ${o%:*}: $(cat "$gecici/prove.txt")"
done
echo "prove: tamam"

# Gradescope: run_autograder once per submission, in a tree of the test's own.
kok="$gecici/autograder"
mkdir -p "$kok/source"
cp -r "$sinif/durumlar" "$kok/source/"
for o in "${ogrenciler[@]}"; do
  rm -rf "$kok/submission" "$kok/results"
  mkdir -p "$kok/submission"
  cp "$sinif/ogrenciler/$o.zev" "$kok/submission/"
  ORVANTA_AUTOGRADER="$kok" bash "$gecici/tarif/run_autograder" >/dev/null 2>&1 || hata "run_autograder: $o"
  python3 - "$kok/results/results.json" "$o" <<'PY'
import json, sys
r = json.load(open(sys.argv[1], encoding="utf-8"))
o = sys.argv[2]
assert r["max_score"] == 3 and r["visibility"] == "visible", r
puan = {"ali": 3, "ayse": 2, "can": 0, "veli": 0}[o]
assert r["score"] == puan, (o, r["score"])
testler = {t["name"].rsplit(": ", 1)[1]: t for t in r["tests"]}
assert sorted(testler) == ["a_on", "b_uc"]
for t in testler.values():
    assert set(t) == {"name", "score", "max_score", "status", "output", "visibility"}, t
    assert t["status"] == ("passed" if t["score"] == t["max_score"] else "failed"), t
if o == "veli":
    assert "--- beklenen" in testler["a_on"]["output"] and "Döngünün sınırına bak." in testler["a_on"]["output"]
if o == "ayse":
    assert testler["b_uc"]["status"] == "failed" and "Toplam" not in testler["b_uc"]["output"], testler["b_uc"]
if o == "can":
    assert testler["a_on"]["output"].startswith("zaman sınırı aşıldı (0,5 sn)"), testler["a_on"]
PY
done
echo "gradescope: tamam"

# VPL: vpl_evaluate.sh makes vpl_execution; its Grade and Comment lines per student.
for o in "${ogrenciler[@]}"; do
  vpl="$gecici/vpl-$o"
  mkdir "$vpl"
  cp -r "$sinif/durumlar" "$vpl/"
  cp "$sinif/ogrenciler/$o.zev" "$vpl/"
  (cd "$vpl" && bash "$gecici/tarif/vpl_evaluate.sh" && VPL_GRADEMAX=10 ./vpl_execution) > "$vpl.txt"
  grep -v -q -e '^Comment :=>>' -e '^Grade :=>>' "$vpl.txt" && hata "vpl: başka bir satır: $(cat "$vpl.txt")"
  not=$(sed -n 's/^Grade :=>>//p' "$vpl.txt")
  case $o in
    ali) beklenen=10.00 ;;
    ayse) beklenen=6.67 ;;
    *) beklenen=0.00 ;;
  esac
  [ "$not" = "$beklenen" ] || hata "vpl: $o notu $not, beklenen $beklenen"
  case $o in
    veli) grep -q '^Comment :=>>    --- beklenen$' "$vpl.txt" || hata "vpl: veli farkı yok: $(cat "$vpl.txt")" ;;
    ayse) grep -q 'Toplam:, ' "$vpl.txt" && hata "vpl: gizli durumun çıktısı görünüyor" ;;
    can) grep -q 'zaman sınırı aşıldı (0.5 sn)' "$vpl.txt" || hata "vpl: can: $(cat "$vpl.txt")" ;;
  esac
done
echo "vpl: tamam"

# CodeRunner: the template with the student's attachment and a test's input; the output is
# what CodeRunner compares.
for o in "${ogrenciler[@]}"; do
  cr="$gecici/cr-$o"
  mkdir "$cr"
  cp "$sinif/ogrenciler/$o.zev" "$cr/"
  (cd "$cr" && python3 "$gecici/tarif/coderunner.py" < "$sinif/durumlar/a_on.in") > "$cr.txt"
  case $o in
    ali | ayse) cmp -s "$cr.txt" "$sinif/durumlar/a_on.out" || hata "coderunner: $o: $(cat "$cr.txt")" ;;
    veli) grep -q '^Faktöriyel:, 3628800$' "$cr.txt" || hata "coderunner: veli: $(cat "$cr.txt")" ;;
    can) grep -q '^orvanta-cli: adım sınırı aşıldı: 100000 adım$' "$cr.txt" || hata "coderunner: can: $(cat "$cr.txt")" ;;
  esac
done
# The decimal comma whatever LANG says (C.UTF-8 here).
cr="$gecici/cr-yarim"
mkdir "$cr"
cp "$depo/tests/data/check/yarim.zev" "$cr/"
[ "$(cd "$cr" && echo 1 | python3 "$gecici/tarif/coderunner.py")" = "Toplam:, 0,5" ] || hata "coderunner: ondalık virgül"
echo "coderunner: tamam"
