/*
 * Loads URLs from a local HttpTestServer and checks which events a URLLoader raises, how often,
 * and what data it holds afterwards. A test sets up routes, starts a load and pumps the loop until
 * its Recorder has seen COMPLETE or IO_ERROR as the latest event. Most tests use the fixture's own
 * loader and recorder; those that go through several cases make a fresh pair for each. Chunk sizes
 * and pauses in the routes stretch a response so that a load can be caught in flight.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "support/HttpTestServer.h"

using platform::ErrorEvent;
using platform::Event;
using platform::Loop;
using platform::ProgressEvent;
using platform::URLLoader;
using platform::URLLoaderDataFormat;
using platform::URLRequest;
using support::HttpTestServer;
using namespace std::chrono_literals;

namespace {

// Everything a loader raised, in order.
struct Recorder {
  // The listeners capture this, so a Recorder must stay at its address for as long as its loader
  // can raise events.
  explicit Recorder(URLLoader& loader) {
    loader.addEventListener(ProgressEvent::PROGRESS, [this](Event& e) {
      auto& p = static_cast<ProgressEvent&>(e);
      types.push_back(e.type());
      progress.emplace_back(p.bytesLoaded, p.bytesTotal);
    });
    loader.addEventListener(Event::COMPLETE, [this](Event& e) { types.push_back(e.type()); });
    loader.addEventListener(ErrorEvent::IO_ERROR, [this](Event& e) {
      types.push_back(e.type());
      errorIds.push_back(static_cast<ErrorEvent&>(e).errorID);
    });
  }
  // Looks at the latest event alone, so it turns true as soon as a load ends, with or without
  // progress before that.
  bool finished() const {
    return !types.empty() &&
           (types.back() == Event::COMPLETE || types.back() == ErrorEvent::IO_ERROR);
  }

  std::vector<std::string> types;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
  std::vector<int> errorIds;
};

class URLLoaderTest : public ::testing::Test {
 protected:
  // Loads the path and pumps the loop until the load finished.
  void loadAndWait(const std::string& url) {
    loader.load(URLRequest(url));
    ASSERT_TRUE(loop.runUntil([&] { return record.finished(); }, 10s));
    // One more pass over the loop brings out any event wrongly raised after the final one, so that
    // the counts in the tests can catch it.
    loop.poll();
  }

  Loop loop;
  HttpTestServer server;
  URLLoader loader{loop};
  // Takes a reference to loader and so has to be declared after it; the loader in turn needs loop
  // first.
  Recorder record{loader};
};

TEST_F(URLLoaderTest, BinaryBodyArrivesWithProgressThenComplete) {
  // The length is given because the body begins with a zero byte. The literal is split after \xFF
  // because a hex escape would go on to swallow the letters a to f.
  const std::string body(
      "\x00\x01\x02\xFF"
      "abcdefgh",
      12);
  // Twelve bytes go out as three chunks of 4 with pauses between them, so progress can be seen to
  // grow.
  server.route("/bin", {.body = body, .chunkSize = 4, .pause = 20ms});
  loadAndWait(server.url("/bin"));

  ASSERT_EQ(record.types.back(), Event::COMPLETE);
  EXPECT_EQ(std::count(record.types.begin(), record.types.end(), Event::COMPLETE), 1);
  ASSERT_FALSE(record.progress.empty());
  for (std::size_t i = 1; i < record.progress.size(); ++i) {
    EXPECT_LT(record.progress[i - 1].first, record.progress[i].first);
  }
  for (const auto& [loaded, total] : record.progress) EXPECT_EQ(total, 12u);
  EXPECT_EQ(record.progress.back().first, 12u);
  EXPECT_EQ(std::string(loader.data().bytes().begin(), loader.data().bytes().end()), body);
  // The position is at the start, so a reader can begin at once without rewinding.
  EXPECT_EQ(loader.data().position(), 0u);
  EXPECT_TRUE(loader.text().empty());
  EXPECT_FALSE(loader.loading());
}

TEST_F(URLLoaderTest, TextBodyWithoutLengthReportsTotalZero) {
  // The body is a 3-byte UTF-8 byte order mark and 12 characters. The mark is missing from the
  // text, yet progress counts all 15 bytes; the total is 0 because no length was announced.
  server.route("/txt", {.body = "\xEF\xBB\xBF<v>1.0.2</v>", .omitContentLength = true});
  loader.setDataFormat(URLLoaderDataFormat::Text);
  loadAndWait(server.url("/txt"));

  ASSERT_EQ(record.types.back(), Event::COMPLETE);
  EXPECT_EQ(loader.text(), "<v>1.0.2</v>");
  EXPECT_EQ(loader.data().length(), 0u);
  ASSERT_FALSE(record.progress.empty());
  EXPECT_EQ(record.progress.back(), std::make_pair(std::uint64_t{15}, std::uint64_t{0}));
}

TEST_F(URLLoaderTest, RedirectsAreFollowed) {
  // The Location is a bare path, which has to be resolved against the URL of the first request.
  server.route("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.route("/new", {.body = "moved"});
  loader.setDataFormat(URLLoaderDataFormat::Text);
  loadAndWait(server.url("/old"));
  ASSERT_EQ(record.types.back(), Event::COMPLETE);
  EXPECT_EQ(loader.text(), "moved");
}

TEST_F(URLLoaderTest, FailuresGiveExactlyOneIoError) {
  std::string refusedUrl;
  {
    // This server is gone at the end of the block, so its URL leads to a port that no longer
    // answers.
    HttpTestServer gone;
    refusedUrl = gone.url("/x");
  }
  server.route("/missing", {.status = 404, .body = "no such file"});
  server.route("/broken", {.status = 500});
  // Announces 1000 bytes but sends 300, so the load has to fail although the status was 200.
  server.route("/cut", {.body = std::string(1000, 'z'), .sendOnly = 300});
  struct Case {
    std::string url;
    int errorId;
  };
  // The expected id is the HTTP status where a response came, even 200 for the body cut short, and
  // 0 where there was none.
  const std::vector<Case> cases = {
      {server.url("/missing"), 404},
      {server.url("/broken"), 500},
      {server.url("/unrouted"), 404},
      {server.url("/cut"), 200},
      {refusedUrl, 0},
      {"ftp://127.0.0.1/file", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    URLLoader each(loop);
    Recorder events(each);
    each.load(URLRequest(c.url));
    ASSERT_TRUE(loop.runUntil([&] { return events.finished(); }, 10s));
    loop.poll();
    EXPECT_EQ(events.types.back(), ErrorEvent::IO_ERROR);
    EXPECT_EQ(std::count(events.types.begin(), events.types.end(), ErrorEvent::IO_ERROR), 1);
    EXPECT_EQ(std::count(events.types.begin(), events.types.end(), Event::COMPLETE), 0);
    EXPECT_EQ(events.errorIds, std::vector<int>{c.errorId});
  }
}

TEST_F(URLLoaderTest, ABodyOverTheCapFails) {
  // The cap is 1000 bytes. The second route announces no length, so its excess shows only as the
  // bytes arrive; the third has exactly 1000, which is still allowed.
  server.route("/big", {.body = std::string(2000, 'b')});
  server.route("/big-unsized", {.body = std::string(2000, 'b'), .omitContentLength = true});
  server.route("/fits", {.body = std::string(1000, 'f')});
  for (const char* path : {"/big", "/big-unsized", "/fits"}) {
    SCOPED_TRACE(path);
    URLLoader each(loop);
    Recorder events(each);
    each.setMaxBytes(1000);
    each.load(URLRequest(server.url(path)));
    ASSERT_TRUE(loop.runUntil([&] { return events.finished(); }, 10s));
    const bool fits = std::string(path) == "/fits";
    EXPECT_EQ(events.types.back(), fits ? Event::COMPLETE : ErrorEvent::IO_ERROR);
    // After a failure the loader holds no data, not even the part that had come in.
    EXPECT_EQ(each.data().length(), fits ? 1000u : 0u);
  }
}

TEST_F(URLLoaderTest, ALoadNotDoneByItsDeadlineFailsOnce) {
  // Forty bytes at 50 ms each take about two seconds. Data keeps flowing all that time, so the 300
  // ms must limit the whole load and not just a silence.
  server.route("/slow", {.body = std::string(40, 's'), .chunkSize = 1, .pause = 50ms});
  loader.setDeadlineMs(300);
  loadAndWait(server.url("/slow"));
  EXPECT_EQ(record.types.back(), ErrorEvent::IO_ERROR);
  EXPECT_EQ(std::count(record.types.begin(), record.types.end(), ErrorEvent::IO_ERROR), 1);
  EXPECT_EQ(std::count(record.types.begin(), record.types.end(), Event::COMPLETE), 0);
  EXPECT_LT(record.progress.size(), 40u);
}

TEST_F(URLLoaderTest, QueryVariablesReachTheServerEncoded) {
  server.route("/Mobile/SavePhoneModel.php", {.body = "ok"});
  URLRequest request(server.url("/Mobile/SavePhoneModel.php"));
  // An empty value is still sent, as a name followed by a bare equals sign.
  request.setVariable("pogame_uid", "");
  request.setVariable("phone_model", "Pixel 7/Pro");
  request.setVariable("sx", "1280");
  loader.load(request);
  ASSERT_TRUE(loop.runUntil([&] { return record.finished(); }, 10s));
  EXPECT_EQ(server.requests(),
            std::vector<std::string>{
                "/Mobile/SavePhoneModel.php?pogame_uid=&phone_model=Pixel%207%2FPro&sx=1280"});
}

TEST_F(URLLoaderTest, CloseSilencesTheLoadInFlight) {
  server.route("/slow", {.body = std::string(40, 's'), .chunkSize = 1, .pause = 10ms});
  loader.load(URLRequest(server.url("/slow")));
  // Waits for the first progress, so that close hits a body that is partly received.
  ASSERT_TRUE(loop.runUntil([&] { return !record.progress.empty(); }, 10s));
  loader.close();
  EXPECT_FALSE(loader.loading());
  // The count at the moment of closing; it must be the same once the other load is done.
  const auto seen = record.types.size();

  // Another load on the same loop keeps it running while the slow body goes on.
  URLLoader other(loop);
  Recorder otherRecord(other);
  other.load(URLRequest(server.url("/slow")));
  ASSERT_TRUE(loop.runUntil([&] { return otherRecord.finished(); }, 10s));
  EXPECT_EQ(otherRecord.types.back(), Event::COMPLETE);
  EXPECT_EQ(record.types.size(), seen);
}

TEST_F(URLLoaderTest, DestroyingALoaderInFlightIsSafe) {
  server.route("/slow", {.body = std::string(20, 's'), .chunkSize = 1, .pause = 10ms});
  server.route("/fast", {.body = "f"});
  {
    URLLoader doomed(loop);
    // The loop has not run since the load began, so any progress reported here would come from a
    // loader already destroyed.
    doomed.addEventListener(ProgressEvent::PROGRESS, [](Event&) { ADD_FAILURE(); });
    doomed.load(URLRequest(server.url("/slow")));
  }
  auto late = std::make_unique<URLLoader>(loop);
  late->addEventListener(Event::COMPLETE, [](Event&) { ADD_FAILURE(); });
  late->load(URLRequest(server.url("/fast")));
  late.reset();
  // Pumps the loop through a whole load, which gives leftovers of the two destroyed loaders the
  // time to fire.
  loadAndWait(server.url("/fast"));
  EXPECT_EQ(record.types.back(), Event::COMPLETE);
}

TEST_F(URLLoaderTest, LoadingAgainReplacesTheLoadInFlight) {
  server.route("/slow", {.body = std::string(20, 's'), .chunkSize = 1, .pause = 20ms});
  server.route("/fast", {.body = "fast"});
  loader.setDataFormat(URLLoaderDataFormat::Text);
  loader.load(URLRequest(server.url("/slow")));
  // Starts before the first load has finished. The text and the single COMPLETE must come from
  // this one alone.
  loadAndWait(server.url("/fast"));
  EXPECT_EQ(loader.text(), "fast");
  EXPECT_EQ(std::count(record.types.begin(), record.types.end(), Event::COMPLETE), 1);
}

}  // namespace
