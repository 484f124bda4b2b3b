#!/usr/bin/env bash
# scripts/check-layers on small trees, one wrong (or right) include each:
# the exit status, and for a wrong one the FILE:LINE line naming it.
# Usage: check_layers_test.sh PATH/TO/check-layers
set -uo pipefail
checker=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# file | its text (\n between lines) | expected exit | expected stderr text
cases=(
  'src/board/a.cpp|#include "board/a.h"\n#include "image/image.h"|0|'
  'src/board/a.cpp|#include "board/a.h"\n#include "gamewin/snapshot.h"|1|src/board/a.cpp:2: board/ may not include "gamewin/snapshot.h": board/ may use only board/, image/'
  'src/assistant/a.cpp|#include "gamewin/snapshot.h"\n#include "solver/planner.h"|0|'
  'src/solver/a.cpp|#include "assistant/commands.h"|1|src/solver/a.cpp:1: solver/ may not include "assistant/commands.h": assistant/ is above solver/'
  'src/ui/a.cpp|#include "assistant/commands.h"|1|src/ui/a.cpp: ui/ holds the Windows shell only'
  'src/board/a.cpp|#include "board/a.h"\n#include "solver/link.h"|1|src/board/a.cpp:2: board/ may not include "solver/link.h": solver/ is above board/'
  'src/image/a.cpp|#include <cstdint>\n#include <windows.h>|1|src/image/a.cpp:2: portable file includes the Windows header <windows.h>'
  'src/solver/a.h|#include <CommCtrl.h>|1|src/solver/a.h:1: portable file includes the Windows header <CommCtrl.h>'
  'src/gamewin/a_win32.cpp|#include <windows.h>\n#include "win32/handles_win32.h"\n#include "gamewin/a.h"|0|'
  'src/win32/a_win32.h|#include "gamewin/window_handle.h"|1|src/win32/a_win32.h:1: win32/ may not include "gamewin/window_handle.h"'
  'src/assistant/a.cpp|#include "ui/main_window_win32.h"|1|src/assistant/a.cpp:1: portable file includes the Windows header "ui/main_window_win32.h"'
  'src/ui/a_win32.cpp|#include "win32/handles_win32.h"\n#include "gamewin/snapshot_win32.h"\n#include "solver/planner.h"|0|'
  'src/cli/a.cpp|#include "assistant/decide.h"\n#include "gamewin/snapshot.h"|0|'
  'src/cli/a.cpp|#include "win32/handles_win32.h"|1|src/cli/a.cpp:1: portable file includes the Windows header "win32/handles_win32.h"'
  'src/cli/a.cpp|#include "solver/planner.h"\n#include "version.h"|0|'
  'src/board/a.cpp|#include "../ui/commands.h"|1|src/board/a.cpp:1: "../ui/commands.h" climbs out of its folder'
  'src/board/a.cpp|#include "nowhere.h"|1|src/board/a.cpp:1: "nowhere.h" is not beside this file'
  'practice/a.cpp|#include "game_board.h"\n#include "board/board.h"|1|practice/a.cpp:2: practice/ is separate from the assistant and may not include "board/board.h"'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file text want_status want_error <<<"$entry"
  root="$scratch/tree"
  rm -rf "$root"
  mkdir -p "$root/$(dirname "$file")"
  printf '%b\n' "$text" >"$root/$file"
  stderr=$("$checker" "$root" 2>&1 >/dev/null)
  status=$?
  if [[ $status != "$want_status" ]]; then
    echo "FAIL $file ($text): exit $status, expected $want_status; it said: $stderr"
    failures=$((failures + 1))
  elif [[ -n $want_error && $stderr != *"$want_error"* ]]; then
    echo "FAIL $file ($text): expected \"$want_error\" in: $stderr"
    failures=$((failures + 1))
  fi
done

# The repository itself follows its layers.
if ! "$checker" >/dev/null; then
  echo "FAIL the repository's own includes break the layers"
  failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "check-layers: all cases behave"
