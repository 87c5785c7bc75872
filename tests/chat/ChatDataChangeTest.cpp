/*
 * Checks how ChatDataChange turns chat tags into HTML links and a private line into the two small
 * XML documents of a notice, one for the title and one for the message. The documents are parsed
 * back with pugixml and compared as text and sprites, so the checks do not depend on how the XML
 * itself is laid out.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "chat/ChatDataChange.h"

namespace chat {
namespace {

struct Document {
  std::string text;
  std::vector<std::pair<std::string, int>> sprites;
};

// Returns the text with its XML escapes undone, which is why it can be compared directly with the
// HTML in NoticeChatText.
Document read(const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
  const pugi::xml_node rtf = doc.child("rtf");
  Document out{rtf.child("text").text().get(), {}};
  for (const pugi::xml_node sprite : rtf.child("sprites").children("sprite")) {
    out.sprites.emplace_back(sprite.attribute("src").value(), sprite.attribute("index").as_int());
  }
  return out;
}

// An item tag holds GUID, name, colour and owner: the link carries the two GUIDs, the name becomes
// the shown text and the colour "ff" is used as it stands. A quote is escaped inside the attribute
// but not in the shown name.
TEST(ChatDataChangeTest, TagsBecomeLinksInDoubleQuotesPlayersIncluded) {
  const std::string g = "00000000000000aa";
  EXPECT_EQ(ChatDataChange::formatMsg("[PLAYER_" + g + "_Bob] won [ITEM_" + g + "_S_ff_" + g + "]"),
            "<font color=\"#FFFF00\"><a href = \"event:Player_" + g +
                "_Bob\"><u>Bob</u></a></font> won <font color=\"#ff\"><a href = \"event:Item_" + g +
                "_" + g + "\"><u>S</u></a></font>");
  EXPECT_EQ(ChatDataChange::formatMsg("[MSG1_1_a_b_c_L_k]"),
            " <a href = \"event:PlayReport_1_a_b_c_k\"><u><font "
            "color=\"#00b7ee\">【L】</font></u></a>");
  EXPECT_EQ(ChatDataChange::formatMsg("[PLAYER_" + g + "_a\"b]"),
            "<font color=\"#FFFF00\"><a href = \"event:Player_" + g +
                "_a&quot;b\"><u>a\"b</u></a></font>");
}

TEST(ChatDataChangeTest, ANoticeLineBuildsItsDocumentsWithAPicturePerFace) {
  PrivateLine line;
  line.showName = "Ann";
  line.color = 0x0099FF;
  line.message = "a\"b'c<";
  // Ids and positions pair up by place: 3 at 0, 51 at 2 and 53 at 4 give pictures, while 0, 60 and
  // x at 5, 6 and 7 give none.
  line.eipIds = "3,51,53,0,60,x";
  line.eipIndexs = "0,2,4,5,6,7";
  const NoticeChatText text = ChatDataChange::changeData(line);
  EXPECT_EQ(text.title,
            "<font color=\"#99ff\" size=\"13\">Ann </font><font color=\"#99ff\" "
            "size=\"12\">刚刚说</font>");
  EXPECT_EQ(text.msg, "<font color=\"#ffffff\" size=\"12\">abc&lt;</font>");
  EXPECT_EQ(line.message, "a\"b'c<") << "the stored line keeps its text";

  const Document message = read(text.xmlInfo);
  EXPECT_EQ(message.text, text.msg);
  // Faces without a picture (0, above 53, no number) give none.
  EXPECT_EQ(message.sprites,
            (std::vector<std::pair<std::string, int>>{{"eip3", 0}, {"Male", 2}, {"Star", 4}}));
  const Document title = read(text.titleXml);
  EXPECT_EQ(title.text, text.title);
  EXPECT_TRUE(title.sprites.empty());

  line.eipIds = line.eipIndexs = "";
  EXPECT_TRUE(read(ChatDataChange::changeData(line).xmlInfo).sprites.empty());
}

}  // namespace
}  // namespace chat
