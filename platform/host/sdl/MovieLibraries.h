#pragma once
// FFmpeg's libraries, loaded for a movie rather than when the program starts,
// and let go when the last movie that holds them is closed: they and what they
// pull in are a large part of what a program maps, and only the intro movie
// needs them. A machine without them plays no movie, as one without a movie
// device.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace host {

/// The functions the movie device calls, by the libraries' own names.
struct MovieLibraries {
#define TAVLO_MOVIE_FUNCTION(name) decltype(&::name) name = nullptr;
#include "platform/host/sdl/MovieFunctions.inc"
#undef TAVLO_MOVIE_FUNCTION
};

/// The loaded libraries, or null when one of them or one of their functions is
/// missing (the reason is traced). Loaded when nobody holds them yet (or taken
/// from a preload), closed when the last holder lets them go.
std::shared_ptr<const MovieLibraries> AcquireMovieLibraries();

/// Starts loading the libraries on a thread of its own, so that a movie about
/// to be opened finds them ready; the next AcquireMovieLibraries takes them.
void PreloadMovieLibraries();

/// Waits for a preload still running and lets go what no movie took.
void DropPreloadedMovieLibraries();

}  // namespace host
