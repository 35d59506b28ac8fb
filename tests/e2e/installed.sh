#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix, makes the install read-only and
# plays it from there with a fresh HOME, as a player of a system-wide install
# would: a new game with one explored square, saved from the camp; then the
# saved game loaded from the title and saved again at once, which must write
# the very same file: the load paid no second income.
#
# usage: installed.sh <program folder> <game folder> <cmake> <build folder>
set -u
e2e_name=installed
. "$(dirname "$0")/common.sh"
cmake="$3"; build=$(realpath "$4")
prefix="$work/prefix"
app_id=io.github.varkoth.varkoth

# ---- the install -----------------------------------------------------------------
# As the README installs it: stripped.
"$cmake" --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 || { cat "$work/install.log"; die "cmake --install failed"; }
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
manual="$prefix/share/man/man6/varkoth.6"
[ -x "$prefix/bin/varkoth" ] || die "no bin/varkoth installed"
# The program and its sound module, both stripped.
programs_installed=0
while read -r program; do
  programs_installed=$((programs_installed + 1))
  readelf -S "$program" | grep -qE ' \.(symtab|debug_info) ' && fail "${program#"$prefix"/} is installed with its symbols"
done < <(find "$prefix" -type f \( -path '*/bin/varkoth' -o -name '*.so' \))
[ "$programs_installed" -eq 2 ] || fail "$programs_installed of the 2 programs installed (the game and its sound module)"
[ -f "$desktop" ] || fail "no menu entry installed"
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry names another icon"
# What software centres list: offline, with the menu entry it launches
# installed beside it, and no issue at all, not even a pedantic one; then
# the catalogue a software centre builds from the install, icons and all.
[ -f "$metainfo" ] || fail "no metainfo installed"
appstreamcli validate-tree --no-net --strict --pedantic "$prefix" >"$work/appstream.log" 2>&1 \
  && ! grep -qE '^ *[EWIP]: ' "$work/appstream.log" || fail "the metainfo does not validate: $(cat "$work/appstream.log")"
appstreamcli compose --no-net --no-color --prefix=/ --origin=varkoth --result-root="$work/catalogue" "$prefix" \
  >"$work/compose.log" 2>&1 && ! grep -qE '^ *[EWIP]: ' "$work/compose.log" \
  || fail "the catalogue leaves the game out or has remarks: $(cat "$work/compose.log")"
# The version built is the one the metainfo and the manual page give.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"
grep -q "^\.TH VARKOTH 6 [^ ]* \"Varkoth $version\"" "$manual" || fail "the manual page is not that of version $version"
# The manual page: no warning from the formatter, and a name line for whatis.
warnings=$(groff -ww -z -man "$manual" 2>&1) && [ -z "$warnings" ] || fail "the manual page does not format cleanly: $warnings"
lexgrog "$manual" >/dev/null 2>&1 || fail "the manual page has no name line for whatis"
# A PNG's header holds its width and height, which the theme's folder names.
for size in 32 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ "$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] \
    || fail "the ${size}x${size} icon is no $size x $size PNG"
done
rsvg-convert -w 64 "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" -o "$work/scalable.png" \
  || fail "the scalable icon does not render"
[ -z "$(find "$prefix" -name varkoth.sav -o -name svi.vrk)" ] || fail "the install carries a player's file"
chmod -R a-w "$prefix"
# Root writes through permissions: what the install holds is compared instead.
find "$prefix" -printf '%p %s %T@\n' | sort >"$work/install.before"

# ---- the X server and the player ---------------------------------------------
start_xvfb
start_watch
export SDL_AUDIODRIVER=dummy
cd "$work" || die "no work folder"

# Brightness of a control given in twips, a few pixels inside its edges.
brightness() {
  look_at "$1" "$(( $2 / 15 + 4 )),$(( $3 / 15 + 4 )),$(( $4 / 15 - 8 )),$(( $5 / 15 - 8 ))" | cut -d' ' -f1
}

start_game() {
  next_step "the start of the game"
  "${as_player[@]}" "$prefix/bin/varkoth" >>"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
  title=$screen_id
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
  start_a_new_game "Aldric"
  click $(cell 1)
  await_screen
  if [ "$screen_caption" = "$CAPTION_PAGE1" ]; then
    awk -v v="$(brightness "$screen_id" $(cell 1))" 'BEGIN { exit !(v > 0.02) }' \
      || fail "the explored square shows no picture from the installed game folder"
    save_from_the_camp
    break
  fi
  log "the turn led to \"$screen_caption\"; a fresh player"
  kill -KILL "$pid"; wait "$pid" 2>/dev/null; pid=""; step_what=""
done
[ -f "$player/varkoth.sav" ] || die "no saved game in $player"
[ "$(cat "$player/svi.vrk")" = 1 ] || fail "the marker does not offer the saved game"
cp "$player/varkoth.sav" "$work/first.sav"
log "saved into $player"

# ---- run 2: loaded from the title and saved again at once ----------------------
start_game
# An X11 desktop finds a window's menu entry by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
xprop -id "$title" WM_CLASS | grep -q "\"$wm_class\"\$" \
  || fail "the window's class ($(xprop -id "$title" WM_CLASS)) is not the menu entry's \"$wm_class\""
awk -v a="$(brightness "$title" $TITLE_LOAD)" -v b="$greyed" 'BEGIN { exit !(a > b + 0.005) }' \
  || fail "\"Load a Saved Game\" is not offered"
click $TITLE_LOAD
expect_next "$CAPTION_PAGE1"
save_from_the_camp
cmp -s "$work/first.sav" "$player/varkoth.sav" \
  || fail "saving the loaded game at once wrote a different game: $(diff <(tr , '\n' <"$work/first.sav") <(tr , '\n' <"$player/varkoth.sav") | head -n 6 | paste -sd ' ')"
log "loaded and saved again: the same game"

find "$prefix" -printf '%p %s %T@\n' | sort >"$work/install.after"
cmp -s "$work/install.before" "$work/install.after" || fail "the game wrote into its install: $(diff "$work/install.before" "$work/install.after" | head -n 4 | paste -sd ' ')"
[ "$failures" -eq 0 ] || exit 1
log "done"
