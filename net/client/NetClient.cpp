/*
 * Runs one TCP connection to a table server, with the work split between two threads. Connect
 * opens the socket, sends the hello frame and starts ReadLoop, which cuts the byte stream into
 * frames for OnFrame; that checks each one and files it as seat state, a queued callback, a
 * control answer or a per-player frame. The caller's thread collects these through Peek, Recv,
 * Status and the wait methods, and runs the callbacks there. mutex_ guards the state OnFrame
 * fills, while sendMutex_ keeps outgoing frames whole. Close must join the reader before it closes
 * the descriptors.
 */
#include "net/client/NetClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"

namespace net {
namespace {

/// Frames kept per player before further ones are dropped (the program polls).
constexpr size_t kMaxQueuedFrames = 4096;
// Answers held for WaitControl. Once this many wait, further ones are dropped and not added to the
// refused count.
constexpr size_t kMaxControls = 256;

// Sends the whole buffer or fails. A stream socket may take only part of it: if 4 of 10 bytes go
// out, the loop sends the other 6. MSG_NOSIGNAL makes a closed peer an ordinary error here instead
// of a SIGPIPE that would end the process.
bool WriteAll(int fd, const uint8_t* data, size_t length) {
  while (length) {
    const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string NoServerText(const std::string& host, uint16_t port) {
  return "No table server answers at " + host + ":" + std::to_string(port) + ".";
}

NetClient::NetClient() = default;

NetClient::~NetClient() { Close(); }

bool NetClient::Connect(const ConnectRequest& request, int timeoutMs) {
  // A client can be connected again: the old reader must be gone before the fields it reads
  // without a lock, such as game_ and user_, are replaced below.
  Close();
  host_ = request.host;
  port_ = request.port;
  // This shortened copy becomes the player's own entry in names_ when the welcome arrives; the
  // hello frame sends the name uncut.
  user_ = request.user.substr(0, kMaxNameLength);
  game_ = request.game;
  {
    // Close keeps lost_ and statusText_, so they must be cleared here, or Status would go on
    // returning -1 for the new connection.
    std::lock_guard lock(mutex_);
    welcomed_ = lost_ = false;
    statusText_.clear();
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(request.port);
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // inet_pton takes dotted IPv4 addresses only, so a host name ends up in the same failure path as
  // a server that does not answer.
  bool connected = fd >= 0 && inet_pton(AF_INET, request.host.c_str(), &address.sin_addr) == 1;
  if (connected && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // The socket is non-blocking so that the wait can be limited. EINPROGRESS means the attempt is
    // still running, and any other error is final.
    connected = errno == EINPROGRESS;
    if (connected) {
      pollfd p{fd, POLLOUT, 0};
      int error = 0;
      socklen_t len = sizeof error;
      // A socket also turns writable when the attempt fails, so SO_ERROR has to be read to tell a
      // connection from a refusal.
      connected = ::poll(&p, 1, timeoutMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 &&
                  error == 0;
    }
  }
  if (!connected) {
    if (fd >= 0) ::close(fd);
    std::lock_guard lock(mutex_);
    lost_ = true;
    statusText_ = NoServerText(request.host, request.port);
    return false;
  }
  // Back to blocking mode: WriteAll treats EAGAIN as a failure, so on a non-blocking socket a full
  // send buffer would cut a frame short.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  socket_ = fd;
  // Without a pipe both ends stay -1; ReadLoop then polls the socket alone and Close relies on
  // shutdown to wake it.
  if (pipe2(wakePipe_, O_CLOEXEC) != 0) wakePipe_[0] = wakePipe_[1] = -1;

  ParamBuilder hello;
  hello.Add(kParamUser, request.user.c_str());
  hello.AddInt(kParamVersion, request.version ? request.version : kProtocolVersion);
  hello.Add(kParamPatch, request.patch.c_str());
  hello.Add(kParamGame, InfoOf(request.game).name);
  // The modulo keeps a stake beyond the table inside kStakes, so an index equal to kStakeCount
  // picks entry 0.
  hello.AddInt(kParamStake, kStakes[request.stake % kStakeCount]);
  // The hello goes out before the reader starts; an early answer simply waits in the socket's
  // receive buffer.
  SendControl(kHello, hello.Payload());
  reader_ = std::thread([this] { ReadLoop(); });
  return true;
}

// Can be called repeatedly, and the destructor does so: a reader that is not joinable and
// descriptors at -1 are skipped. The callbacks set by the program stay in place for the next
// connection, but those already queued are dropped.
void NetClient::Close() {
  if (reader_.joinable()) {
    if (wakePipe_[1] >= 0) {
      const char x = 0;
      [[maybe_unused]] ssize_t ignored = ::write(wakePipe_[1], &x, 1);
    }
    ::shutdown(socket_, SHUT_RDWR);
    // The descriptors are closed only after the join. Closed earlier, their numbers could be
    // reused by another part of the process while the reader still polls them.
    reader_.join();
  }
  if (socket_ >= 0) ::close(socket_);
  for (int& fd : wakePipe_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  socket_ = -1;
  std::lock_guard lock(mutex_);
  for (auto& q : queues_) q.clear();
  controls_.clear();
  callbacks_.clear();
  pendingJoins_.clear();
  for (int p = 0; p < kMaxPlayers; ++p) {
    present_[p] = false;
    names_[p].clear();
  }
  welcomed_ = false;
  me_ = -1;
  option_.clear();
  bankCents_ = -1;
  bankKnown_ = false;
}

// Body of the reader thread. It ends when Close wakes it, when the socket ends or fails, or when a
// frame is too long. The FrameReader lives outside the loop because a frame may be spread over
// several reads.
void NetClient::ReadLoop() {
  FrameReader reader;
  uint8_t chunk[4096];
  for (;;) {
    pollfd fds[2] = {{socket_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    const int ready = ::poll(fds, wakePipe_[0] >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    // The wake pipe is looked at before the socket, so a reader woken by Close leaves without
    // reporting a lost connection.
    if (ready < 0 || (fds[1].revents & POLLIN)) return;
    const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Lost(kConnectionLostText);
    size_t at = 0;
    while (at < static_cast<size_t>(n)) {
      // One chunk may hold several frames. Feed reports how many bytes it used, and the status is
      // checked after each call so that a finished frame is handed on before the next begins.
      at += reader.Feed(chunk + at, static_cast<size_t>(n) - at);
      if (reader.Status() == FrameStatus::kTooLong) {
        {
          std::lock_guard lock(mutex_);
          // The inner block releases mutex_ before Lost takes it again; the mutex is not
          // recursive.
          ++refusedFromServer_;
        }
        return Lost(kConnectionLostText);
      }
      if (reader.Status() == FrameStatus::kFrame)
        OnFrame(reader.Header().type, reader.Header().tableCode, reader.Payload(), reader.PayloadLength());
    }
  }
}

// Only the first loss counts. After a kRefused frame lost_ is already set, so the server's closing
// of the socket does not replace the reason it gave.
void NetClient::Lost(const std::string& text) {
  std::lock_guard lock(mutex_);
  if (!lost_) {
    lost_ = true;
    if (statusText_.empty()) statusText_ = text;
  }
  arrived_.notify_all();
}

// Runs on the reader thread with mutex_ held throughout, so it never calls the program's
// callbacks; it queues them for RunCallbacks.
void NetClient::OnFrame(uint8_t type, uint8_t from, const uint8_t* payload, size_t length) {
  std::lock_guard lock(mutex_);
  // The sender number indexes queues_, so it is checked along with the size rule. A refused frame
  // is counted and wakes nobody.
  if (!PayloadFits(RuleFor(game_, Sender::kServer, type), payload, length) || from >= kMaxPlayers) {
    ++refusedFromServer_;
    return;
  }
  switch (type) {
    case kWelcome: {
      me_ = GetIntParameter(payload, length, kParamPlayer, -1, kMaxPlayers - 1);
      option_ = GetStringParameter(payload, length, kParamOption);
      char bank[kTokenBufferSize];
      GetParameter(payload, length, kParamBank, bank);
      bankCents_ = std::strtoll(bank, nullptr, 10);
      bankKnown_ = true;
      // With a negative player number the bank and option are still kept, but welcomed_ stays
      // false and Status goes on returning 0.
      if (me_ >= 0) {
        present_[me_] = true;
        names_[me_] = user_;
        welcomed_ = true;
      }
      if (gameAttempted_) QueueGameAttempted();
      break;
    }
    case kRefused:
      statusText_ = GetStringParameter(payload, length, kParamString);
      lost_ = true;
      break;
    case kJoined: {
      const int p = GetIntParameter(payload, length, kParamPlayer, -1, kMaxPlayers - 1);
      if (p < 0 || p == me_) break;
      present_[p] = true;
      names_[p] = GetStringParameter(payload, length, kParamString).substr(0, kMaxNameLength);
      pendingJoins_.push_back(p);
      break;
    }
    case kLeft: {
      const int p = GetIntParameter(payload, length, kParamPlayer, -1, kMaxPlayers - 1);
      if (p < 0 || p == me_) break;
      present_[p] = false;
      // A player who leaves before being activated must also leave this list, or NewPlayer would
      // offer somebody who is gone.
      std::erase(pendingJoins_, p);
      break;
    }
    case kBank: {
      char bank[kTokenBufferSize];
      GetParameter(payload, length, kParamBank, bank);
      bankCents_ = std::strtoll(bank, nullptr, 10);
      bankKnown_ = true;
      break;
    }
    case kServiceChat: {
      const std::string text = GetStringParameter(payload, length, kParamString);
      const int p = GetIntParameter(payload, length, kParamPlayer, -1, kMaxPlayers - 1);
      callbacks_.push_back([this, text, p] {
        ChatCallback cb;
        {
          // The callback is looked up when the entry runs, not when it was queued, and is called
          // after the lock is released so that it may call back into this client.
          std::lock_guard l(mutex_);
          cb = chat_;
        }
        if (cb) cb(text.c_str(), p);
      });
      break;
    }
    case kAudit:
    case kServerStats:
      if (controls_.size() < kMaxControls) controls_.emplace_back(type, std::vector<uint8_t>(payload, payload + length));
      break;
    default: {
      auto& queue = queues_[from];
      if (queue.size() >= kMaxQueuedFrames) {
        ++refusedFromServer_;
        break;
      }
      // The program reads all four length bytes: the queue's frames carry 0 where
      // the wire named the sender.
      Frame f;
      f.bytes.resize(kFrameHeaderSize + length);
      // The length goes low byte first: a payload of 300 bytes gives 44 and then 1.
      f.bytes[0] = static_cast<uint8_t>(length);
      f.bytes[1] = static_cast<uint8_t>(length >> 8);
      f.bytes[2] = 0;
      f.bytes[3] = 0;
      f.bytes[4] = type;
      if (length) std::memcpy(f.bytes.data() + kFrameHeaderSize, payload, length);
      queue.push_back(std::move(f));
      break;
    }
  }
  arrived_.notify_all();
}

// Takes one callback at a time and runs it unlocked. Callbacks queued while one runs are therefore
// handled in the same call, in order of arrival.
void NetClient::RunCallbacks() {
  for (;;) {
    std::function<void()> call;
    {
      std::lock_guard lock(mutex_);
      if (callbacks_.empty()) return;
      call = std::move(callbacks_.front());
      callbacks_.pop_front();
    }
    call();
  }
}

bool NetClient::SendFrame(const void* frame, size_t length) {
  if (length < kFrameHeaderSize || length > kPeekBufferSize) return false;
  const auto* bytes = static_cast<const uint8_t*>(frame);
  const FrameHeader h = DecodeFrameHeader(bytes);
  // The header's length must account for exactly the bytes given. A mismatch would make the
  // receiver take the next frame's start for payload, or the reverse.
  if (h.payloadLength + kFrameHeaderSize != length) return false;
  if (!PayloadFits(RuleFor(game_, Sender::kClient, h.type), bytes + kFrameHeaderSize, h.payloadLength)) return false;
  std::lock_guard lock(sendMutex_);
  return socket_ >= 0 && WriteAll(socket_, bytes, length);
}

// Reports no failure to the caller, and a frame that EncodeFrame returns empty is not sent.
void NetClient::SendControl(uint8_t type, const std::vector<uint8_t>& params) {
  const auto frame = EncodeFrame(type, params.data(), params.size());
  std::lock_guard lock(sendMutex_);
  if (socket_ >= 0 && !frame.empty()) WriteAll(socket_, frame.data(), frame.size());
}

int NetClient::TakeFrames(const std::function<void(const uint8_t*, size_t)>& take) {
  int handled = 0;
  uint8_t buffer[kPeekBufferSize];
  // Each pass takes at most one frame per player, so one player's long queue does not hold back
  // the others. Callbacks also run between passes, through CheckForAny.
  while (CheckForAny() == 0) {
    for (int p = 0; p < kMaxPlayers; ++p) {
      const int size = Peek(buffer, sizeof buffer, p);
      if (size < 0) continue;
      const int got = Recv(buffer, sizeof buffer, p);
      // Peek gives the full size and Recv the bytes copied. They differ when a frame exceeds the
      // buffer; such a frame is counted but not handed on.
      if (got == size) take(buffer, size_t(got));
      ++handled;
    }
  }
  while (NewPlayer() >= 0) Activate(NewPlayer());
  return handled;
}

int NetClient::CheckForAny() {
  RunCallbacks();
  std::lock_guard lock(mutex_);
  for (const auto& q : queues_)
    if (!q.empty()) return 0;
  return 1;
}

int NetClient::Peek(void* buffer, int32_t size, int32_t player) {
  if (player < 0 || player >= kMaxPlayers) return -2;
  std::lock_guard lock(mutex_);
  const auto& q = queues_[player];
  if (q.empty()) return -1;
  const auto& bytes = q.front().bytes;
  if (buffer && size > 0) std::memcpy(buffer, bytes.data(), std::min<size_t>(size_t(size), bytes.size()));
  return static_cast<int>(bytes.size());
}

// Removes the front frame even when the buffer is null or too small; whatever did not fit is gone.
// Callers learn the full size from Peek first.
int NetClient::Recv(void* buffer, int32_t size, int32_t player) {
  if (player < 0 || player >= kMaxPlayers) return 0;
  std::lock_guard lock(mutex_);
  auto& q = queues_[player];
  if (q.empty()) return 0;
  const auto bytes = std::move(q.front().bytes);
  q.pop_front();
  const size_t n = (buffer && size > 0) ? std::min<size_t>(size_t(size), bytes.size()) : 0;
  if (n) std::memcpy(buffer, bytes.data(), n);
  return static_cast<int>(n);
}

// A loss outranks everything else. Once seated the result is 1 plus the number of waiting players:
// none gives 1, three give 4.
int NetClient::Status() {
  RunCallbacks();
  std::lock_guard lock(mutex_);
  if (lost_) return -1;
  if (!welcomed_) return 0;
  return pendingJoins_.empty() ? 1 : 1 + static_cast<int>(pendingJoins_.size());
}

int NetClient::NewPlayer() {
  std::lock_guard lock(mutex_);
  return pendingJoins_.empty() ? -1 : pendingJoins_.front();
}

void NetClient::Activate(int32_t player) {
  std::lock_guard lock(mutex_);
  std::erase(pendingJoins_, player);
}

int NetClient::PlayerStatus(int32_t player) {
  std::lock_guard lock(mutex_);
  if (player < 0 || player >= kMaxPlayers || lost_ || !present_[player]) return -1;
  return 0;
}

// The slot is emptied first, so an absent player leaves an empty string. A name of 63 characters
// or more gets no terminator from strncpy, hence the explicit zero in the last byte.
int NetClient::PlayerName(char* slot, int32_t player) {
  std::lock_guard lock(mutex_);
  if (slot) slot[0] = 0;
  if (player < 0 || player >= kMaxPlayers || !present_[player]) return 0;
  if (slot) {
    std::strncpy(slot, names_[player].c_str(), 63);
    slot[63] = 0;
  }
  return 1;
}

int NetClient::PlayerCount() {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (bool p : present_) n += p ? 1 : 0;
  return n;
}

// Gives 0 before the welcome, which is also a valid seat; Seated tells the two apart.
int NetClient::MyNumber() {
  std::lock_guard lock(mutex_);
  return me_ < 0 ? 0 : me_;
}

bool NetClient::Seated() {
  std::lock_guard lock(mutex_);
  return welcomed_ && !lost_;
}

std::string NetClient::Option() {
  std::lock_guard lock(mutex_);
  return option_;
}

// Cents are cut to whole dollars, so 12345 becomes "123" with a result of 3. No terminator is
// written, so callers must use the returned count.
int NetClient::GetBankText(void* buffer, int32_t size) {
  std::lock_guard lock(mutex_);
  if (!bankKnown_) return lost_ ? -1 : 0;
  if (bankCents_ < 0) return -1;
  const std::string text = std::to_string(bankCents_ / 100);
  if (!buffer || size <= 0) return 0;
  const size_t n = std::min<size_t>(size_t(size), text.size());
  std::memcpy(buffer, text.data(), n);
  return static_cast<int>(n);
}

void NetClient::SaveData(const char* key, const void* data, int32_t length) {
  if (!key || !data || length < 0) return;
  // The text ends at the first zero byte or at length, whichever comes first, so data without a
  // terminator is not read past its end.
  const std::string text(static_cast<const char*>(data), strnlen(static_cast<const char*>(data), size_t(length)));
  ParamBuilder p;
  if (!p.Add(kParamKey, key) || !p.Add(kParamString, text.substr(0, kMaxToken).c_str())) return;
  SendControl(kSaveData, p.Payload());
}

void NetClient::GiveUpSeat() { SendControl(kGameClose, ParamBuilder().Payload()); }

std::string NetClient::StatusText() {
  std::lock_guard lock(mutex_);
  return statusText_;
}

void NetClient::SetChatCallback(ChatCallback callback) {
  std::lock_guard lock(mutex_);
  chat_ = callback;
}

void NetClient::SetSpecialChatCallback(SpecialChatCallback callback) {
  std::lock_guard lock(mutex_);
  specialChat_ = callback;
}

void NetClient::SetGameAttemptedCallback(GameAttemptedCallback callback) {
  std::lock_guard lock(mutex_);
  gameAttempted_ = callback;
  // A seat already given is offered at once.
  if (callback && welcomed_) QueueGameAttempted();
}

// Copies the option into the entry, since option_ may change before it runs. If the program turns
// the game down, the seat is given up and the status text says why.
void NetClient::QueueGameAttempted() {
  const std::string option = option_;
  callbacks_.push_back([this, option] {
    GameAttemptedCallback cb;
    {
      std::lock_guard l(mutex_);
      cb = gameAttempted_;
    }
    if (cb && !cb(option.c_str())) {
      GiveUpSeat();
      std::lock_guard l(mutex_);
      statusText_ = "This program cannot play " + option + ".";
    }
  });
}

int64_t NetClient::BankCents() {
  std::lock_guard lock(mutex_);
  return bankKnown_ ? bankCents_ : -1;
}

// Returns the oldest answer of this type and leaves other types queued. Stored answers are
// searched before lost_ is tested, so one that came before the loss is still delivered.
std::vector<uint8_t> NetClient::WaitControl(uint8_t type, int timeoutMs) {
  std::unique_lock lock(mutex_);
  // A fixed deadline, because other frames also signal arrived_; a fresh timeout after each
  // wake-up could stretch the wait without end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
      if (it->first == type) {
        auto payload = std::move(it->second);
        controls_.erase(it);
        return payload;
      }
    }
    if (lost_ || arrived_.wait_until(lock, deadline) == std::cv_status::timeout) return {};
  }
}

bool NetClient::WaitForFrame(int timeoutMs) {
  std::unique_lock lock(mutex_);
  return arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
    if (lost_) return true;
    for (const auto& q : queues_)
      if (!q.empty()) return true;
    return false;
  });
}

int64_t NetClient::RefusedFromServer() {
  std::lock_guard lock(mutex_);
  return refusedFromServer_;
}

}  // namespace net
