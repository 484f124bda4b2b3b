#!/usr/bin/env bash
# End-to-end tests: the assistant against the practice game under Wine, the
# whole chain from a hotkey press to the game's own board.
# Usage: e2e.sh CASE   (see the cases below)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

xdotool mousemove 0 0  # keep the real pointer off every window under test

# The pairs marlovex-cli predicts for a picture of the game window, as
# "c1,r1 c2,r2" lines.
predicted_pairs() {
  wintool capture game "$(winepath -w "$E2E_WORK/game.bmp")" || fail "could not capture the game"
  wine "$CLI_EXE" solve "$(winepath -w "$E2E_WORK/game.bmp")" 2>&1 | tr -d '\r' |
    grep -v '^remaining' || true
}

message_gone() { ! wintool find message; }
exited() { ! alive "$1"; }

# Home, then a moment for the capture to finish before the next key.
press_home() {
  press Home
  sleep 1
}

case_home_f2_clears_full_board() {
  local assistant game
  start_assistant assistant
  start_game game 7 full
  predicted_pairs >"$E2E_WORK/predicted.txt"
  [[ $(wc -l <"$E2E_WORK/predicted.txt") -eq 104 ]] || fail "marlovex-cli predicts no full clear"

  press_home
  press F2
  wait_until 60 status_is tiles 0 || fail "board not cleared: $(status_value tiles) tiles left"
  steady_for downs 1 || fail "clicks still arriving after the board was cleared"

  removals >"$E2E_WORK/removed.txt"
  diff -u "$E2E_WORK/predicted.txt" "$E2E_WORK/removed.txt" || fail "the game's removals differ from the prediction"
  # Exactly two clicks per pair. Presses and releases only: Wine may send the
  # window a stray move of the real pointer when its server starts.
  [[ $(status_value downs) -eq 208 && $(status_value ups) -eq 208 ]] ||
    fail "expected 208 presses and releases, got $(status_value downs) and $(status_value ups)"
  alive "$assistant" || fail "the assistant exited"
}

case_home_f1_removes_one_pair() {
  local assistant game
  start_assistant assistant
  start_game game 11 full
  predicted_pairs >"$E2E_WORK/predicted.txt"
  press_home
  press F1
  wait_until 30 status_is tiles 206 || fail "no pair removed"
  steady_for downs 1.5 || fail "clicks still arriving after F1"
  [[ $(status_value tiles) -eq 206 ]] || fail "more than one pair removed"
  [[ $(status_value downs) -eq 2 && $(status_value ups) -eq 2 ]] ||
    fail "expected 2 presses and releases, got $(status_value downs) and $(status_value ups)"
  [[ $(removals) == "$(head -n1 "$E2E_WORK/predicted.txt")" ]] || fail "removed $(removals), predicted $(head -n1 "$E2E_WORK/predicted.txt")"
}

case_keys_before_home_click_nothing() {
  local assistant game
  start_assistant assistant
  start_game game 3 full
  press F1
  press F2
  sleep 2
  [[ $(status_value downs) -eq 0 && $(status_value ups) -eq 0 ]] ||
    fail "the game received $(status_value downs) presses and $(status_value ups) releases"
  [[ $(status_value tiles) -eq 208 ]] || fail "tiles were removed"
  alive "$assistant" || fail "the assistant exited"

  # The keys did arrive: the same session plays once the board is read.
  press_home
  press F1
  wait_until 30 status_is tiles 206 || fail "hotkeys do not reach the assistant"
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
  sleep 2
  alive "$assistant" || fail "the assistant exited with its game"

  # Still responsive: a new game is found and played.
  start_game game2 9 full game2
  press_home
  press F1
  wait_until 30 status_is tiles 206 game2 || fail "the assistant no longer responds"
}

case_second_assistant_reports_hotkey_failure() {
  local first second game
  start_assistant first
  start_wine second "$MARLOVEX_EXE"
  wait_until 60 wintool find message || fail "the second assistant showed no message"
  local text
  text=$(wintool text message)
  [[ $text == "注册热键失败,请联系管理员!" ]] || fail "unexpected message text: $text"
  wintool close message
  wait_until 20 message_gone || fail "the message box did not close"
  alive "$second" || fail "the second assistant exited after its message"
  stop_process "$second"

  start_game game 13 full
  press_home
  press F1
  wait_until 30 status_is tiles 206 || fail "the first assistant stopped working"
}

name=${1:?usage: e2e.sh CASE}
"case_$name"
echo "PASS: $name"
