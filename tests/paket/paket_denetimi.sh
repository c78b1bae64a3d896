#!/usr/bin/env bash
# Builds the Debian package from a release build and checks it as a distribution would:
# its fields and files (dpkg-deb), lintian with no error, then unpacked into a scratch root
# the installed programs run, both man pages render without a warning and the AppStream
# file validates. Argument: the build folder (default build/).
set -euo pipefail
derleme=$(cd "${1:-build}" && pwd)
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
hata=0
bozuk() { echo "paket: $*"; hata=1; }

(cd "$derleme" && "${CPACK:-cpack}" -G DEB -B "$gecici/cikti" >"$gecici/cpack.log" 2>&1) || { cat "$gecici/cpack.log"; exit 1; }
deb=$(echo "$gecici"/cikti/orvanta_*_*.deb)
[ -f "$deb" ] || { echo "paket: .deb yapılmadı"; exit 1; }

# Fields: the version, the dependencies worked out from the binaries and the ones they load
# at run time, and no maintainer scripts (the triggers of the MIME, desktop and icon
# databases do their work).
bilgi=$(dpkg-deb -I "$deb")
alan() { dpkg-deb -f "$deb" "$1"; }
[ "$(alan Package)" = orvanta ] || bozuk "Package: $(alan Package)"
[ "$(alan Version)" = 9.3.1 ] || bozuk "Version: $(alan Version)"
[ "$(alan Section)" = education ] || bozuk "Section: $(alan Section)"
for bagimlilik in fonts-liberation2 qt6-translations-l10n libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6; do
  alan Depends | tr ',' '\n' | grep -q "^ *$bagimlilik\b" || bozuk "Depends içinde $bagimlilik yok: $(alan Depends)"
done
for betik in preinst postinst prerm postrm; do
  ! grep -qw "$betik" <<<"$bilgi" || bozuk "bakım betiği var: $betik"
done

# Files, each where its kind belongs.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$gecici/dosyalar"
while IFS= read -r dosya; do
  grep -qxF "$dosya" "$gecici/dosyalar" || bozuk "pakette yok: $dosya"
done <<'DOSYALAR'
/usr/bin/orvanta
/usr/bin/orvanta-cli
/usr/libexec/orvanta/orvanta-resim
/usr/share/applications/org.orvanta.Orvanta.desktop
/usr/share/mime/packages/orvanta.xml
/usr/share/icons/hicolor/scalable/apps/orvanta.svg
/usr/share/metainfo/org.orvanta.Orvanta.metainfo.xml
/usr/share/man/man1/orvanta.1.gz
/usr/share/man/man1/orvanta-cli.1.gz
/usr/share/doc/orvanta/copyright
/usr/share/doc/orvanta/changelog.gz
/usr/share/doc/orvanta/examples/01_toplam.zev
/usr/share/doc/orvanta/examples/tum_sekiller.zev
DOSYALAR
disarida=$(grep -Ev '^/$|^/usr/$|^/usr/(bin|libexec|share)/' "$gecici/dosyalar" || true)
[ -z "$disarida" ] || bozuk "beklenmeyen yer: $disarida"

# lintian: warnings and notes are shown, errors fail.
lintian --no-tag-display-limit "$deb" >"$gecici/lintian.log" 2>&1 || true
grep -E '^[EW]:' "$gecici/lintian.log" || true
! grep -q '^E:' "$gecici/lintian.log" || bozuk "lintian hata buldu"

# Unpacked into a scratch root: every library the programs need is there, and the installed
# command-line program runs an installed example and draws a vector picture.
kok="$gecici/kok"
dpkg -x "$deb" "$kok"
for program in "$kok/usr/bin/orvanta" "$kok/usr/bin/orvanta-cli" "$kok/usr/libexec/orvanta/orvanta-resim"; do
  ! ldd "$program" | grep -q 'not found' || bozuk "$(basename "$program"): eksik kitaplık: $(ldd "$program" | grep 'not found')"
done
surum=$("$kok/usr/bin/orvanta-cli" --version 2>/dev/null) || bozuk "kurulu orvanta-cli --version başarısız"
[ "$surum" = "orvanta-cli 9.3.1" ] || bozuk "kurulu orvanta-cli --version: «$surum»"
ornek="$kok/usr/share/doc/orvanta/examples/01_toplam"
cikti=$("$kok/usr/bin/orvanta-cli" run "$ornek.zev" <"$ornek.in" 2>/dev/null) || bozuk "kurulu orvanta-cli run başarısız"
[ "$cikti" = "$(tr -d '\r' <"$ornek.out")" ] || bozuk "kurulu orvanta-cli run: «$cikti»"
QT_QPA_PLATFORM=offscreen "$kok/usr/bin/orvanta-cli" export "$kok/usr/share/doc/orvanta/examples/tum_sekiller.zev" \
  "$gecici/galeri.svg" 2>/dev/null || bozuk "kurulu orvanta-cli export başarısız"
grep -q '<svg' "$gecici/galeri.svg" 2>/dev/null || bozuk "kurulu orvanta-cli SVG yazmadı"

# Both man pages render with no warning from groff, with their sections.
for sayfa in orvanta orvanta-cli; do
  metin=$(MANWIDTH=80 man --warnings -l "$kok/usr/share/man/man1/$sayfa.1.gz" 2>"$gecici/man.err") || bozuk "man -l $sayfa başarısız"
  [ ! -s "$gecici/man.err" ] || bozuk "man -l $sayfa: $(head -3 "$gecici/man.err")"
  for bolum in AD ÖZET AÇIKLAMA 'ÇIKIŞ DURUMU' 'ÖRNEK'; do
    grep -q "^$bolum" <<<"$metin" || bozuk "man $sayfa: $bolum bölümü yok"
  done
done

appstreamcli validate --no-net "$kok/usr/share/metainfo/org.orvanta.Orvanta.metainfo.xml" >"$gecici/as.log" 2>&1 ||
  { cat "$gecici/as.log"; bozuk "AppStream dosyası geçersiz"; }

[ "$hata" -eq 0 ] && echo "paket: $(basename "$deb") eksiksiz, lintian hatasız"
exit "$hata"
