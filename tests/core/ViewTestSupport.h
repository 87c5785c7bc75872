#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "core/Structure.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/SubView.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/Cookie.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/storage/LocalDatabase.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "support/TempDir.h"

namespace core::testing {

inline platform::SpritePtr filledSprite(double width, double height) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->graphics().beginFill(0x336699, 1);
  sprite->graphics().drawRect(0, 0, width, height);
  sprite->graphics().endFill();
  return sprite;
}

// A window whose content is a filled sprite; it opens and closes through the window layer.
class TestWindow : public SubView {
 public:
  TestWindow(double width, double height) : m_content(filledSprite(width, height)) {}
  void resize(double width, double height) {
    m_content->graphics().clear();
    m_content->graphics().beginFill(0x336699, 1);
    m_content->graphics().drawRect(0, 0, width, height);
    m_content->graphics().endFill();
  }
  void show() override { _popupLayer->addView(self(), m_content); }
  void close() override {
    ++closes;
    _popupLayer->closeView(*this);
  }
  void clear() override {}
  // Opens through the asset-loading step of the sub-view base.
  void open(const std::string& asset, bool ignoreCheck = false) {
    loadAssets(
        asset, [this] { show(); }, "", false, ignoreCheck);
  }

  platform::SpritePtr m_content;
  int closes = 0;
};

// A fresh stage of the given size, its view root with its layers, and the manual clock.
class ViewFixture : public ::testing::Test {
 protected:
  explicit ViewFixture(int width = 800, int height = 480)
      : stage(std::make_shared<platform::Stage>(loop, width, height)) {
    launcher::URI::analyze();
    launcher::Cookie::setDatabase(platform::LocalDatabase::open(storage / "local.db"));
  }
  ~ViewFixture() override {
    Layout::getInstance().delLayoutObject<shell::Alert>();
    view.reset();
  }

  // The settings store the view opens.
  support::TempDir storage;

  void makeView() {
    view = std::make_unique<View>(stage.get());
    view->init(nullptr, nullptr);
  }
  PopUp& popup() { return *view->structure()->popupLayer(); }

  // A loaded "Alert" movie: a game class on the shared domain with the box's children.
  void loadAlertMovie() {
    auto domain = platform::ApplicationDomain::create("game");
    domain->registerClass("Alert", [](const platform::PlacedInstance&) {
      auto box = filledSprite(400, 200);
      auto text = std::make_shared<platform::TextField>();
      text->setName("_content");
      box->addChild(text);
      for (const char* name : {"_yes", "_no", "_cancel"}) {
        auto button = filledSprite(80, 30);
        button->setName(name);
        box->addChild(button);
      }
      return box;
    });
    launcher::File::setGlobalApplicationDomain(domain);
    view->addResource("Alert", launcher::File::create());
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  // The run's state, which goes before the loop.
  RunContext context;
  std::shared_ptr<platform::Stage> stage;
  std::unique_ptr<View> view;
};

}  // namespace core::testing
