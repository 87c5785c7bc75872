/*
 * Drives the logging and loading code of ui against a local HTTP server. The fixture routes three
 * text addresses and one that answers 404; tests send requests through the two queues of
 * ui::DataBus or through a ui::SuperLoader, and callbacks write into locals of the test. Checks
 * placed before waitFor look at what a load call settles at once, while those after it look at
 * what arrived while the event loop ran. The log lines collected in traces and the server's own
 * request list show what happened in between.
 */
#include <any>
#include <fstream>

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/render/PngFile.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "ui/DataBus.h"
#include "ui/LoadInfo.h"
#include "ui/Log.h"
#include "ui/ModelLoader.h"
#include "ui/ModelessLoader.h"
#include "ui/SuperLoader.h"

namespace {

class LoaderTest : public uitest::ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    ui::DataBus::install(loop);
    for (const char* name : {"/a.txt", "/b.txt", "/c.txt"}) {
      server.route(name, {.body = std::string("text of ") + name});
    }
    server.route("/broken.txt", {.status = 404});
  }
  std::string url(const std::string& path) const { return server.url(path); }
  // Runs the loop until done() holds, for at most ten seconds. Callers wrap it in ASSERT_TRUE so
  // that a time-out ends the test before any content is read.
  bool waitFor(const std::function<bool()>& done) {
    return loop.runUntil(done, std::chrono::seconds(10));
  }
  // The cast needs exactly a std::string; an empty std::any or another type throws
  // std::bad_any_cast, so absent content fails the test instead of passing as some text.
  static std::string text(const std::any& content) { return std::any_cast<std::string>(content); }

  support::HttpTestServer server;
};

TEST_F(LoaderTest, TraceLinesNameLevelMessageAndCaller) {
  // An empty message leaves no line, which is why the two calls below must bring the count to
  // exactly 2.
  ui::Log::error("");
  EXPECT_TRUE(traces.empty());
  ui::Log::error("x");
  ui::Log::debug("y");
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_TRUE(traces[0].starts_with("[ERROR] x   <= ")) << traces[0];
  EXPECT_NE(traces[0].find("TraceLinesNameLevelMessageAndCaller"), std::string::npos);
  EXPECT_TRUE(traces[1].starts_with("[DEBUG] y   <= "));
}

TEST_F(LoaderTest, StoredAddressIsAnsweredBeforeReturning) {
  // Puts content under the address's key beforehand, so the load has something to answer with and
  // the server should see no request.
  ui::DataBus::data()[ui::DataBus::Key(url("/a.txt"))] = std::string("kept");
  std::string got;
  std::any temp;
  ui::DataBus::modelessLoad(
      url("/a.txt"),
      [&](const std::any& content, const std::any& t) {
        got = text(content);
        temp = t;
      },
      7);
  // No waitFor comes before these checks: the callback must already have run inside modelessLoad.
  // The 7 given as the last argument comes back as the callback's second one.
  EXPECT_EQ(got, "kept");
  EXPECT_EQ(std::any_cast<int>(temp), 7);
  EXPECT_FALSE(ui::DataBus::modelessLoader()->busy());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(LoaderTest, SingleQueueStoresAndCallsBackInTurn) {
  auto sink = std::make_shared<ui::LoadInfo>();
  ui::DataBus::modelessLoaderInfo() = sink;
  std::vector<std::string> got;
  auto record = [&](const std::any& content, const std::any&) { got.push_back(text(content)); };
  ui::DataBus::modelessLoad(url("/a.txt"), record);
  ui::DataBus::modelessLoad(url("/broken.txt"), record);
  ui::DataBus::modelessLoad(url("/b.txt"), record);
  // Read before the loop is run for the answers: three requests made, a count of 2.
  EXPECT_EQ(sink->count, 2);
  // Two answers are awaited for three requests because the 404 address never reaches the callback.
  // That /b.txt still arrives shows that the queue goes on after a failure.
  ASSERT_TRUE(waitFor([&] { return got.size() == 2; }));
  EXPECT_EQ(got, (std::vector<std::string>{"text of /a.txt", "text of /b.txt"}));
  EXPECT_EQ(sink->rate, 100);
  EXPECT_EQ(text(ui::DataBus::stored(url("/b.txt"))), "text of /b.txt");
  EXPECT_FALSE(ui::DataBus::has(url("/broken.txt")));
  EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                          [](const auto& l) { return l.starts_with("[ERROR]"); }),
            1);
}

TEST_F(LoaderTest, BatchSkipsStoredAddressesAndAnswersInAddressOrder) {
  // Only /b.txt is stored in advance, with a text the server would not send, so its source can be
  // told from the result.
  ui::DataBus::data()[ui::DataBus::Key(url("/b.txt"))] = std::string("stored b");
  auto sink = std::make_shared<ui::LoadInfo>();
  ui::DataBus::modelLoaderInfo() = sink;
  std::vector<std::any> contents;
  int calls = 0;
  ui::DataBus::modelLoad("three", {url("/a.txt"), url("/b.txt"), url("/c.txt")},
                         [&](const std::any& all) {
                           ++calls;
                           // The batch hands over a single std::any that holds a vector with one
                           // std::any per address, in the order of the request, whether stored or
                           // fetched.
                           contents = std::any_cast<std::vector<std::any>>(all);
                         });
  EXPECT_TRUE(sink->active);
  EXPECT_EQ(sink->msg, "three");
  EXPECT_EQ(sink->count, 3);
  ASSERT_TRUE(waitFor([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(contents.size(), 3u);
  EXPECT_EQ(text(contents[0]), "text of /a.txt");
  EXPECT_EQ(text(contents[1]), "stored b");
  EXPECT_EQ(text(contents[2]), "text of /c.txt");
  // The stored /b.txt is missing here: two requests serve three addresses.
  EXPECT_EQ(server.requests(), (std::vector<std::string>{"/a.txt", "/c.txt"}));
  EXPECT_FALSE(sink->active);
  EXPECT_TRUE(traces.front().starts_with("[DEBUG] Request Load : "));
  EXPECT_TRUE(traces.back().starts_with("[DEBUG] Callback Load : "));
}

TEST_F(LoaderTest, FailedAddressDropsItsBatchAndTheNextOneStarts) {
  bool firstCalled = false;
  std::string second;
  ui::DataBus::modelLoad("failing", {url("/a.txt"), url("/broken.txt"), url("/c.txt")},
                         [&](const std::any&) { firstCalled = true; });
  ui::DataBus::modelLoad("next", url("/b.txt"), [&](const std::any& c) { second = text(c); });
  // Waits on the second batch only, since the first never calls back.
  ASSERT_TRUE(waitFor([&] { return !second.empty(); }));
  EXPECT_FALSE(firstCalled);
  // Addresses are taken in order: /a.txt was stored before /broken.txt failed and stays stored,
  // while /c.txt, which comes after the failure, is never kept.
  EXPECT_TRUE(ui::DataBus::has(url("/a.txt")));
  EXPECT_FALSE(ui::DataBus::has(url("/c.txt")));
  EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                          [](const auto& l) { return l.starts_with("[ERROR]"); }),
            1);
}

TEST_F(LoaderTest, SuffixChoosesTheLoader) {
  support::TempDir dir;
  platform::BitmapData picture(3, 2, true, 0xFF00FF00);
  ASSERT_EQ(platform::writePng(picture, (dir / "p.png").string()), "");
  // Binary mode keeps the PNG bytes free of newline translation on platforms that do it.
  std::ifstream in(dir / "p.png", std::ios::binary);
  server.route("/p.png", {.body = std::string(std::istreambuf_iterator<char>(in), {})});

  ui::SuperLoader loader(loop);
  EXPECT_EQ(loader.type(), 0);
  EXPECT_FALSE(loader.content().has_value());
  bool done = false;
  loader.addLoadListener("complete", [&](platform::Event&) { done = true; });
  loader.load(platform::URLRequest(url("/p.png")));
  // The type is settled by the load call itself, before any answer: 0 before the first load, 1 for
  // .png, 2 for .txt.
  EXPECT_EQ(loader.type(), 1);
  ASSERT_TRUE(waitFor([&] { return done; }));
  // The std::any holds the base pointer type, so it must be cast to exactly that before the
  // dynamic cast to Bitmap.
  auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(
      std::any_cast<platform::DisplayObjectPtr>(loader.content()));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->bitmapData()->width(), 3);

  // Without this reset the next waitFor would return at once and the text would be read too early.
  done = false;
  loader.load(platform::URLRequest(url("/a.txt")));
  EXPECT_EQ(loader.type(), 2);
  ASSERT_TRUE(waitFor([&] { return done; }));
  EXPECT_EQ(text(loader.content()), "text of /a.txt");
  EXPECT_DOUBLE_EQ(loader.loadedPercent(), 100);
}

TEST_F(LoaderTest, UndecodablePictureOrMovieReportsAnError) {
  // These addresses exist and answer, so the error has to come from decoding the body, not from
  // the request.
  server.route("/bad.png", {.body = "not a picture"});
  server.route("/bad.vmv", {.body = "not a movie"});
  ui::SuperLoader loader(loop);
  int errors = 0, completes = 0;
  loader.addLoadListener("ioError", [&](platform::Event&) { ++errors; });
  loader.addLoadListener("complete", [&](platform::Event&) { ++completes; });
  loader.load(platform::URLRequest(url("/bad.png")));
  ASSERT_TRUE(waitFor([&] { return errors == 1; }));
  loader.load(platform::URLRequest(url("/bad.vmv")));
  ASSERT_TRUE(waitFor([&] { return errors == 2; }));
  EXPECT_EQ(completes, 0);
}

TEST_F(LoaderTest, MovieLoadStartedFromTheLastCompletionSucceeds) {
  std::ifstream in(kitPath(), std::ios::binary);
  const std::string movie(std::istreambuf_iterator<char>(in), {});
  server.route("/one.vmv", {.body = movie});
  server.route("/two.vmv", {.body = movie});
  ui::SuperLoader loader(loop);
  int completes = 0;
  loader.addLoadListener("complete", [&](platform::Event&) {
    // The second load starts inside the first one's "complete" dispatch, so the loader must accept
    // a new request while it is still notifying. The test for 1 keeps the second completion from
    // starting a third load.
    if (++completes == 1) loader.load(platform::URLRequest(url("/two.vmv")), game);
  });
  loader.load(platform::URLRequest(url("/one.vmv")), game);
  ASSERT_TRUE(waitFor([&] { return completes == 2; }));
  EXPECT_EQ(loader.type(), 1);
  // The kit movie names no root symbol, so its content is no object.
  EXPECT_FALSE(std::any_cast<platform::DisplayObjectPtr>(loader.content()));
}

}  // namespace
