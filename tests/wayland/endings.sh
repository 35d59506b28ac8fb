#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the real game ends from outside on Wayland, on a weston of its own
# drawn into an Xvfb, where xdotool reaches it and Qt draws the windows'
# title bars, close box included:
#   - the close box used while a synchronous sound holds the game (a square
#     turn, a fight's blows): the sound's wait ends at once, the game's
#     window goes, the emptied title comes back, and its close ends the game
#     with exit 0;
#   - the compositor gone (at moments of the start, from before the toolkit
#     connects to after the title's first paint; at the title, on board
#     page 1, during a sound): the game ends at once with one line saying so
#     and exit 1, without a sanitizer's report; one gone before the game
#     reached it is the one line that names it;
#   - no compositor at all: the one line names the display.
# The sounds that hold a turn and a fight are ten seconds of silence.
#
# usage: endings.sh <program folder> <game folder>
set -u
e2e_name=wayland-endings
. "$(dirname "$0")/../e2e/common.sh"

readonly sound_seconds=10
# Well short of one sound, whatever the machine's load.
readonly within_ms=5000
readonly lost_line="varkoth: the connection to the display was lost; the game ends."

command -v weston >/dev/null || { echo "$e2e_name: SKIPPED: weston is not installed"; exit 77; }
start_xvfb -fbdir "$work"
framebuffer="$work/Xvfb_screen0"
export XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir -p "$HOME"
# A shell with no panel, no lock and no animations: the window is maximized
# over the whole output at once, its bar at the top.
printf '[shell]\npanel-position=none\nlocking=false\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' >"$work/weston.ini"

# The weston of a case; `wm`, so that the script's end stops it.
start_weston() {
  local socket="varkoth-$1" deadline=$((SECONDS + wait_seconds))
  : >"$work/weston.log"
  weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --socket="$socket" \
    --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
  wm=$!
  until [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q "launching '.*weston-desktop-shell'" "$work/weston.log"; do
    kill -0 "$wm" 2>/dev/null || { echo "$e2e_name: SKIPPED: weston cannot start here: $(tail -n 3 "$work/weston.log" | tr '\n' ' ')"; exit 77; }
    [ $SECONDS -lt $deadline ] || die "weston did not start within $wait_seconds s"
    sleep 0.05
  done
  export WAYLAND_DISPLAY="$socket"
}

# The game's client area lies inside the bar Qt draws over the whole output:
# a design place in twips, on the Xvfb's screen.
readonly CLIENT_X=3 CLIENT_Y=30 CLOSE_BOX="1262 15"
screen_x() { echo $(( CLIENT_X + ($1 + $3 / 2) / 15 )); }
screen_y() { echo $(( CLIENT_Y + ($2 + $4 / 2) / 15 )); }
# Mean brightness 0-1 of a control's region, a few pixels inside its edges.
brightness_of() {
  "$programs/varkoth_screen" "$framebuffer" "$(( CLIENT_X + $1 / 15 + 4 )),$(( CLIENT_Y + $2 / 15 + 4 )),$(( $3 / 15 - 8 )),$(( $4 / 15 - 8 ))" | awk '{ print $2 }'
}
# Waits until the control's region reads brighter (`above`) or darker
# (`below`) than the bound.
await_look() {
  local how="$1" bound="$2" what="$3"; shift 3
  local deadline=$((SECONDS + wait_seconds)) b
  while :; do
    b=$(brightness_of "$@")
    awk -v b="$b" -v bound="$bound" -v how="$how" 'BEGIN { exit !(how == "above" ? b > bound : b < bound) }' && return 0
    alive || die "the game ended while waiting for $what"
    [ $SECONDS -lt $deadline ] || die "no $what within $wait_seconds s (brightness $b)"
    sleep 0.02
  done
}

# The game's requests, from its protocol log: the line of the first one
# matching `$1` after line `$2`.
requests() { wc -l <"$work/game.log"; }
await_request() {
  local regex="$1" from="$2" what="$3" deadline=$((SECONDS + wait_seconds)) found
  while :; do
    found=$(awk -v from="$from" -v re="$regex" 'NR > from && $0 ~ re { print NR; exit }' "$work/game.log")
    [ -n "$found" ] && { echo "$found"; return 0; }
    alive || { echo "the game ended while waiting for $what" >&2; return 1; }
    [ $SECONDS -lt $deadline ] || { echo "no $what within $wait_seconds s" >&2; return 1; }
    sleep 0.02
  done
}

# The pointer to a place on the screen. weston's X11 backend follows the
# pointer by its moves, and now and then starts from a place where the
# pointer is not: by way of the two corners, where its pointer stops at the
# edge as the X server's does, the two are at one place again.
point_at() { xdotool mousemove 1279 1023 mousemove 0 0 mousemove "$1" "$2"; }

# A click on a control of the screen in front once the game listens: the
# pointer goes off the control and onto it, until the game, told the
# pointer is there, sets the control's own pointer for it (the sword, or a
# text box's), which it does only once its event loop takes input again,
# after whatever a new screen dropped as it opened. Any other pointer, say
# the one the toolkit's frame sets at a corner the pointer crossed, is no
# sign. The arrow's hot spot is 4, 4.
control_pointer_since() {
  awk -v from="$1" -v x="$2" -v y="$3" '
    NR <= from { next }
    / wl_pointer@[0-9]+\.(enter|motion)\(/ {
      at = $0; sub(/.*\(/, "", at); sub(/\).*/, "", at); n = split(at, field, ", ")
      there = int(field[n - 1]) == x && int(field[n]) == y; shown = 0; next }
    /-> wl_pointer@[0-9]+\.set_cursor\(/ { shown = there && $0 !~ /, 4, 4\)$/ }
    END { exit !shown }' "$work/game.log"
}
click_control() {
  local x y from deadline=$((SECONDS + wait_seconds)) tries
  x=$(screen_x "$@"); y=$(screen_y "$@")
  while :; do
    from=$(requests)
    point_at "$x" "$y"
    for tries in $(seq 1 25); do
      control_pointer_since "$from" "$x" "$y" && break 2
      sleep 0.02
    done
    alive || die "the game ended before a click at $*"
    [ $SECONDS -lt $deadline ] || die "the game never took the pointer at $*"
  done
  xdotool click 1
}
# The screen whose caption is `$1` has been asked for.
await_caption() { await_request "set_title\\(\"$1\"\\)" "$2" "\"$1\"" >/dev/null || die "\"$1\" never came"; }

start_game() {
  : >"$work/game.log"
  "${as_player[@]}" env WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "$folder/bin/varkoth" >"$work/game.out" 2>"$work/game.log" &
  pid=$!
  await_caption "$CAPTION_TITLE" 0
  await_look above 0.1 "the title's picture" $TITLE_START
}
new_game() {
  local from
  from=$(requests); click_control $TITLE_START
  await_caption "$CAPTION_NAME" "$from"
  from=$(requests); click_control $NAME_BOX
  xdotool type --delay 20 "Bran"
  xdotool key Return
  await_caption "$CAPTION_PAGE1" "$from"
}
# Board page 1 held by square 1's sound: its picture shows as the sound begins.
during_square() {
  new_game
  click_control $(cell 1)
  await_look above 0.05 "square 1's picture" $(cell 1)
}
# The castle's fight held by its blows: the button goes as they begin.
during_fight() {
  local from
  from=$(requests); click_control $TITLE_LOAD
  await_caption "$CAPTION_PAGE1" "$from"
  from=$(requests); click_control $(cell 1)
  await_caption "$CAPTION_CASTLE" "$from"
  from=$(requests); click_control $PRESENTATION_START
  await_caption "$CAPTION_FIGHT" "$from"
  await_look above 0.1 "the fight's button" $FIGHT_PLATE
  local shown
  shown=$(brightness_of $FIGHT_PLATE)
  click_control $FIGHT_BUTTON
  # The fight's background shows where the button was.
  await_look below "$(awk -v b="$shown" 'BEGIN { print b / 2 }')" "the fight's button hidden" $FIGHT_PLATE
}
# Waits for the game's end since `$2` (now_ms; now, where none is given):
# `end_rc` is its exit status, `end_ms` when it ended.
end_of_game() {
  await_end $(( wait_seconds * 1000 )) "${2:-$(now_ms)}" || die "$1: the game did not end"
}

# No compositor where WAYLAND_DISPLAY points.
new_session_folder none
"${as_player[@]}" env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=varkoth-none "$folder/bin/varkoth" >"$work/game.out" 2>"$work/game.log"
rc=$?
said=$(cat "$work/game.log")
[ "$rc" = 1 ] || fail "with no compositor the game exited with $rc instead of 1"
[ "$said" = "varkoth: cannot open the game's windows: could not connect to Wayland display varkoth-none (No such file or directory)" ] \
  || fail "with no compositor the game said [$(printf '%s' "$said" | paste -sd '|')]"
log "no compositor: exit $rc, \"$said\""

# The compositor gone at moments of the start, in milliseconds: the
# toolkit connecting (some 20 to 150 ms in, on a busy machine), the fonts
# and the face list, the first screen built, its first paint and the sound
# module loaded (the sanitizer build's by 1.5 s). A second is what a player
# waits at most.
start_ms=(0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 180 190 200 250 300 400 500 700 1000 1500)
for ms in "${start_ms[@]}"; do
  start_weston "start-$ms"
  "${as_player[@]}" env QT_QPA_PLATFORM=wayland "$folder/bin/varkoth" >"$work/game.out" 2>"$work/game.log" &
  pid=$!
  sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
  kill -KILL "$wm"; wait "$wm" 2>/dev/null; wm=""
  end_of_game "$ms ms in"
  said=$(cat "$work/game.log")
  [ "$end_rc" = 1 ] || fail "$ms ms in: the game exited with $end_rc instead of 1"
  [ "$end_ms" -le 1000 ] || fail "$ms ms in: the game ended $end_ms ms after the compositor"
  [ "$said" = "$lost_line" ] || [ "$said" = "varkoth: cannot open the game's windows: could not connect to Wayland display $WAYLAND_DISPLAY (Connection refused)" ] \
    || fail "$ms ms in: the game said [$(printf '%s' "$said" | paste -sd '|')]"
  log "$ms ms in: exit $end_rc after $end_ms ms: $said"
done

# A saved game whose castle is square 1, for the fight.
new_session_folder 0
start_weston 0
start_game
new_game
from=$(requests); click_control $PAGE1_CAMP
await_caption "$CAPTION_CAMP" "$from"
click_control $CAMP_SAVE
end_of_game "the save"
[ "$end_rc" = 0 ] || die "the game exited with $end_rc after its save"
move_castle "$XDG_DATA_HOME/varkoth/varkoth.sav" 1
mv "$XDG_DATA_HOME/varkoth" "$work/castle"
kill "$wm"; wait "$wm" 2>/dev/null; wm=""

session=0
for case in "close square" "close fight" "lost title" "lost page" "lost square"; do
  read -r ending moment <<<"$case"
  what="$ending during the $moment"
  session=$((session + 1))
  new_session_folder "$session"
  for cue in "${RARITY_CUES[@]}" "${ATTACK_CUES[@]}" cmlsnd.wav; do silence "$folder/share/varkoth/$cue" "$sound_seconds"; done
  [ "$moment" = fight ] && mkdir -p "$XDG_DATA_HOME" && cp -r "$work/castle" "$XDG_DATA_HOME/varkoth"
  start_weston "$session"
  start_game
  case "$moment" in
    square) during_square ;;
    fight) during_fight ;;
    page) new_game; await_look above 0.1 "board page 1" $PAGE1_RECRUIT ;;
  esac
  alive || die "$what: the game ended before the $ending"
  from=$(requests)
  started=$(now_ms)
  if [ "$ending" = close ]; then
    # The window's bar was last titled for the screen in front.
    toplevel=$(awk '/-> xdg_toplevel@[0-9]+\.set_title\(/ { t = $0 } END { sub(/.*-> /, "", t); sub(/\..*/, "", t); print t }' "$work/game.log")
    point_at $CLOSE_BOX; xdotool click 1
    await_request "-> $toplevel\\.destroy\\(" "$from" "the game's window to go" >/dev/null || die "$what: the game's window never went"
    gone_ms=$(( $(now_ms) - started ))
    [ "$gone_ms" -le "$within_ms" ] || fail "$what: the game's window went $gone_ms ms after its close box"
    await_request "-> xdg_surface@[0-9]+\\.get_toplevel\\(" "$from" "the title back" >/dev/null || die "$what: the title never came back"
    await_look below 0.02 "the emptied title" $PAGE1_RECRUIT
    log "$what: the game's window went after $gone_ms ms"
    point_at $CLOSE_BOX; xdotool click 1
    end_of_game "$what"
    [ "$end_rc" = 0 ] || fail "$what: the title's close ended the game with $end_rc"
  else
    kill -KILL "$wm"; wait "$wm" 2>/dev/null; wm=""
    end_of_game "$what" "$started"
    [ "$end_rc" = 1 ] || fail "$what: the game exited with $end_rc instead of 1"
    [ "$end_ms" -le "$within_ms" ] || fail "$what: the game ended $end_ms ms after the compositor"
    said=$(grep -v '^\[' "$work/game.log")
    [ "$said" = "$lost_line" ] || fail "$what: the game said [$(printf '%s' "$said" | paste -sd '|')]"
    log "$what: exit $end_rc after $end_ms ms"
  fi
  grep -E 'Protocol error|protocol error|@[0-9]+: error [0-9]+:' "$work/game.log" >&2 && fail "$what: a protocol error"
  [ -n "$wm" ] && { kill "$wm"; wait "$wm" 2>/dev/null; wm=""; }
done

[ "$failures" -eq 0 ] || exit 1
log "done"
