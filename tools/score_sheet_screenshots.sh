#!/usr/bin/env bash
# Screenshots of the score sheet in the middle of a match, at screen scale 1 and 2, under a
# private Xvfb display. The sheet is opened before the match and grows beside the table
# while the match is played with keys as a player would (the first legal card each time).
# Development tool; needs xvfb, xdotool, imagemagick.
# Usage: tools/score_sheet_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs] [CONTRACTS=5]
# Writes OUT_DIR/score-sheet-1x.png and score-sheet-2x.png, each the window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
contracts=${3:-5}
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 3800x2000x24
# The shortest trick pause, as the Trick Pause menu would remember it.
printf '[Play]\nTrickPauseMs=750\n' >"$XDG_CONFIG_HOME/Mavo/Mavo.conf"

start_game() {
    "$work/mavo" >"$work/game.log" 2>&1 &
    app_pid=$!
    table=$(wait_for_window Mavo)
}

key_in() { xdotool windowfocus --sync "$1" key "${@:2}"; }

shoot() {
    shoot_window "$1" "$2"
    echo "wrote $2"
}

# Plays on until $contracts contracts have ended and leaves the last standings open: each
# box is answered as it opens (the player's chooser ticks the first open game), and on
# the table the framed card is played, moved on after an illegal one.
play_contracts() {
    local scores=0 moves=0 box
    key_in "$table" ctrl+n
    while [ "$scores" -lt "$contracts" ]; do
        sleep 0.3
        if box=$(window_named "Choose a game") && [ -n "$box" ]; then
            key_in "$box" Return
            sleep 0.3
            if box=$(window_named Error) && [ -n "$box" ]; then
                key_in "$box" Return
                sleep 0.3
                key_in "$(window_named "Choose a game")" Down space Return
            fi
        elif box=$(window_named Score) && [ -n "$box" ]; then
            scores=$((scores + 1))
            moves=0
            # The last standings stay up for the shot. (An `&&` list here would end the
            # loop, and with it the function, on a failed test: set -e would stop the script.)
            if [ "$scores" -lt "$contracts" ]; then key_in "$box" Return; fi
        elif box=$(window_named Information) && [ -n "$box" ]; then
            key_in "$box" Return
        elif box=$(window_named Error) && [ -n "$box" ]; then
            # That card may not be played: the frame moves on, from the first card again
            # once it has passed the last.
            key_in "$box" Return
            sleep 0.2
            moves=$((moves + 1))
            if [ "$moves" -ge 8 ]; then
                moves=0
                key_in "$table" Home
            else
                key_in "$table" Right
            fi
        else
            key_in "$table" Return
        fi
    done
}

for scale in 1 2; do
    export QT_SCALE_FACTOR=$scale
    rm -f "$XDG_DATA_HOME/Mavo/history.sqlite"*
    start_game
    # The sheet opens before the match, beside the table, and grows as it is played.
    key_in "$table" ctrl+j
    sheet=$(wait_for_window "Score Sheet")
    # Clear of the table and of the standings box centred over it, and whole on the screen.
    xdotool windowmove "$sheet" $((1100 * scale)) 0
    key_in "$table" Home
    play_contracts
    sleep 1
    # Shot while the last standings are up: the sheet already holds that contract.
    shoot "$sheet" "$out_dir/score-sheet-${scale}x.png"
    stop_app
done
