/*
 * Plays generated WAV data on a headless audio device and checks timing, completion events and
 * stopping. Time is the loop's manual clock, so a test can stop 1 ms before a sound ends and then
 * step onto the end. Sounds come from load(), and play() returns the channel whose position and
 * state are checked. The last test feeds in data and a path that must be refused with an error
 * text.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "support/Wav.h"

namespace platform {
namespace {

using support::makeWav;

class SoundTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the device is already headless when a sound
  // is loaded or played.
  static void SetUpTestSuite() { AudioDevice::setHeadless(true); }

  SoundPtr load(int ms) {
    const auto wav = makeWav(ms);
    std::string error;
    SoundPtr sound = Sound::fromBytes(loop, wav.data(), wav.size(), error);
    // A failed expectation does not end the test, so callers assert on the returned pointer before
    // using it.
    EXPECT_TRUE(sound) << error;
    return sound;
  }

  Loop loop{Loop::Clock::Manual};
};

TEST_F(SoundTest, PlaysAndCompletesOnTheLoopClock) {
  SoundPtr sound = load(500);
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->length(), 500, 1);

  int completes = 0;
  SoundChannelPtr channel = sound->play();
  channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
  EXPECT_TRUE(channel->isAudible());

  loop.advance(200);
  EXPECT_NEAR(channel->position(), 200, 1);
  // This brings the clock to 499 ms of 500, so the sound must still be playing; the next
  // millisecond completes it.
  loop.advance(299);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(channel->isPlaying());
  loop.advance(1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_FALSE(channel->isAudible());
  loop.advance(1000);
  EXPECT_EQ(completes, 1);
}

TEST_F(SoundTest, StartTimeAndLoopsSetTheDuration) {
  SoundPtr sound = load(400);
  ASSERT_TRUE(sound);
  int completes = 0;
  // From 100 ms, three times: 3 × 300 ms.
  SoundChannelPtr channel = sound->play(100, 3);
  channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
  loop.advance(350);
  EXPECT_NEAR(channel->position(), 150, 1);  // second loop, 50 ms past the start time
  // 350 + 549 = 899 ms, one short of the full 900.
  loop.advance(549);
  EXPECT_EQ(completes, 0);
  loop.advance(1);
  EXPECT_EQ(completes, 1);
}

TEST_F(SoundTest, StopSilencesAndCancelsTheCompleteEvent) {
  SoundPtr sound = load(300);
  ASSERT_TRUE(sound);
  int completes = 0;
  SoundChannelPtr channel = sound->play(0, 0, {0.5, -1});
  channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
  loop.advance(120);
  channel->stop();
  EXPECT_FALSE(channel->isAudible());
  EXPECT_NEAR(channel->position(), 120, 1);
  // Runs well past the 300 ms at which the sound would have ended, to show that stop() cancelled
  // the event and froze the position at 120.
  loop.advance(1000);
  EXPECT_EQ(completes, 0);
  EXPECT_NEAR(channel->position(), 120, 1);
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

TEST_F(SoundTest, StoppingAFinishedChannelLeavesANewerSoundPlaying) {
  SoundPtr sound = load(100);
  ASSERT_TRUE(sound);
  SoundChannelPtr first = sound->play();
  loop.advance(100);
  SoundChannelPtr second = sound->play();
  // The first channel ended at 100 ms, so stopping it now must not touch the second one.
  first->stop();
  EXPECT_TRUE(second->isAudible());
  sound->stopAll();
  EXPECT_FALSE(second->isPlaying());
  EXPECT_FALSE(second->isAudible());
}

TEST_F(SoundTest, ADroppedChannelStillCompletes) {
  SoundPtr sound = load(100);
  ASSERT_TRUE(sound);
  // The only pointer the test gets is dropped at the end of this statement. The channel must be
  // kept alive elsewhere until it completes, and released then.
  std::weak_ptr<SoundChannel> weak = sound->play();
  EXPECT_FALSE(weak.expired());
  loop.advance(100);
  EXPECT_TRUE(weak.expired());
}

TEST_F(SoundTest, RejectsWhatIsNoSound) {
  // Three kinds of bad input: no bytes at all, plain text, and a RIFF/WAVE header followed by an
  // unknown chunk name with nothing after it.
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
      {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'j', 'u', 'n', 'k'},
  };
  for (const auto& bytes : bad) {
    std::string error;
    EXPECT_FALSE(Sound::fromBytes(loop, bytes.data(), bytes.size(), error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(Sound::fromFile(loop, "/nonexistent/file.wav", error));
  EXPECT_NE(error.find("/nonexistent/file.wav"), std::string::npos);
}

}  // namespace
}  // namespace platform
