#pragma once
// Player files: "user%d.log" (N = 0..99), one record each, in the folder of the
// casino's files. Reading refuses a short or missing file and mends a damaged
// one in memory without touching the disk; writing goes through the atomic
// writer, so a failed save leaves the old file whole.

#include <cstdint>
#include <string>

#include "casino/records/PlayerRecord.h"

inline constexpr int32_t kPlayerFileCount = 100;
inline constexpr const char* kPlayerFileFormat = "user%d.log";

/// "user%d.log" of number n (0..99); empty for any other number.
std::string PlayerFileName(int32_t n);
/// The number N when `name` is exactly "user%d.log" with N in 0..99, else -1.
int32_t PlayerFileNumber(const char* name);

enum class FileLoad : int32_t {
  kLoaded = 0,
  kMissing = 1,
  /// Shorter than a whole record (or unreadable): refused.
  kShort = 2,
};

/// Loads the record at `path`. Only a whole record loads (extra bytes after it
/// are ignored); mended fields are traced and, with `repairs`, counted.
FileLoad LoadPlayerFile(const std::string& path, PlayerRecord* out, int32_t* repairs = nullptr);
/// Writes the record's image to `path` atomically. False (with the reason in
/// `error`) when it could not be written; the old file is then unchanged.
bool SavePlayerFile(const PlayerRecord& record, const std::string& path, std::string* error = nullptr);

/// Reads a whole small file; false when it cannot be opened or read. At most
/// `limit` bytes are read (a huge file is never taken in whole).
bool ReadSmallFile(const std::string& path, size_t limit, std::string* data);
/// The one road by which the casino's files are written: the program's atomic
/// writer, with the failure traced.
bool WriteCasinoFile(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
