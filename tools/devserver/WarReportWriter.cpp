/*
 * Flattens a battle report into a byte stream without field names or separators, so a reader
 * depends wholly on order and width. Three public writers wrap the same core, fight, in the fields
 * of their own reply. fight writes the winner, both teams and the actions, using small helpers for
 * texts, counts and lists. Everything is appended to one ByteArray, so moving a call moves its
 * bytes on the wire.
 */
#include "devserver/WarReportWriter.h"

#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"

namespace devserver {

namespace {

using platform::ByteArray;

// Widths in bytes of the fixed text fields. They are part of the layout: changing one shifts
// everything written after it.
constexpr std::size_t kGuidSize = 20;
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kLabelSize = 128;
constexpr std::size_t kDataSize = 260;

void text(ByteArray& out, const std::string& value, std::size_t size) {
  out.writeUTFBytes(core::DataUtils::transStrToByteArray(value, size));
}

// Each list starts with its size as a 32-bit integer, so an empty list still takes four bytes.
void count(ByteArray& out, std::size_t size) { out.writeInt(static_cast<std::int32_t>(size)); }

void ids(ByteArray& out, const std::vector<std::int32_t>& values) {
  count(out, values.size());
  for (const std::int32_t value : values) out.writeInt(value);
}

// The formation is left to fight, because not every report carries it. A unit takes 20 + 4 + 32 +
// 1 + 4 + 4 + 1 + 1 + 4 + 4 = 75 bytes.
void team(ByteArray& out, const WarReportWriter::Team& side) {
  text(out, side.guid, kGuidSize);
  text(out, side.name, kNameSize);
  count(out, side.units.size());
  for (const WarReportWriter::Unit& unit : side.units) {
    text(out, unit.guid, kGuidSize);
    out.writeInt(unit.modelId);
    text(out, unit.name, kNameSize);
    out.writeByte(unit.job);
    out.writeInt(unit.health);
    out.writeInt(unit.maxHealth);
    out.writeByte(unit.level);
    out.writeByte(unit.station);
    out.writeInt(unit.power);
    out.writeInt(unit.skillId);
  }
  out.writeUnsignedInt(side.mainPlayerRoleId);
  out.writeUnsignedInt(side.itemId);
  out.writeUnsignedInt(side.mainRoleId);
}

void target(ByteArray& out, const WarReportWriter::Target& entry) {
  text(out, entry.guid, kGuidSize);
  out.writeInt(entry.skillId);
  ids(out, entry.buffIds);
  out.writeInt(entry.leftHp);
  // Each hurt is 4 + 1 + 1 + 1 = 7 bytes, so two of them with their count take 18.
  count(out, entry.hurts.size());
  for (const WarReportWriter::Hurt& hurt : entry.hurts) {
    out.writeInt(hurt.hurt);
    out.writeByte(hurt.hit);
    out.writeByte(hurt.block);
    out.writeByte(hurt.critical);
  }
}

void actions(ByteArray& out, const std::vector<WarReportWriter::Action>& list) {
  count(out, list.size());
  for (const WarReportWriter::Action& action : list) {
    text(out, action.team, kGuidSize);
    text(out, action.unit, kGuidSize);
    out.writeInt(action.skillId);
    ids(out, action.buffIds);
    out.writeInt(action.power);
    out.writeInt(action.leftHealth);
    out.writeInt(action.selfHurt);
    text(out, action.targetSide, kGuidSize);
    out.writeByte(action.attackKind);
    count(out, action.targets.size());
    for (const WarReportWriter::Target& entry : action.targets) target(out, entry);
    // The strikes follow the whole target list, so their offset varies with the targets and their
    // hurts.
    out.writeUnsignedInt(action.strikes);
  }
}

// The teams with or without their formation numbers, then the actions.
void fight(ByteArray& out, const WarReportWriter::Fight& report, bool formations) {
  text(out, report.winner, kGuidSize);
  // The formation stands directly before its own team, not beside the other one. A duel leaves
  // both out.
  if (formations) out.writeInt(report.attacker.formation);
  team(out, report.attacker);
  if (formations) out.writeInt(report.defender.formation);
  team(out, report.defender);
  actions(out, report.actions);
}

void awards(ByteArray& out, const std::vector<WarReportWriter::Award>& list) {
  count(out, list.size());
  for (const WarReportWriter::Award& award : list) {
    out.writeUnsignedInt(award.itemId);
    out.writeInt(award.count);
  }
}

}  // namespace

// The two award lists follow each other without a mark, so both are written even when empty;
// skipping one would make the other be read in its place.
void WarReportWriter::writeWar(ByteArray& out, const Fight& report, const Outcome& outcome) {
  out.writeFloat(outcome.offsetX);
  out.writeFloat(outcome.offsetY);
  out.writeByte(outcome.challenged);
  fight(out, report, true);
  out.writeInt(outcome.experience);
  out.writeInt(outcome.petExperience);
  awards(out, outcome.items);
  awards(out, outcome.failureItems);
  out.writeInt(outcome.coins);
  out.writeInt(outcome.ingots);
  out.writeUnsignedInt(outcome.packFull);
  text(out, outcome.label, kLabelSize);
  text(out, outcome.data, kDataSize);
}

void WarReportWriter::writeDuel(ByteArray& out, const Fight& report, std::int32_t growPoint,
                                std::int32_t round, std::int32_t monsterGroupIndex) {
  // Passing false drops two 32-bit integers compared with the war and tower reports.
  fight(out, report, false);
  out.writeInt(growPoint);
  out.writeInt(round);
  out.writeInt(monsterGroupIndex);
}

void WarReportWriter::writeTower(ByteArray& out, std::int32_t layer, const Fight& report,
                                 std::uint32_t packFull) {
  // The layer goes ahead of the fight and the bag flag after it.
  out.writeInt(layer);
  fight(out, report, true);
  out.writeUnsignedInt(packFull);
}

}  // namespace devserver
