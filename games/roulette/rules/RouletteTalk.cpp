/*
 * Decides who at the table talks after an event, what is said and how important it is. ChooseTalk
 * first draws a speaker among the present computer players that still have dollars; the branch for
 * the event may then hand the line to another seat, and Say fills in the situations. Wins and
 * losses are read from each seat's last net, so the table must already hold the spin's result when
 * the sweep event is asked about. The table is read and not changed, but the random draws make
 * repeated calls differ.
 */
#include "games/roulette/rules/RouletteTalk.h"

#include "games/roulette/rules/RouletteComputer.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace roulette {
namespace {

// Speech situations: the roulette one and the generic one said instead.
struct Situations {
  int32_t own, generic;
};
// A computer winner or loser speaks its own line; the Human pairs are said about a human by the
// speaker drawn earlier.
constexpr Situations kBigWinnerComputer{315, 338};
constexpr Situations kBigWinnerHuman{316, 339};
constexpr Situations kBigLoserComputer{317, 340};
constexpr Situations kBigLoserHuman{318, 341};
// Equal numbers give the same line whether the roulette or the generic situation is used.
constexpr Situations kHumanBankLow{319, 319};
constexpr Situations kHumanOnAStreak{320, 320};
constexpr Situations kSpeakerLeadsAndWon{321, 321};
constexpr Situations kHumanLeadsAndWon{322, 322};
constexpr Situations kSpeakerTrailsAndLost{323, 323};
constexpr Situations kHumanTrailsAndLost{324, 324};
constexpr Situations kComputerWonTournament{325, 325};
constexpr Situations kHumanWonTournament{326, 326};
constexpr Situations kSpeakerLowOnMoney{335, 340};
constexpr Situations kHumanLowOnMoney{336, 336};

// The sizes of a win or loss worth a remark, in table minimums.
constexpr int32_t kBigResultMinimums = 5;
// Passing this size of win keeps the same line and raises its importance to 1.
constexpr int32_t kHugeResultMinimums = 10;
// Compared with >, so the remark starts with the fourth win.
constexpr int32_t kStreakWorthARemark = 3;
constexpr int32_t kLowBankPercentOfMaximum = 25;
constexpr float kAfterBetsImportance = 0.5f;
constexpr float kBeforeSweepImportance = 0.75f;

// The seat must be a real one, so a human index is tested for -1 before it is passed here.
int32_t Net(const RouletteTable& table, int32_t seat) { return table.Seat(seat)->stats.lastNet.dollars; }

// Leaves speaker and importance alone; the caller sets those where they differ from the draw.
void Say(TalkChoice& choice, Situations s) {
  choice.situation = s.own;
  choice.genericSituation = s.generic;
}

}  // namespace

int32_t PickSpecialBetLine(const RouletteTable& table, int32_t seat) {
  const RouletteSeat* player = table.Seat(seat);
  if (player == nullptr) return -1;
  for (int32_t i = 0; i < kSpecialBetCount; ++i) {
    DebugPrint("%s %sbet on %s\n", player->name.c_str(), player->special[i].made ? "" : "didn't ",
               kSpecialBetNames[i]);
  }
  // The search begins one past k and reaches k last, so one made bet is found from any start. It
  // is no even choice among several: with bets 0 and 1 made, k = 0 gives bet 1 and the other four
  // values give bet 0.
  const int32_t k = static_cast<int32_t>(RandomRange(kSpecialBetCount));
  for (int32_t i = 1; i <= kSpecialBetCount; ++i) {
    const SpecialBet& bet = player->special[(k + i) % kSpecialBetCount];
    if (bet.made) return bet.situation;
  }
  return -1;
}

int32_t RandomHumanPlayer(const RouletteTable& table) {
  const int32_t start = static_cast<int32_t>(RandomRange(kSeatCount));
  for (int32_t i = 1; i <= kSeatCount; ++i) {
    // The start seat is tried last, when i equals kSeatCount, so a lone human is found wherever
    // the search begins.
    const int32_t seat = (start + i) % kSeatCount;
    const RouletteSeat* player = table.Seat(seat);
    if (player->IsPresent() && player->IsHuman()) return seat;
  }
  return -1;
}

TalkChoice ChooseTalk(const RouletteTable& table, int32_t event) {
  TalkChoice choice;
  int32_t candidates[kSeatCount];
  int32_t count = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const RouletteSeat* player = table.Seat(s);
    if (player->IsPresent() && player->IsComputer() && player->BankMoney().dollars != 0) candidates[count++] = s;
  }
  // Without a computer player able to talk, the default choice goes back, with speaks false and
  // speaker -1.
  if (count == 0) return choice;
  choice.speaker = candidates[RandomRange(count)];

  const int32_t m = table.Limits().minimum;
  const int32_t current = table.GetCurrentSeat();
  const bool tournament = table.Tournament().running;
  bool asAfterEvenMoney = event == kTalkAfterEvenMoneyBet;
  if (event == kTalkAfterBets) {
    choice.importance = kAfterBetsImportance;
    const int32_t human = RandomHumanPlayer(table);
    if (IsValidSeat(current)) choice.speaker = current;
    bool said = false;
    // RandomRange(10) gives 0 to 9, so five of ten values try a tournament remark. The human's
    // standing is tested before the speaker's own, and a remark needs the last spin to match it: a
    // leader who won or a trailer who lost.
    if (tournament && RandomRange(10) > 4) {
      said = true;
      if (human >= 0 && table.IsLeading(human) && Net(table, human) > 0) {
        Say(choice, kHumanLeadsAndWon);
      } else if (human >= 0 && table.IsTrailing(human) && Net(table, human) < 0) {
        Say(choice, kHumanTrailsAndLost);
      } else if (table.IsLeading(choice.speaker) && Net(table, choice.speaker) > 0) {
        Say(choice, kSpeakerLeadsAndWon);
      } else if (table.IsTrailing(choice.speaker) && Net(table, choice.speaker) < 0) {
        Say(choice, kSpeakerTrailsAndLost);
      } else {
        said = false;
      }
      if (said) choice.importance = 1.0f;
    }
    if (!said) {
      if (human >= 0 && table.IsLowOnMoney(human)) {
        Say(choice, kHumanLowOnMoney);
      } else if (table.IsLowOnMoney(choice.speaker)) {
        Say(choice, kSpeakerLowOnMoney);
      } else {
        // Nobody is short of money, so the turn goes on to the special bets below and keeps its
        // importance of 0.5.
        asAfterEvenMoney = true;
      }
    }
  }
  if (asAfterEvenMoney) {
    if (IsValidSeat(current)) choice.speaker = current;
    // During a tournament no situation is set here, so this path ends in silence.
    if (!tournament) choice.situation = PickSpecialBetLine(table, choice.speaker);
  } else if (event == kTalkBeforeSweep) {
    choice.importance = kBeforeSweepImportance;
    const int32_t human = RandomHumanPlayer(table);
    const int32_t winner = table.SeatWithHighestNet();
    // With a minimum of 5, a net of 25 is passed over, 26 earns the remark and 51 gives it full
    // importance.
    if (Net(table, winner) > kBigResultMinimums * m) {
      if (Net(table, winner) > kHugeResultMinimums * m) choice.importance = 1.0f;
      if (table.Seat(winner)->IsHuman()) {
        Say(choice, kBigWinnerHuman);
      } else {
        choice.speaker = winner;
        Say(choice, kBigWinnerComputer);
      }
    } else {
      const int32_t loser = table.SeatWithLowestNet();
      // The drawn speaker must also have no winning chips; otherwise the checks on the human
      // follow.
      if (Net(table, loser) < -kBigResultMinimums * m && table.Bets().CountWinningChips(choice.speaker) == 0) {
        if (Net(table, winner) < -kHugeResultMinimums * m) choice.importance = 1.0f;
        if (table.Seat(loser)->IsHuman()) {
          Say(choice, kBigLoserHuman);
        } else {
          choice.speaker = loser;
          Say(choice, kBigLoserComputer);
        }
      } else if (human >= 0) {
        // The streak is looked at before the bank. With a maximum of 500 the limit is 125, so 1 to
        // 124 dollars count as low; the 64-bit product keeps a large maximum from overflowing.
        const RouletteSeat* h = table.Seat(human);
        if (h->winStreak > kStreakWorthARemark) {
          Say(choice, kHumanOnAStreak);
        } else if (h->BankMoney().dollars > 0 &&
                   h->BankMoney().dollars < int64_t{table.Limits().maximum} * kLowBankPercentOfMaximum / 100) {
          Say(choice, kHumanBankLow);
        }
      }
    }
  } else if (event == kTalkTournamentOver) {
    const int32_t winner = table.Tournament().winner;
    const RouletteSeat* w = table.Seat(winner);
    if (w != nullptr && w->IsPresent()) {
      if (w->IsHuman()) {
        Say(choice, kHumanWonTournament);
      } else {
        choice.speaker = winner;
        Say(choice, kComputerWonTournament);
      }
    }
  }
  // The speaker is filled in even when nothing is said, so callers must test speaks first.
  choice.speaks = choice.situation != -1 || choice.genericSituation != -1;
  return choice;
}

}  // namespace roulette
