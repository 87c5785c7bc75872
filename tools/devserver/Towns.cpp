/*
 * Keeps one map from GUID to entry for players and scripted walkers alike, and turns each change
 * of an entry into frames for the others with the same town id. A player is put in with enter,
 * which sends nothing to the new town; announce then exchanges the figures. move, leave and
 * setDead change the entry and broadcast through toOthers, which passes over entries without a
 * Send. Two kinds of timer run on the io_context: one shared timer that steps the walkers, and one
 * per dead player that revives it.
 */
#include "devserver/Towns.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "core/protocols/DataUtils.h"
#include "devserver/LittleEndian.h"
#include "scene/ObjectEnum.h"
#include "town/Mod_Town.h"
#include "town/PlayerBaseAttrEnum.h"

namespace devserver {

namespace {

using core::DataUtils;
using town::Mod_Town;

constexpr float kWalkSpeed = 250;
// Each round is this wide and high; every walker walks it in step with the others, so the
// distances between them hold.
constexpr double kRoundWidth = 100;
constexpr double kRoundHeight = 50;
// Walkers are seated on a lattice right of and below the point given, far enough apart that
// their names do not overlap; each further lattice of walkers is shifted by a fraction of a
// seat, so no two share a spot.
constexpr int kSeatColumns = 10;
constexpr int kSeatRows = 5;
constexpr double kSeatWidth = 90;
constexpr double kSeatHeight = 50;
constexpr int kLatticeShifts = 4;

// Index 57 is seat 7 of the second lattice: inLattice is 7 and shift is 1 / 4 = 0.25, giving x +
// 90 * 7.25 = x + 652.5 and y + 50 * 0.25 = y + 12.5. The shift cycles through 0, 0.25, 0.5 and
// 0.75, so the first 200 indexes get distinct seats.
std::pair<double, double> seat(int index, double x, double y) {
  const int seats = kSeatColumns * kSeatRows;
  const int inLattice = index % seats;
  // The lattice number is taken in whole numbers inside the conversion; dividing the double
  // afterwards keeps the fraction.
  const double shift = double(index / seats % kLatticeShifts) / kLatticeShifts;
  return {x + kSeatWidth * (inLattice % kSeatColumns + shift),
          y + kSeatHeight * (inLattice / kSeatColumns + shift)};
}

}  // namespace

Towns::Towns(asio::io_context& io) : m_io(io), m_timer(io) {}

Towns::~Towns() { m_timer.cancel(); }

platform::ByteArray Towns::baseAttrBody(const Figure& figure, const std::string& family,
                                        const std::string& familyName, bool dead) {
  using E = town::PlayerBaseAttrEnum;
  platform::ByteArray body = littleEndian();
  DataUtils::write(DataUtils::GuidUtil, figure.guid, body);
  const bool inWar = !family.empty();
  // The flag word tells which fields follow, so a bit set here and a field written below must be
  // changed together. POSITION is one bit for two floats. A non-empty family alone adds the four
  // war fields, whatever the town id.
  body.writeUnsignedInt(
      1U << E::NAME | 1U << E::ROLE_ID | 1U << E::POSITION | 1U << E::MOVE_SPEED | 1U << E::STATE |
      (inWar ? 1U << E::FAMILY_ID | 1U << E::WAR_STATE | 1U << E::DEAD_STATE | 1U << E::FAMILY_NAME
             : 0));
  body.writeUTFBytes(DataUtils::transStrToByteArray(figure.name, DataUtils::SIZE32));
  body.writeInt(figure.roleId);
  body.writeFloat(static_cast<float>(figure.x));
  body.writeFloat(static_cast<float>(figure.y));
  body.writeFloat(kWalkSpeed);
  body.writeUnsignedInt(0);  // standing
  if (inWar) {
    DataUtils::write(DataUtils::GuidUtil, family, body);
    body.writeByte(0);  // not in a battle
    body.writeByte(dead ? 1 : 0);
    body.writeUTFBytes(DataUtils::transStrToByteArray(familyName, DataUtils::SIZE32));
  }
  return body;
}

platform::ByteArray Towns::moveBody(const std::string& guid, int stop, double x, double y) {
  platform::ByteArray body = littleEndian();
  DataUtils::write(DataUtils::GuidUtil, guid, body);
  body.writeByte(scene::ObjectEnum::PLAYER);
  body.writeByte(stop);
  body.writeFloat(static_cast<float>(x));
  body.writeFloat(static_cast<float>(y));
  return body;
}

platform::ByteArray Towns::removeBody(const std::string& guid) {
  platform::ByteArray body = littleEndian();
  DataUtils::write(DataUtils::GuidUtil, guid, body);
  return body;
}

// Entering the same town again overwrites the entry without a removal frame. Entering another town
// goes through leave first, while the entry still holds the old town id that picks who is told.
void Towns::enter(const Figure& figure, Send send, std::string family, std::string familyName) {
  const Figure* standing = find(figure.guid);
  if (standing != nullptr && standing->townId != figure.townId) leave(figure.guid);
  Entry& entry = m_entries[figure.guid];
  entry.figure = figure;
  entry.send = std::move(send);
  entry.family = std::move(family);
  entry.familyName = std::move(familyName);
  // Whoever enters stands alive: an old death is cleared and its countdown is dropped with the
  // timer.
  entry.dead = false;
  entry.revive.reset();
}

// Expects an entry that got its Send through enter, since own.send is called unchecked; calling an
// empty std::function throws std::bad_function_call. An unknown GUID does nothing.
void Towns::announce(const std::string& guid) {
  const auto found = m_entries.find(guid);
  if (found == m_entries.end()) return;
  const Entry& own = found->second;
  const platform::ByteArray body = baseAttrBody(own.figure, own.family, own.familyName, own.dead);
  own.send(Mod_Town::RequestBaseAttr.protocol_res, body);
  toOthers(own, Mod_Town::RequestBaseAttr.protocol_res, body);
  for (const auto& [other, entry] : m_entries) {
    if (other != guid && entry.figure.townId == own.figure.townId) {
      own.send(Mod_Town::RequestBaseAttr.protocol_res,
               baseAttrBody(entry.figure, entry.family, entry.familyName, entry.dead));
    }
  }
}

void Towns::move(const std::string& guid, int stop, double x, double y) {
  const auto found = m_entries.find(guid);
  if (found == m_entries.end()) return;
  found->second.figure.x = x;
  found->second.figure.y = y;
  toOthers(found->second, Mod_Town::Move_To.protocol_res, moveBody(guid, stop, x, y));
}

void Towns::leave(const std::string& guid) {
  const auto found = m_entries.find(guid);
  if (found == m_entries.end()) return;
  // The entry is moved out before it is erased because toOthers still needs its GUID and town id.
  // A running revive timer moves along and is destroyed at the end of this method, which cancels
  // the countdown.
  const Entry gone = std::move(found->second);
  m_entries.erase(found);
  toOthers(gone, Mod_Town::RemovePlayer.protocol_res, removeBody(guid));
}

void Towns::setDead(const std::string& guid, bool dead) {
  const auto found = m_entries.find(guid);
  if (found == m_entries.end()) return;
  found->second.dead = dead;
  // Destroying the timer cancels its wait. This happens for dead as well as for alive, so a new
  // death starts without an old countdown.
  found->second.revive.reset();
  const platform::ByteArray body =
      baseAttrBody(found->second.figure, found->second.family, found->second.familyName, dead);
  if (found->second.send) found->second.send(Mod_Town::RequestBaseAttr.protocol_res, body);
  toOthers(found->second, Mod_Town::RequestBaseAttr.protocol_res, body);
}

void Towns::lieDead(const std::string& guid, std::chrono::seconds countdown,
                    std::function<void()> revived) {
  // Must come before the timer is made, because setDead resets revive and would drop the new
  // countdown.
  setDead(guid, true);
  const auto found = m_entries.find(guid);
  if (found == m_entries.end()) return;
  auto& revive = found->second.revive;
  revive = std::make_unique<asio::steady_timer>(m_io, countdown);
  // The raw timer pointer serves only as an identity to compare with the entry's present timer; it
  // is never dereferenced. The GUID is captured by value, as the wait outlasts this call.
  revive->async_wait(
      [this, guid, timer = revive.get(), revived = std::move(revived)](std::error_code error) {
        // A cancelled wait arrives here with an error code. Cancelling cannot recall a handler
        // already queued as expired, which is why the entry is looked up and compared as well.
        if (error) return;
        // A countdown ended or replaced since it was queued revives nobody.
        const auto still = m_entries.find(guid);
        if (still == m_entries.end() || still->second.revive.get() != timer) return;
        // The callback runs while the player still counts as dead. setDead looks the GUID up again
        // afterwards, so a callback that removes the player leaves it nothing to do.
        revived();
        setDead(guid, false);
      });
}

// Unlike toOthers this has no sender to leave out, so a player whose action caused the frame gets
// it too.
void Towns::toTown(int townId, int number, const platform::ByteArray& body,
                   std::string_view family) {
  for (const auto& [guid, entry] : m_entries) {
    if (entry.send && entry.figure.townId == townId && (family.empty() || entry.family == family)) {
      entry.send(number, body);
    }
  }
}

std::string Towns::familyOf(const std::string& guid) const {
  const auto found = m_entries.find(guid);
  return found == m_entries.end() ? std::string() : found->second.family;
}

bool Towns::isDead(const std::string& guid) const {
  const auto found = m_entries.find(guid);
  return found != m_entries.end() && found->second.dead;
}

// The pointer leads into the map. Adding or erasing other entries leaves it valid; it dangles once
// this entry is erased, as leave does.
const Towns::Figure* Towns::find(const std::string& guid) const {
  const auto found = m_entries.find(guid);
  return found == m_entries.end() ? nullptr : &found->second.figure;
}

// Replaces just the figure: an entry already there keeps its Send, family and death, and a new one
// has no Send and so receives no frames.
void Towns::stand(const Figure& figure) { m_entries[figure.guid].figure = figure; }

void Towns::addWalkers(int count, int townId, double x, double y) {
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(i + 1);
    char guid[17];
    // The text is 4 + 6 + 6 = 16 characters plus the terminating zero, which fills the array; the
    // remainder keeps the number within six digits. Numbering starts at 000001 on each call, so a
    // further call replaces walkers of the same number.
    std::snprintf(guid, sizeof guid, "0000walker%06d", (i + 1) % 1000000);
    const auto [left, top] = seat(i, x, y);
    Entry walker;
    walker.figure = {.guid = guid,
                     .name = "行人" + number,
                     .roleId = 1 + i % 6,
                     .townId = townId,
                     .x = left,
                     .y = top};
    // The corners run right, down, left and back up to the seat. The seat comes last because the
    // walker already stands on it when the first step is taken.
    walker.round = {{left + kRoundWidth, top},
                    {left + kRoundWidth, top + kRoundHeight},
                    {left, top + kRoundHeight},
                    {left, top}};
    m_entries[walker.figure.guid] = std::move(walker);
  }
  if (count > 0) scheduleWalk();
}

// The sends run while the map is being iterated, so a Send must not erase entries from it.
void Towns::toOthers(const Entry& from, int number, const platform::ByteArray& body) {
  for (const auto& [guid, entry] : m_entries) {
    if (entry.send && guid != from.figure.guid && entry.figure.townId == from.figure.townId) {
      entry.send(number, body);
    }
  }
}

void Towns::scheduleWalk() {
  // Setting a new expiry cancels a wait still pending, whose handler then returns on the error.
  // Repeated addWalkers calls therefore do not leave several chains of steps running.
  m_timer.expires_after(WALK_STEP);
  m_timer.async_wait([this](std::error_code error) {
    if (error) return;
    walkAll();
    scheduleWalk();
  });
}

void Towns::walkAll() {
  for (auto& [guid, entry] : m_entries) {
    // An empty round marks an entry that does not walk by itself, such as a player.
    if (entry.round.empty()) continue;
    const auto [x, y] = entry.round[entry.next];
    entry.next = (entry.next + 1) % entry.round.size();
    // The position is stored as well as sent, so that a later announce shows newcomers where the
    // walker is now.
    entry.figure.x = x;
    entry.figure.y = y;
    toOthers(entry, Mod_Town::Move_To.protocol_res, moveBody(guid, 0, x, y));
  }
}

}  // namespace devserver
