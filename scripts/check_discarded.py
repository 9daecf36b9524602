#!/usr/bin/env python3
"""Fails on a discarded result without a reason and on a catch block that swallows a failure.

Program code (app/, platform/, store/, casevars/, analysis/, exchange/, mainwin/, output/) follows two rules:
- A `(void)` cast (or `static_cast<void>(...)`) that throws a result away carries a `//` comment on the same
  line saying why losing it is harmless. A result whose failure loses data or would make a command report
  success falsely is handled instead; an unused parameter takes Q_UNUSED or [[maybe_unused]].
- A catch block is never empty and never holds only a comment: a failure that is caught is reported (the
  command boundary's reporting, ReportUnexpected, a message) or acted on.

Tests (tests/) and benchmarks (bench/) may discard freely: they are not checked.

Usage: check_discarded.py [source root]; prints file:line and the fault for each offence and exits 1 when there
is one.
"""
import os
import re
import sys

CHECKED_TOPS = ("app", "platform", "store", "casevars", "analysis", "exchange", "mainwin", "output")
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx")

# A cast to void: "(void)" followed by something to discard, not a parameter list "f(void)".
VOID_CAST = re.compile(r"\(\s*void\s*\)|\bstatic_cast\s*<\s*void\s*>")
WORD_BEFORE = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)\s*$")
KEYWORDS_BEFORE_EXPRESSION = {"return", "co_return", "else", "do", "case", "throw", "co_await", "co_yield"}
CATCH = re.compile(r"\bcatch\s*\(")


def blank_out(text):
    """Returns text with the insides of comments, string and character literals replaced by blanks (line
    breaks kept), and the list of (line, column) where a // comment starts with text after it."""
    out = []
    comment_lines = set()
    i = 0
    n = len(text)
    line = 1
    while i < n:
        c = text[i]
        if c == "\n":
            out.append(c)
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            if text[i + 2:end].strip(" /\t"):
                comment_lines.add(line)
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            chunk = text[i:end]
            out.append(re.sub(r"[^\n]", " ", chunk))
            line += chunk.count("\n")
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")
                                                         or text[i - 1] in "uUL8"):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            chunk = text[i:end]
            out.append(re.sub(r"[^\n]", " ", chunk))
            line += chunk.count("\n")
            i = end
        elif c == '"' or (c == "'" and not digit_separator(text, i)):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out), comment_lines


def digit_separator(text, i):
    """Tells whether the quote at i separates digits of a number (1'000'000) rather than opening a literal."""
    start = i
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] in "'."):
        start -= 1
    return text[start].isdigit() and i + 1 < len(text) and text[i + 1].isalnum()


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def void_casts(code, comment_lines):
    faults = []
    for match in VOID_CAST.finditer(code):
        if match.group(0).startswith("("):
            before = WORD_BEFORE.search(code, 0, match.start())
            if before and before.end() == len(code[:match.start()].rstrip()) \
                    and before.group(1) not in KEYWORDS_BEFORE_EXPRESSION:
                continue  # a parameter list: f(void)
            after = code[match.end():match.end() + 40].lstrip()
            if not after or after[0] in ");,{":
                continue  # "(void)" as a type in a declaration or a cast of nothing
        line = line_of(code, match.start())
        if line not in comment_lines:
            faults.append((line, "a result is cast to void without a // reason on the same line"))
    return faults


def matching_brace(code, open_pos):
    depth = 0
    for k in range(open_pos, len(code)):
        if code[k] == "{":
            depth += 1
        elif code[k] == "}":
            depth -= 1
            if depth == 0:
                return k
    return -1


def empty_catches(code):
    faults = []
    for match in CATCH.finditer(code):
        depth = 1
        k = match.end()
        while k < len(code) and depth:
            depth += {"(": 1, ")": -1}.get(code[k], 0)
            k += 1
        while k < len(code) and code[k].isspace():
            k += 1
        if k >= len(code) or code[k] != "{":
            continue
        close = matching_brace(code, k)
        if close >= 0 and not code[k + 1:close].strip():
            faults.append((line_of(code, match.start()), "a catch block is empty or holds only a comment"))
    return faults


def check_file(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    code, comment_lines = blank_out(text)
    return sorted(void_casts(code, comment_lines) + empty_catches(code))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    offences = 0
    for top in CHECKED_TOPS:
        for folder, _dirs, files in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                for line, fault in check_file(path):
                    print(f"{os.path.relpath(path, root)}:{line}: {fault}")
                    offences += 1
    if offences:
        print(f"{offences} discarded result(s) or swallowed failure(s); see the header of {os.path.basename(__file__)}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
