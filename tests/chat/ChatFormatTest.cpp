/*
 * Checks the HTML that ChatFormat makes of chat lines: channel label, sex mark, sender link and
 * text for a channel line, title and message for a private one. Tags in square brackets turn into
 * links when their fields are well formed and otherwise stay as typed. What a line may contain
 * depends on its sender: a player's markup is escaped and their player tags stay text, while
 * announcements and lines without a sender keep both. The formatters also write into the record
 * they are given, which several tests check.
 */
#include <string>

#include <gtest/gtest.h>

#include "chat/ChatFormat.h"
#include "chat/Mod_Chat.h"
#include "core/utils/LangManager.h"
#include "core/utils/TimeFormat.h"
#include "platform/formats/Xml.h"

namespace chat {
namespace {

constexpr const char* kId = "00000000000000b2";
// The GUID of all f's stands for no sender; such a line gets neither a sex mark nor a sender link.
constexpr const char* kNone = "ffffffffffffffff";

class ChatFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Texts 23 and 25 supply the labels of the world and family channels, so the expected HTML
    // below depends on them.
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="23"><text><![CDATA[世界]]></text></Lang>
      <Lang id="25"><text><![CDATA[家族]]></text></Lang>
    </Langs></Language>)"));
  }

  static ChatRecord line(int type, const std::string& sender, const std::string& sex,
                         const std::string& text) {
    ChatRecord record;
    record.msgType = type;
    record.playId = sender;
    // Both names start filled, so a test can see when format() clears them.
    record.playName = record.showName = "Ann";
    record.sex = sex;
    record.msgTxt = text;
    return record;
  }
};

std::string senderLink(const std::string& name) {
  return "<font color='#ffcc99'><a href = 'event:Player_" + std::string(kId) + "_" + name +
         "'><u>" + name + "</u></a></font>：";
}

// The sex mark is *59 for Nan and *58 for Nv, and an empty sex gives none. It stands between the
// channel label and the sender link.
TEST_F(ChatFormatTest, ALineShowsItsChannelLabelSexMarkAndSender) {
  struct Case {
    ChatRecord record;
    std::string html;
  };
  const std::string world = "<a href = 'event:1'><font color='#ffffff'>[世界]</font></a>";
  const Case cases[] = {
      {line(Mod_Chat::WORLD, kId, "Nan", "hi"), world + "*59" + senderLink("Ann") + "hi"},
      {line(Mod_Chat::FACTION, kId, "Nv", "hi"),
       "<a href = 'event:2'><font color='#80c269'>[家族]</font></a>*58" + senderLink("Ann") + "hi"},
      // Other channels show an empty label and no name.
      {line(0, kId, "Nan", "hi"),
       "<a href = 'event:0'><font color='#ffffff'></font></a>*59" + senderLink("") + "hi"},
      // A sender's markup shows as typed; an announcement's and a senderless line's is kept.
      {line(Mod_Chat::WORLD, kId, "", "<b>x</b> & y"),
       world + senderLink("Ann") + "&lt;b&gt;x&lt;/b&gt; &amp; y"},
      {line(99, kId, "Nan", "<b>x</b>"), "<font color='#FFFF00'>[通告]</font><b>x</b>"},
      {line(Mod_Chat::WORLD, kNone, "Nan", "<b>x</b>"), world + "<b>x</b>"},
  };
  // Takes a copy because format() changes the record it is given.
  for (Case c : cases) {
    EXPECT_EQ(ChatFormat::format(c.record).msgTxt, c.html);
  }
  // Channel 7 has no label, so format() empties the names in the record itself, and not just in
  // the HTML.
  ChatRecord other = line(7, kId, "Nan", "hi");
  ChatFormat::format(other);
  EXPECT_EQ(other.chatType, "");
  EXPECT_EQ(other.playName, "");
  EXPECT_EQ(other.showName, "");
  ChatRecord family = line(Mod_Chat::FACTION, kId, "Nv", "hi");
  ChatFormat::format(family);
  EXPECT_EQ(family.chatType, "[家族]");
  EXPECT_EQ(family.typeColor, "#80c269");
  EXPECT_EQ(family.showName, "Ann");
}

// The same player tag goes through three lines. From a player it stays text, so nobody can type a
// link to someone else; in an announcement (99) or a line without a sender it becomes a link.
TEST_F(ChatFormatTest, OnlyLinesWithoutASenderNameAPlayer) {
  const std::string tag = "[PLAYER_" + std::string(kId) + "_Bob]";
  const std::string link = "<font color='#FFFF00'><a href = 'event:Player_" + std::string(kId) +
                           "_Bob'><u>Bob</u></a></font>";
  ChatRecord fromPlayer = line(Mod_Chat::WORLD, kId, "", tag);
  EXPECT_EQ(
      ChatFormat::format(fromPlayer).msgTxt,
      "<a href = 'event:1'><font color='#ffffff'>[世界]</font></a>" + senderLink("Ann") + tag);
  ChatRecord notice = line(99, kId, "", tag);
  EXPECT_EQ(ChatFormat::format(notice).msgTxt, "<font color='#FFFF00'>[通告]</font>" + link);
  ChatRecord system = line(Mod_Chat::WORLD, kNone, "", tag);
  EXPECT_EQ(ChatFormat::format(system).msgTxt,
            "<a href = 'event:1'><font color='#ffffff'>[世界]</font></a>" + link);
}

TEST_F(ChatFormatTest, TagsBecomeLinksWhenWellFormedAndStayTextOtherwise) {
  const std::string g = "00000000000000aa";
  const std::string o = "00000000000000a1";
  // The link carries the item's GUID and then the owner's; name and colour serve for display and
  // are not part of the event.
  const auto item = [&](const std::string& name, const std::string& colour) {
    return "<font color='#" + colour + "'><a href = 'event:Item_" + g + "_" + o + "'><u>" + name +
           "</u></a></font>";
  };
  const std::string report =
      " <a href = 'event:PlayReport_1_a_b_c_k'><u><font color='#00b7ee'>【L】</font></u></a>";
  struct Case {
    std::string text;
    std::string html;
    // Player tags become links only when this is set, so the malformed player tags below set it
    // too: they must fail on their form and not on the switch.
    bool players = false;
  };
  // The report number is read as a number: 007 comes out as 7, while x and 99999999999, which is
  // too large for 32 bits, leave the tag as text. A colour may be shorter than six digits, such as
  // ff, but seven digits or a quote in it spoil the tag, so a field cannot add attributes to the
  // HTML.
  const Case cases[] = {
      {"a [abc] b", "a [abc] b"},
      {"[", "["},
      {"x ] [PLAYER_" + g + "_Bob] y",
       "x ] <font color='#FFFF00'><a href = 'event:Player_" + g + "_Bob'><u>Bob</u></a></font> y",
       true},
      {"[ITEM_" + g + "_Sword_ff0000_" + o + "] and [ITEM_" + g + "_Axe_ff_" + o + "]",
       item("Sword", "ff0000") + " and " + item("Axe", "ff")},
      {"[PET_" + g + "_Cat_abc_" + o + "]",
       "<font color='#abc'><a href = 'event:Pet_" + g + "_" + o + "'><u>Cat</u></a></font>"},
      {"word [MSG1_1_a_b_c_L_k] tail", report},
      {"[MSG1_007_a_b_c_L_k]",
       " <a href = 'event:PlayReport_7_a_b_c_k'><u><font "
       "color='#00b7ee'>【L】</font></u></a>"},
      // Short of fields, or a field of the wrong form: the tag stays as typed.
      {"[ITEM_" + g + "]", "[ITEM_" + g + "]"},
      {"[ITEM_" + g + "__ff_" + o + "]", "[ITEM_" + g + "__ff_" + o + "]"},
      {"[ITEM_" + g + "_S_fffffff_" + o + "]", "[ITEM_" + g + "_S_fffffff_" + o + "]"},
      {"[ITEM_" + g + "_S_ff' onclick='x_" + o + "]",
       "[ITEM_" + g + "_S_ff' onclick='x_" + o + "]"},
      {"[ITEM_x_S_ff_" + o + "]", "[ITEM_x_S_ff_" + o + "]"},
      {"[PLAYER_" + g + "]", "[PLAYER_" + g + "]", true},
      {"[PLAYER_" + g + "_]", "[PLAYER_" + g + "_]", true},
      {"[MSG1_x_a_b_c_L_k]", "[MSG1_x_a_b_c_L_k]"},
      {"[MSG1_1_a_b_c_L]", "[MSG1_1_a_b_c_L]"},
      {"[MSG1_99999999999_a_b_c_L_k]", "[MSG1_99999999999_a_b_c_L_k]"},
      // Quotes inside an attribute value cannot end it.
      {"[PLAYER_" + g + "_a'b\"c]",
       "<font color='#FFFF00'><a href = 'event:Player_" + g +
           "_a&apos;b&quot;c'><u>a'b\"c</u></a></font>",
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChatFormat::formatMsg(c.text, c.players), c.html) << c.text;
  }
}

// A line of age 0 counts as just said. The title leaves out the leading zeros of a colour, while
// the message text is always checked in its own white.
TEST_F(ChatFormatTest, APrivateLineShowsItsDateOnlyAfterHalfAnHour) {
  PrivateLine own;
  own.showName = "Ann<";
  own.color = 0xF39800;
  // The apostrophe and the line break are dropped, while the angle bracket and the double quotes
  // are escaped.
  own.message = "a<b'\r\n\"c\"";
  const FriendChatText text = ChatFormat::friendChat(own);
  EXPECT_EQ(text.title,
            "<font color='#f39800' size='22'>Ann&lt; </font><font color='#f39800' "
            "size='22'>刚刚说</font>");
  EXPECT_EQ(text.msg, "<font color='#ffffff' size='20'>a&lt;b&quot;c&quot;</font>");
  // friendChat stores the escaped text back in the line, unlike ChatDataChange::changeData, which
  // leaves its line as it was.
  EXPECT_EQ(own.message, "a&lt;b&quot;c&quot;");

  // The two ages lie on either side of the limit: at exactly 1800 seconds the line still counts as
  // just said, at 1801 it shows its date.
  for (const std::uint32_t age : {1800u, 1801u}) {
    PrivateLine old;
    old.color = 0x0099FF;
    old.diffTime = age;
    old.timeStamp = 1341446400;
    const std::string title = ChatFormat::friendChat(old).title;
    // Uses the same formatter as the title, so the test does not fix a date format or time zone of
    // its own.
    const std::string date = core::TimeFormat::mainTimerDate(old.timeStamp);
    EXPECT_EQ(title.find("刚刚说") == std::string::npos, age > 1800) << title;
    EXPECT_EQ(title.find(date) != std::string::npos, age > 1800) << title;
    // The text before the colour, <font color=, is 12 characters long, so the quoted value must
    // begin at position 12.
    EXPECT_EQ(title.find("'#99ff'"), 12u);
  }
}

// The mute list is static and outlives the test, so the first check needs a process in which kId
// has not been muted. Adding the same id twice does no harm.
TEST_F(ChatFormatTest, AMutedPlayerStaysMutedOnceForTheRun) {
  EXPECT_FALSE(ChatFormat::isShield(kId));
  ChatFormat::addShieldPlayerId(kId);
  ChatFormat::addShieldPlayerId(kId);
  EXPECT_TRUE(ChatFormat::isShield(kId));
  EXPECT_FALSE(ChatFormat::isShield("00000000000000b3"));
}

}  // namespace
}  // namespace chat
