#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace mission {

// A drama as its view drives it; `content` is the drama's display object.
class IDrama : public core::IContent {
 public:
  using EndAction = std::function<void()>;
  // A loading text, and whether loading is over.
  using ProgressAction = std::function<void(const std::string& text, bool hideLoading)>;

  // The drama leads into a battle.
  virtual bool toWar() const = 0;
  // Prepares the drama from the script `file` for a player of that sign, sign suffix and
  // name; reading and loading go on in the background.
  virtual void initXMLUrl(const std::string& file, const std::string& sign,
                          const std::string& signSuffix, const std::string& name) = 0;
  // Shows and runs the drama; onEnd runs once at its end.
  virtual void play(bool toWar, EndAction onEnd, ProgressAction onProgress) = 0;
  virtual void setCloseVisible(bool visible) = 0;
  virtual void Clear() = 0;
};

}  // namespace mission
