// The own player model's activity pushes: the duel's and the find-back activity's buttons
// on the activity strip, and the pet ascension counters.
#include <algorithm>

#include "activity/ActivitiesView.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "formation/DanTiaoData.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"
#include "platform/core/ByteArray.h"
#include "shell/alert/AlertView.h"

namespace character {

namespace {

constexpr std::int32_t FIND_BACK_ID = 2013;
// The duel runs under several activity ids, so an id is looked up in the list, not compared with
// one constant.
bool isDanTiao(std::int32_t id) {
  const auto& ids = formation::DanTiaoData::Activity_DanTiao_ID_List;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void PlayerData::activityOpen(platform::ByteArray& body) {
  const std::int32_t id = body.readInt();
  // The duel model learns its id before the view is looked up, so the id is kept even when there
  // is no root view.
  if (isDanTiao(id) && _data != nullptr) _data->danTiao()->huoDongId(id);
  core::View* const root = rootView();
  if (root == nullptr) return;
  const char* button = isDanTiao(id)        ? hud::FunctionType::DanTiao
                       : id == FIND_BACK_ID ? hud::FunctionType::FindBack
                                            : nullptr;
  // Ids other than the duel's and the find-back's change nothing on the strip.
  if (button == nullptr) return;
  const auto activities = root->activities();
  activities->openActivity(button);
  activities->visibleBtnEffect(button, "", true);
}

void PlayerData::activityClose(platform::ByteArray& body) {
  const std::int32_t id = body.readInt();
  core::View* const root = rootView();
  // Only duel ids are handled here; a close push for FIND_BACK_ID leaves its button in place.
  if (root == nullptr || !isDanTiao(id)) return;
  root->activities()->removeActivity(hud::FunctionType::DanTiao);
  const auto duel = root->dantiao();
  // The prompt appears only to a player with the duel window open, and the window closes from the
  // prompt's callback.
  if (duel->inStage()) {
    root->alert()->confirm("宠物战活动已结束", [duel](unsigned) { duel->close(); });
  }
}

void PlayerData::updatePetFlyNumInfo(platform::ByteArray& body) {
  // The reads follow the order in the body: all tries left, then the free ones.
  const std::int32_t left = body.readInt();
  const std::int32_t freeLeft = body.readInt();
  petFlyTimesLeft = left;
  petFlyFreeTimesLeft = freeLeft;
  core::View* const root = rootView();
  // The free count alone decides: with 3 tries left and 0 free, the button goes.
  if (freeLeft <= 0 && root != nullptr)
    root->activities()->removeActivity(hud::FunctionType::PetFly);
}

}  // namespace character
