/*
 * Declares stateless getters for what the window asks, refuses and announces. Each trailing number
 * is the text the definition looks up, and the two must be changed together. Prices, amounts and
 * levels are 64-bit, matching the values the view calculates, so it passes them without narrowing.
 */
#pragma once

#include <cstdint>
#include <string>

namespace home {

// The texts of the experience pool window's questions and refusals.
class ExpPoolViewLang {
 public:
  static std::string AutoBack();                                                    // 1009
  static std::string RefreshTopLimit();                                             // 1503
  static std::string DrugLevelLimit();                                              // 1570
  // The three refresh questions stand for three cases: paid, free and straight to the top grade.
  // The free one has no price to show.
  static std::string RefreshConfirm(std::int64_t price);                            // 902
  static std::string RefreshConfirmFree();                                          // 1572
  static std::string RefreshConfirmTop(std::int64_t price);                         // 1573
  // Yes and No label the overfill question; the view's other yes-or-no questions pass empty
  // labels.
  static std::string Yes();                                                         // 17
  static std::string No();                                                          // 18
  static std::string PutInConfirm(std::int64_t price, const std::string& element);  // 1574
  static std::string UseExp1(std::int64_t amount, const std::string& pet);          // 1575
  static std::string UseExp2(const std::string& pet);                               // 1576
  static std::string Loading();                                                     // 1578
  static std::string GoldNotEnough();                                               // 715
  // A full pool is a plain refusal, whereas PoolWillFull is a question the player can still answer
  // with yes.
  static std::string PoolFull();                                                    // 1579
  static std::string PoolWillFull();                                                // 1580
  // This refusal depends on the player's level and VIP level; PetLevelMax is for the fixed highest
  // level.
  static std::string PetLevelLimit(std::int64_t levels);                            // 1581
  static std::string PetLevelMax();                                                 // 1582
  static std::string TLZLack();                                                     // 717
  static std::string PutInTip(std::int64_t price);                                  // 1583
  static std::string LevelUp(const std::string& pet, std::int64_t level);           // 1584
};

}  // namespace home
