#!/usr/bin/env bash
# Screenshots of the table with Table Aids on, under a private Xvfb display, played with
# xdotool as a player would: "Wist" chosen, the first card pressed, the finished trick
# on show (seat names, the winner's mark, the counts on the backs), then the next trick
# waiting for the player with the cards that may not be played dimmed.
# Development tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/aids_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs] [SCALE=1]
# Writes OUT_DIR/table-aids-SCALEx.png (the finished trick) and
# OUT_DIR/table-aids-turn-SCALEx.png (the player's turn), each the window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
scale=${3:-1}
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 1600x1200x24
export QT_SCALE_FACTOR="$scale"
printf '[Table]\nAids=true\n' >"$XDG_CONFIG_HOME/Mavo/Mavo.conf"

"$work/mavo" >"$work/game.log" 2>&1 &
app_pid=$!
table=$(wait_for_window Mavo)
sleep 0.5

# Window coordinates are logical pixels times the scale.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }
menu_bar=$(px 19)

# Game > New by its key, then "Wist" ticked in the chooser and OK.
xdotool windowfocus --sync "$table" key ctrl+n
chooser=$(wait_for_window "Choose a game")
sleep 0.4
xdotool mousemove --window "$chooser" "$(px 27)" "$(px $((66 + 13 * 1)))" click 1
sleep 0.2
xdotool mousemove --window "$chooser" "$(px 76)" "$(px 198)" click 1
sleep 0.8

shoot() {
    shoot_window "$table" "$1"
    echo "wrote $1"
}

# The player leads the first trick with the card shown leftmost; the computer seats
# follow a step apart, then the finished trick stays on show for the trick pause.
xdotool mousemove --window "$table" "$(px 57)" $(($(px 75) + menu_bar)) click 1
sleep 2.2
shoot "$out_dir/table-aids-${scale}x.png"
# After the pause the winner leads the next trick; the player's turn comes with the
# cards that may not be played dimmed.
sleep 3.5
shoot "$out_dir/table-aids-turn-${scale}x.png"
