// The network library the program loads at run time: the entry points the
// session calls, over one connection to the table server. Every entry point
// runs on the caller's thread; the connection's own I/O thread only fills the
// queues, and callbacks run inside the caller's polls.

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "net/client/NetClient.h"
#include "net/proto/LibraryApi.h"

#define NET_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Guards gClient and gStatus themselves, not the calls made through the pointer that Client()
// returns.
std::mutex gLock;
std::unique_ptr<net::NetClient> gClient;
std::string gStatus;  // the text before a connection exists, or after it ended

// The pointer is borrowed: it stays good until CloseDLL or a later successful InitializeDLL
// replaces the client.
net::NetClient* Client() {
  std::lock_guard lock(gLock);
  return gClient.get();
}

std::string AddressText(const uint8_t* a) {
  return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

std::string PatchText(uint32_t patch) {
  return std::to_string(patch >> 24) + "." + std::to_string((patch >> 16) & 0xFF) + "." +
         std::to_string((patch >> 8) & 0xFF) + "." + std::to_string(patch & 0xFF);
}

}  // namespace

// Returns 1 once connected and 0 on any failure. The block and the two numbers must be those the
// validation library's PackTicket filled.
NET_EXPORT int InitializeDLL(const uint8_t* block, int32_t first, int32_t second) {
  if (!block) return 0;
  const net::ConnectTicket t = net::UnpackTicket(block, first, second);
  net::ConnectRequest request;
  request.host = AddressText(t.address);
  request.port = t.port;
  request.user = t.user;
  // Checked before the cast, so no value outside the known games becomes a GameKind.
  if (t.game >= net::kGameCount || t.stake >= net::kStakeCount) return 0;
  request.game = static_cast<net::GameKind>(t.game);
  request.stake = t.stake;
  request.patch = PatchText(t.patch);
  auto client = std::make_unique<net::NetClient>();
  // Connecting happens on a local client without the lock, so other entry points are not held up
  // and go on seeing the earlier client, if any.
  const bool ok = client->Connect(request);
  std::lock_guard lock(gLock);
  // Saved before the result is tested: a failed client is destroyed on return, and this text is
  // what GetNetStatusText can still report.
  gStatus = client->StatusText();
  if (!ok) return 0;
  gClient = std::move(client);
  return 1;
}

// The client is moved out under the lock and closed after its release, so a slow close does not
// block other callers. A second call finds nothing and returns.
NET_EXPORT void CloseDLL() {
  std::unique_ptr<net::NetClient> client;
  {
    std::lock_guard lock(gLock);
    client = std::move(gClient);
  }
  if (client) client->Close();
}

// The length is tested before the cast, as a negative one would become a huge size_t.
NET_EXPORT int SendTCPMessage(const void* frame, int32_t length) {
  auto* c = Client();
  return c && frame && length > 0 && c->SendFrame(frame, size_t(length)) ? 1 : 0;
}

// Without a connection the answer is 1, not 0, while PeekForTCPMessage then gives -2 and
// RecvTCPMessage 0.
NET_EXPORT int CheckForAnyTCPMessage() {
  auto* c = Client();
  return c ? c->CheckForAny() : 1;
}

NET_EXPORT int PeekForTCPMessage(void* buffer, int32_t size, int32_t player) {
  auto* c = Client();
  return c ? c->Peek(buffer, size, player) : -2;
}

NET_EXPORT int RecvTCPMessage(void* buffer, int32_t size, int32_t player) {
  auto* c = Client();
  return c ? c->Recv(buffer, size, player) : 0;
}

NET_EXPORT int GetNumberOfPlayers(void*) {
  auto* c = Client();
  return c ? c->PlayerCount() : 0;
}

NET_EXPORT int GetMyPlayerNumber() {
  auto* c = Client();
  return c ? c->MyNumber() : 0;
}

NET_EXPORT int WasGameRunning() {
  auto* c = Client();
  return c && c->Seated() ? 1 : 0;
}

NET_EXPORT int GetPlayerXName(char* slot, int16_t player) {
  auto* c = Client();
  if (!c) {
    if (slot) slot[0] = 0;
    return 0;
  }
  return c->PlayerName(slot, player);
}

// A negative status means the connection is lost, so having no client at all reads the same way.
NET_EXPORT int CheckGameConnectStatus() {
  auto* c = Client();
  return c ? c->Status() : -1;
}

NET_EXPORT int GetNewPlayersIndex() {
  auto* c = Client();
  return c ? c->NewPlayer() : -1;
}

NET_EXPORT void ActivateNewPlayerX(int32_t player) {
  if (auto* c = Client()) c->Activate(player);
}

NET_EXPORT int CheckPlayerConnectStatus(int32_t player) {
  auto* c = Client();
  return c ? c->PlayerStatus(player) : -1;
}

// Gives up the seat but keeps the client object; CloseDLL is what removes it.
NET_EXPORT void GameClose() {
  if (auto* c = Client()) c->GiveUpSeat();
}

// The buffer must hold 256 bytes, since strncpy pads with zeros up to 255 and the terminator
// follows. It is emptied first, so an unknown key or no connection yields an empty string.
NET_EXPORT void GetGameOption(const char* key, char* buffer) {
  if (!buffer) return;
  buffer[0] = 0;
  auto* c = Client();
  if (!c || !key || std::strcmp(key, "game") != 0) return;
  const std::string option = c->Option();
  std::strncpy(buffer, option.c_str(), 255);
  buffer[255] = 0;
}

NET_EXPORT void SaveUserGameData(const void* data, int32_t length, const char* key, int32_t) {
  if (auto* c = Client()) c->SaveData(key, data, length);
}

// The online bank is the one key answered; a different key, a null one or no connection gives -1.
NET_EXPORT int GetUserGameData(void* buffer, int32_t size, const char* key, int32_t) {
  auto* c = Client();
  if (!c || !key || std::strcmp(key, net::kOnlineBankKey) != 0) return -1;
  return c->GetBankText(buffer, size);
}

// A zero first argument removes the callback. Without a client the call is dropped, not
// remembered, so registering must follow a successful InitializeDLL; the next two work alike.
NET_EXPORT void TellMeChatMessReceived(int32_t on, net::ChatCallback callback, int32_t, int32_t) {
  if (auto* c = Client()) c->SetChatCallback(on ? callback : nullptr);
}

NET_EXPORT void TellMeSpecialChatReceived(int32_t on, net::SpecialChatCallback callback, int32_t, int32_t) {
  if (auto* c = Client()) c->SetSpecialChatCallback(on ? callback : nullptr);
}

NET_EXPORT void TellMeGameAttempted(int32_t on, net::GameAttemptedCallback callback, int32_t, int32_t) {
  if (auto* c = Client()) c->SetGameAttemptedCallback(on ? callback : nullptr);
}

NET_EXPORT void SetGameState(int32_t) {}

// Returns the full length of the text even when the copy is cut. A text of 20 characters in a
// buffer of 10 copies 9 plus the terminator and returns 20, so a result of at least size means it
// was cut.
NET_EXPORT int GetNetStatusText(char* buffer, int32_t size) {
  std::string text;
  if (auto* c = Client()) {
    text = c->StatusText();
  } else {
    // Client() has already released gLock here, which matters because a thread cannot take a
    // std::mutex twice.
    std::lock_guard lock(gLock);
    text = gStatus;
  }
  if (buffer && size > 0) {
    const size_t n = std::min<size_t>(text.size(), size_t(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
  }
  return static_cast<int>(text.size());
}

NET_EXPORT void SetGameServerBufferData(const void*, int32_t) {}

NET_EXPORT int GetGameServerBufferData(void*, int32_t) { return 0; }

NET_EXPORT void* GetGatheringPlaceHwnd() { return nullptr; }
