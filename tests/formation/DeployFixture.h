#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "character/RoleStunt.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"

namespace formation::test {

// The main role's and two pets' GUIDs.
inline constexpr const char* kSelf = "00000000000000a1";
inline constexpr const char* kPet = "00000000000000b2";
inline constexpr const char* kPet2 = "00000000000000c3";

// Five formations over the slots 0, 4, 8, 2, 6. Formation 1 unlocks them at levels 0, 0, 10,
// 20, 30 and has level rows 1 to 3; the others unlock at 0, 0, 1, 2, 3 and have rows 1 to 3.
// The skills cost reputation and coins; `extra` adds further sections.
inline void loadDeployConfig(const std::string& extra = "") {
  std::string config = R"(<Config>
  <AttrDatas><AttrData id="5" desc="速度"/><AttrData id="7" desc="闪避"/></AttrDatas>
  <skills>
    <skill id="2001" name="火球术" desc="火焰伤害" icon="skill_2001" probability="15"
      shengwang="100" money="500"/>
    <skill id="2002" name="火球术" desc="更多火焰伤害" icon="skill_2001" probability="18"
      shengwang="200" money="900"/>
    <skill id="3001" name="冰锥术" desc="冰冻伤害" icon="skill_3001" probability="20"
      shengwang="100" money="500"/>
  </skills>
  <buffs/>
  <Matrixs>
    <Matrix id="1" name="一字阵" pos="0,4,8,2,6" level="0,0,10,20,30" MatrixLevelConfig="ML1"
      playerlevel="1"/>)";
  const std::vector<std::string> names{"锋矢阵", "鹤翼阵", "雁行阵", "八卦阵"};
  for (int id = 2; id <= 5; ++id) {
    config += "<Matrix id=\"" + std::to_string(id) + "\" name=\"" + names[id - 2] +
              "\" pos=\"0,4,8,2,6\" level=\"0,0,1,2,3\" MatrixLevelConfig=\"ML" +
              std::to_string(id) + "\"/>";
  }
  config += "</Matrixs>";
  for (int id = 1; id <= 5; ++id) {
    config += "<ML" + std::to_string(id) + ">";
    config += R"(<MatrixLevel level="1" des="一级" jinLingZhu="10" muLingZhu="20" shuiLingZhu="30"
        huoLingZhu="40" tuLingZhu="-5" time="1,0,0">
      <MatrixAttr attrId0="7" attrValue0="150" attrId1="5" attrValue1="150" attrId2="2"
        attrValue2="3" attrId3="7" attrValue3="100000"/></MatrixLevel>
      <MatrixLevel level="2" des="二级" time="0,2,5"><MatrixAttr/></MatrixLevel>
      <MatrixLevel level="3" des="三级" time="0,0,45"><MatrixAttr attrId4="5"/></MatrixLevel>)";
    config += "</ML" + std::to_string(id) + ">";
  }
  config += extra + "</Config>";
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(config);
  DeployType::init();
  character::RoleStunt::init();
}

// A formation reply body: the fields, then the formation records.
class Body : public support::BodyWriter<Body> {
 public:
  // A formation record: id, level, then per slot its skill (-1 unless given) and unit.
  Body& record(int id, int level, const std::map<int, std::string>& units = {},
               const std::map<int, int>& skills = {}) {
    i32(id).i32(level);
    for (int slot = 0; slot < 9; ++slot) {
      const auto skill = skills.find(slot);
      const auto unit = units.find(slot);
      i32(skill == skills.end() ? -1 : skill->second);
      guid(unit == units.end() ? "ffffffffffffffff" : unit->second);
    }
    return *this;
  }
};

}  // namespace formation::test
