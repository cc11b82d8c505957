#pragma once
// FFmpeg's libraries, loaded by the movie decoder rather than linked to the
// program: they and what they pull in are a large part of what a program maps
// (and the loader keeps much of it after they are closed), and only the intro
// movie needs them. A machine without them plays no movie, as one without a
// movie device.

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
/// missing (the reason is traced). Loaded when nobody holds them yet, closed
/// when the last holder lets them go.
std::shared_ptr<const MovieLibraries> AcquireMovieLibraries();

}  // namespace host
