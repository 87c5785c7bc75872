#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/FramePulse.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// A large tree of clips and sprites whose frame scripts and ENTER_FRAME listeners play, stop
// and move other clips, add and remove listeners and make new clips, all drawn from one seeded
// generator in the order they run. Two worlds built from the same seed log the same lines only
// if their pulses reach the same objects in the same order.
class World {
 public:
  explicit World(unsigned seed) : m_random(seed) {
    for (int i = 0; i < 1500; ++i) make(m_objects.empty() ? nullptr : pick());
  }

  // The pulse as a walk over every object in creation order, which the kept lists must match:
  // every clip that existed at the start advances, then every object listening then hears
  // ENTER_FRAME.
  void walk() {
    const std::vector<DisplayObjectPtr> all = m_objects;
    for (const auto& object : all) {
      if (auto* clip = dynamic_cast<MovieClip*>(object.get())) clip->advanceFrame();
    }
    std::vector<DisplayObjectPtr> listening;
    for (const auto& object : m_objects) {
      if (object->hasEventListener(Event::ENTER_FRAME)) listening.push_back(object);
    }
    for (const auto& object : listening) {
      Event enterFrame(Event::ENTER_FRAME);
      object->EventDispatcher::dispatchEvent(enterFrame);
    }
  }

  const std::vector<std::string>& log() const { return m_log; }
  const std::vector<DisplayObjectPtr>& objects() const { return m_objects; }

 private:
  DisplayObjectPtr pick() {
    return m_objects[std::uniform_int_distribution<std::size_t>(0, m_objects.size() - 1)(m_random)];
  }
  int roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(m_random); }

  void make(const DisplayObjectPtr& parent) {
    const int index = static_cast<int>(m_objects.size());
    DisplayObjectPtr object;
    if (roll(5) < 3) {
      auto clip = std::make_shared<MovieClip>();
      const int frames = 1 + roll(5);
      clip->setTimeline(std::vector<TimelineFrame>(static_cast<std::size_t>(frames)));
      if (roll(2) == 0) clip->stop();
      for (int frame = 1; frame <= frames; ++frame) {
        if (roll(3) != 0) continue;
        MovieClip* self = clip.get();
        clip->addFrameScript(frame, [this, index, self, frame] {
          m_log.push_back(std::to_string(index) + " script " + std::to_string(frame) + "/" +
                          std::to_string(self->currentFrame()));
          act(index);
        });
      }
      object = clip;
    } else {
      object = std::make_shared<Sprite>();
    }
    if (roll(8) == 0) listen(object, index);
    if (auto container = std::dynamic_pointer_cast<Sprite>(parent)) container->addChild(object);
    m_objects.push_back(object);
  }

  void listen(const DisplayObjectPtr& object, int index) {
    const ListenerId id = object->addEventListener(Event::ENTER_FRAME, [this, index](Event&) {
      m_log.push_back(std::to_string(index) + " enterFrame");
      act(index);
    });
    m_listeners.emplace_back(object, id);
  }

  // What a script or listener does to another object, drawn at random.
  void act(int by) {
    if (m_objects.size() > 4000 || m_listeners.empty()) return;
    const DisplayObjectPtr other = pick();
    auto* clip = dynamic_cast<MovieClip*>(other.get());
    switch (roll(8)) {
      case 0:
        if (clip) clip->play();
        break;
      case 1:
        if (clip) clip->stop();
        break;
      case 2:
        if (clip) clip->gotoAndStop(1 + roll(5));
        break;
      case 3:
        if (clip) clip->gotoAndPlay(1 + roll(5));
        break;
      case 4:
        listen(other, by);
        break;
      case 5: {
        const auto& [object, id] =
            m_listeners[static_cast<std::size_t>(roll(static_cast<int>(m_listeners.size())))];
        object->removeEventListener(id);
        break;
      }
      case 6:
        make(other);
        break;
      default:
        break;
    }
  }

  std::mt19937 m_random;
  std::vector<DisplayObjectPtr> m_objects;
  std::vector<std::string> m_log;
  std::vector<std::pair<DisplayObjectPtr, ListenerId>> m_listeners;
};

TEST(FramePulseTest, APulseReachesWhatAWalkOverEveryObjectReachesInItsOrder) {
  constexpr int kPulses = 40;
  for (const unsigned seed : {1u, 7u, 2024u}) {
    std::vector<std::string> walked;
    {
      World world(seed);
      for (int i = 0; i < kPulses; ++i) world.walk();
      walked = world.log();
    }
    Loop loop(Loop::Clock::Manual);
    auto stage = std::make_shared<Stage>(loop);
    World world(seed);
    for (int i = 0; i < kPulses; ++i) stage->pulse();
    ASSERT_GT(walked.size(), 1000u) << seed;
    EXPECT_EQ(world.log(), walked) << seed;
  }
}

// A pulse reaches only what may move: stopped clips whose scripts ran and objects that stopped
// listening leave the lists, and come back when they play or listen again.
TEST(FramePulseTest, StoppedClipsAndSilentObjectsLeaveThePulse) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop);
  const std::size_t clipsBefore = FramePulse::clipCount();
  const std::size_t listenersBefore = FramePulse::listenerCount();
  std::vector<std::shared_ptr<MovieClip>> clips;
  for (int i = 0; i < 100; ++i) {
    clips.push_back(std::make_shared<MovieClip>());
    clips.back()->setTimeline(std::vector<TimelineFrame>(3));
  }
  auto sprite = std::make_shared<Sprite>();
  const ListenerId id = sprite->addEventListener(Event::ENTER_FRAME, [](Event&) {});
  EXPECT_EQ(FramePulse::listenerCount(), listenersBefore + 1);
  stage->pulse();
  EXPECT_EQ(FramePulse::clipCount(), clipsBefore + 100) << "playing clips stay";
  for (auto& clip : clips) clip->stop();
  stage->pulse();
  EXPECT_EQ(FramePulse::clipCount(), clipsBefore);
  clips[5]->gotoAndPlay(2);
  EXPECT_EQ(FramePulse::clipCount(), clipsBefore + 1);
  stage->pulse();
  EXPECT_EQ(clips[5]->currentFrame(), 3);
  EXPECT_EQ(clips[6]->currentFrame(), 2) << "a stopped clip stays where it stopped";
  sprite->removeEventListener(id);
  EXPECT_EQ(FramePulse::listenerCount(), listenersBefore);
  clips.clear();
  EXPECT_EQ(FramePulse::clipCount(), clipsBefore) << "a clip that goes leaves the list";
}

}  // namespace
}  // namespace platform
