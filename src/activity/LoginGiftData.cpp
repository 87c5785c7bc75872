/*
 * Turns the server's short login gift reply into claim and give states for each day. The first
 * complete reply builds the day list from the chest and gift-pack tables, and each reply then
 * recalculates all states from today's number, the claimed flag and the given bits. finished()
 * reads the outcome of the latest reply.
 */
#include "activity/LoginGiftData.h"

#include <algorithm>

#include "activity/LoginChestsType.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "items/GiftType.h"
#include "platform/core/ByteArray.h"

namespace activity {

namespace {

using Info = LoginGiftItemInfo;

std::string field(const core::CustomObject::Record& record, const char* name) {
  const auto found = record.find(name);
  return found != record.end() ? found->second : std::string{};
}

// The pack's items by position of its `items` and `nums` lists; an item id of -1 takes no place.
std::vector<std::pair<std::string, std::string>> packItems(int packId) {
  const auto& pack = items::GiftType::getGift(packId);
  const std::vector<std::string> ids = core::CustomObject::splitList(field(pack, "items"));
  const std::vector<std::string> nums = core::CustomObject::splitList(field(pack, "nums"));
  std::vector<std::pair<std::string, std::string>> list;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Skipping happens by position, so counts stay with their items: ids 10, -1, 20 with nums 1,
    // 2, 3 give (10, 1) and (20, 3).
    if (ids[i].empty() || ids[i] == "-1") continue;
    list.emplace_back(ids[i], i < nums.size() ? nums[i] : std::string{});
  }
  return list;
}

}  // namespace

// Appends to giftList, so it may run only while the list is empty.
void LoginGiftData::create() {
  for (int day = 1; day <= MAX_DAY_COUNT; ++day) {
    auto info = std::make_shared<Info>();
    info->timesId = day;
    // A day without a configured row yields an empty string here, which atoi turns into pack 0.
    info->boxId = std::atoi(field(LoginChestsType::getLoginChest(day), "costtype").c_str());
    info->awardList = packItems(info->boxId);
    giftList.push_back(std::move(info));
  }
}

bool LoginGiftData::updateGiftList(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  // Checked before any read, since the three integers take four bytes each.
  if (body.length() < BODY_SIZE) return false;
  const std::int32_t day = body.readInt();
  const std::int32_t hadGet = body.readInt();
  const std::uint32_t given = static_cast<std::uint32_t>(body.readInt());
  if (giftList.empty()) create();
  m_dayIndex = day;
  m_hadGetFlag = hadGet;
  for (const LoginGiftItemInfoPtr& info : giftList) {
    const int n = info->timesId;
    // Day 1 is bit 0. With day 3, hadGet 0 and given 1, day 1 is claimed and given, day 2 is
    // claimed and can be given, day 3 can be claimed but not given, and later days allow neither.
    const bool gave = (given >> (n - 1) & 1U) != 0;
    if (n < day) {
      info->getState = Info::STATE_GET_HAD_GET;
      info->giveState = gave ? Info::STATE_GIVE_HAD_GIVE : Info::STATE_GIVE_CAN_GIVE;
    } else if (n == day) {
      info->getState = hadGet == 0 ? Info::STATE_GET_CAN_GET : Info::STATE_GET_HAD_GET;
      // The given bit takes precedence; without it, today's gift opens for giving only once
      // today's box is claimed.
      info->giveState = gave          ? Info::STATE_GIVE_HAD_GIVE
                        : hadGet == 0 ? Info::STATE_GIVE_CAN_NOT_GIVE
                                      : Info::STATE_GIVE_CAN_GIVE;
    } else {
      info->getState = Info::STATE_GET_CAN_NOT_GET;
      info->giveState = Info::STATE_GIVE_CAN_NOT_GIVE;
    }
  }
  return true;
}

bool LoginGiftData::finished() const {
  return m_dayIndex == MAX_DAY_COUNT && m_hadGetFlag == 1 &&
         std::none_of(giftList.begin(), giftList.end(), [](const LoginGiftItemInfoPtr& info) {
           return info->giveState == Info::STATE_GIVE_CAN_GIVE;
         });
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::LoginGiftData> Data::loginGift() {
  return createObject<activity::LoginGiftData>();
}

}  // namespace core
