// The setup wizard driven through the window procedure at a table: opened from
// the help menu on the human's record, the slider scales both ways, Back and
// Next keeping what was set, "All On"/"All Off", the tournament and hard-disk
// limits, Done writing the record and its file (byte for byte when nothing was
// touched), the table's options reapplied only between rounds, one wizard at
// a time, screenshots of the five pages and the missing-resource audit.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "casino/dialogs/WizardDialog.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "casino/records/PlayerFile.h"
#include "framework/controls/qorSlider.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/resources/ResourceAudit.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace dialogs_test {
namespace {

using wizardscale::AttitudeToSlider;
using wizardscale::SliderToAttitude;
using wizardscale::SliderToSpeed;
using wizardscale::SpeedToSlider;

// Checks the wizard's slider arithmetic on plain numbers, then drives the dialog itself over a
// seated table. The fixture prepares two named players and a table whose tutorial updates are
// recorded, and each dialog test changes the seat's record or the game's flags before opening,
// because the controls are filled from them at that point. Clicks alter the controls, and Done
// carries the result into the record, its file and, where it applies, the table. Results are
// therefore checked twice, in the live record and in a copy loaded back from disk.
TEST(WizardScales, TheRecordsValuesAndTheEnds) {
  struct Case {
    int32_t attitude, attitudeKnob;
  };
  // The attitude steps are not equally wide: 0 to 1 moves the knob 15 units, 15 to 16 only 7. The
  // expected positions are therefore listed and not computed.
  for (const Case& c : {Case{0, 0}, Case{1, 15}, Case{4, 47}, Case{15, 164}, Case{16, 171}}) {
    EXPECT_EQ(AttitudeToSlider(c.attitude), c.attitudeKnob) << c.attitude;
    EXPECT_EQ(SliderToAttitude(c.attitudeKnob), c.attitude) << c.attitude;
  }
  // The speed scale runs backwards, since a smaller number is faster. Each step is 17 knob units:
  // speed 3 sits at (10 - 3) * 17 = 119, speed 0 at 170.
  EXPECT_EQ(SpeedToSlider(10), 0);
  EXPECT_EQ(SpeedToSlider(0), 170);
  // The knob can go past the last position that a speed maps to, 172 against 170, and must still
  // read as 0 and not drop below it.
  EXPECT_EQ(SliderToSpeed(172), 0) << "the right end, under Fast";
  EXPECT_EQ(SliderToSpeed(0), 10) << "the left end, under Slow";
  // Every value of both fields survives the round trip.
  for (int32_t speed = 0; speed <= 10; ++speed) EXPECT_EQ(SliderToSpeed(SpeedToSlider(speed)), speed) << speed;
  for (int32_t a = 0; a <= 16; ++a) EXPECT_EQ(SliderToAttitude(AttitudeToSlider(a)), a) << a;
  // Every knob position maps back into the fields' ranges.
  for (int32_t v = -50; v <= 400; ++v) {
    // The positions run well beyond the track on both sides, so both conversions have to clamp and
    // not just divide.
    EXPECT_GE(SliderToSpeed(v), 0);
    EXPECT_LE(SliderToSpeed(v), 10);
    EXPECT_GE(SliderToAttitude(v), 0);
    EXPECT_LE(SliderToAttitude(v), 16);
  }
  // A record can hold a byte outside the scale. It is shown at the nearest end: attitude 250 as
  // 16, speed 200 as the slowest.
  EXPECT_EQ(AttitudeToSlider(250), 171);
  EXPECT_EQ(SpeedToSlider(200), 0);
}

class Wizard : public HouseDialogsWorld {
 protected:
  void SetUp() override {
    // Seat 0 is the human whose record the help menu opens; seat 1 serves the test that edits
    // somebody else. The other two stay empty.
    Persons({{"Sophie", 5000}, {"Max", 800}, {"", 0}, {"", 0}});
    PlayerRecord* r = Record(0);
    // Known starting values, which later checks rely on: speed 3 puts its knob at 119 and attitude
    // 4 puts its knob at 47.
    r->speed = 3;
    r->attitude = 4;
    r->charactersOn = 1;
    ASSERT_TRUE(game_->SaveSeat(0));
    ASSERT_TRUE(game_->SaveSeat(1));
    // Installed before the table is entered, so that tutorial updates go to the watch from the
    // table's first frame on.
    SetRoomDialogs(&watch_);
    table_ = EnterTable(kRoomBlackjack);
    ASSERT_NE(table_, nullptr);
  }
  // Cleared here and not at the end of the tournament test, because a failed ASSERT returns from
  // the test early while TearDown still runs.
  void TearDown() override { game_->SetTournamentInProgress(0); }

  /// "Setup Wizard..." of the help menus, as the menus reach it.
  WizardDialog* OpenFromMenu() {
    // The service must answer true even when a wizard is already up: the first test calls this
    // twice and expects the open dialog back. ShowWizardDialog() differs and returns null in that
    // case.
    EXPECT_TRUE(MenuServices().showWizard && MenuServices().showWizard());
    Frames(2);
    return GetWizardDialog();
  }
  // Looks the wizard up on each call, so one must be open. The button need not be enabled; the
  // audit relies on that on the last page.
  void Press(int32_t answer) { ClickOn(GetWizardDialog()->GetButton(answer)); }
  void Done() {
    Press(WizButton::kDone);
    // The click only starts the closing. Tests that look for a null GetWizardDialog() or a changed
    // table need these frames first.
    Frames(2);
  }
  // The record in its encoded form. Comparing these bytes also catches changes to fields the
  // wizard does not show.
  std::vector<uint8_t> Image(const PlayerRecord& r) {
    std::vector<uint8_t> bytes(kPlayerRecordSize);
    EncodePlayerRecord(r, bytes.data());
    return bytes;
  }
  PlayerRecord Saved(int32_t seat) {
    PlayerRecord saved;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed load the test goes on with a default record.
    EXPECT_TRUE(game_->LoadPlayer(&saved, Record(seat)->fileName));
    return saved;
  }
  /// Whether the table's last tutorial update showed the panel.
  bool TutorialShown() const { return watch_.updates > 0 && watch_.shown; }
  /// The names of the wizard's controls that are shown now.
  std::set<std::string> Shown(WizardDialog* w) {
    // Check boxes enter the set under their own label, so the expected page sets also pin the
    // texts of the boxes. The other controls get fixed names.
    std::set<std::string> shown;
    for (int32_t i = 0; i < WizardDialog::kBoxes; ++i)
      if (w->GetCheckBox(i)->IsVisible()) shown.insert(w->GetCheckBox(i)->GetLabel());
    auto note = [&](qorFeature* f, const char* name) {
      if (f->IsVisible()) shown.insert(name);
    };
    note(w->GetAnimationsBox(), "Animations");
    note(w->GetSpeedSlider(), "speed");
    note(w->GetAttitudeSlider(), "attitude");
    note(w->GetSpeedLabel(2), "Speed");
    note(w->GetAttitudeLabel(2), "Attitude");
    note(w->GetTutorialButton(), "tutorials");
    note(w->GetClosingPicture(), "closing");
    return shown;
  }
  /// The house dialogs, telling what the room asked of its tutorial panel.
  struct TutorialWatch : HouseDialogs {
    // Records the request without passing it on to HouseDialogs. A later update overwrites the
    // earlier answer.
    void UpdateTutorialPanel(CasinoRoom*, bool on, int32_t, int32_t) override {
      ++updates;
      shown = on;
    }
    int32_t updates = 0;
    bool shown = false;
  };
  TutorialWatch watch_;
  room_test::TestTable* table_ = nullptr;
};

TEST_F(Wizard, TheHelpMenuOpensItOnTheHumansRecord) {
  WizardDialog* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  // The same object and not a copy, so Done changes the seat directly. The sign-in hands over its
  // working copy in the same way.
  EXPECT_EQ(w->GetRecord(), Record(0));
  EXPECT_EQ(table_->GetModalPlane(), w);
  EXPECT_STREQ(w->GetTitle()->GetText(), "Setup Wizard for Sophie");
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_STREQ(w->GetPageTitle()->GetText(), "Welcome!");
  EXPECT_EQ(w->GetPagePicture()->GetView(), 1077);
  EXPECT_FALSE(w->GetButton(WizButton::kBack)->IsEnabled());
  EXPECT_TRUE(w->GetButton(WizButton::kDone)->IsEnabled()) << "Done works on every page";
  // A second "Setup Wizard..." while it is up does nothing.
  EXPECT_EQ(OpenFromMenu(), w);
  EXPECT_EQ(table_->GetModalPlane(), w);
  Done();
  EXPECT_EQ(GetWizardDialog(), nullptr);
  EXPECT_EQ(table_->GetModalPlane(), nullptr);
  // And it opens again afterwards.
  ASSERT_NE(OpenFromMenu(), nullptr);
  Done();
}

// Opening and closing must be lossless. The knob positions are checked as well, since a wrong
// position that happens to map back to the same value would otherwise go unnoticed.
TEST_F(Wizard, AnUntouchedDoneWritesTheRecordBackByteForByte) {
  struct Case {
    const char* name;
    uint8_t attitude, speed;
    int32_t attitudeKnob, speedKnob;
    std::array<uint8_t, kTutorialGames> tutorials;
    const char* tutorialLabel;
    uint8_t on;  // what the set flags hold: any nonzero byte means on
  };
  // The tutorial button reads "All On" only when every flag is 0; one set flag is enough for "All
  // Off". The last row uses 2, 255 and 7 as set flags: they must come back as they were, so Done
  // may not turn an untouched box into a plain 1.
  const Case cases[] = {
      {"the defaults", 4, 3, 47, 119, {1, 1, 1, 1, 1, 1, 1, 1}, "All Off", 1},
      {"quiet and slowest", 0, 10, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}, "All On", 1},
      {"talkative and fastest", 16, 0, 171, 170, {0, 1, 0, 0, 0, 0, 0, 1}, "All Off", 1},
      {"between", 9, 6, 100, 68, {1, 0, 1, 0, 1, 0, 1, 0}, "All Off", 1},
      {"flags of another writer", 5, 1, 58, 153, {2, 0, 255, 0, 7, 0, 1, 0}, "All Off", 2},
  };
  for (const Case& c : cases) {
    PlayerRecord* r = Record(0);
    r->attitude = c.attitude;
    r->speed = c.speed;
    // Odd and even values spread the switches over the rows. For "between", attitude 9 and speed 6
    // give speech on, animations off and characters off; for "flags of another writer", 5 and 1
    // give speech and animations the value 2.
    r->animations = c.speed % 2 ? c.on : 0;
    r->speech = c.attitude % 2 ? c.on : 0;
    r->charactersOn = c.speed < 5 ? 1 : 0;
    for (int32_t g = 0; g < kTutorialGames; ++g) r->tutorialOn[g] = c.tutorials[g];
    const std::vector<uint8_t> before = Image(*r);
    WizardDialog* w = OpenFromMenu();
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->GetAttitudeSlider()->GetValue(), c.attitudeKnob) << c.name;
    EXPECT_EQ(w->GetSpeedSlider()->GetValue(), c.speedKnob) << c.name;
    EXPECT_STREQ(w->GetTutorialButton()->GetLabel(), c.tutorialLabel) << c.name;
    // The box is the reverse of the field: playing alone means charactersOn is 0.
    EXPECT_EQ(w->GetCheckBox(WizardDialog::kPlayAloneBox)->IsChecked(), r->charactersOn == 0) << c.name;
    Done();
    const std::vector<uint8_t> after = Image(*Record(0));
    // ASSERT stops at the first differing byte, so one shifted field does not report every byte
    // after it.
    for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(after[i], before[i]) << c.name << ": byte " << i;
    // And the file holds the same.
    EXPECT_EQ(Image(Saved(0)), after) << c.name;
  }
}

TEST_F(Wizard, BackAndNextWalkThePagesAndKeepWhatWasSet) {
  // Craps starts off and Keno on, so that one click on each later proves both directions of a box.
  Record(0)->tutorialOn[kGameCraps] = 0;
  WizardDialog* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  struct PageCase {
    const char* title;
    int32_t picture;
    std::set<std::string> shown;
  };
  // The sets are compared whole, so a control left over from a neighbouring page fails just as a
  // missing one does.
  const PageCase pages[WizardDialog::kPages] = {
      {"Welcome!", 1077, {}},
      {"Characters", 1074, {"Character speech", "Play alone", "attitude", "Attitude"}},
      {"Animations and Game Speed", 1243, {"Animations", "speed", "Speed"}},
      {"Tutorials",
       1075,
       {"Blackjack", "Craps", "Keno", "Pai Gow Poker", "Poker", "Roulette", "Slots", "Video Poker", "tutorials"}},
      {"Your setup is complete!", 1078, {"closing"}},
  };
  // Enter is "Next" on the first four pages.
  for (int32_t page = 0; page < WizardDialog::kPages; ++page) {
    ASSERT_EQ(w->GetPage(), page);
    EXPECT_STREQ(w->GetPageTitle()->GetText(), pages[page].title) << page;
    EXPECT_EQ(w->GetPagePicture()->GetView(), pages[page].picture) << page;
    EXPECT_TRUE(w->GetPageText()->IsVisible()) << page;
    EXPECT_EQ(Shown(w), pages[page].shown) << page;
    EXPECT_EQ(w->GetButton(WizButton::kBack)->IsEnabled(), page > 0) << page;
    EXPECT_EQ(w->GetButton(WizButton::kNext)->IsEnabled(), page < WizardDialog::kPages - 1) << page;
    Shot("wizard_page_" + std::to_string(page));
    if (page < WizardDialog::kPages - 1) Key("enter");
  }
  EXPECT_NE(std::string(w->GetPageText()->GetText()).find("Good luck!"), std::string::npos);
  // Back to the characters: speech off, playing alone, the attitude knob to
  // the track's middle.
  Press(WizButton::kBack);
  Press(WizButton::kBack);
  Press(WizButton::kBack);
  ASSERT_EQ(w->GetPage(), 1);
  ClickOn(w->GetCheckBox(WizardDialog::kSpeechBox));
  ClickOn(w->GetCheckBox(WizardDialog::kPlayAloneBox));
  ClickOn(w->GetAttitudeSlider()->GetGauge());
  // Read back and not fixed, so the test depends on the click reaching the track and not on an
  // exact pixel. It must differ from the starting 47, or the later checks would prove nothing.
  const int32_t attitudeKnob = w->GetAttitudeSlider()->GetValue();
  EXPECT_NE(attitudeKnob, 47);
  // Animations off and the speed to the fast end, then the craps tutorial on.
  Press(WizButton::kNext);
  ClickOn(w->GetAnimationsBox());
  Click(w->GetLeft() + 384 + 7, w->GetTop() + 198 + 10);
  const int32_t speedKnob = w->GetSpeedSlider()->GetValue();
  EXPECT_GT(speedKnob, 150);
  Press(WizButton::kNext);
  ClickOn(w->GetGameBox(kGameCraps));
  ClickOn(w->GetGameBox(kGameKeno));
  // Walking back and forth keeps every value.
  Press(WizButton::kBack);
  Press(WizButton::kBack);
  Press(WizButton::kNext);
  Press(WizButton::kNext);
  // These controls belong to pages 1 and 2 while page 3 is showing. Hidden controls keep their
  // state and can still be asked.
  EXPECT_FALSE(w->GetCheckBox(WizardDialog::kSpeechBox)->IsChecked());
  EXPECT_TRUE(w->GetCheckBox(WizardDialog::kPlayAloneBox)->IsChecked());
  EXPECT_EQ(w->GetAttitudeSlider()->GetValue(), attitudeKnob);
  EXPECT_EQ(w->GetSpeedSlider()->GetValue(), speedKnob);
  EXPECT_FALSE(w->GetAnimationsBox()->IsChecked());
  EXPECT_EQ(Record(0)->speech, 1) << "nothing reaches the record before Done";
  // Done from the last page with Enter.
  Press(WizButton::kNext);
  ASSERT_EQ(w->GetPage(), 4);
  Key("enter");
  Frames(2);
  EXPECT_EQ(GetWizardDialog(), nullptr);
  // The live record and the file must agree field by field. The expected attitude and speed come
  // from the knob positions through the same scales that the first test checks.
  for (const PlayerRecord& r : {*Record(0), Saved(0)}) {
    EXPECT_EQ(r.speech, 0);
    EXPECT_EQ(r.charactersOn, 0);
    EXPECT_EQ(r.animations, 0);
    EXPECT_EQ(r.attitude, SliderToAttitude(attitudeKnob));
    EXPECT_EQ(r.speed, SliderToSpeed(speedKnob));
    EXPECT_EQ(r.tutorialOn[kGameCraps], 1);
    EXPECT_EQ(r.tutorialOn[kGameKeno], 0);
    EXPECT_EQ(r.tutorialOn[kGameBlackjack], 1);
  }
}

TEST_F(Wizard, AllOnAndAllOff) {
  for (uint8_t& flag : Record(0)->tutorialOn) flag = 0;
  WizardDialog* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  w->GoToPage(3);
  Frames(1);
  WizTutorialButton* all = w->GetTutorialButton();
  EXPECT_STREQ(all->GetLabel(), "All On");
  // Counts from the boxes at each call. The count goes 0, 8, 7, 0 and, after the last click, 8
  // again.
  auto checkedCount = [&] {
    int32_t n = 0;
    for (int32_t g = 0; g < WizardDialog::kGameBoxes; ++g) n += w->GetGameBox(g)->IsChecked() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(checkedCount(), 0);
  ClickOn(all);
  EXPECT_EQ(checkedCount(), 8);
  EXPECT_STREQ(all->GetLabel(), "All Off");
  // A single box does not change the label.
  ClickOn(w->GetGameBox(kGamePoker));
  EXPECT_EQ(checkedCount(), 7);
  EXPECT_STREQ(all->GetLabel(), "All Off");
  // The label decides what the click does, not the boxes: with seven checked and "All Off"
  // showing, all are cleared.
  ClickOn(all);
  EXPECT_EQ(checkedCount(), 0);
  EXPECT_STREQ(all->GetLabel(), "All On");
  // Ends with every box on, so that Done has eight changed flags to write; they were 0 when the
  // wizard opened.
  ClickOn(all);
  Done();
  for (int32_t g = 0; g < kTutorialGames; ++g) EXPECT_EQ(Saved(0).tutorialOn[g], 1) << g;
  // The blackjack table follows at once: its tutorial mode is on.
  EXPECT_TRUE(TutorialShown());
}

TEST_F(Wizard, ATournamentLocksPlayingAloneAndTheTutorials) {
  // Has to be set before the wizard opens, as the limits are checked right after opening, while
  // the first page is still showing.
  game_->SetTournamentInProgress(1);
  WizardDialog* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->GetCheckBox(WizardDialog::kPlayAloneBox)->IsEnabled());
  for (int32_t g = 0; g < WizardDialog::kGameBoxes; ++g) EXPECT_FALSE(w->GetGameBox(g)->IsEnabled()) << g;
  EXPECT_FALSE(w->GetTutorialButton()->IsEnabled());
  EXPECT_TRUE(w->GetCheckBox(WizardDialog::kSpeechBox)->IsEnabled());
  EXPECT_TRUE(w->GetAnimationsBox()->IsEnabled());
  EXPECT_TRUE(w->GetAttitudeSlider()->IsEnabled());
  // Clicks on the locked controls change nothing.
  w->GoToPage(1);
  ClickOn(w->GetCheckBox(WizardDialog::kPlayAloneBox));
  w->GoToPage(3);
  ClickOn(w->GetTutorialButton());
  ClickOn(w->GetGameBox(kGameBlackjack));
  Shot("wizard_tournament");
  // Copied after the clicks but before Done. The record still has its opening values here, since
  // controls write nothing until Done.
  const PlayerRecord before = *Record(0);
  Done();
  EXPECT_EQ(Record(0)->charactersOn, before.charactersOn);
  for (int32_t g = 0; g < kTutorialGames; ++g) EXPECT_EQ(Record(0)->tutorialOn[g], before.tutorialOn[g]) << g;
}

TEST_F(Wizard, AHardDiskInstallationNeverChangesAnimationsSpeechOrAttitude) {
  Startup().dataOnHardDisk = 1;
  struct Case {
    uint8_t animations, speech, attitude;
  };
  // The values differ from what the locked controls display, so writing the display back would
  // show up in at least one field of every row.
  for (const Case& c : {Case{1, 1, 9}, Case{0, 1, 0}, Case{1, 0, 16}}) {
    PlayerRecord* r = Record(0);
    r->animations = c.animations;
    r->speech = c.speech;
    r->attitude = c.attitude;
    WizardDialog* w = OpenFromMenu();
    ASSERT_NE(w, nullptr);
    for (qorCheckBox* box : {w->GetAnimationsBox(), w->GetCheckBox(WizardDialog::kSpeechBox)}) {
      // The boxes appear unchecked even where the record says 1. With {1, 1, 9}, Done must leave
      // both flags at 1 and not store the unchecked state.
      EXPECT_FALSE(box->IsChecked());
      EXPECT_FALSE(box->IsEnabled());
    }
    EXPECT_FALSE(w->GetAttitudeSlider()->IsEnabled());
    // Clicks on them do nothing; the speed still changes.
    w->GoToPage(1);
    ClickOn(w->GetCheckBox(WizardDialog::kSpeechBox));
    ClickOn(w->GetAttitudeSlider()->GetGauge());
    Shot("wizard_hard_disk");
    w->GoToPage(2);
    ClickOn(w->GetAnimationsBox());
    Click(w->GetLeft() + 212 + 7, w->GetTop() + 198 + 10);
    Done();
    for (const PlayerRecord& saved : {*Record(0), Saved(0)}) {
      EXPECT_EQ(saved.animations, c.animations);
      EXPECT_EQ(saved.speech, c.speech);
      EXPECT_EQ(saved.attitude, c.attitude);
      EXPECT_EQ(saved.speed, 10) << "the left end, under Slow";
    }
  }
  Startup().dataOnHardDisk = 0;
}

TEST_F(Wizard, DuringARoundDoneSavesButLeavesTheTablesOptions) {
  struct Case {
    bool betweenRounds;
    int32_t applied;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    table_->betweenRounds = c.betweenRounds;
    table_->optionsApplied = 0;
    // The first pass saved a 1 here. Without this reset the click in the second pass would turn
    // the tutorial off.
    Record(0)->tutorialOn[kGameBlackjack] = 0;
    WizardDialog* w = OpenFromMenu();
    ASSERT_NE(w, nullptr);
    w->GoToPage(3);
    ClickOn(w->GetGameBox(kGameBlackjack));
    Done();
    // Applying the options is tied to the pause between rounds: 0 calls during a round, 1
    // otherwise. Saving does not wait for it.
    EXPECT_EQ(table_->optionsApplied, c.applied) << c.betweenRounds;
    EXPECT_EQ(Saved(0).tutorialOn[kGameBlackjack], 1) << c.betweenRounds;
    EXPECT_TRUE(TutorialShown()) << "the tutorial display follows in any case";
  }
}

TEST_F(Wizard, AnotherSeatsRecordIsSavedButNotAppliedToTheTable) {
  WizardDialog* w = ShowWizardDialog(Record(1));
  ASSERT_NE(w, nullptr);
  Frames(1);
  EXPECT_STREQ(w->GetTitle()->GetText(), "Setup Wizard for Max");
  // Refused although it asks for a different record: the limit is on open wizards, not on wizards
  // per player.
  EXPECT_EQ(ShowWizardDialog(Record(0)), nullptr) << "one wizard at a time";
  w->GoToPage(1);
  ClickOn(w->GetCheckBox(WizardDialog::kSpeechBox));
  Done();
  EXPECT_EQ(Record(1)->speech, 0);
  EXPECT_EQ(Saved(1).speech, 0);
  EXPECT_EQ(Record(0)->speech, 1);
  // The table follows seat 0, so a change to seat 1 must not make it apply options again.
  EXPECT_EQ(table_->optionsApplied, 0);
}

TEST_F(Wizard, ALongNameStaysWithinItsField) {
  PlayerRecord* r = Record(0);
  // A name that fills its whole field without a terminator.
  std::memset(r->name, 'W', sizeof r->name);
  WizardDialog* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  // The copy has to stop by itself, as the field offers no terminator: kNameLength - 1 letters and
  // the closing null.
  EXPECT_EQ(std::string(w->GetPlayerName()), std::string(WizardDialog::kNameLength - 1, 'W'));
  Done();
}

using WizardAudit = Audited<Wizard>;

TEST_F(WizardAudit, EveryPageFindsItsArt) {
  // Both settings are walked because the hard-disk limits disable controls, which may be drawn
  // with other art.
  for (bool hardDisk : {false, true}) {
    Startup().dataOnHardDisk = hardDisk ? 1 : 0;
    WizardDialog* w = OpenFromMenu();
    ASSERT_NE(w, nullptr);
    for (int32_t page = 0; page < WizardDialog::kPages; ++page) {
      // The pointer rests on the button so that its lit look is drawn and audited too.
      HoverOn(w->GetButton(WizButton::kNext));
      Shot("wizard_audit");
      // On the last page Next is disabled, so the fifth click leaves the wizard there for Done.
      Press(WizButton::kNext);
    }
    Done();
  }
  Startup().dataOnHardDisk = 0;
  EXPECT_EQ(resource_audit::Report(), "");
}

}  // namespace
}  // namespace dialogs_test
