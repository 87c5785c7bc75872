/*
 * Drives a text field through its public calls and reads back text, measurements, formats,
 * scrolling and events. Plain tests use a lone field; the fixture puts one under a sprite on a
 * stage, so that pointer and key input passes through the stage's router and events can be heard
 * on the parent. Many expectations rest on a gutter of 2 pixels on every side of the text, hence
 * the recurring 4. Character indexes start at 0 and count characters rather than bytes, while
 * vertical scroll positions start at 1.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"

using platform::Event;
using platform::Keyboard;
using platform::Loop;
using platform::Sprite;
using platform::Stage;
using platform::TextEvent;
using platform::TextField;
using platform::TextFieldAutoSize;
using platform::TextFieldType;
using platform::TextFormat;

namespace {

// Sets size and font alone; the unset fields leave a field's existing values in place when this is
// merged.
TextFormat sized(double size, const char* font = "宋体") {
  TextFormat f;
  f.size = size;
  f.font = font;
  return f;
}

// A stage with a sprite holding one text field, for input through the router.
struct TextFieldOnStageTest : ::testing::Test {
  // Declared before the stage, which takes it by reference, so it is built first and destroyed
  // last.
  Loop loop{Loop::Clock::Manual};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(loop);
  std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
  std::shared_ptr<TextField> field = std::make_shared<TextField>();

  // The field is a grandchild of the stage, so a listener on the parent hears field events only if
  // they bubble. With no offsets set, field and stage coordinates coincide.
  void SetUp() override {
    stage->addChild(parent);
    parent->addChild(field);
  }
  void clickAt(double stageX, double stageY) {
    stage->input().pointerDown(stageX, stageY);
    stage->input().pointerUp(stageX, stageY);
  }
};

}  // namespace

TEST(TextFieldTest, EmptyTextMeasuresNothing) {
  TextField f;
  EXPECT_EQ(f.textWidth(), 0);
  EXPECT_EQ(f.textHeight(), 0);
  // An empty field still counts one line, although that line has no height.
  EXPECT_EQ(f.numLines(), 1);
  EXPECT_FALSE(f.getCharBoundaries(0));
  EXPECT_EQ(f.getCharIndexAtPoint(5, 5), -1);
  // Nothing to show leaves just the gutters: 0 + 2 + 2 in both directions.
  f.setAutoSize(TextFieldAutoSize::Left);
  EXPECT_EQ(f.width(), 4);
  EXPECT_EQ(f.height(), 4);
}

TEST(TextFieldTest, TextReadsBackWithoutMarkupAndBreaksAsNewlines) {
  TextField f;
  f.setHtmlText("<font color='#ff0000'><b>Hi</b></font> &amp; <a href='event:x'>you</a><br>2");
  EXPECT_EQ(f.text(), "Hi & you\n2");
  // A carriage return with its newline is one break and a lone carriage return is another, so four
  // letters give four lines. That makes 7 characters, and the appended "!" makes 8.
  f.setText("a\r\nb\rc\nd");
  EXPECT_EQ(f.text(), "a\nb\nc\nd");
  EXPECT_EQ(f.numLines(), 4);
  f.appendText("!");
  EXPECT_EQ(f.text(), "a\nb\nc\nd!");
  EXPECT_EQ(f.length(), 8);
}

// Auto-size keeps the named edge (or the centre) and sizes the box to the text plus gutters.
TEST(TextFieldTest, AutoSizeFollowsTheTextFromItsAnchor) {
  struct Case {
    TextFieldAutoSize mode;
    double anchorFactor;  // 0 left edge, 0.5 centre, 1 right edge
  };
  for (const Case c : {Case{TextFieldAutoSize::Left, 0}, Case{TextFieldAutoSize::Center, 0.5},
                       Case{TextFieldAutoSize::Right, 1}}) {
    TextField f;
    f.setX(10);
    f.setDefaultTextFormat(sized(24));
    // Taken before auto-size is switched on, so it marks the edge or centre of the original box,
    // which has to stay put when the text later changes the width.
    const double anchor = f.x() + f.width() * c.anchorFactor;
    f.setAutoSize(c.mode);
    f.setText("人物列表");
    // Four full-width characters at size 24 measure 4 × 24 = 96, with half a pixel allowed for
    // font rounding.
    EXPECT_NEAR(f.textWidth(), 96, 0.5);
    EXPECT_DOUBLE_EQ(f.width(), f.textWidth() + 4);
    EXPECT_DOUBLE_EQ(f.height(), f.textHeight() + 4);
    EXPECT_NEAR(f.x() + f.width() * c.anchorFactor, anchor, 1e-9);
  }
  // With word wrap the width stays and the height follows.
  TextField wrapped;
  wrapped.setWordWrap(true);
  wrapped.setAutoSize(TextFieldAutoSize::Left);
  wrapped.setWidth(60);
  wrapped.setText("the quick brown fox jumps over the lazy dog");
  EXPECT_EQ(wrapped.width(), 60);
  EXPECT_GT(wrapped.numLines(), 2);
  EXPECT_DOUBLE_EQ(wrapped.height(), wrapped.textHeight() + 4);
}

TEST(TextFieldTest, IdeographicSpaceIsAFullWidthBox) {
  TextField f;
  f.setWidth(200);
  f.setHtmlText("<font size='24'>\u3000\u3000字</font>");
  // The spaces draw nothing but must still have boxes, starting at 2 and at 2 + 24 = 26.
  for (int i = 0; i < 2; ++i) {
    const auto box = f.getCharBoundaries(i);
    ASSERT_TRUE(box) << i;
    EXPECT_NEAR(box->width, 24, 0.5);
    EXPECT_NEAR(box->x, 2 + 24 * i, 0.5);
    EXPECT_DOUBLE_EQ(box->y, 2);
    EXPECT_GT(box->height, 24);
  }
  // The text has indexes 0 to 2; anything outside gives an empty result rather than the nearest
  // box.
  EXPECT_FALSE(f.getCharBoundaries(3));
  EXPECT_FALSE(f.getCharBoundaries(-1));
  // x = 38 is the middle of the second space, which covers 26 to 50. The next point, x = 104, lies
  // beyond the text's end near 74 and hits no character.
  EXPECT_EQ(f.getCharIndexAtPoint(2 + 24 + 12, 12), 1);
  EXPECT_EQ(f.getCharIndexAtPoint(2 + 72 + 30, 12), -1);
}

TEST(TextFieldTest, WrappedLinesAndScrolling) {
  TextField f;
  f.setWordWrap(true);
  f.setMultiline(true);
  f.setWidth(80);
  f.setHeight(40);
  f.setText("one two three four five six seven eight nine ten\nlast");
  const int lines = f.numLines();
  ASSERT_GT(lines, 4);
  // Lines wrap to 76, the box width of 80 less the gutters; the check leaves 8 pixels of slack.
  for (int i = 0; i < lines; ++i) EXPECT_LE(f.getLineMetrics(i).width, 76 + 8) << i;
  EXPECT_EQ(f.getLineIndexOfChar(f.length() - 1), lines - 1);
  const double lineHeight = f.getLineMetrics(0).height;
  // A line cut off by the bottom edge does not count as visible, hence the truncation. With a line
  // height of 15, for instance, 36 / 15 gives 2 lines.
  const int visible = static_cast<int>((40 - 4) / lineHeight);
  EXPECT_EQ(f.bottomScrollV(), visible);
  // The last scroll position shows the final lines exactly. Ten lines with two visible would give
  // 10 - 2 + 1 = 9.
  EXPECT_EQ(f.maxScrollV(), lines - visible + 1);
  // Out-of-range positions are clamped: 100 goes to the maximum here, and 0 further down goes to
  // 1, the first line.
  f.setScrollV(100);
  EXPECT_EQ(f.scrollV(), f.maxScrollV());
  EXPECT_EQ(f.bottomScrollV(), lines);
  // Character boxes move with the scroll, so at the end the last character lies inside the 40
  // pixel box.
  const auto last = f.getCharBoundaries(f.length() - 1);
  ASSERT_TRUE(last);
  EXPECT_LT(last->bottom(), 40);
  f.setScrollV(0);
  EXPECT_EQ(f.scrollV(), 1);
}

// A field keeps the laid-out lines of its last text for the next one: lines that moved, a
// cleared text in between, a line whose format or wrap width changed, all measure as in a
// field that shows the text from the start.
TEST(TextFieldTest, TextShownAgainMeasuresAsANewField) {
  // Word wrap holds the width while auto-size lets the height follow, so a wrong line count or
  // line height also shows in height().
  const auto wrapped = [](double width) {
    auto f = std::make_unique<TextField>();
    f->setWordWrap(true);
    f->setMultiline(true);
    f->setAutoSize(TextFieldAutoSize::Left);
    f->setWidth(width);
    return f;
  };
  const std::string first = "第一行 one two three<br>second line<br>third line four five";
  struct Step {
    std::string html;
    double width;
  };
  // The steps run in order on one field, so each starts from the lines the step before it left
  // behind.
  const Step steps[] = {
      {"second line<br>third line four five<br>new", 80},  // moved up, one added
      {"second line<br><font color=\"#FF0000\">third line four five</font>", 80},
      {"second line<br>third line four five", 160},  // wider: wrapped again
      {"<font size=\"24\">second line</font><br>third line four five", 160},
  };
  const auto field = wrapped(80);
  field->setHtmlText(first);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.html);
    field->setText("");
    // The width changes while the field is empty, so the following text is the first to meet the
    // new wrap width.
    field->setWidth(step.width);
    field->setHtmlText(step.html);
    const auto fresh = wrapped(step.width);
    fresh->setHtmlText(step.html);
    // An assertion, because the loops below use the fresh field's indexes on both fields.
    ASSERT_EQ(field->numLines(), fresh->numLines());
    EXPECT_EQ(field->height(), fresh->height());
    for (int i = 0; i < fresh->numLines(); ++i) {
      const auto line = field->getLineMetrics(i);
      const auto expected = fresh->getLineMetrics(i);
      EXPECT_EQ(line.x, expected.x) << i;
      EXPECT_EQ(line.width, expected.width) << i;
      EXPECT_EQ(line.ascent, expected.ascent) << i;
    }
    for (int i = 0; i < fresh->length(); ++i) {
      const auto box = field->getCharBoundaries(i);
      const auto expected = fresh->getCharBoundaries(i);
      // A character may have no box, but then it must lack one in both fields; values are compared
      // only when they exist.
      ASSERT_EQ(box.has_value(), expected.has_value()) << i;
      if (box) {
        EXPECT_EQ(*box, *expected) << i;
      }
    }
  }
}

TEST(TextFieldTest, FormatsMergeAndKeepLinks) {
  TextField f;
  TextFormat verdana;
  verdana.font = "Verdana";
  f.setDefaultTextFormat(verdana);
  // The getter hands out a separate format: size 40 set on it does not reach the field, which
  // still reports 12. The font set before shows that the default format is merged field by field.
  TextFormat copy = f.defaultTextFormat();
  copy.size = 40;
  EXPECT_EQ(f.defaultTextFormat().size, 12.0);
  EXPECT_EQ(f.defaultTextFormat().font, "Verdana");

  // The text becomes "go here" with the link on 3 to 6. The short colour "#ff" reads as the number
  // 0xFF, which is blue.
  f.setHtmlText(
      "go <a href=\"event:Favorite\" target=\"_blank\"><font color='#ff'>here</font></a>");
  TextFormat big = sized(20, "微软雅黑");
  big.bold = true;
  // Without a range the format covers the whole text. It leaves link and colour unset, so both
  // survive.
  f.setTextFormat(big);
  EXPECT_EQ(f.text(), "go here");
  EXPECT_NE(f.htmlText().find("href=\"event:Favorite\""), std::string::npos);
  const TextFormat link = f.getTextFormat(4);
  EXPECT_EQ(link.url, "event:Favorite");
  EXPECT_EQ(link.color, 0x0000FFu);
  EXPECT_EQ(link.size, 20.0);
  EXPECT_EQ(link.bold, true);
  const TextFormat all = f.getTextFormat();
  EXPECT_EQ(all.font, "微软雅黑");
  EXPECT_FALSE(all.url.has_value());  // mixed

  TextFormat italic;
  italic.italic = true;
  // The end is exclusive: 0 to 2 is "go", and the linked word from 3 to 7 stays upright.
  f.setTextFormat(italic, 0, 2);
  EXPECT_EQ(f.getTextFormat(0, 2).italic, true);
  EXPECT_EQ(f.getTextFormat(3, 7).italic, false);

  // Recolours the text already shown as well as the field's own colour, and keeps the link.
  f.setTextColor(0x999999);
  EXPECT_EQ(f.getTextFormat().color, 0x999999u);
  EXPECT_EQ(f.textColor(), 0x999999u);
  EXPECT_EQ(f.getTextFormat(4).url, "event:Favorite");
}

TEST(TextFieldTest, PasswordShowsStarsButKeepsTheText) {
  TextField stars;
  stars.setText("***");
  TextField f;
  f.setDisplayAsPassword(true);
  f.setText("abc");
  EXPECT_EQ(f.text(), "abc");
  // Equal width with a field showing three stars proves the masking without looking at pixels.
  EXPECT_DOUBLE_EQ(f.textWidth(), stars.textWidth());
}

TEST(TextFieldTest, SetWidthResizesTheBoxInsteadOfScaling) {
  TextField f;
  f.setWidth(250);
  f.setHeight(30);
  EXPECT_EQ(f.scaleX(), 1);
  EXPECT_EQ(f.width(), 250);
  EXPECT_EQ(f.height(), 30);
  // Scale multiplies the outer width, 250 × 2 = 500, and the box itself keeps its 250.
  f.setScaleX(2);
  EXPECT_EQ(f.width(), 500);
  EXPECT_EQ(f.boxWidth(), 250);
}

TEST(TextFieldTest, PaintDrawsBackgroundBorderAndText) {
  TextField f;
  f.setWidth(60);
  f.setHeight(30);
  f.setBackground(true);
  f.setBackgroundColor(0x00FF00);
  f.setBorder(true);
  f.setBorderColor(0xFF0000);
  f.setHtmlText("<font size='20' color='#0000ff'>字字</font>");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 30);
  cairo_t* cr = cairo_create(surface);
  f.paint(cr);
  cairo_destroy(cr);
  // Cairo requires a flush before the pixels are read directly from memory.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Rows are addressed through the stride, which may be larger than four bytes times the width. A
  // pixel is one native 32-bit value with alpha on top, so opaque red reads 0xFFFF0000.
  auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  };
  EXPECT_EQ(pixel(0, 15), 0xFFFF0000u);   // border
  EXPECT_EQ(pixel(58, 28), 0xFF00FF00u);  // background
  // Glyph edges are smoothed, so an exact blue cannot be expected everywhere. Background and
  // border contain no blue, so a strong blue part can come only from the two characters, which
  // span about 2 to 42.
  int blue = 0;
  for (int y = 2; y < 28; ++y)
    for (int x = 2; x < 46; ++x)
      if ((pixel(x, y) & 0xFF) > 0x80) ++blue;
  EXPECT_GT(blue, 20);
  cairo_surface_destroy(surface);
}

// What a field draws changes only when a setter changes it: the same text, format or box
// again leaves its picture (and a filtered picture kept from it) as it is.
TEST_F(TextFieldOnStageTest, OnlyAChangeRedrawsTheField) {
  // The "same box" case below repeats this width, so the two values must be kept equal.
  field->setWidth(80);
  field->setHtmlText("<font color='#ffffff'>行者</font>");
  TextFormat white;
  white.color = 0xFFFFFF;
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool redraws;
  };
  // Order matters: every case starts from the state the earlier ones left. "The same plain text",
  // for example, is a repeat only because the case before it set that text.
  const Case cases[] = {
      {"the same HTML", [&] { field->setHtmlText("<font color='#ffffff'>行者</font>"); }, false},
      {"the same format", [&] { field->setTextFormat(white); }, false},
      {"the same colour", [&] { field->setTextColor(0xFFFFFF); }, false},
      {"the same box",
       [&] {
         // The width was set at the start of the test; the other three values are those a new
         // field has, so no setter here finds a difference.
         field->setWidth(80);
         field->setHeight(100);
         field->setWordWrap(false);
         field->setBorder(false);
       },
       false},
      {"nothing appended", [&] { field->appendText(""); }, false},
      {"other HTML", [&] { field->setHtmlText("<font color='#ffffff'>行</font>"); }, true},
      {"a plain text", [&] { field->setText("行者"); }, true},
      {"the same plain text", [&] { field->setText("行者"); }, false},
      {"a larger size", [&] { field->setTextFormat(sized(20)); }, true},
      {"another colour", [&] { field->setTextColor(0xFF0000); }, true},
      {"a wider box", [&] { field->setWidth(90); }, true},
      {"a lower box", [&] { field->setHeight(40); }, true},
      {"a border", [&] { field->setBorder(true); }, true},
      {"text appended", [&] { field->appendText("!"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Three counters are compared because a change must travel from the field to its parent and on
    // to the stage, and a call without effect must move none of them.
    const auto own = field->contentRevision();
    const auto above = parent->contentRevision();
    const auto shown = stage->revision();
    c.apply();
    EXPECT_EQ(field->contentRevision() != own, c.redraws);
    EXPECT_EQ(parent->contentRevision() != above, c.redraws);
    EXPECT_EQ(stage->revision() != shown, c.redraws);
  }
  EXPECT_EQ(field->text(), "行者!");
}

TEST_F(TextFieldOnStageTest, ClickOnALinkSendsItsEventText) {
  field->setX(50);
  // The offset makes the router's conversion from stage to field coordinates matter: without it
  // the clicks would hit the wrong characters.
  field->setY(40);
  field->setWidth(200);
  field->setHtmlText("go <a href=\"event:Favorite\">here</a> <a href='http://x'>web</a>");
  std::vector<std::string> links;
  // The listener sits on the parent, so the link event has to bubble up from the field.
  parent->addEventListener(TextEvent::LINK,
                           [&](Event& e) { links.push_back(static_cast<TextEvent&>(e).text); });
  // Character boxes are in field coordinates; adding the field's position of 50 and 40 gives the
  // stage point at the character's middle.
  auto centre = [&](int i) {
    const auto box = field->getCharBoundaries(i);
    EXPECT_TRUE(box);
    return std::pair{50 + box->x + box->width / 2, 40 + box->y + box->height / 2};
  };
  auto [gx, gy] = centre(0);
  clickAt(gx, gy);
  EXPECT_TRUE(links.empty());
  auto [lx, ly] = centre(4);
  clickAt(lx, ly);
  auto [wx, wy] = centre(9);
  clickAt(wx, wy);
  // Index 0 is the unlinked "g", 4 is in "here" and 9 is in "web". Of the two links only the one
  // starting with "event:" sends an event, and its text comes without that prefix.
  EXPECT_EQ(links, std::vector<std::string>{"Favorite"});
}

TEST_F(TextFieldOnStageTest, InputHonoursRestrictMaxCharsAndSendsChange) {
  field->setType(TextFieldType::Input);
  field->setRestrict("0-9");
  field->setMaxChars(4);
  int changes = 0;
  parent->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
  stage->setFocus(field);
  auto& input = stage->input();

  // Forbidden characters go before the limit is applied: "12a3 45" becomes "12345" and then
  // "1234". Cutting to four first would leave only "123". The whole insert counts as one change.
  input.textInput("12a3 45");
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(field->caretIndex(), 4);
  // The field is full, so nothing is inserted and no change is sent.
  input.textInput("9");
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(changes, 1);

  input.keyDown(Keyboard::BACKSPACE);
  EXPECT_EQ(field->text(), "123");
  input.keyDown(Keyboard::LEFT);
  input.keyDown(Keyboard::LEFT);
  // Two steps left from the end of "123" put the caret at 1, so the key removes the "2" after it.
  input.keyDown(Keyboard::DELETE);
  EXPECT_EQ(field->text(), "13");
  input.keyDown(Keyboard::HOME);
  input.keyDown(Keyboard::BACKSPACE);  // nothing before the caret
  input.textInput("0");
  EXPECT_EQ(field->text(), "013");
  // The first insert, the backspace, the delete and the typed "0" make four; caret moves and the
  // backspace at the start add none.
  EXPECT_EQ(changes, 4);
  input.keyDown(Keyboard::END);
  EXPECT_EQ(field->caretIndex(), 3);
  input.keyDown(Keyboard::ENTER);  // single line
  EXPECT_EQ(field->text(), "013");
  EXPECT_EQ(changes, 4);

  // A typed selection is replaced; the limit counts what stays.
  field->setSelection(0, 3);
  EXPECT_EQ(field->selectionBeginIndex(), 0);
  EXPECT_EQ(field->selectionEndIndex(), 3);
  // The three selected characters leave, so the limit of 4 has its full room and "98765" is cut to
  // "9876".
  input.textInput("98765");
  EXPECT_EQ(field->text(), "9876");
  EXPECT_EQ(changes, 5);
  // Setting text from code is not limited and sends no change.
  field->setText("abcdef");
  EXPECT_EQ(field->text(), "abcdef");
  EXPECT_EQ(changes, 5);
}

TEST_F(TextFieldOnStageTest, EditingNeedsAnInputFieldAndAnUnpreventedEvent) {
  // Focus alone is not enough: a field that was not made an input field ignores typing.
  stage->setFocus(field);
  stage->input().textInput("x");
  EXPECT_EQ(field->text(), "");

  field->setType(TextFieldType::Input);
  field->setMultiline(true);
  const auto id =
      field->addEventListener(TextEvent::TEXT_INPUT, [](Event& e) { e.preventDefault(); });
  stage->input().textInput("x");
  EXPECT_EQ(field->text(), "");
  field->removeEventListener(id);
  stage->input().textInput("a");
  stage->input().keyDown(Keyboard::ENTER);
  stage->input().textInput("中文");
  EXPECT_EQ(field->text(), "a\n中文");
  EXPECT_EQ(field->numLines(), 2);

  field->setSelection(1, 5);
  EXPECT_EQ(field->selectionEndIndex(), 4);  // clamped to the length
  // A backward selection reports its ends in order, while the caret stays at the second argument,
  // here 1.
  field->setSelection(3, 1);
  EXPECT_EQ(field->selectionBeginIndex(), 1);
  EXPECT_EQ(field->selectionEndIndex(), 3);
  EXPECT_EQ(field->caretIndex(), 1);
  // With a selection, backspace removes the selection and not the character before the caret: 1 to
  // 3 covers the break and the first ideograph.
  stage->input().keyDown(Keyboard::BACKSPACE);
  EXPECT_EQ(field->text(), "a文");
}

TEST_F(TextFieldOnStageTest, PointerPlacesTheCaretSelectsAndScrolls) {
  field->setType(TextFieldType::Input);
  field->setWidth(200);
  field->setText("abcdef");
  const auto box = field->getCharBoundaries(3);
  const auto end = field->getCharBoundaries(5);
  ASSERT_TRUE(box && end);
  // A press just inside the left edge of character 3 puts the caret before it and also gives the
  // field the focus.
  stage->input().pointerDown(box->x + 1, box->y + 2);
  EXPECT_EQ(stage->focus(), field);
  EXPECT_EQ(field->caretIndex(), 3);
  // A point near the right edge of the last character counts as after it, so the selection ends at
  // 6 and not at 5.
  stage->input().pointerMove(end->right() - 1, end->y + 2);
  EXPECT_EQ(field->selectionBeginIndex(), 3);
  EXPECT_EQ(field->selectionEndIndex(), 6);
  stage->input().pointerUp(end->right() - 1, end->y + 2);
  stage->input().pointerMove(box->x + 1, box->y + 2);  // no button: the selection stays
  EXPECT_EQ(field->selectionEndIndex(), 6);

  field->setMultiline(true);
  field->setHeight(30);
  field->setText("1\n2\n3\n4\n5\n6");
  stage->input().wheel(-2);
  EXPECT_EQ(field->scrollV(), 3);
  field->setMouseWheelEnabled(false);
  stage->input().wheel(2);
  EXPECT_EQ(field->scrollV(), 3);
}

TEST_F(TextFieldOnStageTest, ArrowsMoveByCharacterAndLineAndShiftSelects) {
  field->setType(TextFieldType::Input);
  field->setMultiline(true);
  field->setWidth(200);
  field->setDefaultTextFormat(sized(12, "_typewriter"));  // columns line up
  field->setText("abcd\nefgh\nij");
  stage->setFocus(field);
  auto& input = stage->input();
  // The lines start at 0, 5 and 10. From column 2 of the first line, going down leads to 5 + 2 = 7
  // and then to 10 + 2 = 12, which is also the text's end.
  field->setSelection(2, 2);
  input.keyDown(Keyboard::DOWN);
  EXPECT_EQ(field->caretIndex(), 7);
  input.keyDown(Keyboard::DOWN);
  EXPECT_EQ(field->caretIndex(), 12);  // the last line is shorter: its end
  input.keyDown(Keyboard::DOWN);
  EXPECT_EQ(field->caretIndex(), 12);
  // Shift keeps 12 as the fixed end while the caret goes back to 7.
  input.keyDown(Keyboard::UP, 0, {.shift = true});
  EXPECT_EQ(field->selectionBeginIndex(), 7);
  EXPECT_EQ(field->selectionEndIndex(), 12);
  input.keyDown(Keyboard::LEFT);  // collapses to the selection's start
  EXPECT_EQ(field->caretIndex(), 7);
  input.keyDown(Keyboard::RIGHT, 0, {.shift = true});
  input.keyDown(Keyboard::RIGHT, 0, {.shift = true});
  EXPECT_EQ(field->selectionBeginIndex(), 7);
  EXPECT_EQ(field->selectionEndIndex(), 9);
  // The two shifted steps selected 7 to 9, which is "gh"; the line break after it stays.
  input.keyDown(Keyboard::DELETE);
  EXPECT_EQ(field->text(), "abcd\nef\nij");
  input.keyDown(Keyboard::letter('A'), 0, {.ctrl = true});
  EXPECT_EQ(field->selectionEndIndex(), field->length());
}

TEST_F(TextFieldOnStageTest, TypingKeepsTheCaretInView) {
  field->setType(TextFieldType::Input);
  field->setWidth(40);
  field->setHeight(20);
  stage->setFocus(field);
  stage->input().textInput("a long line of typed chat text");
  // The text is far wider than the 40 pixel box, and with the caret at its end the field must be
  // scrolled as far right as it goes.
  EXPECT_GT(field->scrollH(), 0);
  EXPECT_DOUBLE_EQ(field->scrollH(), field->maxScrollH());
  stage->input().keyDown(Keyboard::HOME);
  EXPECT_EQ(field->scrollH(), 0);

  field->setMultiline(true);
  field->setText("");
  // Typed breaks are accepted because the field is now multiline. Four lines do not fit into 20
  // pixels, so the view has to follow the caret down.
  for (const char* line : {"1", "\n", "2", "\n", "3", "\n", "4"}) stage->input().textInput(line);
  EXPECT_EQ(field->bottomScrollV(), field->numLines());
  EXPECT_GT(field->scrollV(), 1);
  field->setText("x");  // shorter text: the old scroll no longer applies
  EXPECT_EQ(field->scrollV(), 1);
  EXPECT_EQ(field->scrollH(), 0);
}

// Wrapped lines align on their last visible character; the gutter stays on both sides.
TEST(TextFieldTest, AlignmentOfWrappedLines) {
  struct Case {
    platform::TextFormatAlign align;
    double expectedGapLeft;  // fraction of the free space left of each line
  };
  for (const Case c :
       {Case{platform::TextFormatAlign::Left, 0}, Case{platform::TextFormatAlign::Center, 0.5},
        Case{platform::TextFormatAlign::Right, 1}}) {
    TextField f;
    f.setWordWrap(true);
    f.setWidth(104);
    TextFormat format = sized(12, "_typewriter");
    format.align = c.align;
    f.setDefaultTextFormat(format);
    f.setText("aaaa bbbbbbb cc ddddddd");
    ASSERT_GT(f.numLines(), 1);
    for (int i = 0; i < f.numLines(); ++i) {
      const auto m = f.getLineMetrics(i);
      EXPECT_NEAR(m.x - 2, (100 - m.width) * c.expectedGapLeft, 0.01) << i;
    }
    // The first line ends in "bbbbbbb " and a soft break: its width stops at the last b.
    ASSERT_EQ(f.getLineIndexOfChar(12), 0);
    // Index 11 is the last "b" and 12 the space after it. The space belongs to the first line but
    // adds nothing to its width, or centred and right-aligned lines would sit too far left.
    const auto lastB = f.getCharBoundaries(11);
    ASSERT_TRUE(lastB);
    const auto first = f.getLineMetrics(0);
    EXPECT_NEAR(lastB->right(), first.x + first.width, 0.01);
  }
}
