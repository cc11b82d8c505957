#pragma once
// The Hall of Fame file "gne.bin": exactly 1,000 bytes, fifteen 15-byte slots
// of names at its start and 775 bytes after them that are kept as read. Each
// stored byte of a slot is the name's byte plus a fixed offset (modulo 256); a
// slot whose first stored byte is 0 is free. A name longer than 15 characters
// keeps its first 15 and no terminator.
//
// Reading never fails: a missing file is all zeros, a short one is padded with
// zeros, a longer one is cut; a slot whose name holds anything but printable
// characters is counted as free. Writing goes through the atomic writer, so a
// failed write leaves the old file whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace halloffame {

inline constexpr const char* kFileName = "gne.bin";
inline constexpr size_t kFileSize = 1000;
inline constexpr int32_t kSlotCount = 15;
inline constexpr size_t kSlotSize = 15;
/// Added to every byte of a slot when it is stored.
inline constexpr uint8_t kByteOffset = 0x47;
/// The message of a failed write, and its title.
inline constexpr const char* kSaveFailedText = "Unable to save new Hall of Fame member.";
inline constexpr const char* kSaveFailedCaption = "File Error";

/// How a read went.
enum class FileState {
  kRead,
  kMissing,
  kShort,
  kLong,
  /// Something of that name that is no file to read (a folder, a pipe) or
  /// cannot be opened: read as all zeros.
  kUnreadable,
};

/// The file's image in memory.
struct Image {
  uint8_t bytes[kFileSize] = {};
};

/// Reads `path` into `out` as described above.
FileState ReadImage(const std::string& path, Image* out);
/// Slot `slot` (0..14) of the image is free.
bool IsSlotFree(const Image& image, int32_t slot);
/// The name in slot `slot`, decoded; "" for a free slot, a slot out of range
/// or one whose name is not printable text.
std::string SlotName(const Image& image, int32_t slot);
/// The slot a new name goes into: the first free one of 0..13, else 14.
int32_t SlotForNewName(const Image& image);
/// Stores the first 15 bytes of the name's field (the name, its terminator and
/// zeros) into the slot, each changed by the offset.
void PutName(Image* image, int32_t slot, const char* name);
/// What is wrong with a file read as `state` into `image`, for the player
/// ("it is shorter than 1,000 bytes", "slot 3 holds no name"); empty when it
/// read whole or is missing (no member yet).
std::string DamageOf(FileState state, const Image& image);
/// The names of the occupied slots, in slot order.
std::vector<std::string> ReadNames(const std::string& path);
/// Reads the file, puts the name into the slot for a new name and writes all
/// 1,000 bytes back. False (with the reason) when the file could not be
/// written; the old file is then unchanged.
bool AddName(const std::string& path, const char* name, std::string* error = nullptr);

}  // namespace halloffame
