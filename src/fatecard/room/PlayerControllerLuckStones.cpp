/*
 * Counts the player's stones by suit and grade, adding what lies in the bag to what lies in
 * storage, and pairs each count with the item's name.
 */
#include "character/PlayerController.h"
#include "items/ItemData.h"
#include "items/ItemType.h"

namespace character {

namespace {

constexpr int kFirstStone = 12040001;
// Suits fill the last digit, so ten fit before ids collide: suit 10 of grade 0 would equal suit 0
// of grade 1.
constexpr int kGradeStep = 10;
constexpr int kGrades = 3;

}  // namespace

std::vector<std::vector<PlayerController::LuckStone>> PlayerController::getZhuanYunShiNum() const {
  using items::ItemData;
  std::vector<std::vector<LuckStone>> suits;
  for (int suit = 0; suit < static_cast<int>(ZhuanYunShiTypeNames.size()); ++suit) {
    std::vector<LuckStone>& grades = suits.emplace_back();
    for (int grade = 0; grade < kGrades; ++grade) {
      // Suit 2 of grade 1 gives 12040001 + 2 + 10 = 12040013.
      const int id = kFirstStone + suit + kGradeStep * grade;
      grades.push_back({ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, id) +
                            ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_STORAGE, id),
                        items::ItemType::getName(id)});
    }
  }
  return suits;
}

}  // namespace character
