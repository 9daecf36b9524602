#!/usr/bin/env bash
# Installs what Tessera needs, builds the test build (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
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
ctest --preset test
