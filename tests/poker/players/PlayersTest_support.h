/*
 * Lets a test steer what a PokerPlayer hears from its table. The overrides read the public fields
 * at the moment of the call, so a test can change a field, such as the tournament flag, between
 * two estimates of the same player.
 */
#pragma once
// A table for the players' tests: every answer a field the test sets.

#include <array>

#include "poker/players/PokerPlayer.h"

namespace poker {

struct FakeTable : PokerTableContext {
  bool tournament = false;
  int16_t place = 1;
  int32_t gap = 0;
  int32_t lateBet = 10;
  int32_t betUnit = 1;
  int32_t rounds = 20;
  int32_t hand = 1;
  int32_t gameType = 0;
  int32_t structure = 0;
  int32_t wildRule = 0;
  int32_t autoAnte = 0;
  // Character 3 maps to personality 5, which InitAI relies on for the human.
  int32_t tutorialCharacter = 3;

  bool IsCasinoTournament() const override { return tournament; }
  // The seat argument is ignored, so every seat has the same standing; both pointers must be
  // valid.
  void GetStanding(int16_t, int16_t* p, int32_t* g) const override {
    *p = place;
    *g = gap;
  }
  int32_t GetLateBet() const override { return lateBet; }
  int32_t GetBetUnit() const override { return betUnit; }
  int32_t GetTournamentRounds() const override { return rounds; }
  int32_t GetTournamentHand() const override { return hand; }
  int32_t GetGameType() const override { return gameType; }
  int32_t GetStructure() const override { return structure; }
  int32_t GetWildRule() const override { return wildRule; }
  int32_t GetAutoAnte() const override { return autoAnte; }
  int32_t GetTutorialCharacter() const override { return tutorialCharacter; }
};

}  // namespace poker
