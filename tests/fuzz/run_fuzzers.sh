#!/usr/bin/env bash
# Runs every fuzz target of build folder $1 a fixed number of times (at most 6 s each) from its seed
# corpus. A crash, a hang (10 s on one input) or a sanitizer report ends the run with an error. FUZZ_RUNS
# scales every target's number of runs (default 1); FUZZ_SEED picks the random seed (default 1, so that runs repeat);
# FUZZ_TARGETS="a b" runs only those targets.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "$1" && pwd)"
scale="${FUZZ_RUNS:-1}"
seed="${FUZZ_SEED:-1}"

# Seeds: those kept here, the test fixtures of each format, and the binary files our writers make.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
"$build/fuzz_make_seeds" "$seeds"
add_seeds() { # <target> <file or folder>...
    local target="$1"
    shift
    mkdir -p "$seeds/$target"
    for source in "$@"; do
        if [ -d "$source" ]; then
            cp "$source"/* "$seeds/$target/"
        elif [ -f "$source" ]; then
            cp "$source" "$seeds/$target/"
        fi
    done
}
add_seeds rtf_reader "$here/corpus/rtf_reader" "$root/tests/data/rtf" "$root/tests/data/rtf_text"
add_seeds rtf_to_plain_text "$here/corpus/rtf_reader" "$root/tests/data/rtf_text"
add_seeds html_reader "$here/corpus/html_reader"
add_seeds ini_reader "$here/corpus/ini_reader" "$root/tests/data/settings" "$root/tests/data/users"
add_seeds table_files "$root/tests/data/variables/dbase3.dbf"
add_seeds side_database "$root/tests/data/sidedb"
add_seeds transcriber_reader "$here/corpus/transcriber_reader"
add_seeds picture_metadata "$here/corpus/picture_metadata"

asan_options="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizer/ubsan.supp"

# target and its number of runs: all of them together take well under a minute; on a busy machine each
# stops after 6 s all the same (the summary says how many runs it made).
targets=(
    rtf_reader:2000
    rtf_to_plain_text:20000
    html_reader:2000
    table_files:2000
    package_unpacker:1500
    ini_reader:1500
    side_database:150
    transcriber_reader:2000
    picture_metadata:500
)
failed=0
for entry in "${targets[@]}"; do
    name="${entry%%:*}"
    runs=$(( ${entry##*:} * scale ))
    if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then
        continue
    fi
    # libzip is built without frame pointers: only the slow unwinder sees the libzip functions that the
    # leak suppressions name.
    export ASAN_OPTIONS="$asan_options"
    if [ "$name" = package_unpacker ]; then
        export ASAN_OPTIONS="$asan_options:fast_unwind_on_malloc=0"
    fi
    work="$build/found/$name"
    rm -rf "$work"
    mkdir -p "$work"
    start=$(date +%s%N)
    if "$build/fuzz_$name" -runs="$runs" -seed="$seed" -timeout=10 -rss_limit_mb=2048 -max_total_time=6 \
        -print_final_stats=1 -artifact_prefix="$build/found/$name-" "$work" "$seeds/$name" \
        >"$build/found/$name.log" 2>&1; then
        status=passed
    else
        status=FAILED
        failed=1
    fi
    made=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/found/$name.log")
    printf '%-20s %s: %s of %s runs, %s ms, %s new inputs\n' "$name" "$status" "${made:-?}" "$runs" \
        "$(( ($(date +%s%N) - start) / 1000000 ))" "$(ls "$work" | wc -l)"
    if [ "$status" = FAILED ]; then
        tail -n 60 "$build/found/$name.log"
    fi
done
exit $failed
