/*
 * Runs the bet dialog over its symbol's parts: it shows the two families of a pair and collects a
 * side and a stake. configBaseUI wires the buttons and builds the menu off stage, so it must have
 * run before setStep, which fills that menu from the round's bet row and preselects the first
 * stake. A menu pick replaces m_stake, and guess hands side, currency and amount to the owner's
 * callback. Whether the bet buttons show depends on both m_canGuess and m_stake, so setStep and
 * setCanGuess each work it out again.
 */
#include "familywar/FamilyWarGuess.h"

#include <any>
#include <vector>

#include "core/CustomObject.h"
#include "core/utils/NumberText.h"
#include "family/FamilyConfig.h"
#include "familywar/FamilyLogo.h"
#include "familywar/FamilyWarBettingLang.h"
#include "items/ItemBasicLang.h"
#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "ui/ClickItem.h"
#include "ui/Menu.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

constexpr const char* kSides = "familyWarGuess";
constexpr double kHolderX = 190;
constexpr double kHolderY = 310;
// Ten wider than a cell, which leaves a margin of 5 on each side of the menu.
constexpr double kHolderWidth = 110;
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 22;
constexpr int kCellSize = 14;

// A family's texts in its detail clip.
void showDetail(platform::DisplayObjectContainer& detail, const PairInfo& family) {
  ui::requirePart<platform::TextField>(detail, "level")
      ->setText(FamilyWarBettingLang::FAMILY_LEVEL() + std::to_string(family.level));
  ui::requirePart<platform::TextField>(detail, "memberCount")
      ->setText(FamilyWarBettingLang::FAMILY_MEMBER() + std::to_string(family.memberCount));
  // Two lines: silver with the ten-thousands unit, since guessMoney counts in that unit, then
  // ingots as a plain number.
  ui::requirePart<platform::TextField>(detail, "price")
      ->setText(FamilyWarBettingLang::FAMILY_PRICE() + std::to_string(family.guessMoney) +
                FamilyWarBettingLang::W() + items::ItemBasicLang::Money() + "\n" +
                std::to_string(family.guessGold) + items::ItemBasicLang::Gold());
}

}  // namespace

FamilyWarGuess::FamilyWarGuess() { setSpriteInstance("FamilyWarGuess", ASSET); }

// The call resolves to this class's clear. Its null checks let it run when no menu was built, or a
// second time.
FamilyWarGuess::~FamilyWarGuess() { clear(); }

void FamilyWarGuess::configBaseUI() {
  Instance()->setScaleX(launcher::Config::MapScaleX());
  Instance()->setScaleY(launcher::Config::MapScaleY());
  // The results are dropped; the loop only looks the parts up early, before update and setStep
  // need them.
  for (const char* name : {"nameA", "nameB", "optionResult"}) {
    ui::requirePart<platform::TextField>(*this, name);
  }
  ui::requirePart<platform::TextField>(*this, "optionResult")->setText("");
  const auto sideA = ui::requirePart<ui::ClickItem>(*this, "RBA");
  // Only side B is kept: guess reads an unchecked B as side A.
  m_sideB = ui::requirePart<ui::ClickItem>(*this, "RBB");
  sideA->setGroup(kSides);
  m_sideB->setGroup(kSides);
  sideA->setChecked(true);
  onButton(*ui::requirePart(*this, "close"), [this] {
    // A local copy, because the callback may lead to clear, which resets m_onClose while the call
    // is still running.
    if (const auto close = m_onClose) close();
  });
  onButton(*ui::requirePart(*this, "sbOption"), [this] { showMenu(); });
  onButton(*ui::requirePart(*this, "guess"), [this] { guess(); });
  int side = 0;
  for (const char* name : {"detailA", "detailB"}) {
    const auto detail = ui::requirePart<platform::DisplayObjectContainer>(*this, name);
    // side is captured by value, so the first button keeps 0 and the second 1 although the counter
    // moves on.
    onButton(*ui::requirePart(*detail, "lookup"), [this, side] {
      if (const auto lookUp = m_onLookUp) lookUp(side);
    });
    ++side;
  }
  m_holder = std::make_shared<platform::Sprite>();
  m_holder->setX(kHolderX);
  m_holder->setY(kHolderY);
  m_menu = std::make_shared<ui::Menu>();
  m_holder->addChild(m_menu);
  m_menu->onTextClick = [this](const std::any& data) {
    // setStep stores a Stake with each row. The pointer form of any_cast gives null for other data
    // instead of throwing, and the menu is put away either way.
    if (const auto* stake = std::any_cast<Stake>(&data)) choose(*stake);
    if (const auto parent = m_holder->parent()) parent->removeChild(m_holder);
  };
}

void FamilyWarGuess::onButton(platform::DisplayObject& button, std::function<void()> action) {
  m_listeners.listen(button, platform::MouseEvent::CLICK,
                     [action = std::move(action)](platform::Event&) { action(); });
}

// The flag is remembered so that setStep can apply it again once it has changed the stake.
void FamilyWarGuess::setCanGuess(bool canGuess) {
  m_canGuess = canGuess;
  const bool offered = m_canGuess && m_stake;
  ui::requirePart(*this, "sbOption")->setVisible(offered);
  ui::requirePart(*this, "guess")->setVisible(offered);
}

// Rebuilds the menu for a round and drops the earlier choice. A step with no row gives an empty
// menu, no stake and hidden bet buttons.
void FamilyWarGuess::setStep(int step) {
  const core::CustomObject::Record* row = family::FamilyConfig::getFamilyBetByStep(step);
  std::vector<Stake> stakes;
  if (row) {
    const std::int32_t silver = core::NumberText::readInt(core::CustomObject::field(*row, "money"));
    const std::int32_t gold = core::NumberText::readInt(core::CustomObject::field(*row, "gold"));
    // Ingots stand first and so become the preselected stake. The silver amount stays in
    // ten-thousands, the unit its label names.
    stakes = {{INGOTS, gold, std::to_string(gold) + items::ItemBasicLang::Gold()},
              {SILVER, silver,
               std::to_string(silver) + FamilyWarBettingLang::W() + items::ItemBasicLang::Money()}};
  }
  ui::Menu::Labels labels;
  std::vector<std::any> data;
  for (const Stake& stake : stakes) {
    // Escaped for the menu only; optionResult is given the raw label.
    labels.emplace_back(platform::escapeHtml(stake.label));
    // The any holds its own copy of the stake, so the menu's data outlives this local list.
    data.emplace_back(stake);
  }
  m_menu->initList(labels, std::move(data), kCellWidth, kCellHeight, 0, m_menu->focusColor,
                   kCellSize);
  // Two stakes give 2 * 22 = 44, no stakes give 0.
  const double menuHeight = static_cast<double>(stakes.size() * kCellHeight);
  m_holder->graphics().clear();
  m_holder->graphics().beginFill(0x000000);
  m_holder->graphics().drawRect(0, 0, kHolderWidth, menuHeight);
  m_holder->graphics().endFill();
  // (110 - 100) >> 1 = 5, which centres the cells on the black ground.
  m_menu->setX(static_cast<int>(kHolderWidth - kCellWidth) >> 1);
  m_menu->setY(0);
  // Without a stake row the round offers no bet.
  m_stake.reset();
  ui::requirePart<platform::TextField>(*this, "optionResult")->setText("");
  if (!stakes.empty()) choose(stakes.front());
  // Must follow the new choice, because visibility depends on m_stake.
  setCanGuess(m_canGuess);
}

void FamilyWarGuess::choose(const Stake& stake) {
  m_stake = stake;
  ui::requirePart<platform::TextField>(*this, "optionResult")->setText(stake.label);
}

void FamilyWarGuess::showMenu() {
  if (m_stake) Instance()->addChild(m_holder);
}

void FamilyWarGuess::guess() {
  // Checked here too, so that the action does not rely on the button being hidden.
  if (!m_canGuess || !m_stake) return;
  // Stake and callback are both local copies, since the callback may close the dialog and run
  // clear before it returns.
  const Stake stake = *m_stake;
  if (const auto bet = m_onGuess) bet(m_sideB->checked() ? 1 : 0, stake.currency, stake.amount);
}

// The first family fills the parts ending in A, the second those ending in B; the same order gives
// sides 0 and 1 elsewhere.
void FamilyWarGuess::update(const PairInfo& a, const PairInfo& b) {
  int side = 0;
  for (const PairInfo* family : {&a, &b}) {
    const std::string suffix = side == 0 ? "A" : "B";
    ui::requirePart<platform::TextField>(*this, "name" + suffix)->setText(family->name);
    ui::holdPicture(*ui::requirePart<platform::DisplayObjectContainer>(*this, "icon" + suffix),
                    familyLogo(family->icon));
    showDetail(*ui::requirePart<platform::DisplayObjectContainer>(*this, "detail" + suffix),
               *family);
    ++side;
  }
}

void FamilyWarGuess::clear() {
  m_listeners.clear();
  m_onClose = nullptr;
  m_onGuess = nullptr;
  m_onLookUp = nullptr;
  // The handler captures this, and the menu is shared through menu(), so it must not call back
  // into a dialog that is gone.
  if (m_menu) m_menu->onTextClick = nullptr;
  if (m_holder && m_holder->parent()) m_holder->parent()->removeChild(m_holder);
  baseClear();
}

}  // namespace familywar
