#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "ui/TxtComponent.h"

namespace ui {

class ClickGroup;

// A toggle: a box icon with its label to the right. Tapping it toggles it, or lets its group
// decide; it dispatches nothing of its own.
class ClickItem : public TxtComponent {
 public:
  bool checked() const { return m_checked; }
  // Shows the icon of the state. Ticking an item of a radio group unticks the others, so a
  // radio group never holds two ticked items.
  void setChecked(bool on);
  const std::any& value() const { return m_value; }
  void setValue(std::any value) { m_value = std::move(value); }
  const std::string& group() const { return m_groupName; }
  // Joins the group of that name in the parent, creating it when the parent has none. An
  // empty name keeps the current group; an item without a parent joins nothing.
  void setGroup(const std::string& name);
  std::shared_ptr<ClickGroup> groupObject() const { return m_group.lock(); }
  // What a tap does; windows may call it to act as the player.
  void onClick();

  bool oneValue() const { return m_oneValue; }
  const platform::BitmapPtr& icon() const { return m_icon; }

  void setSize(double width, double height) override;
  void setDesignerParameter(const std::string& name, const std::string& value) override;

 protected:
  void init() override;
  void initSkin() override;

  bool m_oneValue = false;
  std::string m_tickedIcon;
  std::string m_untickedIcon;

 private:
  friend class ClickGroup;
  void showState(bool on);

  bool m_checked = false;
  std::any m_value;
  std::string m_groupName;
  std::weak_ptr<ClickGroup> m_group;
  platform::BitmapPtr m_icon = std::make_shared<platform::Bitmap>();
};

}  // namespace ui
