#!/usr/bin/env python3
"""The generated tables rebuild from the data files in the tree: each generator
under tools/ that reads a data file runs into a temporary folder, and what it
writes must be the committed file byte for byte (a table edited by hand, or a
data file left behind, fails here and names the file)."""
import filecmp
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# (generator, its arguments with {out} for the temporary folder, [(written, committed)];
# a written name of "-" is the generator's standard output)
GENERATORS = [
    ("tools/keno/make_pay_tables.py", ["{out}"], [("KenoPay_tables.cpp", "games/keno/rules/KenoPay_tables.cpp")]),
    ("tools/records/make_tables.py", ["{out}"],
     [("casino/records/Looks_tables.cpp", "casino/records/Looks_tables.cpp")]),
    ("tools/casino/gen_personality_tables.py", [], [("-", "casino/Gambler_tables.cpp")]),
    ("tools/casino/gen_menu_tables.py", [], [("-", "casino/menus/CasinoMenu_tables.cpp")]),
    ("tools/paigow/gen_houseway_tables.py", [], [("-", "games/paigow/rules/PaigowHouseWay_tables.cpp")]),
    ("tools/room/make_seat_menus.py", ["{out}/menus.cpp"], [("menus.cpp", "casino/room/SeatMenu_tables.cpp")]),
    ("tools/dialogs/gen_option_lists.py", ["{out}/lists.cpp"],
     [("lists.cpp", "casino/dialogs/OptionLists_tables.cpp")]),
    ("tools/tablegen/blackjack_strategy.py", ["{out}/strategy.cpp"],
     [("strategy.cpp", "games/blackjack/rules/BjStrategy_tables.cpp")]),
    ("tools/roulette/extract_roulette_tables.py", ["{out}"],
     [("games/roulette/RouletteSpotPoints_tables.cpp", "games/roulette/RouletteSpotPoints_tables.cpp"),
      ("games/roulette/rules/RouletteWheel_tables.cpp", "games/roulette/rules/RouletteWheel_tables.cpp")]),
    ("tools/characters/make_speech_tables.py", [], [("-", "casino/characters/speech_tables.cpp")]),
    ("tools/floor/gen_navigator_tables.py", ["{out}/nav.h"], [("nav.h", "floor/NavigatorTables.h")]),
    ("tools/craps/make_advice_texts.py", ["{out}/advice.cpp"],
     [("advice.cpp", "games/craps/rules/StrategyAdvice_texts.cpp")]),
    ("tools/poker/gen_personality_tables.py", ["{out}"],
     [("PokerAIFields.h", "poker/players/PokerAIFields.h"),
      ("PokerAIModules_tables.cpp", "poker/players/PokerAIModules_tables.cpp")]),
    ("tools/poker/make_board_hints.py", ["{out}/hints.cpp"], [("hints.cpp", "poker/analysis/BoardHints_tables.cpp")]),
    ("tools/dialogs/gen_tutorial_records.py", ["{out}/tutorial.cpp"],
     [("tutorial.cpp", "casino/dialogs/TutorialRecords_tables.cpp")]),
    ("tools/slots/gen_slots_tables.py", ["{out}"],
     [("games/slots/rules/SlotsTypes_tables.cpp", "games/slots/rules/SlotsTypes_tables.cpp")]),
    ("tools/craps/make_layout_tables.py", ["{out}/rules.cpp", "{out}/picture.cpp"],
     [("rules.cpp", "games/craps/rules/CrapsLayout_tables.cpp"),
      ("picture.cpp", "games/craps/CrapsTableLayout_tables.cpp")]),
]


def main():
    failures = 0
    for script, args, outputs in GENERATORS:
        with tempfile.TemporaryDirectory() as out:
            for sub in ("casino/records", "games/roulette/rules", "games/slots/rules"):
                os.makedirs(os.path.join(out, sub))
            run = subprocess.run([sys.executable, os.path.join(ROOT, script)] + [a.format(out=out) for a in args],
                                 capture_output=True, text=True, cwd=out)
            if run.returncode != 0:
                print(f"FAIL {script}: exit {run.returncode}: {run.stderr}")
                failures += 1
                continue
            for written, committed in outputs:
                path = os.path.join(out, "stdout")
                if written == "-":
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(run.stdout)
                else:
                    path = os.path.join(out, written)
                if not filecmp.cmp(path, os.path.join(ROOT, committed), shallow=False):
                    print(f"FAIL {committed}: not what {script} makes of its data")
                    failures += 1
    print(f"{len(GENERATORS)} generators run, {failures} difference(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
