/*
 * Checks how QueueType turns the attributes of Queue rows into typed fields, and that each init
 * replaces the table read before.
 */
#include <gtest/gtest.h>

#include "hud/QueueType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace hud {
namespace {

// Replaces the whole configuration, then reads it, so a test sees just the rows it passes in.
void readQueues(const std::string& rows) {
  launcher::Config::GAME_CONFIG() =
      platform::Xml::parse("<Config><Queues>" + rows + "</Queues></Config>");
  QueueType::init();
}

// An empty showLevel reads as 0, the fraction of 59.5 is kept, and the colours stay text. A bshow
// of "0" and a missing one both read as false.
TEST(QueueTypeTest, RowTextsReadAsNumbersWhereTheyCountAndAsTextElsewhere) {
  readQueues(R"(<Queue id="3" type="1" opentype="2" openvalue="-1" bshow="1" showLevel=""
    targetui="technologyWin" freeLinkName="空闲" busyLinkName="忙" unopenLinkName="未开"
    freecolor="0x00FF00" busycolor="0xFF0000" unopencolor="0x999999" timeupperlimit="59.5"
    bend="x"/><Queue id="4" bshow="0"/><Queue id="5"/>)");
  const QueueType::QueuePtr row = QueueType::getQueue(3);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->id, 3);
  EXPECT_EQ(row->type, 1);
  EXPECT_EQ(row->opentype, 2);
  EXPECT_EQ(row->openvalue, -1);
  EXPECT_TRUE(row->bshow);
  EXPECT_EQ(row->showLevel, 0);
  EXPECT_EQ(row->targetui, "technologyWin");
  EXPECT_EQ(row->freeLinkName, "空闲");
  EXPECT_EQ(row->busyLinkName, "忙");
  EXPECT_EQ(row->unopenLinkName, "未开");
  EXPECT_EQ(row->freecolor, "0x00FF00");
  EXPECT_EQ(row->busycolor, "0xFF0000");
  EXPECT_EQ(row->unopencolor, "0x999999");
  EXPECT_DOUBLE_EQ(row->timeupperlimit, 59.5);
  EXPECT_EQ(row->bend, "x");
  EXPECT_FALSE(QueueType::getQueue(4)->bshow);
  EXPECT_FALSE(QueueType::getQueue(5)->bshow);
  // An id without a row gives null here, so callers must check.
  EXPECT_FALSE(QueueType::getQueue(6));
  // Repeated lookups return the same row object.
  EXPECT_EQ(QueueType::getQueue(3), row);
}

TEST(QueueTypeTest, NewBootstrapForgetsTheRowsReadBefore) {
  readQueues(R"(<Queue id="1" type="1"/>)");
  ASSERT_EQ(QueueType::getQueue(1)->type, 1);
  // The same id is used again, so a table that kept its first row would still answer 1.
  readQueues(R"(<Queue id="1" type="4"/>)");
  EXPECT_EQ(QueueType::getQueue(1)->type, 4);
}

}  // namespace
}  // namespace hud
