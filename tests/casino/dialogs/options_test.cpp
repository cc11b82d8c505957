// The game options dialog driven through the window procedure: the Controls
// tab's boxes and sliders reaching player record 0 and quarro4.ini on Apply
// and OK, Cancel dropping everything since the last Apply, Enter as OK, the
// slider mappings of the record's bytes, the blackjack presets and "Custom",
// the craps tournament lock, the hover help, the Stats tab's sums and the
// Players tab's refusal; a screenshot of every tab.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/CasinoStatsTab.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/OptionLists.h"
#include "casino/dialogs/OptionSliders.h"
#include "casino/records/PlayerFile.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorSlider.h"
#include "framework/qorText.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace dialogs_test {
namespace {

using namespace optionsliders;

// Speed runs against the knob: 3 lands on 119, which agrees with 17 knob steps for each unit below
// 10, (10 - 3) * 17. Attitude is not a plain scale, since a proportional one would put 4 of 16
// near 43 on the way to 170, not at 47.
TEST(OptionSliders, TheRecordsExamplesReadBack) {
  EXPECT_EQ(GammaToSlider(1.5), 113);
  EXPECT_EQ(SpeedToSlider(3), 119);
  EXPECT_EQ(AttitudeToSlider(4), 47);
  EXPECT_DOUBLE_EQ(SliderToGamma(113), 1.5);
  EXPECT_EQ(SliderToSpeed(119), 3);
  EXPECT_EQ(SliderToAttitude(47), 4);
  EXPECT_EQ(AttitudeToSlider(16), 170);
  EXPECT_EQ(SliderToAttitude(170), 16);
  EXPECT_EQ(AttitudeToSlider(0), 0);
  // Every speed and attitude survives the round trip.
  for (int32_t speed = 0; speed <= 10; ++speed) EXPECT_EQ(SliderToSpeed(SpeedToSlider(speed)), speed) << speed;
  for (int32_t a = 0; a <= 16; ++a) EXPECT_EQ(SliderToAttitude(AttitudeToSlider(a)), a) << a;
  for (int32_t p = 10; p <= 80; p += 10) EXPECT_EQ(SliderToShuffle(ShuffleToSlider(p)), p) << p;
}

// Both directions limit their input. A damaged byte in a record cannot put the knob off its track,
// and a knob position past the end cannot store a value outside the field.
TEST(OptionSliders, ValuesOutsideAFieldAreKeptInIt) {
  struct Case {
    double gamma;
    int32_t knob;
  };
  // The huge values matter because converting a double outside the range of int32_t is undefined
  // in C++. The limit has to be applied before the conversion, not after it.
  for (const Case& c : {Case{3.0, 169}, Case{0.2, 0}, Case{1e300, 169}, Case{-1e300, 0}})
    EXPECT_EQ(GammaToSlider(c.gamma), c.knob) << c.gamma;
  EXPECT_NEAR(SliderToGamma(169), 1.829, 0.001);
  EXPECT_NEAR(SliderToGamma(0), 0.835, 0.001);
  EXPECT_NEAR(SliderToGamma(5000), 1.829, 0.001);
  // The reversed direction shows at the limits too: 200 is held to the highest speed and gives
  // knob 0, while -3 is held to speed 0 and gives 170.
  EXPECT_EQ(SpeedToSlider(200), 0);
  EXPECT_EQ(SpeedToSlider(-3), 170);
  EXPECT_EQ(SliderToSpeed(172), 0);
  EXPECT_EQ(SliderToSpeed(-40), 10);
  EXPECT_EQ(AttitudeToSlider(250), 170);
  EXPECT_EQ(SliderToAttitude(9999), 16);
  EXPECT_EQ(ShuffleToSlider(200), 172);
  EXPECT_EQ(ShuffleToSlider(0), 0);
  // The shuffle point is kept between 10 and 80 percent, so even a knob position below zero reads
  // as 10.
  EXPECT_EQ(SliderToShuffle(9999), 80);
  EXPECT_EQ(SliderToShuffle(-5), 10);
}

// One person in seat 0 and three empty seats at the blackjack table. Gamma, speed and attitude get
// the values whose knob positions the slider test above establishes: 113, 119 and 47.
class Options : public HouseDialogsWorld {
 protected:
  void SetUp() override {
    Persons({{"Sophie", 5000}, {"", 0}, {"", 0}, {"", 0}});
    PlayerRecord* r = Record(0);
    r->gamma = 1.5;
    r->speed = 3;
    r->attitude = 4;
    table_ = EnterTable(kRoomBlackjack);
    ASSERT_NE(table_, nullptr);
  }
  CasinoControlsTab* Controls() { return GetCasinoGameDialog()->GetControlsTab(); }
  CasinoSetupTab* SetupTab() { return GetCasinoGameDialog()->GetSetupTab(); }
  // Needs an open dialog, since the result of GetCasinoGameDialog() is used without a check.
  void Press(int32_t code) { ClickOn(GetCasinoGameDialog()->GetButton(code)); }
  /// Chooses the item of that value in the Setup tab's list `list`.
  void Choose(int32_t list, int32_t value) {
    // The list has to be opened first, because its items are clicked at their place on the screen.
    // The check that it is shown comes before that click, which would otherwise land on whatever
    // lies below.
    ClickOn(SetupTab()->GetDropButton(list));
    qorPopUpMenuItem* item = SetupTab()->GetDropList(list)->FindItemByValue(value);
    ASSERT_NE(item, nullptr) << value;
    ASSERT_TRUE(SetupTab()->GetDropList(list)->IsShown());
    Click(item->ScreenX() + 10, item->ScreenY() + 5);
  }
  room_test::TestTable* table_ = nullptr;
};

// Follows a change through its stages: the control, the record and the ini file after Apply, the
// player's file on disk, and then a later change that Cancel throws away.
TEST_F(Options, ControlsReachTheRecordAndTheIniOnApply) {
  CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kControlsTab);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(table_->GetModalPlane(), dialog);
  EXPECT_EQ(Controls()->GetBrightnessSlider()->GetValue(), 113);
  EXPECT_EQ(Controls()->GetSpeedSlider()->GetValue(), 119);
  EXPECT_EQ(Controls()->GetAttitudeSlider()->GetValue(), 47);
  Shot("options_controls");
  // Every box changes with a click.
  for (int32_t box = 0; box < CasinoControlsTab::kBoxes; ++box) {
    qorCheckBox* b = Controls()->GetCheckBox(box);
    const int32_t before = b->IsChecked();
    ClickOn(b);
    EXPECT_NE(b->IsChecked(), before) << box;
  }
  // A press on the speed track moves the knob to the fast end.
  qorSlider* speed = Controls()->GetSpeedSlider();
  ClickOn(speed->GetGauge());
  // Where the knob stops depends on the middle of the gauge, so its value is read back here and
  // the speed expected in the record is worked out from it.
  const int32_t speedValue = speed->GetValue();
  EXPECT_NE(speedValue, 119);
  EXPECT_EQ(Record(0)->soundEffects, 1) << "nothing reaches the game before Apply";
  Press(GameDlgButton::kApply);
  ASSERT_EQ(GetCasinoGameDialog(), dialog) << "Apply keeps the dialog";
  const PlayerRecord* r = Record(0);
  EXPECT_EQ(r->animations, 0);
  EXPECT_EQ(r->soundEffects, 0);
  EXPECT_EQ(r->speech, 0);
  EXPECT_EQ(r->backgroundAudio, 0);
  // The record stores the opposite of the box: unchecking Play alone sets charactersOn to 1.
  EXPECT_EQ(r->charactersOn, 1) << "Play alone (checked: the table was set for playing alone) unchecked";
  EXPECT_EQ(r->speed, SliderToSpeed(speedValue));
  EXPECT_EQ(r->attitude, 4);
  // Gamma passes through a whole knob position on its way back to the record, so it is compared
  // with a tolerance.
  EXPECT_NEAR(r->gamma, 1.5, 0.01);
  EXPECT_EQ(Setting("showRoom0Minus1"), "0");
  EXPECT_EQ(Setting("LastLogin"), "Sophie");
  EXPECT_EQ(game_->GetShowFirstChoice(), 0);
  // What the file holds is what the record holds.
  PlayerRecord saved;
  // Loaded into a separate record, so the check sees what was written to the disk and not what the
  // game holds in memory.
  ASSERT_TRUE(game_->LoadPlayer(&saved, Record(0)->fileName));
  EXPECT_EQ(saved.soundEffects, 0);

  // A change after Apply, then Cancel: the change is dropped, the Apply stays.
  ClickOn(Controls()->GetCheckBox(CasinoControlsTab::kSoundEffects));
  Press(GameDlgButton::kCancel);
  EXPECT_EQ(GetCasinoGameDialog(), nullptr);
  EXPECT_EQ(Record(0)->soundEffects, 0);
  // The dialog's pointer is already null after the click. The table's modal plane is checked after
  // two more frames.
  Frames(2);
  EXPECT_EQ(table_->GetModalPlane(), nullptr);
}

// A failed save is reported once, later failures stay silent, and a save that works makes the next
// failure count as new. The record takes the chosen settings in either case.
TEST_F(Options, SettingsThatCannotBeSavedAreToldOnceUntilASaveWorks) {
  std::vector<std::string> told;
  game_->SetFileErrorReporter([&told](const std::string& path, const std::string&) { told.push_back(path); });
  const std::string ini = app_->GetSettings()->GetFileName();
  ASSERT_FALSE(ini.empty());
  // The settings file's place is taken by a folder: nothing can be written there.
  std::filesystem::remove(ini);
  // A folder cannot be opened as a file for writing, so each save fails until the folder is
  // removed.
  std::filesystem::create_directory(ini);
  ASSERT_NE(OpenOptions(CasinoGameDialog::kControlsTab), nullptr);
  ClickOn(Controls()->GetCheckBox(CasinoControlsTab::kSoundEffects));
  Press(GameDlgButton::kApply);
  ASSERT_EQ(told.size(), 1u) << "the failed save is told";
  EXPECT_EQ(told[0], ini);
  EXPECT_EQ(Record(0)->soundEffects, 0) << "play goes on with the settings chosen";
  ClickOn(Controls()->GetCheckBox(CasinoControlsTab::kSoundEffects));
  Press(GameDlgButton::kApply);
  EXPECT_EQ(told.size(), 1u) << "told once, not at every save";
  // Once a save works again, the next failure is told again.
  std::filesystem::remove(ini);
  // No box was clicked since the last press, yet the file must appear again: Apply writes the
  // settings here without a new change. This save is also what allows the second report below.
  Press(GameDlgButton::kApply);
  EXPECT_TRUE(std::filesystem::is_regular_file(ini));
  std::filesystem::remove(ini);
  std::filesystem::create_directory(ini);
  ClickOn(Controls()->GetCheckBox(CasinoControlsTab::kSoundEffects));
  Press(GameDlgButton::kApply);
  EXPECT_EQ(told.size(), 2u);
  Press(GameDlgButton::kCancel);
  std::filesystem::remove(ini);
}

TEST_F(Options, CancelChangesNothingAndOkUntouchedStoresTheSame) {
  // A copy, not a pointer, because the record itself may be rewritten by the dialog before the
  // comparison.
  const PlayerRecord before = *Record(0);
  OpenOptions(CasinoGameDialog::kControlsTab);
  for (int32_t box = 0; box < CasinoControlsTab::kBoxes; ++box) ClickOn(Controls()->GetCheckBox(box));
  Press(GameDlgButton::kCancel);
  // "(none)" is the default that Setting() passes for a missing key, so Cancel must not have
  // written the key at all.
  EXPECT_EQ(Setting("showRoom0Minus1"), "(none)");
  EXPECT_EQ(Setting("LastLogin"), "(none)");
  EXPECT_EQ(Record(0)->soundEffects, before.soundEffects);
  EXPECT_EQ(Record(0)->charactersOn, before.charactersOn);
  // OK with nothing touched: the same settings come back.
  OpenOptions(CasinoGameDialog::kSetupTab);
  Key("enter");
  EXPECT_EQ(GetCasinoGameDialog(), nullptr) << "Enter is OK";
  const PlayerRecord* r = Record(0);
  EXPECT_NEAR(r->gamma, 1.5, 0.01);
  EXPECT_EQ(r->speed, 3);
  EXPECT_EQ(r->attitude, 4);
  // The whole blackjack block is compared byte by byte, so an untouched OK may not alter even a
  // byte that has no control on the Setup tab.
  for (size_t i = 0; i < kGameBlockSize; ++i)
    ASSERT_EQ(r->games[kGameBlackjack].bytes[i], before.games[kGameBlackjack].bytes[i]) << i;
}

// The percentage becomes a whole knob position when the dialog opens and a percentage again on OK.
// Each step of ten from 10 to 80 has to come back exactly, through the real dialog and not just
// the mapping functions.
TEST_F(Options, EveryShufflePointSurvivesAnUntouchedOk) {
  for (int32_t percent = 10; percent <= 80; percent += 10) {
    Record(0)->games[kGameBlackjack].SetByte(block::kBjShufflePoint, static_cast<uint8_t>(percent));
    OpenOptions(CasinoGameDialog::kSetupTab);
    Press(GameDlgButton::kOk);
    EXPECT_EQ(Record(0)->games[kGameBlackjack].GetByte(block::kBjShufflePoint), percent);
  }
}

TEST_F(Options, ThePresetsAndCustom) {
  OpenOptions(CasinoGameDialog::kSetupTab);
  using namespace setuplist;
  CasinoSetupTab* s = SetupTab();
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kRulesList)->GetSelection(), 201);
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kDecksList)->GetSelection(), 209);
  // 172 is the far end of the shuffle slider, where the mapping gives 80 percent.
  EXPECT_EQ(s->GetShuffleSlider()->GetValue(), 172);
  Shot("options_setup_blackjack");
  Choose(CasinoSetupTab::kRulesList, 204);  // Reno
  // Choosing a preset sets the other lists and the rule boxes at once, before Apply or OK.
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kDecksList)->GetSelection(), 207);
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kDoubleList)->GetSelection(), 213);
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kSurrenderList)->GetSelection(), 219);
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kSplitList)->GetSelection(), 222);
  EXPECT_FALSE(s->GetCheckBox(0)->IsChecked());
  EXPECT_TRUE(s->GetCheckBox(3)->IsChecked());
  EXPECT_STREQ(s->GetDropButton(CasinoSetupTab::kRulesList)->GetLabel(), "Reno");
  // A display option keeps "Reno"; a rule box makes it "Custom".
  ClickOn(s->GetCheckBox(7));
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kRulesList)->GetSelection(), 204);
  ClickOn(s->GetCheckBox(1));
  // Item 205 is "Custom". Changing one rule box moves the list there, while the other choices made
  // by the preset stay.
  EXPECT_EQ(s->GetDropList(CasinoSetupTab::kRulesList)->GetSelection(), 205);
  Choose(CasinoSetupTab::kDecksList, 208);
  Press(GameDlgButton::kOk);
  const GameBlock& b = Record(0)->games[kGameBlackjack];
  // The record holds a small number, not the item's value: 205 is stored as 4, and the deck choice
  // 208 as 2.
  EXPECT_EQ(b.GetByte(block::kBjRulesPreset), 4);
  EXPECT_EQ(b.GetByte(block::kBjDecks), 2);
  EXPECT_EQ(b.GetByte(block::kBjDoubleDown), 1);
  EXPECT_EQ(b.GetByte(block::kBjSurrender), 0);
  EXPECT_EQ(b.GetByte(block::kBjResplitAces), 1);
  EXPECT_EQ(b.GetByte(block::kBjDealerHitsSoft17), 1);
  EXPECT_EQ(b.GetByte(block::kBjCardCount), 1);
  // The table is told of the new options exactly once for the one OK.
  EXPECT_EQ(table_->optionsApplied, 1);
}

// Three decks is not among the list's choices, so nothing is selected and the selection reads -1.
// OK must then leave the byte at 3 and not store the missing selection in its place.
TEST_F(Options, AnUnknownDeckCountIsKept) {
  Record(0)->games[kGameBlackjack].SetByte(block::kBjDecks, 3);
  OpenOptions(CasinoGameDialog::kSetupTab);
  EXPECT_EQ(SetupTab()->GetDropList(CasinoSetupTab::kDecksList)->GetSelection(), -1);
  Press(GameDlgButton::kOk);
  EXPECT_EQ(Record(0)->games[kGameBlackjack].GetByte(block::kBjDecks), 3);
}

TEST_F(Options, HoverHelpPairsTheAudioBoxesByMeaning) {
  CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kControlsTab);
  // HoverOn moves the mouse without pressing, so the help text changes while the boxes keep their
  // state.
  HoverOn(Controls()->GetCheckBox(CasinoControlsTab::kSoundEffects));
  EXPECT_NE(std::string(dialog->GetHelpText()->GetText()).find("hear sound effects"), std::string::npos);
  HoverOn(Controls()->GetCheckBox(CasinoControlsTab::kBackgroundAudio));
  EXPECT_NE(std::string(dialog->GetHelpText()->GetText()).find("hear background audio"), std::string::npos);
  HoverOn(Controls()->GetSpeedSlider());
  EXPECT_STREQ(dialog->GetHelpText()->GetText(), "Adust this slider to modify the pace of the game.");
  HoverOn(dialog->GetButton(GameDlgButton::kOk));
  EXPECT_STREQ(dialog->GetHelpText()->GetText(), "Click here to accept changes and dismiss this dialog box.");
  // An empty part of the page empties the box; the Setup tab's controls never
  // match while the Controls page shows.
  MoveTo(dialog->GetLeft() + 230, dialog->GetTop() + 290);
  EXPECT_STREQ(dialog->GetHelpText()->GetText(), "");
  Shot("options_help");
}

// SetUp replaces the one in Options and does not call it, so here there is a single player and the
// gamma, speed and attitude values are not set.
class CrapsOptions : public Options {
 protected:
  void SetUp() override {
    Persons({{"Sophie", 5000}});
    table_ = EnterTable(kRoomCraps);
  }
};

// During a tournament the list shows double odds and is disabled, although the record says 5.
// Apply stores what is shown, so the 5 becomes 2.
TEST_F(CrapsOptions, ATournamentFixesTheOdds) {
  GameBlock& c = Record(0)->games[kGameCraps];
  c.SetByte(block::kCrapsOddsMultiple, 5);
  c.SetByte(block::kCrapsShowBetAmounts, 1);
  c.SetByte(block::kCrapsComeOutWorking, 1);
  // Set before the dialog opens, so that the Setup tab is filled with the tournament already in
  // progress.
  game_->SetTournamentInProgress(1);
  OpenOptions(CasinoGameDialog::kSetupTab);
  EXPECT_EQ(SetupTab()->GetDropList(0)->GetSelection(), setuplist::kOddsTwo);
  EXPECT_FALSE(SetupTab()->GetDropButton(0)->IsEnabled());
  // The box is shown unchecked, yet both bytes set to 1 above must still be 1 after Apply. What
  // the tournament forces on the screen must not wipe the player's own choices.
  EXPECT_FALSE(SetupTab()->GetCheckBox(3)->IsChecked());
  Shot("options_setup_craps");
  Press(GameDlgButton::kApply);
  EXPECT_EQ(Record(0)->games[kGameCraps].GetByte(block::kCrapsOddsMultiple), 2);
  EXPECT_EQ(Record(0)->games[kGameCraps].GetByte(block::kCrapsShowBetAmounts), 1);
  EXPECT_EQ(Record(0)->games[kGameCraps].GetByte(block::kCrapsComeOutWorking), 1);
  // Puts the game back outside a tournament once the checks are done.
  game_->SetTournamentInProgress(0);
}

// A player's losses read as every other money text writes them, the minus
// before the dollar sign, and under a dollar keep their "0". (A bank below zero
// is damage a player file never holds: the losses are the nets.)
TEST_F(Options, StatsWriteLossesWithTheSignBeforeTheDollar) {
  PlayerRecord dana;
  game_->InitPlayer(0, &dana);
  dana.kind = kRecordPerson;
  std::snprintf(dana.name, sizeof dana.name, "Dana");
  dana.bank = MakeMoney(349, 0);
  // Dollars and cents both carry the sign. The craps loss below has no dollars, so its minus lives
  // in the cents alone, and a text made from the sign of the dollars would lose it.
  dana.games[kGameBlackjack].SetMoney(block::kBjNet, MakeMoney(-650, -50));
  dana.games[kGameCraps].SetMoney(block::kCrapsNet, MakeMoney(0, -50));
  ASSERT_TRUE(game_->SavePlayer(&dana, PlayerFileName(7).c_str()));
  // Dana is saved to a player file without taking a seat. Sophie's seat is saved as well, and the
  // Stats tab then finds Dana by name.
  game_->SaveSeat(0);
  CasinoStatsTab* stats = OpenOptions(CasinoGameDialog::kStatsTab)->GetStatsTab();
  stats->GetPlayerList()->SelectText("Dana", 1);
  EXPECT_STREQ(stats->GetLine(0)->GetText(), "Bankroll: $349.00");
  // The two games are added: -$650.50 and -$0.50 make -$651.00.
  EXPECT_STREQ(stats->GetLine(1)->GetText(), "Total net: -$651.00");
  EXPECT_STREQ(stats->GetLine(5)->GetText(), "Total net: -$650.50") << "the blackjack room's game";
}

TEST_F(Options, StatsSumWithCents) {
  PlayerRecord carl;
  game_->InitPlayer(0, &carl);
  carl.kind = kRecordPerson;
  std::snprintf(carl.name, sizeof carl.name, "Carl");
  // The cents add up to 125, so one dollar has to be carried: $10.50 and $5.75 make $16.25.
  carl.games[kGameBlackjack].SetMoney(block::kBjNet, MakeMoney(10, 50));
  carl.games[kGameCraps].SetMoney(block::kCrapsNet, MakeMoney(5, 75));
  carl.loanOut = 1;
  carl.creditLevel = 2;
  ASSERT_TRUE(game_->SavePlayer(&carl, PlayerFileName(7).c_str()));
  game_->SaveSeat(0);
  CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kStatsTab);
  CasinoStatsTab* stats = dialog->GetStatsTab();
  EXPECT_FALSE(dialog->GetButton(GameDlgButton::kApply)->IsEnabled()) << "Apply is greyed on Stats";
  // Sophie and Carl. The three empty seats do not appear in the list.
  ASSERT_EQ(stats->GetPlayerList()->GetCount(), 2);
  EXPECT_STREQ(stats->GetPlayerList()->GetSelectedText(), "Sophie");
  stats->GetPlayerList()->SelectText("Carl", 1);
  EXPECT_STREQ(stats->GetLine(1)->GetText(), "Total net: $16.25");
  EXPECT_STREQ(stats->GetLine(2)->GetText(), "Game play net*: $16.25");
  // The record holds just a flag for the loan. The balance comes out as $10,000.00 for a loan at
  // credit level 2.
  EXPECT_STREQ(stats->GetLine(4)->GetText(), "Loan balance: $10,000.00");
  EXPECT_STREQ(stats->GetLine(5)->GetText(), "Total net: $10.50") << "the blackjack room's game";
  EXPECT_STREQ(stats->GetLine(8)->GetText(), "Net when True Count was negative: $0.00");
  Shot("options_stats");
  // Leaving the Stats page must light Apply again.
  ClickOn(dialog->GetControlsTab());
  EXPECT_TRUE(dialog->GetButton(GameDlgButton::kApply)->IsEnabled());
}

// Record 5 lies beyond the four seats of this table, so the refusal has to look through all eight
// records and not just the seats in play.
TEST_F(Options, PlayersRefuseACharacterSeatedOnAnyOfTheEight) {
  Record(5)->kind = kRecordComputer;
  Record(5)->figureType = 3;  // Leo
  std::snprintf(Record(5)->name, sizeof Record(5)->name, "Leo");
  CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kPlayersTab);
  CasinoPlayersTab* players = dialog->GetPlayersTab();
  CasinoPlayerBox* box = players->GetBox(1);
  EXPECT_STREQ(box->GetDropButton()->GetLabel(), "Add");
  Shot("options_players");
  ClickOn(box->GetDropButton());
  ASSERT_TRUE(box->GetDropList()->IsShown());
  qorPopUpMenuItem* leo = box->GetDropList()->FindItemByValue(308);
  ASSERT_NE(leo, nullptr);
  Click(leo->ScreenX() + 10, leo->ScreenY() + 5);
  ASSERT_FALSE(room_test::Messages().empty());
  EXPECT_EQ(room_test::Messages().back(), "Players: Leo is already sitting at the table.");
  // The dialog keeps player records of its own. The refused choice must leave its seat 1 empty,
  // and the last check of the test shows that even accepted changes do not reach the game's record
  // after Cancel.
  EXPECT_EQ(dialog->GetPlayerRecord(1)->kind, kRecordEmpty);
  // Rick is free: he takes the seat and keeps its bank.
  ClickOn(box->GetDropButton());
  qorPopUpMenuItem* rick = box->GetDropList()->FindItemByValue(310);
  Click(rick->ScreenX() + 10, rick->ScreenY() + 5);
  EXPECT_EQ(dialog->GetPlayerRecord(1)->kind, kRecordComputer);
  EXPECT_EQ(dialog->GetPlayerRecord(1)->figureType, 6);
  EXPECT_STREQ(dialog->GetPlayerRecord(1)->name, "Rick");
  EXPECT_STREQ(box->GetDropButton()->GetLabel(), "Replace");
  ClickOn(box->GetClearButton());
  EXPECT_EQ(dialog->GetPlayerRecord(1)->kind, kRecordEmpty);
  // A cleared seat is empty but has a bank of $5,000.00.
  EXPECT_EQ(dialog->GetPlayerRecord(1)->bank, MakeMoney(5000, 0));
  EXPECT_FALSE(players->GetBox(0)->GetClearButton()->IsVisible()) << "the human at the keyboard has no Clear";
  Press(GameDlgButton::kCancel);
  EXPECT_EQ(Record(1)->kind, kRecordEmpty);
}

TEST_F(Options, ClosingTheDialogOutsideATournamentKeepsTheComputersWinnings) {
  for (int32_t code : {GameDlgButton::kOk, GameDlgButton::kCancel}) {
    SCOPED_TRACE(code == GameDlgButton::kOk ? "OK" : "Cancel");
    PlayerRecord* anna = Record(1);
    // Each pass starts from a fresh seat 1, so what OK left in the record cannot decide the result
    // for Cancel.
    game_->InitPlayer(1, nullptr);
    anna->kind = kRecordComputer;
    anna->figureType = 7;
    std::snprintf(anna->name, sizeof anna->name, "%s", "Anna");
    anna->bank = MakeMoney(1000, 0);
    table_ = EnterTable(kRoomBlackjack);
    ASSERT_NE(table_, nullptr);
    Gambler* gambler = table_->GetGamblerAt(1);
    ASSERT_NE(gambler, nullptr);
    const Money won = MakeMoney(1007, 50);
    // The winnings go to the gambler at the table while the record was set to $1,000.00. If
    // closing the dialog seated Anna again from the old record, her bank would fall from $1,007.50
    // back to that.
    gambler->GetBank()->SetMoney(&won, false, true);
    ASSERT_NE(OpenOptions(CasinoGameDialog::kControlsTab), nullptr);
    Press(code);
    EXPECT_EQ(GetCasinoGameDialog(), nullptr);
    // The gambler is looked up again because closing the dialog may have replaced the object the
    // earlier pointer refers to.
    EXPECT_EQ(table_->GetGamblerAt(1)->GetBank()->GetMoney(), won) << "Anna's bank is what she won at the table";
  }
}

/// A page frame in the dialog's coordinates.
qorRECT FrameRect(const PageFrame& f) {
  // A frame's position is relative to the page, so the page's origin is added. Right and bottom
  // are one past the last pixel: a frame at x 10 and 100 wide ends at 110 from the page's left.
  return {kOptionPageX + f.x, kOptionPageY + f.y, kOptionPageX + f.x + f.w, kOptionPageY + f.y + f.h};
}

/// The frame of a page that holds the point, or an empty rectangle.
template <size_t N>
qorRECT FrameAt(const PageFrame (&frames)[N], int32_t x, int32_t y) {
  for (const PageFrame& f : frames) {
    const qorRECT r = FrameRect(f);
    // Left and top belong to the frame, right and bottom do not, so a point on the line between
    // two touching frames is found in one of them only.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return r;
  }
  // All four sides are zero. The caller recognises this by a right side that is not above 0.
  return {};
}

TEST_F(Options, EveryCheckBoxLabelAndSeatButtonEndsInsideItsFrame) {
  // The frames' gilt edge is 2 pixels wide.
  constexpr int32_t kEdge = 2;
  // An ASSERT in here leaves the lambda and not the test, so the remaining boxes are still checked
  // after one fails.
  auto checkLabel = [&](qorCheckBox* box, const qorRECT& frame) {
    ASSERT_NE(box, nullptr);
    qorText* label = box->GetLabelText();
    ASSERT_NE(label, nullptr);
    EXPECT_GT(frame.right, 0) << label->GetText() << " lies in no frame";
    // The label must stop before the gilt edge: in a frame whose right side is 300, the text may
    // reach 298 at most.
    EXPECT_LE(label->GetX() + label->GetTextWidth(), frame.right - kEdge) << label->GetText();
  };
  ASSERT_NE(OpenOptions(CasinoGameDialog::kControlsTab), nullptr);
  for (int32_t i = 0; i < CasinoControlsTab::kBoxes; ++i) {
    qorCheckBox* box = Controls()->GetCheckBox(i);
    // The frame is chosen by the position of the box, not of its label. A label that runs on into
    // the next frame is therefore measured against its own frame and fails.
    checkLabel(box, FrameAt(kControlsFrames, box->GetX(), box->GetY()));
  }
  ASSERT_NE(OpenOptions(CasinoGameDialog::kSetupTab), nullptr);
  for (int32_t i = 0; i < CasinoSetupTab::kBoxes; ++i) {
    qorCheckBox* box = SetupTab()->GetCheckBox(i);
    // Not each slot has a box in the blackjack room, and some may be hidden, so both kinds are
    // passed over.
    if (!box || !box->IsVisible()) continue;
    checkLabel(box, FrameAt(kBlackjackFrames, box->GetX(), box->GetY()));
  }
  // The longest double-down choice fits its button, label and arrow.
  SetupTabDropButton* doubles = SetupTab()->GetDropButton(CasinoSetupTab::kDoubleList);
  ASSERT_NE(doubles, nullptr);
  qorText* shown = doubles->GetLabelText();
  ASSERT_NE(shown, nullptr);
  // The text is put on the button directly, so its width is measured whatever the player's current
  // choice is.
  shown->SetText("Hard Hands Only");
  constexpr int32_t kLabelInset = 5, kArrowRoom = 10;
  EXPECT_LE(kLabelInset + shown->GetTextWidth() + kArrowRoom, doubles->GetWidth());
  CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kPlayersTab);
  ASSERT_NE(dialog, nullptr);
  for (int32_t i = 0; i < CasinoPlayersTab::kBoxes; ++i) {
    qorButton* drop = dialog->GetPlayersTab()->GetBox(i)->GetDropButton();
    ASSERT_NE(drop, nullptr);
    // Boxes and frames are paired by index: the box of seat i belongs in frame i.
    const qorRECT frame = FrameRect(kPlayersFrames[i]);
    EXPECT_LE(drop->GetX() + drop->GetWidth(), frame.right - kEdge) << "seat " << i << "'s list";
  }
  Press(GameDlgButton::kCancel);
}

/// The poker table: eight seats, paged four at a time on the Players tab.
inline const RoomTableEntry kPokerTableRooms[] = {
    {kRoomPoker, "Poker", room_test::BuildTestTable},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

// A poker table set up so that the Players tab needs two pages. The room table is replaced before
// the room is entered, so that the poker entry above is the one used.
class PokerPlayersPages : public HouseDialogsWorld {
 protected:
  void SetUp() override {
    Game::SetRoomTable(kPokerTableRooms, std::size(kPokerTableRooms));
    Persons({{"Sophie", 5000}, {"", 0}, {"", 0}, {"", 0}});
    ASSERT_NE(EnterTable(kRoomPoker), nullptr);
  }
  /// Which way the button's arrow points on the screen: +1 right, -1 left,
  /// by the arrow's back (its tall edge) lying in the left or the right half.
  int32_t ArrowDirection(qorButton* button) {
    // Shot draws the whole window first, so the pixels read below show the current page.
    Shot("options_players_poker");
    const std::vector<uint32_t>& screen = host_->Screen();
    qorPlane* plane = button->GetPlane();
    const int32_t left = plane->GetLeft() + button->GetX(), top = plane->GetTop() + button->GetY();
    const int32_t w = button->GetWidth(), h = button->GetHeight();
    // The screen is one array of rows 640 pixels wide, so a pixel is at y * 640 + x. The button's
    // plain colour is taken three columns in at half height, and the mask drops the top byte,
    // which is not part of the colour.
    const uint32_t face = screen[static_cast<size_t>(top + h / 2) * 640 + left + 3] & 0xffffff;
    int32_t tallest = 0, tallestColumn = 0;
    // Columns and rows near the border are left out, since the button's edge differs from the face
    // colour too and would be taken for the arrow.
    for (int32_t x = 4; x < w - 4; ++x) {
      int32_t count = 0;
      for (int32_t y = 3; y < h - 3; ++y)
        if ((screen[static_cast<size_t>(top + y) * 640 + left + x] & 0xffffff) != face) ++count;
      // The strict comparison keeps the first of several equally tall columns.
      if (count > tallest) tallest = count, tallestColumn = x;
    }
    // The back of an arrow is its tallest column, opposite the tip. On a button 20 wide, a back in
    // column 7 lies in the left half, so the arrow points right and the result is 1.
    return tallestColumn < w / 2 ? 1 : -1;
  }
  void Press(int32_t code) { ClickOn(GetCasinoGameDialog()->GetButton(code)); }
};

// On the first page only the way on to seats 5 to 8 is lit, and its arrow
// points right, on the right; on the second only the way back, pointing left.
TEST_F(PokerPlayersPages, TheLitArrowPointsTheWayItTurnsThePage) {
  CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kPlayersTab);
  ASSERT_NE(dialog, nullptr);
  CasinoPlayersTab* players = dialog->GetPlayersTab();
  PlayerSwapButton* a = players->GetSwapButton(0);
  PlayerSwapButton* b = players->GetSwapButton(1);
  ASSERT_TRUE(a && b);
  // Forward, back and forward again, so the buttons are also checked after returning to the first
  // page.
  for (int32_t page : {1, 2, 1}) {
    SCOPED_TRACE(page);
    const int32_t first = page == 1 ? 0 : 4;
    EXPECT_EQ(players->GetBox(0)->GetRecord(), dialog->GetPlayerRecord(first));
    ASSERT_NE(a->IsEnabled(), b->IsEnabled()) << "one way is lit";
    // The lit button is found by its state, so the test does not depend on which of the two
    // indexes turns the page forward.
    PlayerSwapButton* lit = a->IsEnabled() ? a : b;
    PlayerSwapButton* unlit = lit == a ? b : a;
    const int32_t way = page == 1 ? 1 : -1;
    EXPECT_EQ(ArrowDirection(lit), way);
    EXPECT_EQ(ArrowDirection(unlit), -way);
    EXPECT_EQ(lit->GetX() > unlit->GetX() ? 1 : -1, way) << "the arrow on the side it points to";
    ClickOn(lit);
    // The boxes are reused between pages and just their records change: after leaving page 1, box
    // 0 shows record 4 instead of 0.
    EXPECT_EQ(players->GetBox(0)->GetRecord(), dialog->GetPlayerRecord(page == 1 ? 4 : 0));
  }
  Press(GameDlgButton::kCancel);
}

TEST_F(Options, OpeningAgainSwitchesTheTabAndKeepsTheChanges) {
  CasinoGameDialog* dialog = OpenOptions(CasinoGameDialog::kControlsTab);
  ASSERT_TRUE(Controls()->GetCheckBox(CasinoControlsTab::kPlayAlone)->IsChecked());
  ClickOn(Controls()->GetCheckBox(CasinoControlsTab::kPlayAlone));
  ASSERT_FALSE(Controls()->GetCheckBox(CasinoControlsTab::kPlayAlone)->IsChecked());
  OpenOptions(CasinoGameDialog::kSetupTab);
  // A second call while the dialog is open returns the same dialog, which is why unsaved changes
  // survive.
  EXPECT_EQ(GetCasinoGameDialog(), dialog);
  EXPECT_EQ(dialog->GetSelectedTab(), CasinoGameDialog::kSetupTab);
  EXPECT_FALSE(Controls()->GetCheckBox(CasinoControlsTab::kPlayAlone)->IsVisible());
  // The hidden page keeps its controls and their state, so the unchecked box is still unchecked.
  EXPECT_FALSE(Controls()->GetCheckBox(CasinoControlsTab::kPlayAlone)->IsChecked());
  Press(GameDlgButton::kApply);
  // Apply is pressed with the Setup page showing, yet the change made on the Controls page is
  // stored. Apply therefore covers more than the visible page.
  EXPECT_EQ(dialog->GetPlayerRecord(0)->charactersOn, 1);
  Press(GameDlgButton::kOk);
  EXPECT_EQ(Record(0)->charactersOn, 1) << "Play alone was checked and is now unchecked";
}

}  // namespace
}  // namespace dialogs_test
