/*
 * Plays one seat of a roulette table from whichever thread calls Pump, with no thread of its own.
 * Start seats the bot and sends its seat record; after that, frames reach OnFrame through Pump,
 * and a bet request among them is answered on the spot through PlaceBets and SendBet. The mirror
 * mine_ changes only on what the table announces, not on what is sent. The spin record must
 * therefore be compared with the mirror before it replaces it.
 */
#include "net/client/RouletteBot.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "net/client/BotSupport.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"

namespace net {
namespace {

// The roulette table's play sub-codes and its layout's size, as the program
// knows them.
constexpr int32_t kRequestBet = 1;
constexpr int32_t kBet = 2;
constexpr int32_t kSpin = 3;
constexpr int32_t kDoneArea = 255;
constexpr int32_t kSpots = 158;
constexpr int kBetsPerSpin = 2;
/// Frames a second the bot sends at most, and the burst it saves up: well
/// inside the server's limit on a client.
constexpr double kFramesPerSecond = 120;
constexpr double kFrameBurst = 40;

// Called with kEmptySlot as the area, it finds the first free slot instead.
int SlotOf(const RouletteSeatRecord& r, int32_t area) {
  for (int i = 0; i < kBetSlots; ++i)
    if (r.area[i] == area) return i;
  return -1;
}

}  // namespace

RouletteBot::RouletteBot(ConnectRequest request, uint32_t seed, bool hostile)
    : request_(std::move(request)), random_(seed), hostile_(hostile) {
  // Start, SendBet and the stake lookups index the roulette tables, so the game is forced here
  // whatever the caller's request said.
  request_.game = GameKind::kRoulette;
}

bool RouletteBot::Start(int timeoutMs) {
  if (!SeatBot(client_, request_, timeoutMs)) return false;
  RouletteSeatRecord seat{};
  seat.head.version = InfoOf(GameKind::kRoulette).clientVersion;
  seat.head.present = 1;
  seat.head.character = static_cast<uint8_t>(random_() % 46);
  seat.head.seat = static_cast<int8_t>(client_.MyNumber());
  seat.bank = kNoBank;
  // Area 0 is a spot on the layout, so a slot without a bet needs its own marker rather than the
  // zero of the fresh record.
  std::memset(seat.area, kEmptySlot, sizeof seat.area);
  const auto frame = EncodeFrame(kMySeat, &seat, sizeof seat, InfoOf(GameKind::kRoulette).tableCodes[request_.stake]);
  return client_.SendFrame(frame.data(), frame.size());
}

// A token bucket: each bet message costs one token and time earns 120 a second. The bucket starts
// empty, so a bet sent at once after construction waits up to about 8.3 ms.
void RouletteBot::Throttle() {
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    // The cap of 40 is reached after a third of a second of quiet, so no longer pause saves up a
    // larger burst.
    tokens_ = std::min(kFrameBurst, tokens_ + std::chrono::duration<double>(now - lastToken_).count() * kFramesPerSecond);
    lastToken_ = now;
    if (tokens_ >= 1) {
      tokens_ -= 1;
      return;
    }
    // With 0.25 tokens left this sleeps 0.75 / 120 s, or 6.25 ms. The loop then measures the real
    // time again instead of trusting the sleep.
    std::this_thread::sleep_for(std::chrono::duration<double>((1 - tokens_) / kFramesPerSecond));
  }
}

// A negative amount takes chips back, and kDoneArea as the area ends the betting. This can sleep
// in Throttle, which holds up the Pump that led here.
void RouletteBot::SendBet(int32_t area, int32_t amount) {
  Throttle();
  PlayMessage bet{};
  bet.subCode = kBet;
  bet.value = area;
  bet.value2 = amount;
  const auto frame = EncodeFrame(kMyPlay, &bet, sizeof bet, InfoOf(GameKind::kRoulette).tableCodes[request_.stake]);
  client_.SendFrame(frame.data(), frame.size());
}

int RouletteBot::Pump() {
  return client_.TakeFrames([this](const uint8_t* frame, size_t length) { OnFrame(frame, length); });
}

int RouletteBot::PumpWait(int timeoutMs) {
  client_.WaitForFrame(timeoutMs);
  return Pump();
}

void RouletteBot::PlaceBets(int32_t minimum) {
  const int32_t bank = std::max(mine_.bank, 0);
  // Two of these a spin, each refused by the table, none moving a dollar.
  for (int n = 0; hostile_ && n < 2; ++n) {
    const int32_t spot = int32_t(random_() % kSpots);
    switch (random_() % 5) {
      // Areas run from 158 to 247, short of kDoneArea (255), so a bad spot is not read as the end
      // of betting.
      case 0: SendBet(kSpots + int32_t(random_() % 90), minimum); break;
      case 1: SendBet(spot, bank + 1 + int32_t(random_() % 1000)); break;
      case 2: SendBet(spot, INT32_MIN); break;
      case 3: SendBet(spot, 0); break;
      // This holds only because the refused bets go out before the ordinary ones below.
      default: SendBet(spot, -minimum); break;  // nothing of mine is on the table yet
    }
    ++refusable_;
  }
  for (int n = 0; n < kBetsPerSpin && bank >= minimum * kBetsPerSpin; ++n) {
    const int32_t spot = int32_t(random_() % kSpots);
    SendBet(spot, minimum * (1 + int32_t(random_() % 2)));
    ++placed_;
    // The bet just sent was one or two minimums, so taking one back leaves one minimum or nothing
    // on that bet.
    if (random_() % 4 == 0) SendBet(spot, -minimum);
  }
  // Sent even when the bank allowed no bet, so each request answered ends with a done message.
  SendBet(kDoneArea, int32_t(random_() % 38));
}

void RouletteBot::OnFrame(const uint8_t* frame, size_t length) {
  const uint8_t type = frame[kTypeOffset];
  const uint8_t* payload = frame + kFrameHeaderSize;
  const size_t n = length - kFrameHeaderSize;
  const int me = client_.MyNumber();
  if (type == kEject) {
    if (GetIntParameter(payload, n, kParamPlayer, 0, kMaxPlayers) == me) ejected_ = true;
    return;
  }
  // The number indexes state.seats below. Ejection is handled above because it needs no valid
  // seat.
  if (me < 0 || me >= kTableSeats) return;
  // A play frame carries either a whole table state or a short PlayMessage; its size tells which.
  if ((type == kTableState || type == kPlay) && n == sizeof(RouletteTableState)) {
    RouletteTableState state;
    std::memcpy(&state, payload, sizeof state);
    const RouletteSeatRecord& r = state.seats[me];
    if (type == kPlay && state.subCode == kSpin) {
      // Every winning slot pays back into the bank: the bank I mirrored plus
      // what my slots hold is the bank the table settled.
      int64_t paid = 0;
      for (int i = 0; i < kBetSlots; ++i)
        if (mine_.area[i] != kEmptySlot && mine_.amount[i] > 0) {
          // Bets are matched by area, not by slot index. With a mirrored bank of 900 and 200 held
          // on my areas in the record, the settled bank must be 1100.
          const int slot = SlotOf(r, mine_.area[i]);
          if (slot >= 0) paid += r.amount[slot];
        }
      if (r.bank != mine_.bank + paid) ++faults_;
      ++spins_;
    }
    // Taking the whole record, even after a mismatch, keeps one fault from being counted again at
    // later spins.
    mine_ = r;
    recordBank_ = r.bank;
    return;
  }
  if (type == kSeat && n == sizeof(RouletteSeatRecord)) {
    RouletteSeatRecord r;
    std::memcpy(&r, payload, sizeof r);
    if (r.head.seat == me) {
      mine_ = r;
      recordBank_ = r.bank;
    }
    return;
  }
  if (type != kPlay || n != sizeof(PlayMessage)) return;
  PlayMessage play;
  std::memcpy(&play, payload, sizeof play);
  if (play.subCode == 0) {
    std::memset(mine_.area, kEmptySlot, sizeof mine_.area);
    // The value does not matter while the area is empty: a new bet overwrites the amount instead
    // of adding to it.
    for (int32_t& a : mine_.amount) a = -1;
    return;
  }
  if (play.subCode == kBet && play.seats[me] == 1 && play.value2 != 0 && play.value != kDoneArea) {
    // The program's own rule for an announced bet, on my mirror.
    const int slot = SlotOf(mine_, play.value);
    if (slot >= 0) {
      mine_.amount[slot] += play.value2;
      // With 50 on a spot, a move of -25 leaves 25; a second one reaches 0 and frees the slot for
      // another area.
      if (mine_.amount[slot] < 1) {
        mine_.area[slot] = kEmptySlot;
        mine_.amount[slot] = 0;
      }
    } else if (play.value2 > 0) {
      const int free = SlotOf(mine_, kEmptySlot);
      if (free < 0) return void(++faults_);
      mine_.area[free] = static_cast<uint8_t>(play.value);
      mine_.amount[free] = play.value2;
    } else {
      ++faults_;
    }
    mine_.bank -= play.value2;
    if (mine_.bank < 0) ++faults_;
    return;
  }
  if (play.subCode != kRequestBet || play.seats[me] != 1) return;
  ++requests_;
  // A request taken while held is counted but not kept, so releasing the hold does not answer it
  // later.
  if (hold_) return;
  minimum_ = kStakes[request_.stake];
  PlaceBets(minimum_);
}

}  // namespace net
