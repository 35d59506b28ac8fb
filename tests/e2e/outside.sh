#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows closed from outside at the moments they are kept off
# the screen or handed over, each then ended in a way a player ends a game:
#   - the emptied title, kept off the screen behind the game's window, after
#     "Start a New Game" and after "Load a Saved Game";
#   - the title as the click on "Start a New Game" hands it over to the
#     game's window, before that window's first frame;
#   - the game's window as the click on "Camp" hands board page 1 over to
#     the camp: the emptied title comes back;
#   - the emptied title while a square's sound holds the turn, which goes
#     on to its next screen: the close of a window kept off the screen is
#     no close of the game's.
# Closed from outside is destroyed (xdotool windowclose) or asked to close
# as a taskbar asks (WM_DELETE_WINDOW). The game plays on as it would have,
# and ends by SIGTERM, "Save And Exit Game" or the close box of the window
# left: exit 0, nothing in its output from the sanitizers, and a game saved
# whole: the next game loads it.
#
# usage: outside.sh <program folder> <game folder>
set -u
e2e_name=outside
. "$(dirname "$0")/common.sh"

start_xvfb
# The window manager is held (SIGSTOP) below. In a process group of its
# own, it is never sent the hang-up that the stopped members of a group
# left without a parent are sent, as the script's own group is where it
# runs in the background of a shell that has ended.
set -m
start_wm
set +m
# One held when the script ends goes on, to end.
trap 'kill -CONT "$wm" 2>/dev/null; cleanup' EXIT
start_watch
export SDL_AUDIODRIVER=dummy

# what is closed, at which moment; how; how the game then ends.
readonly cases=(
  "kept-after-start destroyed save"
  "kept-after-start deleted signal"
  "kept-after-start destroyed closebox"
  "handed-over-at-start destroyed save"
  "handed-over-at-start deleted signal"
  "handed-over-at-start destroyed closebox"
  "kept-after-load deleted save"
  "kept-after-load destroyed signal"
  "kept-after-load deleted closebox"
  "game-window-at-camp destroyed signal"
  "game-window-at-camp destroyed closebox"
  "kept-during-sound destroyed save"
  "kept-during-sound deleted signal"
)
# A game whose square sounds hold a turn long enough to close a window
# during one.
readonly sound_seconds=4
held="$work/held"
copy_game "$held"
for cue in "${RARITY_CUES[@]}"; do silence "$held/share/varkoth/$cue" "$sound_seconds"; done

# The player's folder of the last game saved, for the games that load one.
saved=""

close_from_outside() {
  case "$2" in
    destroyed) xdotool windowclose "$1" ;;
    deleted) "$programs/varkoth_wmclose" --id "$1" || die "could not ask window $1 to close" ;;
  esac
}

# The title kept off the screen behind the game's window.
await_title_off() {
  await_log "^unmap $title_id\$" "$mark_line" "the title off the screen" >/dev/null || die "$what: the title stayed on the screen"
}
await_title_gone() {
  await_log "^gone $title_id\$" "$mark_line" "the end of the title" >/dev/null || die "$what: the title's window never went"
}
# A turn's worth of hand-overs in the game's window, with no title behind.
play_on() {
  click $PAGE1_TO_PAGE2
  expect_next "$CAPTION_PAGE2"
  click $PAGE2_TO_PAGE1
  expect_next "$CAPTION_PAGE1"
}

# The saved game holds the lord and the whole kingdom, and is offered.
check_saved() {
  local player="$XDG_DATA_HOME/varkoth" squares
  [ "$(grep -o '"LordName":"[^"]*"' "$player/varkoth.sav")" = '"LordName":"Bran"' ] \
    || { fail "$what: the saved game holds no lord Bran"; return; }
  squares=$(grep -o '"SquareTerrain":\[[^]]*\]' "$player/varkoth.sav" | tr -cd , | wc -c)
  [ "$squares" -eq 59 ] || { fail "$what: the saved game holds $((squares + 1)) squares"; return; }
  [ "$(head -c 1 "$player/svi.vrk")" != 0 ] || { fail "$what: svi.vrk offers no saved game"; return; }
  saved="$work/saved"
  rm -rf "$saved" && cp -r "$player" "$saved"
}

n=0
for case in "${cases[@]}"; do
  read -r moment how ending <<<"$case"
  what="$how at $moment, ended by $ending"
  n=$((n + 1))
  export XDG_DATA_HOME="$work/player$n"
  mkdir -p "$XDG_DATA_HOME"
  game="$programs/varkoth"
  case "$moment" in *-load|game-window-*|*-sound)
    [ -n "$saved" ] || die "$what: no game was saved to load"
    cp -r "$saved" "$XDG_DATA_HOME/varkoth" ;;
  esac
  if [ "$moment" = kept-during-sound ]; then
    game="$held/bin/varkoth"
    # The squares explored are no castle's final combat.
    move_castle "$XDG_DATA_HOME/varkoth/varkoth.sav" 60
  fi

  next_step "the start of the game"
  "${as_player[@]}" "$game" >"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
  title_id=$screen_id
  window_left=""

  case "$moment" in
    kept-after-start)
      click $TITLE_START
      expect_next "$CAPTION_NAME"
      await_title_off
      next_step "the title's close"
      close_from_outside "$title_id" "$how"
      await_title_gone
      name_the_lord Bran
      play_on ;;
    handed-over-at-start)
      # The press goes to the game through the window manager's grab, the
      # release straight: the window manager held from between the two,
      # the game's window waits for its map, and the title is closed
      # before that window's first frame.
      next_step "a click on \"$screen_caption\" at $TITLE_START"
      read -r left top width height <<<"$TITLE_START"
      xdotool mousemove --window "$title_id" $(( (left + width / 2) / 15 )) $(( (top + height / 2) / 15 )) mousedown 1
      wm_settle
      kill -STOP "$wm"
      xdotool mouseup 1
      game_id=$(await_log "^window 0x[0-9a-f]* $pid\$" "$mark_line" "the game's window") || die "$what: no game's window"
      game_id=$(sed -n "${game_id}p" "$work/watch.log" | cut -d' ' -f2)
      close_from_outside "$title_id" "$how"
      await_title_gone
      # The first answer comes once the game has taken in the close, the
      # second once what that queued has run.
      settle "$game_id" && settle "$game_id" || die "$what: no answer from the game"
      kill -CONT "$wm"
      expect_next "$CAPTION_NAME"
      name_the_lord Bran
      play_on ;;
    kept-after-load)
      click $TITLE_LOAD
      expect_next "$CAPTION_PAGE1"
      await_title_off
      next_step "the title's close"
      close_from_outside "$title_id" "$how"
      await_title_gone
      play_on ;;
    game-window-at-camp)
      click $TITLE_LOAD
      expect_next "$CAPTION_PAGE1"
      await_title_off
      game_id=$screen_id
      # Whether the camp paints before the close is the machine's to say.
      next_step ""
      click_in "$game_id" $PAGE1_CAMP
      close_from_outside "$game_id" "$how"
      await_log "^map $title_id\$" "$mark_line" "the title back" >/dev/null || die "$what: the title never came back"
      settle "$title_id" || die "$what: no answer from the title"
      window_left=$title_id ;;
    kept-during-sound)
      click $TITLE_LOAD
      expect_next "$CAPTION_PAGE1"
      await_title_off
      # The first square of board page 1 that the saved game holds unexplored.
      square=1
      while saved_squares "$XDG_DATA_HOME/varkoth/varkoth.sav" | grep -qx "$square"; do square=$((square + 1)); done
      probe "$screen_id" "$(region $(cell "$square") 10)"
      click $(cell "$square")
      await_bright_paint "$screen_id" "$mark_line" 0.02 "square $square's picture" >/dev/null || die "$what: square $square's picture never showed"
      probe "$screen_id"
      close_from_outside "$title_id" "$how"
      # The close is on the server once this mark is: the turn's next
      # screen after it came after the close.
      place_mark
      # The game's first turn is calm: board page 1, or the recruiting
      # screen after a Castle of Souls.
      expect_next "$CAPTION_PAGE1" "$CAPTION_RECRUIT"
      [ "$screen_line" -gt "$placed_line" ] || die "$what: the turn was over before the close: the test cannot tell"
      await_title_gone
      if [ "$screen_caption" = "$CAPTION_RECRUIT" ]; then
        click $RECRUIT_EXIT
        expect_next "$CAPTION_PAGE1"
      fi ;;
  esac
  alive || die "$what: the game ended before it was ended"
  [ -n "$window_left" ] || window_left=$screen_id

  case "$ending" in
    signal)
      next_step ""
      kill -TERM "$pid" ;;
    save)
      click $PAGE1_CAMP
      expect_next "$CAPTION_CAMP"
      click $CAMP_SAVE ;;
    closebox)
      next_step ""
      close_from_outside "$window_left" deleted ;;
  esac
  await_end $(( wait_seconds * 1000 )) "$(now_ms)" || die "$what: the game did not end"
  [ "$end_rc" -eq 0 ] || fail "$what: the game exited with $end_rc"
  reports=$(sanitizer_reports "$work/game.log")
  [ -z "$reports" ] || fail "$what: $(printf '%s' "$reports" | paste -sd '|')"
  [ "$ending" = save ] && check_saved
  log "$what: exit $end_rc"
done

[ "$failures" -eq 0 ] || exit 1
log "done"
