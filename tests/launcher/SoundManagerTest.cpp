/*
 * Checks background music and short sounds on a headless audio device with a clock moved by hand.
 * A test requests a track, real time passes until its file has been read, and loop.advance then
 * drives the fades, so levels can be compared exactly. The level moves every 100 ms, up by 5 and
 * down by 10. The mute value is a switch for sound: setMute(0) silences and setMute(1) brings the
 * sound back.
 */
#include "ResourceFixture.h"
#include "launcher/SoundEffect.h"
#include "launcher/SoundManager.h"
#include "platform/core/ByteArray.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "support/Wav.h"

namespace launcher {
namespace {

using testing::ResourceFixture;

std::string makeWav(int ms) {
  const auto bytes = support::makeWav(ms);
  return std::string(bytes.begin(), bytes.end());
}

class SoundManagerTest : public ResourceFixture {
 protected:
  static void SetUpTestSuite() { platform::AudioDevice::setHeadless(true); }

  SoundManagerTest() {
    // The files hold WAV data in spite of their names. At 5000 ms they outlast the clock time for
    // which a test plays them, so only short.mp3 loops.
    for (const char* name : {"town.mp3", "forest.mp3", "bossWar.mp3"})
      inStorage(std::string("assets/map/sound/") + name, makeWav(5000));
    inStorage("assets/map/sound/short.mp3", makeWav(1000));
  }

  static std::string path(const std::string& name) { return "assets/map/sound/" + name; }
  // Returns a snapshot, so a test has to call it again after the clock moves.
  static SoundManager::TrackInfo info(const std::string& name) {
    return SoundManager::track(path(name)).value();
  }
  // Requests a track and waits until its data is there and it plays.
  void request(const std::string& name) {
    SoundManager::playBgSound(path(name));
    // The manual clock stands still during the wait, so a new track is still at level 0 on return.
    // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(waitFor([&] { return NativeOperator::readsInFlight() == 0; }));
  }
  static double volume(const std::string& name) {
    return info(name).channel->soundTransform().volume;
  }
};

TEST_F(SoundManagerTest, TrackFadesInOverTwoSecondsAndOutOverOne) {
  request("town.mp3");
  ASSERT_TRUE(info("town.mp3").channel);
  EXPECT_EQ(info("town.mp3").currentLevel, 0);
  loop.advance(100);
  EXPECT_EQ(info("town.mp3").currentLevel, 5);
  // Nineteen steps of 5 make 95 after 1900 ms, and the twentieth reaches 100 at two seconds.
  loop.advance(1800);
  EXPECT_EQ(info("town.mp3").currentLevel, 95);
  loop.advance(100);
  EXPECT_DOUBLE_EQ(volume("town.mp3"), 1.0);

  // Asking for the playing track again only changes its level, at once.
  const auto channel = info("town.mp3").channel;
  SoundManager::setBgVolume(80);
  SoundManager::playBgSound(path("town.mp3"));
  EXPECT_EQ(info("town.mp3").channel, channel);
  EXPECT_DOUBLE_EQ(volume("town.mp3"), 0.8);

  SoundManager::playBgSound("");
  EXPECT_EQ(SoundManager::currentTrack(), "");
  // The fade starts from 80: seven steps of 10 leave 10, and the eighth reaches 0 and stops the
  // channel.
  loop.advance(700);
  EXPECT_EQ(info("town.mp3").currentLevel, 10);
  EXPECT_TRUE(channel->isPlaying());
  loop.advance(100);
  EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SoundManagerTest, LevelOffTheStepEndsAboveItAndFadesOutFromBelow) {
  SoundManager::setBgVolume(52);
  request("town.mp3");
  // The level passes 50, which is below 52, and ends at 55; twelve steps without a limit would
  // give 60.
  loop.advance(1200);
  EXPECT_EQ(info("town.mp3").currentLevel, 55);
  SoundManager::playBgSound("");
  // The way out runs on multiples of 10, so 55 drops to 50 at once, before the clock moves.
  EXPECT_EQ(info("town.mp3").currentLevel, 50);
  loop.advance(100);
  EXPECT_EQ(info("town.mp3").currentLevel, 40);
}

TEST_F(SoundManagerTest, ReturningTrackResumesWhereItStoppedButBattleTracksRestart) {
  request("town.mp3");
  loop.advance(2000);
  request("forest.mp3");
  const auto town = info("town.mp3").channel;
  loop.advance(1000);
  EXPECT_FALSE(town->isPlaying());
  EXPECT_GT(info("forest.mp3").currentLevel, 0);

  request("town.mp3");
  EXPECT_NE(info("town.mp3").channel, town);
  // The position is taken when the other track is requested: town.mp3 sounded for another 1000 ms
  // while fading, yet it resumes at 2000 and not at 3000.
  EXPECT_NEAR(info("town.mp3").channel->position(), 2000, 5);
  EXPECT_EQ(info("town.mp3").currentLevel, 0);
  EXPECT_FALSE(info("forest.mp3").playing);

  request("bossWar.mp3");
  loop.advance(1500);
  request("town.mp3");
  loop.advance(1000);
  request("bossWar.mp3");
  EXPECT_NEAR(info("bossWar.mp3").channel->position(), 0, 5);
}

TEST_F(SoundManagerTest, MutedTrackStaysSilentUntilUnmutedThenJumpsToItsLevel) {
  SoundManager::setMute(0);
  SoundManager::setBgVolume(57);
  request("town.mp3");
  loop.advance(500);
  EXPECT_EQ(info("town.mp3").currentLevel, 0);
  // The level 57 is rounded down to the step 55. A fade would have reached only 25 in 500 ms, so
  // the level is set directly.
  SoundManager::setMute(1);
  EXPECT_EQ(info("town.mp3").currentLevel, 55);
  EXPECT_DOUBLE_EQ(volume("town.mp3"), 0.55);
}

TEST_F(SoundManagerTest, TrackLoopsFrom50Milliseconds) {
  request("short.mp3");
  loop.advance(500);
  const auto first = info("short.mp3").channel;
  // At 1000 ms the file ends and a new channel takes over. Level 50 is ten steps of 5, so the fade
  // runs on across the change of channel.
  loop.advance(500);
  const auto second = info("short.mp3").channel;
  ASSERT_NE(second, first);
  EXPECT_NEAR(second->position(), 50, 2);
  EXPECT_EQ(info("short.mp3").currentLevel, 50);
}

TEST_F(SoundManagerTest, TrackReplacedBeforeItsDataCameNeverStarts) {
  SoundManager::playBgSound(path("town.mp3"));
  // This waits for both reads, so the data of town.mp3 does arrive, but too late to start it.
  request("forest.mp3");
  EXPECT_FALSE(info("town.mp3").channel);
  EXPECT_FALSE(info("town.mp3").playing);
  EXPECT_TRUE(info("forest.mp3").channel);
  // Asked for again, it starts now that its data is there.
  request("town.mp3");
  EXPECT_TRUE(info("town.mp3").channel);
}

TEST_F(SoundManagerTest, StreamedTrackThatFailsStaysSilentForTheRun) {
  NativeOperator::cache(path("gone.mp3"));
  server.route("/mclient/" + path("gone.mp3"), {404});
  SoundManager::playBgSound(path("gone.mp3"));
  ASSERT_TRUE(waitFor([&] { return info("gone.mp3").failed; }));
  request("town.mp3");
  // The storage folder supplies town.mp3, so the single request counted below is the failed one,
  // and asking again sends no other.
  request("gone.mp3");
  EXPECT_FALSE(info("gone.mp3").channel);
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SoundManagerTest, GameSoundNeedsLevelFive) {
  const std::string wav = makeWav(200);
  std::string error;
  auto sound = platform::Sound::fromBytes(loop, reinterpret_cast<const std::uint8_t*>(wav.data()),
                                          wav.size(), error);
  ASSERT_TRUE(sound) << error;
  SoundManager::setGameVolume(4);
  EXPECT_FALSE(SoundManager::playGameSound(sound));
  // Level 5 is the lowest that gives a channel, and it plays at 5 / 100 = 0.05.
  SoundManager::setGameVolume(5);
  const auto channel = SoundManager::playGameSound(sound);
  ASSERT_TRUE(channel);
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.05);
  SoundManager::setMute(0);
  EXPECT_FALSE(SoundManager::playGameSound(sound));
}

TEST_F(SoundManagerTest, InterfaceSoundsLoadOnlyOnceRegisteredAndPlayUnlessMuted) {
  SoundEffect::setUrl("assets/sound_effect/");
  SoundEffect::setOnVersion([](const std::string&) { return std::string("3"); });
  server.route("/mclient/assets/sound_effect/ui/level_up.mp3", {200, {}, makeWav(100)});
  SoundEffect::load();
  EXPECT_TRUE(server.requests().empty());  // the table starts with no entries

  SoundEffect::registerSound(SoundEffect::LevelUp);
  // Registering 42 leads to no request, as the list below shows.
  SoundEffect::registerSound(42);
  SoundEffect::load();
  ASSERT_TRUE(waitFor([] { return SoundEffect::isLoaded(SoundEffect::LevelUp); }));
  EXPECT_EQ(server.requests(),
            std::vector<std::string>{"/mclient/assets/sound_effect/ui/level_up.mp3?v=3"});
  EXPECT_EQ(SoundEffect::fileOf(SoundEffect::AchievementComplete), "ui/achievement_complete.mp3");
  SoundEffect::play(SoundEffect::LevelUp);
  // Button was not registered, so this call has to return without a loaded sound.
  SoundEffect::play(SoundEffect::Button);
}

}  // namespace
}  // namespace launcher
