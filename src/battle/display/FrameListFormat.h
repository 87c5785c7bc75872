#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/display/BitmapFrameClip.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace battle {

// The frame list of a bitmap-frame effect movie: the movie's text class "FrameList" (one
// `<FrameList>` element) naming the movie's bitmap classes in play order, with the offset of
// the pictures from the effect point and the frame rate:
//
//   <FrameList x="-40" y="-80" rate="30"><frame class="F1"/><frame class="F2"/></FrameList>
//
// A document that is too long, lacks a field, holds a number out of its range, names no frame,
// too many frames or a class that is no picture is refused whole.
class FrameListFormat {
 public:
  static constexpr const char* CLASS_NAME = "FrameList";
  static constexpr std::size_t MAX_TEXT = 16 * 1024;
  static constexpr std::size_t MAX_FRAMES = 256;

  // The picture of a bitmap class of the movie, or null.
  using Pictures = std::function<platform::BitmapDataPtr(const std::string& className)>;
  struct List {
    BitmapFrameClip::Frames frames;
    int rate = 0;
  };

  // The frames are the pictures as `pictures` gives them.
  static std::optional<List> read(std::string_view text, const Pictures& pictures);
  // The movie's frame list, each picture copied into a new transparent bitmap of its size and
  // the movie's own disposed; none when the movie has no frame list or it is refused.
  static std::optional<BitmapFrameClip::Frames> load(platform::Movie& movie);
};

}  // namespace battle
