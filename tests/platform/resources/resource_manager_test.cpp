// The resource manager: the reference-counted cache, purge order, where resources
// are looked for and in which order, streamed resources, the "OutputResources"
// copies and the application's list of managers.
#include <gtest/gtest.h>

#include <filesystem>

#include "ResourceTestSupport.h"
#include "platform/runtime/Application.h"
#include "platform/system/StartupValues.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceManager.h"
#include "platform/system/List.h"
#include "platform/system/Memory.h"

namespace {

// Tags are four characters wide, so three-letter codes are padded with a blank, and the archive
// entries must use the padded form to be found.
constexpr uint32_t kWaveTag = MakeTag("WAVE");
constexpr uint32_t kCmpTag = MakeTag("CMP ");
constexpr uint32_t kPalTag = MakeTag("PAL ");

// The text is cut by GetSize(), not by a terminator, so payloads need no closing zero. A resource
// with null Bytes() becomes "<empty>", which lets a test compare "nothing found" like any other
// text. The pointer itself must not be null.
std::string Text(Resource* r) {
  const auto* p = r->Bytes();
  return p ? std::string(reinterpret_cast<const char*>(p), r->GetSize()) : std::string("<empty>");
}

// Each test works in two folders of its own and on process-wide startup values, which SetUp
// overwrites. A manager has to be created after the files and values it should see, which is why
// the tests arrange first and construct second.
class ResourceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied before the changes below, because TearDown puts back the values found when SetUp last
    // ran.
    saved_ = Startup();
    // The test name becomes part of both folder paths, so tests of this fixture never see each
    // other's archives.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_ = MakeTempFolder(name + "/data");
    program_ = MakeTempFolder(name + "/program");
    Startup().dataFolder = data_;
    Startup().programFolder = program_;
    // The starting state is "data on the CD": a drive letter is set and the hard-disk flag is off.
    // Cases that need the other state change these two values in their arrange step.
    Startup().cdDriveLetter = 'd';
    Startup().dataOnHardDisk = 0;
    // The folder is static in the manager class, so one set by an earlier test or case would
    // otherwise still be searched here.
    ResourceManager::SetFaceMakerFolder("");
  }
  void TearDown() override {
    Startup() = saved_;
    // Resets the flags as a whole, so the output and listing switches set by one test do not reach
    // the next.
    AppFlags() = ApplicationFlags{};
  }
  /// An archive in `folder` holding (tag, id) = text pairs.
  void Archive(const std::string& folder, const char* name,
               const std::vector<std::tuple<uint32_t, uint32_t, std::string>>& entries) {
    std::vector<ArchiveRecord> records;
    // Names are switched on below, so each payload is preceded by "n" and a zero byte. Loading the
    // right text therefore also shows that the name was skipped.
    for (const auto& [tag, id, text] : entries) records.push_back({tag, id, "n", Bytes(text)});
    WriteFile(folder + name, BuildArchive(records, ArchiveLayout::kVersion2, true));
  }
  void Loose(const std::string& path, const std::string& text) {
    // Paths such as "Optional/5.wav" name a subfolder that does not exist yet, and an output
    // stream does not create folders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, Bytes(text));
  }
  /// The payload of (type, id) from a fresh default manager.
  std::string Load(int32_t type, int32_t id, const char* folder = nullptr) {
    // A fresh manager has an empty cache, so files changed between two calls are read again. The
    // text is copied out before Release, since the bytes belong to the resource. A null folder
    // gives the default manager.
    ResourceManager manager(folder);
    Resource* r = manager.Get(type, id);
    const std::string text = Text(r);
    manager.Release(r);
    return text;
  }

  StartupValues saved_;
  std::string data_, program_;
};

TEST_F(ResourceManagerTest, CacheHandsOutOneObjectAndCountsReferences) {
  Archive(data_, "quarro4.prf", {{kPalTag, 1002, "palette"}});
  ResourceManager manager;
  Resource* a = manager.Get(kResPalette, 1002);
  Resource* b = manager.Get(kResPalette, 1002);
  ASSERT_EQ(a, b);
  EXPECT_EQ(Text(a), "palette");
  EXPECT_EQ(manager.FindNodeOf(a)->refCount, 2);
  manager.Release(a);
  // Two Gets made the count 2, so this second Release brings it to 0 and the node stays. The third
  // one below must leave it at 0 rather than at -1.
  manager.Release(a);
  EXPECT_EQ(manager.FindNodeOf(a)->refCount, 0) << "stays cached";
  manager.Release(a);
  EXPECT_EQ(manager.FindNodeOf(a)->refCount, 0) << "never below 0";
  TraceCatcher traces;
  // Has the same type and id as the cached palette but is another object. Release must recognise
  // resources by their address, not by their codes, and report this one.
  Resource stranger(kResPalette, 1002, &manager);
  manager.Release(&stranger);
  EXPECT_TRUE(traces.Saw("Freeing an invalid resource!\n"));

  // The archive holds only id 1002, so this caches an empty resource. Preload makes the node
  // without taking a reference, which leaves it open to purging until someone calls Get.
  manager.Preload(kResPalette, 7);
  ResourceNode* node = manager.FindNode(kResPalette, 7);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->refCount, 0);
  Resource* preloaded = node->resource.get();
  EXPECT_EQ(manager.Get(kResPalette, 7), preloaded) << "found in the cache, not loaded again";
}

TEST_F(ResourceManagerTest, MissingResourceComesBackEmpty) {
  ResourceManager manager;
  Resource* r = manager.Get(kResTexture, 4242);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Data(), nullptr);
  EXPECT_EQ(r->GetSize(), 0u);
  EXPECT_EQ(manager.Get(kResTexture, 4242), r) << "cached like any other";
  EXPECT_EQ(Load(kResFont, 0), "<empty>") << "id 0 is never searched";
}

TEST_F(ResourceManagerTest, PurgeFreesInCreationOrderNotOrderOfUse) {
  // Each payload is far larger than the one byte the first purge has to gain, so freeing a single
  // resource is enough.
  const std::string big(4000, 'x');
  Archive(data_, "quarro4.prf", {{kPalTag, 1, big}, {kPalTag, 2, big}, {kPalTag, 3, big}});
  ResourceManager manager;
  for (int32_t id : {1, 2, 3}) manager.Preload(kResPalette, id);
  manager.Preload(kResPalette, 1 + 2);  // C used last
  TraceCatcher traces;
  // The argument is the number of bytes that may stay in use. One less than the present use makes
  // the purge free one resource and then stop, which shows which one it takes first.
  manager.Purge(static_cast<int32_t>(GetBytesInUse() - 1));
  EXPECT_EQ(manager.FindNode(kResPalette, 1), nullptr) << "A, the oldest, goes";
  EXPECT_NE(manager.FindNode(kResPalette, 2), nullptr);
  EXPECT_NE(manager.FindNode(kResPalette, 3), nullptr);
  EXPECT_TRUE(traces.Saw("Purging a resource.\n"));

  Resource* held = manager.Get(kResPalette, 3);
  traces.Clear();
  // With a limit of 0 everything without a reference goes. Resource 2 has count 0 and is freed,
  // while the Get above holds resource 3 at count 1.
  manager.Purge(0);
  EXPECT_EQ(manager.FindNode(kResPalette, 2), nullptr);
  EXPECT_EQ(manager.FindNode(kResPalette, 3)->resource.get(), held) << "a referenced resource stays";
  EXPECT_FALSE(traces.Saw("Purging")) << "no trace when purging everything";
  const int64_t before = GetBytesInUse();
  // Unload removes the node although its count is still 1, unlike Purge. After this line held must
  // not be used.
  manager.Unload(held);
  EXPECT_EQ(manager.GetNodeCount(), 0);
  EXPECT_LE(GetBytesInUse(), before - 4000) << "the payload counted towards the bytes in use";
}

TEST_F(ResourceManagerTest, SearchOrder) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int32_t type, id;
    // Null selects the default manager, a name selects a manager for that archive.
    const char* folder;
    // "<empty>" is what Text() gives when the search found nothing.
    std::string expected;
  } cases[] = {
      {"loose file overrides every archive",
       [&] {
         Archive(data_, "quarro4.prf", {{MakeTag("TEX "), 1256, "archived"}});
         Loose(data_ + "1256.TEX", "loose");
       },
       kResTexture, 1256, nullptr, "loose"},
      {"loose file found whatever its case",
       [&] { Loose(program_ + "1256.tex", "lower"); }, kResTexture, 1256, nullptr, "lower"},
      {"optional subfolder with the data on the CD",
       [&] { Loose(data_ + "Optional/5.wav", "optional"); }, kResWave, 5, nullptr, "optional"},
      {"optional subfolder not looked at on the hard disk",
       [&] {
         // Both values are turned round from SetUp: no CD drive, data on the hard disk. The file
         // is then present but its subfolder is not part of the search.
         Startup().cdDriveLetter = 0;
         Startup().dataOnHardDisk = 1;
         Loose(data_ + "optional/5.WAV", "optional");
       },
       kResWave, 5, nullptr, "<empty>"},
      {"later archive name wins in one folder",
       [&] {
         // Both archives hold the same tag and id with different texts, so the loaded text tells
         // which archive was asked first.
         Archive(data_, "chars.prf", {{kWaveTag, 9, "chars"}});
         Archive(data_, "bjcrapso.prf", {{kWaveTag, 9, "bjcrapso"}});
       },
       kResWave, 9, nullptr, "bjcrapso"},
      {"a damaged archive is passed over",
       [&] {
         Archive(data_, "chars.prf", {{kWaveTag, 9, "chars"}});
         // Takes the place of the archive that won in the case before. BuildArchive puts "PRF" at
         // byte 4, whereas here it stands at byte 0, so the file is refused and the search must go
         // on to chars.prf.
         WriteFile(data_ + "bjcrapso.prf", Bytes("PRF but not really an archive"));
       },
       kResWave, 9, nullptr, "chars"},
      {"the CD's archive overrides the program folder's",
       [&] {
         // The data folder plays the CD here, because SetUp leaves a drive letter set.
         Archive(data_, "quarro4.prf", {{kWaveTag, 9, "cd"}});
         Archive(program_, "quarro4.prf", {{kWaveTag, 9, "hard disk"}});
       },
       kResWave, 9, nullptr, "cd"},
      {"without the CD the program folder comes first",
       [&] {
         Startup().cdDriveLetter = 0;
         Archive(data_, "quarro4.prf", {{kWaveTag, 9, "data"}});
         Archive(program_, "quarro4.prf", {{kWaveTag, 9, "program"}});
       },
       kResWave, 9, nullptr, "program"},
      {"face-maker folder is searched",
       [&] {
         // The folder must be set before the manager exists, and Load() constructs its manager
         // only after this step.
         const std::string fm = MakeTempFolder("SearchOrder/fm");
         ResourceManager::SetFaceMakerFolder(fm);
         Archive(fm, "custom.prf", {{kWaveTag, 3, "face"}});
       },
       kResWave, 3, nullptr, "face"},
      {"named manager reads loose files from its subfolder",
       [&] {
         // Two decoys surround the expected file: an archive entry with the same id and a loose
         // file directly in the data folder. The subfolder is written in capitals while the
         // manager is named in small letters, so the match must ignore case.
         Archive(program_, "bchars.prf", {{kWaveTag, 4, "archived"}});
         Loose(data_ + "BCHARS.PRF/4.WAV", "loose speech");
         Loose(data_ + "4.WAV", "not this one");
       },
       kResWave, 4, "bchars.prf", "loose speech"},
      {"named manager searches only its own archives",
       [&] {
         // Id 8 exists only in the default archive, so finding it would mean that the named
         // manager had looked outside its own.
         Archive(data_, "bchars.prf", {{kWaveTag, 4, "speech"}});
         Archive(data_, "quarro4.prf", {{kWaveTag, 8, "default"}});
       },
       kResWave, 8, "bchars.prf", "<empty>"},
      {"a sound is served by its compressed form",
       [&] { Archive(data_, "quarro4.prf", {{kWaveTag, 6, "wave"}, {kCmpTag, 6, "cmp"}}); }, kResWave, 6,
       nullptr, "cmp"},
      {"a sound without compressed form is its WAVE",
       [&] { Archive(data_, "quarro4.prf", {{kWaveTag, 6, "wave"}, {kCmpTag, 7, "cmp"}}); }, kResWave, 6,
       nullptr, "wave"},
  };
  for (const Case& c : cases) {
    // Empties both folders and resets the startup values, so files planted by one case cannot
    // answer the search of the next.
    SetUp();
    c.arrange();
    EXPECT_EQ(Load(c.type, c.id, c.folder), c.expected) << c.name;
    TearDown();
  }
}

TEST_F(ResourceManagerTest, NamedManagerAddsArchivesInFront) {
  Archive(data_, "bchars.prf", {{kWaveTag, 4, "bchars"}});
  Archive(data_, "nchars.prf", {{kWaveTag, 4, "nchars"}});
  ResourceManager manager("bchars.prf");
  // Added after the constructor opened bchars.prf, yet asked before it: both hold WAVE 4 and the
  // text must come from nchars.prf.
  manager.AddArchive("nchars.prf");
  EXPECT_STREQ(manager.GetFolder(), "bchars.prf");
  EXPECT_EQ(manager.GetArchiveCount(), 2) << "the data folder is both resource folder and CD, opened once";
  EXPECT_EQ(Text(manager.Get(kResWave, 4)), "nchars");
}

TEST_F(ResourceManagerTest, CompressedSoundIsCachedUnderTheSoundCode) {
  Archive(data_, "quarro4.prf", {{kCmpTag, 6, "cmp"}});
  ResourceManager manager;
  // Only a CMP entry exists, but the caller asks for a sound. If the node were filed under the
  // compressed type, the second Get below would miss it and make another node.
  Resource* r = manager.Get(kResWave, 6);
  EXPECT_EQ(r->GetType(), kResWave);
  EXPECT_EQ(manager.Get(kResWave, 6), r);
  EXPECT_EQ(manager.GetNodeCount(), 1);
}

TEST_F(ResourceManagerTest, StreamedResourcesKeepAFileAtThePayload) {
  Archive(data_, "quarro4.prf", {{kWaveTag, 3500, "0123456789"}});
  ResourceManager manager;
  // The last argument 0 asks for a stream instead of a loaded payload, so GetSize() stays 0 and
  // the length is in GetStreamSize(). The manager is declared first and so outlives the resource
  // that borrows its file.
  Resource song(kResWave, 3500, &manager, 0);
  ASSERT_NE(song.GetStream(), nullptr);
  EXPECT_FALSE(song.OwnsStream()) << "the archive's own file";
  EXPECT_EQ(song.GetStream(), manager.GetArchive(0)->GetFile());
  EXPECT_EQ(song.GetStreamSize(), 10u);
  EXPECT_EQ(song.GetSize(), 0u);
  // The archive's file is shared, so its position must be set before reading. The stored entry is
  // 12 bytes, "n", a zero and ten digits, but the stream offset points past the name: offset + 3
  // is the digit '3'.
  std::fseek(song.GetStream(), song.GetStreamOffset() + 3, SEEK_SET);
  EXPECT_EQ(std::fgetc(song.GetStream()), '3');

  Loose(program_ + "3501.WAV", "loose song");
  Resource loose(kResWave, 3501, &manager, 0);
  ASSERT_NE(loose.GetStream(), nullptr);
  // A loose file is opened for this resource alone, so the resource owns it and its payload starts
  // at offset 0.
  EXPECT_TRUE(loose.OwnsStream());
  EXPECT_EQ(loose.GetStreamOffset(), 0u);
  EXPECT_EQ(loose.GetStreamSize(), 10u);

  Resource none(kResWave, 3502, &manager, 0);
  EXPECT_EQ(none.GetStream(), nullptr);
}

TEST_F(ResourceManagerTest, OutputResourcesCopiesLooseFilesOnce) {
  AppFlags().outputResources = 1;
  AppFlags().listResources = 1;
  Loose(data_ + "1256.TEX", "first");
  TraceCatcher traces;
  EXPECT_EQ(Load(kResTexture, 1256), "first");
  EXPECT_TRUE(traces.Saw("file 'TEX ' (1256) \"..\\resource\\1256.TEX\"\n"));
  EXPECT_EQ(ReadFile(program_ + "prfout/1256.TEX"), Bytes("first"));
  // The source changes while the copy in prfout already exists. The load must return the new text
  // and the copy must keep the old one.
  Loose(data_ + "1256.TEX", "second");
  EXPECT_EQ(Load(kResTexture, 1256), "second");
  EXPECT_EQ(ReadFile(program_ + "prfout/1256.TEX"), Bytes("first")) << "an existing copy is kept";
  traces.Clear();
  Load(kResFont, 2);
  EXPECT_FALSE(traces.Saw("unknown resource type")) << "nothing found, nothing listed";
  // The same request now finds a file, and only then does the listing report that it has no name
  // for the font type.
  Loose(data_ + "2.FNT", "font");
  Load(kResFont, 2);
  EXPECT_TRUE(traces.Saw("unknown resource type\n"));
}

// A purge that runs only at the second allocation after a resource was made:
// the one that grows the node list (the first makes the node).
ResourceManager* gPurgedManager = nullptr;
// -1 means not counting. CreateUnwatched sets it to 0 once a resource is finished, and the handler
// then counts allocations up from there.
int gAllocationsSinceCreate = -1;
// The requested size is ignored. The count passes 2 only once per created resource, so there is
// one purge for each, at the moment when the new node is not yet in the list.
void PurgeWhileTheListGrows(int32_t) {
  if (gAllocationsSinceCreate >= 0 && ++gAllocationsSinceCreate == 2) gPurgedManager->Purge(0);
}
// Making the resource allocates too. Counting is off during that time, so the next two allocations
// are the manager's own for the node and the list.
Resource* CreateUnwatched(int32_t type, int32_t id, ResourceManager* manager) {
  gAllocationsSinceCreate = -1;
  Resource* r = new Resource(type, id, manager, 1);
  gAllocationsSinceCreate = 0;
  return r;
}

// The allocator purges before every allocation while memory is over budget, also
// inside the allocations the manager makes for its own cache.
TEST_F(ResourceManagerTest, PurgesFromInsideItsOwnAllocationsLeaveTheCacheWhole) {
  std::vector<std::tuple<uint32_t, uint32_t, std::string>> entries;
  // The letter depends on the id: 40 % 26 = 14 gives 'o' and 39 % 26 = 13 gives 'n', so mixed-up
  // payloads show.
  for (uint32_t id = 1; id <= 40; ++id) entries.emplace_back(kPalTag, id, std::string(100, 'a' + id % 26));
  Archive(data_, "quarro4.prf", entries);
  ResourceManager manager;
  // Loaded before the handler is installed and kept at count 1, so it must survive every purge
  // below.
  Resource* held = manager.Get(kResPalette, 40);
  gPurgedManager = &manager;
  const int64_t budget = GetMemoryBudget();
  ResourceManager::SetCreator(kResPalette, CreateUnwatched);
  // A budget of 0 puts every allocation over the limit, so the handler runs each time. The creator
  // and gPurgedManager are already set, as the handler depends on both.
  SetMemoryBudget(0);
  SetPurgeHandler(&PurgeWhileTheListGrows);
  for (int32_t id = 1; id < 40; ++id) manager.Preload(kResPalette, id);
  // Handler, budget and creator are put back before the first ASSERT, since a failing ASSERT
  // leaves the test at once and would otherwise leave them in place for later tests.
  SetPurgeHandler(nullptr);
  SetMemoryBudget(budget);
  ResourceManager::SetCreator(kResPalette, nullptr);
  gAllocationsSinceCreate = -1;
  // A purge in the middle of growing the list must not leave a slot without a node or a node
  // without its resource.
  for (int32_t i = 0; i < manager.GetNodeCount(); ++i) {
    ASSERT_NE(manager.GetNode(i), nullptr) << i;
    ASSERT_NE(manager.GetNode(i)->resource, nullptr) << i;
  }
  ASSERT_NE(manager.FindNode(kResPalette, 40), nullptr);
  EXPECT_EQ(manager.FindNode(kResPalette, 40)->resource.get(), held);
  EXPECT_EQ(Text(held), std::string(100, 'a' + 40 % 26));
  // The last one preloaded: the purge during its own insertion must not lose it, and no later
  // purge could have freed it.
  EXPECT_EQ(Text(manager.FindNode(kResPalette, 39)->resource.get()), std::string(100, 'a' + 39 % 26));
}

class TestApplication : public VApplication {
 public:
  void BeginBusy() override {}
  void EndBusy() override {}
};

TEST_F(ResourceManagerTest, ManagersJoinAndLeaveTheApplicationList) {
  {
    // Construction and destruction both happen before the application exists, so neither may
    // depend on one.
    ResourceManager alone;  // no application: nothing to join
  }
  // Declared before the managers, so it is destroyed after them and its list is still there when
  // they leave it.
  TestApplication app;
  List* list = app.GetResourceManagers();
  auto first = std::make_unique<ResourceManager>();
  auto second = std::make_unique<ResourceManager>("bchars.prf");
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->At(0), first.get());
  EXPECT_EQ(list->At(1), second.get());
  // Removes the manager from the front of the list, so the second one moves from index 0's
  // neighbour to index 0 instead of leaving a gap.
  first.reset();
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->At(0), second.get());
  second.reset();
  EXPECT_EQ(list->GetCount(), 0);
}

}  // namespace
