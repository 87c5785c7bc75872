/*
 * Checks the research data without a window or a server: how pushed bodies change technologies and
 * formations, what the controller lists at a player level, and which tip rows result. The config
 * is generated so that costs, times and effects follow from the level and can be worked out by
 * hand. Bodies are built with Body and passed straight to the model's update methods. The model
 * reads time from the fixture's now, and the controller works on the same model and player, so
 * tests steer both through those members. Tables must be loaded before costs, effects or tips are
 * read.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/LangManager.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "progress/QiShuData.h"
#include "progress/TechnologyTpye.h"
#include "progress/research/QiShuController.h"
#include "support/BodyWriter.h"

namespace progress {
namespace {

// Technologies 1 to 5 (5 opens first, at 8), level rows 0 to 2 and 99 to 100 of each;
// formations 1 (level 10) and 2 (level 20) with rows 1 to 3.
std::string config() {
  // For technology level L a row costs L * 10, takes L minutes 30 seconds and has the effect L *
  // 75, so level 2 gives 20, 00:02:30 and 150. Rows jump from 2 to 99: levels 0, 1 and 99 have a
  // next row to show, level 2 has none.
  std::string text = "<Config><Technologys>";
  // Indexed by technology id, so slot 0 is a filler.
  const int openLevels[] = {0, 10, 12, 14, 16, 8};
  for (int id = 1; id <= 5; ++id) {
    text += "<Technology id=\"" + std::to_string(id) + "\" name=\"科技" + std::to_string(id) +
            "\" openlevel=\"" + std::to_string(openLevels[id]) +
            "\" TechonologyDetaillConfig=\"Tech" + std::to_string(id) + "\"/>";
  }
  // Technology 6 gets a level table from the loop below like the others, though the model keeps
  // entries for ids 1 to 5 only.
  text += R"(<Technology id="6" name="建筑" openlevel="1" TechonologyDetaillConfig="Tech6"/>)";
  text += "</Technologys>";
  for (int id = 1; id <= 6; ++id) {
    text += "<Tech" + std::to_string(id) + ">";
    for (int level : {0, 1, 2, 99, 100}) {
      text += "<TechonologyDetail level=\"" + std::to_string(level) + "\" times=\"0," +
              std::to_string(level) + ",30\" jinlingzhu=\"" + std::to_string(level * 10) +
              "\" tulingzhu=\"-4\" effectValue=\"" + std::to_string(level * 75) + "\"/>";
    }
    text += "</Tech" + std::to_string(id) + ">";
  }
  // In a Matrix, pos and level run in parallel: formation 1 has cell 3 from level 0, cell 4 from
  // level 1 and cell 5 from level 2.
  text += R"(<AttrDatas><AttrData id="1" desc="攻击"/><AttrData id="4" desc="防御"/></AttrDatas>
    <Matrixs>
      <Matrix id="1" name="一字阵" pos="3,4,5" level="0,1,2" MatrixLevelConfig="M1" playerlevel="10"/>
      <Matrix id="2" name="锋矢阵" pos="1,4,7" level="0,0,1" MatrixLevelConfig="M2" playerlevel="20"/>
    </Matrixs>)";
  for (int id = 1; id <= 2; ++id) {
    text += "<M" + std::to_string(id) + ">";
    for (int level = 0; level <= 3; ++level) {
      // The digit in attrId3 to attrId5 is the cell the bonus belongs to. Cells 3 and 4 both name
      // attribute 1, so their 10 and 5 add up to 15 once both are unlocked. The cost is 100 for
      // each level.
      text += "<MatrixLevel level=\"" + std::to_string(level) + "\" jinLingZhu=\"" +
              std::to_string(level * 100) + "\" time=\"0,1,1\"><MatrixAttr attrId3=\"1\" "
              "attrValue3=\"10\" attrId4=\"1\" attrValue4=\"5\" attrId5=\"4\" attrValue5=\"7\"/>"
              "</MatrixLevel>";
    }
    text += "</M" + std::to_string(id) + ">";
  }
  return text + "</Config>";
}

// Values are written in call order, so each chain in the tests spells out the field order of a
// push.
struct Body : support::BodyWriter<Body> {};

class QiShuDataTest : public ::testing::Test {
 protected:
  // The default member initializers run before this body, so the model is constructed while no
  // table is loaded yet. Here the config must come first, because the init calls take no argument
  // and read it.
  QiShuDataTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(config());
    TechnologyTpye::init();
    formation::DeployType::init();
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1546"><text><![CDATA[级]]></text></Lang>
      <Lang id="3253"><text><![CDATA[未学习]]></text></Lang>
      <Lang id="3254"><text><![CDATA[当前：]]></text></Lang>
      <Lang id="3255"><text><![CDATA[下级：]]></text></Lang>
      <Lang id="3256"><text><![CDATA[未开放]]></text></Lang>
      <Lang id="3257"><text><![CDATA[升级需要]]></text></Lang>
      <Lang id="3258"><text><![CDATA[学习需要]]></text></Lang>
      <Lang id="3259"><text><![CDATA[等级$<1>]]></text></Lang>
      <Lang id="3261"><text><![CDATA[资源：]]></text></Lang>
      <Lang id="3262"><text><![CDATA[灵珠]]></text></Lang>
      <Lang id="3263"><text><![CDATA[时间：]]></text></Lang>
    </Langs></Language>)"));
    // The clock reads the member at each call, so assigning now moves time for entries that
    // already exist.
    model->setClock([this] { return now; });
    player->roleInfo.level = 30;
    // The lists of qiShuCtrl depend on the player's level, which tests change through this shared
    // object.
    core::Controller::getInstance().playerCtrl()->ownData = player;
    ctrl = core::Controller::getInstance().qiShuCtrl();
    ctrl->ownData = model;
  }

  // Push 611 with index -1: (seconds, level) for ids 0 to 7.
  static Body all(const std::array<std::pair<std::uint32_t, int>, 8>& pairs) {
    Body body;
    // The index and eight pairs of two 32-bit values make 4 + 8 * 8 = 68 bytes.
    body.i32(-1);
    for (const auto& [seconds, level] : pairs) body.u32(seconds).i32(level);
    return body;
  }
  // Gives -1 for an id without an entry. Ids 0, 6 and 7 are asked as well, to show that a push
  // creates nothing there.
  std::vector<int> techLevels() {
    std::vector<int> out;
    for (int id = 0; id <= 7; ++id) {
      const TechInfo* tech = model->getTechById(id);
      out.push_back(tech ? tech->level() : -1);
    }
    return out;
  }
  // Makes one string of each row, with an icon in brackets before its part's text, so the order of
  // the parts is compared too.
  static std::vector<std::string> texts(const TipRows& rows) {
    std::vector<std::string> out;
    for (const TipRow& row : rows) {
      std::string line;
      for (const TipRow::Part& part : row.parts) line += (part.icon.empty() ? "" : "[" + part.icon + "]") + part.text;
      out.push_back(line);
    }
    return out;
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  core::RunContext run;
  double now = 1000.0;
  std::shared_ptr<QiShuData> model = std::make_shared<QiShuData>();
  std::shared_ptr<character::PlayerData> player = std::make_shared<character::PlayerData>();
  std::shared_ptr<QiShuController> ctrl;
};

TEST_F(QiShuDataTest, TheWholeTechnologyPushSetsIdsOneToFiveAndDropsTheOthers) {
  // Ids 0, 6 and 7 carry the levels 70, 60 and 61, so a read shifted by one pair would show in the
  // result.
  auto body = all({{{7, 70}, {10, 1}, {20, 2}, {0, 99}, {0, 100}, {0x80000000U, 2}, {6, 60}, {1, 61}}})
                  .buffer();
  ASSERT_TRUE(model->updateTechnology(body));
  EXPECT_EQ(techLevels(), (std::vector<int>{-1, 1, 2, 99, 100, 2, -1, -1}));
  EXPECT_EQ(model->getTechById(1)->leftTime(), 10);
  EXPECT_EQ(model->getTechById(5)->leftTime(), 0) << "2^31 seconds or more are none";
  EXPECT_EQ(model->getTechById(2)->effectValue(), 150);
  EXPECT_EQ(model->getTechById(1)->costLZ()[4], 0) << "a negative cost reads 0";

  // Here the leading index is the id itself, followed by a single pair of seconds and level.
  auto one = Body().i32(3).u32(40).i32(2).buffer();
  ASSERT_TRUE(model->updateTechnology(one));
  EXPECT_EQ(model->getTechById(3)->level(), 2);
  EXPECT_EQ(model->getTechById(3)->leftTime(), 40);
  // A push for an id without an entry counts as well formed, hence true, but leaves all levels as
  // they were.
  auto unknown = Body().i32(7).u32(40).i32(2).buffer();
  EXPECT_TRUE(model->updateTechnology(unknown));
  EXPECT_EQ(techLevels(), (std::vector<int>{-1, 1, 2, 2, 100, 2, -1, -1}));
}

TEST_F(QiShuDataTest, ATechnologyPushShorterThanItSaysChangesNothing) {
  // Each cut leaves less than the full 68 bytes. Even where complete pairs remain, none may be
  // applied, so the length has to be checked before the first write.
  for (const std::size_t cut : {1U, 8U, 60U}) {
    auto body = all({{{0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}}}).buffer(cut);
    EXPECT_FALSE(model->updateTechnology(body)) << cut;
  }
  auto one = Body().i32(2).u32(5).buffer();
  EXPECT_FALSE(model->updateTechnology(one));
  // 1 is the level entries start with; a 9 would be the trace of a partly applied body.
  EXPECT_EQ(techLevels(), (std::vector<int>{-1, 1, 1, 1, 1, 1, -1, -1}));
}

TEST_F(QiShuDataTest, FormationPushesSetLevelsAndKeepWhatTheFormationListLearned) {
  auto empty = Body().i32(-2).i32(0).buffer();
  ASSERT_TRUE(model->updateDeployInfo(empty));
  EXPECT_EQ(model->getMatrixById(1)->level(), 1);

  // updateMatrix marks formation 1 as learned, which the push below must not undo. Formation 6 is
  // not in the config and is passed over.
  model->updateMatrix(1, 2);
  model->updateMatrix(6, 2);
  // After -1 come the count and then id, level and seconds for each record. The third record names
  // formation 9, which has no entry and is skipped without failing the push.
  auto list = Body().i32(-1).i32(3).i32(1).i32(3).u32(30).i32(2).i32(2).u32(0).i32(9).i32(1).u32(0)
                  .buffer();
  ASSERT_TRUE(model->updateDeployInfo(list));
  EXPECT_EQ(model->getMatrixById(1)->level(), 3);
  EXPECT_TRUE(model->getMatrixById(1)->learned);
  EXPECT_EQ(model->getMatrixById(1)->leftTime(), 30);
  EXPECT_FALSE(model->getMatrixById(2)->learned);

  // Formation 2 opens at 20, so both are listed. The list shows level 0 for it, though the push
  // stored level 2, because it was never learned.
  player->roleInfo.level = 20;
  const auto entries = ctrl->getMatrixList();
  ASSERT_GE(entries.size(), 2U);
  EXPECT_EQ(entries[0].level, 3);
  EXPECT_EQ(entries[1].level, 0) << "known only by the push";

  // Announces two records but holds one. That record would set formation 1 to level 1; the level 3
  // checked at the end shows that it was not applied.
  auto past = Body().i32(-1).i32(2).i32(1).i32(1).u32(0).buffer();
  EXPECT_FALSE(model->updateDeployInfo(past)) << "a count past the body";
  auto negative = Body().i32(-2).i32(-1).buffer();
  EXPECT_FALSE(model->updateDeployInfo(negative));
  // With index 0 one record follows directly, without a count.
  auto single = Body().i32(0).i32(2).i32(3).u32(5).buffer();
  ASSERT_TRUE(model->updateDeployInfo(single));
  EXPECT_EQ(model->getMatrixById(2)->level(), 3);
  EXPECT_EQ(model->getMatrixById(1)->level(), 3);
}

TEST_F(QiShuDataTest, SecondsLeftCountFromTheWholeSecondOfThePushAndStopAtZero) {
  struct Case {
    double pushedAt;
    double readAt;
    int left;
  };
  // The push second is rounded down before the 100 seconds are added. Pushed at 1000.9, the end is
  // 1100; at 1010.9 there are 89.1 seconds left, read as 89. Past the end the result stays 0 and
  // does not turn negative.
  for (const Case c : {Case{1000.0, 1010.0, 90}, Case{1000.9, 1010.9, 89}, Case{1000.5, 1100.0, 0},
                       Case{1000.5, 1500.0, 0}}) {
    now = c.pushedAt;
    auto body = Body().i32(1).u32(100).i32(1).buffer();
    ASSERT_TRUE(model->updateTechnology(body));
    now = c.readAt;
    EXPECT_EQ(model->getTechById(1)->leftTime(), c.left) << c.pushedAt << " " << c.readAt;
  }
}

TEST_F(QiShuDataTest, TheListStopsAfterTheFirstEntryThePlayerCannotOpen) {
  // Technology 1 and formation 1 both open at 10, so at level 5 each list ends with its first
  // entry, shown but not usable.
  player->roleInfo.level = 5;
  auto entries = ctrl->getQiShuList();
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].id, 1);
  EXPECT_FALSE(entries[0].canUse);
  EXPECT_EQ(entries[0].frame, "k1");
  EXPECT_EQ(entries[1].typeId, QiShuData::TYPE_MATRIXS);
  EXPECT_EQ(entries[1].frame, "z1");
  EXPECT_FALSE(entries[1].canUse);

  // At 13, technologies 1 (10) and 2 (12) are open and 3 (14) is the first closed one, so 4 is not
  // reached. Technology 5 opens at 8 and is still missing.
  player->roleInfo.level = 13;
  entries = ctrl->getTechList();
  std::vector<int> ids;
  for (const auto& entry : entries) ids.push_back(entry.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "the pool technology is left out";
  EXPECT_NE(entries[0].tip, nullptr);
}

TEST_F(QiShuDataTest, TechnologyTipsFollowLevelAndStock) {
  TechInfo& tech = *model->getTechById(2);
  const TechInfo::Beads rich{1000, 0, 0, 0, 0};
  const TechInfo::Beads poor{5, 0, 0, 0, 0};
  // Below the open level 12 the tip reads as not learned, although the entry has its starting
  // level 1. The next effect is that of level 2, 2 * 75 = 150.
  EXPECT_EQ(texts(tech.tipRows(11, rich)),
            (std::vector<std::string>{"<b><font size='14'>科技2</font></b>", "未学习",
                                      "下级：提升所有宠物的攻击150", "未开放",
                                      "<font color='#ff0000'>等级12</font>"}));
  // Cost and time come from the row of the current level, 10 and 00:01:30 for level 1, while the
  // next effect comes from the row of level 2. The stock of 5 does not cover 10, so the cost is
  // red.
  tech.setLevel(1);
  EXPECT_EQ(texts(tech.tipRows(12, poor)),
            (std::vector<std::string>{"<b><font size='14'>科技2 1级</font></b>",
                                      "当前：提升所有宠物的攻击75", "下级：提升所有宠物的攻击150",
                                      "升级需要", "等级2",
                                      "资源：[jin.png]<font color='#ff0000'>10</font>",
                                      "时间：[shijianxiao.png]00:01:30"}));
  tech.setLevel(99);
  EXPECT_EQ(texts(tech.tipRows(30, rich))[4], "<font color='#ff0000'>等级100</font>")
      << "a level the player has not passed";
  // Level 0 means learning: its row costs 0 and takes 30 seconds.
  tech.setLevel(0);
  const auto learn = texts(tech.tipRows(30, rich));
  ASSERT_EQ(learn.size(), 6U);
  EXPECT_EQ(learn[4], "等级1");
  EXPECT_EQ(learn[5], "时间：[shijianxiao.png]00:00:30") << "no bead costs: no resource row";
  // There is no row after 100, so just the title and the current effect remain, 100 * 75 = 7500.
  tech.setLevel(100);
  EXPECT_EQ(texts(tech.tipRows(30, rich)),
            (std::vector<std::string>{"<b><font size='14'>科技2 100级</font></b>",
                                      "当前：提升所有宠物的攻击7500"}));

  // The same effect 150 is worded by the kind of technology: as a percentage here, and as seconds
  // below, where 150 becomes 2 minutes 30 seconds.
  TechInfo pool(TechnologyTpye::TECH_POOL_EXP, 2, [] { return 0.0; });
  EXPECT_EQ(pool.effectStr(), "提升经验池每次投入丹药时额外获得的经验比例加成150%");
  TechInfo building(TechnologyTpye::TECH_BUILDING_UPGRADE_TIME_COST, 2, [] { return 0.0; });
  EXPECT_EQ(building.effectStr(), "减少所有建筑升级所需时间0小时2分30秒");
}

TEST_F(QiShuDataTest, FormationCellsAndEffectsFollowTheLevel) {
  MatrixsInfo& matrix = *model->getMatrixById(1);
  matrix.setLevel(1);
  // open tells whether the cell belongs to the formation, lock whether its level is still to come.
  // Cell 5 is thus both at level 1, and cell 0 is not part of the formation.
  const auto& cells = matrix.detail();
  EXPECT_TRUE(cells[3].open);
  EXPECT_FALSE(cells[3].lock);
  EXPECT_TRUE(cells[5].open);
  EXPECT_TRUE(cells[5].lock) << "cell 5 opens at level 2";
  EXPECT_FALSE(cells[0].open);
  // Level 1 counts cells 3 and 4, giving 10 + 5 for attribute 1. Level 2 adds the 7 of cell 5 for
  // attribute 4.
  EXPECT_EQ(matrix.getEffStr(), "攻击+15 ");
  matrix.setLevel(2);
  EXPECT_EQ(matrix.getEffStr(), "攻击+15 防御+7 ");

  // While not learned, the tip offers the formation's own level 2 and its cost of 200. Once
  // learned, it asks for the row after it, 300. The stock of 150 covers neither, so both are red.
  const MatrixsInfo::Beads stock{150, 0, 0, 0, 0};
  matrix.learned = false;
  EXPECT_EQ(texts(matrix.tipRows(30, stock)),
            (std::vector<std::string>{"<b><font size='14'>一字阵</font></b>", "未学习",
                                      "下级：攻击+15 防御+7 ", "学习需要", "等级2",
                                      "<font color='#ff0000'>金灵珠</font>[jin.png]<font "
                                      "color='#ff0000'>200</font>"}));
  matrix.learned = true;
  const auto learned = texts(matrix.tipRows(30, stock));
  ASSERT_EQ(learned.size(), 6U);
  EXPECT_EQ(learned[0], "<b><font size='14'>一字阵 2级</font></b>");
  EXPECT_EQ(learned[5], "<font color='#ff0000'>金灵珠</font>[jin.png]<font color='#ff0000'>300</font>");
}

}  // namespace
}  // namespace progress
