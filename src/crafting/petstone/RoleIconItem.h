#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "shell/paging/IPageGridItem.h"

namespace crafting {

// One pet of a paged list, the symbol "MCRoleIcon": its head picture in a holder at the
// symbol's second place, the focus shine `_Shine`, the formation mark `_take` and a mark
// `_hang` that stays hidden. Its datum is a formation::DeployData::TeamEntry; without one the
// cell hides. The whole cell is one pointer target.
class RoleIconItem : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  using Callback = std::function<void(RoleIconItem&)>;

  explicit RoleIconItem(const std::string& asset = "Mosaic");
  ~RoleIconItem() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  // The GUID of the pet shown, "" without one.
  std::string guid() const;
  void setFocus(bool on);
  bool focus() const;
  void setTook(bool on);
  void setHang(bool on);
  const platform::DisplayObjectPtr& image() const { return m_image; }
  // Replaces the holder's picture; none empties it.
  void setImage(const platform::DisplayObjectPtr& picture);
  int id = -1;
  void setOnClick(Callback callback) { m_onClick = std::move(callback); }
  void setOnOver(Callback callback) { m_onOver = std::move(callback); }
  void setOnOut(Callback callback) { m_onOut = std::move(callback); }
  void clear() override;

 protected:
  void configBaseUI() override;

 private:
  void raise(const Callback& callback);

  Datum m_data;
  platform::SpritePtr m_holder;
  platform::DisplayObjectPtr m_image;
  Callback m_onClick;
  Callback m_onOver;
  Callback m_onOut;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
