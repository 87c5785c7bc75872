// The quest texts of TaskData: type prefixes, NPC lines, conditions and rewards.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "character/PetType.h"
#include "character/RoleStunt.h"
#include "core/CustomObject.h"
#include "formation/DeployType.h"
#include "items/ItemType.h"
#include "launcher/URI.h"
#include "mission/MissionType.h"
#include "platform/text/HtmlEscape.h"
#include "town/NPCType.h"
#include "town/TaskData.h"
#include "town/WayFindingLink.h"

namespace town {

namespace {

using Record = QuestType::Record;

// A record's value by property name.
constexpr auto* attribute = &core::CustomObject::field;

// An anchor to the way-finding target showing the (already escaped) text.
std::string link(int kind, const std::string& target, const std::string& shown) {
  // The shown text is inserted as it is. Escaping it here as well would encode names twice, as the
  // callers have already passed them through escaped().
  return "<a href=\"event:" + WayFindingLink::make(kind, target) + "\">" + shown + "</a>";
}

std::string escaped(const std::string& text) { return platform::escapeHtml(text); }

// Table values are text, so these name helpers convert the id for the lookup and escape the result
// for use inside HTML.
std::string npcName(const std::string& id) {
  return escaped(NPCType::getNpc(std::atoi(id.c_str())).field("funcName"));
}
std::string missionName(const std::string& id) {
  return escaped(attribute(mission::MissionType::getMission(std::atoi(id.c_str())), "name"));
}
std::string itemName(const std::string& id) {
  return escaped(items::ItemType::getName(std::atoi(id.c_str())));
}

std::string npcLink(const std::string& id) {
  return link(WayFindingLink::LINK_NPC, id, npcName(id));
}

// The progress so far of the first condition whose id is `conditionId`; 0 when not accepted.
std::string progress(int questId, const std::string& conditionId) {
  const auto quest = TaskData::GetTaskDataById(questId);
  if (quest == nullptr) return "0";
  // Compared as numbers, because the table gives the id as text and the condition holds an
  // integer.
  const int id = std::atoi(conditionId.c_str());
  for (const auto& condition : quest->conditionList) {
    if (condition.condition_id == id) return std::to_string(condition.condition_value);
  }
  return "0";
}

// Names and counts are parallel lists matched by position. The result is one run of links, all
// leading to the quest's scene.
std::string monsterList(int questId, const Record& quest) {
  const std::string scene = attribute(quest, "sceneID");
  const auto names = core::CustomObject::splitList(attribute(quest, "monsterName"));
  const auto counts = core::CustomObject::splitList(attribute(quest, "monsterNum"));
  // Looked up once by monsterId, so every name in the list shows the same progress.
  const std::string done = progress(questId, attribute(quest, "monsterId"));
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string count = i < counts.size() ? counts[i] : std::string();
    text += link(WayFindingLink::LINK_SCENE, scene, escaped(names[i]));
    // A missing count becomes an empty string, which atoi reads as 0, so such a monster shows its
    // name alone. With progress 3 and count 10 the second link reads "3/10".
    if (std::atoi(count.c_str()) < 1) continue;
    text += " " + link(WayFindingLink::LINK_SCENE, scene, done + "/" + escaped(count)) + " ";
  }
  return text;
}

// Unlike in monsterList, progress is looked up for each item by its own id, and the progress link
// follows every name.
std::string itemList(int questId, const Record& quest) {
  const std::string scene = attribute(quest, "sceneID");
  const auto ids = core::CustomObject::splitList(attribute(quest, "needItemId"));
  const auto counts = core::CustomObject::splitList(attribute(quest, "needItemNum"));
  std::string text;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string count = i < counts.size() ? escaped(counts[i]) : std::string();
    text += link(WayFindingLink::LINK_SCENE, scene, itemName(ids[i])) + " " +
            link(WayFindingLink::LINK_SCENE, scene, progress(questId, ids[i]) + "/" + count) + " ";
  }
  return text;
}

// The condition kinds in the order they are tested: whether the quest is of it, and its text.
struct Kind {
  // Both members are plain function pointers, so the lambdas in the table below cannot capture
  // anything; whatever they need comes in as arguments.
  bool (*applies)(const Record& quest);
  std::string (*text)(int questId, const Record& quest);
};

bool set(const Record& quest, const char* name) { return !QuestType::unset(quest, name); }

// The first kind that applies wins, so the order matters. The hand-in NPC is tested last because
// quests of other kinds can have one too; the skill text, for one, reads it. getOneTaskInfo tests
// the same attributes in the same order, and a change here has to be made there as well.
const Kind kKinds[] = {
    {[](const Record& q) { return set(q, "monsterName"); },
     [](int id, const Record& q) {
       // The scene id doubles as a mission id: it gives the name shown and the link target.
       const std::string scene = attribute(q, "sceneID");
       return "去" + link(WayFindingLink::LINK_SCENE, scene, missionName(scene)) + "击败" +
              monsterList(id, q);
     }},
    {[](const Record& q) { return attribute(q, "copySceneId") != "-1"; },
     [](int, const Record& q) {
       const std::string scene = attribute(q, "copySceneId");
       std::string text =
           "去挑战副本" + link(WayFindingLink::LINK_SCENE, scene, missionName(scene));
       const std::string item = attribute(q, "copySceneItemId");
       // "-1" marks no item, and the text then ends after the mission link. An item's link leads
       // to the same mission, where it is obtained.
       if (item != "-1")
         text += ",获得物品" + link(WayFindingLink::LINK_SCENE, scene, itemName(item));
       return text;
     }},
    {[](const Record& q) { return set(q, "needItemId"); },
     [](int id, const Record& q) { return "去收集" + itemList(id, q); }},
    {[](const Record& q) { return set(q, "guideid"); },
     [](int, const Record& q) { return attribute(q, "taskTracking"); }},
    {[](const Record& q) { return set(q, "pet"); },
     [](int, const Record& q) {
       // The pet attribute is an id; the name shown comes from the pet table.
       const std::string pet =
           escaped(attribute(character::PetType::getPetattrs(QuestType::number(q, "pet")), "name"));
       // For this kind taskTracking is the number of an NPC, while the guide kind above uses the
       // same attribute as finished text. 0 means no NPC to visit, and the line is then plain text
       // without a link.
       const int npc = QuestType::number(q, "taskTracking");
       if (npc == 0) return "招募宠物" + pet;
       const std::string id = std::to_string(npc);
       return "去" + npcLink(id) + "处招募宠物" + link(WayFindingLink::LINK_NPC, id, pet);
     }},
    {[](const Record& q) { return set(q, "skill"); },
     [](int, const Record& q) {
       // The NPC the quest is handed in to is also the one to learn from, so both links lead
       // there.
       const std::string npc = attribute(q, "commitTaskNpcId");
       const std::string skill = escaped(
           attribute(character::RoleStunt::getSkillById(QuestType::number(q, "skill")), "name"));
       return "在" + npcLink(npc) + "处学习技能" + link(WayFindingLink::LINK_NPC, npc, skill);
     }},
    {[](const Record& q) { return set(q, "pata"); },
     [](int, const Record& q) {
       // The target is a window, not a place; getOneTaskInfo opens the same "towerExt" for this
       // kind.
       return link(WayFindingLink::LINK_UI, "towerExt",
                   "爬塔到达" + escaped(attribute(q, "pata")) + "层");
     }},
    {[](const Record& q) { return set(q, "matrixid"); },
     [](int, const Record& q) {
       const auto* matrix = formation::DeployType::getMatrixById(QuestType::number(q, "matrixid"));
       // The lookup can return null; the name is then left empty and the rest of the sentence
       // still stands.
       const std::string name = matrix == nullptr ? std::string() : escaped(matrix->name);
       return link(WayFindingLink::LINK_UI, "qishu",
                   "升级" + name + "到" + escaped(attribute(q, "matrixlevel")) + "级");
     }},
    {[](const Record& q) { return set(q, "commitTaskNpcId"); },
     [](int, const Record& q) { return "送信给" + npcLink(attribute(q, "commitTaskNpcId")); }},
};

std::string missionIcon(const std::string& id) {
  const std::string icon =
      attribute(mission::MissionType::getMission(std::atoi(id.c_str())), "icon");
  // An empty icon and "-1" both come out as "-1", so a caller gets either a full address or that
  // one marker.
  if (icon.empty() || icon == "-1") return "-1";
  return launcher::URI::missionIconUrl() + icon + launcher::URI::MOVIE_SUFFIX;
}

// The trace for walking to an NPC. The id comes in as table text: it goes into the target
// unchanged and is converted to a number for the icon and npcId. missionId and text stay unset.
TaskData::TraceInfo npcTrace(int questId, const std::string& npc) {
  TaskData::TraceInfo info;
  info.label = WayFindingLink::make(WayFindingLink::LINK_NPC, npc);
  info.icon = TaskData::getNpcIconById(std::atoi(npc.c_str()));
  info.npcId = std::atoi(npc.c_str());
  info.questid = questId;
  return info;
}

// The trace for entering a mission. One scene value supplies the target, the icon and missionId,
// so callers must pass the attribute that fits the kind: sceneID or copySceneId.
TaskData::TraceInfo missionTrace(int questId, const std::string& scene) {
  TaskData::TraceInfo info;
  info.label = WayFindingLink::make(WayFindingLink::LINK_SCENE, scene);
  info.icon = missionIcon(scene);
  info.missionId = std::atoi(scene.c_str());
  info.questid = questId;
  return info;
}

// The trace for opening a window. It has a caption in text and neither npcId nor missionId, which
// tells it apart from the other two.
TaskData::TraceInfo windowTrace(int questId, const char* window, const char* icon,
                                const char* caption) {
  TaskData::TraceInfo info;
  info.label = WayFindingLink::make(WayFindingLink::LINK_UI, window);
  info.icon = launcher::URI::assetsUrl() + icon;
  info.text = caption;
  info.questid = questId;
  return info;
}

// For quests with nowhere to lead: label and icon stay empty.
TaskData::TraceInfo questOnly(int questId) {
  TaskData::TraceInfo info;
  info.questid = questId;
  return info;
}

// Tower quests are recognised by id, elite ones by type, and either is enough. Quest 118 counts
// whatever its type, and a quest of type 4 counts whatever its id.
bool towerOrElite(int questId, int type) {
  const auto& tower = TaskData::TowerTaskList();
  return type == TaskData::TYPE_BOSS ||
         std::find(tower.begin(), tower.end(), questId) != tower.end();
}

}  // namespace

std::string TaskData::getTypeDesById(int questId) {
  static const char* const prefixes[] = {"[主]", "[活动]", "[支]", "[精]"};
  const int type = QuestType::number(QuestType::getQuest(questId), "type");
  // The range is checked before indexing: type 3 reads prefixes[2], and a type of 0 or 5 gives an
  // empty string.
  return type >= TYPE_MAIN && type <= TYPE_BOSS ? prefixes[type - 1] : "";
}

std::string TaskData::getNpcIconById(int npcId) {
  return launcher::URI::assetsUrl() + "icons/npc_dialog/" + NPCType::getNpc(npcId).field("Head") +
         launcher::URI::MOVIE_SUFFIX;
}

std::string TaskData::accpetNpcHTMLTextById(int questId) {
  return "发布任务NPC:" + npcLink(attribute(QuestType::getQuest(questId), "accpetTaskNpcId")) + " ";
}

std::string TaskData::commitNpcHTMLTextById(int questId) {
  return "完成任务NPC:" + npcLink(attribute(QuestType::getQuest(questId), "commitTaskNpcId")) + " ";
}

std::string TaskData::ConditionHTMLTextById(int questId) {
  const Record& quest = QuestType::getQuest(questId);
  // An id without a table record gives no text, and none of the kinds is tried on the empty
  // record.
  if (quest.empty()) return {};
  for (const Kind& kind : kKinds) {
    // Only the first matching kind is written out, closed with a line break, even if the quest has
    // attributes of several kinds.
    if (kind.applies(quest)) return kind.text(questId, quest) + "<br>";
  }
  return {};
}

std::string TaskData::getQuestAwardById(int questId) {
  // Pairs of attribute name and label; the order here is the order shown.
  static const std::pair<const char*, const char*> rewards[] = {{"exp", "经验"},
                                                                {"expPet", "宠物经验"},
                                                                {"money", "银币"},
                                                                {"gold", "元宝"},
                                                                {"Activity", "活力"}};
  const Record& quest = QuestType::getQuest(questId);
  const auto green = [](const std::string& text) {
    return "<font color=\"#00FF00\">" + text + "</font>";
  };
  std::string text;
  for (const auto& [name, label] : rewards) {
    const int value = QuestType::number(quest, name);
    // With exp 500 and money 0 only the experience entry appears.
    if (value > 0) text += std::string(label) + " " + green(std::to_string(value)) + "  ";
  }
  const int count = QuestType::number(quest, "encourageItemNum");
  if (count > 0) {
    const auto ids = core::CustomObject::splitList(attribute(quest, "encourageItemId"));
    std::string names;
    // Bounded by both the count and the list: a count of 2 with three ids shows two names, and a
    // count of 5 with three ids shows three.
    for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(count); ++i) {
      names += itemName(ids[i]);
    }
    text += "物品 " + green(names) + "  ";
  }
  return text;
}

std::string TaskData::getTargetByStr(const std::string& text) {
  return WayFindingLink::targetOf(text);
}

}  // namespace town

namespace town {

TaskData::TraceInfo TaskData::getOneTaskInfo(int questId) {
  const Record& quest = QuestType::getQuest(questId);
  // Without a table record the trace still carries the id, so the caller can tell which quest it
  // was asked about.
  if (quest.empty()) return questOnly(questId);
  // The kinds in the order of the condition text, each with its trace.
  if (set(quest, "monsterName")) return missionTrace(questId, attribute(quest, "sceneID"));
  // The dungeon has its own attribute, so this trace uses copySceneId where the monster and item
  // kinds use sceneID.
  if (attribute(quest, "copySceneId") != "-1") {
    return missionTrace(questId, attribute(quest, "copySceneId"));
  }
  if (set(quest, "needItemId")) return missionTrace(questId, attribute(quest, "sceneID"));
  // A guide quest has descriptive text but no target, so only its id is given.
  if (set(quest, "guideid")) return questOnly(questId);
  if (set(quest, "pet")) {
    return npcTrace(questId, std::to_string(QuestType::number(quest, "taskTracking")));
  }
  if (set(quest, "skill")) return npcTrace(questId, attribute(quest, "commitTaskNpcId"));
  if (set(quest, "pata")) return windowTrace(questId, "towerExt", "icons/task/pata.png", "昊天塔");
  if (set(quest, "matrixid")) return windowTrace(questId, "qishu", "icons/task/qishu.png", "奇术");
  // Last for the same reason as in the condition table: tested earlier, it would catch quests of
  // the other kinds that also name a hand-in NPC.
  if (set(quest, "commitTaskNpcId")) return npcTrace(questId, attribute(quest, "commitTaskNpcId"));
  return questOnly(questId);
}

TaskData::TraceInfo TaskData::accpetNpcHTMLTextByIdPhone(int questId) {
  return npcTrace(questId, attribute(QuestType::getQuest(questId), "accpetTaskNpcId"));
}

std::optional<TaskData::TraceInfo> TaskData::getCurrTaskInfo() {
  // Sorts the shared lists themselves, so other readers see the new order too. The loops below
  // depend on it: quests to hand in come first and are met before any other quest can be returned
  // or remembered.
  sortList(AcceptedList());
  sortList(AcceptableList());
  std::optional<TraceInfo> remembered;
  for (const auto& quest : AcceptedList()) {
    if (quest->status == STATUS_NOT_SUBMIT) {
      TraceInfo info = npcTrace(quest->tableId,
                                attribute(QuestType::getQuest(quest->tableId), "commitTaskNpcId"));
      info.state = STATUS_NOT_SUBMIT;
      return info;
    }
    // The first ordinary quest ends the search. With tower quest 116 and a side quest both in
    // progress, 116 is remembered and the side quest is returned.
    if (!towerOrElite(quest->tableId, quest->type)) return getOneTaskInfo(quest->tableId);
    // Only the first is kept, so an accepted tower or elite quest goes before an acceptable one.
    if (!remembered) remembered = getOneTaskInfo(quest->tableId);
  }
  for (const Record* quest : AcceptableList()) {
    const int id = QuestType::number(*quest, "id");
    // An ordinary quest that can be accepted still beats a remembered tower or elite quest that is
    // already accepted.
    if (!towerOrElite(id, QuestType::number(*quest, "type"))) return accpetNpcHTMLTextByIdPhone(id);
    if (!remembered) remembered = accpetNpcHTMLTextByIdPhone(id);
  }
  if (remembered) return remembered;
  // Both tests are needed: the stored id is refreshed only while isFuture holds, so it can be out
  // of date otherwise, and -1 means no higher level has a main quest to offer.
  if (!isFuture() || _FutureAcceptable() == -1) return std::nullopt;
  const Record& future = QuestType::getQuest(_FutureAcceptable());
  TraceInfo info;
  info.isFuture = 1;
  info.level = QuestType::number(future, "level");
  // Here the label is a caption to show and not a target, and questid stays unset; isFuture tells
  // the reader which case it has.
  info.label = "<font color=\"#FF0000\">" + std::to_string(info.level) + "级可接</font>";
  info.icon = getNpcIconById(QuestType::number(future, "accpetTaskNpcId"));
  return info;
}

}  // namespace town

namespace town {

std::vector<TaskData::PhoneEntry> TaskData::getTaskPhoneData(int list) {
  const auto name = [](int id) {
    return getTypeDesById(id) + escaped(attribute(QuestType::getQuest(id), "name"));
  };
  // Builds a complete row from the quest id and its need text; the rows of both lists go through
  // it, apart from the future row.
  const auto entry = [&name, list](int id, std::string need) {
    PhoneEntry row;
    row.name = name(id);
    // Has to come before the move on the next line, which gives the text away.
    row.target = getTargetByStr(need);
    row.need = std::move(need);
    row.award = getQuestAwardById(id);
    row.type = list;
    row.tableId = id;
    return row;
  };
  std::vector<PhoneEntry> rows;
  if (list == 0) {
    // Sorted here as well, so the rows come in the right order even if getCurrTaskInfo has not
    // run.
    sortList(AcceptedList());
    for (const auto& quest : AcceptedList()) {
      const int id = quest->tableId;
      const std::string commitNpc = attribute(QuestType::getQuest(id), "commitTaskNpcId");
      rows.push_back(entry(id, quest->status == STATUS_NOT_SUBMIT
                                   ? link(WayFindingLink::LINK_NPC, commitNpc, "(已完成)") + "<br>"
                                   : ConditionHTMLTextById(id)));
    }
    return rows;
  }
  sortList(AcceptableList());
  // Added before the loop so that it heads the list. It can stand above side, repeatable or elite
  // quests, but not above a main quest, since isFuture is false as soon as one is acceptable.
  if (isFuture() && _FutureAcceptable() != -1) {
    const int id = _FutureAcceptable();
    // Filled by hand and not through entry, which would set a target and a tableId that this row
    // is meant to lack.
    PhoneEntry future;
    future.isFuture = 1;
    future.level = QuestType::number(QuestType::getQuest(id), "level");
    future.name = "<font color=\"#FF0000\">" + name(id) + "(" + std::to_string(future.level) +
                  "级可接)</font>";
    future.need = accpetNpcHTMLTextById(id);
    future.award = getQuestAwardById(id);
    future.type = list;
    rows.push_back(std::move(future));
  }
  for (const Record* quest : AcceptableList()) {
    const int id = QuestType::number(*quest, "id");
    // An acceptable quest needs only a visit to the NPC that gives it, so that link is its whole
    // need text and supplies the target.
    rows.push_back(entry(id, accpetNpcHTMLTextById(id)));
  }
  return rows;
}

}  // namespace town
