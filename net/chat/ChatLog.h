#pragma once
// The chat window of a networked table: a translucent panel of a title frame,
// up to 25 rows of lines, an input strip, a drag strip over the frame and a
// 4-pixel sizing strip along the bottom. Enter starts a line (typed into the
// input strip, or into the player's own balloon while the window is hidden);
// a second Enter sends it to the table and adds it to the window. Lines from
// the other players, canned phrases and the session's version and ping replies
// are added as "name: text". Where the window sits and how many rows it shows
// in each room, and whether it is shown, are kept in the chat settings.
//
// The window and its parts are features of the room's plane and go with it;
// the session keeps a pointer to the window, which the window clears when it
// goes.

#include <cstdint>
#include <string>

#include "casino/records/ChatSettings.h"
#include "framework/controls/qorButton.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "net/chat/ChatArt.h"

class ChatLog;
class qorProp;
class qorSound;

/// One row: the row picture and its text.
class ChatLine : public qorView {
 public:
  ChatLine();
  ~ChatLine() override;
  void Init() override;
  void ShowLine();
  void HideLine();
  void PlaceAt(int32_t x, int32_t y);
  qorText* Text() const { return text_; }

 private:
  qorText* text_ = nullptr;
};

/// The typed line, with a caret that blinks while a line is typed.
class ChatEditText : public qorText {
 public:
  ~ChatEditText() override;
  void Init() override;
  void SetText(const char* text) override;
  void Hide() override;
  /// The caret back at the end of the text, shown; the blink starts again.
  void PlaceCaret();
  void StartCaret();
  void StopCaret();

 private:
  qorProp* caretHolder_ = nullptr;
};

/// The strip over the frame that drags the window.
class ChatDragBar : public qorText {
 public:
  explicit ChatDragBar(ChatLog* log) : log_(log) {}
  int32_t HandleEvent(qorEvent* event) override;
  bool IsDragging() const { return dragging_; }

 private:
  ChatLog* log_;
  bool dragging_ = false;
  int16_t grabX_ = 0, grabY_ = 0;
};

/// The strip along the bottom that adds or removes rows.
class ChatSizeLine : public qorText {
 public:
  explicit ChatSizeLine(ChatLog* log) : log_(log) {}
  int32_t HandleEvent(qorEvent* event) override;
  bool IsSizing() const { return sizing_; }

 private:
  bool sizing_ = false;
  ChatLog* log_;
  int32_t grab_ = 0;
};

class ChatLog : public qorButton {
 public:
  static constexpr int32_t kRows = 25;
  static constexpr int32_t kPriority = 998;
  static constexpr char kHotkey = 13;
  static constexpr const char* kPrefix = "Chat: ";
  static constexpr int32_t kPrefixLength = 6;
  /// Text inset of the rows and the input strip.
  static constexpr int32_t kInset = 10;
  static constexpr int32_t kSizeStrip = 4;
  static constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;
  static constexpr int32_t kFarCoordinate = 30000;

  ChatLog();
  ~ChatLog() override;
  void Init() override;
  void InitWithLabel(int32_t width, int32_t height) override;

  int32_t HandleEvent(qorEvent* event) override;
  void Hide() override;
  void Show() override;
  void Activate() override;

  void MoveTo(int32_t x, int32_t y);
  void SetLineCount(int32_t n);
  /// `player` 0..7, or -1 (or any number outside the table) for a line
  /// without a name.
  void AddLine(int32_t player, const char* text);
  /// Shows a canned phrase of `player` and, for another player, plays it.
  void PlayCannedPhrase(int32_t player, int32_t soundId);

  ChatSettings& Settings() { return settings_; }
  void SaveSettings();
  bool IsTyping() const { return typing_; }
  int32_t LineCount() const { return lineCount_; }
  /// Row 0..24 (the last lineCount rows are shown).
  ChatLine* Row(int32_t i) const { return i >= 0 && i < kRows ? rows_[i] : nullptr; }
  const char* RowText(int32_t i) const;
  ChatEditText* EditLine() const { return edit_; }
  qorView* Frame() const { return frame_; }
  qorView* Bottom() const { return bottom_; }
  /// The per-player sound objects (null outside 0..7).
  qorSound* PlayerSound(int32_t player) const;
  /// The sound objects exist (from a window's making to its going).
  static bool HasPlayerSounds();

 private:
  /// The window hidden, a session and its own balloon: the line goes there.
  bool BalloonMode() const;
  /// The frame, the rows, the input strip and the two strips, once.
  void MakeParts();
  int32_t FirstRowHeight() const;

  ChatSettings settings_;
  bool typing_ = false;
  int32_t lineCount_ = 0;
  qorView* frame_ = nullptr;
  ChatLine* rows_[kRows] = {};
  ChatEditText* edit_ = nullptr;
  qorView* bottom_ = nullptr;
  ChatDragBar* dragBar_ = nullptr;
  ChatSizeLine* sizeLine_ = nullptr;
  bool typingInBalloon_ = false;
  int16_t editX_ = 0, editY_ = 0, editW_ = 0, editH_ = 0;
  qorSound* sounds_[8] = {};
};
