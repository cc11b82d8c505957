// Character speech: the tables, the talk probability, the choice of situation
// and line, playing a line through the speech script, cutting it short, and
// the one speech volume switching between archives while others still speak.

#include <set>
#include <vector>

#include "casino/characters/SpeechTables.h"
#include "platform/resources/ResourceManager.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace characters_test {
namespace {

using namespace characters;

// --- tables -------------------------------------------------------------------------

TEST(SpeechTables, SituationsMapToTheirGroups) {
  // The bases are round millions, so the first digit of a result tells which one was added, and 0
  // means that there is no group.
  constexpr int32_t b = 1000000, p = 2000000, n = 3000000;
  struct Case {
    int32_t situation, group;
  } cases[] = {
      {0, b + 532},      {9, b + 553},        {21, b + 583},       {22, 0},   // "-1": no group at all
      {23, b + 584},     {83, b + 733},       {84, b + 100734},    {99, b + 100789},
      {100, b + 0},      {117, b + 0},        {116, b + 2150},     {200, p + 0},
      {241, p + 0},      {240, p + 1475},     {300, n + 0},        {341, n + 246},
      {400, 400},        {123456, 123456},    {-1, 0},             {118, 0},
      {199, 0},          {242, 0},            {399, 0},            {-5, 0},
  };
  // The cases stand at the edges of the ranges: 117, 241 and 341 still get a group, while 118, 242
  // and 399 get 0. From 400 on a situation is its own group number, and negative ones give 0.
  for (const Case& c : cases) EXPECT_EQ(SituationToSync(c.situation, b, p, n), c.group) << c.situation;
}

TEST(SpeechTables, GesturesAndPartnersAreTheTablesRows) {
  // Asserted because row 4 is read next.
  ASSERT_EQ(std::size(kGestureRows), 6u);
  EXPECT_EQ(kGestureRows[4].situation, 102);
  EXPECT_EQ(kGestureRows[4].leftView, 4);
  EXPECT_EQ(kGestureRows[4].rightView, 3) << "double down on the right uses the stand gesture";
  // Rows are indexed by character type and hold partner types, with -1 for none: Leo (3) has Bart
  // (0), Rick (6) has Jasper (4) and Bart, and Elayne (1) starts with none.
  EXPECT_EQ(kPartners[3][0], 0);
  EXPECT_EQ(kPartners[6][0], 4);
  EXPECT_EQ(kPartners[6][2], 0);
  EXPECT_EQ(kPartners[1][0], -1);
}

TEST(SpeechTables, TalkProbabilityFollowsSettingAndImportance) {
  // Setting 8 leaves the importance as it is. Setting 12 lies halfway from 8 to 16, so importance
  // 0.75 becomes the mean of 0.75 and 1, which is 0.875. Importance 0 stays silent and importance
  // 1 speaks whatever the setting.
  struct Case {
    int32_t talk;
    double importance, p;
  } cases[] = {{0, 0.5, 0.0},  {0, 1.0, 1.0},  {16, 0.5, 1.0}, {16, 0.0, 0.0},  {8, 0.5, 0.5},
               {8, 0.25, 0.25}, {8, 0.75, 0.75}, {4, 0.0, 0.0},  {4, 1.0, 1.0},   {12, 0.75, 0.875}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(BoardCharacter::TalkProbability(c.talk, c.importance), c.p) << c.talk << ", " << c.importance;
}

// --- a table with speaking characters ----------------------------------------------

class Speech : public CharacterWorld {
 protected:
  /// A table with the human and two computer characters of the given types.
  TableRoom* Table(int32_t left, int32_t right, int32_t talk = 16) {
    People(1);
    Talk(talk);
    // Seat 0 is the person's, x 180 puts the first computer character on the left half and x 420
    // the second on the right.
    TableRoom* room = Enter(kRoomBlackjack, {{20, 220}, {180, 250}, {420, 250}});
    EXPECT_NE(room, nullptr);
    // ASSERT macros need a function that returns void, so the failure is recorded above and each
    // test asserts the pointer itself.
    if (!room) return nullptr;
    // Entering seats random types, so the wanted ones are set by hand. ApplyLook has to follow
    // each SetType to bring the figure in line with the new type.
    room->characters[1]->SetType(left, 0);
    room->characters[1]->ApplyLook();
    room->characters[2]->SetType(right, 0);
    room->characters[2]->ApplyLook();
    Frames(2);
    return room;
  }
  static bool Speaking(BoardCharacter& c) { return c.IsTalking(); }
};

TEST_F(Speech, ACharacterRepeatsALineOfAGroupOnlyAfterTheGroupStartsAgain) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter& c = *room->characters[1];
  for (int32_t m : {1, 3, 5, 12, 30, 45}) {
    // Each size gets a group number of its own, so no flags carry over from the size before.
    const int32_t group = 900000 + m;
    const int32_t lines = std::min(m, BoardCharacter::kMaxLines);
    // Three times as many picks as lines, so the group has to start again within the loop.
    for (int32_t pick = 0; pick < 3 * lines; ++pick) {
      // Copied before the pick, because PickLine marks its choice and may clear the other flags.
      std::vector<bool> before(lines);
      for (int32_t l = 0; l < lines; ++l) before[l] = c.IsLineUsed(group, l);
      const int32_t line = c.PickLine(group, m);
      ASSERT_GE(line, 0);
      ASSERT_LT(line, lines) << "a group of " << m << " is heard in its first 30 lines";
      EXPECT_TRUE(c.IsLineUsed(group, line));
      // A repeat proves a restart. An unused line proves nothing either way, since a restart may
      // also land on one, so the other flags are left unchecked then.
      if (before[line]) {
        // Heard before: the group started again, so this is its only line heard.
        for (int32_t l = 0; l < lines; ++l)
          EXPECT_EQ(c.IsLineUsed(group, l), l == line) << "group of " << m << ", line " << l;
      }
    }
  }
}

TEST_F(Speech, ACharacterSpeaksALineAndWakesItsCallerWhenItEnds) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  Waiter waiter;
  leo.DoLipSyncComplete(315, -1, 0.0, 1.0, &waiter, 0);
  EXPECT_EQ(waiter.cues, 0) << "woken only when the line is over";
  // The call only files a request; the character's script starts the line in a later frame.
  Frames(3);
  ASSERT_TRUE(leo.IsTalking());
  CharacterScript* script = leo.GetCharacterScript();
  EXPECT_EQ(script->GetGroup(), leo.SituationToSync(315));
  EXPECT_EQ(leo.GetHeadProp()->GetView(), leo.GetHeadView());
  // Situation 315 lies in neither the board range nor the poker range, and the poker archive is
  // the one found open for it.
  EXPECT_STREQ(leo.GetSpeechResources()->GetFolder(), kPokerSpeechArchive) << "n lines use the open volume";
  // The mouth moves through several shapes while the line plays.
  std::set<int32_t> cels;
  const int32_t start = qorGame::ReadClock();
  // The condition also collects the head's cel on each frame. The limit of 600 frames keeps a lost
  // cue from hanging the test, and the check below tells the two endings apart.
  const int32_t frames = RunUntil([&] {
    cels.insert(leo.GetHeadProp()->GetCel());
    return waiter.cues > 0;
  }, 600);
  EXPECT_LT(frames, 600);
  EXPECT_GE(cels.size(), 3u);
  EXPECT_EQ(waiter.cues, 1);
  EXPECT_GT(qorGame::ReadClock() - start, 15) << "a line lasts a while";
  // The cue comes before the figure is back at rest, so a few frames pass before the body view is
  // compared.
  Frames(3);
  EXPECT_FALSE(leo.IsTalking());
  EXPECT_EQ(leo.GetBodyProp()->GetView(), leo.GetBodyView());
}

TEST_F(Speech, TheCallerWaitsForTheDelayOrTheLineWhicheverIsLonger) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  // Delay 0 is shorter than a line and 2000 is meant to outlast it. 60 may fall on either side, so
  // the check below branches on the time measured.
  for (int32_t delay : {0, 60, 2000}) {
    Waiter waiter;
    const int32_t asked = qorGame::ReadClock();
    leo.DoLipSyncComplete(338, -1, 0.0, 1.0, &waiter, delay);
    RunUntil([&] { return waiter.cues > 0; }, 900);
    ASSERT_EQ(waiter.cues, 1) << delay;
    // The cue comes when the line ends and carries the ticks still to wait, so the two together
    // give the caller's wake time. With a delay of 2000 and a line of 120 ticks, lastTicks would
    // be 1880.
    const int32_t spoken = waiter.cueTime - asked;
    const int32_t wake = spoken + waiter.lastTicks;
    if (delay > spoken) {
      EXPECT_NEAR(wake, delay, 1) << "delay " << delay;
    } else {
      EXPECT_EQ(waiter.lastTicks, 0) << "delay " << delay;
    }
    Frames(3);
  }
}

TEST_F(Speech, SilentCharactersWakeTheirCallerAfterTheDelay) {
  TableRoom* room = Table(3, 6, 0);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  // Talk setting 0, importance 0.5: one call in 256 on average still speaks.
  int32_t silent = 0;
  // At one in 256, 1024 calls speak about 4 times. The checks below accept 1 to 12.
  constexpr int32_t kCalls = 1024;
  for (int32_t i = 0; i < kCalls; ++i) {
    Waiter waiter;
    leo.DoLipSyncComplete(338, -1, 0.0, 0.5, &waiter, 7);
    // A silent call cues before it returns, so no frame is needed; a call that speaks leaves the
    // count at 0.
    if (waiter.cues == 1 && waiter.lastTicks == 7) ++silent;
    // The waiter dies at the end of each round, so a pending line has to forget it first.
    leo.StopTalking();
  }
  EXPECT_GE(silent, kCalls - 12);
  EXPECT_LT(silent, kCalls) << "one in 256 speaks";
  // Importance 1.0 always speaks.
  for (int32_t i = 0; i < 20; ++i) {
    Waiter waiter;
    leo.DoLipSyncComplete(338, -1, 0.0, 1.0, &waiter, 7);
    EXPECT_EQ(waiter.cues, 0);
    leo.StopTalking();
  }
  // A situation with no lines anywhere wakes the caller after its delay.
  Waiter nothing;
  // 987654 is its own group and has no lines, and -1 leaves no generic situation to fall back on.
  leo.DoLipSyncComplete(987654, -1, 0.0, 1.0, &nothing, 9);
  EXPECT_EQ(nothing.cues, 1);
  EXPECT_EQ(nothing.lastTicks, 9);
}

TEST_F(Speech, TheGenericSituationIsTakenWithItsChanceAndWhenTheOtherIsMissing) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  CharacterScript* script = leo.GetCharacterScript();
  int32_t generic = 0;
  for (int32_t i = 0; i < 256; ++i) {
    leo.DoLipSyncComplete(100, 338, 1.0, 1.0, nullptr, 0);
    // The script has its group as soon as the call returns, so the choice can be read without
    // running a frame.
    EXPECT_EQ(script->GetGroup(), leo.SituationToSync(338));
    leo.StopTalking();
    leo.DoLipSyncComplete(100, 338, 0.0, 1.0, nullptr, 0);
    if (script->GetGroup() == leo.SituationToSync(338)) ++generic;
    leo.StopTalking();
  }
  // One draw in 256 is 0, so 256 calls give about one generic line, and 8 leaves wide room for
  // chance.
  EXPECT_LT(generic, 8) << "chance 0 still takes the generic line when the draw is 0";
  // A game situation without lines falls back to the generic one.
  leo.DoLipSyncComplete(987654, 340, 0.0, 1.0, nullptr, 0);
  EXPECT_EQ(script->GetGroup(), leo.SituationToSync(340));
  leo.StopTalking();
}

TEST_F(Speech, APartnerMayAnswerARemarkInstead) {
  // Leo's first partner is Bart: on a remark of situation 0 Bart sometimes
  // answers with situation 2 and Leo says nothing.
  TableRoom* room = Table(3, 0);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  BoardCharacter& bart = *room->characters[2];
  int32_t answered = 0, calls = 0;
  // Ends at the fifth answer, after about 20 remarks when one in four is answered; 400 is the
  // limit.
  for (; calls < 400 && answered < 5; ++calls) {
    Waiter waiter;
    leo.DoLipSyncComplete(0, -1, 0.0, 1.0, &waiter, 0);
    CharacterScript* s = bart.GetCharacterScript();
    // A request does not show as talking until the script has run, so the state just below
    // kSpeechRequested counts as an answer too.
    if (bart.IsTalking() || (s && s->GetState() == CharacterScript::kSpeechRequested - 1)) {
      EXPECT_EQ(s->GetGroup(), bart.SituationToSync(2));
      ++answered;
    }
    Frames(2);
    if (bart.IsTalking()) { EXPECT_FALSE(leo.IsTalking()) << "the partner speaks instead"; }
    // Both are silenced each round, so that no line runs into the next one and neither script
    // keeps the local waiter.
    leo.StopTalking();
    bart.StopTalking();
    Frames(1);
  }
  EXPECT_GE(answered, 5) << "about one remark in four is answered";
  EXPECT_GT(calls, 5);
}

TEST_F(Speech, APressAnywhereCutsTheLineAndTheScriptFinishes) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  Waiter waiter;
  leo.DoLipSyncComplete(100, -1, 0.0, 1.0, &waiter, 0);
  Frames(4);
  ASSERT_TRUE(leo.IsTalking());
  // The point lies far above the seats, which stand at y 220 and 250, so the press hits no
  // character.
  harness::SendMouse(*game_, MOUSE_DOWN, 600, 20, MOD_LEFT_BUTTON);
  harness::SendMouse(*game_, MOUSE_UP, 600, 20, MOD_LEFT_BUTTON);
  Frames(4);
  // A line cut by a press still wakes its caller, unlike one ended by StopTalking.
  EXPECT_EQ(waiter.cues, 1);
  EXPECT_FALSE(leo.IsTalking());
  EXPECT_EQ(leo.GetBodyProp()->GetView(), leo.GetBodyView());
}

TEST_F(Speech, StopTalkingForgetsTheCallerAndIdlesAgainLater) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  Waiter waiter;
  leo.DoLipSyncComplete(100, -1, 0.0, 1.0, &waiter, 0);
  Frames(4);
  ASSERT_TRUE(leo.IsTalking());
  leo.StopTalking();
  // Long enough for a line to have run out, so a caller that was still remembered would have been
  // cued by now.
  Frames(400);
  EXPECT_EQ(waiter.cues, 0);
  EXPECT_LT(leo.GetCharacterScript()->GetState(), CharacterScript::kSpeechRequested);
}

TEST_F(Speech, WithSpeechSwitchedOffTheLineIsSkippedAndTheCallerStillWakes) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  // Switched off in the person's record after the table is set up, so the setting has to be read
  // when the line is due.
  game_->GetPlayerRecord(0)->speech = 0;
  BoardCharacter& leo = *room->characters[1];
  Waiter waiter;
  const int32_t asked = qorGame::ReadClock();
  leo.DoLipSyncComplete(100, -1, 0.0, 1.0, &waiter, 90);
  RunUntil([&] { return waiter.cues > 0; }, 200);
  ASSERT_EQ(waiter.cues, 1);
  // The cue may come early, but the ticks it hands over must bring the whole wait to 90.
  EXPECT_NEAR(waiter.cueTime - asked + waiter.lastTicks, 90, 1);
  EXPECT_EQ(leo.GetBodyProp()->GetView(), leo.GetBodyView()) << "no gesture either";
}

TEST_F(Speech, SpeechVolumeSwitchesWhileAnotherCharacterStillSpeaks) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter& leo = *room->characters[1];
  BoardCharacter& rick = *room->characters[2];
  Waiter first, second, third;
  leo.DoLipSyncComplete(100, -1, 0.0, 1.0, &first, 0);  // a blackjack line: bchars
  Frames(3);
  ASSERT_TRUE(leo.IsTalking());
  EXPECT_STREQ(leo.GetSpeechResources()->GetFolder(), kBoardSpeechArchive);
  // The open volume is replaced inside the call, while Leo's line still plays. His own hold on the
  // old volume keeps it alive, which makes two.
  rick.DoLipSyncComplete(202, -1, 0.0, 1.0, &second, 0);  // a poker line: pchars replaces it
  EXPECT_STREQ(speechvolume::Current()->GetFolder(), kPokerSpeechArchive);
  EXPECT_EQ(speechvolume::LiveVolumes(), 2) << "Leo's volume lives on while his line plays";
  // Both lines play to their ends, each from its own volume.
  RunUntil([&] { return first.cues > 0 && second.cues > 0; }, 900);
  EXPECT_EQ(first.cues, 1);
  EXPECT_EQ(second.cues, 1);
  // Leo speaks again, from the open volume now, and Rick leaves the table in
  // the middle of it: the volume closes for the program but Leo keeps his.
  leo.DoLipSyncComplete(338, -1, 0.0, 1.0, &third, 0);
  Frames(3);
  ASSERT_TRUE(leo.IsTalking());
  // Leo's new line moved his hold to the poker volume, and with that the board volume went.
  EXPECT_EQ(speechvolume::LiveVolumes(), 1);
  // Destroys Rick, so the rick reference must not be used from here on.
  room->characters.erase(room->characters.begin() + 2);
  EXPECT_EQ(speechvolume::Current(), nullptr);
  EXPECT_EQ(speechvolume::LiveVolumes(), 1);
  RunUntil([&] { return third.cues > 0; }, 900);
  EXPECT_EQ(third.cues, 1);
  // Leo back to a blackjack line: the volume is opened anew.
  Waiter fourth;
  // No volume is open for the program now, so this call has to open the board archive itself and
  // let go of the one Leo kept.
  leo.DoLipSyncComplete(101, -1, 0.0, 1.0, &fourth, 0);
  RunUntil([&] { return fourth.cues > 0; }, 900);
  EXPECT_EQ(fourth.cues, 1);
  EXPECT_STREQ(leo.GetSpeechResources()->GetFolder(), kBoardSpeechArchive);
  EXPECT_EQ(speechvolume::LiveVolumes(), 1);
  // Leo held the last volume, so it has to go with him; the leo reference is dead after this.
  room->characters.clear();
  EXPECT_EQ(speechvolume::LiveVolumes(), 0);
}

TEST_F(Speech, AlternatingRangesReopenTheVolumeEachTime) {
  TableRoom* room = Table(3, 6);
  ASSERT_NE(room, nullptr);
  BoardCharacter* speakers[2] = {room->characters[1].get(), room->characters[2].get()};
  const int32_t situations[2] = {100, 202};
  const char* archives[2] = {kBoardSpeechArchive, kPokerSpeechArchive};
  for (int32_t i = 0; i < 6; ++i) {
    Waiter waiter;
    speakers[i % 2]->DoLipSyncComplete(situations[i % 2], -1, 0.0, 1.0, &waiter, 0);
    // Checked right after the call, before a frame runs: the switch does not wait for the script.
    EXPECT_STREQ(speechvolume::Current()->GetFolder(), archives[i % 2]);
    // Each line ends before the next call, so here the volume switches with nobody speaking,
    // unlike in the test above.
    RunUntil([&] { return waiter.cues > 0; }, 900);
    EXPECT_EQ(waiter.cues, 1);
  }
}

}  // namespace
}  // namespace characters_test
