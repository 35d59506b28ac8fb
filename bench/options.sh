#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's options: --help prints its usage and exits 0; an option it
# does not know, or a count that is no number, is refused with the usage and
# a non-zero status, before anything runs (nothing measured is printed, and
# no display is opened: none is given).
#
# usage: options.sh <varkoth_bench>
set -u
bench="$1"
failures=0
fail() { echo "bench options: FAILED: $*" >&2; failures=$((failures + 1)); }
out=$(mktemp); err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# arguments|status wanted|where the usage goes
while IFS='|' read -r arguments wanted usage_in; do
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 30 "$bench" $arguments >"$out" 2>"$err"
  rc=$?
  case "$wanted" in
    0) [ "$rc" -eq 0 ] || fail "'$arguments' exited with $rc" ;;
    *) [ "$rc" -ne 0 ] && [ "$rc" -lt 124 ] || fail "'$arguments' exited with $rc, where a refusal was due" ;;
  esac
  grep -q '^usage: varkoth_bench' "$usage_in" || fail "'$arguments' printed no usage to its ${usage_in##*/}: $(cat "$out" "$err")"
  [ "$wanted" = 0 ] && [ -s "$err" ] && fail "'$arguments' complained: $(cat "$err")"
  [ "$wanted" != 0 ] && [ -s "$out" ] && fail "'$arguments' printed to its output: $(cat "$out")"
done <<EOF_CASES
--help|0|$out
-h|0|$out
--no-such-option|2|$err
--rounds|2|$err
--rounds many|2|$err
--turns 0|2|$err
--startup --callgrind|2|$err
--benchmark_no_such_option|2|$err
EOF_CASES

[ "$failures" -eq 0 ] || exit 1
echo "bench options: done"
