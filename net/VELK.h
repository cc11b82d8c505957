#pragma once
// The internet session: the program's one connection to the table server. At
// most one exists, and only in internet mode; while it exists the casino is in
// internet mode. It loads the validation and network libraries by full path
// from the program's folder, keeps the table's players (0..7), owns the game
// client, receives, queues and dispatches messages, answers the players' own
// messages and keeps the online bank. While it exists it holds a copy of the
// eight offline player records, written back when it ends, and keeps the
// window out of full screen.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/qorObject.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"

class ChatBalloon;
class ChatLog;
class GameVELK;
struct PlayerRecord;

/// One received message: who sent it, its type and a copy of its payload.
struct Message {
  int32_t from = 0;
  int32_t type = 0;
  std::vector<uint8_t> payload;  // empty when the frame had none
  const uint8_t* Payload() const { return payload.empty() ? nullptr : payload.data(); }
};

/// The network library's entry points, in the order of net::kNetworkEntryPoints.
struct NetworkEntries {
  net::InitializeDLLFn InitializeDLL = nullptr;
  net::CloseDLLFn CloseDLL = nullptr;
  net::SendTCPMessageFn SendTCPMessage = nullptr;
  net::CheckForAnyTCPMessageFn CheckForAnyTCPMessage = nullptr;
  net::PeekForTCPMessageFn PeekForTCPMessage = nullptr;
  net::RecvTCPMessageFn RecvTCPMessage = nullptr;
  net::GetNumberOfPlayersFn GetNumberOfPlayers = nullptr;
  net::GetMyPlayerNumberFn GetMyPlayerNumber = nullptr;
  net::WasGameRunningFn WasGameRunning = nullptr;
  net::GetPlayerXNameFn GetPlayerXName = nullptr;
  net::CheckGameConnectStatusFn CheckGameConnectStatus = nullptr;
  net::GetNewPlayersIndexFn GetNewPlayersIndex = nullptr;
  net::ActivateNewPlayerXFn ActivateNewPlayerX = nullptr;
  net::CheckPlayerConnectStatusFn CheckPlayerConnectStatus = nullptr;
  net::GameCloseFn GameClose = nullptr;
  net::GetGameOptionFn GetGameOption = nullptr;
  net::SaveUserGameDataFn SaveUserGameData = nullptr;
  net::GetUserGameDataFn GetUserGameData = nullptr;
  net::TellMeChatMessReceivedFn TellMeChatMessReceived = nullptr;
  net::TellMeSpecialChatReceivedFn TellMeSpecialChatReceived = nullptr;
  net::TellMeGameAttemptedFn TellMeGameAttempted = nullptr;
  net::SetGameStateFn SetGameState = nullptr;
  net::GetNetStatusTextFn GetNetStatusText = nullptr;
  net::SetGameServerBufferDataFn SetGameServerBufferData = nullptr;
  net::GetGameServerBufferDataFn GetGameServerBufferData = nullptr;
  net::GetGatheringPlaceHwndFn GetGatheringPlaceHwnd = nullptr;
};

class VELK : public qorObject {
 public:
  static constexpr int32_t kPlayers = 8;
  static constexpr int32_t kNameSlot = 64;
  static constexpr int32_t kOptionBuffer = 256;
  /// Connection check answers.
  static constexpr int32_t kLost = 0, kWaiting = 1, kRunning = 2;
  /// The library is read at most once in this many ticks.
  static constexpr int32_t kPollTicks = 7;
  /// Frames taken in one poll at most; the rest wait for the next.
  static constexpr int32_t kMaxFramesPerPoll = 256;
  /// The online bank's wait for the service's answer: 100 ms at a time, this
  /// many times, then the connection counts as lost.
  static constexpr int32_t kBankWaitStepMs = 100;
  static constexpr int32_t kBankWaitSteps = 30;
  static constexpr int32_t kStartingOnlineBank = 5000;
  static constexpr const char* kNetworkErrorTitle = "Network Error";
  static constexpr const char* kNetworkGameTitle = "Network Game";

  /// Creates the session (the casino enters internet mode) and connects through
  /// the libraries found in the program's folder.
  VELK(const char* gameName, const char* relaunchArguments);
  /// A session on entry points already at hand (no libraries are loaded), as
  /// if InitializeDLL had answered 1; for the tests of the dispatch.
  explicit VELK(const NetworkEntries& entries);
  ~VELK() override;
  VELK(const VELK&) = delete;
  VELK& operator=(const VELK&) = delete;

  /// The one session, or null (offline).
  static VELK* Current();
  /// The folder the libraries are loaded from; empty: the program's own.
  static void SetLibraryFolder(const std::string& folder);

  void Reset();
  /// Asks the server for a seat again after the table was left: the service
  /// keeps one seat per connection, so the connection is made anew with the
  /// same ticket. A session that never connected, or whose connection was
  /// lost, is left without one.
  void Reconnect();
  int32_t IsConnected() const { return connected_; }
  void SetGame(GameVELK* client);
  void CloseGame();
  GameVELK* GetGame() const { return client_; }
  /// The per-frame entry: reads and dispatches while the client is active.
  void Poll();
  /// 0 lost (or no library), 1 waiting for the game, 2 the game runs.
  int32_t CheckGameConnection();

  virtual void RefreshPlayers();
  virtual void HandleGameMessage(Message* message);
  virtual void CheckPlayer(int32_t player);
  virtual void PlayerLeft(int32_t player);
  virtual int32_t PlayerJoined(int32_t player);

  int32_t IsPlayerPresent(int32_t player) const;
  const char* PlayerName(int32_t player) const;
  int32_t CaptainPlayer() const;
  int32_t GetMyPlayerNumber() const { return me_; }
  /// The library's option (the table's "game" text) into a 256-byte buffer.
  void GetGameOption(const char* key, char* buffer);
  void UnloadNetworkDLL();
  /// Why the connection ended or never began, as the library words it ("" none).
  std::string StatusText();

  void SaveUserGameData(const void* data, int32_t length, const char* key);
  int32_t GetUserGameData(void* buffer, int32_t size, const char* key);
  void TellMeGameAttempted(net::GameAttemptedCallback callback);

  // ---- receiving and sending ----------------------------------------------
  void ReceiveMessages();
  void CheckForAMessage();
  void HandleSessionMessage(Message* message);
  int32_t IsHoldingMessages();
  int32_t HasQueuedStateMessage() const;
  void PurgeMessages(int32_t player);
  void AssertNotHoldingMessages();
  void SendFrame(int32_t type, const void* payload, int32_t length);
  void SendToServer(int32_t type, const void* payload, int32_t length);
  const std::deque<std::unique_ptr<Message>>& Queue() const { return queue_; }
  /// Frames refused for a size that disagreed with their length or the bound.
  int64_t RefusedFrames() const { return refusedFrames_; }

  // ---- text parameters -----------------------------------------------------
  void AddStringParameter(const char* name, const char* value);
  void AddIntParameter(const char* name, int32_t value);
  void ClearParameters();
  void SendParameters(int32_t type);
  const net::ParamBuilder& Parameters() const { return params_; }
  static int32_t GetParameter(const Message* message, const char* name, char* buffer);
  static char* GetStringParameter(const Message* message, const char* name, char* buffer);
  static int32_t GetMessageIntParameter(const Message* message, const char* name, int32_t min, int32_t max);

  // ---- the players' own messages --------------------------------------------
  /// Ejection (the captain) or, with Shift held, a ping of the named player.
  void EjectPlayerByName(const char* name, bool shiftHeld);
  void Trace(const char* text);
  int32_t GetRemoteDebugTarget() const { return remoteDebug_; }
  /// The last chat-window line the session would show ("" none): version
  /// replies and ping answers, for the chat window when it opens.
  const std::string& LastShownLine() const { return lastLine_; }

  // ---- the chat (net/chat/ChatSession.cpp) ------------------------------------
  /// Opens the chat window of the current room, once: (x, y) and `lines` are
  /// the place and rows of a room that has none saved.
  void OpenChatLog(int32_t x, int32_t y, int32_t lines);
  /// Replaces seat 0..7's balloon; other seats are ignored.
  void CreateChatBalloon(int32_t seat, int32_t x, int32_t y, int32_t style);
  /// One of the chat commands of the "Chat" menu (40078 .. 40089).
  void HandleChatMenuCommand(int32_t command);
  /// Alt and a digit: the canned phrase 202 + digit to the table.
  void SendCannedPhrase(int32_t digit);
  ChatLog* GetChatLog() const { return chatLog_; }
  /// The balloon of player 0..7, or null (any other number too).
  ChatBalloon* GetChatBalloon(int32_t player) const;
  /// A window or balloon going away tells the session.
  void ForgetChatLog(ChatLog* log);
  void ForgetChatBalloon(ChatBalloon* balloon);

  // ---- the online bank ------------------------------------------------------
  void LoadOnlineBank();
  int32_t GetOnlineBank() const { return onlineBank_; }
  void SaveOnlineBank(int32_t amount);
  int32_t GetReserveBank() const { return reserveBank_; }
  void SetReserveBank(int32_t amount) { reserveBank_ = amount; }
  /// The table took my buy-in, `brought` dollars of the `tableBank` my seat
  /// held: the rest waits in the reserve, and the online bank is what I brought.
  void TakeBuyIn(int32_t tableBank, int32_t brought);

 private:
  void Begin();
  void Connect(const char* gameName, const char* relaunchArguments);
  bool LoadNetworkLibrary();
  /// Shows why the connection ended once: the library's words, else `fallback`.
  void ReportLost(const char* fallback);
  void LeaveTable();
  void Dispatch(std::unique_ptr<Message> message);
  /// Detaches and deletes the client, if any.
  void DropClient();
  /// Reads player p's name and presence from the library.
  void ReadName(int32_t p);

  int32_t me_ = 0;
  char names_[kPlayers][kNameSlot] = {};
  int32_t present_[kPlayers] = {};
  GameVELK* client_ = nullptr;
  net::ParamBuilder params_;
  int32_t connected_ = 0;
  std::deque<std::unique_ptr<Message>> queue_;
  void* networkLibrary_ = nullptr;
  void* validationLibrary_ = nullptr;
  NetworkEntries entries_;
  int32_t remoteDebug_ = -1;
  int32_t stateNumber_ = 0;
  int32_t wasFullScreen_ = 0;
  int32_t onlineBank_ = 0;
  int32_t reserveBank_ = 0;
  std::vector<PlayerRecord> savedRecords_;
  int32_t lastPoll_ = 0;
  uint8_t ticket_[net::kValidationBlockSize] = {};
  int32_t ticketFirst_ = 0, ticketSecond_ = 0;
  int64_t refusedFrames_ = 0;
  bool lostReported_ = false;
  std::string lastLine_;
  ChatLog* chatLog_ = nullptr;
  ChatBalloon* balloons_[kPlayers] = {};
};

/// The validation library's entry point is running: the program may not quit.
bool IsValidationBusy();
