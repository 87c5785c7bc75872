/*
 * Turns the player detail delta into a list of indexed values and back, and moves such values in
 * and out of the attribute record. Two tables drive it: kForms gives the wire form of each index,
 * and kRecordFields gives the record field for those that have one. Reading and writing walk the
 * indices in the same ascending order, because nothing on the wire separates or names the values.
 * A wrong form for one attribute therefore garbles all that come after it.
 */
#include "character/PlayerDetailDelta.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerRoleInfo.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"

namespace character {

namespace {

using Form = PlayerDetailDelta::Form;
using Attr = PlayerDetailAttrEnum;
using IntField = std::int64_t PlayerRoleInfo::*;
using RealField = double PlayerRoleInfo::*;
using TextField = std::string PlayerRoleInfo::*;

// Shared by reader and writer: an Award always takes 3 * (4 + 1) = 15 bytes.
constexpr int kAwards = 3;

// The wire form of every attribute index.
constexpr std::array<Form, PlayerDetailAttrEnum::SIZE> kForms{
    Form::Text32, Form::Int8,   Form::Uint8,  Form::Uint32,  Form::Int32,   // 0-4
    Form::Int32,  Form::Int32,  Form::Int32,  Form::Float32, Form::Int32,   // 5-9
    Form::Int32,  Form::Int32,  Form::Fixed,  Form::Fixed,   Form::Fixed,   // 10-14
    Form::Fixed,  Form::Int32,  Form::Fixed,  Form::Fixed,   Form::Fixed,   // 15-19
    Form::Fixed,  Form::Int32,  Form::Int32,  Form::Int32,   Form::Uint32,  // 20-24
    Form::Uint32, Form::Int32,  Form::Int32,  Form::Int32,   Form::Uint32,  // 25-29
    Form::Uint32, Form::Int32,  Form::Award,  Form::Guid,    Form::Int32,   // 30-34
    Form::Int32,  Form::Int32,  Form::Int32,  Form::Int32,   Form::Int32,   // 35-39
    Form::Int8,   Form::Int32,  Form::Int32,  Form::Int32,   Form::None,    // 40-44
    Form::None,   Form::Guid,   Form::Uint32, Form::Int32,   Form::Int32,   // 45-49
    Form::Int32,  Form::Int32,  Form::Int32,  Form::Int32,   Form::Int32,   // 50-54
    Form::Int32,  Form::Int32,  Form::Int32,  Form::Int32,   Form::Int32,   // 55-59
    Form::Uint8,  Form::Text32,                                             // 60-61
};

// The attribute record's field of each attribute that has one as it arrives.
struct RecordField {
  int index;
  // A pointer to a member of PlayerRoleInfo; the alternative it holds decides which conversion
  // setRecordValue uses.
  std::variant<IntField, RealField, TextField> field;
};

// Order doesn't matter here, since the lookup compares indices. An attribute left out is still
// read from the wire, but recordValue gives an empty value for it and setRecordValue does nothing.
const RecordField kRecordFields[] = {
    {Attr::NAME, &PlayerRoleInfo::name},
    {Attr::SEX, &PlayerRoleInfo::sex},
    {Attr::LEVEL, &PlayerRoleInfo::level},
    {Attr::EXP, &PlayerRoleInfo::exp},
    {Attr::ACTION_POINT, &PlayerRoleInfo::actionPoint},
    {Attr::ROLE_ID, &PlayerRoleInfo::modelId},
    {Attr::HP, &PlayerRoleInfo::hp},
    {Attr::MAX_HP, &PlayerRoleInfo::hpMax},
    {Attr::ATTACK_SPEED, &PlayerRoleInfo::attackSpeed},
    {Attr::ATTACK, &PlayerRoleInfo::attack},
    {Attr::DEFENSE, &PlayerRoleInfo::defend},
    {Attr::HIT, &PlayerRoleInfo::hit},
    {Attr::DODGE, &PlayerRoleInfo::dodge},
    {Attr::CRITICAL, &PlayerRoleInfo::critical},
    {Attr::CONTINUOUS_ATTACK, &PlayerRoleInfo::ContinuousAttack},
    {Attr::CONTINUOUS_ATTACT_TIMES, &PlayerRoleInfo::ContinuousAttackCount},
    {Attr::CONTINUOUS_ATTACT_DECAY, &PlayerRoleInfo::ContinuousAttackDecayt},
    {Attr::COUNTER_ATTACK, &PlayerRoleInfo::AttackBack},
    {Attr::COUNTER_ATTACK_DECAY, &PlayerRoleInfo::AttackBackDecay},
    {Attr::CRITICAL_HURT, &PlayerRoleInfo::CriticalDamage},
    {Attr::HURT_DECAY, &PlayerRoleInfo::DamageReduce},
    {Attr::HUMAN_DETAIL_ATTR_LIFEPOOL_HP, &PlayerRoleInfo::LifePoolHP},
    {Attr::HUMAN_DETAIL_ATTR_LIFEPOOL_MAXHP, &PlayerRoleInfo::LifePoolMaxHP},
    {Attr::HUMAN_DETAIL_ATTR_MONEY, &PlayerRoleInfo::money},
    {Attr::HUMAN_DETAIL_ATTR_GOLD, &PlayerRoleInfo::gold},
    {Attr::HUMAN_DETAIL_ATTR_GrowRate, &PlayerRoleInfo::growRate},
    {Attr::HUMAN_DETAIL_ATTR_HunLi, &PlayerRoleInfo::hunLi},
    {Attr::HUMAN_DETAIL_ATTR_MingHunBreak, &PlayerRoleInfo::mingHunBreak},
    {Attr::HUMAN_DETAIL_ATTR_CurrentReputation, &PlayerRoleInfo::currentReputation},
    {Attr::HUMAN_DETAIL_ATTR_TotalReputation, &PlayerRoleInfo::totalReputation},
    {Attr::HUMAN_DETAIL_ATTR_ReputationLevel, &PlayerRoleInfo::reputationLevel},
    {Attr::HUMAN_DETAIL_ATTR_CAVE_GUID, &PlayerRoleInfo::caveGuid},
    {Attr::EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY, &PlayerRoleInfo::usedDrawMoneyTimes},
    {Attr::EM_HUMAN_DETAIL_ATTR_HOME_TYPE, &PlayerRoleInfo::caveType},
    {Attr::EM_HUMAN_DETAIL_ATTR_BUYACTIONPOINT_TIMES, &PlayerRoleInfo::actionPointBuyTimes},
    {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYGUID, &PlayerRoleInfo::familyid},
    {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYPARYCOUNT, &PlayerRoleInfo::cliffordNumUsed},
    {Attr::EM_HUMAN_DETAIL_ATTR_ANSWERQUESTCOUNT, &PlayerRoleInfo::answerNumUsed},
    {Attr::SOUND_MUTE, &PlayerRoleInfo::soundMute},
    {Attr::SUPER_SPORT_RANK, &PlayerRoleInfo::superSportRank},
    {Attr::TOWER_HISTORY_LAYER, &PlayerRoleInfo::towerHistoryLayer},
    {Attr::TREE_WATER_TIMES_TODAY, &PlayerRoleInfo::waterNum},
    {Attr::BATTLE_STRENGTH, &PlayerRoleInfo::allBattleStrength},
    {Attr::FAMILY_NAME, &PlayerRoleInfo::familyName},
};

// Returns null for an index without a record field, out-of-range ones included; callers test for
// that.
const RecordField* recordField(int index) {
  for (const RecordField& entry : kRecordFields) {
    if (entry.index == index) return &entry;
  }
  return nullptr;
}

// Consumes exactly the bytes of the form, which keeps the next attribute aligned. Integers of
// every width are widened to int64, so a Uint32 above 2147483647 stays positive.
core::Value readValue(Form form, platform::ByteArray& body) {
  switch (form) {
    case Form::Int8:
      return std::int64_t{body.readByte()};
    case Form::Uint8:
      return std::int64_t{body.readUnsignedByte()};
    case Form::Int32:
      return std::int64_t{body.readInt()};
    case Form::Uint32:
      return std::int64_t{body.readUnsignedInt()};
    case Form::Float32:
      return double{body.readFloat()};
    case Form::Fixed:
      return PlayerRoleInfo::fromFixed(body.readInt());
    case Form::Text32:
      return body.readUTFBytes(core::DataUtils::SIZE32);
    case Form::Guid:
      return body.readUTFBytes(core::DataUtils::SIZE20);
    case Form::Award: {
      core::ValueList awards;
      for (int i = 0; i < kAwards; ++i) {
        const std::int64_t level = body.readInt();
        awards.push_back(core::ValueList{level, std::int64_t{body.readByte()}});
      }
      return awards;
    }
    case Form::None:
      // Reads nothing and ends in the empty value below.
      break;
  }
  return {};
}

// The counterpart of readValue: both must use the same width and order for a form, or a written
// delta can't be read back.
void writeValue(Form form, const core::Value& value, platform::ByteArray& body) {
  switch (form) {
    case Form::Int8:
    case Form::Uint8:
      body.writeByte(static_cast<int>(value.asInt()));
      break;
    case Form::Int32:
      body.writeInt(static_cast<std::int32_t>(value.asInt()));
      break;
    case Form::Uint32:
      body.writeUnsignedInt(static_cast<std::uint32_t>(value.asInt()));
      break;
    case Form::Float32:
      body.writeFloat(static_cast<float>(value.asNumber()));
      break;
    case Form::Fixed:
      // Rounds to the nearest integer instead of truncating. With a rate of 100, for instance,
      // 0.29 multiplies to just under 29, which a bare cast would cut to 28.
      body.writeInt(
          static_cast<std::int32_t>(std::llround(value.asNumber() * PlayerRoleInfo::Modify_Rate)));
      break;
    case Form::Text32:
      // The slot is 32 bytes whatever the text's length, because the reader always takes SIZE32.
      body.writeUTFBytes(
          core::DataUtils::transStrToByteArray(value.asText(), core::DataUtils::SIZE32));
      break;
    case Form::Guid:
      body.writeUTFBytes(
          core::DataUtils::transStrToByteArray(value.asText(), core::DataUtils::SIZE20));
      break;
    case Form::Award: {
      const core::ValueList& awards = value.asList();
      for (std::size_t i = 0; i < kAwards; ++i) {
        // Stands in for awards the list lacks: a list of one writes that award and then two of (0,
        // 0), so the form keeps its full length.
        const core::ValueList none{0, 0};
        const core::ValueList& award = i < awards.size() ? awards[i].asList() : none;
        // An award with missing members is filled with zeros in the same way.
        body.writeInt(static_cast<std::int32_t>(award.size() > 0 ? award[0].asInt() : 0));
        body.writeByte(static_cast<int>(award.size() > 1 ? award[1].asInt() : 0));
      }
      break;
    }
    case Form::None:
      break;
  }
}

}  // namespace

PlayerDetailDelta::Form PlayerDetailDelta::formOf(int index) {
  // The range test guards the table access: -1 and 62 both give None.
  return index >= 0 && index < PlayerDetailAttrEnum::SIZE ? kForms[index] : Form::None;
}

bool PlayerDetailDelta::readsIntoRecord(int index) { return recordField(index) != nullptr; }

core::Value PlayerDetailDelta::recordValue(const PlayerRoleInfo& info, int index) {
  const RecordField* entry = recordField(index);
  if (entry == nullptr) return {};
  // The visitor runs with the member pointer's real type, so the value takes the kind of its
  // field: integer, real or text.
  return std::visit([&](auto field) { return core::Value(info.*field); }, entry->field);
}

void PlayerDetailDelta::setRecordValue(PlayerRoleInfo& info, int index, const core::Value& value) {
  const RecordField* entry = recordField(index);
  if (entry == nullptr) return;
  std::visit(
      [&](auto field) {
        using Type = std::remove_reference_t<decltype(info.*field)>;
        // Chosen at compile time for each field type, so only the matching conversion is compiled
        // for it; the last branch is text.
        if constexpr (std::is_same_v<Type, std::int64_t>) {
          info.*field = value.asInt();
        } else if constexpr (std::is_same_v<Type, double>) {
          info.*field = value.asNumber();
        } else {
          info.*field = value.asText();
        }
      },
      entry->field);
}

std::vector<PlayerDetailDelta::Attr> PlayerDetailDelta::readAttrs(platform::ByteArray& body) {
  // A braced list is evaluated left to right, so the word for indices 0 to 31 is read first. The
  // buffer must already stand behind the GUID, which write puts in front and this method doesn't
  // read.
  const std::uint32_t masks[] = {body.readUnsignedInt(), body.readUnsignedInt()};
  std::vector<Attr> attrs;
  for (int index = 0; index < PlayerDetailAttrEnum::SIZE; ++index) {
    // The shift binds tighter than the &, so this tests a single bit. Index 42 looks at word 1,
    // bit 10.
    if ((masks[index / 32] >> (index % 32) & 1u) == 0) continue;
    const Form form = kForms[index];
    if (form == Form::None) continue;
    // Values only gather in the local list, so a body that ends early throws before the caller has
    // any of them.
    attrs.push_back({index, readValue(form, body)});
  }
  return attrs;
}

void PlayerDetailDelta::write(platform::ByteArray& body, const std::string& guid,
                              const std::vector<Attr>& attrs) {
  std::uint32_t masks[2] = {0, 0};
  for (const Attr& attr : attrs) {
    // Skipped before the index is used, as a negative or too large one would give an invalid shift
    // or run past masks.
    if (attr.index < 0 || attr.index >= PlayerDetailAttrEnum::SIZE) continue;
    // Duplicates set the same bit, so an attribute is flagged once however often it is listed. The
    // unsigned 1u keeps bit 31 well defined.
    masks[attr.index / 32] |= 1u << (attr.index % 32);
  }
  body.writeUTFBytes(core::DataUtils::transStrToByteArray(guid, core::DataUtils::SIZE20));
  body.writeUnsignedInt(masks[0]);
  body.writeUnsignedInt(masks[1]);
  // Goes by index, not by the order of attrs. A list of 57, then 2, sets masks[0] to 4 and bit 25
  // of masks[1], and writes attribute 2 before 57.
  for (int index = 0; index < PlayerDetailAttrEnum::SIZE; ++index) {
    if ((masks[index / 32] >> (index % 32) & 1u) == 0) continue;
    for (const Attr& attr : attrs) {
      if (attr.index != index) continue;
      writeValue(kForms[index], attr.value, body);
      // The first entry of an index wins. Without the break a duplicate would write a second value
      // that the reader would take for the next attribute.
      break;
    }
  }
}

}  // namespace character
