/*
 * Fills the quest trace button from the current trace record: its picture, its texts and its two
 * marker children. updateQuestTaceBtnIcon resets the button, picks one of four layouts by the
 * record's fields and hands the picture to traceIcon, which remembers the shown address so that a
 * repeated update leaves the picture alone. For a mission that also names a quest, traceMonsters
 * then adds a monster name and a kill count.
 */
#include <cstdlib>
#include <string>

#include "core/CustomObject.h"
#include "hud/toolbar/ToolBar.h"
#include "mission/MissionType.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "town/QuestType.h"
#include "town/TaskData.h"
#include "ui/Image.h"

namespace hud {

namespace {

// Side quests that never show a kill count.
constexpr int kNoCountQuests[] = {116, 117};

// A record's value by property name.
constexpr auto* field = &core::CustomObject::field;

// How each kind of trace places its picture.
struct IconPlace {
  double scale;
  double x;
  double y;
};
constexpr IconPlace kFutureOrNpcIcon{0.48, -20, -20};
constexpr IconPlace kMissionIcon{0.8, -10, -15};
constexpr IconPlace kOtherIcon{1, 20, 5};

// The first entry of a comma list.
std::string firstOf(const std::string& list) { return list.substr(0, list.find(',')); }

}  // namespace

void ToolBar::updateQuestTaceBtnIcon(const std::optional<town::TaskData::TraceInfo>& trace) {
  const auto button = std::dynamic_pointer_cast<platform::InteractiveObject>(m_questTraceBtn);
  if (!trace) {
    traceIcon("", 1, 0, 0);
    // Alpha only makes the button transparent, so both mouse flags are cleared as well to stop
    // taps on it and its children.
    m_questTraceBtn->setAlpha(0);
    button->setMouseEnabled(false);
    m_questTraceBtn->setMouseChildren(false);
    return;
  }
  m_questTraceBtn->setAlpha(1);
  button->setMouseEnabled(true);
  m_questTraceBtn->setMouseChildren(true);
  // The branches below set only the texts and markers they need, so everything is blanked first;
  // otherwise an earlier trace's kill count would stay beside the new label.
  for (const char* name : {"_missionName", "_monsterName", "_progressName"}) {
    if (auto* text = textOf(m_questTraceBtn, name)) text->setText("");
  }
  const auto sword = m_questTraceBtn->getChildByName("_sword");
  const auto state =
      std::dynamic_pointer_cast<platform::MovieClip>(m_questTraceBtn->getChildByName("_state"));
  if (sword) sword->setVisible(false);
  if (state) state->setVisible(false);
  const auto place = [&](const IconPlace& at) { traceIcon(trace->icon, at.scale, at.x, at.y); };

  // The order of the tests decides: a future record takes this layout even if it also carries a
  // mission or NPC id.
  if (trace->isFuture != 0) {
    place(kFutureOrNpcIcon);
    if (auto* text = textOf(m_questTraceBtn, "_missionName")) text->setHtmlText(trace->label);
  } else if (trace->missionId) {
    const auto& mission = mission::MissionType::getMission(*trace->missionId);
    if (auto* text = textOf(m_questTraceBtn, "_missionName")) text->setText(field(mission, "name"));
    if (sword) sword->setVisible(field(mission, "icon") == "-1");
    place(kMissionIcon);
    if (trace->questid) traceMonsters(*trace->questid);
  } else if (trace->npcId) {
    place(kFutureOrNpcIcon);
    if (state) {
      state->setVisible(true);
      // Frame 1 is for STATUS_NOT_SUBMIT, frame 2 for any other state.
      state->gotoAndStop(trace->state == town::TaskData::STATUS_NOT_SUBMIT ? 1 : 2);
    }
  } else {
    place(kOtherIcon);
    if (auto* text = textOf(m_questTraceBtn, "_missionName"); text && !trace->text.empty()) {
      text->setText(trace->text);
    }
  }
}

void ToolBar::traceIcon(const std::string& url, double scale, double x, double y) {
  if (url.empty() || url == "-1") {
    m_traceIconUrl.clear();
    if (m_traceIcon) m_questTraceBtn->removeChild(m_traceIcon);
    m_traceIcon.reset();
    return;
  }
  if (url == m_traceIconUrl) return;
  if (m_traceIcon) m_questTraceBtn->removeChild(m_traceIcon);
  m_traceIconUrl = url;
  m_traceIcon = ui::Image::create(url);
  m_traceIcon->setX(x);
  m_traceIcon->setY(y);
  // Only the scale is captured; the image comes in as an argument, so the callback holds no
  // reference to its own owner.
  m_traceIcon->onComplete = [scale](ui::Image& image) {
    image.setScaleX(scale);
    image.setScaleY(scale);
  };
  // Index 1 puts the picture just above the first child and below the others; std::min gives 0
  // when the button has no children.
  m_questTraceBtn->addChildAt(m_traceIcon, std::min(1, m_questTraceBtn->numChildren()));
}

void ToolBar::traceMonsters(int questId) {
  const auto& quest = town::QuestType::getQuest(questId);
  if (town::QuestType::number(quest, "type") != town::TaskData::TYPE_SUB) return;
  for (const int skipped : kNoCountQuests) {
    if (questId == skipped) return;
  }
  const auto held = town::TaskData::GetTaskDataById(questId);
  if (!held || field(quest, "monsterName") == "-1") return;
  // Only the first entry counts: "5,3" gives 5, and text without a leading number gives 0.
  const int required = std::atoi(firstOf(field(quest, "monsterNum")).c_str());
  int current = 0;
  if (required >= 1) {
    const int monster = town::QuestType::number(quest, "monsterId");
    for (const auto& condition : held->conditionList) {
      if (condition.condition_id == monster) {
        current = condition.condition_value;
        break;
      }
    }
  }
  if (auto* text = textOf(m_questTraceBtn, "_monsterName")) {
    text->setText(firstOf(field(quest, "monsterName")));
  }
  if (auto* text = textOf(m_questTraceBtn, "_progressName")) {
    // With 5 kills required and a condition value of 3 this reads "3/5"; without a matching
    // condition it starts from 0.
    text->setText(std::to_string(current) + "/" + std::to_string(required));
  }
}

}  // namespace hud
