// The own player model's handling of operation results; the features' reactions stand in
// the tables the assembly lists.
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/OperatorTipLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "platform/core/ByteArray.h"
#include "shell/alert/AlertView.h"

namespace character {

namespace {

using core::OperatorResult;
using core::OperatorTipLang;

// The model's own reactions to result codes; the features' stand in resultReactions().
const std::map<std::int32_t, PlayerData::ResultReaction>& ownReactions() {
  // A reaction that returns false lets the feature table, the code's callbacks and the standard
  // tip follow; one that returns true ends the handling there.
  static const std::map<std::int32_t, PlayerData::ResultReaction> table{
      {OperatorResult::SIT_UNIT_TIME_ADD_EXP,
       [](PlayerData& player, core::View*, std::int32_t parameter) {
         player.expPerMin = parameter;
         return false;
       }},
      {OperatorResult::DRAW_MONEY_OK,
       [](PlayerData&, core::View* view, std::int32_t parameter) {
         // Without a view the amount is not shown, yet the code still counts as handled, so
         // neither callbacks nor tip follow.
         if (view != nullptr) {
           view->alert()->confirm(
               core::Lang::sprintf(OperatorTipLang::ZhaoCaiSuccess(), parameter));
         }
         return true;
       }},
      {OperatorResult::PET_WRONG_STATUS,
       [](PlayerData&, core::View* view, std::int32_t parameter) {
         // Parameters 0 to 3 are the pet states resting, on hook, in the duel and stored.
         using Text = std::string (*)();
         static constexpr std::array<Text, 4> states{
             &OperatorTipLang::EM_PET_STATUS_REST, &OperatorTipLang::EM_PET_STATUS_ON_HOOK,
             &OperatorTipLang::EM_PET_STATUS_DANTIAO, &OperatorTipLang::EM_PET_STATUS_STORE};
         // Checked before the array is indexed: 3 picks the last state, while -1 or 4 returns
         // false and leaves the code to its callbacks and general tip.
         if (parameter < 0 || parameter >= static_cast<std::int32_t>(states.size())) return false;
         if (view != nullptr) view->showTip(states[parameter](), OperatorTipLang::AutoBack());
         return true;
       }},
      {OperatorResult::ASKDETAIL_DEST_OFFLINE,
       [](PlayerData& player, core::View*, std::int32_t) {
         // No detail comes for the refused request: only its own callback goes.
         if (player.data() != nullptr)
           player.data()->cancelRequest(Mod_Player::Get_OtherPlayer_Detail);
         return false;
       }},
  };
  return table;
}

// The home result's payload of the five farm codes: n values as (type, amount) pairs, read
// no further than the body holds.
PlayerData::NetResult readFarmResult(platform::ByteArray& body) {
  // n counts single values, not pairs, so n = 6 gives three pairs. Zero or a negative n gives an
  // empty list. The 64-bit product keeps a huge n from overflowing the comparison, and the
  // eight-byte check ends the loop when no whole pair is left.
  const std::int32_t n = body.readInt();
  PlayerData::NetResult result{.result = 1, .data = {}};
  for (std::int32_t pairs = 0;
       2 * static_cast<std::int64_t>(pairs) < n && body.bytesAvailable() >= 8; ++pairs) {
    const std::int32_t type = body.readInt();
    const std::int32_t num = body.readInt();
    result.data.push_back({type, num});
  }
  return result;
}

// The codes that share the payload read by readFarmResult. A code listed here never reaches
// homeResultReactions, because OnOperatorResult2 tests this first.
bool isFarmResult(std::int32_t code) {
  switch (code) {
    case OperatorResult::CLEAR_EXCEPTION_SUCCESS:
    case OperatorResult::FORCE_REAP_SINGLE_SUCCESS:
    case OperatorResult::REAP_SINGLE_SUCCESS:
    case OperatorResult::REAP_ALL_SUCCESS:
    case OperatorResult::FARM_STEAL_CROP_SUCCESS:
      return true;
    default:
      return false;
  }
}

}  // namespace

core::View* PlayerData::rootView() {
  return core::View::hasInstance() ? &core::View::getInstance() : nullptr;
}

void PlayerData::OnOperatorResult(platform::ByteArray& body) {
  // Both integers are read before any reaction runs, so a body too short for them changes nothing.
  const std::int32_t code = body.readInt();
  const std::int32_t parameter = body.readInt();
  core::View* const root = rootView();
  // The model's own reaction goes first; a feature's reaction to the same code runs only if the
  // own one returned false.
  for (const auto* table : {&ownReactions(), &resultReactions()}) {
    if (const auto reaction = table->find(code);
        reaction != table->end() && reaction->second(*this, root, parameter)) {
      return;
    }
  }
  if (!OperatorTipLang::isUnExcute(code)) OperatorResult::excute(code);
  const std::string* tip = OperatorTipLang::tipOf(code);
  // The callbacks have already run here, so a missing text, a suppressed tip or a missing view
  // costs only the display.
  if (tip == nullptr || OperatorTipLang::isUnTip(code) || root == nullptr) return;
  if (code == OperatorResult::PACK_NOT_ENOUGH) {
    root->alert()->confirm(*tip);
    return;
  }
  root->showTip(*tip, OperatorTipLang::AutoBack());
}

void PlayerData::OnOperatorResult2(platform::ByteArray& body) {
  const std::int32_t code = body.readInt();
  if (isFarmResult(code)) {
    // Stored before the callbacks run below, so they can read the new pairs from netResult. Each
    // farm reply replaces the former result whole.
    netResult = readFarmResult(body);
  } else if (const auto reaction = homeResultReactions().find(code);
             reaction != homeResultReactions().end()) {
    reaction->second(*this, rootView(), body);
  }
  // Runs for every code, even one without a payload reaction, and without the isUnExcute test that
  // OnOperatorResult makes.
  OperatorResult::excute(code);
}

PlayerData::VodaiAttr& PlayerData::getVodaiAttrByGuid(const std::string& guid) {
  // try_emplace leaves an existing entry untouched, so asking never resets a score, but asking for
  // an unknown GUID does add it to the cache. The returned reference stays valid while other GUIDs
  // are added, since map nodes don't move.
  return VodaiAttrCache.try_emplace(guid).first->second;
}

}  // namespace character
