#!/usr/bin/env bash
# kill -9 of mavo-sim --history and of the game at random moments, then the history
# checked: SQLite's integrity check on the file as the kill left it, and every unfinished
# match replayed to its last input by mavo-history-check (the replay Continue does). The
# game is played under a private Xvfb display with keys alone (xdotool), its trick pause
# at 0.75 s; every other run of it first continues the newest unfinished match from the
# History window. Needs xvfb, xdotool and sqlite3.
# Usage: tools/history_kill_test.sh [BUILD_DIR=build] [KILLS=30]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:-$root/build}" && pwd)
kills=${2:-30}
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
require_tools Xvfb xdotool sqlite3

check="$build_dir/bin/mavo-history-check"
failures=0

# A random number of seconds between $1 and $2, with milliseconds.
random_seconds() { awk -v lo="$1" -v hi="$2" -v r="$RANDOM" 'BEGIN { printf "%.3f", lo + (hi - lo) * r / 32767 }'; }

# Checks the history file $1 after kill number $2 of $3 at $4 s; one line of results.
check_history() {
    local integrity verdict in_play
    integrity=$(sqlite3 "$1" 'PRAGMA integrity_check' 2>&1 | tr '\n' ' ')
    if "$check" "$1" >"$work/check.txt" 2>&1; then verdict=ok; else verdict=FAILED; fi
    in_play=$(grep -c 'stands at its last input' "$work/check.txt" || true)
    if [ "$integrity" != "ok " ] || [ "$verdict" != ok ]; then
        failures=$((failures + 1))
        cat "$work/check.txt"
    fi
    printf '%-5s kill %2d at %6ss: integrity_check %s; replay check %s (%s unfinished matches at their last input)\n' \
        "$3" "$2" "$4" "$integrity" "$verdict" "$in_play"
}

# --- mavo-sim --history ---
mkdir -p "$work/sim"
for kill in $(seq "$kills"); do
    "$build_dir/bin/mavo-sim" --seed "$RANDOM" --matches 1000000 --history "$work/sim/history.sqlite" \
        >/dev/null 2>&1 &
    sim_pid=$!
    at=$(random_seconds 0.05 1.5)
    sleep "$at"
    kill -9 "$sim_pid"
    wait "$sim_pid" 2>/dev/null || true
    check_history "$work/sim/history.sqlite" "$kill" sim "$at"
done

# --- the game ---
xvfb_start 1024x768x24
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME/Mavo"
printf '[Play]\nTrickPauseMs=750\n' >"$XDG_CONFIG_HOME/Mavo/Mavo.conf"
cp "$build_dir/bin/mavo" "$work/"
history="$XDG_DATA_HOME/Mavo/history.sqlite"

# One step of a player who uses keys alone: a box or dialog is answered, else a key on
# the table (the arrows move the focus frame, Return plays the framed card).
play_a_step() {
    local box title
    for title in "Choose a game" Information Error Confirm Score Top History; do
        box=$(window_named "$title")
        if [ -n "$box" ]; then
            if [ "$title" = "Choose a game" ]; then
                xdotool windowfocus --sync "$box" key Down space Return 2>/dev/null || true
            else
                xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
            fi
            return
        fi
    done
    local keys=(Right Return Return Left Return End Return)
    xdotool windowfocus --sync "$table" key "${keys[$((RANDOM % ${#keys[@]}))]}" 2>/dev/null || true
}

for kill in $(seq "$kills"); do
    "$work/mavo" >"$work/game.log" 2>&1 &
    app_pid=$!
    table=$(wait_for_window Mavo)
    sleep 0.3
    if [ $((kill % 2)) -eq 0 ] && [ -s "$history" ]; then
        xdotool windowfocus --sync "$table" key ctrl+h
        sleep 0.5
        box=$(window_named History)
        [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return
    else
        xdotool windowfocus --sync "$table" key ctrl+n
    fi
    at=$(random_seconds 1 12)
    end=$(awk -v now="$(date +%s.%N)" -v at="$at" 'BEGIN { printf "%.3f", now + at }')
    while awk -v now="$(date +%s.%N)" -v end="$end" 'BEGIN { exit !(now < end) }'; do
        play_a_step
        sleep 0.05
    done
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    check_history "$history" "$kill" game "$at"
done

matches=$(sqlite3 "$history" "SELECT count(*) || ' matches, ' || sum(state = 'in_play') || ' unfinished, ' || (SELECT count(*) FROM inputs) || ' inputs' FROM matches")
echo "game history: $matches"
echo "failures: $failures"
exit $((failures > 0))
