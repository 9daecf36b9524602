#!/usr/bin/env bash
# Installs what Tessera needs, builds the test build (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
python3 scripts/check_layers.py
cmake --preset test
cmake --build --preset test
ctest --preset test
