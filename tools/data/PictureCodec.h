#pragma once
// Drawn pictures to TEX payloads and back: one palette for every cel of a
// picture (exact when the picture has fewer than 256 colours, learned by the
// palette builder otherwise), the cels encoded by TexWriter with their hot-spot
// offsets; and the decoding of a TEX cel into an RGBA image for previews and
// checks.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/TexWriter.h"

struct ArtPicture;

/// Encodes a picture. False with `error` set for a picture without cels, a cel
/// of no size or one too large for the format.
bool EncodePicture(const ArtPicture& picture, std::vector<uint8_t>* out, std::string* error);

/// Loops and cel sizes of a TEX payload.
struct TexLayout {
  struct Cel {
    int32_t width = 0;
    int32_t height = 0;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
  };
  std::vector<std::vector<Cel>> loops;
};
/// Reads the layout of a payload; false when it does not parse.
bool ReadTexLayout(const std::vector<uint8_t>& payload, TexLayout* out);

/// The pixels of one cel as the game would draw them over transparent black
/// (blend kinds are shown as opaque colour). False when the payload does not
/// parse or the cel does not exist.
bool DecodeTexCel(const std::vector<uint8_t>& payload, int32_t loop, int32_t cel, RgbaImage* out);

/// Every cel of a payload side by side, loops one under the other, on a
/// checkerboard that shows transparency: a contact sheet for previews.
bool RenderTexSheet(const std::vector<uint8_t>& payload, RgbaImage* out);
