#!/usr/bin/env bash
# The Wine 10 lane: the assistant against a DPI-unaware practice game under
# a Wine that stretches such windows as Windows does (Debian 13's Wine 10,
# in a Debian 13 chroot; the machine's Wine 8 never stretches), at
# LogPixels 96, 120, 144 and 192. Everything of the lane runs inside the
# chroot (its own Xvfb, Wine prefixes, the game, the assistant), with /proc,
# /dev and this tree bound in for the lane's life.
# Usage: tests/e2e/wine10_lane.sh BUILD_DIR [DPI...]   (needs root)
#   BUILD_DIR: the Windows build (build/windows) holding the programs.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: wine10_lane.sh BUILD_DIR [DPI...]}" && pwd)
shift
source "$repo/scripts/lib/wine10-chroot.sh"

ensure_wine10_chroot
# One lane at a time uses the chroot: its mounts are the lane's.
exec 8>"$MARLOVEX_CACHE/wine10-use.lock"
flock 8
WINE10_BIND_DIRS=("$repo")
[[ $build == "$repo"/* ]] || WINE10_BIND_DIRS+=("$build")
trap wine10_unbind EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
wine10_bind

wine10_run \
  MARLOVEX_EXE="$build/marlovex.exe" \
  PRACTICE_EXE="$build/practice/practice-game.exe" \
  CLI_EXE="$build/src/cli/marlovex-cli.exe" \
  WINTOOL_EXE="$build/tests/e2e/wintool.exe" \
  E2E_KEEP="${E2E_KEEP:-}" \
  WINE10_ARTS="${WINE10_ARTS:-}" \
  bash "$repo/tests/e2e/wine10_cases.sh" "$@"
