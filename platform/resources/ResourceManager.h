#pragma once
// Resources and their cache. Every picture, palette, font, lip-sync table,
// character record and sound reaches the program as a `Resource`: a payload known
// by a type code and an id, loaded from a loose file or from an archive. A
// `ResourceManager` finds and loads resources, keeps each in a reference-counted
// cache, hands the same object to every later request and frees unreferenced
// ones, oldest first, when memory use exceeds a limit.
//
// Where resources are looked for (our folders in the places of the original
// search folders):
//   - the data folder (Startup().dataFolder) stands for the "resource" folder and,
//     when the data volume was found there (Startup().cdDriveLetter != 0), for the
//     root of the CD;
//   - the program folder (Startup().programFolder) stands for the current folder;
//   - the face-maker folder (SetFaceMakerFolder; none until it is set).
// Loose files ("<id>.<EXT>", any letter case) in those folders override the
// archives; with the data on the CD their "optional" subfolders are searched too.
// A resource found nowhere still comes back, empty (Data() null).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/ResourceTypes.h"
#include "platform/system/Object.h"

class PRF;
class ResourceManager;
class UniHandle;

/// The archives a default manager opens in every search folder, in this order.
inline constexpr const char* kArchiveNames[] = {
    "chars.prf",   "custom.prf",  "blinks.prf",  "habits.prf",  "optional.prf", "quarro4.prf",
    "nchars.prf",  "1000000.prf", "1000001.prf", "1000002.prf", "1000003.prf",  "1000004.prf",
    "1000005.prf", "1000006.prf", "1000007.prf", "1000008.prf", "1000009.prf",  "slotsvp.prf",
    "slotsvpo.prf", "bjcraps.prf", "bjcrapso.prf"};
/// Folder (in the program folder) that receives copies of the loose files used
/// while "OutputResources" is on.
inline constexpr const char* kResourceOutputFolder = "prfout";
inline constexpr const char* kOptionalFolder = "optional";

/// One loaded (or missing) resource.
class Resource : public Object {
 public:
  /// Loads resource (type, id) for `manager` (null: the application's default
  /// manager). `inMemory` 1 reads the payload into memory; 0 (songs) keeps a file
  /// positioned at it. With id 0 nothing is searched.
  Resource(int32_t type, int32_t id, ResourceManager* manager, int32_t inMemory = 1);
  ~Resource() override;
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  /// The payload, or null when nothing was loaded. Sounds answer whether they
  /// hold PCM.
  virtual void* Data();

  int32_t GetType() const { return type_; }
  /// The resource's number (not the object's serial id).
  int32_t GetResourceId() const { return id_; }
  uint32_t GetSize() const { return size_; }
  ResourceManager* GetManager() const { return manager_; }
  /// The payload bytes (null when nothing was loaded).
  const uint8_t* Bytes() const { return static_cast<const uint8_t*>(data_); }

  /// A streamed resource's file, positioned at the payload when opened; shared with
  /// its archive, so seek before each read.
  std::FILE* GetStream() const { return stream_; }
  uint32_t GetStreamOffset() const { return streamOffset_; }
  uint32_t GetStreamSize() const { return streamSize_; }
  bool OwnsStream() const { return ownsStream_ != 0; }

  /// The cache files sounds under code 1 whatever they were loaded as.
  void SetType(int32_t type) { type_ = type; }

 protected:
  /// Drops the payload (a decoded sound keeps only its PCM).
  void FreePayload();
  /// Moves a streamed payload's window (a song skips its WAVE header).
  void SetStreamWindow(uint32_t offset, uint32_t size) {
    streamOffset_ = offset;
    streamSize_ = size;
  }

 private:
  bool LoadLooseFile();
  bool LoadFromArchives();
  bool OpenLooseFile();
  bool OpenInArchive();
  /// The loose file of this resource, "" when there is none.
  std::string FindLooseFile() const;
  void TakePayload(std::unique_ptr<UniHandle> handle, uint32_t size);
  void TraceLoad() const;

  int32_t type_;
  int32_t id_;
  std::FILE* stream_ = nullptr;
  uint32_t streamOffset_ = 0;
  uint32_t streamSize_ = 0;
  uint32_t size_ = 0;
  ResourceManager* manager_;
  int32_t ownsStream_ = 0;
  std::unique_ptr<UniHandle> handle_;
  void* data_ = nullptr;
};

/// A cached resource and its references.
class ResourceNode : public Object {
 public:
  explicit ResourceNode(Resource* r) : resource(r) {}
  std::unique_ptr<Resource> resource;
  int32_t refCount = 1;
};

class ResourceManager : public Object {
 public:
  /// Makes the resource object of a type code (TSprite for 8, the sounds for 1
  /// and 6 once the sound code installs them, a plain Resource otherwise).
  using Creator = Resource* (*)(int32_t type, int32_t id, ResourceManager* manager);
  /// Work done before every Get (the sound output keeps music playing).
  using LoadService = void (*)();

  /// With no folder: the default manager over every archive of kArchiveNames in
  /// every search folder. With a folder name (a speech archive such as
  /// "bchars.prf"): that archive, and loose files in a subfolder of that name.
  /// Either way the manager enters the application's list of managers.
  explicit ResourceManager(const char* folder = nullptr);
  ~ResourceManager() override;
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  /// Opens the archive `name` in every search folder and in the CD root; each
  /// one found is searched before those opened earlier.
  void AddArchive(const char* name);

  /// The cached or newly loaded resource, with one more reference. Null only when
  /// the object could not be made; a resource found nowhere comes back empty.
  Resource* Get(int32_t type, int32_t id);
  /// One reference less; the resource stays cached.
  void Release(Resource* resource);
  /// Loads and caches the resource without keeping a reference.
  void Preload(int32_t type, int32_t id);
  /// Frees unreferenced resources, oldest first, while the bytes in use exceed
  /// `limit`. Safe to call from inside any allocation the manager makes.
  void Purge(int32_t limit);
  /// Removes the resource from the cache and deletes it at once.
  void Unload(Resource* resource);

  ResourceNode* FindNode(int32_t type, int32_t id);
  ResourceNode* FindNodeOf(const Resource* resource);
  /// The folder name of a named manager, or null for the default manager.
  const char* GetFolder() const { return folder_.empty() ? nullptr : folder_.c_str(); }

  /// Archives in search order.
  int32_t GetArchiveCount() const { return static_cast<int32_t>(archives_.size()); }
  PRF* GetArchive(int32_t index) const { return archives_[static_cast<size_t>(index)].get(); }
  int32_t GetNodeCount() const { return static_cast<int32_t>(nodes_.size()); }
  ResourceNode* GetNode(int32_t index) const { return nodes_[static_cast<size_t>(index)].get(); }

  /// The search folders in order (each ends in '/'; empty ones left out): the
  /// data folder, the program folder, the face-maker folder.
  static std::vector<std::string> SearchFolders();
  /// The folder that stands for the root of the CD, or "" when the data were not
  /// found on the CD.
  static std::string CdRoot();
  /// Sets the face-maker folder (ends in '/', or "" for none).
  static void SetFaceMakerFolder(const std::string& folder);
  static const std::string& GetFaceMakerFolder();

  static void SetCreator(int32_t type, Creator creator);
  static Creator GetCreator(int32_t type);
  static void SetLoadService(LoadService service);

 private:
  /// Opens `folder` + `name` when it exists and puts it first in the search
  /// order; an archive already open from the same path moves to the front.
  void OpenArchive(const std::string& folder, const char* name);
  Resource* Create(int32_t type, int32_t id);

  std::vector<std::unique_ptr<PRF>> archives_;
  std::vector<std::unique_ptr<ResourceNode>> nodes_;
  std::string folder_;
  /// True while the node list grows; a purge then leaves this manager alone.
  bool growing_ = false;
};
