#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "WindowFixture.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"

namespace role::testing {

// The view root with the character panel's movie "RoleDetailInfo" loaded and the growth-point
// texts in the language table.
class RoleInfoFixture : public shell::testing::WindowFixture {
 protected:
  RoleInfoFixture() {
    const std::string file = std::string("assets/roleinfo") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="3360"><text><![CDATA[没有可分配的成长点]]></text></Lang>
      <Lang id="3361"><text><![CDATA[确定使用$<1>（$<2>）洗点吗？]]></text></Lang>
    </Langs></Language>)"));
    bool loaded = false;
    view->loadResources({"RoleDetailInfo"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    EXPECT_TRUE(waitFor([&] { return loaded; }));
  }
};

}  // namespace role::testing
