/*
 * Tests a cache that finds an XML row by key, converts it on first use and hands out the same
 * object afterwards. The fixture counts conversions in `reads`, which shows when a lookup went
 * back to the XML. The remaining tests cover the key readers, which turn an attribute into a
 * number, a leading number or text, and the reader that takes a whole row.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/RowCache.h"
#include "platform/formats/Xml.h"

namespace core {
namespace {

class RowCacheTest : public ::testing::Test {
 protected:
  // The rows include a different element with id 2, a second row with id 1, an id written 3.0 and
  // a row with no id.
  platform::Xml xml = platform::Xml::parse(
      "<Rows><Row id='1' name='a'/><Other id='2' name='x'/><Row id='2' name='b'/>"
      "<Row id='1' name='later'/><Row id='3.0' name='c'/><Row name='none'/></Rows>");
  int reads = 0;
  // Built from `xml`, so it has to stay declared after it.
  RowCache<int, CustomObject::Record> rows{
      xml.root(), "Row", numberKey("id"), [this](pugi::xml_node row) {
        ++reads;
        return formatRecord({"name"},
                            [](CustomObject::Record& record) { record["seen"] = "1"; })(row);
      }};
};

TEST_F(RowCacheTest, FindsTheFirstRowOfTheKeyAndReadsItOnce) {
  EXPECT_EQ(rows.get(1).at("name"), "a");
  EXPECT_EQ(rows.get(2).at("name"), "b");  // not the `Other` row
  EXPECT_EQ(rows.get(3).at("name"), "c");
  EXPECT_EQ(&rows.get(1), &rows.get(1));
  // Three keys were converted once each; the repeated lookups of key 1 added none.
  EXPECT_EQ(reads, 3);
}

TEST_F(RowCacheTest, KeysWithoutARowShareOneValueAndStoreNothing) {
  const CustomObject::Record& missing = rows.get(7);
  // The missing value comes from the same reader run on no row, so it has no name but still gets
  // the `seen` mark.
  EXPECT_EQ(missing, (CustomObject::Record{{"seen", "1"}}));
  // Ten thousand different absent keys return one address, so lookups of unknown keys do not make
  // the cache grow.
  for (int key = 100; key < 10'100; ++key) ASSERT_EQ(&rows.get(key), &missing);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(rows.get(1).at("name"), "a");
  EXPECT_EQ(reads, 2);
}

TEST_F(RowCacheTest, AnUnboundCacheGivesTheEmptyValue) {
  RowCache<std::string, CustomObject::Record> unbound;
  EXPECT_TRUE(unbound.get("1").empty());
  EXPECT_EQ(&unbound.get("1"), &unbound.get("2"));
}

TEST(RowKeyTest, ReadTheAttributeAsEachKindOfKey) {
  struct Case {
    const char* row;
    std::optional<int> number;
    int leading;
    std::optional<std::string> text;
  };
  // An empty id counts as 0 while an absent one is no number. Text after the digits, as in 12abc,
  // spoils the strict reading but leaves 12 for the lenient one.
  const Case cases[] = {
      {"<R id='5'/>", 5, 5, "5"},
      {"<R id=' 5.0 '/>", 5, 5, " 5.0 "},
      {"<R id='+7'/>", 7, 7, "+7"},
      {"<R id=''/>", 0, 0, ""},
      {"<R id='5.5'/>", std::nullopt, 5, "5.5"},
      {"<R id='12abc'/>", std::nullopt, 12, "12abc"},
      {"<R id='3e9'/>", std::nullopt, 3, "3e9"},
      {"<R id='nan'/>", std::nullopt, 0, "nan"},
      {"<R/>", std::nullopt, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const auto xml = platform::Xml::parse(c.row);
    EXPECT_EQ(numberKey("id")(xml.root()), c.number);
    EXPECT_EQ(leadingNumberKey("id")(xml.root()), c.leading);
    EXPECT_EQ(textKey("id")(xml.root()), c.text);
  }
}

TEST(RowKeyTest, WholeRecordsUnquoteEveryAttribute) {
  const auto xml = platform::Xml::parse(R"(<R id="1" name='"a,b"'/>)");
  EXPECT_EQ(wholeRecord()(xml.root()), (CustomObject::Record{{"id", "1"}, {"name", "a,b"}}));
  EXPECT_TRUE(wholeRecord()(pugi::xml_node()).empty());
}

}  // namespace
}  // namespace core
