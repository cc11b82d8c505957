// The session's receiving, queue and dispatch, its text parameters and the
// players' own messages (chat text, version, chat sound, ejection, ping).

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "framework/qorGame.h"
#include "net/GameVELK.h"
#include "net/VELK.h"
#include "net/chat/ChatLog.h"
#include "net/chat/ChatText.h"
#include "net/proto/Frame.h"
#include "net/proto/Protocol.h"
#include "platform/host/Host.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Debug.h"
#include "platform/system/StartupValues.h"

namespace {

// Marks that no ping is under way. Zero cannot serve for this, because TickCount() returns 0 when
// there is no host.
constexpr uint32_t kNoPing = 0xFFFFFFFFu;
// The tick at which the last ping went out. There is one slot for the whole session, so a second
// ping before the answer overwrites the start of the first.
uint32_t g_pingSent = kNoPing;

// Milliseconds cut to 32 bits. The ping time is an unsigned difference of two such values, so a
// wrap in between does no harm: sent at 0xFFFFFFF0 and answered at 0x10 gives 32.
uint32_t TickCount() {
  host::Host* h = host::Host::Get();
  return h ? static_cast<uint32_t>(h->Milliseconds()) : 0;
}

// Dispatch() tests this range first and the session range second; a type in neither is dropped
// without a trace.
bool IsGameType(int32_t type) { return type >= 0x10 && type <= 0x60; }
bool IsSessionType(int32_t type) { return type >= net::kChatText && type <= net::kPingAnswer; }

}  // namespace

// ---- receiving ----------------------------------------------------------------

void VELK::ReceiveMessages() {
  // A poll works in three steps: it moves waiting frames into queue_, checks the connection and
  // the seated players, then hands at most one queued message to its handler. Frames are therefore
  // usually read faster than they are acted on, and the rest wait in queue_ for later polls.
  if (!connected_) return;
  Game* game = GetCasinoGame();
  const int32_t now = game ? game->GetTime() : static_cast<int32_t>(qorGame::ReadClock());
  if (now - lastPoll_ < kPollTicks) return;
  lastPoll_ = now;
  uint8_t peek[net::kPeekBufferSize];
  // Every waiting frame is taken, one per scan of the players, lower numbers
  // first; a library that keeps saying a frame waits while none comes is left
  // until the next poll.
  int32_t taken = 0;
  while (taken < kMaxFramesPerPoll && entries_.CheckForAnyTCPMessage && entries_.CheckForAnyTCPMessage() == 0) {
    bool got = false;
    for (int32_t player = 0; player < kPlayers && !got; ++player) {
      const int32_t r = entries_.PeekForTCPMessage(peek, sizeof peek, player);
      // These two results mean there is no frame to take from this player; they do not count
      // towards kMaxFramesPerPoll.
      if (r == -1 || r == -2) continue;
      ++taken;
      // The length comes from the wire: a frame longer than the peek buffer
      // holds is refused before anything is allocated for it.
      const uint32_t n = net::RawLength(peek);
      // Both tests are needed before n is used as a size: the peek must cover a whole header, and
      // the declared payload must stay within the limit.
      const bool fits = r >= int32_t(net::kFrameHeaderSize) && n <= net::kMaxPayload;
      // A frame that does not fit is still received, into a buffer of the peek's size, before it
      // is refused.
      std::vector<uint8_t> frame(fits ? n + net::kFrameHeaderSize : net::kPeekBufferSize);
      const int32_t size = static_cast<int32_t>(frame.size());
      const int32_t received = entries_.RecvTCPMessage(frame.data(), size, player);
      // Three sizes must agree: what the peek reported, what the header declares plus the header
      // itself, and what was received. A payload of 5 must give header size + 5 in all of them.
      if (!fits || received != size || r != received) {
        ++refusedFrames_;
        CasinoRoom::ShowMessage("Incorrect size of incoming message.", kProgramTitle,
                                host::MB_OK | host::MB_TASKMODAL);
        // got stays false here, so the scan goes on with the next player. If none of them yields a
        // good frame, the outer loop ends and the rest waits for the next poll.
        continue;
      }
      auto message = std::make_unique<Message>();
      message->from = player;
      message->type = frame[net::kTypeOffset];
      message->payload.assign(frame.begin() + net::kFrameHeaderSize, frame.end());
      // A filter that returns true has consumed the message: it never enters queue_ and is freed
      // at the end of this pass, so the filter must not keep the pointer.
      if (client_ && client_->IsGameActive() && client_->FilterIncoming(message.get())) {
        got = true;
        continue;
      }
      queue_.push_back(std::move(message));
      got = true;
    }
    if (!got) break;
  }
  // The connection is judged before anything is dispatched. A lost one leaves the table at once,
  // and a waiting one ends this poll with the queue untouched.
  if (client_ && client_->IsReadyForMessages()) {
    const int32_t state = CheckGameConnection();
    if (state == kLost) {
      LeaveTable();
      return;
    }
    if (state == kWaiting) return;
    for (int32_t p = 0; p < kPlayers; ++p)
      if (present_[p]) CheckPlayer(p);
  }
  if (client_ && client_->IsGameActive()) CheckForAMessage();
}

// Dispatches the oldest message that may run now. Types below kChatText need a ready client and,
// while it holds messages, only three of them pass. A message that may not run keeps its place, so
// a later chat line can overtake a held play.
void VELK::CheckForAMessage() {
  const bool ready = client_ && client_->IsReadyForMessages();
  const bool holding = IsHoldingMessages() != 0;
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    const int32_t type = (*it)->type;
    if (type < net::kChatText) {
      if (!ready) continue;
      if (holding && type != net::kWaitingForYourMove && type != net::kPlayAgain && type != net::kRemoveMeNow)
        continue;
    }
    // The message leaves the queue before its handler runs, and the loop is left straight after. A
    // handler may therefore change queue_ without upsetting the iterator.
    std::unique_ptr<Message> message = std::move(*it);
    queue_.erase(it);
    Trace("VELK: CheckForAMessage() found a message\n");
    Dispatch(std::move(message));
    return;
  }
}

// Owns the message for the length of the call; the handlers get a plain pointer that is dead once
// this returns.
void VELK::Dispatch(std::unique_ptr<Message> message) {
  if (IsGameType(message->type)) HandleGameMessage(message.get());
  else if (IsSessionType(message->type)) HandleSessionMessage(message.get());
}

void VELK::HandleGameMessage(Message* m) {
  const int32_t length = static_cast<int32_t>(m->payload.size());
  switch (m->type) {
    case net::kPlayAgain:
      if (client_) client_->PlayAgain(m->from, m);
      break;
    case net::kReadGameState:
      if (client_) client_->ReadGameState(m->from, m->Payload());
      break;
    case net::kActivatePlayer:
      if (client_) client_->ActivatePlayer(m->from, m);
      break;
    // Unlike its neighbours this needs no client: a player's leaving concerns the session itself.
    case net::kRemoveMeNow:
      PlayerLeft(m->from);
      break;
    case net::kAuxMessage:
      if (client_) client_->HandleAuxMessage(m->from, m->Payload());
      break;
    // These three share one handler, which is given the type so that it can tell them apart.
    case net::kTableState:
    case net::kPlay:
    case net::kSeat:
      if (client_) client_->HandleServerMessage(m->from, static_cast<char>(m->type), m->Payload(), length);
      break;
    default:
      break;
  }
}

int32_t VELK::IsHoldingMessages() { return client_ ? client_->IsHoldingMessages() : 0; }

// Looks only at what is still queued; a state message already taken out for dispatch no longer
// counts.
int32_t VELK::HasQueuedStateMessage() const {
  for (const auto& m : queue_)
    if (m->type == net::kNewState || m->type == net::kPrevState) return 1;
  return 0;
}

// A player of -1 empties the whole queue; any other number drops only that sender's messages and
// keeps the others in order.
void VELK::PurgeMessages(int32_t player) {
  std::erase_if(queue_, [player](const std::unique_ptr<Message>& m) { return player == -1 || m->from == player; });
}

void VELK::AssertNotHoldingMessages() {
  if (client_) DebugPrint("VELK: Asserted not holding messages.\n");
}

// ---- sending --------------------------------------------------------------------

void VELK::SendFrame(int32_t type, const void* payload, int32_t length) {
  // Without a connection, or without the library's send entry, the frame is dropped silently;
  // callers get no result to test.
  if (!connected_ || length < 0 || !entries_.SendTCPMessage) return;
  // The low byte of the table's code goes into the encoding, or 0 while there is no client.
  const uint8_t code = client_ ? static_cast<uint8_t>(client_->TableCode() & 0xFF) : 0;
  const auto frame = net::EncodeFrame(static_cast<uint8_t>(type), payload, size_t(length), code);
  if (frame.empty()) {
    DebugPrint("VELK: a frame of %d bytes is too long to send\n", length);
    return;
  }
  entries_.SendTCPMessage(frame.data(), static_cast<int32_t>(frame.size()));
}

void VELK::SendToServer(int32_t type, const void* payload, int32_t length) {
  Trace("------> SendToServer()\n");
  SendFrame(type, payload, length);
}

// ---- text parameters --------------------------------------------------------------

void VELK::AddStringParameter(const char* name, const char* value) {
  if (!params_.Add(name ? name : "", value ? value : "")) DebugPrint("*** Out of memory in AddStringParameter()\n");
}

void VELK::AddIntParameter(const char* name, int32_t value) {
  if (!params_.AddInt(name ? name : "", value)) DebugPrint("*** Out of memory in AddStringParameter()\n");
}

void VELK::ClearParameters() { params_.Clear(); }

// Sends what was added since the last clear and empties the list, even when SendFrame() dropped
// the frame, so the next message starts without leftovers.
void VELK::SendParameters(int32_t type) {
  const auto payload = params_.Payload();
  SendFrame(type, payload.data(), static_cast<int32_t>(payload.size()));
  params_.Clear();
}

int32_t VELK::GetParameter(const Message* m, const char* name, char* buffer) {
  // Emptied first, so a caller that prints the buffer gets an empty text when the parameter is
  // missing. Pass null when only the number is wanted.
  if (buffer) buffer[0] = 0;
  if (!m || !name) return 0;
  bool found = false;
  const int32_t value = net::GetParameter(m->Payload(), m->payload.size(), name, buffer, &found);
  if (!found) DebugPrint("GetParameter(): parameter not found: %s\n", name);
  return value;
}

// Returns the caller's own buffer, which lets the call stand as a printf argument; it must be
// large enough for a token.
char* VELK::GetStringParameter(const Message* m, const char* name, char* buffer) {
  GetParameter(m, name, buffer);
  return buffer;
}

// Both limits are allowed values. An illegal one becomes min and is not clamped to the nearer end:
// with 0 to 6, a 9 gives 0, not 6.
int32_t VELK::GetMessageIntParameter(const Message* m, const char* name, int32_t min, int32_t max) {
  const int32_t value = GetParameter(m, name, nullptr);
  if (value < min || value > max) {
    DebugPrint("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", name, value);
    return min;
  }
  return value;
}

// ---- the players' own messages -------------------------------------------------------

void VELK::HandleSessionMessage(Message* m) {
  const int32_t from = m->from;
  // Room for one token and the words round it; snprintf cuts whatever is longer.
  char text[net::kTokenBufferSize + 64];
  switch (m->type) {
    // ChatLog::Activate() has already shown the player's own line when it was sent, so one that
    // comes back under the same number is skipped.
    case net::kChatText: {
      // Another player's line, as text only; a payload without its NUL is
      // refused whole.
      if (from == me_ || !chatLog_) break;
      std::string line;
      if (!chat::ReadWireLine(m->Payload(), m->payload.size(), &line)) {
        DebugPrint("VELK: a chat line from %d without its end refused\n", from);
        break;
      }
      if (!line.empty()) chatLog_->AddLine(from, line.c_str());
      break;
    }
    case net::kPeerMessage:
      if (client_) client_->HandlePeerMessage(from, m);
      break;
    // Requests name their target in a parameter, and only the player with that number answers.
    case net::kVersionRequest:
      if (GetMessageIntParameter(m, net::kParamPlayer, 0, kPlayers) == me_) {
        ClearParameters();
        AddStringParameter(net::kParamVersion, AppFlags().patchVersion);
        SendParameters(net::kVersionReply);
      }
      break;
    case net::kVersionReply: {
      char version[net::kTokenBufferSize];
      std::snprintf(text, sizeof text, "Player %d has version: %s", from,
                    GetStringParameter(m, net::kParamVersion, version));
      lastLine_ = text;
      if (chatLog_) chatLog_->AddLine(from, text);
      DebugPrint("%s\n", text);
      break;
    }
    case net::kRemoteDebugRequest:
    case net::kRemoteTrace:
      // Another player may not read this program's traces, nor send it any:
      // the request is refused and a trace text is never shown.
      DebugPrint("VELK: a remote trace message from %d ignored\n", from);
      break;
    case net::kChatSound:
      if (from != me_) {
        // Only negative numbers are turned to 0 here; PlayCannedPhrase() decides whether the
        // number is a phrase.
        const int32_t sound = GetMessageIntParameter(m, net::kParamSound, 0, 2147483647);
        if (chatLog_) chatLog_->PlayCannedPhrase(from, sound);
      }
      break;
    case net::kEject: {
      const int32_t p = GetMessageIntParameter(m, net::kParamPlayer, 0, kPlayers);
      GetMessageIntParameter(m, net::kParamCount, -1, kPlayers);
      // The table server alone ejects: it sends the message in the captain's name.
      if (p != me_ || from != CaptainPlayer()) break;
      // Stood up while I am the captain myself: the table server sent it in
      // my name, and it is the one to name.
      char who[kNameSlot];
      // The name is copied before CloseGame(), so the text below does not depend on what closing
      // does to the player table.
      std::snprintf(who, sizeof who, "%s", from == me_ ? "the table server" : PlayerName(from));
      CloseGame();
      std::snprintf(text, sizeof text, "You have been removed from the game by %s.", who);
      CasinoRoom::ShowMessage(text, kNetworkGameTitle, host::MB_OK | host::MB_TASKMODAL);
      if (Game* game = GetCasinoGame()) game->RequestRoom(kRoomNetworkWaiting);
      break;
    }
    case net::kPing:
      if (GetMessageIntParameter(m, net::kParamPlayer, 0, kPlayers) == me_) {
        ClearParameters();
        SendParameters(net::kPingAnswer);
      }
      break;
    case net::kPingAnswer:
      // An answer counts only while a ping is out. The first one ends the wait, so a second answer
      // or an unasked one shows nothing.
      if (g_pingSent == kNoPing) break;
      std::snprintf(text, sizeof text, "Ping: %d ms", static_cast<int32_t>(TickCount() - g_pingSent));
      lastLine_ = text;
      if (chatLog_) chatLog_->AddLine(from, text);
      DebugPrint("%s\n", text);
      g_pingSent = kNoPing;
      break;
    default:
      break;
  }
}

// The first present seat with exactly this name is meant, so of two equal names the lower number
// is taken. An unknown name or the player's own does nothing. With shift held the player is pinged
// instead, which needs no captain.
void VELK::EjectPlayerByName(const char* name, bool shiftHeld) {
  if (!name) return;
  int32_t p = -1;
  for (int32_t i = 0; i < kPlayers && p < 0; ++i)
    if (std::strcmp(names_[i], name) == 0 && present_[i]) p = i;
  if (p < 0 || p == me_) return;
  if (shiftHeld) {
    ClearParameters();
    AddIntParameter(net::kParamPlayer, p);
    SendParameters(net::kPing);
    g_pingSent = TickCount();
    return;
  }
  if (CaptainPlayer() != me_) {
    CasinoRoom::ShowMessage("Only the game captain can initiate player ejection.", "Eject Player",
                            host::MB_OK | host::MB_TASKMODAL);
    return;
  }
  // The fixed words take 60 characters, so a name that fills its slot still fits.
  char text[kNameSlot + 80];
  std::snprintf(text, sizeof text, "Are you sure you want to force %s to be ejected from the game?", name);
  if (CasinoRoom::ShowMessage(text, "Eject Player", host::MB_YESNO | host::MB_TASKMODAL) != host::IDYES) return;
  // The message carries the number of present players less two: with four present, 2 is sent.
  int32_t count = 0;
  for (int32_t present : present_) count += present ? 1 : 0;
  ClearParameters();
  AddIntParameter(net::kParamPlayer, p);
  AddIntParameter(net::kParamCount, count - 2);
  SendParameters(net::kEject);
}

void VELK::Trace(const char* text) {
  // The header and the text are joined at their length: no name or path is cut
  // into a fixed buffer. Traces go to this program's debug output only.
  DebugPrint("%s (player %d) (state = %d) says:\n%s", names_[me_], me_, stateNumber_, text ? text : "");
}
