// The missing-resource audit notes what was asked for and found nowhere.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/resources/ResourceAudit.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"

namespace {

// The audit's notes and its on/off switch outlive a single test, so each test starts with them
// emptied and on, and leaves them off and empty. Otherwise one test's misses would turn up in
// another's exact comparison of the report.
class ResourceAuditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resource_audit::Clear();
    resource_audit::Enable(true);
  }
  void TearDown() override {
    resource_audit::Enable(false);
    resource_audit::Clear();
  }
};

TEST_F(ResourceAuditTest, NotesEachMissingResourceOnceSorted) {
  ResourceManager manager;
  // 1256 comes first and twice, so the report must merge duplicates and sort ids as numbers: as
  // text, "1256" would precede "3".
  for (int32_t id : {1256, 3, 1256}) {
    Resource* r = manager.Get(kResTexture, id);
    ASSERT_NE(r, nullptr);  // missing resources still come back, empty
    EXPECT_EQ(r->Data(), nullptr);
    manager.Release(r);
  }
  manager.Release(manager.Get(kResPalette, 1002));
  manager.Release(manager.Get(kResTexture, 0));  // id 0 is never searched for
  resource_audit::RecordFontFallback(7);
  EXPECT_EQ(resource_audit::Report(), "PAL  1002\nTEX  3\nTEX  1256\nFONT 7 fell back to font 2\n");
}

TEST_F(ResourceAuditTest, OffNotesNothing) {
  // Undoes the switching on in SetUp; a failed lookup and a direct record must both leave no note.
  resource_audit::Enable(false);
  ResourceManager manager;
  manager.Release(manager.Get(kResTexture, 99));
  resource_audit::RecordFontFallback(3);
  EXPECT_EQ(resource_audit::Report(), "");
}

TEST_F(ResourceAuditTest, WritesTheReport) {
  // A four-letter tag fills the column that "PAL" and "TEX" pad with a space.
  resource_audit::RecordMissing(kResSync, 12);
  const std::string path = ::testing::TempDir() + "missing.txt";
  ASSERT_TRUE(resource_audit::WriteReport(path));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "SYNC 12\n");
  std::remove(path.c_str());
  EXPECT_FALSE(resource_audit::WriteReport("/nonexistent-folder/missing.txt"));
}

}  // namespace
