#!/usr/bin/env bash
# Screenshots of a table with friends, under a private Xvfb display: Game > Host a Table
# (Table Aids) with the table open and its join code, and a friend's window at a
# mavo-server table (Jack's seat), its own hand where the player's hand is, with the
# keyboard's frame on it.
# Development tool; needs xvfb, xdotool and imagemagick.
# Usage: tools/friends_screenshots.sh [BUILD_DIR=build] [OUT_DIR=docs] [SCALE=1]
# Writes OUT_DIR/host-table-SCALEx.png and OUT_DIR/friend-table-SCALEx.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
scale=${3:-1}
# shellcheck source=tools/xvfb_session.sh
source "$root/tools/xvfb_session.sh"
screenshot_session "${1:-$root/build}" "${2:-$root/docs}" 1600x1200x24
export QT_SCALE_FACTOR="$scale"
printf '[Table]\nAids=true\n' >"$XDG_CONFIG_HOME/Mavo/Mavo.conf"

# A table on loopback whose one remote seat is Jack's.
"$build_dir/bin/mavo-server" --port 0 --listen 127.0.0.1 --seed 5 \
    --players classic,remote,classic,classic >"$work/server.out" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 50); do grep -q '^listening on' "$work/server.out" && break; sleep 0.1; done
port=$(sed -n 's/^listening on 127.0.0.1://p' "$work/server.out")
code=$(sed -n 's/^code //p' "$work/server.out")

"$work/mavo" >"$work/game.log" 2>&1 &
app_pid=$!
table=$(wait_for_window Mavo)
sleep 0.5

# Game > Host a Table: opened on a port of the system's choice.
xdotool windowfocus --sync "$table" key F10 Down Down Return
host=$(wait_for_window "Host a Table")
sleep 0.3
xdotool windowfocus --sync "$host" key Tab ctrl+a type 0
xdotool key Tab Return
# The host's own seat opens over the dialog: aside with it, for the dialog's picture.
seat=$(wait_for_window "Remote Table")
xdotool windowmove "$seat" 1300 1000
sleep 0.8
shoot_window "$host" "$out_dir/host-table-${scale}x.png"
echo "wrote $out_dir/host-table-${scale}x.png"
xdotool key Escape
sleep 0.3

# Game > Join a Table: the server's address, port and code, then Jack's first card.
xdotool windowfocus --sync "$table" key F10 Down Down Down Return
join=$(wait_for_window "Join a Table")
sleep 0.3
xdotool windowfocus --sync "$join" type 127.0.0.1
xdotool key Tab ctrl+a type "$port"
xdotool key Tab type "$code"
xdotool key Return
friend=$(wait_for_window "Remote Table")
sleep 1.5
# The keyboard's frame on the hand, as on the game's own table: a first key shows it, the
# next moves it.
xdotool windowfocus --sync "$friend" key Home
sleep 0.2
xdotool key Right
sleep 0.5
shoot_window "$friend" "$out_dir/friend-table-${scale}x.png"
echo "wrote $out_dir/friend-table-${scale}x.png"
kill "$server_pid" 2>/dev/null || true
