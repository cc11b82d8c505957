/*
 * Holds one seat through a row of bots, each made anew from the same request, since a bot that
 * lost its connection is thrown away. Step drives the current bot and turns to Rejoin once the
 * seat is lost; rounds and bank are copied out of a bot before it is destroyed. Start has to come
 * first, as Step gives up when there is no bot.
 */
#include "tools/netbot/Rejoin.h"

#include <algorithm>
#include <thread>

namespace netbot {

RejoiningBot::RejoiningBot(const BotKindInfo& kind, net::ConnectRequest request, uint32_t seed, bool reconnect,
                           int rounds)
    : kind_(kind), request_(std::move(request)), seed_(seed), reconnect_(reconnect), rounds_(rounds) {}

void RejoiningBot::MakeBot(uint32_t seed) {
  bot_ = kind_.make(request_, seed);
  // With 10 rounds asked and 4 settled in earlier seats, 6 are left; at least 1 is told even when
  // none remain.
  if (rounds_ > 0) bot_->LastRound(std::max(1, rounds_ - roundsBefore_));
}

bool RejoiningBot::Start(int timeoutMs) {
  MakeBot(seed_);
  seated_ = bot_->Start(timeoutMs);
  if (seated_) lastBank_ = bot_->BankCents();
  return seated_;
}

int64_t RejoiningBot::LastBankCents() {
  if (bot_ && seated_ && bot_->BankCents() >= 0) lastBank_ = bot_->BankCents();
  return lastBank_;
}

bool RejoiningBot::Step(Clock::time_point deadline) {
  if (!bot_ || bot_->Ejected()) return false;
  if (bot_->Lost() || !seated_) return reconnect_ && Rejoin(deadline);
  bot_->PumpWait(100);
  LastBankCents();
  return true;
}

bool RejoiningBot::Rejoin(Clock::time_point deadline) {
  const auto lostAt = Clock::now();
  // Done before the reset below, as the figures come from the lost bot, and skipped when no seat
  // was held.
  if (seated_) {
    bankWhenLost_ = LastBankCents();
    roundsBefore_ += bot_->RoundsSettled();
    seated_ = false;
  }
  bot_.reset();
  int backOff = kFirstBackOffMs;
  while (Clock::now() < deadline) {
    // The count of tries runs on over later losses, so no two tries share a seed.
    MakeBot(seed_ + uint32_t(++tries_) * 7919u);
    if (bot_->Start(kRejoinTryMs)) {
      seated_ = true;
      ++reconnects_;
      bankWhenBack_ = lastBank_ = bot_->BankCents();
      rejoinMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lostAt).count();
      longestRejoinMs_ = std::max(longestRejoinMs_, rejoinMs_);
      return true;
    }
    bot_.reset();
    const auto wake = std::min(deadline, Clock::now() + std::chrono::milliseconds(backOff));
    std::this_thread::sleep_until(wake);
    backOff = std::min(2 * backOff, kLongestBackOffMs);
  }
  return false;
}

void RejoiningBot::LeaveAfterRound(int graceMs) {
  if (!bot_ || !seated_ || bot_->Lost()) return;
  const int before = bot_->RoundsSettled();
  const auto until = Clock::now() + std::chrono::milliseconds(graceMs);
  while (bot_->RoundsSettled() == before && !bot_->Lost() && Clock::now() < until) bot_->PumpWait(20);
  LastBankCents();
  bot_->Client().GiveUpSeat();
}

}  // namespace netbot
