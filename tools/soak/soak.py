#!/usr/bin/env python3
"""The table server under a long load, killed halfway and started again.

Starts tavlo-tabled on a fresh bank store (an SQLite file, or with --postgres
a PostgreSQL cluster of its own), seats bots of every game at every stake
(netbot processes, one per game and stake, which take their seats again when
the server comes back), samples the server's memory and CPU, kills it with
SIGKILL at the halfway mark, reads the store as the kill left it, starts the
server again on the same port and store, and at the end checks:

  - the money on the store is what the house put there (every balance and
    the house's summed) and every balance equals the sum of its entries;
  - every bot's seat came back within the limit, its bank as the store held
    it at the kill;
  - every bot's bank as the table last told it is the store's at the end;
  - with --check-memory, the server's memory stays flat while it runs.

It prints the figures (tables, frames a second, the decision-to-echo time,
memory per table, CPU, the time the seats took to come back) and exits 0 when
every check holds.

  tools/soak/soak.py --build build --bots 1000 --seconds 600 --check-memory
"""

import argparse
import os
import pwd
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

GAMES = ["blackjack", "craps", "roulette", "paigow", "draw", "lowball", "stud", "holdem"]
STAKES = [25, 100, 500, 2500]
# The house's float when a store is made; every account's money comes from it.
HOUSE_FLOAT_CENTS = 10_000_000_000 * 100
LOAD_LINE = re.compile(
    r"load at (\d+) s: tables (\d+), seated (\d+), frames in (\d+), out (\d+), connections (\d+), "
    r"echoes (\d+) \(p50 (\d+) us, p99 (\d+) us\), settled (\d+)")


def log(text):
    print("soak: " + text, flush=True)


class Server:
    """tavlo-tabled as a child process."""

    def __init__(self, program, db, pace, threads, folder):
        self.program, self.db, self.pace, self.threads, self.folder = program, db, pace, threads, folder
        self.process = None
        self.port = 0
        self.starts = 0

    def start(self, port=0, timeout=30):
        self.starts += 1
        out = open(os.path.join(self.folder, "server-%d.log" % self.starts), "w")
        args = [self.program, "--listen", "127.0.0.1:%d" % port, "--db", self.db, "--pace", str(self.pace),
                "--threads", str(self.threads)]
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=out, text=True)
        deadline = time.monotonic() + timeout
        line = ""
        # The first line says the port; a port taken again may need a moment
        # to be free once the killed server's sockets have gone.
        while time.monotonic() < deadline:
            line = self.process.stdout.readline()
            if line or self.process.poll() is not None:
                break
        match = re.search(r"listening on [^:]+:(\d+)", line)
        if not match:
            self.process.kill()
            self.process.wait()
            return False
        self.port = int(match.group(1))
        threading.Thread(target=self._drain, args=(self.process.stdout, out), daemon=True).start()
        return True

    @staticmethod
    def _drain(stream, out):
        for line in stream:
            out.write(line)

    def stop(self, sig):
        if self.process and self.process.poll() is None:
            self.process.send_signal(sig)
        if self.process:
            self.process.wait()

    def pid(self):
        return self.process.pid if self.process else -1


class Sampler(threading.Thread):
    """The server's resident memory and CPU time every few seconds."""

    def __init__(self, server, every):
        super().__init__(daemon=True)
        self.server, self.every = server, every
        self.samples = []  # (seconds since start, lifetime, rss kB, cpu seconds)
        self.stopped = threading.Event()
        self.started_at = time.monotonic()
        self.ticks = os.sysconf("SC_CLK_TCK")

    def run(self):
        while not self.stopped.wait(self.every):
            pid, lifetime = self.server.pid(), self.server.starts
            try:
                with open("/proc/%d/status" % pid) as f:
                    rss = int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))
                with open("/proc/%d/stat" % pid) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                cpu = (int(fields[11]) + int(fields[12])) / self.ticks
            except (OSError, AttributeError, IndexError, ValueError):
                continue
            self.samples.append((time.monotonic() - self.started_at, lifetime, rss, cpu))


class Store:
    """Reads the bank store straight from its file or database."""

    def __init__(self, db):
        self.db = db

    def query(self, sql):
        if self.db.startswith("postgres"):
            out = subprocess.run(["psql", "-X", "-At", "-F", "\t", self.db, "-c", sql], capture_output=True,
                                 text=True, check=True).stdout
            return [tuple(line.split("\t")) for line in out.splitlines() if line]
        with sqlite3.connect(self.db, timeout=30) as c:
            return c.execute(sql).fetchall()

    def total(self):
        return int(self.query("SELECT COALESCE(SUM(cents), 0) FROM accounts")[0][0])

    def disagreeing(self):
        return int(self.query("SELECT COUNT(*) FROM accounts a WHERE a.cents <> "
                              "(SELECT COALESCE(SUM(delta), 0) FROM entries e WHERE e.account_id = a.id)")[0][0])

    def balances(self):
        """Each account's balance and the change its last entry made."""
        rows = self.query("SELECT a.name, a.cents, (SELECT e.delta FROM entries e WHERE e.account_id = a.id "
                          "ORDER BY e.round_id DESC LIMIT 1) FROM accounts a")
        return {name: (int(cents), int(last) if last not in (None, "") else 0) for name, cents, last in rows}


def behind(told, balances, name):
    """Whether the bank a bot was told is the store's, or the store's but for
    its last entry (a commit the bot could not hear of: the round settled as
    the server died, the bets it stood up with, a refill asked for as it left)."""
    if name not in balances:
        return "no account"
    cents, last = balances[name]
    if told == cents:
        return ""
    return "one commit" if told == cents - last else "unlike"


class PgCluster:
    """A PostgreSQL cluster in a folder of its own, reached through its socket there."""

    def __init__(self):
        # A folder of its own in /tmp: the cluster's user must reach it, and
        # its socket's path must stay short.
        self.folder = tempfile.mkdtemp(prefix="tavlo-soak-pg-")
        self.user = "nobody" if os.geteuid() == 0 else None
        self.running = False

    def _run(self, args):
        if self.user:
            args = ["runuser", "-u", self.user, "--"] + args
        return subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

    def start(self):
        if self.user:
            pw = pwd.getpwnam(self.user)
            os.chown(self.folder, pw.pw_uid, pw.pw_gid)
        if not self._run(["initdb", "-D", self.folder + "/data", "-A", "trust", "-U", "tavlo", "--no-sync"]):
            return False
        options = "-c listen_addresses='' -k %s -p 5432 -F -c max_connections=50" % self.folder
        self.running = self._run(["pg_ctl", "-D", self.folder + "/data", "-o", options, "-l", self.folder + "/log",
                                  "-w", "start"])
        return self.running

    def url(self):
        return "postgresql://tavlo@/postgres?host=%s&port=5432" % self.folder

    def stop(self):
        if self.running:
            self._run(["pg_ctl", "-D", self.folder + "/data", "-m", "immediate", "-w", "stop"])
        shutil.rmtree(self.folder, ignore_errors=True)


def spread(bots):
    """Bots per (game, stake): as even as the count allows, every pair at least one."""
    pairs = [(g, s) for s in STAKES for g in GAMES]
    counts = {}
    for i in range(max(bots, len(pairs))):
        pair = pairs[i % len(pairs)]
        counts[pair] = counts.get(pair, 0) + 1
    return counts


def read_reports(paths):
    bots = []
    for path in paths:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) < 2 or parts[0] != "bot":
                    continue
                fields = dict(p.split("=", 1) for p in parts[2:])
                fields["name"] = parts[1]
                bots.append(fields)
    return bots


def percent(a, b):
    return 100.0 * (a - b) / b if b else 0.0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(here, "..", "..", "build"), help="the build folder")
    parser.add_argument("--bots", type=int, default=1000)
    parser.add_argument("--seconds", type=int, default=600)
    parser.add_argument("--kill-at", type=float, default=0.5, help="the kill's moment as a part of the run")
    parser.add_argument("--pace", type=int, default=100, help="the tables' step in milliseconds")
    parser.add_argument("--threads", type=int, default=4, help="the server's threads")
    parser.add_argument("--down-seconds", type=float, default=0,
                        help="how long the killed server stays down before it starts again")
    parser.add_argument("--rejoin-limit", type=int, default=30, help="seconds the seats may take to come back")
    parser.add_argument("--sample-every", type=int, default=5)
    parser.add_argument("--postgres", action="store_true", help="the store in a PostgreSQL cluster of its own")
    parser.add_argument("--check-memory", action="store_true",
                        help="fail when the server's memory grows more than --memory-growth while it runs")
    parser.add_argument("--memory-growth", type=float, default=25.0, help="per cent")
    parser.add_argument("--folder", help="where the store and logs go (default a temporary folder, removed)")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    tabled, netbot = os.path.join(build, "tavlo-tabled"), os.path.join(build, "tools", "netbot")
    for program in (tabled, netbot):
        if not os.access(program, os.X_OK):
            log("no program %s (build it first)" % program)
            return 2
    folder = args.folder or tempfile.mkdtemp(prefix="tavlo-soak-")
    os.makedirs(folder, exist_ok=True)
    cluster = None
    try:
        if args.postgres:
            cluster = PgCluster()
            if not cluster.start():
                log("PostgreSQL did not start")
                return 1
            db = cluster.url()
        else:
            db = os.path.join(folder, "bank.db")
            for suffix in ("", "-wal", "-shm"):
                if os.path.exists(db + suffix):
                    os.remove(db + suffix)
        return soak(args, tabled, netbot, folder, db)
    finally:
        if cluster:
            cluster.stop()
        if not args.folder:
            shutil.rmtree(folder, ignore_errors=True)


def soak(args, tabled, netbot, folder, db):
    store = Store(db)
    server = Server(tabled, db, args.pace, args.threads, folder)
    if not server.start():
        log("the server did not start (see %s)" % folder)
        return 1
    port = server.port
    counts = spread(args.bots)
    bots = sum(counts.values())
    log("%d bots over %d games at %d stakes for %d s on 127.0.0.1:%d (%s store, pace %d ms)" %
        (bots, len(GAMES), len(STAKES), args.seconds, port, "PostgreSQL" if args.postgres else "SQLite",
         args.pace))
    sampler = Sampler(server, args.sample_every)
    sampler.start()
    started = time.monotonic()
    players, reports = [], []
    for k, ((game, stake), n) in enumerate(sorted(counts.items())):
        report = os.path.join(folder, "bots-%02d.txt" % k)
        reports.append(report)
        command = [netbot, "--server", "127.0.0.1:%d" % port, "--game", game, "--stake", str(stake), "--bots",
                   str(n), "--seconds", str(args.seconds), "--reconnect", "--report", report]
        if k == 0:
            command += ["--stats-every", str(args.sample_every)]
        out = open(os.path.join(folder, "netbot-%02d.log" % k), "w")
        players.append((game, stake, subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT)))

    failures = []
    kill_at = started + args.seconds * args.kill_at
    while time.monotonic() < kill_at:
        if any(p.poll() not in (None, 0) for _, _, p in players):
            break
        time.sleep(0.2)
    early = [(g, s) for g, s, p in players if p.poll() not in (None, 0)]
    if early:
        failures.append("bots stopped before the kill: %s" % early)
    killed_at = time.monotonic()
    server.stop(signal.SIGKILL)
    at_kill = store.balances()
    total_at_kill, disagreeing_at_kill = store.total(), store.disagreeing()
    # The bots keep trying meanwhile, waiting longer after each refusal.
    time.sleep(max(0.0, killed_at + args.down_seconds - time.monotonic()))
    if not server.start(port):
        log("the server did not start again on port %d" % port)
        failures.append("no restart")
    restarted_at = time.monotonic()
    log("killed at %.0f s; listening again %.2f s later; the store held %d cents (%d balances unlike their entries)"
        % (killed_at - started, restarted_at - killed_at, total_at_kill, disagreeing_at_kill))

    for game, stake, p in players:
        try:
            p.wait(timeout=max(0.0, started + args.seconds + 120 - time.monotonic()))
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
        if p.returncode != 0:
            failures.append("the %s $%d bots ended with %s" % (game, stake, p.returncode))
    ended = time.monotonic()
    sampler.stopped.set()
    sampler.join()
    server.stop(signal.SIGTERM)

    # The store after the run.
    total, disagreeing, at_end = store.total(), store.disagreeing(), store.balances()
    if total_at_kill != HOUSE_FLOAT_CENTS or disagreeing_at_kill:
        failures.append("the store as the kill left it: %d cents, %d balances unlike their entries" %
                        (total_at_kill, disagreeing_at_kill))
    if total != HOUSE_FLOAT_CENTS or disagreeing:
        failures.append("the store at the end: %d cents, %d balances unlike their entries" % (total, disagreeing))

    played = read_reports([r for r in reports if os.path.exists(r)])
    if len(played) != bots:
        failures.append("%d of %d bots reported" % (len(played), bots))
    not_back = [b["name"] for b in played if int(b["reconnects"]) < 1]
    rejoin = sorted(int(b["longestms"]) for b in played if int(b["longestms"]) >= 0)
    slowest = rejoin[-1] if rejoin else -1
    if not_back:
        failures.append("%d bots never sat down again (%s...)" % (len(not_back), ", ".join(not_back[:5])))
    if slowest > args.rejoin_limit * 1000:
        failures.append("the last seat came back after %.1f s" % (slowest / 1000))
    # The seat a bot got back holds the bank the store held at the kill (a bot
    # that had gone broke is filled again as it sits down).
    unlike_kill = [b["name"] for b in played
                   if at_kill.get(b["name"], (0, 0))[0] > 0 and int(b["back"]) != at_kill[b["name"]][0]]
    if unlike_kill:
        failures.append("%d bots came back to a bank other than the store's at the kill (%s...)" %
                        (len(unlike_kill), ", ".join(unlike_kill[:5])))
    # Every bot's bank as the table last told it is the store's, or one
    # commit behind it; the money in between is on the store's ledger.
    at_loss = [behind(int(b["bank"] if b["lost"] == "-1" else b["lost"]), at_kill, b["name"]) for b in played]
    at_close = [behind(int(b["bank"]), at_end, b["name"]) for b in played]
    untold, late = at_loss.count("one commit"), at_close.count("one commit")
    for when, verdicts in (("at the kill", at_loss), ("at the end", at_close)):
        unlike = [b["name"] for b, v in zip(played, verdicts) if v in ("unlike", "no account")]
        if unlike:
            failures.append("%d bots' last told bank is not the store's %s (%s...)" %
                            (len(unlike), when, ", ".join(unlike[:5])))

    # The figures.
    loads = []
    with open(os.path.join(folder, "netbot-00.log")) as f:
        for line in f:
            m = LOAD_LINE.search(line)
            if m:
                loads.append([int(x) for x in m.groups()])
    rates, tables, echoes = [], [], []
    for before, after in zip(loads, loads[1:]):
        if after[3] >= before[3] and after[0] > before[0]:  # one lifetime of the server
            rates.append((after[3] + after[4] - before[3] - before[4]) / (after[0] - before[0]))
    for load in loads:
        tables.append(load[1])
    lifetimes = {}
    for load in loads:
        if lifetimes and load[3] < lifetimes[max(lifetimes)][3]:
            lifetimes[max(lifetimes) + 1] = load
        else:
            lifetimes[max(lifetimes) if lifetimes else 1] = load
    for life, load in sorted(lifetimes.items()):
        echoes.append("run %d: %d echoes, p50 %.2f ms, p99 %.2f ms" % (life, load[6], load[7] / 1000, load[8] / 1000))
    samples = sampler.samples
    warm = [s for s in samples if s[0] > 10]
    memory = []
    for life in (1, 2):
        lived = [s for s in warm if s[1] == life]
        if len(lived) >= 4:
            early_rss = sum(s[2] for s in lived[len(lived) // 4:len(lived) // 2]) / max(1, len(lived) // 2 - len(lived) // 4)
            late_rss = sum(s[2] for s in lived[-max(1, len(lived) // 4):]) / max(1, len(lived) // 4)
            growth = percent(late_rss, early_rss)
            memory.append("run %d: %.1f MB then %.1f MB (%+.1f%%)" % (life, early_rss / 1024, late_rss / 1024, growth))
            if args.check_memory and growth > args.memory_growth:
                failures.append("the server's memory grew %.1f%% in run %d" % (growth, life))
    cores = []
    for a, b in zip(samples, samples[1:]):
        if a[1] == b[1] and b[0] > a[0]:
            cores.append((b[3] - a[3]) / (b[0] - a[0]))
    most_tables = max(tables) if tables else 0
    rss_now = [s[2] for s in samples if s[1] == 2] or [s[2] for s in samples] or [0]
    log("%d bots, %d games (%s) at stakes %s; %d netbot processes" %
        (bots, len(GAMES), " ".join(GAMES), " ".join("$%d" % s for s in STAKES), len(players)))
    log("tables on the one server process: up to %d (with the audit's); %d seated at most" %
        (most_tables, max((l[2] for l in loads), default=0)))
    if rates:
        log("frames a second (in and out): median %.0f, highest %.0f" % (sorted(rates)[len(rates) // 2], max(rates)))
    log("decision to echo at the server: " + "; ".join(echoes))
    log("server memory: " + ("; ".join(memory) or "too few samples") +
        ("; %.0f kB a table" % (max(rss_now) / most_tables) if most_tables else ""))
    if cores:
        log("server CPU: %.2f cores on average, %.2f at most" % (sum(cores) / len(cores), max(cores)))
    log("seats back after the kill: %d of %d bots, the slowest after %.2f s (median %.2f s)" %
        (bots - len(not_back), bots, slowest / 1000, (rejoin[len(rejoin) // 2] / 1000) if rejoin else -1))
    log("rounds played: %d; last told banks one commit behind the store: %d at the kill, %d at the end "
        "(the rest equal)" % (sum(int(b["rounds"]) for b in played), untold, late))
    log("money on the store: %d cents at the kill, %d at the end, float %d: %s" %
        (total_at_kill, total, HOUSE_FLOAT_CENTS,
         "conserved" if total == total_at_kill == HOUSE_FLOAT_CENTS and not disagreeing else "NOT conserved"))
    log("ran %.0f s" % (ended - started))
    for f in failures:
        log("FAILED: " + f)
    if not failures:
        log("every check held")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
