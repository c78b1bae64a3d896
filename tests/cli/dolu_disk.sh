#!/usr/bin/env bash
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
  if [ $boy = küçük ]; then diyagram=$kucuk bos=0; else diyagram=$buyuk bos=24; fi
  dolu_disk_yazar "convert $boy" $bos "$hedef/T.zev" "$acilmadi" "$cli" convert "$diyagram" "$hedef/T.zev"
  for uzanti in emf png pdf svg; do
    dolu_disk_yazar "export $uzanti $boy" $bos "$hedef/T.$uzanti" "$acilmadi" \
      "$cli" export "$diyagram" "$hedef/T.$uzanti"
  done
  dolu_disk_yazar "code c $boy" $bos "$hedef/T.c" "$acilmadi" "$cli" code "$diyagram" -o "$hedef/T.c"
  dolu_disk_yazar "code python $boy" $bos "$hedef/T.py" "$acilmadi" \
    "$cli" code --lang python "$diyagram" -o "$hedef/T.py"
done
for bicim in csv json; do
  rapor=$hedef/not.$bicim
  dolu_disk_yazar "check --report $bicim küçük" 0 "$rapor" "rapor yazılamadı: $rapor" \
    "$cli" check --cases "$durumlar" --report "$rapor" "$ornekler/01_toplam.zev"
  dolu_disk_yazar "check --report $bicim büyük" 24 "$rapor" "rapor yazılamadı: $rapor" \
    "$cli" check --cases "$durumlar" --report "$rapor" "${sinif[@]}"
done
dolu_disk_sonuc
