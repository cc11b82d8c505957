// The SDL back end's message queue around the system message box, on SDL's
// dummy video driver (no display needed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/host/sdl/SdlHost.h"

namespace host {
namespace {

TEST(SdlHost, MessageBoxDropsPressesButKeepsNoticesAndReleases) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlHost h;
  std::string error;
  if (!h.Init(error)) GTEST_SKIP() << error;
  // Queued before the box: a sound notice, a key press and its release, a click.
  h.PostMessage(WM_SOUND_NOTIFY, 0xA000, 7);
  h.PostMessage(WM_KEYDOWN, VK_SHIFT, 1);
  h.PostMessage(WM_KEYUP, VK_SHIFT, 1);
  h.PostMessage(WM_LBUTTONDOWN, 1, MakeLParam(5, 5));
  h.PostMessage(WM_PAINT, 0, 0);
  h.MessageBox("text", "caption", MB_OK);
  std::vector<uint32_t> left;
  Message m;
  while (h.PeekMessage(m)) left.push_back(m.message);
  // The notice still refills the music and the paint still paints; presses
  // belonged to the box, but the release keeps the key state true.
  EXPECT_EQ(left, (std::vector<uint32_t>{WM_SOUND_NOTIFY, WM_KEYUP, WM_PAINT}));
  EXPECT_EQ(h.GetKeyState(VK_SHIFT), 0);
}

}  // namespace
}  // namespace host
