// Money drawing of the development server's game session: ingots drawn into silver within the
// day's draws of the VIP level, each draw of the day two ingots dearer than the one before.
#include <algorithm>
#include <array>
#include <string>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/Options.h"
#include "devserver/ProgressStore.h"
#include "launcher/ServerConfig.h"

namespace devserver {

namespace {

using core::OperatorResult;
using launcher::ServerConfig;

// The draws a day by VIP level: `buyMoneyTimes` of the stand-in configuration's Vips rows
// (assets/dev/library.movie/config.xml).
constexpr std::array<int, 6> kDrawsByVip{3, 5, 8, 10, 12, 15};
// The silver of a draw by level: `zhaocai` of the stand-in humanExp rows, 400 + 100 × level for
// every level a role can reach; a level without a row draws none.

int drawsAllowed(int vipLevel) {
  const auto last = static_cast<int>(kDrawsByVip.size()) - 1;
  return kDrawsByVip[static_cast<std::size_t>(std::clamp(vipLevel, 0, last))];
}

std::int64_t silverPerDraw(int level) {
  return level > 0 && level <= Options::MAX_LEVEL ? 400 + 100 * std::int64_t{level} : 0;
}

// The ingots of draws used + 1 to used + count of the day.
std::int64_t drawPrice(std::int64_t used, std::int64_t count) {
  std::int64_t price = 0;
  for (std::int64_t k = used + 1; k <= used + count; ++k) {
    price += ServerConfig::FirstDrawMoneyConsume + (k - 1) * ServerConfig::DrawMoneyConsumeAdd;
  }
  return price;
}

}  // namespace

void GameSession::onZhaoCai(const core::ValueList& values) {
  const std::string name = describe(character::Mod_Player::ZHAO_CAI_ACTION);
  if (m_role.empty()) return log("refused " + name + ": no role");
  const std::int64_t wanted = values.at(0).asInt();
  const std::int64_t day = serverDay();
  ProgressStore& store = m_accounts.progress();
  const int used = store.draws(m_role, day);
  RoleStats stats = m_accounts.stats(m_role);
  if (wanted <= 0 || used + wanted > drawsAllowed(stats.vipLevel)) {
    log("refused " + name + ": " + std::to_string(wanted) + " draws after " + std::to_string(used) +
        " at VIP " + std::to_string(stats.vipLevel));
    return sendResult(OperatorResult::DRAW_MONEY_FINISH_VIP_TIMES, 0);
  }
  const std::int64_t price = drawPrice(used, wanted);
  if (stats.ingots < price) {
    log("refused " + name + ": " + std::to_string(stats.ingots) + " ingots for " +
        std::to_string(price));
    return sendResult(OperatorResult::DRAW_MONEY_LACK_GOLD, 0);
  }
  const std::int64_t silver = wanted * silverPerDraw(stats.level);
  stats.ingots -= price;
  stats.silver += silver;
  m_accounts.setStats(m_role, stats);
  const int drawn = used + static_cast<int>(wanted);
  store.setDraws(m_role, day, drawn);
  log("answered " + name + ": " + std::to_string(wanted) + " draws for " + std::to_string(price) +
      " ingots, " + std::to_string(silver) + " silver");
  sendResult(OperatorResult::DRAW_MONEY_OK, static_cast<int>(silver));
  using Attr = character::PlayerDetailAttrEnum;
  sendOwnDelta({{Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots},
                {Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver},
                {Attr::EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY, std::int64_t{drawn}}});
}

}  // namespace devserver
