#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game in a real X server, waits for the title window,
# closes it as a window manager would, and expects a clean exit.
set -u
game="$1"; wmclose="$2"

fifo=$(mktemp -u); mkfifo "$fifo"
# Never reset: each look for the window below connects and leaves, and a
# server resetting as the last client leaves drops a connection still
# being set up, the game's own as it starts.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null & xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 10 display <"$fifo" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy

"$game" & pid=$!
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --name '^Varkoth$' >/dev/null 2>&1 && break
  kill -0 $pid 2>/dev/null || { echo "the game died before its window appeared"; exit 1; }
  sleep 0.1
done
xdotool search --onlyvisible --name '^Varkoth$' >/dev/null 2>&1 || { echo "no window titled Varkoth"; kill $pid; exit 1; }
"$wmclose" Varkoth || { echo "could not close the window"; kill $pid; exit 1; }
for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "the game did not end after its last window closed"; kill $pid; exit 1; fi
wait $pid; rc=$?
[ $rc -eq 0 ] || { echo "the game exited with $rc"; exit 1; }
echo "smoke: the title window opened and the game closed cleanly"
