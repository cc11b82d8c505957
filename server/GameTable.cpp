/*
 * Keeps one byte vector, state_, as the table's record and builds the messages to players from
 * masked copies or slices of it. A seat record is taken first, play messages follow, and leaving
 * wipes the record again. A seat's money lives in money_ in cents, and WriteBank mirrors it into
 * the record in dollars. Later and AskDecisions drive the game in time, each with a generation
 * number that makes outdated callbacks do nothing. Settle sends a round's results to the bank
 * store, then updates the seats, frees those kept for departed players, calls the game back and
 * applies waiting partial banks.
 */
#include "server/GameTable.h"

#include <algorithm>
#include <cstring>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "server/Server.h"

namespace tabled {
namespace {

/// The highest character number a seat may show.
constexpr uint8_t kMaxCharacter = 45;
/// The table limits in table stakes: the least bet is the stake, the most by stake.
constexpr int32_t kMaxBetDollars[net::kStakeCount] = {1'000, 5'000, 25'000, 1'000'000};

}  // namespace

// The seat records fill the tail of the state, so seatsAt_ is the table size less seats times seat
// size: 4 records of 50 bytes in a 240-byte state would start at 40. WriteBank runs here before
// the derived part exists, so a game's OnBankWritten override is not reached from this
// constructor.
GameTable::GameTable(Server& server, net::GameKind game, int stake, int64_t id, size_t partialBankOffset)
    : Table(server, game, stake, id),
      seatCount_(net::InfoOf(game).seats),
      seatSize_(net::InfoOf(game).seatSize),
      seatsAt_(net::InfoOf(game).tableSize - size_t(net::InfoOf(game).seats) * net::InfoOf(game).seatSize),
      bankOffset_(net::InfoOf(game).bankOffset),
      partialOffset_(partialBankOffset),
      state_(net::InfoOf(game).tableSize, 0),
      paceTimer_(strand_) {
  state_[4] = static_cast<uint8_t>(net::InfoOf(game).tableCodes[stake]);
  for (int s = 0; s < seatCount_; ++s) {
    Head(s).seat = static_cast<int8_t>(s);
    WriteBank(s, -100);
  }
  std::fill(std::begin(pendingPartial_), std::end(pendingPartial_), -1);
}

bool GameTable::Seated(int seat) const {
  return seat >= 0 && seat < seatCount_ && seats_[seat].present && seats_[seat].seatKnown;
}

int32_t GameTable::MinBet() const { return net::kStakes[stake_]; }
int32_t GameTable::MaxBet() const { return kMaxBetDollars[stake_]; }

// Cents are cut off, not rounded: 12,345 becomes 123 dollars, and amounts too large for the field
// stop at INT32_MAX. A negative amount, such as the -100 used for an open seat, is written as
// kNoBank. money_ is not touched, so callers set it themselves.
void GameTable::WriteBank(int seat, int64_t cents) {
  const int32_t dollars =
      cents < 0 ? net::kNoBank : static_cast<int32_t>(std::min<int64_t>(cents / 100, INT32_MAX));
  std::memcpy(SeatRecord(seat) + bankOffset_, &dollars, sizeof dollars);
  OnBankWritten(seat, cents);
}

// Sub-code, markers and mask go into the copy, so the live state keeps its hidden cards. The
// marker is the first byte of each seat record. Masking comes last and sees the state as it will
// be sent.
std::vector<uint8_t> GameTable::CopyFor(int recipient, int32_t subCode, int markedSeat) const {
  std::vector<uint8_t> copy = state_;
  std::memcpy(copy.data(), &subCode, sizeof subCode);
  for (int s = 0; s < seatCount_; ++s) copy[seatsAt_ + size_t(s) * seatSize_] = s == markedSeat ? 1 : 0;
  MaskFor(recipient, copy.data());
  return copy;
}

void GameTable::SendStateEach(uint8_t type, int32_t subCode, int markedSeat) {
  for (int p = 0; p < seatCount_; ++p) {
    if (!seats_[p].present) continue;
    const auto copy = CopyFor(p, subCode, markedSeat);
    SendTo(p, type, copy.data(), copy.size(), Captain());
  }
}

// A whole copy is made even for one record, because MaskFor expects the full state; the seat's
// slice is then cut out of it.
void GameTable::SendSeatEach(int seat, int except) {
  for (int p = 0; p < seatCount_; ++p) {
    if (!seats_[p].present || p == except) continue;
    const auto copy = CopyFor(p, 0, -1);
    SendTo(p, net::kSeat, copy.data() + seatsAt_ + size_t(seat) * seatSize_, seatSize_, Captain());
  }
}

// Bit s of seatFlags becomes byte s: flags 5 (binary 101) mark seats 0 and 2.
std::vector<uint8_t> GameTable::PlayBytes(int32_t subCode, int32_t value, uint32_t seatFlags, int32_t value2) const {
  net::PlayMessage play{};
  play.subCode = subCode;
  play.value = value;
  play.value2 = value2;
  for (int s = 0; s < net::kTableSeats; ++s) play.seats[s] = (seatFlags >> s) & 1u;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&play);
  return {bytes, bytes + sizeof play};
}

void GameTable::SendPlayAll(int32_t subCode, int32_t value, uint32_t seatFlags, int32_t value2) {
  const auto play = PlayBytes(subCode, value, seatFlags, value2);
  for (int p = 0; p < seatCount_; ++p)
    if (seats_[p].present) SendTo(p, net::kPlay, play.data(), play.size(), Captain());
}

// Cancelling a timer does not recall a handler already queued with success, nor a posted one. The
// generation does: a new call raises it, and the older step finds a mismatch and returns. Captured
// self keeps the table alive until then. With paceMs 200, 1.5 steps wait 300 ms. Partial banks are
// tried after the step because it may have freed a seat's money.
void GameTable::Later(double steps, std::function<void()> step) {
  const uint64_t generation = ++paceGeneration_;
  const int ms = static_cast<int>(steps * server_.Options().paceMs);
  auto self = std::static_pointer_cast<GameTable>(shared_from_this());
  if (ms <= 0) {
    paceTimer_.cancel();
    asio::post(strand_, [self, generation, step = std::move(step)] {
      if (self->paceGeneration_ != generation) return;
      step();
      self->TakeWaitingPartialBanks();
    });
    return;
  }
  paceTimer_.expires_after(std::chrono::milliseconds(ms));
  paceTimer_.async_wait([self, generation, step = std::move(step)](const asio::error_code& e) {
    if (e || self->paceGeneration_ != generation) return;
    step();
    self->TakeWaitingPartialBanks();
  });
}

// Times add up: calls for 500 and 300 ms in quick succession put showingUntil_ about 800 ms ahead,
// while one that has already passed restarts from now.
void GameTable::AllowShowing(int ms) {
  if (server_.Options().paceMs <= 0 || ms <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  showingUntil_ = std::max(now, showingUntil_) + std::chrono::milliseconds(ms);
}

// Replaces any question still open: the flags are overwritten, the answers cleared, and the new
// generation makes an earlier timeout harmless.
void GameTable::AskDecisions(uint32_t seatFlags) {
  asked_ = seatFlags;
  answered_ = 0;
  const uint64_t generation = ++decisionGeneration_;
  for (int s = 0; s < seatCount_; ++s) {
    Head(s).doIt = (seatFlags >> s) & 1u;
    Head(s).didIt = 0;
  }
  // A decision asked while the players' programs still show cards being dealt
  // counts from when they have shown them.
  const auto from = std::max(std::chrono::steady_clock::now(), showingUntil_);
  decisionTimer_.expires_at(from + std::chrono::milliseconds(server_.Options().decisionMs));
  decisionTimer_.async_wait([self = std::static_pointer_cast<GameTable>(shared_from_this()),
                             generation](const asio::error_code& e) {
    if (!e) self->DecisionTimeout(generation);
  });
}

// The range is tested before Asked, which shifts by the seat number. The last answer stops the
// timer; a timeout already queued then finds no unanswered seat.
bool GameTable::TakeAnswer(int seat) {
  if (seat < 0 || seat >= seatCount_ || !Asked(seat) || Answered(seat)) return false;
  answered_ |= 1u << seat;
  seats_[seat].missed = 0;
  seats_[seat].answeredFor = false;
  Head(seat).didIt = 1;
  if (AllAnswered()) decisionTimer_.cancel();
  return true;
}

void GameTable::StopDecisions() {
  // Raised so that a timeout already queued, which cancel can no longer stop, returns at once.
  ++decisionGeneration_;
  asked_ = answered_ = 0;
  decisionTimer_.cancel();
}

void GameTable::DecisionTimeout(uint64_t generation) {
  if (generation != decisionGeneration_) return;
  // Collected before anything is answered, since DefaultDecision may move the game on and change
  // asked_ and answered_.
  std::vector<int> late;
  for (int s = 0; s < seatCount_; ++s)
    if (Asked(s) && !Answered(s)) late.push_back(s);
  std::vector<int> standUp;
  for (int s : late) {
    const int missed = seats_[s].missed + 1;
    DefaultDecision(s);  // answers through the ordinary path, which clears the misses
    seats_[s].missed = missed;
    seats_[s].answeredFor = true;
    if (missed >= net::kMissedDecisionsToEject) standUp.push_back(s);
  }
  // Standing up waits until the late seats have had their defaults; presence is tested again
  // because a seat may have emptied meanwhile.
  for (int s : standUp)
    if (seats_[s].present) Eject(s);
}

void GameTable::OnSeatRecord(int player, const std::vector<uint8_t>& record) {
  if (player >= seatCount_ || record.size() != seatSize_) return RefuseTurn();
  net::SeatHeader theirs;
  std::memcpy(&theirs, record.data(), sizeof theirs);
  Seat& seat = seats_[player];
  net::SeatHeader& head = Head(player);
  // Read before seatKnown is set below. Only a player's first record sets up the money; a later
  // one leaves the bank and any partial bank as they are.
  const bool first = !seat.seatKnown;
  // Only the version (capped) and the character are the client's; the name,
  // the seat, the bank and the game's fields are the table's.
  head.version = static_cast<int8_t>(std::clamp<int>(theirs.version, 1, net::InfoOf(game_).maxVersion));
  head.character = std::min<uint8_t>(theirs.character, kMaxCharacter);
  head.present = 1;
  head.seat = static_cast<int8_t>(player);
  std::memset(head.name, 0, sizeof head.name);
  std::memcpy(head.name, seat.name.data(), std::min(seat.name.size(), net::kMaxNameLength));
  if (first) {
    money_[player] = seat.account.funded ? seat.account.cents : -100;
    partial_[player] = false;
    SeatRecord(player)[partialOffset_] = 0;
    WriteBank(player, money_[player]);
  }
  seat.seatKnown = true;
  // Stored after the table has written its own fields, so it holds the corrected record. OnSeated
  // comes after the sends: a round it starts follows the seat news.
  seat.record.assign(SeatRecord(player), SeatRecord(player) + seatSize_);
  const auto whole = CopyFor(player, 0, player);
  SendTo(player, net::kTableState, whole.data(), whole.size(), Captain());
  SendSeatEach(player, player);
  OnSeated(player);
}

void GameTable::OnPlay(int player, const std::vector<uint8_t>& bytes) {
  if (player >= seatCount_ || !Seated(player) || bytes.size() < sizeof(net::PlayMessage)) return RefuseTurn();
  net::PlayMessage play;
  std::memcpy(&play, bytes.data(), sizeof play);
  if (play.subCode == net::kSubCharacter) {
    if (play.value < 0 || play.value > kMaxCharacter) return RefuseTurn();
    Head(player).character = static_cast<uint8_t>(play.value);
    return SendPlayAll(net::kSubCharacter, play.value, 1u << player);
  }
  if (play.subCode == net::kSubPartialBank) {
    // The part of the bank a player brings is checked against the stored bank.
    const Seat& seat = seats_[player];
    // Widened to 64 bits before multiplying, since dollars times 100 can exceed 32 bits.
    if (!seat.account.funded || play.value < 0 || int64_t(play.value) * 100 > seat.account.cents)
      return RefuseTurn();
    // Asked for while money is at stake, it is taken once the round lets the
    // money go (the player's program has already put the rest in its reserve).
    pendingPartial_[player] = play.value;
    return TakeWaitingPartialBanks();
  }
  OnGamePlay(player, play, bytes);
}

// Runs on the request itself, after a paced step and after a settlement. A seat whose money is
// still at stake keeps its request for the next run.
void GameTable::TakeWaitingPartialBanks() {
  for (int p = 0; p < seatCount_; ++p) {
    if (pendingPartial_[p] < 0 || !Seated(p) || !CanChangeMoney(p)) continue;
    // Never more than the stored bank is now (a round may have taken some).
    const Seat& seat = seats_[p];
    // With 500 dollars asked and 43,250 cents stored, the smaller amount wins, and dropping the
    // odd cents leaves 43,200, or 432 dollars.
    const int64_t cents = std::min<int64_t>(int64_t(pendingPartial_[p]) * 100, std::max<int64_t>(seat.account.cents, 0));
    pendingPartial_[p] = -1;
    if (!seat.account.funded) continue;
    money_[p] = cents / 100 * 100;
    partial_[p] = true;
    SeatRecord(p)[partialOffset_] = 1;
    WriteBank(p, money_[p]);
    SendPlayAll(net::kSubPartialBank, static_cast<int32_t>(money_[p] / 100), 1u << p);
  }
}

// The order matters: StakeInPlay and OnSeatLeaving need the seat's data, so both come before the
// record is wiped. The account id is kept for a stake in play because Settle can no longer read it
// from the seat.
void GameTable::OnLeaving(int player) {
  if (player >= seatCount_) return;
  pendingPartial_[player] = -1;
  if (StakeInPlay(player)) left_[player] = {true, seats_[player].account.id};
  if (Asked(player) && !Answered(player)) {
    // An open question to this seat is withdrawn, so AllAnswered no longer counts it.
    asked_ &= ~(1u << player);
  }
  OnSeatLeaving(player);
  uint8_t* r = SeatRecord(player);
  std::memset(r, 0, seatSize_);
  Head(player).seat = static_cast<int8_t>(player);
  money_[player] = -100;
  partial_[player] = false;
  ClearSeatFields(player);
  WriteBank(player, -100);
  // The others learn the seat is open.
  SendSeatEach(player, player);
}

// A partial bank is a fixed sum brought to the table, so a change of the stored bank does not
// alter it.
void GameTable::OnBankChanged(int player) {
  if (player >= seatCount_ || partial_[player] || !CanChangeMoney(player)) return;
  money_[player] = seats_[player].account.cents;
  WriteBank(player, money_[player]);
  if (Seated(player)) SendSeatEach(player);
}

void GameTable::Settle(int32_t round, const std::vector<std::pair<int, int64_t>>& results,
                       std::function<void(bool)> done) {
  std::vector<Entry> entries;
  std::vector<int> players;
  for (const auto& [seat, cents] : results) {
    if (cents == 0) continue;
    // The account comes from the seated player, or from left_ if the player has gone. players
    // grows in step with entries, so index i means the same seat in both.
    if (seats_[seat].present) entries.push_back({seats_[seat].account.id, cents});
    else if (left_[seat].inPlay) entries.push_back({left_[seat].account, cents});
    else continue;
    players.push_back(seat);
  }
  auto self = std::static_pointer_cast<GameTable>(shared_from_this());
  if (entries.empty()) {
    // Posted even with nothing to settle, so done does not run inside the caller's Settle.
    return asio::post(strand_, [self, done = std::move(done)] {
      self->ReleaseLeft();
      done(true);
    });
  }
  const std::string name = Option() + " #" + std::to_string(id_);
  server_.Writer().Submit<std::pair<bool, std::vector<int64_t>>>(
      [name, round, entries](BankStore& store) {
        std::vector<int64_t> balances;
        std::string why;
        const bool ok = store.SettleRound(name, round, entries, &balances, &why);
        return std::make_pair(ok, balances);
      },
      strand_,
      [self, entries, players, done = std::move(done)](std::pair<bool, std::vector<int64_t>> r) {
        Stats& stats = self->server_.Statistics();
        ++(r.first ? stats.roundsSettled : stats.roundsVoid);
        if (r.first) {
          for (size_t i = 0; i < entries.size(); ++i) {
            const int p = players[i];
            Seat& s = self->seats_[p];
            // The seat may have emptied or changed hands while the store worked; the balance
            // belongs to the account, not the seat.
            if (!s.present || s.account.id != entries[i].account || i >= r.second.size()) continue;
            s.account.cents = r.second[i];
            // The delta is added instead of taking the balance over, which keeps a partial bank
            // apart: 50,000 cents at the table out of 200,000 stored, after a win of 10,000, give
            // 60,000 and 210,000.
            self->money_[p] += entries[i].delta;
            self->WriteBank(p, self->money_[p]);
            net::ParamBuilder bank;
            bank.Add(net::kParamBank, std::to_string(r.second[i]).c_str());
            const auto b = bank.Payload();
            self->SendTo(p, net::kBank, b.data(), b.size(), p);
          }
        }
        // Kept seats are freed before done, which may begin the next round, and after a refused
        // round too. Partial banks follow done, since it may release the money.
        self->ReleaseLeft();
        done(r.first);
        self->TakeWaitingPartialBanks();
      });
}

void GameTable::ReleaseLeft() {
  for (int s = 0; s < seatCount_; ++s) {
    if (!left_[s].inPlay) continue;
    const int64_t account = left_[s].account;
    // Cleared before ReleaseSeat, so KeepsSeat already answers false for the seat; the account was
    // copied out first.
    left_[s] = Left{};
    ReleaseSeat(s, account);
  }
}

}  // namespace tabled
