/*
 * Finds wave rows by id and derives from them the lists for a panel and for a battle. init has to
 * run first, since it binds the section and sets up the row cache that the lookups use. The two
 * list getters fill optional members of the cached Wave on first use, so a list is kept beside its
 * record. The ByHuoDongId variants compose the id with waveId and then take the same path.
 */
#include "formation/DantTiaoType.h"

#include <cstdlib>

#include "battle/MonsterType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"

namespace formation {

namespace {

// atoi gives 0 for text that does not start with a number, so an empty field counts as 0.
int number(const DantTiaoType::Record& record, const char* name) {
  return std::atoi(core::CustomObject::field(record, name).c_str());
}

}  // namespace

void DantTiaoType::init() {
  DanTiaos_XML = launcher::Config::section("DanTiaos");
  SIZE = platform::Xml::childCount(DanTiaos_XML);
  // The builder fills only the record; both derived lists stay unset until their getters ask for
  // them.
  s_cache = {DanTiaos_XML, "DanTiao", core::textKey("id"), [](pugi::xml_node row) {
               Wave made;
               core::CustomObject::listFromXmltoObj(row, made.record, DanTiao_DATA_FORMAT);
               return made;
             }};
}

const DantTiaoType::Record& DantTiaoType::getMonsterList(int id) {
  return s_cache.get(std::to_string(id)).record;
}

const DantTiaoType::PanelList& DantTiaoType::getMonsterSignList(int id) {
  const Wave& found = s_cache.get(std::to_string(id));
  // The optional is mutable, so it can be filled through this const reference, and later calls
  // return the same object.
  if (found.monsterSignList) return *found.monsterSignList;
  PanelList list{number(found.record, "combatpower"),
                 number(found.record, "money"),
                 number(found.record, "tulingzhu"),
                 number(found.record, "gold"),
                 {}};
  const std::string monsters = core::CustomObject::field(found.record, "monsters");
  for (const std::string& monsterId : core::CustomObject::splitList(monsters)) {
    const auto& monster = battle::MonsterType::getMonsterById(monsterId);
    list.monsters.push_back(
        {launcher::URI::monsterIconUrl() + core::CustomObject::field(monster, "model") + ".png",
         core::CustomObject::field(monster, "name") + "Lv." +
             core::CustomObject::field(monster, "level")});
  }
  return found.monsterSignList.emplace(std::move(list));
}

const std::vector<std::string>& DantTiaoType::getWarMonsterSignList(int id) {
  const Wave& found = s_cache.get(std::to_string(id));
  if (found.warMonsterSignList) return *found.warMonsterSignList;
  std::vector<std::string> signs;
  const std::string monsters = core::CustomObject::field(found.record, "battlemonsters");
  for (const std::string& monsterId : core::CustomObject::splitList(monsters)) {
    signs.push_back(battle::MonsterType::getMonsterSign(monsterId));
  }
  return found.warMonsterSignList.emplace(std::move(signs));
}

int DantTiaoType::waveId(int huoDongId, int type, int level) {
  // Activity 18, type 1 and level 35 join to "181035", read as 181035. The level is not padded, so
  // level 5 gives 18105.
  const std::string digits =
      std::to_string(huoDongId) + std::to_string(type) + "0" + std::to_string(level);
  return std::atoi(digits.c_str());
}

const DantTiaoType::Record& DantTiaoType::getConfigByHuoDongId(int huoDongId, int type, int level) {
  return getMonsterList(waveId(huoDongId, type, level));
}

const DantTiaoType::PanelList& DantTiaoType::getMonsterSignListByHuoDongId(int huoDongId, int type,
                                                                           int level) {
  return getMonsterSignList(waveId(huoDongId, type, level));
}

}  // namespace formation
