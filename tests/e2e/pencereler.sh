#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager (openbox) the log and watch windows stand against the main
# window's frame and cover nothing: at start, after F12 twice and after the main window is
# moved. A second instance, whose main window the manager places low on the screen, keeps
# them on the screen against its other sides. Maximised, and at 200 % scaling where the main
# window fills the screen, they stay on the screen and over the main window. Runs on a
# display of its own and ends everything it started. Argument: the orvanta to test (default
# build/bin/orvanta). With ORVANTA_PENCERE_RESIM set to a folder, the screenshots are left
# there (baslangic.png, f12.png, tasindi.png, buyutuldu.png, ikinci.png, olcek2.png).
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$(realpath "${1:-build/bin/orvanta}")
[ -x "$program" ] || { echo "pencereler: program yok: $program" >&2; exit 1; }
for arac in Xvfb openbox xdotool xprop xwininfo import python3; do
  command -v "$arac" >/dev/null || { echo "pencereler: eksik araç: $arac (scripts/deps.sh)" >&2; exit 1; }
done

gecici=$(mktemp -d)
pidler=()
temizle() {
  local i
  for ((i = ${#pidler[@]} - 1; i >= 0; i--)); do kill "${pidler[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$gecici"
}
trap temizle EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$gecici/ekran" >"$gecici/xvfb.log" 2>&1 &
pidler+=($!)
for _ in $(seq 100); do [ -s "$gecici/ekran" ] && break; sleep 0.1; done
[ -s "$gecici/ekran" ] || { echo "pencereler: Xvfb başlamadı" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$gecici/ekran")"
openbox --sm-disable >"$gecici/openbox.log" 2>&1 &
pidler+=($!)
# Windows mapped while the window manager is still starting can be left unmanaged.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "pencereler: openbox başlamadı" >&2; exit 1; }
mkdir -m 700 "$gecici/run" "$gecici/veri" "$gecici/ayar"
# An instance of the program, with its environment's extra settings; its pid is in $son.
baslat() {
  env XDG_RUNTIME_DIR="$gecici/run" XDG_DATA_HOME="$gecici/veri" XDG_CONFIG_HOME="$gecici/ayar" QT_QPA_PLATFORM=xcb \
    "$@" "$program" >>"$gecici/program.log" 2>&1 &
  son=$!
  pidler+=("$son")
}
bitir() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

surum=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
ana_baslik="Orvanta v\\.${surum//./\\.}"
# The window of an instance (pid) by its title.
kimlik() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n1 || true; }
# The frame (outer) rectangle of a framed window: x y width height.
cerceve() {
  local id=$1 kenar bilgi x y g h sol sag ust alt
  kenar=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  [ -n "$kenar" ] || return 1
  # xwininfo, not xdotool getwindowgeometry: that one shifts a framed window by its frame.
  bilgi=$(xwininfo -id "$id")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$bilgi")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$bilgi")
  g=$(sed -n 's/^ *Width: *//p' <<<"$bilgi")
  h=$(sed -n 's/^ *Height: *//p' <<<"$bilgi")
  IFS=, read -r sol sag ust alt <<<"$kenar"
  echo "$((x - sol)) $((y - ust)) $((g + sol + sag)) $((h + ust + alt))"
}
# The place of a window in the manager's stacking order, bottom first.
sira() {
  local i=0 w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr -d ','); do
    [ "$((w))" -eq "$1" ] && { echo "$i"; return; }
    i=$((i + 1))
  done
  echo -1
}
ekran=$(xwininfo -root | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')

# Waits until the three windows of an instance are framed and stand still, then checks where
# they are. Kinds: yan (against the main window's right and bottom edges), ekranda (against
# some side of it, all on the screen), ustte (on the screen and stacked over the main window;
# buyuk: within the main window too).
denetle() {
  local ne=$1 pid=$2 tur=$3 i ana izleme gunluk onceki='' simdi='' yerlesti=''
  for i in $(seq 100); do
    ana=$(kimlik "$pid" "$ana_baslik") izleme=$(kimlik "$pid" " Bellek değişkenleri") gunluk=$(kimlik "$pid" " Bilgi ekranı")
    if [ -n "$ana" ] && [ -n "$izleme" ] && [ -n "$gunluk" ]; then
      simdi="$(cerceve "$ana" || true);$(cerceve "$izleme" || true);$(cerceve "$gunluk" || true)"
      if [[ $simdi == "$onceki" && $simdi != *';;'* && $simdi != ';'* && $simdi != *';' ]]; then
        yerlesti=1
        break
      fi
      onceki=$simdi
    fi
    sleep 0.2
  done
  [ -n "$yerlesti" ] || { echo "pencereler: $ne: pencereler yerleşmedi ($simdi)" >&2; cat "$gecici/program.log" >&2; xwininfo -root -tree | grep -v "has no name" | head -20 >&2; return 1; }
  python3 - "$ne" "$tur" "$simdi" "$ekran" "$(sira "$ana") $(sira "$izleme") $(sira "$gunluk")" <<'PY'
import sys
ne, tur, cerceveler, ekran, siralar = sys.argv[1:]
cerceveler = [tuple(map(int, c.split())) for c in cerceveler.split(";")]
ekran_g, ekran_y = map(int, ekran.split())
siralar = list(map(int, siralar.split()))
adlar = ["ana pencere", "izleme", "bilgi ekranı"]
def kesisir(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]
def icinde(a, b):
    return b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]
ana, izleme, gunluk = cerceveler
hatalar = []
for i in (1, 2):
    if not icinde(cerceveler[i], (0, 0, ekran_g, ekran_y)):
        hatalar.append(f"{adlar[i]} {cerceveler[i]} ekranın ({ekran_g}x{ekran_y}) dışına taşıyor")
if tur in ("yan", "ekranda"):
    hatalar += [f"{adlar[i]} {cerceveler[i]} ile {adlar[j]} {cerceveler[j]} üst üste"
                for i in range(3) for j in range(i + 1, 3) if kesisir(cerceveler[i], cerceveler[j])]
if tur == "yan":
    if izleme[0] != ana[0] + ana[2] or izleme[1] != ana[1]:
        hatalar.append(f"izleme {izleme} ana pencerenin {ana} sağ kenarında değil")
    if gunluk[1] != ana[1] + ana[3] or gunluk[0] != ana[0]:
        hatalar.append(f"bilgi ekranı {gunluk} ana pencerenin {ana} alt kenarında değil")
if tur == "ekranda":
    if izleme[1] != ana[1] or (izleme[0] != ana[0] + ana[2] and izleme[0] + izleme[2] != ana[0]):
        hatalar.append(f"izleme {izleme} ana pencerenin {ana} bir yan kenarında değil")
    if gunluk[1] != ana[1] + ana[3] and gunluk[1] + gunluk[3] != ana[1]:
        hatalar.append(f"bilgi ekranı {gunluk} ana pencerenin {ana} alt ya da üst kenarında değil")
if tur.startswith("ustte"):
    for i in (1, 2):
        if siralar[i] < siralar[0]:
            hatalar.append(f"{adlar[i]} ana pencerenin altında kaldı (sıra {siralar})")
        if tur == "ustte_buyuk" and not icinde(cerceveler[i], ana):
            hatalar.append(f"{adlar[i]} {cerceveler[i]} ana pencerenin {ana} içinde değil")
for h in hatalar:
    print(f"pencereler: {ne}: {h}", file=sys.stderr)
sys.exit(1 if hatalar else 0)
PY
}

resim() { [ -n "${ORVANTA_PENCERE_RESIM:-}" ] && import -window root "$ORVANTA_PENCERE_RESIM/$1" || true; }
# A double click on the title bar: openbox maximises the window, or restores it.
basligaCiftTikla() {
  local x y g h
  read -r x y g h < <(cerceve "$1")
  xdotool mousemove "$((x + g / 2))" "$((y + 4))" click --repeat 2 --delay 80 1
}

baslat
ilk=$son
denetle "başlangıçta" "$ilk" yan
resim baslangic.png

# A second instance: the manager puts its main window lower and further right.
baslat
ikinci=$son
denetle "ikinci kopya" "$ikinci" ekranda
resim ikinci.png
bitir "$ikinci"

ana=$(kimlik "$ilk" "$ana_baslik")
xdotool windowfocus --sync "$ana"
xdotool key F12
sleep 0.5
xdotool key F12
denetle "F12 iki kez basılınca" "$ilk" yan
resim f12.png

xdotool windowmove "$ana" 200 150
denetle "ana pencere taşınınca" "$ilk" yan
resim tasindi.png

basligaCiftTikla "$ana"
for _ in $(seq 50); do xprop -id "$ana" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && break; sleep 0.1; done
xprop -id "$ana" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || { echo "pencereler: ana pencere büyütülemedi" >&2; exit 1; }
denetle "büyütülünce" "$ilk" ustte_buyuk
resim buyutuldu.png
basligaCiftTikla "$ana"
for _ in $(seq 50); do xprop -id "$ana" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || break; sleep 0.1; done
denetle "eski boyuna dönünce" "$ilk" yan
bitir "$ilk"

baslat QT_SCALE_FACTOR=2
denetle "%200 ölçekte" "$son" ustte
resim olcek2.png
echo "pencereler: başlangıçta, F12 ile, taşınınca, büyütülünce, ikinci kopyada ve %200 ölçekte yerleri doğru"
