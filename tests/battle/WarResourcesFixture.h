#pragma once

#include <string>

#include "ResourceFixture.h"
#include "battle/WarResources.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/movie/ApplicationDomain.h"

namespace battle::testing {

// The manual-clock loop with the built battle library in the package, and a loader for it.
class WarResourcesFixture : public launcher::testing::ResourceFixture {
 protected:
  static constexpr const char* kLibrary = "assets/war_resources.vmv";
  static constexpr const char* kPartial = "assets/partial_war_resources.vmv";

  WarResourcesFixture() {
    launcher::File::setGlobalApplicationDomain(platform::ApplicationDomain::create("game"));
    inPackage(kLibrary, readFile(std::string(VORN_ASSET_DIR) + "/" + kLibrary));
    inPackage(kPartial, readFile(VORN_TEST_PARTIAL_LIBRARY));
  }

  // The movie at `path`, loaded; null when it fails to load.
  launcher::FilePtr load(const std::string& path) {
    auto file = launcher::File::create();
    bool failed = false;
    file->onError = [&failed] { failed = true; };
    file->load(path);
    const bool ended = waitFor([&] { return file->complete() || failed; });
    EXPECT_TRUE(ended && !failed) << path;
    return file->complete() ? file : nullptr;
  }

  // A stand-in role movie of "roles/war/" as the build packs it, loaded.
  launcher::FilePtr loadRole(const std::string& sign) {
    const std::string path = std::string("assets/roles/war/") + sign + ".vmv";
    inPackage(path, readFile(std::string(VORN_ASSET_DIR) + "/" + path));
    return load(path);
  }

  // The battle library loaded into WarResources::Lib and bound.
  void bindLibrary() {
    WarResources::Lib() = load(kLibrary);
    ASSERT_TRUE(WarResources::Lib());
    ASSERT_EQ(WarResources::bind(), "");
  }
};

}  // namespace battle::testing
