/*
 * Plays a ledger seat by answering bet requests with a random stake. Start connects, waits for the
 * seat and sends the seat record; then the caller keeps calling Pump or PumpWait, which pass each
 * waiting frame to OnFrame. That method updates the counters and replies through SendBet straight
 * away, inside the frame loop.
 */
#include "net/client/LedgerBot.h"

#include <chrono>
#include <cstring>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"

namespace net {

LedgerBot::LedgerBot(ConnectRequest request, uint32_t seed) : request_(std::move(request)), random_(seed) {
  request_.game = GameKind::kLedger;
}

// The deadline starts after Connect returns, so connecting and waiting for the seat may each use
// the full timeout.
bool LedgerBot::Start(int timeoutMs) {
  if (!client_.Connect(request_, timeoutMs)) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (client_.Status() == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client_.WaitForFrame(10);
  }
  if (client_.Status() < 0) return false;
  while (client_.NewPlayer() >= 0) client_.Activate(client_.NewPlayer());
  char bank[32];
  // Unlike SeatBot, this doesn't wait for the new account to show its fill before sending the
  // seat.
  if (client_.GetBankText(bank, sizeof bank) <= 0) client_.SaveData(kOnlineBankKey, "5000", 4);
  LedgerSeatRecord seat{};
  seat.head.version = 1;
  seat.head.present = 1;
  seat.head.character = static_cast<uint8_t>(random_() % 46);
  seat.head.seat = static_cast<int8_t>(client_.MyNumber());
  seat.bank = kNoBank;
  const auto frame = EncodeFrame(kMySeat, &seat, sizeof seat, InfoOf(GameKind::kLedger).tableCodes[request_.stake]);
  return client_.SendFrame(frame.data(), frame.size());
}

void LedgerBot::SendBet(int32_t amount) {
  PlayMessage bet{};
  bet.subCode = kLedgerBet;
  bet.value = amount;
  const auto frame = EncodeFrame(kMyPlay, &bet, sizeof bet, InfoOf(GameKind::kLedger).tableCodes[request_.stake]);
  client_.SendFrame(frame.data(), frame.size());
}

int LedgerBot::Pump() {
  return client_.TakeFrames([this](const uint8_t* frame, size_t length) { OnFrame(frame, length); });
}

int LedgerBot::PumpWait(int timeoutMs) {
  client_.WaitForFrame(timeoutMs);
  return Pump();
}

void LedgerBot::OnFrame(const uint8_t* frame, size_t length) {
  const uint8_t type = frame[kTypeOffset];
  const uint8_t* payload = frame + kFrameHeaderSize;
  const size_t n = length - kFrameHeaderSize;
  if (type == kEject) {
    if (GetIntParameter(payload, n, kParamPlayer, 0, kMaxPlayers) == client_.MyNumber()) ejected_ = true;
    return;
  }
  if (type != kPlay) return;
  // A play frame the size of a table state settles a round, so the count of bets starts again.
  if (n == sizeof(LedgerTableState)) {
    LedgerTableState state;
    std::memcpy(&state, payload, sizeof state);
    lastRound_ = state.round;
    betsThisRound_ = 0;
    ++settled_;
    return;
  }
  if (n != sizeof(PlayMessage)) return;
  PlayMessage play;
  std::memcpy(&play, payload, sizeof play);
  if (play.subCode == kLedgerBet) {
    ++betsSeen_;
    ++betsThisRound_;
  }
  const int me = client_.MyNumber();
  // The seat number is checked against the table size before it indexes seats.
  if (play.subCode != kLedgerRequestBet || me >= kTableSeats || play.seats[me] != 1) return;
  ++requests_;
  // A request that arrives while held is counted but not remembered, so releasing the hold doesn't
  // answer it.
  if (hold_) return;
  // The house rules: the least stake up to five times it, never more than the bank.
  const int64_t bankDollars = client_.BankCents() / 100;
  int32_t amount = 0;
  if (bankDollars >= play.value) {
    // With value 5, value2 100 and a bank of 12 dollars, most is min(100, 12, 25) = 12 and the bet
    // is 5 plus 0 to 7. This needs value2 to be no less than value. A bank below value skips this
    // and bets 0.
    const int32_t most = static_cast<int32_t>(std::min<int64_t>({int64_t(play.value2), bankDollars, int64_t(play.value) * 5}));
    amount = play.value + static_cast<int32_t>(random_() % uint32_t(most - play.value + 1));
  }
  SendBet(amount);
}

}  // namespace net
