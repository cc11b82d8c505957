#pragma once
// FFmpeg's libraries, loaded when the first movie is opened rather than when
// the program starts: they and what they pull in are a large part of what a
// program start maps, and only the intro movie needs them. A machine without
// them plays no movie, as one without a movie device.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace host {

/// The functions the movie device calls, by the libraries' own names.
struct MovieLibraries {
#define TAVLO_MOVIE_FUNCTION(name) decltype(&::name) name = nullptr;
#include "platform/host/sdl/MovieFunctions.inc"
#undef TAVLO_MOVIE_FUNCTION
};

/// The loaded libraries, or null when one of them or one of their functions is
/// missing (the reason is traced once). Loaded at the first call, then kept.
const MovieLibraries* LoadMovieLibraries();

}  // namespace host
