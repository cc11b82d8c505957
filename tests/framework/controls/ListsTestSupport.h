#pragma once
// The world of the list, menu, slider and edit-box tests: the framework's
// headless world (host, application, game and rooms) plus a small font, plain
// pictures, and input that goes through the host's message queue and the real
// window procedure, one message a frame as the application's idle takes them.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/World.h"

namespace liststest {

class ListsTest : public world::WorldTest {
 protected:
  /// FONT of the tests: every character code 0 to 127 has a glyph 4 pixels wide
  /// and 6 high, lines 10 apart, no spacing.
  static constexpr int32_t kFont = 90;
  static constexpr int32_t kFontPicture = 91;
  static constexpr int32_t kGlyphWidth = 4;
  static constexpr int32_t kLineHeight = 10;

  void SetUp() override;

  /// FONT `id` drawn from picture `picture`, as described for kFont.
  void MakeFont(int32_t id, int32_t picture);
  /// A one-cel picture of `width` x `height` in `colour`.
  void MakeBox(int32_t id, int32_t width, int32_t height, uint32_t colour = 0x808080) {
    MakeLoops(id, {{{width, height, 0, 0, colour}}});
  }
  /// A picture with `cels` cels, all `width` x `height`.
  void MakeCels(int32_t id, int32_t cels, int32_t width, int32_t height, uint32_t colour = 0x808080);

  /// Runs frames until the host's queue is empty (at most `limit`).
  void Pump(int32_t limit = 1000);
  /// Mouse messages at screen point (x, y), dispatched at once.
  void MoveTo(int32_t x, int32_t y);
  void LeftDown(int32_t x, int32_t y);
  void LeftUp(int32_t x, int32_t y);
  void RightDown(int32_t x, int32_t y);
  void RightUp(int32_t x, int32_t y);
  void Click(int32_t x, int32_t y) {
    LeftDown(x, y);
    LeftUp(x, y);
  }
  /// A key by name ("left", "home", "enter", "a", "shift+5"), pressed and released.
  void PressKey(const std::string& name);
  /// Types the characters as a user would on a US keyboard.
  void TypeText(const std::string& text);

  /// A shown member of `plane` (the base plane when null) covering it at
  /// priority 0 that logs the events it is offered and claims them when told to.
  world::RecordingFeature* AddRecorder(qorPlane* plane, std::vector<std::string>* log, const std::string& name,
                                        int32_t claim = 0);
  /// A shown plane at (x, y) of the given size, not draggable.
  qorPlane* MakePlane(int32_t x, int32_t y, int32_t width, int32_t height, int32_t modal = 0);

 private:
  void PostMouse(uint32_t message, uintptr_t buttons, int32_t x, int32_t y);
};

}  // namespace liststest
