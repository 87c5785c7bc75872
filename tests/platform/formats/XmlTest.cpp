/*
 * Exercises parsing, lookup and row filtering on one shared configuration text and on small inline
 * documents. Lookups start at the root of a parsed document and pass nodes to static helpers,
 * which accept a null node and return something empty. Callers can therefore chain them without
 * checking each step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/formats/Xml.h"

namespace platform {
namespace {

// The first section holds seven rows whose ids differ in spelling: padded, decimal, non-numeric,
// empty and absent. The second section of the same name shows that lookup takes the first.
const std::string kConfig =
    "<config>\n"
    "  <Langs>\n"
    "    <Lang id=\"1\" text=\"one\"/>\n"
    "    <Lang id=\"05\" text=\"five\"/>\n"
    "    <Lang id=\" 5.0 \" text=\"five again\"/>\n"
    "    <Other id=\"5\" text=\"other row\"/>\n"
    "    <Lang id=\"5x\" text=\"not a number\"/>\n"
    "    <Lang id=\"\" text=\"empty id\"/>\n"
    "    <Lang text=\"no id\"/>\n"
    "  </Langs>\n"
    "  <Langs><Lang id=\"9\"/></Langs>\n"
    "  <Notice>\n   hello  world \n </Notice>\n"
    "  <Rich>  <![CDATA[ <b>bold</b> & more ]]>  </Rich>\n"
    "</config>";

// A row without the attribute adds an empty string, so the result keeps one entry per row.
std::vector<std::string> texts(const std::vector<pugi::xml_node>& nodes) {
  std::vector<std::string> out;
  for (auto node : nodes) out.push_back(Xml::attribute(node, "text"));
  return out;
}

TEST(Xml, ParsesTextAndBytesWithOrWithoutByteOrderMark) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string doc = "<root a=\"\xE4\xB8\xAD\"/>";
  // UTF-16LE with its byte order mark: "<r a="中"/>".
  const char utf16Text[] = "\xFF\xFE<\0r\0 \0a\0=\0\"\0\x2D\x4E\"\0/\0>\0";
  // The size minus one drops only the terminator the compiler adds; the last written zero is the
  // upper half of ">" and must stay.
  const std::string utf16(utf16Text, sizeof utf16Text - 1);
  const Xml parsed[] = {Xml::parse(doc), Xml::parse(bom + doc), Xml::parse(doc.data(), doc.size()),
                        Xml::parse((bom + doc).data(), bom.size() + doc.size()),
                        Xml::parse(utf16.data(), utf16.size())};
  for (const Xml& xml : parsed) {
    ASSERT_TRUE(xml.ok()) << xml.error();
    EXPECT_EQ(Xml::attribute(xml.root(), "a"), "\xE4\xB8\xAD");
  }
}

TEST(Xml, MalformedInputIsAnErrorResult) {
  for (const char* text : {"", "   ", "plain text", "<a>", "<a></b>", "<a b=\"1></a>", "<a/><b/>",
                           "<a/>tail", "<a/><![CDATA[x]]>", "<!-- only a comment -->"}) {
    const Xml xml = Xml::parse(text);
    EXPECT_FALSE(xml.ok()) << text;
    EXPECT_FALSE(xml.error().empty()) << text;
    // A failed parse has a null root, and the helpers below turn it into empty results.
    EXPECT_FALSE(xml.root());
    EXPECT_EQ(Xml::attribute(Xml::child(xml.root(), "a"), "b"), "");
    EXPECT_TRUE(Xml::rows(xml.root()).empty());
  }
}

TEST(Xml, ChildAttributeAndTexts) {
  const Xml xml = Xml::parse(kConfig);
  ASSERT_TRUE(xml.ok()) << xml.error();
  const pugi::xml_node langs = Xml::child(xml.root(), "Langs");
  EXPECT_EQ(Xml::childCount(langs), 7u) << "the first section of that name";
  EXPECT_FALSE(Xml::child(xml.root(), "Missing"));

  const pugi::xml_node first = Xml::child(langs, "Lang");
  EXPECT_EQ(Xml::attribute(first, "text"), "one");
  EXPECT_EQ(Xml::attribute(first, "missing"), "");

  // Whitespace is trimmed at both ends only; the two spaces between the words stay.
  EXPECT_EQ(Xml::text(Xml::child(xml.root(), "Notice")), "hello  world");
  const pugi::xml_node rich = Xml::child(xml.root(), "Rich");
  // The CDATA content comes back untouched, with its own spaces but without those around the
  // section, while text trims it as well.
  EXPECT_EQ(Xml::cdata(rich), " <b>bold</b> & more ");
  EXPECT_EQ(Xml::text(rich), "<b>bold</b> & more");
  EXPECT_EQ(Xml::cdata(Xml::child(xml.root(), "Notice")), "");
}

TEST(Xml, RowsInDocumentOrderAndFilteredByNumber) {
  const Xml xml = Xml::parse(kConfig);
  const pugi::xml_node langs = Xml::child(xml.root(), "Langs");
  EXPECT_EQ(
      texts(Xml::rows(langs, "Lang")),
      (std::vector<std::string>{"one", "five", "five again", "not a number", "empty id", "no id"}));
  EXPECT_EQ(Xml::rows(langs).size(), 7u);
  // Ids compare as numbers, so "05" and " 5.0 " both equal 5 and "5x" does not. No row name is
  // given, so the Other row matches too.
  EXPECT_EQ(texts(Xml::rowsWhere(langs, "id", 5)),
            (std::vector<std::string>{"five", "five again", "other row"}));
  // An empty id counts as 0, but a missing one or "5x" does not.
  EXPECT_EQ(texts(Xml::rowsWhere(langs, "id", 0)), (std::vector<std::string>{"empty id"}));
  EXPECT_TRUE(Xml::rowsWhere(langs, "id", 2).empty());
}

TEST(Xml, ReleaseEmptiesTheSectionInPlace) {
  const Xml xml = Xml::parse(kConfig);
  // Copies share one document, so a release made through one is visible through the other.
  const Xml copy = xml;
  Xml::release(Xml::child(xml.root(), "Langs"));
  const pugi::xml_node langs = Xml::child(copy.root(), "Langs");
  // The section's node itself remains; only its children are gone.
  ASSERT_TRUE(langs);
  EXPECT_EQ(Xml::childCount(langs), 0u);
  EXPECT_TRUE(Xml::rowsWhere(langs, "id", 1).empty());
  EXPECT_EQ(Xml::text(Xml::child(copy.root(), "Notice")), "hello  world");
}

TEST(Xml, XPathRunsOnTheNodes) {
  const Xml xml = Xml::parse(kConfig);
  // XPath compares the id as text here, so only the row spelled "05" matches, unlike the numeric
  // filter.
  EXPECT_EQ(std::string(xml.document().select_node("//Lang[@id='05']/@text").attribute().value()),
            "five");
}

}  // namespace
}  // namespace platform
