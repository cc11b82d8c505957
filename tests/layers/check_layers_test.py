#!/usr/bin/env python3
"""The layer check on small trees: each case writes one file with one include
and says whether the check must refuse it."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "layers", "check_layers.py")

CASES = [
    # (file, the header it includes, must fail)
    ("platform/sound/Sounder.cpp", "framework/qorGame.h", True),
    ("platform/resources/TSprite.cpp", "platform/runtime/Window.h", True),
    ("platform/runtime/Window.cpp", "platform/resources/TSprite.h", False),
    ("framework/qorRoom.cpp", "casino/Game.h", True),
    ("framework/qorRoom.cpp", "platform/runtime/Window.h", False),
    ("casino/Game.cpp", "games/blackjack/BjRoom.h", True),
    ("casino/Game.cpp", "app/RoomTable.h", True),
    ("games/blackjack/BjRoom.cpp", "games/craps/Craps.h", True),
    ("games/blackjack/BjRoom.cpp", "games/blackjack/rules/BjShoe.h", False),
    ("games/blackjack/rules/BjShoe.cpp", "framework/qorActor.h", True),
    ("games/blackjack/rules/BjShoe.cpp", "casino/Game.h", True),
    ("games/blackjack/rules/BjShoe.cpp", "casino/money/Money.h", False),
    ("games/blackjack/rules/BjShoe.cpp", "platform/system/Random.h", False),
    ("games/blackjack/rules/BjShoe.cpp", "platform/graphics/VWindow.h", True),
    ("poker/analysis/Holdem.cpp", "poker/eval/CardSet.h", False),
    ("poker/eval/CardSet.cpp", "poker/analysis/Holdem.h", True),
    ("floor/Floor.cpp", "players/SignIn.h", False),
    ("players/SignIn.cpp", "floor/Floor.h", True),
    ("app/Main.cpp", "floor/Floor.h", False),
    ("casino/money/Money.cpp", "casino/Game.h", True),
]


def write(root, rel, text=""):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    failures = 0
    for src, header, must_fail in CASES:
        with tempfile.TemporaryDirectory() as root:
            write(root, header)
            write(root, src, f'// a comment\n#include <vector>\n#include "{header}"\n')
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            failed = run.returncode != 0
            named = f"{src}:3: includes {header}" in run.stdout
            if failed != must_fail or (must_fail and not named):
                print(f"FAIL {src} -> {header}: exit {run.returncode}, output {run.stdout!r}")
                failures += 1
    print(f"{len(CASES) - failures} of {len(CASES)} cases right")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
