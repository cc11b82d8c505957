#include "platform/host/sdl/MovieLibraries.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/Debug.h"

namespace host {

namespace {

/// The shared libraries by the major versions the headers were made for.
std::string Soname(const char* name, int major) { return "lib" + std::string(name) + ".so." + std::to_string(major); }

/// The functions with the libraries they come from, closed last loaded first.
struct LoadedLibraries : MovieLibraries {
  std::vector<void*> handles;
  ~LoadedLibraries() {
    for (auto h = handles.rbegin(); h != handles.rend(); ++h) dlclose(*h);
  }
};

/// Loads every library and function; null (traced) on the first failure.
std::shared_ptr<const MovieLibraries> Load() {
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
  auto lib = std::make_shared<LoadedLibraries>();
  for (const std::string& library : libraries) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      DebugPrint("Movie libraries: %s\n", dlerror());
      return nullptr;
    }
    lib->handles.push_back(handle);
  }
  bool complete = true;
  const auto find = [&](auto& slot, const char* name) {
    void* found = nullptr;
    for (void* h : lib->handles) {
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
  if (!complete) return nullptr;
  return lib;
}

std::mutex gLock;
/// The libraries while anyone holds them.
std::weak_ptr<const MovieLibraries> gHeld;

}  // namespace

std::shared_ptr<const MovieLibraries> AcquireMovieLibraries() {
  std::lock_guard<std::mutex> lock(gLock);
  if (std::shared_ptr<const MovieLibraries> held = gHeld.lock()) return held;
  std::shared_ptr<const MovieLibraries> loaded = Load();
  gHeld = loaded;
  return loaded;
}

}  // namespace host
