#pragma once
// Where saved faces live, reading and writing one, and FaceSettings: the list
// of the saved faces found in the face folder, built whenever a part of the
// program shows or lists faces.

#include <cstdint>
#include <string>
#include <vector>

#include "players/faces/FaceData.h"

namespace faces {

class FMResourceManager;

/// The face folder, ending in '/': the "faces" folder of the program folder
/// unless SetFaceFolder chose another.
const std::string& FaceFolder();
void SetFaceFolder(const std::string& folder);
/// The face maker's catalogue ("facemaker.ini" of the face art in the data
/// folder unless SetCataloguePath chose another).
const std::string& CataloguePath();
void SetCataloguePath(const std::string& path);

/// The path of a face file in the face folder; empty for a name that is not
/// a safe face file name (a path, "..", a hidden file, too long).
std::string FacePath(const std::string& fileName);

/// Reads one face file. Only a regular file of exactly 76 bytes whose values
/// a face can have is a face; with a catalogue, every picture it names must
/// be one the catalogue offers for its piece.
FaceFileStatus ReadFaceFile(const std::string& path, FaceData* out, const FMResourceManager* catalogue = nullptr);

/// Writes "<name>.fac" through the atomic writer, making the face folder when
/// it is missing. False (and `error` says why) for a name a person may not
/// give a face or when the file could not be written; an old face of that
/// name is then left as it was.
bool WriteFace(const std::string& name, const FaceData& face, std::string* error = nullptr);

struct FaceListItem {
  std::string fileName;
  FaceData data;
};

class FaceSettings {
 public:
  /// Lists the face folder at once; with a catalogue, faces naming pictures
  /// it does not have are not listed.
  explicit FaceSettings(const FMResourceManager* catalogue = nullptr);

  /// Lists the folder again: 0 when it holds no "*.fac" file at all, else 1.
  int32_t Load();
  void Clear() { items_.clear(); damaged_.clear(); }
  /// Adds the face of a file (a name listed already takes the new content).
  /// False when the file is not a face.
  bool AddFace(const std::string& fileName);

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  /// The file name of item `index`; empty for an index out of range.
  std::string GetName(int32_t index) const;
  int32_t IndexOf(const std::string& fileName) const;
  bool Contains(const std::string& fileName) const { return IndexOf(fileName) >= 0; }
  bool GetFaceDataAt(int32_t index, FaceData* out) const;
  /// 1 and the face when the name is listed, 0 with `out` untouched.
  int32_t GetFaceData(const std::string& fileName, FaceData* out) const;
  void Remove(const std::string& fileName) { Delete(IndexOf(fileName)); }
  /// Removes the item and its file; an index out of range does nothing.
  void Delete(int32_t index);

  /// The file names in list order.
  std::vector<std::string> Names() const;
  /// "*.fac" files of the folder that were not listed, and why.
  const std::vector<std::pair<std::string, FaceFileStatus>>& Skipped() const { return damaged_; }
  /// The skipped files and why, for the player ("a.fac (damaged), b.fac
  /// (too short)"); empty when none.
  std::string DescribeSkipped() const;

 private:
  const FMResourceManager* catalogue_;
  std::vector<FaceListItem> items_;
  std::vector<std::pair<std::string, FaceFileStatus>> damaged_;
};

/// Tells the player of saved faces that could not be read ("File Error"), each
/// file once a run; the files are left as they are.
void TellSkippedFacesOnce(const FaceSettings& faces);
/// The text of that message for the skipped files (empty: nothing to tell).
std::string SkippedFacesText(const std::string& described);

}  // namespace faces
