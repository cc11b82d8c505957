#pragma once
// A network library of the test's own for the session and the table clients:
// frames queued per player for the session to receive, every frame it sends,
// the players' names, the "game" option and the bank store's answers. One
// library answers at a time (the entries are plain functions): the newest
// constructed one, until it is destroyed. All inline: the session's and the
// game clients' test programs each compile it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "net/VELK.h"

namespace net_test {

struct FakeNetwork {
  FakeNetwork();
  ~FakeNetwork();
  FakeNetwork(const FakeNetwork&) = delete;
  FakeNetwork& operator=(const FakeNetwork&) = delete;

  /// The entries of a library with a connection: sending, receiving, the
  /// connection's status, my player number, the names and the "game" option.
  NetworkEntries Entries() const;
  /// Those and the players' count and the bank store's load and save.
  NetworkEntries EntriesWithStore() const;

  std::deque<std::vector<uint8_t>> queues[8];
  std::vector<std::vector<uint8_t>> sent;
  /// Frames a peek claims but no receive delivers (a library gone wrong).
  bool phantom = false;
  int status = 2;
  int me = 1;
  const char* names[8] = {};
  std::string option;
  std::vector<int> bankAnswers;  // GetUserGameData results in turn (the last repeats)
  std::string bankText;
  std::vector<std::string> saved;
  int bankAsks = 0;

 private:
  FakeNetwork* previous_ = nullptr;
};

// ---- the library's entries --------------------------------------------------

namespace detail {

/// The library answering now.
inline FakeNetwork* g_net = nullptr;

inline int Send(const void* frame, int32_t length) {
  const auto* b = static_cast<const uint8_t*>(frame);
  g_net->sent.emplace_back(b, b + length);
  return 1;
}
inline int CheckAny() {
  if (g_net->phantom) return 0;
  for (const auto& q : g_net->queues)
    if (!q.empty()) return 0;
  return 1;
}
inline int Peek(void* buffer, int32_t size, int32_t player) {
  if (g_net->phantom || player < 0 || player >= 8) return -1;
  const auto& q = g_net->queues[player];
  if (q.empty()) return -1;
  std::memcpy(buffer, q.front().data(), std::min<size_t>(size_t(size), q.front().size()));
  return static_cast<int>(q.front().size());
}
inline int Recv(void* buffer, int32_t size, int32_t player) {
  if (player < 0 || player >= 8) return 0;
  auto& q = g_net->queues[player];
  if (q.empty()) return 0;
  const auto f = q.front();
  q.pop_front();
  const size_t n = std::min<size_t>(size_t(size), f.size());
  std::memcpy(buffer, f.data(), n);
  return static_cast<int>(n);
}
inline int Status() { return g_net->status; }
inline int Me() { return g_net->me; }
inline int Name(char* slot, int16_t p) {
  slot[0] = 0;
  if (p < 0 || p >= 8 || !g_net->names[p]) return 0;
  std::snprintf(slot, 64, "%s", g_net->names[p]);
  return 1;
}
inline void Option(const char*, char* buffer) { std::snprintf(buffer, VELK::kOptionBuffer, "%s", g_net->option.c_str()); }
inline int Players(void*) { return 0; }
inline int PlayerStatus(int32_t) { return 0; }
inline int GetData(void* buffer, int32_t size, const char*, int32_t) {
  if (g_net->bankAnswers.empty()) return 0;
  const size_t i = std::min<size_t>(size_t(g_net->bankAsks++), g_net->bankAnswers.size() - 1);
  const int r = g_net->bankAnswers[i];
  const size_t n = std::min<size_t>(size_t(size), g_net->bankText.size());
  if (r > 0) std::memcpy(buffer, g_net->bankText.data(), n);
  return r > 0 ? static_cast<int>(n) : r;
}
inline void SaveData(const void* data, int32_t length, const char*, int32_t) {
  g_net->saved.emplace_back(static_cast<const char*>(data), size_t(length));
}

}  // namespace detail

inline FakeNetwork::FakeNetwork() : previous_(detail::g_net) { detail::g_net = this; }
inline FakeNetwork::~FakeNetwork() {
  if (detail::g_net == this) detail::g_net = previous_;
}

inline NetworkEntries FakeNetwork::Entries() const {
  NetworkEntries e;
  e.SendTCPMessage = detail::Send;
  e.CheckForAnyTCPMessage = detail::CheckAny;
  e.PeekForTCPMessage = detail::Peek;
  e.RecvTCPMessage = detail::Recv;
  e.CheckGameConnectStatus = detail::Status;
  e.GetMyPlayerNumber = detail::Me;
  e.GetPlayerXName = detail::Name;
  e.GetGameOption = detail::Option;
  return e;
}

inline NetworkEntries FakeNetwork::EntriesWithStore() const {
  NetworkEntries e = Entries();
  e.GetNumberOfPlayers = detail::Players;
  e.CheckPlayerConnectStatus = detail::PlayerStatus;
  e.GetUserGameData = detail::GetData;
  e.SaveUserGameData = detail::SaveData;
  return e;
}

}  // namespace net_test
