# The private X display of the development scripts that run the game (or another program)
# on a screen of its own. Sourced by a script that has `set -euo pipefail`; sourcing it
# gives
#   work      a fresh directory, removed when the script exits
#   app_pid   empty; the script sets it to the program it starts, which is killed on exit
# and the functions below. The server itself starts with xvfb_start.

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
xvfb_cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap xvfb_cleanup EXIT

# Ends the script with a message when one of the named programs is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$(basename "$0") needs $tool" >&2; exit 1; }
    done
}

# xvfb_start WIDTHxHEIGHTxDEPTH [XVFB_OPTION...]
# Starts Xvfb on a display number no other server holds (searched upwards from a random
# one, so that scripts run side by side rarely meet) and waits for its socket, so that no
# program starts before the screen is up. The server does not reset when its last client
# leaves: a reset refuses a program that connects meanwhile, the next one a script starts.
# Exports DISPLAY and QT_QPA_PLATFORM=xcb. The server's output goes to $work/xvfb.log.
xvfb_start() {
    local display=$((100 + RANDOM % 300)) screen=$1
    shift
    while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
    export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
    Xvfb "$DISPLAY" -screen 0 "$screen" "$@" -br -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
    sleep 0.5
}

# The id of the visible window titled exactly $1, empty when there is none.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true; }

# Prints the id of the window titled $1 once it shows, waiting up to ten seconds; ends the
# script with the game's and the server's logs when it does not show.
wait_for_window() {
    local id=""
    for _ in $(seq 100); do
        id=$(window_named "$1")
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    cat "$work/game.log" "$work/xvfb.log" >&2 2>/dev/null || true
    exit 1
}

# Stops the program started last, which must still be running, and forgets it.
stop_app() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

# The geometry WIDTHxHEIGHT+X+Y of window $1 on the screen, as `import -crop` takes it.
window_geometry() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '
        /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
        END { printf "%dx%d+%d+%d", w, h, x, y }'
}

# Saves window $1 alone, as it stands on the screen, to the picture file $2.
shoot_window() { import -window root -crop "$(window_geometry "$1")" +repage "$2"; }

# screenshot_session BUILD_DIR OUT_DIR WIDTHxHEIGHTxDEPTH
# The start every screenshot script shares: sets build_dir and out_dir (absolute; out_dir
# made if missing), starts the screen, copies the game into $work to run from there, and
# gives it settings and data folders of its own in $work, so the player's stay untouched.
screenshot_session() {
    build_dir=$(cd "$1" && pwd)
    mkdir -p "$2"
    # shellcheck disable=SC2034  # read by the script that sourced this file
    out_dir=$(cd "$2" && pwd)
    require_tools Xvfb xdotool import
    xvfb_start "$3"
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    mkdir -p "$XDG_CONFIG_HOME/Mavo" "$XDG_DATA_HOME/Mavo"
    cp "$build_dir/bin/mavo" "$work/"
}
