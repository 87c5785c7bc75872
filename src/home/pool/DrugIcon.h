#pragma once

#include <memory>

#include "core/CustomObject.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "shell/paging/IPageGridItem.h"

namespace shell {
class ITip;
}  // namespace shell

namespace home {

// A drug grade, the symbol "DrugIcon" of the "ExpPool" movie: the highlight `_Light` and, as
// the second child, the grade's icon from its `DanYao` row. Selected: lit and in colour;
// unselected: unlit and grey. Its hover tip names the drug in the row's colour and its
// experience. It does nothing when tapped.
class DrugIcon : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  DrugIcon();
  ~DrugIcon() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;

  // The `DanYao` row shown, or null.
  const core::CustomObject::Record* row() const;
  // The row's `index`; -1 without a row.
  int grade() const;
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void setSelected(bool on);
  bool selected() const;
  bool greyed() const;
  // The icon's path, "" without a row.
  const std::string& iconUrl() const { return m_url; }
  // The hover tip of a row.
  static std::string tipText(const core::CustomObject::Record& row);

 protected:
  void configBaseUI() override;

 private:
  Datum m_data;
  std::string m_url;
  platform::SpritePtr m_iconLayer;
  shell::ITip* m_tip = nullptr;
};

}  // namespace home
