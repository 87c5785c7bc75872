#pragma once

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieLoader.h"
#include "ui/DataBus.h"
#include "ui/ImageClass.h"
#include "ui/KitClasses.h"

// A manual-clock loop, an 800×480 stage and the packed kit movie installed.
class KitFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<platform::Stage>(loop, 800, 480);
    std::ifstream in(std::string(VORN_ASSET_DIR) + "/kit.vmv", std::ios::binary);
    ASSERT_TRUE(in) << "kit movie not packed";
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    loader = platform::MovieLoader::create(loop);
    auto game = platform::ApplicationDomain::create("game");
    ui::KitClasses::registerAll(*game);
    loader->loadBytes(std::move(bytes), "kit", game);
    std::string error;
    loader->addEventListener("ioError", [&](platform::Event& e) {
      auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
      error = err ? err->text : "load failed";
    });
    loop.runUntil([&] { return loader->movie() != nullptr || !error.empty(); },
                  std::chrono::seconds(10));
    ASSERT_TRUE(loader->movie()) << error;
    ui::ImageClass::installKit(loader->movie());
  }
  void TearDown() override {
    ui::ImageClass::installKit(nullptr);
    ui::DataBus::reset();
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  std::shared_ptr<platform::Stage> stage;
  platform::MovieLoaderPtr loader;
};
