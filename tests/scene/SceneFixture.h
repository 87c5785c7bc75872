#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "launcher/File.h"
#include "launcher/NativeOperator.h"
#include "platform/storage/FileStorage.h"
#include "scene/FrameBitmapMovie.h"
#include "support/TempDir.h"

namespace scene::testing {

// The view root over a package folder holding the built "Map" library and the figure strips,
// with the "Map" library loaded and the strip classes on the game's domain.
class SceneFixture : public core::testing::ViewFixture {
 protected:
  SceneFixture() : files(loop, platform::StorageRoots{dir / "package", dir / "storage"}) {
    namespace fs = std::filesystem;
    const fs::path assets = dir / "package" / "assets";
    fs::create_directories(assets / "roles" / "screen");
    fs::create_directories(dir / "storage");
    fs::copy_file(fs::path(VORN_ASSET_DIR) / "assets" / "map.vmv", assets / "map.vmv");
    fs::copy(fs::path(VORN_ASSET_DIR) / "assets" / "roles", assets / "roles",
             fs::copy_options::recursive);
    launcher::NativeOperator::setup(loop, files);
    makeView();
    FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
    auto map = launcher::File::create();
    map->load("assets/map.vmv");
    EXPECT_TRUE(waitFor([&] { return map->complete(); }));
    view->addResource("Map", map);
  }
  ~SceneFixture() override {
    view.reset();
    launcher::NativeOperator::shutdown();
  }

  // Pumps loads and moves the clock in small steps until done holds.
  bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      loop.runUntil(done, std::chrono::milliseconds(20));
      if (!done()) loop.advance(5);
    }
    return done();
  }

  support::TempDir dir;
  platform::FileStorage files;
};

}  // namespace scene::testing
