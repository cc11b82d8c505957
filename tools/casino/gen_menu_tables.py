#!/usr/bin/env python3
"""Writes casino/menus/CasinoMenu_tables.cpp: the casino's menu table (every
MenuDefinition record of the menu bar, in the order of the listing) and the
hot keys of the game actions by room, read mechanically from the menu listing
of the design document (markdown). The listing is found by its opening
sentence and ends at "No item of the table starts checked."; the hot keys are
the table under the "| room | command: key |" header.

The listing's shorthand is expanded here, never by hand:
  "the same texts with 19, separator, 15, ..."   texts of the record above
  "then the two items of 422 each after a separator" / "then the same tail"
  "541 to 545 with the texts of 521 to 525"
  "1206 "..." through 1216 "...", the eleven texts of menu 78 in the same order"
  "110, 112 (...): a, then b1, b2 respectively, then c"   one record per id
  "each with submenu 78"
The source text of the listing is also written into the table source
(kCasinoMenuListing), so that a test can read the records a second way.

    tools/casino/gen_menu_tables.py DESIGN.md > casino/menus/CasinoMenu_tables.cpp
"""
import re
import sys

ITEM_HEIGHT = 20
FONT = 47
BESIDE = (-1, -1)
SEP = (-2, None, -1)
ITEM = r'(\d+) "([^"]*)"(?: \((\d+)\))?'


def fail(message):
    sys.exit("error: " + message)


def listing(text):
    start = text.find("The menus, as id (width; position)")
    end = text.find("No item of the table starts checked.", start)
    if start < 0 or end < 0:
        fail("the menu listing was not found")
    return text[text.index("\n", start) + 1:end]


class Parser:
    def __init__(self):
        self.records = []      # [id, width, x, y, items]
        self.by_id = {}
        self.tail = None
        self.section = {}

    def record(self, rid, width, pos, items):
        if width is None:
            fail(f"record {rid} has no width")
        rec = [rid, width, pos[0], pos[1], items]
        self.records.append(rec)
        self.by_id.setdefault(rid, rec)

    def texts_of(self, rid):
        return [(c, t) for c, t, _ in self.by_id[rid][4] if c != -2]

    def items(self, s, each_sub=-1):
        """Expands one item list into (command, text, submenu) entries."""
        s = s.strip().rstrip(".")
        m = re.search(r",? each with submenu (\d+)$", s)
        if m:
            each_sub = int(m.group(1))
            s = s[:m.start()]
        out = []
        pos = 0
        while pos < len(s):
            rest = s[pos:]
            if rest.startswith(", ") or rest.startswith(" "):
                pos += 2 if rest.startswith(", ") else 1
                continue
            if rest.startswith("then "):
                pos += 5
                continue
            m = re.match(r"separator", rest)
            if m:
                out.append(SEP)
                pos += m.end()
                continue
            m = re.match(r"the same texts with ((?:(?:\d+|separator)(?:, )?)+)", rest)
            if m:
                texts = [t for _, t in self.texts_of(self.records[-1][0])]
                for token in [t.strip() for t in m.group(1).split(",") if t.strip()]:
                    if token == "separator":
                        out.append(SEP)
                    else:
                        if not texts:
                            fail("more commands than texts in: " + s)
                        out.append((int(token), texts.pop(0), each_sub))
                pos += m.end()
                continue
            m = re.match(r"the two items of (\d+) each after a separator", rest)
            if m:
                self.tail = []
                for c, t in self.texts_of(int(m.group(1))):
                    self.tail += [SEP, (c, t, -1)]
                out += self.tail
                pos += m.end()
                continue
            m = re.match(r"the same tail", rest)
            if m:
                if self.tail is None:
                    fail("a tail before any was given")
                out += self.tail
                pos += m.end()
                continue
            m = re.match(r"(\d+) to (\d+) with the texts of (\d+) to (\d+)", rest)
            if m:
                a, b, c, d = map(int, m.groups())
                if b - a != d - c:
                    fail("ranges of different lengths: " + rest)
                texts = {}
                for r in self.records:
                    for cmd, t, _ in r[4]:
                        texts.setdefault(cmd, t)
                for i in range(b - a + 1):
                    out.append((a + i, texts[c + i], each_sub))
                pos += m.end()
                continue
            m = re.match(ITEM + r' through ' + ITEM + r', the \w+ texts of menu (\d+) in the same order', rest)
            if m:
                first, last, menu = int(m.group(1)), int(m.group(4)), int(m.group(7))
                texts = [t for _, t in self.texts_of(menu)]
                if len(texts) != last - first + 1 or texts[0] != m.group(2) or texts[-1] != m.group(5):
                    fail("the range does not match menu %d: %s" % (menu, rest))
                for i, t in enumerate(texts):
                    out.append((first + i, t, each_sub))
                pos += m.end()
                continue
            m = re.match(ITEM, rest)
            if m:
                sub = int(m.group(3)) if m.group(3) else each_sub
                out.append((int(m.group(1)), m.group(2), sub))
                pos += m.end()
                continue
            fail("cannot read the items at: " + rest)
        return out

    def bullet(self, line):
        m = re.match(r"- ([\d, ]+) \(([^)]*)\)(, each with submenu (\d+))?: (.*)$", line)
        if not m:
            fail("cannot read the menu line: " + line)
        ids = [int(i) for i in m.group(1).split(",")]
        spec = m.group(2)
        each_sub = int(m.group(4)) if m.group(4) else -1
        body = m.group(5)
        width = self.section.get("width")
        x = self.section.get("x")
        y = None
        mm = re.fullmatch(r"(\d+); beside", spec)
        if mm:
            width, (x, y) = int(mm.group(1)), BESIDE
        mm = re.fullmatch(r"(\d+); (\d+), (\d+)", spec)
        if mm:
            width, x, y = map(int, mm.groups())
        mm = re.fullmatch(r"y (\d+)", spec)
        if mm:
            y = int(mm.group(1))
        if x is None or y is None:
            fail("no position in: " + line)
        if len(ids) == 1:
            self.record(ids[0], width, (x, y), self.items(body, each_sub))
            return
        # One record per id: a shared head and tail around one item per id.
        mm = re.search(r'then ((?:\d+ "[^"]*"(?:, )?)+) respectively', body)
        if mm:
            alternatives = re.findall(r'\d+ "[^"]*"', mm.group(1))
        else:
            mm = re.search(r'then (\d+ "[^"]*") or (\d+ "[^"]*")', body)
            if not mm:
                fail("several ids without their items: " + line)
            alternatives = [mm.group(1), mm.group(2)]
        if len(alternatives) != len(ids):
            fail("%d ids but %d items in: %s" % (len(ids), len(alternatives), line))
        head = self.items(body[:mm.start()].rstrip().rstrip(","), each_sub)
        tail = self.items(body[mm.end():].lstrip(",").strip(), each_sub)
        for rid, alt in zip(ids, alternatives):
            w = self.section.get("widths", {}).get(rid, width)
            self.record(rid, w, (x, y), head + self.items(alt, each_sub) + tail)

    def exit_paragraph(self, line):
        m = re.match(r'Exit \(kind 0\), width (\d+) at x (\d+) \((\d+): width (\d+)\): '
                     r'(\d+) \(y (\d+)\) holds only ' + ITEM + r'; the others \(y (\d+)\) hold '
                     + ITEM + r' and one leave item: (.*)\.$', line)
        if not m:
            fail("cannot read the exit menus: " + line)
        width, x, wide_id, wide = (int(m.group(i)) for i in (1, 2, 3, 4))
        only = int(m.group(5))
        self.record(only, wide if only == wide_id else width, (x, int(m.group(6))),
                    [(int(m.group(7)), m.group(8), -1)])
        others_y = int(m.group(10))
        exit_item = (int(m.group(11)), m.group(12), -1)
        for ids, cmd, text in re.findall(r'((?:\d+(?:, | and ))*\d+) (\d+) "([^"]*)"', m.group(14)):
            for rid in re.split(r", | and ", ids):
                rid = int(rid)
                self.record(rid, wide if rid == wide_id else width, (x, others_y),
                            [exit_item, (int(cmd), text, -1)])

    def parse(self, text):
        for line in text.splitlines():
            line = line.strip()
            if not line:
                continue
            if line.startswith("Exit (kind 0)"):
                self.exit_paragraph(line)
            elif line.startswith("- "):
                self.bullet(line)
            elif line.endswith(":"):
                self.section = {}
                m = re.search(r"width (\d+) at x (\d+)", line)
                if m:
                    self.section["width"], self.section["x"] = int(m.group(1)), int(m.group(2))
                self.section["widths"] = {int(a): int(b) for a, b in re.findall(r"\((\d+): width (\d+)\)", line)}
            else:
                fail("unexpected line in the listing: " + line)


def duplicate_note(text):
    """The listing names one id that occurs twice; the table holds its copy last."""
    m = re.search(r"One id \((\d+)\) occurs twice", text)
    return int(m.group(1)) if m else None


def hotkeys(text):
    header = "| room | command: key |"
    if text.count(header) != 1:
        fail("the hot key table must appear exactly once")
    rows = []
    for line in text[text.index(header):].splitlines()[2:]:
        if not line.startswith("|"):
            break
        room, keys = [c.strip() for c in line.strip("|").split("|")]
        rooms = [int(r) for r in re.findall(r"\d+", room.split(" ")[0] if "," not in room else
                                             room[:re.search(r"[a-z]", room).start()])]
        for cmd, key in re.findall(r"(\d+) (\w+)", keys):
            code = 32 if key == "space" else ord(key)
            for r in rooms:
                rows.append((r, int(cmd), code))
    return rows


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    source = listing(text)
    p = Parser()
    p.parse(source)
    dup = duplicate_note(text)
    if dup is not None:
        first = p.by_id[dup]
        p.records.append([dup, first[1], first[2], first[3], list(first[4])])
    keys = hotkeys(text)
    out = sys.stdout
    out.write("// Generated by tools/casino/gen_menu_tables.py from the menu listing; do not edit.\n")
    out.write("// The casino's menu table: every menu and submenu of the menu bar, in the\n")
    out.write("// listing's order (the lookup takes the first record of an id, so the copy\n")
    out.write(f"// of {dup} at the end is never reached), the game-action hot keys by room,\n")
    out.write("// and the listing's own text.\n\n")
    out.write('#include "casino/menus/CasinoMenu.h"\n#include "casino/menus/CasinoMenuTables.h"\n\n')
    out.write("const MenuDefinition kCasinoMenuTable[] = {\n")
    for rid, width, x, y, items in p.records:
        out.write(f"    {{{rid}, {width}, {ITEM_HEIGHT}, {FONT}, {x}, {y},\n     {{")
        parts = []
        for cmd, t, sub in items:
            parts.append("{-2, nullptr, -1, 0}" if cmd == -2 else f"{{{cmd}, {c_string(t)}, {sub}, 0}}")
        parts.append("{-1, nullptr, -1, 0}")
        out.write(",\n      ".join(parts))
        out.write("}},\n")
    out.write("    {-1, 0, 0, 0, -1, -1, {}},\n};\n")
    out.write(f"const int32_t kCasinoMenuRecordCount = {len(p.records)};\n\n")
    out.write("const MenuHotkey kCasinoMenuHotkeys[] = {\n")
    for room, cmd, code in keys:
        out.write(f"    {{{room}, {cmd}, {code}}},\n")
    out.write("};\n")
    out.write(f"const int32_t kCasinoMenuHotkeyCount = {len(keys)};\n\n")
    out.write("const char* const kCasinoMenuListing[] = {\n")
    for line in source.splitlines():
        if line.strip():
            out.write(f"    {c_string(line)},\n")
    out.write("    nullptr,\n};\n")


if __name__ == "__main__":
    main()
