#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows under a window manager (openbox on Xvfb), read from the
# framebuffer the player looks at:
#   - the title and the game window lie inside the work area with their
#     frames whole, one exactly over the other, maximized and fixed;
#   - a minimize and a restore bring the game window back maximized and fixed,
#     its screen whole: pixel for pixel what it showed before;
#   - a drag of the title bar moves nothing and leaves nothing behind;
#   - the emptied title left alone is black from edge to edge, and its frame
#     is the window manager's own, with no line of an earlier screen;
#   - a window destroyed from outside (xdotool windowclose) ends the program
#     as its close box does: the title before a new game ends it, the game
#     window leaves the emptied title, whose own destroy then ends it; each
#     time with exit 0.
# Set VARKOTH_SCREENSHOTS to a folder to keep a picture of every step.
#
# usage: windows.sh <varkoth binary> <varkoth_wmclose> <varkoth_screen> <game folder>
set -u
game="$1"; wmclose="$2"; screen_tool="$3"; game_data="$4"

readonly wait_seconds=60 # a start under the sanitizers on a loaded machine included
name=windows
work=$(mktemp -d)
xvfb=""; wm=""; pid=""
failures=0
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
log() { echo "$name: $*"; }
fail() { echo "$name: FAILED: $*" >&2; failures=$((failures + 1)); }
die() {
  echo "$name: FATAL: $*" >&2
  [ -s "$work/game.log" ] && { echo "--- the game's output:" >&2; tail -n 20 "$work/game.log" >&2; }
  exit 1
}
# Waits until the command succeeds; dies naming what it waited for.
await() {
  local what="$1" deadline=$(( SECONDS + wait_seconds ))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || die "no $what within $wait_seconds s"
    sleep 0.05
  done
}

# ---- the X server, its framebuffer in a file, and the window manager ---------------
mkdir "$work/fb"
# No pointer is drawn into the framebuffer: screens compare pixel for pixel.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work/fb" -nocursor -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
await "display from Xvfb" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
framebuffer="$work/fb/Xvfb_screen0"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
# Once started: a window mapped while it still starts up is framed otherwise.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm=$!
await "window manager" test -e "$work/wm-ready"
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }')
log "work area ${area_w}x${area_h}+${area_x}+${area_y}"

# ---- reading the screen ----------------------------------------------------------
# A region's "hash mean greatest first-pixel", read from the framebuffer once
# the X server has handled every request so far.
look() { xprop -root _NET_WORKAREA >/dev/null; "$screen_tool" "$framebuffer" "$@"; }
snapshot() {
  [ -n "${VARKOTH_SCREENSHOTS:-}" ] || return 0
  mkdir -p "$VARKOTH_SCREENSHOTS"
  "$screen_tool" "$framebuffer" png "$VARKOTH_SCREENSHOTS/$1.png"
}
whole_screen() { look "0,0,1280,1024" | cut -d' ' -f1; }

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

# ---- the program -------------------------------------------------------------------
alive() { kill -0 "$pid" 2>/dev/null; }
start_game() {
  "$game" >>"$work/game.log" 2>&1 &
  pid=$!
  title_id=$(await_window '^Varkoth$')
  # The title's picture is on the screen.
  await "title on the screen" shows_picture "$title_id" 0 0 5895 8775
}
# The id of the game's visible window with this caption.
find_window() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1; }
await_window() {
  local caption="$1" deadline=$(( SECONDS + wait_seconds )) id
  until id=$(find_window "$caption") && [ -n "$id" ]; do
    alive || die "the game ended while a window titled $caption was awaited"
    [ $SECONDS -lt $deadline ] || die "no window titled $caption within $wait_seconds s"
    sleep 0.05
  done
  echo "$id"
}
# Whether the framebuffer shows a bright picture in a control of a window,
# placed in twips.
shows_picture() {
  local x y w h
  read -r x y w h < <(client_geometry "$1")
  local mean; mean=$(look "$(( x + $2 / 15 + 10 )),$(( y + $3 / 15 + 10 )),$(( $4 / 15 - 20 )),$(( $5 / 15 - 20 ))" | cut -d' ' -f2)
  awk -v v="$mean" 'BEGIN { exit !(v > 0.05) }'
}
click_in() { xdotool mousemove --window "$1" $(( ($2 + $4 / 2) / 15 )) $(( ($3 + $5 / 2) / 15 )) click 1; }
# Waits for the program to end by itself and expects exit 0.
expect_end() {
  local what="$1" deadline=$(( SECONDS + wait_seconds )) rc
  while alive; do
    [ $SECONDS -lt $deadline ] || { fail "the game did not end after $what"; kill -KILL "$pid"; wait "$pid"; pid=""; return; }
    sleep 0.05
  done
  wait "$pid"; rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "the game exited with $rc after $what"
  log "the game ended with exit $rc after $what"
}
# The emptied title window on its own: black from edge to edge once it has
# drawn what the window over it left, and the frame's left border like its
# right one, with no line of an earlier screen.
title_black() {
  local x y w h
  read -r x y w h < <(client_geometry "$title_id")
  [ "$(look "$x,$y,$w,$h" | cut -d' ' -f3)" = "0.0000" ]
}
check_emptied_title() {
  local x y w h left right top bottom
  await "the emptied title black" title_black
  read -r x y w h < <(client_geometry "$title_id")
  read -r left right top bottom < <(xprop -id "$title_id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  local borders; borders=$(look "$(( x - left )),$y,$left,$h" "$(( x + w )),$y,$right,$h" | cut -d' ' -f1 | sort -u | wc -l)
  [ "$borders" -eq 1 ] || fail "the emptied title's left border differs from its right one: $(look "$(( x - left )),$y,$left,$h" "$(( x + w )),$y,$right,$h" | tr '\n' '|')"
}

readonly START="6240 3000 5055 495"
readonly NAME_BOX="6600 3480 4695 495"
readonly NAME_PICTURE="240 240 5895 8775"
readonly PAGE1_PLATE="360 7800 2415 615"

# ---- 1. the title destroyed from outside before a new game -------------------------
start_game
check_placed "$title_id" "the title"
snapshot 1-title
xdotool windowclose "$title_id"
expect_end "the title was destroyed from outside"

# ---- 2. the game window: placed, minimized and restored, dragged, closed ------------
start_game
click_in "$title_id" $START
game_id=$(await_window '^Varkoth Name Entry$')
await "name entry on the screen" shows_picture "$game_id" $NAME_PICTURE
check_placed "$game_id" "the game window"
[ "$(client_geometry "$game_id")" = "$(client_geometry "$title_id")" ] \
  || fail "the game window ($(client_geometry "$game_id")) does not lie over the title ($(client_geometry "$title_id"))"
snapshot 2-name-entry
click_in "$game_id" $NAME_BOX
xdotool type --delay 20 "Aldric"
xdotool key Return
page_shown() { [ "$(xdotool getwindowname "$game_id" 2>/dev/null)" = "The Kingdom of Vaskor: #1-20" ] && shows_picture "$game_id" $PAGE1_PLATE; }
await "board page 1 on the screen" page_shown
# The page in front, with nothing of it still to come.
page=$(whole_screen)
await "board page 1 at rest" test "$(whole_screen)" = "$page"
page=$(whole_screen)
snapshot 3-page

# Minimized, the emptied title is what shows; restored, the page again.
xdotool windowminimize "$game_id"
iconic() { xprop -id "$game_id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
await "minimized game window" iconic
check_emptied_title
snapshot 4-minimized
xdotool windowactivate "$game_id"
restored() {
  local id; id=$(find_window '^The Kingdom of Vaskor: #1-20$')
  [ -n "$id" ] && xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED_VERT && [ "$(whole_screen)" = "$page" ]
}
await "board page 1 restored, maximized and whole" restored
game_id=$(find_window '^The Kingdom of Vaskor: #1-20$')
check_placed "$game_id" "the restored game window"
snapshot 5-restored
log "a minimize and a restore leave the page as it was"

# A drag of the title bar: the window manager has handled it once it has
# handled two activations asked after it.
read -r gx gy _ _ < <(client_geometry "$game_id")
xdotool mousemove 640 $(( gy / 2 )) mousedown 1 mousemove 700 $(( gy / 2 + 60 )) mousemove 840 $(( gy / 2 + 200 )) mouseup 1
xdotool windowactivate --sync "$title_id" windowactivate --sync "$game_id"
[ "$(client_geometry "$game_id" | cut -d' ' -f1,2)" = "$gx $gy" ] || fail "a drag moved the game window to $(client_geometry "$game_id")"
await "the page whole again after the drag" test "$(whole_screen)" = "$page"
snapshot 6-dragged
log "a drag of the title bar moves nothing and leaves nothing behind"

# The close box leaves the emptied title alone on the screen.
"$wmclose" --id "$game_id" || die "could not close the game window"
gone() { [ -z "$(find_window '^The Kingdom of Vaskor')" ]; }
await "the game window closed" gone
alive || die "the game ended when its window closed, the title still open"
check_emptied_title
snapshot 7-emptied-title
xdotool windowclose "$title_id"
expect_end "the emptied title was destroyed from outside"

# ---- 3. the game window destroyed from outside, then the emptied title --------------
start_game
click_in "$title_id" $START
game_id=$(await_window '^Varkoth Name Entry$')
await "name entry on the screen" shows_picture "$game_id" $NAME_PICTURE
xdotool windowclose "$game_id"
await "the destroyed game window gone" test -z "$(find_window '^Varkoth Name Entry$')"
alive || die "the game ended when its window was destroyed, the title still open"
check_emptied_title
xdotool windowclose "$title_id"
expect_end "the game window and then the emptied title were destroyed from outside"

[ "$failures" -eq 0 ] || exit 1
log "all windows behaved"
