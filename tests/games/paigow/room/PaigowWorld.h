#pragma once
// The pai gow room's test world: the casino room world whose room 3 is the
// real pai gow room (the floor a plain table), with helpers that run the
// table's script until a state comes, play the person's turns as a player
// would (a bet on the spot, two cards clicked), answer the bank offer, and add
// up the money at the table.

#include <functional>
#include <set>

#include "casino/GamblersBank.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "platform/host/WinMessages.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDialogs.h"
#include "games/paigow/PaigowResources.h"
#include "games/paigow/PaigowRoom.h"
#include "tests/casino/room/RoomWorld.h"

namespace paigow_test {

using namespace paigow;

inline const RoomTableEntry kPaigowRooms[] = {
    {kRoomPaiGow, "Pai Gow Poker", BuildPaigowRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

/// The answer to "Play Banker" (yes or no); every other box is acknowledged.
inline bool& AcceptBank() {
  static bool accept = false;
  return accept;
}
inline int32_t AnswerBox(const char* text, const char* caption, uint32_t flags) {
  room_test::RecordMessage(text, caption, flags);
  constexpr int32_t kYes = 6, kNo = 7, kOk = 1;
  if (std::string(caption) == "Play Banker") return AcceptBank() ? kYes : kNo;
  return kOk;
}

class PaigowWorld : public room_test::RoomWorld {
 protected:
  PaigowWorld() {
    Game::SetRoomTable(kPaigowRooms, std::size(kPaigowRooms));
    CasinoRoom::SetMessageBoxHook(AnswerBox);
    AcceptBank() = false;
  }

  /// Player 0's pai gow options.
  void Option(int32_t byte, bool on) {
    GameBlock* block = game_->GetGameBlock(kRoomPaiGow, 0);
    ASSERT_NE(block, nullptr);
    block->SetByte(static_cast<size_t>(byte), on ? 1 : 0);
  }
  /// The quick table: no dialogs to answer, no dealer's voice.
  void QuietTable() {
    Option(Options::kVerifyLowByte, false);
    Option(Options::kContinueByte, false);
    Option(Options::kDealerVoiceByte, false);
    Option(Options::kBankersByte, false);
  }
  PaigowRoom* EnterPaigow() {
    game_->RequestRoom(kRoomPaiGow);
    Frame();
    return ThePaigowRoom();
  }
  Paigow* P() { return ThePaigow(); }
  int32_t State() {
    PaigowRoom* room = ThePaigowRoom();
    return room && room->GetScript() ? room->GetScript()->GetState() : -1;
  }
  bool PersonsTurn(int32_t state) {
    Paigow* p = P();
    return p && State() == state && p->CurrentPlayer() && p->CurrentPlayer()->IsHuman() &&
           !p->CurrentPlayer()->IsHouse();
  }
  bool RunToPersonsTurn(int32_t state, int32_t limit = 20000) {
    return RunUntil([&] { return PersonsTurn(state); }, limit) < limit;
  }

  /// A left click at (x, y), as the window sends it.
  void Click(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    Frames(2);
  }
  /// A point inside the card's picture, for a click.
  static std::pair<int32_t, int32_t> PointOn(PaigowCard* card) {
    return {card->GetX() + card->GetCelOffsetX() + 6, card->GetY() + card->GetCelOffsetY() + 20};
  }
  /// The person bets its chosen bet on its spot.
  void PersonBets(int32_t dollars) {
    PaigowPlayer* me = P()->CurrentPlayer();
    me->SetBetAmount(dollars, 0);
    const Money chosen = me->GetBet();
    P()->BetAreaOf(P()->CurrentSeat())->PlaceBet(true, &chosen, 0, true);
  }
  /// The person chooses the two cards of the house way, clicking each.
  void PersonSetsHouseWay() {
    PaigowHand& hand = P()->CurrentPlayer()->GetHand();
    CardByte w1 = kNoCard, w2 = kNoCard;
    P()->AI().HouseWay(hand.Bytes(), &w1, &w2);
    for (CardByte b : {w1, w2}) {
      for (int32_t i = 0; i < hand.Size(); ++i)
        if (hand.CardAt(i)->Byte() == b) hand.ToggleCard(hand.CardAt(i));
    }
  }

  /// Every bank at the table (a shared bank once), the stakes still at risk
  /// on the seats' spots and the house's win, less what fresh computers brought.
  int64_t MoneyAtTable() {
    Paigow* p = P();
    std::set<GamblersBank*> banks;
    int64_t cents = 0;
    for (int32_t s = 0; s < kSeats; ++s) {
      PaigowPlayer* pl = p->GetPlayer(s);
      if (!pl) continue;
      if (pl->GetBank() && banks.insert(pl->GetBank()).second) cents += MoneyToCents(pl->GetBank()->GetMoney());
      cents += MoneyToCents(p->BetAreaOf(s)->Stake());
    }
    return cents + p->HouseNetCents() - p->InjectedCents();
  }
};

}  // namespace paigow_test
