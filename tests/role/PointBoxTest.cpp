/*
 * Checks the box in which a player types how many free points to give a pet. The fixture listens
 * to the OK callback and stores each report; text is typed through the stage, so it reaches the
 * box's field by way of the focus. The tests cover the correction of the typed number, first as a
 * plain function and then live.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoleInfoFixture.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "role/PointBox.h"

namespace role {
namespace {

class PointBoxTest : public testing::RoleInfoFixture {
 protected:
  PointBoxTest() {
    box = std::make_shared<PointBox>();
    box->petId = "0000000200000007";
    box->onOk([this](const std::string& pet, std::int32_t points) {
      reported.push_back({pet, points});
    });
    field = std::dynamic_pointer_cast<platform::TextField>(box->getChild("_point"));
  }
  // The box joins the stage before it takes the focus, because type() sends its text to whatever
  // the stage has focused.
  void open() {
    stage->addChild(box->content());
    box->setFocus();
  }
  void type(const std::string& text) { stage->input().textInput(text); }

  struct Report {
    std::string pet;
    std::int32_t points;
    bool operator==(const Report&) const = default;
  };
  std::shared_ptr<PointBox> box;
  platform::TextFieldPtr field;
  std::vector<Report> reported;
};

TEST_F(PointBoxTest, ANumberAboveTheFreePointsBecomesTheMaximumAndOthersStayAsTyped) {
  struct Case {
    const char* typed;
    std::int32_t max;
    const char* shown;
  };
  // Just a number above the maximum is replaced: 12 of 5 becomes 5, while 003 is 3 and keeps its
  // zeros. The twenty nines exceed 64 bits and still have to count as too large.
  const Case cases[] = {
      {"12", 5, "5"},
      {"5", 5, "5"},
      {"", 5, ""},
      {"003", 5, "003"},
      {"99999999999999999999", 5, "5"},
      {"3", 0, "0"},
      {"0", 0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointBox::corrected(c.typed, c.max), c.shown) << c.typed << " of " << c.max;
  }
}

TEST_F(PointBoxTest, TypedDigitsAreCorrectedAndOkReportsTheNumberAndCloses) {
  box->initPoint(5);
  open();
  EXPECT_EQ(field->text(), "5");
  EXPECT_EQ(stage->focus(), field);
  // The field is emptied first, since typing would otherwise add to the 5 already there. The x is
  // dropped, and the remaining 12 is above 5.
  field->setText("");
  type("1x2");  // digits only
  EXPECT_EQ(field->text(), "5");
  field->setText("");
  type("99999999999999999999");
  EXPECT_EQ(field->text(), "5") << "twenty nines do not overflow";
  field->setText("");
  tap(box->getChild("_ok"));
  EXPECT_EQ(reported, (std::vector<Report>{{"0000000200000007", 0}})) << "empty reports 0";
  EXPECT_FALSE(box->content()->parent());
}

TEST_F(PointBoxTest, NewFreePointsReplaceWhatWasTypedAndCloseReportsNothing) {
  box->initPoint(8);
  open();
  field->setText("");
  type("3");
  // Setting the same maximum again still discards the typed 3, although 3 would be allowed.
  box->initPoint(8);
  EXPECT_EQ(field->text(), "8");
  tap(box->getChild("_close"));
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(box->content()->parent());
}

}  // namespace
}  // namespace role
