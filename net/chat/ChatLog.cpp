/*
 * Keeps the chat window, the line being typed and the way a line takes to the screen. All rows
 * exist from the start, but only the lowest lineCount_ of them are placed and shown. HandleEvent()
 * collects keys in edit_, while Activate() opens and closes the typed line, in the window's strip
 * or, with the window hidden, in the player's own balloon. Typed lines and received ones meet in
 * AddLine(), which fills a row and passes the text to the speaker's balloon. MoveTo() lays the
 * window out and saves its place for the current room; the drag bar and the size line both end
 * there.
 */
#include "net/chat/ChatLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/Game.h"
#include "framework/controls/ControlResources.h"
#include "framework/controls/qorPart.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "net/VELK.h"
#include "net/chat/ChatBalloon.h"
#include "net/chat/ChatText.h"
#include "net/proto/Frame.h"

namespace {

constexpr int32_t kPartPriority = 998;
constexpr int32_t kTextPriority = 999;
constexpr int32_t kStripPriority = 2;
constexpr int32_t kCaretPriority = 1001;
constexpr int32_t kLeftAndMiddle = qorText::kJustifyLeft | qorText::kJustifyMiddle;
constexpr int32_t kCentredBothWays = qorText::kJustifyCentre | qorText::kJustifyMiddle;
constexpr int32_t kPlayers = VELK::kPlayers;

// The number of chat logs alive; HasPlayerSounds() answers from it without needing a log at hand.
int g_logs = 0;

// Makes a part, stores it in the owner's pointer and sets its plane. The caller still has to call
// Init(), and the plane must come first because an Init() such as ChatLine's passes it on to parts
// of its own.
template <class T>
T* MakePart(T** link, qorPlane* plane) {
  auto* part = new qorPart<T>(link);
  part->SetPlane(plane);
  *link = part;
  return part;
}

// The same for parts whose constructor takes arguments; the drag bar and the size line are given
// their log this way.
template <class T, class... Args>
T* MakePartOf(T** link, qorPlane* plane, Args&&... args) {
  auto* part = new qorPart<T>(link, std::forward<Args>(args)...);
  part->SetPlane(plane);
  *link = part;
  return part;
}

// An index for the per-room settings, or -1 when the room has no entry there. Without a game it is
// room 0.
int32_t CurrentRoomIndex() {
  qorGame* game = GetGame();
  const int32_t room = game ? game->GetCurrentRoom() : 0;
  return room >= 0 && room < kChatRooms ? room : -1;
}

}  // namespace

// ---- a row ----------------------------------------------------------------------

ChatLine::ChatLine() { SetView(kChatRowPicture); }

ChatLine::~ChatLine() { qorDeletePart(text_); }

void ChatLine::Init() {
  qorView::Init();
  SetOpacity(kChatOpacity);
  SetPriority(kPartPriority);
  if (!text_) {
    MakePart(&text_, plane_);
    text_->Init();
    text_->SetFont(qorText::kDefaultFont);
    text_->SetJustify(kLeftAndMiddle);
    text_->SetPriority(kTextPriority);
  }
  // A row starts hidden; ChatLog::Show() brings out those within the line count.
  HideLine();
}

void ChatLine::ShowLine() {
  Show();
  if (text_) text_->Show();
}

void ChatLine::HideLine() {
  Hide();
  if (text_) text_->Hide();
}

void ChatLine::PlaceAt(int32_t x, int32_t y) {
  SetPosition(x, y);
  if (!text_) return;
  // The inset is taken off twice, once for each side, so the text stays centred within the row's
  // picture.
  text_->SetWidth(GetWidth() - 2 * ChatLog::kInset);
  text_->SetHeight(GetHeight());
  text_->SetPosition(x + ChatLog::kInset, y);
}

// ---- the typed line ------------------------------------------------------------------

ChatEditText::~ChatEditText() { qorDeletePart(caretHolder_); }

void ChatEditText::Init() {
  qorText::Init();
  if (!caretHolder_) {
    MakePart(&caretHolder_, plane_);
    caretHolder_->SetView(kCaretHolderPicture);
    caretHolder_->Init();
    caretHolder_->SetPriority(kCaretPriority);
    caretHolder_->Hide();
  }
}

// Keys are added and removed at the end of the line only, so the caret belongs after the last
// character whenever the text changes.
void ChatEditText::SetText(const char* text) {
  qorText::SetText(text);
  PlaceCaret();
}

void ChatEditText::Hide() {
  StopCaret();
  qorText::Hide();
}

void ChatEditText::PlaceCaret() {
  SetCaretIndex(static_cast<int32_t>(text_.size()));
  qorScript* script = caretHolder_ ? caretHolder_->GetScript() : nullptr;
  // There is a script only between StartCaret() and StopCaret(); outside that time just the index
  // is kept up to date.
  if (!script) return;
  // Restarts the blink from its first state at once, so the caret is visible right after a key.
  script->SetNextState(0);
  script->WakeAfter(0);
  SetCaretVisible(1);
}

void ChatEditText::StartCaret() {
  EnableCaret();
  SetCaretIndex(static_cast<int32_t>(text_.size()));
  Invalidate();
  if (caretHolder_) caretHolder_->SetScript(new CaretScript(this));
}

void ChatEditText::StopCaret() {
  DisableCaret();
  Invalidate();
  // Taking the script away ends the blinking.
  if (caretHolder_) caretHolder_->SetScript(nullptr);
}

// ---- the window -------------------------------------------------------------------------

ChatLog::ChatLog() {
  ++g_logs;
  if (Game* game = GetCasinoGame()) game->LoadChatSettings(&settings_);
  // Each player has a sound object, so one player's phrase does not take over another's.
  for (qorSound*& sound : sounds_) sound = new qorSound();
}

ChatLog::~ChatLog() {
  for (qorSound*& sound : sounds_) {
    delete sound;
    sound = nullptr;
  }
  --g_logs;
  qorDeletePart(frame_);
  for (ChatLine*& row : rows_) qorDeletePart(row);
  qorDeletePart(edit_);
  qorDeletePart(bottom_);
  qorDeletePart(dragBar_);
  qorDeletePart(sizeLine_);
  // The session and the game both hold plain pointers to this log; each is told to let go before
  // the object ends.
  if (VELK* s = VELK::Current()) s->ForgetChatLog(this);
  if (qorGame* game = GetGame(); game && game->GetFocus() == this) game->SetFocus(nullptr);
}

bool ChatLog::HasPlayerSounds() { return g_logs > 0; }

qorSound* ChatLog::PlayerSound(int32_t player) const {
  return player >= 0 && player < kPlayers ? sounds_[player] : nullptr;
}

void ChatLog::Init() {
  qorButton::Init();
  MakeParts();
}

void ChatLog::InitWithLabel(int32_t width, int32_t height) {
  qorButton::InitWithLabel(width, height);
  MakeParts();
}

void ChatLog::MakeParts() {
  // Both Init() and InitWithLabel() come here, and an existing frame shows that the parts are made
  // already.
  if (frame_) return;
  qorPlane* plane = plane_;
  MakePart(&frame_, plane)->InitWithView(kChatFramePicture, 0, 0, kPartPriority);
  frame_->SetOpacity(kChatOpacity);
  for (ChatLine*& row : rows_) {
    MakePart(&row, plane)->Init();
    row->PlaceAt(0, 0);
  }
  MakePart(&edit_, plane)->Init();
  edit_->SetFont(qorText::kDefaultFont);
  edit_->SetJustify(kLeftAndMiddle);
  edit_->SetPriority(kTextPriority);
  edit_->SetText("");
  edit_->Hide();
  MakePart(&bottom_, plane)->InitWithView(kChatBottomPicture, 0, 0, kPartPriority);
  bottom_->SetOpacity(kChatOpacity);
  MakePartOf(&dragBar_, plane, this)->Init();
  dragBar_->SetText("");
  dragBar_->SetPriority(kStripPriority);
  MakePartOf(&sizeLine_, plane, this)->Init();
  sizeLine_->SetText("");
  sizeLine_->SetPriority(kStripPriority);
  SetPosition(0, 0);
}

const char* ChatLog::RowText(int32_t i) const {
  ChatLine* row = Row(i);
  return row && row->Text() ? row->Text()->GetText() : "";
}

// Falls back to the nominal 16 while the first row is missing or has no height yet.
int32_t ChatLog::FirstRowHeight() const {
  return rows_[0] && rows_[0]->GetHeight() > 0 ? rows_[0]->GetHeight() : kChatRowHeight;
}

void ChatLog::SaveSettings() {
  if (Game* game = GetCasinoGame()) game->SaveChatSettings(&settings_);
}

void ChatLog::MoveTo(int32_t x, int32_t y) {
  if (!frame_ || !bottom_) return;
  const int32_t frameW = frame_->GetWidth();
  // With a frame of 24, a bottom strip of 22 and five rows of 16, the window is 126 high.
  const int32_t h = frame_->GetHeight() + bottom_->GetHeight() + lineCount_ * FirstRowHeight();
  // A negative or far coordinate goes to 0; the two lines after it keep the right and lower edges
  // on the screen.
  if (x < 0 || x > kFarCoordinate) x = 0;
  if (y < 0 || y > kFarCoordinate) y = 0;
  x = std::min(x, kScreenWidth - frameW);
  y = std::min(y, kScreenHeight - h);
  // Place and line count are remembered for each room; in a room without an entry the window moves
  // but nothing new is stored.
  if (const int32_t room = CurrentRoomIndex(); room >= 0) {
    if (lineCount_ >= 1 && lineCount_ <= kRows) settings_.logLines[room] = static_cast<uint16_t>(lineCount_);
    settings_.logPosition[room] = {x, y};
  }
  SaveSettings();
  frame_->SetPosition(x, y);
  dragBar_->SetPosition(x, y);
  dragBar_->SetWidth(frameW);
  dragBar_->SetHeight(frame_->GetHeight() - kSizeStrip);
  y += frame_->GetHeight();
  // Starts at the first shown row: with 25 rows and a count of 5, rows 20 to 24 are stacked under
  // the frame.
  for (int32_t i = kRows - lineCount_; i < kRows; ++i) {
    rows_[i]->PlaceAt(x, y);
    y += rows_[i]->GetHeight();
  }
  bottom_->SetPosition(x, y);
  sizeLine_->SetPosition(x, y + bottom_->GetHeight() - kSizeStrip);
  sizeLine_->SetWidth(frameW);
  sizeLine_->SetHeight(kSizeStrip);
  // While a line is typed in the balloon, edit_ lies over the balloon's text box and must not be
  // pulled back into the strip.
  if (!(typing_ && typingInBalloon_)) {
    edit_->SetPosition(x + kInset, y);
    edit_->SetWidth(bottom_->GetWidth() - 2 * kInset);
    edit_->SetHeight(bottom_->GetHeight());
  }
  if (typing_ && !typingInBalloon_) edit_->PlaceCaret();
}

void ChatLog::SetLineCount(int32_t n) {
  // Callers may pass any number, as the size line does when dragged too far; at least one row
  // stays.
  lineCount_ = std::clamp(n, 1, kRows);
  MoveTo(frame_ ? frame_->GetX() : 0, frame_ ? frame_->GetY() : 0);
  // Which rows are shown depends on the count, so the matching call is repeated to bring them into
  // line.
  if (IsVisible()) Show();
  else Hide();
}

void ChatLog::Show() {
  qorButton::Show();
  if (!frame_) return;
  frame_->Show();
  for (int32_t i = 0; i < kRows; ++i) {
    if (i < kRows - lineCount_) rows_[i]->HideLine();
    else rows_[i]->ShowLine();
  }
  // The input strip shows the typed line only while one is typed.
  if (typing_ && !typingInBalloon_) edit_->Show();
  bottom_->Show();
  dragBar_->Show();
  sizeLine_->Show();
}

void ChatLog::Hide() {
  // The button itself stays shown: its Enter keeps working with the window
  // hidden.
  if (!frame_) return;
  frame_->Hide();
  for (ChatLine* row : rows_) row->HideLine();
  bottom_->Hide();
  dragBar_->Hide();
  sizeLine_->Hide();
  // Hiding the window drops a line half typed in its strip and gives up the focus; a line typed in
  // the balloon goes on.
  if (typing_ && !typingInBalloon_) {
    typing_ = false;
    edit_->SetText("");
    if (qorGame* game = GetGame(); game && game->GetFocus() == this) game->SetFocus(nullptr);
  }
  if (!typingInBalloon_) edit_->Hide();
}

// Typing goes to the balloon only when the window is hidden and the player's seat has one.
bool ChatLog::BalloonMode() const {
  VELK* s = VELK::Current();
  return frame_ && frame_->IsHidden() && s && s->GetChatBalloon(s->GetMyPlayerNumber());
}

// Works as a switch: the first call opens the typed line, the second closes it and sends what was
// typed.
void ChatLog::Activate() {
  qorGame* game = GetGame();
  VELK* s = VELK::Current();
  if (!typing_) {
    // Decided once at the start and kept, so the closing call undoes the same layout even if the
    // window was shown or hidden meanwhile.
    typingInBalloon_ = BalloonMode();
    if (game) game->SetFocus(this);
    if (typingInBalloon_) {
      ChatBalloon* own = s->GetChatBalloon(s->GetMyPlayerNumber());
      // The strip's box is put aside here and restored when the line is closed.
      editX_ = static_cast<int16_t>(edit_->GetX());
      editY_ = static_cast<int16_t>(edit_->GetY());
      editW_ = static_cast<int16_t>(edit_->GetBoxWidth());
      editH_ = static_cast<int16_t>(edit_->GetBoxHeight());
      own->ShowForTyping();
      qorText* box = own->Text();
      edit_->SetPosition(box->GetX(), box->GetY());
      edit_->SetWidth(box->GetBoxWidth());
      edit_->SetHeight(box->GetBoxHeight());
      edit_->SetJustify(kCentredBothWays);
      edit_->SetText("");
    } else {
      edit_->SetText(kPrefix);
    }
    edit_->Show();
    // Started after the text is set, since the caret takes its index from the text's length.
    edit_->StartCaret();
    typing_ = true;
    return;
  }
  if (game && game->GetFocus() == this) game->SetFocus(nullptr);
  size_t prefix = kPrefixLength;
  if (typingInBalloon_) {
    edit_->SetPosition(editX_, editY_);
    edit_->SetWidth(editW_);
    edit_->SetHeight(editH_);
    edit_->SetJustify(kLeftAndMiddle);
    if (s) {
      // Asked for again, not remembered from the opening call, because the balloon may be gone by
      // now.
      if (ChatBalloon* own = s->GetChatBalloon(s->GetMyPlayerNumber())) own->Hide();
    }
    prefix = 0;
  }
  // Copied before edit_ is cleared below.
  const std::string typed = edit_->GetText();
  std::string line = typed.size() > prefix ? typed.substr(prefix) : "";
  typingInBalloon_ = false;
  typing_ = false;
  edit_->SetText("");
  edit_->Hide();
  // Opening the line and closing it again without typing sends nothing.
  if (line.empty()) return;
  if (s) {
    if (line.size() > chat::kMaxSentLine) line.resize(chat::kMaxSentLine);
    // The extra byte is the closing NUL, without which the receiver refuses the line.
    s->SendFrame(net::kChatText, line.c_str(), static_cast<int32_t>(line.size() + 1));
    // Added here directly, as HandleSessionMessage() skips chat text that bears the player's own
    // number.
    AddLine(s->GetMyPlayerNumber(), line.c_str());
  } else {
    AddLine(0, line.c_str());
  }
}

int32_t ChatLog::HandleEvent(qorEvent* event) {
  if (!event || event->claimed || !enabled_) return 0;
  if (event->type != KEY_CHAR || IsHidden()) return 0;
  const uint8_t key = event->key;
  if (key == static_cast<uint8_t>(kHotkey)) {
    Activate();
    event->claimed = 1;
    return 1;
  }
  // Apart from the hotkey, keys pass through untouched until a line is open; then every character
  // is claimed, even one that changes nothing.
  if (!typing_) return 0;
  event->claimed = 1;
  const bool balloon = typingInBalloon_;
  const size_t prefix = balloon ? 0 : kPrefixLength;
  std::string text = edit_->GetText();
  if (key == 8) {
    // Backspace stops at the prefix, so the prompt in the strip cannot be erased.
    if (text.size() > prefix) {
      text.pop_back();
      edit_->SetText(text.c_str());
    }
  } else if (key == 27) {
    // Escape cuts the text back to the bare prefix first, so that Activate() finds an empty line
    // and closes without sending.
    edit_->SetText(balloon ? "" : kPrefix);
    Activate();
  } else if (key >= 0x20 && !(key >= 0x7F && key <= 0x9F) && text.size() < chat::kMaxTypedLine) {
    // Printable characters only: the table refuses a line with a control one.
    text.push_back(static_cast<char>(key));
    edit_->SetText(text.c_str());
    // The character is tried in place, measured, and taken back if it does not fit: by height in
    // the balloon, where text wraps, and by width in the strip.
    const bool fits = balloon ? edit_->GetTextHeight() <= edit_->GetBoxHeight()
                              : edit_->GetRawTextWidth() < (frame_ ? frame_->GetWidth() : kChatWidth) - 2 * kInset;
    if (!fits) {
      text.pop_back();
      edit_->SetText(text.c_str());
    }
  }
  return 1;
}

void ChatLog::AddLine(int32_t player, const char* text) {
  if (!text || !rows_[kRows - 1]) return;
  // The rows keep the last 25 lines; the first empty row under the last line
  // takes the new one.
  int32_t target = kRows - lineCount_;
  // Searches upwards for the last filled row. With rows 20 to 24 shown and 20 and 21 filled, row
  // 22 is taken; with all of them empty, row 20.
  for (int32_t i = kRows - 1; i >= kRows - lineCount_; --i) {
    if (RowText(i)[0]) {
      target = i + 1;
      break;
    }
  }
  if (target >= kRows) {
    // The last row is in use, so every text moves up one and the oldest falls out. The order must
    // be ascending, since each row is read before it is overwritten.
    for (int32_t i = 0; i < kRows - 1; ++i) rows_[i]->Text()->SetText(RowText(i + 1));
    target = kRows - 1;
  }
  VELK* s = VELK::Current();
  // Without a session there are no names, and the text stands alone.
  const bool named = s && player >= 0 && player < kPlayers;
  // Text only, and short enough for a row with the name in front.
  const std::string clean = chat::CleanText(text, std::strlen(text), chat::kMaxRowText);
  std::string row = named ? std::string(s->PlayerName(player)) + ": " + clean : clean;
  // The name in front can push the row past the limit that the text alone kept.
  if (row.size() > chat::kMaxRowText) row.resize(chat::kMaxRowText);
  qorText* rowText = rows_[target]->Text();
  rowText->SetText(row.c_str());
  const int32_t limit = (frame_ ? frame_->GetWidth() : kChatWidth) - 2 * kInset;
  // Cuts the row character by character until it fits the window's width. The balloon below still
  // gets the uncut text.
  while (!row.empty() && rowText->GetRawTextWidth() >= limit) {
    row.pop_back();
    rowText->SetText(row.c_str());
  }
  if (named && settings_.balloonsShown) {
    if (ChatBalloon* balloon = s->GetChatBalloon(player)) balloon->ShowLine(clean.c_str());
  }
}

void ChatLog::PlayCannedPhrase(int32_t player, int32_t soundId) {
  const char* phrase = chat::PhraseText(soundId);
  // Only the ten phrases exist; any other number a peer sends is ignored.
  if (!phrase) return;
  AddLine(player, phrase);
  VELK* s = VELK::Current();
  // The player's own phrase is written but not sounded here; another's sounds only with effects
  // switched on.
  if (s && player != s->GetMyPlayerNumber()) {
    Game* game = GetCasinoGame();
    qorSound* sound = PlayerSound(player);
    if (sound && game && game->SoundEffectsEnabled()) sound->Play(soundId, 0, nullptr, qorSound::kPanUnchanged);
  }
}

// ---- dragging and sizing ---------------------------------------------------------------

int32_t ChatDragBar::HandleEvent(qorEvent* event) {
  if (!event || event->claimed) return 0;
  if (event->type == MOUSE_DOWN) {
    if (!Contains(event->x, event->y)) return 0;
    if ((event->modifiers & MOD_LEFT_BUTTON) && !dragging_) {
      // With the capture taken, the bar goes on getting the mouse when a quick move leaves it.
      if (plane_) plane_->SetCaptureFeature(this);
      // The grip keeps the window from jumping: grabbed at 110 with the bar at 100, a move to 150
      // puts it at 140.
      grabX_ = static_cast<int16_t>(event->x - GetX());
      grabY_ = static_cast<int16_t>(event->y - GetY());
      dragging_ = true;
      event->claimed = 1;
      return 1;
    }
    return 0;
  }
  if (event->type == MOUSE_MOVE && dragging_) {
    event->claimed = 1;
    log_->MoveTo(event->x - grabX_, event->y - grabY_);
    return 1;
  }
  if (event->type == MOUSE_UP) {
    const bool was = dragging_;
    dragging_ = false;
    if (was) {
      // Given back only if it is still held by this bar, so another feature's capture is left
      // alone.
      if (plane_ && plane_->GetCaptureFeature() == this) plane_->SetCaptureFeature(nullptr);
      event->claimed = 1;
      log_->SaveSettings();
      return 1;
    }
  }
  return 0;
}

int32_t ChatSizeLine::HandleEvent(qorEvent* event) {
  if (!event || event->claimed) return 0;
  if (event->type == MOUSE_DOWN) {
    if (!Contains(event->x, event->y) || !(event->modifiers & MOD_LEFT_BUTTON) || sizing_) return 0;
    // Measured from the bottom strip's top, the edge that the row count decides.
    grab_ = event->y - log_->Bottom()->GetY();
    sizing_ = true;
    event->claimed = 1;
    return 1;
  }
  if (event->type == MOUSE_MOVE && sizing_) {
    if (event->y <= 10000) {
      qorView* frame = log_->Frame();
      const int32_t rowHeight = log_->Row(0)->GetHeight() > 0 ? log_->Row(0)->GetHeight() : kChatRowHeight;
      // Whole rows between the frame and the dragged edge. With the frame at 100, 24 high, rows of
      // 16 and a grip of 6, a mouse at 242 gives (236 - 124) / 16 = 7.
      const int32_t n = ((event->y - grab_) - (frame->GetY() + frame->GetHeight())) / rowHeight;
      // Called on a change only, since each call lays out the window and saves the settings.
      if (n != log_->LineCount()) log_->SetLineCount(n);
    }
    return 0;
  }
  if (event->type == MOUSE_UP) {
    const bool was = sizing_;
    sizing_ = false;
    if (was) {
      event->claimed = 1;
      return 1;
    }
  }
  return 0;
}
