/*
 * Reads formation and skill replies into a DeployData and checks the formations, their nine slots
 * and the marks derived from them. A list reply sets up five formations and can settle which one
 * is active and which is viewed; the smaller replies then change units, skills or the active
 * formation. Viewing is state too: getGridInfoByIndex switches it, and skill replies, exchanges
 * and the search for an empty slot depend on it, so the order of looks and replies matters.
 * Formation ids run from 1 to 5, list indices from 0 to 4.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeployFixture.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace formation {
namespace {

using test::Body;
using test::kPet;
using test::kPet2;
using test::kSelf;

class DeployDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadDeployConfig();
    data.player()->playerId = kSelf;
    data.player()->roleInfo.name = "主角";
    data.player()->roleInfo.modelId = 4;
    addPet(kPet, "狐狸", 0);
    addPet(kPet2, "灵猫", 1);
    ctrl.ownData = deploy;
  }
  static void addPet(const std::string& guid, const std::string& name, int slot) {
    const character::PetPtr pet = character::PetData::newPet();
    pet->guid = guid;
    pet->info.id = guid;
    pet->info.name = name;
    character::PetData::addPet(character::PetData::PET_VECTOR_LIST, pet, slot, false);
  }
  void list(const Body& body) {
    platform::ByteArray bytes = body.buffer();
    deploy->updateDeployList(bytes);
  }
  void result(int code, int parameter) {
    platform::ByteArray bytes = Body().i32(code).i32(parameter).buffer();
    deploy->updateDeployResult(bytes);
  }
  // A slot of a formation: viewed for the look, then the formation viewed before is viewed
  // again (while none was, the looked-at one stays viewed).
  const DeployData::Slot& slot(int id, int index) {
    // id counts from 1 and is turned into an index below; a list must have been read before, since
    // the result is dereferenced.
    const int viewed = deploy->currentDeployIndex();
    const DeployData::Slot& out = (*deploy->getGridInfoByIndex(id - 1))[index];
    deploy->getGridInfoByIndex(viewed);
    return out;
  }
  static std::string unitOf(const DeployData::Slot& s) { return s.player ? s.player->id : "none"; }
  static int skillOf(const DeployData::Slot& s) { return s.skill ? s.skill->id : -1; }

  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  std::shared_ptr<DeployData> deploy = data.deploy();
  DeployController ctrl;
};

TEST_F(DeployDataTest, ReaderSizesFollowTheFlag) {
  struct Case {
    const char* name;
    Body body;
    std::size_t read;
  };
  // A record takes 224 bytes: id and level, then nine slots of 24. A flag of -1 is followed by the
  // active id and a count, -2 by a count alone, and a flag of 0 or more by one record without a
  // count. That gives 4 + 224 = 228 for the third case and 12 + 224 = 236 for the last.
  const std::vector<Case> cases{
      {"full list, no record", Body().i32(-1).i32(-1).i32(0), 12},
      {"new formations, none", Body().i32(-2).i32(0), 8},
      {"one record", Body().i32(7).record(2, 1), 228},
      {"full list, one record", Body().i32(-1).i32(2).i32(1).record(2, 1), 236},
  };
  for (const Case& c : cases) {
    DeployData model;
    platform::ByteArray whole = c.body.buffer();
    model.updateDeployList(whole);
    EXPECT_EQ(whole.position(), c.read) << c.name;
    // The step spreads the cuts over the body; for 12 bytes they are 1, 3, 5, 7, 9 and 11. Each
    // gets a fresh model, so the empty list shows that a refused reply sets nothing up.
    for (std::size_t cut = 1; cut <= c.read; cut += c.read / 7 + 1) {
      platform::ByteArray shorter = c.body.buffer(cut);
      DeployData fresh;
      EXPECT_THROW(fresh.updateDeployList(shorter), platform::EndOfDataError) << c.name << cut;
      EXPECT_TRUE(fresh.getTypeList().empty()) << c.name << cut;
    }
  }
  // A flag below -2 is read no further, yet sets up the closed formations.
  platform::ByteArray ignored = Body().i32(-3).i32(1).record(1, 1).buffer();
  deploy->updateDeployList(ignored);
  EXPECT_EQ(ignored.position(), 4u);
  ASSERT_EQ(deploy->getTypeList().size(), 5u);
  EXPECT_FALSE(deploy->getTypeList()[0].open);
}

TEST_F(DeployDataTest, ARecordHoldsSkillAndUnitOfEachSlotAtFixedOffsets) {
  // Laid out by hand and not with Body, so the offsets are checked on their own. Slot s starts at
  // 12 + 24 × s with its skill, and the guid text follows 4 bytes later: 132 and 136 for slot 5.
  std::vector<std::uint8_t> bytes(228, 0);
  const auto put = [&bytes](std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  put(0, 0);
  put(4, 3);  // formation 3
  put(8, 2);  // level 2
  for (std::size_t s = 0; s < 9; ++s) {
    put(4 + 8 + 24 * s, s == 5 ? 3001 : -1);
    const std::string guid = s == 5 ? kPet : "ffffffffffffffff";
    std::copy(guid.begin(), guid.end(), bytes.begin() + 4 + 12 + 24 * s);
  }
  platform::ByteArray body(bytes);
  body.setEndian(platform::Endian::Little);
  deploy->updateDeployList(body);
  EXPECT_EQ(unitOf(slot(3, 5)), kPet);
  EXPECT_EQ(skillOf(slot(3, 5)), 3001);
  EXPECT_EQ(slot(3, 5).skill->rate, "20%");
  EXPECT_EQ(slot(3, 5).player->name, "狐狸");
  for (int s : {0, 4, 8}) EXPECT_EQ(unitOf(slot(3, s)), "none");
}

TEST_F(DeployDataTest, CountsPastFiveOrPastTheBodyAreRefused) {
  // All six records are present, so the refusal comes from the count and not from missing bytes. A
  // negative count and an active id without a formation end in the same exception, and the model
  // stays empty throughout.
  Body six = Body().i32(-1).i32(1).i32(6);
  for (int i = 0; i < 6; ++i) six.record(1, 1);
  platform::ByteArray tooMany = six.buffer();
  EXPECT_THROW(deploy->updateDeployList(tooMany), platform::EndOfDataError);
  platform::ByteArray negative = Body().i32(-2).i32(-1).buffer();
  EXPECT_THROW(deploy->updateDeployList(negative), platform::EndOfDataError);
  platform::ByteArray wrongActive = Body().i32(-1).i32(9).i32(0).buffer();
  EXPECT_THROW(deploy->updateDeployList(wrongActive), platform::EndOfDataError);
  EXPECT_TRUE(deploy->getTypeList().empty());
  EXPECT_EQ(deploy->currentDeployId(), -1);
}

TEST_F(DeployDataTest, RecordsOfUnknownFormationsOrUnconfiguredLevelsAreLeftOut) {
  // Formation 7 does not exist and formation 2 has no level 9. The third record is read correctly
  // only when the two left out are still stepped over in full.
  list(Body().i32(-1).i32(1).i32(3).record(7, 1).record(2, 9).record(1, 2, {{0, kSelf}}));
  const auto& types = deploy->getTypeList();
  ASSERT_EQ(types.size(), 5u);
  EXPECT_FALSE(types[1].open);
  EXPECT_EQ(types[1].name, "锋矢阵 Lv.0");
  EXPECT_TRUE(types[0].open);
  EXPECT_EQ(unitOf(slot(1, 0)), kSelf);
}

TEST_F(DeployDataTest, FirstListWithOneRecordLeavesTheFunctionClosed) {
  list(Body().i32(5).record(2, 3));
  const auto& types = deploy->getTypeList();
  ASSERT_EQ(types.size(), 5u);
  for (const auto& type : types) EXPECT_EQ(type.open, type.id == 2) << type.id;
  EXPECT_EQ(types[1].name, "锋矢阵 Lv.3");
  EXPECT_EQ(types[0].name, "一字阵 Lv.0");
  EXPECT_EQ(types[1].detail.desc, "三级");
  // A closed formation at level 0 shows the text of level 1.
  EXPECT_EQ(types[0].detail.desc, "一级");
  EXPECT_EQ(deploy->currentDeployId(), -1);
  EXPECT_EQ(deploy->activedDeployId(), -1);
  EXPECT_FALSE(ctrl.hasOpen());
  // Closed formation 1 at level 0: slots 0 and 4 unlocked, 8 configured but locked, 1 none.
  EXPECT_FALSE(slot(1, 0).lock);
  EXPECT_TRUE(slot(1, 8).lock);
  EXPECT_TRUE(slot(1, 8).open);
  EXPECT_FALSE(slot(1, 1).open);
  EXPECT_EQ(slot(1, 0).frame, 5);
  EXPECT_FALSE(slot(2, 6).lock);  // formation 2 at level 3 has every position
}

TEST_F(DeployDataTest, FullListMarksTheTeamByActiveOrViewedFormation) {
  list(Body()
           .i32(-1)
           .i32(2)
           .i32(3)
           .record(1, 1, {{4, kPet}})
           .record(2, 1, {{0, kSelf}})
           .record(4, 1));
  const auto& types = deploy->getTypeList();
  for (const auto& type : types) {
    EXPECT_EQ(type.open, type.id != 3 && type.id != 5) << type.id;
    EXPECT_EQ(type.selected, type.id == 2) << type.id;
  }
  EXPECT_EQ(deploy->currentDeployId(), 2);
  EXPECT_EQ(deploy->activedDeployId(), 2);
  EXPECT_TRUE(deploy->hasDeploy());
  EXPECT_TRUE(ctrl.hasOpen());

  const auto takes = [this](bool withActived) {
    std::vector<std::pair<std::string, bool>> out;
    // With true the list marks the units of the active formation, with false those of the viewed
    // one. Once formation 1 is viewed below, false marks the pet standing there while true still
    // gives the main role.
    for (const auto& entry : deploy->getCurrentPlayerList(withActived)) {
      out.emplace_back(entry.name, entry.take);
    }
    return out;
  };
  using Takes = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(takes(true), (Takes{{"主角", true}, {"狐狸", false}, {"灵猫", false}}));
  deploy->getGridInfoByIndex(0);
  EXPECT_EQ(takes(false), (Takes{{"主角", false}, {"狐狸", true}, {"灵猫", false}}));
  EXPECT_EQ(takes(true), (Takes{{"主角", true}, {"狐狸", false}, {"灵猫", false}}));
  EXPECT_EQ(deploy->getCurrentPlayerList().front().index, -1);
  EXPECT_EQ(ctrl.getRoleModelList(), (std::vector<std::int64_t>{4}));
}

TEST_F(DeployDataTest, NewFormationsWhileNoneIsKnownViewTheFirst) {
  // Flag -2 names no active formation, so the first record, 3, becomes the viewed one. The main
  // role stands there and still counts as not taken, because the default asks for the active
  // formation. The second list finds a formation already viewed and leaves it.
  list(Body().i32(-2).i32(2).record(3, 1, {{0, kSelf}}).record(5, 1));
  EXPECT_EQ(deploy->currentDeployId(), 3);
  EXPECT_EQ(deploy->activedDeployId(), -1);
  EXPECT_FALSE(deploy->hasDeploy());
  for (const auto& entry : deploy->getCurrentPlayerList()) EXPECT_FALSE(entry.take);
  list(Body().i32(-2).i32(1).record(4, 1));
  EXPECT_EQ(deploy->currentDeployId(), 3);
}

TEST_F(DeployDataTest, SuccessfulActivationMovesBothIdsButNotTheViewedSlots) {
  list(Body().i32(-1).i32(2).i32(2).record(2, 1, {{0, kSelf}}).record(4, 1, {{4, kPet}}));
  result(DeployData::DEPLOY_ACTIVE_SUCCESS, 4);
  EXPECT_EQ(deploy->currentDeployId(), 4);
  EXPECT_EQ(deploy->activedDeployId(), 4);
  for (const auto& type : deploy->getTypeList()) EXPECT_EQ(type.selected, type.id == 4);
  // The slots on show are still those of formation 2, with the main role on 0; activation moves
  // the ids without viewing the new formation.
  const DeployData::SlotList* viewed = deploy->getCurrentGridInfo();
  ASSERT_NE(viewed, nullptr);
  EXPECT_EQ(unitOf((*viewed)[0]), kSelf);

  // Another code moves nothing, and neither does a success for formation 6, which does not exist,
  // though its code is kept as the result.
  result(11, 3);
  result(DeployData::DEPLOY_ACTIVE_SUCCESS, 6);
  EXPECT_EQ(deploy->result(), DeployData::DEPLOY_ACTIVE_SUCCESS);
  EXPECT_EQ(deploy->activedDeployId(), 4);
  EXPECT_EQ(deploy->currentDeployId(), 4);
}

TEST_F(DeployDataTest, UnitRepliesPlaceRemoveAndExchange) {
  list(Body().i32(-1).i32(1).i32(2).record(1, 3, {{2, kPet}, {6, kPet}}).record(2, 1));
  // Slot -1 removes the unit from the first slot holding it: the pet stands on 2 and 6 and stays
  // on 6.
  deploy->updateDeployInfo({1, -1, kPet});
  EXPECT_EQ(unitOf(slot(1, 2)), "none");
  EXPECT_EQ(unitOf(slot(1, 6)), kPet);
  deploy->updateDeployInfo({2, 4, kSelf});  // not the viewed formation: placed all the same
  EXPECT_EQ(unitOf(slot(2, 4)), kSelf);
  deploy->updateDeployInfo({1, 0, "0000000000000fff"});  // a unit nobody holds
  EXPECT_EQ(unitOf(slot(1, 0)), "none");
  for (const core::ValueList& ignored :
       {core::ValueList{1, 9, kSelf}, core::ValueList{6, 0, kSelf}, core::ValueList{}}) {
    deploy->updateDeployInfo(ignored);
  }
  EXPECT_EQ(unitOf(slot(1, 0)), "none");

  // The values cross over: the pet named with slot 6 goes to slot 0, and the invalid guid named
  // with slot 0 empties slot 6.
  deploy->exchangeDeployInfo({1, 6, kPet, 0, "ffffffffffffffff"});
  EXPECT_EQ(unitOf(slot(1, 0)), kPet);
  EXPECT_EQ(unitOf(slot(1, 6)), "none");
  deploy->exchangeDeployInfo({2, 4, kSelf, 0, "ffffffffffffffff"});  // not viewed
  deploy->exchangeDeployInfo({1, 0, kPet, 9, "ffffffffffffffff"});
  EXPECT_EQ(unitOf(slot(2, 4)), kSelf);
  EXPECT_EQ(unitOf(slot(1, 0)), kPet);
}

TEST_F(DeployDataTest, SkillRepliesSetRemoveAndExchangeInTheViewedFormation) {
  list(Body().i32(-1).i32(1).i32(1).record(1, 3, {}, {{1, 2001}, {4, 3001}}));
  // The skills come from the reply and not from the slots: 3001, named with slot 4, goes to slot
  // 1, and the -1 named with slot 1 goes to slot 4. Skill 2001, held by slot 1 before, is gone.
  deploy->exchangeSkillInfo({1, 1, -1, 4, 3001});
  EXPECT_EQ(skillOf(slot(1, 1)), 3001);
  EXPECT_EQ(skillOf(slot(1, 4)), -1);

  deploy->updateSkillInfo({1, 7, 2002});
  EXPECT_EQ(skillOf(slot(1, 7)), 2002);
  // The icon's file name does not follow the skill id: 2002 shows that of 2001. 14 is the length
  // of the name compared.
  EXPECT_EQ(slot(1, 7).skill->icon.substr(slot(1, 7).skill->icon.size() - 14), "skill_2001.png");
  // Slot -1 looks for the skill and clears the slot that has it, here 1.
  deploy->updateSkillInfo({1, -1, 3001});
  EXPECT_EQ(skillOf(slot(1, 1)), -1);
  deploy->updateSkillInfo({2, 0, 2001});  // not viewed
  deploy->updateSkillInfo({1, 12, 2001});
  for (int s = 0; s < 9; ++s) EXPECT_EQ(skillOf(slot(1, s)), s == 7 ? 2002 : -1) << s;
}

TEST_F(DeployDataTest, EmptyIndexCountsTheActiveFormationAgainstTheViewedOpenSlots) {
  // Active 2 holds the main role and a pet; viewed 1 at level 1 has two open slots, 0 and 4.
  list(Body()
           .i32(-1)
           .i32(2)
           .i32(2)
           .record(2, 3, {{0, kSelf}, {8, kPet}})
           .record(1, 1, {}, {{0, 2001}}));
  deploy->getGridInfoByIndex(0);
  // The units of active formation 2 are counted against the two open slots of formation 1. Two of
  // two leaves no room, although neither slot of 1 holds a unit. Skills are looked up in formation
  // 1 itself, where 0 is used and 4 is free.
  EXPECT_EQ(deploy->getEmptyIndex(true), -1);
  EXPECT_EQ(deploy->getEmptyIndex(false), 4);
  deploy->updateDeployInfo({2, -1, kPet});
  EXPECT_EQ(deploy->getEmptyIndex(true), 0);
  deploy->updateDeployInfo({1, 0, kPet});
  deploy->updateDeployInfo({1, 4, kPet2});
  EXPECT_EQ(deploy->getEmptyIndex(true), -1);
  deploy->updateSkillInfo({1, 4, 3001});
  EXPECT_EQ(deploy->getEmptyIndex(false), -1);
}

TEST_F(DeployDataTest, SkillListIsEightRecordsOfTwelveBytes) {
  list(Body().i32(-1).i32(1).i32(1).record(1, 1, {}, {{0, 3001}}));
  Body skills;
  // The second number of a record is the learned mark. Skill 2001 comes again further on as not
  // learned, and hasSkillLearned below still answers true for it.
  const std::vector<std::array<int, 3>> records{{2001, 1, 1}, {3001, 2, 0}, {-1, 0, 5},
                                                {2001, 0, 0}, {2001, 0, 0}, {2001, 0, 0},
                                                {2001, 0, 0}, {2001, 0, 0}};
  for (const auto& r : records) skills.i32(r[0]).i32(r[1]).i32(r[2]);
  for (std::size_t cut : {1u, 12u, 95u}) {
    platform::ByteArray shorter = skills.buffer(cut);
    EXPECT_THROW(deploy->updateSkillList(shorter), platform::EndOfDataError);
  }
  EXPECT_TRUE(deploy->getCurrentSkillList().empty());
  EXPECT_FALSE(ctrl.hasSkillLearned(2001));
  platform::ByteArray whole = skills.buffer();
  deploy->updateSkillList(whole);
  EXPECT_EQ(whole.position(), 96u);
  const auto& entries = deploy->getCurrentSkillList();
  ASSERT_EQ(entries.size(), 8u);
  EXPECT_EQ(entries[0].name, "火球术");
  EXPECT_TRUE(entries[0].learned);
  EXPECT_EQ(entries[0].skillFlag, 1);
  EXPECT_FALSE(entries[1].learned);  // only 1 means learned
  EXPECT_TRUE(entries[1].take);
  EXPECT_FALSE(entries[0].take);
  // A record of -1 keeps its place in the list, so entries match the records by position.
  EXPECT_EQ(entries[2].id, -1);
  EXPECT_TRUE(ctrl.hasSkillLearned(2001));
  EXPECT_FALSE(ctrl.hasSkillLearned(3001));
  EXPECT_FALSE(ctrl.hasSkillLearned(4001));
}

}  // namespace
}  // namespace formation
