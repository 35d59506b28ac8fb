#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One click is one action: clicks made while the game is busy with a
# square's sound or a hand-over are dropped, never handed to the screen that
# comes next, and so is every further press of a run of clicks whose first
# press made the screen in front. On the real binary under a window manager,
# in three games loaded from the same saved start:
#   1. a double-click on a square of each page plays one turn; a second
#      square clicked while a square's sound plays is not explored; "Camp"
#      clicked while a square's sound plays does not open the camp;
#   2. runs of three and four presses, 40 to 150 ms apart (well within the
#      double-click interval, so that a loaded machine keeps them one run):
#      on a recruit offer, one hire, and the page that follows, with an
#      unexplored square under the pointer, is not played on; on a page
#      button, the page it calls for, whose own page button is under the
#      pointer; on a square of each page, one turn;
#   3. twelve presses on a square, over its one-second sound and past it:
#      one turn.
# Each saved game then holds exactly the squares the script explored and
# the creatures it hired, and the screens shown are exactly the ones the
# script's own clicks called for.
# In the first game the rarity sounds are replaced by four seconds of
# silence, so a click made once a square's picture shows is surely made
# during its sound; in the third by one second.
#
# With "silent", the game has no sound device: nothing holds a turn, which
# is over long before the double-click's second press, and that press must
# still not act on the page the first one opened. Each page gets two
# double-clicks in the first game then.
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
hired=0

# `$1` presses `$2` ms apart in the middle of a control of the screen in
# front, a step of its own: a run of clicks, each press the second of a
# double-click with the one before. Where the last click was, it waits out
# the interval first, or it would go on that click's run.
press_run() {
  local presses=$1 apart=$2; shift 2
  alive || die "the game is gone before $presses presses on \"$screen_caption\""
  next_step "$presses presses $apart ms apart on \"$screen_caption\" at $*"
  local x=$(( ($1 + $3 / 2) / 15 )) y=$(( ($2 + $4 / 2) / 15 )) left
  if [ "$screen_id $x $y" = "$last_click_at" ]; then
    left=$(( 450000 - (${EPOCHREALTIME/./} - last_click_us) ))
    [ "$left" -gt 0 ] && sleep "0.$(printf %06d "$left")"
  fi
  xdotool mousemove --window "$screen_id" "$x" "$y" click --repeat "$presses" --delay "$apart" 1
  last_click_us=${EPOCHREALTIME/./}
  last_click_at="$screen_id $x $y"
}
# Once the game has handled every press of the step, the step must have
# shown one screen.
one_screen_only() {
  settle "$screen_id" || die "the game did not answer after $step_what"
  local shown; shown=$(screens_after "$mark_line" | cut -f3 | paste -sd '|')
  [ "$shown" = "$screen_caption" ] || fail "$step_what showed [$shown]"
}
go_to_page() {
  local from; from=$(page_of_caption "$screen_caption")
  [ "$from" = "$1" ] && return 0
  click $(page_button "$from" "$1")
  expect_next "$(page_caption "$1")"
}
# The bottom row is out of the clicks' reach.
unexplored_on_page() {
  local p
  for p in $(seq 1 15); do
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
# Every Castle of Souls of the saved game `$1` that a click here could
# reach swapped with a square of a page's bottom row, which none reaches:
# a turn there opens the recruiting screen, and greys "Recruit" once left.
move_castles_of_souls() {
  awk '
    match($0, /"SquareTerrain":\[[^]]*\]/) {
      n = split(substr($0, RSTART + 17, RLENGTH - 18), t, ",")
      for (k = 1; k <= n; k++)
        if ((k - 1) % 20 >= 15 && t[k] != "\"Castle of Souls\"" && t[k] != "\"Castle!\"") free[++f] = k
      for (k = 1; k <= n; k++)
        if ((k - 1) % 20 < 15 && t[k] == "\"Castle of Souls\"") { to = free[++used]; t[k] = t[to]; t[to] = "\"Castle of Souls\"" }
      list = t[1]; for (k = 2; k <= n; k++) list = list "," t[k]
      $0 = substr($0, 1, RSTART + 16) list substr($0, RSTART + RLENGTH - 1)
    }
    { print }' "$1" >"$1.new" && mv "$1.new" "$1"
}

# `$2` presses `$3` ms apart on a square of page `$1`, two unless given:
# one turn.
square_run() {
  go_to_page "$1"
  local p; p=$(pick_square)
  log "${2:-2} presses on square $(( 20 * ($1 - 1) + p ))"
  press_run "${2:-2}" "${3:-120}" $(cell "$p")
  explored[$(( 20 * ($1 - 1) + p ))]=1
  expect_next "$CAPTION_PAGE1"
  one_screen_only
}

# "Recruit" on board page 1, then `$2` presses `$3` ms apart on offer `$1`:
# one hire. The page that follows has square 12 + `$1` under the pointer,
# unexplored.
offer_run() {
  go_to_page 1
  [ -z "${explored[$(( 12 + $1 ))]:-}" ] || die "square $(( 12 + $1 )) is explored: a stray press there could not be told"
  click $PAGE1_RECRUIT
  expect_next "$CAPTION_RECRUIT"
  press_run "$2" "$3" ${RECRUIT_OFFERS[$(( $1 - 1 ))]}
  hired=$((hired + 1))
  expect_next "$CAPTION_PAGE1"
  one_screen_only
}

# `$3` presses `$4` ms apart on the button of page `$1` to page `$2`, which
# has its own button to page `$1` under the pointer: page `$2` alone.
page_button_run() {
  go_to_page "$1"
  press_run "$3" "$4" $(page_button "$1" "$2")
  expect_next "$(page_caption "$2")"
  one_screen_only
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
  expect_next "$CAPTION_PAGE1"
  [ "$screen_line" -gt "$placed_line" ] \
    || die "the turn was over before the click on $what was made: the test cannot tell"
}

# The saved start loaded from the title, in the copy of the game made last
# (game `$1`): nothing explored, nothing hired yet.
load_the_start() {
  mkdir -p "$XDG_DATA_HOME"
  cp -r "$work/start" "$XDG_DATA_HOME/varkoth"
  saved="$XDG_DATA_HOME/varkoth/varkoth.sav"
  explored=()
  hired=0
  called_for=()
  next_step "the start of game $1"
  first_line=$mark_line
  "${as_player[@]}" "$folder/bin/varkoth" >"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
  title_id=$screen_id
  click $TITLE_LOAD
  expect_next "$CAPTION_PAGE1"
}
# "Save And Exit Game", and the saved game checked against what the
# script's clicks did.
save_and_check() {
  save_and_exit
  local game_pid=$pid
  wait "$pid" || fail "the game exited with $? after saving"
  await_log "^gone $title_id\$" "$mark_line" "the title window to go" >/dev/null || fail "the title window outlived the game"
  last_step
  pid=""

  [ -f "$saved" ] || die "no saved game"
  local want got army shown
  want=$(printf '%s\n' "${!explored[@]}" | sort -n | paste -sd ' ')
  got=$(saved_squares "$saved" | paste -sd ' ')
  [ "$got" = "$want" ] || fail "the saved game holds squares [$got], where the clicks explored [$want]"
  army=$(saved_number "$saved" ArmySize)
  [ "$army" = "$hired" ] || fail "the army holds $army creatures, where the clicks hired $hired"
  # Every screen shown was called for by one of the script's clicks.
  shown=$(screens_after "$first_line" "$game_pid" | cut -f3 | paste -sd '|')
  [ "$shown" = "$(printf '%s\n' "${called_for[@]}" | paste -sd '|')" ] \
    || fail "the screens shown were [$shown], where the clicks called for [$(printf '%s\n' "${called_for[@]}" | paste -sd '|')]"
  if [ "$silent" = 1 ]; then
    grep -q '^No sound: ' "$work/game.log" || fail "the game found a sound device: the turns were not silent"
  fi
  log "squares $got saved, $army creatures hired"
}

started=$SECONDS
new_session_folder 0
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
# would end the turns before the save; the Castles of Souls out of reach as
# well, and gold enough for every hire here.
move_castle "$saved" 60
move_castles_of_souls "$saved"
sed -Ei 's/("Treasury"[[:space:]]*:[[:space:]]*)[0-9]+/\1500/' "$saved"
[ "$(saved_number "$saved" Treasury)" = 500 ] || die "the saved game's treasury could not be set"
[ "$(saved_squares "$saved" | wc -l)" = 0 ] || die "the saved game holds explored squares"
cp -r "$XDG_DATA_HOME/varkoth" "$work/start"

new_session_folder 1
for cue in "${RARITY_CUES[@]}"; do silence "$folder/share/varkoth/$cue" "$sound_seconds"; done
load_the_start 1
for page in "${pages[@]}"; do
  square_run "$page"
done
if [ "$silent" = 0 ]; then
  stray_square=$(pick_square)
  click_during_sound "square $stray_square" $(cell "$stray_square")
  click_during_sound "\"Camp\"" $PAGE1_CAMP
fi
save_and_check

# Six turns, as many as a game's calm turns: no combat comes.
new_session_folder 2
load_the_start 2
offer_run 1 3 60
square_run 1 3 40
offer_run 2 4 150
page_button_run 2 3 3 40
page_button_run 3 2 4 150
square_run 2 3 40
square_run 3 4 60
square_run 2 4 120
square_run 3 3 150
square_run 1 4 100
save_and_check

# A run that goes on past the end of the turn's sound: what was pressed
# during the sound, and what follows it, is one run.
new_session_folder 3
for cue in "${RARITY_CUES[@]}"; do silence "$folder/share/varkoth/$cue" 1; done
load_the_start 3
square_run 2 12 150
save_and_check

log "done in $(( SECONDS - started )) s, $failures failed checks"
[ "$failures" -eq 0 ] || exit 1
exit 0
