/*
 * Prepares the roots that the character creation and story windows need, with real movie files and
 * a local cookie database. The constructor runs in a fixed order: files are packed first, then the
 * view and data are tied together, and the language movie is loaded before its table is filled.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "launcher/Cookie.h"
#include "launcher/ServerType.h"
#include "launcher/URI.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalDatabase.h"
#include "shell/register/DramaRegister.h"
#include "support/Tap.h"

namespace shell::testing {

// The view and data roots on an 800×480 stage with the built creation, story and language
// movies in the package and the language table filled from them.
class RegisterFixture : public launcher::testing::ResourceFixture {
 protected:
  RegisterFixture() : stage(std::make_shared<platform::Stage>(loop, 800, 480)) {
    launcher::URI::analyze();
    for (const char* stem : {"register", "drama_register", "lang"}) {
      const std::string path = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(path, readFile(std::string(VORN_ASSET_DIR) + "/" + path));
    }
    launcher::Cookie::setDatabase(platform::LocalDatabase::open(dir / "cookies.sqlite"));
    view = std::make_unique<core::View>(stage.get());
    view->init(&data, &ctrl);
    // The qualified name selects the DataBase version of init, whatever Data itself declares.
    data.DataBase::init(view.get(), &ctrl);
    character::Mod_Player::registerHandlers(data);
    loadAssets({"Lang"});
    // Reads from the view, so "Lang" must have finished loading.
    launcher::ServerType::formatLangData(*view);
  }
  ~RegisterFixture() override {
    // Layout is a singleton, so a window left in it would carry over into the next test.
    core::Layout::getInstance().delLayoutObject<DramaRegister>();
    view.reset();
  }

  // Returns void because ASSERT_TRUE leaves the function with a plain return.
  void loadAssets(const std::vector<std::string>& names) {
    bool done = false;
    view->loadResources(names, std::make_shared<core::LoadResponder>([&done] { done = true; }));
    ASSERT_TRUE(waitFor([&done] { return done; }));
  }
  void tap(const platform::DisplayObjectPtr& object) {
    ASSERT_TRUE(object);
    support::tapCentre(*stage, *object);
  }

  std::shared_ptr<platform::Stage> stage;
  core::Data data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
  // Declared after the stage and data it points to, so it is destroyed before them.
  std::unique_ptr<core::View> view;
};

}  // namespace shell::testing
