/*
 * Checks the message codec, which turns lists of values into bytes and back according to lists of
 * field types, and the lookup of message records by module and action. The codec tests compare
 * exact bytes, with little-endian buffers made by two helpers. The lookup tests use the real
 * record tables of the player, home and town modules, so a change to those tables can change the
 * results here.
 */
#include <gtest/gtest.h>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Mod.h"
#include "core/protocols/Protocol.h"
#include "town/Mod_Town.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bodies below are written low byte first: {2, 0, 0, 0} is a count of 2.
platform::ByteArray little(Bytes bytes) {
  platform::ByteArray buffer(std::move(bytes));
  buffer.setEndian(platform::Endian::Little);
  return buffer;
}

Bytes encoded(const ValueList& values, const TypeList& types) {
  platform::ByteArray out;
  out.setEndian(platform::Endian::Little);
  Protocol::synthesize(values, types, out);
  return out.bytes();
}

TEST(ProtocolCodec, GuidReadsTextUpToZeroAndConsumesTwentyBytes) {
  Bytes body(16, 'a');
  // Sixteen letters and four zeros fill the field. The 7 behind it is read correctly only if the
  // zeros are consumed along with the text.
  body.resize(20, 0);
  body.push_back(7);
  auto buffer = little(body);
  const ValueList values = Protocol::analyze(buffer, {DataUtils::GuidUtil, DataUtils::ByteUtil});
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].asText(), std::string(16, 'a'));
  EXPECT_EQ(values[1].asInt(), 7);
}

TEST(ProtocolCodec, FixedWidthTextsAreCutOrZeroFilled) {
  Bytes invalid(16, 'f');
  invalid.resize(20, 0);
  EXPECT_EQ(encoded({DataUtils::GUID_INVALID}, {DataUtils::GuidUtil}), invalid);
  // 45 characters are cut to the field's 40, and no terminating zero is added.
  EXPECT_EQ(encoded({std::string(45, 'x')}, {DataUtils::OPENIDUtil}), Bytes(40, 'x'));
  EXPECT_EQ(DataUtils::transStrToByteArray("ab", 4), std::string("ab\0\0", 4));
  EXPECT_EQ(DataUtils::transStrToByteArray("abcdef", 3), "abc");
  // "擂台" is two 3-byte characters: a cut inside the second drops it whole.
  EXPECT_EQ(DataUtils::transStrToByteArray("擂台", 5), std::string("擂\0\0", 5));
  EXPECT_EQ(DataUtils::transStrToByteArray("擂台", 6), "擂台");
  // A GUID field cuts the same way: 19 bytes and "擂" leave 19 bytes and one zero.
  Bytes cut(19, 'a');
  cut.push_back(0);
  EXPECT_EQ(encoded({std::string(19, 'a') + "擂"}, {DataUtils::GuidUtil}), cut);
}

// A list in a reply starts with a 4-byte count. With a count of 0 reading stops at position 4 and
// the 9 is left alone; with 2, the remaining bytes form the groups (1, 0) and (2, 0).
TEST(ProtocolCodec, NestedListReadsCountAndGroups) {
  auto empty = little({0, 0, 0, 0, 9});
  const ValueList none = Protocol::analyze(empty, {DataUtils::list({DataUtils::IntUtil})});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].asList().empty());
  EXPECT_EQ(empty.position(), 4u);

  auto two = little({2, 0, 0, 0, 1, 0, 2, 0});
  const ValueList groups =
      Protocol::analyze(two, {DataUtils::list({DataUtils::ByteUtil, DataUtils::ByteUtil})});
  ASSERT_EQ(groups[0].asList().size(), 2u);
  EXPECT_EQ(groups[0].asList()[1].asList()[0].asInt(), 2);
}

// Unlike a reply, a request list is written without a count. Two values against three types give 2
// * 4 = 8 bytes, and four values give 12 because the one beyond the last type is dropped. Leaving
// out the list itself is an error.
TEST(ProtocolCodec, NestedRequestWritesAsManyValuesAsGiven) {
  const TypeList types{
      DataUtils::list({DataUtils::IntUtil, DataUtils::IntUtil, DataUtils::IntUtil})};
  EXPECT_EQ(encoded(ValueList{Value(ValueList{1, 2})}, types).size(), 8u);
  EXPECT_EQ(encoded(ValueList{Value(ValueList{1, 2, 3, 4})}, types).size(), 12u);
  EXPECT_THROW(encoded({}, types), ProtocolError);
  // The reap-all farm request: operation 6 and no parameters.
  EXPECT_EQ(encoded(ValueList{Value(ValueList{6, 0})}, character::Mod_Home::FARM_ACTION.request),
            (Bytes{6, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(encoded(ValueList{Value(ValueList{0, 1, 2, DataUtils::GUID_INVALID})},
                    character::Mod_Home::PET_RECRUIT_ACTION.request)
                .size(),
            32u);
}

TEST(ProtocolCodec, ValuesAreConvertedToTheirFieldTypes) {
  struct Case {
    Value value;
    FieldType type;
    Bytes bytes;
  };
  // Integers keep their low bytes: 300 is 0x12C and becomes 0x2C, 70000 is 0x11170 and becomes
  // 0x1170. Fractions are cut toward zero, so -3.9 becomes -3. StringUtil puts a 2-byte length in
  // front, MultiByteUtil writes the bare text, and JSONUtil writes nothing for the number given
  // here.
  const Case cases[] = {
      {300, DataUtils::ByteUtil, {0x2C}},
      {-1, DataUtils::UbyteUtil, {0xFF}},
      {70000, DataUtils::ShortUtil, {0x70, 0x11}},
      {3.9, DataUtils::IntUtil, {3, 0, 0, 0}},
      {-3.9, DataUtils::IntUtil, {0xFD, 0xFF, 0xFF, 0xFF}},
      {std::int64_t{0xFFFFFFFF}, DataUtils::UintUtil, {0xFF, 0xFF, 0xFF, 0xFF}},
      {1, DataUtils::FloatUtil, {0, 0, 0x80, 0x3F}},
      {true, DataUtils::BooleanUtil, {1}},
      {"hi", DataUtils::StringUtil, {2, 0, 'h', 'i'}},
      {"hi", DataUtils::MultiByteUtil, {'h', 'i'}},
      {5, DataUtils::JSONUtil, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encoded({c.value}, {c.type}), c.bytes) << static_cast<int>(c.type);
  }
}

TEST(ProtocolCodec, ShortBodiesRaiseTheDecodeError) {
  // Four bytes satisfy the first field and leave nothing for the second. The text below announces
  // five bytes but carries one.
  auto body = little({1, 0, 0, 0});
  EXPECT_THROW(Protocol::analyze(body, {DataUtils::UintUtil, DataUtils::UintUtil}), DecodeError);
  auto text = little({5, 0, 'a'});
  EXPECT_THROW(Protocol::analyze(text, {DataUtils::StringUtil}), DecodeError);
  // A count the body cannot hold fails at once, before any group is made.
  auto huge = little({0xFF, 0xFF, 0xFF, 0x7F, 1, 2});
  EXPECT_THROW(Protocol::analyze(huge, {DataUtils::list({DataUtils::JSONUtil})}), DecodeError);
}

TEST(ProtocolLookup, FindsListedRecordsOnly) {
  // Pointers are compared: the lookup hands out the listed record itself, and null for a pair that
  // is not listed.
  EXPECT_EQ(Protocol::lookupProtocol(0, 3), &character::Mod_Player::Server_Tick);
  EXPECT_EQ(Protocol::lookupProtocol(1, 1), &town::Mod_Town::Move_To);
  EXPECT_EQ(Protocol::lookupProtocol(29, 0), nullptr);
  EXPECT_EQ(Protocol::lookupProtocol(0, 58), nullptr);  // Answer_Request is not listed
  EXPECT_EQ(Protocol::lookupProtocol(6, 7), nullptr);   // HOME_ACTION_RESULT is not listed
  EXPECT_EQ(Mod::Modules().size(), 31u);
}

TEST(ProtocolLookup, DescriptionNamesTheOwnerOfThatVeryList) {
  EXPECT_EQ(Protocol::getProtocolDescription(character::Mod_Player::Connect.request),
            "Mod_Player(module:0), Connect(action:0)");
  EXPECT_EQ(Protocol::getProtocolDescription(character::Mod_Player::Server_Tick.request),
            "Mod_Player(module:0), Server_Tick(action:3)");
  // The owner is found by the identity of the list, not by its contents, so a caller has to pass
  // the record's own list; a separate one gets an empty description.
  const TypeList equalButOther{};
  EXPECT_EQ(Protocol::getProtocolDescription(equalButOther), "");
  EXPECT_EQ(Protocol::concat(0, 3), "0-3");
  // A record its table does not name is told by its number.
  EXPECT_EQ(Protocol::describeRequest(character::Mod_Player::Connect),
            "Mod_Player(module:0), Connect(action:0)");
  const ActionRecord unnamed{.protocol_req = 927, .protocol_res = -1, .module = 25, .action = 0};
  EXPECT_EQ(Protocol::describeRequest(unnamed), "request 927 (module:25, action:0)");
}

// One value does not match the number of fields in this request. The count is checked before
// anything is written, so the buffer is still empty after the error.
TEST(ProtocolLookup, CountErrorNamesTheRecord) {
  platform::ByteArray out;
  try {
    Protocol::synthesize({1}, character::Mod_Player::Connect.request, out);
    FAIL();
  } catch (const ProtocolError& e) {
    EXPECT_STREQ(e.what(), "[request]接口不匹配：Mod_Player(module:0), Connect(action:0)");
  }
  EXPECT_EQ(out.length(), 0u);
}

TEST(ProtocolWired, KeysComeAndGoAndFindFindsNothing) {
  EXPECT_FALSE(Protocol::keepAlive(0, 3));
  Protocol::addWired(0, 3);
  // Adding a key twice counts once: the single removal below is enough to end it. Removing it
  // again must return normally.
  Protocol::addWired(0, 3);
  EXPECT_TRUE(Protocol::keepAlive(0, 3));
  EXPECT_FALSE(Protocol::keepAlive(3, 0));  // "0-3" and "3-0" are different keys
  Protocol::removeWired(0, 3);
  EXPECT_FALSE(Protocol::keepAlive(0, 3));
  Protocol::removeWired(0, 3);
  EXPECT_TRUE(Protocol::find(0, 3).empty());
}

}  // namespace
}  // namespace core
