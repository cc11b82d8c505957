#pragma once
// Running a scaling test over each way the scaler can run on this machine.

#include <gtest/gtest.h>

#include "platform/host/PictureScaler.h"

namespace host {

inline const char* NameOf(ScalerPath path) {
  switch (path) {
    case ScalerPath::kScalar: return "scalar";
    case ScalerPath::kSse2: return "SSE2";
    case ScalerPath::kSsse3: return "SSSE3";
    case ScalerPath::kAvx2: return "AVX2";
  }
  return "?";
}

/// Runs `body` once with each path this machine supports forced (a failure
/// names the path), then leaves the fastest in use again.
template <class Body>
void ForEachScalerPath(Body body) {
  const std::vector<ScalerPath> paths = SupportedScalerPaths();
  for (const ScalerPath path : paths) {
    SCOPED_TRACE(NameOf(path));
    ForceScalerPath(path);
    body();
  }
  ForceScalerPath(paths.back());
}

}  // namespace host
