#pragma once

#include <array>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace activity {

// The quiz questions of the game configuration (section `AnswerQuests`, rows `AnswerQuest`,
// every value as text): the question, and per answer 0 and 1 its text and its reward of
// experience, reputation, silver, earth beads and action points.
class AnswerQuestType {
 public:
  static constexpr std::size_t REWARD_COUNT = 5;
  // The reward values' names, in the order of a reward list.
  static constexpr std::array<const char*, REWARD_COUNT> RewardNames{"经验", "声望", "银币",
                                                                     "土灵珠", "体力"};

  // A row as cached: its attributes and the two answers' reward lists.
  struct AnswerQuest {
    core::CustomObject::Record row;
    std::array<std::string, REWARD_COUNT> reward0;
    std::array<std::string, REWARD_COUNT> reward1;
  };
  // What the window shows of a question.
  struct Answer {
    int answerId = 0;
    std::string eventAnswer;
  };
  struct AnswerQuestFormat {
    std::string event;
    int eventId = 0;
    std::vector<Answer> answerList;
  };

  // Binds the first `AnswerQuests` section; the count and the rows read so far go.
  static void init();
  static pugi::xml_node AnswerQuests_XML();
  // The number of `AnswerQuest` rows, counted on first use.
  static int maxQuest();
  // The row of that id, or null when there is none.
  static const AnswerQuest* getAnswerQuest(int id);
  // The question record of the row; call with an id that has a row.
  static AnswerQuestFormat getAnswerQuestFormat(int id);
};

}  // namespace activity
