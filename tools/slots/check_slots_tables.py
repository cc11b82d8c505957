#!/usr/bin/env python3
"""Checks games/slots/rules/SlotsTypes_tables.cpp against the design text,
read a second way: not table by table as the generator does, but by pattern
over the raw lines, then compared number for number with the generated source.

usage: check_slots_tables.py DESIGN.md REPO_ROOT   (exit 1 on a difference)
"""
import re
import sys


def main(argv):
    text = open(argv[1], encoding="utf-8").read()
    source = open(argv[2] + "/games/slots/rules/SlotsTypes_tables.cpp", encoding="utf-8").read()
    errors = []

    # Every classic strip row: "| X | types | reel | 20 digits |" or "|  |  | reel | ... |".
    strips = {}
    current = None
    for m in re.finditer(r"^\| *([A-H]?) *\| *([\d and]*) *\| *([123]) *\| *((?:\d ){19}\d) *\|$", text, re.M):
        if m.group(1):
            current = (m.group(1), [int(t) for t in re.findall(r"\d+", m.group(2))])
        for t in current[1]:
            strips.setdefault(t, []).append([int(d) for d in m.group(4).split()])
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

    # Video strips: "| T | n | a b c | d e f | g h i |".
    vstrips = {int(m.group(1)): [[int(d) for d in m.group(k).split()] for k in (3, 4, 5)]
               for m in re.finditer(r"^\| (1[3-9]|2[0-2]) \| ([5-7]) \| ([\d ]+?) \| ([\d ]+?) \| ([\d ]+?) \|$", text, re.M)}
    # Outcome rows by "Type N:" block: probability and pays.
    outcomes = {}
    for m in re.finditer(r"^Type (1[3-9]|2[0-2]):\n\n((?:\|.*\n)+)", text, re.M):
        rows = []
        for line in m.group(2).splitlines()[2:]:
            cells = [c.strip() for c in line.strip("|").split("|")]
            rows.append((cells[1], [int(c) for c in cells[3:]]))
        outcomes[int(m.group(1))] = rows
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
            errors.append(f"type {t}: {len(rows)} outcome rows, the text has {len(want)}")
            continue
        for k, ((prob, chances, pays), (wprob, wpays)) in enumerate(zip(rows, want)):
            if prob != wprob or round(float(wprob) * 100000) != int(chances):
                errors.append(f"type {t} row {k}: probability {prob}/{chances}, the text {wprob}")
            if [int(p) for p in pays.split(", ")] != wpays:
                errors.append(f"type {t} row {k}: pays differ")

    for e in errors:
        print("check_slots_tables:", e)
    if not errors:
        print(f"check_slots_tables: {len(blocks)} classic and {len(outcomes)} video types agree with the text")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
