#!/usr/bin/env python3
"""One definition per number: no named constant is defined in two headers.

A header's `inline constexpr` constants at namespace scope are one definition
each in the whole program: the same name in the same namespace in two headers
is two numbers for one name (with different values the program breaks the
one-definition rule; with the same value the two headers cannot meet in one
file, and the next change moves one of them only). Constants inside classes,
functions or other blocks are not looked at.

    check_numbers.py [ROOT]   (exit 1 and one line per clash when any)
"""
import os
import re
import sys

FOLDERS = ["platform", "framework", "casino", "games", "poker", "players", "floor", "app"]
CONSTANT = re.compile(r"^inline constexpr [\w:<>]+ (k\w+)\s*(?:=|\{)\s*([^;]*);")
OPEN_NAMESPACE = re.compile(r"^namespace\s+([\w:]+)\s*\{")
CLOSE_NAMESPACE = re.compile(r"^\}\s*//\s*namespace")


def constants(path):
    """(namespace, name, value, line) of the file's namespace-scope constants."""
    stack = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = OPEN_NAMESPACE.match(line)
            if m:
                stack.append(m.group(1))
                continue
            if CLOSE_NAMESPACE.match(line) and stack:
                stack.pop()
                continue
            m = CONSTANT.match(line)
            if m:
                yield "::".join(stack), m.group(1), m.group(2).strip(), number


def check(root):
    seen = {}
    problems = []
    for folder in FOLDERS:
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(".h"):
                    continue
                path = os.path.join(here, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                for namespace, constant, value, number in constants(path):
                    key = (namespace, constant)
                    full = f"{namespace}::{constant}" if namespace else constant
                    if key in seen and seen[key][0] != rel:
                        first, first_line, first_value = seen[key]
                        problems.append(f"{rel}:{number}: {full} = {value} is defined in {first}:{first_line} "
                                        f"too (= {first_value})")
                    else:
                        seen.setdefault(key, (rel, number, value))
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} constant(s) defined twice")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
