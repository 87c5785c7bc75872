/*
 * Loads a packed movie through the operator and file storage and checks what the view and its
 * windows do during and after the load. The fixture builds a package folder in a temporary
 * directory, sets up the static operator with the test's event loop and storage, and registers the
 * movie under one asset name. Loads finish only while the loop runs, so a test starts one and then
 * drives the loop through waitFor until the result it needs is visible. The loading services write
 * into progress and hides, which the tests read back.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/PlaceholderView.h"
#include "launcher/NativeOperator.h"
#include "platform/storage/FileStorage.h"
#include "support/TempDir.h"

namespace core::testing {
namespace {

namespace fs = std::filesystem;

// Serves both as the name on disk and as the address in the asset table, so the copied movie and
// the registered entry cannot drift apart.
const std::string kFile = std::string("testpanel") + launcher::URI::MOVIE_SUFFIX;

struct Window : TestWindow {
  Window() : TestWindow(300, 200) {}
};

struct PanelPlaceholder : PlaceholderView {
  PanelPlaceholder() : PlaceholderView("TestPanel", "Panel") {}
};
struct EmptyPlaceholder : PlaceholderView {};

// The packed test movie in the package folder under the asset table's name "TestPanel".
class ViewLoadingTest : public ViewFixture {
 protected:
  // The storage takes its root paths before the folders exist; the body creates them and copies
  // the movie in before the operator is set up and a load can start.
  ViewLoadingTest() : storage(loop, platform::StorageRoots{dir / "package", dir / "storage"}) {
    fs::create_directories(dir / "package" / "assets");
    fs::create_directories(dir / "storage");
    fs::copy_file(VORN_TEST_PANEL_MOVIE, dir / "package" / "assets" / kFile);
    launcher::NativeOperator::setup(loop, storage);
    makeView();
    view->addAssets("TestPanel", kFile);
    View::Services services;
    // Text and percentage are joined by a colon, so a report with empty text at 100 percent is
    // recorded as ":100".
    services.showLoading = [this](const std::string& text, int percent, int, int) {
      progress.push_back(text + ":" + std::to_string(percent));
    };
    services.hideLoading = [this] { ++hides; };
    view->setServices(services);
  }
  // Members are destroyed after this body, so the view goes first and the operator is shut down
  // while the storage it was given still exists.
  ~ViewLoadingTest() override {
    view.reset();
    launcher::NativeOperator::shutdown();
  }
  // The ten seconds are a limit, not a delay. Callers wrap this in ASSERT_TRUE so that a load that
  // never completes ends the test before later lines use its result.
  bool waitFor(const std::function<bool()>& done) {
    return loop.runUntil(done, std::chrono::seconds(10));
  }

  // Must stay declared before storage, whose initializer reads it; members are built in
  // declaration order and destroyed in reverse.
  support::TempDir dir;
  platform::FileStorage storage;
  std::vector<std::string> progress;
  int hides = 0;
};

TEST_F(ViewLoadingTest, TwoOpeningsBeforeTheMovieArrivesLoadItOnceAndOpenOnce) {
  auto window = view->getView<Window>();
  window->open("TestPanel");
  window->open("TestPanel");
  ASSERT_TRUE(waitFor([&] { return view->hasResource("TestPanel"); }));
  EXPECT_TRUE(window->inStage());
  // One hide for two open calls shows that both openings shared a single load.
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), ":100");
  EXPECT_NE(view->getAssetsObject("TestPanel", "Panel"), nullptr);
  EXPECT_NE(view->getAssetsClass("TestPanel", "Panel"), nullptr);
}

// Progress stays empty through both loads, as loadResources does not drive showLoading here. The
// second call loads again although the name is already held, and the entry then refers to a
// different file.
TEST_F(ViewLoadingTest, HideLoadingSuppressesProgressAndReloadingReplacesTheEntry) {
  int done = 0;
  view->loadResources({"TestPanel"}, std::make_shared<core::LoadResponder>([&] { ++done; }));
  ASSERT_TRUE(waitFor([&] { return done == 1; }));
  const auto first = view->getResourceFile("TestPanel");
  view->loadResources({"TestPanel"}, std::make_shared<core::LoadResponder>([&] { ++done; }));
  ASSERT_TRUE(waitFor([&] { return done == 2; }));
  EXPECT_NE(view->getResourceFile("TestPanel"), first);
  EXPECT_TRUE(progress.empty());
}

// This address was never added to the asset table. After the load it is its own key: looking it up
// returns the same string.
TEST_F(ViewLoadingTest, LoadNewResourcesEntersTheAddressAsItsOwnName) {
  const std::string url = "assets/" + kFile;
  int done = 0;
  view->loadNewResources(url, std::make_shared<core::LoadResponder>([&] { ++done; }));
  ASSERT_TRUE(waitFor([&] { return done == 1; }));
  EXPECT_EQ(view->getAssetsUrl(url), url);
  EXPECT_TRUE(view->hasResource(url));
}

TEST_F(ViewLoadingTest, APlaceholderOpensOnceOnItsMovieAndItsFrameCloseClosesIt) {
  const auto window = view->getView<PanelPlaceholder>();
  window->show();
  window->show();  // while the movie loads: dropped
  ASSERT_TRUE(waitFor([&] { return window->inStage(); }));
  ASSERT_EQ(popup().views().size(), 1u);
  const auto frame = popup().views().at(window.get());
  EXPECT_EQ(frame->numChildren(), 1);  // the symbol's "_back"

  platform::Event close(platform::Event::CLOSE);
  frame->dispatchEvent(close);
  EXPECT_FALSE(window->inStage());
  window->show();
  EXPECT_TRUE(window->inStage());
  // Reopening puts up the same frame object as before, without running the loop again, so no new
  // load is waited for.
  EXPECT_EQ(popup().views().at(window.get()), frame);
}

TEST_F(ViewLoadingTest, AnEmptyPlaceholderOpensAtOnceAndKeepsItsContainer) {
  const auto window = view->getView<EmptyPlaceholder>();
  window->show();
  // No movie is named, so the window is on stage right after show, without the loop being driven.
  ASSERT_TRUE(window->inStage());
  const auto content = popup().views().at(window.get());
  EXPECT_EQ(content->numChildren(), 0);
  window->show();
  // Showing a window that is already open must not add a second popup entry.
  EXPECT_EQ(popup().viewsList().size(), 1u);
  window->close();
  EXPECT_FALSE(window->inStage());
  window->show();
  EXPECT_EQ(popup().views().at(window.get()), content);
}

}  // namespace
}  // namespace core::testing
