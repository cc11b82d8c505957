// The poker client's table on screen: the seats, hands, captions, pot and
// dealer drawn from the copy of the server's table state, and the dialog that
// asks the person for the decision the table waits for.

#include "netpoker/online/PokerVELK.h"
#include "netpoker/online/PokerWire.h"

#include <algorithm>

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "netpoker/KIVDialogs.h"
#include "netpoker/KIVPokerDeck.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVPokerPlayer.h"
#include "netpoker/KIVRoomPoker.h"

using namespace netpoker;
using namespace pokerwire;
using net::PokerSeatRecord;

// ---- the table on screen -------------------------------------------------------------------

void PokerVELK::Render() {
  KIVPokerGame* game = TheKIVGame();
  if (!game || !game->Deck()) return;
  // Without a seat of my own this matches no index in the seat loop, so only hands the server has
  // turned over are laid out open.
  const int32_t me = OwnSeat();
  mirror_.betToCall = std::max(t_.betToMatch, 0);
  mirror_.roundMoney = std::max(t_.roundTotal, 0);
  mirror_.seatToAct = t_.seatToAct;
  for (int s = 0; s < net::kPokerSeats; ++s) {
    mirror_.bank[s] = t_.seats[s].bank;
    mirror_.roundBet[s] = std::max(t_.seats[s].seatBet, 0);
  }
  // Every seat is drawn again from the copy below, so the hands start empty here; otherwise the
  // push_back further down would add the same cards a second time.
  game->ClearTable(0, 0, 1);
  const int family = Family();
  // Codes 20 to 29 are the lowball games: 23 / 10 is 2. The -1 of a table without a game gives 0
  // and counts as high.
  const bool lowball = code_ / 10 == 2;
  // Picked once for all the seats, before any is drawn, so that one deck card never stands in for
  // two hidden ones.
  const auto cards = TableCards();
  for (int s = 0; s < net::kPokerSeats; ++s) {
    const PokerSeatRecord& r = t_.seats[s];
    KIVPokerPlayer* p = game->GetPlayer(s);
    if (!p) continue;
    BoardCharacter* figure = p->Figure();
    if (r.head.present == 0) {
      if (figure) figure->SetType(kCharacterOpenSeat, 0);
      p->SetPlayerKind(kEmptySeat);
      p->SetBank(-1);
      p->ClearSeat(family == kFamilyHoldem ? 2 : 7);
      continue;
    }
    if (figure) {
      figure->SetType(kCharacterHuman, 1);
      if (figure->GetPlaqueObject()) figure->GetPlaqueObject()->SetName(r.head.name);
    }
    p->SetPlayerKind(kHumanPlayer);
    p->SetBank(r.bank);
    p->SetPlaying(r.head.present == kStateInHand ? netpoker::kInHand : r.head.present == kStateFolded ? netpoker::kFolded
                                                                                           : netpoker::kOutOfHand);
    p->ShowSeat();
    if (r.head.present == kStateInHand || r.head.present == kStateFolded) {
      // While a card script deals, only the first bytes are drawn: a count of 2 puts bytes 0 and 1
      // in the hand. A byte without a deck card is skipped, so the hand closes up rather than
      // keeping a gap.
      const int shown = onTable_[s] == kAllCards ? kSeatCards : onTable_[s];
      for (int i = 0; i < shown && i < kSeatCards; ++i)
        if (KIVPokerCard* card = cards[s][i]) p->MutableHand().push_back(card);
    }
    const bool open = r.handShown || s == me;
    if (!p->Hand().empty()) {
      if (family == kFamilyStud) open ? p->LayOutHand(1) : p->LayOutStudHand(0, 0);
      else if (family == kFamilyHoldem) p->LayOutHoldemHand(open ? 1 : 0);
      else if (open) p->ShowDrawHand(lowball ? 1 : 0);
      else p->LayOutHandAfterDiscard(0);
    }
    p->UpdateBankText(r.seatBet > 0 ? 1 : 0);
    // Three ways to fill the caption. A hand's text goes before an action's caption, for state 10,
    // my own seat in state 3 or a hand turned over. State 4 adds the number of cards discarded, so
    // three discards give caption 103. The other states look up kCaptionOf, with the amount beside
    // it; state 0 shows nothing.
    const uint8_t state = r.head.gameByte;
    if (state == 10 || (state == 3 && s == me) || (r.handShown && r.handText[0])) {
      if (r.handText[0]) p->ShowHandText(r.handText);
    } else if (state == 4) {
      p->ShowActionCaption(100 + r.discardCount, 0);
    } else if (state > 0 && state < 10) {
      p->ShowActionCaption(kCaptionOf[state], state == 8 ? r.lastRaise : r.lastAmount);
    }
    if (r.winner) p->ShowSeatMarker();
  }
  if (t_.pot > 0) game->AddPotChips(t_.pot);
  game->ShowPotText(std::max(t_.pot, 0));
  // The game's title line under the pot, on the pot's panel.
  if (code_ >= 0) game->ShowGameTitle(TitleType());
  // A dealer outside the eight seats leaves the table without a button.
  if (t_.dealer >= 0 && t_.dealer < net::kPokerSeats) {
    game->SetDealer(t_.dealer);
    game->ShowDealerButton();
  }
  ShowTurn();
}

void PokerVELK::ShowTurn() {
  KIVRoomPoker* room = TheKIVRoom();
  KIVPokerGame* game = TheKIVGame();
  if (!room || !game) return;
  // The turn highlight on the character of the seat to act, off on every other.
  Character* figures[kTableSeats] = {};
  for (int s = 0; s < kTableSeats; ++s) figures[s] = game->GetPlayer(s)->Figure();
  // The seat number is tested before it is used as an index; an empty seat or none to act gives
  // -1, which turns the highlight off.
  const int32_t act = IsTableSeat(t_.seatToAct) && t_.seats[t_.seatToAct].head.present ? t_.seatToAct : -1;
  room->HighlightTurn(act >= 0 ? figures[act] : nullptr);
  room->HighlightSeat(figures, act);
}

std::array<std::array<KIVPokerCard*, 7>, 8> PokerVELK::TableCards() const {
  std::array<std::array<KIVPokerCard*, 7>, 8> cards{};
  KIVPokerGame* game = TheKIVGame();
  KIVPokerDeck* deck = game ? game->Deck() : nullptr;
  if (!deck) return cards;
  // Cards on the table by value; any other card of the deck shows a back.
  bool used[256] = {};
  for (const PokerSeatRecord& r : t_.seats)
    for (uint8_t c : r.cards)
      if (c != net::kHiddenCard) used[c] = true;
  int spare = 0;
  for (int s = 0; s < net::kPokerSeats; ++s) {
    const PokerSeatRecord& r = t_.seats[s];
    if (r.head.present != kStateInHand && r.head.present != kStateFolded) continue;
    for (int i = 0; i < kSeatCards; ++i) {
      const uint8_t c = r.cards[i];
      if (!IsCard(c)) continue;
      if (c != net::kHiddenCard) {
        cards[s][i] = deck->FindCard(c);
        continue;
      }
      // Passes over cards already on the table. If the deck runs out, the entry stays null and
      // Render leaves that card out.
      while (spare < deck->Size() && !cards[s][i]) {
        KIVPokerCard* back = deck->At(spare++);
        if (back && !used[back->GetValue()]) cards[s][i] = back;
      }
    }
  }
  return cards;
}

bool PokerVELK::IsPhaseDialogOpen() const {
  KIVRoomPoker* room = TheKIVRoom();
  if (!room || !Asked()) return false;
  // A dialog that does not exist counts as closed.
  auto shown = [](const auto* v) { return v && v->IsShown(); };
  switch (t_.phase) {
    case 1: return shown(room->AnteDialog());
    // The betting decision may stand in either of two dialogs; if only the first were tested, a
    // person choosing an amount would be asked afresh.
    case 3: return shown(room->MakePlayDialog()) || shown(room->BetDialog());
    case 4: return shown(room->DiscardDialog());
    default: return false;
  }
}

void PokerVELK::ShowAppropriateDialog(int32_t minimum, int32_t maximum, uint32_t permission) {
  KIVRoomPoker* room = TheKIVRoom();
  KIVPokerGame* game = TheKIVGame();
  const int32_t me = OwnSeat();
  if (!room || !game || me < 0) return;
  // The table no longer waits for me, so a dialog left from an earlier question is closed.
  if (!Asked()) return room->HidePhaseDialogs();
  // An open dialog is left as it is: a further message must not set it up again while the person
  // is deciding.
  if (IsPhaseDialogOpen()) return;
  const PokerSeatRecord& r = t_.seats[me];
  KIVPokerPlayer* p = game->GetPlayer(me);
  switch (t_.phase) {
    case 1: room->ShowPhaseDialog(kPhaseAnte); break;
    case 3: {
      if (r.handText[0]) p->ShowHandText(r.handText);
      const int32_t bank = std::max(r.bank, 0);
      const int32_t toCall = std::max(t_.betToMatch - r.seatBet, 0);
      // Raising needs money in the round, the caller's permission and a bank above the call: with
      // 300 to call, a bank of 300 can only call, one of 301 can raise.
      const bool raising = t_.roundTotal > 0 && bank > toCall && permission != 0;
      room->ShowPhaseDialog(kPhaseMakePlay);
      // The raise amount is the bet dialog's (-1: chosen there), whether or not raising is allowed.
      if (room->MakePlayDialog())
        room->MakePlayDialog()->Setup(bank, toCall, raising ? 1 : 0, r.seatBet >= t_.betToMatch ? 1 : 0, -1,
                                      raising ? 1 : 0, permission ? 0 : 1, 0, minimum, maximum);
      break;
    }
    case 4:
      if (r.handText[0]) p->ShowHandText(r.handText);
      room->ShowPhaseDialog(kPhaseDiscard);
      if (room->DiscardDialog()) room->DiscardDialog()->ShowCards(p, 5, nullptr);
      break;
    default: break;
  }
}
