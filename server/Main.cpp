// tavlo-tabled: the table server. Listens on 127.0.0.1 unless told otherwise,
// keeps the bank store (an SQLite file beside the program, or PostgreSQL) and
// runs the tables.
//   tavlo-tabled [--listen HOST:PORT] [--db FILE|postgresql://...]
//                [--decision-ms N] [--pace MS] [--frames-per-second N] [--threads N]
//                [--frame-log FILE]

#include <unistd.h>

#include "server/Asio.h"
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "net/proto/Protocol.h"
#include "server/Server.h"

namespace {

// The kernel's /proc/self/exe link names the running binary, so the folder does not depend on the
// working directory. The trailing slash is kept for the caller to append a file name:
// "/opt/t/tavlo-tabled" gives "/opt/t/". readlink writes no NUL, hence the string built from an
// explicit length.
std::string ProgramFolder() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  std::string p(path, static_cast<size_t>(n));
  return p.substr(0, p.rfind('/') + 1);
}

// Splits at the last colon, so an IPv6 host may hold colons itself: "::1:7000" gives "::1" and
// 7000. Both outputs are written only after every check has passed, so a refused text leaves them
// unchanged.
bool SplitHostPort(const std::string& text, std::string* host, uint16_t* port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  char* end = nullptr;
  const long value = std::strtol(text.c_str() + colon + 1, &end, 10);
  // A character left at end means trailing text ("80x"), and end still at the start means no
  // digits at all ("host:"). Port 0 passes, as it asks for any free port.
  if (*end || value < 0 || value > 65535 || end == text.c_str() + colon + 1) return false;
  *host = text.substr(0, colon);
  *port = static_cast<uint16_t>(value);
  return true;
}

void Usage(std::FILE* out) {
  std::fprintf(out,
               "usage: tavlo-tabled [--listen HOST:PORT] [--db FILE|postgresql://...] [--decision-ms N] "
               "[--pace MS] [--frames-per-second N] [--threads N] [--frame-log FILE]\n"
               "  --listen   address to listen on (default %s:%u; port 0 = any free port)\n"
               "  --db       the bank store (default tavlo-bank.db beside the program)\n"
               "  --pace     milliseconds the game tables show each step (default 600; 0 for bots)\n"
               "  --frames-per-second  frames a client may send each second (default 200; bots at pace 0 need more)\n"
               "  --frame-log  writes every frame sent to a player to FILE (for tests)\n"
               "  --test-shuffle-seed N  deals the same cards every run (for scripted tests only)\n",
               net::kDefaultServerHost, unsigned(net::kDefaultServerPort));
}

}  // namespace

int main(int argc, char** argv) {
  tabled::ServerOptions options;
  options.host = net::kDefaultServerHost;
  options.port = net::kDefaultServerPort;
  std::string db = ProgramFolder() + "tavlo-bank.db";
  int threads = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last without its value matches none of the value branches and ends as an
    // unknown option with exit code 2.
    const bool hasValue = i + 1 < argc;
    if (arg == "--listen" && hasValue) {
      if (!SplitHostPort(argv[++i], &options.host, &options.port)) {
        std::fprintf(stderr, "tavlo-tabled: --listen wants HOST:PORT\n");
        return 2;
      }
    } else if (arg == "--db" && hasValue) {
      db = argv[++i];
    } else if (arg == "--decision-ms" && hasValue) {
      // atoi gives 0 for text that is no number, so "--decision-ms abc" becomes the floor of 10
      // ms.
      options.decisionMs = std::max(10, std::atoi(argv[++i]));
    } else if (arg == "--pace" && hasValue) {
      options.paceMs = std::clamp(std::atoi(argv[++i]), 0, 10'000);
    } else if (arg == "--frames-per-second" && hasValue) {
      // Computer players at pace 0 answer far faster than people can.
      options.framesPerSecond = std::clamp(std::atoi(argv[++i]), 1, 100'000);
      // Keeps the two-to-one ratio of the defaults (200 and 400): a rate of 1000 allows a burst of
      // 2000.
      options.frameBurst = 2 * options.framesPerSecond;
    } else if (arg == "--frame-log" && hasValue) {
      options.frameLog = argv[++i];
    } else if (arg == "--test-shuffle-seed" && hasValue) {
      // A seed of 0, or text without digits, leaves the value that ServerOptions takes as no seed.
      options.testShuffleSeed = std::strtoull(argv[++i], nullptr, 10);
      std::fprintf(stderr, "tavlo-tabled: the tables deal foreseeable cards (--test-shuffle-seed): tests only\n");
    } else if (arg == "--threads" && hasValue) {
      // The count includes the main thread.
      threads = std::clamp(std::atoi(argv[++i]), 1, 64);
    } else if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "tavlo-tabled: unknown option '%s'\n", arg.c_str());
      Usage(stderr);
      return 2;
    }
  }
  // Writing to a pipe or socket whose reader has gone can raise SIGPIPE, and its default action
  // would end the whole server with every table. Ignored, the write returns an error instead.
  std::signal(SIGPIPE, SIG_IGN);
  std::string why;
  // Opened before the server listens, so a store that cannot be used ends the program before any
  // client gets in.
  auto store = tabled::OpenBankStore(db, &why);
  if (!store) {
    std::fprintf(stderr, "tavlo-tabled: cannot open the bank store: %s\n", why.c_str());
    return 1;
  }
  // Declared before the server, which keeps a reference to it, and therefore destroyed after it.
  asio::io_context io;
  tabled::Server server(io, options, std::move(store));
  if (!server.Listen(&why)) {
    std::fprintf(stderr, "tavlo-tabled: cannot listen on %s:%u: %s\n", options.host.c_str(), unsigned(options.port),
                 why.c_str());
    return 1;
  }
  // Prints the bound port rather than the requested one, since they differ when port 0 was asked
  // for. The flush matters when stdout is a pipe: it is then fully buffered, and a script waiting
  // for this line would not see it.
  std::printf("tavlo-tabled: listening on %s:%u\n", options.host.c_str(), unsigned(server.Port()));
  std::fflush(stdout);
  asio::signal_set signals(io, SIGINT, SIGTERM);
  // Asio runs this as an ordinary handler on an io thread, not in signal context, so it may take
  // locks and allocate.
  signals.async_wait([&](const asio::error_code&, int) {
    server.Stop();
    io.stop();
  });
  std::vector<std::thread> pool;
  // Starts at 1 because the main thread runs io too: four threads means three here, and one leaves
  // the pool empty.
  for (int t = 1; t < threads; ++t) pool.emplace_back([&io] { io.run(); });
  io.run();
  // Destroying a joinable std::thread terminates the program, and the workers must be out of io
  // before the server and io are destroyed.
  for (auto& t : pool) t.join();
  return 0;
}
