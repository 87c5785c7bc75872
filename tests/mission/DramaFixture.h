#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "launcher/Cookie.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "mission/drama/DramaLevelTen.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/storage/LocalDatabase.h"
#include "ui/ImageClass.h"
#include "ui/KitClasses.h"

namespace mission::testing {

// The view root on an 800×480 stage with the UI kit installed and the built level-ten story
// and shared drama movies in the package, on the manual clock.
class DramaFixture : public launcher::testing::ResourceFixture {
 protected:
  static constexpr const char* kDramaMovie = "assets/drama/drama";

  DramaFixture() : stage(std::make_shared<platform::Stage>(loop, 800, 480)) {
    launcher::URI::analyze();
    for (const std::string stem : {"assets/kit", "assets/drama_level_ten", kDramaMovie}) {
      const std::string file = stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::string(VORN_ASSET_DIR) + "/" + file));
    }
    launcher::Cookie::setDatabase(platform::LocalDatabase::open(dir / "cookies.sqlite"));
    auto game = platform::ApplicationDomain::create("game");
    ui::KitClasses::registerAll(*game);
    launcher::File::setGlobalApplicationDomain(game);
    ui::ImageClass::installKit(load("assets/kit")->movie());
    view = std::make_unique<core::View>(stage.get());
    view->init(&data, &ctrl);
    data.DataBase::init(view.get(), &ctrl);
  }
  ~DramaFixture() override {
    core::Layout::getInstance().delLayoutObject<DramaLevelTen>();
    view.reset();
  }

  // Moves the clock on by whole frame pulses.
  void frames(int count) {
    const std::uint64_t target = loop.frameCount() + static_cast<std::uint64_t>(count);
    while (loop.frameCount() < target) loop.advance(1);
  }
  // The movie at the resource path stem + the movie suffix, loaded.
  launcher::FilePtr load(const std::string& stem) {
    auto file = launcher::File::create();
    file->load(stem + launcher::URI::MOVIE_SUFFIX);
    EXPECT_TRUE(waitFor([&file] { return file->complete(); }));
    return file;
  }

  std::shared_ptr<platform::Stage> stage;
  core::Data data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
  std::unique_ptr<core::View> view;
};

}  // namespace mission::testing
