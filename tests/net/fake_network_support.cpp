/*
 * Plain function entries carry no object, so they reach the test's state through one file-level
 * pointer, which the constructor sets and the destructor hands back. A test fills the queues,
 * names and answers, passes the entries to a session, then reads what was recorded in `sent` and
 * `saved`. An entry that touches this state needs a living FakeNetwork when it is called.
 */
#include "tests/net/fake_network.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace net_test {
namespace {

FakeNetwork* g_net = nullptr;

int Send(const void* frame, int32_t length) {
  const auto* b = static_cast<const uint8_t*>(frame);
  g_net->sent.emplace_back(b, b + length);
  return 1;
}
// Answers 0 when a frame waits and 1 when none does, the reverse of a usual yes or no.
int CheckAny() {
  if (g_net->phantom) return 0;
  for (const auto& q : g_net->queues)
    if (!q.empty()) return 0;
  return 1;
}
// Leaves the frame queued and returns its full length even when `size` cut the copy short.
int Peek(void* buffer, int32_t size, int32_t player) {
  if (g_net->phantom || player < 0 || player >= 8) return -1;
  const auto& q = g_net->queues[player];
  if (q.empty()) return -1;
  std::memcpy(buffer, q.front().data(), std::min<size_t>(size_t(size), q.front().size()));
  return static_cast<int>(q.front().size());
}
// Takes the whole frame off the queue; whatever does not fit in `size` is dropped, and the copied
// count is returned.
int Recv(void* buffer, int32_t size, int32_t player) {
  if (player < 0 || player >= 8) return 0;
  auto& q = g_net->queues[player];
  if (q.empty()) return 0;
  const auto f = q.front();
  q.pop_front();
  const size_t n = std::min<size_t>(size_t(size), f.size());
  std::memcpy(buffer, f.data(), n);
  return static_cast<int>(n);
}
int Status() { return g_net->status; }
int Me() { return g_net->me; }
int Name(char* slot, int16_t p) {
  slot[0] = 0;
  if (p < 0 || p >= 8 || !g_net->names[p]) return 0;
  std::snprintf(slot, 64, "%s", g_net->names[p]);
  return 1;
}
void Option(const char*, char* buffer) { std::snprintf(buffer, VELK::kOptionBuffer, "%s", g_net->option.c_str()); }
int Players(void*) { return 0; }
int PlayerStatus(int32_t) { return 0; }
int GetData(void* buffer, int32_t size, const char*, int32_t) {
  if (g_net->bankAnswers.empty()) return 0;
  // With answers {-1, 1} and a five-byte text, the calls return -1, 5, 5 and so on: a positive
  // answer stands for the byte count.
  const size_t i = std::min<size_t>(size_t(g_net->bankAsks++), g_net->bankAnswers.size() - 1);
  const int r = g_net->bankAnswers[i];
  const size_t n = std::min<size_t>(size_t(size), g_net->bankText.size());
  if (r > 0) std::memcpy(buffer, g_net->bankText.data(), n);
  return r > 0 ? static_cast<int>(n) : r;
}
void SaveData(const void* data, int32_t length, const char*, int32_t) {
  g_net->saved.emplace_back(static_cast<const char*>(data), size_t(length));
}

}  // namespace

// Libraries nest like a stack, so destroy the newest first: `previous_` is not updated when an
// older one goes.
FakeNetwork::FakeNetwork() : previous_(g_net) { g_net = this; }
FakeNetwork::~FakeNetwork() {
  if (g_net == this) g_net = previous_;
}

NetworkEntries FakeNetwork::Entries() const {
  NetworkEntries e;
  e.SendTCPMessage = Send;
  e.CheckForAnyTCPMessage = CheckAny;
  e.PeekForTCPMessage = Peek;
  e.RecvTCPMessage = Recv;
  e.CheckGameConnectStatus = Status;
  e.GetMyPlayerNumber = Me;
  e.GetPlayerXName = Name;
  e.GetGameOption = Option;
  return e;
}

NetworkEntries FakeNetwork::EntriesWithStore() const {
  NetworkEntries e = Entries();
  e.GetNumberOfPlayers = Players;
  e.CheckPlayerConnectStatus = PlayerStatus;
  e.GetUserGameData = GetData;
  e.SaveUserGameData = SaveData;
  return e;
}

}  // namespace net_test
