#!/usr/bin/env python3
"""Writes the help pages into the data folder: every page source of the help
folder (casino/help/*.html) with its "<!--nav-->" marker replaced by the shared
navigation (nav.fragment), and the style sheet. A page without the marker is
an error, so no page goes out without its links to the others.

    tools/help/build_help.py SOURCE_FOLDER DATA_HELP_FOLDER
"""
import os
import shutil
import sys

MARKER = "<!--nav-->"


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(os.path.join(source, "nav.fragment"), encoding="utf-8") as f:
        nav = f.read().rstrip("\n")
    os.makedirs(target, exist_ok=True)
    pages = sorted(p for p in os.listdir(source) if p.endswith(".html"))
    if "index.html" not in pages:
        sys.exit("error: the help has no index.html")
    for page in pages:
        with open(os.path.join(source, page), encoding="utf-8") as f:
            text = f.read()
        if text.count(MARKER) != 1:
            sys.exit(f"error: {page} must hold the navigation marker {MARKER} once")
        out = os.path.join(target, page)
        with open(out + ".tmp", "w", encoding="utf-8") as f:
            f.write(text.replace(MARKER, nav))
        os.replace(out + ".tmp", out)
    for name in os.listdir(source):
        if name.endswith(".css"):
            shutil.copyfile(os.path.join(source, name), os.path.join(target, name))


if __name__ == "__main__":
    main()
