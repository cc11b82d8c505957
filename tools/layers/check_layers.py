#!/usr/bin/env python3
"""Checks that every source file includes only headers of the libraries its own
library may use.

The table libraries.txt (beside the top CMakeLists.txt, which reads the same
table to make the libraries and set their links) names each library and tool,
the folders or files it is made of and the libraries it uses. A file may include
headers of its own library and of every library its library uses, directly or
through another. Every .h and .cpp of the tree is checked (tools included; the
tests, benchmarks, fuzz targets and build folders are not libraries); a source
that no line of the table covers is refused too.

Usage: check_layers.py [ROOT]   exit 0 when clean, 1 listing every violation.
"""
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TABLE = "libraries.txt"
KINDS = ("library", "tool")
# Folders of the tree that are no part of any library.
NOT_LIBRARIES = ("tests", "bench", "fuzz")
TEMPLATES = {"<game>": "games", "<part>": "poker"}
OWN = "<own>"


class TableError(Exception):
    pass


class Entry:
    def __init__(self, kind, name, paths, uses, pattern=False):
        self.kind, self.name, self.paths, self.uses, self.pattern = kind, name, paths, uses, pattern


def read_rows(root):
    path = os.path.join(root, TABLE)
    if not os.path.exists(path):
        raise TableError(f"{TABLE}: no such table in {root}")
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            if fields[0] not in KINDS or len(fields) < 3:
                raise TableError(f"{TABLE}:{number}: expected KIND NAME PATHS USES..., got {line!r}")
            rows.append((number, fields[0], fields[1], fields[2].split(","), fields[3:]))
    return rows


def subfolders(root, parent):
    base = os.path.join(root, parent)
    if not os.path.isdir(base):
        return []
    return sorted(n for n in os.listdir(base) if os.path.isdir(os.path.join(base, n)))


def token_of(text):
    for token in TEMPLATES:
        if token in text:
            return token
    return None


def expand(root, rows):
    """The table's lines with <game> and <part> replaced: {name: Entry}."""
    claimed = {p for _, _, name, paths, _ in rows if token_of(name) is None for p in paths}
    values = {}
    for token, parent in TEMPLATES.items():
        values[token] = [v for v in subfolders(root, parent) if f"{parent}/{v}" not in claimed]
    entries = {}
    for number, kind, name, paths, uses in rows:
        own = token_of(name)
        for value in values[own] if own else [None]:
            def fill(text):
                return text.replace(own, value) if own else text
            filled = []
            for use in uses:
                token = token_of(use)
                if token and token == own:
                    filled.append(fill(use))
                elif token:
                    filled.extend(use.replace(token, v) for v in values[token])
                else:
                    filled.append(use)
            entry = Entry(kind, fill(name), [fill(p) for p in paths], filled,
                          pattern=any("*" in p for p in paths))
            if entry.name in entries:
                raise TableError(f"{TABLE}:{number}: {entry.name} named twice")
            entries[entry.name] = entry
    for entry in entries.values():
        for use in entry.uses:
            if use != OWN and "::" not in use and use not in entries:
                raise TableError(f"{TABLE}: {entry.name} uses {use}, which the table does not name")
    return entries


class Layers:
    def __init__(self, root):
        self.entries = expand(root, read_rows(root))
        self.owners = {}
        for entry in self.entries.values():
            if entry.pattern:
                continue
            for p in entry.paths:
                if p in self.owners:
                    raise TableError(f"{TABLE}: {p} belongs to {self.owners[p]} and {entry.name}")
                self.owners[p] = entry.name
        self.patterns = [e for e in self.entries.values() if e.pattern]
        self._closures = {}
        for name in self.entries:
            self.closure(name, ())

    def folder_owner(self, rel):
        """The library or tool of the line naming `rel` or its deepest folder."""
        probe = rel
        while probe:
            if probe in self.owners:
                return self.owners[probe]
            probe = probe.rpartition("/")[0]
        return None

    def owner(self, rel):
        """(entry name, the library it stands in for) of a source file, or (None, None)."""
        base = os.path.basename(rel)
        for entry in self.patterns:
            if any(fnmatch.fnmatch(base, p) for p in entry.paths):
                return entry.name, self.folder_owner(rel)
        name = self.folder_owner(rel)
        return name, None

    def closure(self, name, path):
        """Every library `name` may use, itself included."""
        if name in self._closures:
            return self._closures[name]
        if name in path:
            raise TableError(f"{TABLE}: the uses go round: {' -> '.join(path + (name,))}")
        found = {name}
        for use in self.entries[name].uses if name in self.entries else []:
            if use != OWN and "::" not in use:
                found |= self.closure(use, path + (name,))
        self._closures[name] = found
        return found

    def allowed_for(self, rel):
        """(the name to report, every library the file may include from), or None
        when no line covers the file."""
        name, own = self.owner(rel)
        if name is None:
            return None
        allowed = set(self.closure(name, ()))
        if OWN in self.entries[name].uses:
            if own is None:
                return None
            allowed |= self.closure(own, ())
            name = f"{name} of {own}"
        return name, allowed


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        if rel_folder == ".":
            dirs[:] = [d for d in dirs if not d.startswith((".", "build")) and d not in NOT_LIBRARIES]
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                yield path, os.path.relpath(path, root).replace(os.sep, "/")


def check(root):
    layers = Layers(root)
    problems = []
    for path, rel in sources(root):
        allowed = layers.allowed_for(rel)
        if allowed is None:
            problems.append(f"{rel}: belongs to no library or tool of {TABLE}")
            continue
        name, uses = allowed
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                if not os.path.isfile(os.path.join(root, target)):
                    continue
                target_owner = layers.folder_owner(target)
                if target_owner is None:
                    problems.append(f"{rel}:{number}: includes {target}: it belongs to no library of {TABLE}")
                elif target_owner not in uses:
                    problems.append(f"{rel}:{number}: includes {target}: {name} may not use {target_owner}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    try:
        problems = check(os.path.abspath(root))
    except TableError as e:
        print(e)
        return 1
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
