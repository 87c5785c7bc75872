/*
 * Checks how PetTip lays out its rows and how a pet's own tooltip changes with the list the pet is
 * in. fieldsOf() collects the text fields from the tooltip's content sprite, and the tests read
 * text, position and colour from those. updateTip() replaces the rows shown, so the fields have to
 * be collected again after each call.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/PetData.h"
#include "character/PetTip.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace character {
namespace {

// The tooltip's text fields in the order they were placed.
std::vector<platform::TextFieldPtr> fieldsOf(const PetTip& tip) {
  // The result is empty when the first child is no sprite. Children that are not text fields are
  // passed over.
  const auto content = std::dynamic_pointer_cast<platform::Sprite>(tip.getChildAt(0));
  std::vector<platform::TextFieldPtr> fields;
  for (int i = 0; content && i < content->numChildren(); ++i) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(content->getChildAt(i))) {
      fields.push_back(std::move(field));
    }
  }
  return fields;
}

std::uint32_t colorOf(const platform::TextField& field) {
  // Looks at the first character only. An unset colour reads as 0, the same as black.
  return field.getTextFormat(0, 1).color.value_or(0);
}

TEST(PetTipTest, PairsSeparatorsAndOwnColoursAreLaidOutTopDown) {
  PetTip tip;
  tip.updateTip(
      "name", {{"攻击|120", "速度"}, {"---"}, {R"(<font color="#ff0000">red</font>)"}, {"plain"}});
  const auto fields = fieldsOf(tip);
  // The first row gives three fields, because the bar splits 攻击|120 into a label and a value. The
  // separator gives none and the last two rows one each.
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0]->text(), "攻击");
  EXPECT_EQ(fields[0]->x(), 3);
  EXPECT_EQ(fields[1]->text(), "120");
  EXPECT_EQ(fields[1]->x(), 60);
  EXPECT_EQ(fields[1]->width(), 60);
  EXPECT_EQ(colorOf(*fields[1]), 0x00FF00u);
  EXPECT_EQ(fields[2]->x(), 150);
  EXPECT_EQ(colorOf(*fields[2]), 0xFFFFFFu);
  // The separator takes no height: the red row starts where the pair ended.
  EXPECT_DOUBLE_EQ(fields[3]->y(), fields[2]->height());
  EXPECT_EQ(colorOf(*fields[3]), 0xFF0000u);
  EXPECT_DOUBLE_EQ(fields[4]->y(), fields[3]->y() + fields[3]->height());
  EXPECT_EQ(colorOf(*fields[4]), 0xFFFFFFu);
  EXPECT_FALSE(tip.mouseEnabled());
  EXPECT_EQ(tip.tipName(), "name");
}

TEST(PetTipTest, ARefreshReusesThePooledFields) {
  PetTip tip;
  tip.updateTip("a", {{"one"}, {"two"}});
  const auto before = fieldsOf(tip);
  tip.updateTip("b", {{"three"}, {"four"}});
  const auto after = fieldsOf(tip);
  ASSERT_EQ(after.size(), 2u);
  // Either old field will do, as the order in which the pool hands them out is left open.
  EXPECT_TRUE(after[0] == before[0] || after[0] == before[1]);
  EXPECT_EQ(after[0]->text(), "three");
  tip.updateTip("c", {});
  EXPECT_TRUE(fieldsOf(tip).empty());
}

TEST(PetTipTest, APetsTooltipShowsItsNameAsTextAndRecruitRowsOnlyInTheRecruitList) {
  const PetPtr pet = PetData::newPet();
  ASSERT_NE(pet, nullptr);
  pet->info.name = "<b>Eve</b>";
  PetData::addPet(PetData::PET_VECTOR_LIST, pet, 0, true);
  auto fields = fieldsOf(*pet->getTipsSprite());
  ASSERT_EQ(fields.size(), 21u);  // the name, then ten pairs
  EXPECT_EQ(fields[0]->text(), "<b>Eve</b>");
  EXPECT_EQ(pet->getTipsSprite(), pet->getTipsSprite()) << "one tooltip per record";

  PetData::addPet(PetData::PET_VECTOR_RECRUIT, pet, 0, true);
  fields = fieldsOf(*pet->getTipsSprite());
  // Each of the two extra rows is a single field: 21 + 2 = 23.
  EXPECT_EQ(fields.size(), 23u);  // and the condition and cost rows
}

}  // namespace
}  // namespace character
