/*
 * Finds, reads, writes and deletes the saved faces, and keeps a list of them in memory.
 * FaceSettings::Load walks the face folder and hands each candidate name to AddFace, which reads
 * it through ReadFaceFile and files it either among the listed faces or among the skipped ones
 * with the reason. The folder and catalogue paths are shared by the whole program: a path set here
 * wins, otherwise the start-up values decide. Names are turned into paths by FacePath, which gives
 * an empty path for an unsafe name, and ReadFaceFile treats that as missing.
 */
#include "players/faces/FaceFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "casino/Game.h"
#include "framework/controls/MBDialog.h"
#include "platform/host/WinMessages.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Debug.h"
#include "platform/system/RegularFile.h"
#include "platform/system/StartupValues.h"
#include "players/faces/FMResourceManager.h"

namespace faces {
namespace {

std::string gFaceFolder;
std::string gCataloguePath;

bool HasFaceExtension(const std::string& name) {
  const size_t ext = std::strlen(kFaceExtension);
  return name.size() > ext && name.compare(name.size() - ext, ext, kFaceExtension) == 0;
}

// Views of 0 and -1 pass unchecked, since they name no picture.
bool NamesOnlyOfferedPictures(const FaceData& face, const FMResourceManager& catalogue) {
  for (int32_t piece = 0; piece < kPieceCount; ++piece) {
    const int32_t view = face.pieceView[static_cast<size_t>(piece)];
    if (view > 0 && !catalogue.Offers(piece, view)) return false;
  }
  return true;
}

}  // namespace

// The default is rebuilt in a static string on each call, so a reference kept from an earlier call
// can change its text.
const std::string& FaceFolder() {
  // Read from the start-up values each time: they are set after this code loads.
  static std::string fromStartup;
  if (!gFaceFolder.empty()) return gFaceFolder;
  fromStartup = Startup().programFolder + "faces/";
  return fromStartup;
}

// An empty folder brings the start-up default back. The closing '/' is added because callers
// append file names directly.
void SetFaceFolder(const std::string& folder) {
  gFaceFolder = folder;
  if (!gFaceFolder.empty() && gFaceFolder.back() != '/') gFaceFolder += '/';
}

const std::string& CataloguePath() {
  static std::string fromStartup;
  if (!gCataloguePath.empty()) return gCataloguePath;
  fromStartup = Startup().dataFolder + "facemaker/facemaker.ini";
  return fromStartup;
}

void SetCataloguePath(const std::string& path) { gCataloguePath = path; }

std::string FacePath(const std::string& fileName) {
  return IsSafeFaceFileName(fileName) ? FaceFolder() + fileName : std::string();
}

FaceFileStatus ReadFaceFile(const std::string& path, FaceData* out, const FMResourceManager* catalogue) {
  if (path.empty()) return FaceFileStatus::kMissing;
  std::FILE* file = OpenRegularFile(path.c_str(), "rb");
  if (!file) return FaceFileStatus::kMissing;
  // One byte more than a face: a longer file yields 77 bytes and fails the size test, with no need
  // to ask for its length.
  uint8_t bytes[kFaceFileSize + 1];
  const size_t got = std::fread(bytes, 1, sizeof(bytes), file);
  std::fclose(file);
  if (got != kFaceFileSize) return FaceFileStatus::kWrongSize;
  const FaceData face = DecodeFace(bytes);
  if (HasImpossibleValues(face)) return FaceFileStatus::kDamaged;
  if (catalogue && !NamesOnlyOfferedPictures(face, *catalogue)) return FaceFileStatus::kDamaged;
  // Written only once every check has passed, so a failed read leaves the caller's face alone.
  if (out) *out = face;
  return FaceFileStatus::kOk;
}

bool WriteFace(const std::string& name, const FaceData& face, std::string* error) {
  if (!IsValidFaceName(name)) {
    if (error) *error = "a face name is 1 to 20 letters, digits and spaces";
    return false;
  }
  const std::string& folder = FaceFolder();
  // Makes only the last folder of the path; one that exists already is no error.
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    if (error) *error = std::string("cannot make the face folder: ") + std::strerror(errno);
    return false;
  }
  const FaceBytes bytes = EncodeFace(face);
  return WriteFileAtomically(folder + name + kFaceExtension, bytes.data(), bytes.size(), error);
}

// The catalogue is kept as a pointer and used again by later Load and AddFace calls, so it must
// outlive this object.
FaceSettings::FaceSettings(const FMResourceManager* catalogue) : catalogue_(catalogue) { Load(); }

int32_t FaceSettings::Load() {
  Clear();
  DIR* dir = opendir(FaceFolder().c_str());
  if (!dir) return 0;
  bool matched = false;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!HasFaceExtension(name) || name[0] == '.') continue;
    // Set before the file is read: a folder holding only damaged faces still returns 1.
    matched = true;
    AddFace(name);
  }
  closedir(dir);
  return matched ? 1 : 0;
}

bool FaceSettings::AddFace(const std::string& fileName) {
  FaceData data;
  const FaceFileStatus status =
      IsSafeFaceFileName(fileName) ? ReadFaceFile(FacePath(fileName), &data, catalogue_) : FaceFileStatus::kMissing;
  if (status != FaceFileStatus::kOk) {
    DebugPrint("Face file %s is %s; not listed\n", fileName.c_str(), DescribeStatus(status));
    damaged_.emplace_back(fileName, status);
    return false;
  }
  // A name listed already keeps its place and takes the new data, so indexes held by callers stay
  // right.
  const int32_t at = IndexOf(fileName);
  if (at >= 0) {
    items_[static_cast<size_t>(at)].data = data;
  } else {
    items_.push_back(FaceListItem{fileName, data});
  }
  return true;
}

std::string FaceSettings::DescribeSkipped() const {
  std::string text;
  for (const auto& [name, status] : damaged_) {
    text += (text.empty() ? "" : ", ") + name + " (" + DescribeStatus(status) + ")";
  }
  return text;
}

std::string SkippedFacesText(const std::string& described) {
  if (described.empty()) return {};
  return "These saved faces could not be read, so they are not offered: " + described +
         ".\nThe faces or the face maker's list of parts (facemaker.ini) are damaged; the files are left as "
         "they are.";
}

void TellSkippedFacesOnce(const FaceSettings& faces) {
  static std::set<std::string> told;
  std::string fresh;
  for (const auto& [name, status] : faces.Skipped()) {
    if (!told.insert(FacePath(name)).second) continue;
    fresh += (fresh.empty() ? "" : ", ") + name + " (" + DescribeStatus(status) + ")";
  }
  if (fresh.empty()) return;
  const std::string text = SkippedFacesText(fresh);
  ShowMessageBox(nullptr, text.c_str(), kFileErrorCaption, host::MB_TASKMODAL);
}

std::string FaceSettings::GetName(int32_t index) const {
  return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].fileName : std::string();
}

int32_t FaceSettings::IndexOf(const std::string& fileName) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].fileName == fileName) return static_cast<int32_t>(i);
  }
  return -1;
}

// Also takes the -1 that IndexOf gives for an unknown name, which lets GetFaceData pass that
// result straight in.
bool FaceSettings::GetFaceDataAt(int32_t index, FaceData* out) const {
  if (index < 0 || index >= Count()) return false;
  *out = items_[static_cast<size_t>(index)].data;
  return true;
}

int32_t FaceSettings::GetFaceData(const std::string& fileName, FaceData* out) const {
  return GetFaceDataAt(IndexOf(fileName), out) ? 1 : 0;
}

void FaceSettings::Delete(int32_t index) {
  if (index < 0 || index >= Count()) return;
  // The path is built before the erase, while the item still exists. Later items move down by one,
  // so indexes past this one change.
  const std::string path = FacePath(items_[static_cast<size_t>(index)].fileName);
  items_.erase(items_.begin() + index);
  // A failed unlink is only logged; the item has left the list but the file will be found by the
  // next Load.
  if (!path.empty() && unlink(path.c_str()) != 0) DebugPrint("Cannot delete the face %s\n", path.c_str());
}

std::vector<std::string> FaceSettings::Names() const {
  std::vector<std::string> names;
  for (const FaceListItem& item : items_) names.push_back(item.fileName);
  return names;
}

}  // namespace faces
