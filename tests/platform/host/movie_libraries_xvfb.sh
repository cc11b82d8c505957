#!/bin/sh
# FFmpeg's libraries are never in the program: it names none of them. The
# intro in our own format plays in the program with no decoder process, with
# or without the libraries on the machine. Another movie (here the intro's
# Motion JPEG movie) is decoded by the program started as its decoder, which is
# gone once the movie is clicked away; on a machine without the libraries the
# program still starts and goes on to the first choice screen, that movie
# skipped.
#   movie_libraries_xvfb.sh PROGRAM DATA_FOLDER WORK_FOLDER MJPEG_MOVIE
set -eu
support=$(cd "$(dirname "$0")/../../support" && pwd)
exe=$(realpath "$1") data=$(realpath "$2") work=$3 mjpeg=$(realpath "$4")
rm -rf "$work" && mkdir -p "$work"
cd "$work"
# The data folder with the Motion JPEG movie in the intro's place.
mkdir foreign
for f in "$data"/*; do [ "$(basename "$f")" = quarro4.avi ] || ln -s "$f" foreign/; done
ln -s "$mjpeg" foreign/quarro4.avi

if readelf -d "$exe" | grep NEEDED | grep -E 'libav|libsw'; then
  echo "the program is linked to FFmpeg's libraries"; exit 1
fi

cat > run.sh <<SCRIPT
#!/bin/sh
# run.sh NAME DATA [VAR=VALUE]: starts the game, waits (at most 60 s) until its
# log says the movie showed a picture or the libraries were not looked for,
# then until the screen shows a picture; leaves NAME.maps, NAME.log and NAME.png.
name=\$1 data=\$2; shift 2
mkdir -p "\$name.home"
env "\$@" TAVLO_HOME="$work/\$name.home" TAVLO_DATA="\$data" TAVLO_DEBUG=1 SDL_AUDIODRIVER=dummy "$exe" > "\$name.log" 2>&1 &
game=\$!
i=0
while [ \$i -lt 600 ]; do
  kill -0 \$game 2>/dev/null || break
  cp /proc/\$game/maps "\$name.maps" 2>/dev/null || true
  if grep -q "Movie's first picture\|Movie libraries" "\$name.log"; then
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
# after.sh NAME DATA: starts the game, waits (at most 60 s) until the movie
# shows a picture, clicks the movie away and waits (at most 60 s) until the game
# has no decoder process left; leaves NAME.decoder when one ran and NAME.reaped
# when it went.
name=\$1 data=\$2
mkdir -p "\$name.home"
TAVLO_HOME="$work/\$name.home" TAVLO_DATA="\$data" TAVLO_DEBUG=1 SDL_AUDIODRIVER=dummy "$exe" > "\$name.log" 2>&1 &
game=\$!
i=0
while [ \$i -lt 600 ] && ! grep -q "Movie's first picture" "\$name.log"; do sleep 0.1; i=\$((i + 1)); done
ps -o args= --ppid \$game | grep -q -- --decode-movie && touch "\$name.decoder"
i=0
while [ \$i -lt 600 ]; do
  kill -0 \$game 2>/dev/null || break
  if ! ps -o args= --ppid \$game | grep -q -- --decode-movie; then touch "\$name.reaped"; break; fi
  xdotool mousemove 320 240 click 1 2>/dev/null || true
  sleep 0.1
  i=\$((i + 1))
done
cp /proc/\$game/maps "\$name.maps" 2>/dev/null || true
kill \$game 2>/dev/null || true
wait \$game 2>/dev/null || true
SCRIPT
chmod +x after.sh
sh "$support/with_xvfb.sh" 640x480x24 ./run.sh ours "$data"
sh "$support/with_xvfb.sh" 640x480x24 ./after.sh ours_after "$data"
sh "$support/with_xvfb.sh" 640x480x24 ./run.sh ours_without "$data" TAVLO_NO_MOVIE_LIBRARIES=1
sh "$support/with_xvfb.sh" 640x480x24 ./run.sh with foreign
sh "$support/with_xvfb.sh" 640x480x24 ./after.sh after foreign
sh "$support/with_xvfb.sh" 640x480x24 ./run.sh without foreign TAVLO_NO_MOVIE_LIBRARIES=1

for name in ours ours_without with; do
  grep -q "Movie's first picture presented" $name.log || { echo "the movie showed no picture ($name)"; cat $name.log; exit 1; }
  [ -f $name.alive ] || { echo "the program ended ($name)"; cat $name.log; exit 1; }
done
[ -f without.alive ] || { echo "the program without the libraries ended"; cat without.log; exit 1; }
for maps in ours.maps ours_after.maps ours_without.maps with.maps after.maps without.maps; do
  ! grep -E 'libavcodec|libavformat|libswscale' $maps || { echo "FFmpeg was mapped in the program ($maps)"; exit 1; }
done
[ ! -f ours_after.decoder ] || { echo "a decoder process was started for our intro"; cat ours_after.log; exit 1; }
! grep -q "Movie libraries" ours.log ours_without.log || { echo "FFmpeg's libraries were looked for our intro"; exit 1; }
[ -f after.decoder ] || { echo "no decoder process played the other movie"; cat after.log; exit 1; }
[ -f after.reaped ] || { echo "the decoder process stayed after the movie"; cat after.log; exit 1; }
grep -q "Movie libraries: not looked for" without.log
# Without the movie the first choice screen follows at once: its picture is lit.
set -- $(ffmpeg -loglevel error -i without.png -vf scale=1:1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1)
echo "average colour without the movie: $1 $2 $3"
[ $(($1 + $2 + $3)) -gt 30 ]
