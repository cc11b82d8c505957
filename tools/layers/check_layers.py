#!/usr/bin/env python3
"""Checks that every source file includes only headers of its own layer or of
layers below it.

Layers, lowest first:
  platform (system, host, graphics, resources, sound; then platform/runtime)
  framework
  casino
  games/<game>, poker/<part>     (a game never includes another game)
  players, floor, net, netpoker
  app                            (the application shell: may include anything)

Rules libraries (games/<game>/rules, poker/eval, poker/analysis, casino/money)
have no presentation: they include only the standard library, platform/system,
casino/money, their own folder and (poker/analysis) poker/eval.

Usage: check_layers.py [ROOT]   exit 0 when clean, 1 listing every violation.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_DIRS = ("platform", "framework", "casino", "games", "poker", "players", "floor", "net", "netpoker", "app")
UPPER = ["players", "floor", "net", "netpoker", "app"]


def unit(path):
    """The layer unit of a project path: (rank, name, is_rules)."""
    parts = path.split("/")
    top = parts[0]
    if top == "platform":
        if len(parts) > 1 and parts[1] == "runtime":
            return (1, "platform/runtime", False)
        return (0, "platform", False)
    if top == "framework":
        return (2, "framework", False)
    if top == "casino":
        if len(parts) > 1 and parts[1] == "money":
            return (3, "casino/money", True)
        return (3, "casino", False)
    if top == "games" and len(parts) > 2:
        game = "games/" + parts[1]
        if parts[2] == "rules":
            return (4, game + "/rules", True)
        return (4, game, False)
    if top == "poker" and len(parts) > 2:
        part = "poker/" + parts[1]
        return (4, part, parts[1] in ("eval", "analysis"))
    if top in UPPER:
        return (5 + UPPER.index(top), top, False)
    return None


def allowed(src, dst):
    """Why including `dst` from `src` is wrong, or None."""
    s, d = unit(src), unit(dst)
    if s is None or d is None:
        return None
    s_rank, s_name, s_rules = s
    d_rank, d_name, d_rules = d
    if s_rules:
        ok = (d_name == s_name or dst.startswith("platform/system/") or d_name == "casino/money" or
              (s_name == "poker/analysis" and d_name == "poker/eval"))
        return None if ok else "a rules library includes only the standard library, platform/system and casino/money"
    if d_rank > s_rank:
        return "includes a layer above its own"
    if s_rank == d_rank == 4:
        s_family = s_name.rsplit("/rules", 1)[0]
        d_family = d_name.rsplit("/rules", 1)[0]
        same = s_family == d_family or (s_name.startswith("poker/") and d_name.startswith("poker/"))
        if not same:
            return "one game includes another"
    return None


def check(root):
    problems = []
    for top in SOURCE_DIRS:
        base = os.path.join(root, top)
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        if not os.path.exists(os.path.join(root, target)):
                            continue
                        why = allowed(rel, target)
                        if why:
                            problems.append(f"{rel}:{number}: includes {target}: {why}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
