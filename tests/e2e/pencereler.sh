#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager (openbox) the log and watch windows stand against the main
# window's frame and cover nothing: at start and after F12 twice. Runs on a display of its
# own and ends everything it started. Argument: the orvanta to test (default
# build/bin/orvanta). With ORVANTA_PENCERE_RESIM set to a folder, the screenshots are left
# there (baslangic.png, f12.png).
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
XDG_RUNTIME_DIR="$gecici/run" XDG_DATA_HOME="$gecici/veri" XDG_CONFIG_HOME="$gecici/ayar" QT_QPA_PLATFORM=xcb "$program" >"$gecici/program.log" 2>&1 &
pidler+=($!)

surum=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
ana_baslik="Orvanta v\\.${surum//./\\.}"
kimlik() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true; }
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

# Waits until the three windows are framed and stand still, then checks where they are.
denetle() {
  local ne=$1 i ana izleme gunluk onceki='' simdi='' yerlesti=''
  for i in $(seq 100); do
    ana=$(kimlik "$ana_baslik") izleme=$(kimlik " Bellek değişkenleri") gunluk=$(kimlik " Bilgi ekranı")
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
  python3 - "$ne" "$simdi" <<'PY'
import sys
ne, cerceveler = sys.argv[1], [tuple(map(int, c.split())) for c in sys.argv[2].split(";")]
adlar = ["ana pencere", "izleme", "bilgi ekranı"]
def kesisir(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]
hatalar = [f"{adlar[i]} {cerceveler[i]} ile {adlar[j]} {cerceveler[j]} üst üste"
           for i in range(3) for j in range(i + 1, 3) if kesisir(cerceveler[i], cerceveler[j])]
ana, izleme, gunluk = cerceveler
if izleme[0] != ana[0] + ana[2] or izleme[1] != ana[1]:
    hatalar.append(f"izleme {izleme} ana pencerenin {ana} sağ kenarında değil")
if gunluk[1] != ana[1] + ana[3] or gunluk[0] != ana[0]:
    hatalar.append(f"bilgi ekranı {gunluk} ana pencerenin {ana} alt kenarında değil")
for h in hatalar:
    print(f"pencereler: {ne}: {h}", file=sys.stderr)
sys.exit(1 if hatalar else 0)
PY
}

resim() { [ -n "${ORVANTA_PENCERE_RESIM:-}" ] && import -window root "$ORVANTA_PENCERE_RESIM/$1" || true; }

denetle "başlangıçta"
resim baslangic.png
xdotool windowfocus --sync "$(kimlik "$ana_baslik")"
xdotool key F12
sleep 0.5
xdotool key F12
denetle "F12 iki kez basılınca"
resim f12.png
echo "pencereler: başlangıçta ve F12 iki kez basılınca hiçbir pencere ötekini örtmüyor"
