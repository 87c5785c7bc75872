#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace commerce {

// The rankings window: the symbol "win" of the "RankView" movie.
class RankView : public core::PlaceholderView {
 public:
  static constexpr const char* ASSET = "RankView";

  RankView() : PlaceholderView(ASSET, "win") {}
};

}  // namespace commerce
