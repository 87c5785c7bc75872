/*
 * Prepares the stone tables, texts and one pet for the tests that derive from it, and gives them
 * helpers to stock items, build request bodies and push replies. The constructor fills the global
 * tables first and calls the init functions after; the destructor clears the bag and the storage.
 * Tests put stones in with hold(), act on the window and compare the bytes sent with those built
 * from body() or ints().
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PetWindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "crafting/LingShiType.h"
#include "crafting/petstone/PetStoneView.h"
#include "formation/DeployController.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"
#include "support/ReplyFrame.h"

namespace crafting::testing {

// The spirit-stone window's fixture: its three movies in the package, the stones' table, one
// own carried pet with two open holes, and the data root on a scripted game server.
class StoneWindowFixture : public role::testing::PetWindowPanelFixture {
 protected:
  // Red goes from 16010001 to 16010002 to 16010003, whose result of -1 ends the line; blue's
  // result 16020002 has no row of its own in the table.
  static constexpr int kRed = 16010001;
  static constexpr int kRedUp = 16010002;
  static constexpr int kBlue = 16020001;
  static constexpr int kTop = 16010003;
  static constexpr int kLuck = 12040001;
  static constexpr int kLuckUp = 12040002;
  static constexpr const char* kFox = "0000000200000001";

  StoneWindowFixture() {
    for (const char* stem : {"pet_stone", "pet_stone_mosaic", "pet_stone_mix"}) {
      const std::string file = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    }
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <SpiritStoneEquips>
        <SpiritStoneEquip level="1" stonenum="1"/><SpiritStoneEquip level="10" stonenum="2"/>
        <SpiritStoneEquip level="20" stonenum="3"/>
      </SpiritStoneEquips>
      <lingshiitems>
        <lingshiitem id="16010001" name="攻击灵石" color="00ff00" icon="16010001" result="16010002"/>
        <lingshiitem id="16010002" name="中级攻击灵石" color="ff8000" icon="16010002" result="16010003"/>
        <lingshiitem id="16010003" name="高级攻击灵石" color="ffd700" icon="16010003" result="-1"/>
        <lingshiitem id="16020001" name="防御灵石" color="00aeef" icon="16020001" result="16020002"/>
      </lingshiitems>
      <commonitems>
        <item id="12040001" name="幸运石" color="00aeef" icon="12040001" result="12040002"/>
        <item id="12040002" name="高级幸运石" color="c040ff" icon="12040002" result="-1"/>
      </commonitems>
    </Config>)");
    // Tests search for these texts. In 2241, $<2> takes the stone's name and $<4> its result's,
    // giving 合成攻击灵石为中级攻击灵石吗 for red.
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="2241"><text><![CDATA[合成$<2>为$<4>吗？]]></text></Lang>
      <Lang id="2242"><text><![CDATA[一键合成全部灵石吗？]]></text></Lang>
      <Lang id="2243"><text><![CDATA[没有四个同样的灵石]]></text></Lang>
      <Lang id="3172"><text><![CDATA[可镶嵌灵石]]></text></Lang>
      <Lang id="3173"><text><![CDATA[宠物$<1>级开启]]></text></Lang>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
    </Langs></Language>)"));
    crafting::LingShiType::init();
    items::ItemType::init();
    character::Mod_Player::registerHandlers(data);
    ctrl.deployCtrl()->ownData = data.deploy();
    const auto fox = addPet(0, kFox, "小狐狸", 12);
    // Matches the table above for level 12: levels 1 and 10 each open a hole, 20 is not reached.
    // The first hole holds red, the second is empty.
    fox->stonenNum = 2;
    fox->stoneList[0] = kRed;
  }
  // The item containers are static and would carry their stones into the next test. The window is
  // closed first, while its items are still held.
  ~StoneWindowFixture() override {
    if (view) view->petStone()->close();
    items::ItemData::ClearVector(items::ItemData::EM_ITEM_CONTAINER_BAG);
    items::ItemData::ClearVector(items::ItemData::EM_ITEM_CONTAINER_STORAGE);
  }

  static void hold(int container, int slot, int id, int count) {
    auto item = items::ItemBase::CreateItem(id);
    items::ItemBase::Record record;
    // A GUID made from the place: slot 3 of container 1 gives 10 + 3 + 20 = 33. Slots must stay
    // below 20, or the number runs into the next container's.
    record.guid = "00000000000000" + std::to_string(10 + slot + 20 * container);
    record.value = count;
    item->applyRecord(record);
    items::ItemData::addItem(container, item, slot, false);
  }
  // Opens the spirit-stone window and waits for the mosaic tab.
  std::shared_ptr<PetStoneView> open();
  // A request body of GUID texts and int32 values, as the codec writes them.
  static platform::ByteArray body(const std::string& guid, std::vector<std::int32_t> after,
                                  std::vector<std::int32_t> before = {}) {
    platform::ByteArray bytes = littleEndian();
    for (const std::int32_t value : before) bytes.writeInt(value);
    std::string text = guid;
    // The GUID field is 20 bytes wide: for kFox, 16 characters of text, then four zero bytes. A
    // longer text would be cut.
    text.resize(20, '\0');
    bytes.writeBytes(text.data(), text.size());
    for (const std::int32_t value : after) bytes.writeInt(value);
    return bytes;
  }
  // A request whose body is int32 values alone, without a GUID.
  static Bytes ints(int number, std::vector<std::int32_t> values) {
    platform::ByteArray bytes = littleEndian();
    for (const std::int32_t value : values) bytes.writeInt(value);
    return request(number, bytes);
  }
  // Pushes a reply and waits until its record's listeners ran.
  void push(int number, const platform::ByteArray& reply, const core::ActionRecord& record) {
    bool ran = false;
    const core::DataListener listener([&ran] { ran = true; });
    // Listens before sending, so the reply cannot be missed.
    data.patch(record, listener);
    game.send(support::replyFrame(number, reply.bytes()));
    EXPECT_TRUE(waitFor([&ran] { return ran; }));
    // The listener refers to the local ran, so it must be off before this returns; EXPECT lets a
    // timeout reach this line too.
    data.cancelPatch(record, listener);
  }
  // Moves the clock past the repeat guard of the requests sent.
  void pastGuard() { loop.advance(250); }
};

}  // namespace crafting::testing
