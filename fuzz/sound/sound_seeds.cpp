// Writes the seed inputs of the sound fuzz targets: sound_seeds <folder>
// creates <folder>/wave/ and <folder>/cmp/ with a few well-formed and damaged
// payloads each.
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tests/platform/sound/SoundFiles.h"

namespace {

// Builds a handful of WAVE and cmp payloads in memory with the test helpers, then writes each one
// to its own file below the given folder. main gathers all the name and byte pairs first and
// passes them to Write one by one, stopping at the first failure. The exit code is 2 for wrong
// arguments, 1 for a failed write and 0 when every seed is on disk.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and a failed close counts too, since buffered
  // bytes may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  // mkdir makes one level at a time, so the root comes first. The results are ignored because the
  // folders may already exist; a folder that could not be made shows up as a failed fopen in
  // Write.
  mkdir(root.c_str(), 0755);
  mkdir((root + "/wave").c_str(), 0755);
  mkdir((root + "/cmp").c_str(), 0755);
  using sound_test::MakeCmp;
  using sound_test::MakeWave;
  using sound_test::WaveSpec;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> seeds;
  seeds.push_back({"wave/8mono", MakeWave(WaveSpec{})});
  WaveSpec stereo;
  stereo.channels = 2;
  stereo.bits = 16;
  stereo.blockAlign = 4;
  stereo.rate = 44100;
  stereo.data.assign(400, 0x11);
  seeds.push_back({"wave/16stereo", MakeWave(stereo)});
  WaveSpec padded;
  // A chunk with an odd size: the little-endian length says 3, for "abc", and the zero after it
  // pads the chunk to an even offset.
  padded.extraBeforeFmt = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  padded.data.assign(33, 0x90);
  seeds.push_back({"wave/padded", MakeWave(padded)});
  WaveSpec odd;
  odd.bits = 12;
  odd.blockAlign = 2;
  odd.rate = 8000;
  seeds.push_back({"wave/12bit", MakeWave(odd)});
  std::vector<uint8_t> cut = MakeWave(stereo);
  // Cut after the payload is built, so any length written into it still describes the full 400
  // data bytes.
  cut.resize(cut.size() - 50);
  seeds.push_back({"wave/truncated", cut});
  seeds.push_back({"cmp/speech", MakeCmp(400, std::vector<uint8_t>(100, 0x37))});
  // The seed above passes 400 with 100 bytes, four to a byte; this one passes ten times as much
  // for the same bytes, and the next passes 398 where 99 * 4 is 396.
  seeds.push_back({"cmp/short", MakeCmp(4000, std::vector<uint8_t>(100, 0x9F))});
  seeds.push_back({"cmp/odd", MakeCmp(398, std::vector<uint8_t>(99, 0x70))});
  for (const auto& [name, bytes] : seeds) {
    if (!Write(root + "/" + name, bytes)) {
      std::fprintf(stderr, "cannot write %s/%s\n", root.c_str(), name.c_str());
      return 1;
    }
  }
  return 0;
}
