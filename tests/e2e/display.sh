#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server gone under the game: at moments of its start, from before
# the toolkit connects to after the title's first paint, at the title, on
# board page 1 and while a synchronous sound holds the game. The game ends
# at once with one line saying the display was lost and exit 1, without an
# abort or a sanitizer's report; one gone before the game reached it is the
# one line that names it. Each moment on an X server of its own; the rarity
# sounds are ten seconds of silence, so the turn is caught in the middle.
#
# usage: display.sh <program folder> <game folder>
set -u
e2e_name=display
. "$(dirname "$0")/common.sh"

readonly sound_seconds=10
# Well short of one sound, whatever the machine's load.
readonly end_within_ms=5000
readonly lost_line="varkoth: the connection to the display was lost; the game ends."
# Milliseconds from the start: the toolkit connecting (some 50 to 150 ms in,
# on a busy machine), the fonts and the face list, the first screen built,
# its first paint and the sound module loaded (the sanitizer build's by
# 1.5 s). A second is what a player waits at most.
readonly start_ms=(0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 180 190 200 250 300 400 500 700 1000 1500)
readonly start_end_within_ms=1000
# Their servers take a display number of the script's own, far above those
# the other scripts' servers take (the lowest free): a game that has yet to
# connect as its server goes would find the next server given that number.
readonly apart_display=":$(( 2000 + $$ % 30000 ))"

export SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
copy_game "$work/game"
for cue in "${RARITY_CUES[@]}"; do silence "$work/game/share/varkoth/$cue" "$sound_seconds"; done

for ms in "${start_ms[@]}"; do
  (
    work="$work/start-$ms"
    mkdir -p "$work"
    pid="" xvfb=""
    trap cleanup EXIT
    start_xvfb "$apart_display"
    export XDG_DATA_HOME="$work/data"
    "${as_player[@]}" "$work/../game/bin/varkoth" >"$work/out" 2>"$work/err" &
    pid=$!
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    kill -KILL "$xvfb"; wait "$xvfb" 2>/dev/null; xvfb=""
    started=$(now_ms)
    await_end 10000 "$started" || die "$ms ms in: the game outlived its display by 10 s"
    said=$(cat "$work/err")
    [ "$end_rc" -eq 1 ] || fail "$ms ms in: the game exited with $end_rc instead of 1"
    [ "$end_ms" -le "$start_end_within_ms" ] || fail "$ms ms in: the game ended $end_ms ms after its display"
    [ "$said" = "$lost_line" ] || [ "$said" = "varkoth: cannot open the game's windows: could not connect to display $DISPLAY" ] \
      || fail "$ms ms in: the game said [$(paste -sd '|' "$work/err")]"
    [ -s "$work/out" ] && fail "$ms ms in: the game printed to its output: $(cat "$work/out")"
    log "$ms ms in: exit $end_rc after $end_ms ms: $said"
    exit "$failures"
  ) || failures=$((failures + 1))
done

for moment in title page sound; do
  (
    work="$work/$moment"
    mkdir -p "$work"
    pid="" xvfb="" watcher="" marks=0 mark_line=0
    trap cleanup EXIT
    start_xvfb
    start_watch
    export XDG_DATA_HOME="$work/data"
    next_step "the start of the game"
    "${as_player[@]}" "$work/../game/bin/varkoth" >"$work/out" 2>"$work/err" &
    pid=$!
    expect_next "$CAPTION_TITLE"
    if [ "$moment" != title ]; then start_a_new_game "Bran"; fi
    if [ "$moment" = sound ]; then
      probe "$screen_id" "$(region $(cell 1) 10)"
      click $(cell 1)
      await_bright_paint "$screen_id" "$mark_line" 0.02 "square 1's picture" >/dev/null || die "square 1's picture never showed"
    fi
    alive || die "$moment: the game ended before its display"
    kill -KILL "$xvfb"; wait "$xvfb" 2>/dev/null; xvfb=""
    started=$(now_ms)
    await_end $(( wait_seconds * 1000 )) "$started" || die "$moment: the game outlived its display"
    [ "$end_rc" -eq 1 ] || fail "$moment: the game exited with $end_rc instead of 1"
    [ "$end_ms" -le "$end_within_ms" ] || fail "$moment: the game ended $end_ms ms after its display"
    [ "$(cat "$work/err")" = "$lost_line" ] || fail "$moment: the game said [$(paste -sd '|' "$work/err")]"
    [ -s "$work/out" ] && fail "$moment: the game printed to its output: $(cat "$work/out")"
    log "$moment: exit $end_rc after $end_ms ms"
    exit "$failures"
  ) || failures=$((failures + 1))
done

[ "$failures" -eq 0 ] || exit 1
log "done"
