#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server gone under the running game, at the title, on board page 1
# and while a synchronous sound holds the game: the game ends at once with
# one line saying the display was lost and exit 1, without an abort.
# Each moment on an X server of its own; the rarity sounds are ten seconds
# of silence, so the turn is caught in the middle.
#
# usage: display.sh <program folder> <game folder>
set -u
e2e_name=display
. "$(dirname "$0")/common.sh"

readonly sound_seconds=10
# Well short of one sound, whatever the machine's load.
readonly end_within_ms=5000
readonly lost_line="varkoth: the connection to the display was lost; the game ends."

export SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
copy_game "$work/game"
for cue in "${RARITY_CUES[@]}"; do silence "$work/game/share/varkoth/$cue" "$sound_seconds"; done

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
    started=$(now_ms)
    kill -KILL "$xvfb"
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
