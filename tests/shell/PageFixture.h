#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageButtons.h"

namespace shell::testing {

inline platform::SpritePtr box(double width, double height, std::uint32_t color = 0x336699) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->graphics().beginFill(color, 1);
  sprite->graphics().drawRect(0, 0, width, height);
  sprite->graphics().endFill();
  return sprite;
}

// The page button as the toolbar movie draws it: a 30 × 20 clip, frame 1 another page,
// frame 2 the page shown, with the number in `_PageText`.
inline platform::DisplayObjectPtr pageButton() {
  auto clip = std::make_shared<platform::MovieClip>();
  auto text = std::make_shared<platform::TextField>();
  text->setName("_PageText");
  text->setWidth(30);
  text->setHeight(20);
  const auto frame = [&](std::uint32_t color) {
    return platform::TimelineFrame{{box(30, 20, color), std::nullopt, std::nullopt},
                                   {text, std::nullopt, std::nullopt}};
  };
  clip->setTimeline({frame(0x404040), frame(0xC0A000)});
  return clip;
}

inline std::string labelOf(const platform::DisplayObjectPtr& button) {
  const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(button);
  const auto text =
      std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("_PageText"));
  return text->text() + "@" + std::to_string(clip->currentFrame());
}

// Labels and frames of the buttons on a layer, as "1@2" for page 1 shown.
inline std::vector<std::string> buttons(const platform::DisplayObjectContainer& layer) {
  std::vector<std::string> out;
  for (const auto& child : layer.children()) out.push_back(labelOf(child));
  return out;
}

// The pointer on a stage, driven through its input router.
inline void tap(platform::Stage& stage, const platform::DisplayObjectPtr& target) {
  const auto bounds = target->getBounds(nullptr);
  const double x = bounds.x + bounds.width / 2;
  const double y = bounds.y + bounds.height / 2;
  stage.input().pointerMove(x, y);
  stage.input().pointerDown(x, y);
  stage.input().pointerUp(x, y);
}

// A press at (x, y), then moves to each x of `path` at the same height, without a release.
inline void drag(platform::Stage& stage, double x, double y, const std::vector<double>& path) {
  stage.input().pointerMove(x, y);
  stage.input().pointerDown(x, y);
  for (const double to : path) stage.input().pointerMove(to, y);
}

inline void release(platform::Stage& stage, double x, double y) {
  stage.input().pointerMove(x, y);
  stage.input().pointerUp(x, y);
}

}  // namespace shell::testing
