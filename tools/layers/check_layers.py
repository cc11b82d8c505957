#!/usr/bin/env python3
"""Checks that every source file includes only headers of the libraries its own
library may use.

The table libraries.txt (beside the top CMakeLists.txt, which reads the same
table to make the libraries and set their links) names each library and tool,
the folders or files it is made of and the libraries it uses. A file may include
headers of its own library, of the libraries its library uses directly, and of
those a used library hands on (a use marked "+" in the table), and so on down
the marks. Every .h and .cpp of the tree is checked, tools and tests included
(benchmarks, fuzz targets and build folders are not); a source that no line of
the table covers is refused too.

A test folder tests/DIR is the test program of the library DIR belongs to,
unless a test line names the folder. Support lines are the libraries of the
tests' shared harnesses. A test program may use what its library may use, and
every support library each of whose uses it reaches (it links those): a use is
reached when the program may use it, or every library that use hands on.

Usage: check_layers.py [ROOT]   exit 0 when clean, 1 listing every violation.
"""
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TABLE = "libraries.txt"
KINDS = ("library", "tool", "test", "support")
# Folders of the tree that are no part of any library.
NOT_LIBRARIES = ("bench", "fuzz")
TESTS = "tests/"
TEMPLATES = {"<game>": "games", "<part>": "poker"}
OWN = "<own>"
# Marks a use whose headers the library hands on to those that use it.
HANDED_ON = "+"


class TableError(Exception):
    pass


def is_library(use):
    return use != OWN and "::" not in use


class Entry:
    def __init__(self, kind, name, paths, uses, pattern=False):
        self.kind, self.name, self.paths, self.pattern = kind, name, paths, pattern
        self.uses = [u.lstrip(HANDED_ON) for u in uses]
        self.handed_on = [u.lstrip(HANDED_ON) for u in uses if u.startswith(HANDED_ON)]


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
            if is_library(use) and use not in entries:
                raise TableError(f"{TABLE}: {entry.name} uses {use}, which the table does not name")
    return entries


class Layers:
    def __init__(self, root):
        self.root = root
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
        self._below = {}
        self._handed = {}
        for name in self.entries:
            self.below(name, ())

    def folder_owner(self, rel, program=False):
        """The line naming `rel` or its deepest folder. Under tests/, the library
        the test folder mirrors stands in for a test line but for the test
        program's own files (`program`): a test header is its library's."""
        probe = rel
        test_line = None
        folder = rel.rpartition("/")[0]
        while probe:
            name = self.owners.get(probe)
            if name and self.entries[name].kind == "test":
                # A test line names its own folder only.
                if probe == folder:
                    if program:
                        return name
                    test_line = name
            elif name:
                return name
            probe = probe.rpartition("/")[0]
        if rel.startswith(TESTS):
            mirrored = self.folder_owner(rel[len(TESTS):])
            if mirrored and self.entries[mirrored].kind == "library":
                return mirrored
        return test_line

    def owner(self, rel):
        """(entry name, the library it stands in for) of a source file, or (None, None)."""
        base = os.path.basename(rel)
        if not rel.startswith(TESTS):
            for entry in self.patterns:
                if any(fnmatch.fnmatch(base, p) for p in entry.paths):
                    return entry.name, self.folder_owner(rel)
        return self.folder_owner(rel, program=True), None

    def below(self, name, path):
        """Every library `name` uses, directly or further down: the link
        order must not go round."""
        if name in self._below:
            return self._below[name]
        if name in path:
            raise TableError(f"{TABLE}: the uses go round: {' -> '.join(path + (name,))}")
        found = set()
        for use in self.entries[name].uses if name in self.entries else []:
            if is_library(use):
                found |= {use} | self.below(use, path + (name,))
        self._below[name] = found
        return found

    def handed_on(self, name):
        """`name` and every library whose headers it hands on, down the marks."""
        if name not in self._handed:
            found = {name}
            for use in self.entries[name].handed_on:
                found |= self.handed_on(use)
            self._handed[name] = found
        return self._handed[name]

    def may_use(self, name):
        """Every library whose headers a file of `name` may include."""
        found = {name}
        for use in self.entries[name].uses:
            if not is_library(use):
                continue
            # A test line's program is a test of each library it names.
            found |= self.may_use(use) if self.entries[name].kind == "test" else self.handed_on(use)
        return found

    def reaches(self, allowed, use):
        """Whether a program that may use `allowed` reaches `use`: it may use it,
        or every library `use` hands on (a harness of the part of the shell
        that stands on what the program tests)."""
        below = self.handed_on(use) - {use}
        return use in allowed or (below and below <= allowed)

    def supports_of(self, name):
        """The support libraries a test program of `name` links: those each of
        whose uses it reaches."""
        allowed = self.may_use(name)
        chosen = set()
        grew = True
        while grew:
            grew = False
            for entry in self.entries.values():
                if entry.kind == "support" and entry.name not in chosen and entry.name != name:
                    if all(self.reaches(allowed, u) for u in entry.uses if is_library(u)):
                        chosen.add(entry.name)
                        allowed |= self.may_use(entry.name)
                        grew = True
        return chosen

    def allowed_for(self, rel):
        """(the name to report, every library the file may include from), or None
        when no line covers the file."""
        name, own = self.owner(rel)
        if name is None:
            return None
        allowed = self.may_use(name)
        if OWN in self.entries[name].uses:
            if own is None:
                return None
            allowed |= self.may_use(own)
            name = f"{name} of {own}"
        if rel.startswith(TESTS):
            for support in self.supports_of(name):
                allowed |= self.may_use(support)
            if not rel.startswith(TESTS + "support/") and self.entries[name].kind == "library":
                name = f"the tests of {name}"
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
                if target.startswith(TESTS) and not rel.startswith(TESTS) and target_owner is not None:
                    problems.append(f"{rel}:{number}: includes {target}: {name} may not use a test's header")
                elif target_owner is None:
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
