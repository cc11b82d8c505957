#!/usr/bin/env python3
"""Generates the casino core's transcribed tables from the design text.

Usage: make_tables.py DESIGN.md OUTDIR

Reads the keno pay tables and the look tables out of the markdown and writes
casino/records/Keno_tables.cpp and casino/records/Looks_tables.cpp into OUTDIR.
"""
import re
import sys


def section(text, title):
    """The text of the section whose heading ends in `title`."""
    start = re.search(r"^# .*" + re.escape(title) + "$", text, re.M).start()
    end = text.find("\n# ", start + 1)
    return text[start:end if end != -1 else len(text)]


def pays(cell, columns):
    """'100000 each' or '1, 5, 10, 20' -> a list of `columns` ints."""
    cell = cell.strip()
    m = re.fullmatch(r"(\d+) each", cell)
    if m:
        return [int(m.group(1))] * columns
    values = [int(v) for v in cell.split(",")]
    assert len(values) == columns, cell
    return values


def pick_table(part, heading, columns):
    """Rows '| picks | c: a, b, c, d; c: ... |' after `heading` -> {picks: {catches: [..]}}."""
    body = part[part.index(heading):]
    rows = {}
    for line in body.splitlines()[1:]:
        m = re.match(r"\| (\d+) \| (.*) \|$", line)
        if not m:
            if rows and not line.startswith("|"):
                break
            continue
        picks = int(m.group(1))
        rows[picks] = {}
        for entry in m.group(2).split(";"):
            catches, values = entry.split(":")
            rows[picks][int(catches)] = pays(values, columns)
    return rows


def sequence(part, label):
    m = re.search(re.escape(label) + r"[^:]*:\s*([\d, ]+)\.", part)
    return [int(v) for v in m.group(1).split(",")]


def keno(text):
    part = section(text, "Keno history, drawings and ticket settlement")
    normal = pick_table(part, "| Picks | Catches: payouts for the four prices |", 4)
    special = pick_table(part, "Special bet", 4)
    twenty_text = re.search(r"Twenty picks \(prices 5 and 10\), by catches 20 down to 0: (.*)\.\n", part).group(1)
    twenty = {}
    for entry in twenty_text.split(";"):
        catches, values = entry.split(":")
        if values.strip() == "nothing":
            for c in catches.split(","):
                twenty[int(c)] = [0, 0]
        else:
            twenty[int(catches)] = pays(values, 2)
    edge = sequence(part, '"The Edge" ($5), by the number of drawn numbers on the border, 0 to 20')
    halves = sequence(part, '"Top/Bottom" and "Left/Right" ($5), by the number of drawn numbers in the top (left) half, 0 to 20')
    assert sorted(normal) == list(range(1, 16)), sorted(normal)
    assert sorted(special) == [4, 5, 6]
    assert sorted(twenty) == list(range(0, 21))
    assert len(edge) == 21 and len(halves) == 21

    def dense(rows, max_picks, columns):
        out = []
        for p in range(max_picks + 1):
            line = []
            for c in range(max_picks + 1):
                line.append(rows.get(p, {}).get(c, [0] * columns))
            out.append(line)
        return out

    def fmt3(table):
        lines = []
        for p, row in enumerate(table):
            cells = ", ".join("{" + ", ".join(str(v) for v in cell) + "}" for cell in row)
            lines.append("    {" + cells + "},  // " + str(p) + " picks")
        return "\n".join(lines)

    out = [HEADER, '#include "casino/records/KenoTables.h"', ""]
    out.append("// Normal tickets: [picks][catches][price column].")
    out.append("const int32_t kKenoNormalPays[kKenoNormalPicksMax + 1][kKenoNormalPicksMax + 1][kKenoPriceColumns] = {")
    out.append(fmt3(dense(normal, 15, 4)))
    out.append("};")
    out.append("")
    out.append("// The \"Special\" bet of 4, 5 and 6 pick tickets: [picks][catches][price column].")
    out.append("const int32_t kKenoSpecialPays[kKenoSpecialPicksMax + 1][kKenoSpecialPicksMax + 1][kKenoPriceColumns] = {")
    out.append(fmt3(dense(special, 6, 4)))
    out.append("};")
    out.append("")
    out.append("// Twenty picks: [catches][0 for $5, 1 for $10].")
    out.append("const int32_t kKenoTwentyPays[kKenoDrawnCount + 1][2] = {")
    out.append("    " + ", ".join("{%d, %d}" % tuple(twenty[c]) for c in range(21)) + "};")
    out.append("")
    out.append("// \"The Edge\" ($5) by the drawn numbers on the border.")
    out.append("const int32_t kKenoEdgePays[kKenoDrawnCount + 1] = {" + ", ".join(map(str, edge)) + "};")
    out.append("// \"Top/Bottom\" and \"Left/Right\" ($5) by the drawn numbers in the top (left) half.")
    out.append("const int32_t kKenoHalfPays[kKenoDrawnCount + 1] = {" + ", ".join(map(str, halves)) + "};")
    return "\n".join(out) + "\n"


def looks(text):
    part = section(text, "Player settings, looks and character names")
    names = re.search(r"Character name table, ten entries of 16 bytes, index = character type: (.*)\.\n", part).group(1)
    names = re.findall(r'\d+ "([^"]+)"', names)
    assert len(names) == 10
    body = {}
    for m in re.finditer(r"\| (\d+) \| (\d+), (\d+) (?=\|)", part):
        body[int(m.group(1))] = (int(m.group(2)), int(m.group(3)))
    assert sorted(body) == list(range(17)), sorted(body)
    cels_text = re.search(r"Cel by look, online \([^)]*\): (.*)\.\n", part).group(1)
    cels = {}
    for entry in cels_text.split(";"):
        look, values = entry.split(":")
        a, b = values.split(",")
        cels[int(look)] = (int(a), int(b))
    assert sorted(cels) == list(range(46))
    offline = re.search(r"Offline, a look code below 10 maps through the ten-entry table ([\d, ]+) \(index", part).group(1)
    offline = [int(v) for v in offline.split(",")]
    assert len(offline) == 10
    out = [HEADER, '#include "casino/records/CasinoTables.h"', ""]
    out.append("// The ten computer characters' names by character type.")
    out.append("const char* const kCharacterNames[kComputerCharacters] = {" + ", ".join('"%s"' % n for n in names) + "};")
    out.append("")
    out.append("// Offline body view by look: mirrored side, other side.")
    out.append("const int32_t kOfflineBodyViews[kOfflineLooks][2] = {")
    out.append("    " + ", ".join("{%d, %d}" % body[i] for i in range(17)) + "};")
    out.append("")
    out.append("// Online cel by look: unmirrored side, mirrored side.")
    out.append("const int32_t kOnlineLookCels[kOnlineLooks][2] = {")
    for i in range(0, 46, 8):
        out.append("    " + ", ".join("{%d, %d}" % cels[j] for j in range(i, min(i + 8, 46))) + ",")
    out.append("};")
    out.append("")
    out.append("// Offline cel of a look code below 10.")
    out.append("const int32_t kOfflineLookCels[kLookCodeOffset] = {" + ", ".join(map(str, offline)) + "};")
    return "\n".join(out) + "\n"


HEADER = "// Generated by tools/records/make_tables.py from the design text; do not edit.\n"


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    outdir = sys.argv[2].rstrip("/")
    with open(outdir + "/casino/records/Keno_tables.cpp", "w") as f:
        f.write(keno(text))
    with open(outdir + "/casino/records/Looks_tables.cpp", "w") as f:
        f.write(looks(text))


if __name__ == "__main__":
    main()
