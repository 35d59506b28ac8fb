#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's window closed while a synchronous sound holds the game, both
# ways a player closes it: the window manager's close (Alt+F4, which asks
# the game to close the window) and the window destroyed from outside
# (xdotool windowclose). The sound's wait ends at once, as a quit signal
# ends it; the screen closes as its close box closes it, no other screen
# shows and no later sound of the turn or the fight plays; the emptied title
# comes back, and its close ends the game with exit 0, nothing saved.
# The sounds that hold a square turn and a fight are ten seconds of silence.
#
# usage: closing.sh <program folder> <game folder>
set -u
e2e_name=closing
. "$(dirname "$0")/common.sh"

readonly sound_seconds=10
# Well short of one sound, whatever the machine's load: a wait that runs on
# for the sound takes ten seconds and more.
readonly back_within_ms=5000

start_xvfb
start_wm
start_watch
export SDL_AUDIODRIVER=dummy

start_game() {
  next_step "the start of the game"
  "${as_player[@]}" "$folder/bin/varkoth" >"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
  title_id=$screen_id
}

# A saved game whose castle is square 1, for the fights.
new_session_folder 0
castle_save="$work/castle"
start_game
start_a_new_game "Bran"
save_from_the_camp
move_castle "$XDG_DATA_HOME/varkoth/varkoth.sav" 1
mv "$XDG_DATA_HOME/varkoth" "$castle_save"

# Board page 1 held by square 1's sound.
during_square() {
  start_a_new_game "Bran"
  probe "$screen_id" "$(region $(cell 1) 10)"
  click $(cell 1)
  await_bright_paint "$screen_id" "$mark_line" 0.02 "square 1's picture" >/dev/null || die "square 1's picture never showed"
  probe "$screen_id"
}
# The castle's fight held by its blows.
during_fight() {
  click $TITLE_LOAD
  expect_next "$CAPTION_PAGE1"
  click $(cell 1)
  expect_next "$CAPTION_CASTLE"
  click $PRESENTATION_START
  expect_next "$CAPTION_FIGHT"
  click $FIGHT_BUTTON
  await_plate_paint "$mark_line" "the click did not hide the fight's button" >/dev/null || exit 1
}

close_window() {
  case "$1" in
    wm)
      # The window manager closes the window with the focus.
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$(( screen_id ))" ] || die "the game's window has not the focus"
      xdotool key alt+F4 ;;
    destroyed) xdotool windowclose "$screen_id" ;;
  esac
}

session=0
for case in "square wm" "square destroyed" "fight wm" "fight destroyed"; do
  read -r moment how <<<"$case"
  what="$how during the $moment's sound"
  session=$((session + 1))
  new_session_folder "$session"
  if [ "$moment" = square ]; then
    for cue in "${RARITY_CUES[@]}"; do silence "$folder/share/varkoth/$cue" "$sound_seconds"; done
  else
    for cue in "${ATTACK_CUES[@]}" cmlsnd.wav; do silence "$folder/share/varkoth/$cue" "$sound_seconds"; done
    mkdir -p "$XDG_DATA_HOME" && cp -r "$castle_save" "$XDG_DATA_HOME/varkoth"
  fi
  start_game
  "during_$moment"
  alive || die "$what: the game ended before the close"
  next_step "the close"
  started=$(now_ms)
  close_window "$how"
  await_log "^map $title_id\$" "$mark_line" "the title back" >/dev/null || die "$what: the title never came back"
  back_ms=$(( $(now_ms) - started ))
  [ "$back_ms" -le "$back_within_ms" ] || fail "$what: the title came back after $back_ms ms"
  # The turn or the fight went on without showing another screen.
  shown=$(screens_after "$mark_line" | cut -f3 | paste -sd '|')
  [ -z "$shown" ] || fail "$what: [$shown] showed after the close"
  alive || die "$what: the game ended with the close of its window"
  log "$what: the title back after $back_ms ms"

  next_step "the title's close"
  xdotool windowclose "$title_id"
  await_end $(( wait_seconds * 1000 )) "$(now_ms)" || die "$what: the game did not end with its title's close"
  [ "$end_rc" -eq 0 ] || fail "$what: the game exited with $end_rc"
  [ "$moment" = square ] && [ -e "$XDG_DATA_HOME/varkoth/varkoth.sav" ] && fail "$what: the close saved the game"
done

[ "$failures" -eq 0 ] || exit 1
log "done"
