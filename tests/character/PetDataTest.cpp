/*
 * Sends pet replies from a fake server over a real Data connection and checks the records that
 * PetData then holds. Body builds the payloads field by field, push() sends one and waits until it
 * is routed, and guids() and taken() show which slots and pool records are in use. Bodies are
 * little-endian and carry no field names, so the write order in Body has to match the readers.
 * Reply 210 carries lists, 116 deltas, 211 moves, 600 deletes and 763 stones, while 764 and 766
 * carry merge results.
 */
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "platform/core/ByteArray.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"

namespace character {
namespace {

// Lists from this owner are expected among the own pets, those from a different GUID among the
// inspected ones.
constexpr const char* kOwn = "ffffffffffffffff";

// The values of one pet record on the wire.
struct Pet {
  std::string guid;
  std::string name = "pet";
  int level = 1;
  int tableId = 1;
  int hpMax = 0;
  int attack = 0;
  int defend = 0;
  int hit = 0;
  std::vector<int> holes = {};
  std::vector<int> skills = {};
  // -1 means no card: pet() then ends the record after the level byte and writes no souls.
  int fateCard = -1;
  int fateLevel = 0;
  std::vector<int> souls = {};  // soul item table ids of the fate card
};

// Builds a reply body by chained calls. Each call appends at the end, so the order of calls is the
// byte order.
class Body {
 public:
  Body() { m_bytes.setEndian(platform::Endian::Little); }
  Body& byte(int v) {
    m_bytes.writeByte(v);
    return *this;
  }
  Body& i32(std::int32_t v) {
    m_bytes.writeInt(v);
    return *this;
  }
  Body& f32(float v) {
    m_bytes.writeFloat(v);
    return *this;
  }
  Body& text(const std::string& v, std::size_t size) {
    // Fixed-width text, cut to size in bytes rather than characters and filled up with zero bytes.
    // In UTF-8 the name 狐狸 takes 6 of the 32 name bytes and leaves 26 zeros.
    std::string block = v.substr(0, size);
    block.resize(size, '\0');
    m_bytes.writeUTFBytes(block);
    return *this;
  }
  Body& guid(const std::string& v) { return text(v, 20); }
  Body& pet(const Pet& p) {
    // Without holes, skills or a card a record takes 179 bytes: 52 for the two texts, 3 single
    // bytes (level, skill count, fate level) and 31 int32 values.
    guid(p.guid).text(p.name, 32).byte(p.level).i32(500).i32(0).i32(0).i32(p.tableId);
    i32(2).i32(3).i32(80).i32(60).i32(p.hpMax).i32(7).i32(9).i32(30).i32(p.attack).i32(p.defend);
    i32(p.hit);
    for (int i = 0; i < 8; ++i) i32(0);  // dodge to critical damage
    i32(0);                              // damage reduction
    // The hole count is an int32, while the skill count further down is a single byte.
    i32(static_cast<std::int32_t>(p.holes.size()));
    for (int id : p.holes) i32(id);
    for (int i = 0; i < 5; ++i) i32(i + 1);  // life cases
    byte(static_cast<int>(p.skills.size()));
    for (int id : p.skills) i32(id);
    i32(p.fateCard).byte(p.fateLevel);
    if (p.fateCard == -1) return *this;
    byte(static_cast<int>(p.souls.size()));
    // Each soul takes 1 + 4 + 1 + 20 + 1 = 27 bytes.
    for (std::size_t cell = 0; cell < p.souls.size(); ++cell) {
      byte(static_cast<int>(cell)).i32(p.souls[cell]).byte(0).guid("soul").byte(2);
    }
    return *this;
  }
  // A pet list: owner, vector, the size flag and size, then the pets by slot.
  Body& list(const std::string& owner, int vector, std::optional<int> size,
             const std::vector<std::pair<int, Pet>>& pets) {
    guid(owner).byte(vector);
    // The flag decides the length: 1 is followed by the size, 0 goes straight on to the pet count.
    if (size) {
      i32(1).i32(*size);
    } else {
      i32(0);
    }
    byte(static_cast<int>(pets.size()));
    for (const auto& [slot, p] : pets) byte(slot).pet(p);
    return *this;
  }
  std::vector<std::uint8_t> bytes() const { return m_bytes.bytes(); }
  // The bytes without the last `count`.
  std::vector<std::uint8_t> cut(std::size_t count) const {
    std::vector<std::uint8_t> out = bytes();
    // The count must not exceed the body's length, as the subtraction is unsigned.
    out.resize(out.size() - count);
    return out;
  }

 private:
  platform::ByteArray m_bytes;
};

// The GUID doubles as the name, so a test can tell a record by either.
Pet named(const std::string& guid) { return Pet{.guid = guid, .name = guid}; }

// The pets' replies over a real connection: each push waits until its record's listeners ran.
class PetDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handlers come first, so that no reply can arrive before its reader is in place.
    Mod_Player::registerHandlers(data);
    data.onConnect([] {});
    data.connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitForClient(loop));
  }

  // Sends one reply and waits until it is routed, its reader taking or refusing it.
  void push(int number, const std::vector<std::uint8_t>& body) {
    // Taken before sending, so the wait ends only for a frame routed afterwards. A refused body
    // counts as routed too, which lets tests send short ones. On a timeout ASSERT_TRUE leaves
    // push() alone, not the test that called it.
    const std::uint64_t before = data.framesRouted();
    server.send(support::replyFrame(number, body));
    ASSERT_TRUE(
        loop.runUntil([&] { return data.framesRouted() > before; }, std::chrono::seconds(5)));
  }
  void push(int number, const Body& body) { push(number, body.bytes()); }

  // Keeps the order of getPetList(), which the tests expect to be slot order with empty slots left
  // out.
  static std::vector<std::string> guids(int vector) {
    std::vector<std::string> out;
    for (const PetPtr& pet : PetData::getPetList(vector)) out.push_back(pet->guid);
    return out;
  }
  // Counts the used records of the own pool across its lists, so a record that left its slot
  // without being given back still shows up here.
  static int taken() {
    int count = 0;
    for (int i = 0; i < PetData::MAX_PET_NUM; ++i) count += PetData::getPet(i) ? 1 : 0;
    return count;
  }

  // The loop comes first because data is built on it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
};

TEST_F(PetDataTest, OwnListReadsEveryFieldOfTheRecord) {
  push(210, Body().list(kOwn, 0, std::nullopt,
                        {{4, Pet{.guid = "a1",
                                 .name = "狐狸",
                                 .level = 12,
                                 .tableId = 3,
                                 .hpMax = 1000,
                                 .attack = 100,
                                 .defend = 50,
                                 .hit = 1234560,
                                 .holes = {11, 12},
                                 .skills = {301}}}}));
  const PetPtr pet = PetData::GetPet(PetData::PET_VECTOR_LIST, 4);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->_vectorType(), 0);
  EXPECT_EQ(pet->_vectorPos(), 4);
  EXPECT_EQ(pet->guid, "a1");
  EXPECT_EQ(pet->info.id, "a1");
  EXPECT_TRUE(pet->info.ispet);
  EXPECT_EQ(pet->info.name, "狐狸");
  EXPECT_EQ(pet->info.level, 12);
  EXPECT_EQ(pet->info.exp, 500);
  EXPECT_EQ(pet->state, 0);
  EXPECT_EQ(pet->tableId, 3);
  EXPECT_EQ(pet->info._tableId, 3);
  EXPECT_EQ(pet->info.quality, 80);
  EXPECT_EQ(pet->info.grow, 7);
  EXPECT_EQ(pet->info.Score, 9);
  // 1234560 / 100000 = 12.3456, which rounds to 12.35.
  EXPECT_DOUBLE_EQ(pet->info.hit, 12.35);
  // With life 1000, attack 100 and defence 50, (1000 + 5 × 150) / 100 is 17.5, and the whole part
  // is expected.
  EXPECT_EQ(pet->info.battleStrength(), 17);
  EXPECT_EQ(pet->stonenNum, 2);
  // Two holes are open; the remaining places of the fixed array hold -1.
  EXPECT_EQ(pet->stoneList, (std::array<int, 5>{11, 12, -1, -1, -1}));
  EXPECT_EQ(pet->LifeCaseList, (std::array<int, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(pet->skillNum, 1);
  EXPECT_EQ(pet->skillList[0], 301);
  EXPECT_EQ(PetData::GetPetByGUID("a1"), pet);
  const auto icons = PetData::getPetIconList();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].index, pet->_id());
  EXPECT_EQ(icons[0].power, 17);
}

TEST_F(PetDataTest, OwnResizeKeepsTheLeadingSlotsAndGivesBackWhatItReplacesOrDrops) {
  // One pet for each outcome of the resize to 8: slot 0 gets a new pet, slot 5 lies below the new
  // size and stays, slot 9 lies beyond it and goes.
  push(210, Body().list(kOwn, 0, std::nullopt,
                        {{0, named("old0")}, {5, named("kept5")}, {9, named("dropped9")}}));
  ASSERT_EQ(taken(), 3);
  push(210, Body().list(kOwn, 0, 8, {{0, named("new0")}, {3, named("new3")}}));
  EXPECT_EQ(PetData::petListSize(), 8);
  EXPECT_EQ(guids(0), (std::vector<std::string>{"new0", "new3", "kept5"}));
  EXPECT_EQ(PetData::GetPetByGUID("old0"), nullptr);
  EXPECT_EQ(PetData::GetPetByGUID("dropped9"), nullptr);
  // Three old records and two new ones, less the replaced and the dropped one, leave 3.
  EXPECT_EQ(taken(), 3);
  EXPECT_EQ(PetData::GetPet(0, 8), nullptr) << "slot 8 is gone";

  push(210, Body().list(kOwn, 0, std::nullopt, {{1, named("flag0")}}));
  EXPECT_EQ(PetData::petListSize(), 8) << "no size without the flag";
}

TEST_F(PetDataTest, ListsOfAFullPoolReplaceTheirSlotsRecords) {
  // Each list fills the whole pool, so the second one arrives when no record is free. It can be
  // placed only if the old record of a slot is given back for the new pet.
  std::vector<std::pair<int, Pet>> first;
  std::vector<std::pair<int, Pet>> second;
  for (int slot = 0; slot < PetData::MAX_PET_NUM; ++slot) {
    first.emplace_back(slot, named("a" + std::to_string(slot)));
    second.emplace_back(slot, named("b" + std::to_string(slot)));
  }
  push(210, Body().list(kOwn, PetData::PET_VECTOR_RECRUIT, std::nullopt, first));
  push(210, Body().list(kOwn, PetData::PET_VECTOR_RECRUIT, std::nullopt, second));
  EXPECT_EQ(PetData::getPetNum(PetData::PET_VECTOR_RECRUIT), PetData::MAX_PET_NUM);
  EXPECT_EQ(PetData::GetPet(PetData::PET_VECTOR_RECRUIT, 19)->guid, "b19");
}

TEST_F(PetDataTest, OutOfRangeSlotsVectorsAndSizesPlaceNothing) {
  // The list has 11 slots, 0 to 10, so slot 11 is just outside. Its record comes first and must be
  // read to its end, or slot2 would start in the middle of it.
  push(210, Body().list(kOwn, 0, 200, {{11, named("slot11")}, {2, named("slot2")}}));
  EXPECT_EQ(PetData::petListSize(), 11) << "a size above the pool is ignored";
  EXPECT_EQ(guids(0), (std::vector<std::string>{"slot2"})) << "the stream stays aligned";
  push(210, Body().list(kOwn, 3, std::nullopt, {{0, named("vector3")}}));
  EXPECT_EQ(taken(), 1) << "records that cannot be placed are not kept";
}

TEST_F(PetDataTest, InspectedListWithSizeFreesEveryInspectedRecord) {
  const std::string other = "0000000000000042";
  // x and y fill two slots, and y2, sent without a size, replaces y alone. The last list has a
  // size and so clears x in slot 0 as well, although it names only slot 2.
  push(210, Body().list(other, 0, 5, {{0, named("x")}, {1, named("y")}}));
  push(210, Body().list(other, 0, std::nullopt, {{1, named("y2")}}));
  push(210, Body().list(other, 0, 5, {{2, named("z")}}));
  EXPECT_EQ(PetData::otherPetListSize(), 5);
  const auto icons = PetData::getPetIconList(false);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].id, "z");
  for (const char* gone : {"x", "y", "y2"}) EXPECT_EQ(PetData::GetOtherPetByGUID(gone), nullptr);
  int inspected = 0;
  for (int i = 0; i < PetData::MAX_PET_NUM; ++i) inspected += PetData::getOtherPet(i) ? 1 : 0;
  EXPECT_EQ(inspected, 1);
  EXPECT_EQ(taken(), 0) << "the own pool is untouched";
}

TEST_F(PetDataTest, WireCountsConsumeTheirBytesAndKeepWhatFits) {
  Pet wide = named("wide");
  // Seven holes and three skills meet room for five and two. The surplus has to be read and
  // dropped, so that the records behind it start at the right byte.
  wide.holes = {1, 2, 3, 4, 5, 6, 7};
  wide.skills = {8, 9, 10};
  wide.fateCard = -1;
  wide.fateLevel = 3;  // read although there is no card
  Pet carded = named("carded");
  // A card adds a soul count and 27 bytes per soul, here 1 + 2 × 27 = 55 bytes that the reader
  // must consume before it reaches the pet named next.
  carded.fateCard = 18010001;
  carded.fateLevel = 4;
  carded.souls = {17000001, 17000002};
  Body body = Body().list(kOwn, 0, std::nullopt, {{0, wide}, {3, carded}, {1, named("next")}});
  push(210, body);
  const PetPtr first = PetData::GetPet(0, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->stonenNum, 5);
  EXPECT_EQ(first->stoneList, (std::array<int, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(first->skillNum, 2);
  EXPECT_EQ(first->skillList, (std::array<int, 2>{8, 9}));
  EXPECT_EQ(first->mingpaiLevel, 3);
  ASSERT_NE(PetData::GetPet(0, 1), nullptr);
  EXPECT_EQ(PetData::GetPet(0, 1)->info.name, "next");
  ASSERT_NE(PetData::GetPet(0, 3), nullptr);
  EXPECT_EQ(PetData::GetPet(0, 3)->mingpaiId, 18010001);
  EXPECT_EQ(PetData::GetPet(0, 3)->mingpaiLevel, 4);

  Body negative;
  // Written by hand, because pet() takes its counts from vectors and cannot send a negative one.
  negative.guid(kOwn).byte(0).i32(0).byte(1).byte(2);
  negative.guid("neg").text("neg", 32).byte(1).i32(0);
  // These stand for the fields that pet() writes between the experience and the hole count: 3 + 10
  // + 1 + 8 + 1 = 23.
  for (int i = 0; i < 23; ++i) negative.i32(0);
  negative.i32(-3);  // open holes: none read
  for (int i = 0; i < 5; ++i) negative.i32(0);
  // The skill count -1 is the byte 0xFF. Read as unsigned it would ask for 255 skills and run past
  // the end, and the pet would not be placed.
  negative.byte(-1).i32(-1).byte(0);
  push(210, negative);
  ASSERT_NE(PetData::GetPet(0, 2), nullptr);
  EXPECT_EQ(PetData::GetPet(0, 2)->stonenNum, 0);
  EXPECT_EQ(PetData::GetPet(0, 2)->skillNum, 0);
}

TEST_F(PetDataTest, AShortListChangesNothing) {
  push(210, Body().list(kOwn, 0, std::nullopt, {{0, named("before")}}));
  // The missing byte is the fate level of the last pet. The size 4 and pet a are complete by then,
  // yet neither may take effect, so the whole list has to be read before the pool is touched.
  push(210, Body().list(kOwn, 0, 4, {{0, named("a")}, {1, named("b")}}).cut(1));
  EXPECT_EQ(guids(0), (std::vector<std::string>{"before"}));
  EXPECT_EQ(PetData::petListSize(), 11);
  EXPECT_EQ(taken(), 1);
}

TEST_F(PetDataTest, DeltaReadsTheSetBitsAndAnnouncesALevelRise) {
  push(210, Body().list(kOwn, 0, std::nullopt, {{0, Pet{.guid = "p", .level = 10}}}));
  const PetPtr pet = PetData::GetPet(0, 0);
  // Kept for comparison, as the delta below changes the model id.
  const std::string head = pet->avatarInfo.fullHeadUrl;
  std::vector<std::any> raised;
  platform::ListenerScope scope;
  scope.listen<core::GameEvent>(PetData::eventDispatcher(), core::GameEvent::Pet_Level_Change,
                                [&](core::GameEvent& e) { raised.push_back(e.data); });

  // Level, model id and position, then bit 29, which carries nothing.
  push(116,
       Body().guid("p").i32(1 << 1 | 1 << 3 | 1 << 27 | 1 << 29).byte(11).i32(6).f32(100).f32(200));
  EXPECT_EQ(pet->info.level, 11);
  EXPECT_EQ(pet->info.modelId, 6);
  EXPECT_EQ(pet->avatarInfo.fullHeadUrl, head) << "pictures stay until a whole record";
  // The wire position is scaled by 0.75: 100 becomes 75 and 200 becomes 150.
  EXPECT_EQ(pet->avatarInfo.x(), 75);
  EXPECT_EQ(pet->avatarInfo.y(), 150);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(std::any_cast<PetPtr>(raised[0]), pet);

  // 11 to 11 is no rise and 11 to 9 is a fall, so neither raises the event, but the lower level is
  // still taken over.
  push(116, Body().guid("p").i32(1 << 1).byte(11));
  push(116, Body().guid("p").i32(1 << 1).byte(9));
  EXPECT_EQ(raised.size(), 1u);
  EXPECT_EQ(pet->info.level, 9);

  // Bits 2 and 9 promise two values and only the experience 70 follows. It must not be stored
  // before the rest has been read.
  push(116, Body().guid("p").i32(1 << 2 | 1 << 9).i32(70).bytes());  // ends before the life
  EXPECT_EQ(pet->info.exp, 500) << "a short delta changes nothing";
  // No pet has this GUID, so the delta has nothing to act on.
  push(116, Body().guid("nobody").i32(1 << 1).byte(50));
  EXPECT_EQ(pet->info.level, 9);
}

TEST_F(PetDataTest, MovesApplyAsOneBatch) {
  push(210,
       Body().list(kOwn, 0, std::nullopt, {{0, named("a")}, {1, named("b")}, {2, named("c")}}));
  const PetPtr c = PetData::GetPetByGUID("c");
  // A move body holds the source vector, the target vector and an int32 count, then a source slot,
  // a target slot and a GUID per entry. Here c goes from slot 2 of vector 0 to slot 0 of vector 1.
  push(211, Body().byte(0).byte(1).i32(1).byte(2).byte(0).guid("c"));
  EXPECT_EQ(c->_vectorType(), PetData::PET_VECTOR_STORAGE);
  EXPECT_EQ(c->_vectorPos(), 0);
  EXPECT_EQ(PetData::GetPet(0, 2), nullptr);
  EXPECT_FALSE(c->bFree());

  // Two entries that swap a and b leave both placed.
  push(211, Body().byte(0).byte(0).i32(2).byte(0).byte(1).guid("a").byte(1).byte(0).guid("b"));
  // Applied one after the other, a would land on b in slot 1 and push it out before b's own entry
  // was reached.
  EXPECT_EQ(guids(0), (std::vector<std::string>{"b", "a"}));
  // A pet found by its GUID over another pet: the one it displaced goes back to the pool.
  push(211, Body().byte(1).byte(0).i32(1).byte(5).byte(0).guid("c"));
  // The entry names source slot 5 while c sits in slot 0 of the storage, so the GUID decides which
  // pet moves. b held the target slot and loses its record.
  EXPECT_EQ(guids(0), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(PetData::GetPetByGUID("b"), nullptr);
  EXPECT_EQ(taken(), 2);
}

TEST_F(PetDataTest, DeletesAndStoneChangesActOnOwnSlots) {
  push(210, Body().list(kOwn, 0, std::nullopt, {{0, named("a")}, {1, named("b")}}));
  // This handle outlives the deletion, so bFree() can still be asked afterwards.
  const PetPtr a = PetData::GetPetByGUID("a");
  ASSERT_EQ(a->_id(), 0);
  // Two deletes in vector 0. Slot 5 is empty and changes nothing; slot 0 holds a and is cleared
  // although a different GUID comes with it, so the slot decides here.
  push(600, Body().byte(0).byte(2).byte(5).guid("none").byte(0).guid("ignored"));
  EXPECT_EQ(PetData::GetPetByGUID("a"), nullptr);
  EXPECT_TRUE(a->bFree());
  EXPECT_EQ(guids(0), (std::vector<std::string>{"b"}));

  // Five holes have the indexes 0 to 4. 5 and -1 lie just outside and change nothing; hole 2 gets
  // 16000002.
  for (const int hole : {5, -1, 2}) {
    push(763, Body().guid("b").i32(hole).i32(16000000 + hole));
  }
  EXPECT_EQ(PetData::GetPetByGUID("b")->stoneList, (std::array<int, 5>{-1, -1, 16000002, -1, -1}));
}

TEST_F(PetDataTest, MergeResultsShowTheirTextsAndAnnounceSuccess) {
  // Holds the two texts expected from reply 764. Those expected from 766 are not in this table.
  core::LangManager::init(
      platform::Xml::parse(R"(<Language><Langs><Lang id="2367"><text>unknown</text></Lang>)"
                           R"(<Lang id="3116"><text>merged</text></Lang></Langs></Language>)"));
  platform::Stage stage(loop, 800, 480);
  core::View& view = core::View::getInstance(&stage);
  std::vector<std::string> tips;
  core::View::Services services;
  services.showTip = [&](const std::string& title, const std::optional<std::string>&, int) {
    tips.push_back(title);
  };
  view.setServices(services);
  std::vector<std::string> events;
  platform::ListenerScope scope;
  // Both success events go into one list, so their order is checked too.
  for (const char* type : {core::GameEvent::EM_SPIRITSTONE_SYNTHETIZE_SUCCESS,
                           core::GameEvent::EM_SPIRITLINGPO_SYNTHETIZE_SUCCESS}) {
    scope.listen(PetData::eventDispatcher(), type,
                 [&events](platform::Event& e) { events.push_back(e.type()); });
  }

  // Code 0 is the success in both replies. 16, 1 and 99 show a tip without an event, so five tips
  // stand against two events.
  push(764, Body().i32(16));
  push(764, Body().i32(0));
  push(766, Body().i32(1));
  push(766, Body().i32(0));
  push(766, Body().i32(99));
  ASSERT_EQ(tips.size(), 5u);
  EXPECT_NE(tips[0].find("unknown"), std::string::npos);
  EXPECT_NE(tips[1].find("merged"), std::string::npos);
  EXPECT_NE(tips[2].find("操作非法"), std::string::npos);
  EXPECT_NE(tips[3].find("合成成功"), std::string::npos);
  EXPECT_NE(tips[4].find("操作非法"), std::string::npos) << "a code outside the table";
  EXPECT_EQ(events,
            (std::vector<std::string>{core::GameEvent::EM_SPIRITSTONE_SYNTHETIZE_SUCCESS,
                                      core::GameEvent::EM_SPIRITLINGPO_SYNTHETIZE_SUCCESS}));
  // The view singleton was built on the local stage and its services write to the local tips, so
  // it has to go before they do.
  core::View::destroyInstance();
}

}  // namespace
}  // namespace character
