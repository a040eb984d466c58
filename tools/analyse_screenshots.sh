#!/usr/bin/env bash
# Screenshots of an analysed match in the Watch window at screen scale 1 and 2, under a
# private Xvfb display: a match that mavo-sim plays into a fresh history, opened from the
# History window with Return, analysed with the viewer's key A, and stepped with F8 to a
# costly decision of its third contract. The analysis is kept in the history, so the second start shows
# it at once. Development tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/analyse_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs]
# Writes OUT_DIR/analyse-1x.png and analyse-2x.png, each the window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 3000x2000x24
history_file="$XDG_DATA_HOME/Mavo/history.sqlite"
"$build_dir/bin/mavo-sim" --seed 3 --matches 1 --history "$history_file" >/dev/null

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale LANG=C.UTF-8 LANGUAGE="" "$work/mavo" >"$work/game.log" 2>&1 &
    app_pid=$!
    table=$(wait_for_window Mavo)
    xdotool windowfocus --sync "$table" key ctrl+h
    history=$(wait_for_window History)
    xdotool windowfocus --sync "$history" key Return
    watch=$(wait_for_window Watch)
    # The first start analyses (a second or two); the second finds the analysis kept.
    if [ "$scale" = 1 ]; then
        xdotool windowfocus --sync "$watch" key a
        sleep 5
    fi
    # The fifth costly decision: a card of the third contract, with the sheet begun.
    xdotool windowfocus --sync "$watch" key F8 F8 F8 F8 F8
    sleep 1
    shoot_window "$watch" "$out_dir/analyse-${scale}x.png"
    echo "wrote $out_dir/analyse-${scale}x.png"
    stop_app
done
