/*
 * Plays the movie from a two-state script: state 0 finds, opens and starts it, and state 1 looks
 * at it every few ticks until it ends or is skipped, then requests the next room. Movie, length,
 * position and skip flag are file-wide because the room and its script share them. The room's
 * constructor clears the flag and its destructor closes the movie.
 */
#include "floor/RoomIntro.h"

#include <sys/stat.h>

#include <memory>

#include "casino/Game.h"
#include "floor/FloorResources.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "platform/host/Host.h"
#include "platform/system/Debug.h"
#include "platform/system/StartupValues.h"

namespace {
// One intro at a time: the movie and whether it is to end.
int32_t g_skip = 0;
std::unique_ptr<host::MoviePlayer> g_movie;
uint32_t g_length = 0;
uint32_t g_position = 0;

constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;
constexpr uint32_t kBlack = 0x000000;
constexpr int32_t kOpaqueFill = 4;

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Adds a slash only where one is lacking, so "data" and "data/" give the same path; an empty
// folder gives the bare name.
std::string InFolder(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
}  // namespace

qorRoom* BuildIntroRoom() { return new RoomIntro(); }

bool RoomIntro::IsSkipping() { return g_skip != 0; }

std::string RoomIntro::FindMovie() {
  for (const std::string& folder : {Startup().dataFolder, Startup().programFolder, std::string()}) {
    const std::string path = InFolder(folder, kMovieFile);
    if (FileExists(path)) return path;
  }
  return "";
}

RoomIntro::RoomIntro() {
  SetPic(floorres::kPicIntroBlack);
  g_skip = 0;
}

RoomIntro::~RoomIntro() {
  g_movie.reset();
  g_length = 0;
  g_position = 0;
}

void RoomIntro::Init() {
  qorRoom::Init();
  if (qorPlane* plane = GetBottomPlane()) plane->FillRect(0, 0, kScreenWidth, kScreenHeight, kBlack, kOpaqueFill);
  SetScript(new RoomIntroScript());
}

int32_t RoomIntro::HandleEvent(qorEvent* event) {
  if (event->type == MOUSE_UP || event->type == KEY_CHAR) g_skip = 1;
  return 0;
}

void RoomIntroScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  host::Host* h = host::Host::Get();
  if (state == 0) {
    // A missing device or file just raises the flag; state 1 still runs and leaves by the usual
    // way out.
    if (h == nullptr || !h->HasMovieDevice()) g_skip = 1;
    const std::string path = RoomIntro::FindMovie();
    if (path.empty()) {
      g_skip = 1;
    } else if (h != nullptr) {
      // If this yields no movie, g_length stays 0, and the test 0 < 0 in state 1 ends the intro.
      g_movie = h->OpenMovie(path);
      if (g_movie) {
        g_movie->Centre();
        g_movie->Play();
        g_length = g_movie->Length();
      }
    }
    WakeAfter(0);
    return;
  }
  if (state != 1) return;
  g_position = g_movie ? g_movie->Position() : 0;
  if (g_movie) {
    const host::MoviePlayer::Mode mode = g_movie->GetMode();
    if (mode != host::MoviePlayer::Mode::Playing) {
      DebugPrint("%d\n", static_cast<int>(mode));
      g_skip = 1;
    }
  }
  if (g_skip == 0 && g_position < g_length) {
    WakeAfter(RoomIntro::kPollTicks);
    // Back from 1 to 0, so that the next wake enters state 1 again and keeps polling.
    SetState(GetState() - 1);
    if (g_movie) g_movie->Centre();
  } else if (Game* g = GetCasinoGame()) {
    g->RequestRoom(kRoomFirstChoice);
  }
}
