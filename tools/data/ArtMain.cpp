// The program of one art catalogue: makes every entry of the catalogue it is
// linked with, on all cores, and writes them into a partial archive for the pack
// step. Any entry that fails to draw or encode fails the whole program, with a
// message naming the entry, and leaves no partial archive behind.
//
//   art_<name> --out FILE.prf [--preview FOLDER [--zoom N]] [--list]

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources/PngImage.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/PictureCodec.h"

namespace {

struct Job {
  const ArtCatalogueTable* table = nullptr;
  const ArtEntry* entry = nullptr;
  std::vector<ArtResource> resources;
  std::string error;
  bool ok = false;
};

constexpr const char* kFontSampleText =
    "The quick brown fox jumps over the lazy dog.\n"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789\n"
    "$1,000,000.00 (All-In) 'Yes' \"No\" ?!&%#@*+-=/|";

void Usage() { std::fprintf(stderr, "usage: art_<catalogue> --out FILE.prf [--preview FOLDER [--zoom N]] [--list]\n"); }

/// Writes preview pictures of the resources into `folder`.
RgbaImage Zoom(const RgbaImage& image, int32_t zoom) {
  if (zoom <= 1) return image;
  RgbaImage out(image.width * zoom, image.height * zoom);
  for (int32_t y = 0; y < out.height; ++y)
    for (int32_t x = 0; x < out.width; ++x) std::copy_n(image.At(x / zoom, y / zoom), 4, out.At(x, y));
  return out;
}

void WritePreviews(const std::vector<Job>& jobs, const std::string& folder, int32_t zoom) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::map<int32_t, const ArtResource*> sheets;
  for (const Job& job : jobs)
    for (const ArtResource& r : job.resources)
      if (r.type == kResTexture) sheets[r.id] = &r;
  for (const Job& job : jobs) {
    for (const ArtResource& r : job.resources) {
      RgbaImage image;
      std::string name;
      if (r.type == kResTexture) {
        if (!RenderTexSheet(r.payload, &image)) continue;
        name = "TEX_" + std::to_string(r.id) + ".png";
      } else if (r.type == kResFont) {
        FontHeader header;
        if (!ReadFontPayload(r.payload, &header) || !sheets.count(header.glyphPicture)) continue;
        const std::vector<uint8_t>& sheet = sheets[header.glyphPicture]->payload;
        const RgbaImage light = RenderFontSample(r.payload, sheet, kFontSampleText, 0xffdddddd);
        const RgbaImage dark = RenderFontSample(r.payload, sheet, kFontSampleText, 0xff2a1040);
        image = RgbaImage(std::max(light.width, dark.width), light.height + dark.height);
        for (int32_t y = 0; y < light.height; ++y)
          std::copy_n(light.At(0, y), light.width * 4, image.At(0, y));
        for (int32_t y = 0; y < dark.height; ++y)
          std::copy_n(dark.At(0, y), dark.width * 4, image.At(0, light.height + y));
        name = "FONT_" + std::to_string(r.id) + ".png";
      } else {
        continue;
      }
      if (!WritePngRgba(folder + "/" + name, Zoom(image, zoom)))
        std::fprintf(stderr, "warning: cannot write preview %s\n", name.c_str());
    }
  }
  // All fonts on one sheet, each on a light and on a dark ground.
  std::vector<RgbaImage> lines;
  for (const Job& job : jobs) {
    for (const ArtResource& r : job.resources) {
      FontHeader header;
      if (r.type != kResFont || !ReadFontPayload(r.payload, &header) || !sheets.count(header.glyphPicture)) continue;
      const std::string text = std::to_string(r.id) + ": Hit Stand Double  $1,250 OK Cancel  Quit? Yes/No";
      lines.push_back(RenderFontSample(r.payload, sheets[header.glyphPicture]->payload, text, 0xffdddddd));
      lines.push_back(RenderFontSample(r.payload, sheets[header.glyphPicture]->payload, text, 0xff0d5c2e));
    }
  }
  if (lines.empty()) return;
  int32_t width = 0, height = 0;
  for (const RgbaImage& l : lines) {
    width = std::max(width, l.width);
    height += l.height;
  }
  RgbaImage sheet(width, height);
  int32_t y = 0;
  for (const RgbaImage& l : lines) {
    for (int32_t row = 0; row < l.height; ++row) std::copy_n(l.At(0, row), l.width * 4, sheet.At(0, y + row));
    y += l.height;
  }
  WritePngRgba(folder + "/fonts.png", Zoom(sheet, zoom));
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, preview;
  bool list = false;
  int32_t zoom = 1;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--preview") && i + 1 < argc) {
      preview = argv[++i];
    } else if (!std::strcmp(argv[i], "--zoom") && i + 1 < argc) {
      zoom = std::clamp(std::atoi(argv[++i]), 1, 8);
    } else if (!std::strcmp(argv[i], "--list")) {
      list = true;
    } else {
      Usage();
      return 2;
    }
  }
  std::vector<Job> jobs;
  for (const ArtCatalogueTable& table : ArtCatalogues())
    for (size_t i = 0; i < table.count; ++i) jobs.push_back({&table, &table.entries[i], {}, {}, false});
  if (list) {
    for (const Job& job : jobs) {
      const ArtShape& s = job.entry->shape;
      std::printf("%s\t%s", job.table->name, DescribeArtEntry(*job.entry).c_str());
      if (job.entry->kind == ArtKind::Picture)
        std::printf("\t%d loop(s) x %d cel(s), %d x %d", s.loops, s.celsPerLoop, s.width, s.height);
      std::printf("\n");
    }
    return 0;
  }
  if (out.empty()) {
    Usage();
    return 2;
  }
  std::error_code ec;
  std::filesystem::remove(out, ec);

  // Make the entries on every core; results stay in catalogue order.
  std::atomic<size_t> next{0};
  const size_t threads = std::max<size_t>(1, std::min<size_t>(std::thread::hardware_concurrency(), jobs.size()));
  std::vector<std::thread> pool;
  for (size_t t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (size_t i = next++; i < jobs.size(); i = next++)
        jobs[i].ok = MakeArtEntry(*jobs[i].entry, &jobs[i].resources, &jobs[i].error);
    });
  }
  for (std::thread& t : pool) t.join();

  int failures = 0;
  std::map<std::pair<std::string, std::pair<int32_t, int32_t>>, const Job*> seen;
  for (const Job& job : jobs) {
    if (!job.ok) {
      std::fprintf(stderr, "error: art catalogue %s: %s: %s\n", job.table->name,
                   DescribeArtEntry(*job.entry).c_str(), job.error.c_str());
      ++failures;
      continue;
    }
    for (const ArtResource& r : job.resources) {
      auto [it, fresh] = seen.insert({{r.archive, {r.type, r.id}}, &job});
      if (!fresh) {
        std::fprintf(stderr, "error: art catalogue %s: %s makes %s %d, which %s makes too\n", job.table->name,
                     DescribeArtEntry(*job.entry).c_str(), TagToText(ResourceTag(r.type)).text, r.id,
                     DescribeArtEntry(*it->second->entry).c_str());
        ++failures;
      }
    }
  }
  if (failures) return 1;

  const std::string temporary = out + ".tmp";
  PRF archive;
  bool written = archive.Create(temporary.c_str());
  for (const Job& job : jobs) {
    for (const ArtResource& r : job.resources) {
      if (!written) break;
      const std::string name = r.archive + "|" + r.name;
      written = archive.AddData(r.payload.data(), static_cast<uint32_t>(r.payload.size()), ResourceTag(r.type),
                                static_cast<uint32_t>(r.id), name.c_str());
    }
  }
  written = archive.Close() && written;
  if (!written) {
    std::filesystem::remove(temporary, ec);
    std::fprintf(stderr, "error: cannot write %s\n", out.c_str());
    return 1;
  }
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    std::fprintf(stderr, "error: cannot write %s\n", out.c_str());
    return 1;
  }
  if (!preview.empty()) WritePreviews(jobs, preview, zoom);
  return 0;
}
