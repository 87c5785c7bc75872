/*
 * Turns the tower's model and type tables into plain values for the window: monsters by slot,
 * reward tips and the current figures. getInfos adds up table rows through getAwardValue and
 * attribute and scales money by the player's level. No result is kept here, so a call reflects the
 * model as it stands.
 */
#include "timedevent/MengYanController.h"

#include <algorithm>
#include <iterator>

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "items/ItemType.h"
#include "platform/text/HtmlEscape.h"

namespace timedevent {

namespace {

constexpr const char* kNoItem = "-1";

int attribute(int layer, const std::string& name) {
  return items::ItemType::intField(MengYanType::getBoneBonu(layer).row, name);
}

}  // namespace

std::vector<MengYanController::Award> MengYanController::getAwardList() const {
  std::vector<Award> list;
  // Runs backwards, so the last entry of Special_Awards heads the list.
  for (auto layer = std::rbegin(MengYanData::Special_Awards);
       layer != std::rend(MengYanData::Special_Awards); ++layer) {
    list.push_back({getAwardTip(MengYanType::getBoneBonu(*layer)), true});
  }
  return list;
}

std::string MengYanController::getAwardTip(const BoneBonu& bonus) {
  using items::ItemType;
  std::string tip = "<font size='20'><b>第" + ItemType::field(bonus.row, "id") + "层奖励</b>\n";
  for (const std::string& id : bonus.items) {
    // An entry of -1 means no item and adds no line.
    if (id == kNoItem) continue;
    const auto& item = ItemType::getItemInfoById(std::atoi(id.c_str()));
    // The tip is html, so the name is escaped: a < in it would otherwise open a tag.
    tip += "<font color='#" + ItemType::field(item, "color") + "'>" +
           platform::escapeHtml(ItemType::field(item, "name")) + " x 1</font>\n";
  }
  return tip + "</font>";
}

std::vector<MengYanController::Monster> MengYanController::getMonsterList() const {
  std::vector<Monster> list;
  for (const MengYanMonsterSlot& slot : ownData->currMonstersList) {
    const auto& row = MengYanType::getBoneMonster(slot.id);
    list.push_back({slot.pos, slot.id, core::CustomObject::field(row, "name"),
                    core::CustomObject::field(row, "model"),
                    core::CustomObject::field(row, "bubble")});
  }
  return list;
}

// Both ends count: 1 to 3 adds three rows, and a last below first gives 0.
int MengYanController::getAwardValue(int first, int last, const std::string& name) {
  int sum = 0;
  for (int layer = first; layer <= last; ++layer) sum += attribute(layer, name);
  return sum;
}

// Without _data the level is 0, and so is any money multiplied by it.
int MengYanController::playerLevel() const {
  return _data != nullptr ? _data->player()->roleInfo.level : 0;
}

MengYanController::Infos MengYanController::getInfos() const {
  const MengYanData& model = *ownData;
  const int layer = model.currLayer();
  // Held in 64 bits so that the products below are not computed in int.
  const std::int64_t level = playerLevel();
  Infos infos;
  // Only a layer above historyLayer sets these: with historyLayer 4, layer 5 fills fame and money,
  // while layer 4 leaves their defaults.
  if (layer > model.historyLayer) {
    infos.fame = attribute(layer, "reputation");
    infos.money = attribute(layer, "money") * level;
  }
  infos.fameTotal = getAwardValue(1, model.historyLayer, "reputation");
  infos.moneyTotal = getAwardValue(1, model.historyLayer, "money") * level;
  infos.layer = layer;
  infos.rank = model.myRank;
  infos.TLZ = std::max(0, attribute(layer, "tuLingZhu"));
  return infos;
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::MengYanController> Controller::mengYanCtrl() {
  return createObject<timedevent::MengYanController>();
}

}  // namespace core
