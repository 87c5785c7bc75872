#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "home/pool/IExpPool.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class PageGrid;
class TextTip;
}  // namespace shell
namespace ui {
class ProgressBar;
}  // namespace ui

namespace home {

class BitmapEffect;
class DrugIcon;
class PetIcon;

// The experience pool window, the symbol "Win" of the "ExpPool" movie: the pool bar, the six
// drug cells with the grade on offer lit, the put-in and refresh buttons, the earth beads, the
// pet grid of six cells a page with its page button, the big icon, name, level and experience
// bar of the selected pet, and the amount field with its give buttons. The grids are named
// "group1" (pets) and "group2" (drugs) for the tutorial guide.
class ExpPool : public core::TitleWindow, public IExpPool {
 public:
  static constexpr const char* ASSET = "ExpPool";
  static constexpr int DRUG_CELLS = 6;
  static constexpr double DRUG_GRID_X = 30;
  static constexpr double DRUG_GRID_Y = 92;
  static constexpr double PET_GRID_X = 30;
  static constexpr double PET_GRID_Y = 236;
  // Give modes: the whole pool, or the typed amount.
  static constexpr int MODE_ALL = 2;
  static constexpr int MODE_COUNT = 4;
  static constexpr const char* NEXT_PAGE = "下一页";
  static constexpr const char* PREV_PAGE = "上一页";

  ExpPool();
  ~ExpPool() override;

  // --- IExpPool
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnPutInt(Callback callback) override { m_onPutIn = std::move(callback); }
  void setOnConfirm(ConfirmCallback callback) override { m_onConfirm = std::move(callback); }
  void setOnRefresh(Callback callback) override { m_onRefresh = std::move(callback); }
  void setOnRefreshTop(Callback callback) override { m_onRefreshTop = std::move(callback); }
  void setTip(shell::ITip* tip) override;
  void updateDrugData(const std::vector<core::CustomObject::Record>& rows) override;
  void updatePetData(const std::vector<character::PetPtr>& pets) override;
  void updatePoolInfo(const ExpPoolController::ExpPoolInfo& info) override;
  void updateTLZ(std::int64_t count) override;
  void updatePutInTip(const std::string& text) override;
  void enabledRefreshBtn(bool on) override;
  void enabledPutInBtn(bool on) override;
  void enabledBtnConfirm(bool on) override;
  void enabledDrugItem(int grade, bool on) override;
  void visiableBtnRefreshTop(bool on) override;
  void playPutInEff() override;
  void playUseExpEff() override;
  void showTextTip(const std::string& text) override;
  void showRequestNote(Note button, const std::string& text) override;

  // The refresh button's label and hover tip.
  void setRefreshLabel(const std::string& label, const std::string& tip);
  // Focus to the amount field, the caret at its end.
  void focusAmount();
  void clear();

  // --- Read by tests
  const character::PetPtr& selectedPet() const { return m_selected; }
  int mode() const { return m_mode; }
  std::int64_t amount() const;
  const std::vector<std::shared_ptr<PetIcon>>& petIcons() const { return m_petIcons; }
  const std::vector<std::shared_ptr<DrugIcon>>& drugIcons() const { return m_drugIcons; }
  const std::shared_ptr<PetIcon>& bigIcon() const { return m_bigIcon; }
  const std::shared_ptr<shell::PageGrid>& petGrid() const { return m_petGrid; }
  const std::shared_ptr<shell::PageGrid>& drugGrid() const { return m_drugGrid; }
  const std::shared_ptr<ui::ProgressBar>& poolBar() const { return m_poolBar; }
  const std::shared_ptr<ui::ProgressBar>& petBar() const { return m_petBar; }
  const platform::TextFieldPtr& amountField() const { return m_amount; }
  const std::shared_ptr<BitmapEffect>& putInEffect() const { return m_putInEffect; }
  const std::shared_ptr<BitmapEffect>& useExpEffect() const { return m_useExpEffect; }
  const std::string& lastTextTip() const { return m_lastTextTip; }
  // Whether the named part takes clicks and shows no grey.
  bool partEnabled(const std::string& name) const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void select(const character::PetPtr& pet);
  void applySelection();
  void applyButtons();
  void applyPageButton();
  void onAmountChange();
  void onUseAll();
  void onPage();
  // Rewrites the field: at most the pool's experience, "0" for nothing, no leading zeros.
  void settleAmount();
  void enable(const std::string& name, bool on);
  void playEffect(std::shared_ptr<BitmapEffect>& effect, int id, double x, double y);

  std::shared_ptr<shell::PageGrid> m_petGrid;
  std::shared_ptr<shell::PageGrid> m_drugGrid;
  std::vector<std::shared_ptr<PetIcon>> m_petIcons;
  std::vector<std::shared_ptr<DrugIcon>> m_drugIcons;
  std::shared_ptr<PetIcon> m_bigIcon;
  std::shared_ptr<ui::ProgressBar> m_poolBar;
  std::shared_ptr<ui::ProgressBar> m_petBar;
  platform::TextFieldPtr m_amount;
  std::shared_ptr<BitmapEffect> m_putInEffect;
  std::shared_ptr<BitmapEffect> m_useExpEffect;
  std::shared_ptr<shell::TextTip> m_textTip;
  std::string m_lastTextTip;
  character::PetPtr m_selected;
  ExpPoolController::ExpPoolInfo m_info;
  int m_mode = MODE_ALL;
  mutable platform::DisplayObjectContainerPtr m_content;
  shell::ITip* m_tip = nullptr;
  Callback m_onClose;
  Callback m_onPutIn;
  Callback m_onRefresh;
  Callback m_onRefreshTop;
  ConfirmCallback m_onConfirm;
  platform::ListenerScope m_listeners;
};

}  // namespace home
