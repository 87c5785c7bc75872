#include "battle/Battle.h"

#include <stdexcept>

#include "battle/IBattleOwner.h"
#include "battle/role/BossBanShouRen.h"
#include "battle/role/BossHeiXueLong.h"
#include "battle/role/Defense.h"
#include "battle/role/MonsterAttacked.h"
#include "battle/role/PlayerAttacked.h"
#include "battle/role/Role.h"

namespace battle {

namespace {

template <class Unit>
RolePtr make(platform::Loop& loop) {
  return std::make_shared<Unit>(loop);
}

const std::map<std::string, Battle::RoleClass>& roleClass() {
  static const std::map<std::string, Battle::RoleClass> table{
      {"N_boss_banshouren", &make<BossBanShouRen>},
      {"N_boss_heixuelong", &make<BossHeiXueLong>},
      {"Defense", &make<Defense>},
      {"MonsterAttacked", &make<MonsterAttacked>},
      {"PlayerAttacked", &make<PlayerAttacked>},
  };
  return table;
}

}  // namespace

const std::array<Battle::Cell, Battle::COLUMNS * Battle::ROWS>& Battle::Grids() {
  static const auto cells = [] {
    std::array<Cell, COLUMNS * ROWS> all{};
    for (int row = 0; row < ROWS; ++row)
      for (int column = 0; column < COLUMNS; ++column) all[row * COLUMNS + column] = {column, row};
    return all;
  }();
  return cells;
}

const std::map<std::string, Battle::Cell>& Battle::GridsMap() {
  static const auto stations = [] {
    std::map<std::string, Cell> all;
    for (int n = 1; n <= 9; ++n) {
      const int row = (n - 1) / 3;
      const int fromMiddle = 2 - (n - 1) % 3;  // 0 for stations 3, 6, 9
      all["A" + std::to_string(n)] = {2 - fromMiddle, row};
      all["B" + std::to_string(n)] = {5 + fromMiddle, row};
    }
    return all;
  }();
  return stations;
}

int Battle::getStationsWeight(int number, bool attacker) {
  const auto it = GridsMap().find((attacker ? "A" : "B") + std::to_string(number));
  return it == GridsMap().end() ? -1 : getStationsWeight0(it->second);
}

int Battle::getStationsWeight0(const Cell& cell) { return cell[1] * 10 + cell[0]; }

Battle::RoleClass Battle::getRoleClass(const std::string& name) {
  const auto it = roleClass().find(name);
  if (it == roleClass().end()) throw std::invalid_argument(name + "不存在！");
  return it->second;
}

Battle::Battle(IBattleOwner& owner, platform::Loop& loop) : m_owner(&owner), m_loop(loop) {}

Battle::~Battle() = default;

void Battle::init() {}

void Battle::start() { m_stoped = false; }

bool Battle::win() const {
  if (!m_buildError.empty() || !m_warData) return false;
  if (m_owner && m_owner->bothPlayer()) return m_owner->playerId() == m_warData->winId;
  return m_warData->attackerId == m_warData->winId;
}

void Battle::stop() { m_stoped = true; }

void Battle::clear() {
  m_owner = nullptr;
  m_warData.reset();
}

platform::Point Battle::getRoleEffectPos(const Role& unit, const std::string&) const {
  return {unit.x() + unit.attackedEffectPosition.x, unit.y() + unit.attackedEffectPosition.y};
}

}  // namespace battle
