#!/usr/bin/env python3
"""Runs once more the tests of the last ctest run that failed only because LeakSanitizer's own tracer
crashed as the test process ended ("LeakSanitizer has encountered a fatal error"), which happens now and
then on a loaded machine and says nothing about the program. Any other failure fails at once.

Usage: rerun_tracer_failures.py <build folder> <ctest preset> [<parallel jobs>]
"""
import re
import subprocess
import sys
from pathlib import Path

TRACER_FAILURE = "LeakSanitizer has encountered a fatal error"


def main() -> int:
    build, preset = Path(sys.argv[1]), sys.argv[2]
    temporary = build / "Testing" / "Temporary"
    failed_log = temporary / "LastTestsFailed.log"
    if not failed_log.exists():
        return 1
    failed = [line.split(":", 1)[1].strip() for line in failed_log.read_text().splitlines() if ":" in line]
    if not failed:
        return 1
    # The output of each test: from its "Testing: name" line to the next test's.
    sections: dict[str, str] = {}
    current = None
    for line in (temporary / "LastTest.log").read_text(errors="replace").splitlines():
        match = re.match(r"^\d+/\d+ Testing: (.+)$", line)
        if match:
            current = match.group(1).strip()
            sections[current] = ""
        elif current is not None:
            sections[current] += line + "\n"
    other = [name for name in failed if TRACER_FAILURE not in sections.get(name, "")]
    if other:
        print("failed: " + ", ".join(other), file=sys.stderr)
        return 1
    print(f"LeakSanitizer's tracer failed at the end of {len(failed)} test(s); running them once more: "
          + ", ".join(failed))
    pattern = "^(" + "|".join(re.escape(name) for name in failed) + ")$"
    jobs = sys.argv[3] if len(sys.argv) > 3 else "1"
    return subprocess.call(["ctest", "--preset", preset, "-j", jobs, "-R", pattern])


if __name__ == "__main__":
    sys.exit(main())
