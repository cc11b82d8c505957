#pragma once
// A saved face: the 76 bytes of a "<name>.fac" file in the face folder, and
// the rules for the names such files may have.
//
// The file is the record as it stands, little-endian, no header:
//   0  48  the picture of each of the twelve pieces, i32 each (0: absent)
//  48   1  the skin tone, 0..3
//  49  12  horizontal offset of each piece, i8 each
//  61  12  vertical offset of each piece, i8 each
//  73   3  reserved: zero in a new face, carried over from a loaded one

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace faces {

/// The pieces of a face, in the order of every per-piece array.
enum Piece : int32_t {
  kTorso = 0,
  kClothing,
  kHead,
  kLeftEye,
  kRightEye,
  kHair,
  kNose,
  kMouth,
  kLeftBrow,
  kRightBrow,
  kFacialHair,
  kGlasses,
  kPieceCount
};

/// The section names of the catalogue, one per piece.
const char* PieceName(int32_t piece);

inline constexpr size_t kFaceFileSize = 76;
inline constexpr int32_t kSkinTones = 4;
/// The longest name a person can give a face, and the longest file name
/// ("<name>.fac") that fits the player file's face field.
inline constexpr size_t kMaxFaceName = 20;
inline constexpr size_t kMaxFaceFileName = 24;
inline constexpr const char* kFaceExtension = ".fac";

struct FaceData {
  std::array<int32_t, kPieceCount> pieceView{};
  uint8_t skinCel = 0;
  std::array<int8_t, kPieceCount> dx{};
  std::array<int8_t, kPieceCount> dy{};
  std::array<uint8_t, 3> reserved{};

  bool operator==(const FaceData&) const = default;
};

using FaceBytes = std::array<uint8_t, kFaceFileSize>;
FaceBytes EncodeFace(const FaceData& face);
FaceData DecodeFace(const uint8_t* bytes);

/// A name a person may give a face: 1 to 20 letters, digits and spaces.
bool IsValidFaceName(const std::string& name);
/// A face file name this program may open in the face folder: "<stem>.fac"
/// with a stem that neither leaves the folder (no '/', '\\', no leading '.')
/// nor holds control characters, at most 24 characters in all.
bool IsSafeFaceFileName(const std::string& fileName);
/// The stem shown for a file name: the text before its first '.'.
std::string FaceStem(const std::string& fileName);

/// Why a face file is not a face.
enum class FaceFileStatus {
  kOk,
  kMissing,   ///< no such regular file, or an unsafe name
  kWrongSize, ///< not exactly 76 bytes (short, long, truncated)
  kDamaged,   ///< the size is right but the content is no face this program draws
};
const char* DescribeStatus(FaceFileStatus status);

/// Values no face maker writes: a skin tone past the four, or a picture
/// number below -1 (-1 is the face maker's piece without a catalogue).
bool HasImpossibleValues(const FaceData& face);

}  // namespace faces
