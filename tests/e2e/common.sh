# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: their messages and work folder, their X
# server and window manager, the watch that tells them what the game did,
# and the game's windows by caption and controls at their design places.
#
# Every decision rests on what the game did, in the X server's own order:
# before a click the script places a mark in the watch's log, and what
# follows the mark is what the click caused. A screen has opened when its
# window is painted whole; its caption is the one the window carried at that
# paint. A wait ends on the event it waits for; its deadline only names what
# never came.
#
# Sourced by each script once `e2e_name` is set; the script's first two
# arguments are the program folder and the game folder.

programs="$1"
game_data="$2"
# A hand-over, its sounds and the sanitizer build on a loaded machine.
readonly wait_seconds=90

failures=0
pid=""
xvfb=""
wm=""
watcher=""
marks=0
mark_line=0
work=$(mktemp -d)

log() { echo "$e2e_name: $*"; }
# A wrong result that leaves the game playable: noted, and the run goes on.
fail() { echo "$e2e_name: FAILED: $*" >&2; failures=$((failures + 1)); }
# A result the run cannot go on from.
die() {
  echo "$e2e_name: FATAL: $*" >&2
  [ -s "$work/game.log" ] && sanitizer_reports "$work/game.log" >&2
  [ -s "$work/game.log" ] && { echo "--- the game's output:" >&2; tail -n 30 "$work/game.log" >&2; }
  [ -s "$work/watch.log" ] && { echo "--- the last of the watch:" >&2; tail -n 15 "$work/watch.log" >&2; }
  exit 1
}

# The first lines of the sanitizers' reports in the game's output `$1`.
sanitizer_reports() {
  grep -E -m 3 'ERROR: AddressSanitizer|runtime error:|SUMMARY:' "$1"
}

cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$watcher" ] && { exec 7>&-; kill "$watcher" 2>/dev/null; }
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

alive() { [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }
now_ms() { date +%s%3N; }

# Whether the game's main thread has ended: the process is gone, or a
# zombie that its other threads, dying, still hold.
main_thread_ended() {
  [ -r "/proc/$1/stat" ] || return 0
  [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" = Z ]
}
# Waits up to `$1` ms from `$2` (now_ms) for the game to end. Ended, it
# sets `end_rc`, its exit status, and `end_ms`, when its main thread ended;
# still there, it is killed, and the wait fails.
await_end() {
  local within_ms="$1" started="$2"
  end_ms=""; end_rc=""
  while [ $(( $(now_ms) - started )) -le "$within_ms" ]; do
    [ -z "$end_ms" ] && main_thread_ended "$pid" && end_ms=$(( $(now_ms) - started ))
    alive || break
    sleep 0.01
  done
  if alive; then
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; pid=""
    return 1
  fi
  [ -n "$end_ms" ] || end_ms=$(( $(now_ms) - started ))
  wait "$pid"; end_rc=$?
  pid=""
  step_what=""
}

# The game runs as a player runs it: without the right to raise its own
# priority, which only root has. Given it, SDL runs its audio thread at the
# top priority, and on a device that never blocks (ALSA's null device) that
# thread spins there, starving every other process on the machine, other
# games' ends among them. `as_player` goes before the game's command.
as_player=()
[ "$(id -u)" = 0 ] && setpriv --inh-caps=-sys_nice --bounding-set=-sys_nice true 2>/dev/null \
  && as_player=(setpriv --inh-caps=-sys_nice --bounding-set=-sys_nice --)

# ---- the X server, the window manager and the watch ---------------------------
# A fresh X server of its own, given any more options. It never resets: a
# game started while the server resets after the last one ended could not
# connect.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$work/display" 2>/dev/null &
  xvfb=$!
  local deadline=$((SECONDS + 30))
  until [ -s "$work/display" ]; do
    kill -0 "$xvfb" 2>/dev/null || die "Xvfb did not start"
    [ $SECONDS -lt $deadline ] || die "Xvfb gave no display within 30 s"
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset QT_QPA_PLATFORM XDG_DATA_HOME WAYLAND_DISPLAY
}

# A window manager, as on a desktop: windows are framed and maximized by it.
start_wm() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  local deadline=$((SECONDS + 30))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm" 2>/dev/null || die "the window manager did not start"
    [ $SECONDS -lt $deadline ] || die "the window manager did not start within 30 s"
    sleep 0.05
  done
}

# The watch runs from before the game starts until the script ends. It
# follows a new window from the server's word that it was made, and must
# have done so before the game draws into it, or that first picture is lost
# to it: on a loaded machine it runs ahead of every other process, where
# the system lets it (it waits in poll, so it takes no more time than that).
start_watch() {
  local ahead=()
  chrt --fifo 10 true 2>/dev/null && ahead=(chrt --fifo 10)
  mkfifo "$work/watch.in"
  # Made here: the watch's own is made only once the pipe has a writer.
  : >"$work/watch.log"
  "${ahead[@]}" "$programs/varkoth_watch" <"$work/watch.in" >"$work/watch.log" 2>"$work/watch.err" &
  watcher=$!
  exec 7>"$work/watch.in"
  await_log '^ready$' 0 "the watch to start" >/dev/null || die "the watch did not start: $(cat "$work/watch.err")"
}
watch_send() { echo "$*" >&7; }

# The number of the first log line after line `from` that matches `regex`,
# once it is there. Fails when the deadline passes, or when the game it
# waits on has ended and the line has still not come.
await_log() {
  local regex="$1" from="$2" what="$3" deadline=$((SECONDS + wait_seconds)) found gone=0
  while :; do
    found=$(awk -v from="$from" -v re="$regex" 'NR > from && $0 ~ re { print NR; exit }' "$work/watch.log")
    [ -n "$found" ] && { echo "$found"; return 0; }
    [ "$gone" = 1 ] && { echo "the game ended while waiting for $what" >&2; return 1; }
    kill -0 "$watcher" 2>/dev/null || { echo "the watch ended while waiting for $what" >&2; return 1; }
    # One more look once the game is gone: its last events are in the log.
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && gone=1 && continue
    [ $SECONDS -lt $deadline ] || { echo "no $what within $wait_seconds s" >&2; return 1; }
    sleep 0.05
  done
}

# Places the next mark and waits until the watch has it: what the log shows
# after `placed_line` came after this moment.
place_mark() {
  marks=$((marks + 1))
  watch_send "mark $marks"
  placed_line=$(await_log "^mark $marks " "$mark_line" "mark $marks") || die "the watch lost mark $marks"
}
# The same, and what follows counts from there.
mark() {
  place_mark
  mark_line=$placed_line
}

# Ends the step begun at the last mark, whose hand-overs are checked, and
# begins the next one, named `$1`: what its click is.
step_what=""
step_screens=0
next_step() {
  local from=$mark_line
  mark
  [ -n "$pid" ] && [ -n "$step_what" ] && check_handovers "$from" "$mark_line" "$step_what" "$step_screens"
  step_what="$1"
  step_screens=0
}
# The last step, once the game has ended.
last_step() {
  [ -n "$step_what" ] && check_handovers "$mark_line" "$(wc -l <"$work/watch.log")" "$step_what" "$step_screens"
  step_what=""
  step_screens=0
}

# Waits until the program owning window `$1` has handled everything sent to
# it before now: its answer to a ping comes back through its event loop.
settle() {
  marks=$((marks + 1))
  watch_send "ping $1 $marks"
  await_log "^pong $1 $marks\$" "$mark_line" "an answer from window $1" >/dev/null
}

# Has the window manager handle every request made before now.
wm_settle() {
  marks=$((marks + 1))
  watch_send "wm-sync $marks"
  await_log "^wm $marks\$" "$mark_line" "the window manager's answer" >/dev/null || die "the window manager did not answer"
}

# Brightness 0-1 of the given regions of window `$1` at each of its paints
# from the next mark on; none given: no more.
probe() {
  local window="$1"; shift
  watch_send "probe $window $*"
}

# Milliseconds on the server's clock from line `$1` to line `$2`, each a
# mark, a paint or a caption.
server_ms_between() {
  awk -v a="$1" -v b="$2" '
    function ms() { return $1 == "paint" ? $5 : $3 }
    NR == a { t = ms() } NR == b { print ms() - t; exit }' "$work/watch.log"
}

# The first paint of window `$1` after line `$2` whose first probe reads
# brighter than `$3`.
bright_paint_after() {
  awk -v id="$1" -v from="$2" -v above="$3" \
    'NR > from && $1 == "paint" && $2 == id && NF >= 6 && $6 > above { print NR; exit }' "$work/watch.log"
}
await_bright_paint() {
  local id="$1" from="$2" above="$3" what="$4" found deadline=$((SECONDS + wait_seconds))
  until found=$(bright_paint_after "$id" "$from" "$above") && [ -n "$found" ]; do
    alive || return 1
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
  echo "$found"
}

# ---- screens as the watch saw them ----------------------------------------------
# A hand-over paints the game's window whole once, then sends the new
# screen's caption (the same one again, where it stays), so a screen is a
# whole paint followed by a caption of that window, with no other paint of
# it between. Board page 1 opened again over itself, as a turn played on it
# does, paints only what changed, then sends its caption again: that screen
# is the same caption again after a paint of part of the window.
# The screens after line `$1` in windows of the game's (or of process `$2`),
# a line each as "line<TAB>window<TAB>caption", the line being its whole
# paint, or its caption where it painted part of the window.
screens_after() {
  awk -v from="$1" -v pid="${2:-$pid}" '
    $1 == "window" { owner[$2] = $3; next }
    $1 == "caption" {
      c = $0; sub(/^caption [^ ]+ [^ ]+ ?/, "", c); was = caption[$2]; caption[$2] = c
      if (($2 in painted) && c != "") print painted[$2] "\t" $2 "\t" c
      else if (($2 in changed) && c != "" && c == was) print NR "\t" $2 "\t" c
      delete painted[$2]; delete changed[$2]
      next
    }
    NR <= from || owner[$2] != pid { next }
    $1 == "paint" && ($3 == "whole" || $3 == "start") && caption[$2] != "" { painted[$2] = NR; delete changed[$2]; next }
    $1 == "paint" && caption[$2] != "" { delete painted[$2]; changed[$2] = 1 }' "$work/watch.log"
}
# The first of them; nothing while none has come.
first_screen_after() { screens_after "$1" | head -n 1; }

# Waits for the screen that follows the last mark; it becomes the screen in
# front: `screen_id`, `screen_caption` and `screen_line`, the line of its
# paint.
screen_id=""
screen_caption="(none)"
screen_line=0
await_screen() {
  local what="${1:-a screen after \"$screen_caption\"}" deadline=$((SECONDS + wait_seconds)) found gone=0
  while :; do
    found=$(first_screen_after "$mark_line")
    [ -n "$found" ] && break
    [ "$gone" = 1 ] && die "the game ended while waiting for $what"
    alive || { gone=1; continue; }
    [ $SECONDS -lt $deadline ] || die "$what did not come within $wait_seconds s"
    sleep 0.05
  done
  IFS=$'\t' read -r screen_line screen_id screen_caption <<<"$found"
  step_screens=$((step_screens + 1))
}

# What a hand-over must look like, over the log from line `$1` to `$2`, a
# step that opened `$4` screens: each window of the game's that shows a
# screen (the emptied title does not) painted whole once for a screen it
# opened and never otherwise, so no black or half-drawn frame comes before
# a screen and no second paint after it; and a caption or icon changed only
# right after the whole picture, with nothing else drawn into that window
# between. The emptied title's caption empties behind the game's window.
# The same caption again, board page 1 opened over itself, changes nothing.
check_handovers() {
  local from="$1" to="$2" what="$3" screens="$4" faults
  faults=$(awk -v from="$from" -v to="$to" -v pid="$pid" -v screens="$screens" '
    $1 == "window" { owner[$2] = $3; next }
    $1 == "caption" { c = $0; sub(/^caption [^ ]+ [^ ]+ ?/, "", c); was = caption[$2]; caption[$2] = c }
    NR <= from || NR > to || owner[$2] != pid { next }
    ($1 == "caption" && caption[$2] != "") || $1 == "icon" {
      if (stale[$2] && !($1 == "caption" && c == was)) print "window " $2 " changed its " $1 " over a picture drawn before"
      next
    }
    # What a window held when the watch found it is no paint of its own.
    $1 == "paint" && $3 == "start" { stale[$2] = 0; next }
    $1 == "paint" && $3 == "whole" {
      stale[$2] = 0
      if (caption[$2] == "") next
      if (screens == 0) print "window " $2 " was painted whole, with no new screen to show"
      else if (++whole[$2] == 2) print "window " $2 " was painted whole twice"
      next
    }
    $1 == "paint" { stale[$2] = 1 }' "$work/watch.log")
  [ -z "$faults" ] && return 0
  fail "$what: $(printf '%s' "$faults" | sort -u | paste -sd ';')"
  # What the watch saw of the step, for whoever reads the failure.
  echo "--- the watch from line $from to line $to:" >&2
  awk -v from="$from" -v to="$to" 'NR > from && NR <= to' "$work/watch.log" | head -n 60 >&2
}

# The screen that follows the last mark must carry one of the given
# captions. `called_for` lists every screen so awaited, in order.
called_for=()
expect_next() {
  local wanted
  await_screen
  called_for+=("$screen_caption")
  log "  -> $screen_caption"
  for wanted in "$@"; do
    [ "$screen_caption" = "$wanted" ] && return 0
  done
  die "\"$screen_caption\" came where one of [$(printf '%s|' "$@")] was due"
}

# The first paint of the fight's button plate after line `$1`, which a click
# on the button hides before the fight and shows again after it.
readonly PLATE_PIXELS="296 520 228 52"
plate_paint_after() {
  awk -v from="$1" -v id="$screen_id" -v plate="$PLATE_PIXELS" '
    BEGIN { split(plate, p, " ") }
    NR > from && $1 == "paint" && $2 == id {
      split($4, r, ",")
      if (r[1] < p[1] + p[3] && r[1] + r[3] > p[1] && r[2] < p[2] + p[4] && r[2] + r[4] > p[2]) { print NR; exit }
    }' "$work/watch.log"
}
await_plate_paint() {
  local from="$1" what="$2" found deadline=$((SECONDS + wait_seconds))
  until found=$(plate_paint_after "$from") && [ -n "$found" ]; do
    alive || die "the game ended during the fight"
    [ $SECONDS -lt $deadline ] || die "no paint of the fight's button within $wait_seconds s: $what"
    sleep 0.05
  done
  echo "$found"
}

# ---- clicks ------------------------------------------------------------------
# From the title in front to board page 1 through the name entry, the lord
# named `$1`: a step for each click.
start_a_new_game() {
  click $TITLE_START
  expect_next "$CAPTION_NAME"
  name_the_lord "$1"
}
# The same from the name entry in front.
name_the_lord() {
  click $NAME_BOX
  xdotool type --delay 20 "$1"
  xdotool key Return
  expect_next "$CAPTION_PAGE1"
}

# "Save And Exit Game" from the camp, board page 1 in front, and the wait
# until the game has ended. Its exit status is left for `wait`.
save_and_exit() {
  click $PAGE1_CAMP
  expect_next "$CAPTION_CAMP"
  click $CAMP_SAVE
  local deadline=$((SECONDS + wait_seconds))
  while alive; do
    [ $SECONDS -lt $deadline ] || die "the game did not end after \"Save And Exit Game\""
    sleep 0.05
  done
}
# The same, and the game must have ended cleanly.
save_from_the_camp() {
  save_and_exit
  wait "$pid"; local rc=$?
  pid=""
  step_what=""
  [ "$rc" -eq 0 ] || die "the game exited with $rc after saving"
}

# A click in the middle of a control of the screen in front, a step of its
# own.
click() {
  alive || die "the game is gone before a click on \"$screen_caption\""
  next_step "a click on \"$screen_caption\" at $*"
  click_in "$screen_id" "$@"
}

# A click in the middle of a control of a window, placed in twips. A press
# where the last one was, within the toolkit's double-click interval
# (400 ms), is the second press of a double-click, which a screen the first
# opened never takes: a click there waits out the interval, as a player's
# next single click does.
last_click_us=0
last_click_at=""
click_in() {
  local x=$(( ($2 + $4 / 2) / 15 )) y=$(( ($3 + $5 / 2) / 15 )) left
  if [ "$1 $x $y" = "$last_click_at" ]; then
    left=$(( 450000 - (${EPOCHREALTIME/./} - last_click_us) ))
    [ "$left" -gt 0 ] && sleep "0.$(printf %06d "$left")"
  fi
  xdotool mousemove --window "$1" "$x" "$y" click 1
  last_click_us=${EPOCHREALTIME/./}
  last_click_at="$1 $x $y"
}

# Brightness and red-minus-blue of regions of a window, a line each.
look_at() {
  local window="$1"; shift
  "$programs/varkoth_regions" "$window" "$@"
}

# The region of a control, in pixels, shrunk by a margin so borders and
# outlines stay out.
region() {
  local left=$1 top=$2 width=$3 height=$4 margin=${5:-0}
  echo "$(( left / 15 + margin )),$(( top / 15 + margin )),$(( width / 15 - 2 * margin )),$(( height / 15 - 2 * margin ))"
}

# A copy of the game in a folder of its own, with the player's folder
# beside it: `folder` holds it.
new_session_folder() {
  folder="$work/session$1"
  copy_game "$folder"
  export XDG_DATA_HOME="$folder/data"
}
# The program, its sound module and its game folder, laid out below `$1` as
# an install lays them out.
copy_game() {
  mkdir -p "$1/bin" "$1/share"
  cp "$programs/varkoth" "$1/bin/varkoth"
  cp -r "$programs/../lib" "$1/"
  cp -r "$game_data" "$1/share/varkoth"
}

# Silence of the given length in the cues' own format: mono, 16 bits,
# 22.05 kHz. A long sound holds a square turn long enough to act during it.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
silence() {
  local file="$1" seconds="$2" bytes=$(( 22050 * 2 * $2 ))
  { printf 'RIFF'; le32 $(( 36 + bytes )); printf 'WAVEfmt '; le32 16
    printf '\x01\x00\x01\x00'; le32 22050; le32 44100; printf '\x02\x00\x10\x00'
    printf 'data'; le32 "$bytes"; head -c "$bytes" /dev/zero; } >"$file"
}
readonly RARITY_CUES=(cmlsnd.wav unclsnd.wav rarelsnd.wav fndcas.wav)
# A fight's blows.
readonly ATTACK_CUES=(attck1.wav attck2.wav crack.wav growl.wav impact.wav swoosh.wav swrd1.wav swrd2.wav swoosh2.wav attck3.wav impact2.wav)

# The squares explored in a saved game, 1-60, one per line.
saved_squares() {
  tr -d ' \n' <"$1" | grep -o '"SquareOwned":\[[^]]*\]' | sed 's/.*\[//; s/\]//' | tr , '\n' | awk '$1 == 1 { print NR }'
}
# Moves the castle of the saved game `$1` to square `$2` (1-60), the
# square's terrain to where the castle was: the kingdom keeps its counts.
move_castle() {
  local list inner k castle="" rebuilt to=$(( $2 - 1 ))
  list=$(grep -o '"SquareTerrain":\[[^]]*\]' "$1") || die "no squares in the saved game"
  inner=${list#*[}; inner=${inner%]}
  # No terrain's name holds a comma.
  IFS=, read -ra terrain <<<"$inner"
  [ "${#terrain[@]}" = 60 ] || die "the saved game holds ${#terrain[@]} squares"
  for k in "${!terrain[@]}"; do [ "${terrain[$k]}" = '"Castle!"' ] && castle=$k; done
  [ -n "$castle" ] || die "no castle in the saved game"
  terrain[$castle]=${terrain[$to]}; terrain[$to]='"Castle!"'
  rebuilt="\"SquareTerrain\":[$(IFS=,; echo "${terrain[*]}")]"
  awk -v old="$list" -v new="$rebuilt" '{ i = index($0, old); print substr($0, 1, i - 1) new substr($0, i + length(old)) }' "$1" >"$1.new" \
    && mv "$1.new" "$1"
}
saved_number() {
  tr -d ' \n' <"$1" | grep -o "\"$2\":-\?[0-9]*" | cut -d: -f2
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
page_button() { # from page $1 to page $2
  case "$1$2" in
    12) echo "$PAGE1_TO_PAGE2" ;; 13) echo "$PAGE1_TO_PAGE3" ;;
    21) echo "$PAGE2_TO_PAGE1" ;; 23) echo "$PAGE2_TO_PAGE3" ;;
    31) echo "$PAGE3_TO_PAGE1" ;; 32) echo "$PAGE3_TO_PAGE2" ;;
  esac
}
