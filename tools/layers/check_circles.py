#!/usr/bin/env python3
"""Checks that the files of a folder do not include each other in a circle.

A component is a header with its source file (Room.h and Room.cpp are one);
one component uses another when either of its files includes the other's
header. Components that use each other round a circle cannot be understood,
built or tested one without the others, so the check lists every strongly
connected set of more than one component under the folder and refuses every
one. Where two parts must talk both ways, one of them declares what it asks
of the other in an interface header the other implements.

Usage: check_circles.py [ROOT [FOLDER]]   (FOLDER: casino by default)
exit 0 when no circle exists, 1 listing each.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
FOLDER = "casino"


def components(root, folder):
    """{component: the components under `folder` whose headers it includes}."""
    uses = {}
    base = os.path.join(root, folder)
    for here, dirs, files in os.walk(base):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(here, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            node = os.path.splitext(rel)[0]
            found = uses.setdefault(node, set())
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m and m.group(1).startswith(folder + "/") and m.group(1).endswith(".h"):
                        target = os.path.splitext(m.group(1))[0]
                        if target != node:
                            found.add(target)
    return uses


def circles(uses):
    """The strongly connected sets of more than one component (Tarjan's walk,
    without recursion), each sorted, in a stable order."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(uses):
        if start in index:
            continue
        work = [(start, iter(sorted(uses[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            advanced = False
            for target in targets:
                if target not in uses:
                    continue
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(uses[target]))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len(members) > 1:
                    found.append(sorted(members))
    return sorted(found)


def check(root, folder=FOLDER):
    uses = components(root, folder)
    problems = []
    for members in circles(uses):
        lines = [f"{m} includes {', '.join(sorted(t for t in uses[m] if t in members))}" for m in members]
        problems.append(f"{len(members)} components include each other in a circle:\n  " + "\n  ".join(lines))
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    folder = sys.argv[2] if len(sys.argv) > 2 else FOLDER
    problems = check(os.path.abspath(root), folder)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
