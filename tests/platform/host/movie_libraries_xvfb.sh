#!/bin/sh
# FFmpeg's libraries are loaded when the intro movie first plays, not linked at
# program load: the program names none of them, maps them once the movie plays
# and lets them go when it ends, and on a machine without them still starts and
# goes on to the first choice screen, the movie skipped.
#   movie_libraries_xvfb.sh PROGRAM DATA_FOLDER WORK_FOLDER
set -eu
exe=$(realpath "$1") data=$(realpath "$2") work=$3
rm -rf "$work" && mkdir -p "$work"
cd "$work"

if readelf -d "$exe" | grep NEEDED | grep -E 'libav|libsw'; then
  echo "the program is linked to FFmpeg's libraries"; exit 1
fi

cat > run.sh <<SCRIPT
#!/bin/sh
# run.sh NAME [VAR=VALUE]: starts the game, waits (at most 60 s) until its map
# shows libavcodec or its log says the libraries were not looked for, then
# until the screen shows a picture; leaves NAME.maps, NAME.log and NAME.png.
name=\$1; shift
mkdir -p "\$name.home"
env "\$@" TAVLO_HOME="$work/\$name.home" TAVLO_DATA="$data" TAVLO_DEBUG=1 SDL_AUDIODRIVER=dummy "$exe" > "\$name.log" 2>&1 &
game=\$!
i=0
while [ \$i -lt 600 ]; do
  kill -0 \$game 2>/dev/null || break
  cp /proc/\$game/maps "\$name.maps" 2>/dev/null || true
  if grep -q libavcodec "\$name.maps" || grep -q "Movie libraries" "\$name.log"; then
    ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -i "\$DISPLAY" -frames:v 1 "\$name.png"
    set -- \$(ffmpeg -loglevel error -i "\$name.png" -vf scale=1:1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1)
    [ \$((\$1 + \$2 + \$3)) -gt 30 ] && break
  fi
  sleep 0.1
  i=\$((i + 1))
done
kill -0 \$game 2>/dev/null && echo running > "\$name.alive"
kill \$game 2>/dev/null || true
wait \$game 2>/dev/null || true
SCRIPT
chmod +x run.sh

cat > after.sh <<SCRIPT
#!/bin/sh
# after.sh: starts the game, waits (at most 60 s) until the movie has mapped
# libavcodec, clicks the movie away and waits (at most 60 s) until the map no
# longer shows it; leaves after.maps and after.unmapped when it went.
mkdir -p after.home
TAVLO_HOME="$work/after.home" TAVLO_DATA="$data" TAVLO_DEBUG=1 SDL_AUDIODRIVER=dummy "$exe" > after.log 2>&1 &
game=\$!
i=0
while [ \$i -lt 600 ] && ! grep -q libavcodec /proc/\$game/maps 2>/dev/null; do sleep 0.1; i=\$((i + 1)); done
i=0
while [ \$i -lt 600 ]; do
  kill -0 \$game 2>/dev/null || break
  cp /proc/\$game/maps after.maps 2>/dev/null || true
  if ! grep -q libavcodec after.maps; then touch after.unmapped; break; fi
  xdotool mousemove 320 240 click 1 2>/dev/null || true
  sleep 0.1
  i=\$((i + 1))
done
kill \$game 2>/dev/null || true
wait \$game 2>/dev/null || true
SCRIPT
chmod +x after.sh
xvfb-run -a -s "-screen 0 640x480x24" ./run.sh with
xvfb-run -a -s "-screen 0 640x480x24" ./after.sh
xvfb-run -a -s "-screen 0 640x480x24" ./run.sh without TAVLO_NO_MOVIE_LIBRARIES=1

grep -q libavcodec with.maps || { echo "the movie played without loading libavcodec?"; exit 1; }
[ -f with.alive ] || { echo "the program with the libraries ended"; cat with.log; exit 1; }
[ -f without.alive ] || { echo "the program without the libraries ended"; cat without.log; exit 1; }
! grep -q libavcodec without.maps || { echo "libavcodec was mapped though missing"; exit 1; }
[ -f after.unmapped ] || { echo "libavcodec stayed mapped after the movie"; cat after.log; exit 1; }
grep -q "Movie libraries: not looked for" without.log
# Without the movie the first choice screen follows at once: its picture is lit.
set -- $(ffmpeg -loglevel error -i without.png -vf scale=1:1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1)
echo "average colour without the movie: $1 $2 $3"
[ $(($1 + $2 + $3)) -gt 30 ]
