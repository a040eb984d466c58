#!/usr/bin/env bash
# Screenshots of the game under a private Xvfb display, played with xdotool as a player
# would: a trick contract ("Wist") while its first trick is shown, and the layout contract
# ("Mavo") after a few turns. Development tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/screenshot.sh [BUILD_DIR=build] [OUT_DIR=docs]
# Writes OUT_DIR/screenshot.png (the trick contract, shown in the README),
# OUT_DIR/layout-contract.png and OUT_DIR/keyboard-play.png (a match started and played
# with keys alone, the focus frame on the hand), each the window alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
# The game starts as it does without settings, from a copy, so that its records file lands
# in the work directory; the player's own settings stay untouched.
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 1024x768x24

# Presses Enter in every open box and in a computer seat's chooser, until none is left.
answer_boxes() {
    local box
    while true; do
        box=""
        for title in Information Error Confirm Score "Choose a game" Top; do
            box=$(window_named "$title")
            [ -n "$box" ] && break
        done
        [ -z "$box" ] && return
        xdotool windowfocus --sync "$box" key Return
        sleep 0.3
    done
}

start_game() {
    "$work/mavo" >/dev/null 2>&1 &
    app_pid=$!
    table=$(wait_for_window Mavo)
}

# Game > New, then the player ticks contract number $1 in the chooser and presses OK.
new_match_choosing() {
    xdotool mousemove --window "$table" 27 9 click 1
    sleep 0.4
    xdotool mousemove --window "$table" 45 29 click 1
    local chooser
    chooser=$(wait_for_window "Choose a game")
    sleep 0.3
    xdotool mousemove --window "$chooser" 27 $((66 + 13 * $1)) click 1
    sleep 0.2
    xdotool mousemove --window "$chooser" 76 198 click 1
    sleep 0.5
}

# The window's coordinates count the menu bar above the table.
menu_bar=19

# A press on slot $1 of the hand.
press_slot() {
    xdotool mousemove --window "$table" $((20 + 74 * $1 + 37)) $((25 + 50 + menu_bar)) click 1
}

# True when slot $1 shows a card's face: white near its left edge, where the back is blue.
slot_holds_card() {
    local x y
    eval "$(xdotool getwindowgeometry --shell "$table")"
    x=$((X + 20 + 74 * $1 + 10))
    y=$((Y + menu_bar + 25 + 50))
    import -window root -crop "1x1+$x+$y" txt:- | tail -1 | grep -q white
}

shoot() {
    shoot_window "$table" "$1"
    echo "wrote $1"
}

# A trick contract: the player leads the first trick, which stays on the table for three
# seconds with its winner in the hand caption.
start_game
new_match_choosing 1
press_slot 0
sleep 1.2
shoot "$out_dir/screenshot.png"
sleep 2.5
answer_boxes
stop_app

# The layout contract: the player lays what can be laid, slot by slot; an illegal press
# gives an error box, answered like every other box.
start_game
new_match_choosing 0
answer_boxes
for turn in $(seq 6); do
    for slot in $(seq 0 7); do
        slot_holds_card "$slot" || continue
        press_slot "$slot"
        sleep 0.4
        if [ -n "$(window_named Error)" ]; then
            answer_boxes
            continue
        fi
        answer_boxes
        break
    done
done
sleep 0.3
shoot "$out_dir/layout-contract.png"
stop_app

# Keys alone: Ctrl+N, the chooser (Down from OK into the list, Down to "Wist", Space
# ticks, Enter is OK), then two cards played from the focus frame: the first key shows
# the frame, Return plays the framed card, and a card that may not be played is answered
# and the frame moved on. The trick pause is set to its shortest, as the Trick Pause menu
# would remember it.
mkdir -p "$XDG_CONFIG_HOME/Mavo"
printf '[Play]\nTrickPauseMs=750\n' >"$XDG_CONFIG_HOME/Mavo/Mavo.conf"
start_game
xdotool windowfocus --sync "$table" key ctrl+n
chooser=$(wait_for_window "Choose a game")
sleep 0.3
xdotool windowfocus --sync "$chooser" key Down Down space Return
sleep 0.5
xdotool windowfocus --sync "$table" key Right
sleep 0.2
for card in 1 2; do
    for attempt in $(seq 8); do
        xdotool windowfocus --sync "$table" key Return
        sleep 0.6
        [ -z "$(window_named Error)" ] && break
        answer_boxes
        xdotool windowfocus --sync "$table" key Right
        sleep 0.2
    done
    sleep 1.2
done
shoot "$out_dir/keyboard-play.png"
stop_app
