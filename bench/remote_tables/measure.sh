#!/bin/sh
# Tables of four remote Classic bots against one mavo-server pinned to one core (the bots
# on the other), niced, a few seconds for each size; then the memory a table adds.
#   bench/remote_tables/measure.sh BUILD_DIR [SECONDS] [SIZES...]
set -eu
build=${1:?usage: measure.sh BUILD_DIR [SECONDS] [SIZES...]}
seconds=${2:-3}
shift $(( $# >= 2 ? 2 : 1 ))
sizes=${*:-1 100 250 500 1000}
for tables in $sizes; do
    taskset -c 1 nice -n 10 "$build/bin/remote_tables" "$build/bin/mavo-server" "$tables" \
        "$seconds" 0
    echo
done
