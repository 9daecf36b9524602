#!/usr/bin/env python3
"""Fails on an include that runs up the layers.

Layers from the bottom up (see docs/ARCHITECTURE.md): platform engines, platform widget parts, store
(text, services, project, coding, the main-window services interface, forms), output, casevars, analysis,
exchange, mainwin, app. A unit may include headers of its own layer and the layers
below it. A logic unit (outside forms/, window/ and the platform widget parts) includes no forms unit
and no Qt Widgets header. platform/ includes nothing of the subsystems.

Usage: check_layers.py [source root]; prints each offending include and exits 1 when there is one.
"""
import os
import re
import sys

# (folder or file prefix, rank, is a forms layer); the longest matching prefix decides.
LAYERS = [
    ("platform/rtl/", 0, False),
    ("platform/layout/", 1, False),
    ("platform/archive/", 1, False),
    ("platform/table/", 1, False),
    ("platform/sidedb/", 1, False),
    ("platform/ipc/", 1, False),
    ("platform/metafile/", 1, False),
    ("platform/richtext/", 1, False),
    ("platform/spell/", 1, False),
    ("platform/richtext/editor/", 2, True),
    ("platform/widgets/", 2, True),
    # store/ from the bottom up: text routines; the program's services (settings, folders, prompts, ...);
    # the open project; the coding domain; the interface the windows reach the main window through.
    ("store/text/", 10, False),
    ("store/", 11, False),
    ("store/project/", 12, False),
    ("store/coding/", 13, False),
    ("store/main_window_services.", 14, False),
    ("store/forms/", 15, True),
    ("output/", 16, False),
    ("output/forms/", 17, True),
    ("casevars/", 20, False),
    ("casevars/forms/", 21, True),
    ("analysis/", 30, False),
    ("analysis/forms/", 31, True),
    ("exchange/", 40, False),
    ("exchange/forms/", 41, True),
    ("mainwin/", 50, False),
    ("mainwin/forms/", 51, True),
    ("mainwin/window/", 52, True),
    ("app/", 60, True),
]
CHECKED_TOPS = ("platform/", "store/", "output/", "casevars/", "analysis/", "exchange/", "mainwin/", "app/")

# Qt Widgets headers a logic unit must not include (the build refuses most of them too, since logic
# libraries do not link Qt Widgets; this says why at once).
WIDGET_HEADER = re.compile(
    r"^Q(Widget|Dialog|MainWindow|MessageBox|Application|Label|PushButton|ToolButton|TreeWidget|TableWidget|"
    r"ListWidget|LineEdit|ComboBox|TextEdit|PlainTextEdit|ProgressBar|Splitter|FileDialog|InputDialog|ToolBar|"
    r"Menu|MenuBar|CheckBox|SpinBox|ScrollArea|StatusBar|HeaderView|TableView|TreeView|TabWidget|TabBar|GroupBox|"
    r"RadioButton|Frame|Layout|BoxLayout|VBoxLayout|HBoxLayout|GridLayout|FormLayout|DialogButtonBox|"
    r"AbstractButton|AbstractItemView|AbstractScrollArea|Style|StyleOption|StyledItemDelegate|ColorDialog|"
    r"FontDialog|Printer|PrintDialog|PrintPreviewDialog|StackedWidget|Slider|DockWidget|Shortcut|"
    r"ToolTip|WhatsThis|Action|ActionGroup|Completer|SizeGrip|Splashscreen|SplashScreen)$|^Qt(Widgets|PrintSupport)/")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    best = None
    for prefix, rank, forms in LAYERS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, rank, forms)
    return best


def check(root):
    problems = []
    for top in CHECKED_TOPS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                unit = layer_of(path)
                if unit is None:
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        kind, header = match.groups()
                        where = f"{path}:{number}: {header}"
                        if kind == "<":
                            if not unit[2] and WIDGET_HEADER.search(header):
                                problems.append(f"{where}: a logic unit includes a Qt Widgets header")
                            continue
                        target = layer_of(header)
                        if target is None:
                            continue
                        if path.startswith("platform/") and not header.startswith("platform/"):
                            problems.append(f"{where}: platform/ includes a subsystem")
                        elif target[1] > unit[1]:
                            problems.append(f"{where}: includes a layer above its own")
                        elif target[2] and not unit[2]:
                            problems.append(f"{where}: a logic unit includes a forms unit")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) run against the layers; see docs/ARCHITECTURE.md")
        return 1
    print("Layers: every include runs down or across.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
