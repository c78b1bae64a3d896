#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file orvanta-cli writes, on a real full disk, with a small and a large output: the
# command exits 2 with its reason line, the old file stays byte for byte and no temporary file
# is left. Arguments: orvanta-cli, the examples folder.
set -euo pipefail
# shellcheck source=../support/dolu_disk.sh
. "$(dirname "$0")/../support/dolu_disk.sh"
dolu_disk_kur 6144 "$@"
cli=$1
ornekler=$2

# A diagram whose every output is far larger than the few KiB left free: a chain of shapes on
# a grid, in the file's own layout.
buyuk=$DOLU_DISK_GECICI/buyuk.zev
awk -v n=1000 'BEGIN {
  ORS = "\r\n"; print "v.9.3.1"; print n
  for (i = 0; i < n; i++) {
    tip = (i == 0 || i == n - 1) ? 1 : 3
    metin = i == 0 ? "BA\336LA" : (i == n - 1 ? "DUR" : (i == 1 ? "a=0" : "a=a+1"))
    print i; print metin; print -1; print (i + 1 < n ? i + 1 : -1); print tip
    print 10 + 120 * (i % 40); print 10 + 60 * int(i / 40)
  }
}' >"$buyuk"
kucuk=$ornekler/tum_sekiller.zev
# Programs to import, one small and one whose diagram is far larger than the room left.
program_kucuk=$DOLU_DISK_GECICI/k.py
printf 'x = int(input())\nprint(x * 2)\n' >"$program_kucuk"
program_buyuk=$DOLU_DISK_GECICI/b.py
{ echo 'a = 0'; for i in $(seq 400); do echo "if a > $i:"; echo "    a = a - 1"; done; } >"$program_buyuk"

# Gradebooks of one diagram and of many with long names, all passing their one case.
durumlar=$DOLU_DISK_GECICI/durumlar
mkdir "$durumlar" "$DOLU_DISK_GECICI/sinif"
cp "$ornekler/01_toplam.in" "$durumlar/a.in"
cp "$ornekler/01_toplam.out" "$durumlar/a.out"
uzun=$(printf 'ogrenci%.0s' $(seq 25))
for i in $(seq 80); do cp "$ornekler/01_toplam.zev" "$DOLU_DISK_GECICI/sinif/${uzun}_$i.zev"; done
sinif=("$DOLU_DISK_GECICI"/sinif/*.zev)

# The old files, made while there is room.
hedef=$DOLU_DISK/hedef
mkdir "$hedef"
for ad in T.zev T.emf T.png T.pdf T.svg T.c T.py not.csv not.json; do
  printf 'eski %s\r\n' "$ad" >"$hedef/$ad"
done

acilmadi='Dosya açılmadı!'
for boy in küçük büyük; do
  if [ $boy = küçük ]; then diyagram=$kucuk program=$program_kucuk bos=0; else diyagram=$buyuk program=$program_buyuk bos=24; fi
  dolu_disk_yazar "convert $boy" $bos "$hedef/T.zev" "$acilmadi" "$cli" convert "$diyagram" "$hedef/T.zev"
  for uzanti in emf png pdf svg; do
    dolu_disk_yazar "export $uzanti $boy" $bos "$hedef/T.$uzanti" "$acilmadi" \
      "$cli" export "$diyagram" "$hedef/T.$uzanti"
  done
  dolu_disk_yazar "code c $boy" $bos "$hedef/T.c" "$acilmadi" "$cli" code "$diyagram" -o "$hedef/T.c"
  dolu_disk_yazar "code python $boy" $bos "$hedef/T.py" "$acilmadi" \
    "$cli" code --lang python "$diyagram" -o "$hedef/T.py"
  dolu_disk_yazar "import $boy" $bos "$hedef/T.zev" "$acilmadi" "$cli" import "$program" -o "$hedef/T.zev"
done
for bicim in csv json; do
  rapor=$hedef/not.$bicim
  dolu_disk_yazar "check --report $bicim küçük" 0 "$rapor" "rapor yazılamadı: $rapor" \
    "$cli" check --cases "$durumlar" --report "$rapor" "$ornekler/01_toplam.zev"
  dolu_disk_yazar "check --report $bicim büyük" 24 "$rapor" "rapor yazılamadı: $rapor" \
    "$cli" check --cases "$durumlar" --report "$rapor" "${sinif[@]}"
done

# The trace is written as the run goes (a FIFO may be its target), so it cannot keep an old
# file: on a full disk the run must end with status 2 and say the trace is incomplete.
iz=$hedef/iz.tsv
iz_satiri() {
  local ad=$1 bos=$2 diyagram=$3 girdi=$4 sonuc=0 bosBayt hatalar=$DOLU_DISK_HATALAR
  dolu_disk_doldur "$bos"
  bosBayt=$(dolu_disk_bos_bayt)
  "$cli" run --trace "$iz" "$diyagram" <"$girdi" >/dev/null 2>"$DOLU_DISK_GECICI/hata" || sonuc=$?
  [ "$sonuc" -eq 2 ] || dolu_disk_hata "$ad: dolu diskte çıkış $sonuc, 2 bekleniyordu"
  grep -qF -- "iz dosyası eksik yazıldı: $iz" "$DOLU_DISK_GECICI/hata" ||
    dolu_disk_hata "$ad: hata çıktısında iz satırı yok: $(head -c 300 "$DOLU_DISK_GECICI/hata")"
  dolu_disk_bosalt
  sonuc=0
  "$cli" run --trace "$iz" "$diyagram" <"$girdi" >/dev/null 2>&1 || sonuc=$?
  [ "$sonuc" -eq 0 ] || dolu_disk_hata "$ad: yer varken çıkış $sonuc"
  [ "$(stat -c %s "$iz")" -gt "$bosBayt" ] || dolu_disk_hata "$ad: iz $bosBayt bayt boş yerden küçük: dolu disk sınanmadı"
  rm -f "$iz"
  [ "$DOLU_DISK_HATALAR" -ne "$hatalar" ] || echo "tamam: $ad"
}
iz_satiri "run --trace küçük" 0 "$ornekler/01_toplam.zev" "$ornekler/01_toplam.in"
iz_satiri "run --trace büyük" 24 "$buyuk" /dev/null
dolu_disk_sonuc
