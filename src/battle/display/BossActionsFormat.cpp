/*
 * Reads a movie's XML text into one frame list per action, all or nothing: a single bad action or
 * picture gives null rather than a partial set. The loader finds the text under CLASS_NAME and
 * passes the reader a lookup that takes pictures from the same movie.
 */
#include "battle/display/BossActionsFormat.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/formats/Xml.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Movie.h"

namespace battle {

BossFramesPtr BossActionsFormat::read(std::string_view text,
                                      const FrameListFormat::Pictures& pictures) {
  // Checked before parsing, so an overlong text costs no parse.
  if (text.size() > MAX_TEXT) return nullptr;
  const platform::Xml doc = platform::Xml::parse(text);
  const pugi::xml_node root = doc.root();
  if (!root || std::string_view(root.name()) != CLASS_NAME) return nullptr;
  auto frames = std::make_shared<BossFrames>();
  for (const pugi::xml_node action : root.children()) {
    // Comments and loose text between the actions are skipped, not rejected.
    if (action.type() != pugi::node_element) continue;
    const std::string name = action.name();
    if (std::find(std::begin(ACTIONS), std::end(ACTIONS), name) == std::end(ACTIONS) ||
        frames->count(name) != 0) {
      return nullptr;
    }
    auto list = std::make_shared<FrameList>();
    for (const pugi::xml_node frame : platform::Xml::rows(action, "frame")) {
      // Tested before adding, so a list may hold exactly MAX_FRAMES and one row more rejects the
      // whole text.
      if (list->size() == MAX_FRAMES) return nullptr;
      platform::BitmapDataPtr picture = pictures(platform::Xml::attribute(frame, "class"));
      if (!picture || picture->width() != FRAME_WIDTH || picture->height() != FRAME_HEIGHT) {
        return nullptr;
      }
      list->push_back(std::move(picture));
    }
    if (list->empty()) return nullptr;
    (*frames)[name] = std::move(list);
  }
  return frames;
}

BossFramesPtr BossActionsFormat::load(platform::Movie& movie) {
  const auto& domain = *movie.domain();
  if (!domain.hasDefinition(CLASS_NAME)) return nullptr;
  try {
    return read(movie.getText(CLASS_NAME), [&](const std::string& name) {
      // An empty or unknown class name gives null, which makes read() reject the text.
      return name.empty() || !domain.hasDefinition(name) ? nullptr : movie.getBitmapData(name);
    });
  } catch (const std::invalid_argument&) {
    // A named class is of another kind.
    return nullptr;
  }
}

}  // namespace battle
