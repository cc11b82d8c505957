#include "server/tables/PaigowTable.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "net/proto/Frame.h"
#include "server/SecureRandom.h"
#include "server/Server.h"

namespace tabled {

using namespace paigowwire;

namespace {

// The steps the players' programs need to show, in presentation times.
constexpr double kBetweenRounds = 2;
constexpr double kAfterBets = 1;
constexpr double kDealShown = 6;
constexpr double kHouseShown = 2;
constexpr uint64_t kSeedRoundFactor = 1'000'003;

net::PaigowTableState& AsState(uint8_t* bytes) { return *reinterpret_cast<net::PaigowTableState*>(bytes); }

}  // namespace

PaigowTable::PaigowTable(Server& server, net::GameKind game, int stake, int64_t id)
    : GameTable(server, game, stake, id, offsetof(net::PaigowSeatRecord, partialBank)) {
  round_.MutableState().tableCode = static_cast<int8_t>(State()[4]);
  for (int s = 0; s < net::kTableSeats; ++s) ClearSeatFields(s);
  Sync();
}

// ---- the table state --------------------------------------------------------------

void PaigowTable::Sync() {
  auto& st = AsState(State().data());
  const net::PaigowTableState& r = round_.State();
  st.phase = r.phase;
  st.currentPlace = r.currentPlace;
  std::memcpy(st.houseCards, r.houseCards, sizeof st.houseCards);
  std::memcpy(st.houseTwoCard, r.houseTwoCard, sizeof st.houseTwoCard);
  std::memcpy(st.deck, r.deck, sizeof st.deck);
  for (int s = 0; s < net::kTableSeats; ++s) {
    net::PaigowSeatRecord& out = st.seats[s];
    const net::PaigowSeatRecord& in = r.seats[s];
    out.head.gameByte = in.head.gameByte;
    std::memcpy(out.cards, in.cards, sizeof out.cards);
    out.bet = in.bet;
    out.fiveCardWin = in.fiveCardWin;
    out.twoCardWin = in.twoCardWin;
    std::memcpy(out.twoCardHand, in.twoCardHand, sizeof out.twoCardHand);
  }
}

void PaigowTable::MaskFor(int recipient, uint8_t* state) const {
  net::PaigowTableState copy;
  std::memcpy(&copy, state, sizeof copy);
  round_.MaskFor(recipient, copy);
  std::memcpy(state, &copy, sizeof copy);
}

void PaigowTable::OnBankWritten(int seat, int64_t cents) {
  auto& r = AsState(State().data()).seats[seat];
  r.bankCents = static_cast<int8_t>(cents < 0 ? -1 : cents % 100);
}

void PaigowTable::ClearSeatFields(int seat) {
  auto& r = AsState(State().data()).seats[seat];
  std::memset(r.cards, paigow::kNoCard, sizeof r.cards);
  std::memset(r.twoCardHand, paigow::kNoCard, sizeof r.twoCardHand);
  r.bet = -1;
  r.bankCents = -1;
}

bool PaigowTable::CanChangeMoney(int seat) const {
  // Money at stake stays as it is until the round is settled.
  return step_ == Step::kIdle || !round_.Plays(seat);
}

void PaigowTable::SendPlay(const net::PaigowPlayMessage& play) {
  for (int p = 0; p < Seats(); ++p)
    if (Seated(p)) SendTo(p, net::kPlay, &play, sizeof play, Captain());
}

void PaigowTable::SendPlayEach(const std::function<net::PaigowPlayMessage(int recipient)>& make) {
  for (int p = 0; p < Seats(); ++p) {
    if (!Seated(p)) continue;
    const net::PaigowPlayMessage play = make(p);
    SendTo(p, net::kPlay, &play, sizeof play, Captain());
  }
}

uint32_t PaigowTable::PlayingFlags() const {
  uint32_t flags = 0;
  for (int s = 0; s < net::kTableSeats; ++s)
    if (round_.Plays(s) && !round_.Left(s)) flags |= 1u << s;
  return flags;
}

bool PaigowTable::StakeInPlay(int seat) const {
  const bool dealt = step_ == Step::kDealing || step_ == Step::kSettingHands || step_ == Step::kShowdown;
  return seat < net::kTableSeats && dealt && round_.Plays(seat) && !round_.Left(seat);
}

// ---- the round ------------------------------------------------------------------------

void PaigowTable::OnSeated(int) {
  if (step_ == Step::kIdle) StartRound();
}

void PaigowTable::OnBankChanged(int player) {
  GameTable::OnBankChanged(player);
  if (step_ == Step::kIdle) StartRound();
}

void PaigowTable::StartRound() {
  std::array<bool, net::kTableSeats> playing{};
  uint32_t flags = 0;
  for (int s = 0; s < net::kTableSeats; ++s) {
    playing[s] = Seated(s) && MoneyCents(s) >= int64_t{MinBet()} * 100;
    if (playing[s]) flags |= 1u << s;
  }
  if (!flags) {
    step_ = Step::kIdle;
    return;
  }
  step_ = Step::kBetting;
  ++roundNumber_;
  round_.StartBetting(playing);
  Sync();
  net::PaigowPlayMessage ask{};
  ask.subCode = kRequestBet;
  for (int s = 0; s < net::kTableSeats; ++s) ask.seats[s] = playing[s] ? 1 : 0;
  std::memset(ask.cards, paigow::kNoCard, sizeof ask.cards);
  SendPlay(ask);
  AskDecisions(flags);
}

void PaigowTable::TakeBet(int seat, int32_t amount) {
  if (round_.Bet(seat, amount, MinBet(), MaxBet(), MoneyCents(seat)) != PaigowRound::Answer::kAccepted ||
      !TakeAnswer(seat))
    return RefuseTurn();
  // The stake leaves the bank the seat shows until the round is settled.
  WriteBank(seat, MoneyCents(seat) - int64_t{amount} * 100);
  Sync();
  net::PaigowPlayMessage told{};
  told.subCode = kBet;
  told.value = amount;
  told.seats[seat] = 1;
  SendPlay(told);
  if (AllAnswered()) Later(kAfterBets, [this] { CloseBetting(); });
}

void PaigowTable::CloseBetting() {
  if (step_ != Step::kBetting) return;
  StopDecisions();
  round_.SitOutUnanswered();
  if (!round_.AnyBet()) return EndRound();
  Deal();
}

void PaigowTable::Deal() {
  step_ = Step::kDealing;
  PaigowRound::Deck deck;
  for (int i = 0; i < paigow::kDeckSize; ++i) deck[size_t(i)] = paigow::DeckCard(i);
  int first = 0;
  if (const uint64_t seed = server_.Options().testShuffleSeed) {
    // A scripted test's table: the same cards for the same round every run.
    std::mt19937_64 foreseeable(seed * kSeedRoundFactor + uint64_t(roundNumber_));
    std::shuffle(deck.begin(), deck.end(), foreseeable);
    first = static_cast<int>(foreseeable() % kPlaces);
  } else {
    SecureRandom::Shuffle(deck.data(), deck.size());
    first = static_cast<int>(SecureRandom::Below(kPlaces));
  }
  round_.Deal(deck, first);
  Sync();
  // Each player is sent its own seven cards and a card back for every other.
  SendPlayEach([this](int p) {
    net::PaigowPlayMessage deal = round_.DealFor(p);
    // The seats that play this round; the others' cards are put aside.
    for (int s = 0; s < net::kTableSeats; ++s) deal.seats[s] = round_.Plays(s) ? 1 : 0;
    return deal;
  });
  Later(kDealShown, [this] { AskHands(); });
}

void PaigowTable::AskHands() {
  if (step_ != Step::kDealing) return;
  step_ = Step::kSettingHands;
  const uint32_t flags = PlayingFlags();
  // Every player of the round left after the deal: their hands are set the
  // house way already, and the round goes on to be settled.
  if (!flags) return HouseTurn();
  net::PaigowPlayMessage ask{};
  ask.subCode = kRequestHand;
  for (int s = 0; s < net::kTableSeats; ++s) ask.seats[s] = (flags >> s) & 1u;
  std::memset(ask.cards, paigow::kNoCard, sizeof ask.cards);
  SendPlay(ask);
  AskDecisions(flags);
}

void PaigowTable::HandSet(int seat) {
  if (!TakeAnswer(seat)) return;
  Sync();
  SendPlayEach([this, seat](int p) { return round_.SetHandFor(seat, p); });
  if (AllAnswered()) Later(kAfterBets, [this] { HouseTurn(); });
}

void PaigowTable::DefaultDecision(int seat) {
  if (step_ == Step::kBetting) {
    // No bet in time: the seat sits the round out.
    if (round_.Bet(seat, 0, MinBet(), MaxBet(), MoneyCents(seat)) == PaigowRound::Answer::kAccepted) {
      TakeAnswer(seat);
      Sync();
      net::PaigowPlayMessage told{};
      told.subCode = kBet;
      told.seats[seat] = 1;
      SendPlay(told);
      if (AllAnswered()) Later(kAfterBets, [this] { CloseBetting(); });
    }
  } else if (step_ == Step::kSettingHands) {
    // No hand in time: the house way sets it.
    if (round_.SetByHouseWay(seat)) HandSet(seat);
  }
}

void PaigowTable::OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>&) {
  if (player >= net::kTableSeats) return RefuseTurn();
  if (play.subCode == kBet && step_ == Step::kBetting) return TakeBet(player, play.value);
  if (play.subCode == kSetHand && step_ == Step::kSettingHands && Asked(player) && !Answered(player)) {
    if (play.value < 0 || play.value > 0xFF || play.value2 < 0 || play.value2 > 0xFF) return RefuseTurn();
    // Not the seat's own two cards: refused, nothing moves. An illegal split:
    // the house way sets the hand instead.
    if (round_.SetHand(player, static_cast<uint8_t>(play.value), static_cast<uint8_t>(play.value2)) ==
        PaigowRound::Answer::kRefused)
      return RefuseTurn();
    return HandSet(player);
  }
  RefuseTurn();
}

void PaigowTable::HouseTurn() {
  if (step_ != Step::kSettingHands) return;
  StopDecisions();
  round_.SetUnsetByHouseWay();
  step_ = Step::kShowdown;
  round_.SetHouseHand();
  Sync();
  // The house's cards are shown to all just before it turns them.
  SendStateEach(net::kTableState, 0, -1);
  SendPlay(round_.HouseHand());
  Later(kHouseShown, [this] { Showdown(); });
}

void PaigowTable::Showdown() {
  if (step_ != Step::kShowdown) return;
  // Every hand is shown just before it is turned.
  round_.RevealAll();
  Sync();
  SendStateEach(net::kTableState, 0, -1);
  round_.Settle();
  std::vector<std::pair<int, int64_t>> results;
  for (int s = 0; s < net::kTableSeats; ++s)
    if (round_.Plays(s) && round_.SeatAt(s).netCents != 0) results.push_back({s, round_.SeatAt(s).netCents});
  Settle(roundNumber_, results, [this](bool ok) {
    if (!ok) round_.Void();
    for (int s = 0; s < net::kTableSeats; ++s)
      if (Seated(s)) WriteBank(s, MoneyCents(s));
    Sync();
    SendStateEach(net::kPlay, kShowdown, -1);
    EndRound();
  });
}

void PaigowTable::EndRound() {
  StopDecisions();
  step_ = Step::kIdle;
  // Between rounds the table holds no cards: a seat record sent now (a bank
  // confirmed) carries none of the last round's.
  round_.StartBetting({});
  round_.MutableState().phase = kPhaseNone;
  Sync();
  net::PaigowPlayMessage reset{};
  reset.subCode = kResetRound;
  std::memset(reset.cards, paigow::kNoCard, sizeof reset.cards);
  SendPlay(reset);
  Later(kBetweenRounds, [this] {
    if (step_ == Step::kIdle) StartRound();
  });
}

void PaigowTable::OnSeatLeaving(int player) {
  if (player >= net::kTableSeats) return;
  // A stake bet but not yet dealt to is void with the seat; once dealt, the
  // round plays the seat's hand on (the house way, if not set) and settles it.
  // The round goes on once every other seat has answered.
  if (step_ != Step::kIdle) round_.Leave(player);
  Sync();
  // A table closing with its last seats has no round to go on with.
  auto self = std::static_pointer_cast<PaigowTable>(weak_from_this().lock());
  if (!self) return;
  asio::post(strand_, [self] {
    if (!self->AllAnswered()) return;
    if (self->step_ == Step::kBetting) self->Later(kAfterBets, [self] { self->CloseBetting(); });
    if (self->step_ == Step::kSettingHands) self->Later(kAfterBets, [self] { self->HouseTurn(); });
  });
}

}  // namespace tabled
