#pragma once
// One connection to the table server, as the network library keeps it: an I/O
// thread of its own reads the socket and sorts the frames into one queue per
// player; the program takes them, and every callback, on its own thread when
// it calls in. Nothing from the wire is trusted: each frame is checked against
// the size table before it is queued.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/proto/Games.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Records.h"

namespace net {

struct ConnectRequest {
  std::string host = "127.0.0.1";
  uint16_t port = 0;
  std::string user;
  GameKind game = GameKind::kBlackjack;
  int stake = 0;
  std::string patch = "0.0.0.0";
  int32_t version = 0;  // 0: this build's protocol
};

/// The texts the session shows for the connection's state.
std::string NoServerText(const std::string& host, uint16_t port);
inline constexpr const char* kConnectionLostText = "The connection to the table server was lost.";

class NetClient {
 public:
  NetClient();
  ~NetClient();
  NetClient(const NetClient&) = delete;
  NetClient& operator=(const NetClient&) = delete;

  /// Connects and says who it is; false (with the status text set) when no
  /// server answers within `timeoutMs`. The seat is reported later.
  bool Connect(const ConnectRequest& request, int timeoutMs = 5000);
  void Close();

  // --- the program's side -----------------------------------------------------
  /// Sends one whole frame; refused (false) when it breaks the size table.
  bool SendFrame(const void* frame, size_t length);
  /// 0 when some player's frame waits, else 1. Runs waiting callbacks first.
  int CheckForAny();
  int Peek(void* buffer, int32_t size, int32_t player);
  int Recv(void* buffer, int32_t size, int32_t player);
  /// 0 waiting for a seat, 1 seated, 2 + pending when players wait to be taken
  /// in, -1 lost or refused. Runs waiting callbacks first.
  int Status();
  int NewPlayer();
  void Activate(int32_t player);
  int PlayerStatus(int32_t player);
  /// Copies the name into a 64-byte slot; non-zero when the player is present.
  int PlayerName(char* slot, int32_t player);
  int PlayerCount();
  int MyNumber();
  bool Seated();
  std::string Option();
  /// The online bank as whole dollars of text: bytes written, 0 not yet known,
  /// -1 nothing stored.
  int GetBankText(void* buffer, int32_t size);
  void SaveData(const char* key, const void* data, int32_t length);
  void GiveUpSeat();
  std::string StatusText();
  void SetChatCallback(ChatCallback callback);
  void SetSpecialChatCallback(SpecialChatCallback callback);
  void SetGameAttemptedCallback(GameAttemptedCallback callback);

  // --- for tools and tests ----------------------------------------------------
  /// The bank in cents as the store last committed it; -1 before it is known.
  int64_t BankCents();
  /// Sends a parameter frame of the library's own (audit, stats).
  void SendControl(uint8_t type, const std::vector<uint8_t>& params);
  /// Waits (at most `timeoutMs`) for the answer to a control frame and returns
  /// its payload; empty when none came.
  std::vector<uint8_t> WaitControl(uint8_t type, int timeoutMs);
  /// Waits until a frame from any player is queued or the connection ends.
  bool WaitForFrame(int timeoutMs);
  /// Hands every whole frame waiting, player by player as the program reads
  /// them, to `take`, then takes in the players waiting to join; how many.
  int TakeFrames(const std::function<void(const uint8_t* frame, size_t length)>& take);
  /// Frames the library refused from the server (wrong size or type).
  int64_t RefusedFromServer();

 private:
  struct Frame {
    std::vector<uint8_t> bytes;
  };
  void ReadLoop();
  void OnFrame(uint8_t type, uint8_t from, const uint8_t* payload, size_t length);
  void RunCallbacks();
  void Lost(const std::string& text);
  /// Queues the offer of the table's game to the program (under mutex_).
  void QueueGameAttempted();

  std::mutex mutex_;
  std::condition_variable arrived_;
  int socket_ = -1;
  int wakePipe_[2] = {-1, -1};
  std::thread reader_;
  GameKind game_ = GameKind::kBlackjack;
  std::string host_;
  uint16_t port_ = 0;
  std::string user_;

  // Under mutex_.
  bool welcomed_ = false;
  bool lost_ = false;
  std::string statusText_;
  int me_ = -1;
  std::string option_;
  int64_t bankCents_ = -1;
  bool bankKnown_ = false;
  bool present_[kMaxPlayers] = {};
  std::string names_[kMaxPlayers];
  std::deque<int> pendingJoins_;
  std::deque<Frame> queues_[kMaxPlayers];
  std::deque<std::pair<uint8_t, std::vector<uint8_t>>> controls_;
  std::deque<std::function<void()>> callbacks_;
  ChatCallback chat_ = nullptr;
  SpecialChatCallback specialChat_ = nullptr;
  GameAttemptedCallback gameAttempted_ = nullptr;
  int64_t refusedFromServer_ = 0;

  std::mutex sendMutex_;
};

}  // namespace net
