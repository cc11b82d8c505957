// prftool: looks into and edits resource archives, converts pictures to TEX
// resources and renders TEX resources and sounds back to ordinary files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources/FileUtil.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/PngImage.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TexFormat.h"
#include "platform/resources/TexWriter.h"
#include "platform/sound/SoundData.h"

namespace {

constexpr const char* kUsage =
    "usage: prftool COMMAND ...\n"
    "\n"
    "Archives (.prf):\n"
    "  list ARCHIVE                       every entry: tag, id, name, payload size\n"
    "  extract ARCHIVE TAG ID FILE        one payload to FILE\n"
    "  extract-all ARCHIVE FOLDER         every resource as FOLDER/<id>.<EXT>\n"
    "  create ARCHIVE                     a new empty archive\n"
    "  add ARCHIVE TAG ID FILE [NAME]     FILE's bytes under TAG and ID (the archive\n"
    "                                     is created when missing; an entry of the\n"
    "                                     same tag and id is replaced)\n"
    "  add-data ARCHIVE TAG ID TEXT [NAME]  the bytes of TEXT under TAG and ID\n"
    "  delete ARCHIVE TAG ID              removes the entry\n"
    "\n"
    "Pictures:\n"
    "  convert IMAGE OUT.TEX [--alpha ALPHA] [--mode MODE]\n"
    "      a PNG or BMP (and an optional alpha picture: its grey or index values)\n"
    "      to a TEX resource; MODE is normal (default), add, multiply or\n"
    "      multiply-add (or 4, 16, 32, 64)\n"
    "  render SOURCE OUT.png [--loop N] [--cel N | --sheet] [--background RRGGBB | --transparent]\n"
    "      draws one cel, or with --sheet every cel of the loop side by side, to a\n"
    "      PNG (--transparent keeps the picture's transparency); SOURCE is a .TEX file\n"
    "      or ARCHIVE:ID\n"
    "\n"
    "Sounds:\n"
    "  decode-sound SOURCE OUT.wav\n"
    "      a WAVE or CMP resource to a standard .wav; SOURCE is a .WAV or .CMP file\n"
    "      or ARCHIVE:ID (the CMP resource when there is one, else the WAVE)\n"
    "\n"
    "TAG is four characters (\"TEX\" is padded to \"TEX \") or a type code 1-9.\n";

// Gives back 1 so that a command can end with `return Fail(...)`. main keeps 2 for a command line
// it cannot make sense of.
int Fail(const std::string& message) {
  std::fprintf(stderr, "prftool: %s\n", message.c_str());
  return 1;
}

// A lone digit from 1 to 9 is read as a type code, not as text; anything else of one to four
// characters is taken as the tag itself, with its letters left as typed.
bool ParseTag(const std::string& text, uint32_t* tag) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
    *tag = ResourceTag(text[0] - '0');
    return true;
  }
  if (text.empty() || text.size() > 4) return false;
  // Four spaces and the closing zero: the copy overwrites at most four characters, so a short tag
  // is padded (\"TEX\" becomes \"TEX \") and the text stays terminated.
  char chars[5] = "    ";
  std::memcpy(chars, text.data(), text.size());
  *tag = MakeTag(chars);
  return true;
}

// Reads a whole text as a 32-bit number. Base 0 lets the prefix choose: \"16\" and \"0x10\" are
// both 16, and \"010\" is 8. A negative number keeps its bit pattern, so \"-1\" gives 4294967295,
// which List prints as -1 again.
bool ParseNumber(const std::string& text, uint32_t* value) {
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 0);
  // The empty text needs its own test, since strtoll stops at its closing zero just as after a
  // good number. A number too large for strtoll comes back as its limit and so falls to the range
  // test.
  if (text.empty() || *end != 0 || v < INT32_MIN || v > UINT32_MAX) return false;
  *value = static_cast<uint32_t>(v);
  return true;
}

// Success is judged by the state of `prf` after the call, so the caller's object is ready to read
// from when this returns true.
bool OpenArchive(const std::string& path, PRF* prf) {
  prf->Open(path.c_str(), "rb");
  return prf->IsOpen();
}

/// Reads a resource given as a file path, or as ARCHIVE:ID with one of `tags`
/// (the first that the archive holds).
bool ReadSource(const std::string& source, const std::vector<uint32_t>& tags, std::vector<uint8_t>* out,
                uint32_t* foundTag, std::string* error) {
  // The last colon counts, so a path may hold others: \"C:/a.prf:5\" is entry 5 of \"C:/a.prf\",
  // while \"C:/a.tex\" has no number after its colon and is read as a plain file.
  const size_t colon = source.rfind(':');
  uint32_t id = 0;
  if (colon != std::string::npos && ParseNumber(source.substr(colon + 1), &id)) {
    PRF prf;
    if (!OpenArchive(source.substr(0, colon), &prf)) {
      *error = "cannot open " + source.substr(0, colon);
      return false;
    }
    // The order of `tags` is the order of preference: DecodeSound passes the compressed type first
    // and so gets it when an id exists under both.
    for (uint32_t tag : tags) {
      if (prf.ReadBytes(tag, id, out)) {
        *foundTag = tag;
        return true;
      }
    }
    *error = "no such resource: " + source;
    return false;
  }
  // A plain file carries no tag, so `foundTag` is set to 0 below and the caller has to tell the
  // type in another way, as DecodeSound does by the file's suffix.
  if (!ReadWholeFile(source, out)) {
    *error = "cannot read " + source;
    return false;
  }
  *foundTag = 0;
  return true;
}

int List(const std::string& path) {
  PRF prf;
  if (!OpenArchive(path, &prf)) return Fail("cannot open " + path);
  std::printf("%-6s %10s  %-24s %10s\n", "tag", "id", "name", "size");
  // Entry 0 is not listed, which is why the total below is one less than GetCount, and 0 for a
  // count of 0.
  for (uint32_t i = 1; i < prf.GetCount(); ++i) {
    const PrfDirEntry e = prf.GetEntry(i);
    uint32_t offset = 0, size = 0;
    // Locate goes by tag and id, not by index, so with duplicates it may answer for another entry.
    // An entry counts as readable just when the lookup leads back to it; if it leads elsewhere the
    // entry is shown as \"hidden\", and if Locate alone fails as \"damaged\".
    const bool readable = prf.Locate(e.tag, e.id, &offset, &size) != nullptr && prf.Find(e.tag, e.id) == i;
    const std::string name = prf.GetName(i);
    std::printf("'%s' %10d  %-24s %10s\n", TagToText(e.tag).text, static_cast<int32_t>(e.id), name.c_str(),
                readable ? std::to_string(size).c_str() : (prf.Find(e.tag, e.id) != i ? "hidden" : "damaged"));
  }
  std::printf("%u entries%s\n", prf.GetCount() > 0 ? prf.GetCount() - 1 : 0,
              prf.IsSwapped() ? ", other byte order" : "");
  return 0;
}

int Extract(const std::string& path, const std::string& tagText, const std::string& idText, const std::string& out) {
  uint32_t tag = 0, id = 0;
  if (!ParseTag(tagText, &tag) || !ParseNumber(idText, &id)) return Fail("bad tag or id");
  PRF prf;
  if (!OpenArchive(path, &prf)) return Fail("cannot open " + path);
  std::vector<uint8_t> bytes;
  if (!prf.ReadBytes(tag, id, &bytes)) return Fail("no such entry");
  return WriteWholeFile(out, bytes.data(), bytes.size()) ? 0 : Fail("cannot write " + out);
}

int ExtractAll(const std::string& path, std::string folder) {
  PRF prf;
  if (!OpenArchive(path, &prf)) return Fail("cannot open " + path);
  // An empty folder name is left empty, meaning the current folder; adding the slash to it would
  // turn it into the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return Fail("cannot make " + folder);
  std::printf("%d files written\n", prf.ExtractAll(folder));
  return 0;
}

// The payload comes from `data` when that is not null, else from `file`. An empty `data` vector is
// still data and adds an entry of no bytes.
int Add(const std::string& path, const std::string& tagText, const std::string& idText,
        const std::vector<uint8_t>* data, const std::string& file, const std::string& name) {
  uint32_t tag = 0, id = 0;
  if (!ParseTag(tagText, &tag) || !ParseNumber(idText, &id)) return Fail("bad tag or id");
  // A pipe or a device of that name would block the open for ever: only a
  // missing archive is created, only a regular file is added to.
  std::error_code ec;
  // With an error code, status does not throw. A path that cannot be examined for a reason other
  // than being missing has neither of the two types accepted below, and is refused.
  const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
  const bool create = type == std::filesystem::file_type::not_found;
  if (!create && type != std::filesystem::file_type::regular) return Fail(path + " is not a regular file");
  const bool ok = UpdateArchive(path, create, [&](PRF& prf) {
    return data ? prf.AddData(data->data(), static_cast<uint32_t>(data->size()), tag, id, name.c_str())
                : prf.AddFile(file.c_str(), tag, id, name.c_str());
  });
  return ok ? 0 : Fail("could not add to " + path);
}

int Delete(const std::string& path, const std::string& tagText, const std::string& idText) {
  uint32_t tag = 0, id = 0;
  if (!ParseTag(tagText, &tag) || !ParseNumber(idText, &id)) return Fail("bad tag or id");
  // `false` here, against `create` in Add: deleting from a missing archive must fail and not leave
  // a new empty one behind.
  const bool ok = UpdateArchive(path, false, [&](PRF& prf) { return prf.Delete(tag, id); });
  return ok ? 0 : Fail("no such entry, or " + path + " cannot be edited");
}

// Compares without regard to case on the side of `s` alone, so `suffix` has to be given in lower
// case: \"A.BMP\" matches \".bmp\". The cast is needed because tolower is undefined for negative
// char values.
bool HasSuffix(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// The name alone decides: whatever does not end in .bmp is read as PNG.
bool ReadPicture(const std::string& path, RgbaImage* image, std::string* error) {
  return HasSuffix(path, ".bmp") ? ReadBmp(path, image, error) : ReadPngRgba(path, image, error);
}

// The two file names come first and the options after them. An option that needs a value but
// stands last fails its test and ends up as an unknown option.
int Convert(const std::vector<std::string>& args) {
  if (args.size() < 2) return Fail("convert needs IMAGE and OUT.TEX");
  std::string alpha;
  int32_t mode = kTexModeNormal;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--alpha" && i + 1 < args.size()) {
      alpha = args[++i];
    } else if (args[i] == "--mode" && i + 1 < args.size()) {
      const std::string m = args[++i];
      // Each mode goes by its word or its number; -1 marks a text that is neither.
      mode = m == "normal" || m == "4"     ? kTexModeNormal
             : m == "add" || m == "16"     ? kTexModeAdd
             : m == "multiply" || m == "32" ? kTexModeMultiply
             : m == "multiply-add" || m == "64" ? kTexModeMultiplyAdd
                                                : -1;
      if (mode < 0) return Fail("unknown mode " + m);
    } else {
      return Fail("unknown option " + args[i]);
    }
  }
  RgbaImage image;
  std::string error;
  if (!ReadPicture(args[0], &image, &error)) return Fail(error);
  // The alpha picture replaces the alpha the main picture came with. It must have the same size,
  // as the values are matched to pixels by position alone.
  if (!alpha.empty()) {
    std::vector<uint8_t> values;
    if (HasSuffix(alpha, ".bmp")) {
      if (!ReadBmpAlpha(alpha, image.width, image.height, &values, &error)) return Fail(error);
    } else {
      RgbaImage a;
      if (!ReadPngRgba(alpha, &a, &error)) return Fail(error);
      if (a.width != image.width || a.height != image.height) return Fail("alpha picture size differs");
      // Takes the first channel of each pixel, which in a grey picture equals the other two.
      for (size_t i = 0; i < a.pixels.size(); i += 4) values.push_back(a.pixels[i]);
    }
    // Pixels are four bytes with alpha last, so value 1 goes to byte 7.
    for (size_t i = 0; i < values.size(); ++i) image.pixels[4 * i + 3] = values[i];
  }
  const std::vector<uint8_t> tex = ConvertImageToTex(image, mode);
  // An empty result is how the encoder reports failure, so nothing is written over an existing
  // output file.
  if (tex.empty()) return Fail("the picture cannot be encoded as one cel");
  return WriteWholeFile(args[1], tex.data(), tex.size()) ? 0 : Fail("cannot write " + args[1]);
}

/// Draws a cel onto `canvas` at (left, top) over what is there.
void DrawCelOnto(const TexCel& cel, const uint32_t* colours, std::vector<uint32_t>& canvas, int32_t canvasWidth,
                 int32_t left, int32_t top) {
  // Row y starts at (top + y) * canvasWidth + left: on a canvas 46 wide, row 2 of a cel at (18, 4)
  // starts at 294. Nothing is clipped here, so the caller must leave room for the whole cel.
  for (int32_t y = 0; y < cel.height; ++y)
    DecodeTexRow(&canvas[static_cast<size_t>(top + y) * canvasWidth + left], cel.rows[static_cast<size_t>(y)], 0,
                 cel.width, colours);
}

// Parses the options, loads the texture, lays the chosen cels out on a grid and paints them. A
// single cel is treated as a grid of one cell without a gap, so both forms share the same code.
int Render(const std::vector<std::string>& args) {
  if (args.size() < 2) return Fail("render needs SOURCE and OUT.png");
  int32_t loopIndex = 0, celIndex = 0;
  bool sheet = false;
  bool transparent = false;
  uint32_t background = 0xffffffffu;  // checkerboard
  for (size_t i = 2; i < args.size(); ++i) {
    uint32_t v = 0;
    // The number is parsed as part of the condition, so a bad value is reported as an unknown
    // option. The extra step of `i` skips the value.
    if (args[i] == "--loop" && i + 1 < args.size() && ParseNumber(args[i + 1], &v)) {
      loopIndex = static_cast<int32_t>(v);
      ++i;
    } else if (args[i] == "--cel" && i + 1 < args.size() && ParseNumber(args[i + 1], &v)) {
      celIndex = static_cast<int32_t>(v);
      ++i;
    } else if (args[i] == "--sheet") {
      sheet = true;
    } else if (args[i] == "--transparent") {
      transparent = true;
    } else if (args[i] == "--background" && i + 1 < args.size() && ParseNumber("0x" + args[i + 1], &v)) {
      // The \"0x\" put in front makes the digits hexadecimal: \"ff8000\" gives red 255, green 128,
      // blue 0.
      background = RgbToPixel(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
      ++i;
    } else {
      return Fail("unknown option " + args[i]);
    }
  }
  std::vector<uint8_t> payload;
  uint32_t tag = 0;
  std::string error;
  if (!ReadSource(args[0], {ResourceTag(kResTexture)}, &payload, &tag, &error)) return Fail(error);
  std::vector<TexLoop> loops;
  if (!ParseTexture(payload.data(), payload.size(), &loops)) return Fail("not a TEX resource, or damaged");
  if (loopIndex >= static_cast<int32_t>(loops.size())) return Fail("no loop " + std::to_string(loopIndex));
  const auto& cels = loops[static_cast<size_t>(loopIndex)].cels;
  if (cels.empty()) return Fail("the loop has no cels");
  if (!sheet && celIndex >= static_cast<int32_t>(cels.size())) return Fail("no cel " + std::to_string(celIndex));
  uint32_t colours[256];
  TexPaletteColours(payload.data(), payload.size(), colours);

  // A sheet puts every cel in a cell of the largest cel's size, 4 pixels apart.
  constexpr int32_t kGap = 4;
  // The cels drawn are those from `first` up to but not including `last`; with --sheet, --cel has
  // no effect.
  const size_t first = sheet ? 0 : static_cast<size_t>(celIndex);
  const size_t last = sheet ? cels.size() : first + 1;
  // Starting from 1 keeps the picture at least one pixel wide and high, even for a cel without
  // size.
  int32_t cellW = 1, cellH = 1;
  for (size_t c = first; c < last; ++c) {
    cellW = std::max(cellW, cels[c].width);
    cellH = std::max(cellH, cels[c].height);
  }
  const int32_t count = static_cast<int32_t>(last - first);
  int32_t columns = 1;
  while (columns * columns < count) ++columns;
  // The columns are the smallest number whose square holds all cels, and the rows are rounded up:
  // 5 cels give 3 columns and (5 + 2) / 3 = 2 rows.
  const int32_t rows = (count + columns - 1) / columns;
  const int32_t gap = sheet ? kGap : 0;
  // One gap more than there are columns, as the outer edges get one too: 3 cells of 10 pixels with
  // gaps of 4 make 30 + 16 = 46.
  const int32_t width = columns * cellW + (columns + 1) * gap;
  const int32_t height = rows * cellH + (rows + 1) * gap;
  // Multiplied in 64 bits, since the product of two 32-bit sides may not fit in 32. The limit is
  // 67,108,864 pixels, tested before any canvas is allocated.
  if (static_cast<int64_t>(width) * height > 64 * 1024 * 1024) return Fail("picture too large");
  // Paints the whole picture on a fresh canvas each time, so that it can be repeated over
  // different fills; --transparent depends on the results differing in nothing but the fill.
  auto draw = [&](uint32_t fill) {
    std::vector<uint32_t> canvas(static_cast<size_t>(width) * height);
    // The all-ones fill asks for the checkerboard, in squares of 8 pixels: the square at the top
    // left is the darker grey, and the one from x = 8 the lighter.
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        canvas[static_cast<size_t>(y) * width + x] =
            fill != 0xffffffffu ? fill : ((x / 8 + y / 8) % 2 ? 0x00c0c0c0u : 0x00808080u);
    for (size_t c = first; c < last; ++c) {
      // Cells fill row by row: with 3 columns, k = 4 lands in column 1 of row 1, which for cells
      // 10 wide and gaps of 4 starts at x = 4 + 14 = 18.
      const int32_t k = static_cast<int32_t>(c - first);
      DrawCelOnto(cels[c], colours, canvas, width, gap + (k % columns) * (cellW + gap),
                  gap + (k / columns) * (cellH + gap));
    }
    RgbaImage image(width, height);
    for (size_t i = 0; i < canvas.size(); ++i) {
      const uint32_t rgba = PixelToRgba(canvas[i]);
      std::memcpy(&image.pixels[4 * i], &rgba, 4);
    }
    return image;
  };
  RgbaImage out = draw(background);
  if (transparent) {
    // Drawn over black and over white, each pixel tells its own coverage:
    // alpha = 1 - (over white - over black), colour = over black / alpha.
    const RgbaImage black = draw(RgbToPixel(0, 0, 0)), white = draw(RgbToPixel(255, 255, 255));
    // Every byte of `out` is overwritten here, so --background does not show in a transparent
    // picture. For example, 60 over black and 187 over white give a spread of 127, alpha 128 and
    // colour 60 * 255 / 128 = 119.
    for (size_t i = 0; i < out.pixels.size(); i += 4) {
      // Coverage is measured on the green channel alone and used for all three. Red or blue may
      // therefore come out above 255 when divided by it, hence the limit below; alpha 0 is handled
      // apart to avoid dividing by zero.
      const int spread = white.pixels[i + 1] - black.pixels[i + 1];
      const int alpha = std::clamp(255 - spread, 0, 255);
      for (int c = 0; c < 3; ++c)
        out.pixels[i + c] = alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, black.pixels[i + c] * 255 / alpha));
      out.pixels[i + 3] = static_cast<uint8_t>(alpha);
    }
  }
  if (!WritePngRgba(args[1], out)) return Fail("cannot write " + args[1]);
  // A sheet has no one cel whose size and offset could be told.
  if (!sheet)
    std::printf("cel %d of loop %d: %dx%d, offset (%d, %d)\n", celIndex, loopIndex, cels[first].width,
                cels[first].height, cels[first].xOffset, cels[first].yOffset);
  return 0;
}

int DecodeSound(const std::vector<std::string>& args) {
  if (args.size() != 2) return Fail("decode-sound needs SOURCE and OUT.wav");
  const uint32_t wave = ResourceTag(kResWave), cmp = ResourceTag(kResCompressed);
  std::vector<uint8_t> payload;
  uint32_t tag = 0;
  std::string error;
  if (!ReadSource(args[0], {cmp, wave}, &payload, &tag, &error)) return Fail(error);
  // Only a plain file arrives with tag 0. Its suffix decides, and any name not ending in .cmp is
  // taken for a WAVE.
  if (tag == 0) tag = HasSuffix(args[0], ".cmp") ? cmp : wave;
  const TagText text = TagToText(tag);
  PcmSound sound;
  // The decoder is told the type as tag text, and fills `error` with the reason that is added to
  // the message.
  if (!DecodeSoundResource(text.text, payload.data(), payload.size(), sound, &error))
    return Fail("cannot decode " + args[0] + ": " + error);
  const std::vector<uint8_t> wav = EncodeWavFile(sound);
  if (!WriteWholeFile(args[1], wav.data(), wav.size())) return Fail("cannot write " + args[1]);
  std::printf("%u sample frames at %u samples per second, format %d\n", sound.length, sound.rate, sound.format);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    // Help that was asked for is normal output with exit code 0; a call without arguments is a
    // mistake, so the same text goes to stderr with code 2.
    std::fputs(kUsage, args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  // From here on args[0] is the first argument after the command, and the counts given to `need`
  // leave the command out.
  args.erase(args.begin());
  // Both bounds are included. A known command with a wrong count matches no line below and ends at
  // the usage text, just like an unknown one.
  auto need = [&](size_t low, size_t high) { return args.size() >= low && args.size() <= high; };
  if (command == "list" && need(1, 1)) return List(args[0]);
  if (command == "extract" && need(4, 4)) return Extract(args[0], args[1], args[2], args[3]);
  if (command == "extract-all" && need(2, 2)) return ExtractAll(args[0], args[1]);
  if (command == "create" && need(1, 1))
    return UpdateArchive(args[0], true, [](PRF&) { return true; }) ? 0 : Fail("cannot create " + args[0]);
  // The null pointer makes Add read the file; a missing NAME becomes an empty one.
  if (command == "add" && need(4, 5)) return Add(args[0], args[1], args[2], nullptr, args[3], need(5, 5) ? args[4] : "");
  if (command == "add-data" && need(4, 5)) {
    // The bytes of the text alone, with no closing zero.
    const std::vector<uint8_t> data(args[3].begin(), args[3].end());
    return Add(args[0], args[1], args[2], &data, "", need(5, 5) ? args[4] : "");
  }
  if (command == "delete" && need(3, 3)) return Delete(args[0], args[1], args[2]);
  // The last three commands check their own arguments, so a wrong count there gives a short
  // message and exit code 1 in place of the usage text and 2.
  if (command == "convert") return Convert(args);
  if (command == "render") return Render(args);
  if (command == "decode-sound") return DecodeSound(args);
  std::fprintf(stderr, "prftool: unknown command or wrong arguments: %s\n\n%s", command.c_str(), kUsage);
  return 2;
}
