#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland desktop, as Debian's main desktop runs it: a headless
# weston of its own, with a runtime folder of its own, and Qt's Wayland
# platform.
#   1. the game's own screens, driven in-process (WaylandTest): the title to
#      board page 1, a square turn, a save, the saved game loaded, a fight,
#      the close boxes; every window maximized and fixed at the size the
#      compositor gave it, the screen showing what the game drew before
#      each sound that holds it, the title bar Qt draws naming each
#      screen from its first frame, and the emptied title's caption empty,
#      not the program's name the toolkit gives an empty caption;
#   2. the real binary: its title reaches the compositor, and SIGTERM ends
#      it with exit 0.
# Nothing may print a protocol error. Skipped (77) only where weston cannot
# start.
#
# usage: wayland.sh <varkoth binary> <WaylandTest binary> <game folder>
set -u
game="$1"; screens_test="$2"; game_data="$3"

readonly wait_seconds=60 # a start under the sanitizers on a loaded machine included
name=wayland
work=$(mktemp -d)
weston_pid=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$name: FAILED: $*" >&2; exit 1; }
skip() { echo "$name: SKIPPED: $*"; exit 77; }
# Whatever a Wayland client prints when the compositor cuts it off.
protocol_errors() { grep -E 'Protocol error|protocol error|@[0-9]+: error [0-9]+:|\.error\(' "$1"; }
# Every window the protocol log (WAYLAND_DEBUG=client) shows configured to a
# size was bounded to exactly that size afterwards, minimum and maximum, the
# last size it was given included: a line for each window that was not. A
# configure the compositor sent as the window went reaches no window: the
# log says it was discarded. A configure of no size leaves the size to the
# window.
unbounded_windows() {
  awk '
    / discarded / { next }
    match($0, /xdg_toplevel@[0-9]+/) { id = substr($0, RSTART, RLENGTH) }
    / xdg_toplevel@[0-9]+\.configure\(0, 0,/ { delete given[id]; next }
    / xdg_toplevel@[0-9]+\.configure\([1-9][0-9]*, [1-9][0-9]*,/ {
      size = $0; sub(/.*configure\(/, "", size); sub(/, array.*/, "", size)
      given[id] = size; low[id] = ""; high[id] = ""; next }
    /-> xdg_toplevel@[0-9]+\.set_min_size\(/ { v = $0; sub(/.*set_min_size\(/, "", v); sub(/\).*/, "", v); low[id] = v; next }
    /-> xdg_toplevel@[0-9]+\.set_max_size\(/ { v = $0; sub(/.*set_max_size\(/, "", v); sub(/\).*/, "", v); high[id] = v; next }
    /-> xdg_toplevel@[0-9]+\.destroy\(/ { delete given[id] }
    END { for (id in given) if (low[id] != given[id] || high[id] != given[id])
            print id " configured to " given[id] " but bounded to " low[id] " .. " high[id] }' "$1"
}

# The windows of the protocol log `$1` whose caption, as the compositor last
# had it, is the program's name `$2`: the toolkit's name for a window of an
# empty caption, which the emptied title must not show.
named_after_program() {
  awk -v name="\"$2\")" '
    match($0, /xdg_toplevel@[0-9]+/) { id = substr($0, RSTART, RLENGTH) }
    /-> xdg_surface@[0-9]+\.get_toplevel\(/ { title[id] = ""; next }
    /-> xdg_toplevel@[0-9]+\.set_title\(/ { t = $0; sub(/.*set_title\(/, "", t); title[id] = t; next }
    /-> xdg_toplevel@[0-9]+\.destroy\(/ { if (title[id] == name) print id; delete title[id] }
    END { for (id in title) if (title[id] == name) print id }' "$1"
}

command -v weston >/dev/null || skip "weston is not installed (scripts/install-deps adds it)"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"

# ---- the compositor -------------------------------------------------------------
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=varkoth-test
# A shell with no panel and no animations, whatever the user's own
# weston.ini says: the shell's client draws the panel when it gets to it,
# and a window maximized before that keeps the size of a screen without one,
# its foot below the screen's edge; a window fading or zooming in is not yet
# what it drew.
cat >"$work/weston.ini" <<'INI'
[shell]
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
# Pixman draws the screen, so that screenshots hold its pixels; --debug lets
# weston-screenshooter take them.
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --socket="$socket" \
  --width=1280 --height=1024 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
deadline=$(( SECONDS + wait_seconds ))
until [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q "launching '.*weston-desktop-shell'" "$work/weston.log"; do
  kill -0 "$weston_pid" 2>/dev/null || skip "weston cannot start here: $(tail -n 3 "$work/weston.log" | tr '\n' ' ')"
  [ $SECONDS -lt $deadline ] || skip "weston did not open its socket within $wait_seconds s"
  sleep 0.1
done
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy
unset DISPLAY
echo "$name: weston runs on $WAYLAND_DISPLAY"

# ---- 1. the screens in-process -----------------------------------------------------
# The compositor has no seat, and Qt's Wayland input method would read the
# keyboard that is not there when a key is typed into the name box.
# A screen that never reaches the compositor fails within a minute; the
# bound here is for a hang, so that the logs are shown before ctest's.
shots=$(mktemp -d "$PWD/wayland-failed.XXXXXX")
(cd "$game_data" && QT_IM_MODULE=none WAYLAND_DEBUG=client VARKOTH_FAILED_SHOTS="$shots" \
  timeout 240 "$screens_test") >"$work/screens.log" 2>"$work/screens.protocol"
rc=$?
if [ "$rc" -ne 0 ] || protocol_errors "$work/screens.protocol" >/dev/null || protocol_errors "$work/screens.log" >/dev/null; then
  cat "$work/screens.log" >&2
  grep -v '^\[' "$work/screens.protocol" >&2
  sed 's/^/weston: /' "$work/weston.log" >&2
  rmdir "$shots" 2>/dev/null
  [ "$rc" -eq 124 ] && fail "the game's screens under Wayland did not end within 240 s"
  fail "the game's screens under Wayland (exit $rc)"
fi
rm -rf "$shots"
grep -E '^(PASS|Totals)' "$work/screens.log" | sed "s/^/$name: /"
[ -z "$(unbounded_windows "$work/screens.protocol")" ] || fail "windows left free to resize: $(unbounded_windows "$work/screens.protocol")"
echo "$name: every window was bounded to the size the compositor gave it"
[ -z "$(named_after_program "$work/screens.protocol" "$(basename "$screens_test")")" ] \
  || fail "windows named after the program, where their caption is empty: $(named_after_program "$work/screens.protocol" "$(basename "$screens_test")")"
echo "$name: an empty caption stayed empty"

# ---- 2. the real binary ----------------------------------------------------------
# The protocol log says when the title has reached the compositor: its first
# configure acknowledged, then a picture committed.
mkdir -p "$work/data"
XDG_DATA_HOME="$work/data" WAYLAND_DEBUG=client "$game" >"$work/game.out" 2>"$work/game.log" &
pid=$!
deadline=$(( SECONDS + wait_seconds ))
until awk '/-> xdg_surface@[0-9]+\.ack_configure/ { acked = 1 } acked && /-> wl_surface@[0-9]+\.commit\(\)/ { found = 1; exit }
           END { exit !found }' "$work/game.log"; do
  kill -0 "$pid" 2>/dev/null || { grep -v '^\[' "$work/game.log" >&2; fail "the game ended before its title reached the compositor"; }
  [ $SECONDS -lt $deadline ] || fail "the title did not reach the compositor within $wait_seconds s"
  sleep 0.1
done
echo "$name: the real game's title reached the compositor"
kill -TERM "$pid"
deadline=$(( SECONDS + wait_seconds ))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the game did not end within $wait_seconds s of SIGTERM"
  sleep 0.1
done
wait "$pid"; rc=$?
pid=""
if protocol_errors "$work/game.log" >/dev/null; then
  protocol_errors "$work/game.log" >&2
  fail "the real game met a protocol error"
fi
[ "$rc" -eq 0 ] || { grep -v '^\[' "$work/game.log" >&2; fail "SIGTERM ended the game with exit $rc"; }
echo "$name: SIGTERM ended the real game with exit 0"
[ -z "$(unbounded_windows "$work/game.log")" ] || fail "the real game's title was left free to resize: $(unbounded_windows "$work/game.log")"
