/*
 * Encodes a picture wholly in memory with libpng's simplified API and only then passes the bytes
 * to WriteFileAtomically, so a failed encoding never reaches the path. The BGRX entry point
 * repacks its rows into tight RGBA and goes through the RGBA one.
 */
#include "platform/host/PngWriter.h"

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/system/AtomicFile.h"

namespace host {

bool WritePngRgba(const std::string& path, const uint8_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // This first pass only measures the encoded size for the buffer; row stride 0 tells libpng the
  // rows are packed, width * 4 bytes apart.
  bool ok = png_image_write_get_memory_size(png, size, 0, pixels, 0, nullptr);
  std::vector<uint8_t> encoded(ok ? size : 0);
  ok = ok && png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels, 0, nullptr);
  png_image_free(&png);
  return ok && WriteFileAtomically(path, encoded.data(), size);
}

bool WritePngBgrx(const std::string& path, const uint8_t* pixels, int width, int height, int pitch) {
  if (!pixels || width <= 0 || height <= 0) return false;
  // The spare byte means nothing: every pixel is opaque.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // The offset is signed, so a negative pitch walks upwards through memory from the top row.
    const uint8_t* src = pixels + static_cast<ptrdiff_t>(y) * pitch;
    uint8_t* dst = &rgba[static_cast<size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      // Swaps blue and red: {10, 20, 30, 0} becomes {30, 20, 10, 255}.
      dst[x * 4 + 0] = src[x * 4 + 2];
      dst[x * 4 + 1] = src[x * 4 + 1];
      dst[x * 4 + 2] = src[x * 4 + 0];
      dst[x * 4 + 3] = 255;
    }
  }
  return WritePngRgba(path, rgba.data(), width, height);
}

}  // namespace host
