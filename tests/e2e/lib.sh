# Shared by the end-to-end tests and the demo: starting the practice game and
# the assistant under Wine, pressing hotkeys, and reading the game's log.
# Needs DISPLAY and WINEPREFIX set (a virtual display and a Wine prefix of the
# caller's own) and the paths of the programs:
#   MARLOVEX_EXE PRACTICE_EXE CLI_EXE WINTOOL_EXE
# Every process started here is ended by its id on exit; every wait is bounded.

# prepare_wine_prefix; sourced once only, as the demo sources it first and
# sourcing it again would forget the session the demo has started.
declare -F prepare_wine_prefix >/dev/null ||
  source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine-env.sh"

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/marlovex-e2e.XXXXXX")
# A report saved by the assistant is not opened in Explorer, whose window
# would outlive the case (honoured by builds with the tests only).
export MARLOVEX_TEST_NO_EXPLORER=1
E2E_PIDS=()

# The step that ended a case unchecked (errexit, a command no `fail` guards),
# kept so that the case says what it was rather than ending without a word.
# Only recorded: in a subshell or a handled test the copy goes with it.
set -E
trap 'E2E_ERR="line $LINENO: $BASH_COMMAND (status $?)"' ERR

e2e_cleanup() {
  local status=$? pid
  if ((status != 0)) && [[ -z ${E2E_FAILED:-} && -n ${E2E_ERR:-} ]]; then
    echo "FAIL: a step ended the case unchecked, $E2E_ERR" >&2
  fi
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do
    timeout 10 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
  done
  # What the assistant saved goes with the case, so that no later test,
  # here or elsewhere, meets it; a kept case keeps its run log and pictures.
  if [[ -n ${E2E_KEEP:-} && -n ${MARLOVEX_EXE:-} ]]; then
    local folder
    folder=$(dirname "$(assistant_settings_file)") &&
      cp -r "$folder"/marlovex.log* "$folder/marlovex-pictures" "$E2E_WORK/" 2>/dev/null || true
  fi
  [[ -z ${MARLOVEX_EXE:-} ]] || forget_assistant_settings
  [[ -z ${E2E_OWN_PREFIX:-} ]] || WINEPREFIX=$E2E_OWN_PREFIX wineserver -k >/dev/null 2>&1 || true
  [[ -n ${E2E_KEEP:-} ]] && echo "kept $E2E_WORK" || rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  E2E_FAILED=1
  exit 1
}

log() { echo "[$(date +%H:%M:%S.%3N)] $*"; }

now_ms() { date +%s%3N; }

# wait_until SECONDS COMMAND...: retries the command every 0.1 s.
wait_until() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Starts a Windows program in the background; its id goes to E2E_PIDS and to
# the variable named by $1.
start_wine() {
  local -n pid_out=$1
  shift
  wine "$@" >>"$E2E_WORK/wine.out" 2>&1 &
  pid_out=$!
  E2E_PIDS+=("$pid_out")
}

# launch_ready VAR READY... -- PROGRAM [ARG...]: starts the program like
# start_wine and waits until the command READY... succeeds. Under load Wine
# now and then fails to start a process (it exits having done nothing, or
# never gets going); such a start is ended and made once more, so that only
# a program that fails twice fails the test.
launch_ready() {
  local -n launched_pid=$1
  shift
  local -a ready=()
  while [[ $1 != -- ]]; do
    ready+=("$1")
    shift
  done
  shift
  local attempt
  for attempt in 1 2; do
    start_wine launched_pid "$@"
    wait_until 45 "${ready[@]}" && return 0
    ((attempt == 1)) || return 1
    log "$1 did not start within 45 s; starting it again"
    stop_process "$launched_pid"
  done
}

# use_prefix_of_own: the rest of the case runs in a new Wine prefix under
# E2E_WORK, on the same display, for a case that changes what the whole
# prefix sees (its DPI). Its server goes with the case, and by itself half a
# minute after its last program should the case be killed.
use_prefix_of_own() {
  export WINEPREFIX=$E2E_WORK/wineprefix
  E2E_OWN_PREFIX=$WINEPREFIX
  prepare_wine_prefix "$E2E_WORK/wine.out" 30 || fail "could not create a Wine prefix"
}

stop_process() {
  kill "$1" 2>/dev/null || true
  timeout 10 tail --pid="$1" -f /dev/null 2>/dev/null || kill -9 "$1" 2>/dev/null || true
}

alive() { kill -0 "$1" 2>/dev/null; }

wintool() { wine "$WINTOOL_EXE" "$@" 2>/dev/null | tr -d '\r'; }

# The X window of the assistant, found by its ASCII caption, which the
# window tool knows from the build.
assistant_xid() {
  [[ -n ${E2E_ASSISTANT_CAPTION:-} ]] || E2E_ASSISTANT_CAPTION=$(wintool caption)
  [[ -n $E2E_ASSISTANT_CAPTION ]] || return 1
  xdotool search --onlyvisible --name "^${E2E_ASSISTANT_CAPTION//./\\.}\$" 2>/dev/null | head -n1
}

# The assistant keeps its settings in settings.ini beside marlovex.exe,
# which every case shares: a slider moved or planning unchecked in one case
# would otherwise be in force in the next. MARLOVEX_EXE may be a Windows
# path (the release check runs the programs from a Wine drive).
assistant_settings_file() {
  local exe=$MARLOVEX_EXE
  if [[ $exe == *\\* || $exe =~ ^[A-Za-z]: ]]; then
    exe=$(winepath -u "$exe" 2>/dev/null) || return 1
  fi
  echo "$(dirname "$exe")/settings.ini"
}

forget_assistant_settings() {
  local file
  file=$(assistant_settings_file) || return 0
  rm -f "$file" "$file.bad"
  # The run log and the pictures kept beside it.
  local folder
  folder=$(dirname "$file")
  rm -f "$folder/marlovex.log" "$folder/marlovex.log.1"
  rm -rf "$folder/marlovex-pictures" "$folder/marlovex-crashed.txt" "$folder"/marlovex-report-*
}

# expect_kept_within_bounds: the run log beside the settings holds two files
# of 1 MiB at most, and the pictures kept four sets and 12 MiB at most (a
# single newer set may be larger alone).
expect_kept_within_bounds() {
  local file folder
  file=$(assistant_settings_file) || return 0
  folder=$(dirname "$file")
  local each
  for each in "$folder/marlovex.log" "$folder/marlovex.log.1"; do
    [[ ! -f $each ]] || (($(stat -c %s "$each") <= 1048576)) ||
      fail "$(basename "$each") holds $(stat -c %s "$each") bytes, over 1 MiB"
  done
  [[ -d $folder/marlovex-pictures ]] || return 0
  local sets bytes
  # awk, not grep -c: a count of none is no failure under pipefail.
  sets=$(ls "$folder/marlovex-pictures" |
    awk '/^[0-9][0-9][0-9][0-9][0-9][0-9]-[a-z-]+\.bmp$/ && !/-(model|blank)\.bmp$/ { n++ }
         END { print n + 0 }')
  bytes=$(du -sb "$folder/marlovex-pictures" | cut -f1)
  ((sets <= 4 && (sets <= 1 || bytes <= 12582912 + 4096))) ||
    fail "the pictures kept are $sets sets, $bytes bytes"
}

# start_assistant VAR [--keep-settings]: starts marlovex.exe and waits for
# its window. It starts from its defaults unless told to keep the settings
# a previous start in the same case left.
start_assistant() {
  local -n assistant_pid=$1
  [[ ${2:-} == --keep-settings ]] || forget_assistant_settings
  launch_ready assistant_pid assistant_xid -- "$MARLOVEX_EXE" ||
    fail "the assistant's window did not appear"
}

# start_game VAR SEED LAYOUT [NAME [OPTION...]]: starts the practice game
# logging to $E2E_WORK/NAME.log, with any further options of its own (--x X
# --y Y, and what it draws besides its tiles: --stones N, --cleared-panel
# MS|round, --popup-at-press N [--popup-ms MS] [--popup-corner CORNER],
# --chaos SEED; see the helpers below), and waits until it has drawn its
# board. A busy game's drawing starts only with the first press, so the
# board is seen whole first.
start_game() {
  local -n game_pid=$1
  local seed=$2 layout=$3 name=${4:-game}
  local log_file="$E2E_WORK/$name.log"
  launch_ready game_pid test -s "$log_file.status" -- "$PRACTICE_EXE" --seed "$seed" \
    --layout "$layout" --log "$(winepath -w "$log_file" 2>/dev/null)" "${@:5}" ||
    fail "the practice game did not start"
  wait_until 30 wintool find game || fail "the game window is not visible"
  wait_until 30 shows_its_board "$name" || fail "the game does not show its board"
}

# shows_its_board [NAME]: the board marlovex-cli reads from a picture of the
# game has as many tiles as the game says it has (its stones, pictures too,
# counted with them), so the game has painted all of it and nothing lies
# over it.
shows_its_board() {
  local name=${1:-game}
  wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || return 1
  local read
  read=$(wine "$CLI_EXE" board "$(winepath -w "$E2E_WORK/now.bmp")" 2>/dev/null | tr -d '\r' |
    tr ' ' '\n' | grep -c '^[1-9]')
  local tiles stones
  tiles=$(status_value tiles "$name")
  stones=$(status_value stones "$name")
  [[ -n $tiles && $read -eq $((tiles + ${stones:-0})) ]]
}

# Two pictures of the game in a row are the same: whatever was opened,
# moved or closed over it has been painted. With no game there is nothing
# to wait for.
game_picture_settled() {
  wintool find game >/dev/null || return 0
  wintool capture game "$(winepath -w "$E2E_WORK/settle-a.bmp")" &&
    wintool capture game "$(winepath -w "$E2E_WORK/settle-b.bmp")" &&
    cmp -s "$E2E_WORK/settle-a.bmp" "$E2E_WORK/settle-b.bmp"
}

game_log() { echo "$E2E_WORK/${1:-game}.log"; }

# status_value FIELD [NAME]: a number from the game's status file.
status_value() {
  awk -v field="$1" '$1 == field { print $2 }' "$(game_log "${2:-game}").status" 2>/dev/null
}

# The removals logged so far, as "c1,r1 c2,r2" lines.
removals() { awk '$1 == "removed" { print $2, $3 }' "$(game_log "${1:-game}")"; }

# press KEY: gives a Wine window the X keyboard focus (hotkeys arrive only
# then) and sends the key.
press() {
  local xid
  xid=$(assistant_xid)
  [[ -n $xid ]] || fail "no assistant window to focus"
  timeout 5 xdotool windowfocus --sync "$xid" 2>/dev/null || xdotool windowfocus "$xid"
  xdotool key "$1"
}

# press_handled KEY: presses the key and returns once the assistant has
# handled it: every key rewrites the status line, blanked before the press.
press_handled() {
  wintool clear-status assistant >/dev/null || fail "could not reach the assistant's status line"
  press "$1"
  wait_until 30 status_line_written || fail "the assistant did not handle $1"
}
status_line_written() { [[ -n $(wintool status assistant) ]]; }

# The auto-run has stopped, its last pauses over: the status line gives
# what it removed.
auto_run_stopped() { [[ $(wintool status assistant) =~ ^已消除\ [0-9]+\ 对 ]]; }

# The status value stays the same for SECONDS seconds.
steady_for() {
  local field=$1 seconds=$2 name=${3:-game}
  local before
  before=$(status_value "$field" "$name")
  sleep "$seconds"
  [[ $(status_value "$field" "$name") == "$before" ]]
}

# status_is FIELD VALUE [NAME]: for wait_until, which re-reads on each try.
status_is() { [[ $(status_value "$1" "${3:-game}") == "$2" ]]; }

# The practice game changing under whoever plays it. A new round and a
# reshuffle are asked of the game window through wintool, whose verbs return
# once the game has logged, written its status and painted the new board.
# Wine now and then fails to start wintool at all; it is asked once more
# then, but only when the game's count shows the change has not happened,
# so that no board is dealt twice.

# game_new_round SEED [LAYOUT [NAME]]: the board of SEED, of LAYOUT or else
# of the layout in force, dealt in the game's window.
game_new_round() {
  _change_board rounds "${3:-game}" new-round game "$1" ${2:+"$2"}
}

# game_reshuffle SEED [NAME]: the tiles left permuted among their cells.
game_reshuffle() { _change_board shuffles "${2:-game}" reshuffle game "$1"; }

# game_freeze MS [NAME]: the game ignores every press for MS milliseconds
# (0: its --freeze-ms). game_hide_faces MS [NAME]: it shows every tile
# face down that long, presses still playing. Each returns once the game
# has logged it (and painted the backs); asked again only when the log
# shows it has not started, so that none is made twice.
game_freeze() { _start_spell freeze "$1" "${2:-game}"; }
game_hide_faces() { _start_spell hide-faces "$1" "${2:-game}"; }

_start_spell() {
  local what=$1 ms=$2 name=$3 before _
  before=$(grep -c "^$what ms " "$(game_log "$name")" || true)
  for _ in 1 2; do
    [[ $(wintool "$what" game "$ms") == "ms "* ]] && return 0
    [[ $(grep -c "^$what ms " "$(game_log "$name")" || true) == "$before" ]] || return 0
    sleep 0.5
  done
  return 1
}

_change_board() {
  local counter=$1 name=$2
  shift 2
  local before _
  before=$(status_value "$counter" "$name")
  for _ in 1 2; do
    [[ $(wintool "$@") == "tiles "* ]] && return 0
    [[ $(status_value "$counter" "$name") == "$before" ]] || return 0
    sleep 0.5
  done
  return 1
}

# player_click COL ROW [NAME]: a real click of the player's (xdotool, through
# X and Wine) at the point of cell COL,ROW where the assistant clicks it;
# returns once the game has handled the press. The pointer goes back to the
# corner, off every window under test.
player_click() {
  local col=$1 row=$2 name=${3:-game}
  local x y downs try
  # The window tool may come back with Wine's own complaint instead of the
  # corner once in a long session: asked again, it answers.
  for try in 1 2 3; do
    read -r x y < <(wintool origin game) || true
    [[ $x =~ ^-?[0-9]+$ && $y =~ ^-?[0-9]+$ ]] && break
    sleep 0.5
  done
  [[ $x =~ ^-?[0-9]+$ && $y =~ ^-?[0-9]+$ ]] || return 1
  downs=$(status_value downs "$name")
  # The game's client area starts at its outer corner (a borderless window).
  # --sync waits for the pointer to get there, and for ever when it is there
  # already.
  local to_x=$((x + 31 * col - 2)) to_y=$((y + 34 * row + 163))
  timeout 5 xdotool mousemove --sync "$to_x" "$to_y" 2>/dev/null || xdotool mousemove "$to_x" "$to_y"
  xdotool click 1
  xdotool mousemove 0 0
  wait_until 20 _downs_above "$downs" "$name"
}
_downs_above() { (($(status_value downs "$2") > $1)); }

# board_in_force [NAME]: the board the game holds now, as 11 lines of 19
# kinds (0 blank), the grid format of marlovex-cli: the last board dealt
# (every start, round and reshuffle logs its 11 layout lines) less the pairs
# removed since.
board_in_force() {
  awk '$1 == "start" || $1 == "round" || $1 == "shuffle" { row = 0 }
       $1 == "layout" { ++row; for (i = 2; i <= NF; i++) kind[row, i - 1] = $i }
       $1 == "removed" {
         split($2, a, ","); split($3, b, ",")
         kind[a[2], a[1]] = 0; kind[b[2], b[1]] = 0
       }
       END {
         for (r = 1; r <= row; r++) {
           line = kind[r, 1]
           for (c = 2; c <= 19; c++) line = line " " kind[r, c]
           print line
         }
       }' "$(game_log "${1:-game}")"
}

# presses [NAME]: one line per press the game handled, in order: "COL,ROW
# KIND" (kind 0 for a blank cell) as the press found the cell, or "none" for
# a point off every tile.
presses() {
  awk '$1 == "press" { print ($2 == "none" ? "none" : $2 " " $4) }' "$(game_log "${1:-game}")"
}

# What the practice game draws besides its tiles, as its log tells it. A
# stone is kind 255 in the layout lines and never goes; the board's clearing
# ends with a "cleared" line when only stones are left.

# stone_cells [NAME]: the stones of the board dealt last, one "COL,ROW" a line.
stone_cells() {
  awk '$1 == "start" || $1 == "round" { n = 0 }
       $1 == "stones" { n = 0; for (i = 3; i <= NF; i++) cell[++n] = $i }
       END { for (i = 1; i <= n; i++) print cell[i] }' "$(game_log "${1:-game}")"
}

# board_without_stone_pairs [NAME]: board_in_force with each stone a kind
# of its own (1000, 1001, ...), so that a solver never pairs two of them.
board_without_stone_pairs() {
  board_in_force "${1:-game}" |
    awk '{ for (i = 1; i <= NF; i++) if ($i == 255) $i = 1000 + n++; print }'
}

# reading_order_pairs [NAME]: the pairs the reading order removes from the
# board in force, stones left, as "COL ROW COL ROW" lines.
reading_order_pairs() {
  board_without_stone_pairs "${1:-game}" >"$E2E_WORK/stoneless.txt"
  wine "$CLI_EXE" solve --order reading --grid "$(winepath -w "$E2E_WORK/stoneless.txt")" \
    2>/dev/null | tr -d '\r' | grep '^[0-9]' | tr ',' ' '
}

# player_clears_board [NAME]: the player clicks every pair the reading order
# removes, in one go (real X clicks, not waited on one by one), and waits
# until the game says no tile that can go is left.
player_clears_board() {
  local name=${1:-game} x y c1 r1 c2 r2 cell c r
  read -r x y < <(wintool origin game) || return 1
  while read -r c1 r1 c2 r2; do
    for cell in "$c1 $r1" "$c2 $r2"; do
      read -r c r <<<"$cell"
      xdotool mousemove $((x + 31 * c - 2)) $((y + 34 * r + 163)) click 1
    done
  done < <(reading_order_pairs "$name")
  xdotool mousemove 0 0
  wait_until 30 status_is tiles 0 "$name"
}

# round_cleared [NAME]: the game has logged the end of a round's clearing.
round_cleared() { grep -q '^cleared at ' "$(game_log "${1:-game}")"; }

# overlays_shown [NAME]: the ids and shapes of what is drawn over the board
# now ("3 panel", "7 black"), as the log's overlay lines and their ends say.
overlays_shown() {
  awk '$1 == "overlay" && $3 != "over" { shape[$2] = $3 }
       $1 == "overlay" && $3 == "over" { delete shape[$2] }
       END { for (id in shape) print id, shape[id] }' "$(game_log "${1:-game}")" | sort -n
}

# panel_shown [NAME]: the round's end panel is drawn over the board now.
panel_shown() { overlays_shown "${1:-game}" | grep -q ' panel$'; }

# popup_shown [NAME]: the notification window lies over the board now.
popup_shown() {
  [[ $(awk '$1 == "popup" { shown = ($2 != "over") } END { print shown + 0 }' \
    "$(game_log "${1:-game}")") == 1 ]]
}

# chaos_lines [NAME]: what the busy game did, in order: its start, each
# drawing and its end, each interruption it brought.
chaos_lines() { grep -E '^(chaos|overlay) ' "$(game_log "${1:-game}")"; }
