#pragma once
// The stream a movie decoder process writes to the program over a pipe: a
// header (the movie's length, the size of its pictures, whether it has sound),
// then its pictures and sound blocks in the order they were decoded, then an end
// mark. Numbers are 32-bit, in the machine's own order (both ends are the same
// program).
//
//   header   magic, length ms, width, height, sound (0 or 1)
//   picture  kind 1, ms, slot: the picture's width * height BGRA pixels lie in
//            that slot of the shared pictures
//   sound    kind 2, sample count, that many 16-bit mono samples at 22050 Hz
//   end      kind 3
//
// The pictures do not cross the pipe: both processes map a few picture slots
// (memory the program makes and hands the decoder with the movie's path). The
// decoder writes a picture into a free slot and names the slot in the stream;
// the program, once it has taken the picture out, hands the slot back, one
// byte with its number, over the socket it sent the path on. Waiting for a
// free slot paces the decoder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct MovieStreamHeader {
  uint32_t lengthMs = 0;
  uint32_t width = 0, height = 0;
  bool sound = false;
};

constexpr uint32_t kMovieStreamMagic = 0x324D5654;  // "TVM2"
constexpr uint32_t kMovieStreamPicture = 1, kMovieStreamSound = 2, kMovieStreamEnd = 3;
/// The most samples one sound block may carry (about 47 s).
constexpr uint32_t kMovieStreamMostSamples = 1u << 20;
/// The picture slots, and the pixels of each (the largest picture, 640x480).
/// Two: the program holds one while its picture waits to be shown, and the
/// decoder fills the other meanwhile.
constexpr uint32_t kMovieSlots = 2;
constexpr size_t kMovieSlotPixels = 640 * 480;

/// The shared picture slots, mapped. Made by the program; the decoder maps
/// what it was handed, and refuses memory of another size or memory that could
/// still shrink under it (a shrunk mapping faults when touched).
class MoviePictureSlots {
 public:
  MoviePictureSlots() = default;
  /// New slots, sealed at their size; Valid() false when they cannot be made.
  static MoviePictureSlots Create();
  /// Maps the slots of `fd`, which it takes (closed when refused too).
  static MoviePictureSlots Map(int fd);
  ~MoviePictureSlots();
  MoviePictureSlots(MoviePictureSlots&& other) noexcept;
  MoviePictureSlots& operator=(MoviePictureSlots&& other) noexcept;
  MoviePictureSlots(const MoviePictureSlots&) = delete;
  MoviePictureSlots& operator=(const MoviePictureSlots&) = delete;

  bool Valid() const { return pixels_ != nullptr; }
  int Fd() const { return fd_; }
  /// Slot `n`'s pixels (n < kMovieSlots).
  uint32_t* Slot(uint32_t n) const { return pixels_ + n * kMovieSlotPixels; }

 private:
  void Release();

  int fd_ = -1;
  uint32_t* pixels_ = nullptr;
};

/// Sends the decoder its work over `socket`: the movie's path, one line, with
/// the slots' memory `slotsFd`. False when the decoder is gone.
bool SendMovieRequest(int socket, const std::string& path, int slotsFd);
/// The decoder's side: reads the path and the slots' memory (a new descriptor,
/// in `slotsFd`); false when the line breaks off or carries no memory.
bool ReceiveMovieRequest(int socket, std::string* path, int* slotsFd);

/// The decoder's side of the slots: which are free, and taking one.
class MovieSlotPool {
 public:
  /// The slots come back over `returns`; all are free at first.
  explicit MovieSlotPool(int returns);
  /// A free slot's number, waiting for the program to hand one back; -1 when
  /// the program went away or handed back a slot that was not its.
  int Take();

 private:
  int returns_;
  bool free_[kMovieSlots];
};

/// Writes the stream's parts to `fd`; each returns false when the write fails
/// (the reader went away).
bool WriteMovieHeader(int fd, const MovieStreamHeader& header);
bool WriteMoviePicture(int fd, uint32_t ms, uint32_t slot);
bool WriteMovieSound(int fd, const int16_t* samples, uint32_t count);
bool WriteMovieEnd(int fd);

/// Reads a stream from `fd` (which it does not own), its pictures from
/// `slots`, handing each slot back over `returns` when the next part is read.
/// A stream that breaks off, carries a part it does not know, a size beyond
/// the 640x480 picture or the longest sound block, or a slot there is not, ends
/// as broken, before any buffer is sized or any slot read by it.
class MovieStreamReader {
 public:
  enum class Item { kPicture, kSound, kEnd, kBroken };

  MovieStreamReader(int fd, const MoviePictureSlots* slots, int returns)
      : fd_(fd), slots_(slots), returns_(returns) {}
  /// False when the stream does not start with a valid header (a missing,
  /// unreadable or undecodable movie gives none).
  bool ReadHeader(MovieStreamHeader* header);
  /// The next part; after kEnd or kBroken always the same. The picture read
  /// before is handed back first.
  Item Next();

  /// The last picture read (width * height pixels, in its slot until the next
  /// Next()) and its time.
  const uint32_t* Picture() const { return slots_->Slot(slot_); }
  size_t PicturePixels() const { return pixels_; }
  uint32_t PictureMs() const { return pictureMs_; }
  /// The last sound block read.
  const std::vector<int16_t>& Sound() const { return sound_; }

 private:
  bool ReadAll(void* to, size_t bytes);
  bool ReadWord(uint32_t* word) { return ReadAll(word, sizeof *word); }
  void HandBack();

  int fd_;
  const MoviePictureSlots* slots_;
  int returns_;
  bool headerRead_ = false;
  bool done_ = false;
  Item last_ = Item::kBroken;
  size_t pixels_ = 0;
  uint32_t slot_ = 0;
  bool holding_ = false;
  uint32_t pictureMs_ = 0;
  std::vector<int16_t> sound_;
};

}  // namespace host
