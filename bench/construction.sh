#!/bin/bash
# Where a newcomer's time goes: a fresh clone of the repository, the packages being present,
# taken through the README's commands: `make run` until the game's window shows, `make test`
# after it, then `make test` again after a one-line change in src/forms/main_f.cpp. Prints a
# table: those three, the suite's own share of each `make test`, the sums of ninja's steps by
# kind (moc and rcc, compiling, linking) over the first two, and the slowest tests.
# Usage: bench/construction.sh [REPOSITORY] (the working tree's repository by default)
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
depot=${1:-$(git -C "$ici/.." rev-parse --show-toplevel)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone --quiet "$depot" "$tmp/clone"
cd "$tmp/clone"

maintenant() { date +%s.%N; }
duree() { echo "$2 - $1" | bc; }

# make run starts the game and waits for its end: the window, once shown, is closed.
debut=$(maintenant)
bash "$ici/../tests/support/xvfb.sh" bash -c '
    make run >"$1/run.log" 2>&1 &
    until xdotool search --onlyvisible --name "Gorvane" >/dev/null 2>&1; do
        kill -0 $! 2>/dev/null || { cat "$1/run.log" >&2; exit 1; }
        sleep 0.1
    done
    pkill -f "^./build/default/GRV" || true
    wait' sh "$tmp"
run=$(duree "$debut" "$(maintenant)")

# Each make test, and the suite's share of it from CTest's own count.
faire_test() {
    local debut
    debut=$(maintenant)
    make test >"$tmp/$1.log" 2>&1 || true
    duree "$debut" "$(maintenant)"
}
suite() { sed -n 's/^Total Test time (real) = *\([0-9.]*\) sec$/\1/p' "$tmp/$1.log"; }
test1=$(faire_test test)
sommes=$(awk -F'\t' '
    NR > 1 {
        d = ($2 - $1) / 1000
        if ($4 ~ /_autogen|qrc_|\.rcc/) moc += d  # moc, rcc and the compiling of what they wrote
        else if ($4 ~ /\.o$|\.gch$/) comp += d
        else if ($4 ~ /\.a$|\/[^.\/]+$|\.so$/) lien += d
    }
    END { printf "%.1f %.1f %.1f\n", moc, comp, lien }' build/default/.ninja_log)
read -r moc compilation edition <<<"$sommes"

echo '// one line' >>src/forms/main_f.cpp
test2=$(faire_test test-apres)

printf '| Step | Seconds |\n|---|---|\n'
printf '| `make run`, until the game'"'"'s window shows | %.1f |\n' "$run"
printf '| `make test` after it | %.1f |\n' "$test1"
printf '| of which the suite (wall) | %.1f |\n' "$(suite test)"
printf '| `make test` after a one-line change in `src/forms/main_f.cpp` | %.1f |\n' "$test2"
printf '| of which the suite (wall) | %.1f |\n' "$(suite test-apres)"
printf '| building, moc and rcc, and compiling their output (sum of steps) | %.1f |\n' "$moc"
printf '| building, compiling (sum of steps, both cores) | %.1f |\n' "$compilation"
printf '| building, linking and archiving (sum of steps) | %.1f |\n' "$edition"
echo
echo "Slowest tests (first make test):"
sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$tmp/test.log" |
    sort -rn | awk 'NR <= 12 { printf "| %s | %.1f |\n", $2, $1 }'
grep -hE '^[0-9]+% tests passed' "$tmp/test.log" "$tmp/test-apres.log"
sed -n '/tests FAILED:$/,/^$/p' "$tmp/test.log" "$tmp/test-apres.log"
