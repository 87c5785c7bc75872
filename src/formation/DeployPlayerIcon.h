#pragma once

#include "formation/DeployIconBase.h"

namespace formation {

// A unit of the formation window's list (symbol "DeployPlayerIcon"), also the unit drag
// picture and the empty background frames of the list. A locked unit stands in the
// formation: it shows the in-formation mark and does not light when pressed.
class DeployPlayerIcon : public DeployIconBase {
 public:
  DeployPlayerIcon();

  const platform::DisplayObjectPtr& go() const { return _go; }
  // True shows the frame back alone; false hides border and back.
  void setFrameVisible(bool value) override;
  void clear() override;

 protected:
  void configBaseUI() override;
  void dispose(ui::Image& picture) const override;
};

}  // namespace formation
