#!/usr/bin/env python3
"""The number check on small trees of two headers: each case says what the
headers hold and whether the check must refuse them."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(__file__)
CHECK = os.path.join(HERE, "..", "..", "tools", "layers", "check_numbers.py")

CASES = [
    # (name, first header, second header, must fail)
    ("one name, two values",
     "inline constexpr int32_t kListPicture = 1124;\n",
     "inline constexpr int32_t kListPicture = 1123;\n", True),
    ("one name, one value, two headers",
     "inline constexpr int32_t kLoans = 423;\n",
     "inline constexpr int32_t kLoans = 423;\n", True),
    ("the same name in one namespace of each",
     "namespace seatmenu {\ninline constexpr int32_t kOpen = 300;\n}  // namespace seatmenu\n",
     "namespace seatmenu {\ninline constexpr int32_t kOpen = 300;\n}  // namespace seatmenu\n", True),
    ("the same name in two namespaces",
     "namespace slotsres {\ninline constexpr int32_t kSoundButton = 100004;\n}  // namespace slotsres\n",
     "namespace dorores {\ninline constexpr int32_t kSoundButton = 100004;\n}  // namespace dorores\n", False),
    ("a namespace and the global one",
     "namespace dorores {\ninline constexpr int32_t kDenominations = 11;\n}  // namespace dorores\n",
     "inline constexpr int32_t kDenominations = 11;\n", False),
    ("one named by the other",
     "inline constexpr int32_t kMaxWinDollars = 1000000000;\n",
     "namespace bj {\ninline constexpr int32_t kMaxPayoutDollars = kMaxWinDollars;\n}  // namespace bj\n", False),
    ("a class's own constants",
     "class A {\n  static constexpr int32_t kTab = 2;\n};\n",
     "class B {\n  static constexpr int32_t kTab = 2;\n};\n", False),
]


def run(first, second):
    root = tempfile.mkdtemp(prefix="numbers")
    try:
        for rel, text in (("casino/A.h", first), ("games/b/B.h", second)):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write("#pragma once\n#include <cstdint>\n\n" + text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout
    finally:
        shutil.rmtree(root)


def main():
    failures = 0
    for name, first, second, must_fail in CASES:
        code, out = run(first, second)
        if (code != 0) != must_fail:
            failures += 1
            print(f"{name}: the check {'passed' if code == 0 else 'refused'} it: {out.strip()}")
        elif must_fail and "games/b/B.h:" not in out:
            failures += 1
            print(f"{name}: the refusal does not name the second definition: {out.strip()}")
    print(f"{len(CASES) - failures} of {len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
