#include <gtest/gtest.h>

#include "core/utils/LangManager.h"
#include "items/SpecialItemEnum.h"

namespace items {
namespace {

TEST(SpecialItemEnumTest, LabelsByKind) {
  std::string table;
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 11, 15, 16, 28, 134, 135, 137}) {
    const std::string id_text = std::to_string(id);
    table += "<Lang id=\"" + id_text + "\"><text><![CDATA[t" + id_text + "]]></text></Lang>";
  }
  core::LangManager::init(
      platform::Xml::parse("<Language><Langs>" + table + "</Langs></Language>"));
  const char* const labels[] = {"t1", "t2",  "t15",  "t16", "t4",   "t7", "t5",  "t6",
                                "t3", "t11", "t134", "",    "t135", "t8", "t137"};
  for (int kind = 0; kind < 15; ++kind)
    EXPECT_EQ(SpecialItemEnum::getLabel(kind), labels[kind]) << kind;
  EXPECT_EQ(SpecialItemEnum::getLabel(-1), "");
  EXPECT_EQ(SpecialItemEnum::getLabel(15), "");
}

}  // namespace
}  // namespace items
