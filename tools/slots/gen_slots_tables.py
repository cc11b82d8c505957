#!/usr/bin/env python3
"""Generates the slot machines' tables from the game's design text.

Reads the section on the slot machine types (name, stops, coins, spacing and
reel height of each type) and the section on outcome and pay (the reel strips,
win patterns, pay tables, the jackpot stops and the outcome tables of the video
machines) and writes games/slots/rules/SlotsTypes_tables.cpp.

usage: gen_slots_tables.py DESIGN.md REPO_ROOT
"""
import re
import sys


def fail(message):
    raise SystemExit("gen_slots_tables: " + message)


def section(text, title):
    heading = re.search(r"^# [^\n]*" + re.escape(title) + r"$", text, re.M)
    if not heading:
        fail(f"section not found: {title}")
    start = heading.start()
    end = text.find("\n# ", start + 1)
    return text[start:end if end >= 0 else len(text)]


def table_after(body, marker):
    """The rows (lists of cell texts) of the first table after `marker`."""
    at = body.find(marker)
    if at < 0:
        fail(f"table not found after: {marker}")
    at = body.rfind("\n", 0, at) + 1  # the marker may be in the heading row itself
    rows = []
    started = False
    for line in body[at:].splitlines():
        line = line.strip()
        if line.startswith("|"):
            started = True
            cells = [c.strip() for c in line.strip("|").split("|")]
            if all(re.fullmatch(r"-+", c) for c in cells):
                continue
            rows.append(cells)
        elif started:
            break
    return rows[1:]  # without the heading row


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


def machine_types(text):
    body = section(text, "Slot machine types and set-up")
    rows = table_after(body, "Machine types (the name")
    types = []
    for cells in rows:
        t = int(cells[0])
        name = re.fullmatch(r'"(.*)"', cells[1])
        types.append({
            "type": t,
            "name": name.group(1) if name else "",
            "stops": int(cells[2]), "coins": int(cells[3]), "spacing": int(cells[4]), "reelY": int(cells[5]),
            "set": cells[6] if len(cells[6]) == 1 else "",
        })
    if [t["type"] for t in types] != list(range(23)):
        fail("machine types: not types 0..22")
    return types


def strip_sets(body):
    rows = table_after(body, "Reel strips of types 0 to 12")
    sets = {}
    current = None
    for cells in rows:
        if cells[0]:
            current = cells[0]
            sets[current] = []
        stops = numbers(cells[3])
        if len(stops) != 20:
            fail(f"strip set {current}: {len(stops)} stops")
        sets[current].append(stops)
    if sorted(sets) != list("ABCDEFGH") or any(len(v) != 3 for v in sets.values()):
        fail("strip sets: not A..H of three reels")
    return sets


def patterns(body):
    rows = table_after(body, "Win patterns of types 0 to 12")
    columns = [[] for _ in range(4)]
    for cells in rows:
        row = int(cells[0])
        for k in range(4):
            cell = cells[1 + k]
            if not cell:
                continue
            parts = cell.split()
            if len(parts) != 3 or len(columns[k]) != row:
                fail(f"win patterns: row {row} column {k}")
            columns[k].append([-1 if p == "any" else int(p) for p in parts])
    return columns  # 0: types 0-5, 8; 1: 6, 9; 2: 7, 10; 3: 11, 12


def pattern_column(t):
    if t in (6, 9):
        return 1
    if t in (7, 10):
        return 2
    if t in (11, 12):
        return 3
    return 0


def pay_tables(body):
    rows = table_after(body, "Pay tables of types 0 to 12")
    pays = {}
    group = None
    for cells in rows:
        if cells[0]:
            group = numbers(cells[0])
        coins = cells[1]
        values = [int(c) for c in cells[2:] if c]
        for t in group:
            pays.setdefault(t, [])
            if coins == "per line":
                pays[t] = [values]
            else:
                if int(coins) != len(pays[t]) + 1:
                    fail(f"pay table of type {t}: coins {coins} out of order")
                pays[t].append(values)
    if sorted(pays) != list(range(13)):
        fail("pay tables: not types 0..12")
    return pays


def jackpot_stops(body):
    rows = table_after(body, "Line-0 stops under \"HitJackpot\"")
    stops = {}
    for cells in rows:
        for t in numbers(cells[0]):
            stops[t] = numbers(cells[1])
    if sorted(stops) != list(range(13)) or any(len(s) != 3 for s in stops.values()):
        fail("jackpot stops: not three stops for types 0..12")
    return stops


def video_strips(body):
    rows = table_after(body, "Reel strips of types 13 to 22")
    strips = {}
    for cells in rows:
        t, n = int(cells[0]), int(cells[1])
        reels = [numbers(c) for c in cells[2:5]]
        if any(sorted(r) != list(range(n)) for r in reels):
            fail(f"video strips of type {t}: a reel does not carry each symbol once")
        strips[t] = (n, reels)
    if sorted(strips) != list(range(13, 23)):
        fail("video strips: not types 13..22")
    return strips


def layout(text):
    """(kind, a, b, c) of one description of what the reels show."""
    text = text.strip().rstrip(".")
    m = re.fullmatch(r"(\d) (\d) (\d)", text)
    if m:
        return ("kExact", *map(int, m.groups()))
    m = re.fullmatch(r"[Mm]ixed \{(\d), (\d), (\d)\}, not (\d) (\d) (\d)", text)
    if m:
        if m.groups()[:3] != m.groups()[3:]:
            fail(f"layout: the excluded sequence is not the set in order: {text}")
        return ("kMixedNoSequence", *map(int, m.groups()[:3]))
    m = re.fullmatch(r"[Mm]ixed \{(\d), (\d), (\d)\}", text)
    if m:
        return ("kMixed", *map(int, m.groups()))
    m = re.fullmatch(r"[Tt]wo (\d)s, the third symbol not (\d)", text)
    if m:
        return ("kTwoOf", int(m.group(1)), int(m.group(2)), 0)
    m = re.fullmatch(r"[Tt]wo (\d)s and one other symbol", text)
    if m:
        return ("kTwoOf", int(m.group(1)), int(m.group(1)), 0)
    m = re.fullmatch(r"[Ee]xactly one (\d)", text)
    if m:
        return ("kExactlyOne", int(m.group(1)), 0, 0)
    m = re.fullmatch(r"[Oo]ne (\d) and two different symbols", text)
    if m:
        return ("kOneAndTwoDifferent", int(m.group(1)), 0, 0)
    m = re.fullmatch(r"[Aa]t least one (\d)", text)
    if m:
        return ("kAtLeastOne", int(m.group(1)), 0, 0)
    fail(f"layout not understood: {text}")


def outcome_tables(body):
    tables = {}
    for t in range(13, 23):
        rows = table_after(body, f"\nType {t}:\n"[1:])
        out = []
        for cells in rows:
            row = int(cells[0])
            if row != len(out):
                fail(f"outcome table of type {t}: row {row} out of order")
            prob = cells[1]
            # the chances of 100000 as an exact integer, from the decimal text
            whole, _, frac = prob.partition(".")
            if whole != "0" or len(frac) > 5:
                fail(f"outcome table of type {t}: probability {prob} is not a multiple of 1/100000")
            chances = int((frac + "00000")[:5])
            show = cells[2]
            m = re.fullmatch(r"Half the time (.*), else (.*)", show)
            if m:
                first, second, half = layout(m.group(1)), layout(m.group(2)), True
            else:
                first, second, half = layout(show), ("kExact", 0, 0, 0), False
            pays = [int(c) for c in cells[3:]]
            out.append({"prob": prob, "chances": chances, "first": first, "second": second, "half": half,
                        "pays": pays})
        tables[t] = out
    return tables


def jackpot_rows(body):
    rows = {t: 1 for t in range(13, 23)}
    m = re.search(r"type (\d+) counts rows 0, 1 and 2 as jackpot rows", body)
    if m:
        rows[int(m.group(1))] = 3
    return rows


HEADER = "// Generated by tools/slots/gen_slots_tables.py; do not edit.\n"


def c_list(values):
    return "{" + ", ".join(str(v) for v in values) + "}"


def emit(types, sets, columns, pays, jstops, strips, outcomes, jrows):
    out = [HEADER, '#include "games/slots/rules/SlotsTypes.h"\n', "namespace slots {\n"]
    out.append("const MachineType kMachineTypes[kTypeCount] = {\n")
    for t in types:
        name = t["name"].replace("\\", "\\\\").replace('"', '\\"')
        out.append(f'    {{"{name}", {t["stops"]}, {t["coins"]}, {t["spacing"]}, {t["reelY"]}}},  // {t["type"]}\n')
    out.append("};\n\n")

    out.append("const ClassicRules kClassicRules[kClassicTypeCount] = {\n")
    for t in range(13):
        col = columns[pattern_column(t)]
        rows = len(col)
        jackpot = [i for i, p in enumerate(col) if p == [6, 6, 6]]
        if len(jackpot) != 1:
            fail(f"type {t}: no single 6 6 6 row")
        table = pays[t]
        per_line = len(table) == 1 and t in (11, 12)
        if not per_line and len(table) != types[t]["coins"]:
            fail(f"type {t}: {len(table)} pay columns for {types[t]['coins']} coins")
        if any(len(r) != rows for r in table):
            fail(f"type {t}: pay rows differ from the pattern rows")
        set_name = types[t]["set"]
        reels = sets[set_name]
        pay_rows = ", ".join(c_list(r) for r in table)
        pattern_rows = ", ".join(c_list(p) for p in col)
        out.append(f"    {{{rows}, {jackpot[0]}, {'true' if per_line else 'false'},\n")
        out.append(f"     {{{pattern_rows}}},\n")
        out.append(f"     {{{pay_rows}}},\n")
        out.append(f"     {{{', '.join(c_list(r) for r in reels)}}},\n")
        out.append(f"     {c_list(jstops[t])}}},  // {t}, strip set {set_name}\n")
    out.append("};\n\n")

    out.append("const VideoRules kVideoRules[kVideoTypeCount] = {\n")
    for t in range(13, 23):
        n, reels = strips[t]
        if n != types[t]["stops"]:
            fail(f"type {t}: strip length {n} differs from the type's stops")
        out.append(f"    {{{n}, {jrows[t]}, {len(outcomes[t])},\n")
        out.append(f"     {{{', '.join(c_list(r) for r in reels)}}},\n")
        out.append("     {\n")
        for r in outcomes[t]:
            if len(r["pays"]) != types[t]["coins"]:
                fail(f"type {t}: pays for {len(r['pays'])} coins")
            f, s = r["first"], r["second"]
            out.append(f"         {{{r['prob']}, {r['chances']}, {'true' if r['half'] else 'false'}, "
                       f"{{Placement::{f[0]}, {f[1]}, {f[2]}, {f[3]}}}, "
                       f"{{Placement::{s[0]}, {s[1]}, {s[2]}, {s[3]}}}, {c_list(r['pays'])}}},\n")
        out.append(f"     }}}},  // {t}\n")
    out.append("};\n\n}  // namespace slots\n")
    return "".join(out)


def main(argv):
    if len(argv) != 3:
        fail("usage: gen_slots_tables.py DESIGN.md REPO_ROOT")
    text = open(argv[1], encoding="utf-8").read()
    types = machine_types(text)
    body = section(text, "Slot machine outcome and pay")
    source = emit(types, strip_sets(body), patterns(body), pay_tables(body), jackpot_stops(body),
                  video_strips(body), outcome_tables(body), jackpot_rows(body))
    with open(argv[2] + "/games/slots/rules/SlotsTypes_tables.cpp", "w", encoding="utf-8") as f:
        f.write(source)


if __name__ == "__main__":
    main(sys.argv)
