#pragma once
// The stream a movie decoder process writes to the program over a pipe: a
// header (the movie's length, the size of its pictures, whether it has sound),
// then its pictures and sound blocks in the order they were decoded, then an end
// mark. Numbers are 32-bit, in the machine's own order (both ends are the same
// program). The pipe's blocking paces the decoder.
//
//   header   magic, length ms, width, height, sound (0 or 1)
//   picture  kind 1, ms, width * height BGRA pixels
//   sound    kind 2, sample count, that many 16-bit mono samples at 22050 Hz
//   end      kind 3

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

struct MovieStreamHeader {
  uint32_t lengthMs = 0;
  uint32_t width = 0, height = 0;
  bool sound = false;
};

constexpr uint32_t kMovieStreamMagic = 0x314D5654;  // "TVM1"
constexpr uint32_t kMovieStreamPicture = 1, kMovieStreamSound = 2, kMovieStreamEnd = 3;
/// The most samples one sound block may carry (about 47 s).
constexpr uint32_t kMovieStreamMostSamples = 1u << 20;

/// Writes the stream's parts to `fd`; each returns false when the write fails
/// (the reader went away).
bool WriteMovieHeader(int fd, const MovieStreamHeader& header);
bool WriteMoviePicture(int fd, uint32_t ms, const uint32_t* pixels, uint32_t count);
bool WriteMovieSound(int fd, const int16_t* samples, uint32_t count);
bool WriteMovieEnd(int fd);

/// Reads a stream from `fd` (which it does not own). A stream that breaks off,
/// carries a part it does not know, or a size beyond the 640x480 picture or
/// the longest sound block ends as broken, before any buffer is sized by it.
class MovieStreamReader {
 public:
  enum class Item { kPicture, kSound, kEnd, kBroken };

  explicit MovieStreamReader(int fd) : fd_(fd) {}
  /// False when the stream does not start with a valid header (a missing,
  /// unreadable or undecodable movie gives none).
  bool ReadHeader(MovieStreamHeader* header);
  /// The next part; after kEnd or kBroken always the same.
  Item Next();

  /// The last picture read (width * height pixels) and its time.
  const std::vector<uint32_t>& Picture() const { return picture_; }
  uint32_t PictureMs() const { return pictureMs_; }
  /// The last sound block read.
  const std::vector<int16_t>& Sound() const { return sound_; }

 private:
  bool ReadAll(void* to, size_t bytes);
  bool ReadWord(uint32_t* word) { return ReadAll(word, sizeof *word); }

  int fd_;
  bool headerRead_ = false;
  bool done_ = false;
  Item last_ = Item::kBroken;
  std::vector<uint32_t> picture_;
  uint32_t pictureMs_ = 0;
  std::vector<int16_t> sound_;
};

}  // namespace host
