/*
 * Holds one shared reference to the open speech archive and swaps it when a situation prefers
 * another one. Callers receive copies of that reference, so Open and Close only drop the program's
 * own share, and the manager is deleted when its last holder lets go. The live count follows the
 * managers themselves, not the open slot.
 */
#include "casino/characters/SpeechVolume.h"

#include <cstring>

#include "casino/characters/CharacterResources.h"
#include "casino/characters/SpeechTables.h"
#include "platform/resources/ResourceManager.h"

namespace speechvolume {
namespace {

std::shared_ptr<ResourceManager>& OpenVolume() {
  // Never destroyed: at exit the application's list of managers deletes what is
  // left, and a second delete from here would follow it.
  static auto* volume = new std::shared_ptr<ResourceManager>();
  return *volume;
}

int32_t g_live = 0;

std::shared_ptr<ResourceManager> MakeVolume(const char* archive) {
  auto* manager = new ResourceManager(archive);
  manager->AddArchive(characters::kCommonSpeechArchive);
  ++g_live;
  // The count falls in the deleter, so a volume that Close has forgotten still counts while a
  // character holds it.
  return std::shared_ptr<ResourceManager>(manager, [](ResourceManager* m) {
    --g_live;
    delete m;
  });
}

}  // namespace

const char* PreferredArchive(int32_t situation) {
  if (situation < characters::kPokerFirst) return characters::kBoardSpeechArchive;
  if (situation < characters::kCommonFirst) return characters::kPokerSpeechArchive;
  return nullptr;
}

std::shared_ptr<ResourceManager> Open(int32_t situation) {
  std::shared_ptr<ResourceManager>& volume = OpenVolume();
  const char* preferred = PreferredArchive(situation);
  if (!volume) {
    volume = MakeVolume(preferred ? preferred : characters::kPokerSpeechArchive);
  } else if (preferred) {
    const char* open = volume->GetFolder();
    // A volume without a folder name counts as the wrong one. The new volume is complete before
    // the assignment drops the old reference, so for a moment LiveVolumes counts both.
    if (!open || std::strcmp(open, preferred) != 0) volume = MakeVolume(preferred);
  }
  return volume;
}

std::shared_ptr<ResourceManager> Current() { return OpenVolume(); }

void Close() { OpenVolume().reset(); }

int32_t LiveVolumes() { return g_live; }

}  // namespace speechvolume
