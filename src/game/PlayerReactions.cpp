// The features' reactions to the own player's detail attributes and operation results, each
// list once.
#include <string>

#include "activity/ActiveData.h"
#include "activity/AnswerView.h"
#include "challenge/tower/TowerExtView.h"
#include "challenge/arena/SuperSportView.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "escort/TakeBibleRoadView.h"
#include "familywar/CliffordView.h"
#include "home/tree/TreeView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemInfo.h"
#include "loot/chess/ChessView.h"
#include "platform/core/ByteArray.h"
#include "progress/HeLuoData.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanView.h"
#include "town/TaskData.h"

namespace character {

namespace {

using Attr = PlayerDetailAttrEnum;
using core::OperatorResult;

// Shares one toolbar state with cropNotMature, which passes false where this passes true.
// Returning false, as all the bool handlers here do, leaves the result's own text to show.
bool cropMature(PlayerData&, core::View* view, std::int32_t) {
  if (view != nullptr) view->toolbar()->cropMature(true);
  return false;
}

bool cropNotMature(PlayerData&, core::View* view, std::int32_t) {
  if (view != nullptr) view->toolbar()->cropMature(false);
  return false;
}

// Only raises the toolbar's full mark; none of the reactions here passes false to lower it.
bool packFull(PlayerData&, core::View* view, std::int32_t) {
  if (view != nullptr) view->toolbar()->packageFull(true);
  return false;
}

// A full bag ends the tower's automatic climb before its tip shows.
bool towerPackFull(PlayerData&, core::View* view, std::int32_t) {
  // The state is tested first so that a climb that is not automatic is left alone.
  if (view != nullptr && view->towerExt()->autoState()) view->towerExt()->resetAutoState();
  return false;
}

bool questAbandoned(PlayerData& player, core::View*, std::int32_t parameter) {
  // The result's parameter tells the task model which quest was given up; without a data model
  // there is nothing to update.
  if (player.data() != nullptr) player.data()->task()->GiveupTask(parameter);
  return false;
}

// A refused arena operation ends the arena's wait for a battle; its text still shows.
bool arenaRefused(PlayerData&, core::View* view, std::int32_t) {
  if (view != nullptr) view->superSport()->refused();
  return false;
}

// A refused rob ends the escort road's wait for its battle; its text still shows.
bool robRefused(PlayerData&, core::View* view, std::int32_t) {
  if (view != nullptr) view->takeBibleRoad()->refused();
  return false;
}

bool sitTwoHours(PlayerData&, core::View* view, std::int32_t) {
  if (view == nullptr) return false;
  // The toolbar is fetched now and captured by value because the answer comes after this function
  // has returned; a reference to this local would dangle by then.
  auto toolbar = view->toolbar();
  view->alert()->confirmYesOrNo("您连续打坐时间已满2小时，是否继续打坐?", "", "",
                                [toolbar](unsigned button) {
                                  // Only Yes resumes the practice; any other button just ends the
                                  // prompt.
                                  if (button == shell::AlertButtonType::Yes) toolbar->onPractice();
                                });
  return false;
}

// The escort's award: an int32, then silver and reputation.
void escortAward(PlayerData&, core::View* view, platform::ByteArray& body) {
  // The first int32 is not used, but it must be read to move the position on to the silver. A body
  // holding 7, 500, 20 gives silver 500 and reputation 20; without this read it would give 7 and
  // 500.
  body.readInt();
  const std::int32_t silver = body.readInt();
  const std::int32_t reputation = body.readInt();
  // The check follows the reads, so the body is consumed by the same three integers whether or not
  // there is a view to show the tip.
  if (view == nullptr) return;
  view->takeBibleRoad()->rewardTip("本次取经你获得银币<font color='#ffff00'>" +
                                   std::to_string(silver) + "</font>,声望<font color='#ffff00'>" +
                                   std::to_string(reputation) + "</font>");
}

// Hands the unread body to the HeLuo model, which does its own parsing; without a data model the
// body is left unread.
void heLuoUpdate(PlayerData& player, core::View*, platform::ByteArray& body) {
  if (player.data() != nullptr) player.data()->heLuo()->updateHeLuo(body);
}

}  // namespace

const std::multimap<int, PlayerData::DetailReaction>& PlayerData::detailReactions() {
  // A multimap, because one attribute may have several reactions. Equal keys keep the order in
  // which they are listed, so a walk over the two LEVEL entries meets the one that stores the
  // level before the one that refreshes the task list. Swapping them would reverse that.
  static const std::multimap<int, DetailReaction> reactions{
      {Attr::LEVEL,
       [](core::Data*, std::int64_t value) {
         // These statics need no data model, so this entry has no null check, unlike those that
         // reach into data. Values arrive as 64 bits and are narrowed to int; level 30 sets both
         // statics to 30.
         items::ItemInfo::roleLv() = static_cast<int>(value);
         items::ItemInfo::playerlv() = static_cast<int>(value);
       }},
      {Attr::LEVEL,
       [](core::Data* data, std::int64_t) {
         if (data != nullptr) data->task()->updateAcceptableList();
       }},
      {Attr::ROLE_ID,
       [](core::Data*, std::int64_t value) {
         items::ItemInfo::roleJobId() = static_cast<int>(value);
       }},
      {Attr::HUMAN_DETAIL_ATTR_CurrentReputation,
       [](core::Data*, std::int64_t value) {
         items::ItemInfo::playerFram() = static_cast<int>(value);
       }},
      {Attr::MENG_YAN_CURR_LAYER,
       [](core::Data* data, std::int64_t value) {
         if (data != nullptr) data->mengYan()->setCurrLayer(static_cast<int>(value));
       }},
      {Attr::MENG_YAN_MAX_LAYER,
       [](core::Data* data, std::int64_t value) {
         // The highest layer is written straight to its field, while the current layer above goes
         // through a setter.
         if (data != nullptr) data->mengYan()->historyLayer = static_cast<int>(value);
       }},
      {Attr::SELF_DAY_ACITIVE_VALUE,
       [](core::Data* data, std::int64_t value) {
         if (data != nullptr)
           data->active()->_curTodayActiveValue = static_cast<std::int32_t>(value);
       }},
  };
  return reactions;
}

const std::map<std::int32_t, PlayerData::ResultReaction>& PlayerData::resultReactions() {
  // Several codes may share a handler, as the three arena refusals do, but a code can have only
  // one: a map keeps the first entry for a key and silently drops a later one. A second reaction
  // to a code therefore has to go inside its existing handler.
  static const std::map<std::int32_t, ResultReaction> reactions{
      {OperatorResult::ANSWER_QUEST_SUCCESS, &activity::AnswerView::onAccepted},
      {OperatorResult::ARENA_OPERTOR_FAIL_LOW_LEVEL, &arenaRefused},
      {OperatorResult::ARENA_OPERTOR_FAIL_OVER_TIMES, &arenaRefused},
      {OperatorResult::ARENA_CHALLENGE_NOT_ENOUGH, &arenaRefused},
      {OperatorResult::CHESS_ACTION_NOT_ENOUGH, &loot::ChessView::onThrowRefused},
      {OperatorResult::CHESS_refresh, &loot::ChessView::onRefresh},
      {OperatorResult::FARM_CROP_MATURE, &cropMature},
      {OperatorResult::FARM_CROP_NOT_MATURE, &cropNotMature},
      {OperatorResult::FAMILY_PARY_SUCCESS, &familywar::CliffordView::onPrayed},
      {OperatorResult::MENG_YAN_RESULT, &timedevent::MengYanView::onPickResult},
      {OperatorResult::MENG_YAN_CAN_ENTER_RESULT, &timedevent::MengYanView::onEnterResult},
      {OperatorResult::PACK_FULL, &packFull},
      {OperatorResult::PACK_NOT_ENOUGH, &towerPackFull},
      {OperatorResult::QUEST_ABANDON_SUCCESS, &questAbandoned},
      {OperatorResult::QUEUE_COOLING, &loot::ChessView::onThrowRefused},
      {OperatorResult::QUJING_OPERTOR_FAIL_NOT_ENOUGH_ROBTIMES, &robRefused},
      {OperatorResult::QUJING_OPERTOR_FAIL_ROBTIME_CD, &robRefused},
      {OperatorResult::QUJING_OPERTOR_FAIL_BEROBBED_TOOMUCH, &robRefused},
      {OperatorResult::SIT_ONLINE_TWO_HOURS, &sitTwoHours},
      {OperatorResult::TREE_GAIN_SUCCESS, &home::TreeView::onGainResult},
      {OperatorResult::TREE_WATHER_SUCCESS, &home::TreeView::onWaterResult},
  };
  return reactions;
}

const std::map<std::int32_t, PlayerData::HomeResultReaction>& PlayerData::homeResultReactions() {
  // These results carry a payload of their own, so their handlers take the body instead of an
  // integer parameter and return nothing. Each must read the fields in the order in which they
  // were written.
  static const std::map<std::int32_t, HomeResultReaction> reactions{
      {OperatorResult::TAKE_BIBLE_AWARD, &escortAward},
      {OperatorResult::HELUO_UPDATE, &heLuoUpdate},
  };
  return reactions;
}

}  // namespace character
