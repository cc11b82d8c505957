#include "platform/sound/Song.h"

SongResource::SongResource(int32_t id, ResourceManager* manager) : Resource(kResWave, id, manager, 0) {
  // A payload too short to hold any samples streams nothing.
  const uint32_t size = GetStreamSize();
  SetStreamWindow(GetStreamOffset() + kHeaderBytes, size > kTrimmedBytes ? size - kTrimmedBytes : 0);
}

SongResource::~SongResource() = default;
