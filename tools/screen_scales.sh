#!/usr/bin/env bash
# Screenshots of the table at screen scales 1, 1.5 and 2 (QT_SCALE_FACTOR), with Scale
# Table to Window off (the window at its opening size) and on (the window enlarged), each
# at the start of a trick contract ("Wist"), under a private Xvfb display. Development
# tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/screen_scales.sh [BUILD_DIR=build] [OUT_DIR=docs]
# Writes OUT_DIR/table-1x.png, table-1.5x.png, table-2x.png and table-scaled-1x.png,
# table-scaled-1.5x.png, table-scaled-2x.png, each the window alone in device pixels.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
# The game runs from a copy with settings and data of its own, so that neither the
# records file nor the scaling choice lands anywhere else.
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 2560x1600x24

# Logical pixels to device pixels at the scale of the run.
device() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f }'; }

# shoot FACTOR SCALED OUT [WIDTHxHEIGHT in device pixels]
shoot() {
    factor=$1
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Mavo"
    [ "$2" = on ] && printf '[Table]\nScaleToWindow=true\n' >"$XDG_CONFIG_HOME/Mavo/Mavo.conf"
    QT_SCALE_FACTOR=$factor "$work/mavo" >"$work/game.log" 2>&1 &
    app_pid=$!
    local table chooser
    table=$(wait_for_window Mavo)
    sleep 0.5
    if [ -n "${4:-}" ]; then
        xdotool windowsize "$table" "${4%x*}" "${4#*x}" windowmove "$table" 0 0
        sleep 0.8
    fi
    # Game > New; the player ticks Wist and presses OK.
    xdotool mousemove --window "$table" "$(device 20)" "$(device 10)" click 1
    sleep 0.5
    xdotool mousemove --window "$table" "$(device 45)" "$(device 29)" click 1
    chooser=$(wait_for_window "Choose a game")
    sleep 0.3
    xdotool mousemove --window "$chooser" "$(device 27)" "$(device 79)" click 1
    sleep 0.2
    xdotool mousemove --window "$chooser" "$(device 76)" "$(device 198)" click 1
    sleep 1.5
    xdotool mousemove 0 0
    shoot_window "$table" "$out_dir/$3"
    echo "wrote $out_dir/$3"
    stop_app
}

shoot 1 off table-1x.png
shoot 1.5 off table-1.5x.png
shoot 2 off table-2x.png
shoot 1 on table-scaled-1x.png 1280x860
shoot 1.5 on table-scaled-1.5x.png 1920x1300
shoot 2 on table-scaled-2x.png 2400x1560
