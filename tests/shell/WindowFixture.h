#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/PlayerController.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/Cookie.h"
#include "launcher/File.h"
#include "launcher/ResourceFixture.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieLoader.h"
#include "platform/storage/LocalDatabase.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/stepper/NumStepper.h"
#include "support/RoutedData.h"
#include "ui/ImageClass.h"
#include "ui/KitClasses.h"

namespace shell::testing {

// The view root on an 800×480 stage with the UI kit installed and the built stand-in movies in
// the package folder, so windows open through the real asset-loading chain. The resource
// server on loopback doubles as the game server's web host.
class WindowFixture : public launcher::testing::ResourceFixture {
 protected:
  WindowFixture() : stage(std::make_shared<platform::Stage>(loop, 800, 480)) {
    launcher::URI::analyze();
    launcher::URI::setClientUrl(server.url("/mclient/"));
    launcher::URI::setDomain("127.0.0.1");
    launcher::URI::setWebPort(server.port());
    for (const char* stem :
         {"alert", "system", "send_bug", "setting", "ranking", "vip", "pack", "toolbar"}) {
      packMovie(stem);
    }
    launcher::Cookie::setDatabase(platform::LocalDatabase::open(dir / "cookies.sqlite"));
    auto game = platform::ApplicationDomain::create("game");
    ui::KitClasses::registerAll(*game);
    launcher::File::setGlobalApplicationDomain(game);
    ui::ImageClass::installKit(loadKit(game));
    view = std::make_unique<core::View>(stage.get());
    view->init(&data, &ctrl);
    data.DataBase::init(view.get(), &ctrl);
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    view->setServices(std::move(services));
    ctrl.playerCtrl()->ownData = std::make_shared<character::PlayerData>();
    EXPECT_TRUE(loadResources({"Alert"}));
  }
  ~WindowFixture() override {
    core::Layout::getInstance().delLayoutObject<Alert>();
    view.reset();
  }

  platform::MoviePtr loadKit(const platform::ApplicationDomainPtr& parent) {
    const std::string bytes = readFile(std::string(VORN_ASSET_DIR) + "/assets/kit.vmv");
    auto loader = platform::MovieLoader::create(loop);
    bool done = false;
    loader->addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { done = true; });
    loader->addEventListener("ioError", [&](platform::Event&) { done = true; });
    loader->loadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "kit", parent);
    EXPECT_TRUE(waitFor([&] { return done; }));
    return loader->movie();
  }

  core::PopUp& popup() { return *view->structure()->popupLayer(); }
  // Shows the window and returns once it stands on the stage.
  template <class Window>
  void showWindow(Window& window) {
    window.show();
    ASSERT_TRUE(waitFor([&] { return window.inStage(); }));
  }
  // The built stand-in movie of that stem in the package folder.
  void packMovie(const std::string& stem) {
    const std::string file = "assets/" + stem + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
  }
  // Loads the view's resources of those names; true once they have loaded.
  [[nodiscard]] bool loadResources(const std::vector<std::string>& names) {
    bool loaded = false;
    view->loadResources(names, std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    return waitFor([&] { return loaded; });
  }
  // The view's services record tips and read the player's amounts from `amounts`.
  void useAmounts(std::function<core::View::PlayerAmounts()> amounts) {
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    services.playerAmounts = std::move(amounts);
    view->setServices(std::move(services));
  }
  // The same, the amounts read from `amounts`, which a test may change as it goes.
  void useAmounts(const core::View::PlayerAmounts& amounts) {
    useAmounts([&amounts] { return amounts; });
  }
  static void tap(const platform::DisplayObjectPtr& target) {
    ASSERT_TRUE(target);
    target->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  }
  // The stepper's upper bound, as its last button reaches it; the value it showed is kept.
  static std::int32_t stepperMax(NumStepper& stepper) {
    const std::int32_t kept = stepper.value();
    tap(stepper.getChild("_BtnMax"));
    const std::int32_t top = stepper.value();
    stepper.setValue(kept);
    return top;
  }
  // The message box is up and shows this text.
  std::string alertText() {
    if (!view->alert()->boxVisible()) return "(no box)";
    const auto text = std::dynamic_pointer_cast<platform::TextField>(
        view->alert()->alert()->getChild("_content"));
    return text ? text->text() : "(no text)";
  }
  // The tips shown so far, without their markup.
  std::vector<std::string> tipTexts() const {
    std::vector<std::string> texts;
    for (const std::string& tip : tips) {
      platform::TextField field;
      field.setHtmlText(tip);
      texts.push_back(field.text());
    }
    return texts;
  }
  void answerAlert(const char* button) { tap(view->alert()->alert()->getChild(button)); }

  std::shared_ptr<platform::Stage> stage;
  support::RoutedData data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
  std::unique_ptr<core::View> view;
  std::vector<std::string> tips;
};

}  // namespace shell::testing
