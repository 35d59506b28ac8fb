#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows under a window manager that frames them without telling
# the frame beforehand (no _NET_REQUEST_FRAME_EXTENTS), on a laptop's screen
# with no work area set, as kwin does on X11: ctwm, its work area taken away.
# The title and then the game window each lie with their frame exactly over
# the screen, fixed at that size, and show their screen from the client's
# corner, read from the framebuffer: the picture at its design place, whole,
# and nothing of it beside or below. The game window destroyed from outside
# brings the emptied title back, placed as before, whose destroy ends the
# program with exit 0.
#
# usage: framed.sh <program folder> <game folder> [window manager command]
# (kwin_x11, say, for a look by hand)
set -u
e2e_name=framed
. "$(dirname "$0")/common.sh"

readonly SCREEN_W=1366 SCREEN_H=768

mkdir "$work/fb"
# The last -screen given is the one Xvfb makes.
start_xvfb -fbdir "$work/fb" -nocursor -screen 0 "${SCREEN_W}x${SCREEN_H}x24"
framebuffer="$work/fb/Xvfb_screen0"
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
wm_command=(ctwm)
[ $# -gt 2 ] && wm_command=("${@:3}")
# A home of its own: the window manager's built-in settings, whoever runs it.
mkdir "$work/home"
HOME="$work/home" "${wm_command[@]}" >"$work/wm.log" 2>&1 &
wm=$!
deadline=$(( SECONDS + wait_seconds ))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "$wm" 2>/dev/null || die "the window manager did not start: $(tail -n 3 "$work/wm.log")"
  [ $SECONDS -lt $deadline ] || die "the window manager did not start within $wait_seconds s"
  sleep 0.05
done
xprop -root -remove _NET_WORKAREA
xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS && die "${wm_command[0]} tells the frame beforehand"
start_watch
xprop -root _NET_WORKAREA | grep -q '=' && die "${wm_command[0]} set a work area again"
log "${wm_command[0]} on a ${SCREEN_W}x$SCREEN_H screen with no work area"

# A region's "hash mean greatest first-pixel", read from the framebuffer once
# the X server has handled every request so far.
look() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null; "$programs/varkoth_screen" "$framebuffer" "$@"; }
snapshot() {
  [ -n "${VARKOTH_SCREENSHOTS:-}" ] || return 0
  mkdir -p "$VARKOTH_SCREENSHOTS"
  "$programs/varkoth_screen" "$framebuffer" png "$VARKOTH_SCREENSHOTS/$1.png"
}
# "x y width height" of a window on the screen, its border included.
outer_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width/ { w = $NF } /^  Height/ { h = $NF } /Border width/ { b = $NF }
    END { print x - b, y - b, w + 2 * b, h + 2 * b }'
}
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width/ { w = $NF } /^  Height/ { h = $NF } END { print x, y, w, h }'
}
# The window manager's frame around a window: the root's child holding it.
frame_of() {
  local id="$1" parent root
  while :; do
    parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ { print $4 }')
    root=$(xwininfo -tree -id "$id" | awk '/Root window id:/ { print $4 }')
    [ -n "$parent" ] || die "no parent of window $id"
    [ "$parent" = "$root" ] && { echo "$id"; return; }
    id=$parent
  done
}
# The window with its frame over the whole screen, no more, and fixed.
check_fits() {
  local id="$1" what="$2" frame x y w h hints
  frame=$(frame_of "$id")
  [ "$frame" != "$id" ] || fail "nothing frames $what"
  read -r x y w h < <(outer_geometry "$frame")
  [ "$x $y ${w}x$h" = "0 0 ${SCREEN_W}x$SCREEN_H" ] \
    || fail "$what with its frame lies at ${w}x$h+$x+$y, not over the ${SCREEN_W}x$SCREEN_H screen (client $(client_geometry "$id"))"
  read -r _ _ w h < <(client_geometry "$id")
  hints=$(xprop -id "$id" WM_NORMAL_HINTS)
  printf '%s\n' "$hints" | grep -q "minimum size: $w by $h" && printf '%s\n' "$hints" | grep -q "maximum size: $w by $h" \
    || fail "$what is not fixed at ${w}x$h: $hints"
}
# A picture with a border, placed in twips at the client's corner: bright
# within, whole, and black from its edge for `$7` pixels right of it (up to
# the next control) and for 12 below it. Moved by a pixel, its border shows.
check_picture() {
  local id="$1" what="$2" left=$(( $3 / 15 )) top=$(( $4 / 15 )) width=$(( $5 / 15 )) height=$(( $6 / 15 )) gap="$7"
  local x y w h inside right below
  read -r x y w h < <(client_geometry "$id")
  [ $(( left + width + gap )) -le "$w" ] && [ $(( top + height + 12 )) -le "$h" ] \
    || { fail "$what's picture (${width}x$height+$left+$top) does not fit its client ${w}x$h"; return; }
  inside=$(look "$(( x + left + 10 )),$(( y + top + 10 )),$(( width - 20 )),$(( height - 20 ))" | cut -d' ' -f2)
  right=$(look "$(( x + left + width )),$(( y + top )),$gap,$height" | cut -d' ' -f3)
  below=$(look "$(( x + left )),$(( y + top + height )),$width,12" | cut -d' ' -f3)
  awk -v v="$inside" 'BEGIN { exit !(v > 0.05) }' || fail "$what's picture is not at its place in the client (mean $inside)"
  [ "$right $below" = "0.0000 0.0000" ] || fail "$what shows something beside or below its picture (greatest $right, $below)"
}

mark
"${as_player[@]}" "$programs/varkoth" >>"$work/game.log" 2>&1 &
pid=$!
expect_next "$CAPTION_TITLE"
title_id=$screen_id
settle "$title_id" || die "no answer from the title"
check_fits "$title_id" "the title"
check_picture "$title_id" "the title" 0 0 5895 8775 7
title_geometry=$(client_geometry "$title_id")
snapshot 1-title

mark
click_in "$title_id" $TITLE_START
expect_next "$CAPTION_NAME"
game_id=$screen_id
settle "$game_id" || die "no answer from the game window"
check_fits "$game_id" "the game window"
check_picture "$game_id" "the name entry" 0 0 6195 8820 27
[ "$(client_geometry "$game_id")" = "$title_geometry" ] \
  || fail "the game window ($(client_geometry "$game_id")) does not lie where the title lay ($title_geometry)"
snapshot 2-name-entry

# Destroyed from outside, the game window is closed as its close box would:
# the emptied title comes back, framed as before, and its own destroy ends
# the program.
mark
xdotool windowclose "$game_id"
await_log "^gone $game_id\$" "$mark_line" "end of the destroyed game window" >/dev/null || die "the game window was not destroyed"
back=$(await_log "^map $title_id\$" "$mark_line" "the emptied title back") || die "the emptied title did not come back"
await_log "^paint $title_id " "$back" "paint of the emptied title back" >/dev/null || die "the emptied title back was not painted"
settle "$title_id" || die "no answer from the emptied title"
check_fits "$title_id" "the emptied title"
mark
xdotool windowclose "$title_id"
await_end $(( wait_seconds * 1000 )) "$(now_ms)" || die "the game did not end after its emptied title was destroyed"
[ "$end_rc" -eq 0 ] || fail "the game exited with $end_rc after its emptied title was destroyed"

[ "$failures" -eq 0 ] || exit 1
log "both windows fit the screen with their frames, and went as their close boxes would"
