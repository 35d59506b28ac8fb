#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the real game ends from outside:
#   - with no display it says so in one line and exits with 1;
#   - SIGTERM, SIGINT and SIGHUP end it as closing its windows does: exit 0,
#     nothing saved, also while a synchronous sound holds the event loop.
# The rarity sounds are replaced by ten seconds of silence, so a square turn
# waits long enough to be caught in the middle.
#
# usage: signals.sh <program folder> <game folder>
set -u
e2e_name=signals
. "$(dirname "$0")/common.sh"

readonly sound_seconds=10

# ---- no display ----------------------------------------------------------------
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" timeout 60 "${as_player[@]}" "$programs/varkoth" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "with no display the game exited with $rc instead of 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "with no display the game printed $(wc -l <"$work/err") lines: $(cat "$work/err")"
[ -s "$work/out" ] && fail "with no display the game printed to its output: $(cat "$work/out")"
log "no display: exit $rc, \"$(cat "$work/err")\""

# ---- the X server and a game folder with long rarity sounds --------------------
start_xvfb
start_watch
export HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
copy_game "$work"
for cue in "${RARITY_CUES[@]}"; do silence "$work/share/varkoth/$cue" "$sound_seconds"; done

# Background jobs of a script ignore SIGINT unless they run under job control.
set -m

start_game() {
  next_step "the start of the game"
  "${as_player[@]}" "$work/bin/varkoth" >>"$work/game.log" 2>&1 &
  pid=$!
  await_screen "the title"
  [ "$screen_caption" = "$CAPTION_TITLE" ] || die "\"$screen_caption\" came where the title was due"
}

# Sends the signal and expects a clean exit within `$2` seconds.
expect_clean_end() {
  local signal="$1" within="$2" what="$3" started
  started=$(now_ms)
  kill -"$signal" "$pid"
  await_end $(( within * 1000 )) "$started" || { fail "SIG$signal $what: the game did not end within $within s"; return; }
  [ "$end_rc" -eq 0 ] || fail "SIG$signal $what: the game exited with $end_rc"
  log "SIG$signal $what: exit $end_rc after $end_ms ms"
}

# From the title to the first square turn; leaves board page 1 waiting on
# the square's synchronous sound, and `shown_line` at the paint of its
# picture, as the sound begins.
explore_a_square() {
  next_step "Start a New Game"
  click_in "$screen_id" $TITLE_START
  await_screen "the name entry"
  next_step "a click in the name box"
  click_in "$screen_id" $NAME_BOX
  xdotool type --delay 20 "Bran"
  xdotool key Return
  await_screen "board page 1"
  [ "$screen_caption" = "$CAPTION_PAGE1" ] || die "\"$screen_caption\" came where board page 1 was due"
  probe "$screen_id" "$(region $(cell 1) 10)"
  next_step "a click on square 1"
  click_in "$screen_id" $(cell 1)
  shown_line=$(await_bright_paint "$screen_id" "$mark_line" 0.02 "square 1's picture") \
    || die "square 1's picture never showed"
}

for signal in TERM INT HUP; do
  start_game
  expect_clean_end "$signal" 30 "at the title"
done

# The turn holds the game for the sound's length, on the server's clock:
# proof that the click lands and the wait is real.
start_game
explore_a_square
await_screen "the screen after the square turn"
held=$(( $(server_ms_between "$shown_line" "$screen_line") / 1000 ))
[ "$held" -ge $(( sound_seconds - 1 )) ] || fail "the square turn took $held s, not the sound's $sound_seconds s"
log "a square turn waits $held s on its sound"
expect_clean_end TERM 30 "after the turn"

# The same turn again, ended in the middle of its sound: the game ends well
# before the sound would have.
start_game
explore_a_square
alive || die "the game ended before the signal"
expect_clean_end TERM $(( sound_seconds - 3 )) "during a synchronous sound"

[ -e "$HOME/.local/share/varkoth/varkoth.sav" ] && fail "a signal saved the game"
[ "$failures" -eq 0 ] || exit 1
log "done"
