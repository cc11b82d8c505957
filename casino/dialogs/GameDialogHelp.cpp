/*
 * Finds the help text for the control under the pointer by building a list of control and text
 * pairs and taking the first visible control that contains the point. The button and controls tab
 * texts are the same in each room, except that three of them change when the data is on the hard
 * disk. The setup tab texts come from a constant table picked by the current room's number. The
 * list is gathered anew on each call, so no control pointer is kept between calls and a tab that
 * is absent simply adds nothing.
 */
#include "casino/dialogs/GameDialogHelp.h"

#include <vector>

#include "casino/RoomNumbers.h"
#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/GameDialogView.h"
#include "framework/controls/qorCheckBox.h"
#include "platform/system/StartupValues.h"

namespace gamedialoghelp {

namespace {

constexpr const char* kOk = "Click here to accept changes and dismiss this dialog box.";
constexpr const char* kCancel = "Click here to dismiss this dialog box without accepting changes.";
constexpr const char* kApply = "Click here to accept any changes made without dismissing this dialog box.";
// A text whose name ends in HardDisk replaces its plain neighbour when the startup values say the
// data is on the hard disk. FindHelp makes that choice; the control stays in the list either way.
constexpr const char* kAnimationsHardDisk = "Animations not available for the hard drive version.";
constexpr const char* kAnimations = "Check this box to enable animations.";
// The three audio boxes, each with the text of its own meaning.
constexpr const char* kSoundEffects =
    "Check this box to hear sound effects.  This setting does not affect the horse racing announcer.";
constexpr const char* kSpeech = "Check this box to hear the characters, dealers and croupiers speak.";
constexpr const char* kBackgroundAudioHardDisk = "Background audio not available for the hard drive version.";
constexpr const char* kBackgroundAudio =
    "Check this box to hear background audio.  This setting does not affect the horse racing announcer.";
constexpr const char* kBrightness =
    "Adjust this slider to increase or decrease the brightness of the casino. This will affect only Tavlo Casino, "
    "not your display settings.";
constexpr const char* kAttitudeHardDisk = "Attitude slider not available for the hard drive version.";
constexpr const char* kAttitude = "Adjust this slider to set the attitude of the characters.";
constexpr const char* kSpeed = "Adust this slider to modify the pace of the game.";
constexpr const char* kPlayAlone = "Check this box to play without any characters.";
constexpr const char* kShowPlayScreen =
    "Check this box to show the Play screen that lets you either play Tavlo Casino on your computer or on the "
    "Internet.";

// This text and the three after it each serve two or more of the game tables below, at an index
// that differs by game: the dealer's voice is box 4 in blackjack and box 6 in Pai Gow.
constexpr const char* kShowBetAmounts =
    "Check this box to show bet amounts when you roll your cursor over a player's chips.";
constexpr const char* kPause = "Check this box to pause between hands. This is helpful when you want to study each player's results.";
constexpr const char* kPerspective =
    "Check this box to display cards with perspective, giving the game a more realistic look.";
constexpr const char* kDealerVoice = "Check this box to enable the dealer's voice.";

/// Setup tab texts by game: check boxes 0..9, drop lists 0..5, then the shuffle slider.
struct SetupTexts {
  // The array position is the only link to a control: boxes[i] explains GetCheckBox(i) and
  // lists[i] explains GetDropButton(i). Entries left out of an initializer become null, which
  // stands for no text in that game.
  const char* boxes[CasinoSetupTab::kBoxes];
  const char* lists[CasinoSetupTab::kLists];
  const char* shuffle;
};

// Fills all ten boxes but only lists 0 to 4, and is the one table here with a text for the shuffle
// slider.
const SetupTexts kBlackjack = {
    {"Check this box to allow doubling down after splitting your hand.",
     "Check this box to allow multiple splitting when aces are dealt.", "Check this box to allow insurance bets.",
     "Check this box to force the dealer to hit when dealt a soft 17.", kDealerVoice,
     "Check this box to show the value of each player's hand.", kShowBetAmounts,
     "Check this box to display the \"true count\", a running count of the ratio of high cards to low cards left in "
     "the deck.  The true count is useful for determining how much to bet.",
     kPause, kPerspective},
    {"By changing this menu you will change several Blackjack settings at once. If you chose a unique combination "
     "of settings above, this menu will automatically be set to Custom.",
     "Select the number of decks used. Casinos use multiple decks to discourage card counting.",
     "Select the hand total required for doubling down.",
     "Select whether or not you wish to have the option of surrendering half your bet and dropping out of the game "
     "at the start of your turn.",
     "Select the number of consecutive splits allowed."},
    "Adjust this slider to specify the percentage of cards that must be dealt before the dealer shuffles again."};

// Eight box texts, so boxes 8 and 9 are null, and one list text at index 0. A text inserted in the
// middle would move the later ones onto the wrong boxes.
const SetupTexts kCraps = {
    {"Check this box if you want to take the maximum allowable free odds by clicking once on your Pass Line and "
     "Don't Pass bets. If unchecked, you may need to click several times to take max odds.",
     "Check this box to display large dice at the end of each roll.", "Check this box to enable the stickman's voice.",
     kShowBetAmounts,
     "Check this box if you just want the dice to roll automatically after everyone has placed their bets.",
     "Check this box if you want to choose your dice when it's your turn to roll.",
     "Check this box if you want the game to pause after each roll and wait for you to click the Continue button. "
     "This allows you to analyze the results of each roll.",
     "Check this box if you want Buy/Lay, Place/Don't Place and Free-odds wagers to be active (i.e. can be added or "
     "removed and pay-off or lose) on the Come Out roll."},
    {"Select the amount of free odds allowed. 1x allows you to wager an amount equal to your Pass Line bet. 5x "
     "allows you to wager five times your Pass Line bet."},
    nullptr};

// Seven box texts, so boxes 7 to 9 are null; the empty braces make the list entries null too.
const SetupTexts kPaigow = {
    {"With this item checked, an Ace through 5 Straight ranks just under a royal Straight. If unchecked, Ace through "
     "5 is the lowest ranking Straight.",
     kPerspective, kShowBetAmounts,
     "Check this box to have the game verify that the cards you have selected are the cards you want as your low "
     "hand.  Without this box checked, the first two cards you click will be your low hand.",
     kPause,
     "Check this box to allow players to be banker.  In order to be banker, a player must have enough money to "
     "cover the maximum bet for all players at the table.  A player has the opportunity to be banker once every "
     "five turns.",
     kDealerVoice},
    {},
    nullptr};

const SetupTexts kRoulette = {
    {"Check this box to enable the croupier's voice.", kShowBetAmounts,
     "Check this box if you want the game to pause after each spin and wait for you to click the Continue button. "
     "This allows you to analyze the results of each spin."},
    {},
    nullptr};

// Null for a room without a table, including the -1 that FindHelp passes when there is no current
// room. The setup controls are still listed then, with null texts.
const SetupTexts* SetupTextsOf(int32_t room) {
  switch (room) {
    case kRoomBlackjack: return &kBlackjack;
    case kRoomCraps: return &kCraps;
    case kRoomPaiGow: return &kPaigow;
    case kRoomRoulette: return &kRoulette;
    default: return nullptr;
  }
}

// Borrows both pointers for the length of one FindHelp call. Either may be null: Holds turns down
// a null control, while a null text is passed on to the caller.
struct Entry {
  qorFeature* control;
  const char* text;
};

// The null test must come first, as the other two call through the pointer. The visibility test
// keeps a hidden control from answering for a point it shares with a shown one.
bool Holds(qorFeature* control, int32_t x, int32_t y) {
  return control && control->IsVisible() && control->Contains(x, y);
}

}  // namespace

// Writes `text` only when it returns true, so after false the caller's pointer still has its
// former value.
bool FindHelp(GameDialogView* dialog, int32_t x, int32_t y, const char** text) {
  if (!dialog) return false;
  const bool hardDisk = Startup().dataOnHardDisk != 0;
  const DialogHost* room = CurrentDialogHost();
  const SetupTexts* setupTexts = SetupTextsOf(room ? room->GetRoomNumber() : -1);
  std::vector<Entry> table;
  // The order of the pushes is the order of the search: where two visible controls hold the same
  // point, the one added earlier answers.
  table.push_back({dialog->GetButton(GameDialogView::kOkButton), kOk});
  table.push_back({dialog->GetButton(GameDialogView::kCancelButton), kCancel});
  table.push_back({dialog->GetButton(GameDialogView::kApplyButton), kApply});
  CasinoControlsTab* controls = dialog->GetControlsTab();
  if (controls) {
    table.push_back({controls->GetCheckBox(CasinoControlsTab::kAnimations), hardDisk ? kAnimationsHardDisk : kAnimations});
    table.push_back({controls->GetCheckBox(CasinoControlsTab::kSoundEffects), kSoundEffects});
    table.push_back({controls->GetCheckBox(CasinoControlsTab::kSpeech), kSpeech});
    table.push_back({controls->GetCheckBox(CasinoControlsTab::kBackgroundAudio),
                     hardDisk ? kBackgroundAudioHardDisk : kBackgroundAudio});
    table.push_back({controls->GetBrightnessSlider(), kBrightness});
    table.push_back({controls->GetAttitudeSlider(), hardDisk ? kAttitudeHardDisk : kAttitude});
  }
  if (CasinoSetupTab* setup = dialog->GetSetupTab()) {
    // The 10 indexes an array of kBoxes entries, so the two have to be changed together. In craps,
    // box 4 gets the text on automatic rolling and box 9 gets null; pointing at a visible box 9
    // there still returns true, with no text.
    for (int32_t i = 0; i < 10; ++i) table.push_back({setup->GetCheckBox(i), setupTexts ? setupTexts->boxes[i] : nullptr});
    for (int32_t i = 0; i < CasinoSetupTab::kLists; ++i)
      table.push_back({setup->GetDropButton(i), setupTexts ? setupTexts->lists[i] : nullptr});
    table.push_back({setup->GetShuffleSlider(), setupTexts ? setupTexts->shuffle : nullptr});
  }
  if (controls) {
    table.push_back({controls->GetSpeedSlider(), kSpeed});
    table.push_back({controls->GetCheckBox(CasinoControlsTab::kPlayAlone), kPlayAlone});
    table.push_back({controls->GetCheckBox(CasinoControlsTab::kShowPlayScreen), kShowPlayScreen});
  }
  for (const Entry& entry : table) {
    // A match ends the search even when its text is null, so a control without help hides whatever
    // comes after it at that point.
    if (!Holds(entry.control, x, y)) continue;
    *text = entry.text;
    return true;
  }
  return false;
}

}  // namespace gamedialoghelp
