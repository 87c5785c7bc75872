/*
 * Builds duel replies byte by byte, hands them to a DanTiaoData and compares the ten slots, the
 * lists and the announcement flags that result. A body is written in little-endian order, rewound
 * to position 0 and then read by the model, which moves the position along. The announcement flags
 * and the pet store are static, so the fixture resets the flags before a test and takes its pets
 * out of the store afterwards. The model itself is new for each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/WarData.h"
#include "battle/WarReportFixture.h"
#include "character/PetData.h"
#include "core/protocols/DataUtils.h"
#include "formation/DanTiaoData.h"
#include "platform/core/ByteArray.h"

namespace formation {
namespace {

using character::PetData;
using character::PetPtr;
using core::DataUtils;

constexpr const char* kPetA = "00000000000000a1";
constexpr const char* kPetB = "00000000000000b2";

platform::ByteArray body() {
  platform::ByteArray bytes;
  // The byte order has to be set before the first write, because the numbers are laid out in it as
  // they are written.
  bytes.setEndian(platform::Endian::Little);
  return bytes;
}
void guid(platform::ByteArray& bytes, const std::string& text) {
  DataUtils::write(DataUtils::GuidUtil, text, bytes);
}
platform::ByteArray ints(std::initializer_list<std::int32_t> values) {
  platform::ByteArray bytes = body();
  for (const std::int32_t value : values) bytes.writeInt(value);
  bytes.setPosition(0);
  return bytes;
}

class DanTiaoDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DanTiaoData::ADD_PET = false;
    DanTiaoData::DEL_PET = false;
    DanTiaoData::DEL_INDEX = -1;
    for (const char* id : {kPetA, kPetB}) {
      const PetPtr pet = PetData::newPet();
      pet->guid = id;
      pet->avatarInfo.circleFullHeadUrl = std::string("head/") + id + ".png";
      // The list position is the size of pets before the push, so A lands on 0 and B on 1, and
      // TearDown can use the same indices to take them out again.
      PetData::addPet(PetData::PET_VECTOR_LIST, pet, static_cast<int>(pets.size()), true);
      pets.push_back(pet);
    }
  }
  void TearDown() override {
    for (std::size_t slot = 0; slot < pets.size(); ++slot) {
      PetData::delPet(PetData::PET_VECTOR_LIST, static_cast<int>(slot), true);
    }
  }
  // A 403 putting the pet on the slot.
  void put(const std::string& pet, std::int32_t slot) {
    platform::ByteArray bytes = body();
    // Kind 0 is followed by a guid and a slot. The other kinds that take effect in these tests
    // carry numbers only: 1 with skill and slot, 2 with a slot, 3 with two slots.
    bytes.writeInt(0);
    guid(bytes, pet);
    bytes.writeInt(slot);
    bytes.setPosition(0);
    duel.updatePosition(bytes);
  }
  // A 210 of the own player: the vector, then `count` pets of which the first is `pet`.
  void newPets(int vector, int count, const std::string& pet) {
    platform::ByteArray bytes = body();
    guid(bytes, DataUtils::GUID_INVALID);
    bytes.writeByte(vector);
    bytes.writeInt(1);  // a size follows
    bytes.writeInt(6);
    // A count of 2 still writes a single entry, so a test using it also shows that the first entry
    // is enough for the announcement.
    bytes.writeByte(count);
    if (count > 0) {
      bytes.writeByte(0);
      guid(bytes, pet);
    }
    bytes.setPosition(0);
    duel.addPet(bytes);
  }
  const DanTiaoData::Slot& slot(int index) {
    return duel.getConfigInfo()[static_cast<std::size_t>(index)];
  }

  std::vector<PetPtr> pets;
  DanTiaoData duel;
};

TEST_F(DanTiaoDataTest, LineUpRepliesChangeTheirSlotsByKind) {
  put(kPetA, 1);
  put(kPetB, 3);
  put("00000000000000ff", 4);  // not in the store: no pet
  EXPECT_EQ(slot(1).pet, (DanTiaoData::PetRef{kPetA, "head/00000000000000a1.png"}));
  EXPECT_EQ(slot(1).player(), slot(1).pet);
  EXPECT_FALSE(slot(4).pet);

  platform::ByteArray skill = ints({1, 2001, 3});
  duel.updatePosition(skill);
  ASSERT_TRUE(slot(3).skill);
  EXPECT_EQ(slot(3).skill->id, 2001);

  platform::ByteArray swap = ints({3, 1, 3});
  duel.updatePosition(swap);
  EXPECT_EQ(slot(1).pet->id, kPetB);
  EXPECT_EQ(slot(3).pet->id, kPetA);
  EXPECT_EQ(slot(3).skill->id, 2001) << "a pet swap leaves the skills";

  platform::ByteArray clear = ints({1, -1, 3});
  duel.updatePosition(clear);
  EXPECT_FALSE(slot(3).skill);

  platform::ByteArray remove = ints({2, 3});
  duel.updatePosition(remove);
  EXPECT_FALSE(slot(3).pet);
  EXPECT_TRUE(DanTiaoData::DEL_PET);
  EXPECT_EQ(DanTiaoData::DEL_INDEX, 3);
}

TEST_F(DanTiaoDataTest, ALineUpReplyNamingNoSlotOrEndingEarlyChangesNothing) {
  put(kPetA, 1);
  const DanTiaoData::LineUp before = duel.getConfigInfo();
  // Slot 10 is one past the last, -1 lies before the first, and the other bodies use kinds 5, 6
  // and 9. Returning quietly and throwing EndOfDataError are both accepted; what counts is that
  // the line-up still equals the copy taken beforehand.
  for (std::initializer_list<std::int32_t> values :
       {std::initializer_list<std::int32_t>{3, 1, 10}, {2, -1}, {5, 12}, {6, 1}, {9, 1}}) {
    platform::ByteArray bytes = ints(values);
    try {
      duel.updatePosition(bytes);
    } catch (const platform::EndOfDataError&) {
    }
    EXPECT_EQ(duel.getConfigInfo(), before);
  }
  EXPECT_FALSE(DanTiaoData::DEL_PET);
}

TEST_F(DanTiaoDataTest, StatePushReadsTheFieldGroupsOfItsSetBits) {
  platform::ByteArray none = ints({0});
  duel.updateSaoDang(none);
  EXPECT_FALSE(duel.isPetGroupChanged() || duel.isRoundChanged());

  platform::ByteArray bytes = body();
  bytes.writeInt((1 << 1) | (1 << 4) | (1 << 7));
  // Each cell takes 25 bytes: one for open, 20 for the guid and 4 for the skill id, where -1
  // stands for none. Ten cells and the 4-byte mask make the 254 checked below.
  for (int cell = 0; cell < DanTiaoData::PET_SIZE; ++cell) {
    bytes.writeByte(cell < 5 ? 1 : 0);
    guid(bytes, cell == 2 ? kPetB : DataUtils::GUID_INVALID);
    bytes.writeInt(cell == 2 ? 2002 : -1);
  }
  EXPECT_EQ(bytes.length(), 4u + 250u);
  bytes.writeInt(2);
  bytes.writeInt(181010);
  bytes.writeInt(181110);
  bytes.setPosition(0);
  duel.updateSaoDang(bytes);
  EXPECT_EQ(bytes.bytesAvailable(), 0u);
  EXPECT_TRUE(slot(4).open);
  EXPECT_FALSE(slot(5).open);
  EXPECT_FALSE(slot(4).pet || slot(4).skill);
  EXPECT_EQ(slot(2).pet->id, kPetB);
  EXPECT_EQ(slot(2).skill->id, 2002);
  EXPECT_EQ(duel.PassList, (std::vector<int>{181010, 181110}));
  EXPECT_TRUE(duel.isPetGroupChanged() && duel.isRoundChanged());
  EXPECT_FALSE(duel.isPetIndexChanged());
  duel.reset();
  EXPECT_FALSE(duel.isPetGroupChanged() || duel.isRoundChanged());

  // A pass list longer than the body refuses the whole push.
  platform::ByteArray cut = ints({(1 << 0) | (1 << 4), 1, 3, 5});
  // The mask is 17, the stop value 1 and the count 3, but a single id follows. isStop staying
  // false shows that values read before the data ran out are not applied. The two ids kept from
  // the earlier push also show that reset clears the change marks and not the list.
  EXPECT_THROW(duel.updateSaoDang(cut), platform::EndOfDataError);
  EXPECT_FALSE(duel.isStop);
  EXPECT_EQ(duel.PassList.size(), 2u);
}

TEST_F(DanTiaoDataTest, NewCarriedPetsAfterTheFirstListGoToTheFirstSlotWithoutAPet) {
  newPets(0, 1, kPetA);  // the first carried list of the run
  EXPECT_FALSE(DanTiaoData::ADD_PET);
  newPets(1, 1, kPetA);  // storage
  newPets(2, 1, kPetA);  // recruitment
  EXPECT_FALSE(DanTiaoData::ADD_PET);
  put(kPetB, 0);
  newPets(0, 2, kPetA);
  ASSERT_TRUE(DanTiaoData::ADD_PET);
  EXPECT_EQ(DanTiaoData::ADD_DATA.id, kPetA);
  EXPECT_EQ(DanTiaoData::ADD_DATA.index, 1);

  DanTiaoData::ADD_PET = false;
  // Putting B on all ten slots works because a put leaves the pet's earlier slots alone.
  for (int index = 0; index < DanTiaoData::PET_SIZE; ++index) put(kPetB, index);
  newPets(0, 1, kPetA);
  EXPECT_FALSE(DanTiaoData::ADD_PET) << "every slot holds a pet";
}

TEST_F(DanTiaoDataTest, EachReportOfARunIsListedWithItsEscapedSummary) {
  battle::fixture::configure();
  battle::fixture::WarReportWriter::Fight fight = battle::fixture::fight();
  // The summary is markup itself, so the angle brackets and the ampersand of a name have to be
  // escaped, or they would be read as part of it.
  fight.attacker.name = "<b>A&B</b>";
  platform::ByteArray report = body();
  battle::fixture::WarReportWriter::writeDuel(report, fight, 7, 3, 2);
  report.setPosition(0);
  duel.formatWarData(report);
  ASSERT_EQ(duel.warDataList().size(), 1u);
  EXPECT_EQ(duel.warData(), duel.warDataList().back());
  EXPECT_EQ(duel.warData()->growPoint, 7);
  EXPECT_EQ(
      duel.warReportList(),
      (std::vector<std::string>{
          "第1轮战斗：<br/><font color=\"#83d886\" size=\"10\">&lt;b&gt;A&amp;B&lt;/b&gt;VS山贼营,"
          "&lt;b&gt;A&amp;B&lt;/b&gt;胜利。</font><br/><a href=\"event:0\"><b><font "
          "color=\"#1efe4d\">查看</font></b></a>"}));
}

TEST_F(DanTiaoDataTest, StrengthAndListsFollowTheSlots) {
  EXPECT_EQ(duel.currentPetTotalStrength(), 0);
  pets[0]->info.hpMax = 1000;
  pets[0]->info.attack = 20;
  pets[0]->info.defend = 0;
  put(kPetA, 0);
  EXPECT_EQ(duel.currentPetTotalStrength(), 11);  // (1000 + 5 × 20) × 0.01

  const auto& listed = duel.getCurrentPetList();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_TRUE(listed[0].take);
  EXPECT_FALSE(listed[1].take);

  platform::ByteArray skill = ints({1, 3002, 5});
  duel.updatePosition(skill);
  std::vector<DanTiaoData::SkillEntry> skills;
  for (int id = 3001; id <= 3010; ++id) {
    skills.push_back({.id = id, .take = false, .icon = "", .learned = false});
  }
  // Ten skills are offered and eight come back. Skill 3002, at index 1, sits on slot 5, so it is
  // marked in the returned list and also in the one passed in, which the call changes.
  const auto shown = duel.getCurrentSkillList(skills);
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_TRUE(shown[1].take && skills[1].take);
  EXPECT_FALSE(shown[0].take);
}

}  // namespace
}  // namespace formation
