#pragma once
// Writes pictures as PNG files: screenshots and the tools' renderings.

#include <cstdint>
#include <string>

namespace host {

/// Writes `width` x `height` pixels of four bytes {red, green, blue, alpha}, top
/// row first, as an RGBA PNG. False on any failure; a failed write leaves no
/// file behind (the picture goes to a temporary file that is then renamed).
bool WritePngRgba(const std::string& path, const uint8_t* pixels, int width, int height);

/// Writes pixels of four bytes {blue, green, red, spare}, top row first, `pitch`
/// bytes apart, as an opaque PNG.
bool WritePngBgrx(const std::string& path, const uint8_t* pixels, int width, int height, int pitch);

}  // namespace host
