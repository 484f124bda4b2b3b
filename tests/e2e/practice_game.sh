#!/usr/bin/env bash
# The practice game changing under whoever plays it, through the helpers of
# lib.sh the end-to-end cases use: the player's own clicks (real X clicks
# through Wine) select, frame and remove tiles, a new round and a reshuffle
# asked through the window tool deal their boards, and the log, the status
# and the window's picture all show what happened.
# Usage: practice_game.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"

xdotool mousemove 0 0  # a window created under the pointer gets a stray move

# The first pair the reading order removes from the board in force, as
# "COL ROW COL ROW".
first_pair() {
  board_in_force >"$E2E_WORK/grid.txt"
  wine "$CLI_EXE" solve --order reading --grid "$(winepath -w "$E2E_WORK/grid.txt")" 2>/dev/null |
    tr -d '\r' | head -n1 | tr ',' ' '
}

kind_at() { board_in_force | awk -v col="$1" -v row="$2" 'NR == row { print $col }'; }

# The board read from a picture of the game, as marlovex-cli reads it: kinds
# numbered by first appearance in reading order.
shown_board() {
  wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || return 1
  wine "$CLI_EXE" board "$(winepath -w "$E2E_WORK/now.bmp")" 2>/dev/null | tr -d '\r'
}

renumbered() {
  awk '{ for (i = 1; i <= NF; i++) if ($i != 0) { if (!($i in n)) n[$i] = ++k; $i = n[$i] } print }'
}

shows_board_in_force() { [[ $(shown_board) == "$(board_in_force | renumbered)" ]]; }

# pixel X Y: the colour at client point X,Y of the last picture, as RRGGBB.
pixel() { convert "$E2E_WORK/now.bmp" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

# framed COL ROW COLOUR: the picture shows the frame's colour one and two
# pixels out from the middle of each side of tile COL,ROW (26 x 30 at
# 14 + 31 * (COL - 1), 185 + 35 * (ROW - 1)), and the tile's own pixels end
# one pixel before it.
framed() {
  local left=$((14 + 31 * ($1 - 1))) top=$((185 + 35 * ($2 - 1))) colour=$3
  wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || return 1
  local x y
  for x in $((left - 3)) $((left - 2)) $((left + 27)) $((left + 28)); do
    [[ $(pixel "$x" $((top + 15))) == "$colour" ]] || return 1
  done
  for y in $((top - 3)) $((top - 2)) $((top + 31)) $((top + 32)); do
    [[ $(pixel $((left + 13)) "$y") == "$colour" ]] || return 1
  done
}
kSelection=FFD200
kBackground=2E4A3A

expect_status() {
  [[ $(status_value "$1") == "$2" ]] || fail "status $1 is $(status_value "$1"), expected $2"
}

start_game game 7 full
shows_board_in_force || fail "the picture does not show the starting board"

# A pair of the player's: the first click selects and frames the tile, the
# second removes both; each press is logged with the kind it hit.
read -r c1 r1 c2 r2 < <(first_pair)
kind=$(kind_at "$c1" "$r1")
player_click "$c1" "$r1" || fail "the game did not receive the click on $c1,$r1"
[[ $(presses | tail -n1) == "$c1,$r1 $kind" ]] || fail "press logged as '$(presses | tail -n1)'"
expect_status selected "$c1,$r1"
wait_until 10 framed "$c1" "$r1" "$kSelection" || fail "no frame round the selected tile $c1,$r1"

player_click "$c2" "$r2" || fail "the game did not receive the click on $c2,$r2"
[[ $(presses | tail -n1) == "$c2,$r2 $kind" ]] || fail "press logged as '$(presses | tail -n1)'"
[[ $(removals) == "$c1,$r1 $c2,$r2" ]] || fail "removed '$(removals)' after clicking $c1,$r1 $c2,$r2"
expect_status tiles 206
wait_until 10 framed "$c1" "$r1" "$kBackground" || fail "the frame stays after the removal"
wait_until 10 shows_board_in_force || fail "the picture does not show the pair gone"

# A click where a tile was hits a blank cell: kind 0, and nothing changes.
player_click "$c1" "$r1" || fail "the game did not receive the click on the blank cell"
[[ $(presses | tail -n1) == "$c1,$r1 0" ]] || fail "press logged as '$(presses | tail -n1)'"
expect_status tiles 206

# A new round of another layout, dealt over a selection: the board is the
# one the game prints for that seed and layout, nothing stays selected, and
# the window shows it as soon as the call returns.
read -r c1 r1 _ < <(first_pair)
player_click "$c1" "$r1" || fail "the game did not receive the click on $c1,$r1"
expect_status selected "$c1,$r1"
game_new_round 9 sparse || fail "could not deal a new round"
grep -Eq '^round seed 9 layout sparse at [0-9]+ tiles 72$' "$(game_log)" ||
  fail "no round line in the log"
diff <(wine "$PRACTICE_EXE" --seed 9 --layout sparse --print-layout 2>/dev/null | tr -d '\r') \
  <(board_in_force) || fail "the round's board is not the one seed 9 deals"
expect_status tiles 72
expect_status selected none
expect_status rounds 1
shows_board_in_force || fail "the picture does not show the new round when the call returns"

# A reshuffle keeps the blank cells and the tiles, moves them, and gives a
# board the reading order clears.
board_in_force >"$E2E_WORK/before.txt"
game_reshuffle 5 || fail "could not reshuffle"
grep -Eq '^shuffle seed 5 at [0-9]+ tiles 72$' "$(game_log)" || fail "no shuffle line in the log"
board_in_force >"$E2E_WORK/after.txt"
! cmp -s "$E2E_WORK/before.txt" "$E2E_WORK/after.txt" || fail "the reshuffle moved nothing"
blanks() { tr ' ' '\n' <"$1" | awk '{ print ($1 == 0) }' | tr -d '\n'; }
[[ $(blanks "$E2E_WORK/before.txt") == $(blanks "$E2E_WORK/after.txt") ]] ||
  fail "the reshuffle moved blank cells"
[[ $(tr ' ' '\n' <"$E2E_WORK/before.txt" | sort -n) == $(tr ' ' '\n' <"$E2E_WORK/after.txt" | sort -n) ]] ||
  fail "the reshuffle changed the tiles"
wine "$CLI_EXE" solve --order reading --grid "$(winepath -w "$E2E_WORK/after.txt")" 2>/dev/null |
  tr -d '\r' | grep -qx 'remaining 0' || fail "the reading order does not clear the reshuffled board"
expect_status shuffles 1
expect_status tiles 72
shows_board_in_force || fail "the picture does not show the reshuffle when the call returns"

# The player goes on on the new board; a round with no layout named keeps
# the one in force, and a seed takes all 64 bits of wParam to the game.
read -r c1 r1 c2 r2 < <(first_pair)
kind=$(kind_at "$c1" "$r1")
player_click "$c1" "$r1" && player_click "$c2" "$r2" || fail "the game did not receive the clicks"
[[ $(presses | tail -n2 | tr '\n' ' ') == "$c1,$r1 $kind $c2,$r2 $kind " ]] ||
  fail "presses logged as '$(presses | tail -n2 | tr '\n' ' ')'"
[[ $(removals | tail -n1) == "$c1,$r1 $c2,$r2" ]] || fail "the pair on the reshuffled board was not removed"
expect_status tiles 70
seed=18446744073709551615
game_new_round "$seed" || fail "could not deal a new round"
grep -Eq "^round seed $seed layout sparse at [0-9]+ tiles 72\$" "$(game_log)" ||
  fail "the round did not keep the layout in force, or lost bits of its seed"
diff <(wine "$PRACTICE_EXE" --seed "$seed" --layout sparse --print-layout 2>/dev/null | tr -d '\r') \
  <(board_in_force) || fail "the second round's board is not the one its seed deals"
expect_status rounds 2
shows_board_in_force || fail "the picture does not show the second round"

# The same changes made by the game itself right after a given press
# (--at-press): a new round after the first press, a reshuffle of that
# round (its seed left out: the game's own plus one) after the second. Each
# clears the selection the press made and is logged right behind it, and
# the next press acts on the new board.
exited() { ! alive "$1"; }
wintool close game || fail "could not close the game"
wait_until 20 exited "$game" || fail "the game did not close"
start_game game 7 full game --at-press 1 new-round:9:sparse --at-press 2 reshuffle
# What each press was followed by in the log, a word per press.
after_presses() { awk 'after { print $1; after = 0 } $1 == "press" { after = 1 }' "$(game_log)"; }

read -r c1 r1 _ < <(first_pair)
player_click "$c1" "$r1" || fail "the game did not receive the click on $c1,$r1"
[[ $(after_presses) == round ]] || fail "the first press was followed by '$(after_presses)'"
grep -Eq '^round seed 9 layout sparse at [0-9]+ tiles 72$' "$(game_log)" ||
  fail "no round line in the log"
diff <(wine "$PRACTICE_EXE" --seed 9 --layout sparse --print-layout 2>/dev/null | tr -d '\r') \
  <(board_in_force) || fail "the round's board is not the one seed 9 deals"
wait_until 10 status_is rounds 1 || fail "status rounds is $(status_value rounds), expected 1"
expect_status selected none
expect_status tiles 72

read -r c1 r1 _ < <(first_pair)
player_click "$c1" "$r1" || fail "the game did not receive the click on $c1,$r1"
[[ $(after_presses | tail -n1) == shuffle ]] || fail "the second press was followed by '$(after_presses | tail -n1)'"
grep -Eq '^shuffle seed 8 at [0-9]+ tiles 72$' "$(game_log)" || fail "no shuffle line of seed 8 in the log"
wait_until 10 status_is shuffles 1 || fail "status shuffles is $(status_value shuffles), expected 1"
expect_status selected none
shows_board_in_force || fail "the picture does not show the reshuffle"

read -r c1 r1 c2 r2 < <(first_pair)
player_click "$c1" "$r1" && player_click "$c2" "$r2" || fail "the game did not receive the clicks"
[[ $(removals) == "$c1,$r1 $c2,$r2" ]] || fail "the pair on the reshuffled board was not removed"
wait_until 10 status_is tiles 70 || fail "status tiles is $(status_value tiles), expected 70"
expect_status rounds 1
expect_status shuffles 1

# A game that draws its removals: the pair's link as a line through the
# cells' centres, the two tiles half-faded, for 3 s, then the board alone.
# The board changes at once: the log and the status have the pair gone while
# it is still drawn.
wintool close game || fail "could not close the game"
wait_until 20 exited "$game" || fail "the game did not close"
start_game game 7 full game --link-line-ms 3000 --fade-ms 3000
grep -qx 'effects frame outside link-line-ms 3000 fade-ms 3000 fade faded' "$(game_log)" ||
  fail "no effects line in the log"
read -r c1 r1 c2 r2 < <(first_pair)
left=$((14 + 31 * (c1 - 1))) top=$((185 + 35 * (r1 - 1)))
wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || fail "could not capture the game"
corner=$(pixel $((left + 1)) $((top + 1)))
player_click "$c1" "$r1" && player_click "$c2" "$r2" || fail "the game did not receive the clicks"
[[ $(removals) == "$c1,$r1 $c2,$r2" ]] || fail "the pair was not removed at once"
expect_status tiles 206
# Halfway from the tile's pixel to the background, channel by channel.
half_faded() {
  local i out=
  for i in 0 2 4; do out+=$(printf '%02X' $(((16#${1:i:2} + 16#${kBackground:i:2}) / 2))); done
  echo "$out"
}
wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || fail "could not capture the game"
[[ $(pixel $((left + 13)) $((top + 15))) == 00F0FF ]] ||
  fail "no link line at the centre of $c1,$r1: $(pixel $((left + 13)) $((top + 15)))"
[[ $(pixel $((left + 1)) $((top + 1))) == "$(half_faded "$corner")" ]] ||
  fail "the removed tile is not drawn half-faded: $(pixel $((left + 1)) $((top + 1))), tile $corner"
sleep 3
wait_until 10 shows_board_in_force || fail "the effects stay after their time"
[[ $(pixel $((left + 13)) $((top + 15))) == "$kBackground" ]] || fail "the line stays"

# A game that marks the selected tile by inverting it and rings a pair by
# itself after 3 s without a press: the selected tile's pixels
# are inverted, the ring comes round the pair the log names, and the next
# press takes it down.
wintool close game || fail "could not close the game"
wait_until 20 exited "$game" || fail "the game did not close"
start_game game 7 full game --selection invert --hint-after-ms 3000
grep -qx 'effects frame invert link-line-ms 0 fade-ms 0 fade faded' "$(game_log)" ||
  fail "no effects line naming the style in the log"
grep -qx 'interruptions hint-after-ms 3000 freeze-ms 2000 hide-ms 2000' "$(game_log)" ||
  fail "no interruptions line in the log"
inverted() { printf '%06X' $((16#FFFFFF - 16#$1)); }
read -r c1 r1 c2 r2 < <(first_pair)
left=$((14 + 31 * (c1 - 1))) top=$((185 + 35 * (r1 - 1)))
wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || fail "could not capture the game"
corner=$(pixel $((left + 1)) $((top + 1)))
player_click "$c1" "$r1" || fail "the game did not receive the click on $c1,$r1"
expect_status selected "$c1,$r1"
shows_inverted() {
  wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" &&
    [[ $(pixel $((left + 1)) $((top + 1))) == "$(inverted "$corner")" ]]
}
wait_until 10 shows_inverted || fail "the selected tile is not drawn inverted: $(pixel $((left + 1)) $((top + 1))), tile $corner"
rung() { grep -q '^hint ' "$(game_log)"; }
wait_until 10 rung || fail "the game rang no pair after 3 s"
read -r h1 _ < <(awk '$1 == "hint" { print $2, $3 }' "$(game_log)" | tail -n1)
IFS=, read -r hc hr <<<"$h1"
ring_x=$((14 + 31 * (hc - 1) - 1)) ring_y=$((185 + 35 * (hr - 1) + 15))
ring_shown() {
  wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" && [[ $(pixel "$ring_x" "$ring_y") == "$1" ]]
}
wait_until 10 ring_shown FF00FF || fail "no ring left of $h1: $(pixel "$ring_x" "$ring_y")"
player_click "$c2" "$r2" || fail "the game did not receive the click on $c2,$r2"
[[ $(removals) == "$c1,$r1 $c2,$r2" ]] || fail "the pair was not removed with a ring on the board"
wait_until 10 ring_shown "$kBackground" || fail "the ring stays after a press"

# A freeze asked by another program: presses are logged as ignored and
# change nothing until it is over; then they act again.
# Long enough for a click through Wine, however slow.
read -r c1 r1 c2 r2 < <(first_pair)
game_freeze 6000 || fail "could not freeze the game"
grep -Eq '^freeze ms 6000 at [0-9]+$' "$(game_log)" || fail "no freeze line in the log"
player_click "$c1" "$r1" || fail "the game did not receive the click during the freeze"
[[ $(tail -n1 "$(game_log)") =~ ^ignored\ $c1,$r1\ kind\ [0-9]+\ at\ [0-9]+\ frozen$ ]] ||
  fail "the press during the freeze was logged as '$(tail -n1 "$(game_log)")'"
expect_status selected none
thawed() { grep -q '^freeze over at ' "$(game_log)"; }
wait_until 15 thawed || fail "the freeze did not end"
player_click "$c1" "$r1" && player_click "$c2" "$r2" || fail "the game did not receive the clicks"
[[ $(removals | tail -n1) == "$c1,$r1 $c2,$r2" ]] || fail "the pair was not removed after the freeze"

# Hidden faces: every tile shows one picture (marlovex-cli reads a single
# kind), a pair still goes when clicked, and the faces come back.
read -r c1 r1 c2 r2 < <(first_pair)
game_hide_faces 6000 || fail "could not hide the faces"
[[ $(shown_board | tr ' ' '\n' | sort -u | tr '\n' ' ') == "0 1 " ]] ||
  fail "the picture face down shows more than one kind"
player_click "$c1" "$r1" && player_click "$c2" "$r2" || fail "the game did not receive the clicks face down"
[[ $(removals | tail -n1) == "$c1,$r1 $c2,$r2" ]] || fail "the pair was not removed face down"
faces_back() { grep -q '^hide-faces over at ' "$(game_log)"; }
! faces_back || fail "the faces came back before the clicks were made: the check proves nothing"
wait_until 15 faces_back || fail "the faces did not come back"
wait_until 10 shows_board_in_force || fail "the picture does not show the faces again"

# What real games draw besides their tiles, each by an option of its own,
# one game at a time (the window tool finds the one game window).
stop_process "$game"

# Stones: the board is the one --print-layout deals with them, a press on a
# stone is refused, every other tile goes in reading order, and the round's
# panel lies over the middle of the board for its time.
start_game game 3 sparse stones --stones 7 --cleared-panel 3000
[[ $(stone_cells stones | wc -l) == 7 ]] || fail "the log names $(stone_cells stones | wc -l) stones, not 7"
diff <(wine "$PRACTICE_EXE" --seed 3 --layout sparse --stones 7 --print-layout 2>/dev/null |
  tr -d '\r') <(board_in_force stones) || fail "the board is not the one --stones 7 deals"
[[ $(status_value stones stones) == 7 ]] || fail "the status names $(status_value stones stones) stones"
IFS=, read -r sc sr < <(stone_cells stones | head -n1)
player_click "$sc" "$sr" stones || fail "the game did not receive the click on the stone"
[[ $(tail -n1 "$(game_log stones)") =~ ^refused\ $sc,$sr\ stone\ at\ [0-9]+$ ]] ||
  fail "the press on the stone was logged as '$(tail -n1 "$(game_log stones)")'"
player_clears_board stones || fail "the board was not cleared around its stones"
round_cleared stones || fail "no cleared line in the log"
grep -Eq '^cleared at [0-9]+ stones 7$' "$(game_log stones)" || fail "the cleared line does not name 7 stones"
[[ $(status_value stones stones) == 7 ]] || fail "a stone went"
panel_shown stones || fail "no panel logged at the round's end"
# A pixel of the gaps between tiles inside the panel, clear of its letters.
wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || fail "could not take a picture"
[[ $(pixel 196 356) == C83020 ]] || fail "the panel is not drawn: $(pixel 196 356) at 196,356"
panel_gone() { ! panel_shown stones; }
wait_until 10 panel_gone || fail "the panel did not go"
wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || fail "could not take a picture"
[[ $(pixel 196 356) == "$kBackground" ]] || fail "the panel is still drawn after its time"
stop_process "$game"

# Another program's notification over the board's bottom-right corner after
# the first press, for its time: the picture shows it, then the board again.
start_game game 7 full popup --popup-at-press 1 --popup-ms 4000
wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || fail "could not take a picture"
before=$(pixel 500 540)
player_click 1 1 popup || fail "the game did not receive the click"
wait_until 10 popup_shown popup || fail "no popup logged after the first press"
grep -Eq '^popup 398,455 200x110 ms 4000 at [0-9]+$' "$(game_log popup)" || fail "the popup line is wrong"
wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || fail "could not take a picture"
[[ $(pixel 500 540) != "$before" ]] || fail "the picture does not show the popup over tile 16,11"
popup_gone() { ! popup_shown popup; }
wait_until 10 popup_gone || fail "the popup did not go"
wait_until 10 shows_its_board popup || fail "the picture does not show the board after the popup"
stop_process "$game"

# A busy game from a seed: nothing before the first press, then drawings
# over the board, each logged with its place and time, and the picture
# unlike the board in force while one lasts.
start_game game 7 full chaos --chaos 7
! grep -q '^chaos seed' "$(game_log chaos)" || fail "the busy game started before a press"
player_click 1 1 chaos || fail "the game did not receive the click"
grep -Eq '^chaos seed 7 starts at [0-9]+$' "$(game_log chaos)" || fail "no chaos start in the log"
drawings() { (($(grep -Ec '^overlay [0-9]+ [a-z]+ [0-9]' "$(game_log chaos)") >= $1)); }
wait_until 20 drawings 5 || fail "fewer than 5 drawings in 20 s"
grep -E '^overlay [0-9]+ [a-z]+ [0-9]' "$(game_log chaos)" |
  grep -Evq '^overlay [0-9]+ (rectangle|black|gradient|ellipse|text) [0-9]+,[0-9]+ [0-9]+x[0-9]+ ms ([0-9]+|round) at [0-9]+$' &&
  fail "a drawing was logged otherwise than as its place and time"
shows_something_else() {
  [[ -n $(overlays_shown chaos) && $(shown_board) != "$(board_in_force chaos | renumbered)" ]]
}
wait_until 30 shows_something_else || fail "no drawing was seen over the board"
stop_process "$game"

echo "PASS: practice_game"
