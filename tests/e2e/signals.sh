#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the real game ends from outside:
#   - with no display it says so in one line and exits with 1;
#   - SIGTERM, SIGINT and SIGHUP end it as closing its windows does: exit 0,
#     nothing saved, also while a synchronous sound holds the event loop.
# The rarity sounds are replaced by six seconds of silence, so a square turn
# waits long enough to be caught in the middle.
#
# usage: signals.sh <varkoth binary> <varkoth_repaints> <game folder>
set -u
game_binary="$1"; repaints="$2"; game_data="$3"

readonly sound_seconds=6
pid=""
xvfb=""
failures=0
work=$(mktemp -d)
e2e_name=signals

. "$(dirname "$0")/common.sh"
cleanup() {
  stop_watch
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# ---- no display ----------------------------------------------------------------
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" timeout 20 "$game_binary" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "with no display the game exited with $rc instead of 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "with no display the game printed $(wc -l <"$work/err") lines: $(cat "$work/err")"
[ -s "$work/out" ] && fail "with no display the game printed to its output: $(cat "$work/out")"
log "no display: exit $rc, \"$(cat "$work/err")\""

# ---- the X server and a game folder with long rarity sounds --------------------
start_xvfb
export HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$work/bin" "$work/share"
cp "$game_binary" "$work/bin/varkoth"
cp -r "$(dirname "$game_binary")/../lib" "$work/" # the sound module
cp -r "$game_data" "$work/share/varkoth"

le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
silence() { # mono, 16 bits, 22.05 kHz, as the game's own cues
  local bytes=$(( 22050 * 2 * sound_seconds ))
  { printf 'RIFF'; le32 $(( 36 + bytes )); printf 'WAVEfmt '; le32 16
    printf '\x01\x00\x01\x00'; le32 22050; le32 44100; printf '\x02\x00\x10\x00'
    printf 'data'; le32 "$bytes"; head -c "$bytes" /dev/zero; } >"$1"
}
for cue in cmlsnd.wav unclsnd.wav rarelsnd.wav fndcas.wav; do
  silence "$work/share/varkoth/$cue"
done

# Background jobs of a script ignore SIGINT unless they run under job control.
set -m

start_game() {
  "$work/bin/varkoth" >>"$work/game.log" 2>&1 &
  pid=$!
  title=""
  title=$(await_window "$CAPTION_TITLE") || die "no title window appeared"
}


# Sends the signal and expects a clean exit within `$2` seconds.
expect_clean_end() {
  local signal="$1" within="$2" what="$3" started=$SECONDS rc
  kill -"$signal" "$pid"
  for _ in $(seq 1 $(( within * 10 ))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "SIG$signal $what: the game did not end within $within s"
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; pid=""
    return
  fi
  wait "$pid"; rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "SIG$signal $what: the game exited with $rc"
  log "SIG$signal $what: exit $rc after $(( SECONDS - started )) s"
}

# From the title to the first square turn; leaves board page 1 waiting on
# the square's synchronous sound.
explore_a_square() {
  click_in "$title" $TITLE_START
  local names; names=$(await_window "$CAPTION_NAME") || die "no name entry"
  click_in "$names" $NAME_BOX
  xdotool type --delay 20 "Bran"
  xdotool key Return
  page=$(await_window "$CAPTION_PAGE1") || die "no board page 1"
  sleep 0.5
  watch_for_screen "$page"
  click_in "$page" $(cell 1)
  clicked=$SECONDS
}

for signal in TERM INT HUP; do
  start_game
  expect_clean_end "$signal" 5 "at the title"
done

# The turn holds the game for the sound's length: proof that the click lands
# and the wait is real.
start_game
explore_a_square
await_screen || die "nothing followed the square turn"
held=$(( SECONDS - clicked ))
[ "$held" -ge $(( sound_seconds - 2 )) ] || fail "the square turn took $held s, not the sound's $sound_seconds s"
log "a square turn waits $held s on its sound"
expect_clean_end TERM 5 "after the turn"

# The same turn again, ended in the middle of its sound.
start_game
explore_a_square
sleep 1
kill -0 "$pid" 2>/dev/null || die "the game ended before the signal"
expect_clean_end TERM 2 "during a synchronous sound"

[ -e "$HOME/.local/share/varkoth/varkoth.sav" ] && fail "a signal saved the game"
[ "$failures" -eq 0 ] || exit 1
log "done"
