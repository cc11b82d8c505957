#pragma once
// A computer player for the blackjack table, over a NetClient. It mirrors the
// table as a player's program does (the same steps deal the same cards from
// the shoe the server showed), bets inside the table's limits and its bank,
// answers every insurance request, and plays its hands by a simple strategy
// that now and then doubles, splits and surrenders. Like a player's program,
// it answers a question of its own seat once it has taken in every frame
// waiting, and only while the question is still open: one the table has
// already answered for it (a slow turn) it lets go. It checks its mirror
// against each showdown the server sends and counts any difference, and
// counts every card it was shown before the message that deals it.

#include <atomic>
#include <cstdint>
#include <random>

#include "net/client/NetClient.h"
#include "net/proto/Records.h"

namespace net {

class BlackjackBot {
 public:
  /// It bets from the table's stake up to `mostStakes` times it, its bank allowing.
  BlackjackBot(ConnectRequest request, uint32_t seed, int mostStakes = 4);
  /// Connects, waits for the seat, opens the account when new and sends the seat.
  bool Start(int timeoutMs);
  int Pump();
  int PumpWait(int timeoutMs);

  /// While held, the bot answers nothing (the server's timer answers for it).
  void Hold(bool hold) { hold_ = hold; }
  int RoundsSettled() const { return showdowns_; }
  /// Bet requests that flagged this bot.
  int BetRequests() const { return betRequests_; }
  bool Ejected() const { return ejected_; }
  bool Lost() { return client_.Status() < 0; }
  int64_t BankCents() { return client_.BankCents(); }
  int Player() { return client_.MyNumber(); }
  NetClient& Client() { return client_; }
  /// Showdowns whose hands differed from the bot's own replay of the round.
  int MirrorMismatches() const { return mismatches_; }
  /// Cards of the shoe shown before the message that deals them.
  int CardsShownEarly() const { return shownEarly_; }
  int Doubles() const { return doubles_; }
  int Splits() const { return splits_; }
  int Surrenders() const { return surrenders_; }
  /// Sends a play message as the client would (tests send them out of turn).
  void SendPlay(int32_t subCode, int32_t value);

 private:
  void OnFrame(const uint8_t* frame, size_t length);
  void OnState(const uint8_t* payload);
  void OnPlay(const PlayMessage& play);
  void OnShowdown(const uint8_t* payload);
  int32_t ChooseAction();
  int32_t MyFreeDollars() const;
  /// Sends the answers to the questions of its seat still open.
  void AnswerOpenQuestions();

  ConnectRequest request_;
  NetClient client_;
  std::mt19937 random_;
  int mostStakes_;
  // The questions of its own seat not yet answered, by it or by the table.
  bool betAsked_ = false, insuranceAsked_ = false, actionAsked_ = false;
  BlackjackTableState table_{};
  int me_ = -1;
  /// Shoe places shown by the last state beyond the next index, and whether
  /// the next message dealt them.
  int aheadShown_ = 0;
  std::atomic<bool> hold_{false};
  std::atomic<bool> ejected_{false};
  std::atomic<int> showdowns_{0};
  std::atomic<int> betRequests_{0};
  std::atomic<int> mismatches_{0};
  std::atomic<int> shownEarly_{0};
  std::atomic<int> doubles_{0}, splits_{0}, surrenders_{0};
};

}  // namespace net
