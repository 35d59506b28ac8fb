#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sound on the real binary:
#   - the sound module names SDL2 among the libraries it needs and the game
#     does not, and an install puts the module where the installed game
#     finds it;
#   - a sound server that takes the connection and never answers holds
#     nothing up: a square turn completes, and SIGTERM ends the game with
#     exit 0, at once and with the device still opening;
#   - a real sound server that stops answering in the middle of a game, and
#     ALSA's null device: a square turn completes, and every way of ending
#     ends the game with exit 0 at once, a save on disk first;
#   - a missing module, a broken one, or one whose SDL2 is missing is one
#     line, and the game plays its turn in silence.
#
# usage: sound.sh <program folder> <game folder> <sound module>
#                 <library folder below the prefix> <cmake> <build folder>
set -u
# Background jobs of a script ignore SIGINT unless they run under job control.
set -m
e2e_name=sound
. "$(dirname "$0")/common.sh"
module="$3"; library_folder="$4"; cmake="$5"; build="$6"
game_binary="$programs/varkoth"
silent_server="$programs/varkoth_silentserver"
server=""
pulse=""
proxy=""
trap 'cleanup; for helper in "$server" "$proxy" "$pulse"; do [ -n "$helper" ] && kill "$helper" 2>/dev/null; done' EXIT

# A turn takes some 200 ms and an end some 50 ms on a quiet machine, a
# quarter of a second more when the device does not close, and the game
# waits at most half a second for the device; a wait for the server is some
# 30 s, until the sound library gives up, and one for a server that stopped
# answering has no end. These bounds leave a machine busy with other builds,
# and the sanitizers, room between the two.
readonly turn_within_ms=3000
readonly end_within_ms=3000
# The game's end is its main thread's; the system then takes the process
# down, thread by thread, which under the sanitizers on a loaded machine
# took up to some 3 s more. A process still there after this did not end.
readonly gone_within_ms=15000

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
  "${as_player[@]}" env "$@" "$binary" >"$work/game.log" 2>&1 &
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

# The game's end after `$2`, done at `$3` (now_ms): exit 0, at once.
expect_end_since() {
  local what="$1" how="$2" started="$3"
  await_end "$gone_within_ms" "$started" || { fail "$what: $how did not end the game within $(( gone_within_ms / 1000 )) s"; return; }
  [ "$end_rc" -eq 0 ] || fail "$what: $how ended the game with $end_rc"
  [ "$end_ms" -le "$end_within_ms" ] || fail "$what: $how took $end_ms ms to end the game"
  log "$what: $how ended the game with $end_rc after $end_ms ms"
}
# SIGTERM, and the game's end: exit 0, at once.
expect_quick_end() {
  local started
  started=$(now_ms)
  kill -TERM "$pid"
  expect_end_since "$1" SIGTERM "$started"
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

# ---- a sound server that stops answering in the middle of a game -------------
# A real PulseAudio server playing into a null sink, of its own, whoever runs
# the test (root included), and between it and the game a proxy that stops
# reading and writing, holding every connection open, once the game has sent
# so many bytes that its device is open and playing. Only bytes pass: the
# game and the server share no memory.
rows=()
if command -v pulseaudio >/dev/null; then
  rows+=(
    "stalled: SIGTERM"
    "stalled: SIGINT"
    "stalled: SIGHUP"
    "stalled: Save And Exit Game"
    "stalled: the close boxes"
  )
elif dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed'; then
  log "no pulseaudio beside PipeWire's server (scripts/install-deps leaves it out there): the stalling server is not tried"
else
  die "no pulseaudio: scripts/install-deps installs it"
fi
rows+=(
  "ALSA null: SIGTERM"
  "ALSA no card: SIGTERM"
)
pulse_home="$work/pulse"
start_pulse() {
  mkdir -p "$pulse_home/home" && mkdir -m 700 "$pulse_home/runtime"
  # Not on the test's display: it would look for a session bus there.
  env -u DISPLAY HOME="$pulse_home/home" XDG_RUNTIME_DIR="$pulse_home/runtime" pulseaudio -n --daemonize=no --use-pid-file=no \
    --exit-idle-time=-1 --disable-shm=yes --realtime=no --high-priority=no --log-target=stderr \
    --load=module-null-sink --load="module-native-protocol-unix socket=$pulse_home/native auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
  pulse=$!
  for _ in $(seq 1 1500); do
    [ -S "$pulse_home/native" ] && break
    kill -0 "$pulse" 2>/dev/null || break
    sleep 0.02
  done
  [ -S "$pulse_home/native" ] || die "the sound server did not start: $(tail -n 5 "$work/pulse.log")"
}
[ "${rows[0]%%:*}" = stalled ] && start_pulse
printf 'enable-shm = no\nenable-memfd = no\nautospawn = no\n' >"$work/client.conf"
proxy_socket="$work/runtime/stall.socket"
# Some 1.5 s of the cues' sound.
readonly stall_after_bytes=65536

# ALSA's null device: a real device, open, that takes every sample at once.
printf 'pcm.!default { type null }\n' >"$work/alsa-null.conf"

# Waits for the proxy to say `$1`.
await_proxy() {
  for _ in $(seq 1 1500); do
    grep -qx "$1" "$work/proxy.log" && return 0
    kill -0 "$proxy" 2>/dev/null || break
    sleep 0.02
  done
  grep -qx "$1" "$work/proxy.log"
}

# Starts the game with the sound `$1`, a new proxy for a stalling server,
# and plays a turn on board page 1: after the stall on that server.
play_with_sound() {
  local sound="$1" environment
  case "$sound" in
    stalled)
      rm -f "$proxy_socket"
      "$programs/varkoth_stallproxy" "$proxy_socket" "$pulse_home/native" "$stall_after_bytes" >"$work/proxy.log" 2>&1 &
      proxy=$!
      await_proxy listening || die "the proxy did not start: $(cat "$work/proxy.log")"
      environment=(SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="unix:$proxy_socket" PULSE_CLIENTCONFIG="$work/client.conf")
      ;;
    "ALSA null") environment=(SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$work/alsa-null.conf") ;;
    "ALSA no card") environment=(SDL_AUDIODRIVER=alsa AUDIODEV=hw:99,0) ;;
  esac
  start_game "$game_binary" "${environment[@]}"
  title_id="$screen_id"
  start_a_new_game "Bran"
  if [ -n "$proxy" ]; then
    await_proxy stalled || die "$sound: the game's sound never played through the proxy: $(cat "$work/proxy.log")"
  fi
  click $(cell 1)
  expect_next "$CAPTION_PAGE1" "$CAPTION_CASTLE" "$CAPTION_RECRUIT"
}
stop_proxy() {
  [ -n "$proxy" ] && { kill "$proxy"; wait "$proxy" 2>/dev/null; }
  proxy=""
}

# Ends the game in front the way `$1` says, and expects its end at once.
end_game_by() {
  local what="$2, ended by $1" started
  case "$1" in
    SIGTERM|SIGINT|SIGHUP)
      started=$(now_ms)
      kill -"${1#SIG}" "$pid"
      ;;
    "Save And Exit Game")
      # The camp is reached from board page 1; after a Castle of Souls the
      # recruiting comes between.
      if [ "$screen_caption" = "$CAPTION_RECRUIT" ]; then
        click $RECRUIT_EXIT
        expect_next "$CAPTION_PAGE1"
      fi
      click $PAGE1_CAMP
      expect_next "$CAPTION_CAMP"
      next_step "\"Save And Exit Game\""
      started=$(now_ms)
      click_in "$screen_id" $CAMP_SAVE
      ;;
    "the close boxes")
      next_step "the close box of \"$screen_caption\""
      "$programs/varkoth_wmclose" --id "$screen_id" || die "$what: could not close \"$screen_caption\""
      await_log "^unmap $screen_id\$" "$mark_line" "the game's window to close" >/dev/null \
        || die "$what: the game's window stayed"
      next_step "the close box of the emptied title"
      started=$(now_ms)
      "$programs/varkoth_wmclose" --id "$title_id" || die "$what: could not close the emptied title window"
      ;;
  esac
  expect_end_since "$what" "$1" "$started"
}

saved="$HOME/.local/share/varkoth/varkoth.sav"
rm -f "$saved"
for row in "${rows[@]}"; do
  sound="${row%%: *}"; way="${row#*: }"
  play_with_sound "$sound"
  # The castle leads to no camp: a game that finds it is played anew.
  for _ in 1 2; do
    [ "$way" = "Save And Exit Game" ] && [ "$screen_caption" = "$CAPTION_CASTLE" ] || break
    log "$sound: square 1 held the castle; a new game"
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; pid=""; step_what=""
    stop_proxy
    play_with_sound "$sound"
  done
  end_game_by "$way" "$sound"
  stop_proxy
  # The device opened, but where there is no card.
  case "$sound" in
    "ALSA no card") sound_lines | grep -q '^No sound: no audio device: ' || fail "$sound: the game said about its sound: $(sound_lines)" ;;
    *) [ -z "$(sound_lines)" ] || fail "$sound: the device did not open: $(sound_lines)" ;;
  esac
  if [ "$way" = "Save And Exit Game" ]; then
    [ -f "$saved" ] && saved_squares "$saved" | grep -qx 1 || fail "$sound: \"Save And Exit Game\" left no save of square 1"
    rm -f "$saved"
  else
    [ -e "$saved" ] && fail "$sound: the game was saved when ended by $way"
  fi
done
kill "$pulse" 2>/dev/null; wait "$pulse" 2>/dev/null; pulse=""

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
