#!/usr/bin/env bash
# Frames of Animate Cards grabbed in the middle of a movement, under a private Xvfb
# display, played with xdotool as a player would: a new match (its deal going out card by
# card), "Wist" chosen, then the player's first card pressed and the seats' cards caught
# on their way to the trick.
# Development tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/animate_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs] [SCALE=1]
# Writes OUT_DIR/animate-deal-SCALEx.png (the deal) and OUT_DIR/animate-cards-SCALEx.png
# (cards on their way), each the window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
scale=${3:-1}
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 1600x1200x24
export QT_SCALE_FACTOR="$scale"
printf '[Table]\nAnimate=true\n' >"$XDG_CONFIG_HOME/Mavo/Mavo.conf"

"$work/mavo" >"$work/game.log" 2>&1 &
app_pid=$!
table=$(wait_for_window Mavo)
sleep 0.5

# Window coordinates are logical pixels times the scale.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }
menu_bar=$(px 19)

# Game > New by its key: the deal goes out for about 1.6 seconds.
xdotool windowfocus --sync "$table" key ctrl+n
sleep 0.7
shoot_window "$table" "$out_dir/animate-deal-${scale}x.png"
echo "wrote $out_dir/animate-deal-${scale}x.png"

# "Wist" ticked in the chooser, then OK.
chooser=$(wait_for_window "Choose a game")
sleep 0.4
xdotool mousemove --window "$chooser" "$(px 27)" "$(px $((66 + 13 * 1)))" click 1
sleep 0.2
xdotool mousemove --window "$chooser" "$(px 76)" "$(px 198)" click 1
sleep 0.8

# The player leads with the leftmost card; each card takes 0.36 seconds to arrive, the
# seats one after another.
xdotool mousemove --window "$table" "$(px 57)" $(($(px 75) + menu_bar)) click 1
sleep 0.55
shoot_window "$table" "$out_dir/animate-cards-${scale}x.png"
echo "wrote $out_dir/animate-cards-${scale}x.png"
