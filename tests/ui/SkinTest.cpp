/*
 * Checks how skins answer for named properties, how ui::SkinManager replaces or chains them, and
 * how a change reaches controls that already exist. A lookup starts at the skin itself, goes on to
 * its fallback when the name is not declared, and ends with one log line or an exception when
 * nobody declares it. The last test covers how ui::DEWEvent wraps event types.
 */
#include <any>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "ui/ButtonSkin.h"
#include "ui/DEWEvent.h"
#include "ui/Label.h"
#include "ui/Skin.h"
#include "ui/SkinManager.h"
#include "ui/SymbolSkin.h"
#include "ui/TAVOSkin.h"
#include "ui/WindowSkin.h"

namespace {

// A skin whose font colour is black, as a designer might set it.
class BlackSkin : public ui::TAVOSkin {
 public:
  explicit BlackSkin(ui::SkinPtr fallback = nullptr) : TAVOSkin(std::move(fallback)) {
    // Zero and the empty string are declared values like any other; a lookup that took them for
    // "not set" would wrongly go on to the fallback.
    declare("FontColor", 0.0);
    declare("FontFamily", std::string());
    // 1e12 is above 4294967295, the largest 32-bit value, so it cannot be a colour.
    declare("Big", 1e12);
  }
  static const ui::SkinClass& skinClass() {
    // The function-local static makes one object per class, so its address can serve as the
    // identity that the tests compare.
    static const ui::SkinClass cls("BlackSkin", &TAVOSkin::skinClass(),
                                   [](ui::SkinPtr f) { return std::make_shared<BlackSkin>(f); });
    return cls;
  }
  const ui::SkinClass& getSkinClass() const override { return skinClass(); }
};

class SkinTest : public uitest::ControlsFixture {};

TEST_F(SkinTest, TypedGettersReadDeclaredFieldsAndTheirDefaults) {
  ui::ButtonSkin skin;
  EXPECT_EQ(skin.getNumber("FontSize"), 12);
  EXPECT_EQ(skin.getColor("FontColor"), 0xDCECABu);
  EXPECT_EQ(skin.getString("FontFamily"), "Verdana");
  EXPECT_EQ(skin.getPoint("NormalButtonP2"), (platform::Point{85, 28}));
  EXPECT_EQ(skin.getClass("NormalButtonBg")->name(), "NormalButtonBg");
  // Wrong kinds give the getter's default without a line.
  EXPECT_EQ(skin.getNumber("FontFamily"), 0);
  EXPECT_EQ(skin.getPoint("FontSize"), (platform::Point{0, 0}));
  EXPECT_EQ(skin.getString("FontSize"), "");
  EXPECT_TRUE(traces.empty());
}

TEST_F(SkinTest, DeclaredZeroAndEmptyValuesNeverReachTheFallback) {
  auto fallback = std::make_shared<ui::TAVOSkin>();
  BlackSkin skin(fallback);
  EXPECT_EQ(skin.getColor("FontColor"), 0u);
  EXPECT_EQ(skin.getString("FontFamily"), "");
  EXPECT_EQ(skin.getColor("Big"), 0u);  // beyond 32 bits
  EXPECT_TRUE(traces.empty());
}

TEST_F(SkinTest, MissingNameWritesOneLineFromTheEndOfTheChain) {
  auto last = std::make_shared<ui::TAVOSkin>();
  auto middle = std::make_shared<ui::SymbolSkin>(last);
  ui::ButtonSkin skin(middle);
  EXPECT_EQ(skin.getPoint("Nowhere"), (platform::Point{0, 0}));
  // Three skins are searched, yet only one line is written, not one per skin.
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_TRUE(traces[0].starts_with("[ERROR] No skin's property : Nowhere   <= "));
  EXPECT_EQ(skin.getNumber("Nowhere"), 0);
  // A miss is not remembered: asking for the same name again, even through another getter, writes
  // another line.
  EXPECT_EQ(traces.size(), 2u);
  // A name the fallback declares comes from it.
  EXPECT_EQ(skin.getClass("SymbolCircle")->name(), "SymbolCircle");
  // Unlike the number and point getters, which return a default, a class lookup throws when the
  // name is missing.
  EXPECT_THROW(skin.getClass("SymbolHelp"), std::invalid_argument);
}

TEST_F(SkinTest, SetSkinChainsOnlyUnrelatedClasses) {
  // The calls below build on each other: each one is judged against the skin left by the one
  // before, so their order matters.
  ui::SkinManager::setSkin(ui::SymbolSkin::skinClass());
  EXPECT_FALSE(ui::SkinManager::getSkin()->defaultSkin());

  ui::SkinManager::setSkin(ui::ButtonSkin::skinClass());  // unrelated: chained
  auto chained = ui::SkinManager::getSkin();
  EXPECT_EQ(&chained->getSkinClass(), &ui::ButtonSkin::skinClass());
  ASSERT_TRUE(chained->defaultSkin());
  EXPECT_EQ(&chained->defaultSkin()->getSkinClass(), &ui::SymbolSkin::skinClass());

  ui::SkinManager::setSkin(ui::TAVOSkin::skinClass());  // a base of the current one
  EXPECT_EQ(&ui::SkinManager::getSkin()->getSkinClass(), &ui::TAVOSkin::skinClass());
  // Going to a base class drops the earlier chain as well.
  EXPECT_FALSE(ui::SkinManager::getSkin()->defaultSkin());

  ui::SkinManager::setSkin(ui::TAVOSkin::skinClass());  // the same class
  EXPECT_FALSE(ui::SkinManager::getSkin()->defaultSkin());
}

TEST_F(SkinTest, SkinChangeReachesLiveControlsOnly) {
  auto kept = ui::CustomComponent::create<ui::Label>();
  // The returned pointer is a temporary, so the label dies at the end of this statement, and the
  // skin change below must cope with its absence.
  ui::CustomComponent::create<ui::Label>();  // gone at once
  ui::SkinManager::setSkin(BlackSkin::skinClass());
  EXPECT_EQ(kept->skin(), ui::SkinManager::getSkin());
  EXPECT_EQ(kept->textField()->defaultTextFormat().color, 0u);
  EXPECT_EQ(kept->textField()->defaultTextFormat().font, "");
}

TEST(DEWEventTest, ForeignTypesTravelAsKitEvents) {
  ui::DEWEvent close("close");
  EXPECT_EQ(close.type(), "dew_event");
  // A type that is not the kit's own is replaced by "dew_event" and kept under "E"; a kit type
  // such as TIP stays as it is and leaves "E" unset.
  EXPECT_EQ(std::any_cast<std::string>(close.getVal("E")), "close");

  ui::DEWEvent tip(ui::DEWEvent::TIP, true);
  EXPECT_EQ(tip.type(), "dew_tip");
  EXPECT_TRUE(tip.bubbles());
  EXPECT_FALSE(tip.getVal("E").has_value());
  EXPECT_EQ(std::any_cast<int>(tip.setVal("a", 1).setVal("b", 2).getVal("b")), 2);
}

}  // namespace
