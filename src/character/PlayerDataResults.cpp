// The own player model's handling of operation results, activity pushes and pet ascension
// counters.
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "activity/ActivitiesView.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/OperatorTipLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "escort/TakeBibleRoadView.h"
#include "fatecard/MingPaiType.h"
#include "formation/DanTiaoData.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/ByteArray.h"
#include "progress/HeLuoData.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "town/TaskData.h"

namespace character {

namespace {

using core::OperatorResult;
using core::OperatorTipLang;

// The view root, null before one is made (the model works without windows).
core::View* view() { return core::View::hasInstance() ? &core::View::getInstance() : nullptr; }

constexpr std::int32_t FIND_BACK_ID = 2013;
bool isDanTiao(std::int32_t id) {
  const auto& ids = formation::DanTiaoData::Activity_DanTiao_ID_List;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The model's own reaction to a result code; true ends the handling.
using Reaction = bool (*)(PlayerData& player, core::View* view, std::int32_t parameter);

const std::map<std::int32_t, Reaction>& reactions() {
  static const std::map<std::int32_t, Reaction> table{
      {OperatorResult::SIT_UNIT_TIME_ADD_EXP,
       [](PlayerData& player, core::View*, std::int32_t parameter) {
         player.expPerMin = parameter;
         return false;
       }},
      {OperatorResult::DRAW_MONEY_OK,
       [](PlayerData&, core::View* view, std::int32_t parameter) {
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
         if (parameter < 0 || parameter >= static_cast<std::int32_t>(states.size())) return false;
         if (view != nullptr) view->showTip(states[parameter](), OperatorTipLang::AutoBack());
         return true;
       }},
      {OperatorResult::FARM_CROP_MATURE,
       [](PlayerData&, core::View* view, std::int32_t) {
         if (view != nullptr) view->toolbar()->cropMature(true);
         return false;
       }},
      {OperatorResult::FARM_CROP_NOT_MATURE,
       [](PlayerData&, core::View* view, std::int32_t) {
         if (view != nullptr) view->toolbar()->cropMature(false);
         return false;
       }},
      {OperatorResult::ASKDETAIL_DEST_OFFLINE,
       [](PlayerData& player, core::View*, std::int32_t) {
         // No detail comes for the refused request: only its own callback goes.
         if (player.data() != nullptr)
           player.data()->cancelRequest(Mod_Player::Get_OtherPlayer_Detail);
         return false;
       }},
      {OperatorResult::QUEST_ABANDON_SUCCESS,
       [](PlayerData& player, core::View*, std::int32_t parameter) {
         if (player.data() != nullptr) player.data()->task()->GiveupTask(parameter);
         return false;
       }},
      {OperatorResult::SIT_ONLINE_TWO_HOURS,
       [](PlayerData&, core::View* view, std::int32_t) {
         if (view == nullptr) return false;
         auto toolbar = view->toolbar();
         view->alert()->confirmYesOrNo("您连续打坐时间已满2小时，是否继续打坐?", "", "",
                                       [toolbar](unsigned button) {
                                         if (button == shell::AlertButtonType::Yes)
                                           toolbar->onPractice();
                                       });
         return false;
       }},
  };
  return table;
}

// The home result's payload of the five farm codes: n values as (type, amount) pairs, read
// no further than the body holds.
PlayerData::NetResult readFarmResult(platform::ByteArray& body) {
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

void PlayerData::OnOperatorResult(platform::ByteArray& body) {
  const std::int32_t code = body.readInt();
  const std::int32_t parameter = body.readInt();
  core::View* const root = view();
  const auto& table = reactions();
  if (const auto reaction = table.find(code);
      reaction != table.end() && reaction->second(*this, root, parameter)) {
    return;
  }
  if (!OperatorTipLang::isUnExcute(code)) OperatorResult::excute(code);
  const std::string* tip = OperatorTipLang::tipOf(code);
  if (tip == nullptr || OperatorTipLang::isUnTip(code) || root == nullptr) return;
  if (code == OperatorResult::PACK_NOT_ENOUGH) {
    root->alert()->confirm(*tip);
    return;
  }
  if (code == OperatorResult::PACK_FULL) root->toolbar()->packageFull(true);
  root->showTip(*tip, OperatorTipLang::AutoBack());
}

void PlayerData::OnOperatorResult2(platform::ByteArray& body) {
  const std::int32_t code = body.readInt();
  if (isFarmResult(code)) {
    netResult = readFarmResult(body);
  } else if (code == OperatorResult::TAKE_BIBLE_AWARD) {
    body.readInt();
    const std::int32_t silver = body.readInt();
    const std::int32_t reputation = body.readInt();
    if (core::View* const root = view()) {
      root->takeBibleRoad()->rewardTip(
          "本次取经你获得银币<font color='#ffff00'>" + std::to_string(silver) +
          "</font>,声望<font color='#ffff00'>" + std::to_string(reputation) + "</font>");
    }
  } else if (code == OperatorResult::HELUO_UPDATE && _data != nullptr) {
    _data->heLuo()->updateHeLuo(body);
  }
  OperatorResult::excute(code);
}

void PlayerData::updateVodaiAttr(platform::ByteArray& body) {
  readGuid(body);
  const std::string target = readGuid(body);
  const std::int32_t handType = body.readInt();
  std::array<std::int32_t, 4> cards{};  // green, blue, purple, gold
  for (std::int32_t& count : cards) count = body.readInt();
  std::array<std::int32_t, 15> add{};
  for (std::int32_t& value : add) value = body.readInt();
  enum {
    Life,
    MoveSpeed,
    AttackSpeed,
    Attack,
    Defense,
    Hit,
    Dodge,
    Critical,
    ComboRate,
    ComboCount,
    ComboDamage,
    Counter,
    CounterDamage,
    CriticalDamage,
    Reduction
  };
  std::string tip;
  if (handType > 0) {
    const auto row = fatecard::MingPaiType::getMingPai(handType);
    tip = std::string("牌型：") + row.attribute("name").value() + "<br/>";
    struct Line {
      const char* label;
      std::int32_t value;
      const char* unit;
    };
    const Line lines[] = {
        {"金色命牌", cards[3], "个"},
        {"紫色命牌", cards[2], "个"},
        {"蓝色命牌", cards[1], "个"},
        {"绿色命牌", cards[0], "个"},
        {"增加攻击", add[Attack], ""},
        {"增加防御", add[Defense], ""},
        {"增加生命", add[Life], ""},
        {"增加命中等级", add[Hit], ""},
        {"增加闪避等级", add[Dodge], ""},
        {"增加暴击几率", add[Critical], ""},
        {"增加暴击伤害", add[CriticalDamage], "%"},
        {"增加连击几率", add[ComboRate], ""},
        {"增加连击次数", add[ComboCount], ""},
        {"增加连击伤害", add[ComboDamage], "%"},
        {"增加反击", add[Counter], ""},
        {"增加反击伤害", add[CounterDamage], "%"},
    };
    for (const Line& line : lines) {
      if (line.value <= 0) continue;
      tip += line.label + std::to_string(line.value) + line.unit;
      // Every line but the counter-attack damage ends with a break.
      if (&line != &lines[std::size(lines) - 1]) tip += "<br/>";
    }
  }
  VodaiAttr& entry = VodaiAttrCache[target];
  entry.tip = std::move(tip);
  entry.vodaiScore = PlayerRoleInfo::battleStrengthOf(add[Life], add[Attack], add[Defense]);
}

PlayerData::VodaiAttr& PlayerData::getVodaiAttrByGuid(const std::string& guid) {
  return VodaiAttrCache.try_emplace(guid).first->second;
}

void PlayerData::activityOpen(platform::ByteArray& body) {
  const std::int32_t id = body.readInt();
  if (isDanTiao(id) && _data != nullptr) _data->danTiao()->huoDongId(id);
  core::View* const root = view();
  if (root == nullptr) return;
  const char* button = isDanTiao(id)        ? hud::FunctionType::DanTiao
                       : id == FIND_BACK_ID ? hud::FunctionType::FindBack
                                            : nullptr;
  if (button == nullptr) return;
  const auto activities = root->activities();
  activities->openActivity(button);
  activities->visibleBtnEffect(button, "", true);
}

void PlayerData::activityClose(platform::ByteArray& body) {
  const std::int32_t id = body.readInt();
  core::View* const root = view();
  if (root == nullptr || !isDanTiao(id)) return;
  root->activities()->removeActivity(hud::FunctionType::DanTiao);
  const auto duel = root->dantiao();
  if (duel->inStage()) {
    root->alert()->confirm("宠物战活动已结束", [duel](unsigned) { duel->close(); });
  }
}

void PlayerData::updatePetFlyNumInfo(platform::ByteArray& body) {
  const std::int32_t left = body.readInt();
  const std::int32_t freeLeft = body.readInt();
  petFlyTimesLeft = left;
  petFlyFreeTimesLeft = freeLeft;
  core::View* const root = view();
  if (freeLeft <= 0 && root != nullptr)
    root->activities()->removeActivity(hud::FunctionType::PetFly);
}

}  // namespace character
