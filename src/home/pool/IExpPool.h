#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "character/PetData.h"
#include "core/CustomObject.h"
#include "core/mvc/window/IContent.h"
#include "home/pool/ExpPoolController.h"

namespace shell {
class ITip;
}  // namespace shell

namespace home {

// The experience pool window's layout as its view drives it.
class IExpPool : public core::IContent {
 public:
  using Callback = std::function<void()>;
  // The selected pet, the amount in the field and the give mode.
  using ConfirmCallback =
      std::function<void(const character::PetPtr& pet, std::int64_t amount, int mode)>;
  // The buttons over which a request note rises.
  enum class Note { PutIn, Refresh, Confirm };

  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnPutInt(Callback callback) = 0;
  virtual void setOnConfirm(ConfirmCallback callback) = 0;
  virtual void setOnRefresh(Callback callback) = 0;
  virtual void setOnRefreshTop(Callback callback) = 0;
  // The hover-tip service; sets the give buttons' tips.
  virtual void setTip(shell::ITip* tip) = 0;
  // The drug cells show the first six rows.
  virtual void updateDrugData(const std::vector<core::CustomObject::Record>& rows) = 0;
  // The pets in slot order; keeps the selected one while it is listed, else the first.
  virtual void updatePetData(const std::vector<character::PetPtr>& pets) = 0;
  virtual void updatePoolInfo(const ExpPoolController::ExpPoolInfo& info) = 0;
  virtual void updateTLZ(std::int64_t count) = 0;
  virtual void updatePutInTip(const std::string& text) = 0;
  virtual void enabledRefreshBtn(bool on) = 0;
  virtual void enabledPutInBtn(bool on) = 0;
  virtual void enabledBtnConfirm(bool on) = 0;
  // The drug cell of that grade lit and in colour, or grey.
  virtual void enabledDrugItem(int grade, bool on) = 0;
  virtual void visiableBtnRefreshTop(bool on) = 0;
  virtual void playPutInEff() = 0;
  virtual void playUseExpEff() = 0;
  // The floating text over the big pet icon.
  virtual void showTextTip(const std::string& text) = 0;
  // The rising note over a button.
  virtual void showRequestNote(Note button, const std::string& text) = 0;
};

}  // namespace home
