// The face maker answering a person: a piece tab chosen (the page of choices
// laid out again, sixteen tiles for a pair) and a random face, each followed by
// painting the whole dialog.

#include <benchmark/benchmark.h>

#include "framework/qorRect.h"
#include "platform/host/Host.h"
#include "platform/system/StartupValues.h"
#include "players/faces/FaceMakerDialog.h"
#include "players/faces/FaceMakerFace.h"
#include "tests/support/Harness.h"

namespace {

using namespace faces;

template <class Work>
void RunFaceMaker(benchmark::State& state, Work work) {
  const harness::TempProgramFolder folder("tavlo-face-maker-bench-");
  Startup().dataFolder = TAVLO_DATA_DIR "/";
  harness::InstallHeadlessHost();
  {
    harness::HarnessApplication app(false);
    FaceMakerDialog* maker = OpenFaceMaker(nullptr);
    if (!maker || maker->Catalogue().Empty()) {
      state.SkipWithError("no face maker catalogue in the data folder");
      CloseFaceMaker();
      return;
    }
    const qorRECT area = maker->GetRect();
    int32_t n = 0;
    for (auto _ : state) {
      work(maker, n++);
      maker->Draw(area);
    }
    CloseFaceMaker();
    delete maker;
  }
  host::Host::Uninstall();
}

void BM_FaceMakerPieceTab(benchmark::State& state) {
  constexpr int32_t kTabs[] = {kLeftEye, kHair, kTorso, kLeftBrow, kMouth};
  RunFaceMaker(state, [&](FaceMakerDialog* maker, int32_t n) { maker->SelectPieceType(kTabs[n % 5]); });
}
BENCHMARK(BM_FaceMakerPieceTab)->Unit(benchmark::kMicrosecond);

void BM_FaceMakerRandomFace(benchmark::State& state) {
  RunFaceMaker(state, [](FaceMakerDialog* maker, int32_t) { maker->RandomFace(); });
}
BENCHMARK(BM_FaceMakerRandomFace)->Unit(benchmark::kMicrosecond);

}  // namespace
