#pragma once

#include <filesystem>
#include <string>

#include "WindowFixture.h"
#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"

namespace scene::testing {

// The view root with the UI kit and the "Map" movie loaded from the built stand-ins, the button
// effect in the package and the scene texts in the language table: the panels and scenes.
class PanelFixture : public shell::testing::WindowFixture {
 protected:
  PanelFixture() {
    for (const char* file : {"assets/map.vmv", "assets/mingpai_effect/button_effect.vmv"})
      inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1936"><text><![CDATA[立即完成剩余$<1>分钟]]></text></Lang>)"
        R"(</Langs></Language>)"));
    EXPECT_TRUE(loadResources({"Map"}));
  }
};

}  // namespace scene::testing
