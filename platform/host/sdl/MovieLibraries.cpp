#include "platform/host/sdl/MovieLibraries.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "platform/system/Debug.h"

namespace host {

namespace {

/// The shared libraries by the major versions the headers were made for.
std::string Soname(const char* name, int major) { return "lib" + std::string(name) + ".so." + std::to_string(major); }

/// Loads every library and function; null (traced) on the first failure.
MovieLibraries* Load() {
  // TAVLO_NO_MOVIE_LIBRARIES stands for a machine without them.
  if (const char* none = std::getenv("TAVLO_NO_MOVIE_LIBRARIES"); none && *none) {
    DebugPrint("Movie libraries: not looked for\n");
    return nullptr;
  }
  // avutil first: the others need it.
  const std::string libraries[] = {
      Soname("avutil", LIBAVUTIL_VERSION_MAJOR),       Soname("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
      Soname("swscale", LIBSWSCALE_VERSION_MAJOR),     Soname("avcodec", LIBAVCODEC_VERSION_MAJOR),
      Soname("avformat", LIBAVFORMAT_VERSION_MAJOR),
  };
  void* handles[std::size(libraries)] = {};
  for (size_t i = 0; i < std::size(libraries); ++i) {
    handles[i] = dlopen(libraries[i].c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handles[i]) {
      DebugPrint("Movie libraries: %s\n", dlerror());
      return nullptr;
    }
  }
  auto* lib = new MovieLibraries();
  bool complete = true;
  const auto find = [&](auto& slot, const char* name) {
    void* found = nullptr;
    for (void* h : handles) {
      if ((found = dlsym(h, name)) != nullptr) break;
    }
    if (!found) {
      DebugPrint("Movie libraries: no %s\n", name);
      complete = false;
    }
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(found);
  };
#define TAVLO_MOVIE_FUNCTION(name) find(lib->name, #name);
#include "platform/host/sdl/MovieFunctions.inc"
#undef TAVLO_MOVIE_FUNCTION
  if (!complete) {
    delete lib;
    return nullptr;
  }
  return lib;
}

}  // namespace

const MovieLibraries* LoadMovieLibraries() {
  // Loaded once; the libraries stay for the rest of the run.
  static const MovieLibraries* const libraries = Load();
  return libraries;
}

}  // namespace host
