#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "TowerBody.h"
#include "WindowFixture.h"
#include "challenge/tower/TowerSection.h"
#include "challenge/tower/TowerType.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/display/BitmapData.h"
#include "platform/formats/Xml.h"
#include "ui/Image.h"

namespace challenge::tower::testing {

// The window root with the built "tower_new" movie loaded and a configuration of all 100
// layers, each guarded by "G" + its number, every fifth layer rewarding the potion. Figure
// pictures are in the image cache, so they show at once.
class TowerFixture : public shell::testing::WindowFixture {
 protected:
  TowerFixture() {
    packMovie("tower_new");
    std::string rows;
    for (int layer = 1; layer <= 100; ++layer) {
      const std::string n = std::to_string(layer);
      rows += "<PaTa id=\"" + n + "\" name=\"L" + n + "\" monsterName=\"M" + n +
              "\" monstermodel=\"G" + n + "\" monsterPower=\"" + std::to_string(layer * 10) +
              "\" item=\"" + (layer % 5 == 0 ? "12010001" : "-1") + "\" exp=\"" + n + "\"/>";
      ui::Image::cache()[TowerSection::figureUrl("G" + n)] =
          std::make_shared<platform::BitmapData>(4, 4);
    }
    ui::Image::cache()[TowerSection::figureUrl("Me")] =
        std::make_shared<platform::BitmapData>(4, 4);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        "<Config><PaTas>" + rows +
        "</PaTas><commonitems><item id=\"12010001\" name=\"体力药\" color=\"ffffff\" "
        "icon=\"12010001\"/></commonitems></Config>");
    core::LangManager::init(platform::Xml::parse(kTowerLang));
    items::ItemType::init();
    TowerType::init();
    EXPECT_TRUE(loadResources({TowerSection::ASSET}));
  }
  ~TowerFixture() override { core::LangManager::reset(); }
};

}  // namespace challenge::tower::testing
