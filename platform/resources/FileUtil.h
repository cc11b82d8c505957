#pragma once
// Small file helpers of the resource code: whole-file reads and safe writes, and
// finding a file whatever the letter case of its name.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/RegularFile.h"

/// Length of an open file (its position is kept), or -1.
int64_t FileLength(std::FILE* file);
/// Reads a whole file; false when it does not open or cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out);
/// Writes a file through a temporary file beside it and a rename, so that a
/// failed write never leaves a half-written file. False on any failure.
bool WriteWholeFile(const std::string& path, const void* data, size_t size);
/// The path of `folder` + `relative` on disk, each component of `relative` ('/'
/// separated) matched with its letter case ignored when the exact name is
/// missing; "" when there is no such file or folder. `folder` is taken as given
/// and ends in '/' or is empty (the current folder).
std::string FindPathNoCase(const std::string& folder, const std::string& relative);
