#include "hud/FunctionType.h"

#include <algorithm>

#include "core/RunContext.h"

namespace hud {

namespace {

struct State {
  std::vector<std::string> opened = {"Body", "Pack", "QuestBtn"};
  bool privateSpeak = false;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

std::vector<std::string>& FunctionType::DefaultList() { return state().opened; }

bool FunctionType::isOpened(const std::string& name) {
  const auto& opened = state().opened;
  return std::find(opened.begin(), opened.end(), name) != opened.end();
}

bool& FunctionType::PrivateSpeakEnabled() { return state().privateSpeak; }

}  // namespace hud
