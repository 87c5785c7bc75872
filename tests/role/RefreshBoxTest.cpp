/*
 * Checks the box that offers several ways to redistribute a pet's points. OK passes on the pet,
 * the number of the chosen option and a ready confirmation question, then takes the box off the
 * stage; closing it reports nothing. One box object is opened repeatedly, so its choice carries
 * over between openings.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoleInfoFixture.h"
#include "role/RefreshBox.h"
#include "ui/ClickItem.h"

namespace role {
namespace {

class RefreshBoxTest : public testing::RoleInfoFixture {
 protected:
  RefreshBoxTest() {
    box = std::make_shared<RefreshBox>();
    box->petId = "0000000200000007";
    box->onOk([this](const std::string& pet, int option, const std::string& confirm) {
      reported.push_back({pet, option, confirm});
    });
  }
  void open() { stage->addChild(box->content()); }
  // Gives null when the child is absent or isn't a ClickItem, which is why the first test asserts
  // it before use.
  std::shared_ptr<ui::ClickItem> option(int i) {
    return std::dynamic_pointer_cast<ui::ClickItem>(box->getChild("_r" + std::to_string(i)));
  }

  struct Report {
    std::string pet;
    int option;
    std::string confirm;
    bool operator==(const Report&) const = default;
  };
  std::shared_ptr<RefreshBox> box;
  std::vector<Report> reported;
};

TEST_F(RefreshBoxTest, TheFirstOpeningReportsOptionZeroWithItsCaptionAndPrice) {
  open();
  ASSERT_TRUE(option(0));
  EXPECT_TRUE(option(0)->checked());
  tap(box->getChild("_ok"));
  EXPECT_EQ(reported,
            (std::vector<Report>{{"0000000200000007", 0, "确定使用普通洗点（免费）洗点吗？"}}));
  EXPECT_FALSE(box->content()->parent());
}

TEST_F(RefreshBoxTest, TheChosenOptionStaysForTheNextOpeningAndNoneChosenReadsAsZero) {
  open();
  tap(option(2));
  EXPECT_FALSE(option(0)->checked()) << "one group";
  tap(box->getChild("_ok"));
  // OK has detached the content, so it must be added again before the next tap. The second report
  // shows that reopening keeps option 2.
  open();
  EXPECT_TRUE(option(2)->checked());
  tap(box->getChild("_ok"));
  // Unchecking while the box is closed leaves the group without a choice. The next OK falls back
  // to option 0 and words the question for it, so number and text stay in step.
  option(2)->setChecked(false);
  open();
  tap(box->getChild("_ok"));
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported[0].option, 2);
  EXPECT_EQ(reported[0].confirm, "确定使用精确洗点（50元宝）洗点吗？");
  EXPECT_EQ(reported[1].option, 2);
  EXPECT_EQ(reported[2].option, 0);
  EXPECT_EQ(reported[2].confirm, "确定使用普通洗点（免费）洗点吗？");
}

TEST_F(RefreshBoxTest, CloseReportsNothing) {
  open();
  tap(box->getChild("_close"));
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(box->content()->parent());
}

}  // namespace
}  // namespace role
