// Drawing TEX cels into the 640x480 frame: an opaque full-screen picture, an
// alpha-blended 200x200 one, fills and blends; a sprite's outline drawn from
// its unpacked cel, as kept for covering and for drawing; and the inverse
// colour table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/graphics/PixelBuffer.h"
#include "platform/resources/DecodedCel.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/TSprite.h"
#include "platform/resources/TexFormat.h"
#include "platform/resources/TexWriter.h"

namespace {

/// A payload of one cel whose pixels are palette colours picked by `pick`, with
/// the alpha `alpha(x, y)`; the palette is 256 distinct colours.
template <typename Pick, typename Alpha>
std::vector<uint8_t> Picture(int32_t w, int32_t h, int32_t mode, Pick pick, Alpha alpha) {
  uint8_t palette[256][3];
  for (int i = 0; i < 256; ++i) {
    palette[i][0] = static_cast<uint8_t>(i);
    palette[i][1] = static_cast<uint8_t>(255 - i);
    palette[i][2] = static_cast<uint8_t>(i * 7);
  }
  TexWriter writer;
  writer.SetPalette(palette);
  RgbaImage image(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* p = image.At(x, y);
      const int i = pick(x, y);
      p[0] = palette[i][0];
      p[1] = palette[i][1];
      p[2] = palette[i][2];
      p[3] = static_cast<uint8_t>(alpha(x, y));
    }
  writer.AddCel(image, mode, false);
  return writer.WriteTexture();
}

/// The payload's loops and colours, and a frame of one colour to draw into;
/// false (the benchmark skipped) when the payload does not parse.
bool Prepare(benchmark::State& state, const std::vector<uint8_t>& payload, std::vector<TexLoop>& loops,
             uint32_t colours[256], PixelBuffer& frame) {
  if (!ParseTexture(payload.data(), payload.size(), &loops)) {
    state.SkipWithError("picture did not parse");
    return false;
  }
  TexPaletteColours(payload.data(), payload.size(), colours);
  frame.FillRect(0, 0, 639, 479, MakeColour(20, 40, 60), kBlendAlpha);
  return true;
}

void Draw(benchmark::State& state, const std::vector<uint8_t>& payload, int32_t x, int32_t y, uint8_t opacity) {
  std::vector<TexLoop> loops;
  uint32_t colours[256];
  PixelBuffer frame(640, 480, 4);
  if (!Prepare(state, payload, loops, colours, frame)) return;
  const TexCel& cel = loops[0].cels[0];
  const qorRECT dest(x, y, x + cel.width, y + cel.height), source(0, 0, cel.width, cel.height);
  for (auto _ : state) {
    DrawOpacity = opacity;
    DrawTexCel(cel, colours, &frame, dest, source);
    DrawOpacity = 255;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * cel.width * cel.height);
}

std::mt19937 gRandom(7);
int Noise(int32_t, int32_t) { return static_cast<int>(gRandom() & 0xff); }

void BM_OpaqueFullScreen(benchmark::State& state) {
  static const auto picture = Picture(640, 480, kTexModeNormal, Noise, [](int32_t, int32_t) { return 255; });
  Draw(state, picture, 0, 0, 255);
}
BENCHMARK(BM_OpaqueFullScreen)->Unit(benchmark::kMillisecond);

void BM_FillFullScreen(benchmark::State& state) {
  static const auto picture =
      Picture(640, 480, kTexModeNormal, [](int32_t x, int32_t y) { return (x / 40 + y / 40) & 0xff; },
              [](int32_t, int32_t) { return 255; });
  Draw(state, picture, 0, 0, 255);
}
BENCHMARK(BM_FillFullScreen)->Unit(benchmark::kMillisecond);

void BM_Alpha200(benchmark::State& state) {
  static const auto picture =
      Picture(200, 200, kTexModeNormal, Noise, [](int32_t x, int32_t y) { return 1 + (x + y) % 254; });
  Draw(state, picture, 100, 100, 255);
}
BENCHMARK(BM_Alpha200)->Unit(benchmark::kMillisecond);

void BM_OpaqueWithOpacity200(benchmark::State& state) {
  static const auto picture = Picture(200, 200, kTexModeNormal, Noise, [](int32_t, int32_t) { return 255; });
  Draw(state, picture, 100, 100, 128);
}
BENCHMARK(BM_OpaqueWithOpacity200)->Unit(benchmark::kMillisecond);

void BM_Additive200(benchmark::State& state) {
  static const auto picture = Picture(200, 200, kTexModeAdd, [](int32_t x, int32_t y) { return 1 + (x * y) % 255; },
                                      [](int32_t, int32_t) { return 255; });
  Draw(state, picture, 100, 100, 255);
}
BENCHMARK(BM_Additive200)->Unit(benchmark::kMillisecond);

/// Outlines as sprites have them: rings of noise 12 pixels wide whose edges
/// are blended over a pixel or two, so that rows are short copies between
/// edge blends, with gaps between the rings.
void BM_DecodedOutline(benchmark::State& state) {
  static const auto picture = Picture(200, 200, kTexModeNormal, Noise, [](int32_t x, int32_t y) {
    const double r = std::fmod(std::hypot(x - 99.5, (y - 99.5) * 1.3), 16.0);
    return r < 1.5 ? static_cast<int>(170 * r) : r < 12.0 ? 255 : r < 13.5 ? static_cast<int>(170 * (13.5 - r)) : 0;
  });
  std::vector<TexLoop> loops;
  uint32_t colours[256];
  PixelBuffer frame(640, 480, 4);
  if (!Prepare(state, picture, loops, colours, frame)) return;
  const DecodedCel cel = DecodeCel(loops[0].cels[0], colours, state.range(0) ? DecodeFor::kDrawing : DecodeFor::kCover);
  const qorRECT dest(100, 100, 300, 300), source(0, 0, 200, 200);
  for (auto _ : state) {
    DrawDecodedCel(cel, &frame, dest, source);
    benchmark::ClobberMemory();
  }
  state.counters["spans"] = static_cast<double>(cel.spans.size());
}
BENCHMARK(BM_DecodedOutline)->ArgName("forDrawing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_InverseColourTable(benchmark::State& state) {
  uint8_t palette[256][3];
  for (int i = 0; i < 256; ++i) {
    palette[i][0] = static_cast<uint8_t>(i * 37);
    palette[i][1] = static_cast<uint8_t>(i * 11);
    palette[i][2] = static_cast<uint8_t>(i);
  }
  for (auto _ : state) BuildInverseColourTable(palette);
}
BENCHMARK(BM_InverseColourTable)->Unit(benchmark::kMillisecond);

}  // namespace
