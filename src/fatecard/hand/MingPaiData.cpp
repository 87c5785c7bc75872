/*
 * Keeps the registered hands and applies the server's pushes to them. A hand comes from
 * CreateMingPai() and enters the registry through SetOwner(), which first removes the owner's
 * former hand. Pushes are parsed, checked and then applied; their result is false for values that
 * are out of range or unknown, and true for a push that finds nothing to change. Souls enter and
 * leave cells through addMingHun() and delMingHun(), whose destroy flag separates releasing a soul
 * from merely moving it. moveSoul() serves both move pushes, treating bag slots and hand cells
 * alike.
 */
#include "fatecard/hand/MingPaiData.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "character/PetData.h"
#include "character/PetType.h"
#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "fatecard/hand/MaJiang.h"
#include "items/ItemData.h"
#include "items/ItemMingHun.h"
#include "platform/core/ByteArray.h"

namespace fatecard {

namespace {

// The hands of the run and the card state that the hand window and the card room share.
struct MingPaiRegistry {
  // Room for the player's own hand and one for each pet.
  MingPaiRegistry() { hands.reserve(character::PetData::MAX_PET_NUM + 1); }
  std::vector<MingPaiPtr> hands;
  std::vector<int> mingPaiList;
  int freeFlipCard_num = 0;
  int freeUpdateItem_num = 0;
  std::function<void(const items::ItemPtr&)> onMingHunUpGrade;
};

// The state belongs to the current run context, so another run has its own hands and hook.
MingPaiRegistry& registry() { return core::RunContext::current().get<MingPaiRegistry>(); }

bool isCell(int cell) { return cell >= 0 && cell < MingPaiData::MAX_MINGHUN_COUNT; }

// Destroys the souls as well as dropping them; use it only for a hand that is being discarded.
void releaseSouls(MingPaiData& hand) {
  for (int cell = 0; cell < MingPaiData::MAX_MINGHUN_COUNT; ++cell) hand.delMingHun(cell, true);
  hand.clearBoxIconArry();
}

std::string ownGuid() {
  return core::Data::hasInstance() ? core::Data::getInstance().player()->playerId : std::string();
}

}  // namespace

// A new hand points at row 0 until it is given a card, so _config is not null and cardId() can be
// called at once.
MingPaiData::MingPaiData() : _config(&MingPaiType::getMingPai(0)) {}

MingPaiData::~MingPaiData() {
  release(m_boxIcons);
  release(m_nextStarIcons);
}

// --- Registry

MingPaiPtr MingPaiData::GetMingPaiByOwnerGUID(const std::string& guid) {
  for (const MingPaiPtr& hand : registry().hands) {
    if (hand->owner() == guid) return hand;
  }
  return nullptr;
}

bool MingPaiData::getMingPai(int cardId, const std::string& guid) {
  const MingPaiPtr hand = GetMingPaiByOwnerGUID(guid);
  return hand && hand->cardId() == cardId;
}

MingPaiPtr MingPaiData::CreateMingPai(int cardId) {
  auto hand = std::make_shared<MingPaiData>();
  hand->_config = &MingPaiType::getMingPai(cardId, 1);
  return hand;
}

void MingPaiData::RemoveMingPaiByOwnerGUID(const std::string& guid) {
  auto& hands = registry().hands;
  // The hands leave the registry first and their souls are released afterwards. This list keeps
  // them alive in between, and no lookup can find a half-emptied hand.
  std::vector<MingPaiPtr> dropped;
  std::erase_if(hands, [&](const MingPaiPtr& hand) {
    if (hand->owner() != guid) return false;
    dropped.push_back(hand);
    return true;
  });
  for (const MingPaiPtr& hand : dropped) releaseSouls(*hand);
}

const std::vector<MingPaiPtr>& MingPaiData::_list() { return registry().hands; }
std::vector<int>& MingPaiData::mingPaiList() { return registry().mingPaiList; }
int& MingPaiData::freeFlipCard_num() { return registry().freeFlipCard_num; }
int& MingPaiData::freeUpdateItem_num() { return registry().freeUpdateItem_num; }

void MingPaiData::onMingHunUpGrade(std::function<void(const items::ItemPtr&)> hook) {
  registry().onMingHunUpGrade = std::move(hook);
}

// --- A hand

void MingPaiData::SetOwner(const std::string& guid) {
  // Keeps the registry at one hand per owner, as lookups return the first match. The former hand's
  // souls are destroyed with it.
  RemoveMingPaiByOwnerGUID(guid);
  m_owner = guid;
  for (const items::ItemPtr& soul : _minghunlist) {
    if (soul) soul->ownerGuid(guid);
  }
  // Needs a hand already held by a shared_ptr, as CreateMingPai() makes it; on a plain object
  // shared_from_this() would throw.
  registry().hands.push_back(std::static_pointer_cast<MingPaiData>(shared_from_this()));
}

void MingPaiData::mingpaiLevel(int level) {
  _mingpaiLevel = level;
  // cardId() is read from the old row before the pointer changes, so the card stays and only the
  // level differs.
  _config = &MingPaiType::getMingPai(cardId(), level);
}

int MingPaiData::cardId() const {
  return std::atoi(core::CustomObject::field(_config->row, "id").c_str());
}

items::ItemPtr MingPaiData::GetMingHun(int cell) const {
  return isCell(cell) ? _minghunlist[static_cast<std::size_t>(cell)] : nullptr;
}

void MingPaiData::addMingHun(int cell, const items::ItemPtr& soul, bool destroy) {
  if (!isCell(cell)) return;
  // Putting a soul into the cell it already occupies must not destroy it. A null soul simply
  // empties the cell.
  if (GetMingHun(cell) != soul) delMingHun(cell, destroy);
  _minghunlist[static_cast<std::size_t>(cell)] = soul;
  if (!soul) return;
  // The soul carries its own place and owner, from which the hand window builds its move requests.
  soul->place(items::ItemData::EM_ITEM_CONTAINER_MINGPAI, cell);
  soul->ownerGuid(m_owner);
}

void MingPaiData::delMingHun(int cell, bool destroy) {
  if (!isCell(cell)) return;
  items::ItemPtr& held = _minghunlist[static_cast<std::size_t>(cell)];
  // Without destroy only this reference is dropped, so a move can put the same soul elsewhere.
  if (destroy && held) items::ItemBase::DestroyItem(held);
  held = nullptr;
}

std::vector<MingPaiData::CardChoice> MingPaiData::getCurrRoleAllMingPai() const {
  std::vector<CardChoice> choices;
  const std::vector<int>& cards = mingPaiList();
  const bool ownHand = m_owner == ownGuid();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    int id = cards[i];
    // The first choice is the owner's own card. For a pet it is replaced by the card in the pet's
    // row; if the pet is not found, the list's entry stays.
    if (i == 0 && !ownHand) {
      if (const auto pet = character::PetData::GetPetByGUID(m_owner)) {
        id = std::atoi(
            core::CustomObject::field(character::PetType::getPetattrs(pet->tableId), "mingpai")
                .c_str());
      }
    }
    choices.push_back({id, getMingHunByMingPaiId(id),
                       core::CustomObject::field(MingPaiType::getMingPai(id).row, "name")});
  }
  return choices;
}

// Reads the whole list without touching a hand, so a body that breaks off changes nothing. The
// order of reading is fixed: cell, table id, then a record whose length depends on the item class.
std::vector<MingPaiData::SoulEntry> MingPaiData::readSouls(platform::ByteArray& stream) {
  const int count = stream.readByte();
  std::vector<SoulEntry> souls;
  for (int i = 0; i < count; ++i) {
    SoulEntry entry;
    entry.cell = stream.readByte();
    entry.tableId = stream.readInt();
    std::optional<items::ItemBase::Record> record =
        items::ItemBase::readRecord(items::ItemBase::getItemClass(entry.tableId), stream);
    // A class without items has no known record length: the list cannot be read on.
    if (!record) throw platform::EndOfDataError();
    entry.record = std::move(*record);
    souls.push_back(std::move(entry));
  }
  return souls;
}

void MingPaiData::fillSouls(const std::vector<SoulEntry>& souls) {
  // Entries with a bad cell or another item class are skipped one by one. Cells not named in the
  // list keep their souls.
  for (const SoulEntry& entry : souls) {
    if (!isCell(entry.cell) ||
        items::ItemBase::getItemClass(entry.tableId) != items::ItemBase::MINGHUN_ITEM) {
      continue;
    }
    const items::ItemPtr soul = items::ItemBase::CreateItem(entry.tableId);
    if (!soul) continue;
    // The record is applied first, so the place and owner set by addMingHun() have the last word.
    soul->applyRecord(entry.record);
    addMingHun(entry.cell, soul, true);
  }
}

void MingPaiData::FillMingMingHun(platform::ByteArray& stream) { fillSouls(readSouls(stream)); }

// --- Pushes

bool MingPaiData::newMingPai(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const std::string owner = readGuid(body);
  const std::int32_t flag = body.readInt();
  switch (flag) {
    case MINGPAI_FRESH_ALL: {
      const std::size_t count = readCount(body, 4);
      std::vector<int> cards(count);
      for (int& card : cards) card = body.readInt();
      const int cardId = body.readInt();
      // All parts are read before the card list or a hand is changed; a short body throws with the
      // old state intact.
      const std::vector<SoulEntry> souls = readSouls(body);
      mingPaiList() = std::move(cards);
      MingPaiPtr hand = GetMingPaiByOwnerGUID(owner);
      // The same card keeps its hand object and only refills the named cells. Another card, or no
      // hand yet, gets a new one, and SetOwner() removes the old.
      if (!getMingPai(cardId, owner)) {
        hand = CreateMingPai(cardId);
        hand->SetOwner(owner);
      }
      hand->fillSouls(souls);
      return true;
    }
    case MINGPAI_FRESH_ADDMINGPAI:
      mingPaiList().push_back(body.readInt());
      return true;
    case MINGPAI_FRESH_USEMINGPAI:
      // The new hand starts without souls, and those of the owner's former hand are released.
      CreateMingPai(body.readInt())->SetOwner(owner);
      return true;
    default:
      return false;
  }
}

bool MingPaiData::updateMingHunAttr(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const std::string owner = readGuid(body);
  // Not used, but it must be read to reach the cell and level behind it.
  readGuid(body);
  const int cell = body.readByte();
  const int level = body.readUnsignedByte();
  if (!isCell(cell) || level < 1 || level > items::ItemMingHun::MAX_LEVEL) return false;
  const MingPaiPtr hand = GetMingPaiByOwnerGUID(owner);
  const items::ItemPtr soul = hand ? hand->GetMingHun(cell) : nullptr;
  auto* mingHun = dynamic_cast<items::ItemMingHun*>(soul.get());
  // No such hand, or an empty cell: the push is valid and has nothing to update.
  if (mingHun == nullptr) return true;
  mingHun->level(level);
  // A copy is called, so the hook may be replaced while it is running.
  if (const auto hook = registry().onMingHunUpGrade) hook(soul);
  return true;
}

bool MingPaiData::updateMingHunPos(platform::ByteArray& body) {
  // This push has signed indexes and no guid after the target, and keeps the displaced soul.
  return moveSoul(body, true, false, true);
}

bool MingPaiData::updateMingHunSwap(platform::ByteArray& body) {
  // Here the indexes are unsigned, a guid follows the target, and a soul standing there is
  // released.
  return moveSoul(body, false, true, false);
}

namespace {

// One end of a soul move: the bag slot or the owner's cell.
struct Place {
  std::string owner;
  int container = -1;
  int index = -1;
  // Set by locate() for a hand only; it stays null for the bag or an unknown owner.
  MingPaiPtr hand;

  bool inBag() const { return container == items::ItemData::EM_ITEM_CONTAINER_MINGHUN; }
  // Whether the place exists: a slot of the soul bag, or a cell of a registered hand.
  bool valid() const {
    if (inBag()) return index >= 0 && index < items::ItemData::sizeOf(container);
    return hand && isCell(index);
  }
  items::ItemPtr soul() const {
    // Requires valid(), since a hand place without a hand would be dereferenced here.
    return inBag() ? items::ItemData::getItem(container, index) : hand->GetMingHun(index);
  }
  void empty() const {
    if (inBag()) {
      // Not destroyed, because the soul is on its way to another place.
      items::ItemData::delItem(container, index, false);
    } else {
      hand->delMingHun(index, false);
    }
  }
  // Puts the soul here; what stood here is released when destroy is set, else only dropped.
  void put(const items::ItemPtr& soul, bool destroy) const {
    if (inBag()) {
      items::ItemData::addItem(container, soul, index, destroy);
    } else {
      hand->addMingHun(index, soul, destroy);
    }
  }
  bool operator==(const Place& other) const {
    // Owners are left out: hands are compared as objects, and for the bag the owner makes no
    // difference.
    return container == other.container && index == other.index && hand == other.hand;
  }
};

Place readPlace(platform::ByteArray& body, bool signedIndex) {
  Place place;
  place.owner = core::SubData::readGuid(body);
  place.container = body.readUnsignedByte();
  place.index = signedIndex ? body.readByte() : body.readUnsignedByte();
  return place;
}

void locate(Place& place) {
  if (place.container == items::ItemData::EM_ITEM_CONTAINER_MINGPAI) {
    place.hand = MingPaiData::GetMingPaiByOwnerGUID(place.owner);
  }
}

}  // namespace

bool MingPaiData::moveSoul(platform::ByteArray& body, bool sourceSigned, bool withTargetGuid,
                           bool keepDisplaced) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  Place from = readPlace(body, sourceSigned);
  readGuid(body);
  Place to = readPlace(body, sourceSigned);
  if (withTargetGuid) readGuid(body);

  constexpr int kBag = items::ItemData::EM_ITEM_CONTAINER_MINGHUN;
  constexpr int kHand = items::ItemData::EM_ITEM_CONTAINER_MINGPAI;
  for (const Place* place : {&from, &to}) {
    // Moves that involve other containers do not concern the souls here and count as handled.
    if (place->container != kBag && place->container != kHand) return true;
    if (place->container == kHand && !isCell(place->index)) return false;
  }
  locate(from);
  locate(to);
  // A move onto itself must stop here, as putting and then emptying the same slot would lose the
  // soul.
  if (!from.valid() || !to.valid() || from == to) return true;
  const items::ItemPtr moved = from.soul();
  if (!moved) return true;
  const items::ItemPtr displaced = to.soul();
  // Push 222 keeps the displaced soul when it lands in a hand: it goes where the moved one
  // stood (a hand-to-hand move: the target hand's cell of the source cell's number).
  const bool keeps = keepDisplaced && displaced && !to.inBag();
  // What stands in the bag slot is released in either mode; only a hand target can keep its
  // displaced soul.
  if (to.inBag()) {
    to.put(moved, true);
    from.empty();
  } else {
    from.empty();
    to.put(moved, !keepDisplaced);
  }
  if (!keeps) return true;
  Place back = to;
  // From cell 3 of one hand to cell 7 of another, the displaced soul goes to cell 3 of the second
  // hand. Within one hand that is the cell just left.
  back.index = from.index;
  // Between two hands at the same cell number that cell holds the moved soul: the displaced
  // one takes the cell the moved soul left instead.
  if (from.inBag() || back == to) {
    // The source place was emptied above, so there is nothing to release.
    from.put(displaced, false);
  } else {
    // A soul already in that cell of the target hand is destroyed.
    back.put(displaced, true);
  }
  return true;
}

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::MingPaiData> Data::mingpai() {
  return createObject<fatecard::MingPaiData>();
}

}  // namespace core
