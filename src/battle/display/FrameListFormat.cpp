/*
 * Turns a FrameList text into an offset, a rate and pictures in play order, giving up at the first
 * thing that does not fit. read() gets pictures only through its callback and so needs no movie;
 * load() supplies a callback over the movie's classes and then swaps the accepted pictures for
 * copies.
 */
#include "battle/display/FrameListFormat.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/formats/Xml.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Movie.h"

namespace battle {

namespace {

constexpr double kMaxOffset = 16384;
constexpr double kMaxRate = 1000;

// A number of the element: present, finite and within [low, high].
bool number(pugi::xml_node node, const char* name, double low, double high, double& out) {
  // `out` may already be changed when this returns false, so callers must drop it then.
  return platform::Xml::number(platform::Xml::attribute(node, name), out) && std::isfinite(out) &&
         out >= low && out <= high;
}

}  // namespace

std::optional<FrameListFormat::List> FrameListFormat::read(std::string_view text,
                                                           const Pictures& pictures) {
  if (text.size() > MAX_TEXT) return std::nullopt;
  const platform::Xml doc = platform::Xml::parse(text);
  const pugi::xml_node root = doc.root();
  if (!root || std::string_view(root.name()) != CLASS_NAME) return std::nullopt;
  List list;
  double rate = 0;
  // The offsets may have fractions, but the rate must be whole: 30 passes and 29.5 is refused,
  // where the cast below would cut it to 29.
  if (!number(root, "x", -kMaxOffset, kMaxOffset, list.frames.x) ||
      !number(root, "y", -kMaxOffset, kMaxOffset, list.frames.y) ||
      !number(root, "rate", 1, kMaxRate, rate) || rate != std::trunc(rate)) {
    return std::nullopt;
  }
  list.rate = static_cast<int>(rate);
  for (const pugi::xml_node frame : platform::Xml::rows(root, "frame")) {
    // Tested before adding, so 256 frames pass and a 257th refuses the list.
    if (list.frames.frames.size() == MAX_FRAMES) return std::nullopt;
    platform::BitmapDataPtr picture = pictures(platform::Xml::attribute(frame, "class"));
    if (!picture) return std::nullopt;
    list.frames.frames.push_back(std::move(picture));
  }
  if (list.frames.frames.empty()) return std::nullopt;
  return list;
}

std::optional<BitmapFrameClip::Frames> FrameListFormat::load(platform::Movie& movie) {
  const auto& domain = *movie.domain();
  if (!domain.hasDefinition(CLASS_NAME)) return std::nullopt;
  try {
    const auto pictures = [&](const std::string& name) -> platform::BitmapDataPtr {
      // An unknown name gives null, which makes read() refuse the list; a class of the wrong kind
      // throws and is caught below.
      if (name.empty() || !domain.hasDefinition(name)) return nullptr;
      return movie.getBitmapData(name);
    };
    std::optional<List> list = read(movie.getText(CLASS_NAME), pictures);
    if (!list) return std::nullopt;
    // Reached only with the whole list accepted, so a refused movie keeps its pictures undisposed.
    for (platform::BitmapDataPtr& picture : list->frames.frames) {
      auto copy = std::make_shared<platform::BitmapData>(picture->width(), picture->height(), true,
                                                         0x00000000);
      copy->copyPixels(*picture, picture->rect(), {0, 0});
      picture->dispose();
      picture = std::move(copy);
    }
    return std::move(list->frames);
  } catch (const std::invalid_argument&) {
    // A named class is of another kind.
    return std::nullopt;
  }
}

}  // namespace battle
