#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the end-to-end test of the window program on a display, a D-Bus session and an
# accessibility bus of its own, and ends all of them afterwards, also when the test fails.
# Argument: the orvanta to test (default build/bin/orvanta). With ORVANTA_E2E_RESIM set to a
# .png path, a failing test leaves a screenshot there.
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$(realpath "${1:-build/bin/orvanta}")
[ -x "$program" ] || { echo "uçtan uca: program yok: $program" >&2; exit 1; }
# Debian's own interpreter: python3-gi and the Atspi typelib are installed for it, not for
# whatever python3 comes first on the path.
python=/usr/bin/python3
for arac in Xvfb xdotool xclip setxkbmap dbus-daemon dbus-send import "$python"; do
  command -v "$arac" >/dev/null || { echo "uçtan uca: eksik araç: $arac (scripts/deps.sh)" >&2; exit 1; }
done

gecici=$(mktemp -d)
xvfb_pid='' dbus_pid=''

# Each server runs in a session of its own, so ending its process group also ends what it
# started: the bus launcher, the accessibility bus and its registry belong to dbus-daemon's.
grup_yasiyor() {  # a member that is not merely a zombie
  ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { f = 1 } END { exit !f }'
}
grubu_bitir() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -TERM -- "-$pid" 2>/dev/null || return 0
  for i in $(seq 50); do
    grup_yasiyor "$pid" || return 0
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null || true
}
temizle() {
  [ -s "$gecici/program.pid" ] && grubu_bitir "$(cat "$gecici/program.pid")"
  grubu_bitir "$dbus_pid"
  grubu_bitir "$xvfb_pid"
  wait 2>/dev/null || true
  rm -rf "$gecici"
}
trap temizle EXIT

hazir_bekle() {  # what, file that must become non-empty
  local i
  for i in $(seq 100); do
    [ -s "$2" ] && return 0
    sleep 0.1
  done
  echo "uçtan uca: $1 10 s içinde başlamadı" >&2
  exit 1
}

setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$gecici/ekran" >"$gecici/xvfb.log" 2>&1 &
xvfb_pid=$!
hazir_bekle "Xvfb" "$gecici/ekran"
export DISPLAY=":$(head -n1 "$gecici/ekran")"

# The bus launcher puts its socket under the runtime directory: keep it in ours.
mkdir -m 700 "$gecici/run"
export XDG_RUNTIME_DIR="$gecici/run"
# The program keeps its session files (recovery copy, clear snapshot) under the data folder;
# the test ends it with a signal, so those would stay: keep them in ours too.
export XDG_DATA_HOME="$gecici/veri"
export XDG_CONFIG_HOME="$gecici/ayar"
setsid dbus-daemon --session --nofork --address="unix:path=$gecici/bus" --print-address=4 \
  4>"$gecici/bus_adresi" >"$gecici/dbus.log" 2>&1 &
dbus_pid=$!
hazir_bekle "dbus-daemon" "$gecici/bus_adresi"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$gecici/bus"
# Asking for the accessibility bus's address starts it.
dbus-send --session --print-reply --reply-timeout=10000 --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >"$gecici/a11y_adresi"
grep -q 'unix:' "$gecici/a11y_adresi" || { echo "uçtan uca: erişilebilirlik veri yolu açılmadı" >&2; exit 1; }

# Turkish keyboard, so that xdotool types ç and the rest with their own keys.
setxkbmap tr

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONIOENCODING=utf-8
unset AT_SPI_BUS_ADDRESS QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

timeout -k 5 100 "$python" tests/e2e/uctan_uca.py "$program" "$gecici"
