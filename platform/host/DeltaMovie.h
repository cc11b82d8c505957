#pragma once
// The intro movie decoded ahead: a RIFF AVI file whose video stream is our own
// codec ("TVDL"), each picture stored as the rectangles that differ from the
// picture before it, uncompressed, and whose sound stream is 16-bit mono PCM at
// 22050 Hz. Playing it costs reading and copying what changed: no decoder, no
// library to load. The build makes it from the Motion JPEG movie (the pictures
// exactly as FFmpeg decodes them, tools/movie); any other movie file goes to
// the FFmpeg decoder (platform/host/sdl/SdlMovie.cpp).
//
//   RIFF 'AVI '
//     LIST 'hdrl'  avih, then one LIST 'strl' (strh, strf) per stream: the
//                  video's strf is a BITMAPINFOHEADER of a 640x480 picture,
//                  compression "TVDL", followed by our block: magic, version,
//                  the movie's length in ms; the sound's a WAVEFORMATEX
//     LIST 'movi'  "NNdc" picture chunks and "NNwb" sound chunks (NN the
//                  stream's number) in the order they are played
//     idx1         the index other readers want (ours walks 'movi')
//
// A picture chunk: its time in ms, the count of rectangles, each rectangle
// (left, top, right, bottom: 16-bit), then each rectangle's pixels row by row
// ({blue, green, red, spare}). The first picture is stored against a black
// picture (all zero). Numbers are little-endian, as RIFF's are.

#include <sys/types.h>
#include <sys/uio.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/Host.h"

namespace host {

/// The pictures of our movies are the whole screen picture.
constexpr int kDeltaMovieWidth = 640, kDeltaMovieHeight = 480;
constexpr uint32_t kDeltaMovieSoundRate = 22050;
/// The tiles a picture is compared in; no picture has more rectangles than tiles.
constexpr int kDeltaMovieTile = 16;
constexpr uint32_t kDeltaMovieMostRects =
    (kDeltaMovieWidth / kDeltaMovieTile) * (kDeltaMovieHeight / kDeltaMovieTile);
/// The most samples one sound chunk may carry (about 47 s).
constexpr uint32_t kDeltaMovieMostSamples = 1u << 20;

/// Writes a movie in our format: to PATH.part, renamed to PATH by Finish (a
/// writer that fails or is dropped before leaves nothing).
class DeltaMovieWriter {
 public:
  DeltaMovieWriter() = default;
  ~DeltaMovieWriter();
  DeltaMovieWriter(const DeltaMovieWriter&) = delete;
  DeltaMovieWriter& operator=(const DeltaMovieWriter&) = delete;

  bool Open(const std::string& path, bool sound);
  /// A 640x480 picture shown at `ms`: stored as the tiles that differ from the
  /// picture before.
  bool AddPicture(uint32_t ms, const uint32_t* pixels);
  bool AddSound(const int16_t* samples, uint32_t count);
  bool Finish(uint32_t lengthMs);

 private:
  bool WriteChunk(uint32_t id, const std::vector<uint8_t>& payload);
  std::vector<uint8_t> Headers(uint32_t lengthMs) const;

  std::string path_;
  int fd_ = -1;
  bool sound_ = false;
  bool ok_ = false;
  off_t at_ = 0;         // where the next chunk goes
  off_t moviStart_ = 0;  // the 'movi' fourcc's offset
  std::vector<uint32_t> previous_;
  uint32_t pictures_ = 0, samples_ = 0, largest_ = 0;
  uint32_t lastMs_ = 0;
  std::vector<uint8_t> index_;
};

/// Reads a movie in our format, one chunk at a time, and keeps the picture it
/// builds, reading each picture's changed rows straight into it when the
/// picture is shown (so that it always holds the picture on the screen). A file that
/// breaks off, or carries a picture or sound chunk of sizes or rectangles that
/// do not fit, ends as broken at that chunk, before anything is sized or read
/// by it: the picture stays as it was. (Only a file that shrinks while it is
/// read can leave a picture read in part; it ends as broken too, and the
/// player shows no broken picture.)
class DeltaMovieReader {
 public:
  enum class Opened { kOurs, kNotOurs, kDamaged };
  enum class Item { kPicture, kSound, kEnd, kBroken };

  DeltaMovieReader() = default;
  ~DeltaMovieReader();
  DeltaMovieReader(const DeltaMovieReader&) = delete;
  DeltaMovieReader& operator=(const DeltaMovieReader&) = delete;

  /// Reads the file's headers: kNotOurs for a file that is not a RIFF AVI of
  /// our codec (another movie, or no movie), kDamaged (with Error()) for one of
  /// ours whose headers do not hold.
  Opened Open(const std::string& path);
  /// Whether `path` is one of ours (damaged or not): no other decoder is needed.
  static bool IsOurs(const std::string& path);
  const std::string& Error() const { return error_; }

  uint32_t LengthMs() const { return lengthMs_; }
  bool HasSound() const { return audioStream_ >= 0; }

  /// The next chunk; after kEnd or kBroken always the same. A picture's
  /// rectangles and time are read and checked; its pixels come with Apply.
  Item Next();
  /// Reads the last picture's changed pixels into the picture; false (the movie
  /// broken) when the file breaks off under it.
  bool Apply();
  /// The picture as of the last picture applied (640x480, top row first), what
  /// changed in the last picture read and its time.
  const uint32_t* Picture() const { return picture_.data(); }
  const std::vector<HostRect>& Changed() const { return changed_; }
  uint32_t PictureMs() const { return pictureMs_; }
  /// The last sound chunk read.
  const std::vector<int16_t>& Sound() const { return sound_; }

 private:
  bool ReadAt(off_t at, void* to, size_t bytes) const;
  Opened ReadHeaderList(off_t at, off_t end);
  Opened ReadStreamList(off_t at, off_t end, int number);
  Opened Damaged(const char* why);
  Item Fail(const char* why);
  Item ReadPicture(off_t at, uint32_t size);
  bool ReadRows(off_t at, const std::vector<HostRect>& rects);
  bool ReadBatch(off_t* at, iovec* rows, int count) const;
  /// The rows read with one call.
  static constexpr int kRowBatch = 256;

  int fd_ = -1;
  std::string error_;
  off_t at_ = 0, moviEnd_ = 0;
  int videoStream_ = -1, audioStream_ = -1;
  bool ours_ = false;
  uint32_t lengthMs_ = 0;
  Item last_ = Item::kEnd;
  bool done_ = false;
  std::vector<uint8_t> chunk_, table_;
  std::vector<uint32_t> picture_;
  std::vector<HostRect> changed_;
  uint32_t pictureMs_ = 0;
  off_t pixelsAt_ = 0;  // where the last picture's pixels lie, while pending_
  bool pending_ = false;
  std::vector<int16_t> sound_;
};

}  // namespace host
