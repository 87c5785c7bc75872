#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "HudFixture.h"
#include "WindowFixture.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"

namespace role::testing {

// A window fixture with the character panel's movie "RoleDetailInfo" (and "ToolBar", whose page
// buttons the team strip shows) loaded and the texts of the growth points, rates, holes and a
// few tips in the language table.
template <class Base>
class RoleInfoFixtureOf : public Base {
 protected:
  using Base::inPackage;
  using Base::readFile;
  using Base::view;
  using Base::waitFor;

  RoleInfoFixtureOf() {
    const std::string file = std::string("assets/roleinfo") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="3360"><text><![CDATA[没有可分配的成长点]]></text></Lang>
      <Lang id="3361"><text><![CDATA[确定使用$<1>（$<2>）洗点吗？]]></text></Lang>
      <Lang id="3071"><text><![CDATA[每点成长：攻击$<1> 防御$<2> 生命$<3>]]></text></Lang>
      <Lang id="3072"><text><![CDATA[攻击成长$<1>]]></text></Lang>
      <Lang id="3073"><text><![CDATA[防御成长$<1>]]></text></Lang>
      <Lang id="3074"><text><![CDATA[生命成长$<1>]]></text></Lang>
      <Lang id="3172"><text><![CDATA[可镶嵌灵石]]></text></Lang>
      <Lang id="3173"><text><![CDATA[宠物$<1>级开启]]></text></Lang>
      <Lang id="3376"><text><![CDATA[人物名字]]></text></Lang>
      <Lang id="3372"><text><![CDATA[宠物名字]]></text></Lang>
      <Lang id="3399"><text><![CDATA[$<1>成长+1]]></text></Lang>
      <Lang id="2"><text><![CDATA[元宝]]></text></Lang>
      <Lang id="131"><text><![CDATA[生命上限]]></text></Lang>
      <Lang id="3113"><text><![CDATA[确定放生$<1>吗？]]></text></Lang>
      <Lang id="3114"><text><![CDATA[给$<1>加一点成长吗？]]></text></Lang>
      <Lang id="3115"><text><![CDATA[花费$<1>元宝开启$<2>个宠物栏吗？]]></text></Lang>
      <Lang id="3351"><text><![CDATA[放生后$<1>将永远离开，确定吗？]]></text></Lang>
    </Langs></Language>)"));
    bool loaded = false;
    view->loadResources({"RoleDetailInfo", "ToolBar"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    EXPECT_TRUE(waitFor([&] { return loaded; }));
  }
};

using RoleInfoFixture = RoleInfoFixtureOf<shell::testing::WindowFixture>;
// The same over a data root connected to the scripted game server.
using RolePanelFixture = RoleInfoFixtureOf<shell::testing::HudFixture>;

}  // namespace role::testing
