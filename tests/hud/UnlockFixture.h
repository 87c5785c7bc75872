#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "HudFixture.h"
#include "core/mvc/window/LoadResponder.h"
#include "launcher/URI.h"

namespace hud::testing {

// The HUD's fixture (a loopback game server) with the toolbar movie loaded into the view root,
// and the unlock effect and announcement movies in the package.
class UnlockFixture : public shell::testing::HudFixture {
 protected:
  explicit UnlockFixture(bool withEffect = true) {
    std::vector<std::string> movies{"assets/functionopen", "assets/mingpai_effect/button_effect"};
    if (withEffect) movies.emplace_back("assets/addons/function_bar_effect");
    for (const auto& stem : movies) {
      const std::string file = stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    }
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }

  // Lets loads finish and delays fall due until done holds.
  bool settle(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
      loop.runUntil(done, std::chrono::milliseconds(20));
      loop.advance(20);
    }
    return done();
  }
};

}  // namespace hud::testing
