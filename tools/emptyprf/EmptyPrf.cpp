// Writes an archive with no resources: the header and an empty directory.
#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace {
void PutU32(std::FILE* f, uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: emptyprf FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  constexpr uint32_t kHeaderSize = 24;
  constexpr uint32_t kDirSize = 8 + 16 * 2;  // count, names flag, sentinel, spare slot
  PutU32(f, 1);                              // native byte order
  std::fwrite("PRF", 1, 4, f);               // magic with its zero byte
  PutU32(f, 2);                              // version
  PutU32(f, kHeaderSize + kDirSize);         // reserved
  PutU32(f, kDirSize);
  PutU32(f, kHeaderSize);
  PutU32(f, 1);  // count: the sentinel only
  PutU32(f, 1);  // names flag
  for (uint32_t v : {0u, 0u, kHeaderSize, 0u, 0u, 0u, 0u, 0u}) PutU32(f, v);
  return std::fclose(f) == 0 ? 0 : 1;
}
