/*
 * Moves a decoded movie between two processes: short records and sound samples travel through a
 * pipe, while pixels stay in a memory file both sides map. The program makes the slots and sends
 * their descriptor with the path; the decoder then takes a slot, fills it and names it in a
 * picture record. The reader gives a slot back when the next part is asked for, and that byte is
 * what wakes a decoder waiting in the pool. ReadHeader has to succeed before Next yields any part.
 */
#include "platform/host/sdl/MovieStream.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/host/sdl/SdlHost.h"

namespace host {

namespace {

// 2 slots of 307,200 pixels at 4 bytes make 2,457,600 bytes. Map compares a received file with
// this exact size, so both ends must be built with the same constants.
constexpr size_t kSlotsBytes = kMovieSlots * kMovieSlotPixels * sizeof(uint32_t);
static_assert(kMovieSlots <= 256, "a slot's number is handed back as one byte");
static_assert(kMovieSlotPixels == static_cast<size_t>(SdlHost::kPictureWidth) * SdlHost::kPictureHeight);

// A pipe may accept only part of a block, so each round goes on where the last write stopped; an
// interrupted write is simply repeated.
bool WriteAll(int fd, const void* from, size_t bytes) {
  const auto* p = static_cast<const uint8_t*>(from);
  while (bytes > 0) {
    const ssize_t n = ::write(fd, p, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

// The list may hold at most eight words; the longest one used here, the header, has five.
bool WriteWords(int fd, std::initializer_list<uint32_t> words) {
  uint32_t buffer[8];
  size_t count = 0;
  for (uint32_t w : words) buffer[count++] = w;
  return WriteAll(fd, buffer, count * sizeof buffer[0]);
}

/// Reads one byte, with any descriptors that came with it (the last kept, the
/// others closed); 1, 0 at the end, -1 on an error.
ssize_t ReceiveByte(int socket, char* c, int* fd) {
  for (;;) {
    iovec io{c, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(4 * sizeof(int))];
    msghdr msg{};
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(socket, &msg, MSG_CMSG_CLOEXEC);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    for (cmsghdr* part = CMSG_FIRSTHDR(&msg); part; part = CMSG_NXTHDR(&msg, part)) {
      if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS) continue;
      // The length counts the control header too. With a 16-byte header and 4-byte ints, a length
      // of 20 gives (20 - 16) / 4 = 1 descriptor.
      const size_t count = (part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (size_t i = 0; i < count; ++i) {
        int received = -1;
        std::memcpy(&received, CMSG_DATA(part) + i * sizeof(int), sizeof received);
        if (*fd >= 0) ::close(*fd);
        *fd = received;
      }
    }
    return n;
  }
}

}  // namespace

MoviePictureSlots MoviePictureSlots::Create() {
  MoviePictureSlots slots;
  const int fd = memfd_create("tavlo-movie-pictures", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return slots;
  // The size must be set before the seals, since a file sealed against growing can no longer be
  // extended. The last seal keeps further ones from being added.
  if (ftruncate(fd, static_cast<off_t>(kSlotsBytes)) != 0 ||
      fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
    ::close(fd);
    return slots;
  }
  return Map(fd);
}

MoviePictureSlots MoviePictureSlots::Map(int fd) {
  MoviePictureSlots slots;
  struct stat st {};
  const int seals = fcntl(fd, F_GET_SEALS);
  if (fd < 0 || fstat(fd, &st) != 0 || static_cast<size_t>(st.st_size) != kSlotsBytes || seals < 0 ||
      (seals & F_SEAL_SHRINK) == 0) {
    if (fd >= 0) ::close(fd);
    return slots;
  }
  // The mapping must be shared: with a private one the decoder's pixels would stay in its own
  // copy.
  void* at = mmap(nullptr, kSlotsBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) {
    ::close(fd);
    return slots;
  }
  slots.fd_ = fd;
  slots.pixels_ = static_cast<uint32_t*>(at);
  return slots;
}

MoviePictureSlots::~MoviePictureSlots() { Release(); }

// The source is left with -1 and null, so its destructor neither unmaps nor closes what now
// belongs here.
MoviePictureSlots::MoviePictureSlots(MoviePictureSlots&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), pixels_(std::exchange(other.pixels_, nullptr)) {}

MoviePictureSlots& MoviePictureSlots::operator=(MoviePictureSlots&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    pixels_ = std::exchange(other.pixels_, nullptr);
  }
  return *this;
}

void MoviePictureSlots::Release() {
  if (pixels_) munmap(pixels_, kSlotsBytes);
  if (fd_ >= 0) ::close(fd_);
  pixels_ = nullptr;
  fd_ = -1;
}

bool SendMovieRequest(int socket, const std::string& path, int slotsFd) {
  // A newline ends the request for the receiver, so a path containing one would arrive cut short.
  if (path.find('\n') != std::string::npos || slotsFd < 0) return false;
  std::string line = path + '\n';
  // The memory goes with the line's first bytes.
  iovec io{line.data(), line.size()};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr msg{};
  msg.msg_iov = &io;
  msg.msg_iovlen = 1;
  msg.msg_control = control;
  msg.msg_controllen = sizeof control;
  cmsghdr* part = CMSG_FIRSTHDR(&msg);
  part->cmsg_level = SOL_SOCKET;
  part->cmsg_type = SCM_RIGHTS;
  part->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(part), &slotsFd, sizeof slotsFd);
  ssize_t n = -1;
  do {
    n = ::sendmsg(socket, &msg, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  // Only the rest of the line is sent here, without the descriptor, which must not go twice. If 4
  // of 6 bytes went out above, this sends the last 2.
  for (size_t done = static_cast<size_t>(n); done < line.size();) {
    n = ::send(socket, line.data() + done, line.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReceiveMovieRequest(int socket, std::string* path, int* slotsFd) {
  *slotsFd = -1;
  path->clear();
  for (char c = 0;;) {
    if (ReceiveByte(socket, &c, slotsFd) <= 0) break;
    if (c == '\n') {
      if (*slotsFd >= 0) return true;
      break;
    }
    *path += c;
  }
  // A descriptor that arrived before the failure is closed here, so the caller owns one only when
  // the result is true.
  if (*slotsFd >= 0) ::close(*slotsFd);
  *slotsFd = -1;
  return false;
}

MovieSlotPool::MovieSlotPool(int returns) : returns_(returns) {
  for (bool& f : free_) f = true;
}

// Blocks only when no slot is free. With both taken, a returned byte of 1 frees slot 1 and the
// next scan gives it out.
int MovieSlotPool::Take() {
  for (;;) {
    for (uint32_t n = 0; n < kMovieSlots; ++n) {
      if (free_[n]) {
        free_[n] = false;
        return static_cast<int>(n);
      }
    }
    uint8_t back = 0;
    const ssize_t got = ::read(returns_, &back, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || back >= kMovieSlots || free_[back]) return -1;
    free_[back] = true;
  }
}

bool WriteMovieHeader(int fd, const MovieStreamHeader& header) {
  return WriteWords(fd, {kMovieStreamMagic, header.lengthMs, header.width, header.height, header.sound ? 1u : 0u});
}

bool WriteMoviePicture(int fd, uint32_t ms, uint32_t slot) { return WriteWords(fd, {kMovieStreamPicture, ms, slot}); }

bool WriteMovieSound(int fd, const int16_t* samples, uint32_t count) {
  // The count is in samples, not bytes: 1,000 samples make 8 bytes of words and 2,000 of sound.
  // The reader refuses a count of zero or above kMovieStreamMostSamples.
  return WriteWords(fd, {kMovieStreamSound, count}) && WriteAll(fd, samples, count * sizeof *samples);
}

bool WriteMovieEnd(int fd) { return WriteWords(fd, {kMovieStreamEnd}); }

bool MovieStreamReader::ReadAll(void* to, size_t bytes) {
  auto* p = static_cast<uint8_t*>(to);
  while (bytes > 0) {
    const ssize_t n = ::read(fd_, p, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

bool MovieStreamReader::ReadHeader(MovieStreamHeader* header) {
  if (headerRead_) return false;
  // Set before any check, so a failed header cannot be tried again from the middle of the stream.
  headerRead_ = true;
  uint32_t words[5];
  if (!slots_ || !slots_->Valid() || !ReadAll(words, sizeof words) || words[0] != kMovieStreamMagic) return false;
  const uint32_t width = words[2], height = words[3];
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(SdlHost::kPictureWidth) ||
      height > static_cast<uint32_t>(SdlHost::kPictureHeight) || words[4] > 1) {
    return false;
  }
  header->lengthMs = words[1];
  header->width = width;
  header->height = height;
  header->sound = words[4] == 1;
  // Next treats zero pixels as no header and reports a broken stream.
  pixels_ = static_cast<size_t>(width) * height;
  done_ = false;
  return true;
}

void MovieStreamReader::HandBack() {
  if (!holding_) return;
  // Cleared first so that a slot goes back once; the pool takes a second return of a free slot as
  // an error.
  holding_ = false;
  // A decoder gone hears nothing; the stream then ends at the next read.
  const auto back = static_cast<uint8_t>(slot_);
  ssize_t n = -1;
  do {
    n = ::send(returns_, &back, 1, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
}

MovieStreamReader::Item MovieStreamReader::Next() {
  if (done_ || pixels_ == 0) {
    done_ = true;
    return last_;
  }
  // This comes before the read because slot_ is overwritten below. The decoder may refill the slot
  // from here on, so the caller must be done with the old pixels.
  HandBack();
  uint32_t kind = 0, word = 0;
  Item item = Item::kBroken;
  if (!ReadWord(&kind)) {
    item = Item::kBroken;
  } else if (kind == kMovieStreamEnd) {
    item = Item::kEnd;
  } else if (kind == kMovieStreamPicture) {
    uint32_t slot = kMovieSlots;
    // The slot is checked before it is stored, as Picture() indexes with it unchecked. A failed
    // check leaves the item broken.
    if (ReadWord(&word) && ReadWord(&slot) && slot < kMovieSlots) {
      pictureMs_ = word;
      slot_ = slot;
      holding_ = true;
      return Item::kPicture;
    }
  } else if (kind == kMovieStreamSound) {
    // Checked before the resize, so a bad count cannot ask for more than 2 MiB.
    if (ReadWord(&word) && word > 0 && word <= kMovieStreamMostSamples) {
      sound_.resize(word);
      if (ReadAll(sound_.data(), sound_.size() * sizeof sound_[0])) return Item::kSound;
    }
  }
  // Only the end mark and broken parts get here; the result is kept for all later calls.
  done_ = true;
  last_ = item;
  return item;
}

}  // namespace host
