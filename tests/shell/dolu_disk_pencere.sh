#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's writers on a real full disk (see dolu_disk_pencere.cpp), with its session
# files on that disk. Argument: the dolu_disk_pencere program.
set -euo pipefail
# shellcheck source=../support/dolu_disk.sh
. "$(dirname "$0")/../support/dolu_disk.sh"
dolu_disk_kur 512 "$@"
mkdir "$DOLU_DISK/veri"
ORVANTA_DOLU_DISK=$DOLU_DISK XDG_DATA_HOME=$DOLU_DISK/veri QT_QPA_PLATFORM=offscreen "$1"
