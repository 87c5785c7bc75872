#pragma once

#include <memory>
#include <optional>
#include <string>

#include "loot/DragonAttackType.h"
#include "loot/dragon/DragonDropEntry.h"

namespace core {
class Data;
}  // namespace core

namespace loot {

// One attack style against a dragon: its price, whether the player can pay it, the question
// and hover texts, and what it can drop.
class DragonAttackInfo {
 public:
  static constexpr int ATTA_COST_TYPE_GOLD = 0;
  static constexpr int ATTA_COST_TYPE_ITEM = 1;

  // `root` gives the own player for the checks.
  explicit DragonAttackInfo(int style, core::Data* root = nullptr);

  int style() const { return m_style; }
  const DragonAttackType::Attack& config() const { return *m_config; }
  int costValue() const { return m_config->consumevalue; }
  int dropNum() const { return m_config->dropnum; }
  // "元宝" for ingots, the paid item's name for items, "?" otherwise.
  std::string costTypeName() const;
  // Ingots or items in bag and storage reach the price; a refusal shows its tip.
  bool checkCanAttack() const;
  std::string attackConfirm() const;
  std::string tipStr() const;
  // The positions of `item` that are not -1 and whose rate is above 0, in order.
  const DragonDropList& dropList();

 private:
  int m_style;
  core::Data* m_root;
  const DragonAttackType::Attack* m_config;
  std::optional<DragonDropList> _dropList;
};

using DragonAttackInfoPtr = std::shared_ptr<DragonAttackInfo>;

}  // namespace loot
