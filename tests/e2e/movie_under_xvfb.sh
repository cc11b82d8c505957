#!/bin/sh
# Plays the intro movie in the SDL back end on a virtual display and grabs the
# screen mid-movie: the grab must show the movie's lit purple title, not the
# black room behind it.
#   movie_under_xvfb.sh PROGRAM DATA_FOLDER WORK_FOLDER
set -eu
exe=$1 data=$2 work=$3
rm -rf "$work" && mkdir -p "$work/home"
cd "$work"
cat > run.sh <<SCRIPT
#!/bin/sh
TAVLO_HOME="$work/home" TAVLO_DATA="$data" SDL_AUDIODRIVER=dummy "$exe" > game.log 2>&1 &
game=\$!
sleep 3.5
ffmpeg -loglevel error -y -f x11grab -i "\$DISPLAY" -frames:v 1 mid_movie.png
kill \$game
wait \$game 2>/dev/null || true
SCRIPT
chmod +x run.sh
xvfb-run -a -s "-screen 0 640x480x24" ./run.sh
# The picture's average colour: the movie's purple has far more blue and red than green.
set -- $(ffmpeg -loglevel error -i mid_movie.png -vf scale=1:1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1)
echo "average colour of the grab: $1 $2 $3"
[ "$1" -gt 25 ] && [ "$3" -gt 40 ] && [ "$3" -gt "$2" ]
