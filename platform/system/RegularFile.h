#pragma once
// The one checked open of the files the program reads: only an existing
// regular file opens. A folder, a named pipe or a device of that name would
// block the reader for ever or read as nonsense, so it is refused, and the
// caller treats it as a missing or damaged file.

#include <cstdio>

/// Opens an existing regular file for reading ("rb") or updating ("r+b"); null
/// for anything else of that name (errno EINVAL), or when it cannot be opened.
/// The open never blocks.
std::FILE* OpenRegularFile(const char* path, const char* mode);

/// What stands at a path, for a reader that must not replace what it could
/// not read.
enum class PathKind { kMissing, kRegular, kOther };
PathKind KindOfPath(const char* path);
