#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "launcher/Cookie.h"
#include "launcher/InitLoading.h"
#include "launcher/PanelLoading.h"
#include "launcher/URI.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalDatabase.h"
#include "shell/alert/Alert.h"

namespace launcher::testing {

// The resource fixture with a stage, the view root and the start-up test movie in the
// package under every asset name the start-up chain loads.
class StartupFixture : public ResourceFixture {
 protected:
  StartupFixture() : stage(std::make_shared<platform::Stage>(loop, 800, 480)) {
    URI::analyze();
    for (const char* stem :
         {"lang", "tip2", "init_loading", "alert", "register", "panel_loading", "library"}) {
      inPackage(std::string("assets/") + stem + URI::MOVIE_SUFFIX,
                readFile(VORN_TEST_STARTUP_MOVIE));
    }
    Cookie::setDatabase(platform::LocalDatabase::open(dir / "cookies.sqlite"));
    view = std::make_unique<core::View>(stage.get());
  }
  ~StartupFixture() override {
    core::Layout::getInstance().delLayoutObject<InitLoading>();
    core::Layout::getInstance().delLayoutObject<PanelLoading>();
    core::Layout::getInstance().delLayoutObject<shell::Alert>();
    view.reset();
  }
  // Loads the named assets into the view root and waits for them.
  void loadAssets(const std::vector<std::string>& names) {
    bool done = false;
    view->loadResources(names, std::make_shared<core::LoadResponder>([&done] { done = true; }));
    ASSERT_TRUE(waitFor([&done] { return done; }));
  }

  std::shared_ptr<platform::Stage> stage;
  std::unique_ptr<core::View> view;
};

}  // namespace launcher::testing
