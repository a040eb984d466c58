#!/usr/bin/env bash
# Screenshots of the Watch window at screen scale 1 and 2, under a private Xvfb display: a
# match that mavo-sim plays into a fresh history, opened from the History window with
# Return and stepped with the viewer's keys to a trick of its fourth contract. Development
# tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/watch_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs]
# Writes OUT_DIR/watch-1x.png and watch-2x.png, each the window alone.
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
    # The simulated match is finished: Return watches it.
    xdotool windowfocus --sync "$history" key Return
    watch=$(wait_for_window Watch)
    # The fourth contract, its second trick, and the next card of the third.
    xdotool windowfocus --sync "$watch" key Next Next Next ctrl+Right ctrl+Right Right
    sleep 1
    shoot_window "$watch" "$out_dir/watch-${scale}x.png"
    echo "wrote $out_dir/watch-${scale}x.png"
    stop_app
done
