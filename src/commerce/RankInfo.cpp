#include "commerce/RankInfo.h"

#include <map>

#include "core/RunContext.h"

namespace commerce {

namespace {

struct State {
  std::map<int, std::vector<RankInfo>> lists;
  const std::vector<RankInfo> none;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

const std::vector<RankInfo>& RankInfo::getRankList(int type) {
  const auto& lists = state().lists;
  const auto found = lists.find(type);
  return found == lists.end() ? state().none : found->second;
}

void RankInfo::setRankList(int type, std::vector<RankInfo> list) {
  state().lists[type] = std::move(list);
}

}  // namespace commerce
