#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One click is one action: clicks made while the game is busy with a
# square's sound or a hand-over are dropped, never handed to the screen that
# comes next. On the real binary under a window manager:
#   - a double-click on a square of each page plays one turn;
#   - a second square clicked while a square's sound plays is not explored;
#   - "Camp" clicked while a square's sound plays does not open the camp.
# The saved game then holds exactly the squares the script explored, and the
# screens shown are exactly the ones the script's own clicks called for.
# The turns are played on a game saved as it began, loaded from the title.
# The rarity sounds are replaced by four seconds of silence, so a click
# made once a square's picture shows is surely made during its sound.
#
# With "silent", the game has no sound device: nothing holds a turn, which
# is over long before the double-click's second press, and that press must
# still not act on the page the first one opened. Each page gets two
# double-clicks then.
#
# usage: stray.sh <program folder> <game folder> [silent]
set -u
e2e_name=stray
. "$(dirname "$0")/common.sh"

readonly sound_seconds=4
silent=0
[ "${3:-}" = silent ] && { silent=1; e2e_name=stray-silent; }

start_xvfb
start_wm
start_watch
if [ "$silent" = 1 ]; then
  export SDL_AUDIODRIVER=nosuchdriver
  pages=(2 3 1 2 3 1)
else
  export SDL_AUDIODRIVER=dummy
  pages=(2 3 1)
fi

declare -A explored=()

# A double-click in a control of the screen in front.
double_click() {
  next_step "a double-click on \"$screen_caption\" at $*"
  xdotool mousemove --window "$screen_id" $(( ($1 + $3 / 2) / 15 )) $(( ($2 + $4 / 2) / 15 )) click --repeat 2 --delay 120 1
}
go_to_page() {
  local from; from=$(page_of_caption "$screen_caption")
  [ "$from" = "$1" ] && return 0
  click $(page_button "$from" "$1")
  expect_next "$(page_caption "$1")"
}
unexplored_on_page() {
  local p
  for p in $(seq 1 20); do
    [ -z "${explored[$(( 20 * ($1 - 1) + p ))]:-}" ] && echo "$p"
  done
}
# An unexplored position of the page in front, other than `$1`, whose twin
# on board page 1 is unexplored too: a stray click there would explore it.
pick_square() {
  local page p
  page=$(page_of_caption "$screen_caption")
  for p in $(unexplored_on_page "$page"); do
    [ "$p" = "${1:-}" ] && continue
    [ -z "${explored[$p]:-}" ] && { echo "$p"; return 0; }
  done
  die "no square left to explore on page $page"
}
# The turn played out: a Castle of Souls leaves the recruiting screen
# without a hire. The castle is on a square no click here reaches.
after_turn() {
  [ "$screen_caption" = "$CAPTION_RECRUIT" ] || return 0
  click $RECRUIT_EXIT
  expect_next "$CAPTION_PAGE1"
}
turn_outcomes=("$CAPTION_PAGE1" "$CAPTION_RECRUIT")

# A double-click on a square of page `$1`.
double_click_square() {
  go_to_page "$1"
  local p; p=$(pick_square)
  log "a double-click on square $(( 20 * ($1 - 1) + p ))"
  double_click $(cell "$p")
  explored[$(( 20 * ($1 - 1) + p ))]=1
  expect_next "${turn_outcomes[@]}"
  after_turn
}

# A square explored on board page 1, and while its sound plays a click on
# `$@`: another square, or "Camp".
click_during_sound() {
  local what="$1"; shift
  local p; p=$(pick_square "${stray_square:-}")
  log "square $p, and $what while its sound plays"
  probe "$screen_id" "$(region $(cell "$p") 10)"
  click $(cell "$p")
  local turn_mark=$mark_line
  explored[$p]=1
  # Its picture shows as its sound begins.
  await_bright_paint "$screen_id" "$turn_mark" 0.02 "square $p's picture" >/dev/null \
    || die "square $p's picture never showed"
  click_in "$screen_id" "$@"
  probe "$screen_id"
  # The click is on the server once this mark is: before the next screen's
  # paint, it was made while the game was busy.
  place_mark
  expect_next "${turn_outcomes[@]}"
  [ "$screen_line" -gt "$placed_line" ] \
    || die "the turn was over before the click on $what was made: the test cannot tell"
  after_turn
}

started=$SECONDS
new_session_folder 1
for cue in "${RARITY_CUES[@]}"; do silence "$folder/share/varkoth/$cue" "$sound_seconds"; done
saved="$XDG_DATA_HOME/varkoth/varkoth.sav"

next_step "the start of the game to be saved"
"${as_player[@]}" "$folder/bin/varkoth" >>"$work/game.log" 2>&1 &
pid=$!
expect_next "$CAPTION_TITLE"
start_a_new_game "Bran"
save_from_the_camp
[ -f "$saved" ] || die "no saved game"
# Nothing explored yet, and the castle on square 60, which no click here
# reaches: where a fresh game puts it is the clock's choice, and finding it
# would end the turns before the save.
move_castle "$saved" 60
[ "$(saved_squares "$saved" | wc -l)" = 0 ] || die "the saved game holds explored squares"
called_for=()

next_step "the start of the game"
first_line=$mark_line
"${as_player[@]}" "$folder/bin/varkoth" >"$work/game.log" 2>&1 &
pid=$!
expect_next "$CAPTION_TITLE"
title_id=$screen_id
click $TITLE_LOAD
expect_next "$CAPTION_PAGE1"

for page in "${pages[@]}"; do
  double_click_square "$page"
done
if [ "$silent" = 0 ]; then
  stray_square=$(pick_square)
  click_during_sound "square $stray_square" $(cell "$stray_square")
  click_during_sound "\"Camp\"" $PAGE1_CAMP
fi

save_and_exit
game_pid=$pid
wait "$pid" || fail "the game exited with $? after saving"
await_log "^gone $title_id\$" "$mark_line" "the title window to go" >/dev/null || fail "the title window outlived the game"
last_step
pid=""

[ -f "$saved" ] || die "no saved game"
want=$(printf '%s\n' "${!explored[@]}" | sort -n | paste -sd ' ')
got=$(saved_squares "$saved" | paste -sd ' ')
[ "$got" = "$want" ] || fail "the saved game holds squares [$got], where the clicks explored [$want]"
[ "$(saved_number "$saved" ArmySize)" = 0 ] || fail "a stray click hired a creature: the army holds $(saved_number "$saved" ArmySize)"
# Every screen shown was called for by one of the script's clicks.
shown=$(screens_after "$first_line" "$game_pid" | cut -f3 | paste -sd '|')
[ "$shown" = "$(printf '%s\n' "${called_for[@]}" | paste -sd '|')" ] \
  || fail "the screens shown were [$shown], where the clicks called for [$(printf '%s\n' "${called_for[@]}" | paste -sd '|')]"
if [ "$silent" = 1 ]; then
  grep -q '^No sound: ' "$work/game.log" || fail "the game found a sound device: the turns were not silent"
fi
log "done in $(( SECONDS - started )) s: squares $got saved, $failures failed checks"
[ "$failures" -eq 0 ] || exit 1
exit 0
