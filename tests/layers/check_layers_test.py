#!/usr/bin/env python3
"""The layer check on small trees that carry the project's own libraries.txt:
each include case writes one file with one include and says whether the check
must refuse it; each table case spoils the table and names the refusal."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(__file__)
CHECK = os.path.join(HERE, "..", "..", "tools", "layers", "check_layers.py")
TABLE = os.path.join(HERE, "..", "..", "libraries.txt")

CASES = [
    # (file, the header it includes, must fail)
    # The platform's libraries, lowest first: system, host, resources with
    # graphics, sound, runtime.
    ("platform/system/Memory.cpp", "platform/host/Host.h", True),
    ("platform/system/IniFile.cpp", "platform/resources/FileUtil.h", True),
    ("platform/host/Host.cpp", "platform/system/Memory.h", False),
    ("platform/host/sdl/SdlHost.cpp", "platform/graphics/Palette.h", True),
    ("platform/graphics/Palette.cpp", "platform/resources/ResourceManager.h", False),
    ("platform/resources/TSprite.cpp", "platform/graphics/VWindow.h", False),
    ("platform/resources/TSprite.cpp", "platform/sound/Sounder.h", True),
    ("platform/resources/TSprite.cpp", "platform/runtime/Window.h", True),
    ("platform/sound/Sounder.cpp", "platform/runtime/Window.h", True),
    ("platform/sound/Sounder.cpp", "platform/host/Host.h", False),
    ("platform/sound/Sounder.cpp", "framework/qorGame.h", True),
    ("platform/sound/Sounder.cpp", "casino/RoomNumbers.h", True),
    ("platform/runtime/Window.cpp", "platform/resources/TSprite.h", False),
    # Above the platform.
    ("framework/qorRoom.cpp", "casino/Game.h", True),
    ("framework/qorRoom.cpp", "platform/runtime/Window.h", False),
    ("casino/Game.cpp", "games/blackjack/BjRoom.h", True),
    ("casino/Game.cpp", "app/RoomTable.h", True),
    ("casino/Game.cpp", "tools/data/Canvas.h", True),
    ("casino/money/Money.cpp", "casino/Game.h", True),
    ("casino/money/Money.cpp", "platform/host/Host.h", True),
    ("games/blackjack/BjRoom.cpp", "games/craps/Craps.h", True),
    ("games/blackjack/BjRoom.cpp", "games/blackjack/rules/BjShoe.h", False),
    # The rules: the system services and the seat's money only.
    ("games/blackjack/rules/BjShoe.cpp", "framework/qorActor.h", True),
    ("games/blackjack/rules/BjShoe.cpp", "casino/Game.h", True),
    ("games/blackjack/rules/BjShoe.cpp", "casino/money/Money.h", False),
    ("games/blackjack/rules/BjShoe.cpp", "platform/system/Random.h", False),
    ("games/blackjack/rules/BjShoe.cpp", "platform/graphics/VWindow.h", True),
    ("games/craps/rules/Dice.cpp", "platform/host/Host.h", True),
    ("games/craps/rules/Dice.cpp", "platform/sound/Sounder.h", True),
    ("games/craps/rules/Dice.cpp", "games/craps/CrapsResources.h", True),
    ("games/craps/rules/Dice.cpp", "games/blackjack/rules/BjShoe.h", True),
    ("poker/analysis/Holdem.cpp", "poker/eval/CardSet.h", False),
    ("poker/analysis/Holdem.cpp", "framework/qorGame.h", True),
    ("poker/eval/CardSet.cpp", "poker/analysis/Holdem.h", True),
    ("poker/eval/CardSet.cpp", "platform/runtime/Application.h", True),
    ("poker/table/PokerRoom.cpp", "poker/analysis/Holdem.h", False),
    ("poker/table/PokerRoom.cpp", "games/craps/Craps.h", True),
    ("floor/Floor.cpp", "players/SignIn.h", False),
    ("players/SignIn.cpp", "floor/Floor.h", True),
    # A library's own uses only, and what they hand on ("+"): the program's
    # main uses the shell and the players, not the floor the shell stands on;
    # the casino uses keno's rules but does not hand them on to a game.
    ("app/Main.cpp", "floor/Floor.h", True),
    ("app/Main.cpp", "players/SignIn.h", False),
    ("app/Main.cpp", "framework/qorGame.h", False),
    ("casino/Game.cpp", "games/keno/rules/KenoPayTables.h", False),
    ("games/craps/Craps.cpp", "games/keno/rules/KenoPayTables.h", True),
    ("games/craps/Craps.cpp", "framework/qorGame.h", False),
    ("app/RoomTable.cpp", "games/roulette/RouletteRoom.h", False),
    ("app/RoomTable.cpp", "tools/data/Canvas.h", True),
    # The tools, each with its own uses.
    ("tools/tablesim/TableSim.cpp", "games/blackjack/rules/BjRules.h", False),
    ("tools/tablesim/TableSim.cpp", "casino/money/Money.h", False),
    ("tools/tablesim/TableSim.cpp", "platform/host/Host.h", True),
    ("tools/tablesim/TableSim.cpp", "framework/qorGame.h", True),
    ("tools/tablesim/TableSim.cpp", "games/blackjack/BjRoom.h", True),
    ("tools/prftool/PrfTool.cpp", "platform/resources/Prf.h", False),
    ("tools/prftool/PrfTool.cpp", "casino/Game.h", True),
    ("tools/data/Canvas.cpp", "framework/qorFont.h", False),
    ("tools/data/Canvas.cpp", "casino/characters/SpeechTables.h", True),
    ("tools/data/VoiceMain.cpp", "casino/characters/SpeechTables.h", False),
    ("tools/data/PackMain.cpp", "casino/characters/SpeechTables.h", True),
    ("tools/floor/IntroFramesMain.cpp", "tools/data/Canvas.h", False),
    ("tools/floor/IntroFramesMain.cpp", "floor/Floor.h", True),
    # An art catalogue uses the toolkit and what its own folder's library uses.
    ("games/craps/craps_art.cpp", "tools/data/Canvas.h", False),
    ("games/craps/craps_art.cpp", "games/craps/CrapsResources.h", False),
    ("games/craps/craps_art.cpp", "games/roulette/RouletteResources.h", True),
    ("platform/sound/songs_art.cpp", "casino/RoomNumbers.h", True),
    # No library includes a test's header.
    ("platform/system/Debug.cpp", "tests/support/Harness.h", True),
    ("games/craps/Craps.cpp", "tests/games/craps/room/CrapsWorld.h", True),
    # A test folder is a test of the library of the folder it mirrors: the
    # craps rules' tests use what the rules use, and no harness of the
    # framework; the craps room's tests reach the casino's part of the shell
    # and not the program's.
    ("tests/games/craps/rules/Dice_test.cpp", "games/craps/rules/Dice.h", False),
    ("tests/games/craps/rules/Dice_test.cpp", "casino/money/Money.h", False),
    ("tests/games/craps/rules/Dice_test.cpp", "casino/Game.h", True),
    ("tests/games/craps/rules/Dice_test.cpp", "tests/support/World.h", True),
    ("tests/games/craps/rules/Dice_test.cpp", "tests/support/SeededRandom.h", False),
    ("tests/games/craps/room/clicks_test.cpp", "tests/support/World.h", False),
    ("tests/games/craps/room/clicks_test.cpp", "tests/casino/room/RoomWorld.h", False),
    ("tests/games/craps/room/clicks_test.cpp", "app/CasinoShell.h", False),
    ("tests/games/craps/room/clicks_test.cpp", "app/RoomTable.h", True),
    ("tests/games/craps/room/clicks_test.cpp", "games/roulette/RouletteRoom.h", True),
    ("tests/games/craps/room/clicks_test.cpp", "tests/games/roulette/room/RouletteWorld.h", True),
    # A test line names its own folder, not those below it.
    ("tests/games/blackjack/room_test.cpp", "games/blackjack/net/BlackjackVELK.h", False),
    ("tests/games/blackjack/rules/BjShoe_test.cpp", "games/blackjack/net/BlackjackVELK.h", True),
    ("tests/games/blackjack/rules/BjShoe_test.cpp", "app/RoomTable.h", True),
    # The blackjack room's tests build their own rooms, not the program's.
    ("tests/games/blackjack/room_test.cpp", "app/RoomTable.h", True),
    ("tests/games/blackjack/rules/BjShoe_test.cpp", "framework/qorGame.h", True),
    # The harnesses: the world stands on the framework, not on the shell.
    ("tests/support/World.cpp", "framework/qorGame.h", False),
    ("tests/support/World.cpp", "app/GameApplication.h", True),
    ("tests/support/shell/ProgramShell.cpp", "app/GameApplication.h", False),
]

# (file, the header it includes, what the refusal says): sources and headers
# outside every library.
UNCOVERED = [
    ("tools/newtool/NewTool.cpp", "platform/system/Debug.h",
     "tools/newtool/NewTool.cpp: belongs to no library or tool"),
    ("platform/system/Debug.cpp", "tests/nowhere/Helper.h",
     "platform/system/Debug.cpp:3: includes tests/nowhere/Helper.h: it belongs to no library"),
    ("tests/nowhere/helper_test.cpp", "platform/system/Debug.h",
     "tests/nowhere/helper_test.cpp: belongs to no library or tool"),
]

# (lines added to the table, what the refusal says)
TABLE_CASES = [
    ("library tavlo_extra extra tavlo_nothing\n", "tavlo_extra uses tavlo_nothing, which the table does not name"),
    ("library tavlo_one one tavlo_two\nlibrary tavlo_two two tavlo_one\n", "the uses go round"),
    ("library tavlo_again framework tavlo_platform_system\n", "framework belongs to tavlo_framework and tavlo_again"),
    ("library tavlo_casino casino2 tavlo_framework\n", "tavlo_casino named twice"),
    ("library only_a_name\n", "expected KIND NAME PATHS USES"),
]


# (lines added to the table, file, the header it includes, must fail): a new
# line in the table's first form (no "+" marks) keeps working: its library
# reaches what its uses hand on, and a test folder of it tests it.
NEW_LINE_CASES = [
    ("library tavlo_extra extra tavlo_casino\n", "extra/Extra.cpp", "framework/qorGame.h", False),
    ("library tavlo_extra extra tavlo_casino\n", "extra/Extra.cpp", "casino/money/Money.h", False),
    ("library tavlo_extra extra tavlo_casino\n", "extra/Extra.cpp", "players/SignIn.h", True),
    ("library tavlo_extra extra tavlo_casino\n", "tests/extra/extra_test.cpp", "extra/Extra.h", False),
    ("library tavlo_extra extra tavlo_casino\n", "tests/extra/extra_test.cpp", "tests/support/World.h", False),
    ("library tavlo_extra extra tavlo_casino\n", "tests/extra/extra_test.cpp", "app/RoomTable.h", True),
    ("library tavlo_extra extra tavlo_casino_money\n", "tests/extra/extra_test.cpp", "tests/support/World.h", True),
]


def write(root, rel, text=""):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def copy_folders(root):
    """The tree's folders of games and poker parts, which the table's <game> and
    <part> lines (and the lines naming a game's library) stand on."""
    tree = os.path.dirname(TABLE)
    for parent in ("games", "poker"):
        for name in os.listdir(os.path.join(tree, parent)):
            if os.path.isdir(os.path.join(tree, parent, name)):
                os.makedirs(os.path.join(root, parent, name), exist_ok=True)


def run_check(src, header, extra_table=""):
    with tempfile.TemporaryDirectory() as root:
        shutil.copy(TABLE, os.path.join(root, "libraries.txt"))
        copy_folders(root)
        if extra_table:
            with open(os.path.join(root, "libraries.txt"), "a") as f:
                f.write(extra_table)
        write(root, header)
        write(root, src, f'// a comment\n#include <vector>\n#include "{header}"\n')
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def main():
    failures = 0
    total = 0
    for src, header, must_fail in CASES:
        total += 1
        run = run_check(src, header)
        failed = run.returncode != 0
        named = f"{src}:3: includes {header}" in run.stdout
        if failed != must_fail or (must_fail and not named):
            print(f"FAIL {src} -> {header}: exit {run.returncode}, output {run.stdout!r}")
            failures += 1
    for src, header, said in UNCOVERED:
        total += 1
        run = run_check(src, header)
        if run.returncode == 0 or said not in run.stdout:
            print(f"FAIL {src} -> {header}: exit {run.returncode}, output {run.stdout!r}")
            failures += 1
    for lines, said in TABLE_CASES:
        total += 1
        run = run_check("casino/Game.cpp", "casino/money/Money.h", lines)
        if run.returncode == 0 or said not in run.stdout:
            print(f"FAIL table + {lines!r}: exit {run.returncode}, output {run.stdout!r}")
            failures += 1
    for lines, src, header, must_fail in NEW_LINE_CASES:
        total += 1
        run = run_check(src, header, lines)
        failed = run.returncode != 0
        if failed != must_fail or (must_fail and f"{src}:3: includes {header}" not in run.stdout):
            print(f"FAIL {lines.strip()}: {src} -> {header}: exit {run.returncode}, output {run.stdout!r}")
            failures += 1
    print(f"{total - failures} of {total} cases right")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
