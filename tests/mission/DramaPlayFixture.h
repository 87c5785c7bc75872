#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "launcher/URI.h"
#include "mission/DramaManage.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/sound/AudioDevice.h"
#include "scene/FramePool.h"
#include "scene/MapStatic.h"
#include "scene/SceneClasses.h"

namespace mission::testing {

// Dramas played on the manual clock over the built stand-ins: the "Map" library and the
// figure strips, the drama folder (shared drama movie, head icons, movies, scripts), the
// scene backdrops and the sounds. Scripts of a test are written into the package's script
// folder.
class DramaPlayFixture : public scene::testing::SceneFixture {
 protected:
  static constexpr const char* kSign = "RenLeiNan";
  static constexpr const char* kName = "小明";

  static void SetUpTestSuite() { platform::AudioDevice::setHeadless(true); }

  DramaPlayFixture() {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(VORN_ASSET_DIR) / "assets";
    const fs::path to = dir / "package" / "assets";
    fs::copy(from / "drama", to / "drama", fs::copy_options::recursive);
    fs::create_directories(to / "map" / "town");
    fs::copy(from / "map" / "town", to / "map" / "town", fs::copy_options::recursive);
    fs::copy(from / "map" / "sound", to / "map" / "sound", fs::copy_options::recursive);
    scene::SceneClasses::registerAll(*launcher::File::globalApplicationDomain());
    scene::MapStatic::FolderDrama() = launcher::URI::dramaUrl();
    scene::MapStatic::FolderSound() = launcher::URI::soundUrl();
    scene::MapStatic::FolderMap() = launcher::URI::getMapUrl();
    scene::MapStatic::mapStage() = stage.get();
  }
  ~DramaPlayFixture() override {
    dramas.clear();
    scene::FramePool::destroyTempCache();
    scene::MapStatic::mapStage() = nullptr;
  }

  void script(const std::string& name, const std::string& body) {
    std::ofstream(dir / "package" / "assets" / "drama" / "xml" / name) << body;
  }
  // A drama prepared from the script file for the test player, waited for until it has
  // loaded (or, with wait false, until its script could have been read).
  std::shared_ptr<DramaManage> prepared(const std::string& file, bool wait = true) {
    auto drama = std::make_shared<DramaManage>();
    dramas.push_back(drama);
    drama->initXMLUrl(file, kSign, "", kName);
    if (wait)
      EXPECT_TRUE(waitFor([&] { return drama->loaded(); })) << file;
    else
      waitFor([] { return false; });
    return drama;
  }
  // Plays the drama on the stage, counting its ends.
  void play(const std::shared_ptr<DramaManage>& drama, bool toWar = false) {
    stage->addChild(drama);
    drama->play(toWar, [this] { ++ends; },
                [this](const std::string& text, bool hide) {
                  texts.push_back(text);
                  if (hide) hidden = true;
                });
  }
  // Moves the clock on by 20 ms ticks.
  void ticks(int count) { loop.advance(20 * count); }
  void click() {
    platform::MouseEvent event(platform::MouseEvent::CLICK);
    stage->dispatchEvent(event);
  }
  void key(int code) {
    platform::KeyboardEvent event(platform::KeyboardEvent::KEY_DOWN, 0, code);
    stage->dispatchEvent(event);
  }

  std::vector<std::shared_ptr<DramaManage>> dramas;
  int ends = 0;
  bool hidden = false;
  std::vector<std::string> texts;
};

}  // namespace mission::testing
