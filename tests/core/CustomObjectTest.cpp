/*
 * Checks the helpers that copy XML attributes or parallel lists into keyed records, take keys and
 * values out of a map, and split comma-separated text. The cases concentrate on the edges: odd
 * quoting, absent elements, lists of unequal length and null arguments.
 */
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/CustomObject.h"
#include "platform/formats/Xml.h"

namespace core {
namespace {

TEST(CustomObjectTest, AttributesReadAsCsvCells) {
  const auto xml = platform::Xml::parse(
      R"(<Row id="7" quoted='"a,b"' inner='"say ""hi"""' doubled='""' open='"abc' plain='x""y' />)");
  CustomObject::Record row;
  CustomObject::listFromXmltoObj(xml.root(), row,
                                 {"id", "quoted", "inner", "doubled", "open", "plain", "missing"});
  // A value that begins with a quote loses its first and last characters, whatever the last one
  // is, so an unclosed "abc becomes ab. Doubled quotes turn into one with or without quotes around
  // the value. A name with no attribute still gets an entry, with empty text.
  const CustomObject::Record expected{
      {"id", "7"},    {"quoted", "a,b"}, {"inner", "say \"hi\""}, {"doubled", ""},
      {"open", "ab"}, {"plain", "x\"y"}, {"missing", ""},
  };
  EXPECT_EQ(row, expected);
}

TEST(CustomObjectTest, MissingElementLeavesTheRecordAsItWas) {
  const auto xml = platform::Xml::parse("<Rows><Row id=\"1\"/></Rows>");
  CustomObject::Record cached;
  CustomObject::listFromXmltoObj(platform::Xml::child(xml.root(), "Absent"), cached, {"id"});
  EXPECT_TRUE(cached.empty());
  CustomObject::Record kept{{"id", "old"}};
  // Here the element exists but no names are asked for, which leaves the old entry alone too.
  CustomObject::listFromXmltoObj(xml.root().child("Row"), kept, {});
  EXPECT_EQ(kept.at("id"), "old");
}

TEST(CustomObjectTest, ListMapsNamesToValuesAndNeedsBoth) {
  const std::vector<int> values{1, 2};
  const std::vector<std::string> names{"a", "b", "c"};
  std::map<std::string, int> target;
  CustomObject::list(&values, target, &names);
  // There are three names for two values; the name left over gets a zero.
  EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 0}}));

  try {
    // The template arguments are written out because a bare nullptr gives nothing to deduce the
    // value type from.
    CustomObject::list<std::map<std::string, int>, int>(nullptr, target, &names);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "list方法的第一个和第三个参数不能为null或undefined！");
  }
  EXPECT_THROW(CustomObject::list(&values, target, nullptr), std::invalid_argument);
}

TEST(CustomObjectTest, KeysAndValues) {
  const std::map<std::string, int> table{{"x", 1}, {"y", 2}};
  EXPECT_EQ(CustomObject::getKeys(table), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(CustomObject::getValues(table), (std::vector<int>{1, 2}));
}

TEST(CustomObjectTest, SplitListKeepsEmptyPartsButAnEmptyTextHasNone) {
  using List = std::vector<std::string>;
  EXPECT_EQ(CustomObject::splitList(""), List{});
  EXPECT_EQ(CustomObject::splitList("1,3"), (List{"1", "3"}));
  EXPECT_EQ(CustomObject::splitList(",5,"), (List{"", "5", ""}));
}

}  // namespace
}  // namespace core
