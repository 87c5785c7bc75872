/*
 * Plays conversations with an NPC against a scripted server and checks the links drawn, the pages
 * they lead to, the requests sent and the moment the dialog closes. A talk starts by asking for
 * the NPC's event list, and the answer draws the dialog. Clicking a link then either turns a page
 * locally, sends a quest request or starts a service. Accepting or handing in a quest fetches the
 * list again, and that answer decides whether the dialog stays. The helpers consume the recorded
 * requests as they go, so sent() returns only what came after the last read.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "SceneFixture.h"
#include "chat/ChatExt.h"
#include "chat/ChatView.h"
#include "commerce/ShopView.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/HtmlText.h"
#include "core/utils/LangManager.h"
#include "devserver/NpcTable.h"
#include "familywar/FamilyIncenseView.h"
#include "familywar/FamilyGuardView.h"
#include "familywar/FamilyWarBettingView.h"
#include "familywar/Mod_FamilyWar.h"
#include "hud/FunctionType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Task.h"
#include "town/NPCType.h"
#include "town/NpcData.h"
#include "town/QuestType.h"
#include "town/TaskData.h"
#include "town/npc/NPCDialog.h"
#include "town/npc/NPCDialogView.h"
#include "ui/DialogBox.h"
#include "ui/Image.h"
#include "ui/Symbol.h"

namespace town {
namespace {

using support::Request;

// Quest 1 is a main quest with its three pages; quest 3 leads through page 4 to page 5;
// quest 6 ends its talk on an unlisted answer type.
constexpr const char* kConfig = R"(<Config><Quests>
  <Quest id="1" type="1" name="初入江湖" accpetTaskDialogId="1" undoneTaskDialogId="2" commitTaskDialogId="3" commitTaskNpcId="1" monsterName="-1" copySceneId="-1" needItemId="-1"/>
  <Quest id="3" type="3" name="送信" accpetTaskDialogId="4" undoneTaskDialogId="2" commitTaskDialogId="3"/>
  <Quest id="6" type="3" name="闲谈" accpetTaskDialogId="6"/>
  <Quest id="8" type="1" name="奇术初探" accpetTaskDialogId="1" undoneTaskDialogId="2" commitTaskDialogId="3"/>
</Quests><QuestDialogs>
  <QuestDialog id="1" text="愿意帮忙吗？" answer1="愿意" type1="0" result1="-1"/>
  <QuestDialog id="2" text="办得怎样了？" answer1="还没有" type1="3" result1="-1"/>
  <QuestDialog id="3" text="做得好。" answer1="多谢" type1="1" result1="-1"/>
  <QuestDialog id="4" text="听我说。" answer1="请讲" type1="2" result1="5"/>
  <QuestDialog id="5" text="信在这里。" answer1="交给&lt;我&gt;" type1="0" result1="-1"/>
  <QuestDialog id="6" text="随便聊聊。" answer1="告辞" type1="7" result1="-1"/>
</QuestDialogs><Npcs>
  <Npc id="1" townId="1" funcName="村长" dialog="年轻人，你终于来了。" Head="NpcCunZhang"/>
</Npcs></Config>)";

// The one NPC in the table above. Its name and greeting make up the description the tests expect,
// and its Head entry is the portrait sign.
constexpr int kNpc = 1;

// An event as the NPC's event list carries it.
using Event = devserver::NpcTable::Event;

// The NPC dialog over its stand-in movie, talking to the scripted server.
class NPCDialogViewTest : public testing::SceneFixture {
 protected:
  NPCDialogViewTest() {
    inPackage("assets/npc_dialog.vmv",
              readFile(std::filesystem::path(VORN_ASSET_DIR) / "assets/npc_dialog.vmv"));
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="2280"><text><![CDATA[正在加载对话]]></text></Lang>
      <Lang id="3284"><text><![CDATA[任务完成]]></text></Lang>
      <Lang id="2281"><text><![CDATA[接受任务：$<1>]]></text></Lang>
    </Langs></Language>)"));
    // The configuration has to be in place before the two init() calls, which build the quest and
    // NPC tables the dialog looks its pages and names up in.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    QuestType::init();
    NPCType::init();
    // The handlers parse the pushed frames into the data the dialog reads. They must be registered
    // before the first answer arrives.
    Mod_Npc::registerHandlers(data);
    Mod_Task::registerHandlers(data);
    bool loaded = false;
    // The shop opens the bag, whose pages are the toolbar movie's.
    view->loadResources({NPCDialog::ASSET, "ToolBar"},
                        std::make_shared<core::LoadResponder>([&] { loaded = true; }));
    // Loading finishes on the loop. The wait lets a test use the dialog's movie at once, without a
    // loading phase of its own.
    EXPECT_TRUE(waitFor([&] { return loaded; }));
  }
  // The shared Layout outlives the fixture, so a dialog still open at the end of a test is removed
  // here rather than carried into the next one.
  ~NPCDialogViewTest() override { core::Layout::getInstance().delLayoutObject<NPCDialog>(); }

  std::shared_ptr<NPCDialogView> dialog() { return view->npcDialog(); }
  // Reads the view's current layout on each call. It is null until the first event list has been
  // drawn, and a test that needs the layout has to wait for that.
  const std::shared_ptr<NPCDialog>& layout() { return dialog()->layoutObject(); }

  // Talks to the NPC: the dialog asks for its events, which the server answers with these;
  // the request is taken from the record.
  void talk(const std::vector<Event>& events, int npc = kNpc) {
    loop.advance(201);  // past the repeat guard of the requests before
    // Set before show(), because the request sent there carries this id and an answer for a
    // different NPC is ignored.
    dialog()->npcId = npc;
    dialog()->show();
    answer(events, npc);
    // Throws the event list request away, so that the next sent() holds only what the test's own
    // clicks cause.
    sentSoFar();
  }
  // The event list, waited for until the dialog has drawn it.
  void answer(const std::vector<Event>& events, int npc = kNpc) {
    pushHeard(Mod_Npc::ShowEventList, devserver::NpcTable::eventList(npc, events));
  }
  // A frame pushed by the server, waited for until its record's listeners have run.
  void pushHeard(const core::ActionRecord& record, const platform::ByteArray& body) {
    // The counter sits on the same record as the dialog's listeners and tells when the frame has
    // been handed out. Taking it off again keeps the listener counts of the tests exact.
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    data.patch(record, counted);
    push(record.protocol_res, body, [&] { return heard > 0; });
    data.cancelPatch(record, counted);
  }
  // The body of an accept answer: a single quest record with the status of a quest not yet
  // completed. The quest id in it is what the dialog compares with the quest it is waiting for.
  static platform::ByteArray accepted(int quest) {
    platform::ByteArray body = littleEndian();
    const test::Bytes record = test::questRecord(quest, 1, TaskData::STATUS_NOT_COMPLETE);
    body.writeBytes(record.data(), record.size());
    return body;
  }
  // Quest id and new status as two integers, followed by the flags of the finished quests, here
  // with none set.
  static platform::ByteArray statusChange(int quest, int status) {
    platform::ByteArray body = littleEndian();
    body.writeInt(quest);
    body.writeInt(status);
    const test::Bytes flags = test::doneFlags({});
    body.writeBytes(flags.data(), flags.size());
    return body;
  }

  // The requests sent since the last call.
  std::vector<Request> sent() { return support::splitRequests(sentSoFar()); }
  // Reading moves the position inside the body, so the request is taken by value. The caller's
  // copy can then be read again from its start, even from a const list.
  static std::vector<std::int32_t> ints(Request request, int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(request.body.readInt());
    return values;
  }

  // The plain texts of the visible link slots, in slot order.
  std::vector<std::string> links() {
    // Slots are numbered from 1. Hidden and absent ones are skipped rather than returned as empty
    // strings, so the length of the result is the number of links on show.
    std::vector<std::string> shown;
    for (int number = 1; number <= NPCDialog::LINK_SLOTS; ++number) {
      const auto slot = layout()->slot(number);
      if (slot && slot->visible()) shown.push_back(plain(slot));
    }
    return shown;
  }
  static std::string plain(const platform::SpritePtr& slot) {
    // The text field gives its text without markup. A name holding tags therefore compares equal
    // only if it was escaped before it was drawn.
    return std::dynamic_pointer_cast<platform::TextField>(slot->getChildByName("_Content"))->text();
  }
  std::string description() { return layout()->description()->text(); }
  // Each page redraws the links, so two calls with the same number usually press two different
  // links: the quest first, then the answer on its page.
  void click(int number) { tap(layout()->slot(number)); }
};

TEST_F(NPCDialogViewTest, TheLinksTakeTheRankedQuestsBeforeTheServicesInFourSlots) {
  // Services hold their slots first and quests share what is left, though quests are drawn above
  // them. In the first case two services leave 4 - 2 = 2 slots, which go to the quests of status 2
  // and 0, and the one of status 1 drops out. In the third case five services leave none, so the
  // quest is missing and the fifth service is cut.
  const struct {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> links;
  } cases[] = {
      {"dialog slots for 2 services and 3 quests",
       {{1, NpcData::EVENT_SHOP, 0, "杂货铺"},
        {3, NpcData::EVENT_QUEST, 1, "送信"},
        {0, NpcData::EVENT_STORAGE, 0, "仓库"},
        {1, NpcData::EVENT_QUEST, 0, "初入江湖"},
        {8, NpcData::EVENT_QUEST, 2, "奇术初探"}},
       {"奇术初探（已完成）", "初入江湖（可接）", "杂货铺", "仓库"}},
      {"event order: status 2, then 0, then services; 3 and 4 have no pages",
       {{6, NpcData::EVENT_QUEST, 4, "闲谈"},
        {0, NpcData::EVENT_NEWPLAYERKEY, 0, "礼品兑换"},
        {1, NpcData::EVENT_QUEST, 0, "初入江湖"},
        {3, NpcData::EVENT_QUEST, 2, "送信"},
        {8, NpcData::EVENT_QUEST, 3, "奇术初探"}},
       {"送信（已完成）", "初入江湖（可接）", "礼品兑换"}},
      {"five services fill the four slots",
       {{1, NpcData::EVENT_QUEST, 0, "初入江湖"},
        {1, NpcData::EVENT_SHOP, 0, "甲"},
        {2, NpcData::EVENT_RANDOM_SHOP, 0, "乙"},
        {0, NpcData::EVENT_STORAGE, 0, "丙"},
        {0, NpcData::EVENT_TRANSFER, 0, "丁"},
        {0, NpcData::EVENT_MINGPAI, 0, "戊"}},
       {"甲", "乙", "丙", "丁"}},
      {"no events: the greeting only", {}, {}},
  };
  // All cases run on one dialog without closing it in between, so each list must fully replace the
  // links of the one before. The last case shows this: it ends with no link at all.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    talk(c.events);
    EXPECT_TRUE(dialog()->inStage());
    EXPECT_EQ(links(), c.links);
    EXPECT_EQ(description(), "村长：\n年轻人，你终于来了。");
  }
  // The handed-in quest of the second case is listed with its label, though not linked.
  talk({{6, NpcData::EVENT_QUEST, 4, "闲谈"}});
  ASSERT_EQ(data.npc()->getNpcEventList().size(), 1u);
  EXPECT_EQ(data.npc()->getNpcEventList()[0]->EventName, NpcData::questName("闲谈", 4));
  EXPECT_NE(NpcData::questName("闲谈", 4).find("（完成已交）"), std::string::npos);
  EXPECT_TRUE(links().empty());
}

TEST_F(NPCDialogViewTest, TalkingAsksForTheEventsOfThatNpcAndShowsItsPortrait) {
  // Set up by hand instead of through talk(), which would swallow the request this test looks at.
  dialog()->npcId = kNpc;
  dialog()->npcSign = "FigureSign";
  dialog()->show();
  const std::vector<Request> asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].number, Mod_Npc::ShowEventList.protocol_req);
  EXPECT_EQ(ints(asked[0], 1), std::vector<std::int32_t>{kNpc});
  // The dialog is not on the stage yet: show() only asks, and the answer does the drawing.
  EXPECT_FALSE(dialog()->inStage());

  // An answer for another NPC draws nothing; the NPC's own does.
  push(Mod_Npc::ShowEventList.protocol_res, devserver::NpcTable::eventList(2, {}),
       [&] { return data.npc()->_npcId == 2; });
  EXPECT_FALSE(layout());
  answer({});
  EXPECT_TRUE(dialog()->inStage());
  // The sign given before show() is only provisional here, as drawing the answer replaces it with
  // the Head value of the table.
  EXPECT_EQ(dialog()->npcSign, "NpcCunZhang") << "the table's portrait sign";
  const auto portrait = layout()->portrait();
  ASSERT_TRUE(portrait);
  EXPECT_EQ(layout()->Instance()->getChildIndex(portrait), 1) << "under the pages";
  talk({});
  EXPECT_EQ(layout()->portrait(), portrait) << "the same address keeps the image";
}

TEST_F(NPCDialogViewTest, TheGuardianSendsNothingAndGreetsUnderTheEscapedNameItWasGiven) {
  // The guardian's name and sign are set by the caller, since no event list is requested that
  // could lead to them. The greeting appears without an answer, but only after the loop has run,
  // hence the wait.
  dialog()->npcId = NPCType::FAMILY_GUARD;
  dialog()->npcName = "<i>龙门</i>守护";
  dialog()->npcSign = "GuardSign";
  dialog()->show();
  ASSERT_TRUE(waitFor([&] { return dialog()->inStage(); }));
  EXPECT_TRUE(sent().empty());
  // The tags show up as characters in the plain text, so the name was escaped and not taken as
  // markup.
  EXPECT_EQ(description(), "<i>龙门</i>守护：\n为我捐献吧，孩子们！");
  EXPECT_TRUE(links().empty());
  EXPECT_EQ(dialog()->npcSign, "GuardSign");
}

TEST_F(NPCDialogViewTest, ServerEventNamesShowAsTheirText) {
  talk(
      {{1, NpcData::EVENT_QUEST, 0, "<b>恶</b>"}, {1, NpcData::EVENT_SHOP, 0, "<a href=\"x\">店"}});
  // The status label follows the name and belongs to quests only: status 0 adds （可接）, while the
  // shop's name stays bare.
  EXPECT_EQ(links(), (std::vector<std::string>{"<b>恶</b>（可接）", "<a href=\"x\">店"}));
  // The table's texts are plain text too.
  talk({{3, NpcData::EVENT_QUEST, 0, "送信"}});
  // Two clicks lead from the quest link to page 4 and on to page 5, whose answer holds angle
  // brackets once the XML entities are decoded.
  click(1);
  click(1);
  EXPECT_EQ(links(), std::vector<std::string>{"交给<我>"});
}

TEST_F(NPCDialogViewTest, QuestPagesLeadToTheirAnswers) {
  // Quest 3: page 4 leads on to page 5, whose answer accepts.
  talk({{3, NpcData::EVENT_QUEST, 0, "送信"}, {1, NpcData::EVENT_SHOP, 0, "杂货铺"}});
  // The quest is drawn above the shop, so slot 1 opens its page 4. The service link is gone while
  // a page is on show.
  click(1);
  EXPECT_EQ(description(), "村长：\n听我说。");
  EXPECT_EQ(links(), std::vector<std::string>{"请讲"});
  click(1);
  EXPECT_EQ(description(), "村长：\n信在这里。");
  EXPECT_EQ(links(), std::vector<std::string>{"交给<我>"});
  // An answer of type 2 only turns to the page named in its result, here 5, so nothing has been
  // sent after two clicks. The third click is on an answer of type 0, which sends the accept
  // request with the NPC and quest ids.
  EXPECT_TRUE(sent().empty());
  click(1);
  const std::vector<Request> accept = sent();
  ASSERT_EQ(accept.size(), 1u);
  EXPECT_EQ(accept[0].number, Mod_Task::AcceptTask.protocol_req);
  EXPECT_EQ(ints(accept[0], 2), (std::vector<std::int32_t>{kNpc, 3}));
  EXPECT_EQ(dialog()->currentQuest(), 3);

  // A page of type 3 or of an unlisted type closes the dialog.
  for (const Event& event :
       {Event{1, NpcData::EVENT_QUEST, 1, "初入江湖"}, Event{6, NpcData::EVENT_QUEST, 0, "闲谈"}}) {
    SCOPED_TRACE(event.id);
    talk({event});
    click(1);
    EXPECT_TRUE(dialog()->inStage());
    click(1);
    EXPECT_FALSE(dialog()->inStage());
    EXPECT_TRUE(sent().empty());
  }
}

TEST_F(NPCDialogViewTest, TheAcceptListenerActsOnceOnTheAnswerForItsQuest) {
  talk({{1, NpcData::EVENT_QUEST, 0, "初入江湖"}});
  click(1);
  click(1);
  // Checks the accept request and takes it from the record, so the later checks see only what the
  // answers trigger.
  ASSERT_EQ(sent().size(), 1u);
  // The answer for quest 3 is still stored as an accepted quest although the dialog does not react
  // to it. That is why the list holds two quests after the answer for quest 1.
  pushHeard(Mod_Task::AcceptTask, accepted(3));
  EXPECT_TRUE(sent().empty()) << "a 511 of another quest leaves the dialog as it is";

  pushHeard(Mod_Task::AcceptTask, accepted(1));
  const std::vector<Request> refresh = sent();
  ASSERT_EQ(refresh.size(), 1u);
  EXPECT_EQ(refresh[0].number, Mod_Npc::ShowEventList.protocol_req);
  ASSERT_EQ(TaskData::AcceptedList().size(), 2u);
  // The quest waits to be handed in: the dialog stays open from its first page again.
  answer({{1, NpcData::EVENT_QUEST, 2, "初入江湖"}});
  EXPECT_TRUE(dialog()->inStage());
  EXPECT_EQ(links(), std::vector<std::string>{"初入江湖（已完成）"});

  // The same answer once more. A listener still in place would ask for the event list again.
  pushHeard(Mod_Task::AcceptTask, accepted(1));
  EXPECT_TRUE(sent().empty()) << "the listener has gone";
  EXPECT_EQ(data.listenerCount(Mod_Task::MODULE, Mod_Task::AcceptTask.action), 0u);
}

TEST_F(NPCDialogViewTest, AnAcceptedQuestIsALineOfTheChatPanel) {
  inPackage("assets/chat.vmv", readFile(std::filesystem::path(VORN_ASSET_DIR) / "assets/chat.vmv"));
  ASSERT_TRUE(loadResources({"Chat"}));
  // The chat panel must be loaded and shown before the quest is accepted, because the test reads
  // the line from the panel's own list.
  view->chat()->show();
  talk({{1, NpcData::EVENT_QUEST, 0, "初入江湖"}});
  click(1);
  click(1);
  sent();
  pushHeard(Mod_Task::AcceptTask, accepted(1));
  // The quest's name takes the place of $<1> in text 2281, and the panel wraps the result in its
  // colour and a line break.
  EXPECT_EQ(view->chat()->layoutObject()->allList().back(),
            "<font color='#fff200'>接受任务：初入江湖</font><br/>");
}

TEST_F(NPCDialogViewTest, AcceptingMainQuestEightOpensTheResearchFunction) {
  // The order matters. Quest 1 shows that accepting a main quest is not enough, and quest 8 then
  // opens the function. Run the other way round, the function would already be open when the
  // second round checks that it is closed.
  for (const int quest : {1, 8}) {
    SCOPED_TRACE(quest);
    talk({{quest, NpcData::EVENT_QUEST, 0, "主线"}});
    click(1);
    click(1);
    sent();
    EXPECT_FALSE(hud::FunctionType::isOpened(hud::FunctionType::QiShu));
    pushHeard(Mod_Task::AcceptTask, accepted(quest));
    EXPECT_EQ(hud::FunctionType::isOpened(hud::FunctionType::QiShu), quest == 8);
  }
}

TEST_F(NPCDialogViewTest, ARefreshWithNothingLeftToDoClosesTheDialogEvenWithServices) {
  talk({{1, NpcData::EVENT_QUEST, 0, "初入江湖"}, {1, NpcData::EVENT_SHOP, 0, "杂货铺"}});
  click(1);
  click(1);
  sent();
  pushHeard(Mod_Task::AcceptTask, accepted(1));
  sent();
  // The refreshed list holds the quest in status 1, so there is nothing to accept or hand in, and
  // the shop alone does not keep the dialog open. With status 2 or with another quest to accept it
  // would stay.
  answer({{1, NpcData::EVENT_QUEST, 1, "初入江湖"}, {1, NpcData::EVENT_SHOP, 0, "杂货铺"}});
  EXPECT_FALSE(dialog()->inStage());
}

TEST_F(NPCDialogViewTest, HandingInShowsQuestCompletedOnlyWhenTheServerReportsThatQuestDone) {
  talk({{8, NpcData::EVENT_QUEST, 2, "奇术初探"}, {1, NpcData::EVENT_QUEST, 0, "初入江湖"}});
  // Status 2 ranks above status 0, so slot 1 is quest 8 and opens its commit page 3. The answer
  // there has type 1, which hands the quest in.
  click(1);
  EXPECT_EQ(description(), "村长：\n做得好。");
  click(1);
  const std::vector<Request> requests = sent();
  ASSERT_EQ(requests.size(), 2u) << "the hand-in and, at once, the event list";
  EXPECT_EQ(requests[0].number, Mod_Task::SubmitTask.protocol_req);
  EXPECT_EQ(ints(requests[0], 3), (std::vector<std::int32_t>{kNpc, 8, -1}));
  EXPECT_EQ(requests[1].number, Mod_Npc::ShowEventList.protocol_req);
  EXPECT_EQ(dialog()->currentQuest(), 8);
  // This answer belongs to the refresh sent with the hand-in. It says nothing about the result, so
  // no tip may appear yet.
  answer({{1, NpcData::EVENT_QUEST, 0, "初入江湖"}});
  EXPECT_TRUE(dialog()->inStage()) << "a quest to accept is left";
  EXPECT_TRUE(tips.empty());

  // Neither frame may raise the tip: the first has the right status for the wrong quest, the
  // second the right quest with the wrong status. Only quest 8 together with STATUS_DONE counts.
  pushHeard(Mod_Task::UpdateTaskStatus, statusChange(1, TaskData::STATUS_DONE));
  pushHeard(Mod_Task::UpdateTaskStatus, statusChange(8, TaskData::STATUS_NOT_SUBMIT));
  EXPECT_TRUE(tips.empty());
  pushHeard(Mod_Task::UpdateTaskStatus, statusChange(8, TaskData::STATUS_DONE));
  const std::string completed =
      core::HtmlText::format("任务完成", 14, core::HtmlText::Blue2, "", true);
  EXPECT_EQ(tips, std::vector<std::string>{completed});
  // A repeated report adds no second tip, as the hand-in has already been answered.
  pushHeard(Mod_Task::UpdateTaskStatus, statusChange(8, TaskData::STATUS_DONE));
  EXPECT_EQ(tips.size(), 1u);
}

TEST_F(NPCDialogViewTest, EveryServiceActsByItsKindAndClosesTheDialog) {
  // Shop, sign-up and guess send request 133 with their own id and kind. Transfer sends nothing
  // and raises no tip, and EVENT_MINGPAI only raises one.
  const struct {
    Event event;
    std::vector<std::vector<std::int32_t>> requests;  // 133 bodies: NPC, id, kind
    std::vector<std::string> tips;
  } cases[] = {
      {{5, NpcData::EVENT_SHOP, 0, "杂货铺"}, {{kNpc, 5, NpcData::EVENT_SHOP}}, {}},
      {{4, NpcData::EVENT_TRANSFER, 0, "传送"}, {}, {}},
      {{0, NpcData::EVENT_MINGPAI, 0, "沃代"},
       {},
       {core::HtmlText::format(NPCDialogView::FATE_CARD_TIP, 14, core::HtmlText::Blue2, "", true)}},
      {{7, NpcData::EVENT_FAMILY_SIGN, 0, "报名"}, {{kNpc, 7, NpcData::EVENT_FAMILY_SIGN}}, {}},
      {{9, NpcData::EVENT_FAMILY_WAR_GUESS, 0, "竞猜"},
       {{kNpc, 9, NpcData::EVENT_FAMILY_WAR_GUESS}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event.name);
    talk({c.event});
    // Drops tips from the talk and from earlier cases, so the comparison sees just those of the
    // click.
    tips.clear();
    click(1);
    EXPECT_FALSE(dialog()->inStage());
    EXPECT_EQ(tips, c.tips);
    std::vector<std::vector<std::int32_t>> bodies;
    for (const Request& request : sent()) {
      EXPECT_EQ(request.number, Mod_Npc::OpenShop.protocol_req);
      Request copy = request;
      // The body is two integers and then a single byte for the kind. The braces keep the three
      // reads in order from left to right, which the arguments of a function call would not
      // guarantee.
      std::vector<std::int32_t> body{copy.body.readInt(), copy.body.readInt(),
                                     copy.body.readByte()};
      bodies.push_back(body);
    }
    EXPECT_EQ(bodies, c.requests);
  }
  const auto shop = view->shop();
  // Still the values of the first case: the later requests with ids 7 and 9 did not touch the shop
  // window.
  EXPECT_EQ(shop->shopNpcId, kNpc);
  EXPECT_EQ(shop->shopId, 5);
}

TEST_F(NPCDialogViewTest, TheIncenseServiceOpensTheIncenseWindow) {
  // The movie has to be in the package before the click, since the service loads it when it opens
  // its window. For the same reason the window is waited for and not expected at once.
  packMovie("family_incense");
  talk({{0, NpcData::EVENT_FAMILY_INCENSE, 0, "上香"}});
  click(1);
  EXPECT_FALSE(dialog()->inStage());
  EXPECT_TRUE(waitFor([&] { return view->familyIncense()->inStage(); }));
  EXPECT_TRUE(sent().empty());
  view->familyIncense()->close();
}

TEST_F(NPCDialogViewTest, TheGuardianServiceOpensTheGuardianWindowWithoutARequest) {
  inPackage("assets/family_guard.vmv",
            readFile(std::filesystem::path(VORN_ASSET_DIR) / "assets/family_guard.vmv"));
  talk({{3, NpcData::EVENT_FAMILY_GUARD_LEVEL_UP, 0, "守护神兽"}});
  click(1);
  EXPECT_FALSE(dialog()->inStage());
  const auto guard = view->familyGuard();
  // The dialog closes with the click, while the guardian window appears only after its movie has
  // loaded.
  EXPECT_TRUE(waitFor([&] { return guard->inStage(); }));
  EXPECT_TRUE(sent().empty());
  guard->close();
}

TEST_F(NPCDialogViewTest, TheWarGuessServiceHooksOnlyTheBracketOntoTheBracketPush) {
  const auto& push = familywar::Mod_FamilyWar::FAMILY_WAR_BETTING_INFO;
  // A listener put on the push beforehand. A count of 1 after the click shows that it does not
  // remain beside the bracket's own, and 0 after closing shows that the window takes its own away.
  data.patch(push, core::DataListener([] {}));
  talk({{9, NpcData::EVENT_FAMILY_WAR_GUESS, 0, "竞猜"}});
  click(1);
  EXPECT_EQ(sent().size(), 1u);
  EXPECT_EQ(data.listenerCount(push.module, push.action), 1u);
  view->familyWarBetting()->close();
  EXPECT_EQ(data.listenerCount(push.module, push.action), 0u);
}

TEST_F(NPCDialogViewTest, OpeningAndClosingLeaveNothingBehind) {
  // One full round before the baseline, so that objects created once by the first talk are not
  // taken for leftovers.
  talk({{1, NpcData::EVENT_QUEST, 0, "初入江湖"}});
  dialog()->close();
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  const auto before = support::leftovers(*stage);
  talk({{1, NpcData::EVENT_QUEST, 0, "初入江湖"}});
  EXPECT_TRUE(dialog()->inStage());
  // The second round closes through the frame's own symbol instead of close(), so both ways out
  // must come back to the same baseline.
  tap(std::static_pointer_cast<platform::DisplayObject>(
      std::dynamic_pointer_cast<ui::DialogBox>(layout()->getChild("_Win"))->closeSymbol()));
  EXPECT_FALSE(dialog()->inStage());
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  EXPECT_EQ(support::leftovers(*stage), before);
}

}  // namespace
}  // namespace town
