// The pack step of the data build: joins the partial archives of the art
// catalogues into the game's archives in the data folder. A resource that two
// catalogues make for the same archive fails the step with both names. Each
// archive is written beside its place and renamed over it; archives that a
// previous build wrote and no entry names any more are removed.
//
//   tavlo-pack --data FOLDER --stamp FILE PARTIAL.prf...

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/FileUtil.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "tools/data/ArtCatalogue.h"

namespace {

struct Record {
  uint32_t tag = 0;
  uint32_t id = 0;
  std::string name;
  std::string source;
  std::vector<uint8_t> payload;
};

std::string CatalogueOf(const std::string& partial) { return std::filesystem::path(partial).stem().string(); }

std::string Describe(const Record& r) {
  std::string t = TagToText(r.tag).text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t + " " + std::to_string(r.id) + " (" + r.name + ")";
}

bool WriteArchive(const std::string& path, const std::vector<Record>& records) {
  const std::string temporary = path + ".tmp";
  PRF archive;
  bool ok = archive.Create(temporary.c_str());
  for (const Record& r : records) {
    if (!ok) break;
    ok = archive.AddData(r.payload.data(), static_cast<uint32_t>(r.payload.size()), r.tag, r.id, r.name.c_str());
  }
  ok = archive.Close() && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, stamp;
  std::vector<std::string> partials;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--data") && i + 1 < argc) {
      data = argv[++i];
    } else if (!std::strcmp(argv[i], "--stamp") && i + 1 < argc) {
      stamp = argv[++i];
    } else {
      partials.push_back(argv[i]);
    }
  }
  if (data.empty() || stamp.empty()) {
    std::fprintf(stderr, "usage: tavlo-pack --data FOLDER --stamp FILE PARTIAL.prf...\n");
    return 2;
  }
  std::sort(partials.begin(), partials.end());

  // Every archive gets its records in catalogue order, then entry order.
  std::map<std::string, std::vector<Record>> archives;
  archives[kArtMainArchive];  // start-up needs it even when nothing is in it
  std::map<std::string, std::map<std::pair<uint32_t, uint32_t>, std::string>> owners;
  int failures = 0;
  for (const std::string& partial : partials) {
    PRF in;
    in.Open(partial.c_str(), "rb");
    if (!in.IsOpen()) {
      std::fprintf(stderr, "error: cannot read %s\n", partial.c_str());
      return 1;
    }
    for (uint32_t i = 1; i < in.GetCount(); ++i) {
      const PrfDirEntry& e = in.GetEntry(i);
      Record r;
      r.tag = e.tag;
      r.id = e.id;
      r.source = CatalogueOf(partial);
      const std::string stored = in.GetName(i);
      const size_t bar = stored.find('|');
      const std::string archive = bar == std::string::npos ? kArtMainArchive : stored.substr(0, bar);
      r.name = bar == std::string::npos ? stored : stored.substr(bar + 1);
      if (archive.empty() || archive.find('/') != std::string::npos || archive.find("..") != std::string::npos) {
        std::fprintf(stderr, "error: %s: %s names a bad archive \"%s\"\n", partial.c_str(), Describe(r).c_str(),
                     archive.c_str());
        return 1;
      }
      if (!in.ReadBytes(e.tag, e.id, &r.payload)) {
        std::fprintf(stderr, "error: %s: %s does not read\n", partial.c_str(), Describe(r).c_str());
        return 1;
      }
      auto [it, fresh] = owners[archive].insert({{r.tag, r.id}, r.source});
      if (!fresh) {
        std::fprintf(stderr, "error: %s is made by both the %s and the %s catalogues for %s\n", Describe(r).c_str(),
                     it->second.c_str(), r.source.c_str(), archive.c_str());
        ++failures;
        continue;
      }
      archives[archive].push_back(std::move(r));
    }
  }
  if (failures) return 1;

  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  std::set<std::string> written;
  for (const auto& [name, records] : archives) {
    if (!WriteArchive(data + "/" + name, records)) {
      std::fprintf(stderr, "error: cannot write %s/%s\n", data.c_str(), name.c_str());
      return 1;
    }
    written.insert(name);
  }

  // Remove what the previous build wrote and nothing makes now.
  std::vector<uint8_t> old;
  if (ReadWholeFile(stamp, &old)) {
    std::istringstream lines(std::string(old.begin(), old.end()));
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.find('/') == std::string::npos && !written.count(line))
        std::filesystem::remove(data + "/" + line, ec);
  }
  std::string list;
  for (const std::string& name : written) list += name + "\n";
  if (!WriteWholeFile(stamp, list.data(), list.size())) {
    std::fprintf(stderr, "error: cannot write %s\n", stamp.c_str());
    return 1;
  }
  return 0;
}
