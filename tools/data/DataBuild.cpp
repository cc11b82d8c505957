/*
 * Carries resources from catalogue entries to finished archives in two steps that run in separate
 * programs. DrawCatalogues makes the entries on several threads and WritePartialArchive stores
 * them, with the target archive's name packed into the record name; PackArchives later splits that
 * name and sorts the records into their archives. Both steps collect errors in a list and succeed
 * if they added none, so one run can report many faults. WriteArchive does the writing for both,
 * and WritePreviews draws the same resources as PNG files.
 */
#include "tools/data/DataBuild.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "platform/resources/FileUtil.h"
#include "platform/resources/PngImage.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "tools/data/PictureCodec.h"

namespace {

/// Separates the target archive from the description in a partial record's name.
constexpr char kArchiveSeparator = '|';

// Tag text may be padded with spaces, which are trimmed so that a message reads "TEX 1003 (Push
// button)".
std::string Describe(uint32_t tag, uint32_t id, const std::string& what) {
  std::string t = TagToText(tag).text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t + " " + std::to_string(id) + " (" + what + ")";
}

/// Writes records into an archive beside `path`, then renames it into place.
template <typename Records, typename Fields>
bool WriteArchive(const std::string& path, const Records& records, Fields fields) {
  // Writing beside the target puts both names in one folder, so the rename can replace an old
  // archive in one step and a failed write leaves that old archive as it was.
  const std::string temporary = path + ".tmp";
  PRF archive;
  bool ok = archive.Create(temporary.c_str());
  for (const auto& r : records) {
    if (!ok) break;
    uint32_t tag = 0, id = 0;
    std::string name;
    const std::vector<uint8_t>* payload = nullptr;
    // The callback passes a pointer to the record's own bytes, which saves a copy; it must point
    // into `r`, not to a temporary.
    fields(r, &tag, &id, &name, &payload);
    ok = archive.AddData(payload->data(), static_cast<uint32_t>(payload->size()), tag, id, name.c_str());
  }
  // Close stands first so that it runs even after a failed AddData; with the operands swapped, &&
  // would skip it.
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

bool DrawCatalogues(const std::vector<ArtCatalogueTable>& tables, std::vector<ArtResource>* out,
                    std::vector<std::string>* errors) {
  struct Job {
    const ArtCatalogueTable* table;
    const ArtEntry* entry;
    std::vector<ArtResource> resources;
    std::string error;
    bool ok = false;
  };
  // The list is complete before a thread starts, so its elements do not move. A worker writes to
  // the job it took and no other, which is why the results need no lock.
  std::vector<Job> jobs;
  for (const ArtCatalogueTable& table : tables)
    for (size_t i = 0; i < table.count; ++i) jobs.push_back({&table, &table.entries[i], {}, {}, false});

  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0, and the outer max turns that into one thread. With 16 cores
  // and 5 jobs, 5 threads start; with no jobs, one starts and ends at once.
  const size_t threads = std::max<size_t>(1, std::min<size_t>(std::thread::hardware_concurrency(), jobs.size()));
  std::vector<std::thread> pool;
  for (size_t t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      // The atomic increment gives an index to a single worker, so slow entries do not hold up the
      // others as a fixed split would.
      for (size_t i = next++; i < jobs.size(); i = next++)
        jobs[i].ok = MakeArtEntry(*jobs[i].entry, &jobs[i].resources, &jobs[i].error);
    });
  }
  // The results may be read after this point, once every worker has finished.
  for (std::thread& t : pool) t.join();

  // Remembers which job first made a resource, so that a clash can name both entries. The pointers
  // stay valid because `jobs` no longer grows.
  std::map<std::pair<std::string, std::pair<int32_t, int32_t>>, const Job*> owners;
  // The list may already hold errors from the caller, so success is judged by whether it grew.
  const size_t faults = errors->size();
  // Results are gathered in table order and not in the order the threads finished, so the output
  // order is the same from run to run.
  for (const Job& job : jobs) {
    const std::string where = std::string("art catalogue ") + job.table->name + ": " + DescribeArtEntry(*job.entry);
    if (!job.ok) {
      errors->push_back(where + ": " + job.error);
      continue;
    }
    for (const ArtResource& r : job.resources) {
      // insert leaves an existing owner in place, so `it` then points at the first maker and the
      // later resource is the one reported and dropped.
      auto [it, fresh] = owners.insert({{r.archive, {r.type, r.id}}, &job});
      if (!fresh) {
        errors->push_back(where + " makes " + TagToText(ResourceTag(r.type)).text + " " + std::to_string(r.id) +
                          ", which " + DescribeArtEntry(*it->second->entry) + " makes too");
        continue;
      }
      out->push_back(r);
    }
  }
  return errors->size() == faults;
}

bool WritePartialArchive(const std::string& path, const std::vector<ArtResource>& resources, std::string* error) {
  // A record for the main archive is stored under a name such as "quarro4.prf|Push button";
  // PackArchives undoes this.
  const bool ok = WriteArchive(path, resources,
                               [](const ArtResource& r, uint32_t* tag, uint32_t* id, std::string* name,
                                  const std::vector<uint8_t>** payload) {
                                 *tag = ResourceTag(r.type);
                                 *id = static_cast<uint32_t>(r.id);
                                 *name = r.archive + kArchiveSeparator + r.name;
                                 *payload = &r.payload;
                               });
  if (!ok) *error = "cannot write " + path;
  return ok;
}

// Reads and checks all partial archives before it writes anything, so an unreadable file, a bad
// name or a duplicate leaves the data folder and the stamp untouched.
bool PackArchives(const std::vector<std::string>& partialList, const std::string& dataFolder, const std::string& stamp,
                  std::vector<std::string>* errors) {
  struct Record {
    uint32_t tag = 0;
    uint32_t id = 0;
    std::string name;
    std::vector<uint8_t> payload;
  };
  std::vector<std::string> partials = partialList;
  // Sorting by path makes the record order independent of the order in which the caller lists the
  // files.
  std::sort(partials.begin(), partials.end());
  // Every archive gets its records in catalogue order, then entry order.
  std::map<std::string, std::vector<Record>> archives;
  archives[kArtMainArchive];  // start-up needs it even when nothing is in it
  std::map<std::string, std::map<std::pair<uint32_t, uint32_t>, std::string>> owners;
  const size_t faults = errors->size();
  for (const std::string& partial : partials) {
    // The file name without folder and extension stands for the catalogue in duplicate messages:
    // "out/art_table.prf" gives "art_table".
    const std::string catalogue = std::filesystem::path(partial).stem().string();
    PRF in;
    in.Open(partial.c_str(), "rb");
    if (!in.IsOpen()) {
      errors->push_back("cannot read " + partial);
      // Goes on with the next file so that one run reports the faults of them all; the count check
      // after the loop stops the build.
      continue;
    }
    for (uint32_t i = 1; i < in.GetCount(); ++i) {
      const PrfDirEntry& e = in.GetEntry(i);
      const std::string stored = in.GetName(i);
      // Splits at the first bar, so a description may itself contain bars but an archive name may
      // not. A name without a bar goes to the main archive whole.
      const size_t bar = stored.find(kArchiveSeparator);
      const std::string archive = bar == std::string::npos ? kArtMainArchive : stored.substr(0, bar);
      Record r{e.tag, e.id, bar == std::string::npos ? stored : stored.substr(bar + 1), {}};
      const std::string where = partial + ": " + Describe(r.tag, r.id, r.name);
      // The archive name becomes a file name inside dataFolder, so anything that could lead to
      // another folder is refused.
      if (archive.empty() || archive.find('/') != std::string::npos || archive.find('\\') != std::string::npos ||
          archive == "." || archive == "..") {
        errors->push_back(where + " names a bad archive \"" + archive + "\"");
        continue;
      }
      if (!in.ReadBytes(e.tag, e.id, &r.payload)) {
        errors->push_back(where + " does not read");
        continue;
      }
      // Duplicates are looked for across all the partials, which DrawCatalogues cannot do, as it
      // sees the tables of one program.
      auto [it, fresh] = owners[archive].insert({{r.tag, r.id}, catalogue});
      if (!fresh) {
        errors->push_back(Describe(r.tag, r.id, r.name) + " is made by both the " + it->second + " and the " +
                          catalogue + " catalogues for " + archive);
        continue;
      }
      // The record is moved from here, so messages that need its name have to be built earlier.
      archives[archive].push_back(std::move(r));
    }
  }
  if (errors->size() != faults) return false;

  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  // An ordered set, so the stamp lists the names in the same order for the same archives.
  std::set<std::string> written;
  for (const auto& [name, records] : archives) {
    const bool ok = WriteArchive(dataFolder + "/" + name, records,
                                 [](const Record& r, uint32_t* tag, uint32_t* id, std::string* n,
                                    const std::vector<uint8_t>** payload) {
                                   *tag = r.tag;
                                   *id = r.id;
                                   *n = r.name;
                                   *payload = &r.payload;
                                 });
    if (!ok) {
      errors->push_back("cannot write " + dataFolder + "/" + name);
      return false;
    }
    written.insert(name);
  }
  // Remove what the previous build wrote and nothing makes now.
  std::vector<uint8_t> old;
  // The stamp holds one archive name per line. If it lists a.prf and b.prf and this run wrote
  // a.prf alone, b.prf is deleted. Without a readable stamp, as on a first build, nothing is
  // removed.
  if (ReadWholeFile(stamp, &old)) {
    std::istringstream lines(std::string(old.begin(), old.end()));
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.find('/') == std::string::npos && line != ".." && !written.count(line))
        std::filesystem::remove(dataFolder + "/" + line, ec);
  }
  std::string list;
  for (const std::string& name : written) list += name + "\n";
  // Comes last: if a run stops earlier, the old stamp still names the outdated archives and the
  // next run can remove them.
  if (!WriteWholeFile(stamp, list.data(), list.size())) {
    errors->push_back("cannot write " + stamp);
    return false;
  }
  return true;
}

namespace {

constexpr const char* kFontSampleText =
    "The quick brown fox jumps over the lazy dog.\n"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789\n"
    "$1,000,000.00 (All-In) 'Yes' \"No\" ?!&%#@*+-=/|";

RgbaImage Zoom(const RgbaImage& image, int32_t zoom) {
  // Enlarges by repeating pixels, with no smoothing: at zoom 3, output columns 0 to 2 all read
  // source column 0.
  if (zoom <= 1) return image;
  RgbaImage out(image.width * zoom, image.height * zoom);
  for (int32_t y = 0; y < out.height; ++y)
    for (int32_t x = 0; x < out.width; ++x) std::copy_n(image.At(x / zoom, y / zoom), 4, out.At(x, y));
  return out;
}

/// Images one under the other.
RgbaImage Stack(const std::vector<RgbaImage>& images) {
  // Starting at width 1, and with the height raised to 1 below, an empty list still gives a 1 x 1
  // image.
  int32_t width = 1, height = 0;
  for (const RgbaImage& i : images) {
    width = std::max(width, i.width);
    height += i.height;
  }
  RgbaImage out(width, std::max(1, height));
  int32_t y = 0;
  for (const RgbaImage& i : images) {
    // Copies whole rows of 4 bytes per pixel from the left edge; to the right of a narrower image
    // the output keeps its initial pixels.
    for (int32_t row = 0; row < i.height; ++row) std::copy_n(i.At(0, row), i.width * 4, out.At(0, y + row));
    y += i.height;
  }
  return out;
}

}  // namespace

// Returns nothing and reports no failure, so previews have no say in whether the build succeeds.
void WritePreviews(const std::vector<ArtResource>& resources, const std::string& folder, int32_t zoom) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Fonts look up their glyph picture here by number. Collecting the textures first means a font
  // may come before its picture in the list.
  std::map<int32_t, const ArtResource*> sheets;
  for (const ArtResource& r : resources)
    if (r.type == kResTexture) sheets[r.id] = &r;
  std::vector<RgbaImage> fontLines;
  for (const ArtResource& r : resources) {
    RgbaImage image;
    std::string name;
    if (r.type == kResTexture) {
      if (!RenderTexSheet(r.payload, &image)) continue;
      name = "TEX_" + std::to_string(r.id) + ".png";
    } else if (r.type == kResFont) {
      FontHeader header;
      // The count check must precede the lookup below: operator[] would add a null pointer for a
      // missing picture, and it would then be dereferenced.
      if (!ReadFontPayload(r.payload, &header) || !sheets.count(header.glyphPicture)) continue;
      const std::vector<uint8_t>& sheet = sheets[header.glyphPicture]->payload;
      // Draws the sample in a light and a dark colour, so that the edges of the glyphs can be
      // judged both ways.
      image = Stack({RenderFontSample(r.payload, sheet, kFontSampleText, 0xffdddddd),
                     RenderFontSample(r.payload, sheet, kFontSampleText, 0xff2a1040)});
      name = "FONT_" + std::to_string(r.id) + ".png";
      // The font's number leads the line so that fonts can be told apart on the shared fonts.png.
      const std::string line = std::to_string(r.id) + ": Hit Stand Double  $1,250 OK Cancel  Quit? Yes/No";
      fontLines.push_back(RenderFontSample(r.payload, sheet, line, 0xffdddddd));
      fontLines.push_back(RenderFontSample(r.payload, sheet, line, 0xff0d5c2e));
    } else {
      continue;
    }
    WritePngRgba(folder + "/" + name, Zoom(image, zoom));
  }
  // With no usable font there are no lines, and no fonts.png is written.
  if (!fontLines.empty()) WritePngRgba(folder + "/fonts.png", Zoom(Stack(fontLines), zoom));
}
