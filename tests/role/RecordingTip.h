#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "shell/tip/ITip.h"

namespace role::testing {

// A hover-tip service that records what each target shows: its text, or "(object)" for a
// display object. Floating texts and pinned boxes are listed in order.
class RecordingTip : public shell::ITip {
 public:
  void addTarget(const platform::DisplayObjectPtr& target, shell::TipContent content) override {
    if (!target) throw std::invalid_argument("target不能为null！");
    targets[target.get()] = describe(content);
  }
  void addTargetMoreTips(const platform::DisplayObjectPtr& target,
                         std::vector<shell::TipContent> contents) override {
    addTarget(target, contents.empty() ? shell::TipContent{} : contents.front());
  }
  void addFixedTarget(const platform::DisplayObjectPtr& target, shell::TipContent content,
                      platform::Point, bool) override {
    addTarget(target, std::move(content));
  }
  void removeTarget(const platform::DisplayObjectPtr& target) override {
    targets.erase(target.get());
  }
  void updateTarget() override {}
  void hide() override {}
  platform::SpritePtr clickToOpen(shell::TipContent content) override {
    opened.push_back(describe(content));
    return nullptr;
  }
  void hideOpened() override {}
  void textTip(const platform::DisplayObjectPtr&, const std::string& text, std::uint32_t) override {
    floating.push_back(text);
  }

  // The target's text, or "(none)" when it has no tip.
  std::string of(const platform::DisplayObjectPtr& target) const {
    const auto found = targets.find(target.get());
    return found == targets.end() ? "(none)" : found->second;
  }

  std::map<const platform::DisplayObject*, std::string> targets;
  std::vector<std::string> opened;
  std::vector<std::string> floating;

 private:
  static std::string describe(const shell::TipContent& content) {
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    return std::holds_alternative<std::monostate>(content) ? "" : "(object)";
  }
};

}  // namespace role::testing
