#!/usr/bin/env bash
# Refreshes the interface's catalogues (translations/*.ts) from the sources: new texts are added as
# unfinished, texts gone from the sources are dropped. Run it after changing a tr() text, then translate
# what it marks unfinished (Qt Linguist, or by hand). scripts/check_translations.py fails while any is left.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/translation_sources.sh
"$LUPDATE" "${LUPDATE_ARGS[@]}" -no-obsolete -ts translations/tessera_fr.ts translations/tessera_es.ts translations/tessera_pl.ts
"$LUPDATE" "${LUPDATE_ARGS[@]}" -no-obsolete -pluralonly -ts translations/tessera_en.ts
