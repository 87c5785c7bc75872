/*
 * Turns the tutorial pushes into announcements, pending tips and handed-out items. Both unlock
 * pushes end in announce, which lets an id through once and opens the view for it; guide rows of
 * another type wait in idList instead. The pending tips and the close flag belong to the run
 * context, whereas the announced ids and the items belong to the instance.
 */
#include "hud/GuideData.h"

#include <algorithm>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "hud/FcuntionOpenType.h"
#include "hud/GuidesType.h"
#include "hud/Mod_GuideTip.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "items/ItemType.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"

namespace hud {

namespace {

struct State {
  std::vector<GuideData::Tip> idList;
  int closeflag = GuideData::CLOSE;
};

State& state() { return core::RunContext::current().get<State>(); }

// The bytes of one item of push 308: its table id and count.
constexpr std::size_t kItemSize = 8;

}  // namespace

std::vector<GuideData::Tip>& GuideData::idList() { return state().idList; }
int& GuideData::closeflag() { return state().closeflag; }

bool GuideData::isFunctionOpen(int id) const {
  return std::find(m_announced.begin(), m_announced.end(), id) != m_announced.end();
}

void GuideData::announce(int unlockId) {
  if (isFunctionOpen(unlockId)) return;
  // Recorded before the check for a View, so an id that arrives while there is none still counts
  // as announced and later calls return early.
  m_announced.push_back(unlockId);
  const core::CustomObject::Record row = FcuntionOpenType::getOpenFunction(unlockId);
  const auto icon = row.find("icon");
  if (!core::View::hasInstance()) return;
  // An unlock without a row, or a row without an icon, is passed on with an empty icon text.
  core::View::getInstance().getView<FunctionOpenView>()->openList(
      unlockId, {icon == row.end() ? std::string() : icon->second});
}

void GuideData::FunctionOpen(platform::ByteArray& body) { announce(body.readInt()); }

void GuideData::Tip_Open(platform::ByteArray& body) {
  const std::int32_t id = body.readInt();
  // Both values are read before closeflag is set, so a body that ends early leaves the flag as it
  // was.
  const int flag = body.readByte();
  closeflag() = flag;
  const GuidesType::GuidePtr row = GuidesType::getGuideById(id);
  if (row->type == 1) {
    // The announcement uses the row's functionid, but the report below carries the guide id. The
    // report is also sent when announce returns early for a known unlock.
    announce(row->functionid);
    if (_data) _data->call(Mod_GuideTip::Guide_Tip_Open, {}, {core::Value(id)}, false);
    return;
  }
  const Tip tip{id, flag};
  std::vector<Tip>& pending = idList();
  // Entries match only if both id and flag do: {5, OPEN} and {5, CLOSE} can wait side by side,
  // while a second {5, OPEN} is dropped.
  if (std::find(pending.begin(), pending.end(), tip) == pending.end()) pending.push_back(tip);
}

void GuideData::updateItemGetList(platform::ByteArray& body) {
  const std::int32_t count = body.readInt();
  // The count is checked against the bytes there before anything is reserved for it.
  if (count < 0 || static_cast<std::size_t>(count) > body.bytesAvailable() / kItemSize) {
    // Thrown before the list is touched, so no partial batch is added. With 20 bytes left, 20 / 8
    // allows 2 items and a count of 3 ends here; dividing also avoids an overflow that multiplying
    // the count could cause.
    throw platform::EndOfDataError();
  }
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t id = body.readInt();
    const std::int32_t amount = body.readInt();
    // Appends to the items still waiting to be shown, so several pushes add up and an id may occur
    // more than once.
    m_itemGetList.push_back({id,
                             items::ItemType::getItemColorName(id) + "×" + std::to_string(amount),
                             launcher::URI::goodsIconUrl() + items::ItemType::getImg(id) + ".jpg"});
  }
}

}  // namespace hud

namespace core {

std::shared_ptr<hud::GuideData> Data::guide() { return createObject<hud::GuideData>(); }

}  // namespace core
