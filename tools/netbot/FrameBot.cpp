/*
 * Carries frames between one bot and its table. Start() seats the client, then has the game send
 * its seat record, which needs the seat number. PumpWait() passes the frames taken to OnFrame(),
 * which keeps ejections and gives the rest to the game's OnTableFrame() until the last round has
 * ended; Send() paces what goes out.
 */
#include "tools/netbot/FrameBot.h"

#include <thread>

#include "net/client/BotSupport.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"

namespace netbot {

FrameBot::FrameBot(const net::ConnectRequest& request, net::GameKind game, uint32_t seed)
    : request_(request), random_(seed) {
  request_.game = game;
}

bool FrameBot::Start(int timeoutMs) { return net::SeatBot(client_, request_, timeoutMs) && SendSeat(); }

net::SeatHeader FrameBot::SeatHead() {
  net::SeatHeader head{};
  head.version = 1;
  head.present = 1;
  head.character = static_cast<uint8_t>(random_() % 46);
  head.seat = static_cast<int8_t>(client_.MyNumber());
  return head;
}

int FrameBot::PumpWait(int timeoutMs) {
  client_.WaitForFrame(timeoutMs);
  return client_.TakeFrames([this](const uint8_t* frame, size_t length) { OnFrame(frame, length); });
}

void FrameBot::OnFrame(const uint8_t* frame, size_t length) {
  const uint8_t type = frame[net::kTypeOffset];
  const uint8_t* payload = frame + net::kFrameHeaderSize;
  const size_t n = length - net::kFrameHeaderSize;
  // Handled before the last-round check, so an ejection is still noted once the bot has stopped
  // answering.
  if (type == net::kEject) {
    if (net::GetIntParameter(payload, n, net::kParamPlayer, 0, net::kMaxPlayers) == client_.MyNumber())
      ejected_ = true;
    return;
  }
  // The frames that follow the last round in the same batch (the next round's
  // bet request among them) go unanswered.
  if (lastRound_ > 0 && RoundsSettled() >= lastRound_) return;
  OnTableFrame(type, payload, n);
}

bool FrameBot::Send(uint8_t type, const void* payload, size_t length) {
  const auto now = std::chrono::steady_clock::now();
  while (!sent_.empty() && now - sent_.front() >= std::chrono::seconds(1)) sent_.pop_front();
  // Send times wait here oldest first: with 150 inside the last second, the next frame sleeps
  // until the oldest is one second old, then replaces it.
  if (sent_.size() >= kFramesPerSecond) {
    std::this_thread::sleep_until(sent_.front() + std::chrono::seconds(1));
    sent_.pop_front();
  }
  sent_.push_back(std::chrono::steady_clock::now());
  const auto frame = net::EncodeFrame(type, payload, length, net::InfoOf(request_.game).tableCodes[request_.stake]);
  return client_.SendFrame(frame.data(), frame.size());
}

}  // namespace netbot
