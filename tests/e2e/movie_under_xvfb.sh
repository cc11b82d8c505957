#!/bin/sh
# Plays the intro movie in the SDL back end on a virtual display and grabs the
# screen until the movie's lit gold title shows in the middle of the picture
# (the first-choice screen after the movie has its title higher up), for at
# most two minutes: a slow start on a busy machine only takes longer.
#   movie_under_xvfb.sh PROGRAM DATA_FOLDER WORK_FOLDER
set -eu
support=$(cd "$(dirname "$0")/../support" && pwd)
exe=$1 data=$2 work=$3
rm -rf "$work" && mkdir -p "$work/home"
cd "$work"
cat > run.sh <<SCRIPT
#!/bin/sh
TAVLO_HOME="$work/home" TAVLO_DATA="$data" SDL_AUDIODRIVER=dummy "$exe" > game.log 2>&1 &
game=\$!
# The average colour of the band where the movie writes its title: gold text on
# purple has more red than blue and a good deal of green.
seen=no
deadline=\$((\$(date +%s) + 120))
while [ "\$(date +%s)" -lt "\$deadline" ] && kill -0 \$game 2>/dev/null; do
  if ffmpeg -loglevel error -y -f x11grab -i "\$DISPLAY" -frames:v 1 grab.png 2>/dev/null; then
    set -- \$(ffmpeg -loglevel error -i grab.png -vf crop=340:45:150:165,scale=1:1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1)
    if [ \$# -eq 3 ] && [ "\$1" -gt \$((\$3 + 20)) ] && [ "\$2" -gt 50 ]; then
      echo "the title band's average colour: \$1 \$2 \$3"
      mv grab.png mid_movie.png
      seen=yes
      break
    fi
  fi
done
kill \$game 2>/dev/null || true
wait \$game 2>/dev/null || true
[ \$seen = yes ]
SCRIPT
chmod +x run.sh
if ! sh "$support/with_xvfb.sh" 640x480x24 ./run.sh; then
  echo "the movie's title never came on screen (the last grab is grab.png)" >&2
  exit 1
fi
# The whole picture is the movie's purple: far more blue and red than green.
set -- $(ffmpeg -loglevel error -i mid_movie.png -vf scale=1:1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1)
echo "average colour of the grab: $1 $2 $3"
[ "$1" -gt 25 ] && [ "$3" -gt 40 ] && [ "$3" -gt "$2" ]
