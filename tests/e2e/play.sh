#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game in a real X server the way a player does: screens are
# known by their captions, controls are clicked at their design places, the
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
# maximized at a size the player cannot change. Every hand-over must paint
# the game's window once, whole, with its caption. Paints are read as the X
# server gets them, so a fight must be seen row by row and an explored
# square while its sound plays.
#
# usage: play.sh <program folder> <game folder>
set -u
e2e_name=e2e
. "$(dirname "$0")/common.sh"

start_xvfb
start_wm
start_watch
# The dummy driver plays at the sounds' own pace, silently.
export SDL_AUDIODRIVER=dummy

title_id=""

# Brightness and red-minus-blue of controls of the screen in front, a line each.
look() {
  look_at "$screen_id" "$@" || die "could not read \"$screen_caption\""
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
  # Once the window manager has answered, it has dealt with the request.
  wm_settle
  after=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')
  [ "$after" = "$before" ] || fail "$what was resized from $before to $after"
  log "  $what is maximized at a fixed $before"
}

# ---- the program -------------------------------------------------------------
start_game() {
  log "starting the game"
  next_step "the start of the game"
  "${as_player[@]}" "$folder/bin/varkoth" >>"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
  title_id="$screen_id"
  [ "${window_checked:-0}" = 1 ] || { check_window_fixed; window_checked=1; }
}

# Waits for the program to end by itself and expects a clean exit.
expect_program_end() {
  local what="$1" rc deadline=$((SECONDS + wait_seconds))
  while alive; do
    [ $SECONDS -lt $deadline ] || die "the game did not end after $what"
    sleep 0.05
  done
  wait "$pid"; rc=$?
  await_log "^gone $title_id\$" "$mark_line" "the title window to go" >/dev/null || fail "the title window outlived the game"
  last_step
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

# On the recruiting screen: hire the first offer that shows a creature (one
# the treasury cannot pay is shown empty), or leave when none does. Ends on
# board page 1.
recruit() {
  local k values
  mapfile -t values < <(look "$(region ${RECRUIT_OFFERS[0]} 10)" "$(region ${RECRUIT_OFFERS[1]} 10)" "$(region ${RECRUIT_OFFERS[2]} 10)")
  for k in 0 1 2; do
    if awk -v v="${values[$k]%% *}" 'BEGIN { exit !(v > 0.02) }'; then
      click ${RECRUIT_OFFERS[$k]}
      expect_next "$CAPTION_PAGE1"
      log "hired offer $((k + 1))"
      hired=1
      # A hire uses up recruiting for this turn.
      recruit_button_yellow && fail "\"Recruit\" is still enabled after a hire"
      return 0
    fi
  done
  log "no offer can be hired; leaving"
  click $RECRUIT_EXIT
  expect_next "$CAPTION_PAGE1"
}

# A fight, paint by paint. The click hides the fight's button first, then
# each row comes with its sounds, then the totals and the button again. The
# button's plate is drawn twice: hidden, then shown. Sets `fight_hidden` and
# `fight_back` to the log lines of those two paints.
fight() {
  click $FIGHT_BUTTON
  fight_hidden=$(await_plate_paint "$mark_line" "the click did not hide it") || exit 1
  fight_back=$(await_plate_paint "$fight_hidden" "it never came back: the fight ran without showing itself") || exit 1
}

# The first fight's rows appear one after another at the pace of their
# sounds, not all at once when it ends: with a unit in the army, paints at
# more than one moment between the button's going and its return.
watch_fight() {
  fight
  fight_watched=1
  # Paints more than 50 ms apart on the server's clock are separate moments.
  local moments
  moments=$(awk -v from="$fight_hidden" -v to="$fight_back" -v id="$screen_id" \
    'NR > from && NR < to && $1 == "paint" && $2 == id { if (n == 0 || $5 - last > 50) n++; last = $5 } END { print n + 0 }' "$work/watch.log")
  log "  the fight reached the screen at $moments moments before its end"
  if [ "$hired" = 1 ] && [ "$moments" -lt 2 ]; then
    fail "the fight appeared all at once: $moments moment(s) between the click and its end"
  fi
}

# From a presentation screen to the fight's end, stalemates included.
combat() {
  local final=$1
  click $PRESENTATION_START
  expect_next "$CAPTION_FIGHT"
  while :; do
    if [ "$fight_watched" = 0 ]; then watch_fight; else fight; fi
    click $FIGHT_BUTTON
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
  local page square position choices page_line
  page=$(page_of_caption "$screen_caption")
  mapfile -t choices < <(unexplored_on_page "$page")
  [ ${#choices[@]} -gt 0 ] || die "page $page has no square left to explore"
  position=${choices[$(( RANDOM % ${#choices[@]} ))]}
  square=$(( 20 * (page - 1) + position ))
  log "turn: square $square on page $page"
  # The explored square's picture must be on the screen while its sound
  # plays, before the page closes.
  probe "$screen_id" "$(region $(cell "$position") 10)"
  click $(cell "$position")
  page_line=$mark_line
  explored[$square]=1
  turns=$((turns + 1))
  expect_next "$CAPTION_PAGE1" "$CAPTION_RECRUIT" "$CAPTION_COMBAT" "$CAPTION_CASTLE"
  probe "$screen_id"
  local shown; shown=$(bright_paint_after "$screen_id" "$page_line" 0.02)
  [ -n "$shown" ] && [ "$shown" -lt "$screen_line" ] \
    || fail "square $square's picture never reached the screen on page $page before the page closed"
  case "$screen_caption" in
    "$CAPTION_RECRUIT") log "a Castle of Souls: free recruiting"; recruit ;;
    "$CAPTION_COMBAT") combat 0 ;;
    "$CAPTION_CASTLE") log "the castle"; combat 1 ;;
  esac
  [ "$game_over" = 1 ] && return 0
  check_page_squares
}

# From the page in front to page `target` by the page buttons.
go_to_page() {
  local target=$1 from
  from=$(page_of_caption "$screen_caption")
  [ "$from" = "$target" ] && return 0
  click $(page_button "$from" "$target")
  expect_next "$(page_caption "$target")"
  check_page_squares
}

camp_army_line() { look "$(region $CAMP_ARMY_LINE1)" | cut -d' ' -f1; }

# ---- run 1: a new game, saved at the camp ------------------------------------
new_game_until_saved() {
  start_game
  local load_greyed
  load_greyed=$(look "$(region $TITLE_LOAD)" | cut -d' ' -f1)
  echo "$load_greyed" >"$work/load-greyed"
  # A fresh game folder marks no saved game: "Load a Saved Game" is greyed
  # and takes no click. The game handles clicks in order, so the screen
  # after both clicks is the name entry only if the first did nothing.
  click $TITLE_LOAD
  click_in "$screen_id" $TITLE_START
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
  next_step "the close box of board page 1"
  "$programs/varkoth_wmclose" "$CAPTION_PAGE1" || die "could not close board page 1"
  await_log "^unmap $screen_id\$" "$mark_line" "the game's window to close" >/dev/null \
    || die "the game's window stayed after board page 1 closed"
  settle "$title_id" || die "the game ended when board page 1 was closed, with the title window still open"
  alive || die "the game ended when board page 1 was closed, with the title window still open"
  next_step "the close box of the emptied title"
  "$programs/varkoth_wmclose" --id "$title_id" || die "could not close the emptied title window"
  expect_program_end "the title window's close box"
}

started=$SECONDS
for session in 1 2 3; do
  new_session_folder "$session"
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
