#!/usr/bin/env bash
# Screenshots of the History window's Statistics tab at screen scale 1 and 2, under a
# private Xvfb display: a history of 180 matches that mavo-sim plays (150 against Classic
# opponents, 30 against Strong ones), then the game opened on it. Development tool; needs
# xvfb, xdotool and imagemagick.
# Usage: tools/statistics_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs]
# Writes OUT_DIR/statistics-1x.png and statistics-2x.png, each the window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 2600x2000x24
history_file="$XDG_DATA_HOME/Mavo/history.sqlite"
"$build_dir/bin/mavo-sim" --seed 1 --matches 150 --history "$history_file" >/dev/null
"$build_dir/bin/mavo-sim" --seed 2 --matches 30 --players classic,strong,strong,strong \
    --history "$history_file" >/dev/null
cp "$build_dir/bin/mavo" "$work/"

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale LANG=C.UTF-8 LANGUAGE="" "$work/mavo" >"$work/game.log" 2>&1 &
    app_pid=$!
    table=$(wait_for_window Mavo)
    xdotool windowfocus --sync "$table" key ctrl+h
    history=$(wait_for_window History)
    xdotool windowsize --sync "$history" $((780 * scale)) $((860 * scale))
    xdotool windowfocus --sync "$history" key ctrl+Tab
    sleep 1.5
    shoot_window "$history" "$out_dir/statistics-${scale}x.png"
    echo "wrote $out_dir/statistics-${scale}x.png"
    stop_app
done
