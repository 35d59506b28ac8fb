#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game in a real X server the way a player does: screens are
# found by their captions, controls are clicked at their design places, the
# lord's name is typed. The dice are the game's own, so every step reads what
# the screen shows instead of assuming an outcome.
#
# A session is two runs of the program in one copy of the game folder:
#   1. title, name entry, the recruiting screen with a hire, the camp and
#      back, turns on all three pages, then the camp's "Save And Exit Game";
#   2. the title's "Load a Saved Game", the explored squares checked on all
#      three pages, then turns until a combat is fought to its end.
# A session cut short by the castle (which ends the game) starts again in a
# fresh folder.
#
# A window manager runs, as on a desktop: every screen must be shown
# maximized at a size the player cannot change. Frames are read as the X
# server holds them, so a fight must be seen row by row and an explored
# square while its sound plays.
#
# usage: play.sh <varkoth binary> <varkoth_wmclose> <varkoth_regions> <varkoth_frames> <varkoth_repaints> <game folder>
set -u
game_binary="$1"; wmclose="$2"; regions="$3"; frames="$4"; repaints="$5"; game_data="$6"

readonly wait_seconds=40 # a screen's hand-over, sounds and a slow build included
readonly quiet_seconds=2 # how long a click that must change nothing is watched
failures=0
pid=""
xvfb=""
wm=""
capture=""
work=$(mktemp -d)
e2e_name=e2e

. "$(dirname "$0")/common.sh"
cleanup() {
  stop_watch
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$capture" ] && kill "$capture" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# ---- the X server ----------------------------------------------------------
start_xvfb
# The dummy driver plays at the sounds' own pace, silently.
export SDL_AUDIODRIVER=dummy

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || die "the window manager did not start"


# ---- the window system -----------------------------------------------------
title_id="" # the title window, kept by id: the game empties its caption
screen_id="" # the game screen in front
screen_caption=""

alive() { kill -0 "$pid" 2>/dev/null; }

# Game screens on show, as "id<TAB>caption"; the title window counts only
# while it is the title screen itself.
game_screens() {
  local w name
  # The game's own windows only: the window manager shows some of its own.
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null); do
    name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
    [ -n "$name" ] || continue
    [ "$w" = "$title_id" ] && [ "$title_emptied" = 1 ] && continue
    printf '%s\t%s\n' "$w" "$name"
  done
}

# Waits until exactly one game screen shows and it is not the one in front
# before: another window, or the game's window painted whole by a screen
# opened anew in it; it becomes the screen in front.
next_screen() {
  local deadline=$(( SECONDS + wait_seconds )) shown opened
  while [ $SECONDS -lt $deadline ]; do
    alive || die "the game ended while \"$screen_caption\" was in front"
    # Asked before the captions are read: a screen that opens in between
    # shows with its own caption on the next round.
    opened=0
    screen_opened && opened=1
    shown=$(game_screens)
    if [ -n "$shown" ] && [ "$(printf '%s\n' "$shown" | wc -l)" -eq 1 ] \
      && { [ "${shown%%$'\t'*}" != "$screen_id" ] || [ "$opened" = 1 ]; }; then
      forget_watch
      screen_id="${shown%%$'\t'*}"
      screen_caption="${shown#*$'\t'}"
      log "  -> $screen_caption"
      await_paint
      return 0
    fi
    sleep 0.1
  done
  die "no new screen followed \"$screen_caption\" within $wait_seconds s (showing: $(game_screens | cut -f2 | paste -sd '|'))"
}

# A window is mapped before the game has painted it: wait until it shows
# something and two readings agree.
await_paint() {
  local geometry width height before="" now
  geometry=$(xdotool getwindowgeometry "$screen_id" 2>/dev/null | awk '/Geometry/ { print $2 }')
  width=${geometry%x*}; height=${geometry#*x}
  [ -n "$width" ] && [ -n "$height" ] || return 0
  for _ in $(seq 1 50); do
    now=$("$regions" "$screen_id" "0,0,$width,$height" 2>/dev/null) || return 0
    if [ "$now" = "$before" ] && awk -v v="${now%% *}" 'BEGIN { exit !(v > 0.005) }'; then
      return 0
    fi
    before=$now
    sleep 0.1
  done
}

# The screen that follows must carry one of the given captions.
expect_next() {
  local wanted
  next_screen
  for wanted in "$@"; do
    [ "$screen_caption" = "$wanted" ] && return 0
  done
  die "\"$screen_caption\" came where one of [$(printf '%s|' "$@")] was due"
}

# A click in the middle of a control of the screen in front, watched for
# the screen it may open.
click() {
  alive || die "the game is gone before a click on \"$screen_caption\""
  if [ -z "${watcher:-}" ] || ! kill -0 "$watcher" 2>/dev/null; then
    screen_opened || watch_for_screen "$screen_id"
  fi
  click_in "$screen_id" "$@"
}

# A click that must change nothing: the same screen stays alone in front.
click_changes_nothing() {
  local what="$1"; shift
  forget_watch
  click "$@"
  sleep "$quiet_seconds"
  alive || die "the game ended after a click on $what"
  local shown
  shown=$(game_screens)
  [ "$shown" = "$screen_id"$'\t'"$screen_caption" ] || fail "a click on $what changed the screens to: $(printf '%s' "$shown" | cut -f2 | paste -sd '|')"
  screen_opened && fail "a click on $what opened \"$screen_caption\" anew"
}

# The region of a control, in pixels, shrunk by a margin so borders and
# outlines stay out.
region() {
  local left=$1 top=$2 width=$3 height=$4 margin=${5:-0}
  echo "$(( left / 15 + margin )),$(( top / 15 + margin )),$(( width / 15 - 2 * margin )),$(( height / 15 - 2 * margin ))"
}

# Brightness and red-minus-blue of controls of the screen in front, a line each.
look() {
  "$regions" "$screen_id" "$@" || die "could not read \"$screen_caption\""
}

# Yellow text is what an enabled board button shows; greyed text has none.
is_yellow() { awk -v v="$1" 'BEGIN { exit !(v > 0.03) }'; }
brighter() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b + 0.005) }'; }

# ---- the window as the window manager holds it -------------------------------
# Maximized, filling the work area with its frame, and fixed: no resizing, no
# maximize toggle, and a resize request changes nothing.
check_window_fixed() {
  local id="$screen_id" what="\"$screen_caption\"" state actions hints before after
  state=$(xprop -id "$id" _NET_WM_STATE 2>/dev/null)
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
  hints=$(xprop -id "$id" WM_NORMAL_HINTS 2>/dev/null)
  case "$state" in *_NET_WM_STATE_MAXIMIZED_VERT*) ;; *) fail "$what is not maximized: $state" ;; esac
  case "$state" in *_NET_WM_STATE_MAXIMIZED_HORZ*) ;; *) fail "$what is not maximized across: $state" ;; esac
  case "$actions" in *_NET_WM_ACTION_RESIZE*|*_NET_WM_ACTION_MAXIMIZE*) fail "$what may be resized or restored: $actions" ;; esac
  local min max
  min=$(printf '%s\n' "$hints" | awk '/minimum size/ { print $(NF-2), $NF }')
  max=$(printf '%s\n' "$hints" | awk '/maximum size/ { print $(NF-2), $NF }')
  [ -n "$min" ] && [ "$min" = "$max" ] || fail "$what has no fixed size: minimum \"$min\", maximum \"$max\""
  local extents area width height
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
  area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $3, $4 }')
  before=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')
  width=${before%x*}; height=${before#*x}
  read -r left right top bottom <<<"$extents"
  [ "$(( width + left + right )) $(( height + top + bottom ))" = "$area" ] \
    || fail "$what and its frame ($before, frame $extents) do not fill the work area $area"
  xdotool windowsize "$id" 400 300
  sleep 0.5
  after=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')
  [ "$after" = "$before" ] || fail "$what was resized from $before to $after"
  log "  $what is maximized at a fixed $before"
}

# ---- frames as they reach the X server ----------------------------------------
# Starts reading the frames of the screen in front, with the given regions.
start_capture() {
  "$frames" "$screen_id" "$wait_seconds" "$@" >"$work/frames" 2>/dev/null &
  capture=$!
}
stop_capture() {
  [ -n "$capture" ] && { kill "$capture" 2>/dev/null; wait "$capture" 2>/dev/null; }
  capture=""
}

# ---- the program -------------------------------------------------------------
start_game() {
  log "starting the game"
  "$folder/bin/varkoth" >>"$work/game.log" 2>&1 &
  pid=$!
  title_id=""; title_emptied=0; screen_id=""; screen_caption="(start)"
  forget_watch
  expect_next "$CAPTION_TITLE"
  title_id="$screen_id"
  [ "${window_checked:-0}" = 1 ] || { check_window_fixed; window_checked=1; }
}

# Waits for the program to end by itself and expects a clean exit.
expect_program_end() {
  local what="$1" rc
  for _ in $(seq 1 $(( wait_seconds * 10 ))); do
    alive || break
    sleep 0.1
  done
  alive && die "the game did not end after $what"
  wait "$pid"; rc=$?
  pid=""
  [ "$rc" -eq 0 ] || die "the game exited with $rc after $what"
  log "the game ended cleanly after $what"
}

# ---- the game state as the script knows it ----------------------------------
declare -A explored=()

# The squares of the page in front must show a picture exactly where they
# were explored.
check_page_squares() {
  local page; page=$(page_of_caption "$screen_caption")
  local args=() p values square state i=0
  for p in $(seq 1 20); do args+=("$(region $(cell "$p") 10)"); done
  mapfile -t values < <(look "${args[@]}")
  for p in $(seq 1 20); do
    square=$(( 20 * (page - 1) + p ))
    state=${values[$i]%% *}; i=$((i + 1))
    if [ -n "${explored[$square]:-}" ]; then
      awk -v v="$state" 'BEGIN { exit !(v > 0.02) }' || fail "explored square $square shows no picture on page $page"
    else
      awk -v v="$state" 'BEGIN { exit !(v < 0.005) }' || fail "unexplored square $square is not dark on page $page"
    fi
  done
}

unexplored_on_page() {
  local page=$1 p
  for p in $(seq 1 20); do
    [ -z "${explored[$(( 20 * (page - 1) + p ))]:-}" ] && echo "$p"
  done
}

recruit_button_yellow() {
  local v; v=$(look "$(region $PAGE1_RECRUIT 3)")
  is_yellow "${v#* }"
}

# ---- screens that a turn may lead to ----------------------------------------
hired=0
combat_fought=0
game_over=0
fight_watched=0

# On the recruiting screen: hire the first offer that takes the click, or
# leave when none does. Ends on board page 1.
recruit() {
  local offer k=0
  for offer in "${RECRUIT_OFFERS[@]}"; do
    k=$((k + 1))
    click $offer
    sleep "$quiet_seconds"
    if [ "$(game_screens)" != "$screen_id"$'\t'"$screen_caption" ] || screen_opened; then
      expect_next "$CAPTION_PAGE1"
      log "hired offer $k"
      hired=1
      # A hire uses up recruiting for this turn.
      recruit_button_yellow && fail "\"Recruit\" is still enabled after a hire"
      return 0
    fi
  done
  log "no offer could be hired; leaving"
  click $RECRUIT_EXIT
  expect_next "$CAPTION_PAGE1"
}

# The first fight, frame by frame: its rows appear one after another at the
# pace of their sounds, not all at once when it ends. Between the click and
# the button's return come the emptied button, each row with its sounds and
# the totals: with a unit in the army that is more than one frame.
watch_fight() {
  local plate
  plate=$(region $FIGHT_PLATE 4)
  start_capture "$plate"
  sleep 0.3
  click $FIGHT_BUTTON
  local deadline=$(( SECONDS + wait_seconds )) seen
  while [ $SECONDS -lt $deadline ]; do
    # Done once the plate, hidden by the click, shows again: the frame's
    # line number, the first line being the frame before the click.
    seen=$(awk 'NR == 1 { shown = $3; next } $3 < shown - 0.1 { hidden = 1; next }
                hidden && $3 > shown - 0.05 { print NR; exit }' "$work/frames")
    [ -n "$seen" ] && break
    sleep 0.1
  done
  stop_capture
  fight_watched=1
  [ -n "$seen" ] || { fail "the fight's button did not come back"; return; }
  local between=$(( seen - 2 ))
  log "  the fight reached the screen in $between frames before its end"
  if [ "$hired" = 1 ] && [ "$between" -lt 2 ]; then
    fail "the fight appeared all at once: $between frame(s) between the click and its end"
  fi
}

# From a presentation screen to the fight's end, stalemates included.
combat() {
  local final=$1 presentation_ok rc
  click $PRESENTATION_START
  expect_next "$CAPTION_FIGHT"
  while :; do
    [ "$fight_watched" = 0 ] && watch_fight
    # The first click fights; the button is hidden while the fight's sounds
    # play, and clicks meanwhile count for nothing, so click until it leaves.
    local fight_id="$screen_id" deadline=$(( SECONDS + wait_seconds ))
    while [ $SECONDS -lt $deadline ]; do
      click $FIGHT_BUTTON
      sleep 1
      alive || die "the game ended during a fight"
      { [ "$(game_screens)" != "$fight_id"$'\t'"$CAPTION_FIGHT" ] || screen_opened; } && break
    done
    expect_next "$CAPTION_FIGHT" "$CAPTION_WON" "$CAPTION_DEFEAT"
    [ "$screen_caption" = "$CAPTION_FIGHT" ] && { log "stalemate: fighting again"; continue; }
    break
  done
  combat_fought=1
  case "$screen_caption" in
    "$CAPTION_DEFEAT")
      log "the combat was lost"
      click $DEFEAT_OK
      expect_program_end "the defeat screen's OK"
      game_over=1 ;;
    "$CAPTION_WON")
      if [ "$final" = 1 ]; then
        log "the final combat was won"
        click $VICTORY_OK
        expect_program_end "the victory screen's OK"
        game_over=1
      else
        log "the combat was won"
        click $WON_OK
        expect_next "$CAPTION_PAGE1"
      fi ;;
  esac
}

# Explores a square of the page in front and follows wherever the turn leads.
turn() {
  local page square position choices
  page=$(page_of_caption "$screen_caption")
  mapfile -t choices < <(unexplored_on_page "$page")
  [ ${#choices[@]} -gt 0 ] || die "page $page has no square left to explore"
  position=${choices[$(( RANDOM % ${#choices[@]} ))]}
  square=$(( 20 * (page - 1) + position ))
  log "turn: square $square on page $page"
  # The explored square's picture must be on the screen while its sound
  # plays, before the page closes.
  start_capture "$(region $(cell "$position") 10)"
  sleep 0.2
  click $(cell "$position")
  explored[$square]=1
  turns=$((turns + 1))
  expect_next "$CAPTION_PAGE1" "$CAPTION_RECRUIT" "$CAPTION_COMBAT" "$CAPTION_CASTLE"
  stop_capture
  awk '$3 > 0.02 { found = 1 } END { exit !found }' "$work/frames" \
    || fail "square $square's picture never reached the screen on page $page before the page closed"
  case "$screen_caption" in
    "$CAPTION_RECRUIT") log "a Castle of Souls: free recruiting"; recruit ;;
    "$CAPTION_COMBAT") combat 0 ;;
    "$CAPTION_CASTLE") log "the castle"; combat 1 ;;
  esac
  [ "$game_over" = 1 ] && return 0
  check_page_squares
}

# From board page 1 to page `target` by the page buttons.
go_to_page() {
  local target=$1 from
  from=$(page_of_caption "$screen_caption")
  [ "$from" = "$target" ] && return 0
  case "$from$target" in
    12) click $PAGE1_TO_PAGE2 ;; 13) click $PAGE1_TO_PAGE3 ;;
    21) click $PAGE2_TO_PAGE1 ;; 23) click $PAGE2_TO_PAGE3 ;;
    31) click $PAGE3_TO_PAGE1 ;; 32) click $PAGE3_TO_PAGE2 ;;
  esac
  expect_next "$(page_caption "$target")"
  check_page_squares
}

camp_army_line() { look "$(region $CAMP_ARMY_LINE1)" | cut -d' ' -f1; }

# ---- run 1: a new game, saved at the camp ------------------------------------
new_game_until_saved() {
  start_game
  local load_greyed
  load_greyed=$(look "$(region $TITLE_LOAD)" | cut -d' ' -f1)
  # A fresh game folder marks no saved game: "Load a Saved Game" is greyed
  # and takes no click.
  click_changes_nothing "the greyed \"Load a Saved Game\"" $TITLE_LOAD
  echo "$load_greyed" >"$work/load-greyed"

  # From here on the title window is the emptied one behind the game.
  title_emptied=1
  click $TITLE_START
  expect_next "$CAPTION_NAME"
  [ -z "$(xdotool getwindowname "$title_id")" ] \
    || fail "the emptied title window still has the caption \"$(xdotool getwindowname "$title_id")\""
  click $NAME_BOX
  xdotool type --delay 30 "Aldric of Vaskor"
  xdotool key Return
  expect_next "$CAPTION_PAGE1"
  check_window_fixed
  check_page_squares
  recruit_button_yellow || fail "\"Recruit\" is greyed at the start of a game"

  # The camp of an empty army, then a hire, then the camp lists the unit.
  click $PAGE1_CAMP
  expect_next "$CAPTION_CAMP"
  local empty_line; empty_line=$(camp_army_line)
  click $CAMP_RETURN
  expect_next "$CAPTION_PAGE1"
  click $PAGE1_RECRUIT
  expect_next "$CAPTION_RECRUIT"
  recruit
  click $PAGE1_CAMP
  expect_next "$CAPTION_CAMP"
  if [ "$hired" = 1 ]; then
    local army_line; army_line=$(camp_army_line)
    log "camp slot 1 brightness: $empty_line empty, $army_line after the hire"
    brighter "$army_line" "$empty_line" || fail "the camp shows no unit in slot 1 after a hire"
  fi
  click $CAMP_RETURN
  expect_next "$CAPTION_PAGE1"

  # Turns on all three pages; each turn ends on page 1 unless it is the castle.
  for page in 2 3 1; do
    go_to_page "$page"
    turn
    [ "$game_over" = 1 ] && return 1
  done
  go_to_page 2
  go_to_page 3
  go_to_page 1

  click $PAGE1_CAMP
  expect_next "$CAPTION_CAMP"
  click $CAMP_SAVE
  expect_program_end "\"Save And Exit Game\""
  [ -f "$XDG_DATA_HOME/varkoth/varkoth.sav" ] || fail "no saved game was written"
  [ "$(head -c 1 "$XDG_DATA_HOME/varkoth/svi.vrk")" != 0 ] || fail "svi.vrk still marks no saved game"
  return 0
}

# ---- run 2: the saved game loaded and played on to a combat ------------------
load_and_fight() {
  start_game
  local load_enabled
  load_enabled=$(look "$(region $TITLE_LOAD)" | cut -d' ' -f1)
  log "\"Load a Saved Game\" brightness: $(cat "$work/load-greyed") greyed, $load_enabled now"
  brighter "$load_enabled" "$(cat "$work/load-greyed")" || fail "\"Load a Saved Game\" is not enabled once a game is saved"
  title_emptied=1
  click $TITLE_LOAD
  expect_next "$CAPTION_PAGE1"
  log "the saved game is loaded"
  check_page_squares
  go_to_page 2
  go_to_page 3
  go_to_page 1

  local page=1
  while [ "$combat_fought" = 0 ]; do
    [ $turns -lt 60 ] || die "sixty turns without a combat"
    # Walk the pages round, skipping full ones.
    for _ in 1 2 3; do
      page=$(( page % 3 + 1 ))
      [ -n "$(unexplored_on_page "$page")" ] && break
    done
    go_to_page "$page"
    turn
    [ "$game_over" = 1 ] && return 0
  done

  # Back on board page 1 after a won combat: its close box leaves only the
  # emptied title window, whose close box ends the program.
  "$wmclose" "$CAPTION_PAGE1" || die "could not close board page 1"
  sleep "$quiet_seconds"
  alive || die "the game ended when board page 1 was closed, with the title window still open"
  [ -z "$(game_screens)" ] || fail "screens left after board page 1 closed: $(game_screens | cut -f2 | paste -sd '|')"
  "$wmclose" --id "$title_id" || die "could not close the emptied title window"
  expect_program_end "the title window's close box"
}

started=$SECONDS
for session in 1 2 3; do
  folder="$work/session$session"
  mkdir -p "$folder/bin" "$folder/share"
  cp "$game_binary" "$folder/bin/varkoth"
  cp -r "$(dirname "$game_binary")/../lib" "$folder/" # the sound module
  cp -r "$game_data" "$folder/share/varkoth"
  # The session's own player's folder.
  export XDG_DATA_HOME="$folder/data"
  explored=(); hired=0; combat_fought=0; game_over=0; turns=0; fight_watched=0
  log "session $session in $folder"
  if new_game_until_saved; then
    load_and_fight
    log "done in $(( SECONDS - started )) s: $turns turns, $failures failed checks"
    [ "$failures" -eq 0 ] || exit 1
    exit 0
  fi
  log "the game ended before it was saved; a fresh session"
done
die "three sessions ended before the game could be saved"
