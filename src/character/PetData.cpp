/*
 * Decodes the player module's pet messages and keeps the results in a store of pooled records,
 * which windows then query by pool index, slot or GUID. Slot vectors hold pool indexes, and a
 * placed record remembers its vector and slot, so both sides have to change together. Whole
 * records and deltas are read into separate PetValues and assigned once the reading is done, so a
 * message that ends early leaves the pets as they were. Level rises and successful merges go out
 * through the store's event dispatcher.
 */
#include "character/PetData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "character/LingPoEnum.h"
#include "character/PetDataLang.h"
#include "character/PetTip.h"
#include "character/PetType.h"
#include "character/PlayerData.h"
#include "character/RoleType.h"
#include "core/GameEvent.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/HtmlFormat.h"
#include "core/utils/Lang.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/text/HtmlEscape.h"

namespace character {

// The run's pools, slot vectors and change events.
struct PetStore {
  // The slot vectors start at full length, filled with -1 for an empty slot. The open-slot counts
  // below are separate and start lower for the storage (3 of 9) and the inspected pets (5 of 11).
  PetStore() {
    lists[PetData::PET_VECTOR_LIST].assign(11, -1);
    lists[PetData::PET_VECTOR_STORAGE].assign(PetData::petStorgeSize, -1);
    lists[PetData::PET_VECTOR_RECRUIT].assign(PetData::petRecruitSize, -1);
    otherList.assign(11, -1);
  }

  using Pool = std::vector<PetPtr>;

  // Fills the pool when its first record is taken. A record's m_id equals its position for good,
  // which lets a slot vector store a plain number and taken() find the record by indexing.
  static Pool& built(Pool& pool) {
    if (pool.empty()) {
      for (int i = 0; i < PetData::MAX_PET_NUM; ++i) {
        auto pet = std::make_shared<PetData>();
        pet->m_id = i;
        pool.push_back(std::move(pet));
      }
    }
    return pool;
  }
  // Scans from index 0. The record still carries the values of its last pet, apart from the GUID,
  // so the caller has to assign a full PetValues over them.
  static PetPtr take(Pool& pool) {
    for (const PetPtr& pet : built(pool)) {
      if (!pet->m_free) continue;
      pet->m_free = false;
      return pet;
    }
    return nullptr;
  }
  // Doesn't touch the slot vectors. An index left in one reads as empty through taken(), but only
  // until the record is handed out again, so whoever releases a record also has to clear its slot.
  static void release(const PetPtr& pet) {
    pet->m_free = true;
    pet->m_vectorType = -1;
    pet->m_vectorPos = -1;
    pet->guid = core::DataUtils::GUID_INVALID;
  }
  // Resolves what a slot holds: -1, an index past the pool and a free record each give null, and
  // so does every index before the pool is built.
  static PetPtr taken(const Pool& pool, int index) {
    if (index < 0 || index >= static_cast<int>(pool.size())) return nullptr;
    return pool[index]->m_free ? nullptr : pool[index];
  }
  // Free records are passed over, since released ones carry GUID_INVALID and would otherwise match
  // a search for it.
  static PetPtr byGuid(const Pool& pool, const std::string& guid) {
    for (const PetPtr& pet : pool) {
      if (!pet->m_free && pet->guid == guid) return pet;
    }
    return nullptr;
  }
  // The own vector of that number; null outside 0..2.
  std::vector<int>* own(int vector) {
    if (vector < 0 || vector >= PetData::PET_VECTOR_NUM) return nullptr;
    return &lists[vector];
  }
  static bool inside(const std::vector<int>& slots, int slot) {
    return slot >= 0 && slot < static_cast<int>(slots.size());
  }
  // Takes an own pet out of its slot, keeping the record.
  static void unplace(const PetPtr& pet) {
    // Has to run before the two fields are reset, since they tell delPet which slot to empty. For
    // a pet already out of its slot they are -1 and delPet does nothing.
    PetData::delPet(pet->m_vectorType, pet->m_vectorPos, false);
    pet->m_vectorType = -1;
    pet->m_vectorPos = -1;
  }

  Pool ownPool;
  Pool otherPool;
  std::array<std::vector<int>, PetData::PET_VECTOR_NUM> lists;
  std::vector<int> otherList;
  // The counts change only with a new-pets message whose resize flag is set. For the own list and
  // the storage the vector is resized along with the count; otherList keeps its 11 slots whatever
  // otherPetListSize says.
  int petListSize = 11;
  int otherPetListSize = 5;
  // The owner of the last new-pets message, GUID_INVALID for the own pets.
  std::string newPetOwner = core::DataUtils::GUID_INVALID;
  int petStorgeSizeCurr = 3;
  platform::EventDispatcher events;
};

namespace {

PetStore& store() { return core::RunContext::current().get<PetStore>(); }

std::string readText32(platform::ByteArray& buffer) {
  return buffer.readUTFBytes(core::DataUtils::SIZE32);
}

double readFixed(platform::ByteArray& buffer) {
  return PlayerRoleInfo::fromFixed(buffer.readInt());
}

// `count` int32 values of which the first `array.size()` are kept; a negative count reads none.
// Returns the number kept.
template <std::size_t N>
int readInts(platform::ByteArray& buffer, std::int64_t count, std::array<int, N>& array) {
  // Values beyond the array are still consumed, or the fields after them would be read from the
  // wrong place: a count of 7 into five entries reads 28 bytes and keeps the first 5.
  const std::int64_t kept = std::clamp<std::int64_t>(count, 0, N);
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int32_t value = buffer.readInt();
    if (i < kept) array[static_cast<std::size_t>(i)] = value;
  }
  return static_cast<int>(kept);
}

// The head picture addresses of a model's sign.
void setPictures(PetValues& pet) {
  // Needs modelId to be set. The three addresses are built from the sign, so they have to be
  // derived again once the sign can be looked up, which refreshPictures does.
  PlayerInfo& avatar = pet.avatarInfo;
  avatar.sign = RoleType::getRoleSign(static_cast<int>(pet.info.modelId));
  avatar.fullHeadUrl = PetData::getRoleUrl(avatar.sign);
  avatar.circleFullHeadUrl = launcher::URI::iconsUrl() + avatar.sign + ".png";
  avatar.banShenFullHeadUrl =
      launcher::URI::dramaUrl() + "HeadIcon/" + avatar.sign + launcher::URI::MOVIE_SUFFIX;
}

// One whole pet record into `pet`, which starts from an empty record.
void readRecord(const core::SubData& reader, platform::ByteArray& buffer, PetValues& pet) {
  // The order of reads is the record's layout, so no read can be moved or dropped alone. Entries
  // the message doesn't fill keep their defaults, such as -1 for a stone hole, hence the empty
  // record to start from.
  PlayerRoleInfo& info = pet.info;
  info.ispet = true;
  pet.guid = reader.readGuid(buffer);
  info.id = pet.guid;
  info.name = readText32(buffer);
  info.level = buffer.readByte();
  info.exp = buffer.readUnsignedInt();
  info.modelId = buffer.readInt();
  pet.state = buffer.readInt();
  pet.tableId = buffer.readInt();
  pet.wuxing = buffer.readInt();
  pet.professional = buffer.readInt();
  info.quality = buffer.readInt();
  info.hp = buffer.readInt();
  info.hpMax = buffer.readInt();
  info.grow = buffer.readInt();
  info.Score = buffer.readInt();
  info.attackSpeed = buffer.readInt();
  info.attack = buffer.readInt();
  info.defend = buffer.readInt();
  info.hit = readFixed(buffer);
  info.dodge = readFixed(buffer);
  info.critical = readFixed(buffer);
  info.ContinuousAttack = readFixed(buffer);
  info.ContinuousAttackCount = buffer.readInt();
  info.ContinuousAttackDecayt = readFixed(buffer);
  info.AttackBack = readFixed(buffer);
  info.AttackBackDecay = readFixed(buffer);
  info.CriticalDamage = readFixed(buffer);
  buffer.readInt();  // damage reduction, not kept
  // getTipsSprite looks up the growth rates by this copy and the recruit rows by tableId.
  info._tableId = pet.tableId;
  // The count is read as an argument, before the stones themselves, and stonenNum becomes the
  // number kept, 0 to 5. The life cases below travel without a count, five each time.
  pet.stonenNum = readInts(buffer, buffer.readInt(), pet.stoneList);
  readInts(buffer, PetValues::LIFE_CASE_MAXNUM, pet.LifeCaseList);
  pet.skillNum = readInts(buffer, buffer.readByte(), pet.skillList);
  pet.mingpaiId = buffer.readInt();
  pet.mingpaiLevel = buffer.readByte();
  // The soul list is read only when there is a card. Reading it for id -1 would eat into what
  // follows, in newPet the next entry's slot.
  if (pet.mingpaiId != -1) pet.mingpaiSouls = PetData::readHandSouls(buffer);
  // The type name and the pictures aren't in the message; they are looked up by table id and model
  // id, so both wait until those are read.
  info.typeName = core::CustomObject::field(PetType::getPetattrs(pet.tableId), "professional");
  setPictures(pet);
}

// How each bit of the pet delta reads its field into the record.
using DeltaField = void (*)(platform::ByteArray&, PetValues&);
// Indexed by bit number, so the order must match DetailAttr. An entry has to consume exactly the
// bytes of its field, because the next set bit reads on from there. The order isn't that of
// readRecord: here attackSpeed follows grow directly, with no Score between them.
constexpr DeltaField kDelta[] = {
    [](platform::ByteArray& b, PetValues& p) { p.info.name = readText32(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.level = b.readByte(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.exp = b.readUnsignedInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.modelId = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.state = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.tableId = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.wuxing = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.professional = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.quality = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.hp = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.hpMax = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.grow = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.attackSpeed = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.attack = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.defend = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.hit = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.dodge = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.critical = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.ContinuousAttack = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.ContinuousAttackCount = b.readInt(); },
    [](platform::ByteArray& b, PetValues& p) { p.info.ContinuousAttackDecayt = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.AttackBack = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.AttackBackDecay = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) { p.info.CriticalDamage = readFixed(b); },
    [](platform::ByteArray& b, PetValues& p) {
      // In a delta the hole count is a field of its own, limited to the size of stoneList: a 9 is
      // kept as 5.
      p.stonenNum = std::clamp(b.readInt(), 0, PetValues::STONE_HOLE_MAXNUM);
    },
    [](platform::ByteArray& b, PetValues& p) {
      // All five holes come with no count in front, unlike in the whole record, and stonenNum is
      // left alone.
      readInts(b, PetValues::STONE_HOLE_MAXNUM, p.stoneList);
    },
    [](platform::ByteArray& b, PetValues& p) {
      readInts(b, PetValues::LIFE_CASE_MAXNUM, p.LifeCaseList);
    },
    [](platform::ByteArray& b, PetValues& p) {
      const float x = b.readFloat();
      const float y = b.readFloat();
      p.avatarInfo.setX(x);
      p.avatarInfo.setY(y);
    },
    [](platform::ByteArray& b, PetValues& p) { p.dir = b.readFloat(); },
    [](platform::ByteArray&, PetValues&) {},
};
// UPDATE_FLAG, 29, is the highest bit tested, so the table needs 30 entries, the last of which
// reads nothing. This check keeps the loop in updatePetData from indexing past the end if the
// table and the constant drift apart.
static_assert(std::size(kDelta) == PetData::UPDATE_FLAG + 1);

// The spirit-stone merge results; any other code shows the unknown-error text.
struct StoneText {
  int code;
  // A function instead of a string, so the wording is fetched when the tip is shown.
  std::string (*text)();
};
constexpr StoneText kStoneTexts[] = {
    {0, &PetDataLang::SYNTHETIZE_SUCCESS},           {1, &PetDataLang::SPIRITSTONE_ILLEGAL_PARAM},
    {2, &PetDataLang::SPIRITSTONE_NOTENOUGH},        {3, &PetDataLang::SPIRITSTONE_MAXLEVEL},
    {4, &PetDataLang::SPIRITSTONE_HUMANLEVEL_FAIL},  {5, &PetDataLang::SPIRITSTONE_PETLEVEL_FAIL},
    {6, &PetDataLang::SPIRITSTONE_ERASEITEM_FAIL},   {7, &PetDataLang::SPIRITSTONE_BAGFULL},
    {8, &PetDataLang::SPIRITSTONE_EQUIP_SUCCESS},    {9, &PetDataLang::SPIRITSTONE_HOLE_NOTOPEN},
    {10, &PetDataLang::SPIRITSTONE_NOT_STONE},       {11, &PetDataLang::SPIRITSTONE_SAME_TYPE},
    {12, &PetDataLang::SPIRITSTONE_UNEQUIP_SUCCESS}, {13, &PetDataLang::SPIRITSTONE_STONE_ERROR},
    {14, &PetDataLang::SPIRITSTONE_UNKNOWN_ERROR},   {15, &PetDataLang::SPIRITSTONE_NOTENOUGH_GOLD},
};

// The luck-stone merge results; any other code shows the illegal-operation text.
struct LingPoText {
  int code;
  const char* text;
};
constexpr LingPoText kLingPoTexts[] = {
    {LingPoEnum::EM_SOUL_INVALID, "合成材料不符条件"},
    {LingPoEnum::EM_SOUL_SUCCESS, "合成成功"},
    {LingPoEnum::EM_SOUL_MAXLEVEL, "已经达到最大等级，无法再合成"},
    {LingPoEnum::EM_SOUL_BAGFULL, "背包空间不足"},
    {LingPoEnum::EM_SOUL_NOTENOUGH, "合成材料数量不够"},
    {LingPoEnum::EM_SOUL_FAIL, "合成失败"},
};
constexpr const char* kLingPoOther = "操作非法";

void showTip(const std::string& text) {
  // Without a view the text is dropped; the merge handlers still go on to their events.
  if (core::View::hasInstance()) core::View::getInstance().showTip(text);
}

}  // namespace

PetData::PetData() = default;
PetData::~PetData() = default;

int PetData::petListSize() { return store().petListSize; }
int PetData::otherPetListSize() { return store().otherPetListSize; }
const std::string& PetData::newPetOwner() { return store().newPetOwner; }
int PetData::petStorgeSizeCurr() { return store().petStorgeSizeCurr; }

PetPtr PetData::newPet() { return PetStore::take(store().ownPool); }
PetPtr PetData::newOtherPet() { return PetStore::take(store().otherPool); }

// getPet gives null for a free or unknown index, so freeing twice does nothing. The slot that held
// the pet is left to the caller; delPet with destroy handles both.
void PetData::freePet(int index) {
  if (const PetPtr pet = getPet(index)) PetStore::release(pet);
}

void PetData::addPet(int vector, const PetPtr& pet, int slot, bool destroy, bool isSelf) {
  PetStore& s = store();
  std::vector<int>* slots = isSelf ? s.own(vector) : &s.otherList;
  if (slots == nullptr || !PetStore::inside(*slots, slot) || !pet) return;
  int& held = (*slots)[static_cast<std::size_t>(slot)];
  // The comparison with m_id lets a pet be put again into the slot it is already in: with pet 7 in
  // slot 2, adding 7 there must not release it. Inspected records aren't released here; newPet
  // does that itself.
  if (isSelf && destroy && held >= 0 && held != pet->m_id) freePet(held);
  // The pet's former slot isn't cleared, so a pet that moves has to be unplaced first, as
  // updatePetPos does; otherwise two slots would name it.
  pet->m_vectorType = vector;
  pet->m_vectorPos = slot;
  held = pet->m_id;
}

void PetData::delPet(int vector, int slot, bool destroy) {
  std::vector<int>* slots = store().own(vector);
  if (slots == nullptr || !PetStore::inside(*slots, slot)) return;
  int& held = (*slots)[static_cast<std::size_t>(slot)];
  // Without destroy the record stays held and still names this slot; unplace resets those fields
  // afterwards.
  if (held >= 0 && destroy) freePet(held);
  held = -1;
}

void PetData::refreshPictures() {
  // Goes through the pools, not the slots, so pets in the storage, recruit and inspected lists are
  // covered too. A pool not built yet is empty and is not built for this.
  for (PetStore::Pool* pool : {&store().ownPool, &store().otherPool}) {
    for (const PetPtr& pet : *pool) {
      if (!pet->m_free) setPictures(*pet);
    }
  }
}

PetPtr PetData::getPet(int index) { return PetStore::taken(store().ownPool, index); }
PetPtr PetData::getOtherPet(int index) { return PetStore::taken(store().otherPool, index); }

PetPtr PetData::GetPet(int vector, int slot) {
  const std::vector<int>* slots = store().own(vector);
  if (slots == nullptr || !PetStore::inside(*slots, slot)) return nullptr;
  return getPet((*slots)[static_cast<std::size_t>(slot)]);
}

PetPtr PetData::GetPetByGUID(const std::string& guid) {
  return PetStore::byGuid(store().ownPool, guid);
}
PetPtr PetData::GetOtherPetByGUID(const std::string& guid) {
  return PetStore::byGuid(store().otherPool, guid);
}

std::vector<PetPtr> PetData::getPetList(int vector) {
  std::vector<PetPtr> pets;
  if (const std::vector<int>* slots = store().own(vector)) {
    for (int index : *slots) {
      // Empty slots are left out, so a position in the result isn't a slot number: slots {4, -1,
      // 9} give two pets, the second from slot 2.
      if (PetPtr pet = getPet(index)) pets.push_back(std::move(pet));
    }
  }
  return pets;
}

int PetData::getPetNum(int vector) { return static_cast<int>(getPetList(vector).size()); }

std::vector<PetData::PetIcon> PetData::getPetIconList(bool isSelf) {
  PetStore& s = store();
  std::vector<PetIcon> icons;
  for (int index : isSelf ? s.lists[PET_VECTOR_LIST] : s.otherList) {
    // Both pools number their records from 0, so an index has a meaning only together with its
    // pool; the same goes for PetIcon::index.
    const PetPtr pet = isSelf ? getPet(index) : getOtherPet(index);
    if (!pet) continue;
    const PlayerRoleInfo& info = pet->info;
    const PlayerInfo& avatar = pet->avatarInfo;
    icons.push_back(PetIcon{.id = pet->guid,
                            .index = pet->m_id,
                            .sign = avatar.sign,
                            .url = avatar.fullHeadUrl,
                            .icon = avatar.fullHeadUrl,
                            .name = info.name,
                            .level = info.level,
                            .attack = info.attack,
                            .defense = info.defend,
                            .hp = info.hpMax,
                            .power = info.battleStrength(),
                            .iconBig = avatar.banShenFullHeadUrl,
                            .grow = info.grow});
  }
  return icons;
}

std::string PetData::getRoleUrl(const std::string& sign) {
  return launcher::URI::iconsUrl() + sign + ".jpg";
}

platform::EventDispatcher& PetData::eventDispatcher() { return store().events; }

void PetData::formatData(platform::ByteArray& buffer) {
  // The endianness is set but not the position, so the record is read from where the buffer
  // stands; the message handlers rewind to 0 first.
  buffer.setEndian(platform::Endian::Little);
  PetValues read;
  readRecord(*this, buffer, read);
  // Assigns only the PetValues part. Pool index, free flag, slot and tooltip belong to the record
  // and survive the new values. The hand comes last because it is built from the stored record.
  static_cast<PetValues&>(*this) = std::move(read);
  buildHand(*this);
}

std::shared_ptr<PetTip> PetData::getTipsSprite() {
  using Lang = PetDataLang;
  const auto text = [](auto value) { return core::Lang::toText(value); };
  // Reads the color text as hexadecimal, so "FF0000" becomes 16711680, the number form that
  // HtmlFormat::format takes.
  const std::uint32_t growColor =
      static_cast<std::uint32_t>(std::strtoul(info.nameColor().c_str(), nullptr, 16));
  const std::vector<std::string> rates =
      PetType::getPetGrowPointRates(static_cast<int>(info._tableId));
  // The rows below use rate 0 for attack, 1 for defence and 2 for life. A type with fewer rates
  // shows an empty text there instead of reading past the vector.
  const auto rate = [&rates](std::size_t i) { return i < rates.size() ? rates[i] : std::string(); };
  // Names and type texts come from other players and the configuration: markup is escaped.
  std::vector<PetTip::Entry> rows{
      {core::HtmlFormat::format(platform::escapeHtml(info.name), 14, growColor, true)},
      {Lang::Level() + text(info.level), Lang::BattleStrength() + text(info.battleStrength())},
      {Lang::TypeName() + platform::escapeHtml(info.typeName),
       Lang::GrowRate() + core::HtmlFormat::format(text(info.grow), -1, growColor)},
      {Lang::HpMax() + text(info.hpMax), Lang::HpMaxRate() + rate(2)},
      {Lang::Attack() + text(info.attack), Lang::AttackRate() + rate(0)},
      {Lang::Defend() + text(info.defend), Lang::DefendRate() + rate(1)},
      {Lang::Hit() + text(info.hit), Lang::Dodge() + text(info.dodge)},
      {Lang::Critical() + text(info.critical), Lang::CriticalDamage() + text(info.CriticalDamage)},
      {Lang::AttackBack() + text(info.AttackBack),
       Lang::AttackBackDecay() + text(info.AttackBackDecay)},
      {Lang::ContinuousAttack() + text(info.ContinuousAttack),
       Lang::ContinuousAttackCount() + text(info.ContinuousAttackCount)},
      {Lang::ContinuousAttackDecayt() + text(info.ContinuousAttackDecayt),
       Lang::AttackSpeed() + text(info.attackSpeed)},
  };
  // addPet sets m_vectorType, so a record that was filled through formatData but never placed gets
  // no recruit rows.
  if (m_vectorType == PET_VECTOR_RECRUIT) {
    const PetType::Record& recruit = PetType::getPetRecruits(tableId);
    const auto field = [&recruit](const char* name) {
      return core::CustomObject::field(recruit, name);
    };
    const std::string condition = field("conditionValue");
    rows.push_back({"---"});
    rows.push_back({condition == "-1" ? Lang::Recruit() + Lang::NOT()
                                      : Lang::Recruit() + field("condition") + " " + condition});
    const std::string cost = field("cost") + "：" + field("costValue");
    // Text that isn't a number parses as 0, and without core data the money counts as 0. The cost
    // turns red only when the money is below the price: 300 against 500 is red, 500 against 500
    // isn't.
    const std::int64_t price = std::strtoll(field("costValue").c_str(), nullptr, 10);
    const std::int64_t money =
        core::Data::hasInstance() ? core::Data::getInstance().player()->roleInfo.money : 0;
    rows.push_back({money < price ? core::HtmlFormat::format(cost, -1, 0xFF0000) : cost});
  }
  // Made on the first request and kept with the pool record. Later calls refresh and return the
  // same object, even after the record went to another pet, so a caller still holding it sees the
  // new content.
  if (!m_tip) m_tip = std::make_shared<PetTip>();
  m_tip->updateTip(info.name, std::move(rows));
  return m_tip;
}

void PetData::newPet(platform::ByteArray& body) {
  // Entries wait here until the whole message is read, so one that breaks off in the middle
  // changes no slot.
  struct Entry {
    int slot;
    PetValues pet;
  };
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const std::string owner = readGuid(body);
  const bool isSelf = owner == core::DataUtils::GUID_INVALID;
  const int vector = body.readUnsignedByte();
  const bool resize = body.readInt() != 0;
  // The size is in the message only when the flag is set. Reading it otherwise would swallow the
  // count and the bytes after it.
  const std::int32_t size = resize ? body.readInt() : 0;
  const int count = body.readUnsignedByte();
  std::vector<Entry> entries(static_cast<std::size_t>(count));
  for (Entry& entry : entries) {
    entry.slot = body.readUnsignedByte();
    readRecord(*this, body, entry.pet);
  }

  PetStore& s = store();
  s.newPetOwner = owner;
  // A size outside 0..20 is ignored, yet the entries still go in. A resize of the recruit vector,
  // or of another player's vector other than the list, changes nothing either.
  if (resize && size >= 0 && size <= MAX_PET_NUM) {
    if (!isSelf && vector == PET_VECTOR_LIST) {
      s.otherPetListSize = size;
      // A sized list of another player replaces the inspected one as a whole: its records are
      // released and its slots emptied before the entries come in.
      for (const PetPtr& pet : s.otherPool) PetStore::release(pet);
      std::fill(s.otherList.begin(), s.otherList.end(), -1);
    } else if (isSelf && (vector == PET_VECTOR_LIST || vector == PET_VECTOR_STORAGE)) {
      (vector == PET_VECTOR_LIST ? s.petListSize : s.petStorgeSizeCurr) = size;
      std::vector<int>& slots = s.lists[static_cast<std::size_t>(vector)];
      // Pets in slots about to vanish are released first, since afterwards no slot would name
      // them. Going from 11 to 6 frees the pets of slots 6 to 10; growing skips the loop and adds
      // slots of -1.
      for (std::size_t i = static_cast<std::size_t>(size); i < slots.size(); ++i) {
        if (slots[i] >= 0) freePet(slots[i]);
      }
      slots.resize(static_cast<std::size_t>(size), -1);
    }
  }
  for (Entry& entry : entries) {
    // The slot's record goes back first, so a full list can always be read again.
    const std::vector<int>* slots = isSelf ? s.own(vector) : &s.otherList;
    // An entry for an unknown slot is skipped alone; the others still apply.
    if (slots == nullptr || !PetStore::inside(*slots, entry.slot)) continue;
    if (isSelf) {
      delPet(vector, entry.slot, true);
    } else if (const PetPtr held = getOtherPet(s.otherList[static_cast<std::size_t>(entry.slot)])) {
      // delPet works on own vectors only, so the inspected slot is emptied by hand, both the
      // record and its index.
      PetStore::release(held);
      s.otherList[static_cast<std::size_t>(entry.slot)] = -1;
    }
    const PetPtr pet = isSelf ? newPet() : newOtherPet();
    // With all 20 records taken the entry is skipped, and its slot, emptied above, stays empty.
    if (!pet) continue;
    static_cast<PetValues&>(*pet) = std::move(entry.pet);
    buildHand(*pet);
    // The slot is already empty here, so destroy finds nothing to release.
    addPet(vector, pet, entry.slot, true, isSelf);
  }
}

void PetData::updatePetData(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  // Only the own pool is searched. For an unknown GUID the rest of the body stays unread.
  const PetPtr pet = GetPetByGUID(readGuid(body));
  if (!pet) return;
  const std::uint32_t mask = body.readUnsignedInt();
  // Starts from the pet's present values, so fields whose bit is clear stay as they are.
  PetValues read = *pet;
  for (int bit = 0; bit <= UPDATE_FLAG; ++bit) {
    // The fields lie in the body in rising bit order, with no gaps for clear bits. A mask of 6
    // sets bits 1 and 2, so the level byte comes first and the experience after it. Bits 30 and 31
    // aren't looked at.
    if ((mask >> bit & 1u) != 0) kDelta[bit](body, read);
  }
  // Has to be compared before the assignment overwrites the old level, while the event goes out
  // after it, so listeners read the new values. An equal or lower level sends nothing.
  const bool levelUp = read.info.level > pet->info.level;
  static_cast<PetValues&>(*pet) = std::move(read);
  if (levelUp)
    eventDispatcher().dispatchEvent(core::GameEvent(core::GameEvent::Pet_Level_Change, pet));
}

void PetData::updatePetPos(platform::ByteArray& body) {
  struct Move {
    int fromSlot;
    int toSlot;
    std::string guid;
  };
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const int fromVector = body.readByte();
  const int toVector = body.readByte();
  const std::int32_t count = body.readInt();
  std::vector<Move> moves;
  for (std::int32_t i = 0; i < count; ++i) {
    const int fromSlot = body.readByte();
    const int toSlot = body.readByte();
    moves.push_back({fromSlot, toSlot, readGuid(body)});
  }

  // Every moving pet leaves its slot before any is placed, so pets may trade places.
  std::vector<std::pair<PetPtr, int>> placed;
  for (const Move& move : moves) {
    PetPtr pet = GetPet(fromVector, move.fromSlot);
    // The slot is a shortcut and the GUID decides: if the slot is empty or holds another pet, the
    // right one is searched in the whole own pool.
    if (!pet || pet->guid != move.guid) pet = GetPetByGUID(move.guid);
    const std::vector<int>* target = store().own(toVector);
    // Checked before the pet leaves its slot, so a move to an unknown vector or slot leaves the
    // pet where it is.
    if (!pet || target == nullptr || !PetStore::inside(*target, move.toSlot)) continue;
    // When the pets of slots 0 and 1 trade places, both slots are empty after this loop, and the
    // next one displaces neither.
    PetStore::unplace(pet);
    placed.emplace_back(std::move(pet), move.toSlot);
  }
  std::vector<PetPtr> displaced;
  for (const auto& [pet, slot] : placed) {
    // A pet found here either had no move that applied or was placed by an earlier entry for the
    // same slot.
    if (PetPtr before = GetPet(toVector, slot)) {
      PetStore::unplace(before);
      displaced.push_back(std::move(before));
    }
    addPet(toVector, pet, slot, false);
  }
  // A pet put out of its slot that no entry placed again goes back to the pool.
  for (const PetPtr& pet : displaced) {
    // The vector is -1 from unplace unless a later addPet set it again.
    if (pet->m_vectorType < 0) PetStore::release(pet);
  }
}

void PetData::freePet(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const int vector = body.readUnsignedByte();
  const int count = body.readByte();
  std::vector<int> slots;
  for (int i = 0; i < count; ++i) {
    slots.push_back(body.readByte());
    // Read only to reach the next slot byte; the slots alone decide which pets go.
    readGuid(body);
  }
  // delPet ignores empty and unknown slots, so a slot named twice is emptied once.
  for (int slot : slots) delPet(vector, slot, true);
}

void PetData::UpdataPetLingshi(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const std::string petGuid = readGuid(body);
  const std::int32_t hole = body.readInt();
  const std::int32_t stone = body.readInt();
  const PetPtr pet = GetPetByGUID(petGuid);
  // Valid holes are 0 to 4. All three fields are read before the lookup, and the stone goes
  // straight into the record without an event.
  if (!pet || hole < 0 || hole >= STONE_HOLE_MAXNUM) return;
  pet->stoneList[static_cast<std::size_t>(hole)] = stone;
}

void PetData::MergeLingshi(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const std::int32_t code = body.readInt();
  const auto found = std::find_if(std::begin(kStoneTexts), std::end(kStoneTexts),
                                  [code](const StoneText& entry) { return entry.code == code; });
  showTip(found == std::end(kStoneTexts) ? PetDataLang::SPIRITSTONE_UNKNOWN_ERROR()
                                         : found->text());
  // Only code 0 sends the event. Codes 8 and 12 have success texts too but end with the tip.
  if (code == 0) {
    eventDispatcher().dispatchEvent(
        core::GameEvent(core::GameEvent::EM_SPIRITSTONE_SYNTHETIZE_SUCCESS));
  }
}

void PetData::MergeLingPo(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const std::int32_t code = body.readInt();
  const auto found = std::find_if(std::begin(kLingPoTexts), std::end(kLingPoTexts),
                                  [code](const LingPoText& entry) { return entry.code == code; });
  showTip(found == std::end(kLingPoTexts) ? kLingPoOther : found->text);
  // As with the stones, a failed merge ends with the tip and listeners hear nothing of it.
  if (code == LingPoEnum::EM_SOUL_SUCCESS) {
    eventDispatcher().dispatchEvent(
        core::GameEvent(core::GameEvent::EM_SPIRITLINGPO_SYNTHETIZE_SUCCESS));
  }
}

}  // namespace character

namespace core {

// The model made here belongs to neither pool, so its _id() stays -1 and bFree() stays true; the
// pets themselves come from the static queries.
std::shared_ptr<character::PetData> Data::Pet() { return createObject<character::PetData>(); }

}  // namespace core
