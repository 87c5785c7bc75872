/*
 * Serves the quiz questions from the configuration, reading rows on demand into a cache held in
 * the run's context. init binds the section and resets the cache and the count; getAnswerQuest
 * hands out the cached row, from which getAnswerQuestFormat picks the texts to show.
 */
#include "activity/AnswerQuestType.h"

#include <optional>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace activity {

namespace {

// Stems of the attribute names, in the order of RewardNames; the answer's digit follows, as in
// exp0 and exp1.
constexpr const char* kRewardKeys[AnswerQuestType::REWARD_COUNT] = {"exp", "fame", "money", "tlz",
                                                                    "action"};

AnswerQuestType::AnswerQuest readRow(pugi::xml_node node) {
  AnswerQuestType::AnswerQuest quest;
  quest.row = core::wholeRecord()(node);
  for (std::size_t i = 0; i < AnswerQuestType::REWARD_COUNT; ++i) {
    const std::string key = kRewardKeys[i];
    quest.reward0[i] = core::CustomObject::field(quest.row, key + "0");
    quest.reward1[i] = core::CustomObject::field(quest.row, key + "1");
  }
  return quest;
}

struct State {
  pugi::xml_node section;
  std::optional<int> count;
  // The optional tells an id without a row from a row whose values are empty.
  core::RowCache<int, std::optional<AnswerQuestType::AnswerQuest>> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void AnswerQuestType::init() {
  State& s = state();
  s.section = launcher::Config::section("AnswerQuests");
  s.count.reset();
  s.rows = {s.section, "AnswerQuest", core::numberKey("id"),
            [](pugi::xml_node node) -> std::optional<AnswerQuest> {
              if (!node) return std::nullopt;
              return readRow(node);
            }};
}

pugi::xml_node AnswerQuestType::AnswerQuests_XML() { return state().section; }

int AnswerQuestType::maxQuest() {
  State& s = state();
  if (!s.count) {
    int count = 0;
    for ([[maybe_unused]] const pugi::xml_node row : s.section.children("AnswerQuest")) ++count;
    s.count = count;
  }
  return *s.count;
}

const AnswerQuestType::AnswerQuest* AnswerQuestType::getAnswerQuest(int id) {
  const std::optional<AnswerQuest>& row = state().rows.get(id);
  // The pointer leads into the cache, so it must not be kept across init.
  return row ? &*row : nullptr;
}

AnswerQuestType::AnswerQuestFormat AnswerQuestType::getAnswerQuestFormat(int id) {
  AnswerQuestFormat format;
  const AnswerQuest* quest = getAnswerQuest(id);
  // Without a row the record stays blank: no text, id 0 and no answers.
  if (quest == nullptr) return format;
  format.event = core::CustomObject::field(quest->row, "quest");
  format.eventId = id;
  format.answerList = {{0, core::CustomObject::field(quest->row, "answer0")},
                       {1, core::CustomObject::field(quest->row, "answer1")}};
  return format;
}

}  // namespace activity
