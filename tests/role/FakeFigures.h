#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "scene/IFrameSprite.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"

namespace role::testing {

// A figure that records the strip it was given, its facing and the time it was advanced by.
class RecordingFigure : public scene::IFrameSprite {
 public:
  platform::DisplayObjectPtr content() override { return m_body; }
  void setOName(const std::string&) override {}
  void pass(int ms) override { passed.push_back(ms); }
  void initUrl(const std::string& figureSign, const std::string& figureAction,
               std::function<void()>, bool) override {
    sign = figureSign;
    action = figureAction;
  }
  int direction() const override { return facing; }
  void setDirection(int value) override { facing = value; }
  void dispose(bool) override {}

  std::string sign;
  std::string action;
  int facing = 0;
  std::vector<int> passed;

 private:
  platform::SpritePtr m_body = std::make_shared<platform::Sprite>();
};

// The scene instance of a test: it hands out a new recording figure per request and is the
// engine's instance while it lives.
class FigureSource : public scene::IMapInstance {
 public:
  FigureSource() { scene::MapStatic::mapInstance() = this; }
  ~FigureSource() override { scene::MapStatic::mapInstance() = nullptr; }

  std::shared_ptr<town::TownMap> town() const override { return nullptr; }
  std::shared_ptr<mission::MissionMap> mission() const override { return nullptr; }
  std::shared_ptr<scene::IFrameSprite> frame() const override {
    made.push_back(std::make_shared<RecordingFigure>());
    return made.back();
  }
  std::shared_ptr<scene::IWorldFrame> worldFrame() const override { return nullptr; }
  platform::DisplayObjectPtr boxObj() const override { return nullptr; }
  platform::DisplayObjectPtr boxStar() const override { return nullptr; }

  mutable std::vector<std::shared_ptr<RecordingFigure>> made;
};

}  // namespace role::testing
