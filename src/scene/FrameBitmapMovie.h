#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace scene {

// The document class of a frame-strip movie. The movie places it as a control holding the
// header text field `_TFXML` and a bitmap of the strip symbol `BMD`; it cuts the strip into
// cells when it is made. Three variants, each named by its own class: two cut the cell size
// to whole pixels, the third keeps it real, so its cells start at fractional x positions.
class FrameBitmapMovie : public platform::Sprite {
 public:
  enum class Variant { Whole, WholeAlt, Real };
  static constexpr const char* CLASS_NAMES[] = {"FrameBitmapMovie", "FrameBitmapMovie2",
                                                "FrameBitmapMovie3"};

  static void registerClasses(platform::ApplicationDomain& domain);

  FrameBitmapMovie(Variant variant, const platform::PlacedInstance& placed);

  // The cut cells in order.
  std::vector<platform::BitmapDataPtr>& list() { return m_list; }
  // The header without `dir` and `speed`.
  const std::string& xml() const { return m_xml; }

  // The cells of a strip by its header text: mirrored when the header's `dir` is not 1. Empty
  // for a text that is no header. The strip itself is left as it is.
  static std::vector<platform::BitmapDataPtr> cut(const std::string& header,
                                                  const platform::BitmapData& strip, bool whole,
                                                  std::string* rewritten = nullptr);

 private:
  std::vector<platform::BitmapDataPtr> m_list;
  std::string m_xml;
};

}  // namespace scene
