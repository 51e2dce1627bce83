#!/bin/bash
# Where a newcomer's time goes: a fresh clone of the repository configured, built and tested
# as the README's commands do, the packages being present. Prints a table: configure, moc and
# rcc, compiling, linking (the sums of ninja's own log, and the wall time of the build), then
# the suite's wall time and its slowest tests.
# Usage: bench/construction.sh [REPOSITORY] (the working tree's repository by default)
set -euo pipefail
depot=${1:-$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone --quiet "$depot" "$tmp/clone"
cd "$tmp/clone"

maintenant() { date +%s.%N; }
duree() { echo "$2 - $1" | bc; }

debut=$(maintenant)
cmake --preset default -DGRV_TESTS=ON >/dev/null
configure=$(duree "$debut" "$(maintenant)")

debut=$(maintenant)
cmake --build --preset default --target GRV >/dev/null
jeu=$(duree "$debut" "$(maintenant)")

debut=$(maintenant)
cmake --build --preset default >/dev/null
reste=$(duree "$debut" "$(maintenant)")

# ninja's log: start and end (ms) of each output, for every step of both builds.
read -r moc compilation edition < <(awk -F'\t' '
    NR > 1 {
        d = ($2 - $1) / 1000
        if ($4 ~ /_autogen|qrc_|\.rcc/) moc += d  # moc, rcc and the compiling of what they wrote
        else if ($4 ~ /\.o$/) comp += d
        else if ($4 ~ /\.a$|\/[^.\/]+$|\.so$/) lien += d
    }
    END { printf "%.1f %.1f %.1f\n", moc, comp, lien }' build/default/.ninja_log)

debut=$(maintenant)
# As make test runs it: twice as many tests at once as there are cores.
ctest --preset default -j $(($(nproc) * 2)) >"$tmp/ctest.log" 2>&1 || true
tests=$(duree "$debut" "$(maintenant)")

printf '| Step | Seconds |\n|---|---|\n'
printf '| configure | %.1f |\n' "$configure"
printf '| build the game alone (wall) | %.1f |\n' "$jeu"
printf '| build the tests after it (wall) | %.1f |\n' "$reste"
printf '| of which moc and rcc, and compiling their output (sum of steps) | %.1f |\n' "$moc"
printf '| of which compiling (sum of steps) | %.1f |\n' "$compilation"
printf '| of which linking and archiving (sum of steps) | %.1f |\n' "$edition"
printf '| the suite (wall) | %.1f |\n' "$tests"
echo
echo "Slowest tests:"
sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$tmp/ctest.log" |
    sort -rn | head -12 | awk '{ printf "| %s | %.1f |\n", $2, $1 }'
grep -E '^[0-9]+% tests passed' "$tmp/ctest.log"
