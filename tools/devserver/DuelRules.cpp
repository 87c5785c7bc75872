/*
 * Checks and applies single edits to a pet-duel line-up and encodes the answers as little-endian
 * byte bodies. A request's kind selects one handler from a table; the handler checks the slots,
 * edits the line-up it is given and returns a body, or returns nothing to refuse. It works on a
 * copy, which replaces the caller's line-up when a body comes back. Nothing is stored here, so
 * saving the changed line-up is left to the caller.
 */
#include "devserver/DuelRules.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "core/protocols/DataUtils.h"
#include "formation/DanTiaoConfigEnum.h"
#include "formation/DanTiaoEnum.h"
#include "formation/DanTiaoSaoDangEnum.h"
#include "platform/core/ByteArray.h"

namespace devserver {

namespace {

using core::DataUtils;
using formation::DanTiaoConfigEnum;
using formation::DanTiaoEnum;
using formation::DanTiaoSaoDangEnum;
using LineUp = DuelStore::LineUp;
using Request = DuelRules::Request;

// Gives null for an index outside 0 to 9, so that each handler can test a request's slot before
// touching the array. The request's default of -1 ends up as null too.
DuelStore::Slot* slotAt(LineUp& lineUp, int index) {
  return index >= 0 && index < DuelStore::SLOTS ? &lineUp[static_cast<std::size_t>(index)]
                                                : nullptr;
}

platform::ByteArray reply(int kind) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(kind);
  return body;
}

using Change = std::function<std::optional<platform::ByteArray>(LineUp&, const Request&,
                                                                const std::vector<std::string>&)>;

// Takes an owned pet that stands in no slot yet, which keeps a GUID from appearing twice. An
// occupied target is not refused: its pet is replaced and its skill stays.
std::optional<platform::ByteArray> putPet(LineUp& lineUp, const Request& request,
                                          const std::vector<std::string>& pets) {
  DuelStore::Slot* const slot = slotAt(lineUp, request.to);
  const bool owned = std::find(pets.begin(), pets.end(), request.guid) != pets.end();
  const bool placed = std::any_of(lineUp.begin(), lineUp.end(),
                                  [&](const DuelStore::Slot& s) { return s.pet == request.guid; });
  if (slot == nullptr || !slot->open || !owned || placed) return std::nullopt;
  slot->pet = request.guid;
  platform::ByteArray body = reply(DanTiaoConfigEnum::PET_DANTIAO_OPERATOR_UPDATE_ADDPET);
  DataUtils::write(DataUtils::GuidUtil, request.guid, body);
  body.writeInt(request.to);
  return body;
}

// The skill belongs to the slot and not to the pet, so an open slot without a pet takes one, and
// an earlier skill is overwritten. Negative numbers are refused because -1 marks a slot without a
// skill.
std::optional<platform::ByteArray> addSpell(LineUp& lineUp, const Request& request,
                                            const std::vector<std::string>&) {
  DuelStore::Slot* const slot = slotAt(lineUp, request.to);
  if (slot == nullptr || !slot->open || request.skill < 0) return std::nullopt;
  slot->skill = request.skill;
  platform::ByteArray body = reply(DanTiaoConfigEnum::PET_DANTIAO_OPERATOR_UPDATE_ADDSPELL);
  body.writeInt(request.skill);
  body.writeInt(request.to);
  return body;
}

std::optional<platform::ByteArray> removePet(LineUp& lineUp, const Request& request,
                                             const std::vector<std::string>&) {
  DuelStore::Slot* const slot = slotAt(lineUp, request.from);
  // An already empty slot is refused, so no answer goes out for a change that did not happen.
  if (slot == nullptr || slot->pet.empty()) return std::nullopt;
  slot->pet.clear();
  platform::ByteArray body = reply(DanTiaoConfigEnum::PET_DANTIAO_OPERATOR_UPDATE_REMOVE);
  body.writeInt(request.from);
  return body;
}

// Swaps the pets or the skills of two slots.
template <class Field>
Change swapOf(Field DuelStore::Slot::*field, int kind) {
  // The member pointer and the kind are captured by value, since the table keeps the closure after
  // swapOf has returned. An empty side is allowed: swapping the pets of a filled slot 2 and an
  // empty slot 4 moves the pet to 4, while both skills stay put.
  return [field, kind](LineUp& lineUp, const Request& request,
                       const std::vector<std::string>&) -> std::optional<platform::ByteArray> {
    DuelStore::Slot* const from = slotAt(lineUp, request.from);
    DuelStore::Slot* const to = slotAt(lineUp, request.to);
    if (from == nullptr || to == nullptr || !from->open || !to->open) return std::nullopt;
    std::swap(from->*field, to->*field);
    platform::ByteArray body = reply(kind);
    body.writeInt(request.from);
    body.writeInt(request.to);
    return body;
  };
}

std::optional<platform::ByteArray> removeSpell(LineUp& lineUp, const Request& request,
                                               const std::vector<std::string>&) {
  DuelStore::Slot* const slot = slotAt(lineUp, request.from);
  if (slot == nullptr || slot->skill < 0) return std::nullopt;
  slot->skill = -1;
  platform::ByteArray body = reply(DanTiaoConfigEnum::PET_DANTIAO_OPERATOR_UPDATE_REMOVESPELL);
  body.writeInt(request.from);
  return body;
}

const std::map<int, Change>& changes() {
  // Built on the first call and shared from then on; a kind without an entry is refused by apply.
  static const std::map<int, Change> table{
      {DanTiaoEnum::PET_DANTIAO_REQUEST_PUTPET, putPet},
      {DanTiaoEnum::PET_DANTIAO_REQUEST_ADDSPELL, addSpell},
      {DanTiaoEnum::PET_DANTIAO_REQUEST_REMOVE, removePet},
      {DanTiaoEnum::PET_DANTIAO_REQUEST_SWITCHPET,
       swapOf(&DuelStore::Slot::pet, DanTiaoConfigEnum::PET_DANTIAO_OPERATOR_UPDATE_SWITCHPET)},
      {DanTiaoEnum::PET_DANTIAO_REQUEST_SWITCHSPELL,
       swapOf(&DuelStore::Slot::skill, DanTiaoConfigEnum::PET_DANTIAO_OPERATOR_UPDATE_SWITCHSPELL)},
      {DanTiaoEnum::PET_DANTIAO_REQUEST_REMOVESPELL, removeSpell},
  };
  return table;
}

}  // namespace

std::optional<platform::ByteArray> DuelRules::apply(LineUp& lineUp, const Request& request,
                                                    const std::vector<std::string>& pets) {
  const auto change = changes().find(request.kind);
  if (change == changes().end()) return std::nullopt;
  LineUp changed = lineUp;
  std::optional<platform::ByteArray> body = change->second(changed, request, pets);
  if (body) lineUp = std::move(changed);
  return body;
}

platform::ByteArray DuelRules::state(const LineUp& lineUp, int petIndex, int monsterIndex,
                                     const std::vector<int>& passed) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  // The constants are bit positions, hence the shifts. The announced parts follow in this order:
  // the ten slots, the pet index, the monster index, then the number of passed waves and the waves
  // themselves.
  body.writeInt((1 << DanTiaoSaoDangEnum::PET_DANTIAO_UPDATE_CELL) |
                (1 << DanTiaoSaoDangEnum::PET_DANTIAO_UPDATE_PET) |
                (1 << DanTiaoSaoDangEnum::PET_DANTIAO_UPDATE_MONSTERGROUP) |
                (1 << DanTiaoSaoDangEnum::PET_DANTIAO_UPDATE_PASSROUND));
  for (const DuelStore::Slot& slot : lineUp) {
    body.writeByte(slot.open ? 1 : 0);
    // The line-up marks a missing pet with an empty string, the body with the invalid GUID, so
    // every slot has a GUID field.
    DataUtils::write(DataUtils::GuidUtil, slot.pet.empty() ? DataUtils::GUID_INVALID : slot.pet,
                     body);
    body.writeInt(slot.skill);
  }
  body.writeInt(petIndex);
  body.writeInt(monsterIndex);
  body.writeInt(static_cast<std::int32_t>(passed.size()));
  for (const int wave : passed) body.writeInt(wave);
  return body;
}

}  // namespace devserver
