#!/usr/bin/env python3
"""Writes games/paigow/rules/PaigowHouseWay_tables.cpp from the pai gow design
document (markdown), copied mechanically so that nothing is retyped:

  - the two-pair thresholds (t1, t2) by the ranks of the higher and lower
    pair, one record per row of the "| hi | lo | t1 | t2 |" table;
  - the flush-and-a-pair conditions by the pair's rank ("| r | condition |");
  - the full house conditions by the three's rank ("| t | p and required s2 |");
  - the four-of-a-kind clauses of the sentence that keeps the four together;
  - the hand-type bases of the 28 categories;
  - the 73 hand-type names, recommendations and reasons of the tutorial.

The lines read are also written into the table source (kHouseWaySource), so
that a test can read them a second way and compare.

usage: gen_houseway_tables.py DESIGN.md > games/paigow/rules/PaigowHouseWay_tables.cpp
"""
import re
import sys

ANY_LOW, ANY_HIGH, ANY_X = 0, 99, 99


def fail(message):
    sys.exit("error: " + message)


def chapter(text, title):
    """The chapter headed '...: <title>', up to the next top heading."""
    m = re.search(r"^# [^\n]*: " + re.escape(title) + r"\n", text, re.M)
    if not m:
        fail(f'no chapter "{title}"')
    end = text.find("\n# ", m.end())
    return text[m.start():end if end >= 0 else len(text)]


def table_rows(body, header):
    """The cells of each row of the markdown table with this header line."""
    if body.count(header) != 1:
        fail(f"the table {header} must appear exactly once")
    lines = body[body.index(header):].splitlines()
    rows, source = [], []
    for line in lines[2:]:
        if not line.strip().startswith("|"):
            break
        rows.append([c.strip() for c in line.strip().strip("|").split("|")])
        source.append(line.strip())
    return rows, source


def rank_list(spec):
    """'2', '2, 3', '5..8' -> (first, last), the ranks being consecutive."""
    spec = spec.strip()
    m = re.fullmatch(r"(\d+)\.\.(\d+)", spec)
    if m:
        return int(m.group(1)), int(m.group(2))
    values = [int(v) for v in spec.split(",")]
    if values != list(range(values[0], values[-1] + 1)):
        fail(f"ranks {spec} are not consecutive")
    return values[0], values[-1]


def two_pair(body):
    rows, source = table_rows(body, "| hi | lo | t1 | t2 |")
    out = []
    for hi, lo, t1, t2 in rows:
        first, last = rank_list(lo)
        out.append((int(hi), first, last, int(t1), int(t2)))
    if len(out) != 38:
        fail(f"{len(out)} two-pair rows, expected 38")
    if "t1 = 15" not in body:
        fail("the default threshold t1 = 15 was not found")
    return out, source


def flush_pair(body):
    rows, source = table_rows(body, "| r | condition |")
    out = []
    for ranks, condition in rows:
        r1, r2 = rank_list(ranks)
        if condition == "never":
            continue
        for clause in condition.split(", or "):
            f2 = (ANY_LOW, ANY_HIGH)
            x = ANY_X
            for part in clause.split(" and "):
                m = re.fullmatch(r"f2 = (\d+)", part)
                if m:
                    f2 = (int(m.group(1)), int(m.group(1)))
                    continue
                m = re.fullmatch(r"f2 below (\d+)", part)
                if m:
                    f2 = (ANY_LOW, int(m.group(1)) - 1)
                    continue
                m = re.fullmatch(r"x below (\d+)", part)
                if m:
                    x = int(m.group(1))
                    continue
                fail(f"unreadable condition '{part}'")
            out.append((r1, r2, f2[0], f2[1], x))
    return out, source


def full_house(body):
    rows, source = table_rows(body, "| t | p and required s2 |")
    out = []
    for ranks, condition in rows:
        t1, t2 = rank_list(ranks)
        if condition == "never":
            continue
        for clause in condition.split("; "):
            m = re.fullmatch(r"p ([\d., ]+): (?:s2 )?above (\d+)", clause)
            if not m:
                fail(f"unreadable full house clause '{clause}'")
            p1, p2 = rank_list(m.group(1))
            out.append((t1, t2, p1, p2, int(m.group(2))))
    return out, source


def quads(body):
    m = re.search(r"\(variant 0, type 65\) when (.*?)\. Otherwise", body)
    if not m:
        fail("the four-of-a-kind sentence was not found")
    sentence = m.group(1)
    out = []
    for clause in re.split(r", or (?=q )", sentence):
        m = re.fullmatch(r"q is below (\d+)", clause)
        if m:
            out.append((2, int(m.group(1)) - 1, ANY_LOW, ANY_HIGH, -1))
            continue
        m = re.fullmatch(r"q = (\d+) with (.*)", clause)
        if not m:
            fail(f"unreadable four-of-a-kind clause '{clause}'")
        q = int(m.group(1))
        for alternative in m.group(2).split(" or with "):
            a = re.fullmatch(r"s1 (=|at least) (\d+)(?: and s2 above (\d+))?", alternative)
            if not a:
                fail(f"unreadable four-of-a-kind condition '{alternative}'")
            s1 = int(a.group(2))
            s1_range = (s1, s1) if a.group(1) == "=" else (s1, 14)
            out.append((q, q, s1_range[0], s1_range[1], int(a.group(3)) if a.group(3) else -1))
    return out, ["when " + sentence + "."]


def bases(body):
    m = re.search(r"Hand type bases, by category 0\.\.27: ([\d, ]+)\.", body)
    if not m:
        fail("the hand type bases were not found")
    values = [int(v) for v in m.group(1).split(",")]
    if len(values) != 28 or values != sorted(values):
        fail("28 rising hand type bases expected")
    return values, [m.group(0)]


def tips(body, base):
    rows, source = table_rows(body, "| type | category, variant | hand name | recommendation |")
    names, advice = [], []
    for t, cv, name, rec in rows:
        if int(t) != len(names):
            fail(f"hand type {t} out of order")
        c, v = (int(x) for x in cv.split(","))
        if base[c] + v != int(t):
            fail(f"hand type {t} is not base {base[c]} + variant {v}")
        for cell in (name, rec):
            if not (cell.startswith('"') and cell.endswith('"')):
                fail(f"hand type {t}: text not quoted")
        names.append(name[1:-1])
        advice.append(rec[1:-1])
    if len(names) != 73:
        fail(f"{len(names)} hand types, expected 73")
    reasons = [None] * 73
    for line in body.splitlines():
        m = re.fullmatch(r'- ([\d, ]+): "(.*)"', line.strip())
        if not m:
            continue
        source.append(line.strip())
        for t in (int(v) for v in m.group(1).split(",")):
            if reasons[t] is not None:
                fail(f"hand type {t} has two reasons")
            reasons[t] = m.group(2)
    missing = [t for t, r in enumerate(reasons) if r is None]
    if missing:
        fail(f"hand types without a reason: {missing}")
    return names, advice, reasons, source


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    if len(sys.argv) != 2:
        fail("usage: gen_houseway_tables.py DESIGN.md")
    text = open(sys.argv[1], encoding="utf-8").read()
    rules = chapter(text, "House way: category rules and the house-way driver")
    tutorial = chapter(text, "Pai gow strategy tutorial")
    pairs, pairs_src = two_pair(rules)
    flushes, flushes_src = flush_pair(rules)
    houses, houses_src = full_house(rules)
    fours, fours_src = quads(rules)
    base, base_src = bases(rules)
    names, advice, reasons, tips_src = tips(tutorial, base)

    w = sys.stdout.write
    w("// Generated by tools/paigow/gen_houseway_tables.py from the pai gow design\n")
    w("// notes; do not edit by hand. The house way's decision tables and the\n")
    w("// tutorial's hand-type texts, with the lines they were read from.\n\n")
    w('#include "games/paigow/rules/PaigowAI.h"\n#include "games/paigow/rules/PaigowTables.h"\n\n')
    w("namespace paigow {\n\n")
    w("// Two pair: keep both pairs when s1 > t1, or s1 = t1 and s2 >= t2.\n")
    w("const TwoPairThreshold kTwoPairThresholds[] = {\n")
    for row in pairs:
        w("    {%d, %d, %d, %d, %d},\n" % row)
    w("};\nconst int32_t kTwoPairThresholdCount = %d;\n\n" % len(pairs))
    w("// Flush and a pair: the pair stays (ace and f2 up) when one clause holds.\n")
    w("const FlushPairClause kFlushPairClauses[] = {\n")
    for row in flushes:
        w("    {%d, %d, %d, %d, %d},\n" % row)
    w("};\nconst int32_t kFlushPairClauseCount = %d;\n\n" % len(flushes))
    w("// Full house: the full house stays when one clause holds.\n")
    w("const FullHouseClause kFullHouseClauses[] = {\n")
    for row in houses:
        w("    {%d, %d, %d, %d, %d},\n" % row)
    w("};\nconst int32_t kFullHouseClauseCount = %d;\n\n" % len(houses))
    w("// Four of a kind: the four stay together when one clause holds.\n")
    w("const QuadsClause kQuadsClauses[] = {\n")
    for row in fours:
        w("    {%d, %d, %d, %d, %d},\n" % row)
    w("};\nconst int32_t kQuadsClauseCount = %d;\n\n" % len(fours))
    w("const int32_t kHandTypeBase[kCategoryCount] = {%s};\n\n" % ", ".join(str(b) for b in base))
    w("const HandTypeText kHandTypeTexts[kHandTypeCount] = {\n")
    for t in range(73):
        w("    {%s,\n     %s,\n     %s},\n" % (c_string(names[t]), c_string(advice[t]), c_string(reasons[t])))
    w("};\n\n")
    w("const char* const kHouseWaySource[] = {\n")
    for line in pairs_src + flushes_src + houses_src + fours_src + base_src + tips_src:
        w("    %s,\n" % c_string(line))
    w("    nullptr,\n};\n\n}  // namespace paigow\n")


if __name__ == "__main__":
    main()
