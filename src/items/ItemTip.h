#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemBasic.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/text/declarations.h"

namespace items {

// An item's tooltip: the title, the rows in one column under separator lines, the item's
// picture in a box at the top right and an optional column of option buttons whose label goes
// back to the owner. It lays itself out only on the stage and only after a change.
class ItemTip : public platform::Sprite {
 public:
  static constexpr double kWidth = 190;
  static constexpr double kMeasureWidth = 140;
  static constexpr double kIconX = 145;
  static constexpr double kIconY = 1;

  // Made with create(), so that it hears being put on the stage.
  static std::shared_ptr<ItemTip> create();
  ~ItemTip() override;

  // Stores the title and rows; the last row gets "\n" and the bottom line. Lays out now when
  // on the stage, else when next put on it.
  void updateTip(const std::string& title, std::vector<std::string> rows);
  // Forgets rows, title and record.
  void reset();
  // Takes every text field and picture back to their pools.
  void clear();
  // Replaces the option buttons; none removes them.
  void setOptions(const std::optional<std::vector<std::string>>& labels);

  std::function<void(const std::string&)> optionSelectHandler;
  std::string topString;
  std::string bottomString;
  ItemBasic basic;

  const std::string& tipName() const { return m_tipName; }
  const std::vector<std::string>& tipList() const { return m_tipList; }
  const platform::SpritePtr& optionCanvas() const { return m_optionCanvas; }
  const platform::DisplayObjectContainerPtr& iconBox() const { return m_iconBox; }
  // The text fields laid out now, top first.
  const std::vector<platform::TextFieldPtr>& fields() const { return m_fields; }
  bool changed() const { return m_changed; }

 private:
  ItemTip();
  void layout();
  platform::TextFieldPtr takeField(const std::string& html, double width, bool wrap);
  void placeIcon();

  std::string m_tipName;
  std::vector<std::string> m_tipList;
  bool m_changed = false;
  platform::SpritePtr m_content;
  platform::DisplayObjectContainerPtr m_iconBox;
  platform::SpritePtr m_optionCanvas;
  std::vector<platform::TextFieldPtr> m_fields;
  std::vector<platform::DisplayObjectPtr> m_lines;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_optionListeners;
};

}  // namespace items
