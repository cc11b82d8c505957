#!/usr/bin/env python3
"""Writes the ten personalities of the poker computer players, read mechanically
from the design text (markdown), never by hand:

  poker/players/PokerAIModules_tables.cpp   the twelve parameter blocks' values
      for personalities 1..10, the lowball draw weights and scales (exact
      doubles), the Cincinnati holding counts by board class, and the source
      lines every value was read from (kPersonalitySourceText), so that a test
      can read them a second way;
  poker/players/PokerAIFields.h             the field numbers of every block, in
      the order the design text lists them.

Every block's chapter is found by its title. The field order is the numbered
field list where a chapter gives one (the draw and lowball blocks, whose hand
class tables sit between scalars), else the "#" column, else the row order of
the value table. Blocks with no values in the text (the Trash block: no
behaviour reads it) are zero.

    tools/poker/gen_personality_tables.py DESIGN.md OUT_DIR
"""
import os
import re
import sys
from fractions import Fraction

PERSONALITIES = 10


def fail(message):
    sys.exit("error: " + message)


def chapter(text, title):
    """The text of the chapter whose heading ends with ': title'."""
    m = re.search(r'^# [^\n]*: ' + re.escape(title) + r'\n', text, re.M)
    if not m:
        fail(f"chapter '{title}' not found")
    end = text.find("\n# ", m.end())
    return text[m.end():end if end >= 0 else len(text)]


def tables(section):
    """Every markdown table of a section: (header cells, [row cells], [raw lines])."""
    found = []
    lines = section.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and re.match(r'^\|[-| ]+\|$', lines[i + 1]):
            header = cells(lines[i])
            raw = [lines[i]]
            rows = []
            j = i + 2
            while j < len(lines) and lines[j].startswith("|"):
                rows.append(cells(lines[j]))
                raw.append(lines[j])
                j += 1
            found.append((header, rows, raw))
            i = j
        else:
            i += 1
    return found


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def has_personalities(header):
    return all(any(re.fullmatch(r'[pP]?' + str(n), h) for h in header) for n in range(1, PERSONALITIES + 1))


def table_with(section, *header_start, values=True):
    """The one table whose header starts so (and, with values, has the ten
    personality columns)."""
    hits = [t for t in tables(section) if t[0][:len(header_start)] == list(header_start) and
            (not values or has_personalities(t[0]))]
    if len(hits) != 1:
        fail(f"expected one table headed {header_start}, found {len(hits)}")
    return hits[0]


def personality_columns(header):
    """Indexes of the columns 1..10 (headed 1, p1 or P1)."""
    cols = []
    for want in range(1, PERSONALITIES + 1):
        idx = [i for i, h in enumerate(header) if re.fullmatch(r'[pP]?' + str(want), h)]
        if len(idx) != 1:
            fail(f"personality column {want} not found in {header}")
        cols.append(idx[0])
    return cols


def ticked(cell):
    m = re.fullmatch(r'`(\w+)`', cell)
    return m.group(1) if m else None


def int16(cell):
    v = int(cell)
    if not -32768 <= v <= 32767:
        fail(f"value {v} is not a signed 16-bit number")
    return v


class Block:
    """One parameter block: ordered fields [(name, count)] and values[name] =
    [per personality: list of count values]."""

    def __init__(self, name):
        self.name = name
        self.fields = []
        self.values = {}
        self.source = []

    def add(self, field, count, per_personality):
        self.fields.append((field, count))
        self.values[field] = per_personality

    def size(self):
        return sum(c for _, c in self.fields)

    def column(self, p):
        out = []
        for f, c in self.fields:
            v = self.values[f][p]
            if len(v) != c:
                fail(f"{self.name}.{f}: {len(v)} values for personality {p + 1}, expected {c}")
            out.extend(v)
        return out


def scalar_rows(table, block, numbered=False):
    """Rows naming a field in backticks, the values in the personality columns.
    With numbered, the first cell is the field's number, checked against the
    running order."""
    header, rows, raw = table
    cols = personality_columns(header)
    found = []
    for r in rows:
        name = next((ticked(c) for c in r[:3] if ticked(c)), None)
        if name is None:
            fail(f"{block.name}: no field name in row {r}")
        number = int(r[0]) if numbered else None
        found.append((number, name, [[int16(r[c])] for c in cols]))
    block.source.extend(raw)
    return found


def numbered_list(section):
    """The numbered field list "1. `name`", "27. `classValue[32]`": [(name, count)]."""
    found = re.findall(r'(?:^|\s)(\d+)\. `(\w+)(?:\[(\d+)\])?`', section.split("**Interfaces**")[0], re.M)
    order = []
    for i, (num, name, count) in enumerate(found):
        if int(num) != i + 1:
            fail(f"field list out of order at {num} {name}")
        order.append((name, int(count) if count else 1))
    return order


def block_by_number(section, name, header):
    block = Block(name)
    for number, field, per in scalar_rows(table_with(section, *header), block, numbered=True):
        if number != len(block.fields) + 1:
            fail(f"{name}: field {field} numbered {number}")
        block.add(field, 1, per)
    return block


def bet_size(text):
    section = chapter(text, "Personalities and parameter modules")
    header, rows, raw = table_with(section, "personality", "minimum", values=False)
    block = Block("BetSize")
    block.source.extend(raw)
    shares = header[1:]
    per = {}
    for r in rows:
        p = int(r[0])
        per[p] = [[int16(x) for x in c.split("/")] for c in r[1:]]
    if sorted(per) != list(range(1, PERSONALITIES + 1)):
        fail("BetSize: personalities 1..10 expected")
    for s, share in enumerate(shares):
        for mode in range(3):
            block.add(f"{share}Share{mode + 1}", 1, [[per[p][s][mode]] for p in range(1, PERSONALITIES + 1)])
    return block


def texas(text):
    section = chapter(text, "Texas hold'em parameter module")
    block = Block("Texas")
    header, rows, raw = table_with(section, "group", "players")
    cols = personality_columns(header)
    block.source.extend(raw)
    play = [[] for _ in range(PERSONALITIES)]
    expect = [(g, n) for g in range(1, 7) for n in range(2, 9)]
    for r, (g, n) in zip(rows, expect):
        if (int(r[0]), int(r[1])) != (g, n):
            fail(f"Texas play table row {r[:2]} out of order")
        for p, c in enumerate(cols):
            play[p].append(int16(r[c]))
    if len(rows) != len(expect):
        fail("Texas play table: 42 rows expected")
    block.add("playPercent", 42, play)
    for number, field, per in scalar_rows(table_with(section, "#", "field"), block, numbered=True):
        if number != 43 + len(block.fields) - 1:
            fail(f"Texas: field {field} numbered {number}")
        block.add(field, 1, per)
    return block


def draw_like(text, title, name, class_tables):
    section = chapter(text, title)
    block = Block(name)
    order = numbered_list(section)
    scalars = {}
    for _, field, per in scalar_rows(table_with(section, "field"), block):
        scalars[field] = per
    classes = class_tables(section, block)
    for field, count in order:
        if count == 1:
            if field not in scalars:
                fail(f"{name}: no values for {field}")
            block.add(field, 1, scalars.pop(field))
        else:
            if len(classes[0]) != count:
                fail(f"{name}: {field} has {len(classes[0])} classes, expected {count}")
            block.add(field, count, classes)
    if scalars:
        fail(f"{name}: values of unlisted fields {sorted(scalars)}")
    return block


def class_rows(table, block, first):
    """Rows "| class | hand | v1 .. v10 |" from class `first` on: per personality, a list."""
    header, rows, raw = table
    cols = personality_columns(header)
    block.source.extend(raw)
    per = [[] for _ in range(PERSONALITIES)]
    for i, r in enumerate(rows):
        if int(r[0]) != first + i:
            fail(f"{block.name}: class {r[0]} out of order")
        for p, c in enumerate(cols):
            per[p].append(int16(r[c]))
    return per


def draw_classes(section, block):
    return class_rows(table_with(section, "class", "hand"), block, 0)


def lowball_classes(section, block):
    # Classes 0..41: one column per group of personalities, named in its header.
    header, rows, raw = table_with(section, "class", "hand", values=False)
    block.source.extend(raw)
    group_of = {}
    for i, h in enumerate(header[2:], start=2):
        for p in h.split(","):
            group_of[int(p)] = i
    if sorted(group_of) != list(range(1, PERSONALITIES + 1)):
        fail("Lowball: every personality needs one class column")
    per = [[] for _ in range(PERSONALITIES)]
    for i, r in enumerate(rows):
        if int(r[0]) != i:
            fail(f"Lowball: class {r[0]} out of order")
        for p in range(PERSONALITIES):
            per[p].append(int16(r[group_of[p + 1]]))
    drawing = class_rows(table_with(section, "class", "kept"), block, len(rows))
    return [a + b for a, b in zip(per, drawing)]


def lowball_weights(text, source):
    section = chapter(text, "Lowball parameter module")
    header, rows, raw = table_with(section, "personality", "W(5)", values=False)
    source.extend(raw)
    weights, scales = [], []
    for p, r in enumerate(rows):
        if int(r[0]) != p + 1:
            fail("Lowball weights: personalities 1..10 in order expected")
        weights.append([int16(x) for x in r[1:8]])
        scales.append([Fraction(x) if "/" in x else Fraction(x) for x in r[8:11]])
    return weights, scales


def cincinnati(text):
    section = chapter(text, "Cincinnati computer player")
    block = Block("Cincinnati")
    for _, field, per in scalar_rows(table_with(section, "field"), block):
        block.add(field, 1, per)
    return block


def holding_counts(text, source):
    section = chapter(text, "Cincinnati hand estimate")
    header, rows, raw = table_with(section, "board class", values=False)
    source.extend(raw)
    counts = []
    for i, r in enumerate(rows):
        if int(r[0]) != i + 1 or len(r) != 10:
            fail(f"holding counts: row {r[0]} malformed")
        counts.append([int(x) for x in r[1:]])
    if len(counts) != 27:
        fail("holding counts: 27 board classes expected")
    if sum(counts[0]) != 270725:
        fail("holding counts: the first row must total the 270725 four-card sets")
    return counts


def trash():
    # The design leaves these values open (no behaviour reads them): zero.
    block = Block("Trash")
    for i in range(22):
        block.add(f"unused{i + 1}", 1, [[0] for _ in range(PERSONALITIES)])
    return block


def cname(block, field):
    return "k" + block + field[0].upper() + field[1:]


def double_literal(f):
    """The double nearest a fraction, written so that it reads back exactly."""
    v = f.numerator / f.denominator
    return repr(v)


def write_header(path, blocks):
    with open(path, "w", encoding="utf-8") as out:
        out.write("#pragma once\n")
        out.write("// Generated by tools/poker/gen_personality_tables.py; do not edit.\n")
        out.write("// The field numbers of the computer players' twelve parameter blocks, in the\n")
        out.write("// order they are stored; a table field of n entries is followed by its count.\n\n")
        out.write("#include <cstdint>\n\nnamespace poker {\n\n")
        offset = 0
        for b in blocks:
            out.write(f"// {b.name}: {b.size()} fields.\n")
            out.write(f"enum {b.name}Field : int16_t {{\n")
            i = 0
            for f, c in b.fields:
                out.write(f"  {cname(b.name, f)} = {i},\n")
                if c > 1:
                    out.write(f"  {cname(b.name, f)}Count = {c},\n")
                i += c
            out.write(f"  k{b.name}FieldCount = {i},\n}};\n")
            out.write(f"inline constexpr int16_t k{b.name}Offset = {offset};\n\n")
            offset += b.size()
        out.write(f"inline constexpr int16_t kPokerAIFieldCount = {offset};\n\n")
        out.write("}  // namespace poker\n")


def write_tables(path, blocks, weights, scales, counts, source):
    with open(path, "w", encoding="utf-8") as out:
        out.write("// Generated by tools/poker/gen_personality_tables.py; do not edit.\n")
        out.write("// The ten personalities of the poker computer players: for each parameter\n")
        out.write("// block, one row of stored values per personality 1..10; the lowball draw\n")
        out.write("// weights and scales its drawing classes are computed from; the Cincinnati\n")
        out.write("// holding counts by board class; and the design text's lines they were\n")
        out.write("// read from.\n\n")
        out.write('#include "poker/players/PokerAIModules.h"\n\nnamespace poker {\n\n')
        for b in blocks:
            out.write(f"const int16_t k{b.name}Values[10][k{b.name}FieldCount] = {{\n")
            for p in range(PERSONALITIES):
                vals = b.column(p)
                out.write("    {" + ", ".join(str(v) for v in vals) + "},\n")
            out.write("};\n\n")
        out.write("const int16_t kLowballFinishedWeights[10][7] = {\n")
        for w in weights:
            out.write("    {" + ", ".join(str(v) for v in w) + "},\n")
        out.write("};\n\n")
        out.write("const double kLowballDrawScales[10][3] = {\n")
        for s in scales:
            out.write("    {" + ", ".join(double_literal(v) for v in s) + "},\n")
        out.write("};\n\n")
        out.write("const int32_t kCincinnatiHoldingCounts[27][9] = {\n")
        for r in counts:
            out.write("    {" + ", ".join(str(v) for v in r) + "},\n")
        out.write("};\n\n")
        out.write("const char* const kPersonalitySourceText[] = {\n")
        for line in source:
            # Cross-references to other chapters are prose, not values.
            line = re.sub(r" \(Part \d+\.\d+\)", "", line)
            esc = line.replace("\\", "\\\\").replace('"', '\\"')
            out.write(f'    "{esc}",\n')
        out.write("    nullptr,\n};\n\n}  // namespace poker\n")


def main():
    if len(sys.argv) != 3:
        fail("usage: gen_personality_tables.py DESIGN.md OUT_DIR")
    text = open(sys.argv[1], encoding="utf-8").read()
    blocks = [
        bet_size(text),
        texas(text),
        block_by_number(chapter(text, "Omaha computer player"), "Omaha", ("#", "field")),
        block_by_number(chapter(text, "Omaha hi-lo computer player"), "OmahaHiLo", ("#", "field")),
        block_by_number(chapter(text, "Seven-card stud parameter module"), "SevenStud", ("#", "field")),
        block_by_number(chapter(text, "Seven-card stud variants computer player"), "SevenStudVariant",
                        ("#", "field")),
        draw_like(text, "Draw parameter module", "Draw", draw_classes),
        draw_like(text, "Lowball parameter module", "Lowball", lowball_classes),
        block_by_number(chapter(text, "Five-card stud computer player"), "FiveStud", ("#", "field")),
        cincinnati(text),
        block_by_number(chapter(text, "Criss Cross computer player"), "CrissCross", ("#", "Field")),
        trash(),
    ]
    expected = [15, 69, 29, 30, 22, 22, 60, 94, 22, 23, 24, 22]
    got = [b.size() for b in blocks]
    if got != expected:
        fail(f"block sizes {got}, expected {expected}")
    source = []
    for b in blocks:
        source.append(f"## {b.name}")
        source.extend(b.source)
    source.append("## LowballWeights")
    weights, scales = lowball_weights(text, source)
    source.append("## HoldingCounts")
    counts = holding_counts(text, source)
    # The drawing-class values follow from the weights and scales; the text
    # lists both, so they must agree.
    write_header(os.path.join(sys.argv[2], "PokerAIFields.h"), blocks)
    write_tables(os.path.join(sys.argv[2], "PokerAIModules_tables.cpp"), blocks, weights, scales, counts, source)


if __name__ == "__main__":
    main()
