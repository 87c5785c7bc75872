#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "core/Structure.h"
#include "core/mvc/window/IView.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/LangManager.h"
#include "hud/EventQueueData.h"
#include "hud/GuideData.h"
#include "hud/GuidesType.h"
#include "hud/Mod_GuideTip.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/guide/Guide.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/PackageView.h"
#include "launcher/Config.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "shell/tip/TipType.h"
#include "town/map/TownMapView.h"

namespace hud {
namespace {

using Tip = GuideData::Tip;
constexpr int OPEN = GuideData::OPEN;
constexpr int CLOSE = GuideData::CLOSE;

// 11 the bag's sort button, 12 the bag button of the function bar, 13 a window no getter
// names, 14 the head of NPC 7, 15 a point of the tip layer, 16 the bag slot of a luck stone.
constexpr const char* kGuides = R"(<Guides>
  <Guide id="11" type="0" ui="pack" control="_Btn2" controlParent="-1" x="-1" y="-1"
    dir="bottom" text="整理" tiptype="0" tipid="-1"/>
  <Guide id="12" type="0" ui="toolbar" control="_Pack" controlParent="-1" x="-1" y="4"
    dir="top" text="背包" tiptype="0" tipid="-1"/>
  <Guide id="13" type="0" ui="farmWin" control="_field1" controlParent="-1" dir="left"
    text="种地" tiptype="0" tipid="-1"/>
  <Guide id="14" type="0" ui="-1" dir="left" text="村长" tiptype="1" tipid="7"/>
  <Guide id="15" type="0" ui="-1" x="100" y="50" dir="bottom" text="这里" tiptype="3"
    tipid="-1"/>
  <Guide id="16" type="0" ui="-1" dir="left" text="使用" tiptype="4" tipid="12040001"/>
</Guides>)";

constexpr const char* kLang = R"(<Language><Langs>
  <Lang id="26"><text><![CDATA[提示]]></text></Lang>
  <Lang id="3774"><text><![CDATA[找不到界面：]]></text></Lang>
</Langs></Language>)";

// The town fixture with the guide rows, the bubbles' movie in the package, the HUD built and
// module 17 bound; the manager loads the movie itself.
class GuideViewTest : public town::testing::TownFixture {
 protected:
  GuideViewTest() {
    packMovie("guide");
    launcher::Config::GAME_CONFIG().root().append_copy(platform::Xml::parse(kGuides).root());
    GuidesType::init();
    core::LangManager::init(platform::Xml::parse(kLang));
    Mod_GuideTip::registerHandlers(data);
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>& content,
                              int type) {
      const bool titled = text.find("提示") != std::string::npos;
      tips.push_back((titled ? "提示" : text) + "|" + content.value_or("") + "|" +
                     std::to_string(type));
    };
    view->setServices(std::move(services));
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }
  ~GuideViewTest() override { GuideData::idList().clear(); }

  GuideView& guide() { return *view->guide(); }
  // Queues the entries, in arrival order, and lets the manager work through them.
  void trigger(const std::vector<Tip>& entries) {
    for (const Tip& entry : entries) GuideData::idList().push_back(entry);
    guide().triggerTip();
    ASSERT_TRUE(waitFor([] { return GuideData::idList().empty(); }));
  }
  // The display object of the placed arrow of that kind and id, or null.
  platform::DisplayObjectPtr placed(int kind, int id) {
    const auto arrow = guide().arrow(kind, id);
    return arrow && arrow->content()->parent() ? arrow->content() : nullptr;
  }
  static Bytes done(int id) {
    platform::ByteArray body = littleEndian();
    body.writeInt(id);
    return request(Mod_GuideTip::Guide_Tip_Open.protocol_req, body);
  }
  std::shared_ptr<platform::SimpleButton> bagButton() {
    const auto toolbar = view->toolbar();
    toolbar->init();
    // The corner messages the toolbar shows ask for the mail list once their stack is built.
    EXPECT_TRUE(waitFor([&] { return view->delayMessage()->layoutObject() != nullptr; }));
    sentSoFar();
    return std::dynamic_pointer_cast<platform::SimpleButton>(toolbar->getControlByName("_Pack"));
  }
  static int arrowsIn(const platform::DisplayObjectContainerPtr& container) {
    int count = 0;
    for (const auto& child : container->children()) count += child->name() == Guide::NAME;
    return count;
  }
};

TEST_F(GuideViewTest, PendingTipsAreHandledLatestFirst) {
  // The close came last, so it is handled first and finds nothing; the open stays.
  trigger({{15, OPEN}, {15, CLOSE}});
  const auto shown = placed(GuidesType::Rect, 15);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->parent(), view->structure()->tipLayer());
  EXPECT_EQ(shown->x(), 100);
  EXPECT_NEAR(shown->y(), 46.5, 3.5) << "bobs up to 7 px up from 50";
  // Now the open is handled first, replacing the arrow silently, and the close takes it away
  // with its report.
  trigger({{15, CLOSE}, {15, OPEN}});
  EXPECT_FALSE(guide().arrow(GuidesType::Rect, 15));
  EXPECT_EQ(arrowsIn(view->structure()->tipLayer()), 0);
  EXPECT_EQ(sentSoFar(), done(15));
}

TEST_F(GuideViewTest, ADuplicateOpenIsKeptOnce) {
  trigger({{15, OPEN}});
  trigger({{15, OPEN}});
  EXPECT_EQ(arrowsIn(view->structure()->tipLayer()), 1);
  // The town is not there: the NPC tip is parked, once.
  trigger({{14, OPEN}});
  trigger({{14, OPEN}});
  EXPECT_EQ(guide().parked(GuidesType::NPC), std::vector<int>{14});
  EXPECT_TRUE(guide().arrow(GuidesType::NPC, 14));
  EXPECT_FALSE(placed(GuidesType::NPC, 14));
  EXPECT_TRUE(sentSoFar().empty()) << "replacing an arrow reports nothing";
}

TEST_F(GuideViewTest, AReportLeavesOnlyWhenAPlacedArrowOfAnIdAboveZeroGoes) {
  // The free-queue tip on its queue label: a tap removes it without a report.
  const auto label = std::make_shared<platform::Sprite>();
  label->setName("link_3");
  label->graphics().beginFill(0x000000);
  label->graphics().drawRect(0, 0, 150, 28);
  bagButton();
  view->toolbar()->functionLinkLayer()->addChild(label);
  EventQueueData::current_guid_name() = "link_3";
  FunctionLinkLabel::GuideTip(true);
  trigger({{0, OPEN}});
  const auto queueTip = placed(GuidesType::UI, 0);
  ASSERT_TRUE(queueTip);
  EXPECT_EQ(queueTip->parent(), label);
  EXPECT_NEAR(queueTip->x(), 153.5, 3.5) << "at the label's right edge";
  tap(label);
  EXPECT_FALSE(guide().arrow(GuidesType::UI, 0));
  EXPECT_FALSE(FunctionLinkLabel::guideTip());
  // A parked arrow goes silently.
  trigger({{14, OPEN}});
  EXPECT_TRUE(guide().delTip(14));
  EXPECT_FALSE(guide().delTip(14));
  EXPECT_TRUE(guide().parked(GuidesType::NPC).empty());
  // A placed one reports once.
  trigger({{15, OPEN}});
  EXPECT_TRUE(guide().delTip(15));
  EXPECT_EQ(sentSoFar(), done(15));
}

TEST_F(GuideViewTest, AButtonKeepsItsArrowInTheStatePictureItShowsAndATapReportsIt) {
  // Before the HUD has a layout the tip waits for it.
  trigger({{12, OPEN}});
  EXPECT_EQ(guide().parked(GuidesType::UI), std::vector<int>{12});
  const auto button = bagButton();
  ASSERT_TRUE(button);
  const double width = button->width();
  const double height = button->height();
  guide().showDelayTip(*view->pack());
  EXPECT_FALSE(placed(GuidesType::UI, 12)) << "another window's turn";
  guide().showDelayTip(*view->toolbar());
  EXPECT_TRUE(guide().parked(GuidesType::UI).empty());
  const auto shown = placed(GuidesType::UI, 12);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->parent(), button->upState());
  EXPECT_EQ(guide().arrow(GuidesType::UI, 12)->specialObj(), button);
  // "top": half the width less 23, the height less 25 and the row's y.
  EXPECT_EQ(shown->x(), width / 2 - 23);
  EXPECT_NEAR(shown->y(), height - 25 + 4 + 3.5, 3.5);

  button->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OVER, true));
  EXPECT_EQ(shown->parent(), button->overState());
  button->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OUT, true));
  EXPECT_EQ(shown->parent(), button->upState());
  tap(button);
  EXPECT_FALSE(shown->parent());
  EXPECT_FALSE(guide().arrow(GuidesType::UI, 12));
  EXPECT_EQ(sentSoFar(), done(12));
  button->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OVER, true));
  EXPECT_EQ(
      arrowsIn(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button->overState())), 0)
      << "the handlers went with the arrow";
}

TEST_F(GuideViewTest, BagTipsWaitForTheBagWindowAndItsItem) {
  // The window layer gives every window it opens its parked tips, as the game wires it.
  core::PopUp::Services services;
  services.showDelayTip = [this](core::IView& window) {
    if (const auto* opened = dynamic_cast<core::SubView*>(&window)) guide().showDelayTip(*opened);
  };
  popup().setServices(std::move(services));
  items::ItemData::updataVectorSize(items::ItemData::EM_ITEM_CONTAINER_BAG, 20);
  trigger({{11, OPEN}, {16, OPEN}});
  EXPECT_EQ(guide().parked(GuidesType::UI), std::vector<int>{11});
  EXPECT_EQ(guide().parked(GuidesType::Item), std::vector<int>{16});
  const auto bag = view->pack();
  bag->show();
  ASSERT_TRUE(waitFor([&] { return bag->inStage(); }));
  const auto sort = bag->getControlByName("_Btn2");
  ASSERT_TRUE(placed(GuidesType::UI, 11)) << "the bag's opening placed its window tip";
  EXPECT_EQ(placed(GuidesType::UI, 11)->parent(), sort);
  EXPECT_EQ(guide().parked(GuidesType::Item), std::vector<int>{16}) << "no luck stone yet";

  const auto stone = items::ItemBase::CreateItem(12040001);
  ASSERT_TRUE(items::ItemData::addItem(items::ItemData::EM_ITEM_CONTAINER_BAG, stone, 3, false));
  guide().showDelayTipWithItem();
  const auto slot = bag->getControlByName("g4");
  ASSERT_TRUE(placed(GuidesType::Item, 16));
  EXPECT_EQ(placed(GuidesType::Item, 16)->parent(), slot);
  EXPECT_TRUE(guide().parked(GuidesType::Item).empty());
  guide().closeItemTip(12040002);
  EXPECT_TRUE(placed(GuidesType::Item, 16));
  guide().closeItemTip(12040001);
  EXPECT_FALSE(guide().arrow(GuidesType::Item, 16));
  EXPECT_EQ(sentSoFar(), done(16));
}

TEST_F(GuideViewTest, AnUnknownWindowNameShowsTheFailureTipAndGivesUp) {
  trigger({{13, OPEN}});
  EXPECT_EQ(tips, (std::vector<std::string>{"提示|找不到界面：farmWin|" +
                                            std::to_string(shell::TipType::FAILURE)}));
  EXPECT_TRUE(guide().parked(GuidesType::UI).empty());
  EXPECT_FALSE(guide().arrow(GuidesType::UI, 13));
  EXPECT_TRUE(sentSoFar().empty());
}

TEST_F(GuideViewTest, ATipWhoseTargetNeverAppearsGivesUpAfterItsRetries) {
  trigger({{14, OPEN}});
  for (int retry = 1; retry < GuideView::MAX_TRIES - 1; ++retry) {
    guide().showDelayTipWithOutView();
  }
  EXPECT_EQ(guide().parked(GuidesType::NPC), std::vector<int>{14});
  guide().showDelayTipWithOutView();
  EXPECT_TRUE(guide().parked(GuidesType::NPC).empty());
  EXPECT_FALSE(guide().arrow(GuidesType::NPC, 14));
  EXPECT_TRUE(sentSoFar().empty()) << "a tip given up is not done";
}

TEST_F(GuideViewTest, ArrowsShowInTownOnlyAndAnNpcTipWaitsForItsHead) {
  trigger({{15, OPEN}, {14, OPEN}});
  EXPECT_FALSE(placed(GuidesType::Rect, 15)->visible()) << "no town on the stage";
  EXPECT_EQ(guide().parked(GuidesType::NPC), std::vector<int>{14});
  enter(1);
  const auto head = placed(GuidesType::NPC, 14);
  ASSERT_TRUE(head) << "the town entry retried the scene tips";
  EXPECT_EQ(head->parent(), town->guideLayer());
  const auto mark = town->getNPCHeadIcon(7);
  const auto origin = town->guideLayer()->globalToLocal(mark->localToGlobal({0, 0}));
  EXPECT_NEAR(head->x(), origin.x + 22 + 3.5, 3.5) << "\"left\" stands 22 px right";
  EXPECT_EQ(head->y(), origin.y);
  EXPECT_TRUE(head->visible());
  EXPECT_TRUE(placed(GuidesType::Rect, 15)->visible());

  // A mission scene hides every arrow, the town shows them again.
  view->screen()->content()->removeChild(town->content());
  view->mapSwitched(core::View::MISSION);
  EXPECT_FALSE(head->visible());
  EXPECT_FALSE(placed(GuidesType::Rect, 15)->visible());
  view->screen()->content()->addChild(town->content());
  view->mapSwitched(core::View::TOWN);
  EXPECT_TRUE(head->visible());

  // The NPC's dialog takes its arrows away, reported.
  guide().closeNpcTip(8);
  EXPECT_TRUE(placed(GuidesType::NPC, 14));
  guide().closeNpcTip(7);
  EXPECT_FALSE(guide().arrow(GuidesType::NPC, 14));
  EXPECT_EQ(sentSoFar(), done(14));
}

TEST_F(GuideViewTest, AServerTipInTownShowsAtOnce) {
  enter(1);
  platform::ByteArray body = littleEndian();
  body.writeInt(15);
  body.writeByte(OPEN);
  push(Mod_GuideTip::Guide_Tip_Open.protocol_res, body,
       [&] { return placed(GuidesType::Rect, 15) != nullptr; });
  EXPECT_TRUE(placed(GuidesType::Rect, 15)->visible());
}

}  // namespace
}  // namespace hud
