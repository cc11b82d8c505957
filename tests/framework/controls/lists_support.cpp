// The lists world: the shared headless world plus a font and real input.
#include <fstream>
#include <vector>

#include "ListsTestSupport.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"

namespace liststest {

namespace {
// Writes the low byte first and keeps only the lowest 16 bits of the value.
void Put16(std::vector<uint8_t>& out, int32_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xff));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}
}  // namespace

void ListsTest::SetUp() {
  // The base setup runs first, since MakeFont writes its file below programFolder_.
  world::WorldTest::SetUp();
  MakeFont(kFont, kFontPicture);
}

void ListsTest::MakeFont(int32_t id, int32_t picture) {
  // Glyph numbers are character codes, so 128 of them cover ASCII. The glyphs stand side by side
  // in one picture: code c starts at c * kGlyphWidth.
  constexpr int32_t kGlyphs = 128, kGlyphHeight = 6;
  MakeBox(picture, kGlyphs * kGlyphWidth, kGlyphHeight, 0x204080);
  std::vector<uint8_t> font;
  Put16(font, picture);
  Put16(font, 0);  // extra width
  Put16(font, 0);  // extra height
  Put16(font, 0);  // spacing
  Put16(font, kLineHeight);
  Put16(font, kGlyphs);
  for (int32_t c = 0; c < kGlyphs; ++c) {
    Put16(font, 0);                                  // top
    Put16(font, c * kGlyphWidth);                    // left
    // Bottom and right are the last pixels inside the glyph, hence the - 1: a height of 6 gives 5.
    Put16(font, kGlyphHeight - 1);                   // bottom
    Put16(font, c * kGlyphWidth + kGlyphWidth - 1);  // right
  }
  // Binary mode matters because a byte of value 10 may occur in the numbers and must not be
  // changed as a line end. The stream closes on return, so the file is then complete.
  std::ofstream out(programFolder_ + "/data/" + std::to_string(id) + ".FNT", std::ios::binary);
  out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
}

void ListsTest::MakeCels(int32_t id, int32_t cels, int32_t width, int32_t height, uint32_t colour) {
  std::vector<LoopCel> loop;
  for (int32_t i = 0; i < cels; ++i) loop.push_back({width, height, 0, 0, colour});
  MakeLoops(id, {loop});
}

// Runs frames until the queue is empty, but at most limit of them; it gives no sign when messages
// are left over.
void ListsTest::Pump(int32_t limit) {
  for (int32_t i = 0; i < limit && !Host().Queue().Empty(); ++i) Frame();
}

void ListsTest::PostMouse(uint32_t message, uintptr_t buttons, int32_t x, int32_t y) {
  // Post and pump go together so that a test can check the result right after the call.
  Host().PostMessage(message, buttons, host::MakeLParam(x, y));
  Pump();
}

// Sends no button flags even in the middle of a drag; the thumb drag test relies on the earlier
// press alone.
void ListsTest::MoveTo(int32_t x, int32_t y) { PostMouse(host::WM_MOUSEMOVE, 0, x, y); }
void ListsTest::LeftDown(int32_t x, int32_t y) { PostMouse(host::WM_LBUTTONDOWN, 1, x, y); }
void ListsTest::LeftUp(int32_t x, int32_t y) { PostMouse(host::WM_LBUTTONUP, 0, x, y); }
void ListsTest::RightDown(int32_t x, int32_t y) { PostMouse(host::WM_RBUTTONDOWN, 2, x, y); }
void ListsTest::RightUp(int32_t x, int32_t y) { PostMouse(host::WM_RBUTTONUP, 0, x, y); }

void ListsTest::PressKey(const std::string& name) {
  // A failed ASSERT leaves only this helper, before the pump; the calling test runs on.
  ASSERT_TRUE(host::PostKeyCombination(name, Host().Queue())) << name;
  Pump();
}

void ListsTest::TypeText(const std::string& text) {
  host::PostTypedText(text, Host().Queue());
  Pump();
}

world::RecordingFeature* ListsTest::AddRecorder(qorPlane* plane, std::vector<std::string>* log,
                                                 const std::string& name, int32_t claim) {
  auto* recorder = new world::RecordingFeature(log, name, claim);
  if (plane) recorder->SetPlane(plane);
  // Without a plane the recorder covers the full 640 x 480.
  recorder->SetSize(plane ? plane->GetWidth() : 640, plane ? plane->GetHeight() : 480);
  recorder->Init();
  recorder->Show();
  return recorder;
}

qorPlane* ListsTest::MakePlane(int32_t x, int32_t y, int32_t width, int32_t height, int32_t modal) {
  auto* plane = new qorPlane(modal);
  plane->MoveTo(x, y);
  plane->SetSize(width, height);
  plane->SetDragHeight(-1);
  plane->Show();
  return plane;
}

}  // namespace liststest
