#!/usr/bin/env python3
"""Fails while the interface's catalogues are not complete and current.

Runs lupdate over the program's sources into copies of translations/*.ts, the way
scripts/update_translations.sh does, and reports:
- every call lupdate cannot place ("tr() cannot be called without context"): its text would never be
  translated;
- every message left unfinished (a text added to the sources and not translated), vanished or obsolete
  (a text gone from the sources and still kept), with its context and source;
- every plural message without its language's number of forms.
lupdate reports the last two only in the files it writes, so they are read from the copies.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CATALOGUES = {"tessera_fr.ts": 2, "tessera_es.ts": 2, "tessera_pl.ts": 3, "tessera_en.ts": 2}
PLURAL_ONLY = {"tessera_en.ts"}


def text_of(element):
    """The text of a <source>, whose carriage returns lupdate writes as <byte value="xd"/> elements."""
    if element is None:
        return None
    return (element.text or "") + "".join(
        chr(int(b.get("value").lstrip("x"), 16)) + (b.tail or "") for b in element if b.tag == "byte")


def lupdate_command():
    script = (ROOT / "scripts" / "translation_sources.sh").read_text()
    args = re.search(r"LUPDATE_ARGS=\((.*)\)", script).group(1).split()
    for candidate in ("lupdate6", "/usr/lib/qt6/bin/lupdate", "lupdate"):
        found = shutil.which(candidate)
        if found:
            return [found, *args]
    sys.exit("check_translations: lupdate was not found (install qt6-l10n-tools)")


def main():
    problems = []
    command = lupdate_command()
    with tempfile.TemporaryDirectory() as scratch:
        copies = {}
        for name in CATALOGUES:
            source = ROOT / "translations" / name
            if not source.exists():
                problems.append(f"{name}: missing")
                continue
            copies[name] = Path(scratch) / name
            shutil.copy(source, copies[name])
        for plural_only in (False, True):
            targets = [str(p) for n, p in copies.items() if (n in PLURAL_ONLY) == plural_only]
            if not targets:
                continue
            run = subprocess.run(command + (["-pluralonly"] if plural_only else []) + ["-ts", *targets],
                                 cwd=ROOT, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append("lupdate failed:\n" + run.stdout + run.stderr)
            if not plural_only:
                for line in (run.stdout + run.stderr).splitlines():
                    if "cannot be called without context" in line:
                        problems.append(line.strip())
        for name, path in copies.items():
            forms = CATALOGUES[name]
            for context in ET.parse(path).getroot().iter("context"):
                context_name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    state = translation.get("type") if translation is not None else "missing"
                    source = text_of(message.find("source"))
                    if state in ("unfinished", "vanished", "obsolete", "missing"):
                        problems.append(f"{name}: {state}: [{context_name}] {source!r}")
                    elif message.get("numerus") == "yes":
                        given = [f.text for f in translation.iter("numerusform")]
                        if len(given) != forms or not all(given):
                            problems.append(f"{name}: {len(given)} plural forms of {forms}: [{context_name}] {source!r}")
    if problems:
        print(f"check_translations: {len(problems)} problems", file=sys.stderr)
        for problem in problems[:200]:
            print("  " + problem, file=sys.stderr)
        print("Run scripts/update_translations.sh, then translate what it marks unfinished.", file=sys.stderr)
        return 1
    print("check_translations: every catalogue is complete and current")
    return 0


if __name__ == "__main__":
    sys.exit(main())
