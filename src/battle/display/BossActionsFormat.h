#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/display/CustomFrameClipDataFormat.h"
#include "battle/display/FrameListFormat.h"
#include "platform/movie/declarations.h"

namespace battle {

// A large boss's ready frames by action: `StandBy`, `Attack`, `Attack1`, `Attacked`.
using BossFrames = std::map<std::string, FrameListPtr>;
using BossFramesPtr = std::shared_ptr<const BossFrames>;

// The frames of a boss movie: the movie's text class "BossActions" (one `<BossActions>`
// element) naming, for each action the boss plays, the movie's bitmap classes in play order;
// every picture is one whole 1024 × 768 frame:
//
//   <BossActions>
//     <StandBy><frame class="S1"/><frame class="S2"/></StandBy>
//     <Attack>…</Attack> <Attack1>…</Attack1> <Attacked>…</Attacked>
//   </BossActions>
//
// A document that is too long, names another action, an action twice, an action without
// frames, too many frames, or a class that is no picture of that size is refused whole.
class BossActionsFormat {
 public:
  static constexpr const char* CLASS_NAME = "BossActions";
  static constexpr std::size_t MAX_TEXT = 16 * 1024;
  static constexpr std::size_t MAX_FRAMES = 64;
  static constexpr int FRAME_WIDTH = 1024;
  static constexpr int FRAME_HEIGHT = 768;
  static constexpr const char* ACTIONS[] = {"StandBy", "Attack", "Attack1", "Attacked"};

  // The frames are the pictures as `pictures` gives them; null when refused.
  static BossFramesPtr read(std::string_view text, const FrameListFormat::Pictures& pictures);
  // The movie's boss frames, the movie's own pictures; null when it has none or they are
  // refused.
  static BossFramesPtr load(platform::Movie& movie);
};

}  // namespace battle
