/*
 * Checks the short "kind,id" links carried in texts: how they are parsed and built, cut out of an
 * anchor, and derived from a quest just accepted. These tests call static functions on plain
 * strings and records and need no view. The last test looks up windows by name, such as the
 * "qishu" a link of kind 2 can hold, on a view whose tips are caught in a list.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "core/mvc/window/ViewNames.h"
#include "core/utils/LangTable.h"
#include "items/PackageView.h"
#include "progress/QiShuView.h"
#include "shell/tip/TipType.h"
#include "town/WayFindingLink.h"

namespace town {
namespace {

TEST(WayFindingLinkTest, LinksReadAsKindAndId) {
  // The kind is the text before the first comma and the id runs to the next one. A kind that is
  // not wholly a number, or overflows an int like 99999999999, reads as 0 and leaves the id
  // intact. The 257 ones hold no comma, so their id is empty too.
  const struct {
    std::string text;
    int kind;
    std::string id;
  } cases[] = {
      {"0,12", 0, "12"},
      {"1,1001,", 1, "1001"},
      {"2,qishu,extra", 2, "qishu"},
      {"x,5", 0, "5"},
      {"1a,5", 0, "5"},
      {",7", 0, "7"},
      {"", 0, ""},
      {"2", 2, ""},
      {"-3,9", -3, "9"},
      {"99999999999,1", 0, "1"},
      {std::string(257, '1'), 0, ""},
  };
  for (const auto& c : cases) {
    const WayFindingLink link = WayFindingLink::parse(c.text);
    EXPECT_EQ(link.kind, c.kind) << c.text;
    EXPECT_EQ(link.id, c.id) << c.text;
  }
  EXPECT_EQ(WayFindingLink::make(WayFindingLink::LINK_UI, "towerExt"), "2,towerExt");
}

TEST(WayFindingLinkTest, TheTargetIsThatOfTheFirstEventAnchor) {
  EXPECT_EQ(WayFindingLink::targetOf(
                R"(去<a href="event:1,1001">山洞</a>击败<a href="event:0,3">狼</a><br>)"),
            "1,1001");
  EXPECT_EQ(WayFindingLink::targetOf("招募宠物小狐狸<br>"), "");
  EXPECT_EQ(WayFindingLink::targetOf("event:0,4"), "0,4");
}

TEST(WayFindingLinkTest, AcceptingAMainQuestLeadsOnByTheFirstRuleThatApplies) {
  using Record = QuestType::Record;
  // Here -1 marks a field as not set. Monster, copy scene, item and NPC are tried in that order
  // and the first one set decides: copy scene 7 with item 5 gives "1,7", while item 5 with NPC 3
  // leads to the quest's own sceneID, "1,1001".
  const Record unused{{"type", "1"},        {"monsterName", "-1"},     {"copySceneId", "-1"},
                      {"needItemId", "-1"}, {"commitTaskNpcId", "-1"}, {"sceneID", "1001"}};
  // Works on a copy, so no case sees the changes of another.
  const auto with = [&unused](const Record& changes) {
    Record quest = unused;
    for (const auto& [name, value] : changes) quest[name] = value;
    return quest;
  };
  const struct {
    Record quest;
    std::string link;
  } links[] = {
      {with({{"monsterName", "狼"}, {"copySceneId", "7"}}), "1,1001"},
      {with({{"monsterName", ""}}), "1,1001"},  // an empty text is no -1
      {with({{"copySceneId", "7"}, {"needItemId", "5"}}), "1,7"},
      {with({{"copySceneId", ""}}), "1,"},
      {with({{"needItemId", "5"}, {"commitTaskNpcId", "3"}}), "1,1001"},
      {with({{"commitTaskNpcId", "3"}}), "0,3"},
      {unused, ""},
  };
  for (const auto& c : links) EXPECT_EQ(WayFindingLink::afterAccept(c.quest), c.link) << c.link;

  using F = WayFindingLink::FollowUp;
  // The id counts only together with type 1: quest 8 opens a window as type 1 and leads to nothing
  // as type 3.
  const struct {
    int id;
    std::string type;
    F followUp;
  } followUps[] = {{8, "1", F::OpenQiShu}, {9, "1", F::WayFinding}, {19, "1", F::None},
                   {113, "1", F::None},    {8, "3", F::None},       {20, "2", F::None}};
  for (const auto& c : followUps) {
    EXPECT_EQ(WayFindingLink::followUp(c.id, {{"type", c.type}}), c.followUp) << c.id;
  }
}

class ViewNamesTest : public core::testing::ViewFixture {
 protected:
  ViewNamesTest() {
    makeView();
    core::test::loadLangTable({{26, "提示"}, {3774, "找不到界面："}});
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>& content,
                              int type) {
      // The title comes formatted: only its text is compared.
      const bool titled = text.find("<b>提示</b>") != std::string::npos;
      // Each tip is kept as title|content|type, with absent content as an empty text. A title
      // without the expected markup is kept whole, so it shows up in a failed comparison.
      tips.push_back((titled ? "提示" : text) + "|" + content.value_or("") + "|" +
                     std::to_string(type));
    };
    view->setServices(std::move(services));
  }
  std::vector<std::string> tips;
};

TEST_F(ViewNamesTest, ANameFindsTheWindowOfItsGetterAndAnUnknownOneShowsTheFailureTip) {
  EXPECT_EQ(core::ViewNames::findOrTip(*view, "qishu"), view->qishu());
  EXPECT_EQ(core::ViewNames::find(*view, "pack"),
            std::static_pointer_cast<core::SubView>(view->pack()));
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(core::ViewNames::find(*view, "noSuchWindow"), nullptr);
  EXPECT_TRUE(tips.empty());
  // Names are case-sensitive: "qishu" found its window above, "QiShu" finds none. Unlike find,
  // findOrTip reports the miss, putting the name as given after the prefix from text 3774.
  EXPECT_EQ(core::ViewNames::findOrTip(*view, "QiShu"), nullptr);
  EXPECT_EQ(tips, (std::vector<std::string>{"提示|找不到界面：QiShu|" +
                                            std::to_string(shell::TipType::FAILURE)}));
}

}  // namespace
}  // namespace town
