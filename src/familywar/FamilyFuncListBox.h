#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "familywar/IFamilyFuncList.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace familywar {

// One row of the family activity list, the symbol "FamilyFuncListBox": the text
// `_ActivityInfo`, the picture holder `_Icon`, the labels `_ActivityState` (beside the button)
// and `_ActivityState2` (without it) and the button `_ActivityBtn`.
class FamilyFuncListBox : public core::BaseSpritePane, public core::IContent {
 public:
  FamilyFuncListBox(std::string activityUrl);
  ~FamilyFuncListBox() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  // Draws the row, open or locked by the own family's level.
  void setActivityData(const ActivityRow& row);
  void setOnStartActivity(IFamilyFuncList::StartActivity handler) {
    m_onStart = std::move(handler);
  }
  // Takes the picture away and lets go of the click handler.
  void clear();

  const std::string& ActivitySign() const { return m_sign; }
  const ActivityRow& row() const { return m_row; }
  // The address of the picture shown; "" for none.
  const std::string& picture() const { return m_picture; }

 protected:
  void configBaseUI() override;

 private:
  void showPicture(const std::string& name);
  void drawOpen();
  void drawLocked();
  void drawInfo(const std::string& title, const std::string& explain, const std::string& info);
  void setLabels(const std::string& html);

  std::string m_activityUrl;
  std::string m_sign;
  ActivityRow m_row;
  std::string m_picture;
  platform::TextFieldPtr m_info;
  platform::DisplayObjectContainerPtr m_icon;
  std::shared_ptr<ui::Label> m_state;
  std::shared_ptr<ui::Label> m_state2;
  std::shared_ptr<ui::Button> m_btn;
  platform::ListenerScope m_listeners;
  IFamilyFuncList::StartActivity m_onStart;
};

}  // namespace familywar
