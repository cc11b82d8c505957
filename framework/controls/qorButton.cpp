/*
 * Turns mouse and key events into a button's look and its Activate or ActivateAlt calls, and keeps
 * an optional text label in step with it. HandleEvent drives the state, and SetState picks the cel
 * and the label's font from it. Press sets pressed_, takes the plane's capture and may start the
 * repeat script; a release, Hide and Disable undo all three. Fonts, justification and text offset
 * are stored in the button, so they can be set before SetLabel first creates the label.
 */
#include "framework/controls/qorButton.h"

#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "platform/runtime/Window.h"
#include "platform/host/Host.h"

// The button and its label point at each other, and whichever is destroyed first clears the
// other's pointer.
class qorButton::Label : public qorText {
 public:
  explicit Label(qorButton* owner) : owner_(owner) {}
  ~Label() override {
    if (owner_) owner_->label_ = nullptr;
  }
  qorButton* owner_;
};

qorButton::qorButton() { SetCel(cels_[kNormal]); }

qorButton::~qorButton() {
  if (label_) {
    // Cut the link first, or the label's destructor would write to label_ while the button is
    // being destroyed.
    static_cast<Label*>(label_)->owner_ = nullptr;
    delete label_;
    label_ = nullptr;
  }
}

void qorButton::InitLabelled(int32_t font, const char* text, int32_t view, int32_t x, int32_t y,
                             int32_t priority) {
  // The fonts come before the text because SetLabel gives a new label labelFonts_[0].
  SetLabelFonts(font, -1, -1);
  SetLabel(text);
  SetView(view);
  InitWithLabel(0, 0);
  InitWithView(view, x, y, priority);
}

void qorButton::InitWithLabel(int32_t width, int32_t height) {
  qorProp::Init();
  // The sizes are applied only when there is a label; a width or height of 0 keeps the present
  // one.
  if (!label_) return;
  if (width != 0) qorFeature::SetWidth(width);
  if (height != 0) qorFeature::SetHeight(height);
  FitLabel();
  label_->Init();
}

void qorButton::FitLabel() {
  if (!label_) return;
  GetOpaqueRect(labelBox_);
  // The box's edges are inclusive, hence the + 1: left 2 and right 60 make 59 columns.
  label_->SetWidth(labelBox_.right - labelBox_.left + 1);
  label_->SetHeight(labelBox_.bottom - labelBox_.top + 1);
  label_->SetPosition(GetX() + labelBox_.left, GetY() + labelBox_.top);
}

void qorButton::SetLabel(const char* text) {
  if (label_) {
    label_->SetText(text);
    return;
  }
  label_ = new Label(this);
  if (plane_) label_->SetPlane(plane_);
  label_->Init();
  label_->SetText(text);
  label_->SetFont(labelFonts_[0]);
  label_->SetPriority(priority_ + 1);
  FitLabel();
  label_->SetJustify(labelJustify_);
  label_->SetTextOffset(labelOffsetX_, labelOffsetY_);
  if (IsVisible()) label_->Show();
}

const char* qorButton::GetLabel() const { return label_ ? label_->GetText() : ""; }

void qorButton::SetLabelFonts(int32_t normal, int32_t highlight, int32_t disabled) {
  labelFonts_[0] = normal;
  // A font of -1 falls back to the normal one: (5, -1, 7) is stored as 5, 5, 7.
  labelFonts_[1] = highlight == -1 ? normal : highlight;
  labelFonts_[2] = disabled == -1 ? normal : disabled;
  if (label_) label_->SetFont(normal);
}

void qorButton::SetView(int32_t view) {
  qorView::SetView(view);
  FitLabel();
}

void qorButton::SetLabelJustify(int32_t flags) {
  labelJustify_ = flags;
  if (label_) label_->SetJustify(flags);
}

void qorButton::SetLabelTextOffset(int32_t dx, int32_t dy) {
  labelOffsetX_ = dx;
  labelOffsetY_ = dy;
  if (label_) label_->SetTextOffset(dx, dy);
}

void qorButton::SetOpacity(uint8_t opacity) {
  qorView::SetOpacity(opacity);
  if (label_) label_->SetOpacity(opacity);
}

void qorButton::SetPriority(int32_t priority) {
  qorProp::SetPriority(priority);
  if (label_) label_->SetPriority(priority + 1);
}

void qorButton::SetPosition(int32_t x, int32_t y) {
  qorView::SetPosition(x, y);
  // labelBox_ is relative to the button and dates from the last FitLabel, so a move needs no new
  // fit.
  if (label_) label_->SetPosition(x + labelBox_.left, y + labelBox_.top);
}

void qorButton::Show() {
  qorView::Show();
  if (label_) label_->Show();
}

void qorButton::Hide() {
  // This must come before pressed_ is cleared, since ReleaseCapture does nothing for a button that
  // is not pressed.
  ReleaseCapture();
  pressed_ = 0;
  SetScript(nullptr);
  qorView::Hide();
  if (label_) label_->Hide();
}

void qorButton::ReleaseCapture() {
  // A button hidden or disabled while held must not keep its plane holding the mouse.
  if (pressed_ && plane_ && plane_->GetCaptureFeature() == this) plane_->SetCaptureFeature(nullptr);
}

void qorButton::SetCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t hover) {
  cels_[kNormal] = normal;
  cels_[kPressed] = pressed;
  cels_[kDisabled] = disabled;
  cels_[kHover] = hover;
  RefreshLook();
}

void qorButton::SetState(int32_t state) {
  if (state == state_) return;
  state_ = state;
  RefreshLook();
}

void qorButton::RefreshLook() {
  SetCel(cels_[state_]);
  ApplyLabelFont();
}

void qorButton::ApplyLabelFont() {
  if (!label_) return;
  // States 1 and 3 share the highlight font in slot 1.
  static constexpr int32_t kFontOfState[4] = {0, 1, 2, 1};
  label_->SetFont(labelFonts_[kFontOfState[state_]]);
}

void qorButton::Enable() {
  if (enabled_) return;
  enabled_ = 1;
  pressed_ = 0;
  // A button enabled under a resting pointer takes the hover look at once, without waiting for a
  // mouse move.
  const bool inside = plane_ && Contains(plane_->GetMouseX(), plane_->GetMouseY());
  SetState(inside ? kHover : kNormal);
}

void qorButton::Disable() {
  if (!enabled_) return;
  enabled_ = 0;
  ReleaseCapture();
  pressed_ = 0;
  SetScript(nullptr);
  SetState(kDisabled);
}

void qorButton::SetHotkey(char key) { hotkey_ = qorLowerKey(static_cast<uint8_t>(key)); }

void qorButton::SetSecondHotkey(char key) { secondHotkey_ = qorLowerKey(static_cast<uint8_t>(key)); }

void qorButton::SetAutoRepeat(int32_t delay, int32_t interval) {
  repeatDelay_ = delay;
  repeatInterval_ = interval;
}

void qorButton::Press(qorEvent* event, int32_t side) {
  pressed_ = 1;
  if (plane_) plane_->SetCaptureFeature(this);  // the release comes here even outside
  SetState(kPressed);
  event->claimed = 1;
  // A delay of -1 means no auto-repeat.
  if (repeatDelay_ != -1) SetScript(new qorButtonRepeatScript(side));
}

void qorButton::HotkeyActivate(qorEvent* event, bool alt) {
  SetState(kPressed);
  // The redraw puts the pressed look on screen before the sleep, which holds up the caller for
  // kHotkeyPressMs; the action runs only afterwards.
  if (Window* window = qorPlane::GetWindow()) window->RedrawAll();
  if (host::Host* h = host::Host::Get()) h->Sleep(kHotkeyPressMs);
  SetState(kNormal);
  event->claimed = 1;
  if (alt) ActivateAlt();
  else Activate();
}

int32_t qorButton::HandleEvent(qorEvent* event) {
  if (!enabled_ || IsHidden()) return 0;
  const bool left = (event->modifiers & MOD_LEFT_BUTTON) != 0;
  const bool right = (event->modifiers & MOD_RIGHT_BUTTON) != 0;
  switch (event->type) {
    case MOUSE_DOWN:
      if (event->claimed || !(Contains(event->x, event->y) || pressed_)) break;
      // With both button flags set the right one wins, as Press sets pressed_ and the left test
      // then fails.
      if (right && !pressed_) Press(event, 1);
      if (left && !pressed_) Press(event, 0);
      break;
    case MOUSE_UP: {
      if (event->claimed || !(Contains(event->x, event->y) || pressed_)) break;
      SetScript(nullptr);  // auto-repeat stops
      // Side 0 is left, 1 is right. Handling one side clears pressed_, so a release activates the
      // button at most once.
      for (int32_t side = 0; side < 2; ++side) {
        if (!(side == 0 ? left : right) || !pressed_) continue;
        if (plane_) plane_->SetCaptureFeature(nullptr);
        if (Contains(event->x, event->y)) {
          // The look is set before the action, so a button that its own action disables keeps the
          // disabled look.
          SetState(kHover);
          if (side == 0) Activate();
          else ActivateAlt();
        } else {
          SetState(kNormal);
        }
        pressed_ = 0;
        event->claimed = 1;
      }
      break;
    }
    case MOUSE_MOVE:
      if (!pressed_) {
        const bool inside = Contains(event->x, event->y);
        // A move already claimed turns this button back to normal, so of two overlapping buttons
        // only the first to get the move lights up.
        if (inside && !event->claimed) {
          SetState(kHover);
          event->claimed = 1;
        } else {
          SetState(kNormal);
        }
      } else {
        event->claimed = 1;
        if (Contains(event->x, event->y)) {
          SetState(kPressed);
        } else {
          SetState(kNormal);
          SetScript(nullptr);  // auto-repeat does not resume when the pointer comes back
        }
      }
      break;
    case KEY_CHAR: {
      if (event->claimed) break;
      const uint8_t key = qorLowerKey(event->key);
      // Key 0 stops here, so a hotkey field holding 0 matches nothing.
      if (key == 0) break;
      if (key == hotkey_ || key == secondHotkey_) HotkeyActivate(event, false);
      else if (key == altHotkey_) HotkeyActivate(event, true);
      break;
    }
    default:
      break;
  }
  // This is also nonzero for an event that was claimed before it got here.
  return event->claimed;
}

// State 0 waits out the delay and state 1 acts: with a delay of 400 and an interval of 100, the
// button acts about 400, 500 and 600 after the press.
void qorButtonRepeatScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  auto* button = GetClientAs<qorButton>();
  if (!button) return;
  if (state == 0) {
    WakeAfter(button->GetRepeatDelay());
    return;
  }
  WakeAfter(button->GetRepeatInterval());
  SetState(0);  // the next wake enters state 1 again
  // The next wake is already set, so a disabled or hidden button skips its turn without ending the
  // script. The action comes last because it may hide or disable the button, which removes this
  // script.
  if (!button->IsEnabled() || !button->IsVisible()) return;
  if (side_ == 0) button->Activate();
  else button->ActivateAlt();
}
