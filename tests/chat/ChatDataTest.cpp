/*
 * Feeds hand-built reply bodies to ChatData::updateLinkInfo and checks which linked item or pet it
 * holds afterwards. A body starts with the link kind, and the record that follows may be cut short
 * on purpose to see that a failed read leaves the earlier link in place.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "chat/ChatData.h"
#include "items/ItemBase.h"
#include "platform/core/ByteArray.h"

namespace chat {
namespace {

using items::test::Body;

// The reader must use the byte order the body was written in, or the link kind and table id would
// come out wrong.
platform::ByteArray bytesOf(const Body& body) {
  platform::ByteArray bytes(body.bytes());
  bytes.setEndian(platform::Endian::Little);
  return bytes;
}

// A linked stone: flag 0, its table id, then the record (bind, GUID, count); none cuts it
// before its count.
platform::ByteArray stoneLink(std::optional<int> count) {
  Body body;
  body.i32(ChatData::LINK_ITEM).i32(12040001).i8(0).guid("00000000000000aa");
  if (count) body.i8(*count);
  return bytesOf(body);
}

TEST(ChatDataTest, ALinkedItemReplacesTheLastAndAShortBodyChangesNothing) {
  items::test::loadItemConfig();
  ChatData chat;
  auto whole = stoneLink(3);
  chat.updateLinkInfo(whole);
  ASSERT_NE(chat.linkItem(), nullptr);
  EXPECT_EQ(chat.linkItem()->tableId(), 12040001);
  EXPECT_EQ(chat.linkItem()->num(), 3);
  EXPECT_EQ(chat.linkItem()->guid(), "00000000000000aa");
  // Kept to show that the failed reads below leave this very item in place.
  const auto kept = chat.linkItem();

  auto shortItem = stoneLink(std::nullopt);
  EXPECT_THROW(chat.updateLinkInfo(shortItem), platform::EndOfDataError);
  EXPECT_EQ(chat.linkItem(), kept);

  auto shortPet = bytesOf(Body().i32(ChatData::LINK_PET).i32(5));
  EXPECT_THROW(chat.updateLinkInfo(shortPet), platform::EndOfDataError);
  EXPECT_EQ(chat.linkFlag(), ChatData::LINK_ITEM) << "a pet record that ends early is no link";
  EXPECT_EQ(chat.linkPet(), nullptr);
}

// An id that fits no item class is not an error: the call returns without throwing and there is
// simply no item.
TEST(ChatDataTest, AnItemIdOfNoItemClassIsNoLink) {
  ChatData chat;
  auto bytes = bytesOf(Body().i32(ChatData::LINK_ITEM).i32(99000001).i8(0));
  chat.updateLinkInfo(bytes);
  EXPECT_EQ(chat.linkItem(), nullptr);
}

}  // namespace
}  // namespace chat
