/*
 * Runs the setup wizard, which edits one player's record over five pages. ShowWizardDialog creates
 * the single wizard, Build makes the controls of all pages at once and LoadRecord sets them from
 * the record. GoToPage then only shows and hides controls, so choices survive moving back and
 * forth. Nothing is written to the record until Done calls Apply, which stores the choices, saves
 * the seat and tells the room.
 */
#include "casino/dialogs/WizardDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/CasinoRoomLink.h"
#include "casino/Game.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/OptionSliders.h"
#include "casino/dialogs/WizardArt.h"
#include "casino/menus/CasinoMenuHost.h"
#include "framework/controls/qorSlider.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/system/StartupValues.h"

using namespace dialoglook;

namespace {

// Non-null while a wizard is open, which keeps a second one from opening.
WizardDialog* g_wizard = nullptr;

constexpr int32_t kDragHeight = 25;
constexpr int32_t kControlPriority = 2;
constexpr int32_t kGaugePriority = 3;
constexpr int32_t kKnobPriority = 4;
constexpr int32_t kLastPage = WizardDialog::kPages - 1;

struct Placed {
  const char* text;
  int32_t x, y;
};

// The position in the table is the number handed to WizButton and the index used with kBack, kNext
// and kDone, so the order must match those constants.
constexpr Placed kButtons[WizardDialog::kButtons] = {{"Back", 241, 289}, {"Next", 309, 289}, {"Done", 377, 289}};
// The position is also the index into boxes_, so entries must keep the order that kSpeechBox,
// kPlayAloneBox and the game boxes expect.
constexpr Placed kBoxes[WizardDialog::kBoxes] = {
    {"Character speech", 228, 186}, {"Play alone", 228, 160}, {"Blackjack", 203, 147}, {"Craps", 203, 168},
    {"Keno", 203, 189},             {"Pai Gow Poker", 203, 210}, {"Poker", 310, 147},  {"Roulette", 310, 168},
    {"Slots", 310, 189},            {"Video Poker", 310, 210}};
// The box stands in the blank lines of its page's text: the text's first
// paragraph takes four lines in the house's body type.
constexpr Placed kAnimationsBox = {"Animations", 209, 131};
/// "Slow", "Fast", "Speed" and "Serious", "Talkative", "Attitude": the ends in
/// body type, the names in headings.
constexpr Placed kSpeedLabels[WizardDialog::kSliderLabels] = {{"Slow", 216, 176}, {"Fast", 372, 176}, {"Speed", 285, 170}};
constexpr Placed kAttitudeLabels[WizardDialog::kSliderLabels] = {
    {"Serious", 230, 216}, {"Talkative", 366, 216}, {"Attitude", 289, 210}};
// The slider's name comes third in its heading font; LoadRecord relies on that when it dims the
// last attitude label.
constexpr int32_t kLabelFonts[WizardDialog::kSliderLabels] = {kBodyFont, kBodyFont, kHeadingFont};
constexpr Placed kTutorialButton = {WizardDialog::kAllOff, 205, 239};

// start and end become the slider's range. knobX and y only place the knob until LoadRecord sets a
// value, and gaugeX places the track behind it.
struct Travel {
  int32_t knobX, gaugeX, y, start, end;
};
constexpr Travel kSpeedTravel{212, 212, 198, 212, 384};
constexpr Travel kAttitudeTravel{244, 226, 236, 226, 397};

constexpr int32_t kTitleX = 200, kTitleY = 50, kTitleWidth = 180;
constexpr int32_t kTextX = 200, kTextY = 69, kTextWidth = 235, kTextHeight = 150, kTextLineHeight = 12;

/// What each page shows: its title, text and picture; the controls are chosen
/// by page number in GoToPage.
struct Page {
  const char* title;
  const char* text;
  int32_t picture;
};
// The texts are the wizard's own, misspellings included.
constexpr Page kPageTable[WizardDialog::kPages] = {
    {"Welcome!",
     "To get the most out of Tavlo Casino, please take a moment to customize your game preferences.",
     kWizardWelcomePicture},
    {"Characters",
     "You have the option of playing the Casino games with various animated characters. If you would prefer to "
     "play without characters, check \"Play alone\". When playing with characters, you can set whether and how "
     "often they speak using the slider below. If you do not want them to speak at all, uncheck \"Character "
     "speech.\"",
     kWizardCharactersPicture},
    {"Animations and Game Speed",
     "Check this box if you want to see all of the animations in Tavlo Casino. For faster play, leave this box "
     "unchecked (recmmended for slower computers).\n\n\n\nAdjust the slider to modify the pace of the game.",
     kWizardSpeedPicture},
    {"Tutorials",
     "Tavlo Casino can help you play to win. Check the appropriate boxes below to let Tavlo Casino guide you as "
     "you play certain games. Even if you are a seasoned pro, you may want to compare your style of play with "
     "Tavlo Casino's winning strategies.  ",
     kWizardTutorialsPicture},
    {"Your setup is complete!",
     "You are now ready to play Tavlo Casino. If you change your mind about any of your game settings, click the "
     "Options button on the button bar to go to the Controls panel. Or, return to this Setup Wizard by selecting "
     "the Help button on the button bar. Don't forget to check the Setup panel in each game for other game "
     "options. Good luck!",
     kWizardDonePicture},
};
// The order must match kPageTable, because page_ indexes the table and also selects the case in
// GoToPage.
enum { kWelcomePage, kCharactersPage, kSpeedPage, kTutorialsPage, kDonePage };

bool OnHardDisk() { return Startup().dataOnHardDisk != 0; }

/// A flag byte from its box: an unchanged truth keeps the stored byte, so an
/// untouched wizard writes the record back as it was.
uint8_t FlagFrom(const qorCheckBox* box, uint8_t stored) {
  const bool on = box->IsChecked() != 0;
  // A stored 2 with the box checked stays 2 and with the box cleared becomes 0; a stored 0 with
  // the box checked becomes 1.
  if (on == (stored != 0)) return stored;
  return on ? 1 : 0;
}

// The owner passed in holds the slider. It starts hidden, and GoToPage shows it on its own page.
qorSlider* MakeSlider(qorOwnedFeatures& owner, qorPlane* plane, const Travel& travel) {
  auto* slider = owner.Make<qorSlider>(1);
  slider->SetPlane(plane);
  slider->SetView(kSliderKnobPicture);
  slider->Init();
  slider->SetPosition(travel.knobX, travel.y);
  slider->SetPriority(kKnobPriority);
  slider->SetRange(travel.start, travel.end);
  slider->SetGauge(kSliderTrackPicture, travel.gaugeX, travel.y, kGaugePriority);
  slider->Hide();
  return slider;
}

void ShowAll(qorText* const (&texts)[WizardDialog::kSliderLabels]) {
  for (qorText* text : texts) text->Show();
}

}  // namespace

// --- scales ------------------------------------------------------------------------

namespace wizardscale {

int32_t SpeedToSlider(int32_t speed) { return optionsliders::SpeedToSlider(speed); }
int32_t SliderToSpeed(int32_t value) { return optionsliders::SliderToSpeed(value); }
// Both attitude conversions have to use the same travel, or a value loaded into the slider would
// come back as a different attitude.
int32_t AttitudeToSlider(int32_t attitude) { return optionsliders::AttitudeToSlider(attitude, kAttitudeTravel); }
int32_t SliderToAttitude(int32_t value) { return optionsliders::SliderToAttitude(value, kAttitudeTravel); }

static_assert(kSpeedTravel == optionsliders::kSpeedTravel, "the wizard's speed slider travels as the options' one");

}  // namespace wizardscale

// --- buttons -----------------------------------------------------------------------

void WizButton::Activate() {
  auto* wizard = dynamic_cast<WizardDialog*>(GetPlane());
  if (!wizard) return;
  switch (answer_) {
    // On the first page max(0 - 1, 0) is 0, so the same page is laid out again. Next is held at
    // the last page in the same way.
    case kBack: wizard->GoToPage(std::max(wizard->GetPage() - 1, 0)); break;
    case kNext: wizard->GoToPage(std::min(wizard->GetPage() + 1, kLastPage)); break;
    case kDone:
      // Apply reads the boxes and sliders, so it has to come before the dialog is hidden and
      // disposed of.
      wizard->Apply();
      SetState(kNormal);
      wizard->Hide();
      wizard->Dispose();
      // Only the pointer's value is compared after Dispose. Clearing it here lets a new wizard
      // open without waiting for the destructor.
      if (g_wizard == wizard) g_wizard = nullptr;
      break;
    default: break;
  }
}

void WizTutorialButton::Activate() {
  auto* wizard = dynamic_cast<WizardDialog*>(GetPlane());
  if (!wizard) return;
  // The label itself is the button's state. When it reads kAllOff, the press clears all game boxes
  // and turns the label to kAllOn; the next press does the reverse. Boxes changed one by one leave
  // the label alone.
  const bool allOff = std::strcmp(GetLabel(), WizardDialog::kAllOff) == 0;
  SetLabel(allOff ? WizardDialog::kAllOn : WizardDialog::kAllOff);
  for (int32_t game = 0; game < WizardDialog::kGameBoxes; ++game) SetChecked(wizard->GetGameBox(game), !allOff);
}

// --- the dialog ----------------------------------------------------------------------

WizardDialog::~WizardDialog() {
  if (g_wizard == this) g_wizard = nullptr;
}

// Keeps the record pointer without owning it, and Apply writes through it, so the record must
// outlive the dialog. A null record gives an empty name and leaves the controls at their starting
// state.
void WizardDialog::Build(PlayerRecord* record) {
  record_ = record;
  CopyName(playerName_, sizeof playerName_, record ? record->name : "");
  char title[64];
  // Cuts a long title to 63 characters and the terminating null.
  std::snprintf(title, sizeof title, "Setup Wizard for %s", playerName_);
  SetTitle(title, kTitleFont);
  SetDragHeight(kDragHeight);

  for (int32_t i = 0; i < kButtons; ++i) {
    buttons_[i] = owned_.Make<WizButton>(i);
    // Inside the class kButtons and kBoxes are counts; the leading :: picks the placement tables
    // of this file instead.
    InitDialogButton(this, buttons_[i], ::kButtons[i].text, ::kButtons[i].x, ::kButtons[i].y, kControlPriority,
                     i == WizButton::kNext);
  }
  const bool tournament = IsTournamentRunning() != 0;
  for (int32_t i = 0; i < kBoxes; ++i) {
    boxes_[i] = owned_.Make<qorCheckBox>(0);
    InitCheckBox(this, boxes_[i], ::kBoxes[i].text, ::kBoxes[i].x, ::kBoxes[i].y, kControlPriority);
  }
  // During a tournament this box, the tutorial button and the game boxes are disabled. The boxes
  // still take their marks from the record, so Apply writes the same flags back.
  if (tournament) boxes_[kPlayAloneBox]->Disable();
  animations_ = owned_.Make<qorCheckBox>(0);
  InitCheckBox(this, animations_, kAnimationsBox.text, kAnimationsBox.x, kAnimationsBox.y, kControlPriority);
  for (int32_t i = 0; i < kSliderLabels; ++i) {
    speedLabels_[i] = MakeText(owned_, this, kSpeedLabels[i].text, kLabelFonts[i], kSpeedLabels[i].x, kSpeedLabels[i].y,
                               kControlPriority);
  }
  speed_ = MakeSlider(owned_, this, kSpeedTravel);
  for (int32_t i = 0; i < kSliderLabels; ++i) {
    attitudeLabels_[i] = MakeText(owned_, this, kAttitudeLabels[i].text, kLabelFonts[i], kAttitudeLabels[i].x,
                                  kAttitudeLabels[i].y, kControlPriority);
  }

  pageTitle_ = owned_.Make<qorText>();
  pageTitle_->SetPlane(this);
  pageTitle_->InitWithText(kHeadingFont, kPageTable[kWelcomePage].title, kTitleWidth, 0, kTitleX, kTitleY,
                           kControlPriority, qorText::kJustifyLeft | qorText::kJustifyTop);
  // The text is created with height 0, because its line height is asked for only once the font is
  // set.
  pageTitle_->SetHeight(pageTitle_->GetLineHeight() + 2);
  pageTitle_->Hide();
  pageText_ = owned_.Make<qorText>();
  pageText_->SetPlane(this);
  pageText_->SetLineHeight(kTextLineHeight);
  pageText_->InitWithText(kBodyFont, "", kTextWidth, kTextHeight, kTextX, kTextY, kControlPriority,
                          qorText::kJustifyLeft | qorText::kJustifyTop);
  pageText_->Hide();
  // The picture given here is just a start; GoToPage sets the right one for each page.
  pagePicture_ = MakeView(owned_, this, kWizardCharactersPicture, kWizardPictureX, kWizardPictureY, kControlPriority);
  // Over the last page's picture.
  closingPicture_ = MakeView(owned_, this, kWizardClosingPicture, kWizardClosingX, kWizardClosingY, kControlPriority + 1);

  tutorialButton_ = owned_.Make<WizTutorialButton>();
  InitDialogButton(this, tutorialButton_, kTutorialButton.text, kTutorialButton.x, kTutorialButton.y,
                   kControlPriority, false);
  if (tournament) tutorialButton_->Disable();
  attitude_ = MakeSlider(owned_, this, kAttitudeTravel);
  // Has to come last, since it sets controls made throughout this method, the attitude slider just
  // above among them.
  LoadRecord();
}

void WizardDialog::LoadRecord() {
  if (!record_) return;
  const PlayerRecord& r = *record_;
  attitude_->SetValue(wizardscale::AttitudeToSlider(r.attitude));
  speed_->SetValue(wizardscale::SpeedToSlider(r.speed));
  SetChecked(boxes_[kSpeechBox], r.speech != 0);
  // The box is the reverse of the stored flag: charactersOn 0 shows as checked.
  SetChecked(boxes_[kPlayAloneBox], r.charactersOn == 0);
  SetChecked(animations_, r.animations != 0);
  const bool tournament = IsTournamentRunning() != 0;
  bool anyTutorial = false;
  for (int32_t game = 0; game < kGameBoxes; ++game) {
    qorCheckBox* box = GetGameBox(game);
    SetChecked(box, r.tutorialOn[game] != 0);
    anyTutorial = anyTutorial || r.tutorialOn[game] != 0;
    if (tournament) box->Disable();
  }
  // Build gave the button the kAllOff label, which stays if at least one game has its tutorial on.
  // With none on, the first press should switch them all on.
  if (!anyTutorial) tutorialButton_->SetLabel(kAllOn);
  // The two boxes are cleared for display only. Apply tests the same condition and leaves the
  // stored speech, animations and attitude alone.
  if (OnHardDisk()) {
    for (qorCheckBox* box : {animations_, boxes_[kSpeechBox]}) {
      box->Uncheck();
      box->Disable();
    }
    attitude_->Disable();
    attitudeLabels_[kSliderLabels - 1]->SetFont(kDimHeadingFont);
  }
}

// Needs a finished Build, because HideAll uses the controls without testing them for null. Going
// to page_ again restores the controls of the current page.
void WizardDialog::Show() {
  qorPlane::Show();
  for (WizButton* button : buttons_) button->Show();
  GoToPage(page_);
}

void WizardDialog::HideAll() {
  for (qorCheckBox* box : boxes_) box->Hide();
  animations_->Hide();
  speed_->Hide();
  attitude_->Hide();
  for (qorText* text : speedLabels_) text->Hide();
  for (qorText* text : attitudeLabels_) text->Hide();
  pageTitle_->Hide();
  pageText_->Hide();
  pagePicture_->Hide();
  closingPicture_->Hide();
  tutorialButton_->Hide();
  // Puts the buttons back to the state of a middle page: Back and Next enabled, Next as the
  // default. GoToPage then has to set only what differs on the first and last pages.
  buttons_[WizButton::kBack]->Enable();
  buttons_[WizButton::kNext]->Enable();
  SetDefaultButtonLook(buttons_[WizButton::kNext], true);
  SetDefaultButtonLook(buttons_[WizButton::kDone], false);
  buttons_[WizButton::kDone]->SetLabel("Done");
}

// Hides everything before showing the new page's controls, so nothing of the page before is left.
// A number out of range goes to the nearest page.
void WizardDialog::GoToPage(int32_t page) {
  page_ = std::clamp(page, 0, kLastPage);
  HideAll();
  const Page& p = kPageTable[page_];
  pageTitle_->SetText(p.title);
  pageTitle_->Show();
  pageText_->SetText(p.text);
  pageText_->Show();
  pagePicture_->SetView(p.picture);
  pagePicture_->Show();
  switch (page_) {
    case kWelcomePage: buttons_[WizButton::kBack]->Disable(); break;
    case kCharactersPage:
      boxes_[kSpeechBox]->Show();
      boxes_[kPlayAloneBox]->Show();
      attitude_->Show();
      ShowAll(attitudeLabels_);
      break;
    case kSpeedPage:
      animations_->Show();
      speed_->Show();
      ShowAll(speedLabels_);
      break;
    case kTutorialsPage:
      for (int32_t game = 0; game < kGameBoxes; ++game) GetGameBox(game)->Show();
      tutorialButton_->Show();
      break;
    case kDonePage:
      closingPicture_->Show();
      buttons_[WizButton::kNext]->Disable();
      // The default look moves from Next to Done here, and HideAll moves it back when the player
      // leaves the page.
      SetDefaultButtonLook(buttons_[WizButton::kNext], false);
      SetDefaultButtonLook(buttons_[WizButton::kDone], true);
      break;
    default: break;
  }
}

// Updates the record first, then saves it, then informs the room and the caller, so that each of
// them finds the new values.
void WizardDialog::Apply() {
  if (!record_) return;
  PlayerRecord& r = *record_;
  // When this fails, LoadRecord has cleared and disabled these controls, and storing them would
  // overwrite the player's own settings.
  if (!OnHardDisk()) {
    r.animations = FlagFrom(animations_, r.animations);
    r.speech = FlagFrom(boxes_[kSpeechBox], r.speech);
    r.attitude = static_cast<uint8_t>(wizardscale::SliderToAttitude(attitude_->GetValue()));
  }
  const bool playAlone = boxes_[kPlayAloneBox]->IsChecked() != 0;
  // Writes only when the choice changed, as FlagFrom does: a charactersOn of 3 with the box left
  // clear stays 3.
  if (playAlone != (r.charactersOn == 0)) r.charactersOn = playAlone ? 0 : 1;
  // Converted back from the knob even if it was not moved, so the two speed conversions must agree
  // for the value to stay the same. The attitude above works alike.
  r.speed = static_cast<uint8_t>(wizardscale::SliderToSpeed(speed_->GetValue()));
  for (int32_t game = 0; game < kGameBoxes; ++game) r.tutorialOn[game] = FlagFrom(GetGameBox(game), r.tutorialOn[game]);

  if (Game* game = GetCasinoGame()) game->SaveSeat(r.seat);
  if (CasinoMenuHost* room = CurrentMenuHost()) {
    // In the middle of a round the table keeps its options until the next.
    if (room->CanLeaveNow() && r.seat == 0) room->ApplyGameOptions();
    // Unlike the game options, this follows for any seat and also in the middle of a round.
    room->UpdateTutorialMode();
  }
  // Runs while the wizard is still open and g_wizard still set, so an action that calls
  // ShowWizardDialog gets null.
  if (doneAction_) doneAction_();
}

// --- opening -----------------------------------------------------------------------

WizardDialog* GetWizardDialog() { return g_wizard; }

// Returns null when a wizard is already open or there is no record, and onDone is then never
// called. Callers should not delete the result: the Done button disposes of it.
WizardDialog* ShowWizardDialog(PlayerRecord* record, WizardDialog::DoneAction onDone) {
  if (g_wizard || !record) return nullptr;
  auto* wizard = new WizardDialog(0, 1);
  g_wizard = wizard;
  wizard->SetDoneAction(std::move(onDone));
  wizard->SetPic(kWizardPicture, 0);
  wizard->Center(0, 0);
  wizard->Build(record);
  wizard->Show();
  return wizard;
}

// Returns true also when a wizard was already open; false means there is no game or no record for
// player 0.
bool ShowWizardForHuman() {
  Game* game = GetCasinoGame();
  PlayerRecord* human = game ? game->GetPlayerRecord(0) : nullptr;
  if (!human) return false;
  if (!g_wizard) ShowWizardDialog(human);
  return true;
}
