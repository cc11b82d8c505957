#!/usr/bin/env python3
"""Checks games/slots/rules/SlotsTypes_tables.cpp against tools/slots/machines.json,
read a second way: not through the generator's emitter, but by pattern over the
generated source, compared number for number with the data file.

usage: check_slots_tables.py [DATA.json] REPO_ROOT   (exit 1 on a difference)
"""
import json
import os
import re
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "machines.json")


def main(argv):
    with open(argv[1] if len(argv) == 3 else DATA, encoding="utf-8") as f:
        data = json.load(f)
    source = open(argv[-1] + "/games/slots/rules/SlotsTypes_tables.cpp", encoding="utf-8").read()
    errors = []

    # The classic types' strips: the strip set each type names.
    strips = {t["type"]: data["classicStripSets"][t["set"]] for t in data["types"] if t["type"] < 13}
    # Generated: per classic type, the strips line has three {20 numbers}.
    blocks = re.findall(r"\{\{((?:\d+, ){19}\d+)\}, \{((?:\d+, ){19}\d+)\}, \{((?:\d+, ){19}\d+)\}\},\n\s+\{[\d, ]+\}\},  // (\d+)",
                        source)
    if len(blocks) != 13:
        errors.append(f"{len(blocks)} classic strip blocks in the source")
    for b in blocks:
        t = int(b[3])
        got = [[int(v) for v in reel.split(", ")] for reel in b[:3]]
        if strips.get(t) != got:
            errors.append(f"type {t}: strips differ")

    # The video types' strips and outcome rows: probability and pays.
    vstrips = {int(t): v["reels"] for t, v in data["videoStrips"].items()}
    outcomes = {int(t): [(r["prob"], r["pays"]) for r in rows] for t, rows in data["videoOutcomes"].items()}
    vblocks = re.split(r"\n     \}\},  // ", source.split("kVideoRules")[1])
    for t in range(13, 23):
        block = vblocks[t - 13]
        reels = re.search(r"\{\{([\d, ]+)\}, \{([\d, ]+)\}, \{([\d, ]+)\}\}", block)
        got = [[int(v) for v in reels.group(k).split(", ")] for k in (1, 2, 3)]
        if vstrips.get(t) != got:
            errors.append(f"type {t}: video strips differ")
        rows = re.findall(r"\{(0\.\d+), (\d+), (?:true|false), .*?\{([\d, ]+)\}\},", block)
        want = outcomes.get(t, [])
        if len(rows) != len(want):
            errors.append(f"type {t}: {len(rows)} outcome rows, the data has {len(want)}")
            continue
        for k, ((prob, chances, pays), (wprob, wpays)) in enumerate(zip(rows, want)):
            if prob != wprob or round(float(wprob) * 100000) != int(chances):
                errors.append(f"type {t} row {k}: probability {prob}/{chances}, the data {wprob}")
            if [int(p) for p in pays.split(", ")] != wpays:
                errors.append(f"type {t} row {k}: pays differ")

    for e in errors:
        print("check_slots_tables:", e)
    if not errors:
        print(f"check_slots_tables: {len(blocks)} classic and {len(outcomes)} video types agree with the data")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
