#pragma once
// Whether something drawn over a part of the screen hides it from the player:
// the part is drawn with the cover shown and again with it hidden, and any
// pixel that differs is one the cover took away.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics/qorRect.h"
#include "casino/CasinoRoom.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/room/CasinoMenuBarButton.h"
#include "framework/qorText.h"
#include "platform/graphics/VWindow.h"

namespace room_test {

/// Where a text's letters are drawn: its lines' width and height placed in its
/// box as the text is justified (centred both ways on the plaques).
inline qorRECT InkBox(qorText* text) {
  const qorRECT r = text->GetRect();
  const int32_t w = text->GetTextWidth(), h = text->GetTextHeight();
  const int32_t left = r.left + (r.right - r.left - w) / 2, top = r.top + (r.bottom - r.top - h) / 2;
  return qorRECT{left, top, left + w, top + h};
}

/// The pixels of the box in the frame, everything drawn anew.
inline std::vector<uint32_t> DrawnBox(VWindow* window, const qorRECT& box) {
  window->InvalidateAll();
  window->FlushDirty();
  PixelBuffer* frame = window->GetFrameBuffer();
  std::vector<uint32_t> pixels;
  for (int32_t y = box.top; y < box.bottom; ++y)
    for (int32_t x = box.left; x < box.right; ++x) pixels.push_back(frame->GetPixel(x, y) & 0xffffff);
  return pixels;
}

/// How many pixels of the box the cover hides: `hide` takes it away, `show`
/// puts it back.
inline int32_t PixelsCovered(VWindow* window, const qorRECT& box, const std::function<void()>& hide,
                             const std::function<void()>& show) {
  const std::vector<uint32_t> covered = DrawnBox(window, box);
  hide();
  const std::vector<uint32_t> bare = DrawnBox(window, box);
  show();
  int32_t differ = 0;
  for (size_t i = 0; i < covered.size(); ++i) differ += covered[i] != bare[i];
  return differ;
}

/// How many pixels of the box the room's menu bar and its tab hide.
inline int32_t PixelsUnderMenuBar(VWindow* window, CasinoRoom* room, const qorRECT& box) {
  return PixelsCovered(
      window, box,
      [&] {
        room->GetMenuBar()->Hide();
        room->GetMenuTab()->Hide();
      },
      [&] {
        room->GetMenuBar()->Show();
        room->GetMenuBar()->Refresh();
        room->GetMenuTab()->Show();
      });
}

/// How many pixels of the box the tutorial panel hides.
inline int32_t PixelsUnderTutorial(VWindow* window, TutorialDialog* tutorial, const qorRECT& box) {
  return PixelsCovered(window, box, [&] { tutorial->Hide(); }, [&] { tutorial->Show(); });
}

}  // namespace room_test
