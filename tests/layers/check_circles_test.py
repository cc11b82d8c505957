#!/usr/bin/env python3
"""The circle check on small trees: each case writes a few files with their
includes and says whether the check must refuse the tree."""
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "layers"))
import check_circles  # noqa: E402

CASES = [
    # (name, {file: [headers it includes]}, must fail)
    ("a line of uses", {
        "casino/A.cpp": ["casino/B.h"], "casino/B.cpp": ["casino/C.h"], "casino/C.h": []}, False),
    # A source including the header of a component whose source includes
    # the first one's header: the two go round, though no header includes another.
    ("two components through their sources", {
        "casino/A.h": [], "casino/A.cpp": ["casino/B.h"],
        "casino/B.h": [], "casino/B.cpp": ["casino/A.h"]}, True),
    ("three round a circle", {
        "casino/room/Room.cpp": ["casino/dialogs/Dialog.h"],
        "casino/dialogs/Dialog.cpp": ["casino/dialogs/Tab.h"],
        "casino/dialogs/Tab.cpp": ["casino/room/Room.h"],
        "casino/room/Room.h": [], "casino/dialogs/Dialog.h": [], "casino/dialogs/Tab.h": []}, True),
    # The dialogs know the room through an interface it implements: no circle.
    ("an interface breaks it", {
        "casino/room/Room.h": ["casino/dialogs/Host.h"], "casino/room/Room.cpp": ["casino/dialogs/Dialog.h"],
        "casino/dialogs/Dialog.cpp": ["casino/dialogs/Host.h"], "casino/dialogs/Dialog.h": [],
        "casino/dialogs/Host.h": []}, False),
    ("a component including its own header", {
        "casino/A.h": [], "casino/A.cpp": ["casino/A.h"]}, False),
    # Headers of other folders do not count.
    ("outside the folder", {
        "casino/A.cpp": ["framework/F.h"], "framework/F.cpp": ["casino/A.h"], "casino/A.h": [],
        "framework/F.h": []}, False),
    # No circle is let through, however small: a bet and its area are refused too.
    ("two in a subfolder", {
        "casino/bets/BetArea.cpp": ["casino/bets/CasinoBet.h"], "casino/bets/BetArea.h": [],
        "casino/bets/CasinoBet.cpp": ["casino/bets/BetArea.h"], "casino/bets/CasinoBet.h": []}, True),
    ("three in a subfolder", {
        "casino/bets/BetArea.cpp": ["casino/bets/CasinoBet.h"], "casino/bets/BetArea.h": [],
        "casino/bets/CasinoBet.cpp": ["casino/bets/BetTag.h"], "casino/bets/CasinoBet.h": [],
        "casino/bets/BetTag.cpp": ["casino/bets/BetArea.h"], "casino/bets/BetTag.h": []}, True),
]


def write(root, files):
    for rel, includes in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("#pragma once\n" + "".join(f'#include "{h}"\n' for h in includes) + "int x;\n")


def main():
    failures = []
    for name, files, must_fail in CASES:
        root = tempfile.mkdtemp(prefix="circles_")
        try:
            write(root, files)
            problems = check_circles.check(root, "casino")
        finally:
            shutil.rmtree(root)
        if bool(problems) != must_fail:
            failures.append(f"{name}: expected {'a refusal' if must_fail else 'no refusal'}, got {problems or 'none'}")
    # The refusal names each component of the circle and what it includes.
    root = tempfile.mkdtemp(prefix="circles_")
    try:
        write(root, CASES[2][1])
        text = "\n".join(check_circles.check(root, "casino"))
    finally:
        shutil.rmtree(root)
    for expected in ("3 components", "casino/dialogs/Tab includes casino/room/Room",
                     "casino/room/Room includes casino/dialogs/Dialog"):
        if expected not in text:
            failures.append(f"the refusal does not say {expected!r}: {text!r}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
