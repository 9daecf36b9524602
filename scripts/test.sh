#!/usr/bin/env bash
# Installs what Tessera needs, builds the test build (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test, then builds the fuzz targets of the readers of outside
# files with clang and runs each a fixed number of times (tests/fuzz/run_fuzzers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
python3 scripts/check_layers.py
cmake --preset test
cmake --build --preset test
ctest --preset test

# The fuzz targets: a project of their own, built with clang for libFuzzer; a crash or sanitizer report
# fails the run.
cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --build build/fuzz
tests/fuzz/run_fuzzers.sh build/fuzz
