#pragma once
// A music track as the sound output streams it: the "WAVE" resource of the
// song's number, read from disk (a loose file or an archive's shared file) and
// never loaded into memory. Its samples are the payload less the 44-byte WAVE
// header in front and the last 2 bytes; they are taken to be 8-bit mono at
// 22050 samples a second whatever the header says.

#include <cstdint>

#include "platform/resources/ResourceManager.h"
#include "platform/sound/Songs.h"

class SongResource : public Resource {
 public:
  static constexpr uint32_t kHeaderBytes = 44;
  /// Bytes of the payload that are not samples: the header and 2 at the end.
  static constexpr uint32_t kTrimmedBytes = kHeaderBytes + kSongSpareSamples * kSongBytesPerSample;
  static_assert(kTrimmedBytes == 46);

  /// Opens song `id` of `manager` (null: the application's default manager).
  /// A song found nowhere has no stream.
  SongResource(int32_t id, ResourceManager* manager);
  ~SongResource() override;
};
