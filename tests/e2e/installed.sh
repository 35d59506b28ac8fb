#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix, makes the install read-only and
# plays it from there with a fresh HOME, as a player of a system-wide install
# would: a new game with one explored square, saved from the camp; then the
# saved game loaded from the title and saved again at once, which must write
# the very same file: the load paid no second income.
#
# usage: installed.sh <cmake> <build folder> <varkoth_regions> <varkoth_repaints>
set -u
cmake="$1"; build=$(realpath "$2"); regions=$(realpath "$3"); repaints=$(realpath "$4")

pid=""
xvfb=""
failures=0
work=$(mktemp -d)
e2e_name=installed
prefix="$work/prefix"

. "$(dirname "$0")/common.sh"
cleanup() {
  stop_watch
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# ---- the install -----------------------------------------------------------------
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; die "cmake --install failed"; }
desktop="$prefix/share/applications/varkoth.desktop"
icon="$prefix/share/icons/hicolor/32x32/apps/varkoth.png"
[ -x "$prefix/bin/varkoth" ] || die "no bin/varkoth installed"
[ -f "$desktop" ] || fail "no menu entry installed"
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
grep -qx 'Icon=varkoth' "$desktop" || fail "the menu entry names another icon"
# A PNG's header holds its width and height: the hicolor folder says 32x32.
[ "$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')" = "0000002000000020" ] || fail "the icon is no 32 x 32 PNG"
[ -z "$(find "$prefix" -name varkoth.sav -o -name svi.vrk)" ] || fail "the install carries a player's file"
chmod -R a-w "$prefix"
# Root writes through permissions: what the install holds is compared instead.
find "$prefix" -printf '%p %s %T@\n' | sort >"$work/install.before"

# ---- the X server and the player ---------------------------------------------
start_xvfb
export SDL_AUDIODRIVER=dummy
cd "$work" || die "no work folder"


# Brightness of a control given in twips, a few pixels inside its edges.
brightness() {
  "$regions" "$1" "$(( $2 / 15 + 4 )),$(( $3 / 15 + 4 )),$(( $4 / 15 - 8 )),$(( $5 / 15 - 8 ))" | cut -d' ' -f1
}

start_game() {
  "$prefix/bin/varkoth" >>"$work/game.log" 2>&1 &
  pid=$!
  title=""
  title=$(await_window "$CAPTION_TITLE") || die "no title window appeared"
  sleep 0.5
}

save_from_the_camp() {
  click_in "$1" $PAGE1_CAMP
  local camp; camp=$(await_window "$CAPTION_CAMP") || die "no camp"
  click_in "$camp" $CAMP_SAVE
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && die "the game did not end after \"Save And Exit Game\""
  wait "$pid"; local rc=$?
  pid=""
  [ "$rc" -eq 0 ] || die "the game exited with $rc after saving"
}

player="$work/home/.local/share/varkoth"

# ---- run 1: a new game, one turn, saved ----------------------------------------
# A turn that finds the castle or a Castle of Souls leads elsewhere: a fresh
# player then starts again.
for attempt in 1 2 3; do
  export HOME="$work/home$attempt"
  player="$HOME/.local/share/varkoth"
  mkdir -p "$HOME"
  start_game
  greyed=$(brightness "$title" $TITLE_LOAD)
  click_in "$title" $TITLE_START
  names=$(await_window "$CAPTION_NAME") || die "no name entry"
  click_in "$names" $NAME_BOX
  xdotool type --delay 20 "Aldric"
  xdotool key Return
  page=$(await_window "$CAPTION_PAGE1") || die "no board page 1"
  sleep 0.5
  watch_for_screen "$page"
  click_in "$page" $(cell 1)
  await_screen || die "nothing followed the square turn"
  if [ "$(xdotool getwindowname "$page")" = "$CAPTION_PAGE1" ]; then
    sleep 0.5
    awk -v v="$(brightness "$page" $(cell 1))" 'BEGIN { exit !(v > 0.02) }' \
      || fail "the explored square shows no picture from the installed game folder"
    save_from_the_camp "$page"
    break
  fi
  log "the turn led to \"$(xdotool getwindowname "$page")\"; a fresh player"
  kill -KILL "$pid"; wait "$pid" 2>/dev/null; pid=""
done
[ -f "$player/varkoth.sav" ] || die "no saved game in $player"
[ "$(cat "$player/svi.vrk")" = 1 ] || fail "the marker does not offer the saved game"
cp "$player/varkoth.sav" "$work/first.sav"
log "saved into $player"

# ---- run 2: loaded from the title and saved again at once ----------------------
start_game
awk -v a="$(brightness "$title" $TITLE_LOAD)" -v b="$greyed" 'BEGIN { exit !(a > b + 0.005) }' \
  || fail "\"Load a Saved Game\" is not offered"
click_in "$title" $TITLE_LOAD
page=$(await_window "$CAPTION_PAGE1") || die "the saved game did not load"
sleep 0.5
save_from_the_camp "$page"
cmp -s "$work/first.sav" "$player/varkoth.sav" \
  || fail "saving the loaded game at once wrote a different game: $(diff <(tr , '\n' <"$work/first.sav") <(tr , '\n' <"$player/varkoth.sav") | head -n 6 | paste -sd ' ')"
log "loaded and saved again: the same game"

find "$prefix" -printf '%p %s %T@\n' | sort >"$work/install.after"
cmp -s "$work/install.before" "$work/install.after" || fail "the game wrote into its install: $(diff "$work/install.before" "$work/install.after" | head -n 4 | paste -sd ' ')"
[ "$failures" -eq 0 ] || exit 1
log "done"
