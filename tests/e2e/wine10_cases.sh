#!/usr/bin/env bash
# Inside the Wine 10 chroot (tests/e2e/wine10_lane.sh starts it): a virtual
# display large enough for the game stretched to 200 %, then the scaled
# game's case of e2e.sh at each LogPixels, each in a Wine prefix of its own:
# once with the practice game's blocks, once with each set of real icons,
# whose fine detail is what a stretch blurs.
# Usage: wine10_cases.sh [DPI...]   (96 120 144 192 when none is named)
#   WINE10_ARTS: the tile art to play at each DPI (all four by default).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wine-session.sh"

# 640 x 600 at 200 % is 1280 x 1200, placed right of the assistant.
export MARLOVEX_XVFB_SCREEN=2560x1600x24
scratch=$(mktemp -d /tmp/marlovex-wine10.XXXXXX)
cleanup() {
  stop_wine_session
  rm -rf "$scratch"
}
trap cleanup EXIT
start_wine_session "$scratch"
echo "wine10: $(wine --version) on display $DISPLAY"

status=0
for dpi in "${@:-96 120 144 192}"; do
  for one in $dpi; do
    for art in ${WINE10_ARTS:-blocks emoji tango oxygen}; do
      bash "$here/e2e.sh" scaled_game "$one" "$art" || status=1
    done
  done
done
exit "$status"
