#include "commerce/RankInfo.h"

#include <map>

#include "core/RunContext.h"

namespace commerce {

namespace {

struct State {
  std::map<int, std::vector<RankInfo>> lists;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

std::vector<RankInfo>& RankInfo::getRankList(int type) { return state().lists[type]; }

void RankInfo::setRankList(int type, std::vector<RankInfo> list) {
  state().lists[type] = std::move(list);
}

void RankInfo::ClearRankList(int type) {
  auto& lists = state().lists;
  if (const auto found = lists.find(type); found != lists.end()) found->second.clear();
}

int RankInfo::compareFunction(const RankInfo& a, const RankInfo& b) {
  return a.rank < b.rank ? -1 : (a.rank > b.rank ? 1 : 0);
}

}  // namespace commerce
