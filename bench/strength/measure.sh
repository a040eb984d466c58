#!/bin/sh
# The levels' figures: whole matches through mavo-sim, one seat of one kind among three of
# another, that seat taking each of the four positions in turn. Prints the lone seat's win
# rate with its 95 % confidence interval (normal approximation) and its mean total against
# the others' mean. The Expert level reads MAVO_EXPERT_BUDGET from the environment.
#
#   bench/strength/measure.sh MAVO_SIM LONE OTHERS MATCHES_PER_POSITION [SEED]
#   e.g. bench/strength/measure.sh build/bin/mavo-sim strong classic 2500
set -eu
sim=$1 lone=$2 others=$3 per=$4 seed=${5:-1}
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
# The four positions play at once, one process each; each has its own seed, so the figures
# are the same as one after another.
for position in 0 1 2 3; do
    seats=""
    for seat in 0 1 2 3; do
        kind=$others
        [ "$seat" = "$position" ] && kind=$lone
        seats="$seats${seats:+,}$kind"
    done
    mkdir "$records/$position"
    "$sim" --seed "$((seed + position))" --matches "$per" --records "$records/$position" \
        --players "$seats" >"$records/summary-$position" &
    pids="${pids:-} $!"
done
status=0
for pid in $pids; do
    wait "$pid" || status=1
done
[ "$status" = 0 ] || { echo "measure.sh: a simulation failed" >&2; exit 1; }
for position in 0 1 2 3; do
    sed -n 's/^seat [^ ]* \([a-z]*\): mean \([-0-9.]*\) wins \([0-9]*\)$/\1 \2 \3/p' \
        "$records/summary-$position" |
        awk -v position="$position" '{ print position, NR - 1, $1, $2, $3 }'
done | awk -v lone="$lone" -v per="$per" '
    $1 == $2 { wins += $5; loneMean += $4 / 4 }
    $1 != $2 { otherMean += $4 / 12 }
    END {
        n = 4 * per; p = wins / n
        printf "%s among %s: %d of %d matches won (%.1f %% +- %.1f), mean %.1f against %.1f (%+.1f)\n",
               lone, "'"$others"'", wins, n, 100 * p, 196 * sqrt(p * (1 - p) / n), loneMean,
               otherMean, loneMean - otherMean
    }'
