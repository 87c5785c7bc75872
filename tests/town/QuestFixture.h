/*
 * Loads a small quest configuration into the shared tables and builds the bodies of server replies
 * for the quest tests. All numbers wider than a byte go through append, which fixes their width
 * and byte order. The caller builds accepted records with questRecord and hands them to
 * questState, which joins them with the special quests and the flag block from doneFlags. The
 * results are bodies only; the caller still has to wrap them in a frame.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "town/NPCType.h"
#include "town/QuestType.h"

namespace town::test {

using Bytes = std::vector<std::uint8_t>;

// A short quest chain: main quests 1 → 2 → 8 (levels 1, 2, 10), side quest 3, repeatable 5
// (twice a day), tower quest 116 and elite quest 12. NPC 1 gives 1 and 3 and takes 1 back,
// NPC 2 gives 2 and 8 and takes the others back but 5, which NPC 3 gives and takes.
inline void loadQuestConfig() {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Quests>)"
      R"(<Quest id="1" type="1" level="1" preTaskId="-1" name="初入江湖" accpetTaskNpcId="1" commitTaskNpcId="1" timesPerDay="1"/>)"
      R"(<Quest id="2" type="1" level="2" preTaskId="1" name="小试身手" accpetTaskNpcId="2" commitTaskNpcId="2" timesPerDay="1"/>)"
      R"(<Quest id="3" type="3" level="1" preTaskId="-1" name="送信" accpetTaskNpcId="1" commitTaskNpcId="2"/>)"
      R"(<Quest id="5" type="2" level="1" preTaskId="-1" name="日常" accpetTaskNpcId="3" commitTaskNpcId="3" timesPerDay="2"/>)"
      R"(<Quest id="8" type="1" level="10" preTaskId="2" name="奇术初探" accpetTaskNpcId="2" commitTaskNpcId="2"/>)"
      R"(<Quest id="12" type="4" level="3" preTaskId="-1" name="精英" accpetTaskNpcId="2" commitTaskNpcId="2"/>)"
      R"(<Quest id="116" type="3" level="3" preTaskId="-1" name="爬塔" accpetTaskNpcId="2" commitTaskNpcId="2"/>)"
      R"(</Quests><QuestDialogs>)"
      R"(<QuestDialog id="1" text="欢迎来到新手村。" answer1="好的" type1="0" result1="-1"/>)"
      R"(</QuestDialogs><Npcs>)"
      R"(<Npc id="1" townId="1" funcName="村长" Head="cunzhang" quest="1,3"/>)"
      R"(<Npc id="2" townId="1" funcName="铁匠" Head="tiejiang" quest="2,8"/>)"
      R"(<Npc id="3" townId="2" funcName="&lt;b&gt;信使" Head="xinshi" quest="5"/>)"
      R"(</Npcs></Config>)");
  // Init has to follow the replacement of the document: it makes the quest table drop the records
  // it read from an earlier one, so one test's rows do not reach the next.
  QuestType::init();
  NPCType::init();
}

// Writes each value as four bytes, lowest byte first: 507 becomes FB 01 00 00. The cast to
// unsigned before the shift lets negative values pass as their two's complement bytes, so -1
// becomes four FF bytes.
inline void append(Bytes& out, std::initializer_list<std::int32_t> values) {
  for (const std::int32_t value : values) {
    for (int shift = 0; shift < 32; shift += 8)
      out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
  }
}

struct Condition {
  std::int32_t type, id, value, require;
};
// One accepted-quest record as 507 and 511 carry it.
inline Bytes questRecord(std::int32_t id, std::int32_t type, std::int32_t status,
                         const std::vector<Condition>& conditions = {}, std::int32_t nTime = 77) {
  Bytes out;
  // The condition count precedes the conditions, and nTime follows them, so a reader finds nTime
  // only by stepping over exactly that many 16-byte entries. Without conditions a record has 20
  // bytes, with two it has 52.
  append(out, {id, type, status, static_cast<std::int32_t>(conditions.size())});
  for (const Condition& c : conditions) append(out, {c.type, c.id, c.value, c.require});
  append(out, {nTime});
  return out;
}

struct Special {
  std::int32_t id, finishTime, finishTimes;
};
// The 64 flag words with the bits of the done quests set.
inline Bytes doneFlags(std::initializer_list<std::int32_t> done) {
  std::vector<std::uint32_t> words(64, 0);
  // Id 33 sets bit 1 of word 1. Ids must lie between 0 and 2047, because the index into the 64
  // words is not checked.
  for (const std::int32_t id : done) words[id / 32] |= 1u << (id % 32);
  Bytes out;
  for (const std::uint32_t word : words) append(out, {static_cast<std::int32_t>(word)});
  return out;
}
// Reply 507.
inline Bytes questState(const std::vector<Bytes>& accepted, const std::vector<Special>& special,
                        std::initializer_list<std::int32_t> done) {
  Bytes out;
  append(out, {static_cast<std::int32_t>(accepted.size())});
  for (const Bytes& record : accepted) out.insert(out.end(), record.begin(), record.end());
  // This count takes a single byte, unlike the four-byte count of accepted quests. An empty state
  // is therefore 4 + 1 + 256 = 261 bytes.
  out.push_back(static_cast<std::uint8_t>(special.size()));
  for (const Special& s : special) append(out, {s.id, s.finishTime, s.finishTimes});
  const Bytes flags = doneFlags(done);
  out.insert(out.end(), flags.begin(), flags.end());
  return out;
}

}  // namespace town::test
