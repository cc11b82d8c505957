/*
 * Joins the local pai gow controller to a network session: the received table record is laid out
 * as cards, chips, banks and figures, and the person's bet and split are sent back. A whole state
 * is rebuilt in three steps, BeginRebuild clearing the table, RebuildSeat filling a seat and
 * EndRebuild adding the house and the turn. Many steps move the controller's current seat, because
 * settling and card pictures depend on it, so the real turn has to be put back last. The doIt and
 * didIt flags of the person's own seat decide whether it may act.
 */
#include "games/paigow/net/PaigowVELK.h"

#include <algorithm>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorSound.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowRoom.h"
#include "net/VELK.h"

using paigow::kNoCard;

namespace {

// The client made last. It is not owned here; Detach clears it.
PaigowVELK* g_client = nullptr;

// Indexed by the last decimal digit of the table code: 'P' is 80 and gives 25, 'Q' is 81 and gives
// 100, 'R' 500 and 'S' 2500.
constexpr int32_t kStakesByDigit[4] = {25, 100, 500, 2500};
constexpr int32_t kPlaceWakeTicks = 15;

int32_t StakesFromCode(int32_t code) {
  const int32_t digit = code % 10;
  // Codes outside the table give 0. The code 255, which DeriveTableCode returns for an option it
  // does not know, ends in 5 and so has no stakes; a negative remainder is turned away as well.
  return digit >= 0 && digit < 4 ? kStakesByDigit[digit] : 0;
}

bool IsShown(uint8_t b) { return paigow::IsCardByte(b); }

PaigowPlayer* PlayerAt(int32_t place) {
  Paigow* p = ThePaigow();
  return p ? p->GetPlayer(place) : nullptr;
}

BoardCharacter* FigureAt(int32_t seat) {
  PaigowPlayer* p = PlayerAt(seat);
  return p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
}

}  // namespace

// The offset tells the base class where the partial bank sits inside this game's own seat record.
PaigowVELK::PaigowVELK(VELK* session)
    : TableClientVELK(session, net::GameKind::kPaigow, offsetof(net::PaigowSeatRecord, partialBank)) {
  g_client = this;
  paigow::SetNetLink(this);
  // The base derived the code before this client's own rule existed.
  ReadTableOptions();
  ResetGameFields();
}

PaigowVELK::~PaigowVELK() { Detach(); }

GameVELK* PaigowVELK::Make(VELK* session) { return new PaigowVELK(session); }
PaigowVELK* PaigowVELK::Current() { return g_client; }

// Each pointer is cleared only while it still names this client, so that destroying an old client
// cannot unhook a newer one that has already taken its place.
void PaigowVELK::Detach() {
  if (g_client == this) g_client = nullptr;
  if (paigow::NetLink() == this) paigow::SetNetLink(nullptr);
}

bool PaigowVELK::ControllerExists() const { return ThePaigow() != nullptr; }
bool PaigowVELK::ControllerReady() const { return ThePaigow() && ThePaigow()->IsReadyForMessages(); }

int16_t PaigowVELK::DeriveTableCode(const std::string& option) const {
  int8_t code = -1;
  if (option.find("Pai Gow") != std::string::npos) {
    // Later matches win: "$2500" also holds "$25".
    if (option.find("$25") != std::string::npos) code = 'P';
    if (option.find("$100") != std::string::npos) code = 'Q';
    if (option.find("$500") != std::string::npos) code = 'R';
    if (option.find("$2,500") != std::string::npos || option.find("$2500") != std::string::npos) code = 'S';
  }
  // The cast turns the -1 of an unknown option into 255, so the result is never negative.
  return static_cast<uint8_t>(code);
}

void PaigowVELK::ResetGameFields() {
  net::PaigowTableState& m = M();
  // In these fields -1 stands for not known, which is different from zero: a bet of 0 is a seat
  // that stays out, a bet of -1 is one with nothing to show. Cards are single bytes, so memset can
  // fill them with kNoCard.
  m.currentPlace = -1;
  std::memset(m.houseCards, kNoCard, sizeof m.houseCards);
  std::memset(m.houseTwoCard, kNoCard, sizeof m.houseTwoCard);
  std::memset(m.deck, kNoCard, sizeof m.deck);
  for (auto& s : m.seats) {
    s.head.gameByte = 0;
    std::memset(s.cards, kNoCard, sizeof s.cards);
    std::memset(s.twoCardHand, kNoCard, sizeof s.twoCardHand);
    s.bankCents = -1;
    s.bet = -1;
    s.fiveCardWin = s.twoCardWin = 0;
  }
}

void PaigowVELK::FillMySeat(uint8_t* record) { reinterpret_cast<net::PaigowSeatRecord*>(record)->bankCents = 0; }

// ---- the table's road ---------------------------------------------------------------

void PaigowVELK::RoomStarted() {
  // Each place's balloon over its side of the table.
  static constexpr ChatBalloonPlace kBalloons[] = {{0, 90, 80, 3}, {1, 110, 190, 3}, {2, 280, 190, 2}, {3, 310, 80, 2}};
  OpenTableChat(kBalloons, std::size(kBalloons));
  // From here on ControllerReady answers true.
  if (Paigow* p = ThePaigow()) p->SetReadyForMessages(true);
  // The person bets when the table asks.
  if (CasinoRoom* room = casinoroom::Room())
    if (BetAmountControls* c = room->GetBetAmountControls()) c->Disable();
  ResetTable();
  SendMySeat();
}

// Ends the person's turn on this side at once, without waiting for a reply: the pile is cleared,
// no seat is current and the bet controls are off.
void PaigowVELK::SendBet(int32_t dollars) {
  const int32_t me = MySeat();
  Paigow* p = ThePaigow();
  if (me < 0 || !p) return;
  if (PaigowPlayer* mine = p->GetPlayer(me)) mine->ClearChipPile();
  p->SetCurrentSeat(-1);
  if (CasinoRoom* room = casinoroom::Room()) {
    room->SetActiveGambler(nullptr, false);
    if (BetAmountControls* c = room->GetBetAmountControls()) c->Disable();
  }
  // Marks the request as answered, so ShowAppropriateAction does not open the controls again for
  // the same bet.
  M().seats[me].head.didIt = 1;
  M().seats[me].bet = dollars;
  SendPlay(kBet, dollars);
}

void PaigowVELK::SendHand() {
  const int32_t me = MySeat();
  PaigowPlayer* mine = PlayerAt(me);
  if (me < 0 || !mine) return;
  // The hand must already be split, since only the two low cards are sent; the other five follow
  // from them.
  M().seats[me].head.didIt = 1;
  const PaigowHand& hand = mine->GetHand();
  SendPlay(kSetHand, static_cast<int8_t>(hand.LowByte(0)), static_cast<int8_t>(hand.LowByte(1)));
}

// ---- cards ----------------------------------------------------------------------------------

int32_t PaigowVELK::CardSortValue(uint8_t card) {
  // The joker ranks as an ace. Otherwise the low four bits give the rank: 0 is the ace, 1 becomes
  // 2 and 12 becomes 13.
  if (card == paigow::kJoker) return paigow::kAceRank;
  const int32_t low = card & 0x0F;
  return low == 0 ? paigow::kAceRank : low + 1;
}

// Sorts exactly seven bytes in place, highest rank first. Suits play no part in the order.
void PaigowVELK::SortHand(uint8_t* cards) {
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 7; ++j)
      if (CardSortValue(cards[i]) < CardSortValue(cards[j])) std::swap(cards[i], cards[j]);
}

uint8_t* PaigowVELK::PlaceCards(int32_t place) {
  // Any place other than the house is used directly as a seat index, so it must be a valid one.
  return place == kHousePlace ? M().houseCards : M().seats[place].cards;
}

// Adds to whatever the place already holds until it is full, so callers empty the hand or clear
// the table first. Hidden cards are dealt as real cards of the deck, because a hand can only hold
// those.
void PaigowVELK::LayPlace(int32_t place, bool faceDown) {
  Paigow* p = ThePaigow();
  PaigowPlayer* player = PlayerAt(place);
  PaigowDeck* deck = p ? p->Deck() : nullptr;
  if (!player || !deck) return;
  PaigowHand& hand = player->GetHand();
  const uint8_t* bytes = PlaceCards(place);
  for (int i = 0; i < paigow::kHoldingSize && !hand.IsFull(); ++i) {
    PaigowCard* card = nullptr;
    if (IsShown(bytes[i])) {
      card = deck->FindCard(bytes[i]);
    } else if (bytes[i] == kHiddenCard) {
      // A card back: any card of the deck no place holds and no shown byte names.
      const net::PaigowTableState& m = Mirror();
      const auto named = [&m](uint8_t b) {
        if (std::find(std::begin(m.houseCards), std::end(m.houseCards), b) != std::end(m.houseCards)) return true;
        for (const auto& s : m.seats)
          if (std::find(std::begin(s.cards), std::end(s.cards), b) != std::end(s.cards)) return true;
        return false;
      };
      for (int32_t c = 0; c < deck->Size() && !card; ++c) {
        PaigowCard* spare = deck->CardAt(c);
        if (spare->GetOwner() < 0 && !named(spare->Byte())) card = spare;
      }
    }
    // A card that some place already holds is never taken twice; the slot is passed over and the
    // hand stays smaller.
    if (!card || card->GetOwner() >= 0) continue;
    card->TurnDown(place);
    hand.AddCard(card);
  }
  hand.LayOut();
  if (!faceDown) hand.RevealAll();
  const uint8_t* two = place == kHousePlace ? M().houseTwoCard : M().seats[place].twoCardHand;
  // No split is recorded yet, or the hand is too short to be split.
  if (two[0] == kNoCard || hand.Size() < paigow::kHoldingSize) return;
  // The split's cards take the pictures of the place whose turn it is.
  const int32_t current = p->CurrentSeat();
  p->SetCurrentSeat(place);
  if (IsShown(two[0]) && IsShown(two[1])) {
    hand.SetLowHand(two[0], two[1]);
  } else {
    // Hidden: two of the card backs stand for the two-card hand.
    hand.SetLowHand(hand.CardAt(paigow::kHoldingSize - 2)->Byte(), hand.CardAt(paigow::kHoldingSize - 1)->Byte());
  }
  hand.ArrangeSplit();
  p->SetCurrentSeat(current);
}

void PaigowVELK::DealHandTo(int32_t place, qorScript* script) {
  // Emptied first, since LayPlace would add nothing to a full hand.
  if (PaigowPlayer* player = PlayerAt(place)) player->GetHand().Reset();
  LayPlace(place, true);
  if (script) script->WakeAfter(kPlaceWakeTicks);
}

// ---- seats -----------------------------------------------------------------------------------

void PaigowVELK::OnSeatApplied(int32_t seat) {
  BoardCharacter* figure = FigureAt(seat);
  const net::PaigowSeatRecord& r = Mirror().seats[seat];
  if (figure) {
    figure->SetType(SeatedCharacter::kHumanType, 1);
    char name[net::kNameSize] = {};
    // One byte less than the buffer is copied, so a name that fills its field still ends in a
    // zero.
    std::memcpy(name, r.head.name, sizeof name - 1);
    figure->SetName(name);
    if (Plaque* plaque = figure->GetPlaqueObject()) plaque->SetName(name);
    figure->ApplyLook();
    figure->SetLook(r.head.character);
  }
  ShowSeatBank(seat);
  // Once the person's own seat is confirmed, the controller asks again for what it was waiting
  // for.
  if (seat == MySeat())
    if (Paigow* p = ThePaigow()) p->AskAgain();
}

// Puts the seat back to open: the cents become unknown again, the figure is hidden, the bank shows
// zero and the seat's bets leave the table.
void PaigowVELK::OnSeatCleared(int32_t seat) {
  net::PaigowSeatRecord& r = M().seats[seat];
  r.bankCents = -1;
  r.head.gameByte = 0;
  if (BoardCharacter* figure = FigureAt(seat)) {
    figure->SetType(SeatedCharacter::kOpenSeatType, 0);
    figure->HideFigure(1);
  }
  if (PaigowPlayer* player = PlayerAt(seat)) {
    const Money none{};
    if (player->GetBank()) player->GetBank()->SetMoney(&none, true, true);
  }
  if (Paigow* p = ThePaigow()) p->ClearSeatBets(seat);
}

void PaigowVELK::OnCharacterChanged(int32_t seat) {
  if (BoardCharacter* figure = FigureAt(seat)) figure->SetLook(Mirror().seats[seat].head.character);
}

void PaigowVELK::OnPartialBank(int32_t seat) {
  // The seat number is checked here because it indexes the record directly. Only whole dollars are
  // shown, with the cents at zero.
  if (seat < 0 || seat >= net::kTableSeats) return;
  PaigowPlayer* player = PlayerAt(seat);
  const Money bank{Mirror().seats[seat].bank, 0};
  if (player && player->GetBank()) player->GetBank()->SetMoney(&bank, true, true);
}

void PaigowVELK::ShowSeatBank(int32_t seat) {
  PaigowPlayer* player = PlayerAt(seat);
  const net::PaigowSeatRecord& r = Mirror().seats[seat];
  // A negative bank is not known yet, so the one on show is left alone. Unknown cents count as
  // zero: 480 with -1 cents shows as $480.00.
  if (!player || !player->GetBank() || r.bank < 0) return;
  const Money bank{r.bank, r.bankCents < 0 ? 0 : r.bankCents};
  player->GetBank()->SetMoney(&bank, true, true);
}

void PaigowVELK::ShowSeatResult(int32_t seat) {
  Paigow* p = ThePaigow();
  PaigowPlayer* player = PlayerAt(seat);
  const net::PaigowSeatRecord& r = Mirror().seats[seat];
  if (!p || !player || r.bet < 0) return;
  const Money stake{r.bet, 0};
  player->SetBet(&stake);
  PaigowBetArea* area = p->BetAreaOf(seat);
  PaigowBet* bet = area ? area->Bet() : nullptr;
  if (!bet || r.bet == 0) return;
  // Settle takes its bettor from the current player, so the seat must be made current before the
  // bet is touched.
  p->SetCurrentSeat(seat);
  // Settle adds the winnings to a won bet, so a decided bet, or one of another seat, is set back
  // to the recorded stake.
  if (bet->GetBettorSeat() != seat || bet->IsDecided()) bet->SetAmount(&stake);
  bet->ShowChips();
  if (Phase() != paigow::kNetPhaseShowdown) return;
  player->GetHand().ShowResultMarkers(r.twoCardWin, r.fiveCardWin);
  // Both hands must win for a win. One of the two makes a push, and none is a loss.
  const int32_t result = r.twoCardWin && r.fiveCardWin ? paigow::kResultWon
                         : r.twoCardWin || r.fiveCardWin ? paigow::kResultPush
                                                         : paigow::kResultLost;
  bet->Settle(result, true);
}

void PaigowVELK::ShowAppropriateAction() {
  const int32_t me = MySeat();
  Paigow* p = ThePaigow();
  CasinoRoom* room = casinoroom::Room();
  PaigowPlayer* mine = PlayerAt(me);
  if (me < 0 || !p || !room || !mine) return;
  BetAmountControls* controls = room->GetBetAmountControls();
  const net::SeatHeader& h = Mirror().seats[me].head;
  // The seat acts only when it has been asked and has not yet answered.
  if (!h.doIt || h.didIt) {
    if (controls) controls->Disable();
    return;
  }
  if (Phase() == paigow::kNetPhaseBetting) {
    p->SetCurrentSeat(me);
    room->SetActiveGambler(mine, true);
    if (controls) controls->Enable();
    mine->ShowChipPile(&mine->GetBet(), false);
  } else if (Phase() == paigow::kNetPhaseSettingHands) {
    p->SetCurrentSeat(me);
    room->SetActiveGambler(mine, true);
    // The person needs to see the cards to split them, even though LayPlace has just laid them
    // face down.
    mine->GetHand().RevealAll();
  }
}

// ---- a whole table state -------------------------------------------------------------------

void PaigowVELK::BeginRebuild() {
  Paigow* p = ThePaigow();
  if (!p) return;
  if (Game* game = casinoroom::TheGame()) game->SetTableStakes(StakesFromCode(Mirror().tableCode));
  // All places are emptied before any seat is laid, because LayPlace takes only cards that nobody
  // owns.
  p->ClearTable(0);
  switch (Phase()) {
    case paigow::kNetPhaseBetting: p->SetPhase(paigow::kPhaseBetting); break;
    case paigow::kNetPhaseDealt: p->SetPhase(paigow::kPhaseDealing); break;
    case paigow::kNetPhaseSettingHands: p->SetPhase(paigow::kPhaseSettingHands); break;
    case paigow::kNetPhaseShowdown: p->SetPhase(paigow::kPhaseComparing); break;
    // A phase not listed leaves the controller's own phase as it was.
    default: break;
  }
}

void PaigowVELK::RebuildSeat(int32_t seat) {
  Paigow* p = ThePaigow();
  if (!p || !Mirror().seats[seat].head.present) return;
  p->SetCurrentSeat(seat);
  // Once dealt, only the seats that play the round show cards.
  if (Phase() <= paigow::kNetPhaseBetting || Mirror().seats[seat].bet > 0)
    LayPlace(seat, Phase() != paigow::kNetPhaseShowdown);
  ShowSeatResult(seat);
  // Comes after the result on purpose: settling pays into the bank, and the recorded amount then
  // replaces that, so this seat's winnings are not counted twice.
  ShowSeatBank(seat);
}

void PaigowVELK::EndRebuild() {
  Paigow* p = ThePaigow();
  if (!p) return;
  LayPlace(kHousePlace, Phase() != paigow::kNetPhaseShowdown);
  // Rebuilding the seats moved the current seat about, so the recorded turn is restored here.
  // ShowAppropriateAction follows, as it may give the turn to the person's own seat.
  p->SetCurrentSeat(Mirror().currentPlace);
  if (CasinoRoom* room = casinoroom::Room()) {
    PaigowPlayer* current = p->CurrentPlayer();
    room->SetActiveGambler(current, current != nullptr);
  }
  ShowAppropriateAction();
}
