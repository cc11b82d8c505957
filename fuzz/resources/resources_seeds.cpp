// Writes the seed inputs of the resource fuzz targets: resources_seeds <folder>
// creates <folder>/prf/, <folder>/tex/ and <folder>/symbol_table/ with inputs made
// by the archive writer, the TEX writer and the symbol-table writer, and a few
// damaged copies of them.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/resources/ByteOrder.h"
#include "platform/resources/FileUtil.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/SymbolTable.h"
#include "platform/resources/TexWriter.h"

namespace {

std::string gRoot;

void Seed(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = gRoot + "/" + name;
  if (!WriteWholeFile(path, bytes.data(), bytes.size())) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

/// An archive of the given entries, made by the writer.
std::vector<uint8_t> Archive(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& entries) {
  // The work file lies in the prf folder, so main has to create that folder before it asks for an
  // archive.
  const std::string path = gRoot + "/prf/.work";
  {
    // The inner scope destroys the writer before the file is read back, so the bytes are not taken
    // while it is still at work.
    PRF prf;
    prf.Create(path.c_str());
    uint32_t id = 1;
    for (const auto& [tag, data] : entries)
      prf.AddData(data.data(), static_cast<uint32_t>(data.size()), tag, id++, "name");
  }
  std::vector<uint8_t> bytes;
  ReadWholeFile(path, &bytes);
  std::remove(path.c_str());
  return bytes;
}

/// The same archive in the other byte order.
std::vector<uint8_t> Swapped(std::vector<uint8_t> b) {
  // Both values are needed to find the directory and must be read before the header longs holding
  // them are swapped.
  const uint32_t dirSize = LoadU32(&b[16]), dirOffset = LoadU32(&b[20]);
  for (size_t at : {0, 8, 12, 16, 20}) SwapLong(&b[at]);
  SwapLong(&b[dirOffset]);
  SwapLong(&b[dirOffset + 4]);
  // Entries are 16 bytes each after two leading longs. A dirSize of 40 gives entries at 8 and 24
  // from the directory's start. The first four bytes of an entry and the data of the resources
  // keep their order.
  for (size_t e = dirOffset + 8; e + 16 <= size_t{dirOffset} + dirSize; e += 16)
    for (size_t w : {4, 8, 12}) SwapLong(&b[e + w]);
  return b;
}

std::vector<uint8_t> Tex(int32_t mode) {
  RgbaImage image(24, 12);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 24; ++x) {
      uint8_t* p = image.At(x, y);
      // The left half is one flat value and the right half changes with each pixel, from 120 at x
      // = 12 to 230 at x = 23, so rows hold both repeated and varying colours.
      p[0] = static_cast<uint8_t>(x < 12 ? 200 : x * 10);
      p[1] = static_cast<uint8_t>(y * 20);
      p[2] = 90;
      // Each row has 2 clear pixels, 3 half-transparent ones and 19 opaque ones, so all three
      // kinds occur in every row.
      p[3] = static_cast<uint8_t>(x < 2 ? 0 : x < 5 ? 120 : 255);
    }
  TexWriter writer;
  writer.BuildPalette({0xc81e5a, 0x0a145a, 0xff0000});
  writer.AddCel(image, mode, true);
  writer.AddLoop();
  // The second cel repeats the image with the last argument turned off, so one texture covers both
  // settings.
  writer.AddCel(image, mode, false);
  return writer.WriteTexture();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  gRoot = argv[1];
  for (const char* sub : {"", "/prf", "/tex", "/symbol_table"}) mkdir((gRoot + sub).c_str(), 0755);

  SymbolTable symbols(1);
  symbols.AddInt("MAXB", 500, false);
  symbols.AddString("NAME", "Tavlo", kSymbolDoubleQuoted, false);
  symbols.AddLayout("PAIR", {kLayoutShort, kLayoutByte}, false);
  symbols.AddLayout("RECD", {kLayoutLong, kLayoutByteCount, 2, kLayoutShort}, false);
  // Kept for reuse: whole as a seed, cut in half, and as the symbol entry inside the swapped
  // archive.
  const std::vector<uint8_t> table = symbols.Write();
  Seed("symbol_table/swapped", table);
  SymbolTable native(0);
  native.AddInt("X", 7, false);
  native.AddLayout("LAYT", {kLayoutShortCount, kLayoutLong}, false);
  Seed("symbol_table/native", native.Write());
  Seed("symbol_table/cut", std::vector<uint8_t>(table.begin(), table.begin() + table.size() / 2));

  const std::vector<uint8_t> tex = Tex(kTexModeNormal);
  Seed("tex/normal", tex);
  Seed("tex/additive", Tex(kTexModeAdd));
  // Losing the last 7 bytes leaves the beginning intact, so a parser gets some way in before the
  // data runs out.
  Seed("tex/cut", std::vector<uint8_t>(tex.begin(), tex.end() - 7));

  // The third entry has no data at all, which puts a zero-length resource in the directory.
  const std::vector<uint8_t> archive = Archive({{MakeTag("WAVE"), {1, 2, 3}}, {MakeTag("TEX "), tex}, {MakeTag("SYNC"), {}}});
  Seed("prf/empty", Archive({}));
  Seed("prf/three", archive);
  Seed("prf/swapped", Swapped(Archive({{MakeTag("WAVE"), {9, 9}}, {kTagSymbols, table}})));
  Seed("prf/cut", std::vector<uint8_t>(archive.begin(), archive.end() - 20));
  return 0;
}
