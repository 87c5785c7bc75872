/*
 * Tests the formation window's building blocks on their own: the slot with its two icons, the unit
 * and skill icons of the lists, and the formation button. The fixture loads the "Deploy" movie
 * first, since the widgets take their parts from it, and the tests then look up those parts by
 * name to check visibility, greying and position. Pointer behaviour is checked with real presses
 * on the stage or with events sent directly to a widget. Widgets are cleared at the end of each
 * test.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/utils/LangManager.h"
#include "formation/DeployButton.h"
#include "formation/DeployGrid.h"
#include "formation/DeployPlayerIcon.h"
#include "formation/DeploySkillIcon.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/Tap.h"
#include "ui/Image.h"

namespace formation {
namespace {

// The stand-in "Deploy" movie loaded through the view root, two cached pictures, and the
// opening-level text.
class DeployWidgetsTest : public shell::testing::WindowFixture {
 protected:
  static constexpr const char* PICTURE_A = "deploy/a.png";
  static constexpr const char* PICTURE_B = "deploy/b.png";

  DeployWidgetsTest() {
    packMovie("deploy");
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1345"><text><![CDATA[$<1>级开启]]></text></Lang></Langs></Language>)"));
    // With the pictures in the cache an icon has its image as soon as the address is set, so tests
    // can check it without running the loop.
    for (const char* url : {PICTURE_A, PICTURE_B})
      ui::Image::cache()[url] = std::make_shared<platform::BitmapData>(4, 4);
    // The movie must be packed before it can be loaded. ASSERT macros return from the function and
    // cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(loadResources({"Deploy"}));
  }

  // Any filter counts as greying, whatever its kind.
  static bool greyed(const platform::DisplayObjectPtr& object) {
    return !object->filters().empty();
  }
  static platform::DisplayObjectPtr part(const core::BaseSpritePane& pane, const char* name) {
    return pane.getChild(name);
  }
  // The object has to be on the stage to receive input. The point is kept so that release() lifts
  // the pointer at the same place.
  void press(const platform::DisplayObjectPtr& target) {
    stage->addChild(target);
    const auto bounds = target->getBounds(stage.get());
    at = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    stage->input().pointerDown(at.x, at.y);
  }
  void release() { stage->input().pointerUp(at.x, at.y); }

  platform::Point at;
};

// How a slot looks: (icons shown, icons greyed, back2 shown, bonus clip greyed, takes the pointer).
struct Look {
  bool shown, iconsGreyed, back2, typeGreyed, pointer;
  // Compares all five flags, so one differing flag fails the whole look.
  bool operator==(const Look&) const = default;
};

// The first two flags need both icons to agree: if just one is hidden, or just one is greyed, the
// flag is false.
Look lookOf(DeployGrid& slot) {
  const auto back2 = slot.getChild("_back2");
  return {slot.playerIcon().content()->visible() && slot.skillIcon().content()->visible(),
          !slot.playerIcon().content()->filters().empty() &&
              !slot.skillIcon().content()->filters().empty(),
          back2->visible(), !slot.typeMc()->filters().empty(), slot.content()->mouseEnabled()};
}

TEST_F(DeployWidgetsTest, ANewSlotStartsLockedButShowsItsIconsPlainlyOnFrameEleven) {
  DeployGrid slot;
  EXPECT_TRUE(slot.lock());
  // A new slot reports itself locked but does not look it: icons plain, pointer accepted. The
  // locked look appears when the state changes.
  EXPECT_EQ(lookOf(slot), (Look{true, false, true, false, true}));
  EXPECT_EQ(slot.typeMc()->totalFrames(), 11);
  EXPECT_EQ(slot.typeMc()->currentFrame(), 11);
  EXPECT_FALSE(slot.getChild("_playerInfo"));
  EXPECT_FALSE(slot.getChild("_skillInfo"));
  EXPECT_FALSE(slot.getChild("_McWhenOpen")->visible());
  // The slot is locked already, so this call returns without applying the locked look.
  slot.setLock(true);
  EXPECT_EQ(lookOf(slot), (Look{true, false, true, false, true})) << "no change, nothing done";

  slot.setIndex(4);
  // The index becomes part of the icons' names, which lets them be found by slot.
  EXPECT_TRUE(slot.content()->getChildByName("playerIcon4"));
  EXPECT_TRUE(slot.content()->getChildByName("skillIcon4"));
  slot.clear();
}

TEST_F(DeployWidgetsTest, LockThenOpenGiveTheThreeSlotLooks) {
  struct Case {
    bool lock, open;
    Look look;
  };
  const Case cases[] = {
      {false, true, {true, false, true, false, true}},   // usable
      {true, true, {true, true, true, true, false}},     // not opened yet: greyed, deaf
      {true, false, {false, true, false, true, false}},  // outside the formation
  };
  for (const Case& c : cases) {
    DeployGrid slot;
    // A new slot is already locked, and locking it again would do nothing. Unlocking first makes
    // the next call a real change.
    slot.setLock(false);
    slot.setLock(c.lock);
    slot.setOpen(c.open);
    EXPECT_EQ(lookOf(slot), c.look) << c.lock << c.open;
    EXPECT_EQ(slot.open(), c.open);
    slot.clear();
  }
}

TEST_F(DeployWidgetsTest, TheOpeningLabelShowsOnlyAboveLevelZeroOnTop) {
  DeployGrid slot;
  const auto label = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      slot.getChild("_McWhenOpen"));
  const auto text = std::dynamic_pointer_cast<platform::TextField>(label->getChildByName("_Text"));
  slot.setOpenLevel(12);
  EXPECT_TRUE(label->visible());
  EXPECT_EQ(text->text(), "12级开启");
  // The last child is drawn on top, so the label is not covered by the icons.
  EXPECT_EQ(slot.content()->getChildIndex(label), slot.content()->numChildren() - 1);
  slot.setOpenLevel(0);
  EXPECT_FALSE(label->visible());
  // The text is written for level 0 too; the label is just hidden.
  EXPECT_EQ(text->text(), "0级开启");
  slot.clear();
}

TEST_F(DeployWidgetsTest, SlotIconsReloadOnlyANewAddressAndEverySetPutsTheLightOut) {
  DeployGrid slot;
  // Both kinds of icon have to keep the same rules, so they are tested through their common base.
  for (IconBase* icon : {static_cast<IconBase*>(&slot.playerIcon()),
                         static_cast<IconBase*>(&slot.skillIcon())}) {
    EXPECT_FALSE(icon->shining());
    icon->setIconUrl(PICTURE_A);
    const auto first = icon->image();
    ASSERT_TRUE(first);
    icon->setShine(true);
    // Setting the same address keeps the picture object but still puts the light out, so the light
    // has to be set after the address.
    icon->setIconUrl(PICTURE_A);
    EXPECT_EQ(icon->image(), first) << "same address, same picture";
    EXPECT_FALSE(icon->shining());
    icon->setIconUrl(PICTURE_B);
    EXPECT_NE(icon->image(), first);
    // An empty address removes the picture, while the pointer settings of the icon stay as they
    // were.
    icon->setIconUrl("");
    EXPECT_FALSE(icon->image());
    EXPECT_TRUE(icon->content()->doubleClickEnabled());
    EXPECT_FALSE(icon->content()->mouseChildren());
  }
  slot.playerIcon().setIconUrl(PICTURE_A);
  // The unit picture is shifted up and to the left inside its icon; the skill picture instead sits
  // two levels below the "_icon" part.
  EXPECT_EQ(slot.playerIcon().image()->x(), -20);
  EXPECT_EQ(slot.playerIcon().image()->y(), -37);
  slot.skillIcon().setIconUrl(PICTURE_A);
  EXPECT_EQ(slot.skillIcon().image()->parent()->parent(), slot.skillIcon().getChild("_icon"));
  slot.clear();
}

TEST_F(DeployWidgetsTest, ATapOnAUsableSlotLandsOnItsIconAsOneTarget) {
  DeployGrid slot;
  slot.setLock(false);
  slot.playerIcon().setIconUrl(PICTURE_A);
  stage->addChild(slot.content());
  const platform::EventDispatcher* target = nullptr;
  slot.playerIcon().content()->addEventListener(
      platform::MouseEvent::CLICK, [&](platform::Event& e) { target = e.target(); });
  // The tap hits the picture, yet the event's target must be the icon itself, because its children
  // do not take the pointer.
  support::tapCentre(*stage, *slot.playerIcon().image());
  EXPECT_EQ(target, slot.playerIcon().content().get()) << "its parts do not take the pointer";
  slot.clear();
}

TEST_F(DeployWidgetsTest, APlacedUnitShowsItsMarkAndDoesNotLightWhenPressed) {
  DeployPlayerIcon icon;
  const auto border = part(icon, "_border");
  EXPECT_FALSE(icon.go()->parent()) << "the go button is never on the icon";
  EXPECT_FALSE(part(icon, "_take")->visible());
  EXPECT_FALSE(part(icon, "_hang")->visible());

  // In the unit list, locking also marks the unit as placed; the skill icon keeps these two states
  // apart.
  icon.setLock(true);
  EXPECT_TRUE(icon.take());
  press(icon.content());
  EXPECT_FALSE(border->visible()) << "locked: no light";
  release();

  icon.setLock(false);
  EXPECT_FALSE(part(icon, "_take")->visible());
  // The light lasts from press to release, which is why press and release are separate steps here.
  press(icon.content());
  EXPECT_TRUE(border->visible()) << "open units light while pressed";
  release();
  EXPECT_FALSE(border->visible());
  icon.clear();
}

TEST_F(DeployWidgetsTest, UnitListIconFramesAndPictures) {
  DeployPlayerIcon icon;
  icon.setFrameVisible(true);
  EXPECT_TRUE(part(icon, "_back")->visible());
  // The getter stays false although the back is shown; the skill icon's getter, by contrast, turns
  // true.
  EXPECT_FALSE(icon.frameVisible()) << "the unit frame shows its back alone";
  icon.setFrameVisible(false);
  EXPECT_FALSE(part(icon, "_back")->visible());

  icon.setIconUrl(PICTURE_A);
  const auto first = icon.image();
  icon.setIconUrl(PICTURE_A);
  EXPECT_EQ(icon.image(), first);
  icon.setShowBigImage(true);
  // The big picture is placed by moving the holder around it, so the image object stays the same.
  EXPECT_EQ(first->parent()->x(), -30);
  icon.setIconUrl("");
  EXPECT_FALSE(icon.image());
  icon.clear();
}

TEST_F(DeployWidgetsTest, ASkillListIconIsGreyedWhenLockedAndAlwaysSixtySevenSquare) {
  DeploySkillIcon icon;
  // The size is fixed before any picture is set and does not follow the content.
  EXPECT_EQ(icon.width(), 67);
  EXPECT_EQ(icon.height(), 67);
  EXPECT_FALSE(icon.go()->parent());
  const auto used = part(icon, "_mcUsed");
  EXPECT_FALSE(used->visible());

  icon.setLock(true);
  EXPECT_TRUE(greyed(icon.content()));
  EXPECT_FALSE(used->visible()) << "lock leaves the in-use mark alone";
  // The in-use mark has its own setter, so a skill can be greyed without being marked.
  icon.setTake(true);
  EXPECT_TRUE(used->visible());
  // Pressing a locked icon has to go through without trouble; nothing further is expected of it.
  press(icon.content());
  release();
  icon.setLock(false);
  EXPECT_FALSE(greyed(icon.content()));

  icon.setFrameVisible(true);
  EXPECT_TRUE(icon.frameVisible());
  EXPECT_TRUE(part(icon, "_back")->visible());
  icon.setIconUrl(PICTURE_A);
  EXPECT_EQ(icon.image()->parent()->parent(), part(icon, "_icon"));
  icon.clear();
}

TEST_F(DeployWidgetsTest, ASelectedFormationButtonKeepsItsLightWhenThePointerLeaves) {
  DeployButton button;
  const auto light = part(button, "_Shine");
  const auto used = part(button, "_mcUsed");
  // Sends the roll events straight to the button, so it need not be on the stage.
  const auto over = [&](const char* type) {
    button.content()->dispatchEvent(platform::MouseEvent(type));
  };
  EXPECT_FALSE(light->visible());
  EXPECT_FALSE(used->visible());
  over(platform::MouseEvent::ROLL_OVER);
  EXPECT_TRUE(light->visible());
  over(platform::MouseEvent::ROLL_OUT);
  EXPECT_FALSE(light->visible());

  // Once selected, the button ignores the pointer leaving; before, the same event put the light
  // out.
  button.setSelected(true);
  over(platform::MouseEvent::ROLL_OVER);
  over(platform::MouseEvent::ROLL_OUT);
  EXPECT_TRUE(light->visible());
  over(platform::MouseEvent::ROLL_OVER);
  // Deselecting puts the light out at once, without waiting for the pointer to leave.
  button.setSelected(false);
  EXPECT_FALSE(light->visible()) << "even under the pointer";

  button.setText("鱼鳞阵 Lv.3");
  EXPECT_EQ(button.text(), "鱼鳞阵 Lv.3");
  button.setActive(true);
  EXPECT_TRUE(used->visible());
  // Activating the button shows the mark and leaves the text in its field unchanged.
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(part(button, "_Name"))->text(),
            "鱼鳞阵 Lv.3");
  button.setActive(false);
  EXPECT_FALSE(used->visible());
  button.clear();
}

}  // namespace
}  // namespace formation
