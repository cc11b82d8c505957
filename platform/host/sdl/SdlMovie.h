#pragma once
// The SDL back end's movie device: a movie file decoded with FFmpeg's libraries,
// its pictures scaled to fit the 640x480 picture and centred in it (the window
// then scales the picture as always), its sound queued on an audio device of
// its own. The host drives it once a frame while it plays.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/MovieDevice.h"

namespace host {

class SdlHost;
struct MovieLibraries;

class SdlMovie : public MoviePlayer {
 public:
  /// Plays with `libraries` (loaded), which it holds until it is deleted.
  SdlMovie(SdlHost* host, std::shared_ptr<const MovieLibraries> libraries);
  ~SdlMovie() override;
  /// Opens and checks the file; false when it has no picture stream that decodes.
  bool Open(const std::string& path);

  void Play() override;
  Mode GetMode() override;
  uint32_t Length() override;
  uint32_t Position() override;
  void Centre() override;

  /// Shows every picture that is due by now; called by the host once a frame.
  void Service();

 private:
  struct Decoder;
  /// Reads on until the next picture is decoded (queuing sound met on the
  /// way); false at the end of the file.
  bool DecodeNextPicture();
  void ShowPicture();

  SdlHost* host_;
  /// Declared before the decoder, so that it goes after it.
  std::shared_ptr<const MovieLibraries> libraries_;
  std::unique_ptr<Decoder> d_;
  bool playing_ = false;
  bool ended_ = false;
  bool shownOnce_ = false;
  uint64_t startMs_ = 0;
  uint32_t lengthMs_ = 0;
  uint32_t shownMs_ = 0;
};

}  // namespace host
