/*
 * Runs a small game on the headless host and writes the resource files its tests load. The
 * fixture's constructor sets up host, application and game in that order and enters a first room;
 * from then on time moves when a test calls Frame, which steps the game, or Advance, which does
 * not. Rooms, scripts and features append to one shared log, so a test can check the order of what
 * happened across them. The Make functions encode pictures, fonts, sounds and sync data into the
 * data folder under their id, and the pixel functions read the result back from the frame buffer.
 */
#include "tests/support/World.h"

#include <cstdio>
#include <filesystem>

#include "platform/system/Object.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/TexWriter.h"
#include "platform/sound/Sounder.h"
#include "tests/platform/sound/SoundFiles.h"

namespace world {

// A negative number builds no room and is not counted. A builder must return a room not yet
// initialised, since Init is called here; a number without a builder gets a plain room.
void WorldGame::BuildRoom(int32_t room) {
  qorGame::BuildRoom(room);
  if (room < 0) return;
  ++builds;
  auto it = builders_.find(room);
  room_ = it != builders_.end() ? it->second() : new qorRoom();
  room_->Init();
}

void LogScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  // Logged before the action runs, so whatever the action logs comes after the state that caused
  // it.
  if (log_) log_->push_back(name_ + " " + std::to_string(state));
  if (action_) action_(*this, state);
}

int32_t RecordingFeature::HandleEvent(qorEvent* event) {
  if (log_) {
    log_->push_back(name_ + " " + std::to_string(event->type) + " " + std::to_string(event->x) + "," +
                    std::to_string(event->y));
  }
  if (claim_) event->claimed = 1;
  // Runs after the claim is set, so the callback can still change it; the value returned is read
  // last.
  if (onEvent) onEvent(event);
  return event->claimed;
}

WorldTest::WorldTest() {
  harness::InstallHeadlessHost();
  host_ = static_cast<host::HeadlessHost*>(host::Host::Get());
  app_ = std::make_unique<WorldApplication>(false);
  // Colours as they are: no gamma (the window reads 1.5 by default).
  SetProgramGamma(1.0);
  // The window was opened with the application, before the program's gamma changed, so its palette
  // is set directly.
  Window()->GetPalette()->SetGamma(1.0);
  game_ = std::make_unique<WorldGame>();
  RegisterPlainRoom(1);
  EnterRoom(1);
  // Drops what entering the first room logged, so a test starts with an empty log.
  log_.clear();
}

void WorldTest::RegisterPlainRoom(int32_t number) {
  game_->Register(number, [this, number] { return new TestRoom(&log_, "room " + std::to_string(number)); });
}

// Reset by hand because members are destroyed only after this body, which would be after the host
// is gone. The game goes first, as it runs on the application's services.
WorldTest::~WorldTest() {
  game_.reset();
  app_.reset();
  host::Host::Uninstall();
}

VWindow* WorldTest::Window() { return app_->GetWindow(); }

void WorldTest::EnterRoom(int32_t number) {
  game_->RequestRoom(number);
  // The request is carried out by the game's next step, so one frame must pass before the room can
  // be checked.
  Frame();
  ASSERT_EQ(game_->GetCurrentRoom(), number);
}

void WorldTest::Frame() {
  // Waiting for a new tick makes a frame due; the check below fails if the step ran none.
  Timer::SleepUntilNextTick();
  game_->Step();
  ASSERT_TRUE(game_->FrameRan());
}

void WorldTest::Advance(int32_t ticks) {
  for (int32_t i = 0; i < ticks; ++i) Timer::SleepUntilNextTick();
}

int32_t WorldTest::LiveObjects() {
  app_->GetDefaultResourceManager()->Purge(0);
  return Object::GetLiveCount();
}

int32_t WorldTest::Mouse(int32_t type, int32_t x, int32_t y, int32_t modifiers) {
  return harness::SendMouse(*game_, type, x, y, modifiers);
}

int32_t WorldTest::Char(uint8_t key, int32_t modifiers) { return harness::SendKey(*game_, KEY_CHAR, key, modifiers); }

int32_t WorldTest::Key(int32_t type, uint8_t key) { return harness::SendKey(*game_, type, key, 0); }

void WorldTest::Flush() { Window()->FlushDirty(); }

void WorldTest::Redraw() {
  PixelBuffer* frame = Window()->GetFrameBuffer();
  // Painted black first, so that areas the redraw leaves out show. FillRect's right and bottom are
  // inclusive, hence the - 1.
  frame->FillRect(0, 0, frame->GetWidth() - 1, frame->GetHeight() - 1, MakeColour(0, 0, 0), kBlendAlpha);
  Window()->InvalidateAll();
  Flush();
}

void WorldTest::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = DataFolder() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
}

void WorldTest::WritePicture(int32_t id, const std::vector<RgbaImage>& cels) {
  TexWriter writer;
  std::vector<uint32_t> colours;
  for (const RgbaImage& cel : cels) {
    for (size_t i = 0; i + 3 < cel.pixels.size(); i += 4) {
      // Clear pixels are skipped so that their colour takes no place in the palette, which all
      // cels share. An opaque pixel 255, 128, 0 is collected as 0xFF8000.
      if (cel.pixels[i + 3] != 0) {
        colours.push_back(static_cast<uint32_t>(cel.pixels[i]) << 16 | cel.pixels[i + 1] << 8 | cel.pixels[i + 2]);
      }
    }
  }
  writer.BuildPalette(colours);
  for (const RgbaImage& cel : cels) ASSERT_TRUE(writer.AddCel(cel, kTexModeNormal, false));
  WriteFile(std::to_string(id) + ".TEX", writer.WriteTexture());
}

namespace {
/// Paints columns x0..x1 - 1 of `image` opaque in `rgb`.
void PaintColumns(RgbaImage& image, int32_t x0, int32_t x1, uint32_t rgb) {
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = x0; x < x1; ++x) {
      uint8_t* p = image.At(x, y);
      p[0] = static_cast<uint8_t>(rgb >> 16);
      p[1] = static_cast<uint8_t>(rgb >> 8);
      p[2] = static_cast<uint8_t>(rgb);
      p[3] = 255;
    }
  }
}
}  // namespace

void WorldTest::MakePicture(int32_t id, const std::vector<CelSpec>& cels) {
  std::vector<RgbaImage> images;
  for (const CelSpec& cel : cels) {
    images.emplace_back(cel.width, cel.height);
    PaintColumns(images.back(), cel.clearLeft, cel.width, cel.colour);
  }
  WritePicture(id, images);
}

// Lays the glyphs side by side in one picture, then writes a header of six values and four per
// character code. Both loops over the glyphs start at column 1 and advance by each width, which
// keeps boxes and picture in step.
void WorldTest::MakeFont(int32_t id, int32_t pictureId, const std::vector<GlyphSpec>& glyphs, int32_t height,
                         int32_t lineHeight, int32_t spacing, int32_t extraWidth, int32_t glyphCount) {
  using sound_test::Append16;
  int32_t width = 1;  // column 0 unused, so that an empty box never starts at 0
  for (const GlyphSpec& g : glyphs) width += g.width;
  // Blanks and newlines stay transparent; every other glyph is solid.
  RgbaImage picture(width + extraWidth, height);
  int32_t x0 = 1;
  for (const GlyphSpec& g : glyphs) {
    if (g.character != ' ' && g.character != '\n') PaintColumns(picture, x0, x0 + g.width, kGlyphColour);
    x0 += g.width;
  }
  WritePicture(pictureId, {picture});
  std::vector<uint8_t> font;
  Append16(font, static_cast<uint16_t>(pictureId));
  Append16(font, static_cast<uint16_t>(extraWidth));
  Append16(font, 0);
  Append16(font, static_cast<uint16_t>(spacing));
  Append16(font, static_cast<uint16_t>(lineHeight));
  Append16(font, static_cast<uint16_t>(glyphCount));
  std::vector<uint16_t> boxes(static_cast<size_t>(glyphCount) * 4, 0);
  int32_t x = 1;
  for (const GlyphSpec& g : glyphs) {
    // A character past the table still takes its columns in the picture but gets no box.
    if (g.character < glyphCount) {
      uint16_t* box = &boxes[static_cast<size_t>(g.character) * 4];
      box[0] = 0;
      // Edges are inclusive: at height 6, a first glyph 4 wide gets 0, 1, 5, 4 and the next starts
      // at column 5. A glyph of width 0 ends one column before it starts.
      box[1] = static_cast<uint16_t>(x);
      box[2] = static_cast<uint16_t>(height - 1);
      box[3] = static_cast<uint16_t>(x + g.width - 1);
    }
    x += g.width;
  }
  for (uint16_t v : boxes) Append16(font, v);
  WriteFile(std::to_string(id) + ".FNT", font);
}

void WorldTest::MakeStandardFont(int32_t id, int32_t pictureId) {
  std::vector<GlyphSpec> glyphs;
  // Different widths let a test tell characters apart by measure: "Wi|" is 8 + 4 + 1 = 13 columns
  // before spacing.
  for (int c = 33; c < 127; ++c) glyphs.push_back({static_cast<uint8_t>(c), c == 'W' ? 8 : c == '|' ? 1 : 4});
  glyphs.push_back({' ', 2});
  glyphs.push_back({'\n', 0});
  MakeFont(id, pictureId, glyphs, 6, 10);
}

void WorldTest::MakeWave(int32_t id, int32_t ticks) {
  sound_test::WaveSpec spec;
  spec.rate = 22050;
  // Multiplied before dividing, since a tick is 367.5 samples: two ticks give 735, where rounding
  // each tick would give 734.
  spec.data.assign(static_cast<size_t>(ticks) * 22050 / 60, 0x80);
  WriteFile(std::to_string(id) + ".WAV", sound_test::MakeWave(spec));
}

void WorldTest::MakeSync(int32_t id, const std::vector<SyncRecord>& records) {
  using sound_test::Append16;
  std::vector<uint8_t> sync;
  Append16(sync, static_cast<uint16_t>(records.size()));
  for (const SyncRecord& r : records) {
    Append16(sync, r.sound);
    Append16(sync, r.restCel);
    // The reader needs the count ahead of the pairs; a record with two frames takes three values
    // and then four.
    Append16(sync, static_cast<uint16_t>(r.frames.size()));
    for (const auto& [cel, ticks] : r.frames) {
      Append16(sync, cel);
      Append16(sync, ticks);
    }
  }
  WriteFile(std::to_string(id) + ".RLS", sync);
}

namespace {
// Low byte first: 300 becomes 2C 01, and a negative offset keeps its two's complement form, -2
// becoming FE FF.
void Put16(std::vector<uint8_t>& out, int32_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xff));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}
}  // namespace

void WorldTest::MakeLoops(int32_t id, const std::vector<std::vector<LoopCel>>& loops) {
  // Palette: entry 0 black, then one entry per distinct colour in order of use.
  std::vector<uint32_t> colours{0};
  // Finds or adds a colour: red, blue, red give 1, 2, 1. The index is one byte, so black and the
  // others together must not exceed 256.
  auto indexOf = [&colours](uint32_t colour) {
    for (size_t i = 0; i < colours.size(); ++i) {
      if (colours[i] == colour) return static_cast<uint8_t>(i);
    }
    colours.push_back(colour);
    return static_cast<uint8_t>(colours.size() - 1);
  };
  // Encoded before the palette is written, because the colours only become known while the cels
  // are gone through.
  std::vector<uint8_t> body;
  Put16(body, static_cast<int32_t>(loops.size()));
  for (const auto& loop : loops) {
    Put16(body, static_cast<int32_t>(loop.size()));
    for (const LoopCel& cel : loop) {
      Put16(body, cel.width);
      Put16(body, cel.height);
      Put16(body, 0);
      Put16(body, 0);
      Put16(body, cel.xOffset);
      Put16(body, cel.yOffset);
      const uint8_t index = indexOf(cel.colour);
      for (int32_t y = 0; y < cel.height; ++y) {
        std::vector<uint8_t> row;
        // A row is a clear run, then a solid one, each left out when empty. Width 10 with 3 clear
        // gives 1, 3, 0, 8, 7, 0 and the index, so its length is 7.
        if (cel.clearLeft > 0) {
          row.push_back(1);
          Put16(row, cel.clearLeft);
        }
        if (cel.width > cel.clearLeft) {
          row.push_back(8);
          Put16(row, cel.width - cel.clearLeft);
          row.push_back(index);
        }
        Put16(body, static_cast<int32_t>(row.size()));
        body.insert(body.end(), row.begin(), row.end());
      }
    }
  }
  std::vector<uint8_t> payload{'t', 'e', 'x', ' ', '1', '0', '0', '1'};
  // Always 256 entries of three bytes, the unused ones black, so the body starts at byte 8 + 768 =
  // 776.
  for (int32_t i = 0; i < 256; ++i) {
    const uint32_t c = i < static_cast<int32_t>(colours.size()) ? colours[static_cast<size_t>(i)] : 0;
    payload.push_back(static_cast<uint8_t>(c >> 16));
    payload.push_back(static_cast<uint8_t>(c >> 8));
    payload.push_back(static_cast<uint8_t>(c));
  }
  payload.insert(payload.end(), body.begin(), body.end());
  WriteFile(std::to_string(id) + ".TEX", payload);
}

void WorldTest::MakeStrip(int32_t id, int32_t cels, int32_t size, uint32_t colour) {
  std::vector<LoopCel> loop;
  for (int32_t i = 0; i < cels; ++i) loop.push_back({size, size, 0, 0, colour});
  MakeLoops(id, {loop});
}

uint32_t WorldTest::FramePixel(int32_t x, int32_t y) {
  // The top byte is masked off so that a pixel compares equal to a plain 0xRRGGBB colour.
  return Window()->GetFrameBuffer()->GetPixel(x, y) & 0xffffff;
}

// Right and bottom are exclusive, so an area 10 wide and 5 high checks 50 pixels and an empty one
// gives 0.
int32_t WorldTest::CountPixels(const qorRECT& area, uint32_t rgb) {
  int32_t count = 0;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    for (int32_t x = area.left; x < area.right; ++x) count += FramePixel(x, y) == rgb;
  }
  return count;
}

}  // namespace world
