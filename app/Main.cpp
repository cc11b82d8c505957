// Program entry: picks the host back end, keeps a second copy from running and
// hands over to the start-up checks.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/Game.h"
#include "casino/characters/Character.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/records/PlayerFile.h"
#include "casino/records/PlayerRecord.h"
#include "players/faces/FaceFiles.h"
#include "framework/qorGame.h"
#include "framework/qorRoom.h"
#include "platform/system/Random.h"
#include "app/InstanceLock.h"
#include "app/ScriptServer.h"
#include "app/Startup.h"
#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/host/sdl/SdlMovie.h"
#include "platform/resources/PngImage.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/system/StartupValues.h"
#include "net/NetHooks.h"
#include "net/proto/Protocol.h"

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: tavlo-casino [--headless] [--script FILE] [--report-missing FILE] [-startNetGame]\n"
               "                    [--server HOST:PORT]\n"
               "  --headless       run without a display: in-memory screen, virtual clock\n"
               "  --script FILE    drive the headless program from FILE (see README)\n"
               "  --report-missing FILE\n"
               "                   write every resource asked for and not found to FILE at exit\n"
               "  -startNetGame    start on the casino floor for internet play\n"
               "  --server HOST:PORT\n"
               "                   the table server for internet play (else the NetServer setting)\n"
               "  --version        print the version and exit\n"
               "  --help           print this text and exit\n");
}

}  // namespace

namespace {

/// The script's "player NAME DOLLARS": the person at the keyboard, as the
/// sign-in seats one, with that bank; the record is saved.
bool SeatScriptedPlayer(const std::string& name, int dollars) {
  auto* game = dynamic_cast<Game*>(GetGame());
  // A name as long as the field is refused too, because the terminating null needs a byte; the
  // copy below therefore never cuts a name short.
  if (!game || name.empty() || name.size() >= sizeof(PlayerRecord{}.name)) return false;
  PlayerRecord* r = game->GetPlayerRecord(0);
  if (!r) return false;
  // The fields are filled in after InitPlayer, so the record that SaveSeat writes carries this
  // name, look and bank whatever InitPlayer left there.
  game->InitPlayer(0, nullptr);
  r->kind = kRecordPerson;
  std::snprintf(r->name, sizeof r->name, "%s", name.c_str());
  r->figureType = Character::kHuman;
  r->look = 1;
  r->bank = MakeMoney(dollars, 0);
  // A scripted person wears the saved face of their name when there is one.
  const std::string face = name + ".fac";
  if (faces::FaceSettings().Contains(face)) std::snprintf(r->faceName, sizeof r->faceName, "%s", face.c_str());
  game->SaveSeat(0);
  return true;
}

/// The script's "expect-bank": the bank in the player file of that name, found
/// and read as the sign-in finds and reads it.
bool SavedBankOf(const std::string& name, int64_t& cents, std::string& why) {
  auto* game = dynamic_cast<Game*>(GetGame());
  if (!game) {
    why = "no game is running";
    return false;
  }
  // Zeroed first, so an empty string after the search means that no file was found.
  char file[kFileNameSize + 1] = {};
  game->FindPlayerFile(name.c_str(), file);
  if (!file[0]) {
    why = "no player file holds that name";
    return false;
  }
  PlayerRecord record;
  if (LoadPlayerFile(game->FilePath(file), &record) != FileLoad::kLoaded) {
    why = std::string(file) + " cannot be read";
    return false;
  }
  cents = MoneyToCents(record.bank);
  return true;
}

/// The script's reference pictures.
bool ReadScriptPicture(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height,
                       std::string& why) {
  // Decoded into a local image, so the caller's size and pixels change only when the whole read
  // succeeded.
  RgbaImage image;
  if (!ReadPngRgba(path, &image, &why)) return false;
  width = image.width;
  height = image.height;
  rgba = std::move(image.pixels);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The program started as the movie decoder of another does nothing else.
  if (argc == 2 && std::strcmp(argv[1], host::kMovieDecoderOption) == 0) {
    // Standard input and output are the decoder's channels here, so this returns before the option
    // loop could print to them and before a host is installed.
    return host::RunMovieDecoder(STDIN_FILENO, STDOUT_FILENO);
  }
  bool headless = false;
  std::string script;
  std::string reportMissing;
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option with a value matches only when another argument follows it. A trailing "--script"
    // falls through the whole chain and ends as an unknown option with exit code 2.
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (arg == "--report-missing" && i + 1 < argc) {
      reportMissing = argv[++i];
    } else if (arg == net::kServerOption && i + 1 < argc) {
      std::string host;
      uint16_t port = 0;
      // The parse only checks the form: host and port are dropped, and the text itself is stored
      // for the network code. The index has already moved on to the value, so argv[i] below is the
      // same argument.
      if (!net::ParseServerAddress(argv[++i], &host, &port)) {
        std::fprintf(stderr, "tavlo-casino: --server wants HOST:PORT\n");
        return 2;
      }
      Startup().netServer = argv[i];
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("tavlo-casino %s\n", TAVLO_VERSION);
      return 0;
    } else if (HasStartNetGame(arg)) {
      // The command line is searched for "-startNetGame" anywhere, as ever.
      if (!commandLine.empty()) commandLine += ' ';
      // The test looks inside the argument, so one that merely contains the option is taken as
      // well. Such arguments are joined with spaces into the text that WinMain searches again.
      commandLine += arg;
    } else {
      std::fprintf(stderr, "tavlo-casino: unknown option '%s'\n", arg.c_str());
      PrintUsage(stderr);
      return 2;
    }
  }
  // Checked after the loop, so the two options may come in either order.
  if (!script.empty() && !headless) {
    std::fprintf(stderr, "tavlo-casino: --script needs --headless\n");
    return 2;
  }

  // Borrowed pointer: the installed host owns the object. It is kept to ask for the script's
  // outcome after the run and is valid until Uninstall.
  host::HeadlessHost* headlessHost = nullptr;
  if (headless) {
    auto h = std::make_unique<host::HeadlessHost>();
    if (!script.empty()) {
      std::string error;
      if (!h->LoadScript(script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
      }
      // No game exists yet when the hooks are set, so each one that needs it looks it up when the
      // script calls it; the room number is -1 until then.
      h->Script().SetHooks(host::ScriptHooks{
          [] { return GetGame() ? GetGame()->GetCurrentRoom() : -1; },
          [] {
            if (GetGame()) GetGame()->Quit(1);
          },
          [](int room) {
            // As a menu leaves a room: the table is settled first.
            if (Game* game = GetCasinoGame()) {
              // The cast gives null for a room that is not a menu host, and that null is passed
              // on.
              LeaveRoomFor(*game, dynamic_cast<CasinoMenuHost*>(game->GetRoom()), room);
            } else if (GetGame()) {
              GetGame()->RequestRoom(room);
            }
          },
          [](const std::string& name, int dollars) { return SeatScriptedPlayer(name, dollars); },
          [](uint32_t seed) { ApplicationRandom().Seed(seed); }, SavedBankOf, ReadScriptPicture, &ScriptServer,
          [] { return std::string(netplay::SessionState()); }, &ScriptOnlineBank, &ScriptProbe});
    }
    headlessHost = h.get();
    host::Host::Install(std::move(h));
  } else {
    auto h = std::make_unique<host::SdlHost>();
    std::string error;
    if (!h->Init(error)) {
      std::fprintf(stderr, "tavlo-casino: %s\n", error.c_str());
      return 1;
    }
    host::Host::Install(std::move(h));
  }

  // Switched on before the start-up checks, so what they ask for can be counted as well.
  resource_audit::Enable(!reportMissing.empty());
  StartupProbes probes;
  int result = 0;
  {
    // The lock lives for this block: it is held during the whole of WinMain and released before
    // the results are gathered.
    InstanceLock lock;
    const std::string folder = probes.ProgramFolder();
    // The order matters: the lock file can only be made in a folder that exists. When the folder
    // cannot be prepared no lock is tried and previous stays false, so WinMain goes on to the
    // start-up checks, which report the folder as a fatal problem.
    const bool previous = probes.PrepareFolder(folder) && !lock.Acquire(folder);
    result = WinMain(previous, commandLine, probes);
  }
  // A failed script turns even a normal exit code into 1, so a caller can tell from the exit code
  // alone.
  if (headlessHost && headlessHost->Script().Failed()) result = 1;
  if (std::string why; headlessHost && !headlessHost->Script().Failed() && headlessHost->Script().EndedEarly(why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    result = 1;
  }
  // The report is written after a failed run too; failing to write it makes the exit code 1.
  if (!reportMissing.empty() && !resource_audit::WriteReport(reportMissing)) {
    std::fprintf(stderr, "tavlo-casino: cannot write %s\n", reportMissing.c_str());
    result = 1;
  }
  // Does nothing when no server or bot was started. Without it a server the script left running
  // would outlive the program.
  StopScriptServer();
  // This comes last because headlessHost points into the installed host.
  host::Host::Uninstall();
  return result;
}
