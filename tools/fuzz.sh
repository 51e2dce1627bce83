#!/bin/sh
# Runs every libFuzzer target of a build for the given number of seconds each;
# fails on the first finding, whose input libFuzzer leaves in the working folder.
set -u
build=$1
seconds=$2
status=0
for target in "$build"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue  # not the build's *_autogen folders
    name=$(basename "$target")
    corpus="fuzz-corpus/$name"
    mkdir -p "$corpus"
    seed="tools/fuzz-seeds/$name"
    [ -d "$seed" ] && cp -n "$seed"/* "$corpus"/ 2>/dev/null
    log="$build/$name.log"
    echo "== $name: $seconds s"
    "$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 "$corpus" >"$log" 2>&1 || status=1
    grep -E 'stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY' "$log"
done
exit $status
