#!/usr/bin/env python3
"""Generates poker/analysis/BoardHints_tables.cpp from the design text's table of
the board classes' hint lines (the markdown table headed "| Class | Texas hold'em:").

Usage: make_board_hints.py DESIGN.md OUTPUT.cpp

Every cell form of the table is read mechanically: plain lines, lines that depend on
whether a straight flush is possible, the three-way lines of class 54, class ranges
with per-class second lines, and references to other classes ("as 22").
"""
import re
import sys

QUOTED = re.compile(r'"([^"]*)"')


def classes_of(cell):
    cell = cell.strip()
    m = re.fullmatch(r'(\d+) \.\. (\d+)', cell)
    if m:
        return list(range(int(m.group(1)), int(m.group(2)) + 1))
    return [int(x) for x in cell.split(',')]


def quoted(text):
    return QUOTED.findall(text)


def parse_texas(cell, classes, texas, last_four):
    """Fills texas[c] = dict(sf=(a, b), plain=(a, b), few=None or (a, b))."""
    cell = cell.strip()
    m = re.fullmatch(r'as (\d+), second line "([^"]*)"', cell)
    if m:
        base = texas[int(m.group(1))]
        second = m.group(2)
        for c in classes:
            texas[c] = dict(sf=(base['sf'][0], second), plain=(base['plain'][0], second), few=None)
        return last_four
    if cell.startswith('three cards of one suit and straight flush possible:'):
        parts = quoted(cell)
        assert len(parts) == 6, cell
        for c in classes:
            texas[c] = dict(sf=(parts[0], parts[1]), plain=(parts[2], parts[3]), few=(parts[4], parts[5]))
        return last_four
    if cell.startswith('straight flush possible:'):
        if '; second line ' in cell:
            head, second = cell.split('; second line ')
            a, b = quoted(head)
            (s,) = quoted(second)
            for c in classes:
                texas[c] = dict(sf=(a, s), plain=(b, s), few=None)
        else:
            parts = quoted(cell)
            assert len(parts) == 4, cell
            for c in classes:
                texas[c] = dict(sf=(parts[0], parts[1]), plain=(parts[2], parts[3]), few=None)
        return last_four
    m = re.fullmatch(r'"([^"]*)" / \(by s: (.*)\)', cell)
    if m:
        seconds = quoted(m.group(2))
        assert len(seconds) == len(classes), cell
        for c, s in zip(classes, seconds):
            texas[c] = dict(sf=(m.group(1), s), plain=(m.group(1), s), few=None)
        return seconds
    m = re.fullmatch(r'"([^"]*)" / \(the same four second lines\)', cell)
    if m:
        for c, s in zip(classes, last_four):
            texas[c] = dict(sf=(m.group(1), s), plain=(m.group(1), s), few=None)
        return last_four
    m = re.fullmatch(r'"([^"]*)" / \(empty\)', cell)
    if m:
        for c in classes:
            texas[c] = dict(sf=(m.group(1), ''), plain=(m.group(1), ''), few=None)
        return last_four
    m = re.fullmatch(r'"([^"]*)" / "([^"]*)"', cell)
    assert m, cell
    for c in classes:
        texas[c] = dict(sf=(m.group(1), m.group(2)), plain=(m.group(1), m.group(2)), few=None)
    return last_four


def parse_omaha(cell, classes, omaha, pending):
    """Fills omaha[c] = (sf, plain); references to later classes wait in pending."""
    cell = cell.strip()
    m = re.fullmatch(r'as (\d+) \.\. (\d+)', cell)
    if m:
        start = int(m.group(1))
        for i, c in enumerate(classes):
            pending.append((c, start + i))
        return
    m = re.fullmatch(r'as (\d+)', cell)
    if m:
        for c in classes:
            pending.append((c, int(m.group(1))))
        return
    if cell.startswith('straight flush possible:'):
        a, b = quoted(cell)
        for c in classes:
            omaha[c] = (a, b)
        return
    if re.match(r'\d', cell):
        # "30, 31 "A"; 32 "B"; 33 "C""
        for part in cell.split(';'):
            m = re.fullmatch(r'\s*([\d, ]+) "([^"]*)"\s*', part)
            assert m, cell
            for c in m.group(1).split(','):
                omaha[int(c)] = (m.group(2), m.group(2))
        return
    (line,) = quoted(cell)
    for c in classes:
        omaha[c] = (line, line)


def main():
    design, out = sys.argv[1], sys.argv[2]
    lines = open(design, encoding='utf-8').read().splitlines()
    start = next(i for i, l in enumerate(lines) if l.startswith("| Class | Texas hold'em: first line"))
    rows = []
    for l in lines[start + 2:]:
        if not l.startswith('|'):
            break
        cells = l.strip().strip('|').split(' | ')
        assert len(cells) == 3, l
        rows.append(cells)
    texas, omaha, pending = {0: dict(sf=('', ''), plain=('', ''), few=None)}, {0: ('', '')}, []
    last_four = None
    for cls, tex, om in rows:
        classes = classes_of(cls)
        last_four = parse_texas(tex, classes, texas, last_four)
        parse_omaha(om, classes, omaha, pending)
    for c, ref in pending:
        omaha[c] = omaha[ref]
    assert sorted(texas) == list(range(71)) and sorted(omaha) == list(range(71))

    def lit(s):
        return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'

    with open(out, 'w', encoding='utf-8') as f:
        f.write('// Generated by tools/poker/make_board_hints.py from the hint-line table of the\n')
        f.write('// board classes; do not edit by hand.\n\n')
        f.write('#include "poker/analysis/BoardHints.h"\n\nnamespace poker {\n\n')
        f.write('/// By board class 0 .. 70: the Texas hold\'em lines with a straight flush possible,\n')
        f.write('/// otherwise, and (class 54) with fewer than three cards of one suit; the Omaha line\n')
        f.write('/// with a straight flush possible and otherwise.\n')
        f.write('const BoardHintRow kBoardHintRows[kBoardClasses] = {\n')
        for c in range(71):
            t = texas[c]
            few = t['few'] or (None, None)
            fields = [t['sf'][0], t['sf'][1], t['plain'][0], t['plain'][1]]
            parts = [lit(x) for x in fields]
            parts += [lit(few[0]) if few[0] is not None else 'nullptr',
                      lit(few[1]) if few[1] is not None else 'nullptr']
            parts += [lit(omaha[c][0]), lit(omaha[c][1])]
            f.write('    {' + ', '.join(parts) + '},  // %d\n' % c)
        f.write('};\n\n}  // namespace poker\n')


if __name__ == '__main__':
    main()
