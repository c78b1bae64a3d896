# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Writers on a real full file system, for test scripts to source: a small tmpfs of the test's
# own, filled to a chosen last few KiB, and a check of one writer on it.
#
#   dolu_disk_kur KIB "$@"      mounts a tmpfs of KIB KiB and sets DOLU_DISK to it. The script
#                               runs itself again in a mount namespace of its own for this (in a
#                               user namespace too when not root), so nothing stays mounted even
#                               if it is killed; root without namespaces mounts in place and
#                               unmounts at the end. Where nothing can be mounted it exits 77
#                               (register the test with SKIP_RETURN_CODE 77). Also sets
#                               DOLU_DISK_GECICI, a folder off the disk removed at the end, and
#                               private XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR.
#   dolu_disk_doldur [BOS_KIB]  fills the disk so that at most BOS_KIB KiB (default 0) stay free.
#   dolu_disk_bosalt            takes the filling away again.
#   dolu_disk_yazar AD BOS_KIB HEDEF METIN KOMUT...
#                               one writer: with the disk filled to BOS_KIB, KOMUT must exit 2
#                               with METIN on its error output, leave the existing HEDEF byte for
#                               byte and no new file beside it. Then, with room, the same KOMUT
#                               must exit 0 and write more than was free (else the row proves
#                               nothing); HEDEF gets its old bytes back. KOMUT may be a function
#                               of the script, say to give the command its input.
#   dolu_disk_sonuc             ends the script: 0 when every row held, 1 otherwise.

DOLU_DISK_HATALAR=0

dolu_disk_kur() {
  local kib=$1
  shift
  if [ -z "${DOLU_DISK_AD_ALANI:-}" ]; then
    # Each way is tried before the script is run again in it.
    local yol
    for yol in "unshare -m" "unshare -Urm"; do
      if $yol true 2>/dev/null; then
        DOLU_DISK_AD_ALANI=1 exec $yol -- "$BASH" "$0" "$@"
      fi
    done
    if [ "$(id -u)" -ne 0 ]; then
      echo "dolu_disk: küçük bir tmpfs bağlanamıyor (root ya da kullanıcı ad alanı gerekir); atlandı"
      exit 77
    fi
    DOLU_DISK_AD_ALANI=yok
  fi
  DOLU_DISK_GECICI=$(mktemp -d)
  DOLU_DISK=$(mktemp -d)
  trap dolu_disk_temizle EXIT
  if ! mount -t tmpfs -o "size=${kib}k,mode=0755" orvanta-dolu "$DOLU_DISK" 2>"$DOLU_DISK_GECICI/mount"; then
    echo "dolu_disk: küçük bir tmpfs bağlanamadı; atlandı: $(cat "$DOLU_DISK_GECICI/mount")"
    exit 77
  fi
  DOLU_DISK_BAGLI=1
  mkdir -m 700 "$DOLU_DISK_GECICI/veri" "$DOLU_DISK_GECICI/ayar" "$DOLU_DISK_GECICI/calisma"
  export XDG_DATA_HOME="$DOLU_DISK_GECICI/veri" XDG_CONFIG_HOME="$DOLU_DISK_GECICI/ayar"
  export XDG_RUNTIME_DIR="$DOLU_DISK_GECICI/calisma"
}

dolu_disk_temizle() {
  # The folder under the mount lies outside the namespace and would outlive the test.
  if [ -n "${DOLU_DISK_BAGLI:-}" ]; then
    umount "$DOLU_DISK"
  fi
  rmdir "$DOLU_DISK"
  rm -rf "$DOLU_DISK_GECICI"
}

dolu_disk_bos_bayt() { echo $(($(stat -f -c '%a * %S' "$DOLU_DISK"))); }

dolu_disk_doldur() {
  local bos=${1:-0}
  rm -f "$DOLU_DISK/.dolgu"
  dd if=/dev/zero of="$DOLU_DISK/.dolgu" bs=4096 status=none 2>/dev/null || true
  if [ "$bos" -gt 0 ]; then
    truncate -s "-${bos}K" "$DOLU_DISK/.dolgu"
  fi
  if [ "$(dolu_disk_bos_bayt)" -gt $((bos * 1024)) ]; then
    echo "dolu_disk: disk dolmadı: $(dolu_disk_bos_bayt) bayt boş" >&2
    exit 1
  fi
}

dolu_disk_bosalt() { rm -f "$DOLU_DISK/.dolgu"; }

dolu_disk_hata() {
  echo "HATA: $*"
  DOLU_DISK_HATALAR=$((DOLU_DISK_HATALAR + 1))
}

dolu_disk_yazar() {
  local ad=$1 bos=$2 hedef=$3 metin=$4
  shift 4
  local klasor eski="$DOLU_DISK_GECICI/eski" once sonuc=0 bosBayt boyut
  klasor=$(dirname "$hedef")
  cp "$hedef" "$eski"
  dolu_disk_doldur "$bos"
  bosBayt=$(dolu_disk_bos_bayt)
  once=$(ls -A "$klasor")
  "$@" >"$DOLU_DISK_GECICI/cikti" 2>"$DOLU_DISK_GECICI/hata" || sonuc=$?
  local hatalar=$DOLU_DISK_HATALAR
  [ "$sonuc" -eq 2 ] || dolu_disk_hata "$ad: dolu diskte çıkış $sonuc, 2 bekleniyordu"
  grep -qF -- "$metin" "$DOLU_DISK_GECICI/hata" ||
    dolu_disk_hata "$ad: hata çıktısında «$metin» yok: $(head -c 300 "$DOLU_DISK_GECICI/hata")"
  cmp -s "$eski" "$hedef" ||
    dolu_disk_hata "$ad: eski dosya değişti ($(stat -c %s "$hedef" 2>/dev/null || echo yok) bayt)"
  [ "$(ls -A "$klasor")" = "$once" ] || dolu_disk_hata "$ad: klasörde kalan: $(ls -A "$klasor" | tr '\n' ' ')"

  dolu_disk_bosalt
  sonuc=0
  "$@" >"$DOLU_DISK_GECICI/cikti" 2>"$DOLU_DISK_GECICI/hata" || sonuc=$?
  boyut=$(stat -c %s "$hedef")
  [ "$sonuc" -eq 0 ] || dolu_disk_hata "$ad: yer varken çıkış $sonuc: $(head -c 300 "$DOLU_DISK_GECICI/hata")"
  [ "$boyut" -gt "$bosBayt" ] || dolu_disk_hata "$ad: çıktı $boyut bayt, boş yer $bosBayt bayttı: dolu disk sınanmadı"
  cp "$eski" "$hedef"
  if [ "$DOLU_DISK_HATALAR" -eq "$hatalar" ]; then
    echo "tamam: $ad ($boyut bayt, $bosBayt bayt boşken)"
  fi
}

dolu_disk_sonuc() {
  if [ "$DOLU_DISK_HATALAR" -gt 0 ]; then
    echo "dolu_disk: $DOLU_DISK_HATALAR hata"
    exit 1
  fi
  exit 0
}
