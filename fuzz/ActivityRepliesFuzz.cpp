#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "activity/ActiveData.h"
#include "activity/ActiveValueType.h"
#include "activity/ActivitychestType.h"
#include "activity/AnswerQuestType.h"
#include "activity/FindBackData.h"
#include "activity/GiftData.h"
#include "activity/HuoDongType.h"
#include "activity/LoginChestsType.h"
#include "activity/LoginGiftData.h"
#include "activity/ZumochestsType.h"
#include "items/GiftType.h"
#include "items/ItemType.h"

namespace {

// The rest of the input as the game configuration: every schedule row with its time text, the
// chests' reward texts and pack items, the login days and the quiz questions, through their
// readers.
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
  activity::AnswerQuestType::init();
  for (int id = 0; id < activity::AnswerQuestType::maxQuest(); ++id) {
    activity::AnswerQuestType::getAnswerQuestFormat(id);
  }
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
// 142, the configuration's activity tables, the login gift list 182 and the find-back list 179.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 9> kReaders{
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
      [](core::Data& data, platform::ByteArray& body) {
        const auto findBack = data.findBack();
        if (!findBack->updateExpList(body)) return;
        for (const auto* list : {&findBack->expFindBackList, &findBack->reputationFindBackList}) {
          for (const auto& row : *list) {
            row->dateStr();
            row->valueStr();
            row->getFindBackCost(activity::FindBackData::MONEY_FIND_BACK_FLAG);
            row->getFindBackCost(activity::FindBackData::GOLD_FIND_BACK_FLAG);
          }
        }
      },
  };
  return readReply(kReaders, bytes, size);
}
