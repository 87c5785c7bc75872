/*
 * Follows a figure's picture strip from its header text to the cell shown on screen. `StripHeader`
 * reads and bounds the numbers, `FrameBitmapMovie` cuts the bitmap into cells, `FramePool` loads
 * strips one at a time and shares the result, and `FrameSprite` plays it. A pool always ends in a
 * complete state, with a placeholder picture when the strip cannot be had, and announces this with
 * an event named after its `url`. The later tests rely on that single loading slot, on the
 * permanent and per-scene caches, and on the loop's clock for time-outs.
 */
#include <chrono>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "launcher/URI.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "scene/FrameData.h"
#include "scene/FramePool.h"
#include "scene/FrameSprite.h"
#include "scene/MapStatic.h"
#include "scene/StripHeader.h"
#include "support/HttpTestServer.h"

namespace scene {
namespace {

using testing::SceneFixture;

TEST(StripHeaderTest, ReadsTheAttributesAndDropsDirAndSpeed) {
  // The values cover the reading rules: `Width` keeps its fraction, `Time` is cut from 120.9 to
  // 120, and text that is no number reads as 0. `dir` is still available as a field after it has
  // been removed from the kept text.
  const auto header = StripHeader::read(
      R"(<s dir="-1" speed="3" Width="52.5" Height="111" Frame="4" X="-26" Y="-108" NameX="4" )"
      R"(NameY="-112" shadowX="60" Time="120.9" hitWidth="x"/>)");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->dir, -1);
  EXPECT_DOUBLE_EQ(header->Width, 52.5);
  EXPECT_EQ(header->Frame, 4);
  EXPECT_EQ(header->Y, -108);
  EXPECT_EQ(header->Time, 120);
  EXPECT_EQ(header->hitWidth, 0);  // not a number
  EXPECT_EQ(header->xml.find("dir="), std::string::npos);
  EXPECT_EQ(header->xml.find("speed="), std::string::npos);
  EXPECT_NE(header->xml.find(R"(Width="52.5")"), std::string::npos);

  for (const char* bad : {"", "plain text", "<a><b"}) EXPECT_FALSE(StripHeader::read(bad)) << bad;
  // The attribute alone has MAX_TEXT characters, so the whole text is over the limit and is
  // refused although it is well formed.
  EXPECT_FALSE(StripHeader::read("<a x='" + std::string(StripHeader::MAX_TEXT, '1') + "'/>"));
}

TEST(StripHeaderTest, CellsAreBoundedByTheStripBitmap) {
  struct Case {
    double width, height;
    int frame;
    bool whole;
    double cellWidth, cellHeight;
    int count;
  };
  // A strip bitmap of 200 × 100.
  for (const Case& c : {Case{50, 100, 4, true, 50, 100, 4},       // as the header says
                        Case{50, 300, 4, true, 50, 100, 4},       // rows below the strip
                        Case{50, 100, 9, true, 50, 100, 4},       // more cells than fit
                        Case{900, 100, 2, true, 200, 100, 1},     // wider than the strip
                        Case{50.7, 100, 4, true, 50, 100, 4},     // cut to whole pixels
                        Case{50.7, 100, 4, false, 50.7, 100, 3},  // real widths: three fit
                        Case{0, 100, 4, true, 0, 0, 0}, Case{50, 0.5, 4, true, 0, 0, 0},
                        Case{50, 100, -3, true, 50, 100, 0}}) {
    StripHeader header;
    header.Width = c.width;
    header.Height = c.height;
    header.Frame = c.frame;
    const auto cells = header.cellsIn(200, 100, c.whole);
    EXPECT_DOUBLE_EQ(cells.width, c.cellWidth) << c.width;
    EXPECT_DOUBLE_EQ(cells.height, c.cellHeight) << c.height;
    EXPECT_EQ(cells.count, c.count) << c.width << " " << c.frame;
  }
}

TEST(FrameBitmapMovieTest, CutsCellsLeftToRightAndMirrorsThemWhenDirIsNotOne) {
  // Three 4 × 2 cells; each cell's left column is red, the rest the cell's own colour.
  platform::BitmapData strip(12, 2, true, 0);
  for (int i = 0; i < 3; ++i) {
    // The order matters: the second fill paints red over the first column of the cell just
    // coloured. The red column shows which way round a cell was copied, the blue value (0x10,
    // 0x20, 0x30) shows which cell it is.
    strip.fillRect({4.0 * i, 0, 4, 2}, 0xFF000000u | (0x10u * (i + 1)));
    strip.fillRect({4.0 * i, 0, 1, 2}, 0xFFFF0000);
  }
  const auto drawn =
      FrameBitmapMovie::cut(R"(<s dir="1" Width="4" Height="2" Frame="3"/>)", strip, true);
  ASSERT_EQ(drawn.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[i]->width(), 4);
    EXPECT_EQ(drawn[i]->getPixel32(0, 1), 0xFFFF0000);
    EXPECT_EQ(drawn[i]->getPixel32(3, 1), 0xFF000000u | (0x10u * (i + 1)));
  }
  // Leaving `dir` out also counts as "not one" here, so the cells are mirrored.
  const auto mirrored =
      FrameBitmapMovie::cut(R"(<s Width="4" Height="2" Frame="3"/>)", strip, true);
  ASSERT_EQ(mirrored.size(), 3u);
  // Column x lands in column 3 - x, so the red left edge is now at 3 and the second cell's own
  // colour 0x20 at 0.
  EXPECT_EQ(mirrored[1]->getPixel32(3, 0), 0xFFFF0000);
  EXPECT_EQ(mirrored[1]->getPixel32(0, 0), 0xFF000020u);
}

TEST(FrameDataTest, ReadsTheHeaderOrKeepsThePlaceholderDefaults) {
  const FrameData loaded =
      FrameData::parse(R"(<s Frame="4" X="-20" Y="-100" NameX="3" NameY="-112" Time="90"/>)");
  EXPECT_EQ(loaded.dir, 1);
  EXPECT_EQ(loaded.totalFrams, 4);
  EXPECT_EQ(loaded.x, -20);
  EXPECT_EQ(loaded.y, -100);
  EXPECT_EQ(loaded.nameX, 3);
  // The name point is moved up by 8 from the header's value: -112 - 8 = -120.
  EXPECT_EQ(loaded.nameY, -120);
  EXPECT_EQ(loaded.time, 90);
  // Offsets far out are cut, so the name point's shift cannot overflow.
  const FrameData far = FrameData::parse(R"(<s NameY="-11222222222222222" X="9e99"/>)");
  // The limit is applied before the shift, which is why the result lies 8 beyond it.
  EXPECT_EQ(far.nameY, -StripHeader::MAX_OFFSET - 8);
  EXPECT_EQ(far.x, StripHeader::MAX_OFFSET);
  const FrameData none = FrameData::parse("no header");
  EXPECT_EQ(none.x, -26);
  EXPECT_EQ(none.y, -111);
  EXPECT_EQ(none.time, 10000);
  EXPECT_EQ(none.nameY, -130);
}

class FramePoolTest : public SceneFixture {
 protected:
  // Strips that are in no folder are fetched from this server.
  void serve() { launcher::URI::setClientUrl(server.url("/")); }
  // The strip of that action/sign comes a byte a minute.
  void stall(const std::string& strip) {
    // One byte a minute for 4096 bytes: the request is answered but does not finish while a test
    // runs, which is a different failure from a missing strip.
    support::HttpTestServer::Route route;
    route.body = std::string(4096, 'x');
    route.chunkSize = 1;
    route.pause = std::chrono::minutes(1);
    server.route("/" + MapStatic::FolderScreen() + strip + launcher::URI::MOVIE_SUFFIX, route);
  }
  // Counts by substring over the whole request target, so the sign has to be one that no other
  // strip in the same test contains.
  std::size_t requestsFor(const std::string& sign) const {
    std::size_t n = 0;
    for (const auto& target : server.requests()) n += target.find(sign) != std::string::npos;
    return n;
  }

  // The fixture is made anew for each test, so request counts start at zero.
  support::HttpTestServer server;
};

TEST_F(FramePoolTest, OnePoolAndOneLoadPerKeyAndCache) {
  // The first request takes the free loading slot at once, hence something is loading while the
  // queue is empty.
  const auto pool = FramePool::getInstance("stand", "JingLingNan");
  EXPECT_EQ(FramePool::getInstance("stand", "JingLingNan"), pool);
  EXPECT_TRUE(FramePool::loading());
  EXPECT_EQ(FramePool::queued(), 0u);
  // The third argument chooses the cache: false means the per-scene one. It has a pool of its own
  // for the same strip, and that pool has to queue behind the first.
  const auto perScene = FramePool::getInstance("stand", "JingLingNan", false);
  EXPECT_NE(perScene, pool);
  EXPECT_EQ(FramePool::getInstance("stand", "JingLingNan", false), perScene);
  EXPECT_EQ(FramePool::queued(), 1u);
  EXPECT_EQ(pool->url, "stand/JingLingNan" + std::string(launcher::URI::MOVIE_SUFFIX));

  int events = 0;
  // Listeners have to be added under `url` while the pool is loading, because the name is emptied
  // on completion.
  pool->addEventListener(pool->url, [&](platform::Event&) { ++events; });
  ASSERT_TRUE(waitFor([&] { return pool->loadComplete && perScene->loadComplete; }));
  EXPECT_EQ(events, 1);
  ASSERT_EQ(pool->frames.size(), 4u);
  EXPECT_EQ(pool->frames[0]->width(), 52);
  EXPECT_EQ(pool->data.time, 200);
  EXPECT_EQ(pool->data.nameY, -120);
  EXPECT_TRUE(pool->url.empty());
  EXPECT_FALSE(FramePool::loading());

  // Drops the per-scene pools and empties their frames; the permanent pool for the same strip
  // keeps its four cells.
  FramePool::destroyTempCache();
  EXPECT_TRUE(perScene->frames.empty());
  // The test still holds the old pool, so its address cannot be reused and a different pointer
  // really means a new pool.
  EXPECT_NE(FramePool::getInstance("stand", "JingLingNan", false), perScene);
  EXPECT_EQ(pool->frames.size(), 4u);
}

TEST_F(FramePoolTest, ThreeFailedTriesCompleteWithThePlaceholderAndTheNextLoadStarts) {
  serve();
  const auto missing = FramePool::getInstance("stand", "Missing");
  const auto next = FramePool::getInstance("run", "JingLingNan");
  EXPECT_EQ(FramePool::queued(), 1u);
  bool nextWaited = false;
  // Runs inside the completion event and records that the next load has not left the queue at that
  // moment: listeners are told first, then the slot is passed on.
  missing->addEventListener(missing->url, [&](platform::Event&) {
    nextWaited = FramePool::queued() == 1 && !next->loadComplete;
  });
  ASSERT_TRUE(waitFor([&] { return missing->loadComplete; }));
  EXPECT_TRUE(nextWaited);
  // A failed strip is asked for three times before the pool gives up.
  EXPECT_EQ(requestsFor("Missing"), 3u);
  ASSERT_EQ(missing->frames.size(), 1u);
  // The frame is the shared placeholder bitmap itself, not a picture equal to it, so the
  // comparison is by pointer.
  EXPECT_EQ(missing->frames[0], FramePool::BODY_BMP_DATA());
  EXPECT_EQ(missing->data.y, -111);
  EXPECT_EQ(FramePool::queued(), 0u);
  EXPECT_TRUE(waitFor([&] { return next->loadComplete; }));
  EXPECT_EQ(next->frames.size(), 4u);
}

TEST_F(FramePoolTest, ALoadThatNeverEndsFreesTheSlotAfterItsTimeOut) {
  serve();
  stall("stand/Slow");
  const auto slow = FramePool::getInstance("stand", "Slow");
  const auto next = FramePool::getInstance("stand", "JingLingNv");
  // Each round advances the clock over one time-out and the pause after it, so no real waiting is
  // needed. The check at the top of the round shows that the pool stays incomplete until the last
  // try has run out.
  for (int attempt = 0; attempt < FramePool::MAX_TRIES; ++attempt) {
    EXPECT_FALSE(slow->loadComplete);
    loop.advance(FramePool::LOAD_TIMEOUT_MS);
    loop.advance(FramePool::RETRY_DELAY_MS);
  }
  EXPECT_TRUE(slow->loadComplete);
  EXPECT_EQ(slow->frames[0], FramePool::BODY_BMP_DATA());
  EXPECT_TRUE(waitFor([&] { return next->loadComplete; }));
  EXPECT_EQ(next->frames.size(), 4u);
}

TEST_F(FramePoolTest, PoolsDroppedWithTheirSceneWhileLoadingCompleteWithThePlaceholder) {
  serve();
  stall("stand/Slow");
  const auto loading = FramePool::getInstance("stand", "Slow", false);
  const auto queued = FramePool::getInstance("run", "JingLingNan", false);
  const auto kept = FramePool::getInstance("stand", "JingLingNv");
  // The slow strip holds the slot, so the other per-scene pool and the permanent one both wait.
  ASSERT_EQ(FramePool::queued(), 2u);
  int events = 0;
  for (const auto& pool : {loading, queued})
    pool->addEventListener(pool->url, [&](platform::Event&) { ++events; });

  // One of the dropped pools is in the middle of its load and the other has not started. Both send
  // their completion event within this call, as the count is checked straight after it.
  FramePool::destroyTempCache();
  EXPECT_EQ(events, 2) << "no waiter of a dropped pool waits for ever";
  for (const auto& pool : {loading, queued}) {
    EXPECT_TRUE(pool->loadComplete);
    ASSERT_EQ(pool->frames.size(), 1u);
    EXPECT_EQ(pool->frames[0], FramePool::BODY_BMP_DATA());
  }
  // Dropping the stalled load frees the slot at once, without waiting for its time-out.
  EXPECT_EQ(FramePool::queued(), 0u) << "the permanent pool took the slot";
  EXPECT_TRUE(waitFor([&] { return kept->loadComplete; }));
  EXPECT_EQ(kept->frames.size(), 4u);
  // Called again to show that pools already completed with the placeholder are not announced a
  // second time.
  FramePool::destroyTempCache();
  EXPECT_EQ(events, 2) << "a pool completes once";
}

TEST_F(FramePoolTest, ASignOutsideTheAllowedCharactersIsAFailedLoad) {
  // A path, a space, letters outside ASCII and a backslash are all refused before any load begins.
  // The pool is already complete when it is returned, so a caller must look at `loadComplete`
  // before it waits for an event.
  for (const char* sign : {"../../etc/passwd", "a b", "名字", "x\\y"}) {
    const auto pool = FramePool::getInstance("stand", sign);
    EXPECT_TRUE(pool->loadComplete) << sign;
    EXPECT_EQ(pool->frames[0], FramePool::BODY_BMP_DATA()) << sign;
  }
  EXPECT_FALSE(FramePool::loading());
}

class FrameSpriteTest : public SceneFixture {
 protected:
  // Fills the permanent cache beforehand, so that `initUrl()` with the same action and sign finds
  // a finished strip and runs its callback before it returns.
  FramePoolPtr loaded(const std::string& action, const std::string& sign) {
    const auto pool = FramePool::getInstance(action, sign);
    EXPECT_TRUE(waitFor([&] { return pool->loadComplete; }));
    return pool;
  }
};

TEST_F(FrameSpriteTest, ASwitchFromALoadingStripRunsItsCallbackAndIgnoresItsCompletion) {
  const auto figure = FrameSprite::getInstance();
  int a = 0, b = 0;
  figure->initUrl("JingLingNan", "stand", [&] { ++a; });
  EXPECT_EQ(a, 0);
  EXPECT_EQ(figure->cellCount(), 1);  // the placeholder while it loads
  // Leaving the unfinished "stand" strip runs its callback at once, so whoever waited for it is
  // not left hanging; the new callback waits for the new strip.
  figure->initUrl("JingLingNan", "run", [&] { ++b; });
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  const auto run = FramePool::getInstance("run", "JingLingNan");
  ASSERT_TRUE(waitFor([&] { return run->loadComplete; }));
  // "stand" was ahead of "run" in the single loading slot, so it has finished as well by now, and
  // its completion did not call `a` again.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(figure->pool(), run);
  EXPECT_EQ(figure->header().time, 100);

  // The strip it already shows: no callback at all.
  figure->initUrl("JingLingNan", "run", [&] { ++b; });
  // Asking for the strip already shown is no change, so code that needs the callback in order to
  // go on cannot count on it here.
  EXPECT_EQ(b, 1);
}

TEST_F(FrameSpriteTest, CellsAdvanceOncePerTimeAndOnePerPassWithoutATime) {
  const auto pool = loaded("stand", "RenLeiNan");  // 4 cells, 200 ms each
  const auto figure = FrameSprite::getInstance();
  int called = 0;
  figure->initUrl("RenLeiNan", "stand", [&] { ++called; });
  EXPECT_EQ(called, 1);
  ASSERT_EQ(figure->cellCount(), 4);
  // 150 ms is short of the 200 ms of a cell; the next 100 make 250 and move on to cell 1. The 5000
  // ms pass moves a single cell, to 2, and two passes of 200 go through 3 and back to 0.
  figure->pass(150);
  EXPECT_EQ(figure->shownCell(), 0);
  figure->pass(100);
  EXPECT_EQ(figure->shownCell(), 1);
  figure->pass(5000);  // one cell at most per pass
  EXPECT_EQ(figure->shownCell(), 2);
  figure->pass(200);
  figure->pass(200);
  EXPECT_EQ(figure->shownCell(), 0);

  // The pool's data is changed before the second figure takes the strip. With a time of 0 even a
  // pass of 0 ms moves one cell.
  pool->data.time = 0;
  const auto other = FrameSprite::getInstance();
  other->initUrl("RenLeiNan", "stand");
  for (int expected : {1, 2, 3, 0, 1}) {
    other->pass(0);
    EXPECT_EQ(other->shownCell(), expected);
  }
}

TEST_F(FrameSpriteTest, DirectionMirrorsTheBodyAndMovesTheNameButNotItsText) {
  loaded("stand", "XiuLuoNv");
  const auto figure = FrameSprite::getInstance();
  figure->initUrl("XiuLuoNv", "stand");
  figure->setOName("<font size='21'>Name</font>");
  // Mirroring is a scale of -1 on the body layer alone; the name layer keeps a scale of 1,
  // otherwise the text would read backwards.
  figure->setDirection(-1);
  EXPECT_EQ(figure->bodyLayer->scaleX(), -1);
  EXPECT_EQ(figure->nameLayer->y(), -120);
  EXPECT_EQ(figure->nameLayer->scaleX(), 1);
  const auto& name = figure->nameField();
  // The text is centred on the name point, and its lower edge is fixed at 15, so a taller font
  // grows upwards.
  EXPECT_DOUBLE_EQ(name->x(), -name->width() / 2);
  EXPECT_DOUBLE_EQ(name->y() + name->height(), 15);
}

TEST_F(FrameSpriteTest, AShortStripWithAnIdleLoopCyclesOverAllButItsLastCell) {
  loaded("stand", "XiuLuoNan");  // 4 cells, fewer than the loop's 10 + 2
  const auto figure = FrameSprite::getInstance();
  figure->setLoopFrame(MapStatic::NPC_LOOP_FRAME);
  figure->initUrl("XiuLuoNan", "stand");
  std::set<int> shown;
  // 200 passes are many rounds of a strip of four cells, so a cell missing from the set is one the
  // loop leaves out: here the last, number 3.
  for (int i = 0; i < 200; ++i) {
    figure->pass(200);
    shown.insert(figure->shownCell());
  }
  EXPECT_EQ(shown, (std::set<int>{0, 1, 2}));
}

TEST_F(FrameSpriteTest, DisposeResetsTheFigureAndRecyclesIt) {
  loaded("stand", "RenLeiNv");
  const auto figure = FrameSprite::getInstance();
  figure->initUrl("RenLeiNv", "stand");
  figure->setDirection(-1);
  // Each of these calls changes something that the next user of the figure must not inherit, from
  // position and scale to shadow, name and an added child.
  figure->setX(40);
  figure->setScaleX(2);
  figure->setShadowVisible(false);
  figure->setOName("x");
  figure->bodyLayer->addChild(std::make_shared<platform::Sprite>());
  figure->dispose();
  EXPECT_EQ(figure->direction(), 1);
  EXPECT_EQ(figure->cellCount(), 1);
  EXPECT_EQ(figure->x(), 0);
  EXPECT_EQ(figure->scaleX(), 1);
  EXPECT_TRUE(figure->shadowLayer->visible());
  EXPECT_EQ(figure->nameField()->text(), "");
  // The added sprite is gone and the one child left on the body layer is the figure's own.
  EXPECT_EQ(figure->bodyLayer->numChildren(), 1);
  EXPECT_EQ(FrameSprite::reusable(), 1u);
  // The next request gets this same object, so a pointer kept after `dispose()` refers to a figure
  // that may already belong to someone else.
  EXPECT_EQ(FrameSprite::getInstance(), figure);
}

}  // namespace
}  // namespace scene
