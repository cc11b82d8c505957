/*
 * Runs betting rounds without cards and loops through three phases. StartRound asks the seats that
 * can pay, OnPlay records their stakes, and the last answer, a departure or the timer leads to
 * Settle. Settle fixes each outcome and hands the entries to the bank store; Settled reports the
 * result and starts the next round. With nobody able to bet the table rests in phase 0 until a
 * seat record or a bank change wakes it. MakeTable, also here, picks the table class for a game.
 */
#include "server/LedgerTable.h"

#include <cstring>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "server/Server.h"
#include "server/tables/BlackjackTable.h"
#include "server/tables/CrapsTable.h"
#include "server/tables/PaigowTable.h"
#include "server/tables/PokerTable.h"
#include "server/tables/RouletteTable.h"

namespace tabled {
namespace {

constexpr int32_t kMaxBetStakes = 10;  // the most a seat may stake, in table stakes
// Values of Stake::result; 0 means the seat had no outcome, which Settled relies on when it voids
// a round.
constexpr int8_t kResultWon = 1;
constexpr int8_t kResultLost = 2;
constexpr int8_t kResultVoid = 3;

// Unsigned arithmetic wraps by definition, so the same input gives the same output everywhere. The
// shifts and multiplications spread small differences, such as the next seat number, down to the
// lowest bit.
uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

// Round times 8 leaves room for seats 0 to 7, so no two seats or rounds of one table share an
// input: table 1, round 2, seat 3 gives 1,000,003 + 16 + 3 = 1,000,022. The lowest mixed bit
// decides.
bool LedgerTable::SeatWins(int64_t table, int32_t round, int seat) {
  return Mix(uint64_t(table) * 1'000'003u + uint64_t(uint32_t(round)) * 8u + uint64_t(seat)) & 1u;
}

int32_t LedgerTable::MaxBet() const { return net::kStakes[stake_] * kMaxBetStakes; }

// Built afresh from the seats and stakes on each call, so there is no stored copy to keep in step.
// The saved header is copied first and its live fields are then overwritten.
std::vector<uint8_t> LedgerTable::State(int32_t subCode, int markedSeat) const {
  net::LedgerTableState st{};
  st.subCode = subCode;
  st.tableCode = net::InfoOf(game_).tableCodes[stake_];
  st.phase = phase_;
  st.round = round_;
  for (int p = 0; p < net::kTableSeats; ++p) {
    net::LedgerSeatRecord& r = st.seats[p];
    const Seat& s = seats_[p];
    if (s.present && s.seatKnown) std::memcpy(&r.head, s.record.data(), sizeof r.head);
    r.head.updateMarker = p == markedSeat ? 1 : 0;
    r.head.seat = static_cast<int8_t>(p);
    r.head.present = s.present ? 1 : 0;
    r.head.doIt = stakes_[p].asked ? 1 : 0;
    r.head.didIt = stakes_[p].answered ? 1 : 0;
    r.bank = BankDollars(p);
    r.bet = stakes_[p].bet;
    r.result = stakes_[p].result;
    r.missed = static_cast<uint8_t>(s.missed);
  }
  std::vector<uint8_t> bytes(sizeof st);
  std::memcpy(bytes.data(), &st, sizeof st);
  return bytes;
}

// Only the header is kept from the client's record; State fills in bank, bet and result from the
// table's own data. A player who sits down during a round waits for the next one.
void LedgerTable::OnSeatRecord(int player, const std::vector<uint8_t>& record) {
  net::LedgerSeatRecord r;
  std::memcpy(&r, record.data(), sizeof r);
  if (player >= net::kTableSeats || r.head.seat != player) return RefuseTurn();
  Seat& seat = seats_[player];
  r.head.version = static_cast<int8_t>(std::clamp<int>(r.head.version, 1, net::InfoOf(game_).maxVersion));
  r.head.character = std::min<uint8_t>(r.head.character, 45);
  r.head.present = 1;
  std::memset(r.head.name, 0, sizeof r.head.name);
  std::memcpy(r.head.name, seat.name.data(), std::min(seat.name.size(), net::kMaxNameLength));
  seat.record.assign(sizeof r.head, 0);
  std::memcpy(seat.record.data(), &r.head, sizeof r.head);
  seat.seatKnown = true;
  const auto whole = State(0, player);
  SendTo(player, net::kTableState, whole.data(), whole.size(), Captain());
  net::LedgerSeatRecord mine;
  // Cut out of the state just built, so the others see the same record as the player, update
  // marker included.
  std::memcpy(&mine, whole.data() + offsetof(net::LedgerTableState, seats) + player * sizeof mine, sizeof mine);
  SendAll(net::kSeat, &mine, sizeof mine, Captain(), player);
  if (phase_ == 0) StartRound();
}

// Clears the previous round's stakes, so results must have been sent before. The least bank is
// compared in cents: a stake of 5 dollars needs 500. Without an eligible seat the round number
// stays as it was.
void LedgerTable::StartRound() {
  const int64_t least = int64_t(net::kStakes[stake_]) * 100;
  net::PlayMessage ask{};
  ask.subCode = net::kLedgerRequestBet;
  ask.value = net::kStakes[stake_];
  ask.value2 = MaxBet();
  bool any = false;
  for (int p = 0; p < net::kTableSeats; ++p) {
    const Seat& s = seats_[p];
    stakes_[p] = Stake{};
    if (s.present && s.seatKnown && s.account.funded && s.account.cents >= least) {
      stakes_[p].asked = true;
      ask.seats[p] = 1;
      any = true;
    }
  }
  if (!any) {
    phase_ = 0;
    return;
  }
  phase_ = 1;
  ++round_;
  SendAll(net::kPlay, &ask, sizeof ask, Captain());
  decisionTimer_.expires_after(std::chrono::milliseconds(server_.Options().decisionMs));
  // The round is captured so that a timeout left over from round 7 does nothing in round 8, even
  // though both were in phase 1.
  decisionTimer_.async_wait([self = std::static_pointer_cast<LedgerTable>(shared_from_this()),
                             round = round_](const asio::error_code& e) {
    if (!e && self->phase_ == 1 && self->round_ == round) self->Timeout();
  });
}

void LedgerTable::OnPlay(int player, const std::vector<uint8_t>& bytes) {
  net::PlayMessage play;
  std::memcpy(&play, bytes.data(), sizeof play);
  if (play.subCode != net::kLedgerBet || phase_ != 1 || player >= net::kTableSeats) return RefuseTurn();
  Stake& stake = stakes_[player];
  if (!stake.asked || stake.answered) return RefuseTurn();
  const int32_t amount = play.value;
  // Zero is a valid answer and means sitting the round out. Otherwise the bet must lie between the
  // stake and MaxBet and be covered by the bank: 50 dollars against 4,000 cents is refused, as
  // 5,000 is more.
  if (amount != 0 && (amount < net::kStakes[stake_] || amount > MaxBet() ||
                      int64_t(amount) * 100 > seats_[player].account.cents))
    return RefuseTurn();
  stake.answered = true;
  stake.bet = amount;
  seats_[player].missed = 0;
  seats_[player].answeredFor = false;
  net::PlayMessage told{};
  told.subCode = net::kLedgerBet;
  told.value = amount;
  told.seats[player] = 1;
  SendAll(net::kPlay, &told, sizeof told, Captain());
  CheckAllAnswered();
}

// May be called late, from the post in OnLeaving, hence the phase test. If everyone asked has
// left, no seat is waiting and the round settles empty.
void LedgerTable::CheckAllAnswered() {
  if (phase_ != 1) return;
  for (const Stake& s : stakes_)
    if (s.asked && !s.answered) return;
  Settle();
}

// A late seat gets no default bet: its asked flag is withdrawn and it takes no part. Ejections
// wait until the loop is done, so the seats are not changed while it walks them.
void LedgerTable::Timeout() {
  std::vector<int> standUp;
  for (int p = 0; p < net::kTableSeats; ++p) {
    if (!stakes_[p].asked || stakes_[p].answered) continue;
    stakes_[p].asked = false;
    seats_[p].answeredFor = true;
    if (++seats_[p].missed >= net::kMissedDecisionsToEject) standUp.push_back(p);
  }
  for (int p : standUp) Eject(p);
  Settle();
}

void LedgerTable::OnLeaving(int player) {
  if (player >= net::kTableSeats) return;
  // A stake not yet handed to the store is void with the seat.
  if (phase_ == 1) {
    stakes_[player] = Stake{};
    // Posted, so a settlement does not start in the middle of the leaving. Once phase 2 has begun
    // the stake stays, because its entry is already on the way to the store.
    asio::post(strand_, [self = std::static_pointer_cast<LedgerTable>(shared_from_this())] {
      self->CheckAllAnswered();
    });
  }
}

void LedgerTable::OnBankChanged(int) {
  if (phase_ == 0) StartRound();
}

// Phase 2 comes first and shuts out further bets and a second settlement. A lost bet of 25 dollars
// becomes an entry of -2,500 cents. The results set here are provisional until the store answers.
void LedgerTable::Settle() {
  decisionTimer_.cancel();
  phase_ = 2;
  std::vector<Entry> entries;
  std::vector<int> players;
  for (int p = 0; p < net::kTableSeats; ++p) {
    Stake& s = stakes_[p];
    if (!s.answered || s.bet == 0 || !seats_[p].present) continue;
    const bool won = SeatWins(id_, round_, p);
    s.result = won ? kResultWon : kResultLost;
    entries.push_back({seats_[p].account.id, (won ? 1 : -1) * int64_t(s.bet) * 100});
    players.push_back(p);
  }
  // With no bets the store is not asked, and Settled runs directly within this call.
  if (entries.empty()) return Settled(true, {}, {});
  std::vector<int64_t> accounts;
  for (const Entry& e : entries) accounts.push_back(e.account);
  const std::string name = Option() + " #" + std::to_string(id_);
  const int32_t round = round_;
  server_.Writer().Submit<std::pair<bool, std::vector<int64_t>>>(
      [name, round, entries](BankStore& store) {
        std::vector<int64_t> balances;
        std::string why;
        const bool ok = store.SettleRound(name, round, entries, &balances, &why);
        return std::make_pair(ok, balances);
      },
      strand_,
      [self = std::static_pointer_cast<LedgerTable>(shared_from_this()), accounts](
          std::pair<bool, std::vector<int64_t>> r) { self->Settled(r.first, accounts, r.second); });
}

// accounts and balances run in parallel. Seats are matched by account id, so a player who took
// over a seat in the meantime does not receive the balance of the one before. Empty accounts mean
// no bets, and such a round is not counted.
void LedgerTable::Settled(bool ok, const std::vector<int64_t>& accounts, const std::vector<int64_t>& balances) {
  if (!accounts.empty()) ++(ok ? server_.Statistics().roundsSettled : server_.Statistics().roundsVoid);
  for (int p = 0; p < net::kTableSeats; ++p) {
    Seat& s = seats_[p];
    if (!ok && stakes_[p].result) stakes_[p].result = kResultVoid;
    if (!ok || !s.present) continue;
    for (size_t i = 0; i < accounts.size(); ++i) {
      if (accounts[i] != s.account.id) continue;
      s.account.cents = balances[i];
      net::ParamBuilder bank;
      bank.Add(net::kParamBank, std::to_string(balances[i]).c_str());
      const auto b = bank.Payload();
      SendTo(p, net::kBank, b.data(), b.size(), p);
    }
  }
  // Must come before StartRound, which wipes the stakes and results that this message carries.
  const auto state = State(net::kLedgerSettle, -1);
  SendAll(net::kPlay, state.data(), state.size(), Captain());
  phase_ = 0;
  StartRound();
}

// A game kind without a class of its own here gets the plain Table.
std::shared_ptr<Table> MakeTable(Server& server, net::GameKind game, int stake, int64_t id) {
  if (game == net::GameKind::kLedger) return std::make_shared<LedgerTable>(server, game, stake, id);
  if (game == net::GameKind::kCraps) return std::make_shared<CrapsTable>(server, game, stake, id);
  if (game == net::GameKind::kBlackjack) return std::make_shared<BlackjackTable>(server, game, stake, id);
  if (game == net::GameKind::kPaigow) return std::make_shared<PaigowTable>(server, game, stake, id);
  if (game == net::GameKind::kDraw || game == net::GameKind::kLowball || game == net::GameKind::kStud ||
      game == net::GameKind::kHoldem)
    return std::make_shared<PokerTable>(server, game, stake, id);
  if (game == net::GameKind::kRoulette) return std::make_shared<RouletteTable>(server, game, stake, id);
  return std::make_shared<Table>(server, game, stake, id);
}

}  // namespace tabled
