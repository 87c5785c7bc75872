#pragma once

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieLoader.h"
#include "ui/ImageClass.h"
#include "ui/KitClasses.h"
#include "ui/Log.h"

namespace uitest {

// Loads the kit movie (its images and sample window) into a domain whose parent holds the
// kit's control classes, and captures the kit's trace lines.
class ControlsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Log::setOutput([this](const std::string& line) { traces.push_back(line); });
    registerClasses(*game);
    kit = loadKit(loop, game);
    ASSERT_TRUE(kit);
    ui::ImageClass::installKit(kit);
  }

  void TearDown() override { ui::Log::setOutput(nullptr); }

  // Where a test places its own control classes; the kit's by default.
  virtual void registerClasses(platform::ApplicationDomain& domain) {
    ui::KitClasses::registerAll(domain);
  }

  // The packed kit movie in the build's package folder.
  static std::string kitPath() { return std::string(VORN_ASSET_DIR) + "/assets/kit.vmv"; }

  static platform::MoviePtr loadKit(platform::Loop& loop,
                                    const platform::ApplicationDomainPtr& parent) {
    std::ifstream in(kitPath(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto loader = platform::MovieLoader::create(loop);
    bool done = false;
    loader->addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { done = true; });
    loader->addEventListener("ioError", [&](platform::Event&) { done = true; });
    loader->loadBytes(std::move(bytes), "kit", parent);
    loop.runUntil([&] { return done; }, std::chrono::seconds(10));
    return loader->movie();
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  // The run's state, which goes before the loop.
  core::RunContext context;
  platform::ApplicationDomainPtr game = platform::ApplicationDomain::create("game");
  platform::MoviePtr kit;
  std::vector<std::string> traces;
};

}  // namespace uitest
