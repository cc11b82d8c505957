#pragma once
// What a computer character at the blackjack table says at the moments of a
// round: insurance taken (kind 0), an action announced (1), the action's card
// (2), a seat's result (3). A remark is a speech situation of the character,
// an optional shared situation with the chance of using it instead, and an
// importance that scales the chance of talking at all.

#include <cstdint>

#include "platform/system/Random.h"

namespace bjtalk {

/// What the remark is about: the seat whose turn it is.
struct Facts {
  int32_t kind = 0;
  bool human = false;      // the seat is the person's (a computer speaks about it)
  int32_t action = -1;
  bool natural = false;
  bool busted = false;
  int32_t total = 0;       // best total of the current sub-hand
  int32_t cards = 0;       // cards in the current sub-hand
  bool split = false;
  bool splitAces = false;
  int32_t lastMarker = -1; // outcome of the last sub-hand (the only one unless split)
  bool bankEmpty = false;
  int32_t bankDollars = 0;
  int32_t stakes = 5;      // the table's stakes level
};

struct Remark {
  int32_t situation = -1;  // -1: nothing is said
  int32_t shared = -1;
  double sharedChance = 0.0;
  double importance = 0.0;
};

Remark ChooseRemark(const Facts& facts, Random& random);

}  // namespace bjtalk
