/*
 * Holds a non-owning pointer to the registered client, whose presence puts the table online, and
 * turns the human's bet answer into a message. MakeBetMessage works from the mirror it is given,
 * so the mirror must be current first.
 */
#include "netpoker/KIVPokerClient.h"

#include <algorithm>

namespace netpoker {

namespace {
KIVPokerClient* gClient = nullptr;
}  // namespace

KIVPokerClient* ThePokerClient() { return gClient; }
void SetPokerClient(KIVPokerClient* client) { gClient = client; }

KIVBetMessage MakeBetMessage(int16_t makePlayAnswer, int32_t chosenAmount, const KIVTableMirror& mirror, int32_t seat) {
  KIVBetMessage m;
  if (seat < 0 || seat >= kTableSeats) return m;
  const int32_t bank = std::max(mirror.bank[static_cast<size_t>(seat)], 0);
  const int32_t toCall = std::max(mirror.betToCall - mirror.roundBet[static_cast<size_t>(seat)], 0);
  const int32_t chosen = std::max(chosenAmount, 0);
  switch (makePlayAnswer) {
    case 1:
      m.kind = toCall == 0 ? KIVBetMessage::kCheck : KIVBetMessage::kCall;
      m.amount = toCall;
      break;
    case 2:
      m.kind = mirror.roundMoney > 0 && bank > toCall ? KIVBetMessage::kRaise : KIVBetMessage::kOpen;
      // With betToCall 300, 100 already bet this round and 200 chosen, a raise from a large bank
      // has amount 200 + 200 = 400 and raise 200.
      m.amount = toCall + chosen;
      if (m.kind == KIVBetMessage::kRaise) m.raise = chosen;
      break;
    case 3:
      m.kind = KIVBetMessage::kFold;
      break;
    default:
      return m;
  }
  // What the seat cannot cover it puts in all in.
  m.amount = std::min(m.amount, bank);
  m.raise = std::min(m.raise, m.amount);
  return m;
}

}  // namespace netpoker
