#pragma once
// The platform-independent part of the main window: the viewport, the 640x480
// frame buffer, the palette, the title and the dirty-rectangle list.
//
// Whatever changes on screen reports its rectangle (AddDirtyRect). Once per frame
// FlushDirty draws every queued rectangle anew into the frame buffer, through the
// frame renderer the game installs, and then copies the union of them to the
// screen in one Blit, which the operating-system window implements.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/qorRect.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/system/Object.h"

/// Draws parts of the frame from the current room's planes; the game object
/// installs itself on the window (VWindow::SetFrameRenderer).
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  /// Draws `rect` (frame coordinates) of every plane of the room into the frame.
  virtual void RenderRect(const qorRECT& rect) = 0;
  /// The first frame after a room was built is on screen: the wait cursor of
  /// the room switch may go.
  virtual void EndBusy() {}
};

/// Set by the room builder when a new room is built; the first frame update after
/// it clears it and ends the busy state.
void SetRoomBuilt(int32_t built);
int32_t IsRoomBuilt();

/// Clips a destination rectangle `d` and a source rectangle `s` of the same size
/// together: each to its bounds, the other following by the same edge changes.
/// Rectangles of different sizes, or nothing left, empty both.
void ClipBlitRects(qorRECT& d, const qorRECT& destBounds, qorRECT& s, const qorRECT& sourceBounds);

class VWindow : public Object {
 public:
  /// The dirty list never holds more; more changes in one frame collapse to one
  /// redraw of the whole viewport.
  static constexpr int32_t kMaxDirtyRects = 10;

  VWindow();
  ~VWindow() override;
  VWindow(const VWindow&) = delete;
  VWindow& operator=(const VWindow&) = delete;

  /// Loads the main palette.
  virtual void Create();
  /// Dirty rectangles are collected from now on.
  virtual void Show();
  /// Dirty rectangles are dropped from now on.
  virtual void Hide();
  /// Paints the viewport black on screen (the OS window does).
  virtual void Clear();
  /// Copies `rect` (frame coordinates) of the frame to the screen (the OS window
  /// does).
  virtual void Blit(const qorRECT& rect);
  /// Keeps a copy of the title.
  virtual void SetTitle(const char* text);

  int32_t GetViewportWidth() const { return viewport_.Width(); }
  int32_t GetViewportHeight() const { return viewport_.Height(); }
  /// Makes the viewport width x height (from its top-left corner) with a new
  /// frame buffer of that size, and queues a redraw of all of it.
  void SetViewportSize(int32_t width, int32_t height);

  /// Queues `r` (frame coordinates) for redrawing: merged with the entries it
  /// overlaps, the whole viewport once more than kMaxDirtyRects are queued.
  /// Nothing while inactive. The part outside the frame is dropped.
  void AddDirtyRect(const qorRECT& r);
  void InvalidateAll();
  /// Drops every queued rectangle and the pending area.
  void ClearDirty();
  /// Draws `r` of the current room into the frame (through the renderer).
  void RenderRect(const qorRECT& r);
  /// Draws the queued rectangles in order, then blits `r`.
  void UpdateRect(const qorRECT& r);
  /// Draws and blits what was queued since the last flush.
  void FlushDirty();
  /// Draws the queued rectangles and blits the whole frame again.
  void RedrawAll();

  int32_t IsActive() const { return active_; }

  // --- what the window and the window procedure keep up to date -------------
  const qorRECT& GetClientRect() const { return clientRect_; }
  void SetClientRect(const qorRECT& r) { clientRect_ = r; }
  /// The area of the client area that shows the frame.
  const qorRECT& GetViewport() const { return viewport_; }
  void SetViewport(const qorRECT& r) { viewport_ = r; }
  int32_t GetClientOriginX() const { return clientOriginX_; }
  int32_t GetClientOriginY() const { return clientOriginY_; }
  void SetClientOrigin(int32_t x, int32_t y) {
    clientOriginX_ = x;
    clientOriginY_ = y;
  }

  PixelBuffer* GetFrameBuffer() const { return frameBuffer_.get(); }
  Palette* GetPalette() const { return palette_.get(); }
  const char* GetTitle() const { return title_.c_str(); }

  /// The renderer RenderRect draws through; null (none) draws nothing.
  void SetFrameRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
  FrameRenderer* GetFrameRenderer() const { return renderer_; }

  // --- the queue, as it stands ------------------------------------------------
  int32_t GetDirtyCount() const { return dirtyCount_; }
  const qorRECT& GetDirtyRect(int32_t index) const { return dirty_[index]; }
  /// The union of everything queued since the last flush; empty when (0, 0, 0, 0).
  const qorRECT& GetPendingArea() const { return pending_; }

 private:
  void RemoveDirty(int32_t index);
  /// Merges overlapping entries until no two overlap.
  void MergeDirty();

  qorRECT clientRect_;
  qorRECT viewport_;
  int32_t clientOriginX_ = 0;
  int32_t clientOriginY_ = 0;
  std::unique_ptr<PixelBuffer> frameBuffer_;
  std::unique_ptr<Palette> palette_;
  /// The queue lives in place: one more slot than the limit, for the entry that
  /// makes it overflow.
  qorRECT dirty_[kMaxDirtyRects + 1];
  int32_t dirtyCount_ = 0;
  qorRECT pending_;
  int32_t active_ = 0;
  std::string title_;
  FrameRenderer* renderer_ = nullptr;
};
