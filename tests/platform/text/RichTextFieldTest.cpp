/*
 * Feeds small XML documents to a rich text field and checks the text it builds against the
 * pictures it places. The fixture's lookup turns a source name into a shape or null, and appendXml
 * opens an ideographic-space gap for a picture the lookup returns. Entries of sprites() pair a
 * character index in the final text with the placed picture, so the tests compare them with the
 * character boxes of the inner text field. Further tests cover refused documents, the sprite cap
 * and pictures that fall below the box.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/text/RichTextField.h"
#include "platform/text/TextField.h"

using platform::RichTextField;

namespace {

// A field whose lookup makes a 12 × 10 box for "face" names and nothing for others.
struct RichTextFieldTest : ::testing::Test {
  // Counts the pictures the lookup has built, so a test can tell whether a refused document got as
  // far as asking for one.
  int made = 0;
  RichTextField field{[this](const std::string& src) -> platform::DisplayObjectPtr {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (src.rfind("face", 0) != 0) return nullptr;
    ++made;
    auto box = std::make_shared<platform::Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 12, 10);
    box->setName(src);
    return box;
  }};

  // The margin of 1 on both sides turns the 12 wide picture into a gap of 12 + 1 + 1 = 14.
  void SetUp() override {
    field.setSize(300, 200);
    field.setPlaceholderMargin(1);
  }
};

// The HTML goes in as CDATA, so its tags need no escaping, but it must not contain the sequence
// that closes the section. The sprites are inserted as plain markup.
std::string doc(const std::string& html, const std::string& sprites = "") {
  return "<rtf><text><![CDATA[" + html + "]]></text><sprites>" + sprites + "</sprites></rtf>";
}

}  // namespace

TEST_F(RichTextFieldTest, SpritesStandInGapsAtTheirIndexes) {
  ASSERT_TRUE(
      field.appendXml(doc("<font size='13'>abcdef</font>",
                          "<sprite src='face2' index='4'/><sprite src='face1' index='1'/>")));
  // Gaps open from the lowest index up: "a" gap "bcd" gap "ef".
  EXPECT_EQ(field.textField()->text(), "a\u3000bcd\u3000ef");
  ASSERT_EQ(field.sprites().size(), 2u);
  // Indexes in the document count characters before any gap is opened. Index 1 stays 1, while
  // index 4 becomes 5 because the gap at 1 pushes the later text along by one.
  EXPECT_EQ(field.sprites()[0].index, 1);
  EXPECT_EQ(field.sprites()[0].sprite->name(), "face1");
  EXPECT_EQ(field.sprites()[1].index, 5);
  for (const auto& placed : field.sprites()) {
    const auto gap = field.textField()->getCharBoundaries(placed.index);
    ASSERT_TRUE(gap);
    // Each gap is as wide as its picture and its margins, and the picture stands inside it.
    EXPECT_NEAR(gap->width, 14, 1.0);
    EXPECT_DOUBLE_EQ(placed.sprite->x(), gap->x + 1);
    EXPECT_TRUE(placed.sprite->visible());
    EXPECT_EQ(placed.sprite->parent(), field.spriteLayer());
  }
  // Character 2 is the "b" right after the first gap; it must start no further left than the
  // picture's right edge.
  const auto after = field.textField()->getCharBoundaries(2);
  ASSERT_TRUE(after);
  EXPECT_GE(after->x, field.sprites()[0].sprite->x() + 12);
}

TEST_F(RichTextFieldTest, DocumentsAppendAsParagraphs) {
  ASSERT_TRUE(field.appendXml(doc("<b>title</b>")));
  ASSERT_TRUE(field.appendXml(doc("xy", "<sprite src='face1' index='9'/>")));
  // An index past the paragraph's end puts the picture at its end.
  EXPECT_EQ(field.textField()->text(), "title\nxy\u3000");
  ASSERT_EQ(field.sprites().size(), 1u);
  // "title" takes 0 to 4, the paragraph break 5 and "xy" 6 and 7, so the clamped picture lands on
  // 8.
  EXPECT_EQ(field.sprites()[0].index, 8);
  EXPECT_EQ(field.textField()->getLineIndexOfChar(8), 1);
  EXPECT_EQ(field.textField()->getTextFormat(0, 5).bold, true);
  field.clear();
  EXPECT_EQ(field.textField()->text(), "");
  EXPECT_TRUE(field.sprites().empty());
  EXPECT_EQ(field.spriteLayer()->numChildren(), 0);
}

TEST_F(RichTextFieldTest, UnknownSourcesOpenNoGap) {
  // The lookup returns null for this name, yet the document is still accepted and its text added.
  ASSERT_TRUE(field.appendXml(doc("ab", "<sprite src='eip99' index='1'/>")));
  EXPECT_EQ(field.textField()->text(), "ab");
  EXPECT_TRUE(field.sprites().empty());
}

TEST_F(RichTextFieldTest, MalformedDocumentsAddNothing) {
  const std::string tooManySprites = [] {
    std::string sprites;
    // The inclusive bound makes one sprite more than the cap.
    for (std::size_t i = 0; i <= RichTextField::kMaxSprites; ++i) {
      sprites += "<sprite src='face1' index='0'/>";
    }
    return doc("x", sprites);
  }();
  const std::string cases[] = {
      "",
      "<rtf><text>a</text",
      "<other><text>a</text></other>",
      "<rtf><sprites/></rtf>",
      doc("a", "<sprite src='face1' index='-1'/>"),
      doc("a", "<sprite src='face1' index='1.5'/>"),
      doc("a", "<sprite src='face1' index='9999999999'/>"),
      doc("a", "<sprite src='face1'/>"),
      doc("a", "<sprite index='0'/>"),
      doc("a", "<picture src='face1' index='0'/>"),
      doc(std::string(RichTextField::kMaxDocumentBytes, 'a')),
      tooManySprites,
  };
  for (const std::string& bad : cases) {
    // The message is cut to 80 bytes because some of these documents are very long.
    EXPECT_FALSE(field.appendXml(bad)) << bad.substr(0, 80);
  }
  EXPECT_EQ(field.textField()->text(), "");
  // Several refused documents name a valid "face1" source, so a count of zero shows they were
  // turned down before any lookup.
  EXPECT_EQ(made, 0);
}

TEST_F(RichTextFieldTest, TheFieldHoldsAtMostItsCapOfSprites) {
  std::string sprites;
  for (std::size_t i = 0; i < RichTextField::kMaxSprites; ++i) {
    sprites += "<sprite src='face1' index='0'/>";
  }
  ASSERT_TRUE(field.appendXml(doc("a", sprites)));
  // The cap counts pictures already in the field, not just those in the new document: one more
  // after a full load is refused.
  EXPECT_FALSE(field.appendXml(doc("b", "<sprite src='face1' index='0'/>")));
  EXPECT_EQ(field.sprites().size(), RichTextField::kMaxSprites);
}

TEST_F(RichTextFieldTest, SpritesBelowTheBoxAreHidden) {
  field.setSize(300, 20);
  ASSERT_TRUE(field.appendXml(doc("a", "<sprite src='face1' index='0'/>")));
  // Index 5 is the end of "b", "c", "d" with their two breaks, so the picture sits on the field's
  // fourth line, below a box 20 high. It stays in the list and is merely made invisible.
  ASSERT_TRUE(field.appendXml(doc("b<br>c<br>d", "<sprite src='face1' index='5'/>")));
  ASSERT_EQ(field.sprites().size(), 2u);
  EXPECT_TRUE(field.sprites()[0].sprite->visible());
  EXPECT_FALSE(field.sprites()[1].sprite->visible());
}
