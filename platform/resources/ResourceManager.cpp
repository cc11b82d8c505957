/*
 * Finds, loads and caches resources by type code and id. Get answers from the node list or lets
 * Create run the type's creator; the Resource constructor then tries a loose file first and the
 * manager's archives, in order, after that. Create converts the payload to host order before Get
 * files it in a new node with one reference. Release lowers the count and frees nothing; memory
 * comes back through Purge, Unload or the manager's destructor. The creators, the load service and
 * the face-maker folder are file-level state shared by all managers.
 */
#include "platform/resources/ResourceManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/system/StartupValues.h"
#include "platform/resources/ByteOrder.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/resources/FileUtil.h"
#include "platform/resources/Prf.h"
#include "platform/resources/TSprite.h"
#include "platform/system/Debug.h"
#include "platform/system/List.h"
#include "platform/system/Memory.h"
#include "platform/system/Services.h"

namespace {

/// Words converted to host order after loading, by type code: 16-bit words over
/// the whole payload, or a fixed number of 32-bit words at its start.
constexpr uint32_t kPlayerRecordWords = 85;
constexpr uint32_t kCharacterRecordWords = 96;

std::string gFaceMakerFolder;
ResourceManager::LoadService gLoadService = nullptr;

Resource* CreatePlain(int32_t type, int32_t id, ResourceManager* manager) {
  return new Resource(type, id, manager, 1);
}
Resource* CreateSprite(int32_t type, int32_t id, ResourceManager* manager) {
  return new TSprite(type, id, manager);
}

// Indexed by type code, so the order must follow the codes in ResourceTypes.h: the ninth entry is
// code 8, the texture. Entry 0 is not reached, because GetCreator and SetCreator refuse code 0.
ResourceManager::Creator gCreators[kResTypeCount] = {
    CreatePlain, CreatePlain, CreatePlain, CreatePlain, CreatePlain,
    CreatePlain, CreatePlain, CreatePlain, CreateSprite, CreatePlain};

void ConvertToHost(Resource* r) {
  auto* data = static_cast<uint8_t*>(r->Data());
  if (!data) return;
  const uint32_t size = r->GetSize();
  switch (r->GetType()) {
    case kResSync:
    case kResFont:
      // The bound leaves an odd last byte alone: with 5 bytes the words at 0 and 2 are converted
      // and byte 4 stays as stored.
      for (uint32_t i = 0; i + 2 <= size; i += 2) ShortToHost(data + i);
      break;
    case kResPlayer:
    case kResCharacter: {
      const uint32_t words = r->GetType() == kResPlayer ? kPlayerRecordWords : kCharacterRecordWords;
      // A player record converts its first 85 * 4 = 340 bytes, a character record 96 * 4 = 384;
      // what follows keeps its stored order, and a shorter payload stops at its last whole word.
      for (uint32_t i = 0; i < words && 4 * i + 4 <= size; ++i) LongToHost(data + 4 * i);
      break;
    }
    default:
      break;
  }
}

void AddUnique(std::vector<std::string>& folders, const std::string& folder) {
  if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
    folders.push_back(folder);
}

// Gives one spelling to an archive reached by different paths, which is how OpenArchive recognises
// it. A path that cannot be resolved is used as given.
std::string CanonicalPath(const std::string& path) {
  std::error_code ec;
  const auto p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

}  // namespace

// --- Resource -------------------------------------------------------------------

Resource::Resource(int32_t type, int32_t id, ResourceManager* manager, int32_t inMemory)
    : type_(type), id_(id), manager_(manager) {
  if (!manager_) manager_ = Services().defaultResources;
  if (id_ == 0) return;
  if (inMemory) {
    if (!LoadLooseFile()) LoadFromArchives();
  } else {
    if (!OpenLooseFile()) OpenInArchive();
  }
}

Resource::~Resource() {
  FreePayload();
  // A stream found in an archive belongs to that archive and is shared, so just a loose file is
  // closed here.
  if (ownsStream_ && stream_) std::fclose(stream_);
}

void* Resource::Data() { return data_; }

void Resource::FreePayload() {
  if (handle_ && data_) handle_->Unlock();
  handle_.reset();
  data_ = nullptr;
}

void Resource::TakePayload(std::unique_ptr<UniHandle> handle, uint32_t size) {
  FreePayload();
  handle_ = std::move(handle);
  size_ = size;
  data_ = handle_ ? handle_->Lock() : nullptr;
  // Keeps size and payload in step: with nothing to read, the size must not promise bytes behind a
  // null pointer.
  if (!data_) size_ = 0;
}

// For a manager named "bchars.prf", type 1 and id 12 ask for "bchars.prf/12.WAV" in a search
// folder and then, unless the data are on the hard disk, for "bchars.prf/optional/12.WAV" there,
// before the next folder is tried. The first regular file wins.
std::string Resource::FindLooseFile() const {
  const char* folder = manager_ ? manager_->GetFolder() : nullptr;
  const std::string sub = folder ? std::string(folder) + "/" : std::string();
  const std::string file = std::to_string(id_) + "." + ResourceExtension(type_);
  for (const std::string& d : ResourceManager::SearchFolders()) {
    std::string path = FindPathNoCase(d, sub + file);
    if (path.empty() && !Startup().dataOnHardDisk)
      path = FindPathNoCase(d, sub + kOptionalFolder + "/" + file);
    if (!path.empty()) {
      struct stat st {};
      if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
    }
  }
  return "";
}

bool Resource::LoadLooseFile() {
  if (ResourceTag(type_) == 0) return false;
  const std::string path = FindLooseFile();
  if (path.empty()) return false;
  std::FILE* f = OpenRegularFile(path.c_str(), "rb");
  if (!f) return false;
  const int64_t length = FileLength(f);
  if (length >= 0 && length <= UINT32_MAX) {
    auto handle = std::make_unique<UniHandle>(static_cast<uint32_t>(length));
    void* p = handle->Lock();
    const bool ok = length == 0 || (p && std::fread(p, 1, static_cast<size_t>(length), f) ==
                                             static_cast<size_t>(length));
    handle->Unlock();
    if (ok) {
      TakePayload(std::move(handle), static_cast<uint32_t>(length));
    } else {
      DebugPrint("Error reading resource file %s.\n", path.c_str());
    }
  }
  std::fclose(f);
  if (AppFlags().outputResources && data_) {
    // A copy for the archive builder; an existing copy is kept.
    const std::string outFolder = Startup().programFolder + kResourceOutputFolder + "/";
    // Without a '/' in the path, rfind gives npos and npos + 1 is 0, so the whole path serves as
    // the file name.
    const std::string copy = outFolder + path.substr(path.rfind('/') + 1);
    std::error_code ec;
    std::filesystem::create_directories(outFolder, ec);
    if (!std::filesystem::exists(copy, ec) && !WriteWholeFile(copy, data_, size_))
      DebugPrint("Could not copy %s to %s.\n", path.c_str(), copy.c_str());
  }
  TraceLoad();
  return true;
}

bool Resource::LoadFromArchives() {
  size_ = 0;
  const uint32_t tag = ResourceTag(type_);
  if (!manager_ || tag == 0) return false;
  // The first archive that holds the tag and id wins, which makes the order of archives_ the
  // override order.
  for (int32_t i = 0; i < manager_->GetArchiveCount(); ++i) {
    std::unique_ptr<UniHandle> handle;
    uint32_t size = 0;
    manager_->GetArchive(i)->Read(tag, static_cast<uint32_t>(id_), &handle, &size);
    if (handle) {
      TakePayload(std::move(handle), size);
      TraceLoad();
      return true;
    }
  }
  return false;
}

void Resource::TraceLoad() const {
  if (!AppFlags().listResources) return;
  if (type_ == kResWave) {
    DebugPrint("file 'WAVE' (%d) \"..\\resource\\%d.WAV\"\n", id_, id_);
  } else if (type_ == kResTexture) {
    DebugPrint("file 'TEX ' (%d) \"..\\resource\\%d.TEX\"\n", id_, id_);
  } else {
    DebugPrint("unknown resource type\n");
  }
}

bool Resource::OpenLooseFile() {
  if (ResourceTag(type_) == 0) return false;
  const std::string path = FindLooseFile();
  if (path.empty()) return false;
  std::FILE* f = OpenRegularFile(path.c_str(), "rb");
  if (!f) return false;
  const int64_t length = FileLength(f);
  if (length < 0 || length > UINT32_MAX) {
    std::fclose(f);
    return false;
  }
  stream_ = f;
  ownsStream_ = 1;
  streamOffset_ = 0;
  streamSize_ = size_ = static_cast<uint32_t>(length);
  return true;
}

bool Resource::OpenInArchive() {
  const uint32_t tag = ResourceTag(type_);
  if (!manager_ || tag == 0) return false;
  for (int32_t i = 0; i < manager_->GetArchiveCount(); ++i) {
    uint32_t offset = 0, size = 0;
    if (std::FILE* f = manager_->GetArchive(i)->Locate(tag, static_cast<uint32_t>(id_), &offset, &size)) {
      stream_ = f;
      ownsStream_ = 0;
      streamOffset_ = offset;
      streamSize_ = size;
      // GetSize answers 0 for a stream in an archive; GetStreamSize has the length for both kinds
      // of stream.
      size_ = 0;
      return true;
    }
  }
  return false;
}

// --- ResourceManager ------------------------------------------------------------

ResourceManager::ResourceManager(const char* folder) {
  if (!folder) {
    // OpenArchive puts each archive in front, so the search runs backwards: the last name before
    // the first, later folders before earlier ones. With the data on the CD, CdRoot is the data
    // folder again, and the second round moves its archives ahead of those from the other folders.
    for (const std::string& d : SearchFolders())
      for (const char* name : kArchiveNames) OpenArchive(d, name);
    const std::string cd = CdRoot();
    if (!cd.empty())
      for (const char* name : kArchiveNames) OpenArchive(cd, name);
  } else {
    folder_ = folder;
    AddArchive(folder);
  }
  if (List* managers = Services().resourceManagers) managers->Append(this);
}

ResourceManager::~ResourceManager() {
  // The manager leaves the shared list before its contents go, so nobody walking the list meets it
  // half destroyed. Nodes go before archives because a streamed resource may still hold an
  // archive's file.
  if (List* managers = Services().resourceManagers) managers->Remove(this);
  nodes_.clear();
  archives_.clear();
}

void ResourceManager::AddArchive(const char* name) {
  for (const std::string& d : SearchFolders()) OpenArchive(d, name);
  const std::string cd = CdRoot();
  if (!cd.empty()) OpenArchive(cd, name);
}

void ResourceManager::OpenArchive(const std::string& folder, const char* name) {
  const std::string found = FindPathNoCase(folder, name);
  if (found.empty()) return;
  const std::string path = CanonicalPath(found);
  for (auto it = archives_.begin(); it != archives_.end(); ++it) {
    if ((*it)->GetPath() == path) {
      // Moves the one archive to the front and keeps the order of the rest: A, B, C with C found
      // again becomes C, A, B.
      std::rotate(archives_.begin(), it, it + 1);
      return;
    }
  }
  auto archive = std::make_unique<PRF>();
  archive->Open(path.c_str(), "rb");
  if (archive->IsOpen()) archives_.insert(archives_.begin(), std::move(archive));
}

Resource* ResourceManager::Create(int32_t type, int32_t id) {
  if (type == kResWave) {
    // A sound is served by its compressed form when that exists.
    Resource* compressed = GetCreator(kResCompressed)(kResCompressed, id, this);
    if (compressed && compressed->Data()) {
      // Filed under code 1 so that FindNode meets it on the next request for the sound; under code
      // 6 each such request would load it anew.
      compressed->SetType(kResWave);
      return compressed;
    }
    delete compressed;
  }
  Resource* r = GetCreator(type)(type, id, this);
  if (r) ConvertToHost(r);
  return r;
}

Resource* ResourceManager::Get(int32_t type, int32_t id) {
  if (gLoadService) gLoadService();
  if (ResourceNode* node = FindNode(type, id)) {
    ++node->refCount;
    return node->resource.get();
  }
  Resource* r = Create(type, id);
  if (!r) return nullptr;
  // A streamed resource has no payload in memory, so its stream counts as found. A missing
  // resource is cached too: asking again neither searches nor notes it while its node lives.
  if (id != 0 && !r->Data() && !r->GetStream()) resource_audit::RecordMissing(type, id);
  auto node = std::make_unique<ResourceNode>(r);
  // Every allocation may purge the caches; the one that grows the node list must
  // not purge this list while it is being moved.
  growing_ = true;
  nodes_.push_back(std::move(node));
  growing_ = false;
  return r;
}

void ResourceManager::Release(Resource* resource) {
  ResourceNode* node = FindNodeOf(resource);
  if (!node) {
    DebugPrint("Freeing an invalid resource!\n");
    return;
  }
  if (node->refCount > 0) --node->refCount;
}

void ResourceManager::Preload(int32_t type, int32_t id) {
  if (Resource* r = Get(type, id)) Release(r);
}

// Oldest means first loaded, as a hit in Get does not move the node. Say 900 bytes are in use, the
// limit is 600, and the nodes are A (unreferenced, 200 bytes), B (referenced) and C (unreferenced,
// 150): A goes, leaving 700, B is passed over, C goes, leaving 550, and the loop ends.
void ResourceManager::Purge(int32_t limit) {
  // Oldest first; the nodes before `i` are all referenced, so going on from `i`
  // after a removal is the same as starting again from the oldest.
  if (growing_) return;
  if (limit == 0) DropAllDecodedCels();  // memory is short: the unpacked cels go first
  size_t i = 0;
  while (GetBytesInUse() > int64_t{limit} && i < nodes_.size()) {
    if (nodes_[i]->refCount == 0) {
      nodes_.erase(nodes_.begin() + static_cast<ptrdiff_t>(i));
      if (limit != 0) DebugPrint("Purging a resource.\n");
    } else {
      ++i;
    }
  }
}

// Pays no heed to refCount, so pointers that Get handed out for this resource dangle afterwards. A
// resource this manager does not hold is left alone.
void ResourceManager::Unload(Resource* resource) {
  for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
    if ((*it)->resource.get() == resource) {
      nodes_.erase(it);
      return;
    }
  }
}

ResourceNode* ResourceManager::FindNode(int32_t type, int32_t id) {
  for (auto& node : nodes_)
    if (node->resource->GetType() == type && node->resource->GetResourceId() == id) return node.get();
  return nullptr;
}

ResourceNode* ResourceManager::FindNodeOf(const Resource* resource) {
  for (auto& node : nodes_)
    if (node->resource.get() == resource) return node.get();
  return nullptr;
}

// Built afresh on each call, so a new face-maker folder counts from the next loose-file search;
// archives in it wait for a later AddArchive or a new manager.
std::vector<std::string> ResourceManager::SearchFolders() {
  std::vector<std::string> folders;
  AddUnique(folders, Startup().dataFolder);
  AddUnique(folders, Startup().programFolder);
  AddUnique(folders, gFaceMakerFolder);
  return folders;
}

std::string ResourceManager::CdRoot() {
  return Startup().cdDriveLetter != 0 ? Startup().dataFolder : std::string();
}

void ResourceManager::SetFaceMakerFolder(const std::string& folder) {
  gFaceMakerFolder = folder;
  if (!gFaceMakerFolder.empty() && gFaceMakerFolder.back() != '/') gFaceMakerFolder += '/';
}
const std::string& ResourceManager::GetFaceMakerFolder() { return gFaceMakerFolder; }

void ResourceManager::SetCreator(int32_t type, Creator creator) {
  // A null creator restores the built-in one for the code. Resources already cached keep the
  // object they were made with.
  if (type > 0 && type < kResTypeCount) gCreators[type] = creator ? creator : (type == kResTexture ? CreateSprite : CreatePlain);
}

ResourceManager::Creator ResourceManager::GetCreator(int32_t type) {
  // An unknown code still gets an object: a plain Resource whose tag is 0, so neither files nor
  // archives are searched and it comes back empty.
  return type > 0 && type < kResTypeCount ? gCreators[type] : CreatePlain;
}

void ResourceManager::SetLoadService(LoadService service) { gLoadService = service; }
