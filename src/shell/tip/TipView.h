#pragma once

#include "core/mvc/window/SubView.h"

namespace shell {

class ITip;

// The hover-tip service: hands out the one tip box, placed on the tip layer.
class TipView : public core::SubView {
 public:
  ITip& tip();
  void hide();

  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace shell
