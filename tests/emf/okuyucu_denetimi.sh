#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens an exported picture with an independent EMF reader (emf2svg) and checks that the
# drawing it makes holds every shape filled white, every connector segment in its colour
# and every text line, Turkish letters included. The diagram has every kind of shape and
# every connector case. Argument: the orvanta-cli to test (default build/bin/orvanta-cli).
set -euo pipefail
cd "$(dirname "$0")/../.."
cli=${1:-build/bin/orvanta-cli}
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT

"$cli" export tests/data/render/tum_baglar.zev "$gecici/resim.emf" 2>/dev/null
emf2svg-conv -i "$gecici/resim.emf" -o "$gecici/resim.svg"
svg="$gecici/resim.svg"

hata=0
say() {  # what, expected count, pattern
  local n
  n=$(grep -o -- "$3" "$svg" | wc -l || true)
  if [ "$n" -ne "$2" ]; then
    echo "EMF okuyucu: $1: $n bulundu, $2 bekleniyordu"
    hata=1
  fi
}
# The frame runs from (4, 4) to (676, 306).
say "resim boyutu" 1 'width="672.0000" height="302.0000"'
say "beyaz dolgulu şekil" 18 'fill="#FFFFFF"'
say "yuvarlak köşeli dikdörtgen" 2 ' rx="'
say "çıktı şeklinin eğrisi" 2 ' C [0-9]'
# 37 segments of first links and the outlines of 18 shapes; the second links of 4 loops and
# 2 decisions.
say "siyah çizgi" 55 'stroke="#000000"'
say "kırmızı çizgi" 16 'stroke="#FF0000"'
say "mavi çizgi" 6 'stroke="#0000FF"'
say "yazı satırı" 19 '<text '
while IFS= read -r satir; do
  grep -qF -- "<![CDATA[$satir]]>" "$svg" || { echo "EMF okuyucu: yazı yok: $satir"; hata=1; }
done <<'SATIRLAR'
BAŞLA
Sayı,Üst
Toplam=0
Çarpım=1
i=1,Üst,1
i>Sayı
Toplam=Toplam+i
Çarpım=Çarpım*i
j=1,2,1
Toplam,Çarpım
k=1,3,1
DUR
Sayaç=Sayaç+1
m=1,2,1
Öğün<Üç
İĞŞÖÜ çğıöşü
Sonuç
n=1,2,1
Ölçü=Ölçü-1
SATIRLAR
[ "$hata" -eq 0 ] && echo "EMF okuyucu: emf2svg resmi eksiksiz gösteriyor"
exit "$hata"
