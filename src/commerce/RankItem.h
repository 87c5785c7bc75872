#pragma once

#include <string>

#include "commerce/IRankItem.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace commerce {

// A player row of the ranking window, the symbol "RankItem" of the "RankView" movie: place,
// sex mark (`_sex`, frame 1 male, 2 female), name, the VIP mark left on its first frame,
// profession, level and the ranked value, in white, or yellow for the own row. A highlight
// shows while the pointer is over the row; a row without a ranking row hides its content.
class RankItem : public core::BaseSpritePane, public IRankItem {
 public:
  static constexpr const char* COLOR = "#FFFFFF";
  static constexpr const char* OWN_COLOR = "#FFFF00";

  RankItem();
  ~RankItem() override;

  // --- IRankItem
  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;
  void showBg(bool on) override;
  void setOnClick(ClickCallback callback) override { m_onClick = std::move(callback); }

  // The row's ranking row, or null.
  const RankInfo* row() const;

 protected:
  explicit RankItem(const char* symbol);
  void configBaseUI() override;
  // Writes the row's texts; the colour is the row's.
  virtual void render(const RankInfo& row, const std::string& color);
  virtual bool isOwn(const RankInfo& row) const;
  // The child text field's HTML: the text, escaped, in a font tag of that colour.
  void setText(const char* child, const std::string& text, const std::string& color);

 private:
  Datum m_data;
  platform::DisplayObjectPtr m_shine;
  ClickCallback m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace commerce
