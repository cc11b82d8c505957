/*
 * Runs the preferences dialog of a networked game: sound effects, the player's picture, and either
 * a buy-in entry or the reserve balance. Open makes a fresh dialog, Build creates its parts and
 * ShowAll fills them from the current game. OK goes through Apply, which can refuse the buy-in and
 * keep the dialog open; Cancel closes without storing. The buttons find their dialog through the
 * one global pointer.
 */
#include "net/chat/ControlsDialog.h"

#include <algorithm>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/records/CasinoTables.h"
#include "framework/controls/ControlResources.h"
#include "framework/controls/EditBox.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "net/GameVELK.h"
#include "net/VELK.h"
#include "net/chat/ChatArt.h"
#include "net/chat/ChatText.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Application.h"
#include "platform/system/IniFile.h"

namespace {

// The constructor sets it; Close and the destructor clear it, but only while it still names their
// own dialog.
ControlsDialog* g_dialog = nullptr;

constexpr int32_t kTitleFont = 32, kHeadingFont = 47, kBodyFont = 35, kHighlightFont = 36;
constexpr int32_t kDragHeight = 25;
constexpr int32_t kOkX = 267, kCancelX = 345, kButtonsY = 310;
// Chooser index 0 is look 10, so the selection stored and shown is the index without this base.
constexpr int32_t kOnlineLookBase = 10;
constexpr int32_t kSeatedPose = 1;
// The bank area: hovering over it explains the reserve.
constexpr int32_t kBankLeft = 201, kBankTop = 37, kBankRight = 414, kBankBottom = 171;
constexpr const char* kSoundsKey = "NetSounds";
constexpr const char* kCharacterKey = "NetCharacter";
constexpr const char* kBuyInPrompt = "Enter a portion of your total bank to be used in the current game:\n\n$";
constexpr const char* kReservePrompt = "Your reserve bank balance is:\n\n";
constexpr const char* kBuyInHelp =
    "The remainder of your money will be stored in a reserve bank, and returned to you when you leave this game.";
constexpr const char* kReserveHelp =
    "Money in your reserve bank is not available during the current game, but will reappear in your next game.";
constexpr const char* kBuyInCaption = "Game Buy-In";

// Apply returns 0 for a refused buy-in, and the dialog then stays open with the entry as typed.
// Close comes last because it disposes of the dialog whose owned_ made this button.
class PreferencesOk : public qorButton {
 public:
  void Activate() override {
    ControlsDialog* d = ControlsDialog::Current();
    if (d && !d->Apply()) return;
    SetState(kNormal);
    if (d) d->Close();
  }
};

class PreferencesCancel : public qorButton {
 public:
  void Activate() override {
    SetState(kNormal);
    if (ControlsDialog* d = ControlsDialog::Current()) d->Close();
  }
};

// Without an application or its settings the value is dropped silently.
void PutSetting(const char* key, int32_t value) {
  VApplication* app = GetApplication();
  if (IniFile* ini = app ? app->GetSettings() : nullptr) ini->PutInt(key, value);
}

}  // namespace

// ---- the picture chooser ---------------------------------------------------------------

ShadowScroll::~ShadowScroll() = default;

// The picture and its frame are made once, on the plane this control already has, so SetPlane must
// come before Init, as in Build.
void ShadowScroll::Init() {
  qorScrollBox::Init();
  EnableScroll();
  if (!picture_) {
    picture_ = std::make_unique<qorView>();
    picture_->SetPlane(GetPlane());
    picture_->SetPriority(5);
    picture_->SetView(kOnlineBodyView);
    picture_->SetPosition(55, 176);
    picture_->Init();
  }
  if (!frame_) {
    frame_ = std::make_unique<qorView>();
    frame_->SetPlane(GetPlane());
    frame_->SetPriority(3);
    frame_->SetView(kPreferencesFramePicture);
    frame_->SetPosition(50, 168);
    frame_->Init();
  }
}

// The picture and frame are separate views on the plane, so showing or hiding the scroll box has
// to be passed on to them by hand.
void ShadowScroll::Show() {
  qorScrollBox::Show();
  if (picture_) picture_->Show();
  if (frame_) frame_->Show();
}

void ShadowScroll::Hide() {
  qorScrollBox::Hide();
  if (picture_) picture_->Hide();
  if (frame_) frame_->Hide();
}

// Scrolling moves the selection itself, not a window over a list, and stops at both ends: from 1,
// three steps towards the start give 0.
void ShadowScroll::Scroll(int32_t direction, int32_t n) {
  if (direction == kTowardsStart) selection_ = std::max(0, selection_ - n);
  else selection_ = std::min(GetCount() - 1, selection_ + n);
  SetTop(selection_);
}

// Every change of selection ends here, so picture, thumb and selection_ stay in step. The look's
// body becomes the view and its head the cel; selection 2 shows look 12.
void ShadowScroll::SetTop(int32_t index) {
  selection_ = std::clamp(index, 0, GetCount() - 1);
  if (Game* game = GetCasinoGame(); game && picture_) {
    picture_->SetView(game->GetLookBodyView(selection_ + kOnlineLookBase, kSeatedPose, 0));
    picture_->SetCel(game->GetLookHeadView(selection_ + kOnlineLookBase, kSeatedPose, 0));
    picture_->Show();
  }
  if (frame_) frame_->Show();
  UpdateThumb(selection_);
}

void ShadowScroll::SetSelection(int32_t index) {
  selection_ = index;
  SetTop(index);
}

// ---- the dialog ---------------------------------------------------------------------------

ControlsDialog* ControlsDialog::Current() { return g_dialog; }

ControlsDialog::ControlsDialog(int32_t unused, int32_t modal) : qorDialogBox(unused, modal) { g_dialog = this; }

ControlsDialog::~ControlsDialog() {
  // An old dialog may be destroyed after a new one has registered itself; without the test it
  // would wipe the new one's pointer.
  if (g_dialog == this) g_dialog = nullptr;
}

// A nonzero reserve means a buy-in has already set money aside, which switches the dialog from
// entry to balance. False without a session.
bool ControlsDialog::HasReserve() const {
  VELK* s = VELK::Current();
  return s && s->GetReserveBank() != 0;
}

void ControlsDialog::Open() {
  VELK* s = VELK::Current();
  if (!s) return;
  // A dialog already on screen is left as it is, with whatever the player has entered.
  if (g_dialog && g_dialog->IsShown()) return;
  if (g_dialog) {
    // A dialog hidden but not yet gone is replaced: each opening reads the
    // settings, the reserve and the bank anew.
    ControlsDialog* old = g_dialog;
    g_dialog = nullptr;
    old->Dispose();
  }
  // The constructor registers the dialog in g_dialog. Build must run before ShowAll, which uses
  // the parts without testing them for null.
  auto* d = new ControlsDialog(0, 0);
  d->SetPic(kNetControlsPicture, 0);
  d->Build();
  d->Center(0, 0);
  d->ShowAll();
}

// Each part is made only if its pointer is still null, so a second call adds no duplicates.
void ControlsDialog::Build() {
  SetTitle(kTitle, kTitleFont);
  SetDragHeight(kDragHeight);
  if (!ok_) {
    ok_ = owned_.Make<PreferencesOk>();
    ok_->SetCels(4, 5, 6, 7);
    AddButton(ok_, kButtonPicture, kOkX, kButtonsY, 1, "OK", kBodyFont, kHighlightFont, kBodyFont);
    // 13 is Enter, and 27 on the Cancel button is Escape.
    ok_->SetHotkey(13);
  }
  if (!cancel_) {
    cancel_ = owned_.Make<PreferencesCancel>();
    AddButton(cancel_, kButtonPicture, kCancelX, kButtonsY, 1, "Cancel", kBodyFont, kHighlightFont, kBodyFont);
    cancel_->SetHotkey(27);
  }
  const int32_t left = qorText::kJustifyLeft | qorText::kJustifyTop;
  if (!soundHeading_) AddText(soundHeading_ = owned_.Make<qorText>(), "Sound Effects", kHeadingFont, 150, 20, 50, 50, 1, left);
  if (!pictureHeading_)
    AddText(pictureHeading_ = owned_.Make<qorText>(), "Your Picture", kHeadingFont, 150, 20, 50, 147, 1, left);
  if (!group_) {
    group_ = owned_.Make<qorButtonGroup>();
    group_->SetPlane(this);
    group_->Init();
    group_->SetPriority(1);
    const char* labels[2] = {"On", "Off"};
    for (int32_t i = 0; i < 2; ++i) {
      // Index 0 is On, at x 50, and index 1 is Off, at x 115; ShowAll and Apply rely on this
      // order.
      radios_[i] = owned_.Make<qorRadioButton>(i, 0);
      AddRadioButton(radios_[i], group_, kRadioButtonPicture, 50 + 65 * i, 75, 1, labels[i], kBodyFont, kBodyFont,
                     kBodyFont, 0, 1);
    }
  }
  if (!chooser_) {
    chooser_ = owned_.Make<ShadowScroll>();
    chooser_->SetPlane(this);
    chooser_->Init();
    chooser_->SetPosition(50, 264);
    chooser_->SetSize(106, 16);
    chooser_->SetPriority(3);
  }
  // Read once, so that the heading, the prompt and the entry box agree on which form is shown.
  const bool reserve = HasReserve();
  if (!bankHeading_)
    AddText(bankHeading_ = owned_.Make<qorText>(), reserve ? "Reserve Bank" : kBuyInCaption, kHeadingFont, 196, 20,
            210, 50, 1, left);
  if (!prompt_) {
    prompt_ = owned_.Make<qorText>();
    prompt_->SetLineHeight(10);
    VELK* s = VELK::Current();
    const std::string text = reserve ? kReservePrompt + chat::Dollars(s ? s->GetReserveBank() : 0) : kBuyInPrompt;
    AddText(prompt_, text.c_str(), kBodyFont, 196, 60, 210, 70, 10, left);
  }
  // With a reserve there is no entry box and entry_ stays null, which Apply tests for.
  if (!reserve && !entry_) {
    entryFrame_ = owned_.Make<qorRect>();
    entryFrame_->SetPlane(this);
    entryFrame_->Init();
    entryFrame_->SetPosition(220, 115);
    entryFrame_->SetSize(115, 19);
    entryFrame_->SetFill(0xfffef6);
    entryFrame_->SetFrame(0x000000);
    entryFrame_->SetPriority(10);
    entryFrame_->Show();
    entry_ = owned_.Make<EditBox>();
    // The box starts empty, and an entry without digits moves no money, so OK can be pressed just
    // to change the other settings.
    AddEditBox(entry_, "", kBodyFont, 100, 12, 225, 117, 20, kEntryLength, left);
    entry_->GainFocus();
  }
  if (!help_) AddText(help_ = owned_.Make<qorText>(), "", kBodyFont, 196, 100, 210, 187, 10, left);
}

void ControlsDialog::ShowAll() {
  qorPlane::Show();
  Game* game = GetCasinoGame();
  const bool sounds = game && game->SoundEffectsEnabled();
  // Exactly one radio is checked; without a game that is Off, and the chooser starts at 0.
  radios_[sounds ? 0 : 1]->Check();
  radios_[sounds ? 1 : 0]->Uncheck();
  chooser_->SetSelection(game ? game->GetPlayerCharacter() : 0);
  soundHeading_->Show();
  pictureHeading_->Show();
  group_->Show();
  chooser_->Show();
  bankHeading_->Show();
  prompt_->Show();
  help_->Show();
  ok_->Show();
  cancel_->Show();
}

int32_t ControlsDialog::HandleEvent(qorEvent* event) {
  if (event && event->type == MOUSE_MOVE && help_) {
    const bool overBank = event->x >= kBankLeft && event->x <= kBankRight && event->y >= kBankTop &&
                          event->y <= kBankBottom;
    // Each mouse move rewrites the help line, so a refusal text put there by Apply lasts only
    // until the next one. The event still goes on to the plane below.
    help_->SetText(overBank ? (HasReserve() ? kReserveHelp : kBuyInHelp) : "");
  }
  return qorPlane::HandleEvent(event);
}

// Returns 0 only when the buy-in is refused, before anything is stored. The sound and picture
// settings are therefore written in both branches, after that check.
int32_t ControlsDialog::Apply() {
  VELK* s = VELK::Current();
  if (s && !HasReserve() && entry_) {
    const chat::BuyIn b = chat::ApplyBuyIn(entry_->GetText(), s->GetOnlineBank(), s->GetReserveBank());
    if (b.outcome == chat::BuyIn::kRefused) {
      // Nothing is stored until the amount is one the bank holds.
      help_->SetText(b.message.c_str());
      CasinoRoom::ShowMessage(b.message.c_str(), kBuyInCaption, host::MB_OK | host::MB_TASKMODAL);
      return 0;
    }
    PutSetting(kSoundsKey, radios_[0]->IsChecked() ? 1 : 0);
    PutSetting(kCharacterKey, chooser_->GetSelection());
    if (b.outcome == chat::BuyIn::kMoved) {
      // Both balances are stored before the client sends the partial bank. From a bank of 1000, an
      // entry of 300 saves 700 as reserve and 300 as online bank; the next opening then shows the
      // reserve.
      s->SetReserveBank(b.reserve);
      s->SaveOnlineBank(b.bank);
      if (GameVELK* client = s->GetGame()) client->SendPartialBank();
    }
  } else {
    PutSetting(kSoundsKey, radios_[0]->IsChecked() ? 1 : 0);
    PutSetting(kCharacterKey, chooser_->GetSelection());
  }
  if (s) {
    // Sent after each accepted OK, whether or not the picture changed, once the new choice is in
    // the settings.
    if (GameVELK* client = s->GetGame()) client->SendCharacter();
  }
  return 1;
}

void ControlsDialog::Close() {
  Hide();
  Dispose();
  // After Dispose no member is touched; this is only compared as an address.
  if (g_dialog == this) g_dialog = nullptr;
}
