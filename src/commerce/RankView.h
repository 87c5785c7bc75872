#pragma once

#include "commerce/FrameOnlyView.h"

namespace commerce {

// The rankings window; so far its frame only: the symbol "win" of the "RankView" movie.
class RankView : public FrameOnlyView {
 public:
  static constexpr const char* ASSET = "RankView";

  RankView() : FrameOnlyView(ASSET, "win") {}
};

}  // namespace commerce
