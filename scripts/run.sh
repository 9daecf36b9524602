#!/usr/bin/env bash
# Installs what Tessera needs, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset run
cmake --build --preset run
exec build/run/app/tessera "$@"
