#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "familywar/IClifford.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class ItemBase;
class ItemInfo;
}  // namespace items
namespace platform {
class Timer;
}  // namespace platform

namespace familywar {

class ItemBox;

// The prayer wheel, the symbol "win" of the "Clifford" movie: ten prize slots around a centre
// box, the counters, the prayer, auto and stop buttons and the window tabs. A 50 ms timer runs
// a light around the slots while idle; a spin slows down onto the drawn slot, blinks it, lifts
// a picture of it into the centre and drops the prize into the centre box.
class Clifford : public core::TitleWindow, public IClifford {
 public:
  static constexpr const char* ASSET = "Clifford";
  static constexpr int MAX_RANDOM_ITEM_NUM = 10;
  static constexpr std::int64_t TICK_MS = 50;

  // --- The wheel's phases
  static constexpr int STATUE_READY = 0;
  static constexpr int STATUE_PLAYING = 1;
  static constexpr int STATUE_RESULT_FLASH = 2;
  static constexpr int STATUE_RESULT_SCALE_BIG = 3;
  static constexpr int STATUE_RESULT_BIG_SHOWING = 4;
  static constexpr int STATUE_RESULT_SCALE_SMALL = 5;

  static constexpr double MaxItemFilterStrength = 1;
  static constexpr double IDLE_SPEED = 2;
  static constexpr int EXTRA_TURNS = 5;
  static constexpr double FRICTION = 0.5;
  static constexpr double STOP_SPEED = 0.01;
  static constexpr double FADE = 0.05;
  static constexpr double BLINK_STEP = 0.5;
  static constexpr int BLINKS = 3;  // the count must pass it
  static constexpr double BIG_SCALE = 1.7;
  static constexpr double APPROACH = 5;
  static constexpr int HOLD_TICKS = 10;

  // The pointer's angle and speed: an idle crawl, or a spin that slows down by the friction
  // onto a chosen slot.
  struct Motion {
    double angle = 0;  // degrees, 0 <= angle < 360 between ticks
    double speed = 0;  // degrees per tick
    // Aims a spin at the slot from the current angle.
    void aim(int slot);
    // One tick of a spin; false once it has stopped (the angle no longer changes).
    bool spin();
    // The slot under the pointer.
    int slot() const;
    void wrap();
  };

  // The phase, kept for the run: it outlives the layout.
  static int& state();

  Clifford();
  ~Clifford() override;

  platform::DisplayObjectContainerPtr content() const override;
  void updateRandomItems(const core::CustomObject::Record& row) override;
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  int mode() const override { return m_mode; }
  void setMode(int mode) override;
  void play(int index) override;
  void visibleResetBtn(bool visible) override;
  void update(std::int64_t contribute) override;
  family::FamilyTabs& tabs() override { return m_tabs; }
  void clear() override;

  // --- Read by tests
  const Motion& motion() const { return m_motion; }
  const std::shared_ptr<ItemBox>& slotBox(int index) const { return m_slots[index].box; }
  const std::shared_ptr<ItemBox>& centreBox() const { return m_centre; }
  const platform::BitmapPtr& picture() const { return m_picture; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  struct Slot {
    std::shared_ptr<ItemBox> box;
    std::shared_ptr<items::ItemBase> item;
    std::shared_ptr<items::ItemInfo> info;
    int id = 0;
    int num = 0;
    double strength = 0;
  };

  std::shared_ptr<ItemBox> placeBox(const char* placeholder);
  void setPrayButtons(bool usable);
  void showPrize(ItemBox& box, const Slot& slot);
  void onTick();
  void stepPhase();
  void fade();
  void draw();
  void finishSpin();

  family::FamilyTabs m_tabs;
  std::array<Slot, MAX_RANDOM_ITEM_NUM> m_slots;
  std::shared_ptr<ItemBox> m_centre;
  int m_mode = MODE_NORMAL;
  Motion m_motion;
  int m_pointed = -1;
  std::vector<int> m_lit;  // a slot may stand here more than once
  double m_blink = 0;
  double m_blinkStep = BLINK_STEP;
  int m_blinkCount = 0;
  double m_scale = 1;
  double m_pictureX = 0;
  double m_pictureY = 0;
  int m_hold = 0;
  int m_winner = -1;
  platform::BitmapPtr m_picture;
  std::unique_ptr<platform::Timer> m_timer;
  shell::ITip* m_tip = nullptr;  // the hover tip service, lives for the run
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
};

}  // namespace familywar
