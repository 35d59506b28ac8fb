# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: their messages, their X server, and the
# game's windows by caption and controls at their design places. Sourced by
# play.sh, installed.sh and signals.sh once `work` and `e2e_name` are set.

log() { echo "$e2e_name: $*"; }
# A wrong result that leaves the game playable: noted, and the run goes on.
fail() { echo "$e2e_name: FAILED: $*" >&2; failures=$((failures + 1)); }
# A result the run cannot go on from.
die() {
  echo "$e2e_name: FATAL: $*" >&2
  [ -s "$work/game.log" ] && { echo "--- the game's output:" >&2; tail -n 30 "$work/game.log" >&2; }
  exit 1
}

# A fresh X server of its own; `xvfb` holds its process for the cleanup.
# It never resets: a game started while the server resets after the last
# one ended could not connect.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || die "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset QT_QPA_PLATFORM XDG_DATA_HOME
}

# The id of the game's visible window with this caption, other than `$2`
# and the title window, once `title` holds it. Needs `pid`.
await_window() {
  local caption="$1" other="${2:-}" w
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || return 1
    for w in $(xdotool search --onlyvisible --pid "$pid" --name "^$caption\$" 2>/dev/null); do
      [ "$w" != "$other" ] && [ "$w" != "${title:-}" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# A click in the middle of a control of the given window, placed in twips.
click_in() {
  xdotool mousemove --window "$1" $(( ($2 + $4 / 2) / 15 )) $(( ($3 + $5 / 2) / 15 )) click 1
}

# The game's screens after the title follow one another in one window. A
# watch started before a click tells whether the click opened a screen: the
# new screen paints the window whole. Needs `repaints` and `pid`.
watch_for_screen() {
  stop_watch
  "$repaints" "$1" 60 >"$work/repaints" 2>/dev/null &
  watcher=$!
  for _ in $(seq 1 100); do
    grep -q ready "$work/repaints" && return 0
    sleep 0.02
  done
  die "could not watch window $1"
}
stop_watch() {
  [ -n "${watcher:-}" ] && { kill "$watcher" 2>/dev/null; wait "$watcher" 2>/dev/null; }
  watcher=""
}
# Stops the watch and forgets what it saw: a screen opened is counted once.
forget_watch() {
  stop_watch
  : >"$work/repaints"
}
screen_opened() { grep -q whole "$work/repaints" 2>/dev/null; }
# Waits until the watched window shows a new screen.
await_screen() {
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || return 1
    screen_opened && { stop_watch; return 0; }
    sleep 0.1
  done
  return 1
}

# ---- captions and design places, twips ("left top width height") -------------

readonly CAPTION_TITLE="Varkoth"
readonly CAPTION_NAME="Varkoth Name Entry"
readonly CAPTION_PAGE1="The Kingdom of Vaskor: #1-20"
readonly CAPTION_PAGE2="The Kingdom of Vaskor: #21-40"
readonly CAPTION_PAGE3="The Kingdom of Vaskor: #41-60"
readonly CAPTION_CAMP="Camp Screen"
readonly CAPTION_RECRUIT="Recruit Screen"
readonly CAPTION_COMBAT="Combat - Enemy Presentation"
readonly CAPTION_CASTLE="Castle! - The King's Troops"
readonly CAPTION_FIGHT="Combat Results"
readonly CAPTION_WON="Victory!"
readonly CAPTION_DEFEAT="Defeat!"

readonly TITLE_START="6240 3000 5055 495"
readonly TITLE_LOAD="6240 4320 5055 495"
readonly NAME_BOX="6600 3480 4695 495"
readonly PAGE1_RECRUIT="480 7920 2175 375"
readonly PAGE1_CAMP="3240 7920 2175 375"
readonly PAGE1_TO_PAGE2="6000 7920 2175 375"
readonly PAGE1_TO_PAGE3="8760 7920 2175 375"
readonly PAGE2_TO_PAGE1="3000 7680 2175 375"
readonly PAGE2_TO_PAGE3="6240 7680 2175 375"
readonly PAGE3_TO_PAGE1="3120 7680 2175 375"
readonly PAGE3_TO_PAGE2="6360 7680 2175 375"
readonly CAMP_SAVE="5520 7080 2775 375"
readonly CAMP_RETURN="6960 7800 3015 375"
readonly CAMP_ARMY_LINE1="5640 1800 5535 375"
readonly RECRUIT_OFFERS=("4800 3360 1455 1335" "7200 3360 1455 1335" "9600 3360 1455 1335")
readonly RECRUIT_EXIT="6240 7560 3255 375"
readonly PRESENTATION_START="7200 7080 3375 615"
readonly FIGHT_BUTTON="4560 8040 3135 375"
readonly FIGHT_PLATE="4440 7800 3420 780"
readonly WON_OK="7080 7320 3015 495"
readonly VICTORY_OK="7080 6480 3375 495"
readonly DEFEAT_OK="4320 7560 3375 495"

# A square's picture box on its page, position 1-20.
cell() {
  local p=$(( $1 - 1 ))
  echo "$(( 480 + 2160 * (p % 5) )) $(( 120 + 1800 * (p / 5) )) 1695 1215"
}
page_caption() {
  case "$1" in 1) echo "$CAPTION_PAGE1" ;; 2) echo "$CAPTION_PAGE2" ;; 3) echo "$CAPTION_PAGE3" ;; esac
}
page_of_caption() {
  case "$1" in "$CAPTION_PAGE1") echo 1 ;; "$CAPTION_PAGE2") echo 2 ;; "$CAPTION_PAGE3") echo 3 ;; *) echo 0 ;; esac
}
