// The draw hand at a table with no room: the blinds, the draw with the deck
// running out into the reshuffled discards, the human's turn and discards
// through the dialogs' choices, the showdown judged by the tests' own
// evaluation (high and lowball), the money kept together hand after hand, and
// how often each personality stands pat or draws.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "platform/system/Random.h"
#include "poker/draw/DrawFamily.h"
#include "poker/draw/DrawScript.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/game/PokerSimulation.h"

namespace poker::test {
namespace {

constexpr int32_t kGames[] = {kFiveDraw, kFiveDrawLowball};
constexpr HandRules kLowRules{0, 0, 1, 0, 0, 0, 0};

// A table of computer players (and the human at seat 5 when asked) with their
// money, the generator installed.
struct Table {
  Random random;
  PokerGame game;
  std::array<Purse, kSeatCount> purses;

  Table(int32_t type, uint32_t seed, int32_t seats, bool human = false, int32_t bank = 1000) : game(type, seed) {
    random.Seed(seed);
    SetApplicationRandom(&random);
    game.SetLimits(10);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      purses[s] = Purse(Money{bank, 0});
      const bool present = s < seats || (human && s == kHumanSeat);
      const int32_t kind = !present ? kEmptySeat : human && s == kHumanSeat ? kHumanPlayer : kComputerPlayer;
      game.SeatPlayer(s, kind, kind == kHumanPlayer ? 100 : s, present ? &purses[s] : nullptr);
    }
  }
  ~Table() { SetApplicationRandom(nullptr); }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
};

// Watches every card dealt: no card may reach a player while another player
// still in the hand holds it. The human presses check/call and discards the
// cards of the buttons asked for.
struct WatchingView : PokerHandView {
  PokerGame* game = nullptr;
  DrawScript* script = nullptr;
  std::vector<int32_t> humanDiscards{1, 2};
  int32_t cardsDealt = 0;
  int32_t twiceDealt = 0;
  int32_t discardDialogs = 0;
  int32_t mostOffered = 0;
  int32_t hintMarks = -1;

  void OnCardDealt(const PokerPlayer& player, const Card& card, bool, int32_t) override {
    ++cardsDealt;
    int32_t holders = 0;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const PokerPlayer& p = *game->GetPlayer(s);
      if (p.IsPlaying() == kNotPlaying || (p.IsPlaying() == kFoldedPlaying && &p != &player)) continue;
      for (const Card* c : p.GetCards()) holders += c->GetValue() == card.GetValue();
    }
    if (holders != 1) ++twiceDealt;
  }
  void OpenPlayDialog(BettingChoice& choice) override { choice.Press(kCheckCallButton); }
  void OpenDiscardDialog(DiscardChoice& choice, const std::string&) override {
    ++discardDialogs;
    mostOffered = choice.GetMostDiscards();
    // The hint marks the computer logic's choice, never past the limit; then
    // the marks are cleared and the person's own clicks made.
    choice.ApplyHint();
    hintMarks = choice.GetMarkedCount();
    for (int32_t k = 1; k <= kDiscardButtons; ++k) {
      if (choice.IsMarked(k)) choice.Toggle(k);
    }
    for (const int32_t button : humanDiscards) choice.Toggle(button);
    script->AnswerDiscard();
  }
};

// One whole hand, every wait skipped; false when it does not end.
bool PlayHand(Table& t, WatchingView& view, DrawDiscardOverride discards = nullptr) {
  DrawScript script;
  script.SetDiscardOverride(discards);
  script.SetSkipWaits(true);
  view.game = &t.game;
  view.script = &script;
  t.game.SetView(&view);
  script.Begin(t.game, view);
  for (int32_t i = 0; i < 100000; ++i) {
    if (!script.Step()) {
      t.game.SetView(nullptr);
      return true;
    }
  }
  t.game.SetView(nullptr);
  return false;
}

void ThrowThree(const PokerPlayer&, std::array<int32_t, 5>& flags) { flags = {1, 1, 1, 0, 0}; }
void ThrowAll(const PokerPlayer&, std::array<int32_t, 5>& flags) { flags = {1, 1, 1, 1, 1}; }

TEST(DrawScript, NoCardIsDealtTwiceWhenEightPlayersDrawTheMost) {
  // 40 cards dealt and 24 or 40 more drawn: the deck runs out and the draw
  // goes on from the reshuffled discards, never from a card still held.
  const DrawDiscardOverride draws[] = {ThrowThree, ThrowAll};
  int64_t hands = 0, dealt = 0;
  for (uint32_t seed = 1; seed <= 5000; ++seed) {
    for (const DrawDiscardOverride draw : draws) {
      Table t(seed % 2 ? kFiveDraw : kFiveDrawLowball, seed, 8, false, 100000);
      WatchingView view;
      ASSERT_TRUE(PlayHand(t, view, draw)) << seed;
      ++hands;
      dealt += view.cardsDealt;
      ASSERT_EQ(view.twiceDealt, 0) << "seed " << seed;
      // Whoever is still in at the end holds five different cards, none held by another.
      std::map<int32_t, int32_t> held;
      for (int32_t s = 0; s < kSeatCount; ++s) {
        const PokerPlayer& p = *t.game.GetPlayer(s);
        if (p.IsPlaying() != kInHand && p.IsPlaying() != kAllInPlaying) continue;
        EXPECT_EQ(p.GetCardCount(), 5) << "seed " << seed << " seat " << s;
        for (const Card* c : p.GetCards()) ++held[c->GetValue()];
      }
      for (const auto& [card, count] : held) ASSERT_EQ(count, 1) << "seed " << seed << " card " << card;
    }
  }
  EXPECT_EQ(hands, 10000);
  EXPECT_GT(dealt, hands * 52);  // more cards went out than the deck holds
}

TEST(DrawScript, BlindsByTheNumberOfPlayers) {
  const struct {
    int32_t seats;
    int32_t pot;  // after the blinds: the early bet heads up, else blind + early bet
  } cases[] = {{2, 10}, {3, 15}, {8, 15}};
  for (const int32_t type : kGames) {
    for (const auto& c : cases) {
      Table t(type, 4, c.seats);
      WatchingView view;
      DrawScript script;
      script.SetSkipWaits(true);
      view.game = &t.game;
      view.script = &script;
      script.Begin(t.game, view);
      // On to the first turn of the first round (play state 4).
      for (int32_t i = 0; i < 1000 && script.GetState() != 104; ++i) script.Step();
      ASSERT_EQ(script.GetState(), 104);
      EXPECT_EQ(t.game.GetPotManager().GetPot(), c.pot) << c.seats;
      EXPECT_EQ(script.GetHand().playersInHand, c.seats);
    }
  }
}

TEST(DrawScript, TheHumanDiscardsTwoCardsThroughTheDialogAndGetsTwo) {
  int32_t hinted = 0;
  for (const int32_t type : kGames) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      Table t(type, seed, 3, true);
      WatchingView view;
      const int64_t before = t.game.TotalSeatMoney();
      ASSERT_TRUE(PlayHand(t, view));
      EXPECT_EQ(t.game.TotalSeatMoney(), before);
      const PokerPlayer& human = *t.game.GetPlayer(kHumanSeat);
      if (human.IsPlaying() == kFoldedPlaying || view.discardDialogs == 0) continue;  // out before the draw
      EXPECT_EQ(view.discardDialogs, 1);
      EXPECT_EQ(view.mostOffered, kMostHumanDiscards);
      EXPECT_GE(view.hintMarks, 0);
      EXPECT_LE(view.hintMarks, kMostHumanDiscards);
      hinted += view.hintMarks > 0;
      EXPECT_EQ(human.GetCardsDrawn(), 2) << seed;
      EXPECT_EQ(human.GetCardCount(), 5) << seed;
    }
  }
  EXPECT_GT(hinted, 0) << "the hint never marked a card";
  // Marks past the draw's limit are refused: four clicks discard three.
  Table t(kFiveDraw, 7, 2, true);
  WatchingView view;
  view.humanDiscards = {1, 2, 3, 4};
  ASSERT_TRUE(PlayHand(t, view));
  ASSERT_EQ(view.discardDialogs, 1);
  EXPECT_EQ(t.game.GetPlayer(kHumanSeat)->GetCardsDrawn(), 3);
}

TEST(DrawScript, TheShowdownPaysTheBestHighOrTheLowestLow) {
  int showdowns = 0;
  for (const int32_t type : kGames) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      Table t(type, seed, 5, false, 100000);  // deep stacks: no side pots
      WatchingView view;
      ASSERT_TRUE(PlayHand(t, view));
      std::vector<std::pair<HandValue, bool>> shown;
      for (int32_t s = 0; s < kSeatCount; ++s) {
        const PokerPlayer& p = *t.game.GetPlayer(s);
        if (p.IsPlaying() != kInHand) continue;
        const CardSet cards = p.GetHandSet();
        shown.emplace_back(cards.EvaluateHand(type == kFiveDraw ? kHighRules : kLowRules), p.IsWinnerMarkerShown());
      }
      if (shown.size() < 2) continue;
      ++showdowns;
      for (const auto& [winner, marked] : shown) {
        if (!marked) continue;
        for (const auto& [other, otherMarked] : shown) {
          if (type == kFiveDraw) {
            EXPECT_TRUE(winner >= other) << "seed " << seed;
          } else {
            EXPECT_TRUE(winner <= other) << "seed " << seed;
          }
          if (winner == other) {
            EXPECT_TRUE(otherMarked) << "a tie pays both, seed " << seed;
          }
        }
      }
    }
  }
  EXPECT_GT(showdowns, 200);
}

// A casino tournament whose hands are used up.
struct TournamentHost : PokerTableHost {
  bool IsTournamentRunning() const override { return true; }
  int32_t GetTournamentRounds() const override { return 1; }
};

// A speaker that records who says what.
struct ListeningView : WatchingView {
  std::vector<std::pair<int32_t, int32_t>> lines;  // seat, situation
  void Speak(int32_t seat, const TalkLine& line) override { lines.emplace_back(seat, line.situation); }
};

TEST(DrawScript, TheLastHandOfATournamentNamesItsWinnerWhoRemarksOnIt) {
  for (const int32_t type : kGames) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      Table t(type, seed, 3);
      TournamentHost host;
      t.game.SetHost(&host);
      t.game.SetTournamentHand(2);  // past the tournament's one hand
      ListeningView view;
      DrawScript script;
      script.SetSkipWaits(true);
      view.game = &t.game;
      view.script = &script;
      t.game.SetView(&view);
      script.Begin(t.game, view);
      bool ended = false;
      for (int32_t i = 0; i < 100000 && script.Step(); ++i) ended = ended || script.GetState() == 138;
      t.game.SetView(nullptr);
      const int32_t winner = script.GetHand().tournamentWinnerSeat;
      if (winner == kTournamentTied) continue;  // a shared lead plays on
      EXPECT_TRUE(ended) << "seed " << seed;
      EXPECT_EQ(winner, t.game.GetTournamentWinner());
      int32_t richest = 0;
      for (int32_t s = 1; s < 3; ++s) {
        if (t.game.GetPlayer(s)->GetMoney() > t.game.GetPlayer(richest)->GetMoney()) richest = s;
      }
      EXPECT_EQ(winner, richest);
      // The winner's tournament remark is the last line of the hand.
      ASSERT_FALSE(view.lines.empty());
      EXPECT_EQ(view.lines.back().first, winner) << "seed " << seed;
    }
  }
}

TEST(DrawScript, MoneyIsConservedOverAThousandHandsOfEachGame) {
  InstallDrawFamily();
  for (const int32_t type : kGames) {
    const SimulationRun run = RunComputerHands(type, 1000, 11);
    ASSERT_TRUE(run.dealt);
    EXPECT_EQ(run.hands, 1000);
    EXPECT_TRUE(run.conserved) << "first leak at hand " << run.firstLeak;
    EXPECT_GT(run.showdowns, 100);
    EXPECT_LT(run.showdowns, 1000);  // some pots are taken uncontested
    int64_t net = 0;
    for (const int64_t n : run.net) net += n;
    EXPECT_EQ(net, 0);
  }
}

TEST(DrawScript, EachPersonalityStandsPatAndDrawsByItsLogic) {
  // The cards each personality drew at the draw, counted over many hands and
  // reported; high draw throws at most three, lowball keeps at least two.
  for (const int32_t type : kGames) {
    std::array<std::array<int64_t, 6>, 10> drawn{};
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
      Table t(type, seed, 8, false, 100000);
      // The ten characters take turns in the eight seats.
      for (int32_t s = 0; s < kSeatCount; ++s) {
        t.game.SeatPlayer(s, kComputerPlayer, static_cast<int32_t>((s + seed) % 10), &t.purses[s]);
      }
      WatchingView view;
      ASSERT_TRUE(PlayHand(t, view));
      for (int32_t s = 0; s < kSeatCount; ++s) {
        const PokerPlayer& p = *t.game.GetPlayer(s);
        const int32_t n = p.GetCardsDrawn();
        if (n < 0) continue;
        ASSERT_LE(n, 3) << PokerGameName(type) << " seat " << s;
        ASSERT_GE(p.GetPersonality(), 1);
        ASSERT_LE(p.GetPersonality(), 10);
        ++drawn[p.GetPersonality() - 1][n];
      }
    }
    std::printf("%s: cards drawn by personality (stand pat, 1, 2, 3)\n", PokerGameName(type));
    int64_t pat = 0;
    for (int32_t k = 0; k < 10; ++k) {
      const auto& d = drawn[k];
      const int64_t all = d[0] + d[1] + d[2] + d[3];
      std::printf("  personality %2d: %5.1f%% %5.1f%% %5.1f%% %5.1f%%  (%lld draws)\n", k + 1,
                  all ? 100.0 * d[0] / all : 0.0, all ? 100.0 * d[1] / all : 0.0, all ? 100.0 * d[2] / all : 0.0,
                  all ? 100.0 * d[3] / all : 0.0, static_cast<long long>(all));
      pat += d[0];
      EXPECT_GT(all, 200) << "personality " << k + 1;
      EXPECT_GT(d[1] + d[2] + d[3], d[0]) << "personality " << k + 1 << " stands pat more than it draws";
    }
    EXPECT_GT(pat, 20) << PokerGameName(type);
  }
}

}  // namespace
}  // namespace poker::test
