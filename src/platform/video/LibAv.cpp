/*
 * Opens the FFmpeg libraries at run time and fills a table of function pointers from them. Callers
 * share one table through a weak reference, so the libraries close when the last holder lets go
 * and are loaded again on the next request.
 */
#include "platform/video/LibAv.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {

namespace {

#define VORN_STRINGIFY(x) #x
// The second macro lets the version macro expand before it is turned into text: major 58 gives
// "libavutil.so.58".
#define VORN_SONAME(lib, major) "lib" lib ".so." VORN_STRINGIFY(major)

}  // namespace

std::vector<std::string> LibAv::defaultFiles() {
  // Dependencies come first: the later libraries need avutil, and avformat needs avcodec.
  return {VORN_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
          VORN_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
          VORN_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
          VORN_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)};
}

std::shared_ptr<const LibAv> LibAv::get(std::string& error) {
  // Decoders open on any thread: one of them loads the libraries, the others wait for it.
  static std::mutex loading;
  // Set by a failed load and not cleared, so a failure is final for the process.
  static std::string why;
  static std::weak_ptr<const LibAv> held;
  const std::lock_guard lock(loading);
  if (!why.empty()) {
    error = why;
    return nullptr;
  }
  std::shared_ptr<const LibAv> loaded = held.lock();
  if (loaded) return loaded;
  loaded = load(defaultFiles(), why);
  if (!loaded) {
    error = why;
    return nullptr;
  }
  loaded->av_log_set_level(AV_LOG_QUIET);
  held = loaded;
  return loaded;
}

std::unique_ptr<LibAv> LibAv::load(const std::vector<std::string>& files, std::string& error) {
  std::unique_ptr<LibAv> api(new LibAv);
  for (const std::string& file : files) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* reason = dlerror();
      error = "cannot load the video libraries: " + std::string(reason ? reason : file);
      return nullptr;
    }
    // The table owns the handle from here on, so an early return closes the libraries opened so
    // far.
    api->m_handles.push_back(handle);
  }
  // Each function is looked up in every library, so the table need not say which holds it.
  auto find = [&api](const char* name) -> void* {
    for (void* handle : api->m_handles)
      if (void* symbol = dlsym(handle, name)) return symbol;
    return nullptr;
  };
// The member takes its type from the header's declaration, and a single missing function fails the
// whole load.
#define VORN_LIBAV_FIND(name)                                        \
  api->name = reinterpret_cast<decltype(&::name)>(find(#name));      \
  if (!api->name) {                                                  \
    error = "cannot load the video libraries: " #name " is missing"; \
    return nullptr;                                                  \
  }
  VORN_LIBAV_FUNCTIONS(VORN_LIBAV_FIND)
#undef VORN_LIBAV_FIND
  return api;
}

LibAv::~LibAv() {
  for (void* handle : m_handles) dlclose(handle);
}

}  // namespace platform
