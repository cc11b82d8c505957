// What only the local game of the networked table does: a new game on
// request, when the game is over and with what text, how far a seat is ahead
// or behind, and the message records through which the local table applies
// its shuffles, bets and discards.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/characters/BoardCharacter.h"
#include "netpoker/KIVPokerCharacter.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVRoomPoker.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Random.h"

namespace netpoker {

namespace {

constexpr int32_t kShortGame = 25, kLongGame = 50;

void Write(char* text, size_t size, const char* what) {
  if (text && size) std::snprintf(text, size, "%s", what);
}

}  // namespace

// Everything still under way is stopped before the reset: the sub-script, the pending entries, the
// figures' talk and the cards' motions. Otherwise these could carry on from the old game into the
// new one. The question is asked only when the room reports that it cannot be left right now; any
// answer but yes leaves the game untouched.
void KIVPokerGame::StartNewGame() {
  KIVRoomPoker* room = TheKIVRoom();
  if (room && !room->CanLeaveNow() &&
      CasinoRoom::ShowMessage("Are you sure you want to start\na new game?", "Poker",
                              host::MB_YESNO | host::MB_TASKMODAL) != host::IDYES) {
    return;
  }
  if (room && room->GetScript()) room->GetScript()->SetSubScript(nullptr);
  pending_.clear();
  for (auto& p : players_) {
    if (p->GetPlayerKind() == kEmptySeat) continue;
    if (BoardCharacter* figure = p->Figure()) figure->StopTalking();
  }
  for (int32_t i = 0; deck_ && i < deck_->Size(); ++i) {
    if (KIVPokerCardActor* actor = deck_->At(i)->GetActor()) actor->SetMotion(nullptr);
  }
  ResetForNewGame();
}

// Both outputs are optional and are cleared before any decision, except online, where the method
// returns without touching them. A human with no money loses first, whatever the other banks hold.
uint32_t KIVPokerGame::IsGameOver(char* text, size_t size, uint32_t* humanWins) const {
  if (IsOnline()) return 0;
  Write(text, size, "");
  if (humanWins) *humanWins = 0;
  const KIVPokerPlayer* human = GetPlayer(kLocalHumanSeat);
  if (!human) return 0;
  if (human->GetBank() == 0) {
    Write(text, size, "You are Out of Money -- Game Over");
    return 1;
  }
  bool othersWithMoney = false, richerOther = false;
  for (const auto& p : players_) {
    if (p.get() == human || p->GetPlayerKind() == kEmptySeat) continue;
    othersWithMoney = othersWithMoney || p->GetBank() >= 1;
    // Strictly richer, so a tie for the largest bank counts as a win: 500 against 500 gives "You
    // Win!".
    richerOther = richerOther || p->GetBank() > human->GetBank();
  }
  // Length 0 plays without a hand limit, 1 ends at 25 hands and any other value at 50. Running out
  // of opponents with money ends the game at any length.
  if (!othersWithMoney || (gameLength_ != 0 && handsPlayed_ == (gameLength_ == 1 ? kShortGame : kLongGame))) {
    const bool wins = !othersWithMoney || !richerOther;
    Write(text, size, wins ? "You Win!" : "Game Over");
    if (humanWins) *humanWins = wins ? 1 : 0;
    return 1;
  }
  return 0;
}

// Compares with the richest other player who has money: if that bank is 300, the lead must exceed
// 100, so 401 is far ahead and 400 is not. With no such player the result is 0.
uint32_t KIVPokerGame::IsFarAhead(const KIVPokerPlayer* player) const {
  if (!player) return 0;
  int32_t most = -1;
  for (const auto& p : players_) {
    if (p.get() != player && p->GetPlayerKind() != kEmptySeat && p->GetBank() > 0) most = std::max(most, p->GetBank());
  }
  return most > 0 && player->GetBank() - most > most / 3 ? 1 : 0;
}

// Measures against the poorest other player with money, and the third is taken from the player's
// own bank: with 300, the poorest other must hold at least 401.
uint32_t KIVPokerGame::IsFarBehind(const KIVPokerPlayer* player) const {
  if (!player) return 0;
  int32_t least = -1;
  for (const auto& p : players_) {
    if (p.get() == player || p->GetPlayerKind() == kEmptySeat || p->GetBank() <= 0) continue;
    // -1 stands for none found yet; passing it to min would keep it there for good.
    least = least < 0 ? p->GetBank() : std::min(least, p->GetBank());
  }
  return least > 0 && least - player->GetBank() > player->GetBank() / 3 ? 1 : 0;
}

std::array<int16_t, kTableSeats> KIVPokerGame::SortSeatsByBank() const {
  std::array<int32_t, kTableSeats> kinds{}, banks{};
  for (int32_t seat = 0; seat < kTableSeats; ++seat) {
    kinds[static_cast<size_t>(seat)] = players_[static_cast<size_t>(seat)]->GetPlayerKind();
    banks[static_cast<size_t>(seat)] = players_[static_cast<size_t>(seat)]->GetBank();
  }
  return KIVSortSeatsByBank(kinds, banks);
}

void KIVPokerGame::SetStandingsDialog(std::unique_ptr<KIVPokerStandingsDialog> dialog) {
  // The game owns the dialog; setting a new one destroys the previous one.
  standings_ = std::move(dialog);
}

void KIVPokerGame::DeleteStandingsDialog() { standings_.reset(); }

void KIVPokerGame::CommentOnLeader() {
  KIVRoomPoker* room = TheKIVRoom();
  qorScript* caller = room ? room->GetScript() : nullptr;
  std::array<int32_t, kTableSeats> kinds{}, banks{};
  for (int32_t seat = 0; seat < kTableSeats; ++seat) {
    kinds[static_cast<size_t>(seat)] = players_[static_cast<size_t>(seat)]->GetPlayerKind();
    banks[static_cast<size_t>(seat)] = players_[static_cast<size_t>(seat)]->GetBank();
  }
  const KIVLeaderRemark r = KIVChooseLeaderRemark(kinds, banks, static_cast<int32_t>(RandomRange(kTableSeats)));
  if (KIVPokerCharacter* talker = KIVCharacterOf(GetPlayer(r.speaker))) {
    if (r.leading) talker->TalkLeading(caller, r.close);
    else talker->TalkTrailing(caller, r.close);
    return;
  }
  // With no character to speak, the script is woken directly so that it does not wait for a remark
  // that never comes.
  if (caller) caller->WakeAfter(0);
}

// --- message records ------------------------------------------------------------------

void KIVPokerGame::PostShuffleMessage(uint8_t kind, uint8_t index) {
  const uint8_t bytes[5] = {index, 0, 0, 0, 0};
  PostMessage(kind, bytes);
}

void KIVPokerGame::PostBetMessage(uint8_t kind, int32_t amount, uint8_t action) {
  // The amount travels low byte first: 300 becomes 44, 1, 0, 0. The unsigned cast keeps the shifts
  // well defined for negative amounts, and ApplyMessage copies the four bytes back into an
  // int32_t.
  const uint32_t a = static_cast<uint32_t>(amount);
  const uint8_t bytes[5] = {static_cast<uint8_t>(a), static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(a >> 16),
                            static_cast<uint8_t>(a >> 24), action};
  PostMessage(kind, bytes);
}

// Builds one record, with the kind at 0, five payload bytes at 1 to 5 and the deck's card values
// from 6 on, and applies it on the spot. The caller's state must therefore be ready before the
// call.
void KIVPokerGame::PostMessage(uint8_t kind, const uint8_t bytes[5]) {
  uint8_t record[kMessageSize] = {};
  record[0] = kind;
  std::memcpy(record + 1, bytes, 5);
  for (int32_t i = 0; deck_ && i < deck_->Size() && i < KIVPokerDeck::kSize; ++i)
    record[6 + i] = deck_->At(i)->GetValue();
  ApplyMessage(record);
}

// Only a record that was applied reaches the wake at the end; a rejected or unknown one returns
// early and leaves the script asleep.
void KIVPokerGame::ApplyMessage(const uint8_t* record) {
  if (!record || !deck_) return;
  KIVPokerPlayer* p = GetPlayer(currentSeat_);
  switch (record[0]) {
    case kMessageShuffle: {
      // The deck's values as the record carries them: the 52 cards once each.
      bool seen[256] = {};
      // The whole deck is checked before anything changes, so one unknown or repeated card rejects
      // the record and leaves the table as it was.
      for (int32_t i = 0; i < KIVPokerDeck::kSize; ++i) {
        const uint8_t v = record[6 + i];
        if (!IsDeckCardValue(v) || seen[v]) return;
        seen[v] = true;
      }
      // An index equal to the deck size passes; it means that every card has been dealt.
      if (record[1] > KIVPokerDeck::kSize) return;
      ShuffleDeck(0);
      // Overwrites whatever order ShuffleDeck left, so the record alone decides the final order.
      for (int32_t i = 0; i < KIVPokerDeck::kSize; ++i) deck_->At(i)->SetValue(record[6 + i]);
      dealIndex_ = record[1];
      break;
    }
    case kMessageBet: {
      if (!p) return;
      int32_t amount = 0;
      std::memcpy(&amount, record + 1, sizeof amount);
      p->lastAction = static_cast<int8_t>(record[5]);
      p->lastAmount = amount;
      break;
    }
    case kMessageDiscard: {
      if (!p) return;
      p->discardCount = 0;
      std::vector<KIVPokerCard*>& hand = p->MutableHand();
      // Cards are collected first and erased afterwards, because erasing during the scan would
      // shift the indexes. In a five-card hand, flags 0 and 1 pick indexes 4 and 3.
      std::vector<KIVPokerCard*> thrown;
      for (int32_t i = 0; i < 5; ++i) {
        const int32_t index = 4 - i;  // flag i is the card dealt i-th: the list keeps the newest first
        if (record[1 + i] && index < static_cast<int32_t>(hand.size())) thrown.push_back(hand[static_cast<size_t>(index)]);
      }
      for (KIVPokerCard* card : thrown) {
        if (KIVPokerCardActor* actor = card->GetActor()) actor->Hide();
        AddToMuck(card);
        hand.erase(std::find(hand.begin(), hand.end(), card));
        // Counts cards really removed rather than flags set, so the replacements match.
        ++p->discardCount;
      }
      p->LayOutHandAfterDiscard(IsHumanPlayer(p));
      break;
    }
    default:
      return;
  }
  if (KIVRoomPoker* room = TheKIVRoom()) room->WakeHandScript();
}

}  // namespace netpoker
