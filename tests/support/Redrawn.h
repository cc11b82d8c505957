#pragma once
// The whole screen drawn anew, for tests that compare two ways of drawing the
// same things pixel for pixel; and a pot's chips drawn as views of their own,
// as the pile that keeps them must draw them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/qorPlane.h"
#include "framework/qorView.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/runtime/Window.h"

namespace test_redraw {

/// The frame's rows of pixels after the whole screen is drawn again; over a
/// frame painted `stale` (a drawing colour) first when given, so that whatever
/// the drawing leaves out shows.
inline std::vector<uint32_t> Redrawn(uint32_t stale = 0) {
  Window* window = qorPlane::GetWindow();
  PixelBuffer* frame = window->GetFrameBuffer();
  if (stale != 0) frame->FillRect(0, 0, frame->GetWidth() - 1, frame->GetHeight() - 1, stale, kBlendAlpha);
  window->InvalidateAll();
  window->FlushDirty();
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < frame->GetHeight(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(frame->GetRow(y));
    pixels.insert(pixels.end(), row, row + frame->GetWidth());
  }
  return pixels;
}

/// The chips of `pile` (a pot's pile: ChipCount, ChipCel, ChipRect) as views
/// of picture `picture` on its plane at priority 2, in the order they went in,
/// each where the pile has it; the pile hidden.
template <class Pile>
std::vector<std::unique_ptr<qorView>> ChipsOneByOne(Pile& pile, int32_t picture) {
  std::vector<std::unique_ptr<qorView>> chips;
  for (int32_t i = 0; i < pile.ChipCount(); ++i) {
    auto& chip = chips.emplace_back(std::make_unique<qorView>());
    chip->SetPlane(pile.GetPlane());
    chip->SetView(picture);
    chip->Init();
    chip->SetPriority(2);
    chip->SetCel(pile.ChipCel(i));
    chip->SetPosition(pile.ChipRect(i).left - chip->GetCelOffsetX(), pile.ChipRect(i).top - chip->GetCelOffsetY());
    EXPECT_EQ(chip->GetCelRect(), pile.ChipRect(i)) << i;
    chip->Show();
  }
  pile.Hide();
  return chips;
}

}  // namespace test_redraw
