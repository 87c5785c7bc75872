#pragma once

#include <map>
#include <string>

#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"
#include "ui/declarations.h"

namespace ui {

// An image embedded in the kit: a bitmap class of the kit movie (assets/dev/kit.movie),
// found by its class name. One ImageClass exists per name, so its address is its identity.
// The kit movie is installed once at start; a class can be named before that.
class ImageClass {
 public:
  // The one class of that name.
  static ImageClassPtr forName(const std::string& name);
  // The movie whose bitmap classes the kit's images are; null uninstalls.
  static void installKit(platform::MoviePtr kit);
  static const platform::MoviePtr& kit();

  explicit ImageClass(std::string name) : m_name(std::move(name)) {}

  const std::string& name() const { return m_name; }
  // A new bitmap display of the image. Raises std::runtime_error when no kit is installed
  // or the kit has no bitmap of this name.
  platform::BitmapPtr createInstance() const;

 private:
  std::string m_name;
};

}  // namespace ui
