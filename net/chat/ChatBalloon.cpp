/*
 * Shows a picture with a text part laid over it and steps both through a timed fade. Init() leaves
 * the balloon hidden and its script resting. ShowLine() enters state 0, which sets full opacity
 * and loads the countdown; state 1 then runs once a second until state 2 hides the balloon.
 * ShowForTyping() parks the script in kResting, so nothing fades while a line is typed. The script
 * keeps its progress in the balloon's own fields, not in itself.
 */
#include "net/chat/ChatBalloon.h"

#include "casino/Game.h"
#include "framework/controls/qorPart.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"
#include "net/VELK.h"
#include "net/chat/ChatArt.h"
#include "net/chat/ChatLog.h"
#include "net/chat/ChatText.h"

namespace {

// style_ indexes kChatBalloonOffsets, which has seven entries, so anything outside 0 to 6 becomes
// 0.
int32_t StyleOf(int32_t style) { return style >= 0 && style <= kChatPokerBalloonStyle ? style : 0; }

}  // namespace

ChatBalloon::ChatBalloon(int32_t x, int32_t y, int32_t style) : style_(StyleOf(style)) {
  SetPixelHit(1);
  if (style_ == kChatPokerBalloonStyle) {
    SetView(kChatPokerBalloonPicture);
  } else {
    SetView(kChatBalloonPicture);
    SetCel(style_);
  }
  originX_ = x;
  originY_ = y;
}

ChatBalloon::~ChatBalloon() {
  qorDeletePart(text_);
  // The session hands out balloon pointers, so it must drop this one before the object is gone.
  if (VELK* s = VELK::Current()) s->ForgetChatBalloon(this);
}

void ChatBalloon::Init() {
  // Read before the base Init() runs, so the position given to the constructor is the one applied
  // below.
  const int32_t x = originX_, y = originY_;
  qorProp::Init();
  if (!text_) {
    text_ = new qorPart<qorText>(&text_);
    text_->SetPlane(plane_);
    text_->Init();
    text_->SetFont(qorText::kDefaultFont);
    text_->SetWidth(kChatBalloonTextWidth);
    text_->SetHeight(kChatBalloonTextHeight);
    text_->SetJustify(qorText::kJustifyCentre | qorText::kJustifyMiddle);
    text_->SetPriority(kTextPriority);
    text_->Hide();
  }
  SetPosition(x, y);
  SetPriority(kPriority);
  SetScript(new ChatBalloonScript());
  // It rests until a line shows it.
  script_->CancelTimer();
  script_->SetState(kResting);
  Hide();
}

void ChatBalloon::SetPosition(int32_t x, int32_t y) {
  qorProp::SetPosition(x, y);
  const ChatBalloonOffset& o = kChatBalloonOffsets[style_];
  // In style 0 a balloon at (100, 100) puts its text at (154, 150): 60 down, less the raise of 10.
  if (text_) text_->SetPosition(x + o.dx, y + o.dy - kChatBalloonTextRaise);
}

void ChatBalloon::Hide() {
  qorProp::Hide();
  if (text_) text_->Hide();
}

void ChatBalloon::ShowLine(const char* text) {
  Show();
  if (text_) {
    text_->SetText(text ? text : "");
    text_->Show();
  }
  if (script_) {
    // Cancels the wake-up left from an earlier line, which would otherwise cut this one short.
    script_->CancelTimer();
    script_->EnterState(0);
  }
}

void ChatBalloon::ShowForTyping() {
  opacity_ = static_cast<uint8_t>(chat::kBalloonOpacity);
  SetOpacity(opacity_);
  Show();
  if (script_) {
    script_->CancelTimer();
    script_->EnterState(kResting);
  }
  // The balloon's own text stays empty because ChatLog lays its edit line over the same box.
  if (text_) text_->SetText("");
}

int32_t ChatBalloon::HandleEvent(qorEvent* event) {
  if (!event || event->claimed) return 0;
  VELK* s = VELK::Current();
  if (s && s->GetChatLog() && s->GetChatLog()->IsTyping()) return 0;
  if (event->type != MOUSE_DOWN || !Contains(event->x, event->y)) return 0;
  event->claimed = 1;
  Hide();
  return 1;
}

void ChatBalloonScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  ChatBalloon* b = GetClientAs<ChatBalloon>();
  if (!b) return;
  // Each step reads the settings as saved: a change of time or fade from the
  // menu takes effect at the next step.
  ChatSettings settings;
  if (Game* game = GetCasinoGame()) game->LoadChatSettings(&settings);
  const int32_t seconds = chat::UsableBalloonTime(settings.balloonTime);
  switch (state) {
    case 0:
      b->opacity_ = static_cast<uint8_t>(chat::kBalloonOpacity);
      b->SetOpacity(b->opacity_);
      // The counter is one byte, so longer times are held at 255.
      b->secondsLeft_ = static_cast<uint8_t>(seconds > 255 ? 255 : seconds);
      b->fadeStep_ = static_cast<uint8_t>(chat::FadeStep(settings.balloonTime));
      SetNextState(1);
      WakeAfterSeconds(1);
      break;
    case 1:
      if (settings.fade) {
        // Stops at 0 where the subtraction would wrap the byte: 20 less a step of 30 gives 0.
        b->opacity_ = static_cast<uint8_t>(b->opacity_ > b->fadeStep_ ? b->opacity_ - b->fadeStep_ : 0);
        b->SetOpacity(b->opacity_);
      }
      // With 3 seconds, state 1 runs at seconds 1, 2 and 3, and state 2 hides the balloon at
      // second 4.
      if (b->secondsLeft_ <= 1) {
        SetNextState(2);
      } else {
        --b->secondsLeft_;
        SetNextState(1);
      }
      WakeAfterSeconds(1);
      break;
    case 2:
      b->Hide();
      break;
    default:
      // Resting: the balloon stays as it is.
      break;
  }
}
