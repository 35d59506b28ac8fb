#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs WindowNoticesTest on an Xvfb with openbox, as the game's windows run.
#
# usage: notices.sh <program folder> <game folder> <WindowNoticesTest>
set -u
e2e_name=notices
. "$(dirname "$0")/../e2e/common.sh"

start_xvfb
start_wm
"$3"
