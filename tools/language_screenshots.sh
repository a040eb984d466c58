#!/usr/bin/env bash
# The game in German under a private Xvfb display at 1x, played with xdotool as a player
# would: the chooser with "Herzkönig" ticked, the table during that contract's first trick,
# and the help window with the German rules. Development tool; needs xvfb, xdotool and
# imagemagick.
# Usage: tools/language_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs]
# Writes OUT_DIR/german-chooser.png, OUT_DIR/german-table.png and OUT_DIR/german-help.png,
# each the window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
# The game starts as it does without settings; the player's own settings stay untouched.
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 1024x768x24

shoot() {
    shoot_window "$1" "$2"
    echo "wrote $2"
}

# German for the game alone: the script's own tools keep their locale.
LANG=de_DE.UTF-8 LANGUAGE="" LC_ALL="" LC_MESSAGES="" "$work/mavo" >"$work/game.log" 2>&1 &
app_pid=$!
table=$(wait_for_window Mavo)

# Ctrl+N; in the chooser Down takes the keys from OK into the list, five more reach
# "Herzkönig", Space ticks it.
xdotool windowfocus --sync "$table" key ctrl+n
# The umlaut is left to a wildcard: xdotool matches the title as X keeps it.
chooser=$(wait_for_window "Spiel w.*hlen")
sleep 0.3
xdotool windowfocus --sync "$chooser" key Down Down Down Down Down Down space
sleep 0.3
shoot "$chooser" "$out_dir/german-chooser.png"
xdotool windowfocus --sync "$chooser" key Return
sleep 0.5

# The player leads: the first key shows the frame, Return plays the framed card, and the
# finished trick stays on the table with its winner in the caption.
xdotool windowfocus --sync "$table" key Right
sleep 0.2
xdotool windowfocus --sync "$table" key Return
sleep 1.2
shoot "$table" "$out_dir/german-table.png"
sleep 2.5

xdotool windowfocus --sync "$table" key F1
help=$(wait_for_window "Quorvel-Hilfe")
sleep 0.5
shoot "$help" "$out_dir/german-help.png"
stop_app
