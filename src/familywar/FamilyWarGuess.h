#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "familywar/IFamilyWarGuess.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class ClickItem;
class Menu;
}  // namespace ui

namespace familywar {

// The bet dialog, the symbol "FamilyWarGuess": the names `nameA` and `nameB`, the logo holders
// `iconA` and `iconB`, the clips `detailA` and `detailB` (texts `level`, `memberCount`,
// `price`, button `lookup`), the radio buttons `RBA` and `RBB` of one group, the buttons
// `guess`, `close` and `sbOption`, and the chosen stake's label `optionResult`. The stake menu
// stands in a holder at (190, 310) while the player picks.
class FamilyWarGuess : public core::BaseSpritePane, public IFamilyWarGuess {
 public:
  static constexpr const char* ASSET = "FamilyWarGuess";
  static constexpr int SILVER = 0;
  static constexpr int INGOTS = 1;

  // A stake the player may choose.
  struct Stake {
    int currency = INGOTS;
    int amount = 0;
    std::string label;
  };

  FamilyWarGuess();
  ~FamilyWarGuess() override;

  // --- IFamilyWarGuess
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnGuess(GuessCallback callback) override { m_onGuess = std::move(callback); }
  void setOnLookUp(SideCallback callback) override { m_onLookUp = std::move(callback); }
  void setCanGuess(bool canGuess) override;
  void setStep(int step) override;
  void update(const PairInfo& a, const PairInfo& b) override;
  void clear() override;

  // --- Read by tests
  // The chosen stake; none when the round has no stake row.
  const std::optional<Stake>& stake() const { return m_stake; }
  const std::shared_ptr<ui::Menu>& menu() const { return m_menu; }
  const platform::SpritePtr& menuHolder() const { return m_holder; }

 protected:
  void configBaseUI() override;

 private:
  void choose(const Stake& stake);
  void showMenu();
  void guess();
  void onButton(platform::DisplayObject& button, std::function<void()> action);

  std::shared_ptr<ui::ClickItem> m_sideB;
  std::shared_ptr<ui::Menu> m_menu;
  platform::SpritePtr m_holder;
  std::optional<Stake> m_stake;
  bool m_canGuess = false;
  platform::ListenerScope m_listeners;
  std::function<void()> m_onClose;
  GuessCallback m_onGuess;
  SideCallback m_onLookUp;
};

}  // namespace familywar
