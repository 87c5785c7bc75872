#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"
#include "platform/movie/declarations.h"
#include "platform/net/URLRequest.h"
#include "platform/net/declarations.h"

namespace ui {

// Loads an address with a display loader (asset movies and pictures, by the file suffix)
// or a data loader (text). Both send progress, complete and ioError.
class SuperLoader {
 public:
  explicit SuperLoader(platform::Loop& loop);
  ~SuperLoader();
  SuperLoader(const SuperLoader&) = delete;
  SuperLoader& operator=(const SuperLoader&) = delete;

  // Registers the handler on both inner loaders.
  void addLoadListener(const std::string& type, const platform::EventDispatcher::Listener& handler,
                       bool capture = false, int priority = 0);
  // A movie's domain becomes a child of `context` (of a new domain when none).
  void load(const platform::URLRequest& request, platform::ApplicationDomainPtr context = nullptr);

  // 0 before any load, 1 display loader, 2 data loader.
  int type() const { return m_type; }
  std::uint64_t loadedBytes() const;
  std::uint64_t totalBytes() const;
  double loadedPercent() const;
  // The loaded display object (DisplayObjectPtr), the loaded text (std::string), or an
  // empty value before any load.
  std::any content() const;

  static bool isDisplayAddress(const std::string& url);

 private:
  class DisplayLoader;

  int m_type = 0;
  std::shared_ptr<DisplayLoader> loader1;
  std::shared_ptr<platform::URLLoader> loader2;
};

}  // namespace ui
