// The stream a movie decoder writes, read back as the program reads it: whole,
// broken off, with sizes beyond the picture or with parts it does not know.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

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
  explicit StreamFile(const std::vector<uint8_t>& bytes) : fd_(memfd_create("movie-stream", 0)) {
    if (!bytes.empty()) {
      EXPECT_EQ(write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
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
  Bytes& Word(uint32_t w) { return Raw(&w, sizeof w); }
  Bytes& Raw(const void* p, size_t n) {
    b.insert(b.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    return *this;
  }
  Bytes& Header(uint32_t ms, uint32_t w, uint32_t h, uint32_t sound) {
    return Word(kMovieStreamMagic).Word(ms).Word(w).Word(h).Word(sound);
  }
  Bytes& Picture(uint32_t ms, uint32_t pixels, uint32_t value) {
    Word(kMovieStreamPicture).Word(ms);
    for (uint32_t i = 0; i < pixels; ++i) Word(value + i);
    return *this;
  }
  Bytes& Sound(std::vector<int16_t> s) {
    return Word(kMovieStreamSound).Word(static_cast<uint32_t>(s.size())).Raw(s.data(), s.size() * 2);
  }
  Bytes& Cut(size_t n) {
    b.resize(b.size() - n);
    return *this;
  }
};

/// The parts read after the header, as letters: P picture, S sound, E end, B broken.
std::string ReadParts(MovieStreamReader& reader) {
  std::string parts;
  for (int guard = 0; guard < 32; ++guard) {
    const Item item = reader.Next();
    parts += "PSEB"[static_cast<int>(item)];
    if (item == Item::kEnd || item == Item::kBroken) break;
  }
  return parts;
}

TEST(MovieStream, ReadsAsWrittenAndEndsAsBrokenWhereTheStreamIsShortWrongOrTooLarge) {
  const struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool header;
    std::string parts;
  } cases[] = {
      {"whole", Bytes().Header(900, 2, 3, 1).Picture(0, 6, 10).Sound({1, -2, 3}).Picture(40, 6, 20).Word(3).b, true,
       "PSPE"},
      {"empty", {}, false, ""},
      {"header cut short", Bytes().Header(900, 2, 3, 0).Cut(1).b, false, ""},
      {"wrong magic", Bytes().Word(0x12345678).Word(900).Word(2).Word(3).Word(0).b, false, ""},
      {"no width", Bytes().Header(900, 0, 3, 0).b, false, ""},
      {"wider than the picture", Bytes().Header(900, 641, 480, 0).b, false, ""},
      {"taller than the picture", Bytes().Header(900, 640, 481, 0).b, false, ""},
      {"huge size", Bytes().Header(900, 0xFFFFFFFF, 0xFFFFFFFF, 0).b, false, ""},
      {"sound flag not 0 or 1", Bytes().Header(900, 2, 3, 7).b, false, ""},
      {"the largest picture", Bytes().Header(900, 640, 480, 0).Picture(0, 640 * 480, 1).Word(3).b, true, "PE"},
      {"no end mark", Bytes().Header(900, 2, 3, 0).Picture(0, 6, 10).b, true, "PB"},
      {"picture cut short", Bytes().Header(900, 2, 3, 0).Picture(0, 6, 10).Cut(2).b, true, "B"},
      {"picture without its time", Bytes().Header(900, 2, 3, 0).Word(kMovieStreamPicture).b, true, "B"},
      {"sound cut short", Bytes().Header(900, 2, 3, 1).Sound({1, 2, 3}).Cut(1).b, true, "B"},
      {"sound without samples", Bytes().Header(900, 2, 3, 1).Sound({}).Word(3).b, true, "B"},
      {"sound block too long",
       Bytes().Header(900, 2, 3, 1).Word(kMovieStreamSound).Word(kMovieStreamMostSamples + 1).b, true, "B"},
      {"unknown part", Bytes().Header(900, 2, 3, 0).Word(9).Picture(0, 6, 10).b, true, "B"},
      {"garbage after a picture", Bytes().Header(900, 2, 3, 0).Picture(0, 6, 10).Word(0xDEADBEEF).Word(3).b, true,
       "PB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StreamFile file(c.bytes);
    MovieStreamReader reader(file.Fd());
    MovieStreamHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), c.header);
    // Without a header nothing else is read; the end stays the end.
    const std::string parts = ReadParts(reader);
    EXPECT_EQ(parts, c.header ? c.parts : "B");
    EXPECT_EQ("PSEB"[static_cast<int>(reader.Next())], parts.back());
  }
}

TEST(MovieStream, WrittenPartsCarryTheirTimesPixelsAndSamples) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::vector<uint32_t> first = {1, 2, 3, 4, 5, 6}, second = {7, 8, 9, 10, 11, 12};
  const std::vector<int16_t> sound = {-32768, 0, 32767};
  ASSERT_TRUE(WriteMovieHeader(fds[1], MovieStreamHeader{1234, 3, 2, true}));
  ASSERT_TRUE(WriteMoviePicture(fds[1], 0, first.data(), 6));
  ASSERT_TRUE(WriteMovieSound(fds[1], sound.data(), 3));
  ASSERT_TRUE(WriteMoviePicture(fds[1], 67, second.data(), 6));
  ASSERT_TRUE(WriteMovieEnd(fds[1]));
  close(fds[1]);

  MovieStreamReader reader(fds[0]);
  MovieStreamHeader header;
  ASSERT_TRUE(reader.ReadHeader(&header));
  EXPECT_EQ(header.lengthMs, 1234u);
  EXPECT_EQ(header.width, 3u);
  EXPECT_EQ(header.height, 2u);
  EXPECT_TRUE(header.sound);
  ASSERT_EQ(reader.Next(), Item::kPicture);
  EXPECT_EQ(reader.Picture(), first);
  EXPECT_EQ(reader.PictureMs(), 0u);
  ASSERT_EQ(reader.Next(), Item::kSound);
  EXPECT_EQ(reader.Sound(), sound);
  ASSERT_EQ(reader.Next(), Item::kPicture);
  EXPECT_EQ(reader.Picture(), second);
  EXPECT_EQ(reader.PictureMs(), 67u);
  EXPECT_EQ(reader.Next(), Item::kEnd);
  close(fds[0]);
}

TEST(MovieStream, AWriteToAReaderThatWentAwayFails) {
  signal(SIGPIPE, SIG_IGN);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  EXPECT_FALSE(WriteMovieEnd(fds[1]));
  close(fds[1]);
}

}  // namespace
}  // namespace host
