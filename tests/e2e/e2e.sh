#!/usr/bin/env bash
# End-to-end tests: the assistant against the practice game under Wine, the
# whole chain from a hotkey press to the game's own board.
# Usage: e2e.sh CASE   (see the cases below)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

xdotool mousemove 0 0  # keep the real pointer off every window under test

# The pairs marlovex-cli predicts for a picture of the game window, as
# "c1,r1 c2,r2" lines; arguments go to solve (--order reading).
predicted_pairs() {
  wintool capture game "$(winepath -w "$E2E_WORK/game.bmp")" || fail "could not capture the game"
  wine "$CLI_EXE" solve "$@" "$(winepath -w "$E2E_WORK/game.bmp")" 2>&1 | tr -d '\r' |
    grep -v '^remaining' || true
}

message_gone() { ! wintool find message; }
tiles_below() { (($(status_value tiles) < $1)); }
exited() { ! alive "$1"; }

# Home, and back once the assistant has read the board.
press_home() { press_handled Home; }

# Home and F2 on a full game: it is cleared completely, in exactly the order
# marlovex-cli predicts from a picture of it, with two clicks per pair.
# Presses and releases only are counted: Wine may send the window a stray
# move of the real pointer when its server starts.
expect_full_clear_as_predicted() {
  local what=$1
  predicted_pairs >"$E2E_WORK/predicted.txt"
  [[ $(wc -l <"$E2E_WORK/predicted.txt") -eq 104 ]] || fail "marlovex-cli predicts no full clear of $what"
  press_home
  timed_f2
  wait_until 60 status_is tiles 0 || fail "$what not cleared: $(status_value tiles) tiles left"
  steady_for downs 1 || fail "clicks still arriving after $what was cleared"
  tell_run 0
  removals >"$E2E_WORK/removed.txt"
  diff -u "$E2E_WORK/predicted.txt" "$E2E_WORK/removed.txt" ||
    fail "the removals from $what differ from the prediction"
  [[ $(status_value downs) -eq 208 && $(status_value ups) -eq 208 ]] ||
    fail "expected 208 presses and releases, got $(status_value downs) and $(status_value ups)"
}

# After F1: exactly the first pair of $E2E_WORK/predicted.txt went, leaving
# TILES tiles, with one click on each of its cells.
expect_first_predicted_pair_removed() {
  local tiles=$1
  wait_until 30 status_is tiles "$tiles" || fail "no pair removed"
  steady_for downs 1.5 || fail "clicks still arriving after F1"
  [[ $(status_value tiles) -eq $tiles ]] || fail "more than one pair removed"
  [[ $(status_value downs) -eq 2 && $(status_value ups) -eq 2 ]] ||
    fail "expected 2 presses and releases, got $(status_value downs) and $(status_value ups)"
  [[ $(removals) == "$(head -n1 "$E2E_WORK/predicted.txt")" ]] ||
    fail "removed $(removals), predicted $(head -n1 "$E2E_WORK/predicted.txt")"
}

# After F2: the game received two presses and two releases for each of
# PAIRS pairs, and then no more.
expect_clicks_for_pairs() {
  local clicks=$((2 * $1))
  wait_until 60 status_is downs "$clicks" ||
    fail "expected $clicks presses, the game received $(status_value downs)"
  steady_for downs 1.5 || fail "clicks still arriving after the auto-run"
  [[ $(status_value downs) -eq $clicks && $(status_value ups) -eq $clicks ]] ||
    fail "expected $clicks presses and releases, got $(status_value downs) and $(status_value ups)"
}

# start_cover VAR X Y W H [TITLE]: a plain window of wintool's lying at X,Y
# that logs every mouse message it receives to $E2E_WORK/cover.mouse. Over
# the game it stands for another program's window; away from it, for every
# window a click meant for the game must not reach. With a title carrying
# the game's ("连连看角色 ..."), it stands for a look-alike: a browser tab, a
# text file, a folder.
start_cover() {
  local -n cover_pid=$1
  # A window created under the pointer gets a stray WM_MOUSEMOVE.
  xdotool mousemove 0 0
  rm -f "$E2E_WORK/cover.mouse"
  start_wine cover_pid "$WINTOOL_EXE" cover "$2" "$3" "$4" "$5" \
    "$(winepath -w "$E2E_WORK/cover.mouse" 2>/dev/null)" "${@:6}"
  wait_until 30 test -e "$E2E_WORK/cover.mouse" || fail "the cover window did not start"
  wait_until 30 wintool find cover || fail "the cover window is not visible"
  wait_until 30 game_picture_settled || fail "the screen under the cover does not settle"
}

# The mouse messages the cover has received, one line each.
cover_messages() { grep '^mouse' "$E2E_WORK/cover.mouse" || true; }

# expect_cover_untouched WHO: the cover, standing for WHO, got no mouse
# message at all.
expect_cover_untouched() {
  [[ -z $(cover_messages) ]] || fail "$1 received mouse messages: $(cover_messages)"
}

# A look-alike large enough to hold a board, beside a game started with
# $GAME_BESIDE (the game at the left edge, the look-alike to its right), so
# that neither hides the other, and both below the assistant's window.
GAME_BESIDE=(--x 0 --y 300)
start_lookalike() { start_cover "$1" 660 300 600 600 "连连看角色 - 攻略.txt"; }

# The hint's colour as import writes it (the core's kHintColour).
HINT_PIXEL="srgb(255,32,96)"

# screenshot NAME: the whole virtual screen, to $E2E_WORK/NAME.png.
screenshot() { import -window root -display "$DISPLAY" "$E2E_WORK/$1.png"; }

# hint_pixel_count SHOT: how many pixels of the screenshot have the hint's colour.
hint_pixel_count() {
  convert "$E2E_WORK/$1.png" -alpha off -fill black +opaque "rgb(255,32,96)" -fill white \
    -opaque "rgb(255,32,96)" -format "%[fx:round(mean*w*h)]" info:
}

# The assistant's status line, as GetWindowTextW reads it.
# Asked twice before it counts as failed: under load Wine now and then
# fails to start the window tool at all.
assistant_status() { wintool status assistant || { sleep 0.2 && wintool status assistant; }; }
status_line_is() { [[ $(assistant_status) == "$1" ]]; }
status_line_matches() { [[ $(assistant_status) =~ $1 ]]; }

# shows_top_left W H: the game's picture is the top-left W x H of the one
# taken at its full size ($E2E_WORK/full.bmp), pixel for pixel.
shows_top_left() {
  wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" || return 1
  convert "$E2E_WORK/full.bmp" -crop "$1x$2+0+0" +repage "$E2E_WORK/top-left.bmp" &&
    [[ $(compare -metric AE "$E2E_WORK/top-left.bmp" "$E2E_WORK/now.bmp" null: 2>&1) == 0 ]]
}

# "gdi N user N private N handles N" for the assistant's process. Wine now
# and then fails to start a program at all, so wintool is asked again then.
assistant_resources() {
  local line
  for _ in 1 2 3; do
    line=$(wintool resources assistant) && [[ $line == gdi* ]] && echo "$line" && return 0
    sleep 0.5
  done
  return 1
}

# resource FIELD LINE: one number of an assistant_resources line.
resource() { awk -v field="$1" '{ for (i = 1; i < NF; i += 2) if ($i == field) print $(i + 1) }' <<<"$2"; }

# post_homes COUNT: COUNT presses of Home handed to the system inside
# Wine, which turns each into the assistant's WM_HOTKEY. Keys sent with
# xdotool arrive only while a Wine window holds the X focus, and nothing
# tells whether a thousand of them all did: in one of our runs most went
# missing, and the leak check passed having measured nothing. A press the
# system does not take in makes wintool fail. Wine may fail to start
# wintool at all, which leaves nothing pressed: it is started again then
# (more Homes than asked for do no harm here).
post_homes() {
  local _
  for _ in 1 2; do
    [[ $(wintool hotkey assistant home "$1") == "posted $1" ]] && return 0
    sleep 0.5
  done
  return 1
}

# The game shows exactly the picture predicted_pairs took of it.
shows_predicted_picture() {
  wintool capture game "$(winepath -w "$E2E_WORK/now.bmp")" && cmp -s "$E2E_WORK/game.bmp" "$E2E_WORK/now.bmp"
}

case_home_f2_clears_full_board() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  expect_full_clear_as_predicted "the board"
  alive "$assistant" || fail "the assistant exited"
}

case_home_f1_removes_one_pair() {
  local assistant game
  start_assistant assistant
  start_game game 11 full
  predicted_pairs >"$E2E_WORK/predicted.txt"
  press_home
  press F1
  expect_first_predicted_pair_removed 206
}

case_keys_before_home_click_nothing() {
  local assistant game
  start_assistant assistant
  start_game game 3 full
  press_handled F1
  press_handled F2
  alive "$assistant" || fail "the assistant exited"

  # The same session plays once the board is read. Clicks from the keys
  # before Home would have reached the game ahead of these.
  press_home
  press F1
  wait_until 30 status_is tiles 206 || fail "hotkeys do not reach the assistant"
  [[ $(status_value downs) -eq 2 && $(status_value ups) -eq 2 ]] ||
    fail "expected the 2 presses and releases of F1, got $(status_value downs) and $(status_value ups)"
}

# The game it clicked is gone: no window carries the title any more, or one
# that is not the game Home read (one closing, under Wine) is met first.
run_stopped_or_game_gone() {
  auto_run_stopped || status_line_is "未找到游戏窗口" || status_line_is "游戏窗口已变，请按 Home 重新读取"
}

case_game_closed_during_auto_run() {
  local assistant game game2
  start_assistant assistant
  start_game game 5 stuck
  press_home
  press F2
  wintool close game || fail "could not close the game"
  wait_until 20 exited "$game" || fail "the game did not close"
  grep -q '^removed' "$(game_log)" || fail "the auto-run had not started before the close"
  # The run stops: at its next look at the game, which is gone, or, had it
  # run out of pairs first, with its report.
  wait_until 60 run_stopped_or_game_gone || fail "the auto-run did not stop: '$(assistant_status)'"

  # Still responsive: a new game is found and played.
  start_game game2 9 full game2
  press_home
  press F1
  wait_until 30 status_is tiles 206 game2 || fail "the assistant no longer responds"
  alive "$assistant" || fail "the assistant exited"
}

# The assistant's windows on the X display, one line each.
assistant_windows() {
  [[ -n ${E2E_ASSISTANT_CAPTION:-} ]] || E2E_ASSISTANT_CAPTION=$(wintool caption)
  xdotool search --onlyvisible --name "^${E2E_ASSISTANT_CAPTION//./\\.}\$" 2>/dev/null || true
}

# Starting the assistant while it runs leaves the one that runs: the second
# start hands over to it and ends by itself, with no message and no window
# of its own, and the first keeps its keys. (A second start used to stay,
# showing that it could not take the keys.)
case_second_start_leaves_one_window() {
  local first second game
  start_assistant first
  local status_before
  status_before=$(assistant_status)
  start_wine second "$MARLOVEX_EXE"
  wait_until 30 exited "$second" || fail "the second start is still running after 30 s"
  # A box it showed would still be waiting for its OK: the process would not
  # have ended.
  ! wintool find message >/dev/null || fail "a message box is shown: $(wintool text message)"
  local windows
  windows=$(assistant_windows | wc -l)
  ((windows == 1)) || fail "$windows assistant windows are shown, not 1"
  alive "$first" || fail "the first assistant exited"
  [[ $(assistant_status) == "$status_before" ]] ||
    fail "the first assistant's status line went from '$status_before' to '$(assistant_status)'"

  start_game game 13 full
  press_home
  press F1
  wait_until 30 status_is tiles 206 || fail "the first assistant stopped working"
}

# focused_cover VAR X Y W H: a cover window that takes the focus, as the
# window the player turns to from the game does, in front with the X
# keyboard focus once this returns.
focused_cover() {
  start_cover "$1" "$2" "$3" "$4" "$5" --focusable
  local xid
  xid=$(xdotool search --onlyvisible --name '^marlovex cover$' 2>/dev/null | head -n1)
  [[ -n $xid ]] || fail "the cover has no X window"
  timeout 5 xdotool windowfocus --sync "$xid" 2>/dev/null || xdotool windowfocus "$xid"
  wait_until 10 cover_in_front || fail "the cover is not in front: '$(wintool foreground)'"
}
cover_in_front() { [[ $(wintool foreground) == "marlovex cover" ]]; }

# click_assistant: a real click on the assistant's status line, as a
# player brings its window to the front. Focusing its X window is not
# enough: Wine, with no window manager to ask it, makes no window the one
# in front when the X focus moves between its programs.
click_assistant() {
  click_on_assistant
  wait_until 10 assistant_in_front || fail "the assistant is not in front: '$(wintool foreground)'"
}
click_on_assistant() {
  local x y
  read -r x y < <(wintool centre assistant 107) || true
  [[ $x =~ ^[0-9]+$ && $y =~ ^[0-9]+$ ]] || fail "could not find the assistant's status line"
  timeout 5 xdotool mousemove --sync "$x" "$y" 2>/dev/null || xdotool mousemove "$x" "$y"
  xdotool click 1
  xdotool mousemove 0 0
}
assistant_in_front() { [[ $(wintool foreground) == "$(wintool caption)" ]]; }

# The keys the cover received, as virtual keys, in order.
cover_keys() { awk '$1 == "key" { print $2 }' "$E2E_WORK/cover.mouse" | tr '\n' ' '; }
cover_got_keys() { [[ $(cover_keys) == "$1" ]]; }

# While the player works in another window the keys are theirs: F2, F1
# and Home there reach that window and not the assistant, which neither
# clicks the game nor writes its status line. Back in the assistant, F2
# plays as ever.
case_keys_only_while_playing() {
  local assistant game cover
  start_assistant assistant
  start_game game 7 full game "${GAME_BESIDE[@]}"
  press_home
  [[ $(assistant_status) =~ ^已读取\ 208\ 块 ]] || fail "Home read '$(assistant_status)'"
  wintool clear-status assistant >/dev/null || fail "could not reach the assistant's status line"

  # Beside the game, away from the assistant's window.
  focused_cover cover 700 300 300 200
  # The assistant looks at the window in front every 200 ms.
  sleep 1
  xdotool key F2
  xdotool key F1
  xdotool key Home
  wait_until 10 cover_got_keys "113 112 36 " || true
  steady_for downs 2 || fail "the game received clicks while another window was in front"
  [[ $(status_value downs) -eq 0 ]] || fail "the game received $(status_value downs) presses"
  [[ -z $(assistant_status) ]] || fail "the assistant handled a key: '$(assistant_status)'"
  [[ $(cover_keys) == "113 112 36 " ]] ||
    fail "the window in front received the keys '$(cover_keys)', not F2 F1 Home (113 112 36)"
  expect_cover_untouched "the window in front"

  click_assistant
  press F2
  wait_until 60 status_is tiles 0 || fail "F2 in the assistant left $(status_value tiles) tiles"
  wait_until 60 auto_run_stopped || fail "the auto-run did not stop: '$(assistant_status)'"
  alive "$assistant" || fail "the assistant exited"
}

# start_key_holder VAR KEY: another program holding KEY as a hotkey of its
# own, for four minutes at most; ended with the case in any event.
start_key_holder() {
  local -n holder_pid=$1
  wine "$WINTOOL_EXE" hold-key "$2" 240 >"$E2E_WORK/holder.out" 2>&1 &
  holder_pid=$!
  E2E_PIDS+=("$holder_pid")
  wait_until 45 grep -q "^held $2" "$E2E_WORK/holder.out" ||
    fail "the other program could not take $2: $(tr -d '\r' <"$E2E_WORK/holder.out")"
}

# A key another program holds is told once, by the message box, and then
# on the status line; the other keys work.
case_key_taken_by_another_program() {
  local holder assistant game cover
  start_key_holder holder F1
  start_assistant assistant
  # In front it takes its keys: it comes up in front, or else is clicked.
  # The box may come at once, and then it is the window in front.
  wait_until 5 wintool find message || click_on_assistant
  wait_until 30 wintool find message || fail "no message box about the key taken"
  local text
  text=$(wintool text message)
  [[ $text == "注册热键失败,请联系管理员!" ]] || fail "unexpected message text: $text"
  wintool close message
  wait_until 20 message_gone || fail "the message box did not close"
  wait_until 10 status_line_matches "F1 已被其他程序占用" ||
    fail "the status line says '$(assistant_status)', not that F1 is taken"

  # Away and back: the keys are given back and taken again, F1 still
  # taken, and no second box comes.
  start_game game 7 full game "${GAME_BESIDE[@]}"
  focused_cover cover 700 300 300 200
  sleep 1
  click_assistant
  press_home
  sleep 2
  ! wintool find message >/dev/null || fail "a second message box: $(wintool text message)"
  [[ $(assistant_status) =~ ^已读取\ 208\ 块 ]] || fail "Home read '$(assistant_status)'"
  press F2
  wait_until 60 status_is tiles 0 || fail "F2 left $(status_value tiles) tiles"
  wait_until 60 auto_run_stopped || fail "the auto-run did not stop: '$(assistant_status)'"
  alive "$assistant" || fail "the assistant exited"
  stop_process "$holder"
}

# settings_value KEY: the value settings.ini gives KEY.
settings_value() {
  tr -d '\r' <"$(assistant_settings_file)" | awk -F= -v key="$1" '$1 == key { print $2 }'
}

settings_value_is() { [[ $(settings_value "$1") == "$2" ]]; }

# close_assistant PID: closes its window as the player does, and waits for
# the program to end, having saved its settings.
close_assistant() {
  wintool close assistant || fail "could not close the assistant"
  wait_until 30 exited "$1" || fail "the assistant did not exit"
}

# The speed and planning the player set are there on the next start; a
# damaged file gives the defaults, says so, and keeps what the assistant
# does not know.
case_settings_survive_restart() {
  local assistant file
  file=$(assistant_settings_file)
  start_assistant assistant
  [[ $(wintool label assistant 104) == "10 Ms" ]] || fail "the speed starts at '$(wintool label assistant 104)'"
  [[ $(wintool checked assistant planning) == checked ]] || fail "planning starts unchecked"
  [[ $(wintool slider assistant 23) == "23 Ms" ]] || fail "the slider moved to 23 shows '$(wintool label assistant 104)'"
  [[ $(wintool click assistant planning) == unchecked ]] || fail "could not uncheck planning"
  close_assistant "$assistant"
  [[ -s $file ]] || fail "no settings file beside the assistant"
  [[ $(settings_value speed) == 23 && $(settings_value planning) == 0 ]] ||
    fail "the settings file holds: $(tr -d '\r' <"$file")"

  start_assistant assistant --keep-settings
  [[ $(wintool label assistant 104) == "23 Ms" ]] || fail "the speed restarts at '$(wintool label assistant 104)'"
  [[ $(wintool checked assistant planning) == unchecked ]] || fail "planning restarts checked"
  [[ $(assistant_status) == 尚未读取棋盘 ]] || fail "the status line says '$(assistant_status)' on a good file"
  close_assistant "$assistant"

  printf '[marlovex]\r\nspeed=abc\r\nplanning=maybe\r\nfavourite_colour=blue\r\n' >"$file"
  start_assistant assistant --keep-settings
  [[ $(wintool label assistant 104) == "10 Ms" ]] || fail "a damaged speed gives '$(wintool label assistant 104)'"
  [[ $(wintool checked assistant planning) == checked ]] || fail "a damaged planning gives unchecked"
  local status
  status=$(assistant_status)
  [[ $status == 设置文件有误，已用默认值：* && $status == *速度* && $status == *规划* ]] ||
    fail "the status line says '$status' on a damaged file"
  [[ $(wintool slider assistant 30) == "30 Ms" ]] || fail "the slider moved to 30 shows '$(wintool label assistant 104)'"
  wait_until 10 settings_value_is speed 30 || fail "the settings file holds: $(tr -d '\r' <"$file")"
  [[ $(settings_value favourite_colour) == blue ]] ||
    fail "the line the assistant does not know went: $(tr -d '\r' <"$file")"
  alive "$assistant" || fail "the assistant exited"
}

# A crash forced in this test build: the unhandled exception leaves a
# report beside the settings (a minidump and the log's last lines), and the
# next start says so on its status line, once.
case_crash_leaves_a_report() {
  local folder crashed assistant
  folder=$(dirname "$(assistant_settings_file)")
  forget_assistant_settings
  MARLOVEX_TEST_CRASH=1 start_wine crashed "$MARLOVEX_EXE"
  wait_until 60 exited "$crashed" || fail "the assistant asked to crash is still running"
  local report
  report=$(compgen -G "$folder/marlovex-crash-*" | head -n 1)
  [[ -d $report ]] || fail "no crash report beside the settings: $(ls "$folder")"
  [[ $(head -c 4 "$report/crash.dmp" 2>/dev/null) == MDMP ]] ||
    fail "no minidump in the report: $(ls -l "$report")"
  grep -q ' start version=' "$report/marlovex.log" || fail "the log's last lines are not in the report"
  grep -q '^crashed exception 0xC0000005 at ' "$report/about.txt" ||
    fail "the report does not name the exception: $(cat "$report/about.txt")"
  log "crash report: $(ls "$report" | tr '\n' ' ')($(du -sk "$report" | cut -f1) KiB)"

  start_assistant assistant --keep-settings
  local status
  status=$(assistant_status)
  [[ $status == 上次运行意外退出，报告在\ *marlovex-crash-* ]] ||
    fail "the start after the crash says '$status'"
  close_assistant "$assistant"
  start_assistant assistant --keep-settings
  [[ $(assistant_status) == 尚未读取棋盘 ]] || fail "the crash is told again: '$(assistant_status)'"
  rm -rf "$folder"/marlovex-crash-*
}

case_game_minimised_at_home() {
  local assistant game cover
  start_assistant assistant
  # A sparse board: were the blank template taken from the minimised bar,
  # its 137 blank cells would read as one kind of tile and F1 would click
  # two of them instead of removing a pair.
  start_game game 21 sparse
  predicted_pairs >"$E2E_WORK/predicted.txt"
  start_cover cover 20 300 300 200

  wintool minimize game || fail "could not minimise the game"
  press_home
  press_handled F1
  press_handled F2
  alive "$assistant" || fail "the assistant exited"
  # Clicks from these keys would reach the game ahead of F1's below, which
  # must then be the only ones.

  wintool restore game || fail "could not restore the game"
  wait_until 20 shows_predicted_picture || fail "the restored game does not show its board again"
  press_home
  press F1
  expect_first_predicted_pair_removed 70
  expect_cover_untouched "another window"
  alive "$assistant" || fail "the assistant exited"
}

covered_run_over() { [[ -n $(assistant_status) && $(assistant_status) != 正在消除… ]]; }

# A cover over part of the board: the run's first burst clicks what Home
# read, pairs under the cover included, and then the game does not show
# what the assistant expects. The assistant reads again, finds a board in
# doubt, and stops by itself saying why, rather than clicking on through
# every pair it read. (It used to click every pair it had read, blindly.)
case_game_partly_covered() {
  local assistant game cover
  start_assistant assistant
  # Seed 2's one blank cell (row 4) comes before every covered cell, so the
  # blank template is the game's own, and the covered cells, all of the
  # cover's one colour, read as one kind of tile: the assistant clicks pairs
  # of them, at points under the cover.
  start_game game 2 full
  # Columns 5-12 of rows 6-9, whole; the edges lie in the gaps between cells.
  start_cover cover 536 518 247 139
  # The same picture the assistant is about to take, read the same way.
  predicted_pairs >"$E2E_WORK/predicted.txt"
  local pairs under_cover
  pairs=$(wc -l <"$E2E_WORK/predicted.txt")
  under_cover=$(tr ', ' '  ' <"$E2E_WORK/predicted.txt" |
    awk '($1 >= 5 && $1 <= 12 && $2 >= 6 && $2 <= 9) || ($3 >= 5 && $3 <= 12 && $4 >= 6 && $4 <= 9)' |
    wc -l)
  ((under_cover > 0)) || fail "no pair under the cover is read; the check below would prove nothing"

  press_home
  press_handled F2
  wait_until 120 covered_run_over || fail "the auto-run under the cover did not stop: '$(assistant_status)'"
  wait_until 60 steady_for downs 2 || fail "clicks still arriving after the auto-run stopped"
  local ended
  ended=$(assistant_status)
  log "the auto-run under the cover: $pairs pairs read, $(status_value downs) presses," \
    "$(removals | wc -l) pairs removed; '$ended'"
  # The board it read again is in doubt, and the line names the tiles read
  # and the cover as a likely cause.
  [[ $ended =~ ^棋盘已变化，重新读取\ [0-9]+\ 块；.*遮挡 ]] ||
    fail "the auto-run under the cover ended saying '$ended', not that a cover puts the board in doubt"
  # One burst and no more: what followed it was reading, not clicking.
  (($(status_value downs) <= BURST_PRESSES)) ||
    fail "the game received $(status_value downs) presses, more than one burst's $BURST_PRESSES"
  (($(removals | wc -l) > 0)) || fail "the burst removed no pair; the run stopped before clicking"
  expect_cover_untouched "the cover"
  alive "$assistant" || fail "the assistant exited"

  # What decided is kept beside the settings within a second: the doubtful
  # read's capture with the model it was held against, and the log's lines
  # of the read and of the status shown.
  local folder
  folder=$(dirname "$(assistant_settings_file)")
  wait_until 5 compgen -G "$folder/marlovex-pictures/*-doubtful-read.bmp" ||
    fail "no picture of the doubtful read was kept: $(ls "$folder/marlovex-pictures" 2>&1)"
  wait_until 5 grep -q ' status reread-doubtful 棋盘已变化' "$folder/marlovex.log" ||
    fail "the log does not say what the status line said: $(tail -n 5 "$folder/marlovex.log" 2>&1)"
  local logged
  logged=$(grep -o ' read again tiles=[0-9]* kinds=[0-9]* plausible=0 doubts=.*' "$folder/marlovex.log" |
    tail -n 1)
  [[ -n $logged ]] || fail "the log has no doubtful read"

  # 保存诊断信息: one folder named with the date, and the status line says
  # where; replayed offline, its last picture reads as the assistant read
  # it, and the look against the model kept with it says what the look
  # said then.
  wintool save-report assistant || fail "could not ask for a report"
  local saved report
  saved=$(assistant_status)
  [[ $saved == 诊断信息已保存到\ *marlovex-report-* ]] || fail "after saving a report the status says '$saved'"
  report=$(winepath -u "${saved#诊断信息已保存到 }" 2>/dev/null)
  [[ -f $report/about.txt && -f $report/marlovex.log && -f $report/settings.ini ]] ||
    fail "the report holds: $(ls -R "$report" 2>&1)"
  local replay
  replay=$(wine "$CLI_EXE" replay "$(winepath -w "$report")" 2>&1 | tr -d '\r') ||
    fail "marlovex-cli replay failed: $replay"
  log "replayed report: $(du -sk "$report" | cut -f1) KiB"$'\n'"$replay"
  [[ $(grep ': read ' <<<"$replay" | tail -n 1) == *": read${logged# read again}" ]] ||
    fail "the replay reads '$(grep ': read ' <<<"$replay" | tail -n 1)', the assistant logged '$logged'"
  local kept_look
  kept_look=$(grep '^look ' "$(ls "$report"/pictures/*-doubtful-read.txt | tail -n 1)")
  [[ $(grep ': look ' <<<"$replay" | tail -n 1) == *": $kept_look" ]] ||
    fail "the replay looks '$(grep ': look ' <<<"$replay" | tail -n 1)', the assistant kept '$kept_look'"

  # Uncovered, the board reads right again and the assistant plays on.
  wintool close cover || fail "could not close the cover"
  wait_until 20 exited "$cover" || fail "the cover did not close"
  wait_until 30 shows_its_board || fail "the game does not repaint what the cover hid"
  local before
  before=$(status_value tiles)
  press_home
  press F2
  wait_until 60 tiles_below "$before" || fail "no pair removed once uncovered: $before tiles left"
  wait_until 60 steady_for downs 1.5 || fail "the second auto-run does not stop"
  alive "$assistant" || fail "the assistant exited"
}

case_game_resized_small() {
  local assistant game cover
  start_assistant assistant
  start_game game 7 full
  start_cover cover 20 300 300 200  # beside the game
  wintool capture game "$(winepath -w "$E2E_WORK/full.bmp")" || fail "could not capture the game"

  wintool resize game 400 300 || fail "could not make the game smaller"
  wait_until 20 shows_top_left 400 300 || fail "the smaller game does not show the top left of its board"
  # Too small to hold the board, the game is not read: nothing is clicked,
  # and no blank picture is taken from the black beyond its edge.
  press_home
  wait_until 20 status_line_is "游戏窗口太小，未读取棋盘" ||
    fail "the status line says '$(assistant_status)' after Home on the small game"
  press F2
  wait_until 20 status_line_is "请先按 Home 读取棋盘" ||
    fail "the status line says '$(assistant_status)' after F2 on the small game"
  [[ $(status_value downs) -eq 0 && $(status_value ups) -eq 0 ]] ||
    fail "the small game received $(status_value downs) presses and $(status_value ups) releases"
  alive "$assistant" || fail "the assistant exited"

  # Given its size back, the game is read right and cleared.
  wintool resize game 640 600 || fail "could not give the game its size back"
  wait_until 20 shows_its_board || fail "the game grown back does not show the tiles it has"
  expect_full_clear_as_predicted "the game grown back"
  expect_cover_untouched "another window"
  alive "$assistant" || fail "the assistant exited"
}

# A window titled like the game lies above it: Home passes it over, reads
# the game, and the game alone is clicked and cleared.
case_lookalike_above_game() {
  local assistant game cover
  start_assistant assistant
  start_game game 7 full game "${GAME_BESIDE[@]}"
  start_lookalike cover
  expect_full_clear_as_predicted "the game under a look-alike"
  expect_cover_untouched "the look-alike"
  alive "$assistant" || fail "the assistant exited"
}

# A window titled like the game comes above it after Home: F2 clicks
# nothing, anywhere, and says so, until Home is pressed again.
case_lookalike_after_home() {
  local assistant game cover
  start_assistant assistant
  start_game game 7 full game "${GAME_BESIDE[@]}"
  press_home
  start_lookalike cover
  press F2
  wait_until 20 status_line_is "游戏窗口已变，请按 Home 重新读取" ||
    fail "the status line says '$(assistant_status)' after F2"
  [[ $(status_value downs) -eq 0 ]] || fail "the game received $(status_value downs) presses"
  expect_cover_untouched "the look-alike"

  expect_full_clear_as_predicted "the game after Home again"
  expect_cover_untouched "the look-alike"
  alive "$assistant" || fail "the assistant exited"
}

# Home with only a look-alike open reads it and warns; its plain picture
# must not become the blank cell of the game read next, or the game's empty
# cells would read as one kind of tile and draw clicks.
case_lookalike_read_first() {
  local assistant game cover
  start_assistant assistant
  start_lookalike cover
  press_home
  wait_until 20 status_line_matches "^已读取 0 块，0 种；" ||
    fail "the status line says '$(assistant_status)' after Home on the look-alike"
  wintool close cover || fail "could not close the look-alike"
  wait_until 20 exited "$cover" || fail "the look-alike did not close"

  start_game game 21 sparse game "${GAME_BESIDE[@]}"
  predicted_pairs >"$E2E_WORK/predicted.txt"
  local pairs
  pairs=$(wc -l <"$E2E_WORK/predicted.txt")
  ((pairs > 0)) || fail "marlovex-cli predicts no pair; the check below would prove nothing"
  press_home
  press F2
  expect_clicks_for_pairs "$pairs"
  alive "$assistant" || fail "the assistant exited"
}

# The status line after each kind of event, read from the window.
case_status_line() {
  local assistant game game2
  start_assistant assistant
  wait_until 20 status_line_is "尚未读取棋盘" || fail "the status line says '$(assistant_status)' at start"
  press Home
  wait_until 20 status_line_is "未找到游戏窗口" ||
    fail "the status line says '$(assistant_status)' with no game"

  start_game game 5 stuck
  press Home
  wait_until 20 status_line_matches "^已读取 $(status_value tiles) 块，[0-9]+ 种$" ||
    fail "the status line says '$(assistant_status)' after Home on the stuck game"
  press F2
  wait_until 60 status_line_matches "^已消除 [0-9]+ 对，剩 [0-9]+ 块，无可消除的对$" ||
    fail "the status line says '$(assistant_status)' after F2 on the stuck game"
  [[ $(assistant_status) == "已消除 $(($(removals | wc -l))) 对，剩 $(status_value tiles) 块，无可消除的对" ]] ||
    fail "the status line says '$(assistant_status)'; the game shows $(status_value tiles) tiles"
  # F3 with no pair left says so and draws nothing.
  press_handled F3
  status_line_is "无可消除的对" || fail "the status line says '$(assistant_status)' after F3 with no pair"
  screenshot no-pair
  [[ $(hint_pixel_count no-pair) -eq 0 ]] || fail "F3 with no pair drew on the screen"
  wintool close game || fail "could not close the game"
  wait_until 20 exited "$game" || fail "the game did not close"

  start_game game2 9 full game2
  press Home
  wait_until 20 status_line_matches "^已读取 208 块，[0-9]+ 种$" ||
    fail "the status line says '$(assistant_status)' after Home on the full game"
  press F2
  wait_until 60 status_line_is "已消除 104 对，棋盘已清空" ||
    fail "the status line says '$(assistant_status)' after F2 on the full game"
  [[ $(status_value tiles game2) -eq 0 ]] || fail "the game shows $(status_value tiles game2) tiles"
}

case_game_restarted_between_homes() {
  local assistant game_a game_b cover
  start_assistant assistant
  start_cover cover 20 300 300 200  # beside the games
  start_game game_a 17 full game-a
  press_home
  press F1  # the removal shows the assistant holds game A's board
  wait_until 30 status_is tiles 206 game-a || fail "game A was not played"
  wintool close game || fail "could not close game A"
  wait_until 20 exited "$game_a" || fail "game A did not close"

  start_game game_b 23 full
  expect_full_clear_as_predicted "game B"
  expect_cover_untouched "another window"
  alive "$assistant" || fail "the assistant exited"
}

case_thousand_homes_no_leak() {
  local assistant game cover
  start_assistant assistant
  start_game game 5 full
  start_cover cover 20 300 300 200  # beside the game

  # Every snapshot acquires a window DC, a memory DC and a bitmap of the
  # window's size. After a warm-up, in which the heap and the system's
  # caches settle, a thousand more Homes must leave the assistant holding
  # no more than before. F1, a real key queued behind the posted Homes,
  # answers only once all of them are handled; the first answer also shows
  # that the posted Homes do read the board.
  post_homes 100 || fail "could not post Home to the assistant"
  press F1
  wait_until 120 status_is tiles 206 || fail "no pair removed after the warm-up"
  local before after
  before=$(assistant_resources) || fail "could not read the assistant's resources"
  post_homes 1000 || fail "could not post Home to the assistant"
  press F1
  wait_until 300 status_is tiles 204 || fail "no pair removed after a thousand Homes"
  after=$(assistant_resources) || fail "could not read the assistant's resources"
  log "before: $before; after a thousand Homes: $after"

  # GetGuiResources counts GDI objects on Windows; Wine's gives 0, and there
  # the bytes the objects hold stand in for them. Kept once per Home, a
  # bitmap adds 1.5 GB over the thousand, a memory DC or a window DC about
  # 2 MB; without a leak the assistant grows by 150 KB at most.
  if (($(resource gdi "$before") > 0)); then
    (($(resource gdi "$after") - $(resource gdi "$before") <= 10)) ||
      fail "GDI objects grew from $(resource gdi "$before") to $(resource gdi "$after")"
  else
    (($(resource private "$after") - $(resource private "$before") <= 512 * 1024)) ||
      fail "private bytes grew from $(resource private "$before") to $(resource private "$after")"
  fi
  [[ $(status_value downs) -eq 4 && $(status_value ups) -eq 4 ]] ||
    fail "expected 4 presses and releases, got $(status_value downs) and $(status_value ups)"
  expect_cover_untouched "another window"
  alive "$assistant" || fail "the assistant exited"
}

# A tricky board leaves four tiles to the fixed order; planned (the
# checkbox's state at start), Home and F2 clear it in the order marlovex-cli
# predicts, and the game's own link rule takes every pair.
case_tricky_board_cleared_as_planned() {
  local assistant game
  start_assistant assistant
  start_game game 1 tricky
  predicted_pairs --order reading >"$E2E_WORK/reading.txt"
  [[ $(wc -l <"$E2E_WORK/reading.txt") -eq 102 ]] ||
    fail "the fixed order was to leave 4 tiles, predicted $(wc -l <"$E2E_WORK/reading.txt") pairs"
  expect_full_clear_as_predicted "the tricky board"
  alive "$assistant" || fail "the assistant exited"
}

# With the checkbox unchecked (clicked as a user would), the assistant is
# the fixed-order assistant: Home and F2 remove exactly the pairs
# solve --order reading predicts and leave the tiles it says.
case_planning_unchecked_plays_reading_order() {
  local assistant game
  start_assistant assistant
  [[ $(wintool click assistant planning) == unchecked ]] || fail "could not uncheck planning"
  start_game game 1 tricky
  predicted_pairs --order reading >"$E2E_WORK/predicted.txt"
  local pairs
  pairs=$(wc -l <"$E2E_WORK/predicted.txt")
  ((pairs == 102)) || fail "the fixed order was to leave 4 tiles, predicted $pairs pairs"
  press_home
  press F2
  expect_clicks_for_pairs "$pairs"
  [[ $(status_value tiles) -eq 4 ]] || fail "expected 4 tiles left, the game has $(status_value tiles)"
  removals >"$E2E_WORK/removed.txt"
  diff -u "$E2E_WORK/predicted.txt" "$E2E_WORK/removed.txt" ||
    fail "the removals differ from solve --order reading"

  [[ $(wintool click assistant planning) == checked ]] || fail "could not check planning again"
  alive "$assistant" || fail "the assistant exited"
}

# The game changing under the assistant. Every case checks that no click
# landed on an empty cell, that the two clicks of each pair hit one kind,
# that the board ended as the plan clears it, and that the status line ends
# naming the tiles the game shows.

press_count() { presses | wc -l; }

# planned_in_force: the pairs marlovex-cli's plan removes from the board the
# game holds now, as "c1,r1 c2,r2" lines, then "remaining N".
# Under load Wine now and then fails to start a process: the tool is asked
# again then, and a plan that never comes fails the case saying so.
planned_in_force() {
  board_in_force >"$E2E_WORK/grid.txt"
  local plan grid try
  for try in 1 2 3; do
    if grid=$(winepath -w "$E2E_WORK/grid.txt" 2>/dev/null) &&
      plan=$(wine "$CLI_EXE" solve --grid "$grid" 2>/dev/null | tr -d '\r') &&
      [[ $plan == *remaining* ]]; then
      printf '%s\n' "$plan"
      return 0
    fi
    sleep 0.5
  done
  echo "FAIL: marlovex-cli gave no plan of the board in force" >&2
  return 1
}
plan_leaves() { planned_in_force | awk '$1 == "remaining" { print $2 }'; }

# expect_clean_clicks FROM [TO]: the presses the game handled after its
# first FROM (up to its TOth) come in pairs, both of each pair on tiles of
# one kind.
expect_clean_clicks() {
  presses | sed -n "$(($1 + 1)),${2:-\$}p" >"$E2E_WORK/presses.txt"
  local count
  count=$(wc -l <"$E2E_WORK/presses.txt")
  ((count % 2 == 0)) || fail "an odd number of presses: $count"
  awk 'NR % 2 == 1 { first = $0; kind = $2; next }
       $1 == "none" || first == "none" || kind == 0 || $2 == 0 { print "on no tile: " first " / " $0; next }
       $2 != kind { print "two kinds: " first " / " $0 }' "$E2E_WORK/presses.txt" >"$E2E_WORK/bad-clicks.txt"
  [[ ! -s $E2E_WORK/bad-clicks.txt ]] || fail "clicks gone wrong: $(head -n5 "$E2E_WORK/bad-clicks.txt")"
}

# expect_status_tells_tiles: the status line's tile count is the game's.
expect_status_tells_tiles() {
  status_tells_tiles ||
    fail "the status line says '$(assistant_status)'; the game shows $(status_value tiles) tiles"
}
status_tells_tiles() {
  local tiles text
  tiles=$(status_value tiles)
  text=$(assistant_status)
  if ((tiles == 0)); then
    [[ $text == *棋盘已清空* ]]
  else
    [[ $text == *"剩 $tiles 块"* ]]
  fi
}

# F2, then back once the run has ended and the game has had every click.
auto_run_to_end() {
  press_handled F2
  wait_until 120 auto_run_stopped || fail "the auto-run did not stop: '$(assistant_status)'"
  steady_for downs 1.5 || fail "clicks still arriving after the auto-run stopped"
}

# expect_tiles N WHAT: the game shows N tiles.
expect_tiles() {
  [[ $(status_value tiles) -eq $1 ]] || fail "$2: the game shows $(status_value tiles) tiles, the plan leaves $1"
}

# player_removes PAIRS: the player takes the plan's next PAIRS pairs by hand.
player_removes() {
  local c1 r1 c2 r2 _
  for ((_ = 0; _ < $1; _++)); do
    read -r c1 r1 c2 r2 < <(planned_in_force | head -n1 | tr ',' ' ')
    player_click "$c1" "$r1" && player_click "$c2" "$r2" || fail "the player's click did not arrive"
  done
}

# F1 on a changed board: exactly the plan's first pair of the board now in
# force is removed, and the status line says the board was read again.
expect_f1_on_changed_board() {
  local tiles first from
  tiles=$(status_value tiles)
  first=$(planned_in_force | head -n1)
  from=$(press_count)
  local removed_before
  removed_before=$(removals | wc -l)
  press_handled F1
  wait_until 30 status_is tiles $((tiles - 2)) || fail "no pair removed: $(assistant_status)"
  steady_for downs 1.5 || fail "clicks still arriving after F1"
  expect_clean_clicks "$from"
  [[ $(($(press_count) - from)) -eq 2 ]] || fail "F1 pressed $(($(press_count) - from)) times"
  [[ $(removals | tail -n +$((removed_before + 1))) == "$first" ]] ||
    fail "removed $(removals | tail -n1), the plan's first pair is $first"
  [[ $(assistant_status) == "棋盘已变化，已重新读取；已消除 1 对，剩 $((tiles - 2)) 块" ]] ||
    fail "the status line says '$(assistant_status)'"
}

case_live_new_round_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  auto_run_to_end
  expect_tiles 0 "the first round"
  game_new_round 8 || fail "could not deal a new round"
  local from leaves
  from=$(press_count)
  leaves=$(plan_leaves)
  # No Home: the cleared model is not the board the game now shows.
  auto_run_to_end
  expect_clean_clicks "$from"
  expect_tiles "$leaves" "the new round"
  expect_status_tells_tiles
}

# A session of twelve rounds, each dealt in the same window and played by
# F2 alone: the run log and the pictures kept stay within their bounds, and
# a report saved at the end is measured.
case_twelve_rounds_report() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  local round
  for round in $(seq 1 12); do
    ((round == 1)) || game_new_round $((round + 7)) || fail "could not deal round $round"
    auto_run_to_end
    expect_status_tells_tiles
  done
  wintool save-report assistant || fail "could not ask for a report"
  local saved report
  saved=$(assistant_status)
  [[ $saved == 诊断信息已保存到\ *marlovex-report-* ]] || fail "after saving a report the status says '$saved'"
  report=$(winepath -u "${saved#诊断信息已保存到 }" 2>/dev/null)
  log "report after twelve rounds: $(du -sb "$report" | cut -f1) bytes;" \
    "log $(stat -c %s "$report/marlovex.log") bytes, $(wc -l <"$report/marlovex.log") lines;" \
    "$(ls "$report/pictures" | grep -c '\.bmp$') pictures"
  (cd "$report" && find . -type f -printf '%P %s\n' | sort)
  sed -n '1,20p' "$report/marlovex.log"
  expect_kept_within_bounds
}

# Twelve rounds in one session, each dealt from a larger set of real icon
# pictures (26 of 36), so every new round brings pictures the last did not
# show: new rounds between keys, between Home and F2 and in the middle of a
# run, each cleared by F2 alone, with a true status and the assistant's
# memory flat across the session.
twelve_rounds_from_a_larger_set() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --art "$1" --picture-set 36 "${@:2}"
  press_home
  local round from before after
  for round in $(seq 1 12); do
    from=$(press_count)
    case $round in
      1) ;;
      5)
        # Read, then the game deals another round before F2.
        game_new_round $((round + 7)) || fail "could not deal round $round"
        press_home
        game_new_round $((round + 70)) || fail "could not deal round $round again"
        ;;
      *) game_new_round $((round + 7)) || fail "could not deal round $round" ;;
    esac
    if ((round == 8)); then
      # Another round dealt while the run is clearing this one, or, should
      # the run be over first, just after it: F2 again then plays it.
      press_handled F2
      game_new_round 99 || fail "could not deal a round mid-run"
      wait_until 120 auto_run_stopped || fail "round $round: the auto-run did not stop: '$(assistant_status)'"
      steady_for downs 1.5 || fail "clicks still arriving after the auto-run stopped"
      (($(status_value tiles) == 0)) || auto_run_to_end
    else
      auto_run_to_end
    fi
    [[ $(status_value tiles) -eq 0 ]] ||
      fail "round $round: the game shows $(status_value tiles) tiles: '$(assistant_status)'"
    expect_status_tells_tiles
    # Mid-run, the old board's queued clicks may meet the new board before
    # the assistant can know; from the next round on every click is clean.
    ((round == 8)) || expect_clean_clicks "$from"
    ((round == 2)) && { before=$(assistant_resources) || fail "could not read the assistant's resources"; }
  done
  after=$(assistant_resources) || fail "could not read the assistant's resources"
  log "after round 2: $before; after round 12: $after"
  (($(resource private "$after") - $(resource private "$before") <= 4 * 1024 * 1024)) ||
    fail "private bytes grew from $(resource private "$before") to $(resource private "$after")"
  alive "$assistant" || fail "the assistant exited"
}
case_twelve_rounds_larger_set() { twelve_rounds_from_a_larger_set emoji; }
case_twelve_rounds_larger_set_effects() {
  twelve_rounds_from_a_larger_set tango --link-line-ms 300 --fade-ms 150 --selection lighten
}

case_live_new_round_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  auto_run_to_end
  game_new_round 8 || fail "could not deal a new round"
  expect_f1_on_changed_board
}

case_live_reshuffle_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  game_reshuffle 5 || fail "could not reshuffle"
  local leaves
  leaves=$(plan_leaves)
  auto_run_to_end
  expect_clean_clicks 0
  expect_tiles "$leaves" "the reshuffled board"
  expect_status_tells_tiles
}

case_live_reshuffle_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  game_reshuffle 5 || fail "could not reshuffle"
  expect_f1_on_changed_board
}

case_live_player_moves_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  player_removes 10
  local from leaves
  from=$(press_count)
  leaves=$(plan_leaves)
  auto_run_to_end
  expect_clean_clicks "$from"
  expect_tiles "$leaves" "the board the player played on"
  expect_status_tells_tiles
}

case_live_player_moves_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  player_removes 2
  expect_f1_on_changed_board
}

# select_last_tile: the player selects the last tile in reading order, one
# the assistant's first click does not pair with. The game frames it over
# its own pixels (--frame inside, unless the game's further options say
# another style), so Home reads it as a kind of its own.
select_last_tile() {
  local col row
  read -r col row < <(board_in_force | awk '{ for (i = 1; i <= NF; i++) if ($i != 0) { c = i; r = NR } }
                                             END { print c, r }')
  player_click "$col" "$row" || fail "the player's click did not arrive"
  [[ $(status_value selected) == "$col,$row" ]] || fail "the tile was not selected"
}

# with_tile_selected_at_home [OPTION...]: the assistant and a game (with
# those further options) whose last tile the player selected, then Home;
# FROM and LEAVES say where the assistant's presses start and what the plan
# leaves.
with_tile_selected_at_home() {
  start_assistant assistant
  start_game game 7 full game --frame inside "$@"
  select_last_tile
  from=$(press_count)
  leaves=$(plan_leaves)
  press_home
}

case_live_selected_tile_f2() {
  local assistant game from leaves
  with_tile_selected_at_home
  auto_run_to_end
  expect_clean_clicks "$from"
  expect_tiles "$leaves" "the board with a tile selected at Home"
  expect_status_tells_tiles
}

# F1 again and again, as a player would press it: the presses queued at
# once.
case_live_selected_tile_f1() {
  local assistant game from leaves
  with_tile_selected_at_home
  [[ $(wintool hotkey assistant f1 115) == "posted 115" ]] || fail "could not post F1 to the assistant"
  wait_until 120 status_is tiles "$leaves" || fail "the board was not cleared: $(status_value tiles) tiles left"
  wait_until 60 steady_for downs 2 || fail "clicks still arriving"
  expect_clean_clicks "$from"
  expect_tiles "$leaves" "the board with a tile selected at Home"
  wait_until 30 status_tells_tiles || expect_status_tells_tiles
}

# The game changing in the middle of an auto-run's burst: F2 posts a
# tick's pairs at once, and the game handles them in its own time, so a
# change the game makes after one of them meets the rest still queued.
# Those were posted for the board before the change and are not held
# against the assistant; every click before them and after the burst is.

# The presses of one auto-run tick on a full board: 88 pairs.
BURST_PRESSES=176

# The assistant still runs: its process is there, and Wine shows no crash
# report (a crashed program waits on that dialog, its process alive).
assistant_runs() { alive "$1" && ! crash_reported; }
crash_reported() { xdotool search --name '^Program Error$' >/dev/null 2>&1; }

# expect_assistant_runs ASSISTANT WHAT
expect_assistant_runs() {
  alive "$1" || fail "$2: the assistant exited; the game shows $(status_value tiles) tiles"
  ! crash_reported || fail "$2: Wine reports the assistant crashed; the game shows $(status_value tiles) tiles"
}

# The auto-run has ended one way or another: with its report, or saying
# why it stopped (a board read again that could not be believed ends it;
# any text that says it stopped ends with 已停止).
auto_run_ended() {
  local text
  text=$(wintool status assistant)
  [[ $text =~ ^(已消除\ [0-9]+\ 对|游戏没有响应|请按\ Home|游戏窗口已变|未找到游戏窗口|棋盘已变化，重新读取) ||
    $text == *已停止 ]]
}

run_over() { auto_run_ended || ! assistant_runs "$1"; }

# expect_board_cleared_and_told ASSISTANT WHAT: the auto-run F2 started ends
# with the game's board empty, the assistant running and its status line
# saying the board was cleared. A failure says what a player would see.
expect_board_cleared_and_told() {
  local assistant=$1 what=$2
  wait_until 120 run_over "$assistant" || true  # what is wrong is told below
  expect_assistant_runs "$assistant" "$what"
  auto_run_stopped || fail "$what: the auto-run ended saying '$(assistant_status)' (or did not end);" \
    "the game shows $(status_value tiles) tiles"
  steady_for downs 1.5 || fail "$what: clicks still arriving after the auto-run stopped"
  expect_assistant_runs "$assistant" "$what, once the auto-run stopped"
  expect_tiles 0 "$what"
  expect_status_tells_tiles
}

# expect_change_mid_burst COUNTER AT: the game made its one change (rounds or
# shuffles) after press AT, while presses of the first burst were still to
# come.
expect_change_mid_burst() {
  [[ $(status_value "$1") -eq 1 ]] || fail "the game counts $(status_value "$1") $1, not 1"
  (($(press_count) >= BURST_PRESSES)) ||
    fail "the first burst had only $(press_count) presses; the change at $2 was not inside it"
}

# mid_burst_game CHANGE AT [OPTION...]: a full board, Home, and F2 on a game
# that makes CHANGE right after its ATth press, with the game's further
# options. The game frames a selected tile over its own pixels, as games do
# that tell it by a frame on the tile.
mid_burst_game() {
  start_assistant assistant
  start_game game 7 full game --frame inside --at-press "$2" "$1" "${@:3}"
  press_home
  [[ $(assistant_status) =~ ^已读取\ 208\ 块 ]] || fail "Home read '$(assistant_status)'"
  timed_f2
}

# A new round dealt after 60 presses: 30 pairs of the first burst taken,
# 58 still queued for the old board, which land on the new one. The game
# handles the burst as fast as it can: it is done with it before the
# assistant looks again.
case_mid_burst_new_round() {
  local assistant game
  mid_burst_game new-round:8 60
  expect_board_cleared_and_told "$assistant" "the new round dealt mid-burst"
  expect_change_mid_burst rounds 60
  expect_clean_clicks 0 60
  expect_clean_clicks "$BURST_PRESSES"
}

# A reshuffle after 102 presses: the 74 clicks still queued for the board
# before it select and remove on the new arrangement, and the last of them
# leave a tile selected. The game is slow (2 ms a press), so it is still
# handling the burst, before and after the change, when the assistant looks
# again.
case_mid_burst_reshuffle() {
  local assistant game
  mid_burst_game reshuffle:5 102 --press-delay-ms 2
  expect_board_cleared_and_told "$assistant" "the board reshuffled mid-burst"
  expect_change_mid_burst shuffles 102
  expect_clean_clicks 0 102
  expect_clean_clicks "$BURST_PRESSES"
}

# The game drawing its removals as games of this kind do: each pair's link
# as a line for a while, the two tiles faded before their cells go blank,
# the selected tile framed over its own pixels. None of it is the board:
# the run must end with the board cleared, no click on a blank cell, both
# clicks of each pair on one kind, and the status line telling the game's
# own tiles.

# timed_f2: F2, back once the assistant has handled it, with F2_AT the
# time just before the key went (after its status line was blanked).
timed_f2() {
  wintool clear-status assistant >/dev/null || fail "could not reach the assistant's status line"
  F2_AT=$(now_ms)
  press F2
  wait_until 30 status_line_written || fail "the assistant did not handle F2"
}

# tell_run FROM [TO]: what a player would note of the run, printed before
# anything is held against it: tiles left, clicks on blank cells and click
# pairs on two kinds among the presses after the game's FROMth (up to its
# TOth), the status line, and the time from F2 to the last removal the game
# logged (and to its first press, which is mostly the key's way through X
# and Wine).
tell_run() {
  local last first blank two_kinds
  presses | sed -n "$(($1 + 1)),${2:-\$}p" >"$E2E_WORK/run-presses.txt"
  blank=$(awk '$1 == "none" || $2 == 0' "$E2E_WORK/run-presses.txt" | wc -l)
  two_kinds=$(awk 'NR % 2 == 1 { kind = $2; next } $1 != "none" && kind != 0 && $2 != 0 && $2 != kind' \
    "$E2E_WORK/run-presses.txt" | wc -l)
  last=$(awk '$1 == "removed" { t = $5 } END { print t }' "$(game_log)")
  first=$(awk '$1 == "press" { print $NF; exit }' "$(game_log)")
  log "tiles left $(status_value tiles); presses $(status_value downs); clicks on blank cells $blank;" \
    "pairs on two kinds $two_kinds; status line '$(assistant_status)'"
  if [[ -n $last && -n ${F2_AT:-} ]]; then
    log "F2 to the last removal: $((last - F2_AT)) ms (to the first press: $((first - F2_AT)) ms)"
  fi
}

# effects_run OPTION...: a full board, Home, and F2 on a game started with
# the options; back once the run has ended.
effects_run() {
  start_assistant assistant
  start_game game 7 full game "$@"
  press_home
  [[ $(assistant_status) =~ ^已读取\ 208\ 块 ]] || fail "Home read '$(assistant_status)'"
  timed_f2
  run_ended
}

# run_ended: back once the auto-run has ended (or the assistant is gone) and
# the game has had its clicks; what went wrong is told afterwards.
run_ended() {
  wait_until 120 run_over "$assistant" || true
  steady_for downs 1.5 || true
}

# effects_cleared WHAT: the whole run was clean and cleared the board.
effects_cleared() {
  tell_run 0
  expect_board_cleared_and_told "$assistant" "$1"
  expect_clean_clicks 0
}

# Each pair's line stays 600 ms and its tiles fade for 300 ms: the first
# burst's last pairs are still being drawn when the assistant looks again.
case_effects_long_line_f2() {
  local assistant game
  effects_run --link-line-ms 600 --fade-ms 300
  effects_cleared "the board drawn with a 600 ms line and a 300 ms fade"
}

# Faded tiles and no line: each removed pair fades to the same picture as
# its twin, which a look could take for a pair still there.
case_effects_fade_no_line_f2() {
  local assistant game
  effects_run --fade-ms 400
  effects_cleared "the board drawn with a 400 ms fade"
}

# A new round dealt at press 60 of the first burst while its removals are
# being drawn: the new board must be cleared too. The clicks still queued
# for the old board when it came are not held against the assistant. The
# line outlasts the pause before the assistant's next look (a 300 ms line
# ends about when the look comes, and is seen there only now and then).
case_effects_new_round_mid_burst() {
  local assistant game
  mid_burst_game new-round:8 60 --link-line-ms 600 --fade-ms 300
  run_ended
  tell_run 0
  expect_board_cleared_and_told "$assistant" "the new round dealt mid-burst, effects on"
  expect_change_mid_burst rounds 60
  expect_clean_clicks 0 60
  expect_clean_clicks "$BURST_PRESSES"
}

# No effects, the selection framed over the tile's pixels, and a reshuffle
# after press 190 of 208: the second burst's 18 clicks still queued meet the
# new arrangement and may leave a tile framed. The plan has a full clear
# of the board after the reshuffle; the run must make it.
case_framed_reshuffle_late_in_burst() {
  local assistant game
  mid_burst_game reshuffle:8 190
  run_ended
  tell_run 0
  expect_board_cleared_and_told "$assistant" "the board reshuffled at press 190"
  [[ $(status_value shuffles) -eq 1 ]] || fail "the game counts $(status_value shuffles) shuffles, not 1"
  expect_clean_clicks 0 190
  expect_clicks_complete_the_selection 208
}

# expect_clicks_complete_the_selection FROM: after the game's first FROM
# presses, with a tile left selected by clicks meant for the board before
# a change, every press hits a tile and each pair removed took two presses,
# but for one pair that took one (completing the selection the game held)
# or three (a press on another kind first, moving the selection off a
# tile that would pair with the next press by chance).
expect_clicks_complete_the_selection() {
  local counts presses_after removed_after on_no_tile
  counts=$(awk -v from="$1" '
    $1 == "press" { n++; if (n > from) { p++; if ($2 == "none" || $4 == 0) bad++ } }
    $1 == "removed" && n > from { r++ }
    END { print p + 0, r + 0, bad + 0 }' "$(game_log)")
  read -r presses_after removed_after on_no_tile <<<"$counts"
  ((on_no_tile == 0)) || fail "$on_no_tile presses after press $1 hit no tile"
  ((presses_after >= 2 * removed_after - 1 && presses_after <= 2 * removed_after + 1)) ||
    fail "$presses_after presses after press $1 for $removed_after pairs removed"
}

# At 144 DPI the assistant's window, scaled by half, reaches over the first
# column of a game at (400, 100) (as it does on a 150 % display). The case
# runs in a Wine prefix of its own, so the DPI set here never reaches the
# prefix the other cases share, however this one ends.
case_dpi144_overlap() {
  use_prefix_of_own
  local key
  for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d 144 /f >>"$E2E_WORK/wine.out" 2>&1 ||
      fail "could not set LogPixels under $key"
  done
  # The game first, then the assistant, as a player starts them: the
  # assistant's window comes up above the game.
  local assistant game
  start_game game 7 full game --x 400 --y 100
  start_assistant assistant
  local left top right bottom
  read -r _ _ _ _ _ left top right bottom <<<"$(wintool window assistant)"
  log "the assistant's window at 144 DPI: $left,$top to $right,$bottom"
  ((right - left > 380 && bottom - top > 360)) ||
    fail "the assistant's window is $((right - left)) x $((bottom - top)), not scaled for 144 DPI"
  ((right > 400 + 14)) || fail "the assistant's window ends at x $right, clear of the game's first column"

  press_home
  log "Home: $(assistant_status)"
  press_handled F2
  expect_board_cleared_and_told "$assistant" "the game beside the scaled assistant"
  expect_clean_clicks 0
}

# pixels SHOT X Y [X Y...]: the colour of each screen pixel, a line each.
pixels() {
  local shot=$1 format=""
  shift
  while (($#)); do
    format+="%[pixel:p{$1,$2}]\n"
    shift 2
  done
  convert "$E2E_WORK/$shot.png" -format "$format" info:
}

# frame_points COL,ROW: screen points on the hint's frame round that cell,
# three on each side (the corners and the middles of the 3-pixel band just
# outside the cell's 26 x 30 picture), for a game whose outer corner is at
# $GAME_LEFT,$GAME_TOP.
frame_points() {
  local col=${1%,*} row=${1#*,}
  local left=$((GAME_LEFT + 14 + 31 * (col - 1) - 3)) top=$((GAME_TOP + 185 + 35 * (row - 1) - 3))
  local right=$((left + 26 + 6 - 1)) bottom=$((top + 30 + 6 - 1))
  echo "$left $top  $right $top  $((left + 16)) $((top + 1))  $left $bottom  $right $bottom" \
    "$((left + 16)) $((bottom - 1))  $((left + 1)) $((top + 18))  $((right - 1)) $((top + 18))"
}

# frames_shown SHOT PAIR: every frame point of both cells of PAIR
# ("c1,r1 c2,r2") has the hint's colour in the screenshot.
frames_shown() {
  local shot=$1 cells
  read -ra cells <<<"$2"
  # shellcheck disable=SC2046
  [[ -z $(pixels "$shot" $(frame_points "${cells[0]}") $(frame_points "${cells[1]}") |
    grep -vxF "$HINT_PIXEL") ]]
}

# F3 after Home: the pair the assistant removes next, framed on the screen
# where marlovex-cli says its cells are, and nothing sent to the game. The
# hint lets clicks through to the game, is never read as part of the board
# by a Home pressed while it shows, and goes by itself; F1 then removes
# exactly the pair it showed.
case_f3_shows_the_next_pair() {
  local assistant game
  start_assistant assistant
  start_game game 11 full
  read -r _ _ _ _ _ GAME_LEFT GAME_TOP _ _ <<<"$(wintool window game)" || fail "could not place the game"
  predicted_pairs >"$E2E_WORK/predicted.txt"
  local pair
  pair=$(head -n1 "$E2E_WORK/predicted.txt")
  [[ -n $pair ]] || fail "marlovex-cli predicts no pair"

  press_home
  local read_once
  read_once=$(assistant_status)
  [[ $read_once =~ ^已读取\ 208\ 块 ]] || fail "the status line says '$read_once' after Home"
  wait_until 10 steady_for mouse 0.5 || fail "the game's mouse count does not settle"
  local mouse_before
  mouse_before=$(status_value mouse)

  press_handled F3
  screenshot hint
  [[ $(assistant_status) == "已标出下一对，按 F1 消除" ]] ||
    fail "the status line says '$(assistant_status)' after F3"
  # shellcheck disable=SC2046
  frames_shown hint "$pair" || fail "no frame round $pair: $(pixels hint $(frame_points "${pair%% *}"))"

  # A real click on a frame, in the gap beside the first cell, where the
  # game takes a press and does nothing with it.
  local click_x click_y
  read -r click_x click_y _ <<<"$(frame_points "${pair%% *}")"
  [[ $(pixels hint "$click_x" "$click_y") == "$HINT_PIXEL" ]] || fail "nothing drawn at the click point"
  xdotool mousemove "$click_x" "$click_y" click 1 mousemove 0 0
  wait_until 10 status_is downs 1 || fail "a click on the hint did not reach the game"
  [[ $(status_value mouse) -gt $mouse_before ]] || fail "the game's mouse count did not move"
  [[ $(status_value selected) == none ]] || fail "the click selected $(status_value selected)"

  # The hint goes by itself within about two seconds.
  sleep 2.5
  screenshot after
  [[ $(hint_pixel_count after) -eq 0 ]] || fail "the hint is still shown 2.5 s after F3"
  # Hidden, and made to stay out of the way: layered (0x80000) and
  # transparent (0x20) for clicks, a tool window (0x80) off the taskbar,
  # no-activate (0x8000000), topmost (0x8).
  local hint_window
  hint_window=$(wintool window hint) || fail "no hint window"
  [[ $hint_window == "visible 0 "* ]] || fail "the hint window is still shown: $hint_window"
  local exstyle
  exstyle=$(awk '{ print $4 }' <<<"$hint_window")
  ((exstyle & 0x80000 && exstyle & 0x20 && exstyle & 0x80 && exstyle & 0x8000000 && exstyle & 0x8)) ||
    fail "the hint window's extended style is $exstyle"

  # F3 again: nothing at all reaches the game, not even a move.
  wait_until 10 steady_for mouse 0.5 || fail "the game's mouse count does not settle"
  mouse_before=$(status_value mouse)
  press_handled F3
  screenshot again
  frames_shown again "$pair" || fail "F3 pressed again shows no frame round $pair"
  # Home while it shows: the board read is the one read without it.
  press_handled Home
  [[ $(assistant_status) == "$read_once" ]] ||
    fail "Home over the hint read '$(assistant_status)', without it '$read_once'"
  steady_for mouse 1 || fail "the game received mouse messages"
  [[ $(status_value mouse) -eq $mouse_before ]] ||
    fail "F3 and Home sent the game $(($(status_value mouse) - mouse_before)) mouse messages"
  [[ $(status_value tiles) -eq 208 ]] || fail "a pair went without F1"

  press F1
  wait_until 30 status_is tiles 206 || fail "F1 removed no pair"
  steady_for downs 1.5 || fail "clicks still arriving after F1"
  [[ $(removals) == "$pair" ]] || fail "F1 removed $(removals), F3 showed $pair"
  alive "$assistant" || fail "the assistant exited"
}

# board_summary BMP: what marlovex-cli reads in a picture of the game
# ("tiles": N, "kinds": K), or why it could not.
board_summary() {
  [[ -s $1 ]] || { echo "no picture"; return 0; }
  wine "$CLI_EXE" board --json "$(winepath -w "$1")" 2>&1 | tr -d '\r' |
    grep -o -E '"tiles": [0-9]+, "kinds": [0-9]+|marlovex-cli:.*' | head -n1 || true
}

# scaled_frames_shown SHOT PAIR SCALE: as frames_shown, for a game the
# system shows stretched by SCALE (a decimal): every frame point, placed as
# the stretched cell lies on the screen, has the hint's colour.
scaled_frames_shown() {
  local shot=$1 scale=$3 cells cell points=()
  read -ra cells <<<"$2"
  for cell in "${cells[@]}"; do
    local col=${cell%,*} row=${cell#*,}
    # The frame's band round the cell in the game's pixels (3 wide, from 3
    # out), and its middle line in screen pixels.
    local x0=$((14 + 31 * (col - 1) - 3)) y0=$((185 + 35 * (row - 1) - 3))
    local x1=$((x0 + 32)) y1=$((y0 + 36))
    local l t r b mx my
    l=$(awk -v v="$x0" -v s="$scale" -v o="$GAME_LEFT" 'BEGIN { printf "%d", o + (v + 1.5) * s }')
    r=$(awk -v v="$x1" -v s="$scale" -v o="$GAME_LEFT" 'BEGIN { printf "%d", o + (v - 1.5) * s }')
    t=$(awk -v v="$y0" -v s="$scale" -v o="$GAME_TOP" 'BEGIN { printf "%d", o + (v + 1.5) * s }')
    b=$(awk -v v="$y1" -v s="$scale" -v o="$GAME_TOP" 'BEGIN { printf "%d", o + (v - 1.5) * s }')
    mx=$(((l + r) / 2))
    my=$(((t + b) / 2))
    points+=("$l" "$t" "$r" "$t" "$mx" "$t" "$l" "$b" "$r" "$b" "$mx" "$b" "$l" "$my" "$r" "$my")
  done
  [[ -z $(pixels "$shot" "${points[@]}" | grep -vxF "$HINT_PIXEL") ]]
}

# A DPI-unaware game at LogPixels DPI (the Wine 10 lane runs this at 96,
# 120, 144 and 192 under a Wine that stretches such windows as Windows
# does), its tiles drawn in ART (the practice game's blocks when none is
# named, or a set of real icons: emoji, tango, oxygen): Home reads 208
# tiles of 26 kinds, F3 frames the pair F1 then removes, where the
# stretched cells are on the screen, and F2 clears the rest, each with a
# truthful status. What each way of capturing the game gives is logged for
# the README. The case runs in a Wine prefix of its own, so the DPI set
# here reaches no other case.
case_scaled_game() {
  local dpi=${1:?usage: e2e.sh scaled_game DPI [ART]} art=${2:-blocks}
  use_prefix_of_own
  local key
  for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$E2E_WORK/wine.out" 2>&1 ||
      fail "could not set LogPixels under $key"
  done
  # Wine 10 takes the display's DPI when its server and desktop start: they
  # start again with it, as Windows asks for a sign-in again.
  wineserver -k
  wineserver -w
  prepare_wine_prefix "$E2E_WORK/wine.out" 30 || fail "could not restart the Wine prefix"
  local assistant game
  start_game game 7 full game --x 560 --y 20 --dpi-unaware --art "$art"
  start_assistant assistant
  local right bottom
  read -r _ _ _ _ _ GAME_LEFT GAME_TOP right bottom <<<"$(wintool window game)"
  local scale
  scale=$(awk -v w="$((right - GAME_LEFT))" 'BEGIN { printf "%.4g", w / 640 }')
  log "LogPixels $dpi, $art: the game on the screen is $((right - GAME_LEFT)) x $((bottom - GAME_TOP))" \
    "at $GAME_LEFT,$GAME_TOP (scale $scale)"

  mkdir -p "$E2E_WORK/ways"
  local way width height
  while read -r way width height; do
    log "  capture $way: $width x $height, $(board_summary "$E2E_WORK/ways/$way.bmp")"
  done < <(wintool capture-ways game "$(winepath -w "$E2E_WORK/ways")")

  press_home
  log "  Home: $(assistant_status)"
  status_line_is "已读取 208 块，26 种" || fail "Home at $dpi DPI read '$(assistant_status)'"
  # The way of capture Home kept, as the run log says it (written within a
  # second).
  local run_log
  run_log="$(dirname "$(assistant_settings_file)")/marlovex.log"
  wait_until 5 grep -q ' capture home way=' "$run_log" ||
    fail "the run log names no way of capture: $(tail -n 5 "$run_log" 2>&1)"
  log "  $(grep -o 'capture home way=.*' "$run_log" | tail -n 1)"
  predicted_pairs >"$E2E_WORK/predicted.txt"
  [[ $(wc -l <"$E2E_WORK/predicted.txt") -eq 104 ]] ||
    fail "marlovex-cli predicts no full clear from the capture at $dpi DPI"
  local pair
  pair=$(head -n1 "$E2E_WORK/predicted.txt")

  press_handled F3
  log "  F3: $(assistant_status)"
  screenshot hint
  scaled_frames_shown hint "$pair" "$scale" || fail "F3 at $dpi DPI framed no stretched cell of $pair"

  press_handled F1
  log "  F1: $(assistant_status)"
  expect_first_predicted_pair_removed 206

  press F2
  expect_board_cleared_and_told "$assistant" "the board at $dpi DPI"
  log "  F2: $(assistant_status)"
  expect_clean_clicks 2
}

# The game marking, hinting, freezing and hiding as real games do. What a
# player would check of each run: the board cleared, no two clicks of a pair
# on two kinds among the presses the game acted on, and a status line that
# tells the truth. Each case also makes sure the game did what it was asked
# (rang a pair, ignored presses, showed its backs), or it has tested nothing.

# expect_status_line_true: whatever the status line says of the game's
# tiles is what the game shows, its stones counted with them (a player sees
# them left on the board).
expect_status_line_true() {
  local text tiles stones
  text=$(assistant_status)
  tiles=$(status_value tiles)
  stones=$(status_value stones)
  tiles=$((tiles + ${stones:-0}))
  if [[ $text =~ 剩\ ([0-9]+)\ 块 ]]; then
    ((BASH_REMATCH[1] == tiles)) || fail "the status line says '$text'; the game shows $tiles tiles and stones"
  fi
  if [[ $text == *棋盘已清空* ]]; then
    ((tiles == 0)) || fail "the status line says '$text'; the game shows $tiles tiles and stones"
  fi
}

# log_lines WORD: how many lines of the game's log start with WORD.
log_lines() { awk -v word="$1" '$1 == word { n++ } END { print n + 0 }' "$(game_log)"; }

# log_lines_above WORD N: more than N such lines, for wait_until.
log_lines_above() { (($(log_lines "$1") > $2)); }

# expect_game_did WORD WHAT: the game's log has a WORD line: it did WHAT.
expect_game_did() {
  (($(log_lines "$1") > 0)) || fail "the game never $2: the case tested nothing"
}

# A reshuffle after press 190 of 208, the selection drawn in STYLE: the
# clicks still queued meet the new arrangement and may leave a tile marked
# so (lightened, darkened, inverted, edged in two colours), which a look
# must not take for a kind of its own.
selection_reshuffle_late() {
  local assistant game
  mid_burst_game reshuffle:8 190 --selection "$1" "${@:2}"
  run_ended
  tell_run 0
  expect_board_cleared_and_told "$assistant" "the board reshuffled at press 190, selection $1"
  [[ $(status_value shuffles) -eq 1 ]] || fail "the game counts $(status_value shuffles) shuffles, not 1"
  expect_clean_clicks 0 190
  expect_clicks_complete_the_selection 208
}
case_selection_lighten_reshuffle_late() { selection_reshuffle_late lighten; }
case_selection_darken_reshuffle_late() { selection_reshuffle_late darken --link-line-ms 300 --fade-ms 200; }
case_selection_invert_reshuffle_late() { selection_reshuffle_late invert; }
case_selection_two_colour_reshuffle_late() {
  selection_reshuffle_late two-colour --fade-ms 300 --fade flash
}

# The player selects the last tile by hand, drawn in STYLE, then Home and F2.
selected_by_hand_f2() {
  local assistant game from leaves
  with_tile_selected_at_home --selection "$@"
  timed_f2
  run_ended
  tell_run "$from"
  expect_board_cleared_and_told "$assistant" "F2 with a tile selected by hand, drawn $1"
  expect_clean_clicks "$from"
}
case_selection_invert_by_hand_f2() { selected_by_hand_f2 invert; }
case_selection_two_colour_by_hand_f2() { selected_by_hand_f2 two-colour --link-line-ms 400; }

# A tile selected by hand at Home, the game started with the rest of the
# arguments; then F1 pressed again and again, queued at once, and the board
# left as the plan leaves it, with clean clicks. WHAT names the case.
queued_f1s_with_tile_selected() {
  local what=$1 assistant game from leaves
  with_tile_selected_at_home "${@:2}"
  [[ $(wintool hotkey assistant f1 115) == "posted 115" ]] || fail "could not post F1 to the assistant"
  wait_until 120 status_is tiles "$leaves" || true
  wait_until 60 steady_for downs 2 || fail "clicks still arriving"
  tell_run "$from"
  expect_tiles "$leaves" "F1 again and again $what"
  expect_clean_clicks "$from"
  wait_until 30 status_tells_tiles || expect_status_tells_tiles
}
case_selection_lighten_by_hand_f1() {
  queued_f1s_with_tile_selected "with a tile selected by hand, drawn lightened" \
    --selection lighten --fade-ms 200
}

# The game flashes each removal for 300 ms, the tiles and the empty cells in
# turn, and shows the player's selection with an edge of two colours: no
# flashing tile is pressed again.
case_flash_f1_queued() {
  queued_f1s_with_tile_selected "while each removal flashes" \
    --selection two-colour --fade-ms 300 --fade flash
}

# The game rings a pair by itself once 150 ms pass without a press: while
# each burst's removals are still drawn and the assistant waits to look
# again, and in the slider's pause, set to its longest.
case_hint_ring_in_pause_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --hint-after-ms 150 --link-line-ms 600 --fade-ms 300
  [[ $(wintool slider assistant 50) == *50* ]] || fail "could not move the slider to 50"
  press_home
  [[ $(assistant_status) =~ ^已读取\ 208\ 块 ]] || fail "Home read '$(assistant_status)'"
  local rung_before
  rung_before=$(log_lines hint)
  timed_f2
  run_ended
  tell_run 0
  log "pairs the game rang: $(log_lines hint) ($rung_before before F2)"
  expect_board_cleared_and_told "$assistant" "the board whose game rings a pair after 150 ms"
  expect_clean_clicks 0
  (($(log_lines hint) > rung_before)) || fail "the game rang no pair during the run: the case tested nothing"
}

# F1 each time the game has rung a pair, five times, a fade on: each takes
# exactly one pair, the plan's, whatever the ring is round.
case_hint_ring_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --hint-after-ms 300 --fade-ms 300
  press_home
  local round rung=0 tiles first from
  for round in 1 2 3 4 5; do
    # The ring of the board as F1 $round finds it, 300 ms after the last press.
    wait_until 10 log_lines_above hint "$rung" || fail "the game rang no pair before F1 $round"
    rung=$(log_lines hint)
    tiles=$(status_value tiles)
    first=$(planned_in_force | head -n1)
    from=$(press_count)
    press_handled F1
    wait_until 30 status_is tiles $((tiles - 2)) || fail "F1 $round removed no pair: '$(assistant_status)'"
    steady_for downs 1.5 || fail "clicks still arriving after F1 $round"
    log "F1 $round: '$(assistant_status)'"
    expect_clean_clicks "$from"
    [[ $(($(press_count) - from)) -eq 2 ]] || fail "F1 $round pressed $(($(press_count) - from)) times"
    [[ $(removals | tail -n1) == "$first" ]] || fail "F1 $round removed $(removals | tail -n1), the plan's first pair is $first"
    wait_until 10 status_tells_tiles || expect_status_tells_tiles
  done
}

# The game ignores every press for 3 s from its 40th on: the rest of the
# first burst goes unheard, and the run must see that and clear the board
# once the game takes clicks again.
case_freeze_at_click_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --at-press 40 freeze --freeze-ms 3000
  press_home
  [[ $(assistant_status) =~ ^已读取\ 208\ 块 ]] || fail "Home read '$(assistant_status)'"
  timed_f2
  run_ended
  tell_run 0
  log "presses ignored: $(log_lines ignored)"
  expect_game_did ignored "ignored a press"
  expect_board_cleared_and_told "$assistant" "the game frozen for 3 s at press 40"
  expect_clean_clicks 0
}

# The same with the removals drawn, the freeze 4 s from press 100.
case_freeze_at_click_effects_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --at-press 100 freeze --freeze-ms 4000 --link-line-ms 400 --fade-ms 300
  press_home
  timed_f2
  run_ended
  tell_run 0
  log "presses ignored: $(log_lines ignored)"
  expect_game_did ignored "ignored a press"
  expect_board_cleared_and_told "$assistant" "the game, removals drawn, frozen for 4 s at press 100"
  expect_clean_clicks 0
}

# F1 while the game is frozen for 3 s (another program asked): its clicks go
# unheard and the status line must not claim a pair. F1 once the freeze is
# over removes the plan's first pair.
case_freeze_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --link-line-ms 300
  press_home
  local first
  first=$(planned_in_force | head -n1)
  game_freeze 3000 || fail "could not freeze the game"
  press_handled F1
  wait_until 10 steady_for downs 1 || true
  log "F1 while frozen: '$(assistant_status)'; presses ignored $(log_lines ignored)"
  expect_game_did ignored "ignored a press"
  expect_status_line_true
  wait_until 10 log_lines_above freeze 1 || fail "the freeze did not end"
  # The pair F1 asked for is tried again until the game takes it, and only
  # then said removed.
  wait_until 30 status_is tiles 206 || fail "F1's pair was not removed once the game took clicks again"
  wait_until 10 status_line_is "已消除 1 对，剩 206 块" ||
    fail "after the freeze the status line says '$(assistant_status)'"
  [[ $(removals) == "$first" ]] || fail "removed $(removals), the plan's first pair is $first"
  steady_for downs 1.5 || fail "clicks still arriving after F1's pair"
  local from tiles
  from=$(press_count)
  tiles=$(status_value tiles)
  press_handled F1
  wait_until 30 status_is tiles $((tiles - 2)) || fail "F1 after the freeze removed no pair: '$(assistant_status)'"
  steady_for downs 1.5 || fail "clicks still arriving after F1"
  log "F1 after the freeze: '$(assistant_status)'"
  expect_clean_clicks "$from"
  wait_until 10 status_tells_tiles || expect_status_tells_tiles
}

# Every tile shows one card back for 3 s from press 40 on, clicks still
# playing on the real board: what the assistant sees then is no board it
# may read as one, and the run must clear the board all the same.
case_hidden_faces_at_click_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --at-press 40 hide-faces --hide-ms 3000
  press_home
  [[ $(assistant_status) =~ ^已读取\ 208\ 块 ]] || fail "Home read '$(assistant_status)'"
  timed_f2
  run_ended
  tell_run 0
  expect_game_did hide-faces "hid its faces"
  expect_board_cleared_and_told "$assistant" "the board face down for 3 s from press 40"
  expect_clean_clicks 0
}

# The same with a fade, face down for 4 s from press 150 (the backs fade too).
case_hidden_faces_at_click_effects_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --at-press 150 hide-faces --hide-ms 4000 --fade-ms 300 --link-line-ms 300
  press_home
  timed_f2
  run_ended
  tell_run 0
  expect_game_did hide-faces "hid its faces"
  expect_board_cleared_and_told "$assistant" "the board, removals drawn, face down for 4 s from press 150"
  expect_clean_clicks 0
}

# F1 while the faces are hidden for 4 s (another program asked): whatever it
# does, no click pair lands on two kinds and the status line is true; F1
# once the faces are back removes the plan's first pair of the board then.
case_hidden_faces_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  press_home
  game_hide_faces 4000 || fail "could not hide the game's faces"
  press_handled F1
  wait_until 10 steady_for downs 1 || true
  log "F1 face down: '$(assistant_status)'; game tiles $(status_value tiles)"
  expect_clean_clicks 0
  expect_status_line_true
  wait_until 10 log_lines_above hide-faces 1 || fail "the faces did not come back"
  local from tiles first
  from=$(press_count)
  tiles=$(status_value tiles)
  first=$(planned_in_force | head -n1)
  press_handled F1
  wait_until 30 status_is tiles $((tiles - 2)) || fail "F1 with the faces back removed no pair: '$(assistant_status)'"
  steady_for downs 1.5 || fail "clicks still arriving after F1"
  log "F1 faces back: '$(assistant_status)'"
  expect_clean_clicks "$from"
  [[ $(removals | tail -n1) == "$first" ]] || fail "removed $(removals | tail -n1), the plan's first pair is $first"
  wait_until 10 status_tells_tiles || expect_status_tells_tiles
}

# What the game draws that is not a tile, and tiles that never go.

# expect_pairs_told [FROM]: the status line's pair count is the game's, of
# the removals after its first FROM; a status line that names no pair
# ("无可消除的对", a stop) tells none.
expect_pairs_told() {
  local text told removed
  text=$(assistant_status)
  told=$(sed -n 's/^\(棋盘已变化，已重新读取；\)\?已消除 \([0-9]*\) 对.*/\2/p' <<<"$text")
  removed=$(($(removals | wc -l) - ${1:-0}))
  [[ ${told:-0} == "$removed" ]] || fail "the status line says '$text'; the game removed $removed pairs"
}

# stone_presses: the presses that landed on a stone.
stone_presses() { presses | awk '$2 == 255' | wc -l; }

# expect_stone_presses_at_most PAIRS WHAT: the stones, all of one picture,
# were pressed in PAIRS pairs at most before they were known for a block.
expect_stone_presses_at_most() {
  log "$2: $(stone_presses) presses on stones"
  (($(stone_presses) <= 2 * $1)) || fail "$2: $(stone_presses) presses on stones, over $1 pairs"
}

# The round's end drawn over: a panel over the middle of the board once the
# last pair has gone, until the next round. The run ends on the board it
# cleared and says so.
case_cleared_panel_round_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --cleared-panel round
  press_home
  timed_f2
  run_ended
  tell_run 0
  expect_board_cleared_and_told "$assistant" "the board whose game shows a panel once cleared"
  expect_clean_clicks 0
  expect_pairs_told
  panel_shown || fail "the game showed no panel: the case tested nothing"
}

# F1 pair by pair on a sparse board whose game shows a panel for 3 s once
# cleared, the removals drawn: each F1 takes one pair, and F1 over the
# panel says the board is clear.
case_cleared_panel_f1() {
  local assistant game
  start_assistant assistant
  start_game game 5 sparse game --cleared-panel 3000 --link-line-ms 200 --fade-ms 100
  press_home
  local tiles
  tiles=$(status_value tiles)
  while ((tiles > 0)); do
    press_handled F1
    wait_until 30 status_is tiles $((tiles - 2)) || fail "F1 with $tiles tiles removed no pair: '$(assistant_status)'"
    tiles=$((tiles - 2))
  done
  steady_for downs 1 || fail "clicks still arriving after the last F1"
  wait_until 10 panel_shown || fail "the game showed no panel: the case tested nothing"
  press_handled F1
  wait_until 10 status_tells_tiles || expect_status_tells_tiles
  expect_clean_clicks 0
}

# expect_stones_left STONES WHAT: the game cleared all but its stones, the
# status says so with the game's pair count, no press on an empty cell or
# on two kinds, and the stones pressed in at most the first burst's pairs
# and one pair more.
expect_stones_left() {
  local stones=$1 what=$2
  wait_until 120 run_over "$assistant" || true
  expect_assistant_runs "$assistant" "$what"
  steady_for downs 1.5 || fail "$what: clicks still arriving after the run"
  tell_run 0
  expect_tiles 0 "$what"
  [[ $(assistant_status) =~ ^已消除\ [0-9]+\ 对，剩\ $stones\ 块无法消除$ ]] ||
    fail "$what: the status line says '$(assistant_status)'"
  expect_pairs_told
  expect_clean_clicks 0
  # The first burst is posted before any answer: it may press every stone
  # pair that links in it. After it, one stone pair more at most (two when
  # it pressed none); an odd number of stones, two pairs in all.
  local first after
  first=$(presses | head -n "$BURST_PRESSES" | awk '$2 == 255' | wc -l)
  after=$(presses | tail -n +"$((BURST_PRESSES + 1))" | awk '$2 == 255' | wc -l)
  log "$what: presses on stones: $first in the first burst's, $after after"
  ((after <= (first > 0 ? 2 : 4))) || fail "$what: $after presses on stones after the first burst"
  ((stones % 2 == 0 || first + after <= 4)) || fail "$what: $((first + after)) presses on stones"
}

# Stones that never go, an even number: F2 clears the board around them,
# learns them for blocks, and says what is left.
case_stones_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --stones 6
  press_home
  timed_f2
  expect_stones_left 6 "the board with 6 stones"
}

# An odd number of stones on a sparse board, the removals drawn.
case_stones_odd_f2() {
  local assistant game
  start_assistant assistant
  start_game game 3 sparse game --stones 7 --link-line-ms 300 --fade-ms 150
  press_home
  timed_f2
  expect_stones_left 7 "the sparse board with 7 stones"
}

# Another program's window over a corner of the board for 3 s, mid-run
# (under Wine the capture shows black there): cleared, and the pairs that
# went while their cells were unseen are counted.
case_popup_mid_run_f2() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --popup-at-press 40 --popup-ms 3000
  press_home
  timed_f2
  run_ended
  tell_run 0
  expect_board_cleared_and_told "$assistant" "the board with a notification over its corner"
  expect_clean_clicks 0
  expect_pairs_told
  grep -q '^popup [0-9]' "$(game_log)" || fail "the game showed no popup: the case tested nothing"
}

# F1 pressed one at a time, each once the last has ended, on the game
# drawing over its board or holding tiles that never go.

# The assistant's run log, its older file first (it writes what it logged
# once a second).
assistant_log() {
  local folder
  folder=$(dirname "$(assistant_settings_file)")
  cat "$folder/marlovex.log.1" "$folder/marlovex.log" 2>/dev/null || true
}

# The time, in the run log's clock, of the last F1 it logged (0: none).
last_f1_logged() { assistant_log | awk '$2 == "key" && $3 == "one-pair" { t = $1 } END { print t + 0 }'; }

# f1_ended AFTER: the run log has an F1 after time AFTER and the end of its
# run. The status line cannot tell: F1 writes it again as it was, and names
# its pair only once a look has seen it go.
f1_ended() {
  assistant_log | awk -v after="$1" '$2 == "key" && $1 > after { key = 1; ended = 0 }
                                     $2 == "run-end" && key { ended = 1 }
                                     END { exit !ended }'
}

# f1_once WHAT: F1, back once its run has ended and the game has had its
# clicks, F1_REMOVED set to the pairs the game removed for it: one at most,
# the pairs the status line names, and what it says of the tiles true.
f1_once() {
  local what=$1 before after
  before=$(removals | wc -l)
  after=$(last_f1_logged)
  press_handled F1
  wait_until 30 f1_ended "$after" || fail "$what: F1's run did not end: '$(assistant_status)'"
  # Its clicks were handled before a look saw them answered.
  wait_until 20 steady_for downs 0.5 || fail "$what: clicks still arriving after F1"
  F1_REMOVED=$(($(removals | wc -l) - before))
  log "$what: '$(assistant_status)'; the game removed $F1_REMOVED, shows $(status_value tiles) tiles"
  ((F1_REMOVED <= 1)) || fail "$what: one F1 removed $F1_REMOVED pairs"
  expect_status_line_true
  expect_pairs_told "$before"
}

# f1_times COUNT WHAT: F1 COUNT times, one at a time.
f1_times() {
  local n
  for ((n = 1; n <= $1; n++)); do f1_once "$2, F1 $n"; done
}

# f1_until_cleared MOST WHAT: F1 after F1 until the game has no tile left
# that can go, MOST at most, then one more, which removes nothing.
f1_until_cleared() {
  local most=$1 what=$2 n=0
  while (($(status_value tiles) > 0)); do
    ((++n <= most)) || fail "$what: $most F1s leave $(status_value tiles) tiles"
    f1_once "$what, F1 $n"
  done
  f1_once "$what, F1 over the cleared board"
  ((F1_REMOVED == 0)) || fail "$what: F1 over the cleared board removed a pair"
}

# The press pairs F1 spends on a kind the game refuses before it is known
# for a block: its pair, pressed again for 4 s as for a game that pauses,
# and once more after another kind's was taken.
F1_STONE_PAIRS=4

# expect_f1_stones_left STONES WHAT: F1 by F1 the board was cleared around
# its stones, and the last F1 says they are left.
expect_f1_stones_left() {
  local stones=$1 what=$2
  expect_assistant_runs "$assistant" "$what"
  tell_run 0
  [[ $(assistant_status) =~ 剩\ $stones\ 块 ]] || fail "$what: the status line says '$(assistant_status)'"
  expect_clean_clicks 0
  expect_stone_presses_at_most "$F1_STONE_PAIRS" "$what"
}

# Stones, an even number: F1 after F1 clears the board around them.
case_stones_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 sparse game --stones 6
  press_home
  f1_until_cleared 60 "the sparse board with 6 stones"
  expect_f1_stones_left 6 "the sparse board with 6 stones"
}

# An odd number of stones, the removals drawn.
case_stones_odd_f1() {
  local assistant game
  start_assistant assistant
  start_game game 3 sparse game --stones 7 --link-line-ms 300 --fade-ms 150
  press_home
  f1_until_cleared 60 "the sparse board with 7 stones"
  expect_f1_stones_left 7 "the sparse board with 7 stones"
}

# Another program's window over the corner of the board the first pairs
# lie in (the top right of seed 7's), from F1's second press on for 5 s:
# the first pair goes under it, unseen, and so do the next; each is told
# as the game removed it, and F1 goes on once the window is gone.
case_popup_f1() {
  local assistant game
  start_assistant assistant
  start_game game 7 full game --popup-at-press 2 --popup-ms 5000 --popup-corner top-right
  press_home
  f1_times 8 "the board with a notification over its corner"
  [[ $(removals | wc -l) -eq 8 ]] || fail "8 F1s removed $(removals | wc -l) pairs"
  grep -q '^popup [0-9]' "$(game_log)" || fail "the game showed no popup: the case tested nothing"
  tell_run 0
  expect_clean_clicks 0
}

# The busy game of SEED on a sparse board, F1 pressed COUNT times (15
# unless told), one at a time: each F1's run ends, takes one pair at most and tells it and the
# tiles truly, and no press pair lands on a blank cell or on two kinds,
# reshuffles included: between two F1s nothing is in flight, and the game
# takes the two presses of a pair, posted together, before a timer's
# message, so no reshuffle meets a pair posted before it.
case_chaos_f1() {
  local seed=${1:?usage: e2e.sh chaos_f1 SEED [COUNT]} count=${2:-15} assistant game
  start_assistant assistant
  start_busy_game "$seed" sparse
  press_home
  f1_times "$count" "the busy game of seed $seed"
  (($(removals | wc -l) > 0)) || fail "$count F1s on the busy game removed no pair"
  expect_assistant_runs "$assistant" "the busy game of seed $seed"
  tell_run 0
  log "chaos seed $seed: $(chaos_lines | wc -l) events, $(log_lines shuffle) reshuffles"
  expect_clean_clicks 0
}

# A busy game: drawing over the board at random, now and then a freeze,
# hidden faces, a reshuffle, a hint ring or a selection drawn another way,
# for SEED, with real icon art (a set of its own per seed) and the game's
# effects on for odd seeds: the board cleared, every press on one kind's
# two tiles, the status true, and the run ended.
case_chaos() {
  local seed=${1:?usage: e2e.sh chaos SEED} assistant game
  start_assistant assistant
  # A game that plays a press every 8 ms, so that the run lasts long enough
  # for the drawing to meet it.
  start_busy_game "$seed" full --press-delay-ms 8
  press_home
  timed_f2
  run_ended
  tell_run 0
  log "chaos seed $seed: $(chaos_lines | wc -l) events"
  expect_board_cleared_and_told "$assistant" "the busy game of seed $seed"
  expect_clean_clicks_but_burst_at_reshuffle
  expect_pairs_told
}

# start_busy_game SEED LAYOUT [OPTION...]: the busy game of SEED on LAYOUT,
# with real icon art (a set of its own per seed) and the game's effects on
# for odd seeds, and the further options.
start_busy_game() {
  local seed=$1 arts=(emoji tango oxygen) effects=()
  ((seed % 2 == 0)) || effects=(--link-line-ms 300 --fade-ms 150)
  start_game game "$seed" "$2" game --art "${arts[seed % 3]}" --picture-set 36 --chaos "$seed" \
    "${effects[@]}" "${@:3}"
}

# Every press pair on one kind's two tiles, but for the burst already
# posted when the game reshuffled (at most a burst's presses after each
# reshuffle): the old board's clicks may meet the new board before the
# assistant can know.
expect_clean_clicks_but_burst_at_reshuffle() {
  awk -v burst="$BURST_PRESSES" '
    $1 == "shuffle" { exempt = burst }
    $1 == "press" {
      kind = ($2 == "none" ? 0 : $4)
      if (++n % 2 == 1) { first = $2; first_kind = kind; first_exempt = exempt > 0 }
      else if (!first_exempt) {
        if (kind == 0 || first_kind == 0) print "on no tile: " first " / " $2
        else if (kind != first_kind) print "two kinds: " first " " first_kind " / " $2 " " kind
      }
      if (exempt > 0) exempt--
    }' "$(game_log)" >"$E2E_WORK/bad-clicks.txt"
  [[ ! -s $E2E_WORK/bad-clicks.txt ]] || fail "clicks gone wrong: $(head -n5 "$E2E_WORK/bad-clicks.txt")"
}

name=${1:?usage: e2e.sh CASE [ARG...]}
"case_$name" "${@:2}"
expect_kept_within_bounds
echo "PASS: $name ${*:2}"
