/*
 * Checks the avatar record by itself: scaled positions, name colours, the hash of its look, the
 * HTML of its names, and the mount, which takes effect through setAvatar().
 */
#include <climits>
#include <limits>

#include <gtest/gtest.h>

#include "character/PlayerInfo.h"

namespace {

using character::PlayerInfo;

TEST(PlayerInfoTest, PositionsAreScaledOnWriteOnly) {
  PlayerInfo info;
  // The defaults read back unscaled; only the setters apply the factor 0.75.
  EXPECT_EQ(info.x(), 2000);
  EXPECT_EQ(info.y(), 500);
  struct Case {
    double design;
    int stored;
  };
  for (const Case& c :
       {Case{1001.7, 750}, Case{0.9, 0}, Case{-10.5, -7}, Case{400, 300},
        Case{std::numeric_limits<double>::quiet_NaN(), 0},
        Case{-std::numeric_limits<double>::infinity(), INT_MIN}, Case{1e300, INT_MAX}}) {
    info.setX(c.design);
    info.setY(c.design);
    EXPECT_EQ(info.x(), c.stored) << c.design;
    EXPECT_EQ(info.y(), c.stored) << c.design;
  }
}

TEST(PlayerInfoTest, OwnRecordHasItsOwnNameColour) {
  EXPECT_EQ(PlayerInfo(true).nameColor, 0xF39800u);
  EXPECT_EQ(PlayerInfo().nameColor, 0xEEEEEEu);
  EXPECT_EQ(PlayerInfo().factionColor, 0xEEEEEEu);
}

TEST(PlayerInfoTest, SignHashFollowsMountSignStateAndPractice) {
  PlayerInfo info;
  info.sign = "RenLeiNan";
  EXPECT_EQ(info.signHash(), "RenLeiNan00");
  info.state = PlayerInfo::RUN;
  EXPECT_EQ(info.signHash(), "RenLeiNan10");
  info.practice = 4;
  info.setMount(32);
  info.setAvatar(7);
  // Mount sign, mount action, own sign, then the digits of state and practice: "cloud", "stand",
  // "RenLeiNan", 1, 4.
  EXPECT_EQ(info.signHash(), "cloudstandRenLeiNan14");
}

TEST(PlayerInfoTest, NamesReachHtmlEscaped) {
  PlayerInfo info(true);
  info.name = "<b>A&B</b>";
  EXPECT_EQ(info.nameHtml(), "<font size='13' color='#f39800'>&lt;b&gt;A&amp;B&lt;/b&gt;</font>");

  info.factionName = "<i>Clan</i>";
  // The family GUID decides whether the line appears, not the name.
  EXPECT_EQ(info.factionNameHtml(), "");  // no family, whatever the name holds
  info.factionId = "00000000000000a1";
  info.factionColor = 0x00CC00;
  EXPECT_EQ(info.factionNameHtml(),
            "<br><font size='13' color='#cc00'>【&lt;i&gt;Clan&lt;/i&gt;】</font>");
}

TEST(PlayerInfoTest, MountAppliesOnlyWithTheLookAndReplacesTheSpeed) {
  PlayerInfo info;
  info.setMount(1192);
  // setMount() alone only notes the mount; sign and speed wait for the next setAvatar().
  EXPECT_EQ(info.sign2, "");
  EXPECT_EQ(info.speed, 250);

  info.setAvatar(5);
  EXPECT_EQ(info.itemId2, 5);
  EXPECT_EQ(info.sign2, "zumo");
  EXPECT_EQ(info.action2, "stand");
  EXPECT_EQ(info.showType, 1);
  EXPECT_EQ(info.speed, 100);
  EXPECT_EQ(info.offY1, 21);
  EXPECT_EQ(info.offY2, -95);

  info.setMount(0);
  // The look id is again 5, so setAvatar() must apply the mount even when the look stays the same.
  info.setAvatar(5);
  EXPECT_EQ(info.sign2, "");
  EXPECT_EQ(info.action2, "stand");
  EXPECT_EQ(info.showType, 0);
  EXPECT_EQ(info.speed, 0);
  EXPECT_EQ(info.offY1, 0);
  EXPECT_EQ(info.offY2, 0);
}

}  // namespace
