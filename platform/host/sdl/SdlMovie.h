#pragma once
// The SDL back end's movie device. A movie in our own format (the intro, made
// at build time: platform/host/DeltaMovie.h) is read here, in the program, and
// each picture's changed rectangles are all that is copied to the screen and
// scaled to the window. Any other movie file is decoded with FFmpeg's libraries
// in a process of its own (the program itself, started with
// kMovieDecoderOption), so that the program never maps those libraries and what
// they pull in. The decoder scales the pictures to fit the 640x480 picture
// (centred in it here; the window then scales the picture as always) and
// resamples the sound, which is queued on an audio device of its own. The host
// drives the device once a frame while it plays.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/DeltaMovie.h"
#include "platform/host/MovieDevice.h"
#include "platform/host/sdl/MovieStream.h"

namespace host {

class SdlHost;

/// The argument that makes the program a movie decoder: it reads a movie's
/// path (one line) and the picture slots' memory on its standard input, a
/// socket, writes the movie's stream to its standard output, and takes the
/// slots handed back on its standard input.
inline constexpr const char* kMovieDecoderOption = "--decode-movie";

/// The decoder's whole work: loads the libraries, reads the path and the slots
/// from `in`, writes the stream to `out`. Returns the process's exit status (0 when the
/// whole movie was written).
int RunMovieDecoder(int in, int out);

/// The program started as a decoder: /proc/self/exe unless set (tests set the
/// real program).
void SetMovieDecoderProgram(const std::string& program);

/// A decoder process, the pipes to it and the picture slots it fills.
class MovieDecoderProcess {
 public:
  /// Starts the decoder; Running() tells whether it started.
  MovieDecoderProcess();
  /// Tells the decoder to stop (its pipes close) and reaps it.
  ~MovieDecoderProcess();
  MovieDecoderProcess(const MovieDecoderProcess&) = delete;
  MovieDecoderProcess& operator=(const MovieDecoderProcess&) = delete;

  bool Running() const { return pid_ > 0; }
  /// Hands the decoder the movie to decode; false when it is gone.
  bool Decode(const std::string& path);
  /// The stream's end.
  int StreamFd() const { return stream_; }
  /// The socket the path went over; the slots go back over it.
  int RequestFd() const { return path_; }
  const MoviePictureSlots& Slots() const { return slots_; }

 private:
  pid_t pid_ = -1;
  int path_ = -1, stream_ = -1;
  MoviePictureSlots slots_;
};

/// Starts a decoder early for the movie `path`, so that the libraries are
/// loaded by the time it opens; the next movie takes it. A movie of our own
/// format needs none.
void PrepareMovieDecoder(const std::string& path);
/// Stops a decoder no movie took.
void DropPreparedMovieDecoder();

class SdlMovie : public MoviePlayer {
 public:
  explicit SdlMovie(SdlHost* host);
  ~SdlMovie() override;
  /// Opens a movie of ours or starts decoding another; false when it has no
  /// picture stream that decodes, or is one of ours damaged.
  bool Open(const std::string& path);

  void Play() override;
  Mode GetMode() override;
  uint32_t Length() override;
  uint32_t Position() override;
  void Centre() override;

  /// Shows every picture that is due by now; called by the host once a frame.
  void Service();

  /// The game drew `rect` of its screen while the movie plays (a repaint when
  /// the window was exposed or activated): the movie's picture goes over it
  /// again, or the game's screen would show until the part changes.
  void Cover(const HostRect& rect);

  /// Pictures presented so far.
  uint32_t PicturesShown() const { return picturesShown_; }
  /// Milliseconds until the next picture is due (0 when it is due now), or -1
  /// when none is waiting: the movie is not playing, or has shown its last.
  int32_t MsUntilNextPicture();

 private:
  /// Reads on until the next picture (queuing sound met on the way); false at
  /// the end of the movie, or when the stream broke (then broken_ is set).
  bool DecodeNextPicture();
  void ShowPicture();
  /// The next part from whichever reader the movie has.
  MovieStreamReader::Item NextPart();
  const std::vector<int16_t>& PartSound() const;
  uint32_t PictureMs() const;
  bool HasReader() const { return reader_ || delta_; }
  /// Our movie's picture, the whole screen.
  FrameView DeltaPicture() const;
  void DropReaders();

  SdlHost* host_;
  std::unique_ptr<MovieDecoderProcess> decoder_;
  std::unique_ptr<MovieStreamReader> reader_;
  std::unique_ptr<DeltaMovieReader> delta_;
  MovieStreamHeader header_;
  uint32_t device_ = 0;
  bool havePicture_ = false;
  bool broken_ = false;
  int boxX_ = 0, boxY_ = 0;
  bool playing_ = false;
  bool ended_ = false;
  bool shownOnce_ = false;
  uint32_t picturesShown_ = 0;
  uint64_t startMs_ = 0;
  uint32_t shownMs_ = 0;
};

}  // namespace host
