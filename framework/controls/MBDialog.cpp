/*
 * Shows a message box and blocks the caller until it is answered. ShowMessageBox either passes the
 * question to the host or creates an MBDialog, whose Run builds the controls and then pumps window
 * messages until done_ is set. That happens through MBButton::Activate, whether a player, a script
 * or a quitting game causes it, so the result is set the same way in each case. The dialog must
 * outlive Run because its result is read afterwards.
 */
#include "framework/controls/MBDialog.h"

#include "framework/qorGame.h"
#include "framework/qorText.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/host/Host.h"

namespace {
MessageBoxOpeningHook g_openingHook = nullptr;

// The layout of the box.
constexpr int32_t kButtonY = 135;
constexpr int32_t kFirstOfTwoX = 45;
constexpr int32_t kSecondX = 115;
constexpr int32_t kOnlyButtonX = 81;
constexpr int32_t kTextX = 18;
constexpr int32_t kTextY = 38;
constexpr int32_t kTextWidth = 187;
constexpr int32_t kTextHeight = 85;
constexpr int32_t kTextJustify = 0x30;

constexpr char kEnter = 13;
constexpr char kEscape = 27;

bool YesNo(uint32_t flags) { return (flags & host::MB_YESNO) != 0; }
bool OkCancel(uint32_t flags) { return !YesNo(flags) && (flags & host::MB_OKCANCEL) != 0; }
}  // namespace

void SetMessageBoxOpeningHook(MessageBoxOpeningHook hook) { g_openingHook = hook; }

// The answer ends the loop in Run, which still uses the dialog, so the button hides it and leaves
// the deletion to ShowMessageBox. On a plane that is not an MBDialog the button just returns to
// normal.
void MBButton::Activate() {
  SetState(kNormal);
  if (auto* dialog = dynamic_cast<MBDialog*>(plane_)) {
    dialog->Hide();
    dialog->Answer(answer_);
  }
}

MBDialog::MBDialog(int32_t unused, int32_t modal) : qorDialogBox(unused, modal) {}

MBDialog::~MBDialog() = default;

int32_t MBDialog::CautiousAnswer(uint32_t flags) {
  if (YesNo(flags)) return host::IDNO;
  if (OkCancel(flags)) return host::IDCANCEL;
  return host::IDOK;
}

// Both buttons are made even for a plain OK box; there the second one gets no label, answer or
// Show call.
void MBDialog::Build(const char* caption, const char* text, uint32_t flags) {
  const bool two = YesNo(flags) || OkCancel(flags);
  SetPic(kPicture, 0);
  Center(0, 0);
  Show();
  auto make = [this](int32_t normal, int32_t pressed, int32_t disabled, int32_t hover) {
    auto* button = owned_.Make<MBButton>();
    button->SetPlane(this);
    button->SetLabelFonts(kButtonFont, kButtonHighlightFont, kButtonFont);
    button->SetView(kButtonView);
    button->SetCels(normal, pressed, disabled, hover);
    button->InitWithLabel(0, 0);
    button->SetPriority(kButtonPriority);
    button->Enable();
    return button;
  };
  first_ = make(4, 5, 6, 7);
  second_ = make(0, 1, 2, 3);
  auto use = [](MBButton* button, const char* label, char hotkey, char second, int32_t answer, int32_t x) {
    button->SetLabel(label);
    button->SetHotkey(hotkey);
    button->SetSecondHotkey(second);
    button->SetAnswer(answer);
    button->Show();
    button->SetPosition(x, kButtonY);
  };
  if (YesNo(flags)) {
    use(first_, "Yes", kEnter, 'y', host::IDYES, kFirstOfTwoX);
    use(second_, "No", kEscape, 'n', host::IDNO, kSecondX);
  } else if (two) {
    use(first_, "OK", kEnter, ' ', host::IDOK, kFirstOfTwoX);
    use(second_, "Cancel", kEscape, 0, host::IDCANCEL, kSecondX);
  } else {
    use(first_, "OK", kEnter, ' ', host::IDOK, kOnlyButtonX);
  }
  SetTitle(caption, kTitleFont);
  text_ = owned_.Make<qorText>();
  text_->SetPlane(this);
  text_->InitWithText(kTextFont, text, kTextWidth, kTextHeight, kTextX, kTextY, kTextPriority, kTextJustify);
  text_->Show();
}

// An answer that the box does not offer falls back to the cautious button: IDCANCEL on a Yes and
// No box gives No, and IDYES on an OK box gives OK. Build must have run, since the last line uses
// second_ untested.
MBButton* MBDialog::ButtonFor(int32_t answer, uint32_t flags) const {
  const bool two = YesNo(flags) || OkCancel(flags);
  if (first_ && first_->GetAnswer() == answer) return first_;
  if (two && second_ && second_->GetAnswer() == answer) return second_;
  const int32_t cautious = CautiousAnswer(flags);
  return two && second_->GetAnswer() == cautious ? second_ : first_;
}

int32_t MBDialog::ScriptedAnswer(const char* caption, const char* text, uint32_t flags) {
  host::Host* h = host::Host::Get();
  return h ? h->ScriptedAnswer(text ? text : "", caption ? caption : "", flags) : 0;
}

void MBDialog::Run(const char* caption, const char* text, uint32_t flags) {
  Build(caption, text, flags);
  Window* window = GetWindow();
  if (window) window->FlushDirty();
  // 0 means no script. Otherwise the button answers here, after the first redraw, and the loop
  // below is not entered.
  if (const int32_t scripted = ScriptedAnswer(caption, text, flags)) ButtonFor(scripted, flags)->Activate();
  VApplication* app = GetApplication();
  // One window message and a redraw a pass, no game step; every pass sleeps
  // until the next tick (a headless clock moves only when slept on).
  while (!done_) {
    qorGame* game = GetGame();
    // Without this test a box left open while the game quits would wait for input that may never
    // come; Activate sets done_ and the result before the break.
    if (!app || (game && game->IsQuitting())) {
      ButtonFor(CautiousAnswer(flags), flags)->Activate();
      break;
    }
    app->Idle();
    if (window) window->FlushDirty();
    if (!done_) Timer::SleepUntilNextTick();
  }
}

int32_t ShowMessageBox(void*, const char* text, const char* caption, uint32_t flags) {
  qorGame* game = GetGame();
  // With no room to show a dialog in, the host's box asks instead, and with no host either the
  // cautious answer is returned without asking.
  if (!game || !game->GetRoom() || game->GetCurrentRoom() == MBDialog::kIntroMovieRoom) {
    host::Host* h = host::Host::Get();
    return h ? h->MessageBox(text ? text : "", caption ? caption : "", flags) : MBDialog::CautiousAnswer(flags);
  }
  if (g_openingHook) g_openingHook();
  auto* box = new MBDialog(0, 1);
  box->Run(caption, text, flags);
  const int32_t result = box->GetResult();
  delete box;
  return result;
}

int32_t ShowMessageBoxSimple(const char* text, const char* caption, uint32_t flags) {
  return ShowMessageBox(nullptr, text, caption, flags);
}
