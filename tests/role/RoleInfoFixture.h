#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "HudFixture.h"
#include "WindowFixture.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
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

  // The view's services record the pop-up tips and count the own player's ingots.
  void countOwnIngots() {
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      this->tips.push_back(text);
    };
    services.playerAmounts = [this] {
      core::View::PlayerAmounts amounts;
      amounts.gold = static_cast<std::uint32_t>(this->ctrl.playerCtrl()->ownData->roleInfo.gold);
      return amounts;
    };
    view->setServices(std::move(services));
  }
  // A new-pets message of the owner ("ffffffffffffffff": the own player) that resizes its
  // carried list to `size` and adds no pet; no listener hears it.
  void resizePets(const std::string& owner, int size) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    std::string guid = owner;
    guid.resize(20, '\0');
    body.writeBytes(guid.data(), guid.size());
    body.writeByte(character::PetData::PET_VECTOR_LIST);
    body.writeInt(1);
    body.writeInt(size);
    body.writeByte(0);
    this->data.Pet()->newPet(body);
  }
  // The other-player detail request for the GUID and purpose.
  static auto detailRequest(const std::string& guid, int purpose) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    std::string text = guid;
    text.resize(20, '\0');
    body.writeBytes(text.data(), text.size());
    body.writeInt(purpose);
    return Base::request(107, body);
  }
  // The body size of the one request the client sent, checked against its number, after its
  // 7-byte header.
  std::size_t sentBody(int number, std::size_t size) {
    const auto sent = this->takeSent(7 + size);
    EXPECT_EQ(sent.size(), 7 + size);
    EXPECT_EQ(sent.size() < 2 ? -1 : sent[0] | (sent[1] << 8), number);
    return sent.size() - 7;
  }
};

using RoleInfoFixture = RoleInfoFixtureOf<shell::testing::WindowFixture>;
// The same over a data root connected to the scripted game server.
using RolePanelFixture = RoleInfoFixtureOf<shell::testing::HudFixture>;

}  // namespace role::testing
