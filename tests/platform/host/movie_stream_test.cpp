// The stream a movie decoder writes, read back as the program reads it: whole,
// broken off, with sizes beyond the picture, slots there are not or parts it
// does not know. The picture slots both processes map: made sealed, refused
// when of another size or able to shrink, handed over with the path, and
// handed back one by one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "platform/host/sdl/MovieStream.h"

namespace host {
namespace {

using Item = MovieStreamReader::Item;

/// A stream's bytes in a memory file, read from its start.
class StreamFile {
 public:
  // The descriptor stays open for the object's whole life, so a reader working on Fd() must be
  // done before this goes out of scope.
  explicit StreamFile(const std::vector<uint8_t>& bytes) : fd_(memfd_create("movie-stream", 0)) {
    if (!bytes.empty()) {
      EXPECT_EQ(write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Writing left the file offset at the end; without this a reader would meet the end of the
    // stream at once.
    lseek(fd_, 0, SEEK_SET);
  }
  ~StreamFile() { close(fd_); }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

/// Builds a stream word by word.
struct Bytes {
  std::vector<uint8_t> b;
  // Appends the four bytes as they lie in memory, so the words are in the machine's own byte
  // order.
  Bytes& Word(uint32_t w) { return Raw(&w, sizeof w); }
  Bytes& Raw(const void* p, size_t n) {
    b.insert(b.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    return *this;
  }
  // Five words, 20 bytes. Nothing is checked here, so that cases can write sizes and flags a
  // reader has to refuse.
  Bytes& Header(uint32_t ms, uint32_t w, uint32_t h, uint32_t sound) {
    return Word(kMovieStreamMagic).Word(ms).Word(w).Word(h).Word(sound);
  }
  // Three words only: the pixels are not in the stream, which merely names the slot that holds
  // them.
  Bytes& Picture(uint32_t ms, uint32_t slot) { return Word(kMovieStreamPicture).Word(ms).Word(slot); }
  // The count is in samples, not bytes: {1, -2, 3} gives the mark, the word 3 and then six bytes.
  Bytes& Sound(std::vector<int16_t> s) {
    return Word(kMovieStreamSound).Word(static_cast<uint32_t>(s.size())).Raw(s.data(), s.size() * 2);
  }
  // Drops the last n bytes. n must not exceed what has been built, or the unsigned size would wrap
  // round.
  Bytes& Cut(size_t n) {
    b.resize(b.size() - n);
    return *this;
  }
};

/// A connected pair of sockets, closed at the end.
struct SocketPair {
  int fd[2] = {-1, -1};
  SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0); }
  ~SocketPair() {
    for (int f : fd) {
      if (f >= 0) close(f);
    }
  }
  /// The bytes waiting at end 1, without waiting for more.
  std::string Waiting() const {
    // Receiving takes the bytes off the socket, so a later call returns only what has arrived
    // since.
    std::string got;
    char c = 0;
    while (recv(fd[1], &c, 1, MSG_DONTWAIT) == 1) got += c;
    return got;
  }
};

/// The parts read after the header, as letters: P picture, S sound, E end, B
/// broken; each picture followed by its slot's number.
std::string ReadParts(MovieStreamReader& reader) {
  std::string parts;
  // The limit makes a reader that never reports an end fail the comparison instead of hanging the
  // test.
  for (int guard = 0; guard < 32; ++guard) {
    const Item item = reader.Next();
    // Indexes the letters by the item's numeric value, so this depends on the order of Item's
    // values: picture, sound, end, broken.
    parts += "PSEB"[static_cast<int>(item)];
    // Works only where the test has stored each slot's number in its first pixel beforehand.
    if (item == Item::kPicture) parts += std::to_string(reader.Picture()[0]);
    if (item == Item::kEnd || item == Item::kBroken) break;
  }
  return parts;
}

/// A memory file of `bytes` bytes with `seals` added (none when 0).
int MemoryFile(size_t bytes, int seals) {
  // Without MFD_ALLOW_SEALING a memory file refuses every seal added later.
  const int fd = memfd_create("movie-slots-test", MFD_ALLOW_SEALING);
  // The size has to be set before the seals: F_SEAL_GROW would refuse to enlarge the still empty
  // file.
  EXPECT_EQ(ftruncate(fd, static_cast<off_t>(bytes)), 0);
  if (seals) {
    EXPECT_EQ(fcntl(fd, F_ADD_SEALS, seals), 0);
  }
  return fd;
}

// Four bytes a pixel over all slots. Map takes exactly this size; the cases below try a slot less
// and a byte more.
constexpr size_t kSlotsBytes = kMovieSlots * kMovieSlotPixels * 4;

TEST(MovieStream, ReadsAsWrittenAndEndsAsBrokenWhereTheStreamIsShortWrongOrTooLarge) {
  // Each slot's first pixel is its number.
  MoviePictureSlots slots = MoviePictureSlots::Create();
  ASSERT_TRUE(slots.Valid());
  for (uint32_t n = 0; n < kMovieSlots; ++n) slots.Slot(n)[0] = n;
  // `parts` counts only where `header` is true. In "whole", P1 is the picture in slot 1, S the
  // three samples, P0 the picture in slot 0, and the bare word 3 is the end mark that gives E.
  const struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool header;
    std::string parts;
  } cases[] = {
      {"whole", Bytes().Header(900, 2, 3, 1).Picture(0, 1).Sound({1, -2, 3}).Picture(40, 0).Word(3).b, true,
       "P1SP0E"},
      {"empty", {}, false, ""},
      {"header cut short", Bytes().Header(900, 2, 3, 0).Cut(1).b, false, ""},
      {"wrong magic", Bytes().Word(0x12345678).Word(900).Word(2).Word(3).Word(0).b, false, ""},
      {"no width", Bytes().Header(900, 0, 3, 0).b, false, ""},
      {"wider than the picture", Bytes().Header(900, 641, 480, 0).b, false, ""},
      {"taller than the picture", Bytes().Header(900, 640, 481, 0).b, false, ""},
      {"huge size", Bytes().Header(900, 0xFFFFFFFF, 0xFFFFFFFF, 0).b, false, ""},
      {"sound flag not 0 or 1", Bytes().Header(900, 2, 3, 7).b, false, ""},
      {"the largest picture", Bytes().Header(900, 640, 480, 0).Picture(0, kMovieSlots - 1).Word(3).b, true,
       "P" + std::to_string(kMovieSlots - 1) + "E"},
      {"no end mark", Bytes().Header(900, 2, 3, 0).Picture(0, 0).b, true, "P0B"},
      {"picture cut short", Bytes().Header(900, 2, 3, 0).Picture(0, 0).Cut(2).b, true, "B"},
      {"picture without its time", Bytes().Header(900, 2, 3, 0).Word(kMovieStreamPicture).b, true, "B"},
      {"picture without its slot", Bytes().Header(900, 2, 3, 0).Word(kMovieStreamPicture).Word(0).b, true, "B"},
      {"a slot past the last", Bytes().Header(900, 2, 3, 0).Picture(0, 0).Picture(1, kMovieSlots).Word(3).b, true,
       "P0B"},
      {"a slot far past the last", Bytes().Header(900, 2, 3, 0).Picture(0, 0xFFFFFFFF).b, true, "B"},
      {"sound cut short", Bytes().Header(900, 2, 3, 1).Sound({1, 2, 3}).Cut(1).b, true, "B"},
      {"sound without samples", Bytes().Header(900, 2, 3, 1).Sound({}).Word(3).b, true, "B"},
      {"sound block too long",
       Bytes().Header(900, 2, 3, 1).Word(kMovieStreamSound).Word(kMovieStreamMostSamples + 1).b, true, "B"},
      {"unknown part", Bytes().Header(900, 2, 3, 0).Word(9).Picture(0, 0).b, true, "B"},
      {"garbage after a picture", Bytes().Header(900, 2, 3, 0).Picture(0, 1).Word(0xDEADBEEF).Word(3).b, true,
       "P1B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StreamFile file(c.bytes);
    SocketPair returns;
    // The reader gets end 0 of the pair to hand slots back on; the slots are shared by all cases,
    // which only read them.
    MovieStreamReader reader(file.Fd(), &slots, returns.fd[0]);
    MovieStreamHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), c.header);
    // Without a header nothing else is read; the end stays the end.
    const std::string parts = ReadParts(reader);
    // After a refused header the first Next() must already report broken, whatever bytes follow.
    EXPECT_EQ(parts, c.header ? c.parts : "B");
    // One call more than ReadParts made: the last letter, E or B, has to come again.
    EXPECT_EQ("PSEB"[static_cast<int>(reader.Next())], parts.back());
  }
}

TEST(MovieStream, WrittenPartsCarryTheirTimesPixelsAndSamplesAndEachSlotIsHandedBackOnce) {
  // Everything is written before anything is read, on one thread. That works because the parts
  // come to a few dozen bytes, well within a pipe's buffer; a long sound here would block for
  // good.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  SocketPair returns;
  // The decoder's side: its own mapping of the slots, handed over as a decoder gets them.
  MoviePictureSlots slots = MoviePictureSlots::Create();
  ASSERT_TRUE(slots.Valid());
  // Map takes over the descriptor it is given, so it gets a duplicate and `slots` keeps its own.
  MoviePictureSlots decoderSlots = MoviePictureSlots::Map(dup(slots.Fd()));
  ASSERT_TRUE(decoderSlots.Valid());
  const std::vector<uint32_t> first = {1, 2, 3, 4, 5, 6}, second = {7, 8, 9, 10, 11, 12};
  const std::vector<int16_t> sound = {-32768, 0, 32767};
  // The first picture goes into slot 1 and the second into slot 0, so a reader that counted slots
  // instead of reading their numbers would show the wrong pixels.
  std::copy(first.begin(), first.end(), decoderSlots.Slot(1));
  std::copy(second.begin(), second.end(), decoderSlots.Slot(0));
  ASSERT_TRUE(WriteMovieHeader(fds[1], MovieStreamHeader{1234, 3, 2, true}));
  ASSERT_TRUE(WriteMoviePicture(fds[1], 0, 1));
  ASSERT_TRUE(WriteMovieSound(fds[1], sound.data(), 3));
  ASSERT_TRUE(WriteMoviePicture(fds[1], 67, 0));
  ASSERT_TRUE(WriteMovieEnd(fds[1]));
  close(fds[1]);

  MovieStreamReader reader(fds[0], &slots, returns.fd[0]);
  MovieStreamHeader header;
  ASSERT_TRUE(reader.ReadHeader(&header));
  EXPECT_EQ(header.lengthMs, 1234u);
  EXPECT_EQ(header.width, 3u);
  EXPECT_EQ(header.height, 2u);
  EXPECT_TRUE(header.sound);
  ASSERT_EQ(reader.Next(), Item::kPicture);
  // Six pixels, from the header's 3 x 2, and not the whole slot.
  EXPECT_EQ(std::vector<uint32_t>(reader.Picture(), reader.Picture() + reader.PicturePixels()), first);
  EXPECT_EQ(reader.PictureMs(), 0u);
  EXPECT_EQ(returns.Waiting(), "");  // still being shown
  ASSERT_EQ(reader.Next(), Item::kSound);
  EXPECT_EQ(reader.Sound(), sound);
  // Slot 1 comes back as a single byte holding its number, and only once Next() has moved on from
  // its picture.
  EXPECT_EQ(returns.Waiting(), std::string(1, '\1'));
  ASSERT_EQ(reader.Next(), Item::kPicture);
  EXPECT_EQ(std::vector<uint32_t>(reader.Picture(), reader.Picture() + reader.PicturePixels()), second);
  EXPECT_EQ(reader.PictureMs(), 67u);
  EXPECT_EQ(reader.Next(), Item::kEnd);
  EXPECT_EQ(reader.Next(), Item::kEnd);
  // Exactly one byte although Next() was called twice at the end. The count form is needed because
  // a literal "\0" would make an empty string.
  EXPECT_EQ(returns.Waiting(), std::string(1, '\0'));
  close(fds[0]);
}

TEST(MovieSlots, OnlySealedMemoryOfTheSlotsSizeIsMapped) {
  MoviePictureSlots made = MoviePictureSlots::Create();
  ASSERT_TRUE(made.Valid());
  // Neither end can make the memory shrink under the other's mapping.
  EXPECT_NE(ftruncate(made.Fd(), 4096), 0);
  const struct Case {
    const char* what;
    int fd;
    bool maps;
  } cases[] = {
      {"the slots made", dup(made.Fd()), true},
      {"sealed against shrinking only", MemoryFile(kSlotsBytes, F_SEAL_SHRINK), true},
      {"not sealed: it could shrink", MemoryFile(kSlotsBytes, 0), false},
      {"sealed against growing only", MemoryFile(kSlotsBytes, F_SEAL_GROW), false},
      {"a slot short", MemoryFile(kSlotsBytes - kMovieSlotPixels * 4, F_SEAL_SHRINK), false},
      {"a byte over", MemoryFile(kSlotsBytes + 1, F_SEAL_SHRINK), false},
      {"empty", MemoryFile(0, F_SEAL_SHRINK), false},
      {"no descriptor", -1, false},
      {"a pipe", [] {
         // An open descriptor that is no memory file; the write end is not needed and is closed
         // here.
         int p[2];
         EXPECT_EQ(pipe(p), 0);
         close(p[1]);
         return p[0];
       }(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoviePictureSlots mapped = MoviePictureSlots::Map(c.fd);
    ASSERT_EQ(mapped.Valid(), c.maps);
    if (!c.maps) {
      // Taken and closed, mapped or not.
      if (c.fd >= 0) {
        // F_GETFD fails on a number that is not open, and the test opens nothing in between, so -1
        // shows that Map closed it.
        EXPECT_EQ(fcntl(c.fd, F_GETFD), -1);
      }
      continue;
    }
    // The very last pixel of the last slot, which a mapping made too short would not reach.
    mapped.Slot(kMovieSlots - 1)[kMovieSlotPixels - 1] = 0x12345678;
    EXPECT_EQ(mapped.Slot(kMovieSlots - 1)[kMovieSlotPixels - 1], 0x12345678u);
  }
  // Both ends see the same pixels.
  MoviePictureSlots other = MoviePictureSlots::Map(dup(made.Fd()));
  ASSERT_TRUE(other.Valid());
  // Written through one mapping and read through the other, which works only if both are shared
  // and not private copies.
  other.Slot(1)[7] = 77;
  EXPECT_EQ(made.Slot(1)[7], 77u);
}

TEST(MovieSlots, ThePathAndTheSlotsTravelTogether) {
  MoviePictureSlots made = MoviePictureSlots::Create();
  ASSERT_TRUE(made.Valid());
  {
    SocketPair pair;
    ASSERT_TRUE(SendMovieRequest(pair.fd[0], "/some folder/quarro4.avi", made.Fd()));
    std::string path;
    int fd = -1;
    ASSERT_TRUE(ReceiveMovieRequest(pair.fd[1], &path, &fd));
    EXPECT_EQ(path, "/some folder/quarro4.avi");
    // The received descriptor now belongs to Map, so the test does not close it.
    MoviePictureSlots received = MoviePictureSlots::Map(fd);
    ASSERT_TRUE(received.Valid());
    received.Slot(0)[3] = 33;
    EXPECT_EQ(made.Slot(0)[3], 33u);
  }
  {
    SocketPair pair;
    // The path travels as one line, so a line break within it would end it early.
    EXPECT_FALSE(SendMovieRequest(pair.fd[0], "two\nlines", made.Fd()));
    EXPECT_FALSE(SendMovieRequest(pair.fd[0], "no memory", -1));
  }
  // A line without the memory, or no line at all, is refused.
  for (const std::string& bytes : {std::string("/data/quarro4.avi\n"), std::string("/data/quar"), std::string()}) {
    SCOPED_TRACE(bytes);
    SocketPair pair;
    if (!bytes.empty()) {
      ASSERT_EQ(send(pair.fd[0], bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }
    // Ends the sending side, so that the receiver meets the end after "/data/quar" instead of
    // waiting for the rest of the line.
    shutdown(pair.fd[0], SHUT_WR);
    std::string path;
    // A value that is neither a result nor the failure mark, so that -1 below proves the call has
    // set it.
    int fd = 99;
    EXPECT_FALSE(ReceiveMovieRequest(pair.fd[1], &path, &fd));
    EXPECT_EQ(fd, -1);
  }
}

TEST(MovieSlots, TheDecoderTakesFreeSlotsAndStopsAtANumberThereIsNot) {
  const struct Case {
    const char* what;
    std::string returned;  // what the program hands back, then its end closes
    // The first two takes use the slots free at the start; each one after that needs a byte handed
    // back. With 0, 1, 0 returned, five takes give 0, 1, 0, 1, 0.
    int takes;
    std::vector<int> slots;
  } cases[] = {
      {"all free at first, then the end", "", kMovieSlots + 1, {0, 1, -1}},
      {"handed back in turn", std::string("\0\1\0", 3), kMovieSlots + 3, {0, 1, 0, 1, 0}},
      {"a slot there is not", std::string(1, static_cast<char>(kMovieSlots)), kMovieSlots + 1, {0, 1, -1}},
      {"a number far past the last", std::string(1, '\xFF'), kMovieSlots + 1, {0, 1, -1}},
  };
  static_assert(kMovieSlots == 2, "the cases name two slots");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SocketPair pair;
    if (!c.returned.empty()) {
      ASSERT_EQ(send(pair.fd[0], c.returned.data(), c.returned.size(), 0), static_cast<ssize_t>(c.returned.size()));
    }
    // With no slot free and nothing more to come, Take() then returns -1 instead of waiting for
    // ever.
    shutdown(pair.fd[0], SHUT_WR);
    MovieSlotPool pool(pair.fd[1]);
    std::vector<int> taken;
    for (int i = 0; i < c.takes; ++i) taken.push_back(pool.Take());
    EXPECT_EQ(taken, c.slots);
  }
}

TEST(MovieStream, AWriteToAReaderThatWentAwayFails) {
  // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process. Ignored,
  // it leaves the write to fail with an error that can be returned. The setting outlasts this
  // test.
  signal(SIGPIPE, SIG_IGN);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  EXPECT_FALSE(WriteMovieEnd(fds[1]));
  close(fds[1]);
}

}  // namespace
}  // namespace host
