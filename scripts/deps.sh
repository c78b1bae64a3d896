# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/run and scripts/test: installs the Debian packages the build needs
# when any is missing (as root, or through sudo).

ORVANTA_PAKETLER_DERLEME=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 qt6-translations-l10n scdoc librsvg2-bin dpkg-dev
)
ORVANTA_PAKETLER_TEST=(
  clang libclang-rt-14-dev clang-format git
  xvfb xauth xdotool imagemagick emf2svg poppler-utils
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0 x11-xkb-utils xclip
  openbox x11-utils
  lintian appstream man-db devscripts desktop-file-utils bash-completion
  gcc python3 perl
)

orvanta_eksik_paketler() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s\n' "$p"
  done
}

orvanta_paketleri_kur() {
  local eksik
  mapfile -t eksik < <(orvanta_eksik_paketler "$@")
  [ ${#eksik[@]} -eq 0 ] && return 0
  echo "Kuruluyor: ${eksik[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Eksik paketler için root ya da sudo gerekli: ${eksik[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${eksik[@]}"
}

orvanta_is_sayisi() { nproc 2>/dev/null || echo 2; }
