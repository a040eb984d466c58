#!/usr/bin/env bash
# Screenshots of the Watch window at screen scale 1 and 2, under a private Xvfb display: a
# match that mavo-sim plays into a fresh history, opened from the History window with
# Return. First as it is, stepped with the viewer's keys to a trick of its fourth contract;
# then analysed with the viewer's key A and stepped with F8 to a costly decision of its
# third contract (the analysis is kept in the history, so the second start shows it at
# once). Development tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/watch_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs]
# Writes OUT_DIR/watch-1x.png, watch-2x.png, analyse-1x.png and analyse-2x.png, each the
# window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 3000x2000x24
history_file="$XDG_DATA_HOME/Mavo/history.sqlite"
"$build_dir/bin/mavo-sim" --seed 3 --matches 1 --history "$history_file" >/dev/null

# open_watch SCALE: starts the game at the scale and watches the simulated match, which is
# finished, so Return in the History window watches it; sets watch to the Watch window's id
# (not in a subshell, so that app_pid stays the game's).
open_watch() {
    QT_SCALE_FACTOR=$1 LANG=C.UTF-8 LANGUAGE="" "$work/mavo" >"$work/game.log" 2>&1 &
    app_pid=$!
    local table history
    table=$(wait_for_window Mavo)
    xdotool windowfocus --sync "$table" key ctrl+h
    history=$(wait_for_window History)
    xdotool windowfocus --sync "$history" key Return
    watch=$(wait_for_window Watch)
}

# shoot NAME: the Watch window into OUT_DIR/NAME, and the game closed.
shoot() {
    sleep 1
    shoot_window "$watch" "$out_dir/$1"
    echo "wrote $out_dir/$1"
    stop_app
}

for scale in 1 2; do
    open_watch "$scale"
    # The fourth contract, its second trick, and the next card of the third.
    xdotool windowfocus --sync "$watch" key Next Next Next ctrl+Right ctrl+Right Right
    shoot "watch-${scale}x.png"
done

for scale in 1 2; do
    open_watch "$scale"
    # The first start analyses (a second or two); the second finds the analysis kept.
    if [ "$scale" = 1 ]; then
        xdotool windowfocus --sync "$watch" key a
        sleep 5
    fi
    # The fifth costly decision: a card of the third contract, with the sheet begun.
    xdotool windowfocus --sync "$watch" key F8 F8 F8 F8 F8
    shoot "analyse-${scale}x.png"
done
