#pragma once
// Shared by the keno room's files: making a feature on the room's plane and
// the few casino values the board, the ticket view and the dialogs read.

#include <cstdint>
#include <memory>

#include "casino/room/RoomHelpers.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

class Game;
class ResourceManager;

namespace keno {

/// The application's resources (null without an application).
ResourceManager* Resources();

/// Puts a new feature on `plane` (the room's when null) at `priority`,
/// initialised and hidden.
template <class T>
T* Place(T* feature, int32_t view, int32_t x, int32_t y, int32_t priority, qorPlane* plane = nullptr) {
  if (!plane) plane = casinoroom::TablePlane();
  if (plane) feature->SetPlane(plane);
  if (view) feature->SetView(view);
  feature->Init();
  feature->SetPosition(x, y);
  feature->SetPriority(priority);
  feature->Hide();
  return feature;
}

template <class T>
T* MakeView(std::unique_ptr<T>& slot, int32_t view, int32_t x, int32_t y, int32_t priority, qorPlane* plane = nullptr) {
  if (!slot) slot = std::make_unique<T>();
  return Place(slot.get(), view, x, y, priority, plane);
}

/// A text in a box: font, justification, empty and hidden.
void InitBoxText(qorText* text, qorPlane* plane, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h,
                 int32_t priority, int32_t justify, const char* string = "");

/// The text with one number put into `format`.
void FormatText(qorText* text, const char* format, int32_t value);

inline constexpr int32_t kJustifyTopLeft = qorText::kJustifyLeft | qorText::kJustifyTop;

/// A person's name in its box: in `font` when it fits on one line, else in a
/// narrower face, and shortened from its end if even that is too wide
/// (a long name would wrap onto a second line the box cuts off).
void SetNameText(qorText* text, int32_t font, const char* name);

/// The casino's current keno game number (the next to be drawn), 1 when
/// there is no casino.
int32_t CurrentGame();

inline Game* TheCasino() { return casinoroom::TheGame(); }

/// The tickets dialog's two drop lists: the interval (menu 400) and "Mark:"
/// (menu 405, whose item 406 + k is ticket kind k).
inline constexpr int32_t kIntervalMenu = 400, kInterval2 = 401, kInterval5 = 402, kInterval10 = 403,
                         kQuickPlayItem = 404;
inline constexpr int32_t kMarkMenu = 405, kMarkNone = 406;

}  // namespace keno
