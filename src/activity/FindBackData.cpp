/*
 * Parses the list push into the experience and reputation lists, and takes down the strip button
 * and window when both are empty. Rows gather in local vectors first, so an exception while
 * reading leaves the stored lists as they were. Each row's list follows from its kind, through the
 * type its constructor sets with typeOf.
 */
#include "activity/FindBackData.h"

#include <algorithm>

#include "activity/ActivitiesView.h"
#include "activity/FindBackView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "hud/FunctionType.h"
#include "platform/core/ByteArray.h"

namespace activity {

namespace {

// Four fields of 4 bytes each; it has to change together with the reads in updateExpList.
constexpr std::size_t kRowSize = 16;

}  // namespace

// Kinds outside the experience list all count as reputation, even unknown ones: 2 gives TYPE_EXP,
// 5 and 9 give TYPE_REPUTATION.
int FindBackData::typeOf(int kind) {
  return std::find(EXP_EM_LSIT.begin(), EXP_EM_LSIT.end(), kind) != EXP_EM_LSIT.end()
             ? TYPE_EXP
             : TYPE_REPUTATION;
}

const char* FindBackData::TYPE_NAME(int type) { return type == TYPE_EXP ? "经验" : "声望"; }

bool FindBackData::updateExpList(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  std::vector<FindBackItemInfoPtr> exp;
  std::vector<FindBackItemInfoPtr> reputation;
  for (int kind = 0; kind < EM_RETRIEVE_NUMBER; ++kind) {
    const std::size_t count = readCount(body, kRowSize);
    for (std::size_t i = 0; i < count; ++i) {
      auto row = std::make_shared<FindBackItemInfo>(kind);
      row->date = body.readUnsignedInt();
      row->value = body.readInt();
      row->award = body.readInt();
      row->times = body.readInt();
      (row->type == TYPE_EXP ? exp : reputation).push_back(std::move(row));
    }
  }
  expFindBackList = std::move(exp);
  reputationFindBackList = std::move(reputation);
  // The null checks let the model take a push without a connection or a view.
  if (expFindBackList.empty() && reputationFindBackList.empty() && _data != nullptr &&
      _data->view() != nullptr) {
    core::View& view = *_data->view();
    view.activities()->removeActivity(hud::FunctionType::FindBack);
    if (const auto window = view.findBack(); window->inStage()) window->close();
  }
  return true;
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::FindBackData> Data::findBack() {
  return createObject<activity::FindBackData>();
}

}  // namespace core
