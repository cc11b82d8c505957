#!/usr/bin/env python3
"""The game's cost in a real window, as a player runs it.

Starts a virtual X server (Xvfb) with a window manager (openbox), starts the
real program with a fresh player folder (so full screen, a new player's
default), watches the screen from before the start to find when the first
picture that is not black appears inside the game's window and stays there (a
flash of the window manager's frame or of the window before it went full
screen does not count), reads the program's own log for its first present,
then drives it with the mouse and keys (xdotool) from the first choice screen
through signing in to the casino floor and from there into every room: the
blackjack, craps, roulette, pai gow and poker tables (idle and while they
play), keno, the horse betting screen and its race, the slot machines and video
poker (idle and spinning), and samples /proc for the program's CPU time (the
scheduler's nanoseconds of every thread) and resident memory at each stop: the
median share of a core over three spans, each span's share given too. It
prints one line per figure with the machine's load, which the figures depend
on: run it on a quiet machine and report the load with them. The screen is
watched only until the first picture is found. It is a measuring tool, never
a test.

  bench/window/window_figures.py build/tavlo-casino build/data [--screen 1024x768] [--sample SECONDS]
      [--only ROOM,ROOM...] [--shots FOLDER]

Needs the Debian packages xvfb, openbox, xdotool and ffmpeg.
"""

import argparse
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SCREEN_W, SCREEN_H = 1920, 1080  # --screen sets them
PICTURE_W, PICTURE_H = 640, 480


def need(program):
    if shutil.which(program) is None:
        sys.exit(f"window_figures: {program} is missing (apt-get install {program})")


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while select.select([read_end], [], [], 30)[0]:
        c = os.read(read_end, 1)
        if not c or c == b"\n":
            break
        number += c
    os.close(read_end)
    if not number:
        server.kill()
        sys.exit("window_figures: Xvfb did not start")
    return server, ":" + number.decode()


class ScreenWatch(threading.Thread):
    """Grabs the whole screen about 100 times a second (as fast as the machine
    lets it), shrunk to a grid of 10x10-pixel cells, and keeps every grab of the
    first seconds with its time, so that once the game's window is known the
    first picture the game showed inside it can be found: the window manager's
    frame and the desktop around the window do not count."""

    CELL = 10
    KEEP_SECONDS = 20

    def __init__(self, display):
        super().__init__(daemon=True)
        self.cols, self.rows = SCREEN_W // self.CELL, SCREEN_H // self.CELL
        self.grabber = subprocess.Popen(
            ["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-draw_mouse", "0", "-framerate", "100",
             "-video_size", f"{SCREEN_W}x{SCREEN_H}", "-i", display, "-vf", f"scale={self.cols}:{self.rows}:flags=area",
             "-f", "rawvideo", "-pix_fmt", "gray", "-fps_mode", "passthrough", "-flush_packets", "1", "-"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.grabs = []  # (time, bytes), the first KEEP_SECONDS only
        self.frames = 0
        self.lock = threading.Lock()

    def run(self):
        size = self.cols * self.rows
        started = time.monotonic()
        while True:
            data = self.grabber.stdout.read(size)
            if len(data) < size:
                return
            now = time.monotonic()
            with self.lock:
                self.frames += 1
                if now - started < self.KEEP_SECONDS:
                    self.grabs.append((now, data))

    def first_lit(self, left, top, width, height, after, stays=0.3):
        """The time of the first grab at or after `after` in which a cell wholly
        inside the rectangle (screen pixels) is not black and that every grab of
        the next `stays` seconds shows lit too, or None: the game's own picture
        stays, where a window manager's frame drawn before the window took its
        place shows for a moment and goes."""
        c0, r0 = -(-left // self.CELL), -(-top // self.CELL)
        c1, r1 = (left + width) // self.CELL, (top + height) // self.CELL
        with self.lock:
            grabs = list(self.grabs)
        def lit(data):
            for r in range(r0, min(r1, self.rows)):
                row = data[r * self.cols + c0:r * self.cols + min(c1, self.cols)]
                if row and max(row) > 24:
                    return True
            return False

        grabs = [(at, lit(data)) for at, data in grabs if at >= after]
        for i, (at, on) in enumerate(grabs):
            if not on:
                continue
            following = [o for t, o in grabs[i:] if t <= at + stays]
            if all(following) and grabs[-1][0] >= at + stays:
                return at
        return None

    def stop(self):
        if self.grabber.poll() is None:
            self.grabber.terminate()
        self.grabber.wait()


def stat_fields(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()


def children(pid):
    """The processes the game started that still run (the movie's decoder)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == pid:
            continue
        try:
            if int(stat_fields(entry)[1]) == pid:
                found.append(int(entry))
        except OSError:
            continue
    return found


class CpuClock:
    """The CPU time of the game and of the processes it started, in
    nanoseconds since the clock was made: every thread's time on a CPU as the
    scheduler counts it (/proc/PID/task/TID/schedstat), where /proc/PID/stat
    gives whole 10 ms ticks. The processes the game started (the movie's
    decoder) are looked for when the clock is made; every thread is read again
    at each poll, so one that ends counts up to its last poll."""

    def __init__(self, pid):
        self.pids = [pid] + children(pid)
        self.last = {}
        self.poll()
        self.first = dict(self.last)

    def poll(self):
        for pid in self.pids:
            try:
                tids = os.listdir(f"/proc/{pid}/task")
            except OSError:
                continue
            for tid in tids:
                try:
                    with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                        self.last[(pid, tid)] = int(f.read().split()[0])
                except (OSError, ValueError, IndexError):
                    continue

    def elapsed_ns(self):
        self.poll()
        return sum(ns - self.first.get(key, 0) for key, ns in self.last.items())


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def grab(display, folder, name):
    """Saves the screen as NAME.png in the folder; its path."""
    path = os.path.join(folder, name + ".png")
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size", f"{SCREEN_W}x{SCREEN_H}",
                    "-i", display, "-frames:v", "1", path])
    return path


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


class Game:
    def __init__(self, exe, data, display, home):
        env = dict(os.environ, DISPLAY=display, TAVLO_HOME=home, TAVLO_DATA=data, TAVLO_DEBUG="1")
        self.log_path = os.path.join(home, "game.log")
        self.log = open(self.log_path, "w")
        self.started = time.monotonic()
        self.process = subprocess.Popen([exe], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.display = display
        self.window = None

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, text=True, timeout=30).stdout

    def find_window(self):
        out = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.process.pid))
        self.window = out.split()[-1]

    def geometry(self):
        values = dict(re.findall(r"(\w+)=(\d+)", self.xdotool("getwindowgeometry", "--shell", self.window)))
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def client_area(self):
        """The screen rectangle (left, top, width, height) the game's picture fills."""
        wx, wy, ww, wh = self.geometry()
        scale = min(ww / PICTURE_W, wh / PICTURE_H)
        w, h = int(PICTURE_W * scale), int(PICTURE_H * scale)
        return wx + (ww - w) // 2, wy + (wh - h) // 2, w, h

    def at(self, x, y):
        """Screen coordinates of picture pixel (x, y): the picture is scaled to fit, centred."""
        wx, wy, ww, wh = self.geometry()
        scale = min(ww / PICTURE_W, wh / PICTURE_H)
        left = wx + (ww - PICTURE_W * scale) / 2
        top = wy + (wh - PICTURE_H * scale) / 2
        return str(int(left + (x + 0.5) * scale)), str(int(top + (y + 0.5) * scale))

    def click(self, x, y, settle=1.0):
        self.xdotool("mousemove", *self.at(x, y), "click", "1")
        time.sleep(settle)

    def key(self, name, settle=0.6):
        self.xdotool("key", "--window", self.window, name)
        time.sleep(settle)

    def region(self, x, y, w, h):
        """The picture's rectangle (x, y, w, h) as seen on the screen, shrunk to
        grey cells of 8x8 screen pixels."""
        left, top = (int(v) for v in self.at(x, y))
        right, bottom = (int(v) for v in self.at(x + w, y + h))
        width, height = (right - left) // 8 * 8, (bottom - top) // 8 * 8
        return subprocess.run(
            ["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-draw_mouse", "0", "-video_size", f"{width}x{height}",
             "-i", f"{self.display}+{left},{top}", "-frames:v", "1", "-vf", f"scale={width // 8}:{height // 8}:flags=area",
             "-f", "rawvideo", "-pix_fmt", "gray", "-"], capture_output=True, timeout=30).stdout

    def click_until_changed(self, x, y, area, tries=3, within=5.0):
        """Clicks (x, y) until the picture's `area` (x, y, w, h) changes: a
        button pressed while its room is still coming in is pressed again
        (only after `within` seconds without a change, since a second press
        can undo the first). Whether it changed; each press is told."""
        for press in range(tries):
            print(f"window_figures: press {press + 1} at {x},{y}", file=sys.stderr, flush=True)
            before = self.region(*area)
            self.click(x, y, settle=0)
            deadline = time.monotonic() + within
            while time.monotonic() < deadline:
                time.sleep(0.3)
                after = self.region(*area)
                if before and len(after) == len(before) and \
                        sum(abs(a - b) for a, b in zip(after, before)) > 16 * len(before):
                    return True
        return False

    def type(self, text):
        self.xdotool("type", "--window", self.window, "--delay", "60", text)

    def logged_ms(self, what):
        """The milliseconds after start the program's log gives for `what`."""
        self.log.flush()
        with open(self.log_path) as f:
            m = re.search(what + r" presented (\d+) ms", f.read())
        return int(m.group(1)) if m else None

    def sample(self, seconds, parts=3, again=None, every=0):
        """Median CPU share of a core over `parts` spans, each span's share,
        and the resident memory. `again`, when given, is done every `every`
        seconds all through (another spin, another deal), so that the room
        plays the whole time."""
        shares = []
        last = time.monotonic()
        for _ in range(parts):
            clock, t = CpuClock(self.process.pid), time.monotonic()
            while time.monotonic() < t + seconds / parts:
                time.sleep(0.05)
                clock.poll()
                if again and time.monotonic() >= last + every:
                    again()
                    last = time.monotonic()
            shares.append(100 * clock.elapsed_ns() / 1e9 / (time.monotonic() - t))
        return statistics.median(shares), shares, rss_mb(self.process.pid)

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


# Every stop from the casino floor's Grand Entrance: its name, the way in
# (clicks and keys in picture coordinates, each with the seconds it takes to
# settle), and, for a room that plays, what starts it and how often it is
# started again while the CPU is sampled. The ways follow the end-to-end
# scripts' (tests/e2e). A stop whose way ends in a game room leaves it by the
# bar's Exit menu; then the casino map's Entry button goes back.
FLOOR = ()
SLOTS_AREA = (("click", 405, 150, 2.5),)
MAP_ENTRY = (610, 424)
MAP_KENO, MAP_RACE, MAP_POKER, MAP_TABLES = (524, 359), (570, 359), (610, 359), (529, 424)
BAR_HANDLE = (5, 465)  # keno and the horse track keep the bar folded away


def stops():
    def machine(name, at, buy, spin, every):
        """A machine idle, then played: bills bought, then `spin` (clicks) at
        once and again every `every` seconds. `spin` must start a play by
        itself, a bet included (a Spin button with no coins bet does nothing)."""
        way = SLOTS_AREA + (("click", *at, 3),)
        play = (("click", *buy, 1), ("key", "Return", 1.5)) + spin
        return [(f"{name}, idle", way, (), None, 0),
                (f"{name}, spinning", way, play, spin, every)]

    return [
        ("casino floor, idle", FLOOR, (), None, 0),
        ("blackjack table, idle", (("click", 319, 142, 2), ("click", 54, 309, 6)), (), None, 0),
        ("craps table, idle", (("click", 56, 466, 1.5), ("click", 59, 280, 1.5), ("click", 187, 309, 8)), (), None, 0),
        ("roulette table, idle", (("click", 56, 466, 1.5), ("click", 59, 380, 1.5), ("click", 187, 409, 8)),
         (), None, 0),
        # Spin, pressed again until the table's numbers give way to the wheel.
        ("roulette, spinning", (("click", 56, 466, 1.5), ("click", 59, 380, 1.5), ("click", 187, 409, 8)),
         (("click-until-changed", 98, 403, (200, 80, 240, 160), 0),), None, 0),
        ("pai gow table, idle", (("click", *MAP_TABLES, 1.5), ("click", 70, 415, 6)), (), None, 0),
        ("pai gow table, during a hand", (("click", *MAP_TABLES, 1.5), ("click", 70, 415, 6)),
         (("click", 500, 452, 0.3), ("click", 359, 212, 0.5)), None, 0),
        ("poker table, idle (deal prompt)", (("click", *MAP_POKER, 1.5), ("click", 200, 410, 6)), (), None, 0),
        ("poker table, during hands", (("click", *MAP_POKER, 1.5), ("click", 200, 410, 6)),
         (("click", 320, 265, 1),), (("click", 328, 195, 0.2), ("click", 320, 265, 0.2)), 3),
        ("slot machines' hall, idle", SLOTS_AREA, (), None, 0),
        # Play Max (Bet Max then Draw on video poker): the bet and the play in one.
        *machine("slot machine", (238, 232), (516, 338), (("click", 354, 420, 0.2),), 2.5),
        *machine("video poker", (133, 232), (196, 417), (("click", 196, 417, 0.8), ("click", 429, 414, 0.2)), 1.5),
        *machine("dovur machine", (600, 292), (550, 385), (("click", 337, 386, 0.2),), 2.5),
        *machine("diziz machine", (375, 405), (590, 345), (("click", 366, 414, 0.2),), 10),
        *machine("doro machine", (66, 235), (580, 340), (("click", 190, 406, 0.2),), 7),
        # $10 to win on the first horse of the ticket, then Place Bets: the race.
        ("horse betting screen", (("click", *MAP_RACE, 2), ("click", 95, 110, 2)), (), None, 0),
        ("horse race running", (("click", *MAP_RACE, 2), ("click", 95, 110, 2)),
         (("click", 64, 238, 0.3), ("type", "10", 0.5), ("click", 144, 238, 0.3), ("click", 524, 445, 4)), None, 0),
        ("keno, idle", (("click", *MAP_KENO, 3),), (), None, 0),
    ]


def act(game, steps):
    for step in steps:
        kind, *args, settle = step
        if kind == "click":
            game.click(*args, settle=settle)
        elif kind == "click-until-changed":
            if not game.click_until_changed(*args):
                print(f"window_figures: the click at {args[:2]} changed nothing: that stop is void",
                      file=sys.stderr, flush=True)
            time.sleep(settle)
        elif kind == "key":
            game.key(*args, settle=settle)
        else:
            game.type(*args)
            time.sleep(settle)


def back_to_entrance(game, name, way, every):
    """From a game room the bar's Exit menu's casino floor (a round still being
    played asks first: Yes; keno's ticket window is closed and the folded bar
    opened first; craps' offer of the dice is declined; a machine's last spin
    is seen to its end, `every` seconds, so that leaving asks nothing), then the
    map's Entry button."""
    if name.startswith("keno"):
        game.key("Return", settle=1)  # its ticket window
    if name.startswith("craps"):
        game.key("n", settle=1)  # "Picking Shooter" may be asking the player to roll: No (the key does nothing else there)
    if name.startswith(("keno", "horse")):
        game.click(*BAR_HANDLE, settle=1)
    if name.startswith("roulette, spinning"):
        time.sleep(12)  # the spin is seen to its end
    elif name.endswith(", spinning") and every:
        time.sleep(every)
    if way not in (FLOOR, SLOTS_AREA):
        game.click(18, 465, settle=0.5)
        game.click(45, 440, settle=2)
        if "during" in name or "running" in name:
            game.click(283, 281, settle=2)
    game.click(*MAP_ENTRY, settle=2.5)


def figure(cpu, shares, rss):
    spans = " ".join(f"{share:.1f}" for share in shares)
    return f"{cpu:.2f}% of a core (spans {spans}), {rss:.0f} MB"


def main():
    global SCREEN_W, SCREEN_H
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("data")
    parser.add_argument("--screen", default=f"{SCREEN_W}x{SCREEN_H}", help="the virtual screen's size, WxH")
    parser.add_argument("--sample", type=float, default=9, help="seconds of CPU sampling at each stop")
    parser.add_argument("--only", default="", help="comma-separated words: only the stops whose names hold one")
    parser.add_argument("--shots", default="", help="a folder for a screenshot of each stop")
    args = parser.parse_args()
    SCREEN_W, SCREEN_H = (int(v) for v in args.screen.lower().split("x"))
    for program in ("Xvfb", "openbox", "xdotool", "ffmpeg"):
        need(program)
    exe, data = os.path.abspath(args.program), os.path.abspath(args.data)
    server, display = start_xvfb()
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)  # the window manager takes over the screen
    watch = ScreenWatch(display)
    watch.start()
    while watch.frames == 0:
        time.sleep(0.01)
    home = tempfile.mkdtemp(prefix="tavlo-window-")
    shots = args.shots or home
    os.makedirs(shots, exist_ok=True)
    rows = []
    game = Game(exe, data, display, home)
    try:
        game.find_window()
        # The movie fades in: this one waits for the game's picture, inside its
        # window, to light up and stay lit.
        first_lit = None
        deadline = time.monotonic() + 10
        while first_lit is None and time.monotonic() < deadline:
            time.sleep(0.1)
            first_lit = watch.first_lit(*game.client_area(), after=game.started)
        first_lit = (first_lit - game.started) * 1000 if first_lit else None
        # Its work done, the screen watch stops: grabbing the whole screen a
        # hundred times a second keeps the X server and a core busy, which the
        # game's own figures then pay for on a shared machine.
        watch.stop()
        rows.append(("start to the first frame presented (its log)", f"{game.logged_ms('First frame')} ms"))
        rows.append(("start to the movie's first picture (its log)", f"{game.logged_ms('Movie.s first picture')} ms"))
        rows.append(("start to the first non-black picture in the window", f"{first_lit:.0f} ms" if first_lit else "none"))
        rows.append(("intro movie playing", figure(*game.sample(min(args.sample, 4.5)))))
        # A click ends the movie; then the first choice screen: the casino.
        game.click(320, 240, settle=2)
        game.click(190, 260, settle=2)
        game.type("Ann")
        time.sleep(0.5)
        for _ in range(6):  # signing in and the new player's wizard
            game.key("Return")
        time.sleep(2)
        wanted = [w.strip() for w in args.only.split(",") if w.strip()]
        for name, way, start, again, every in stops():
            if wanted and not any(w in name for w in wanted):
                continue
            act(game, way)
            act(game, start)
            began = time.monotonic()
            rows.append((name, figure(*game.sample(args.sample, again=(lambda a=again: act(game, a)) if again else None,
                                                  every=every))))
            # Progress, with the span sampled on the monotonic clock (perf record -k CLOCK_MONOTONIC, --time).
            print(f"{name}: {rows[-1][1]}; sampled {began:.3f}-{time.monotonic():.3f}", file=sys.stderr, flush=True)
            grab(display, shots, name.split(",")[0].replace(" ", "_").replace("'", "") +
                 ("_playing" if start or again else ""))
            if way:
                back_to_entrance(game, name, way, every)
        rows.append(("the stops as seen", shots))
    finally:
        game.stop()
        watch.stop()
        wm.terminate()
        wm.wait()
        server.terminate()
        server.wait()
    width = max(len(name) for name, _ in rows)
    print(f"screen {SCREEN_W}x{SCREEN_H}, full screen; machine load (1, 5, 15 min): {load()} on {os.cpu_count()} cores")
    for name, value in rows:
        print(f"{name:<{width}}  {value}")


if __name__ == "__main__":
    main()
