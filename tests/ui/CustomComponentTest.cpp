/*
 * Pins down the order in which a control is built and where its skin comes from. Small test
 * controls write each step to a shared list or count the skins made for them, and the tests
 * compare the result. The constructor runs first, then init(), the skin, the size and
 * constructed(); a placed control gets its parameters last. A later change of the global skin
 * repeats only the skin and size steps.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/BaseComponent.h"
#include "ui/ButtonSkin.h"
#include "ui/DEWEvent.h"
#include "ui/Skin.h"
#include "ui/SkinManager.h"
#include "ui/TAVOSkin.h"

namespace {

// Global because the kit creates the recorders itself and has no way to hand them a list. It has
// to be cleared before the steps a test wants to compare.
std::vector<std::string> g_calls;

// Writes down every step of its construction.
class Recorder : public ui::BaseComponent {
 public:
  Recorder() { g_calls.push_back("members"); }
  void setSize(double w, double h) override {
    g_calls.push_back("setSize " + std::to_string(int(w)) + "x" + std::to_string(int(h)));
    BaseComponent::setSize(w, h);
  }
  // Only writes the parameter down and does not pass it on to the base class.
  void setDesignerParameter(const std::string& name, const std::string& value) override {
    g_calls.push_back("param " + name + "=" + value);
  }

 protected:
  void init() override {
    g_calls.push_back(std::string("init, skin ") + (_skin ? "set" : "none"));
    BaseComponent::init();
  }
  void initSkin() override {
    // Relies on a skin being set by now; init() may still run without one, as the expected list
    // shows.
    g_calls.push_back("initSkin " + _skin->getSkinClass().name());
    BaseComponent::initSkin();
  }
  void constructed() override { g_calls.push_back("constructed"); }
};

int g_madeDefaultSkins = 0;

class CountedSkin : public ui::TAVOSkin {
 public:
  static const ui::SkinClass& skinClass() {
    // A function-local static gives one object per class, so skin classes can be compared by
    // address. The maker counts only the skins built through the class.
    static const ui::SkinClass cls("CountedSkin", &TAVOSkin::skinClass(), [](ui::SkinPtr) {
      ++g_madeDefaultSkins;
      return std::make_shared<CountedSkin>();
    });
    return cls;
  }
  const ui::SkinClass& getSkinClass() const override { return skinClass(); }
};

// Names a default skin class but sets its skin itself.
class OwnSkin : public ui::BaseComponent {
 protected:
  void init() override {
    _defaultSkinClass = &CountedSkin::skinClass();
    _skin = std::make_shared<ui::ButtonSkin>();
  }
};

class DefaultSkin : public ui::BaseComponent {
 protected:
  void init() override { _defaultSkinClass = &CountedSkin::skinClass(); }
};

class CustomComponentTest : public uitest::ControlsFixture {
 protected:
  void registerClasses(platform::ApplicationDomain& domain) override {
    ControlsFixture::registerClasses(domain);
    // Registered after the kit's own classes under the name "Label", so that the sample window
    // builds its caption as a Recorder.
    ui::CustomComponent::registerClass<Recorder>(domain, "Label");
    g_calls.clear();
  }
};

TEST_F(CustomComponentTest, PlacedControlIsBuiltInTheFixedOrderThenGetsItsParameters) {
  auto window = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      kit->createDisplayObject("KitSampleWindow"));
  auto caption = std::dynamic_pointer_cast<Recorder>(window->getChildByName("_caption"));
  ASSERT_TRUE(caption);
  const std::vector<std::string> expected{
      "members",     "init, skin none", "initSkin TAVOSkin",    "setSize 200x20",
      "constructed", "param text=音乐", "param fontColor=白色",
  };
  EXPECT_EQ(g_calls, expected);
  // The placed size ends up in the logical size, not in a scale.
  EXPECT_EQ(caption->scaleX(), 1);
  EXPECT_EQ(caption->scaleY(), 1);
  EXPECT_EQ(caption->logicalWidth(), 200);
  auto floor = caption->getChildByName("_floor");
  EXPECT_FALSE(floor->visible());
  EXPECT_DOUBLE_EQ(floor->width(), 200);
  EXPECT_DOUBLE_EQ(floor->height(), 20);
}

TEST_F(CustomComponentTest, ControlMadeByCodeStartsAtTheBoundsOfWhatItBrings) {
  auto bare = ui::CustomComponent::create<Recorder>();
  EXPECT_EQ(bare->logicalWidth(), 0);
  EXPECT_EQ(bare->logicalHeight(), 0);
  bare->setSize(64, 27);
  EXPECT_EQ(bare->logicalWidth(), 64);
  EXPECT_EQ(bare->width(), 0);  // the displayed size stays that of its drawing
}

TEST_F(CustomComponentTest, SkinComesFromInitElseTheDefaultClass) {
  g_madeDefaultSkins = 0;
  auto own = ui::CustomComponent::create<OwnSkin>();
  // Naming a default class is not enough to build it: a skin set in init() wins and the maker is
  // not called.
  EXPECT_EQ(g_madeDefaultSkins, 0);
  EXPECT_EQ(&own->skin()->getSkinClass(), &ui::ButtonSkin::skinClass());
  auto byDefault = ui::CustomComponent::create<DefaultSkin>();
  EXPECT_EQ(g_madeDefaultSkins, 1);
  EXPECT_FALSE(byDefault->skin()->defaultSkin());
}

TEST_F(CustomComponentTest, RegisteredControlsFollowTheGlobalSkin) {
  auto control = ui::CustomComponent::create<Recorder>();
  // Drops the construction steps, leaving only what the skin change causes.
  g_calls.clear();
  ui::SkinManager::setSkin(ui::ButtonSkin::skinClass());
  EXPECT_EQ(control->skin(), ui::SkinManager::getSkin());
  // The size is applied again after the new skin; it is 0x0 because this control was never given
  // one.
  const std::vector<std::string> expected{"initSkin ButtonSkin", "setSize 0x0"};
  EXPECT_EQ(g_calls, expected);
}

}  // namespace
