#!/usr/bin/env bash
# Runs a program of the build (the game or a test binary) under valgrind's
# memcheck with the options this program's allocator needs:
#   tools/valgrind/memcheck.sh build/tests/test_games_keno_room [arguments...]
# Extra valgrind options go in MEMCHECK_OPTIONS (e.g. "--leak-check=full").
#
# Why the option below: the program replaces the global operator new and
# delete (platform/system/Memory.cpp: every block carries a header with its
# size for the memory budget). By default memcheck replaces those operators of
# the main program with its own wherever they are called through the symbol,
# but it cannot reach copies the compiler inlined (in Memory.cpp itself, e.g.
# UniHandle's deleting destructor). A block made by memcheck's new then reaches
# the program's delete, which reads a header that is not there and frees a
# wrong address: memcheck reports invalid reads and frees in Memory.cpp, and
# the run goes on with a freed object. That happens only under valgrind.
# "nouserintercepts" leaves the program's own operators alone; memcheck still
# checks every malloc and free beneath them, so reads and writes outside a
# block, uses after free and uninitialised values are all still reported.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
# shellcheck disable=SC2086
exec valgrind --tool=memcheck --soname-synonyms=somalloc=nouserintercepts \
  --error-exitcode=99 --track-origins=yes ${MEMCHECK_OPTIONS:-} "$@"
