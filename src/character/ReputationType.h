#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace character {

// The reputation levels of the game configuration (section `ReputationLevels`, rows
// `ReputationLevel`), read into one record per level on first request.
class ReputationType {
 public:
  struct ReputationLevel {
    std::string level;
    std::string name;
    std::string needReputation;
    std::string reputationAwardType;
    std::string reputationAwardValue;
    std::string info;  // the award tip
    int status = 0;    // a caller's mark; every lookup resets it to -1
  };

  static inline const std::vector<std::string> _ReputationLevels_DATA_FORMAT = {
      "level", "name", "needReputation", "reputationAwardType", "reputationAwardValue"};

  static void init();
  // The level's record, shared and cached for the run; a level without a row gives a record
  // whose attributes are empty.
  static ReputationLevel& getReputationLevel(int level);
  // The records of every row in document order; the pointers are the cached records.
  static std::vector<ReputationLevel*> getAllReputationLevel();
};

}  // namespace character
