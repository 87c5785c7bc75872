/*
 * Reads and writes the short text links by which quests send the player somewhere, and decides
 * what follows when a quest is accepted. followUp tells whether to find a way at all, and
 * afterAccept builds the link in the form that parse reads back.
 */
#include "town/WayFindingLink.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace town {

namespace {

constexpr std::string_view kEvent = "event:";
// Main quests whose acceptance leads nowhere.
constexpr std::array<int, 5> kNoFollowUp{19, 101, 102, 104, 113};
constexpr int kQiShuQuest = 8;

// A record's value by property name.
constexpr auto* attribute = &core::CustomObject::field;

}  // namespace

WayFindingLink WayFindingLink::parse(std::string_view text) {
  WayFindingLink link;
  if (text.size() > MAX_LENGTH) return link;
  const std::size_t comma = text.find(',');
  // Without a comma this is the whole text and the id stays empty. "2,pack,5" gives kind 2 and id
  // "pack".
  const std::string_view first = text.substr(0, comma);
  int kind = 0;
  const char* begin = first.data();
  // from_chars does not accept a leading plus sign, so it is skipped here.
  if (!first.empty() && first.front() == '+') ++begin;
  const char* end = first.data() + first.size();
  const auto read = std::from_chars(begin, end, kind);
  // The number must fill the whole part: "2x", an empty part or an overflowing number leaves kind
  // at 0.
  if (read.ec == std::errc() && read.ptr == end) link.kind = kind;
  if (comma != std::string_view::npos) {
    const std::string_view rest = text.substr(comma + 1);
    link.id = std::string(rest.substr(0, rest.find(',')));
  }
  return link;
}

std::string WayFindingLink::make(int kind, std::string_view id) {
  return std::to_string(kind) + "," + std::string(id);
}

std::string WayFindingLink::targetOf(std::string_view html) {
  const std::size_t start = html.find(kEvent);
  if (start == std::string_view::npos) return {};
  const std::string_view rest = html.substr(start + kEvent.size());
  return std::string(rest.substr(0, rest.find('"')));
}

WayFindingLink::FollowUp WayFindingLink::followUp(int questId, const QuestType::Record& quest) {
  if (QuestType::number(quest, "type") != 1) return FollowUp::None;
  if (std::find(kNoFollowUp.begin(), kNoFollowUp.end(), questId) != kNoFollowUp.end()) {
    return FollowUp::None;
  }
  return questId == kQiShuQuest ? FollowUp::OpenQiShu : FollowUp::WayFinding;
}

std::string WayFindingLink::afterAccept(const QuestType::Record& quest) {
  // The order of the checks decides: a quest with both monsterName and copySceneId leads to its
  // sceneID.
  if (!QuestType::unset(quest, "monsterName")) return make(LINK_SCENE, attribute(quest, "sceneID"));
  if (attribute(quest, "copySceneId") != "-1") {
    return make(LINK_SCENE, attribute(quest, "copySceneId"));
  }
  if (!QuestType::unset(quest, "needItemId")) return make(LINK_SCENE, attribute(quest, "sceneID"));
  if (!QuestType::unset(quest, "commitTaskNpcId")) {
    return make(LINK_NPC, attribute(quest, "commitTaskNpcId"));
  }
  return {};
}

}  // namespace town
