/*
 * Checks the HTML parser by the plain text and the format it gives each character, and by writing
 * its result back to HTML. Tests parse a snippet over the default format, then look up formats by
 * position in the resulting text. Malformed input must still give text, so the expected results
 * also fix how broken tags, entities and bytes are treated.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/text/HtmlEscape.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/HtmlWriter.h"
#include "platform/text/Utf8.h"

using platform::escapeHtml;
using platform::HtmlParser;
using platform::HtmlWriter;
using platform::StyledText;
using platform::TextFormat;
using platform::TextFormatAlign;

namespace {

StyledText parse(const std::string& html) {
  return HtmlParser::parse(html, TextFormat::defaults());
}

// Positions count characters of the parsed text, line breaks included. The result is dereferenced
// unchecked, so i must lie inside the text.
const TextFormat& at(const StyledText& t, std::size_t i) { return *t.formatAt(i); }

}  // namespace

// Colours are one hexadecimal number after "#" or "0x", never a CSS shorthand.
TEST(HtmlParserTest, ColourIsOneHexNumber) {
  struct Case {
    const char* value;
    std::optional<std::uint32_t> expected;
  };
  // Short values are padded on the left: "#ff00" is 0x00FF00. Of longer ones the low 24 bits stay,
  // so "#1ff0000" gives 0xFF0000. Digits without a prefix are decimal.
  const Case cases[] = {
      {"#ff00", 0x00FF00},    {"#FF0000", 0xFF0000},  {"#0", 0x000000},      {"#aeef", 0x00AEEF},
      {"#ff", 0x0000FF},      {"#fff", 0x000FFF},     {"#DCE9B1", 0xDCE9B1}, {"0xFFFF66", 0xFFFF66},
      {"0x00cc00", 0x00CC00}, {"#1ff0000", 0xFF0000}, {"255", 255},          {"#", std::nullopt},
      {"red", std::nullopt},  {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HtmlParser::parseColor(c.value), c.expected) << c.value;
  }
  const StyledText t = parse("<font color='#ff00'>g</font><font color=\"#ff\">b</font>");
  EXPECT_EQ(at(t, 0).color, 0x00FF00u);
  EXPECT_EQ(at(t, 1).color, 0x0000FFu);
}

TEST(HtmlParserTest, AttributeQuotingAndFontFields) {
  // The four spellings differ in quotes, case, spaces around "=", a missing space between
  // attributes, and "font" in place of "face".
  for (const char* html : {"<font size=\"20\" color=\"#DCE9B1\" face=\"宋体\">x</font>",
                           "<font size='20' color='#DCE9B1' face='宋体'>x</font>",
                           "<FONT SIZE=20 COLOR=#DCE9B1 FACE=宋体>x</FONT>",
                           "<font  size = '20'  color='#DCE9B1'font=\"宋体\">x</font>"}) {
    const StyledText t = parse(html);
    ASSERT_EQ(t.plainText(), "x") << html;
    EXPECT_EQ(at(t, 0).size, 20.0) << html;
    EXPECT_EQ(at(t, 0).color, 0xDCE9B1u) << html;
    EXPECT_EQ(at(t, 0).font, "宋体") << html;
  }
  // Signed sizes add to the enclosing size: 12 + 4 = 16, then 16 - 2 = 14.
  const StyledText rel = parse("<font size='+4'>a<font size='-2'>b</font></font>");
  EXPECT_EQ(at(rel, 0).size, 16.0);
  EXPECT_EQ(at(rel, 1).size, 14.0);
}

TEST(HtmlParserTest, Entities) {
  // An unknown name, code 0, a surrogate such as D800 and an ampersand without its semicolon stay
  // in the text as written.
  const StyledText t =
      parse("&lt;b&gt; &amp; &quot;&apos; &#65;&#x4e2d;&#X4E2D; &bogus; &#0; &#xD800; & x&amp");
  EXPECT_EQ(t.plainText(), "<b> & \"' A中中 &bogus; &#0; &#xD800; & x&amp");
  // Entities are decoded inside attribute values too.
  EXPECT_EQ(at(parse("<font face='a&amp;b'>x</font>"), 0).font, "a&b");
}

TEST(HtmlParserTest, NestingAndStrayClosers) {
  // The text is "abcdef", so positions 0 to 5 are the letters in order.
  const StyledText t = parse("<b>a<i>b</i></b>c<u>d</b>e</u>f");
  EXPECT_EQ(t.plainText(), "abcdef");
  EXPECT_TRUE(*at(t, 0).bold);
  EXPECT_FALSE(*at(t, 0).italic);
  EXPECT_TRUE(*at(t, 1).bold && *at(t, 1).italic);
  EXPECT_FALSE(*at(t, 2).bold);
  EXPECT_TRUE(*at(t, 3).underline);
  EXPECT_TRUE(*at(t, 4).underline);  // the stray </b> closes nothing
  EXPECT_FALSE(*at(t, 5).underline);
  // An inner element left open closes with its parent.
  const StyledText open = parse("<font color='#ff'><b>x</font>y");
  EXPECT_FALSE(*at(open, 1).bold);
  EXPECT_EQ(at(open, 1).color, 0u);
}

TEST(HtmlParserTest, ParagraphsAndBreaks) {
  struct Case {
    const char* html;
    const char* text;
  };
  // A paragraph adds a break only where other text needs separating, so the last one leaves none.
  // In "a<br><p>b</p>" the line is already broken and gets no second break, while a <br> at the
  // end of a paragraph adds one to the paragraph's own.
  const Case cases[] = {
      {"a<br>b<br/>c<BR />d", "a\nb\nc\nd"},
      {"<p>a</p><p>b</p>", "a\nb"},
      {"<p>a</p><p></p><p>b</p>", "a\n\nb"},
      {"x<p>a</p>y", "x\na\ny"},
      {"<p>a<br></p><p>b</p>", "a\n\nb"},
      {"a<br><p>b</p>", "a\nb"},
      {"a\nb", "a\nb"},
      {"<p></p>", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.html).plainText(), c.text) << c.html;
  // The text is "a\nb\nc", so the letters are at 0, 2 and 4.
  const StyledText t = parse("<p align=\"center\">a</p><p align='RIGHT'>b</p><p>c</p>");
  EXPECT_EQ(at(t, 0).align, TextFormatAlign::Center);
  EXPECT_EQ(at(t, 2).align, TextFormatAlign::Right);
  EXPECT_EQ(at(t, 4).align, TextFormatAlign::Left);
}

TEST(HtmlParserTest, LinksAndTextFormat) {
  // "go " fills positions 0 to 2 and "here" 3 to 6, so x at 7 shows that the link has ended.
  const StyledText t = parse(
      "go <a href=\"event:Favorite\" target=\"_blank\">here</a>"
      "<textformat leading='5' indent=\"3\" leftmargin=2 rightmargin=1>x</textformat>");
  EXPECT_EQ(t.plainText(), "go herex");
  EXPECT_EQ(at(t, 0).url, "");
  EXPECT_EQ(at(t, 3).url, "event:Favorite");
  EXPECT_EQ(at(t, 3).target, "_blank");
  EXPECT_EQ(at(t, 7).url, "");
  EXPECT_EQ(at(t, 7).leading, 5.0);
  EXPECT_EQ(at(t, 7).indent, 3.0);
  EXPECT_EQ(at(t, 7).leftMargin, 2.0);
  EXPECT_EQ(at(t, 7).rightMargin, 1.0);
}

TEST(HtmlParserTest, UnknownAndMalformedInput) {
  struct Case {
    std::string html;
    std::string text;
  };
  // Unknown tags vanish but their contents stay. A "<" followed by a space or the end is text,
  // whereas a tag or comment cut off by the end is dropped. Each invalid byte becomes U+FFFD,
  // written here as EF BF BD.
  const Case cases[] = {
      {"<span class='x'>a</span><img src=\"y\"/>b<li>c</li>", "abc"},
      {"a < b > c", "a < b > c"},
      {"<", "<"},
      {"x<b", "x"},
      {"<font color='", ""},
      {"</", ""},
      {"<!-- note -->a<!-- open", "a"},
      {"<?xml version='1.0'?>a", "a"},
      {"<a href=>x</a>", "x"},
      {"<b>x", "x"},
      {"\xff\xfe", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"<font size='abc' color='#zz'>x</font>", "x"},
      {"<font size='-50'>x</font>", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.html).plainText(), c.text) << c.html;
  // 12 - 50 would be negative, so the size stays at the default 12.
  EXPECT_EQ(at(parse("<font size='-50'>x</font>"), 0).size, 12.0);
}

// What the writer produces reads back to the same runs.
TEST(HtmlParserTest, WrittenHtmlReadsBackToTheSameRuns) {
  const char* samples[] = {
      "plain",
      "<font size=\"24\" color=\"#ff00\">\u3000\u3000中文</font>",
      "<b>a<i>b</i></b><u>c</u> &lt;&amp;&gt; \"q\" 'a'",
      "<p align='center'><a href='event:Favorite' target='_blank'>x</a></p><p align='right'>y</p>",
      "a<br><br>b<br>",
      ("<textformat leading='2'><p>l</p></textformat><font face='Verdana' "
       "letterspacing='1.5'>v</font>"),
  };
  for (const char* s : samples) {
    const StyledText first = parse(s);
    const std::string html = HtmlWriter::write(first);
    // Reading back over a different base shows what the writer leaves out: an omitted size would
    // return as 30 instead of 12.
    TextFormat otherBase = TextFormat::defaults();
    otherBase.size = 30;
    otherBase.color = 0x123456;
    const StyledText second = HtmlParser::parse(html, otherBase);
    EXPECT_EQ(second.text(), first.text()) << s << "\n" << html;
    // Equal text could still carry other formats, so the runs are compared as well.
    EXPECT_EQ(second.runs(), first.runs()) << s << "\n" << html;
  }
  EXPECT_EQ(HtmlWriter::write(StyledText{}), "");
}

TEST(HtmlParserTest, EscapedOutsideTextStaysText) {
  const std::string outside = "<b>Tom & \"Jerry\"'s</b>";
  EXPECT_EQ(escapeHtml(outside), "&lt;b&gt;Tom &amp; &quot;Jerry&quot;&apos;s&lt;/b&gt;");
  const StyledText t = parse("<font color='#ff'>" + escapeHtml(outside) + "</font>");
  EXPECT_EQ(t.plainText(), outside);
  // The escaped <b> must be shown as characters and not make the text bold.
  EXPECT_FALSE(*at(t, 0).bold);
}
