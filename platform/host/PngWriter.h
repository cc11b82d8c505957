#pragma once
// Writes screen pictures as PNG files.

#include <cstdint>
#include <string>

namespace host {

/// Writes `width` x `height` pixels of four bytes {blue, green, red, spare}, top row
/// first, `pitch` bytes apart, as an opaque RGB PNG. False on any failure; a
/// failed write leaves no file behind.
bool WritePngBgrx(const std::string& path, const uint8_t* pixels, int width, int height, int pitch);

}  // namespace host
