#pragma once
// A network library of the test's own for the session and the table clients:
// frames queued per player for the session to receive, every frame it sends,
// the players' names, the "game" option and the bank store's answers. One
// library answers at a time (the entries are plain functions): the newest
// constructed one, until it is destroyed.

#include <cstdint>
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

}  // namespace net_test
