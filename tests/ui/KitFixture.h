#pragma once

#include <memory>

#include "ControlsFixture.h"
#include "platform/display/Stage.h"

// The kit installed as in ControlsFixture, with an 800×480 stage.
class KitFixture : public uitest::ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    stage = std::make_shared<platform::Stage>(loop, 800, 480);
  }

  std::shared_ptr<platform::Stage> stage;
};
