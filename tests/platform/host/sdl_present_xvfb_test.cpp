// The SDL back end in a real window on a virtual X server: the picture drawn
// into the window's own surface (no OpenGL loaded) looks as the picture drawn
// through OpenGL does, scaled with linear filtering, before and after a small
// change is presented. Skipped where Xvfb or ffmpeg (for reading the
// screen back) is missing.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/sdl/SdlHost.h"
#include "platform/host/WinMessages.h"

namespace host {
namespace {

// The window is three times the picture (1920 x 1440) at (40, 80).
constexpr int kScreenW = 2000, kScreenH = 1600;
constexpr int kLeft = 40, kTop = 80, kScale = 3;

bool OnPath(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// An X server of its own, on the first free display.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it accepts clients.
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    while (poll(&p, 1, 30000) > 0) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

/// The screen as it is shown: 32-bit pixels {blue, green, red, x}.
std::vector<uint32_t> Grab(const std::string& display) {
  const std::string command = "ffmpeg -loglevel error -f x11grab -draw_mouse 0 -video_size " + std::to_string(kScreenW) + "x" +
                              std::to_string(kScreenH) + " -i " + display +
                              " -frames:v 1 -f rawvideo -pix_fmt bgr0 - 2>/dev/null";
  std::vector<uint32_t> out(static_cast<size_t>(kScreenW) * kScreenH);
  FILE* f = popen(command.c_str(), "r");
  if (!f) return {};
  const size_t got = fread(out.data(), 4, out.size(), f);
  pclose(f);
  if (got != out.size()) return {};
  for (uint32_t& p : out) p &= 0xFFFFFF;
  return out;
}

/// A picture with smooth gradients, hard edges and single-pixel detail.
std::vector<uint32_t> TestPicture() {
  std::vector<uint32_t> px(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      uint32_t c = static_cast<uint32_t>(x * 255 / 639) << 16 | static_cast<uint32_t>(y * 255 / 479) << 8 | 0x40;
      if ((x / 40 + y / 40) % 2 == 0 && x < 320) c = 0xF0F0F0;
      if (x % 97 == 0 || y % 89 == 0) c = 0x000000;
      px[static_cast<size_t>(y) * 640 + x] = c;
    }
  return px;
}

FrameView ViewOf(const std::vector<uint32_t>& px) {
  return FrameView{reinterpret_cast<const uint8_t*>(px.data()), 640, 480, 640 * 4, false};
}

/// Pumps the host's messages (each present happens there) until the screen
/// shows `pixel` at (x, y) (any but black for 1) or 30 s have passed; the last grab.
std::vector<uint32_t> WaitFor(SdlHost& host, const std::string& display, int x, int y, uint32_t pixel) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::vector<uint32_t> shot;
  do {
    Message m;
    while (host.PeekMessage(m)) {
    }
    shot = Grab(display);
    const uint32_t at = shot.empty() ? 0 : shot[static_cast<size_t>(y) * kScreenW + x];
    if (!shot.empty() && (pixel == 1 ? at != 0 : at == pixel)) break;
  } while (std::chrono::steady_clock::now() < deadline);
  return shot;
}

bool MapsOpenGl() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("libLLVM") != std::string::npos || line.find("_dri.so") != std::string::npos ||
        line.find("libGLX_mesa") != std::string::npos)
      return true;
  }
  return false;
}

struct Shots {
  std::vector<uint32_t> first, changed;
  intptr_t clickAt = -1;  // the lParam of a click at window point (901, 602)
  SdlHost::Presenter presenter = SdlHost::Presenter::kNone;
};

/// The picture in a window three times its size, then a small square changed.
Shots Show(const std::string& display, const char* presenter) {
  Shots shots;
  setenv("TAVLO_PRESENT", presenter, 1);
  SdlHost host;
  std::string error;
  if (!host.Init(error)) return shots;
  if (!host.OpenWindow("present test", false, false)) return shots;
  shots.presenter = host.GetPresenter();
  std::vector<uint32_t> picture = TestPicture();
  host.Blit(ViewOf(picture), HostRect{0, 0, 640, 480});
  shots.first = WaitFor(host, display, kLeft + 320 * kScale, kTop + 240 * kScale, 1);
  for (int y = 200; y < 260; ++y)
    for (int x = 300; x < 340; ++x) picture[static_cast<size_t>(y) * 640 + x] = 0xC02080;
  host.Blit(ViewOf(picture), HostRect{0, 0, 640, 480});
  shots.changed = WaitFor(host, display, kLeft + 320 * kScale, kTop + 230 * kScale, 0xC02080);
  // The mouse reaches the game in picture coordinates whichever way it is drawn.
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  for (Uint32 id = 1; id < 64 && click.button.windowID == 0; ++id) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    if (w && std::string(SDL_GetWindowTitle(w)) == "present test") click.button.windowID = id;
  }
  click.button.button = SDL_BUTTON_LEFT;
  click.button.state = SDL_PRESSED;
  click.button.x = 901;
  click.button.y = 602;
  SDL_PushEvent(&click);
  Message m;
  while (host.PeekMessage(m)) {
    if (m.message == WM_LBUTTONDOWN) shots.clickAt = m.lParam;
  }
  return shots;
}

/// Share of pixels whose channels differ by more than `tolerance`.
double Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance) {
  if (a.size() != b.size() || a.empty()) return 1.0;
  size_t off = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int d = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
      if (d > tolerance || d < -tolerance) {
        ++off;
        break;
      }
    }
  }
  return static_cast<double>(off) / static_cast<double>(a.size());
}

TEST(SdlPresentXvfb, TheWindowSurfaceShowsWhatOpenGlShows) {
  if (!OnPath("Xvfb") || !OnPath("ffmpeg")) GTEST_SKIP() << "needs Xvfb and ffmpeg";
  Xvfb server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);

  const Shots surface = Show(server.Display(), "surface");
  ASSERT_EQ(surface.presenter, SdlHost::Presenter::kSurface);
  EXPECT_FALSE(MapsOpenGl()) << "drawing to the window surface loads no OpenGL";
  const Shots texture = Show(server.Display(), "texture");
  if (texture.presenter != SdlHost::Presenter::kTexture) GTEST_SKIP() << "no OpenGL on this display";
  unsetenv("TAVLO_PRESENT");

  ASSERT_FALSE(surface.first.empty());
  ASSERT_FALSE(texture.first.empty());
  // A sharp edge scaled linearly: a pixel inside the checker's light square is
  // its colour, the last line of the window the picture's bottom row.
  EXPECT_EQ(surface.first[static_cast<size_t>(kTop + 20 * kScale) * kScreenW + kLeft + 20 * kScale], 0xF0F0F0u);
  EXPECT_NE(surface.first[static_cast<size_t>(kTop + 480 * kScale - 1) * kScreenW + kLeft + 700], 0u);
  for (const auto& [name, a, b] : {std::tuple{"first picture", &surface.first, &texture.first},
                                   std::tuple{"after the change", &surface.changed, &texture.changed}}) {
    EXPECT_LT(Differing(*a, *b, 6), 0.005) << name;
    EXPECT_LT(Differing(*a, *b, 40), 0.0005) << name;
  }
  EXPECT_GT(Differing(surface.first, surface.changed, 6), 0.001) << "the change was shown";
  EXPECT_EQ(surface.clickAt, MakeLParam(300, 200));
  EXPECT_EQ(texture.clickAt, MakeLParam(300, 200));
}

}  // namespace
}  // namespace host
