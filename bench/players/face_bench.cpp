// Drawing a saved face from its parts: the face's 27 layers set from its data
// (pictures, cels, offsets kept inside the face area) and painted.

#include <benchmark/benchmark.h>

#include <memory>

#include "framework/qorPlane.h"
#include "framework/qorRect.h"
#include "platform/host/Host.h"
#include "platform/system/StartupValues.h"
#include "players/faces/FMResourceManager.h"
#include "players/faces/FaceMakerFace.h"
#include "tests/support/Harness.h"

namespace {

using namespace faces;

void BM_DrawFaceFromParts(benchmark::State& state) {
  // The settings the application writes go to a folder of its own.
  const harness::TempProgramFolder folder("tavlo-face-bench-");
  Startup().dataFolder = TAVLO_DATA_DIR "/";
  harness::InstallHeadlessHost();
  {
    harness::HarnessApplication app(false);
    const FMResourceManager catalogue(Startup().dataFolder + "facemaker/facemaker.ini");
    if (catalogue.Empty()) {
      state.SkipWithError("no face maker catalogue in the data folder");
      return;
    }
    auto plane = std::make_unique<qorPlane>(0, 0, 640, 480);
    plane->Show();
    auto face = std::make_unique<FaceMakerFace>();
    face->Init(plane.get(), nullptr);
    face->SetOrigin(270, 200);
    const qorRECT area{270, 200, 270 + kFaceWidth, 200 + kFaceHeight};
    int32_t n = 0;
    for (auto _ : state) {
      FaceData d;
      d.pieceView[kTorso] = catalogue.GetView(kTorso, n % catalogue.Count(kTorso));
      d.pieceView[kClothing] = catalogue.GetView(kClothing, n % 12, d.pieceView[kTorso]);
      for (int32_t p = kHead; p < kPieceCount; ++p) d.pieceView[p] = catalogue.GetView(p, n % catalogue.Count(p));
      d.skinCel = static_cast<uint8_t>(n % kSkinTones);
      face->SetData(d);
      face->Rebuild();
      plane->Draw(area);
      ++n;
    }
    face.reset();
    plane.reset();
  }
  host::Host::Uninstall();
}
BENCHMARK(BM_DrawFaceFromParts)->Unit(benchmark::kMicrosecond);

}  // namespace
