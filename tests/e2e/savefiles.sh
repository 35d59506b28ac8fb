#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's folder as the real binary leaves it. A game is started and
# saved from the camp; then, for each lord's name of the table, that saved
# game with the name as an earlier version wrote it is loaded from the title
# and saved again from the camp's "Save And Exit Game", with the player's own
# files beside it and a copy a cut-off save left behind. The name comes back
# mended only as far as drawing it needs, one line says so, every file of the
# player's is there as it was, and the left-over copy is gone.
#
# usage: savefiles.sh <program folder> <game folder>
set -u
e2e_name=savefiles
. "$(dirname "$0")/common.sh"

start_xvfb
start_watch
export SDL_AUDIODRIVER=dummy
new_session_folder 1
player="$XDG_DATA_HOME/varkoth"
readonly MENDED="The saved game's lord's name is mended so that it can be drawn"

start_game() {
  next_step "the start of the game"
  "${as_player[@]}" "$folder/bin/varkoth" >"$work/game.log" 2>&1 &
  pid=$!
  expect_next "$CAPTION_TITLE"
}

# The lord's name as the saved game holds it, escapes and all.
saved_name() { grep -o '"LordName":"[^"]*"' "$1" | sed 's/^"LordName":"//; s/"$//'; }
repeat() { local i out=""; for ((i = 0; i < $2; i++)); do out+="$1"; done; printf '%s' "$out"; }

# ---- a saved game of this version -----------------------------------------------
start_game
start_a_new_game "Ada"
save_from_the_camp
[ "$(saved_name "$player/varkoth.sav")" = Ada ] || die "the first save holds no lord Ada: $(head -c 200 "$player/varkoth.sav")"
cp "$player/varkoth.sav" "$work/first.sav"

# ---- names an earlier version's name box took -----------------------------------
# As its saved game holds a name, and as this version saves it back: Qt's
# writer puts marks as they are and half of a surrogate pair as an escape.
# The first is kept as it is.
acute=$'\xcc\x81'
replacement=$'\xef\xbf\xbd'
written=(Ada "Ada$(repeat "$acute" 31)" 'Bran\ud800')
saved=(Ada "Ada$(repeat "$acute" 30)" "Bran$replacement")
what=("nothing to mend" "a letter of 31 accents" "half of a surrogate pair")
mended_lines=(0 1 1)

# The player's own files, named after the saved game and its marker.
own_files=(varkoth.sav.backup svi.vrk.backup varkoth.sav.MyCopy varkoth.sav.AbCdEf)
left_over=".varkoth.sav.varkoth-99999-AbC123"

for i in "${!written[@]}"; do
  log "a saved game whose lord's name holds ${what[$i]}"
  # Nothing in the name needs escaping for sed but the backslash.
  sed "s/\"LordName\":\"Ada\"/\"LordName\":\"${written[$i]//\\/\\\\}\"/" "$work/first.sav" >"$player/varkoth.sav"
  [ "$(saved_name "$player/varkoth.sav")" = "${written[$i]}" ] || die "the name was not written into the saved game"
  for name in "${own_files[@]}" "$left_over"; do
    echo "the player's $name, run $i" >"$player/$name"
  done

  start_game
  click $TITLE_LOAD
  expect_next "$CAPTION_PAGE1"
  save_from_the_camp

  [ "$(grep -c "^$MENDED" "$work/game.log")" = "${mended_lines[$i]}" ] \
    || fail "${what[$i]}: not ${mended_lines[$i]} lines about a mended name in the game's output: $(head -c 400 "$work/game.log")"
  got=$(saved_name "$player/varkoth.sav")
  [ "$got" = "${saved[$i]}" ] || fail "${what[$i]}: saved back as \"$got\" instead of \"${saved[$i]}\""
  for name in "${own_files[@]}"; do
    [ "$(cat "$player/$name" 2>/dev/null)" = "the player's $name, run $i" ] || fail "${what[$i]}: the player's $name is gone or changed"
  done
  [ ! -e "$player/$left_over" ] || fail "${what[$i]}: the copy a cut-off save left is still there"
  expected=$(printf '%s\n' "${own_files[@]}" svi.vrk varkoth.sav | sort)
  found=$(ls -A "$player" | sort)
  [ "$found" = "$expected" ] || fail "${what[$i]}: the player's folder holds $(echo $found) instead of $(echo $expected)"
done

[ "$failures" -eq 0 ] || exit 1
log "done"
