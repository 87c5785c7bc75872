#pragma once

#include <string>

#include "activity/IFindBack.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "shell/paging/IPageGridItem.h"

namespace activity {

// One missed day, the symbol "FindBackBox" of the "FindBack" movie: its date, value and loss
// texts, its kind's picture in `_McIcon` and the two buy-back buttons. A row without data
// hides; a row keeps its picture while the address stays the same.
class FindBackBox : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  FindBackBox();
  ~FindBackBox() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;

  FindBackItemInfoPtr row() const;
  void setOnGoldFindBack(IFindBack::RowCallback callback) { m_onGold = std::move(callback); }
  void setOnMoneyFindBack(IFindBack::RowCallback callback) { m_onMoney = std::move(callback); }
  const std::string& iconUrl() const { return m_iconUrl; }
  // The picture the holder shows, or null.
  platform::DisplayObjectPtr picture() const;

 protected:
  void configBaseUI() override;

 private:
  void setText(const char* child, const std::string& text);
  void onButton(const char* name, const IFindBack::RowCallback* callback);

  Datum m_data;
  std::string m_iconUrl;
  platform::DisplayObjectContainerPtr m_iconHolder;
  IFindBack::RowCallback m_onGold;
  IFindBack::RowCallback m_onMoney;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
