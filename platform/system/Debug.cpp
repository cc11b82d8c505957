/*
 * Formats traces into a fixed buffer and passes them to the installed sink, or else to standard
 * error; when neither is wanted, DebugPrint returns before formatting.
 */
#include "platform/system/Debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
DebugSink gSink = nullptr;

bool TracesToStderr() {
  // Evaluated once, so later changes to the environment have no effect.
  static const bool enabled = std::getenv("TAVLO_DEBUG") != nullptr;
  return enabled;
}
}  // namespace

void DebugPrint(const char* format, ...) {
  if (gSink == nullptr && !TracesToStderr()) return;
  char text[kDebugTextMax + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  DebugOutput(text);
}

void DebugOutput(const char* text) {
  if (gSink != nullptr) {
    gSink(text);
    return;
  }
  if (TracesToStderr()) std::fputs(text, stderr);
}

void DebugMark(int32_t) {}

void SetDebugSink(DebugSink sink) { gSink = sink; }
