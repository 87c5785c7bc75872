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
    const std::string file = std::string("assets/equip") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    loadForgeConfig();
    bool loaded = false;
    view->loadResources({"Equip"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    EXPECT_TRUE(waitFor([&] { return loaded; }));
  }
  ~ForgeWindowFixture() override { clearContainers(); }
};

}  // namespace crafting::test
