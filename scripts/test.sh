#!/usr/bin/env bash
# Installs what Tessera needs, builds the test build (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets of the readers of outside files) and runs every test,
# then runs each fuzz target a fixed number of times (tests/fuzz/run_fuzzers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Each phase says how long it took and how much processor time it used (user and system, of every process it
# ran), so that a slow phase shows, and what it would take on fewer cores.
# `times` runs in this shell itself: in a subshell it would not see this shell's children.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
processor_seconds() { # sets processor to the processor time of the finished children so far
    times >"$times_file"
    processor=$(awk 'NR == 2 {
        total = 0
        for (i = 1; i <= 2; i++) { split($i, part, /[ms]/); total += part[1] * 60 + part[2] }
        printf "%d", total }' "$times_file")
}
phase_start=$(date +%s)
processor_seconds
phase_processor=$processor
phase_done() {
    local now
    now=$(date +%s)
    processor_seconds
    echo "== $1: $((now - phase_start)) s, processor time $((processor - phase_processor)) s"
    phase_start=$now
    phase_processor=$processor
}

scripts/install-deps.sh
phase_done "installs"
python3 scripts/check_layers.py
python3 scripts/check_discarded.py
# Every interface text translated into French, Spanish and Polish, and every call placed by lupdate.
python3 scripts/check_translations.py
cmake --preset test

# Genuine Stata files (formats 115, 117 in both byte orders, 118 with long strings) from Debian's
# r-cran-readstata13, unpacked into the build folder for the Stata reader's tests. Without them
# (no network, no package) those tests skip.
samples=build/test/peers/readstata13
if ! ls "$samples"/*.dta >/dev/null 2>&1; then
    download=$(mktemp -d)
    if (cd "$download" && apt-get download r-cran-readstata13 >/dev/null 2>&1) \
        && dpkg -x "$download"/r-cran-readstata13_*.deb "$download/unpacked"; then
        mkdir -p "$samples"
        find "$download/unpacked" -name '*.dta' -exec cp {} "$samples/" \;
    else
        echo "note: r-cran-readstata13 could not be fetched; the tests of genuine Stata files skip" >&2
    fi
    rm -rf "$download"
fi

cmake --build --preset test
phase_done "test build"
# A test whose only fault is LeakSanitizer's tracer crashing at its exit runs once more; any other failure
# fails the run. Each test process runs a group of cases (cmake/test_groups.cmake), one process a core.
jobs=$(nproc)
ctest --preset test -j "$jobs" || python3 scripts/rerun_tracer_failures.py build/test test "$jobs"
phase_done "tests"

# The fuzz targets, built with the tests above: a crash or sanitizer report fails the run.
tests/fuzz/run_fuzzers.sh build/test/tests/fuzz
phase_done "fuzz runs"
