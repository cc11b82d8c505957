/*
 * Reads the face maker's catalogue of view numbers from an ini file and answers which views each
 * piece offers. The constructor does all the loading; the queries after it are const, so indexes
 * stay good for the object's life. Clothing is kept per torso, as keys into the clothing section
 * turned into views, which is why queries take a parentView: the torso's view, used for clothing
 * alone.
 */
#include "players/faces/FMResourceManager.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/IniFile.h"
#include "platform/system/Random.h"
#include "players/faces/FaceFiles.h"

namespace faces {
namespace {

/// The value of an ini text read as atoi reads it: leading digits, else 0.
int32_t LeadingNumber(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  // Parsing stops at the first character that isn't part of the number, so a torso entry such as
  // "120 1-3 7" reads as view 120 and its clothing keys are ignored here.
  return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

int32_t ReadInt(const IniSnapshot& ini, const char* section, int32_t key) {
  char name[8];
  std::snprintf(name, sizeof(name), "%d", key);
  char value[32] = {};
  ini.GetString(section, name, "", value, sizeof(value));
  return LeadingNumber(value);
}

}  // namespace

FMResourceManager::FMResourceManager() : FMResourceManager(CataloguePath()) {}

FMResourceManager::FMResourceManager(const std::string& iniPath) : path_(iniPath) {
  // The file is read once; every key is looked up in what was read.
  const IniSnapshot ini(path_.c_str());
  LoadTorsos(ini);
  for (int32_t piece = kHead; piece < kPieceCount; ++piece) LoadSection(ini, lists_[piece], PieceName(piece));
}

void FMResourceManager::LoadSection(const IniSnapshot& ini, std::vector<ResNumber>& list, const char* section) {
  for (int32_t key = 1; key <= kMaxCatalogueKey; ++key) {
    const int32_t view = ReadInt(ini, section, key);
    // A missing key reads as 0 and ends the section: with keys 1, 2 and 4 present, only the first
    // two are taken.
    if (view == 0) break;
    list.push_back(ResNumber{view, {}});
  }
}

void FMResourceManager::LoadTorsos(const IniSnapshot& ini) {
  std::vector<ResNumber>& torsos = lists_[kTorso];
  LoadSection(ini, torsos, PieceName(kTorso));
  for (size_t i = 0; i < torsos.size(); ++i) {
    char name[24];
    // LoadSection stops at the first gap, so the torso at index i always came from key i + 1.
    std::snprintf(name, sizeof(name), "%zu", i + 1);
    char text[256] = {};
    ini.GetString(PieceName(kTorso), name, "", text, sizeof(text));
    LoadClothing(ini, torsos[i].clothing, text);
  }
}

int32_t FMResourceManager::ClothingKey(const IniSnapshot& ini, int32_t key) {
  return key >= 1 && key <= kMaxCatalogueKey ? ReadInt(ini, PieceName(kClothing), key) : 0;
}

// Takes the clothing keys after the torso's view and appends the views they stand for. "120 1-3 7"
// skips 120, then looks up keys 1, 2, 3 and 7. Keys without a view are dropped, and a key named
// twice is listed twice.
void FMResourceManager::LoadClothing(const IniSnapshot& ini, std::vector<int32_t>& list, const char* text) {
  // The torso's own view and the one character after it come first.
  const char* at = text;
  while (*at == ' ' || *at == '\t') ++at;
  while (std::isdigit(static_cast<unsigned char>(*at))) ++at;
  if (*at) ++at;
  while (*at) {
    while (*at && std::isspace(static_cast<unsigned char>(*at))) ++at;
    const char* start = at;
    while (*at && !std::isspace(static_cast<unsigned char>(*at))) ++at;
    const size_t length = static_cast<size_t>(at - start);
    // Trailing blanks give an empty token. Skipping is enough to go on, since the position is
    // already past the token.
    if (length == 0 || length > kMaxClothingToken) continue;
    const std::string token(start, length);
    int32_t a = 0;
    int32_t b = 0;
    if (token.find('-') != std::string::npos) {
      if (std::sscanf(token.c_str(), "%d-%d", &a, &b) != 2) continue;
      // Keys beyond the catalogue's own are never there: a range is cut to them.
      if (a < 1) a = 1;
      if (b > kMaxCatalogueKey) b = kMaxCatalogueKey;
      // A reversed range such as "5-2" adds nothing.
      for (int32_t key = a; key <= b; ++key) {
        if (const int32_t view = ClothingKey(ini, key)) list.push_back(view);
      }
    } else if (std::sscanf(token.c_str(), "%d", &a) == 1) {
      if (const int32_t view = ClothingKey(ini, a)) list.push_back(view);
    }
  }
}

const std::vector<ResNumber>* FMResourceManager::ListOf(int32_t piece) const {
  if (piece < 0 || piece >= kPieceCount || piece == kClothing) return nullptr;
  return &lists_[piece];
}

// Returns a copy; an unknown torso or piece gives an empty list.
std::vector<int32_t> FMResourceManager::Views(int32_t piece, int32_t parentView) const {
  std::vector<int32_t> views;
  if (piece == kClothing) {
    const int32_t torso = IndexOfTorso(parentView);
    if (torso >= 0) views = lists_[kTorso][static_cast<size_t>(torso)].clothing;
  } else if (const std::vector<ResNumber>* list = ListOf(piece)) {
    for (const ResNumber& entry : *list) views.push_back(entry.view);
  }
  return views;
}

// Answers -1 for whatever can't be found: a bad piece, an unknown torso or an index past the end.
int32_t FMResourceManager::GetView(int32_t piece, int32_t index, int32_t parentView) const {
  if (index < 0) return -1;
  if (piece == kClothing) {
    const int32_t torso = IndexOfTorso(parentView);
    if (torso < 0) return -1;
    const std::vector<int32_t>& clothing = lists_[kTorso][static_cast<size_t>(torso)].clothing;
    return static_cast<size_t>(index) < clothing.size() ? clothing[static_cast<size_t>(index)] : -1;
  }
  const std::vector<ResNumber>* list = ListOf(piece);
  if (!list || static_cast<size_t>(index) >= list->size()) return -1;
  return (*list)[static_cast<size_t>(index)].view;
}

int32_t FMResourceManager::Count(int32_t piece, int32_t parentView) const {
  if (piece < 0 || piece >= kPieceCount) return 0;
  return static_cast<int32_t>(Views(piece, parentView).size());
}

int32_t FMResourceManager::RandomIndex(int32_t piece, int32_t parentView) const {
  if (piece < 0 || piece >= kPieceCount) return -1;
  const int32_t count = Count(piece, parentView);
  // An empty list gives 0, not -1, so the caller still has to check the view: GetView answers -1
  // for that index.
  return count > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(count))) : 0;
}

int32_t FMResourceManager::IndexOf(int32_t piece, int32_t view, int32_t parentView) const {
  if (piece < 0 || piece >= kPieceCount) return -1;
  const std::vector<int32_t> views = Views(piece, parentView);
  for (size_t i = 0; i < views.size(); ++i) {
    if (views[i] == view) return static_cast<int32_t>(i);
  }
  return -1;
}

// The first torso with the view wins, so clothing is found through that one when two torsos share
// a view.
int32_t FMResourceManager::IndexOfTorso(int32_t view) const {
  const std::vector<ResNumber>& torsos = lists_[kTorso];
  for (size_t i = 0; i < torsos.size(); ++i) {
    if (torsos[i].view == view) return static_cast<int32_t>(i);
  }
  return -1;
}

bool FMResourceManager::Offers(int32_t piece, int32_t view) const {
  // No torso is given here, so clothing counts as offered when at least one torso has it.
  if (piece == kClothing) {
    for (const ResNumber& torso : lists_[kTorso]) {
      for (const int32_t c : torso.clothing) {
        if (c == view) return true;
      }
    }
    return false;
  }
  return IndexOf(piece, view) >= 0;
}

bool FMResourceManager::Empty() const {
  for (const std::vector<ResNumber>& list : lists_) {
    if (!list.empty()) return false;
  }
  return true;
}

}  // namespace faces
