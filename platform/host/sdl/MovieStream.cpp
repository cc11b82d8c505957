#include "platform/host/sdl/MovieStream.h"

#include <unistd.h>

#include <cerrno>

#include "platform/host/sdl/SdlHost.h"

namespace host {

namespace {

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

bool WriteWords(int fd, std::initializer_list<uint32_t> words) {
  for (uint32_t w : words) {
    if (!WriteAll(fd, &w, sizeof w)) return false;
  }
  return true;
}

}  // namespace

bool WriteMovieHeader(int fd, const MovieStreamHeader& header) {
  return WriteWords(fd, {kMovieStreamMagic, header.lengthMs, header.width, header.height, header.sound ? 1u : 0u});
}

bool WriteMoviePicture(int fd, uint32_t ms, const uint32_t* pixels, uint32_t count) {
  return WriteWords(fd, {kMovieStreamPicture, ms}) && WriteAll(fd, pixels, count * sizeof *pixels);
}

bool WriteMovieSound(int fd, const int16_t* samples, uint32_t count) {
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
  headerRead_ = true;
  uint32_t words[5];
  if (!ReadAll(words, sizeof words) || words[0] != kMovieStreamMagic) return false;
  const uint32_t width = words[2], height = words[3];
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(SdlHost::kPictureWidth) ||
      height > static_cast<uint32_t>(SdlHost::kPictureHeight) || words[4] > 1) {
    return false;
  }
  header->lengthMs = words[1];
  header->width = width;
  header->height = height;
  header->sound = words[4] == 1;
  picture_.assign(static_cast<size_t>(width) * height, 0);
  done_ = false;
  return true;
}

MovieStreamReader::Item MovieStreamReader::Next() {
  if (done_ || picture_.empty()) {
    done_ = true;
    return last_;
  }
  uint32_t kind = 0, word = 0;
  Item item = Item::kBroken;
  if (!ReadWord(&kind)) {
    item = Item::kBroken;
  } else if (kind == kMovieStreamEnd) {
    item = Item::kEnd;
  } else if (kind == kMovieStreamPicture) {
    if (ReadWord(&word) && ReadAll(picture_.data(), picture_.size() * sizeof picture_[0])) {
      pictureMs_ = word;
      return Item::kPicture;
    }
  } else if (kind == kMovieStreamSound) {
    if (ReadWord(&word) && word > 0 && word <= kMovieStreamMostSamples) {
      sound_.resize(word);
      if (ReadAll(sound_.data(), sound_.size() * sizeof sound_[0])) return Item::kSound;
    }
  }
  done_ = true;
  last_ = item;
  return item;
}

}  // namespace host
