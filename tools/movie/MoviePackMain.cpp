// tavlo-movie-pack: decodes a movie the way the game's FFmpeg decoder does (it
// starts itself as that decoder, so the pictures and the sound are exactly the
// ones the game would show and play) and writes them in our own format
// (platform/host/DeltaMovie.h), which the game plays without decoding.
//
//   tavlo-movie-pack IN.avi OUT.avi

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/DeltaMovie.h"
#include "platform/host/sdl/MovieStream.h"
#include "platform/host/sdl/SdlMovie.h"

namespace {

int Fail(const char* what, const char* path) {
  std::fprintf(stderr, "tavlo-movie-pack: %s: %s\n", path, what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], host::kMovieDecoderOption) == 0) {
    return host::RunMovieDecoder(STDIN_FILENO, STDOUT_FILENO);
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavlo-movie-pack IN.avi OUT.avi\n");
    return 2;
  }
  const char* in = argv[1];
  host::MovieDecoderProcess decoder;
  if (!decoder.Running() || !decoder.Decode(in)) return Fail("cannot start the decoder", in);
  host::MovieStreamReader reader(decoder.StreamFd(), &decoder.Slots(), decoder.RequestFd());
  host::MovieStreamHeader header;
  if (!reader.ReadHeader(&header)) return Fail("not a movie the decoder reads", in);
  if (header.width > static_cast<uint32_t>(host::kDeltaMovieWidth) ||
      header.height > static_cast<uint32_t>(host::kDeltaMovieHeight)) {
    return Fail("its pictures are larger than the screen", in);
  }
  // The picture as the game's screen holds it: black, the movie's box in the middle.
  const int boxX = (host::kDeltaMovieWidth - static_cast<int>(header.width)) / 2;
  const int boxY = (host::kDeltaMovieHeight - static_cast<int>(header.height)) / 2;
  std::vector<uint32_t> screen(static_cast<size_t>(host::kDeltaMovieWidth) * host::kDeltaMovieHeight, 0);
  host::DeltaMovieWriter writer;
  if (!writer.Open(argv[2], header.sound)) return Fail("cannot write", argv[2]);
  for (;;) {
    switch (reader.Next()) {
      case host::MovieStreamReader::Item::kPicture:
        for (uint32_t y = 0; y < header.height; ++y) {
          std::copy_n(reader.Picture() + static_cast<size_t>(y) * header.width, header.width,
                      screen.begin() + static_cast<ptrdiff_t>((boxY + y) * host::kDeltaMovieWidth + boxX));
        }
        if (!writer.AddPicture(reader.PictureMs(), screen.data())) return Fail("cannot write", argv[2]);
        break;
      case host::MovieStreamReader::Item::kSound:
        if (!writer.AddSound(reader.Sound().data(), static_cast<uint32_t>(reader.Sound().size())))
          return Fail("cannot write", argv[2]);
        break;
      case host::MovieStreamReader::Item::kEnd:
        return writer.Finish(header.lengthMs) ? 0 : Fail("cannot write", argv[2]);
      case host::MovieStreamReader::Item::kBroken:
        return Fail("the decoding broke off", in);
    }
  }
}
