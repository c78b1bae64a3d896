#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both Debian packages from a release build and checks them as a distribution and a
# grading machine would: their fields and files (dpkg-deb), lintian with no error and no
# warning, what orvanta-cli adds to a minimal Debian 12, then unpacked into a scratch root,
# orvanta-cli alone first and orvanta after it: the installed programs run, the binaries are
# hardened, the man pages render, the desktop entry and the AppStream file validate, and
# bash completes orvanta-cli's commands and options. Argument: the build folder.
set -euo pipefail
derleme=$(cd "${1:-build}" && pwd)
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
hata=0
bozuk() { echo "paket: $*"; hata=1; }

(cd "$derleme" && "${CPACK:-cpack}" -G DEB -B "$gecici/cikti" >"$gecici/cpack.log" 2>&1) || { cat "$gecici/cpack.log"; exit 1; }
cli=$(echo "$gecici"/cikti/orvanta-cli_*_*.deb)
pencere=$(echo "$gecici"/cikti/orvanta_*_*.deb)
[ -f "$cli" ] && [ -f "$pencere" ] || { echo "paket: iki .deb yapılmadı: $(ls "$gecici/cikti")"; exit 1; }

# Fields: names, version, the dependencies worked out from the binaries, and no maintainer
# scripts (the triggers of the MIME, desktop and icon databases do their work).
alan() { dpkg-deb -f "$1" "$2"; }
adlar() { alan "$1" "$2" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep .; }
for deb in "$cli" "$pencere"; do
  [ "$(alan "$deb" Version)" = 9.3.1 ] || bozuk "$(basename "$deb") Version: $(alan "$deb" Version)"
  [ "$(alan "$deb" Section)" = education ] || bozuk "$(basename "$deb") Section: $(alan "$deb" Section)"
  for betik in preinst postinst prerm postrm; do
    ! dpkg-deb -I "$deb" | grep -qw "$betik" || bozuk "$(basename "$deb"): bakım betiği var: $betik"
  done
done
[ "$(alan "$cli" Package)" = orvanta-cli ] || bozuk "Package: $(alan "$cli" Package)"
[ "$(alan "$pencere" Package)" = orvanta ] || bozuk "Package: $(alan "$pencere" Package)"
# The command-line tool needs Qt Core and the C++ runtime, nothing else.
adlar "$cli" Depends | grep -q '^libqt6core6$' || bozuk "orvanta-cli Depends içinde libqt6core6 yok"
disari=$(adlar "$cli" Depends | grep -vxE 'libqt6core6|libc6|libstdc\+\+6|libgcc-s1' || true)
[ -z "$disari" ] || bozuk "orvanta-cli fazla bağımlılık: $disari"
for bagimlilik in orvanta-cli fonts-liberation2 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
  adlar "$pencere" Depends | grep -qx "$bagimlilik" || bozuk "orvanta Depends içinde $bagimlilik yok: $(alan "$pencere" Depends)"
done
alan "$pencere" Depends | grep -q 'orvanta-cli (= 9.3.1)' || bozuk "orvanta aynı sürüm orvanta-cli istemiyor"
adlar "$pencere" Recommends | grep -qx qt6-translations-l10n || bozuk "orvanta Recommends içinde qt6-translations-l10n yok"
! adlar "$pencere" Depends | grep -qx qt6-translations-l10n || bozuk "qt6-translations-l10n hâlâ Depends içinde"

# Files, each where its kind belongs and in its package.
dosyalar() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./|/|'; }
denetle() {
  local deb=$1 dosya
  dosyalar "$deb" >"$gecici/dosyalar"
  while IFS= read -r dosya; do
    grep -qxF "$dosya" "$gecici/dosyalar" || bozuk "$(alan "$deb" Package) içinde yok: $dosya"
  done
  local yersiz
  yersiz=$(grep -Ev '^/$|^/usr/$|^/usr/(bin|libexec|share)/' "$gecici/dosyalar" || true)
  [ -z "$yersiz" ] || bozuk "beklenmeyen yer: $yersiz"
}
denetle "$cli" <<'DOSYALAR'
/usr/bin/orvanta-cli
/usr/share/man/man1/orvanta-cli.1.gz
/usr/share/bash-completion/completions/orvanta-cli
/usr/share/doc/orvanta-cli/copyright
/usr/share/doc/orvanta-cli/changelog.gz
/usr/share/doc/orvanta-cli/examples/01_toplam.zev
/usr/share/doc/orvanta-cli/examples/tum_sekiller.zev
DOSYALAR
denetle "$pencere" <<'DOSYALAR'
/usr/bin/orvanta
/usr/libexec/orvanta/orvanta-resim
/usr/share/applications/org.orvanta.Orvanta.desktop
/usr/share/mime/packages/orvanta.xml
/usr/share/icons/hicolor/scalable/apps/orvanta.svg
/usr/share/icons/hicolor/16x16/apps/orvanta.png
/usr/share/icons/hicolor/22x22/apps/orvanta.png
/usr/share/icons/hicolor/24x24/apps/orvanta.png
/usr/share/icons/hicolor/32x32/apps/orvanta.png
/usr/share/icons/hicolor/48x48/apps/orvanta.png
/usr/share/icons/hicolor/64x64/apps/orvanta.png
/usr/share/icons/hicolor/128x128/apps/orvanta.png
/usr/share/icons/hicolor/256x256/apps/orvanta.png
/usr/share/metainfo/org.orvanta.Orvanta.metainfo.xml
/usr/share/man/man1/orvanta.1.gz
/usr/share/doc/orvanta/copyright
/usr/share/doc/orvanta/changelog.gz
DOSYALAR
ortak=$(comm -12 <(dosyalar "$cli" | grep -v '/$' | sort) <(dosyalar "$pencere" | grep -v '/$' | sort))
[ -z "$ortak" ] || bozuk "iki pakette birden: $ortak"

# lintian: no error, no warning.
lintian --tag-display-limit 0 "$cli" "$pencere" >"$gecici/lintian.log" 2>&1 || true
! grep -E '^[EW]:' "$gecici/lintian.log" || bozuk "lintian hata ya da uyarı buldu"

# What orvanta-cli adds to a minimal Debian 12, as apt works it out from this machine's
# package lists: the base is what debootstrap's minbase installs (every package of priority
# required, with its dependencies). The goal, at most 80 MB, holds for what the program needs:
# a grader's container installs with --no-install-recommends. Installed as apt does by default,
# Qt Core's own recommendations come too (qt6-translations-l10n alone is 14 MB); that figure
# is shown, and neither way may pull a graphics library.
olcu="$gecici/olcu"
mkdir "$olcu"
: >"$olcu/bos"
apt_olcu() { apt-get -o Dir::State::status="$1" -o Debug::NoLocking=1 -s "${@:2}" 2>/dev/null; }
kurulacaklar() { awk '/^Inst /{gsub(/[()]/, "", $3); print $2 "=" $3}'; }
mapfile -t gerekli < <(apt-cache -o Dir::State::status="$olcu/bos" dumpavail 2>/dev/null |
  awk 'BEGIN{RS=""; FS="\n"} /\nPriority: required/ {sub(/^Package: /, "", $1); print $1}' | sort -u)
# eklenen_olc NAME [apt options]: what installing orvanta-cli adds, in KiB, into $kib; the
# packages into $olcu/NAME.
eklenen_olc() {
  apt_olcu "$olcu/taban.status" "${@:2}" install "$cli" | kurulacaklar | grep -v '^orvanta-cli=' >"$olcu/$1" || true
  local bagimliliklar=0
  if [ -s "$olcu/$1" ]; then
    bagimliliklar=$(apt-cache -o Dir::State::status="$olcu/taban.status" show $(cat "$olcu/$1") |
      awk '/^Installed-Size:/{s += $2} END{print s + 0}')
  fi
  kib=$((bagimliliklar + $(alan "$cli" Installed-Size)))
  mb=$(awk -v k="$kib" 'BEGIN{printf "%.1f", k * 1024 / 1e6}')
  ! grep -qE '^(libqt6gui6|libgl1|libllvm|libgl1-mesa-dri)' "$olcu/$1" || bozuk "orvanta-cli grafik kitaplıkları çekiyor ($1)"
}
if [ ${#gerekli[@]} -eq 0 ]; then
  echo "paket: apt paket listeleri yok (apt-get update): orvanta-cli'nin eklediği ölçülemedi"
else
  apt_olcu "$olcu/bos" --no-install-recommends install "${gerekli[@]}" | kurulacaklar >"$olcu/taban"
  apt-cache -o Dir::State::status="$olcu/bos" show $(cat "$olcu/taban") |
    awk '/^Package: /{print; print "Status: install ok installed"; next} {print}' >"$olcu/taban.status"
  eklenen_olc onerilerle
  echo "paket: önerilenlerle orvanta-cli en küçük Debian 12'ye $mb MB ekler ($(wc -l <"$olcu/onerilerle") bağımlılık, $kib KiB)"
  eklenen_olc gerekenler --no-install-recommends
  echo "paket: --no-install-recommends ile $mb MB ($(wc -l <"$olcu/gerekenler") bağımlılık, $kib KiB)"
  [ "$kib" -le $((80 * 1000 * 1000 / 1024)) ] || bozuk "orvanta-cli 80 MB'tan çok ekler: $mb MB: $(tr '\n' ' ' <"$olcu/gerekenler")"
fi

# orvanta-cli alone in a scratch root: it runs an installed example, says which package
# draws pictures, and bash completes it.
kok="$gecici/kok"
dpkg -x "$cli" "$kok"
ornekler="$kok/usr/share/doc/orvanta-cli/examples"
! ldd "$kok/usr/bin/orvanta-cli" | grep -q 'not found' || bozuk "orvanta-cli: eksik kitaplık"
surum=$("$kok/usr/bin/orvanta-cli" --version 2>/dev/null) || bozuk "kurulu orvanta-cli --version başarısız"
[ "$surum" = "orvanta-cli 9.3.1" ] || bozuk "kurulu orvanta-cli --version: «$surum»"
cikti=$("$kok/usr/bin/orvanta-cli" run "$ornekler/01_toplam.zev" <"$ornekler/01_toplam.in" 2>/dev/null) ||
  bozuk "kurulu orvanta-cli run başarısız"
[ "$cikti" = "$(tr -d '\r' <"$ornekler/01_toplam.out")" ] || bozuk "kurulu orvanta-cli run: «$cikti»"
durum=0
"$kok/usr/bin/orvanta-cli" export "$ornekler/tum_sekiller.zev" "$gecici/yok.svg" 2>"$gecici/resimsiz.err" || durum=$?
[ "$durum" -eq 2 ] || bozuk "resim programı yokken export çıkış durumu $durum"
grep -q 'orvanta paketini kurun' "$gecici/resimsiz.err" || bozuk "resim programı yokken export: $(cat "$gecici/resimsiz.err")"

cat >"$gecici/bashrc" <<'RC'
. /usr/share/bash-completion/bash_completion
RC
tamamla() {
  # The words of a command line, the last one being completed; prints what bash offers.
  printf '%s\n' "COMP_WORDS=($*); COMP_CWORD=$(($# - 1)); COMP_LINE='$*'; COMP_POINT=\${#COMP_LINE}" \
    '_orvanta_cli orvanta-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"' \
    'printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "'
}
tamamlama=$(cd "$gecici" && {
  echo '_completion_loader orvanta-cli; complete -p orvanta-cli'
  tamamla orvanta-cli "''"
  tamamla orvanta-cli code --lang "''"
  tamamla orvanta-cli check --"''"
  tamamla orvanta-cli export --zoom "''"
} | XDG_DATA_DIRS="$kok/usr/share:/usr/share" bash --rcfile "$gecici/bashrc" -i 2>/dev/null)
beklenen="complete -F _orvanta_cli orvanta-cli
--help --version check code convert describe export import lint run
c python
--cases --decimal --diff --format --help --jobs --max-steps --report --timeout --version
1 2 3"
[ "$(grep -v '^$' <<<"$tamamlama")" = "$beklenen" ] || bozuk "bash tamamlaması:
$tamamlama"

# Then orvanta: the window program answers, orvanta-cli draws pictures.
dpkg -x "$pencere" "$kok"
for program in "$kok/usr/bin/orvanta" "$kok/usr/libexec/orvanta/orvanta-resim"; do
  ! ldd "$program" | grep -q 'not found' || bozuk "$(basename "$program"): eksik kitaplık"
done
surum=$("$kok/usr/bin/orvanta" --version 2>/dev/null) || bozuk "kurulu orvanta --version başarısız"
[ "$surum" = "orvanta 9.3.1" ] || bozuk "kurulu orvanta --version: «$surum»"
"$kok/usr/bin/orvanta-cli" export "$ornekler/tum_sekiller.zev" "$gecici/galeri.svg" 2>/dev/null ||
  bozuk "kurulu orvanta-cli export başarısız"
grep -q '<svg' "$gecici/galeri.svg" 2>/dev/null || bozuk "kurulu orvanta-cli SVG yazmadı"

# Every installed binary is hardened. Control-flow protection is not asked for: Debian 12's
# C start files (libc6-dev) carry no mark for it, so no program linked there has it.
for program in "$kok/usr/bin/orvanta-cli" "$kok/usr/bin/orvanta" "$kok/usr/libexec/orvanta/orvanta-resim"; do
  hardening-check --nocfprotection "$program" >"$gecici/sertlik.log" 2>&1 ||
    { cat "$gecici/sertlik.log"; bozuk "hardening-check: $program"; }
done

# Both man pages render with no warning from groff, with their sections.
for sayfa in orvanta orvanta-cli; do
  metin=$(MANWIDTH=80 man --warnings -l "$kok/usr/share/man/man1/$sayfa.1.gz" 2>"$gecici/man.err") || bozuk "man -l $sayfa başarısız"
  [ ! -s "$gecici/man.err" ] || bozuk "man -l $sayfa: $(head -3 "$gecici/man.err")"
  for bolum in AD ÖZET AÇIKLAMA 'ÇIKIŞ DURUMU' 'ÖRNEK'; do
    grep -q "^$bolum" <<<"$metin" || bozuk "man $sayfa: $bolum bölümü yok"
  done
done

desktop-file-validate "$kok/usr/share/applications/org.orvanta.Orvanta.desktop" >"$gecici/masaustu.log" 2>&1 &&
  [ ! -s "$gecici/masaustu.log" ] || { cat "$gecici/masaustu.log"; bozuk "masaüstü girdisi geçersiz"; }
appstreamcli validate --no-net "$kok/usr/share/metainfo/org.orvanta.Orvanta.metainfo.xml" >"$gecici/as.log" 2>&1 ||
  { cat "$gecici/as.log"; bozuk "AppStream dosyası geçersiz"; }

[ "$hata" -eq 0 ] && echo "paket: $(basename "$cli") ve $(basename "$pencere") eksiksiz, lintian temiz"
exit "$hata"
