#!/bin/sh
# Runs a command on a virtual display of its own: Xvfb picks a free display
# number itself and writes it to a pipe (-displayfd), so tests started side by
# side never race for one, as they can when each looks for a free number first.
#   with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS...]
set -eu
screen=$1
shift
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
# The server writes its number once it takes connections; a server that dies
# first closes the pipe, and the read comes back empty.
read -r number <"$dir/display" || true
if [ -z "${number:-}" ]; then
  echo "with_xvfb: the virtual display did not start" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
