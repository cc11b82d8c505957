#include "platform/resources/PngImage.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/host/PngWriter.h"
#include "platform/system/RegularFile.h"

bool ReadPngRgba(const std::string& path, RgbaImage* image, std::string* error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  // Through the checked open: a pipe or a folder of that name is no picture
  // and must not block the reader.
  std::FILE* file = OpenRegularFile(path.c_str(), "rb");
  if (!file) {
    *error = path + ": not a readable file";
    return false;
  }
  const bool begun = png_image_begin_read_from_stdio(&png, file) != 0;
  if (!begun) {
    *error = path + ": " + png.message;
    std::fclose(file);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  if (png.width == 0 || png.height == 0 || png.width > 32767 || png.height > 32767) {
    png_image_free(&png);
    std::fclose(file);
    *error = path + ": picture too large or empty";
    return false;
  }
  *image = RgbaImage(static_cast<int32_t>(png.width), static_cast<int32_t>(png.height));
  const bool read = png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr) != 0;
  if (!read) *error = path + ": " + png.message;
  png_image_free(&png);
  std::fclose(file);
  return read;
}

bool WritePngRgba(const std::string& path, const RgbaImage& image) {
  if (image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) return false;
  return host::WritePngRgba(path, image.pixels.data(), image.width, image.height);
}
