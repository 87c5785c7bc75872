#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ForgeFixture.h"
#include "WindowFixture.h"
#include "core/mvc/window/LoadResponder.h"
#include "launcher/URI.h"

namespace crafting::test {

// The window fixture with the forge's movie "Equip" loaded and the forge's configuration and
// texts in place.
class ForgeWindowFixture : public shell::testing::WindowFixture {
 protected:
  ForgeWindowFixture() {
    packMovie("equip");
    loadForgeConfig();
    EXPECT_TRUE(loadResources({"Equip"}));
  }
  ~ForgeWindowFixture() override { clearContainers(); }
};

}  // namespace crafting::test
