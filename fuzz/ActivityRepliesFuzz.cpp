#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "activity/ActiveData.h"
#include "activity/ActiveValueType.h"
#include "activity/ActivitychestType.h"
#include "activity/GiftData.h"
#include "activity/HuoDongType.h"
#include "activity/LoginChestsType.h"
#include "activity/LoginGiftData.h"
#include "activity/ZumochestsType.h"
#include "items/GiftType.h"
#include "items/ItemType.h"

namespace {

// The rest of the input as the game configuration: every schedule row with its time text, the
// chests' reward texts and pack items, and the login days, through their readers.
void readTables(platform::ByteArray& body) {
  const std::vector<std::uint8_t> bytes = body.readBytes(body.bytesAvailable());
  if (!useAsGameConfig(bytes.data(), bytes.size())) return;
  activity::HuoDongType::init();
  activity::ActiveValueType::init();
  activity::ActivitychestType::init();
  activity::ZumochestsType::init();
  activity::LoginChestsType::init();
  items::GiftType::init();
  items::ItemType::init();
  for (const pugi::xml_node row : launcher::Config::section("HuoDongs").children("HuoDong")) {
    const int id = row.attribute("id").as_int();
    activity::HuoDongType::getActTime(activity::HuoDongType::getHuoDone(id));
  }
  for (int i = 0; i < activity::ActiveData::CHEST_COUNT; ++i) {
    activity::ActivitychestType::getActivityChestReward(i);
    activity::ZumochestsType::getBoxIdItems(i);
    activity::LoginChestsType::getLoginChest(i + 1);
  }
}

}  // namespace

// The activity models' raw readers, picked by the first byte: the active value 303, the
// month's value 306, the chest bits 307, the timed list 929 and its update 930, the gift push
// 142, the configuration's activity tables, and the login gift list 182.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 8> kReaders{
      [](core::Data& data, platform::ByteArray& body) {
        data.active()->onRequestActiveValue(body);
        data.active()->getEventInfo();
        data.active()->getCanReveiceFlag();
      },
      [](core::Data& data, platform::ByteArray& body) {
        data.active()->onMonthActiveValueChange(body);
      },
      [](core::Data& data, platform::ByteArray& body) { data.active()->ReceiveAwardInfo(body); },
      [](core::Data& data, platform::ByteArray& body) {
        data.active()->updateTimeActivityList(body);
      },
      [](core::Data& data, platform::ByteArray& body) { data.active()->updateTimeActivity(body); },
      [](core::Data& data, platform::ByteArray& body) {
        data.gift()->upateGift(body);
        data.gift()->newHandGiftCoolTime();
      },
      [](core::Data&, platform::ByteArray& body) { readTables(body); },
      [](core::Data& data, platform::ByteArray& body) {
        const auto model = data.loginGift();
        model->updateGiftList(body);
        model->finished();
      },
  };
  return readReply(kReaders, bytes, size);
}
