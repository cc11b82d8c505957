#pragma once
// Debug traces. Every trace of the program goes through DebugPrint; the text is
// thrown away unless the environment variable TAVLO_DEBUG is set, in which case it
// goes to standard error. Tests may install a sink to read the traces.

#include <cstddef>
#include <cstdint>

/// Longest trace text kept; longer texts are cut.
inline constexpr size_t kDebugTextMax = 511;

/// printf-style trace.
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Hands one finished trace text to the sink, standard error or nowhere.
void DebugOutput(const char* text);
/// A marker with no effect; a place for a breakpoint.
void DebugMark(int32_t value);

/// Receives every trace text while installed (null removes it); tests use it.
using DebugSink = void (*)(const char* text);
void SetDebugSink(DebugSink sink);
