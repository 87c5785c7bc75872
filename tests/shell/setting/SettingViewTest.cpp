/*
 * Drives the settings window with pointer events and checks three places where a control can have
 * an effect: the window's own widgets, the volumes and mute flag in SoundManager, and the bytes
 * sent to the server. The helpers find a control by name in the layout object that is current at
 * the time of the call, so they need a window that has been opened at least once. Values set in
 * SoundManager must come before the opening, because the controls take them over at that moment.
 * After a reopening, widgets fetched earlier belong to the old layout and have to be looked up
 * again.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "launcher/SoundManager.h"
#include "shell/setting/Setting.h"
#include "shell/setting/SettingView.h"
#include "support/Leftovers.h"
#include "town/map/TownMapView.h"
#include "ui/CheckBox.h"
#include "ui/DialogBox.h"
#include "ui/HSlider.h"
#include "ui/Symbol.h"

namespace shell {
namespace {

using launcher::SoundManager;

class SettingViewTest : public testing::HudFixture {
 protected:
  std::shared_ptr<SettingView> settings() { return view->setting(); }
  void openWindow() { showWindow(*settings()); }
  platform::DisplayObjectPtr child(const char* name) {
    return settings()->layoutObject()->getChild(name);
  }
  std::shared_ptr<ui::CheckBox> box(const char* name) {
    return std::dynamic_pointer_cast<ui::CheckBox>(child(name));
  }
  std::shared_ptr<ui::HSlider> slider(const char* name) {
    return std::dynamic_pointer_cast<ui::HSlider>(child(name));
  }
  // An unset value reads as -1, which lies outside the 0 to 100 range of the volumes and so can't
  // pass for a silent slider.
  double sliderValue(const char* name) { return slider(name)->value().value_or(-1); }
  // A press on the slider's track at that share of its travel, as the player's tap.
  void pressSlider(const char* name, double share) {
    const auto control = slider(name);
    // The extra pixel puts a press at share 0 just inside the track instead of on its edge; share
    // 0.5 lands at half the travel plus 1. The point is in the slider's own coordinates and must
    // be converted, since the input takes stage positions.
    const auto at = control->localToGlobal({control->travel() * share + 1, 10});
    stage->input().pointerDown(at.x, at.y);
    stage->input().pointerUp(at.x, at.y);
  }
};

TEST_F(SettingViewTest, OpensWithTheSoundStateAndASecondShowDoesNothing) {
  // The flag runs opposite to the box: 0 is muted and gives a checked box, 1 is sound on and gives
  // an unchecked one.
  SoundManager::setMute(0);
  SoundManager::setBgVolume(40);
  SoundManager::setGameVolume(70);
  settings()->show();
  settings()->show();  // while the movie loads
  ASSERT_TRUE(waitFor([&] { return settings()->inStage(); }));
  const auto first = settings()->layoutObject();
  EXPECT_TRUE(box("_mute")->checked());
  EXPECT_EQ(sliderValue("_bgSound"), 40);
  EXPECT_EQ(sliderValue("_gameSound"), 70);
  EXPECT_EQ(first->content()->parent(), view->structure()->popupLayer());

  // A show with the window already on the stage must keep the same layout object, or the controls
  // would lose their state.
  settings()->show();
  EXPECT_EQ(settings()->layoutObject(), first);
  EXPECT_EQ(popup().viewsList().size(), 1u);

  settings()->close();
  EXPECT_FALSE(settings()->inStage());
  EXPECT_EQ(settings()->layoutObject(), first);  // kept after closing
  SoundManager::setMute(1);
  settings()->show();
  EXPECT_TRUE(settings()->inStage());
  EXPECT_NE(settings()->layoutObject(), first);  // every opening builds anew
  EXPECT_FALSE(box("_mute")->checked());
}

TEST_F(SettingViewTest, SlidersSetTheVolumesWithoutTouchingMute) {
  openWindow();
  pressSlider("_bgSound", 0);
  EXPECT_EQ(SoundManager::bgVolume(), 0);
  // The other volume still has its starting 100, so the press on one slider reached one volume
  // only.
  EXPECT_EQ(SoundManager::gameVolume(), 100);
  pressSlider("_gameSound", 0.5);
  // The slider can hold a fraction while the volume is a whole number cut towards zero, so a
  // slider at 50.7 means volume 50. The expected number is therefore taken from the slider and not
  // written out.
  EXPECT_EQ(SoundManager::gameVolume(), static_cast<int>(std::trunc(sliderValue("_gameSound"))));
  EXPECT_GT(SoundManager::gameVolume(), 0);
  EXPECT_LT(SoundManager::gameVolume(), 100);
  EXPECT_EQ(SoundManager::bgVolume(), 0);
  EXPECT_FALSE(box("_mute")->checked());
  EXPECT_EQ(SoundManager::mute(), 1);
}

TEST_F(SettingViewTest, MuteTapsSendTheServerSettingEachTimeAndChangeNoSound) {
  openWindow();
  tapOnStage(box("_mute"));
  EXPECT_TRUE(box("_mute")->checked());
  // Two taps in the same millisecond both go out: the repeat guard is off for this request.
  tapOnStage(box("_mute"));
  EXPECT_FALSE(box("_mute")->checked());
  // The requests are joined in tap order, so one comparison checks content and sequence. The
  // number sent is 1 for a checked box, the reverse of the local flag, where 1 means sound on.
  Bytes expected = systemSetting(1);
  const Bytes second = systemSetting(0);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(takeSent(expected.size()), expected);
  EXPECT_EQ(SoundManager::mute(), 1);
}

TEST_F(SettingViewTest, TapsOnTheBoxIconOrLabelAreTapsOnTheBox) {
  openWindow();
  const auto mute = box("_mute");
  const platform::DisplayObjectPtr parts[] = {mute->icon(), mute->textField()};
  // The number alternates with the box: the icon's click checks it and sends 1, then the label's
  // click unchecks it and sends 0.
  int sent = 1;
  for (const auto& part : parts) {
    // The click is dispatched on the part itself and has to bubble up, as the handling belongs to
    // the box around it.
    part->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
    EXPECT_EQ(mute->checked(), sent == 1);
    EXPECT_EQ(takeSent(systemSetting(sent).size()), systemSetting(sent));
    sent = 1 - sent;
  }
}

TEST_F(SettingViewTest, DefaultRestoresBothVolumesAndSendsSoundOnEvenWhenNotMuted) {
  SoundManager::setBgVolume(30);
  SoundManager::setGameVolume(45);
  openWindow();
  // This box is checked first so that the test can tell a reset of the sound controls from a reset
  // of the whole window.
  tapOnStage(box("_hideOther"));
  ASSERT_TRUE(box("_hideOther")->checked());
  tapOnStage(child("_default"));
  EXPECT_EQ(sliderValue("_bgSound"), 100);
  EXPECT_EQ(sliderValue("_gameSound"), 100);
  EXPECT_EQ(SoundManager::bgVolume(), 100);
  EXPECT_EQ(SoundManager::gameVolume(), 100);
  EXPECT_FALSE(box("_mute")->checked());
  EXPECT_TRUE(box("_hideOther")->checked());
  EXPECT_EQ(takeSent(systemSetting(0).size()), systemSetting(0));
}

TEST_F(SettingViewTest, HidingOthersLastsForTheRunWhileTheBoxStartsAsTheSymbolGivesIt) {
  openWindow();
  EXPECT_TRUE(view->townMap()->otherVisible());
  tapOnStage(box("_hideOther"));
  EXPECT_FALSE(view->townMap()->otherVisible());
  tapOnStage(child("_back"));
  EXPECT_FALSE(settings()->inStage());
  openWindow();
  // The rebuilt box and the map disagree here on purpose: the box is new and unchecked, while the
  // map still hides the other players' figures.
  EXPECT_FALSE(box("_hideOther")->checked());
  EXPECT_FALSE(view->townMap()->otherVisible());
  tapOnStage(box("_3g"));
  EXPECT_TRUE(box("_3g")->checked());
  EXPECT_FALSE(view->townMap()->otherVisible());
  EXPECT_TRUE(settings()->inStage());
}

TEST_F(SettingViewTest, TheServersSoundSettingMovesTheBoxOnlyWhileALayoutExists) {
  settings()->soundMute(true);  // no layout yet: nothing to move
  openWindow();
  // The call made without a layout is not replayed on opening; the box follows the sound state,
  // which is still on.
  EXPECT_FALSE(box("_mute")->checked());
  settings()->soundMute(true);
  EXPECT_TRUE(box("_mute")->checked());
  settings()->soundMute(false);
  EXPECT_FALSE(box("_mute")->checked());
  // Following the server sends nothing back: the next request is the first bytes to arrive.
  tapOnStage(child("_default"));
  EXPECT_EQ(takeSent(systemSetting(0).size()), systemSetting(0));
}

TEST_F(SettingViewTest, ClosingLeavesNoListenerOrDelayBehind) {
  // The baseline must be taken before the window opens, so that whatever the opening, the press
  // and the tap add shows up as a difference at the end.
  const auto before = support::leftovers(*stage);
  openWindow();
  pressSlider("_bgSound", 0.5);
  tapOnStage(child("_mute"));
  settings()->close();
  // The window layer's follow-ups of a close run within their delay.
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(SettingViewTest, TheFrameCloseControlClosesTheWindow) {
  openWindow();
  std::shared_ptr<ui::DialogBox> frame;
  // The frame has no name to look up, so it is found by type; the first dialog box among the
  // children is used.
  for (const auto& part : settings()->layoutObject()->Instance()->children()) {
    if (!frame) frame = std::dynamic_pointer_cast<ui::DialogBox>(part);
  }
  ASSERT_TRUE(frame);
  tapOnStage(std::static_pointer_cast<platform::DisplayObject>(frame->closeSymbol()));
  EXPECT_FALSE(settings()->inStage());
  // Closing by the frame takes the window off the stage but keeps its layout object, just as
  // close() does.
  EXPECT_TRUE(settings()->layoutObject());
}

}  // namespace
}  // namespace shell
