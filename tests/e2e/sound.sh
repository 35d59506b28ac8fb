#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sound on the real binary:
#   - the sound module names SDL2 among the libraries it needs and the game
#     does not, and an install puts the module where the installed game
#     finds it;
#   - a sound server that takes the connection and never answers holds
#     nothing up: a square turn completes, and SIGTERM ends the game with
#     exit 0, at once and with the device still opening;
#   - a missing module, a broken one, or one whose SDL2 is missing is one
#     line, and the game plays its turn in silence.
#
# usage: sound.sh <program folder> <game folder> <sound module>
#                 <library folder below the prefix> <cmake> <build folder>
set -u
e2e_name=sound
. "$(dirname "$0")/common.sh"
module="$3"; library_folder="$4"; cmake="$5"; build="$6"
game_binary="$programs/varkoth"
silent_server="$programs/varkoth_silentserver"
server=""
trap 'cleanup; [ -n "$server" ] && kill "$server" 2>/dev/null' EXIT

# A turn takes some 200 ms and an end some 50 ms on a quiet machine, and the
# game waits at most half a second for the device; a wait for the server is
# some 30 s, until the sound library gives up. These bounds leave a machine
# busy with other builds, and the sanitizers, room between the two.
readonly turn_within_ms=3000
readonly end_within_ms=3000

now_ms() { date +%s%3N; }

# ---- what the binaries need ----------------------------------------------------
needed() { readelf -d "$1" | awk '/\(NEEDED\)/ { print $5 }' | tr -d '[]'; }
needed "$game_binary" | grep -q '^libSDL2' && fail "the game itself needs SDL2: $(needed "$game_binary" | paste -sd ' ')"
needed "$module" | grep -q '^libSDL2-2\.0\.so\.0$' || fail "the sound module does not name SDL2: $(needed "$module" | paste -sd ' ')"
log "the module needs: $(needed "$module" | paste -sd ' ')"

# ---- the game and its windows ---------------------------------------------------
start_xvfb
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

start_watch

# Starts `$1` with the environment given after it; its output goes to
# game.log. The title is the screen in front once it shows.
start_game() {
  local binary="$1"; shift
  : >"$work/game.log"
  next_step "the start of the game"
  env "$@" "$binary" >"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
}

# From the title to a turn on board page 2, which ends on page 1 (or, for
# the castle or Castle of Souls, on their screens); `turn_ms` is how long,
# on the server's clock, from the click on the square to the next screen's
# paint.
play_a_turn() {
  start_a_new_game "Bran"
  click $PAGE1_TO_PAGE2
  expect_next "$CAPTION_PAGE2"
  click $(cell 1)
  expect_next "$CAPTION_PAGE1" "$CAPTION_CASTLE" "$CAPTION_RECRUIT"
  turn_ms=$(server_ms_between "$mark_line" "$screen_line")
}

# SIGTERM, and the game's end: exit 0, at once.
expect_quick_end() {
  local what="$1" started rc
  started=$(now_ms)
  kill -TERM "$pid"
  for _ in $(seq 1 500); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: SIGTERM did not end the game within 5 s"
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; pid=""
    return
  fi
  local ended_ms=$(( $(now_ms) - started ))
  wait "$pid"; rc=$?
  pid=""
  step_what=""
  [ "$rc" -eq 0 ] || fail "$what: SIGTERM ended the game with $rc"
  [ "$ended_ms" -le "$end_within_ms" ] || fail "$what: SIGTERM took $ended_ms ms to end the game"
  log "$what: SIGTERM ended the game with $rc after $ended_ms ms"
}

# The game's lines about sound.
sound_lines() { grep -i 'sound' "$work/game.log"; }

# ---- a sound server that never answers -------------------------------------------
socket="$work/runtime/silent.socket"
"$silent_server" "$socket" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 500); do
  grep -q listening "$work/server.log" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.01
done
grep -q listening "$work/server.log" || die "the silent server did not start: $(cat "$work/server.log")"

for driver in unset pulseaudio; do
  connections=$(grep -c connection "$work/server.log")
  if [ "$driver" = unset ]; then
    start_game "$game_binary" -u SDL_AUDIODRIVER PULSE_SERVER="unix:$socket"
  else
    start_game "$game_binary" SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="unix:$socket"
  fi
  # The device opens once the title has painted: the game is then talking
  # to the server.
  for _ in $(seq 1 1500); do
    [ "$(grep -c connection "$work/server.log")" -gt "$connections" ] && break
    sleep 0.02
  done
  [ "$(grep -c connection "$work/server.log")" -gt "$connections" ] || die "SDL_AUDIODRIVER $driver: the game never reached the silent server"
  play_a_turn
  [ "$turn_ms" -le "$turn_within_ms" ] || fail "SDL_AUDIODRIVER $driver: the square turn took $turn_ms ms"
  log "SDL_AUDIODRIVER $driver, the server silent: the square turn took $turn_ms ms"
  # Still waiting for the server: nothing has given up on it yet.
  [ -z "$(sound_lines)" ] || fail "SDL_AUDIODRIVER $driver: the device is no longer opening: $(sound_lines)"
  expect_quick_end "SDL_AUDIODRIVER $driver, the server silent"
done
kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; server=""

# ---- no module, a broken one, one whose SDL2 is missing ------------------------
for broken in missing text "no SDL2"; do
  prefix="$work/${broken// /-}"
  copy_game "$prefix"
  target="$prefix/$library_folder/$(basename "$module")"
  case "$broken" in
    missing) rm -f "$target" ;;
    text) head -c 4096 /dev/zero | tr '\0' x >"$target" ;;
    "no SDL2")
      perl -pe 's/libSDL2-2\.0\.so\.0/libSDL2-2.0.so.X/g' "$module" >"$target"
      needed "$target" | grep -qx 'libSDL2-2.0.so.X' || die "could not make a module that needs a missing SDL2"
      ;;
  esac
  start_game "$prefix/bin/varkoth" SDL_AUDIODRIVER=dummy
  play_a_turn
  log "module $broken: the square turn took $turn_ms ms"
  lines=$(sound_lines)
  if [ "$(printf '%s\n' "$lines" | grep -c .)" -ne 1 ] || ! printf '%s\n' "$lines" | grep -q '^No sound: .*\. The game plays on in silence\.$'; then
    fail "module $broken: the game said about its sound: ${lines:-nothing}"
  fi
  log "module $broken: \"$lines\""
  expect_quick_end "module $broken"
done

# ---- installed ------------------------------------------------------------------
# A driver that does not exist: the line then comes from the module itself,
# so the installed game found it.
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; die "cmake --install failed"; }
[ -f "$work/prefix/$library_folder/$(basename "$module")" ] || fail "the install has no $library_folder/$(basename "$module")"
start_game "$work/prefix/bin/varkoth" SDL_AUDIODRIVER=no-such-driver
for _ in $(seq 1 1500); do
  [ -n "$(sound_lines)" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.02
done
sound_lines | grep -q '^No sound: no audio: ' || fail "the installed game did not reach its module: $(sound_lines)"
log "installed: \"$(sound_lines)\""
expect_quick_end "installed"

[ "$failures" -eq 0 ] || exit 1
log "done"
