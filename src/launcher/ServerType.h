#pragma once

#include "core/mvc/declarations.h"
#include "launcher/declarations.h"
#include "platform/formats/Xml.h"

namespace launcher {

// Reads the text table and the game configuration out of their movies at start-up and
// initialises the configuration readers in their fixed order.
class ServerType {
 public:
  // The text table document; empty until formatLANG.
  static inline platform::Xml LANG_XML;

  // The class "Lang" of the movie into LANG_XML, then the text table. A missing class
  // raises the loader's lookup error, a document that does not parse its parse error.
  static void formatLANG(const FilePtr& file);
  // The class "Config" of the movie into Config::GAME_CONFIG(), then every reader's init.
  static void format(const FilePtr& file);
  // A parsed game configuration into Config::GAME_CONFIG(), then every reader's init; a
  // reader that misses its section raises std::runtime_error naming it.
  static void formatConfig(platform::Xml document);

  // The view root's two entry points: read the loaded "Lang" / "Template" movie, then
  // unload it and forget it.
  static void formatLangData(core::View& view);
  static void formatServerData(core::View& view);

 private:
  // Every configuration reader, in start-up order; the game's assembly lists them.
  static void initReaders();
};

}  // namespace launcher
