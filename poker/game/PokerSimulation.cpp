/*
 * Runs hands among eight computer seats and books the result per personality. RunComputerHands
 * holds the table, the purses and the generator it installs for the whole application, while the
 * hand itself is a replaceable function, by default PlayScriptedHand, which steps a family script
 * until it reports its end. Purses carry over from hand to hand, so winnings are booked only when
 * a seating changes, a seat buys in again or the run stops.
 */
#include "poker/game/PokerSimulation.h"

#include "platform/system/Random.h"
#include "poker/game/PokerFamilyScript.h"

namespace poker {
namespace {

constexpr int32_t kBankroll = 1000;
// The personalities move one seat on after this many hands, so that each
// meets every seat and every neighbour.
constexpr int64_t kHandsPerSeating = 50;
// A hand still running after this many steps never ends: it is not counted.
constexpr int32_t kMostStepsPerHand = 100000;

}  // namespace

HandOutcome PlayScriptedHand(PokerGame& game) {
  HandOutcome outcome;
  const FamilyScriptMaker make = FamilyScriptOf(game.GetFamily());
  if (!make) return outcome;
  std::unique_ptr<PokerFamilyScript> script = make();
  PokerHandView quiet;
  script->SetSkipWaits(true);
  script->Begin(game, quiet);
  for (int32_t step = 0; step < kMostStepsPerHand; ++step) {
    if (!script->Step()) {
      outcome.played = true;
      outcome.showdown = script->HadShowdown();
      return outcome;
    }
  }
  return outcome;
}

HeadlessHandFn HeadlessHandOf(int32_t family) { return FamilyScriptOf(family) ? &PlayScriptedHand : nullptr; }

SimulationRun RunComputerHands(int32_t gameType, int64_t hands, uint32_t seed, int32_t minimum, HeadlessHandFn play) {
  SimulationRun run;
  Random random;
  random.Seed(seed);
  SetApplicationRandom(&random);
  PokerGame game(gameType, seed);
  game.SetLimits(minimum);
  if (!play) play = HeadlessHandOf(game.GetFamily());
  run.dealt = play != nullptr;
  std::array<Purse, kSeatCount> purses;
  std::array<int32_t, kSeatCount> character{};
  int64_t seating = -1;
  for (int64_t hand = 0; run.dealt && hand < hands; ++hand) {
    if (hand / kHandsPerSeating != seating) {
      seating = hand / kHandsPerSeating;
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        // Books the outgoing personality before its seat is given away; a purse of 1240 adds 240.
        // The first seating has nobody to book.
        if (seating > 0) run.net[character[seat]] += purses[seat].GetMoney().dollars - kBankroll;
        // Eight consecutive numbers modulo ten, so no personality sits twice: in seating 3, seats
        // 0 to 6 hold 3 to 9 and seat 7 holds 0.
        character[seat] = static_cast<int32_t>((seat + seating) % kPersonalities);
        purses[seat] = Purse(Money{kBankroll, 0});
        game.SeatPlayer(seat, kComputerPlayer, character[seat], &purses[seat]);
      }
    }
    // A seat short of the late bet buys in again; the buy-in counts against it.
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      if (purses[seat].GetMoney().dollars < game.GetLateBet()) {
        run.net[character[seat]] += purses[seat].GetMoney().dollars - kBankroll;
        purses[seat] = Purse(Money{kBankroll, 0});
      }
    }
    // Taken after the buy-ins, which would otherwise look like money appearing during the hand.
    const int64_t before = game.TotalSeatMoney();
    const HandOutcome outcome = play(game);
    if (!outcome.played) break;
    ++run.hands;
    if (outcome.showdown) ++run.showdowns;
    if (game.TotalSeatMoney() != before && run.conserved) {
      run.conserved = false;
      run.firstLeak = hand;
    }
  }
  if (seating >= 0) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) run.net[character[seat]] += purses[seat].GetMoney().dollars - kBankroll;
  }
  // The generator is a local, so the application must let go of it before it is destroyed.
  SetApplicationRandom(nullptr);
  return run;
}

}  // namespace poker
