/*
 * Parses the NPC replies into the model and answers queries on the current events and shop goods.
 * The two list parsers read the whole body into locals before they replace the old events or shop,
 * so a body that ends early throws while the previous contents still stand. Events live in fixed
 * slots of this object, whereas goods go to the shared shop container of ItemData. The ranked
 * event list is derived from the slots on each request.
 */
#include "town/NpcData.h"

#include <algorithm>
#include <iterator>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/HtmlFormat.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "platform/core/ByteArray.h"
#include "platform/text/HtmlEscape.h"
#include "town/Mod_Npc.h"

namespace town {

namespace {

using items::ItemData;

// The bytes of one event and of one good on the wire.
constexpr std::size_t kEventSize = 4 + 1 + 1 + NpcData::EVENT_NAME_SIZE;
// Four ints and five conditions of two ints: 16 + 40 = 56 bytes. It must match what OpenShop reads
// per good, because checkedCount divides by it.
constexpr std::size_t kGoodSize = 4 * 4 + NpcData::CONDITION_COUNT * 8;

// A count read from the wire: below 0 counts as none; more entries than the bytes left can
// hold ends the body.
std::size_t checkedCount(std::int32_t count, const platform::ByteArray& body, std::size_t size) {
  if (count <= 0) return 0;
  // Dividing avoids the overflow that multiplying a huge count could cause. With 80 bytes left and
  // 38 per event, 80 / 38 gives 2, so a count of 3 throws before anything is read or allocated.
  if (static_cast<std::size_t>(count) > body.bytesAvailable() / size) {
    throw platform::EndOfDataError();
  }
  return static_cast<std::size_t>(count);
}

struct StatusLabel {
  const char* text;
  std::uint32_t color;
};

// The status is the index into the table, so the rows must keep the order of the NPC_EVENT_STATUS
// values 0 to 3, followed by 4 for handed in. A status of -1 or above 4 gets the fallback label.
StatusLabel labelOf(int status) {
  static const StatusLabel kLabels[] = {
      {"（可接）", 0xFFFF00}, {"（已接）", 0xFFFFFF},     {"（已完成）", 0x00FF00},
      {"（失败）", 0xFF0000}, {"（完成已交）", 0xFFFFFF},
  };
  if (status < 0 || status >= static_cast<int>(std::size(kLabels))) return {"（未知）", 0xFFFFFF};
  return kLabels[status];
}

// The rank of an event: quests to hand in, to accept, under way; the rest last.
int rankOf(const NpcData::Event& event) {
  if (event.EventType != NpcData::EVENT_QUEST) return 4;
  switch (event.EventStatus) {
    case NpcData::NPC_EVENT_STATUS_NOT_SUBMIT:
      return 1;
    case NpcData::NPC_EVENT_STATUS_NOT_ACCEPT:
      return 2;
    case NpcData::NPC_EVENT_STATUS_NOT_COMPLETE:
      return 3;
    default:
      return 4;
  }
}

}  // namespace

std::string NpcData::questName(const std::string& name, int status) {
  const StatusLabel label = labelOf(status);
  return name + core::HtmlFormat::format(label.text, -1, label.color);
}

void NpcData::ShowEventList(platform::ByteArray& body) {
  const std::int32_t npcId = body.readInt();
  body.readInt();  // the dialog's tip id, which nothing shows
  const std::size_t count = checkedCount(body.readByte(), body, kEventSize);
  std::vector<EventPtr> read;
  for (std::size_t i = 0; i < count; ++i) {
    auto event = std::make_shared<Event>();
    event->Id = body.readInt();
    event->EventType = body.readByte();
    event->EventStatus = body.readByte();
    // Escaped before questName adds the label, since escaping afterwards would also turn the
    // label's own markup into text.
    event->EventName = platform::escapeHtml(body.readUTFBytes(EVENT_NAME_SIZE));
    if (event->EventType == EVENT_QUEST) {
      event->EventName = questName(event->EventName, event->EventStatus);
    }
    // The check comes after the reads, so a surplus event still moves the body on to the next one.
    if (read.size() < m_events.size()) read.push_back(std::move(event));
  }
  _npcId = npcId;
  // Empties all slots first: after a list of 3 events, slots 3 to 12 are null and keep nothing
  // from the previous NPC.
  m_events.fill(nullptr);
  std::copy(read.begin(), read.end(), m_events.begin());
}

void NpcData::OpenShop(platform::ByteArray& body, std::uint64_t serial) {
  // Serial 0 is never taken for a repeat, so such a reply is always read.
  if (serial != 0 && serial == m_shopSerial) return;
  // Noted before the reading, so a frame whose body ends early is not tried again by the next
  // record bound to it.
  m_shopSerial = serial;
  const std::int32_t npcId = body.readInt();
  const std::int32_t shopId = body.readInt();
  const std::int32_t saleType = body.readByte();
  const std::int32_t count = std::max(body.readInt(), 0);
  const std::size_t entries = checkedCount(count, body, kGoodSize);
  struct Good {
    std::int32_t tableId, price, num, develop;
    std::vector<items::ItemBase::BuyCondition> conditions;
  };
  std::vector<Good> goods;
  for (std::size_t i = 0; i < entries; ++i) {
    // Braces evaluate their initialisers from left to right, which keeps the four reads in wire
    // order. Arguments of an ordinary function call would not guarantee that order.
    Good good{body.readInt(), body.readInt(), body.readInt(), body.readInt(), {}};
    for (int c = 0; c < CONDITION_COUNT; ++c) {
      const items::ItemBase::BuyCondition condition{body.readInt(), body.readInt()};
      // A label of -1 marks an unused condition; its 8 bytes are consumed all the same.
      if (condition.label != -1) good.conditions.push_back(condition);
    }
    if (goods.size() < static_cast<std::size_t>(SHOP_ITEM_SIZE)) goods.push_back(std::move(good));
  }
  _npcId = npcId;
  _shopId = shopId;
  _shopSaleType = saleType;
  ShopItemMount = count;
  // The container outlives a single shop, so without this a shorter shop would still show old
  // goods in its higher slots.
  ItemData::ClearVector(ItemData::CONTAINER_SHOP);
  for (std::size_t slot = 0; slot < goods.size(); ++slot) {
    const Good& good = goods[slot];
    const items::ItemPtr item = items::ItemBase::CreateItem(good.tableId);
    // The slot number still advances, so the unknown good leaves a gap and the later goods keep
    // the positions the server gave them.
    if (!item) continue;  // a table id of no item class
    item->ShopSaleType(saleType);
    item->ShopSaleValue(good.price);
    item->num(good.num);
    item->develop(good.develop);
    item->shopBuyConditionArr = good.conditions;
    ItemData::addItem(ItemData::CONTAINER_SHOP, item, static_cast<int>(slot), true);
  }
}

void NpcData::HandleKey(platform::ByteArray& body) { keyCodeResult = body.readInt(); }

const std::vector<NpcData::EventPtr>& NpcData::getNpcEventList() {
  m_ranked.clear();
  for (const EventPtr& event : m_events) {
    if (!event) continue;
    event->level = rankOf(*event);
    m_ranked.push_back(event);
  }
  // Stability keeps slot order within a rank. A shop, a quest under way and a quest to hand in
  // have ranks 4, 3 and 1, and come out as hand-in, under way, shop.
  std::stable_sort(m_ranked.begin(), m_ranked.end(),
                   [](const EventPtr& a, const EventPtr& b) { return a->level < b->level; });
  return m_ranked;
}

bool NpcData::hasQuestToDO() const {
  return std::any_of(m_events.begin(), m_events.end(), [](const EventPtr& event) {
    return event && event->EventType == EVENT_QUEST &&
           (event->EventStatus == NPC_EVENT_STATUS_NOT_ACCEPT ||
            event->EventStatus == NPC_EVENT_STATUS_NOT_SUBMIT);
  });
}

NpcData::EventPtr NpcData::getNpcEvent(int index) const {
  if (index < 0 || index >= EVENT_MAX_NUM) return nullptr;
  return m_events[static_cast<std::size_t>(index)];
}

items::ItemPtr NpcData::getItem(int pos) {
  return ItemData::getItem(ItemData::CONTAINER_SHOP, pos);
}

items::ItemPtr NpcData::getRecycleItem(int pos) {
  return ItemData::getItem(ItemData::CONTAINER_SHOP_REC, pos);
}

void NpcData::bindPlayerReplies(core::Data& data) {
  const auto npc = data.npc();
  data.registerDataCallback(character::Mod_Player::OpenActiveShop, [npc](const core::Reply& reply) {
    npc->OpenShop(reply.body, reply.serial);
  });
  const auto player = data.player();
  data.registerDataCallback(Mod_Npc::FamilyOperate, [player](const core::Reply& reply) {
    player->enterFamilyWarScense(reply.body);
  });
}

}  // namespace town

namespace core {

std::shared_ptr<town::NpcData> Data::npc() { return createObject<town::NpcData>(); }

}  // namespace core
