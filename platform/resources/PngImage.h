#pragma once
// PNG pictures for the authoring tools: read as RGBA, written with alpha.

#include <string>

#include "platform/resources/TexWriter.h"

/// Reads any PNG as 8-bit RGBA (palettes, greys and 16-bit channels converted).
bool ReadPngRgba(const std::string& path, RgbaImage* image, std::string* error);
/// Writes an RGBA PNG through a temporary file; false on any failure.
bool WritePngRgba(const std::string& path, const RgbaImage& image);
