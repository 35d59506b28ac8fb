#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix, makes the install read-only and
# plays it from there with a fresh HOME, as a player of a system-wide install
# would: a new game with one explored square, saved from the camp; then the
# saved game loaded from the title and saved again at once, which must write
# the very same file: the load paid no second income. Then the game built
# for Debian's games layout, installed as a package installs it: what
# desktops look for still where they look, and the game started from
# /usr/games finding its folder and its sound module.
#
# usage: installed.sh <program folder> <game folder> <cmake> <build folder>
set -u
e2e_name=installed
. "$(dirname "$0")/common.sh"
cmake="$3"; build=$(realpath "$4")
prefix="$work/prefix"
app_id=io.github.varkoth.varkoth
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# ---- the games layout, built meanwhile -----------------------------------------
# The layout is chosen when the build is configured: a second one, of the
# game alone and unoptimised, built while the first install is played. The
# sanitizer build's run would build and check the same plain game again.
games="$work/games"
games_build=""
if [ "$(cached VARKOTH_SANITIZE)" != ON ]; then
  set -m # its own process group, to end with the script
  ( "$cmake" -S "$(cached CMAKE_HOME_DIRECTORY)" -B "$work/games-build" -G "$(cached CMAKE_GENERATOR)" -DBUILD_TESTING=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
    && "$cmake" --build "$work/games-build" -j 4 \
    && DESTDIR="$games" "$cmake" --install "$work/games-build" ) >"$work/games-build.log" 2>&1 &
  games_build=$!
  set +m
  trap '[ -n "$games_build" ] && kill -- -"$games_build" 2>/dev/null; cleanup' EXIT
fi

# ---- what desktops look for ----------------------------------------------------
# Below the data root of the install at `$1`, in the layout `$2`, whose game
# folder was configured as `$3`: the menu entry, the metainfo a software
# centre takes in, the icons, the manual page and the licences.
check_desktop_files() {
  local root="$1" layout="$2" game_folder="$3" size icon warnings licence
  local desktop="$root/share/applications/$app_id.desktop"
  local metainfo="$root/share/metainfo/$app_id.metainfo.xml"
  local manual="$root/share/man/man6/varkoth.6"
  [ -f "$desktop" ] || fail "$layout: no menu entry installed"
  desktop-file-validate "$desktop" || fail "$layout: the menu entry does not validate"
  grep -qx "Icon=$app_id" "$desktop" || fail "$layout: the menu entry names another icon"
  # Offline, with the menu entry it launches installed beside it, and no
  # issue at all, not even a pedantic one; then the catalogue a software
  # centre builds from the install, icons and all.
  [ -f "$metainfo" ] || fail "$layout: no metainfo installed"
  appstreamcli validate-tree --no-net --strict --pedantic "$root" >"$work/appstream.log" 2>&1 \
    && ! grep -qE '^ *[EWIP]: ' "$work/appstream.log" || fail "$layout: the metainfo does not validate: $(cat "$work/appstream.log")"
  appstreamcli compose --no-net --no-color --prefix=/ --origin=varkoth --result-root="$work/catalogue-$layout" "$root" \
    >"$work/compose.log" 2>&1 && ! grep -qE '^ *[EWIP]: ' "$work/compose.log" \
    || fail "$layout: the catalogue leaves the game out or has remarks: $(cat "$work/compose.log")"
  # A PNG's header holds its width and height, which the theme's folder names.
  for size in 32 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] \
      || fail "$layout: the ${size}x${size} icon is no $size x $size PNG"
  done
  rsvg-convert -w 64 "$root/share/icons/hicolor/scalable/apps/$app_id.svg" -o "$work/scalable.png" \
    || fail "$layout: the scalable icon does not render"
  # The manual page: no warning from the formatter, a name line for whatis,
  # and the game folder the build was configured for.
  warnings=$(groff -ww -z -man "$manual" 2>&1) && [ -z "$warnings" ] || fail "$layout: the manual page does not format cleanly: $warnings"
  lexgrog "$manual" >/dev/null 2>&1 || fail "$layout: the manual page has no name line for whatis"
  grep -qxF ".I $game_folder" "$manual" || fail "$layout: the manual page does not name the game folder $game_folder"
  for licence in LICENSE fonts/COPYRIGHT.fonts-wine fonts/LGPL-2.1; do
    [ -f "$root/share/doc/varkoth/$licence" ] || fail "$layout: no share/doc/varkoth/$licence installed"
  done
}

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
check_desktop_files "$prefix" default "$(cached CMAKE_INSTALL_PREFIX)/share/varkoth"
# The version built is the one the metainfo and the manual page give.
version=$(cached CMAKE_PROJECT_VERSION)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"
grep -q "^\.TH VARKOTH 6 [^ ]* \"Varkoth $version\"" "$manual" || fail "the manual page is not that of version $version"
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

# The game installed at `$1`, the default install's unless given.
start_game() {
  next_step "the start of the game"
  "${as_player[@]}" "${1:-$prefix/bin/varkoth}" >>"$work/game.log" 2>&1 &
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

# ---- run 3: the games layout ---------------------------------------------------
# Installed for /usr into a staging folder, as a package's build does: the
# game in games/, its folder in share/games/varkoth, and what desktops look
# for in share/ as ever. Started from there, the game runs in its folder and
# loads its sound module, both found from its own folder.
if [ -n "$games_build" ]; then
  wait "$games_build" || die "the games layout did not build: $(tail -n 20 "$work/games-build.log")"
  games_build=""
  check_desktop_files "$games/usr" games /usr/share/games/varkoth
  module=$(find "$games/usr/lib" -name 'libvarkoth_sound.so' -path '*/varkoth/*')
  [ -n "$module" ] || die "the games layout installed no sound module"
  export HOME="$work/home-games"
  mkdir -p "$HOME"
  start_game "$games/usr/games/varkoth"
  [ "$(readlink "/proc/$pid/cwd")" = "$games/usr/share/games/varkoth" ] \
    || fail "the game in the games layout runs in $(readlink "/proc/$pid/cwd"), not in its folder"
  # The module is loaded once the title has painted.
  deadline=$((SECONDS + wait_seconds))
  until grep -qF "$module" "/proc/$pid/maps" 2>/dev/null; do
    alive && [ $SECONDS -lt $deadline ] || { fail "the game in the games layout did not load $module: $(tail -n 3 "$work/game.log")"; break; }
    sleep 0.05
  done
  kill -TERM "$pid"; wait "$pid"; pid=""; step_what=""
  log "the games layout: run in its folder, with its sound module"
else
  log "a sanitizer build: the games layout is the plain build's to check"
fi
[ "$failures" -eq 0 ] || exit 1
log "done"
