#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows under a window manager (openbox on Xvfb), read from the
# framebuffer the player looks at:
#   - the title and the game window lie inside the work area with their
#     frames whole, one exactly over the other, maximized and fixed;
#   - the emptied title is off the screen while the game window shows, so
#     that no window manager can stack it over the game;
#   - a minimize and a restore bring the game window back maximized and fixed,
#     its screen whole: pixel for pixel what it showed before;
#   - a drag of the title bar moves nothing and leaves nothing behind;
#   - a window destroyed from outside (xdotool windowclose) ends the program
#     as its close box does: the title before a new game ends it; the game
#     window, closed or destroyed, leaves the emptied title back on the
#     screen, maximized and fixed, black from edge to edge and framed by
#     the window manager alone, whose own destroy then ends the program;
#     each time with exit 0.
# Each look at the screen follows what the game and the window manager did
# (the watch's log, a ping answered, a request handled), never a wait for
# the screen to stop changing. What each hand-over paints is the played
# game's to check (play.sh); here, where the windows lie and what the screen
# shows.
# Set VARKOTH_SCREENSHOTS to a folder to keep a picture of every step.
#
# usage: windows.sh <program folder> <game folder>
set -u
e2e_name=windows
. "$(dirname "$0")/common.sh"

# ---- the X server, its framebuffer in a file, and the window manager ---------------
mkdir "$work/fb"
# No pointer is drawn into the framebuffer: screens compare pixel for pixel.
start_xvfb -fbdir "$work/fb" -nocursor
framebuffer="$work/fb/Xvfb_screen0"
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
# Once started: a window mapped while it still starts up is framed otherwise.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm=$!
deadline=$(( SECONDS + wait_seconds ))
until [ -e "$work/wm-ready" ]; do
  kill -0 "$wm" 2>/dev/null || die "the window manager did not start"
  [ $SECONDS -lt $deadline ] || die "the window manager did not start within $wait_seconds s"
  sleep 0.05
done
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }')
log "work area ${area_w}x${area_h}+${area_x}+${area_y}"
start_watch

# ---- reading the screen ----------------------------------------------------------
# A region's "hash mean greatest first-pixel", read from the framebuffer once
# the X server has handled every request so far.
look() { xprop -root _NET_WORKAREA >/dev/null; "$programs/varkoth_screen" "$framebuffer" "$@"; }
snapshot() {
  [ -n "${VARKOTH_SCREENSHOTS:-}" ] || return 0
  mkdir -p "$VARKOTH_SCREENSHOTS"
  "$programs/varkoth_screen" "$framebuffer" png "$VARKOTH_SCREENSHOTS/$1.png"
}
whole_screen() { look "0,0,1280,1024" | cut -d' ' -f1; }
# Until the game and then the window manager have handled all that came
# before: what the screen shows then is what they made of it.
at_rest() {
  settle "$1" || die "no answer from the game's window $1"
  wm_settle
}
# The first log line after line `$2` that matches `$1`, dying as `$3` never came.
awaited() { await_log "$1" "$2" "$3" || die "no $3"; }

# ---- the window as the window manager holds it -----------------------------------
# "x y width height" of a window's client area on the screen.
client_geometry() {
  [ -n "$1" ] || die "no window to read"
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /^  Width/ { w = $NF } /^  Height/ { h = $NF } END { print x, y, w, h }'
}
# Inside the work area with its frame whole, maximized, fixed, and offered
# neither a move nor a resize.
check_placed() {
  local id="$1" what="$2" left right top bottom x y w h state actions hints
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r x y w h < <(client_geometry "$id")
  [ "$x $y" = "$(( area_x + left )) $(( area_y + top ))" ] \
    || fail "$what lies at $x,$y; with its frame ($left $right $top $bottom) it belongs at $(( area_x + left )),$(( area_y + top ))"
  [ "$(( w + left + right ))x$(( h + top + bottom ))" = "${area_w}x${area_h}" ] \
    || fail "$what (${w}x$h, frame $left $right $top $bottom) does not fill the work area ${area_w}x${area_h}"
  state=$(xprop -id "$id" _NET_WM_STATE)
  case "$state" in *_NET_WM_STATE_MAXIMIZED_VERT*_NET_WM_STATE_MAXIMIZED_HORZ*|*_NET_WM_STATE_MAXIMIZED_HORZ*_NET_WM_STATE_MAXIMIZED_VERT*) ;;
    *) fail "$what is not maximized: $state" ;; esac
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  case "$actions" in *_NET_WM_ACTION_MOVE*|*_NET_WM_ACTION_RESIZE*|*_NET_WM_ACTION_MAXIMIZE*)
    fail "$what may be moved, resized or restored: $actions" ;; esac
  hints=$(xprop -id "$id" WM_NORMAL_HINTS)
  printf '%s\n' "$hints" | grep -q "minimum size: $w by $h" && printf '%s\n' "$hints" | grep -q "maximum size: $w by $h" \
    || fail "$what is not fixed at ${w}x$h: $hints"
}
# Whether the framebuffer shows a bright picture in a control of a window,
# placed in twips.
shows_picture() {
  local x y w h
  read -r x y w h < <(client_geometry "$1")
  local mean; mean=$(look "$(( x + $2 / 15 + 10 )),$(( y + $3 / 15 + 10 )),$(( $4 / 15 - 20 )),$(( $5 / 15 - 20 ))" | cut -d' ' -f2)
  awk -v v="$mean" 'BEGIN { exit !(v > 0.05) }'
}

# ---- the program -------------------------------------------------------------------
# A click in the middle of a control of the screen in front; what follows
# the mark is what it caused.
click_on() {
  mark
  click_in "$screen_id" "$@"
}
start_game() {
  mark
  "${as_player[@]}" "$programs/varkoth" >>"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
  title_id=$screen_id
  at_rest "$title_id"
  shows_picture "$title_id" $TITLE_PICTURE || fail "the title's picture is not on the screen"
}
# Waits for the program to end by itself and expects exit 0.
expect_end() {
  local what="$1"
  await_end $(( wait_seconds * 1000 )) "$(now_ms)" || { fail "the game did not end after $what"; return; }
  [ "$end_rc" -eq 0 ] || fail "the game exited with $end_rc after $what"
  log "the game ended with exit $end_rc after $what"
}
# The game window gone, the emptied title back on the screen once painted:
# maximized and fixed as before, black from edge to edge, and the frame's
# left border like its right one, with no line of an earlier screen.
check_emptied_title_back() {
  local what="$1" x y w h left right top bottom back borders
  back=$(await_log "^map $title_id\$" "$mark_line" "the emptied title back after $what") || die "the emptied title did not come back after $what"
  awaited "^paint $title_id " "$back" "paint of the emptied title back after $what" >/dev/null
  at_rest "$title_id"
  alive || die "the game ended after $what, the emptied title still open"
  check_placed "$title_id" "the emptied title after $what"
  read -r x y w h < <(client_geometry "$title_id")
  [ "$(look "$x,$y,$w,$h" | cut -d' ' -f3)" = "0.0000" ] || fail "the emptied title is not black after $what"
  read -r left right top bottom < <(xprop -id "$title_id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  borders=$(look "$(( x - left )),$y,$left,$h" "$(( x + w )),$y,$right,$h" | cut -d' ' -f1 | sort -u | wc -l)
  [ "$borders" -eq 1 ] || fail "the emptied title's left border differs from its right one after $what: $(look "$(( x - left )),$y,$left,$h" "$(( x + w )),$y,$right,$h" | tr '\n' '|')"
}
# A new game up to the name entry in the game window, the emptied title off
# the screen.
to_the_name_entry() {
  click_on $TITLE_START
  expect_next "$CAPTION_NAME"
  game_id=$screen_id
  await_log "^unmap $title_id\$" "$mark_line" "unmap of the emptied title" >/dev/null \
    || fail "the emptied title stays on the screen under the game window, where a window manager may raise it over the game"
  at_rest "$game_id"
  shows_picture "$game_id" $NAME_PICTURE || fail "the name entry's picture is not on the screen"
}

readonly TITLE_PICTURE="0 0 5895 8775"
readonly NAME_PICTURE="240 240 5895 8775"
readonly PAGE1_PLATE="360 7800 2415 615"

# ---- 1. the title destroyed from outside before a new game -------------------------
start_game
check_placed "$title_id" "the title"
title_geometry=$(client_geometry "$title_id")
snapshot 1-title
mark
xdotool windowclose "$title_id"
expect_end "the title was destroyed from outside"

# ---- 2. the game window: placed, minimized and restored, dragged, closed ------------
start_game
to_the_name_entry
check_placed "$game_id" "the game window"
[ "$(client_geometry "$game_id")" = "$title_geometry" ] \
  || fail "the game window ($(client_geometry "$game_id")) does not lie where the title lay ($title_geometry)"
snapshot 2-name-entry
click_on $NAME_BOX
xdotool type --delay 20 "Aldric"
xdotool key Return
expect_next "$CAPTION_PAGE1"
at_rest "$game_id"
shows_picture "$game_id" $PAGE1_PLATE || fail "board page 1 is not on the screen"
page=$(whole_screen)
snapshot 3-page

# Minimized, nothing of the game shows; restored, the page again, whole.
mark
xdotool windowminimize "$game_id"
awaited "^unmap $game_id\$" "$mark_line" "unmap of the minimized game window" >/dev/null
wm_settle
xprop -id "$game_id" WM_STATE | grep -q 'window state: Iconic' || fail "the game window is not minimized: $(xprop -id "$game_id" WM_STATE | tr '\n' ' ')"
snapshot 4-minimized
mark
xdotool windowactivate "$game_id"
restored=$(await_log "^map $game_id\$" "$mark_line" "the restored game window") || die "the game window was not restored"
awaited "^paint $game_id " "$restored" "paint of the restored game window" >/dev/null
at_rest "$game_id"
check_placed "$game_id" "the restored game window"
[ "$(whole_screen)" = "$page" ] || fail "the restored page differs from the page before the minimize"
snapshot 5-restored
log "a minimize and a restore leave the page as it was"

# A drag of the title bar: nothing moves, and the screen shows the page as it was.
mark
read -r gx gy _ _ < <(client_geometry "$game_id")
xdotool mousemove 640 $(( gy / 2 )) mousedown 1 mousemove 700 $(( gy / 2 + 60 )) mousemove 840 $(( gy / 2 + 200 )) mouseup 1
at_rest "$game_id"
[ "$(client_geometry "$game_id" | cut -d' ' -f1,2)" = "$gx $gy" ] || fail "a drag moved the game window to $(client_geometry "$game_id")"
[ "$(whole_screen)" = "$page" ] || fail "the page differs after a drag of its title bar"
snapshot 6-dragged
log "a drag of the title bar moves nothing and leaves nothing behind"

# The close box leaves the emptied title alone on the screen.
mark
"$programs/varkoth_wmclose" --id "$game_id" || die "could not close the game window"
awaited "^unmap $game_id\$" "$mark_line" "unmap of the closed game window" >/dev/null
check_emptied_title_back "the game window's close box"
snapshot 7-emptied-title
mark
xdotool windowclose "$title_id"
expect_end "the emptied title was destroyed from outside"

# ---- 3. the game window destroyed from outside, then the emptied title --------------
start_game
to_the_name_entry
mark
xdotool windowclose "$game_id"
awaited "^gone $game_id\$" "$mark_line" "end of the destroyed game window" >/dev/null
check_emptied_title_back "the game window's destroy"
mark
xdotool windowclose "$title_id"
expect_end "the game window and then the emptied title were destroyed from outside"

[ "$failures" -eq 0 ] || exit 1
log "all windows behaved"
