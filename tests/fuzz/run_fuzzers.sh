#!/usr/bin/env bash
# Runs every fuzz target of build folder $1 a fixed number of times (at most 20 s each) from its seed
# corpus, as many side by side as there are cores. A crash, a hang (10 s on one input) or a sanitizer
# report ends the run with an error. FUZZ_RUNS scales every target's number of runs (default 1); FUZZ_SEED
# picks the random seed (default 1, so that runs repeat); FUZZ_TARGETS="a b" runs only those targets;
# FUZZ_JOBS how many run at once.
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
add_seeds flat_document "$here/corpus/flat_document" "$here/corpus/rtf_reader" "$root/tests/data/rtf" "$root/tests/data/rtf_text"
add_seeds stored_text_probe "$here/corpus/rtf_reader" "$root/tests/data/rtf" "$root/tests/data/rtf_text"
add_seeds html_reader "$here/corpus/html_reader"
add_seeds ini_reader "$here/corpus/ini_reader" "$root/tests/data/settings" "$root/tests/data/users"
add_seeds table_files "$root/tests/data/variables/dbase3.dbf"
add_seeds side_database "$here/corpus/side_database" "$root/tests/data/sidedb"
add_seeds triple_s_reader "$here/corpus/triple_s_reader"
add_seeds ris_reader "$here/corpus/ris_reader"
add_seeds atlas_export "$here/corpus/atlas_export"
add_seeds hyperresearch_study "$here/corpus/hyperresearch_study"
add_seeds ethnograph_files "$here/corpus/ethnograph_files"
add_seeds transana_export "$here/corpus/transana_export"
add_seeds n6_project "$here/corpus/n6_project"
add_seeds nvivo_reports "$here/corpus/nvivo_reports"
add_seeds stata_reader "$here/corpus/stata_reader" "$root/tests/data/stata"
add_seeds search_expression "$here/corpus/search_expression"
add_seeds project_texts "$here/corpus/project_texts" "$root/tests/data/variables/label_with_tab.project_files"
add_seeds backup_restore "$root/tests/data/backup"
add_seeds old_project "$here/corpus/old_project"
add_seeds codebook_library "$here/corpus/codebook_library"
add_seeds document_imports "$here/corpus/document_imports"
add_seeds refi_qda_project "$here/corpus/refi_qda_project"
add_seeds refi_qda_package "$here/corpus/refi_qda_package"
add_seeds xml_project "$here/corpus/xml_project"
add_seeds spreadsheet_readers "$here/corpus/spreadsheet_readers"
add_seeds xml_data_reader "$here/corpus/xml_data_reader"
# The Access databases written by Access live beside the checkout, never in it.
add_seeds access_reader "$here/corpus/access_reader" "$root/../shared/data/access" "$root/../../shared/data/access"
# Inputs that hold more than one file or a choice of reader: the fixture with what the target expects in
# front (the reader's number, or the empty structure and value-label texts before a settings file).
prefixed() { # <target> <name> <prefix> <file>
    { printf -- "$3"; cat "$4"; } >"$seeds/$1/$2"
}
prefixed document_imports epub_part_named_20_times '\001' "$root/tests/data/documents/one_part_named_20_times.epub"
prefixed document_imports pptx_slide_named_200_times '\002' "$root/tests/data/documents/one_slide_named_200_times.pptx"
prefixed project_texts codebook_no_break_space_name '--VLB--\n--NVJ--\n' "$root/tests/data/codebook/no_break_space_name.project_files"
add_seeds picture_metadata "$here/corpus/picture_metadata"
add_seeds delimited_import "$here/corpus/delimited_import"
add_seeds combined_text_file "$here/corpus/combined_text_file"
add_seeds nvivo_folder "$here/corpus/nvivo_folder"
add_seeds import_builders "$here/corpus/import_builders"
# The whole imports take their files as a bundle (see fuzz_support.h): the importer's number, a byte of
# choice, then the first line naming the file and its content.
bundled() { # <target> <name> <prefix> <file name> <file> [bytes of the file to leave out at its start]
    { printf -- "$3"; printf '%s\n' "$4"; tail -c +"$(( ${6:-0} + 1 ))" "$5"; } >"$seeds/$1/$2"
}
bundled import_builders xlsx '\000\000' book.xlsx "$here/corpus/spreadsheet_readers/book_xlsx" 1
bundled import_builders ods '\001\000' book.ods "$here/corpus/spreadsheet_readers/book_ods" 1
bundled import_builders triple_s '\003\000' survey.sss "$here/corpus/triple_s_reader/every_kind.sss"
bundled import_builders ris '\004\000' refs.ris "$here/corpus/ris_reader/two_references.ris"
bundled import_builders transana '\005\000' export.xml "$here/corpus/transana_export/two_clips.xml"
bundled import_builders xml_project '\006\000' project.xml "$here/corpus/xml_project/project.xml"
bundled import_builders refi_qda '\007\000' study.qdpx "$here/corpus/refi_qda_package/study.qdpx"
bundled import_builders hyperresearch '\010\000' study.hs2 "$here/corpus/hyperresearch_study/study.hs2"
bundled import_builders atlas '\013\000' unit.xml "$here/corpus/atlas_export/unit.xml"

asan_options="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizer/ubsan.supp"

# target, its number of runs and its memory limit in MB: all of them together take a few minutes; on a busy
# machine, or in the unoptimised test build, each stops after 20 s all the same (the summary says how many
# runs it made). A reader that a
# small file makes take more memory than its limit fails the run.
targets=(
    rtf_reader:2000:2048
    rtf_to_plain_text:20000:2048
    flat_document:3000:2048
    stored_text_probe:3000:2048
    html_reader:2000:2048
    table_files:2000:2048
    package_unpacker:1500:2048
    ini_reader:1500:2048
    side_database:150:2048
    stata_reader:1500:512
    document_imports:600:768
    search_expression:3000:512
    project_texts:300:512
    backup_restore:600:512
    old_project:300:512
    codebook_library:1500:512
    triple_s_reader:5000:512
    ris_reader:3000:512
    atlas_export:10000:512
    hyperresearch_study:10000:512
    picture_metadata:500:1024
    spreadsheet_readers:1500:2048
    xml_data_reader:3000:512
    access_reader:200:1024
    ethnograph_files:5000:512
    transana_export:3000:512
    n6_project:5000:512
    refi_qda_project:2000:512
    refi_qda_package:1000:1024
    xml_project:3000:512
    nvivo_reports:5000:512
    delimited_import:3000:512
    combined_text_file:2000:512
    nvivo_folder:500:1024
    import_builders:600:1024
)
# The targets that reach libzip (packages, workbooks, documents, backups), and the REFI-QDA project reader
# beside its package reader. libzip is built without frame pointers: only the slow unwinder sees the libzip
# functions that the leak suppressions name, and without it a leak inside libzip is reported as ours.
zip_targets=" package_unpacker refi_qda_package refi_qda_project backup_restore spreadsheet_readers document_imports import_builders "
# Runs one target; its line of the summary and, when it fails, its log's end go to stdout, and its
# status to <name>.status for the tally below.
run_target() { # <name> <runs> <memory limit in MB>
    local name="$1" runs="$2" rss="$3" status made start work
    export ASAN_OPTIONS="$asan_options"
    if [[ "$zip_targets" == *" $name "* ]]; then
        export ASAN_OPTIONS="$asan_options:fast_unwind_on_malloc=0"
    fi
    work="$build/found/$name"
    rm -rf "$work"
    mkdir -p "$work"
    # The words of the target's format, where tests/fuzz/dictionaries holds them.
    local dictionary=()
    if [ -f "$here/dictionaries/$name.dict" ]; then
        dictionary=(-dict="$here/dictionaries/$name.dict")
    fi
    start=$(date +%s%N)
    if "$build/fuzz_$name" -runs="$runs" -seed="$seed" -timeout=10 -rss_limit_mb="$rss" -max_total_time=20 \
        -print_final_stats=1 -artifact_prefix="$build/found/$name-" "${dictionary[@]}" "$work" "$seeds/$name" \
        >"$build/found/$name.log" 2>&1; then
        status=passed
    else
        status=FAILED
    fi
    made=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/found/$name.log")
    {
        printf '%-20s %s: %s of %s runs, %s ms, %s new inputs\n' "$name" "$status" "${made:-?}" "$runs" \
            "$(( ($(date +%s%N) - start) / 1000000 ))" "$(ls "$work" | wc -l)"
        if [ "$status" = FAILED ]; then
            tail -n 60 "$build/found/$name.log"
        fi
    } >"$build/found/$name.summary"
    echo "$status" >"$build/found/$name.status"
    cat "$build/found/$name.summary"
}

# The targets run side by side, one a core (FUZZ_JOBS overrides); each keeps to its own time limit.
jobs="${FUZZ_JOBS:-$(nproc)}"
ran=()
for entry in "${targets[@]}"; do
    IFS=: read -r name count rss <<<"$entry"
    if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then
        continue
    fi
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    rm -f "$build/found/$name.status"
    run_target "$name" "$(( count * scale ))" "$rss" &
    ran+=("$name")
done
wait
failed=0
for name in "${ran[@]}"; do
    if [ "$(cat "$build/found/$name.status" 2>/dev/null)" != passed ]; then
        echo "$name: FAILED" >&2
        failed=1
    fi
done
exit $failed
