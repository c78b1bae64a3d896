#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the bash completion of orvanta-cli to standard output, read from the program's own
# usage texts: the commands from `orvanta-cli --help`, each command's options from
# `orvanta-cli CMD --help`, so the completion always follows the command table. An option's
# values: the choices its description ends with ("…: c ya da python"), the file kinds its
# value names (DOSYA.csv|DOSYA.json), a folder for KLASÖR, any file for another DOSYA or
# ÇIKTI, nothing for a number. Argument: the orvanta-cli to read.
set -euo pipefail
cli=$1

# The words of a description's closing list: "a, b ya da c" -> "a b c"; empty when the
# description ends with none.
secenekler() {
  local son=${1##*: }
  [ "$son" != "$1" ] || return 0
  case "$son" in *" ya da "*) ;; *) return 0 ;; esac
  son=${son//, / }
  son=${son// ya da / }
  local kelime
  for kelime in $son; do
    [[ $kelime =~ ^[a-z0-9.-]+$ ]] || return 0
  done
  printf '%s' "$son"
}

# The file kinds named in a text: "DOSYA.csv|DOSYA.json" -> "csv|json".
uzantilar() { grep -o '\.[a-z]\+' <<<"$1" | tr -d . | sort -u | paste -sd '|' || true; }

mapfile -t komutlar < <(LC_ALL=C.UTF-8 "$cli" --help | sed -n 's/^  orvanta-cli \([a-z][a-z-]*\) .*/\1/p')

cat <<'BAS'
# bash completion for orvanta-cli. Generated from the program's usage texts; do not edit.
_orvanta_cli() {
  local cur prev words cword split
  _init_completion -s || return
  if [[ $cword -eq 1 ]]; then
BAS
echo "    COMPREPLY=(\$(compgen -W '${komutlar[*]} --help --version' -- \"\$cur\"))"
cat <<'BAS'
    return
  fi
  case "${words[1]} $prev" in
BAS
for komut in "${komutlar[@]}"; do
  while IFS= read -r satir; do
    sol=$(sed 's/^  //; s/  .*//' <<<"$satir")
    aciklama=$(sed 's/^ *//' <<<"${satir#  "$sol"}")
    deger=$(tr ',' ' ' <<<"$sol" | tr ' ' '\n' | grep -v '^-' | grep . || true)
    [ -n "$deger" ] || continue
    adlar=$(tr ',' ' ' <<<"$sol" | tr ' ' '\n' | grep '^-' | sed "s/^/$komut /" | paste -sd '|' | sed 's/|/"|"/g')
    liste=$(secenekler "$aciklama")
    tur=$(uzantilar "$deger")
    if [ -n "$liste" ]; then
      eylem="COMPREPLY=(\$(compgen -W '$liste' -- \"\$cur\"))"
    elif [ -n "$tur" ]; then
      eylem="_filedir '@($tur)'"
    elif [ "$deger" = KLASÖR ]; then
      eylem="_filedir -d"
    elif [[ $deger == DOSYA* || $deger == ÇIKTI* ]]; then
      eylem="_filedir"
    else
      eylem=":"
    fi
    echo "    \"$adlar\") $eylem; return ;;"
  done < <(LC_ALL=C.UTF-8 "$cli" "$komut" --help | sed -n '/^Seçenekler:/,$p' | grep '^  -')
done
cat <<'BAS'
  esac
  [[ $split == true ]] && return
  if [[ $cur == -* ]]; then
    case "${words[1]}" in
BAS
for komut in "${komutlar[@]}"; do
  adlar=$(LC_ALL=C.UTF-8 "$cli" "$komut" --help | sed -n '/^Seçenekler:/,$p' | grep '^  -' |
    sed 's/^  //; s/  .*//' | tr ',' ' ' | tr ' ' '\n' | grep '^-' | paste -sd ' ')
  echo "      $komut) COMPREPLY=(\$(compgen -W '$adlar --version' -- \"\$cur\")) ;;"
done
cat <<'BAS'
    esac
    return
  fi
  case "${words[1]}" in
BAS
for komut in "${komutlar[@]}"; do
  kullanim=$(LC_ALL=C.UTF-8 "$cli" "$komut" --help | head -n 1)
  tur=$(uzantilar "${kullanim#*\[--\]}")
  [ -n "$tur" ] && echo "    $komut) _filedir '@($tur)' ;;"
done
cat <<'BAS'
    *) _filedir ;;
  esac
}
complete -F _orvanta_cli orvanta-cli
BAS
