/*
 * Answers lookups about missions from the configuration tables and from one template file per
 * mission. init has to run first: it binds the tables and empties the caches that the other
 * methods fill. Town lists are built on first request from the chapter rows and kept until the
 * next init. Templates arrive through loadMissionData, and getMissionInfo and getSences give empty
 * results for a mission until its template is stored. The sign, background and icon methods only
 * compose paths and load nothing.
 */
#include "mission/MissionType.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "battle/MonsterType.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "town/TownType.h"

namespace mission {

namespace {

// atoi reads leading digits and ignores what follows, so "12a" gives 12 and text without a leading
// number gives 0; wholeNumber is the strict counterpart.
int number(const core::CustomObject::Record& record, const char* name) {
  return std::atoi(core::CustomObject::field(record, name).c_str());
}

// The whole text as a decimal number; 0 when it is not one or leaves the int range.
int wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: from_chars stops without an error at the first foreign character, so
  // "12a" would otherwise count as 12.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Compares bytes, which suits UTF-8 names: no byte of a multi-byte character falls in this range.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The name without the first "(" ... ")" that holds at least one character.
std::string mainNameOf(std::string name) {
  const std::size_t open = name.find('(');
  if (open == std::string::npos) return name;
  // Starting two past the bracket demands a character between the pair: "Cave(1)" becomes "Cave",
  // while "Cave()" stays as it is.
  const std::size_t close = name.find(')', open + 2);
  if (close != std::string::npos) name.erase(open, close - open + 1);
  return name;
}

// The values in order of first appearance.
std::vector<std::string> distinct(const std::vector<std::string>& ids,
                                  std::string (*valueOf)(const std::string&)) {
  std::vector<std::string> values;
  for (const std::string& id : ids) {
    std::string value = valueOf(id);
    if (std::find(values.begin(), values.end(), value) == values.end()) {
      values.push_back(std::move(value));
    }
  }
  return values;
}

}  // namespace

// May run again to reload the tables. References and pointers handed out from the town lists and
// templates are invalid afterwards.
void MissionType::init() {
  using launcher::Config;
  using platform::Xml;
  // Static so that the formatter below can use the names without a capture, even after init has
  // returned.
  static const std::vector<std::string> names = {
      "id",       "name",  "url",      "desc",  "type", "preChapter", "nextChapter", "limitmode",
      "limitnum", "money", "prestige", "mapid", "item", "sound",      "monst1",      "icon"};
  chapters_XML = Config::section("chapters");
  CopySceneMonsters_XML = Config::section("CopySceneMonsters");
  m_missions = {chapters_XML, "chapter", core::numberKey("id"),
                core::formatRecord(names, [](core::CustomObject::Record& record) {
                  for (const std::string& name : names) record[name];
                })};
  scores.clear();
  // Unset means not built yet, which differs from built and empty; the next town query builds it
  // again.
  m_townMissionIds.reset();
  m_townMissions.clear();
  m_templates.clear();
  m_monsterIds = {CopySceneMonsters_XML, "CopySceneMonster", core::numberKey("id"),
                  [](pugi::xml_node row) {
                    return core::CustomObject::splitList(Xml::attribute(row, "monsters"));
                  }};
  const pugi::xml_node section = Config::requiredSection("Scores");
  for (const auto& row : Xml::rows(section, "Score")) {
    const int id = std::atoi(Xml::attribute(row, "id").c_str());
    // A later row with the same id replaces the earlier one.
    scores[id] = {id, std::atoi(Xml::attribute(row, "score").c_str()),
                  Xml::attribute(row, "evaluate")};
  }
  // The scores are copied out by now. chapters_XML must stay, since getMissionIdListByTownId walks
  // its rows later.
  Xml::release(section);
}

const core::CustomObject::Record& MissionType::getMission(int id) { return m_missions.get(id); }

std::string MissionType::getMissionName(int id) {
  return core::CustomObject::field(getMission(id), "name");
}
std::string MissionType::getMissionIcon(int id) {
  return core::CustomObject::field(getMission(id), "icon");
}
int MissionType::getMissionType(int id) { return number(getMission(id), "type"); }
int MissionType::getTownIdByMissionId(int id) { return number(getMission(id), "mapid"); }

std::vector<std::string> MissionType::getMissionAwardItems(int id) {
  const std::string items = core::CustomObject::field(getMission(id), "item");
  // "-1" marks a mission without items; split as a list it would pass for an item id.
  if (items == "-1") return {};
  return core::CustomObject::splitList(items);
}

// Joins the digits of the whole name, so "3-2" gives 32. A name without digits, or with a number
// beyond the int range, gives 0.
int MissionType::getMissionOrder(int id) {
  std::string digits;
  for (char c : getMissionName(id))
    if (isDigit(c)) digits += c;
  return wholeNumber(digits);
}

// Unlike getMissionOrder, takes the text from the first digit to the end, which must be digits
// throughout: "map12" gives 12, "map12b" gives 0.
int MissionType::getMissionMapIndexByName(const std::string& name) {
  const auto first = std::find_if(name.begin(), name.end(), isDigit);
  if (first == name.end()) return 0;
  return wholeNumber(std::string_view(name).substr(first - name.begin()));
}

const std::vector<int>& MissionType::getMissionIdListByTownId(int town) {
  static const std::vector<int> none;
  // One pass over the chapters indexes all towns at once, each town's ids in row order.
  if (!m_townMissionIds) {
    auto& towns = m_townMissionIds.emplace();
    for (const pugi::xml_node row : platform::Xml::rows(chapters_XML, "chapter")) {
      towns[std::atoi(platform::Xml::attribute(row, "mapid").c_str())].push_back(
          std::atoi(platform::Xml::attribute(row, "id").c_str()));
    }
  }
  const auto found = m_townMissionIds->find(town);
  return found == m_townMissionIds->end() ? none : found->second;
}

const std::vector<MissionType::TownMission>& MissionType::getMissionListByTownId(int town,
                                                                                 int kind) {
  const auto cached = m_townMissions.find({town, kind});
  if (cached != m_townMissions.end()) return cached->second;
  std::vector<TownMission> list;
  for (const int id : getMissionIdListByTownId(town)) {
    // Id 0 is what a row without a readable id yields, so it stands for no mission.
    if (id == 0 || getMissionType(id) != kind) continue;
    const core::CustomObject::Record& mission = getMission(id);
    TownMission& record = list.emplace_back();
    record.id = id;
    record.name = core::CustomObject::field(mission, "name");
    record.mainName = mainNameOf(record.name);
    record.townName = town::TownType::getName(town);
    for (const std::string& item : getMissionAwardItems(id)) {
      const int itemId = std::atoi(item.c_str());
      // Names and colours are pushed in pairs, so the same index in award and color means the same
      // item.
      record.award.push_back(items::ItemType::getName(itemId));
      record.color.push_back(items::ItemType::getItemColor(itemId));
    }
    record.coin = number(mission, "money");
    record.fram = number(mission, "prestige");
    record.missionNum = std::to_string(getMissionOrder(id));
  }
  // A town without missions of the kind keeps nothing.
  static const std::vector<TownMission> none;
  // Returns before the store below, so the cache holds no empty lists and such a query is worked
  // out anew each time.
  if (list.empty()) return none;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Counted from 1 after the filter, so a town's first mission of this kind gets 1 even when
    // other kinds precede it. missionNum differs: it comes from the digits in the name.
    list[i].minTownNum = static_cast<int>(i + 1);
    list[i].townMissionNum = std::to_string(i + 1);
  }
  return m_townMissions[{town, kind}] = std::move(list);
}

// The pointer leads into the cached town list and lasts until the next init. Null when no chapter
// row has the id.
const MissionType::TownMission* MissionType::getMissionDataByMissionId(int id) {
  for (const TownMission& record :
       getMissionListByTownId(getTownIdByMissionId(id), getMissionType(id))) {
    if (record.id == id) return &record;
  }
  return nullptr;
}

std::string MissionType::getScoreDesc(int score) {
  for (const auto& [id, row] : scores) {
    // The first row that reaches the score wins, so scores have to rise in iteration order: with
    // rows of 60, 80 and 100, a score of 70 takes the 80 row, and 101 gets the empty text.
    if (row.score >= score) return row.desc;
  }
  return {};
}

std::string MissionType::getMissionSign(int id, bool inWar) {
  const core::CustomObject::Record& mission = getMission(id);
  std::string sign;
  // A BOSS mission has one fixed sign, whatever its town and url.
  if (number(mission, "type") == BOSS) {
    sign = "JiaZu";
  } else {
    sign = town::TownType::getSign(number(mission, "mapid"));
    sign += "/" + core::CustomObject::field(mission, "url");
  }
  if (inWar) sign += "/war_icon.png";
  return sign;
}

std::string MissionType::getMissionBackground(int id, bool inWar) {
  const core::CustomObject::Record& mission = getMission(id);
  const std::string town = town::TownType::getSign(number(mission, "mapid"));
  const std::string url = core::CustomObject::field(mission, "url");
  // With town sign "T" and url "5", a HERO mission gives "T/5", or "T/5/map" plus the suffix in
  // war; other types give "T/map_5", or "T/5/1" plus the suffix.
  if (number(mission, "type") == HERO) {
    return town + "/" + url + (inWar ? std::string("/map") + launcher::URI::MOVIE_SUFFIX : "");
  }
  if (inWar) return town + "/" + url + "/1" + launcher::URI::MOVIE_SUFFIX;
  return town + "/map_" + url;
}

std::string MissionType::getMissionIconUrl(int id) {
  const std::string icon = getMissionIcon(id);
  // Passed through unchanged as the mark for no icon, so callers must test for "-1" before using
  // the result as an address.
  if (icon == "-1") return icon;
  return launcher::URI::missionIconUrl() + icon + launcher::URI::MOVIE_SUFFIX;
}

void MissionType::loadMissionData(int id, Callback callback, Callback onError) {
  // A stored template is answered at once: the callback then runs before this method returns, so
  // callers must have their state ready before calling.
  if (m_templates.count(id) != 0) {
    if (callback) callback();
    return;
  }
  const std::string path =
      launcher::URI::assetsUrl() + "template/mission/" + std::to_string(id) + ".txt";
  // Captures by value, because the read may finish after this call has returned.
  auto failed = [id, onError](const std::string& reason) {
    launcher::Log::error(0, "mission template ", id, " failed: ", reason);
    if (onError) onError();
  };
  launcher::NativeOperator::getResourceBuffer(
      path,
      [id, path, callback, failed](const platform::ByteArray& bytes) {
        std::optional<MissionTemplate> read = MissionTemplate::read(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()));
        if (!read) {
          // A broken stored copy would fail every retry: the next read downloads it again.
          launcher::NativeOperator::heal(path);
          failed("it is no readable template");
          return;
        }
        // Stored before the callback runs, so that the callback can already use getMissionInfo and
        // getSences.
        m_templates[id] = std::move(*read);
        if (callback) callback();
      },
      {}, failed);
}

// A mission that is not loaded looks the same here as one without an opening drama: video_id is 0
// in both cases.
MissionTemplate::MissionInfo MissionType::getMissionInfo(int id) {
  const auto found = m_templates.find(id);
  return found == m_templates.end() ? MissionTemplate::MissionInfo{} : found->second.info;
}

const std::vector<MissionTemplate::Scene>& MissionType::getSences(int id) {
  static const std::vector<MissionTemplate::Scene> none;
  const auto found = m_templates.find(id);
  return found == m_templates.end() ? none : found->second.scenes;
}

const std::vector<std::string>& MissionType::getMissionMonsterIdList(int id) {
  return m_monsterIds.get(id);
}

// Monsters that share a sign count once, so the list can be shorter than the id list and its
// positions need not match it.
std::vector<std::string> MissionType::getMissionMonsterList(int id) {
  return distinct(getMissionMonsterIdList(id), &battle::MonsterType::getMonsterSign);
}

// Duplicates are dropped by name here, independently of the signs, so an index into this list does
// not fit getMissionMonsterList.
std::vector<std::string> MissionType::getMissionMonsterNameList(int id) {
  return distinct(getMissionMonsterIdList(id), &battle::MonsterType::getMonsterNameById);
}

}  // namespace mission
