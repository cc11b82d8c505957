/*
 * Checks how a remark becomes a spoken line: which situation number it picks, how important it is,
 * and whether it is said at all. ChooseTalk may answer nothing, so the tests assert a line before
 * reading it. Remarks with two situations draw from the application's random generator, which the
 * test has to install first and remove before its local generator goes away.
 */
#include "poker/game/TableTalk.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/system/Random.h"

namespace poker {
namespace {

// The importance does not rise with the mode: 3 is the highest and 5 the lowest. Modes outside 1
// to 5, negative ones included, fall back to the 0.5 of mode 1.
TEST(TableTalkTest, ModesBecomeImportances) {
  struct Case {
    int16_t mode;
    double importance;
  } cases[] = {{1, 0.5}, {2, 0.75}, {3, 1.0}, {4, 0.25}, {5, 0.125}, {0, 0.5}, {9, 0.5}, {-1, 0.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TalkImportance(c.mode), c.importance) << c.mode;
}

TEST(TableTalkTest, FixedRemarksSpeakTheirSituation) {
  struct Case {
    TalkRemark remark;
    int32_t situation;
    double importance;
  } cases[] = {
      {TalkRemark::kFold, 200, 0.25},          {TalkRemark::kFoldLastRound, 200, 0.5},
      {TalkRemark::kFoldBigPot, 201, 0.75},    {TalkRemark::kCheck, 202, 0.25},
      {TalkRemark::kBet, 338, 0.75},           {TalkRemark::kRaiseLastRound, 204, 0.75},
      {TalkRemark::kAllIn, 206, 0.75},         {TalkRemark::kCall, 208, 0.125},
      {TalkRemark::kCallEarly, 236, 0.75},     {TalkRemark::kCallAfterFlop, 234, 0.75},
      {TalkRemark::kCallLastRound, 235, 0.75}, {TalkRemark::kCallLowBoard, 208, 0.75},
      {TalkRemark::kRaiseLowBoard, 227, 0.75}, {TalkRemark::kDrawSingle, 222, 0.75},
      {TalkRemark::kStandPat, 223, 0.75},      {TalkRemark::kHumanDrawsOne, 224, 0.75},
      {TalkRemark::kHumanStandsPat, 225, 0.75}, {TalkRemark::kShareHigh, 219, 0.75},
      {TalkRemark::kSplitHighLow, 226, 0.75},  {TalkRemark::kScoop, 228, 0.75},
      {TalkRemark::kHumanScoops, 229, 0.75},   {TalkRemark::kOpenPair, 230, 0.75},
      {TalkRemark::kHumanOpenPair, 231, 0.75}, {TalkRemark::kTournamentLead, 321, 0.75},
      {TalkRemark::kTournamentWin, 325, 1.0},  {TalkRemark::kTournamentLost, 326, 1.0},
  };
  for (const Case& c : cases) {
    const auto line = ChooseTalk(c.remark);
    ASSERT_TRUE(line) << static_cast<int>(c.remark);
    EXPECT_EQ(line->situation, c.situation) << static_cast<int>(c.remark);
    EXPECT_DOUBLE_EQ(line->importance, c.importance) << static_cast<int>(c.remark);
  }
}

// A thousand draws should give about 500 of each situation, with a usual spread of some 16, so the
// bound of 400 leaves ample room while still catching a lopsided choice. A situation outside the
// pair fails at once.
TEST(TableTalkTest, PairedRemarksTakeEitherSituationWithEqualChance) {
  Random random;
  random.Seed(99);
  SetApplicationRandom(&random);
  struct Case {
    TalkRemark remark;
    int32_t first, second;
  } cases[] = {
      {TalkRemark::kWinPot, 209, 315},           {TalkRemark::kWinBigPot, 213, 315},
      {TalkRemark::kHumanWinsUncontested, 215, 316}, {TalkRemark::kHumanWinsBigPot, 218, 316},
      {TalkRemark::kLostWithStrongHand, 317, 220}, {TalkRemark::kLostShowdown, 317, 340},
  };
  for (const Case& c : cases) {
    int first = 0, second = 0;
    for (int i = 0; i < 1000; ++i) {
      const auto line = ChooseTalk(c.remark);
      ASSERT_TRUE(line);
      EXPECT_DOUBLE_EQ(line->importance, 0.75);
      if (line->situation == c.first) ++first;
      else if (line->situation == c.second) ++second;
      else ADD_FAILURE() << line->situation;
    }
    EXPECT_GT(first, 400);
    EXPECT_GT(second, 400);
  }
  SetApplicationRandom(nullptr);
}

// Keeps who spoke and the situation, in order; the importance is dropped.
class Recorder : public TableSpeaker {
 public:
  void Speak(int32_t seat, const TalkLine& line) override { said.push_back({seat, line.situation}); }
  std::vector<std::pair<int32_t, int32_t>> said;
};

// SayRemark answers true only if a line reached a speaker, so both a silent remark and a null
// speaker give false.
TEST(TableTalkTest, SilentRemarksSayNothing) {
  Recorder rec;
  for (TalkRemark r : {TalkRemark::kDrawMany, TalkRemark::kHumanDrawsMany}) {
    EXPECT_FALSE(ChooseTalk(r));
    EXPECT_FALSE(SayRemark(&rec, 3, r));
    EXPECT_FALSE(SayRemark(nullptr, 3, r));
  }
  EXPECT_TRUE(rec.said.empty());
  EXPECT_TRUE(SayRemark(&rec, 3, TalkRemark::kCheck));
  EXPECT_FALSE(SayRemark(nullptr, 3, TalkRemark::kCheck));
  // Of all the calls above, only the one with both a speaker and a remark that has a line may have
  // left an entry.
  EXPECT_EQ(rec.said, (std::vector<std::pair<int32_t, int32_t>>{{3, 202}}));
  // kCount marks the end of the remarks and must yield no line.
  EXPECT_FALSE(ChooseTalk(TalkRemark::kCount));
}

}  // namespace
}  // namespace poker
