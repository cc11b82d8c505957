#include "platform/resources/PngImage.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/host/PngWriter.h"

bool ReadPngRgba(const std::string& path, RgbaImage* image, std::string* error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    *error = path + ": " + png.message;
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  if (png.width == 0 || png.height == 0 || png.width > 32767 || png.height > 32767) {
    png_image_free(&png);
    *error = path + ": picture too large or empty";
    return false;
  }
  *image = RgbaImage(static_cast<int32_t>(png.width), static_cast<int32_t>(png.height));
  if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
    *error = path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

bool WritePngRgba(const std::string& path, const RgbaImage& image) {
  if (image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) return false;
  return host::WritePngRgba(path, image.pixels.data(), image.width, image.height);
}
