#pragma once

#include <any>
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "ui/InputField.h"

namespace ui {

class ClickItem;

// The items of one group name in one parent: a radio group keeps one item ticked, a
// multi-value group lets each toggle. Lives as the parent's child named after the group.
class ClickGroup : public platform::MovieClip, public InputField {
 public:
  explicit ClickGroup(bool oneValue = false);

  bool oneValue() const { return m_oneValue; }
  const std::vector<std::shared_ptr<ClickItem>>& items() const { return m_items; }
  // A radio group: the first ticked item's value, or an empty any. A multi-value group: a
  // std::vector<std::any> of the ticked items' values in join order.
  std::any getValue() const override;
  bool enabled() const override { return m_enabled; }
  void setEnabled(bool on) override { m_enabled = on; }

  void addItem(const std::shared_ptr<ClickItem>& item);
  // The last member leaving takes the group out of its parent.
  void delItem(const ClickItem* item);
  void onClick(ClickItem& item);

 private:
  bool m_oneValue;
  bool m_enabled = true;
  std::vector<std::shared_ptr<ClickItem>> m_items;
};

}  // namespace ui
