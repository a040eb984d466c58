#!/usr/bin/env bash
# Start-up and idle figures of the game window beside a bare QMainWindow built the same
# way, each program run on a private Xvfb display:
#   start-up  launch to the first frame on screen that shows the window (a pixel inside the
#             centred window, away from the pointer at the screen's centre, leaves the
#             black root), median of RUNS launches
#   RSS       VmRSS one second after that first frame
#   idle      CPU time (utime + stime) and voluntary context switches of all threads over
#             SECONDS seconds with nothing to do
# Usage: bench/window_idle/measure.sh BUILD_DIR [SECONDS=10] [RUNS=5]
set -euo pipefail

build_dir=$(cd "${1:?usage: measure.sh BUILD_DIR [SECONDS] [RUNS]}" && pwd)
idle_seconds=${2:-10}
runs=${3:-5}
clock_ticks=$(getconf CLK_TCK)

# shellcheck source=tools/xvfb_session.sh
source "$(dirname "$0")/../../tools/xvfb_session.sh"
require_tools Xvfb

# Each program runs from a copy in the work directory, so the game's records file lands
# there and not in the build tree.
cp "$build_dir/bin/mavo" "$build_dir/bin/bare_window" "$work/"

# The screen is kept in a file in the work directory, where the first frame is looked for.
xvfb_start 1024x768x24 -fbdir "$work"
framebuffer="$work/Xvfb_screen0"
for _ in $(seq 100); do [ -s "$framebuffer" ] && break; sleep 0.05; done

# The framebuffer is an XWD file: a big-endian header, a colour map, then the pixels.
header_field() { od -An -tu4 --endian=big -j $(($1 * 4)) -N4 "$framebuffer" | tr -d ' '; }
header_size=$(header_field 0)
bytes_per_line=$(header_field 12)
colour_entries=$(header_field 19)
width=$(header_field 4)
height=$(header_field 5)
probe_offset=$((header_size + colour_entries * 12 + (height / 2 + 50) * bytes_per_line + (width / 2 + 100) * 4))
probe_pixel() { od -An -tx1 -j "$probe_offset" -N3 "$framebuffer" | tr -d ' \n'; }

now_ns() { date +%s%N; }

# Launches a program and sets painted_ms to the milliseconds until the screen shows it.
launch_until_painted() {
    local started deadline=$((SECONDS + 30))
    started=$(now_ns)
    "$work/$1" >/dev/null 2>&1 &
    app_pid=$!
    while [ "$(probe_pixel)" = "000000" ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "$1 never showed its window" >&2; exit 1; }
    done
    painted_ms=$((($(now_ns) - started) / 1000000))
}

# Stops the program, which may have ended by itself, and waits until the screen is black
# again for the next launch.
stop_app_until_black() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    local deadline=$((SECONDS + 30))
    while [ "$(probe_pixel)" != "000000" ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "the screen stayed covered" >&2; exit 1; }
        sleep 0.01
    done
}

cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
voluntary_switches() {
    awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }' /proc/"$1"/task/*/status
}
main_thread_switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
    local program=$1 startups=() start
    for _ in $(seq "$runs"); do
        launch_until_painted "$program"
        startups+=("$painted_ms")
        stop_app_until_black
    done
    start=$(printf '%s\n' "${startups[@]}" | median)

    launch_until_painted "$program"
    sleep 1
    local rss cpu0 sw0 main0 cpu1 sw1 main1
    rss=$(rss_kib "$app_pid")
    cpu0=$(cpu_ticks "$app_pid"); sw0=$(voluntary_switches "$app_pid"); main0=$(main_thread_switches "$app_pid")
    sleep "$idle_seconds"
    cpu1=$(cpu_ticks "$app_pid"); sw1=$(voluntary_switches "$app_pid"); main1=$(main_thread_switches "$app_pid")
    stop_app_until_black
    echo "$program $start $rss $(((cpu1 - cpu0) * 1000 / clock_ticks)) $((sw1 - sw0)) $((main1 - main0)) ${startups[*]}"
}

measure mavo >"$work/mavo.figures"
measure bare_window >"$work/bare.figures"
read -r _ m_start m_rss m_cpu m_sw m_main m_all <"$work/mavo.figures"
read -r _ b_start b_rss b_cpu b_sw b_main b_all <"$work/bare.figures"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print (a == 0 ? "1.00" : "n/a"); else printf "%.2f", a / b }'; }
printf '%-36s %12s %12s %8s\n' "figure" "mavo" "bare" "ratio"
printf '%-36s %12s %12s %8s\n' "start-up to first frame, ms (median)" "$m_start" "$b_start" "$(ratio "$m_start" "$b_start")"
printf '%-36s %12s %12s %8s\n' "RSS after start, KiB" "$m_rss" "$b_rss" "$(ratio "$m_rss" "$b_rss")"
printf '%-36s %12s %12s %8s\n' "idle CPU over ${idle_seconds} s, ms" "$m_cpu" "$b_cpu" "$(ratio "$m_cpu" "$b_cpu")"
printf '%-36s %12s %12s %8s\n' "idle wakeups over ${idle_seconds} s, all threads" "$m_sw" "$b_sw" "$(ratio "$m_sw" "$b_sw")"
printf '%-36s %12s %12s %8s\n' "idle wakeups over ${idle_seconds} s, main thread" "$m_main" "$b_main" "$(ratio "$m_main" "$b_main")"
echo "start-up runs, ms: mavo ${m_all}; bare ${b_all}"
